// One request/response exchange with the panel: frame the request, send it, wait for the
// answer, check it, leave its payload in the answer area and return a result code.
#pragma once

#include "cloud_link.h"
#include "frame.h"
#include "link.h"
#include "views.h"

#include <QByteArrayView>

#include <array>
#include <functional>

namespace velmora::link {

// Result codes of an exchange.
inline constexpr quint8 kResultBusyOrDenied = 2; // short answer, status 1 or 128
inline constexpr quint8 kResultAccepted = 4;     // answer accepted, payload in the answer area
inline constexpr quint8 kResultNotSent = 5;      // no link, or the link refused the request
inline constexpr quint8 kResultRefused = 6;      // short answer, status 131 or not listed
inline constexpr quint8 kResultStatus129 = 7;    // short answer, status 129 to command 1
inline constexpr quint8 kResultStatus130 = 8;    // short answer, status 130
inline constexpr quint8 kResultNoAnswer = 10;    // no answer or a corrupt one: may be retried

inline constexpr int kAnswerAreaSize = 128;
inline constexpr int kSerialReceiveLimit = 72; // bytes read per serial exchange (a page: 71)
inline constexpr int kSerialAnswerLimitMs = 5000;
inline constexpr int kSerialRetryBudget = 4;
inline constexpr int kCloudRetryBudget = 6;

inline constexpr int kTimeoutMinMs = 50;
inline constexpr int kTimeoutMaxMs = 600;
inline constexpr int kTimeoutDefaultMs = 180;
inline constexpr int kTimeoutRaiseMs = 8; // adaptive: after a failed exchange
inline constexpr int kTimeoutLowerMs = 1; // adaptive: after an accepted answer

inline constexpr int kIntervalMinSeconds = 1; // cloud answer time-out ("INTERVAL TIME:")
inline constexpr int kIntervalMaxSeconds = 10;
inline constexpr int kIntervalDefaultSeconds = 5;

inline constexpr char kRetryLine[] = QT_TRANSLATE_NOOP("TransferMessages", "retry to send...");
// The retry line as the person reads it.
QString retryLine();

// The check of one received serial answer, without side effects.
struct AnswerCheck {
  bool accepted = false;    // start byte, checksum and end byte right, payload carried whole
  bool shortAnswer = false; // exactly 8 bytes with COMMAND2 = 0
  quint8 status = 0;        // its single payload byte
  int payloadLength = 0;    // DATALENGTH of an accepted answer
};
AnswerCheck checkSerialAnswer(const quint8* bytes, int count);

// The check of one panel frame taken out of a cloud envelope, answering `command` and `page`:
// the result code and, for code 4 from an accepted frame, the payload length to copy.
struct CloudAnswerCheck {
  quint8 code = kResultNotSent;
  bool copyPayload = false; // a frame accepted whole: its payload goes to the answer area
  int payloadLength = 0;
  bool refill = false; // the scheduler's retry counter is refilled
};
CloudAnswerCheck checkCloudAnswer(const quint8* bytes, int count, int command, int page);

// The result code of an accepted short answer's status (command: that of the request).
quint8 shortAnswerResult(quint8 status, int command);

// A request framed and traced by Exchange::prepare, ready to go over its link. It carries all
// that sending it and waiting for the answer needs, so that part can run on another thread.
struct ExchangeRequest {
  bool ready = false; // false: nothing to send (no link); the exchange ends "not sent"
  bool cloud = false;
  int command = 0;
  int page = 0;
  QByteArray bytes; // the frame (serial) or its envelope (cloud)
  Link* link = nullptr;
  CloudLink* cloudLink = nullptr;
  int timeoutMs = kTimeoutDefaultMs;
  int intervalSeconds = kIntervalDefaultSeconds;
};

// What came back for a request: whether it left, and the answer's bytes (serial: what the
// receive gathered; cloud: the panel frame of the answering envelope).
struct ExchangeReply {
  bool sent = false;
  QByteArray answer;
};

class Exchange {
public:
  // Which link the requests go over. The choice is made per exchange (as the connection
  // dialog's link choice reads at the time), whichever link objects exist.
  enum class LinkKind { Serial, Cloud };

  Exchange() = default;

