/*
 * Counts what came back for each request passing through a serial or cloud link, and turns the
 * counts into one line for a failed transfer's report. A request is noted as it is sent, and its
 * answer as bytes are received. A request still without a byte when the next one goes out counts
 * as silent. Received answers are sorted into accepted log-in answers, refusals of other commands,
 * framed answers with a wrong checksum, and anything else unacceptable. describeSeen reads a Seen
 * snapshot and joins the parts that stand out.
 */
#include "answer_watch.h"

#include <QCoreApplication>

#include "link/exchange.h"
#include "link/frame.h"

namespace velmora::cli {

using namespace link;

// Returns a copy in which the latest request, if still unanswered, already counts as silent; seen_
// is left as it is so a late answer can still arrive. E.g. 3 requests with only the first two
// answered: seen_.silent is 0, the copy says 1.
AnswerWatch::Seen AnswerWatch::seen() const {
  Seen s = seen_;
  if (s.requests > 0 && !answered_) ++s.silent; // the last request
  return s;
}

// The previous request's silence is settled only here, when the next one goes out; answered_
// starts true, so the first call adds nothing.
void AnswerWatch::noteRequest(int command) {
  if (seen_.requests > 0 && !answered_) ++seen_.silent;
  ++seen_.requests;
  answered_ = false;
  command_ = command;
}

qint64 AnswerWatch::send(const char* data, qint64 size) {
  if (!inner_) return 0;
  // The command byte is read only when the data reaches past kOffCommand2; shorter data records
  // -1, which describeSeen words as "a request".
  noteRequest(size > kOffCommand2 ? quint8(data[kOffCommand2]) : -1);
  return inner_->send(data, size);
}

int AnswerWatch::receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) {
  if (!inner_) return 0;
  // A result of zero or less leaves answered_ false, so the request stays silent.
  const int n = inner_->receive(buffer, maxBytes, gapMs, end);
  if (n > 0) noteAnswer(reinterpret_cast<const quint8*>(buffer), n);
  return n;
}

// Any byte marks the current request answered, even an answer counted below as a bad checksum or
// malformed.
void AnswerWatch::noteAnswer(const quint8* b, int n) {
  if (n <= 0) return;
  answered_ = true;
  const AnswerCheck check = checkSerialAnswer(b, n);
  if (check.accepted) {
    // Command 0 is the log-in: its first payload byte is kept, or -1 when the answer ends before
    // it, replacing any earlier log-in answer.
    if (command_ == 0) {
      seen_.logInAnswer = n > kOffData ? b[kOffData] : -1;
    } else if (check.shortAnswer && shortAnswerResult(check.status, command_) != kResultAccepted) {
      ++seen_.refused;
      seen_.refusedCommand = command_;
      seen_.refusedStatus = check.status;
    }
  } else if (n >= kFrameOverhead && b[0] == kStx && b[n - 1] == kEtx &&
             b[kOffLength] + kFrameOverhead == n && checksumByte(b, n) != b[n - 2]) {
    // Reached only when start byte, end byte and length byte all fit the size n, so the checksum
    // byte alone is wrong.
    ++seen_.badChecksum;
  } else {
    ++seen_.malformed;
  }
}

int CloudAnswerWatch::sendCommand(QByteArrayView bytes, bool text) {
  // Only a buffer of exactly kEnvelopeSize counts as a request; its command byte lies kOffCommand2
  // into the envelope's data.
  if (bytes.size() == kEnvelopeSize) notes_->noteRequest(quint8(bytes[kOffData + kOffCommand2]));
  return inner_->sendCommand(bytes, text);
}

int CloudAnswerWatch::receiveData(quint8* destination, int capacity, int seconds) {
  const int n = inner_->receiveData(destination, capacity, seconds);
  // noteAnswer ignores n <= 0, so a timed-out receive leaves the request unanswered.
  notes_->noteAnswer(destination, n);
  return n;
}

