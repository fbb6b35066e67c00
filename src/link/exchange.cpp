/*
 * Carries out one panel exchange in three steps that share only the request and reply structs.
 * prepare builds and traces the frame, wrapping it in an envelope for the cloud. transact sends it
 * and collects the raw answer over whichever link the request names. finish copies the answer into
 * the receive buffer, checks it, fills the answer area and turns it into a result code. The check
 * functions have no side effects; finish acts on their verdict by refilling the retry counter and,
 * on the serial link with the adaptive switch on, nudging the time-out.
 */
#include "exchange.h"

#include "frame.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace velmora::link {

QString retryLine() {
  return QCoreApplication::translate("TransferMessages", kRetryLine);
}

AnswerCheck checkSerialAnswer(const quint8* bytes, int count) {
  AnswerCheck c;
  // Anything shorter than an empty frame cannot hold a start byte, a length, a command, a
  // checksum and an end byte.
  if (count < kFrameOverhead) return c;
  // The checksum byte sits just before the end byte and is compared with one recomputed over every
  // byte ahead of it.
  if (bytes[0] != kStx || bytes[count - 1] != kEtx ||
      checksumByte(bytes, count) != bytes[count - 2])
    return c;
  const int declared = bytes[kOffLength];
  // An answer that declares more payload than it carries, or more than the answer area holds,
  // is corrupt: its payload cannot be taken whole.
  if (declared > kAnswerAreaSize || declared + kFrameOverhead > count) return c;
  c.accepted = true;
  c.payloadLength = declared;
  // An 8-byte answer has room for a single payload byte, read as its status; that byte is still
  // copied to the answer area like any payload.
  c.shortAnswer = count == 8 && bytes[kOffCommand2] == 0;
  if (c.shortAnswer) c.status = bytes[kOffData];
  return c;
}

CloudAnswerCheck checkCloudAnswer(const quint8* bytes, int count, int command, int page) {
  CloudAnswerCheck c;
  // Matches only the answer to this request: COMMAND2 against the command's low byte, and COMMAND1
  // with bit 7 masked off against the page, so an answer for another page is not taken.
  if (count >= kFrameOverhead && bytes[0] == kStx && bytes[count - 1] == kEtx &&
      checksumByte(bytes, count) == bytes[count - 2] && bytes[kOffCommand2] == (command & 0xFF) &&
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
  // Any other bytes leave the code at kResultNotSent, including a well-formed frame for another
  // command or page that is not 8 bytes long.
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
    // Status 129 has its own result only for command 1; to any other command it counts as
    // accepted.
    return command == 1 ? kResultStatus129 : kResultAccepted;
  case 130:
    return kResultStatus130;
  default:
    return kResultRefused;
  }
}

void Exchange::setTimeoutMs(int ms) {
  // Out-of-range values are pulled to the nearest bound: 600 + 8 stays 600, and 40 becomes 50.
  timeoutMs_ = std::clamp(ms, kTimeoutMinMs, kTimeoutMaxMs);
}

void Exchange::setIntervalSeconds(int seconds) {
  intervalSeconds_ = std::clamp(seconds, kIntervalMinSeconds, kIntervalMaxSeconds);
}

void Exchange::refill() {
  if (retries_) retries_->refillRetries(budget_);
}

void Exchange::failed(bool adjustTimeout) {
  // The cloud path calls failed(false), so it adds the retry line but leaves the serial time-out
  // as it is.
  if (view_) view_->addProgressLine(retryLine(), true);
  if (adjustTimeout && adaptive_) setTimeoutMs(timeoutMs_ + kTimeoutRaiseMs);
}

qint64 Exchange::sendSerialFrame(QByteArrayView payload, bool write, int page, int command) {
  const QByteArray frame = buildFrame(command, page, write, payload);
  // An oversized payload gives an empty frame, so nothing is traced or sent.
  if (frame.isEmpty()) return 0;
  // The frame is traced before the link is checked, so the trace shows it even when it never
  // leaves.
  if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
  if (!link_) return 0;
  if (!link_->isOpen() && !link_->open()) return 0;
  return link_->send(frame.constData(), frame.size());
}

int Exchange::sendCloudFrame(QByteArrayView payload, bool write, int page, int command) {
  const QByteArray frame = buildFrame(command, page, write, payload);
  if (frame.isEmpty() || frame.size() > kMaxFramePayload) return 0; // must fit the envelope
  if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
  if (!cloud_) return 0;
  // Only a return of exactly 1 from the link counts as sent.
  return cloud_->sendCommand(buildEnvelope(frame), true) == 1 ? 1 : 0;
}

quint8 Exchange::sendDataError(int command, int page, QByteArrayView payload, bool write,
                               int expectedLength) {
  Q_UNUSED(expectedLength);
  const ExchangeRequest request = prepare(command, page, payload, write);
  return finish(request, transact(request));
}

