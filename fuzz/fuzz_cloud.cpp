// The cloud link's receiving path: whatever the relay sends — the answer to the opening
// request, then any frame stream cut anyhow — ends in envelopes of 263 bytes, answers to pings
// and closes, or a clear stop, and every envelope's frame gets an exchange result code. The
// relay side's reader of the tool's masked frames takes the same bytes.
//
// Input: byte 0 = how the stream is cut (1 + low 6 bits) and whether it starts with the answer
// to the opening request (bit 6); byte 1 = the command and byte 2 = the page the answers are
// checked against; the rest is the stream.
#include "link/cloud_receiver.h"
#include "link/exchange.h"
#include "link/frame.h"
#include "link/websocket.h"

#include <cstdint>
#include <cstring>

using namespace velmora::link;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int piece = 1 + (data[0] & 0x3F);
  const bool handshake = data[0] & 0x40;
  const int command = data[1] % 63;
  const int page = data[2] & 0x7F;
  QByteArrayView stream(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

  if (handshake) {
    // The key of the worked example; seeds answer it with its accept key.
    const ws::HandshakeAnswer a = ws::checkHandshakeAnswer(stream, "dGhlIHNhbXBsZSBub25jZQ==");
    if (a.status != ws::HandshakeAnswer::Status::Accepted) return 0;
    if (a.headerLength <= 0 || a.headerLength > stream.size()) __builtin_trap();
    stream = stream.sliced(a.headerLength);
  }

  CloudReceiver receiver;
  quint8 buffer[kMaxFramePayload + kFrameOverhead];
  for (qsizetype i = 0; i < stream.size(); i += piece) {
    const CloudReceiver::Events ev =
        receiver.feed(stream.sliced(i, std::min<qsizetype>(piece, stream.size() - i)));
    for (const QByteArray& e : ev.envelopes) {
      if (e.size() != kEnvelopeSize) __builtin_trap();
      const QByteArray frame = frameFromEnvelope(e);
      if (frame.size() > kEnvelopeSize - 5) __builtin_trap();
      // As the link hands it over: at most the receive buffer.
      const int n = int(std::min<qsizetype>(frame.size(), qsizetype(sizeof buffer)));
      if (n > 0) std::memcpy(buffer, frame.constData(), size_t(n));
      const CloudAnswerCheck c = checkCloudAnswer(buffer, n, command, page);
      if (c.payloadLength < 0 || c.payloadLength > kAnswerAreaSize) __builtin_trap();
      if (c.copyPayload && c.payloadLength + kFrameOverhead > n) __builtin_trap();
      switch (c.code) {
      case kResultBusyOrDenied:
      case kResultAccepted:
      case kResultNotSent:
      case kResultRefused:
      case kResultStatus129:
      case kResultStatus130:
        break;
      default:
        __builtin_trap();
      }
    }
    if (ev.protocolError && ev.errorCode == 0) __builtin_trap();
    if (receiver.finished() && (ev.closeReceived || ev.centralNull || ev.protocolError)) break;
  }

  ws::FrameReader relaySide(ws::FrameReader::Side::Server, 4096);
  QList<ws::Message> messages;
  for (qsizetype i = 0; i < stream.size(); i += piece)
    if (!relaySide.feed(stream.sliced(i, std::min<qsizetype>(piece, stream.size() - i)), &messages))
      break;
  for (const ws::Message& m : messages)
    if (m.payload.size() > 4096) __builtin_trap();
  return 0;
}
