#include "answer_guard.h"

#include "link/exchange.h"
#include "link/frame.h"

namespace velmora::programming {

using namespace link;

qint64 AnswerGuardLink::send(const char* data, qint64 size) {
  if (!inner_) return 0;
  // Whatever is still on the line belongs to an earlier request. After an exchange that took
  // its answer whole nothing is expected, and looking would cost every page a wait.
  if (!settled_) {
    char scrap[256];
    for (int n; (n = inner_->receive(scrap, int(sizeof scrap), 0, ReceiveEnd::Gap)) > 0;)
      discarded_ += n;
    inner_->clearError();
  }
  settled_ = false;

  haveRequest_ = size >= kOffData;
  if (haveRequest_) {
    const auto* b = reinterpret_cast<const quint8*>(data);
    requestWrite_ = b[kOffCommand1] & kWriteFlag;
    requestPage_ = b[kOffCommand1] & 0x7F;
    requestCommand_ = b[kOffCommand2];
  }
  return inner_->send(data, size);
}

namespace {

bool wellFormed(const quint8* f, int n) {
  return n >= kFrameOverhead && f[0] == kStx && f[n - 1] == kEtx &&
         f[kOffLength] + kFrameOverhead == n && checksumByte(f, n) == f[n - 2];
}

} // namespace

bool AnswerGuardLink::foreign(const quint8* f, int n) const {
  // Only a well-formed frame is known to be another request's answer; anything else is left
  // to the exchange, which rejects it at once.
  if (!haveRequest_ || !wellFormed(f, n)) return false;
  if (n == 8 && f[kOffCommand2] == 0) return false; // a short answer fits any request
  return requestWrite_ || f[kOffCommand2] != requestCommand_ ||
         (f[kOffCommand1] & 0x7F) != requestPage_;
}

int AnswerGuardLink::receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) {
  if (!inner_) return 0;
  for (;;) {
    const int n = inner_->receive(buffer, maxBytes, gapMs, end);
    const auto* frame = reinterpret_cast<const quint8*>(buffer);
    if (n <= 0 || !foreign(frame, n)) {
      settled_ = n > 0 && wellFormed(frame, n);
      return n;
    }
    ++dropped_;
    if (inner_->elapsed(kSerialAnswerLimitMs)) return 0;
  }
}

} // namespace velmora::programming