ExchangeRequest Exchange::prepare(int command, int page, QByteArrayView payload, bool write) {
  ExchangeRequest r;
  r.cloud = kind_ == LinkKind::Cloud;
  r.command = command;
  r.page = page;
  r.timeoutMs = timeoutMs_;
  r.intervalSeconds = intervalSeconds_;
  // Set before any early return, so linkRetryBudget follows the link kind of the latest request
  // even when that request could not be framed.
  budget_ = r.cloud ? kCloudRetryBudget : kSerialRetryBudget;
  const QByteArray frame = buildFrame(command, page, write, payload);
  if (frame.isEmpty()) return r;
  if (r.cloud) {
    if (frame.size() > kMaxFramePayload) return r; // must fit the envelope
    if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
    if (!cloud_) return r;
    r.cloudLink = cloud_;
    r.bytes = buildEnvelope(frame);
  } else {
    if (trace_) trace_->addTraceLines(stamp(frame, kTraceSent));
    if (!link_) return r;
    r.link = link_;
    r.bytes = frame;
  }
  // Reached only with a frame and a link; every earlier return leaves ready false, which finish
  // turns into kResultNotSent.
  r.ready = true;
  return r;
}

ExchangeReply Exchange::transact(const ExchangeRequest& r) {
  ExchangeReply reply;
  if (!r.ready) return reply;
  if (r.cloud) {
    if (!r.cloudLink || r.cloudLink->sendCommand(r.bytes, true) != 1) return reply;
    reply.sent = true;
    // Sized for the largest frame an envelope can carry.
    std::array<quint8, kMaxFramePayload + kFrameOverhead> buffer{};
    const int count =
        r.cloudLink->receiveData(buffer.data(), int(buffer.size()), r.intervalSeconds);
    if (count > 0) reply.answer = QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
    return reply;
  }
  Link* link = r.link;
  if (!link) return reply;
  // Let the previous request leave the port before the next one goes out.
  link->flush();
  link->markExchangeStart();
  if (!link->isOpen() && !link->open()) return reply;
  if (link->send(r.bytes.constData(), r.bytes.size()) <= 0) return reply;
  reply.sent = true;
  char buffer[kSerialReceiveLimit];
  int count = 0;
  for (;;) {
    count = link->receive(buffer, kSerialReceiveLimit, r.timeoutMs, ReceiveEnd::CompleteFrame);
    // Silence: keep listening until the overall limit, unless the link went away.
    if (count > 0 || link->elapsed(kSerialAnswerLimitMs) || !link->isOpen()) break;
  }
  link->flush();
  if (count > 0) reply.answer = QByteArray(buffer, count);
  return reply;
}

quint8 Exchange::finish(const ExchangeRequest& request, const ExchangeReply& reply) {
  if (!request.ready || !reply.sent) return kResultNotSent;
  return request.cloud ? finishCloud(request, reply) : finishSerial(request, reply);
}

quint8 Exchange::finishCloud(const ExchangeRequest& request, const ExchangeReply& reply) {
  // An answer longer than the receive buffer is cut to the buffer's size.
  const int count = int(std::min<qsizetype>(reply.answer.size(), qsizetype(receive_.size())));
  if (count <= 0) {
    failed(false);
    return kResultNoAnswer;
  }
  std::memcpy(receive_.data(), reply.answer.constData(), size_t(count));
  if (trace_) trace_->addTraceLines(stamp(receive_.data(), count, kTraceReceived));
  const CloudAnswerCheck check =
      checkCloudAnswer(receive_.data(), count, request.command, request.page);
  if (check.copyPayload) {
    // Overwritten without clearing first: bytes after the new payload keep their values.
    std::memcpy(answer_.data(), receive_.data() + kOffData, size_t(check.payloadLength));
    answerLength_ = check.payloadLength;
  }
  if (check.refill) refill();
  return check.code;
}

quint8 Exchange::finishSerial(const ExchangeRequest& request, const ExchangeReply& reply) {
  const int count = int(std::min<qsizetype>(reply.answer.size(), qsizetype(receive_.size())));
  if (count > 0) std::memcpy(receive_.data(), reply.answer.constData(), size_t(count));
  if (trace_) {
    QStringList lines = stamp(receive_.data(), count, kTraceReceived);
    if (count > 0)
      lines << QStringLiteral("CHKSUM Calcolato: ") +
                   QStringLiteral("%1")
                       .arg(checksumByte(receive_.data(), count), 2, 16, QLatin1Char('0'))
                       .toUpper();
    trace_->addTraceLines(lines);
  }

  // Only bytes that arrived and were refused count as damaged; silence raises the time-out but
  // leaves the count alone.
  const AnswerCheck check = checkSerialAnswer(receive_.data(), count);
  if (!check.accepted) {
    if (count > 0) ++damaged_;
    failed(true);
    return kResultNoAnswer;
  }
  refill();
  // With the adaptive switch on, each accepted answer lowers the time-out by 1 ms and each failure
  // raises it by 8. Starting from 180 ms, one failure and then one success leave 187.
  if (adaptive_ && timeoutMs_ > kTimeoutMinMs) setTimeoutMs(timeoutMs_ - kTimeoutLowerMs);
  // Unlike the cloud path, the area is zeroed first, so bytes after the payload read 0.
  answer_.fill(0);
  std::memcpy(answer_.data(), receive_.data() + kOffData, size_t(check.payloadLength));
  answerLength_ = check.payloadLength;
  // A full answer is accepted outright; a short one is mapped by its status, and status 0 refills
  // the counter once more.
  if (!check.shortAnswer) return kResultAccepted;
  if (check.status == 0) refill();
  return shortAnswerResult(check.status, request.command);
}

} // namespace velmora::link
