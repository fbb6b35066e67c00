// The receiving half of the cloud link, without any socket: takes the bytes the relay sends
// after the opening handshake, reads them as a WebSocket frame stream and turns the messages
// into complete 263-byte envelopes, pings to answer, a close to answer, or the relay's word that
// the panel is offline.
#pragma once

#include "websocket.h"

#include <QByteArrayList>

namespace velmora::link {

// The text the relay sends instead of an envelope when the panel is not connected to it.
inline constexpr char kCentralIsNull[] = "central is null";

// Joins the decoded messages into envelopes. A message of exactly 263 bytes is a whole
// envelope; smaller ones are pieces joined in order until they make 263 bytes (the relay cuts an
// envelope in two at most); pieces that overshoot, larger messages and text that is not Base64
// are ignored.
class EnvelopeAssembler {
public:
  enum class Outcome { Complete, Partial, Ignored };
  // `payload`: the Base64 text of one message. On Complete, envelope() holds the 263 bytes.
  Outcome take(QByteArrayView payload);
  const QByteArray& envelope() const { return envelope_; }
  // Drops a waiting piece (a new request is on its way: no piece of an older answer may be
  // joined to the new one).
  void reset() { partial_.clear(); }
  bool hasPartial() const { return !partial_.isEmpty(); }
  int ignored() const { return ignored_; }

private:
  QByteArray partial_;
  QByteArray envelope_;
  int ignored_ = 0;
};

class CloudReceiver {
public:
  struct Events {
    QByteArrayList envelopes; // complete envelopes, in the order they arrived
    QByteArrayList pings;     // payloads of pings, each to be answered by a pong
    bool closeReceived = false;
    QByteArray closeBody; // the close frame's body (status code and reason), echoed back
    bool centralNull = false;
    bool protocolError = false;
    quint16 errorCode = 0;
    QString error;
  };

  // The next bytes of the stream. After a close, "central is null" or a framing error the
  // receiver is finished and ignores whatever follows.
  Events feed(QByteArrayView bytes);
  bool finished() const { return finished_; }
  void resetEnvelope() { assembler_.reset(); }
  const EnvelopeAssembler& assembler() const { return assembler_; }

private:
  ws::FrameReader reader_{ws::FrameReader::Side::Client};
  EnvelopeAssembler assembler_;
  bool finished_ = false;
};

} // namespace velmora::link
