// One request/response exchange with the panel: frame the request, send it, wait for the
// answer, check it, leave its payload in the answer area and return a result code.
#pragma once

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

inline constexpr char kRetryLine[] = "retry to send...";

// The check of one received serial answer, without side effects.
struct AnswerCheck {
  bool accepted = false;    // start byte, checksum and end byte right, payload carried whole
  bool shortAnswer = false; // exactly 8 bytes with COMMAND2 = 0
  quint8 status = 0;        // its single payload byte
  int payloadLength = 0;    // DATALENGTH of an accepted answer
};
AnswerCheck checkSerialAnswer(const quint8* bytes, int count);

// The result code of an accepted short answer's status (command: that of the request).
quint8 shortAnswerResult(quint8 status, int command);

class Exchange {
public:
  // Which link the requests go over. Only the serial link is handled here so far; the cloud
  // link plugs in beside it.
  enum class LinkKind { Serial, Cloud };

  Exchange() = default;

  void setLink(Link* link, LinkKind kind = LinkKind::Serial) {
    link_ = link;
    kind_ = kind;
  }
  Link* link() const { return link_; }
  LinkKind linkKind() const { return kind_; }

  void setTransferView(TransferView* view) { view_ = view; }
  void setRetryCounter(RetryCounter* counter) { retries_ = counter; }
  // The trace window while it is visible; nullptr when it is not.
  void setTraceSink(TraceSink* trace) { trace_ = trace; }
  // Called when a request is to be sent but there is no link at all (the connection dialog
  // then offers to connect).
  void setNoLinkHandler(std::function<void()> handler) { noLink_ = std::move(handler); }

  // The serial answer time-out ("TIME OUT:"), 50..600 ms, and its adaptive switch ("~").
  int timeoutMs() const { return timeoutMs_; }
  void setTimeoutMs(int ms);
  bool adaptiveTimeout() const { return adaptive_; }
  void setAdaptiveTimeout(bool on) { adaptive_ = on; }

  // Frames the request, traces it and sends it over the serial link, reopening a closed port
  // by its name. Returns the bytes the link accepted; 0 when nothing was sent.
  qint64 CompactTX(QByteArrayView payload, bool write, int page, int command);

  // One exchange. `expectedLength` is accepted for the callers' sake and not used.
  quint8 ErrorSendData(int command, int page, QByteArrayView payload, bool write,
                       int expectedLength = 0);

  // The payload of the last accepted answer (zeros after it on the serial link).
  const std::array<quint8, kAnswerAreaSize>& answerArea() const { return answer_; }
  int answerLength() const { return answerLength_; }
  // The budget the scheduler's retry counter is refilled from: 4 serial, 6 cloud.
  int linkRetryBudget() const { return budget_; }

private:
  quint8 serialExchange(int command, int page, QByteArrayView payload, bool write);
  void failed(bool adjustTimeout);
  void refill();

  Link* link_ = nullptr;
  LinkKind kind_ = LinkKind::Serial;
  TransferView* view_ = nullptr;
  RetryCounter* retries_ = nullptr;
  TraceSink* trace_ = nullptr;
  std::function<void()> noLink_;
  int timeoutMs_ = kTimeoutDefaultMs;
  bool adaptive_ = false;
  int budget_ = kSerialRetryBudget;
  std::array<quint8, kAnswerAreaSize> answer_{};
  int answerLength_ = 0;
  std::array<quint8, 128> receive_{};
};

} // namespace velmora::link
