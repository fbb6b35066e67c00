// A worker thread for the waits on a panel link, so the thread that owns the tables and the
// windows never waits for the panel. Jobs run one at a time in the order they were posted.
// A serial port belongs to the thread that opened it, so a link that is used from the worker
// is wrapped in ThreadedLink: every call on it then runs on the worker.
#pragma once

#include "link.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace velmora::link {

class LinkThread {
public:
  LinkThread();
  ~LinkThread();
  LinkThread(const LinkThread&) = delete;
  LinkThread& operator=(const LinkThread&) = delete;

  bool onWorker() const;
  // Runs `job` on the worker and waits for it (directly when called on the worker).
  void runAndWait(const std::function<void()>& job);
  // Runs `job` on the worker; then `done` on the application's main thread (where `context`
  // lives), unless `context` has gone by then. `done` is also released there.
  void post(std::function<void()> job, QObject* context, std::function<void()> done);
  // Jobs posted and not finished yet.
  int pending() const { return pending_.load(); }

private:
  QThread* thread_;
  QObject* anchor_; // lives on the worker: the context of the jobs
  std::atomic<int> pending_{0};
};

// A link whose every call runs on a LinkThread. isOpen() answers at once from what the worker
// saw last, so it never waits behind an exchange in progress.
class ThreadedLink final : public Link {
public:
  ThreadedLink(LinkThread& thread, std::unique_ptr<Link> inner);
  ~ThreadedLink() override;

  Link& inner() { return *inner_; }

  bool isOpen() const override { return open_.load(); }
  bool open() override;
  void close() override;
  qint64 send(const char* data, qint64 size) override;
  int receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) override;
  void flush() override;
  void markExchangeStart() override;
  bool elapsed(int ms) const override;
  int lastError() const override;
  QString lastErrorText() const override;
  void clearError() override;

private:
  template <class F> auto call(F&& f) const -> decltype(f());

  LinkThread& thread_;
  std::unique_ptr<Link> inner_;
  std::atomic<bool> open_{false};
};

} // namespace velmora::link