  void setLink(Link* link, LinkKind kind = LinkKind::Serial) {
    link_ = link;
    kind_ = kind;
  }
  Link* link() const { return link_; }
  LinkKind linkKind() const { return kind_; }
  void setLinkKind(LinkKind kind) { kind_ = kind; }
  // The cloud link (nullptr: none); `select` also makes it the link the exchanges use.
  void setCloudLink(CloudLink* cloud, bool select = true) {
    cloud_ = cloud;
    if (select) kind_ = LinkKind::Cloud;
  }
  CloudLink* cloudLink() const { return cloud_; }
  // Whether the link the exchanges use is there: the serial link, or the cloud link when it
  // is the one selected.
  bool hasLink() const { return kind_ == LinkKind::Cloud ? cloud_ != nullptr : link_ != nullptr; }

  void setTransferView(TransferView* view) { view_ = view; }
  void setRetryCounter(RetryCounter* counter) { retries_ = counter; }
  // The trace window while it is visible; nullptr when it is not.
  void setTraceSink(TraceSink* trace) { trace_ = trace; }

  // The serial answer time-out ("TIME OUT:"), 50..600 ms, and its adaptive switch ("~").
  int timeoutMs() const { return timeoutMs_; }
  void setTimeoutMs(int ms);
  bool adaptiveTimeout() const { return adaptive_; }
  void setAdaptiveTimeout(bool on) { adaptive_ = on; }
  // The cloud answer time-out ("INTERVAL TIME:"), 1..10 seconds.
  int intervalSeconds() const { return intervalSeconds_; }
  void setIntervalSeconds(int seconds);

  // Frames the request, traces it and sends it over the serial link, reopening a closed port
  // by its name. Returns the bytes the link accepted; 0 when nothing was sent.
  qint64 sendSerialFrame(QByteArrayView payload, bool write, int page, int command);

  // Frames the request, traces it, wraps it in the cloud envelope and hands it to the cloud
  // link. Returns 1 when the envelope was written to the connection, 0 otherwise.
  int sendCloudFrame(QByteArrayView payload, bool write, int page, int command);

  // One exchange. `expectedLength` is accepted for the callers' sake and not used.
  // The same as prepare(), transact() and finish() in a row.
  quint8 sendDataError(int command, int page, QByteArrayView payload, bool write,
                       int expectedLength = 0);

  // One exchange in three steps, so the wait for the panel can happen away from the thread
  // that owns the tables and the windows. prepare() frames and traces the request (and calls
  // the no-link handler when there is no serial link); transact() sends it and waits for the
  // answer, touching nothing but the request's link, so it may run on any thread that may use
  // that link; finish() traces and checks the answer, fills the answer area, adapts the
  // time-out, refills the retry counter and returns the result code.
  ExchangeRequest prepare(int command, int page, QByteArrayView payload, bool write);
  static ExchangeReply transact(const ExchangeRequest& request);
  quint8 finish(const ExchangeRequest& request, const ExchangeReply& reply);

  // The payload of the last accepted answer (zeros after it on the serial link; on the cloud
  // link the bytes after it keep what earlier answers left there).
  const std::array<quint8, kAnswerAreaSize>& answerArea() const { return answer_; }
  int answerLength() const { return answerLength_; }
  // Serial answers that arrived and were refused (a wrong checksum, or bytes that are not a
  // whole frame) since the count was last reset: a sign of a noisy line.
  int damagedAnswers() const { return damaged_; }
  void resetDamagedAnswers() { damaged_ = 0; }
  // The budget the scheduler's retry counter is refilled from: 4 serial, 6 cloud.
  int linkRetryBudget() const { return budget_; }

private:
  quint8 finishSerial(const ExchangeRequest& request, const ExchangeReply& reply);
  quint8 finishCloud(const ExchangeRequest& request, const ExchangeReply& reply);
  void failed(bool adjustTimeout);
  void refill();

  Link* link_ = nullptr;
  CloudLink* cloud_ = nullptr;
  LinkKind kind_ = LinkKind::Serial;
  TransferView* view_ = nullptr;
  RetryCounter* retries_ = nullptr;
  TraceSink* trace_ = nullptr;
  int timeoutMs_ = kTimeoutDefaultMs;
  bool adaptive_ = false;
  int intervalSeconds_ = kIntervalDefaultSeconds;
  int budget_ = kSerialRetryBudget;
  std::array<quint8, kAnswerAreaSize> answer_{};
  int answerLength_ = 0;
  int damaged_ = 0;
  // Holds a serial answer (at most 72 bytes are read) or the frame of a cloud envelope, which
  // can be up to 255 bytes long.
  std::array<quint8, kMaxFramePayload + kFrameOverhead> receive_{};
};

} // namespace velmora::link
