/*
 * Drives a TransferScheduler from the Qt event loop. A zero-interval timer calls step, which asks
 * the scheduler whether an exchange is pending. A pending exchange runs at once on this thread
 * when there is no worker; otherwise it is posted to the link worker and completed in the worker's
 * callback. inStep_ and inFlight_ keep a step from starting while another runs or a page is away.
 * finished is emitted once the scheduler is no longer active.
 */
#include "transfer_driver.h"

#include <memory>

namespace velmora::programming {

TransferDriver::TransferDriver(TransferScheduler& scheduler, link::LinkThread* worker,
                               QObject* parent)
    : QObject(parent), scheduler_(scheduler), worker_(worker) {
  // With interval 0 the timer fires whenever the event loop is idle, so pages go out as fast as
  // the loop allows.
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TransferDriver::step);
}

bool TransferDriver::request(int code, int direction) {
  if (!scheduler_.resendCommand(code, direction)) return false;
  resume();
  return true;
}

void TransferDriver::resume() {
  if (!inFlight_ && scheduler_.active()) timer_.start();
}

void TransferDriver::step() {
  // A message box opened inside a step runs the event loop: never step inside a step.
  if (inStep_ || inFlight_) return;
  if (!scheduler_.active()) {
    timer_.stop();
    emit finished();
    return;
  }
  inStep_ = true;
  const bool pending = scheduler_.beginTick();
  inStep_ = false;
  if (!pending) {
    afterStep();
    return;
  }
  // The timer stays stopped while the exchange runs; afterStep either restarts it or steps
  // straight on.
  timer_.stop();
  const link::ExchangeRequest request = scheduler_.pendingRequest();
  if (!worker_) {
    inStep_ = true;
    scheduler_.completeTick(link::Exchange::transact(request));
    inStep_ = false;
    afterStep();
    return;
  }
  inFlight_ = true;
  // The reply is shared so that the worker's job and the later completion callback both reach the
  // same object.
  auto reply = std::make_shared<link::ExchangeReply>();
  worker_->post([request, reply] { *reply = link::Exchange::transact(request); }, this,
                [this, reply] {
                  inFlight_ = false;
                  inStep_ = true;
                  scheduler_.completeTick(*reply);
                  inStep_ = false;
                  inFlightDone_ = true;
                  afterStep();
                });
}

void TransferDriver::afterStep() {
  if (scheduler_.active()) {
    if (inFlightDone_) {
      // Straight on to the next page: the window gets its turn while that page is away.
      inFlightDone_ = false;
      step();
      return;
    }
    timer_.start();
  } else {
    timer_.stop();
    emit finished();
  }
}

} // namespace velmora::programming
