// Drives a transfer scheduler from the event loop without ever waiting for the panel on the
// loop's thread: a zero-interval timer runs the first half of a step (the request is built, a
// written page encoded from the tables), the wait for the answer runs on the link thread, and
// the second half (the answer decoded into the tables, the queue advanced) runs back on the
// loop's thread. Window events are handled while a page is away, a dead line included.
#pragma once

#include "scheduler.h"

#include "link/link_thread.h"

#include <QObject>
#include <QTimer>

namespace velmora::programming {

class TransferDriver final : public QObject {
  Q_OBJECT
public:
  // `worker`: the thread the waits run on; nullptr runs them on this thread (tests).
  TransferDriver(TransferScheduler& scheduler, link::LinkThread* worker, QObject* parent = nullptr);

  TransferScheduler& scheduler() { return scheduler_; }
  // Starts a transfer (TransferScheduler::resendCommand) and the stepping; false when nothing
  // was started.
  bool request(int code, int direction);
  // Steps the scheduler again (after the live status was stopped, a model question answered).
  void resume();
  // A transfer is running or its last page is still away.
  bool busy() const { return scheduler_.active() || inFlight_; }
  bool exchangeInFlight() const { return inFlight_; }

signals:
  // The scheduler has stopped (an end state ran).
  void finished();

private:
  void step();
  void afterStep();

  TransferScheduler& scheduler_;
  link::LinkThread* worker_;
  QTimer timer_;
  bool inStep_ = false;
  bool inFlight_ = false;
  bool inFlightDone_ = false; // afterStep follows a page that came back from the link thread
};

} // namespace velmora::programming
