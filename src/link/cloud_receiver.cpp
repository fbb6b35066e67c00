/*
 * Turns relay bytes into usable events without any socket. EnvelopeAssembler Base64-decodes each
 * data message and joins pieces into whole envelopes. CloudReceiver runs the WebSocket frame
 * reader and sorts its messages into pings, a close, the offline notice and envelopes. A close,
 * the offline notice or a framing error finishes the receiver.
 */
#include "cloud_receiver.h"

#include "frame.h"

namespace velmora::link {

EnvelopeAssembler::Outcome EnvelopeAssembler::take(QByteArrayView payload) {
  const auto decoded = QByteArray::fromBase64Encoding(payload.toByteArray(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  const qsizetype n = decoded.decoded.size();
  if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || n == 0 ||
      n > kEnvelopeSize) {
    ++ignored_;
    return Outcome::Ignored;
  }
  if (n == kEnvelopeSize) {
    // A whole envelope: no earlier piece can belong to it.
    partial_.clear();
    envelope_ = decoded.decoded;
    return Outcome::Complete;
  }
  partial_.append(decoded.decoded);
  // Pieces of 100 and then 163 bytes complete an envelope; pieces of 100 and then 200 make 300
  // bytes, and both are dropped.
  if (partial_.size() < kEnvelopeSize) return Outcome::Partial;
  if (partial_.size() > kEnvelopeSize) {
    partial_.clear();
    ++ignored_;
    return Outcome::Ignored;
  }
  envelope_ = partial_;
  partial_.clear();
  return Outcome::Complete;
}

CloudReceiver::Events CloudReceiver::feed(QByteArrayView bytes) {
  Events ev;
  if (finished_) return ev;
  QList<ws::Message> messages;
  const bool ok = reader_.feed(bytes, &messages);
  // A close or the offline notice returns at once, so later messages from the same read are
  // dropped. A framing error is reported after the messages decoded before it.
  for (const ws::Message& m : messages) {
    switch (m.opcode) {
    case ws::kPing:
      ev.pings << m.payload;
      break;
    case ws::kPong:
      break;
    case ws::kClose:
      ev.closeReceived = true;
      ev.closeBody = m.payload;
      finished_ = true;
      return ev;
    default:
      // The notice is compared as raw text, before any Base64 decoding; envelopes completed
      // earlier in this same read are discarded with it.
      if (m.payload == kCentralIsNull) {
        ev.centralNull = true;
        ev.envelopes.clear();
        assembler_.reset();
        finished_ = true;
        return ev;
      }
      if (assembler_.take(m.payload) == EnvelopeAssembler::Outcome::Complete)
        ev.envelopes << assembler_.envelope();
    }
  }
  if (!ok) {
    ev.protocolError = true;
    ev.errorCode = reader_.errorCode();
    ev.error = reader_.error();
    finished_ = true;
  }
  return ev;
}

} // namespace velmora::link
