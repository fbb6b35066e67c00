/*
 * Simulates a serial link on a virtual clock. deliver and deliverPaced queue incoming bytes with
 * timestamps. receive hands out the bytes whose time has come, and when none has come it moves
 * now_ to the next arrival or forward by the gap instead of sleeping. send records each request
 * and calls the responder, which schedules the far end's answer.
 */
#include "virtual_link.h"

#include "frame.h"
#include "serial_link.h"

#include <algorithm>

namespace velmora::link {

void VirtualLink::deliver(double afterMs, QByteArrayView bytes) {
  deliverPaced(afterMs, bytes, 0.0);
}

void VirtualLink::deliverPaced(double afterMs, QByteArrayView bytes, double msPerByte) {
  double at = now_ + afterMs;
  // Bytes keep their order on the line: nothing arrives before what was scheduled earlier.
  if (!incoming_.empty()) at = std::max(at, incoming_.back().at);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    incoming_.push_back({at, bytes[i]});
    at += msPerByte;
  }
}

bool VirtualLink::open() {
  if (open_) {
    error_ = kSerialAlreadyInUse;
    errorText_ = serialErrorText(error_);
    return false;
  }
  if (openFailure_) {
    error_ = openFailure_;
    errorText_ = openFailureText_;
    return false;
  }
  open_ = true;
  // Reopening drops any bytes scheduled for the previous session.
  incoming_.clear();
  clearError();
  return true;
}

void VirtualLink::close() {
  open_ = false;
  incoming_.clear();
}

void VirtualLink::clearError() {
  error_ = 0;
  errorText_ = QStringLiteral("OK");
}

qint64 VirtualLink::send(const char* data, qint64 size) {
  if (!open_) {
    error_ = kSerialNotConnected;
    errorText_ = serialErrorText(error_);
    return 0;
  }
  const QByteArray bytes(data, size);
  sent_ << bytes;
  if (responder_) responder_(bytes);
  return size;
}

int VirtualLink::receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) {
  int got = 0;
  while (got < maxBytes) {
    if (!incoming_.empty() && incoming_.front().at <= now_) {
      buffer[got++] = incoming_.front().value;
      incoming_.pop_front();
      if (end == ReceiveEnd::CompleteFrame) {
        const int len = completeFrameLength(reinterpret_cast<const quint8*>(buffer), got);
        if (len > 0) return len; // bytes are taken one at a time, so nothing lies beyond the frame
      }
      continue;
    }
    // The wait ends when the next byte is more than gapMs away, and the clock then advances by
    // exactly gapMs. Example: at now 100 with gap 50 and the next byte at 180, now becomes 150 and
    // receive returns.
    if (incoming_.empty() || incoming_.front().at > now_ + gapMs) {
      now_ += gapMs;
      break;
    }
    // Otherwise the clock jumps to the next arrival, so each byte restarts the gap, as on the
    // serial link.
    now_ = incoming_.front().at;
  }
  // Only an empty result records a time-out; a partial result leaves the earlier error as it is.
  if (got == 0) {
    error_ = kSerialTimeout;
    errorText_ = serialErrorText(error_);
  }
  return got;
}

} // namespace velmora::link
