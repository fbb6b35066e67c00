/*
 * Runs link work on one dedicated QThread. LinkThread owns the thread and a QObject placed on it,
 * and every job is queued to that object, so jobs run on the worker in the order they were posted.
 * runAndWait blocks the caller until its job has run; post returns at once and later queues the
 * completion to the application object's event loop. ThreadedLink routes each Link call through
 * runAndWait and refreshes a cached open flag after every call, so isOpen never has to cross
 * threads.
 */
#include "link_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace velmora::link {

LinkThread::LinkThread() : thread_(new QThread), anchor_(new QObject) {
  thread_->setObjectName(QStringLiteral("panel-link"));
  // The anchor must live on the worker before any job is queued, because a queued invocation runs
  // on the thread of its context object.
  anchor_->moveToThread(thread_);
  thread_->start();
}

LinkThread::~LinkThread() {
  // The jobs already posted run first (the call is queued behind them), then the worker stops.
  runAndWait([] {});
  thread_->quit();
  thread_->wait();
  delete anchor_; // its thread has finished
  delete thread_;
}

bool LinkThread::onWorker() const {
  return QThread::currentThread() == thread_;
}

void LinkThread::runAndWait(const std::function<void()>& job) {
  // Running inline avoids a BlockingQueuedConnection from the worker to itself, which would
  // deadlock.
  if (onWorker()) {
    job();
    return;
  }
  QMetaObject::invokeMethod(anchor_, job, Qt::BlockingQueuedConnection);
}

void LinkThread::post(std::function<void()> job, QObject* context, std::function<void()> done) {
  // Counted before queuing, so pending() also includes a job that has been posted but has not
  // started yet.
  ++pending_;
  // A QPointer becomes null once the context object is destroyed, so `done` is skipped when its
  // window has gone.
  QPointer<QObject> target(context);
  QMetaObject::invokeMethod(
      anchor_,
      [this, job = std::move(job), target, done = std::move(done)]() mutable {
        job();
        --pending_;
        // `done` (and what it holds) moves on to the caller's thread and ends there.
        QMetaObject::invokeMethod(
            qApp,
            [target, done = std::move(done)]() mutable {
              if (target && done) done();
              done = nullptr;
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

ThreadedLink::ThreadedLink(LinkThread& thread, std::unique_ptr<Link> inner)
    : thread_(thread), inner_(std::move(inner)) {
  // Seeds the cached flag on the worker, so an inner link that is handed over already open reports
  // open at once.
  open_ = call([this] { return inner_->isOpen(); });
}

ThreadedLink::~ThreadedLink() {
  // The inner link (a serial port) is closed and destroyed on the thread that used it.
  thread_.runAndWait([this] { inner_.reset(); });
}

template <class F> auto ThreadedLink::call(F&& f) const -> decltype(f()) {
  using R = decltype(f());
  // A void call has no result to carry back, hence the separate branch. Both branches refresh
  // open_ while still on the worker, so the cached flag follows opens, closes and port failures;
  // const_cast is needed because call is const.
  if constexpr (std::is_void_v<R>) {
    thread_.runAndWait([&] {
      f();
      const_cast<ThreadedLink*>(this)->open_ = inner_->isOpen();
    });
  } else {
    // R must be default-constructible. Capturing by reference is valid because runAndWait does not
    // return until the lambda has run.
    R result{};
    thread_.runAndWait([&] {
      result = f();
      const_cast<ThreadedLink*>(this)->open_ = inner_->isOpen();
    });
    return result;
  }
}

bool ThreadedLink::open() {
  return call([this] { return inner_->open(); });
}
void ThreadedLink::close() {
  call([this] { inner_->close(); });
}
qint64 ThreadedLink::send(const char* data, qint64 size) {
  return call([&] { return inner_->send(data, size); });
}
int ThreadedLink::receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) {
  return call([&] { return inner_->receive(buffer, maxBytes, gapMs, end); });
}
void ThreadedLink::flush() {
  call([this] { inner_->flush(); });
}
void ThreadedLink::markExchangeStart() {
  call([this] { inner_->markExchangeStart(); });
}
bool ThreadedLink::elapsed(int ms) const {
  return call([&] { return inner_->elapsed(ms); });
}
int ThreadedLink::lastError() const {
  return call([this] { return inner_->lastError(); });
}
QString ThreadedLink::lastErrorText() const {
  return call([this] { return inner_->lastErrorText(); });
}
void ThreadedLink::clearError() {
  call([this] { inner_->clearError(); });
}

} // namespace velmora::link
