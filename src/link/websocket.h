// WebSocket (RFC 6455) pieces of the cloud link, without any socket: frame encoding, a frame
// reader that takes the byte stream as it comes (frames split over reads or several in one
// read), the opening handshake's key, request text and answer check, and the credentials text
// the relay expects after "Basic ".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace velmora::link::ws {

enum Opcode : quint8 {
  kContinuation = 0x0,
  kText = 0x1,
  kBinary = 0x2,
  kClose = 0x8,
  kPing = 0x9,
  kPong = 0xA,
};

// Close status codes used by the link.
inline constexpr quint16 kCloseNormal = 1000;
inline constexpr quint16 kCloseProtocolError = 1002;
inline constexpr quint16 kCloseTooBig = 1009;

using MaskKey = std::array<quint8, 4>;

// One frame with FIN set (or clear for the first pieces of a fragmented message). With a mask
// key the payload is masked, as every frame a client sends must be; without one it is sent as
// a server sends it. Lengths up to 125 take the 7-bit form, up to 65535 the 16-bit form,
// longer ones the 64-bit form.
QByteArray encodeFrame(quint8 opcode, QByteArrayView payload, const std::optional<MaskKey>& mask,
                       bool fin = true);
// A fresh random mask key.
MaskKey randomMaskKey();
// A close frame's payload: the status code, big-endian, then the reason.
QByteArray closePayload(quint16 code, QByteArrayView reason = {});

// A whole message (data frames joined) or one control frame, in the order received.
struct Message {
  quint8 opcode = kText; // kText or kBinary for data messages, else the control opcode
  QByteArray payload;    // unmasked
};

// Reads a stream of frames. A client reads the server's frames, which must not be masked; a
// server (the simulated relay) reads the client's, which must be. Any breach of the framing
// rules stops the reader for good with a close code and a text.
class FrameReader {
public:
  enum class Side { Client, Server };
  // `maxMessage`: the largest message (all its fragments) accepted.
  explicit FrameReader(Side side, qint64 maxMessage = 1 << 20);

  // Takes the next bytes of the stream; appends every message completed by them to `out`.
  // Returns false once the stream is broken (then error() and errorCode() say why).
  bool feed(QByteArrayView bytes, QList<Message>* out);

  bool failed() const { return errorCode_ != 0; }
  quint16 errorCode() const { return errorCode_; }
  QString error() const { return error_; }
  // Bytes of an unfinished frame held back.
  qsizetype pending() const { return buffer_.size() - pos_; }

private:
  bool fail(quint16 code, const QString& text);

  Side side_;
  qint64 maxMessage_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool inMessage_ = false; // a fragmented data message is open
  quint8 messageOpcode_ = 0;
  QByteArray message_;
  quint16 errorCode_ = 0;
  QString error_;
};

// --- Opening handshake ---

// A Sec-WebSocket-Key: 16 random bytes in Base64.
QByteArray makeHandshakeKey();
// The Sec-WebSocket-Accept value the server must answer for a key.
QByteArray acceptKeyFor(QByteArrayView key);

// What the client's opening request carries.
struct HandshakeRequest {
  QString host;       // relay host, as in the Host line
  QString panelId;    // the panel's cloud identifier
  QString originHost; // the Origin line is "wss://" + this
  QByteArray key;     // Sec-WebSocket-Key
  QByteArray credentials;
};
// The request text: the request line with path "/ws/admin?centralID=" + identifier and the
// header lines in the relay's order, each ended by CR LF, then the empty line.
QByteArray buildHandshakeRequest(const HandshakeRequest& request);

// The check of the server's answer to the opening request.
struct HandshakeAnswer {
  enum class Status { Incomplete, Accepted, Refused };
  Status status = Status::Incomplete;
  qsizetype headerLength = 0; // bytes up to and including the empty line
  QString reason;             // why it was refused
};
// `bytes`: what has arrived so far. Accepted when the status line is "HTTP/1.1 101", Upgrade
// and Connection name the WebSocket upgrade and Sec-WebSocket-Accept matches the key. An answer
// whose header does not end within 16384 bytes is refused.
HandshakeAnswer checkHandshakeAnswer(QByteArrayView bytes, QByteArrayView key);

// The credentials text sent after "Basic ": user + ":" + password taken as UTF-16LE bytes with
// one 0x00 byte after them, read as UTF-8 (at most 127 characters, bad sequences become
// U+FFFD), preceded by the character 0, then UTF-8 and Base64. The relay checks this text byte
// for byte, so it must be built exactly so.
QByteArray basicCredentials(const QString& user, const QString& password);

} // namespace velmora::link::ws
