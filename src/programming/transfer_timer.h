// Drives a transfer scheduler from the event loop: a zero-interval timer runs one tick() per
// pass of the loop, so window events are processed between pages and no time is spent waiting
// between them. The desktop program uses it; the command line ticks from its own loop.
#pragma once

#include "scheduler.h"

#include <QTimer>

namespace velmora::programming {

class TransferTimer {
public:
  explicit TransferTimer(TransferScheduler& scheduler) : scheduler_(scheduler) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (scheduler_.active())
        scheduler_.tick();
      else
        timer_.stop();
    });
  }
  // Starts a transfer (TransferScheduler::resendCommand) and the ticking.
  bool request(int code, int direction) {
    if (!scheduler_.resendCommand(code, direction)) return false;
    timer_.start();
    return true;
  }
  bool running() const { return timer_.isActive(); }

private:
  TransferScheduler& scheduler_;
  QTimer timer_;
};

} // namespace velmora::programming