// Parts come in a fixed order (log-in, refusals, silence, checksums, malformed); with none, the
// joined text is empty.
QString describeSeen(const AnswerWatch::Seen& s) {
  QStringList parts;
  // Only values above zero are described, so a zero byte or -1 (no log-in answer with a payload)
  // adds nothing.
  if (s.logInAnswer > 0) {
    const QString byte = QStringLiteral("0x%1").arg(s.logInAnswer, 2, 16, QLatin1Char('0'));
    switch (s.logInAnswer) {
    case 0x80:
      parts << QCoreApplication::translate(
                   "CliTransfer", "the panel refused the remote-management code (answer %1)")
                   .arg(byte);
      break;
    case 0x01:
      parts << QCoreApplication::translate("CliTransfer",
                                           "the panel granted limited access only (answer %1)")
                   .arg(byte);
      break;
    case 0x81:
      parts << QCoreApplication::translate("CliTransfer",
                                           "a user is at the panel's keypad (answer %1)")
                   .arg(byte);
      break;
    case 0x82:
      parts << QCoreApplication::translate(
                   "CliTransfer", "remote management is not enabled on the panel (answer %1)")
                   .arg(byte);
      break;
    case 0x83:
      parts << QCoreApplication::translate("CliTransfer",
                                           "the panel found the log-in data invalid (answer %1)")
                   .arg(byte);
      break;
    default:
      parts << QCoreApplication::translate("CliTransfer",
                                           "the panel refused the log-in (answer %1)")
                   .arg(byte);
      break;
    }
  }
  // E.g. refused 3, command 7, status 128 gives "the panel refused command 7 (answer 0x80): busy
  // or access denied, 3 times".
  if (s.refused > 0)
    parts << QCoreApplication::translate("CliTransfer", "the panel refused %1 (answer 0x%2%3)%4")
                 .arg(s.refusedCommand >= 0
                          ? QCoreApplication::translate("CliTransfer", "command %1")
                                .arg(s.refusedCommand)
                          : QCoreApplication::translate("CliTransfer", "a request"))
                 .arg(s.refusedStatus, 2, 16, QLatin1Char('0'))
                 .arg(s.refusedStatus == 1 || s.refusedStatus == 128
                          ? QCoreApplication::translate("CliTransfer", ": busy or access denied")
                          : QString())
                 .arg(s.refused > 1
                          ? QCoreApplication::translate("CliTransfer", ", %1 times").arg(s.refused)
                          : QString());
  // The no-answer-at-all line appears only when every request was silent; otherwise a partial
  // count, e.g. "2 of 5 requests got no answer in time".
  if (s.requests > 0 && s.silent == s.requests) {
    if (s.cloud)
      parts << (s.requests == 1
                    ? QCoreApplication::translate("CliTransfer",
                                                  "no answer at all came through the relay within "
                                                  "the interval (%1 request)")
                    : QCoreApplication::translate("CliTransfer",
                                                  "no answer at all came through the relay within "
                                                  "the interval (%1 requests)"))
                   .arg(s.requests);
    else
      parts << (s.requests == 1
                    ? QCoreApplication::translate("CliTransfer",
                                                  "no byte at all came from the panel within the "
                                                  "time-out (%1 request)")
                    : QCoreApplication::translate("CliTransfer",
                                                  "no byte at all came from the panel within the "
                                                  "time-out (%1 requests)"))
                   .arg(s.requests);
  } else if (s.silent > 0) {
    parts << QCoreApplication::translate("CliTransfer", "%1 of %2 requests got no answer in time")
                 .arg(s.silent)
                 .arg(s.requests);
  }
  if (s.badChecksum > 0)
    parts << (s.badChecksum == 1
                  ? QCoreApplication::translate("CliTransfer", "%1 answer with a wrong checksum")
                  : QCoreApplication::translate("CliTransfer", "%1 answers with a wrong checksum"))
                 .arg(s.badChecksum);
  if (s.malformed > 0)
    parts << (s.malformed == 1
                  ? QCoreApplication::translate("CliTransfer", "%1 incomplete or malformed answer")
                  : QCoreApplication::translate("CliTransfer",
                                                "%1 incomplete or malformed answers"))
                 .arg(s.malformed);
  return parts.join(QStringLiteral("; "));
}

} // namespace velmora::cli
