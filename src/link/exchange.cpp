#include "exchange.h"

#include "frame.h"

#include <algorithm>
#include <cstring>

namespace velmora::link {

AnswerCheck checkSerialAnswer(const quint8* bytes, int count) {
  AnswerCheck c;
  // Anything shorter than an empty frame cannot hold a start byte, a length, a command, a
  // checksum and an end byte.
  if (count < kFrameOverhead) return c;
  if (bytes[0] != kStx || bytes[count - 1] != kEtx || CalchekByte(bytes, count) != bytes[count - 2])
    return c;
  const int declared = bytes[kOffLength];
  // An answer that declares more payload than it carries, or more than the answer area holds,
  // is corrupt: its payload cannot be taken whole.
  if (declared > kAnswerAreaSize || declared + kFrameOverhead > count) return c;
  c.accepted = true;
  c.payloadLength = declared;
  c.shortAnswer = count == 8 && bytes[kOffCommand2] == 0;
  if (c.shortAnswer) c.status = bytes[kOffData];
  return c;
}

CloudAnswerCheck checkCloudAnswer(const quint8* bytes, int count, int command, int page) {
  CloudAnswerCheck c;
  if (count >= kFrameOverhead && bytes[0] == kStx && bytes[count - 1] == kEtx &&
      CalchekByte(bytes, count) == bytes[count - 2] && bytes[kOffCommand2] == (command & 0xFF) &&
      (bytes[kOffCommand1] & 0x7F) == page) {
    const int declared = bytes[kOffLength];
    // Taken whole only when it carries what it declares and fits the answer area; anything
    // else is a corrupt answer.
    if (declared + kFrameOverhead <= count && declared <= kAnswerAreaSize) {
      c.code = kResultAccepted;
      c.copyPayload = true;
      c.payloadLength = declared;
      c.refill = true;
      return c;
    }
  }
  // A short answer is mapped by its status without its checksum being checked.
  if (count == 8 && bytes[kOffCommand2] == 0) {
    const quint8 status = bytes[kOffData];
    c.code = shortAnswerResult(status, command);
    c.refill = status == 0;
    return c;
  }
  return c;
}

quint8 shortAnswerResult(quint8 status, int command) {
  switch (status) {
  case 0:
    return kResultAccepted;
  case 1:
  case 128:
    return kResultBusyOrDenied;
  case 129:
    return command == 1 ? kResultStatus129 : kResultAccepted;
  case 130:
    return kResultStatus130;
  default:
    return kResultRefused;
  }
}

void Exchange::setTimeoutMs(int ms) {
  timeoutMs_ = std::clamp(ms, kTimeoutMinMs, kTimeoutMaxMs);
}

void Exchange::setIntervalSeconds(int seconds) {
  intervalSeconds_ = std::clamp(seconds, kIntervalMinSeconds, kIntervalMaxSeconds);
}

void Exchange::refill() {
  if (retries_) retries_->refillRetries(budget_);
}

void Exchange::failed(bool adjustTimeout) {
  if (view_) view_->addProgressLine(QString::fromLatin1(kRetryLine), true);
  if (adjustTimeout && adaptive_) setTimeoutMs(timeoutMs_ + kTimeoutRaiseMs);
}

qint64 Exchange::CompactTX(QByteArrayView payload, bool write, int page, int command) {
  const QByteArray frame = buildFrame(command, page, write, payload);
  if (frame.isEmpty()) return 0;
  if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
  if (!link_) {
    if (noLink_) noLink_();
    return 0;
  }
  if (!link_->isOpen() && !link_->open()) return 0;
  return link_->send(frame.constData(), frame.size());
}

int Exchange::CompactTXTCP(QByteArrayView payload, bool write, int page, int command) {
  const QByteArray frame = buildFrame(command, page, write, payload);
  if (frame.isEmpty() || frame.size() > kMaxFramePayload) return 0; // must fit the envelope
  if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
  if (!cloud_) return 0;
  return cloud_->SendCmd(buildEnvelope(frame), true) == 1 ? 1 : 0;
}

quint8 Exchange::ErrorSendData(int command, int page, QByteArrayView payload, bool write,
                               int expectedLength) {
  Q_UNUSED(expectedLength);
  switch (kind_) {
  case LinkKind::Serial:
    return serialExchange(command, page, payload, write);
  case LinkKind::Cloud:
    break;
  }
  return cloudExchange(command, page, payload, write);
}

quint8 Exchange::cloudExchange(int command, int page, QByteArrayView payload, bool write) {
  budget_ = kCloudRetryBudget;
  if (CompactTXTCP(payload, write, page, command) != 1) return kResultNotSent;
  const int count = cloud_->ReceiveData(receive_.data(), int(receive_.size()), intervalSeconds_);
  if (count <= 0) {
    failed(false);
    return kResultNoAnswer;
  }
  if (trace_) trace_->addTraceLines(stamp(receive_.data(), count, kTraceReceived));
  const CloudAnswerCheck check = checkCloudAnswer(receive_.data(), count, command, page);
  if (check.copyPayload) {
    // Overwritten without clearing first: bytes after the new payload keep their values.
    std::memcpy(answer_.data(), receive_.data() + kOffData, size_t(check.payloadLength));
    answerLength_ = check.payloadLength;
  }
  if (check.refill) refill();
  return check.code;
}

quint8 Exchange::serialExchange(int command, int page, QByteArrayView payload, bool write) {
  budget_ = kSerialRetryBudget;
  if (link_) link_->markExchangeStart();
  if (CompactTX(payload, write, page, command) <= 0) return kResultNotSent;

  char* buf = reinterpret_cast<char*>(receive_.data());
  int count = 0;
  for (;;) {
    count = link_->receive(buf, kSerialReceiveLimit, timeoutMs_, ReceiveEnd::CompleteFrame);
    // Silence: keep listening until the overall limit, unless the link went away.
    if (count > 0 || link_->elapsed(kSerialAnswerLimitMs) || !link_->isOpen()) break;
  }
  link_->flush();

  if (trace_) {
    QStringList lines = stamp(receive_.data(), count, kTraceReceived);
    if (count > 0)
      lines << QStringLiteral("CHKSUM Calcolato: ") +
                   QStringLiteral("%1")
                       .arg(CalchekByte(receive_.data(), count), 2, 16, QLatin1Char('0'))
                       .toUpper();
    trace_->addTraceLines(lines);
  }

  const AnswerCheck check = checkSerialAnswer(receive_.data(), count);
  if (!check.accepted) {
    failed(true);
    return kResultNoAnswer;
  }
  refill();
  if (adaptive_ && timeoutMs_ > kTimeoutMinMs) setTimeoutMs(timeoutMs_ - kTimeoutLowerMs);
  answer_.fill(0);
  std::memcpy(answer_.data(), receive_.data() + kOffData, size_t(check.payloadLength));
  answerLength_ = check.payloadLength;
  if (!check.shortAnswer) return kResultAccepted;
  if (check.status == 0) refill();
  return shortAnswerResult(check.status, command);
}

} // namespace velmora::link
