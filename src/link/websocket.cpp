/*
 * Builds and parses WebSocket wire data as plain byte arrays. encodeFrame, randomMaskKey and
 * closePayload produce outgoing frames. FrameReader::feed turns incoming bytes into Message values
 * and keeps a partial frame and an open fragmented message between calls. For the handshake, the
 * key from makeHandshakeKey goes into buildHandshakeRequest, and the same key must later be passed
 * to checkHandshakeAnswer, which compares the answer with acceptKeyFor of it.
 */
#include "websocket.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cstring>

namespace velmora::link::ws {

QByteArray encodeFrame(quint8 opcode, QByteArrayView payload, const std::optional<MaskKey>& mask,
                       bool fin) {
  const quint64 n = quint64(payload.size());
  QByteArray f;
  // The reserve covers the largest header: 2 bytes, 8 length bytes and a 4-byte mask key, 14 in
  // all.
  f.reserve(qsizetype(n) + 14);
  // FIN goes in bit 7, the reserved bits stay clear and the opcode fills the low four bits; higher
  // opcode bits are dropped.
  f.append(char((fin ? 0x80 : 0x00) | (opcode & 0x0F)));
  const quint8 maskBit = mask ? 0x80 : 0x00;
  // Example: 100 bytes is the single length byte 100; 300 bytes is 126 then 0x01 0x2C; 70000 bytes
  // is 127 then eight big-endian bytes. The mask bit shares the byte with the length marker.
  if (n <= 125) {
    f.append(char(maskBit | n));
  } else if (n <= 0xFFFF) {
    f.append(char(maskBit | 126));
    f.append(char(n >> 8));
    f.append(char(n & 0xFF));
  } else {
    f.append(char(maskBit | 127));
    for (int shift = 56; shift >= 0; shift -= 8) f.append(char((n >> shift) & 0xFF));
  }
  if (!mask) {
    f.append(payload.data(), payload.size());
    return f;
  }
  // The key precedes the payload. Payload byte i is XORed with key byte i mod 4 in place after the
  // copy, so the caller's view is untouched.
  for (quint8 k : *mask) f.append(char(k));
  const qsizetype start = f.size();
  f.append(payload.data(), payload.size());
  char* p = f.data() + start;
  for (quint64 i = 0; i < n; ++i) p[i] = char(quint8(p[i]) ^ (*mask)[i % 4]);
  return f;
}

MaskKey randomMaskKey() {
  const quint32 r = QRandomGenerator::system()->generate();
  return {quint8(r), quint8(r >> 8), quint8(r >> 16), quint8(r >> 24)};
}

QByteArray closePayload(quint16 code, QByteArrayView reason) {
  QByteArray p;
  // Example: code 1000 with reason "bye" gives 0x03 0xE8 followed by the three reason bytes.
  p.append(char(code >> 8));
  p.append(char(code & 0xFF));
  p.append(reason.data(), reason.size());
  return p;
}

FrameReader::FrameReader(Side side, qint64 maxMessage) : side_(side), maxMessage_(maxMessage) {}

// A non-zero errorCode_ is what failed() tests, so every later feed returns false at once. The
// cleared buffer makes pending() report 0.
bool FrameReader::fail(quint16 code, const QString& text) {
  errorCode_ = code;
  error_ = text;
  buffer_.clear();
  pos_ = 0;
  message_.clear();
  return false;
}

bool FrameReader::feed(QByteArrayView bytes, QList<Message>* out) {
  if (failed()) return false;
  // Drop what has been consumed before appending, so the buffer holds one frame at most.
  if (pos_ > 0) {
    buffer_.remove(0, pos_);
    pos_ = 0;
  }
  buffer_.append(bytes.data(), bytes.size());

  // Each pass consumes at most one frame at pos_. It returns true as soon as the next header or
  // payload is incomplete, leaving those bytes for the next feed.
  for (;;) {
    const auto* b = reinterpret_cast<const quint8*>(buffer_.constData()) + pos_;
    const qsizetype avail = buffer_.size() - pos_;
    if (avail < 2) return true;
    const bool fin = b[0] & 0x80;
    const quint8 opcode = b[0] & 0x0F;
    const bool masked = b[1] & 0x80;
    const quint8 len7 = b[1] & 0x7F;
    // These checks need only the first two bytes, so a bad frame is rejected before its length
    // bytes or payload arrive.
    if (b[0] & 0x70) return fail(kCloseProtocolError, QStringLiteral("reserved frame bits set"));
    if (side_ == Side::Client && masked)
      return fail(kCloseProtocolError, QStringLiteral("masked frame from the server"));
    if (side_ == Side::Server && !masked)
      return fail(kCloseProtocolError, QStringLiteral("unmasked frame from the client"));
    // Control frames may come between the fragments of a data message; they never touch inMessage_
    // or message_.
    const bool control = opcode & 0x08;
    if (control) {
      if (opcode != kClose && opcode != kPing && opcode != kPong)
        return fail(kCloseProtocolError, QStringLiteral("unknown control opcode %1").arg(opcode));
      if (!fin) return fail(kCloseProtocolError, QStringLiteral("fragmented control frame"));
      if (len7 > 125) return fail(kCloseProtocolError, QStringLiteral("control frame too long"));
    } else if (opcode > kBinary) {
      return fail(kCloseProtocolError, QStringLiteral("unknown data opcode %1").arg(opcode));
    } else if (opcode == kContinuation && !inMessage_) {
      return fail(kCloseProtocolError, QStringLiteral("continuation without a message"));
    } else if (opcode != kContinuation && inMessage_) {
      return fail(kCloseProtocolError, QStringLiteral("new message inside a fragmented one"));
    }

    // Example: a masked frame with a 300-byte payload has len7 126, so the header is 2 + 2 + 4 = 8
    // bytes, with the key in its last four.
    qsizetype header = 2 + (len7 == 126 ? 2 : len7 == 127 ? 8 : 0) + (masked ? 4 : 0);
    if (avail < header) return true;
    quint64 length = len7;
    if (len7 == 126) {
      length = quint64(b[2]) << 8 | b[3];
    } else if (len7 == 127) {
      length = 0;
      for (int i = 0; i < 8; ++i) length = length << 8 | b[2 + i];
      if (length >> 63) return fail(kCloseProtocolError, QStringLiteral("frame length too large"));
    }
    // The limit covers the whole message: with 1 MiB allowed and 900000 bytes already joined, a
    // 200000-byte continuation fails before its payload arrives. Testing length alone first keeps
    // the sum from overflowing.
    const quint64 held = control ? 0 : quint64(message_.size());
    if (length > quint64(maxMessage_) || held + length > quint64(maxMessage_))
      return fail(kCloseTooBig, QStringLiteral("message larger than %1 bytes").arg(maxMessage_));
    if (quint64(avail - header) < length) return true;

    // The payload is copied out before pos_ advances; the buffer is trimmed only at the start of
    // the next feed.
    QByteArray payload(reinterpret_cast<const char*>(b + header), qsizetype(length));
    if (masked) {
      const quint8* key = b + header - 4;
      for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(quint8(payload[i]) ^ key[i % 4]);
    }
    pos_ += header + qsizetype(length);

    if (control) {
      // A close body is either empty or starts with a two-byte status code, so one byte alone is
      // rejected.
      if (opcode == kClose && payload.size() == 1)
        return fail(kCloseProtocolError, QStringLiteral("close frame with a one-byte body"));
      out->append({opcode, payload});
      continue;
    }
    // The first frame fixes the opcode, and the joined message is reported with it, never as
    // kContinuation.
    if (opcode != kContinuation) messageOpcode_ = opcode;
    message_.append(payload);
    inMessage_ = !fin;
    if (fin) {
      out->append({messageOpcode_, message_});
      message_.clear();
    }
  }
}

QByteArray makeHandshakeKey() {
  std::array<quint32, 4> r;
  QRandomGenerator::system()->fillRange(r.data(), r.size());
  return QByteArray(reinterpret_cast<const char*>(r.data()), 16).toBase64();
}

QByteArray acceptKeyFor(QByteArrayView key) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  h.addData(key);
  // SHA-1 of the key text followed by this fixed string, in Base64, is what the server must echo
  // back.
  h.addData(QByteArrayView("258EAFA5-E914-47DA-95CA-C5AB0DC85B11"));
  return h.result().toBase64();
}

QByteArray buildHandshakeRequest(const HandshakeRequest& r) {
  QByteArray t;
  // line("") yields the bare CR LF that ends the header.
  auto line = [&t](QByteArrayView a, QByteArrayView b = {}) {
    t.append(a);
    t.append(b);
    t.append("\r\n");
  };
  // The relay reads these lines as 8-bit text.
  line("GET /ws/admin?centralID=", r.panelId.toLatin1() + " HTTP/1.1");
  line("Pragma: no-cache");
  line("Cache-Control: no-cache");
  line("Host: ", r.host.toLatin1());
  line("Upgrade: websocket");
  line("Connection: Upgrade");
  line("Sec-WebSocket-Key: ", r.key);
  line("Origin: wss://", r.originHost.toLatin1());
  line("Sec-WebSocket-Version: 13");
  line("Authorization: Basic ", r.credentials);
  line("");
  return t;
}

namespace {

// True when a comma-separated header value holds `token`, ignoring case.
bool headerHasToken(QByteArrayView value, QByteArrayView token) {
  for (QByteArrayView part : QByteArray(value.toByteArray()).split(','))
    if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0) return true;
  return false;
}

} // namespace

HandshakeAnswer checkHandshakeAnswer(QByteArrayView bytes, QByteArrayView key) {
  constexpr qsizetype kMaxHeader = 16384;
  HandshakeAnswer a;
  // Without the blank line the answer stays Incomplete unless more than 16384 bytes have come,
  // which is refused.
  const qsizetype end = bytes.indexOf(QByteArrayView("\r\n\r\n"));
  if (end < 0) {
    if (bytes.size() > kMaxHeader) {
      a.status = HandshakeAnswer::Status::Refused;
      a.reason = QStringLiteral("answer header too long");
    }
    return a;
  }
  // headerLength includes the four terminator bytes, so frame bytes from the same read start at
  // that offset.
  a.headerLength = end + 4;
  a.status = HandshakeAnswer::Status::Refused;
  // Splitting on LF and trimming removes the CR of each CR LF.
  const QList<QByteArray> lines = bytes.first(end).toByteArray().split('\n');
  const QByteArray status = lines.value(0).trimmed();
  const QList<QByteArray> parts = status.split(' ');
  if (parts.size() < 2 || parts[0].toUpper() != "HTTP/1.1" || parts[1] != "101") {
    a.reason = QStringLiteral("status line \"%1\"").arg(QString::fromLatin1(status.left(80)));
    return a;
  }
  bool upgrade = false, connection = false;
  QByteArray accept;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& l = lines[i];
    const qsizetype colon = l.indexOf(':');
    // Lines without a colon, or with one at the start, are skipped; when a header repeats, the
    // last one decides.
    if (colon <= 0) continue;
    const QByteArray name = l.left(colon).trimmed().toLower();
    const QByteArray value = l.mid(colon + 1).trimmed();
    if (name == "upgrade")
      upgrade = headerHasToken(value, "websocket");
    else if (name == "connection")
      connection = headerHasToken(value, "upgrade");
    else if (name == "sec-websocket-accept")
      accept = value;
  }
  if (!upgrade || !connection) {
    a.reason = QStringLiteral("no WebSocket upgrade in the answer");
    return a;
  }
  // A missing Sec-WebSocket-Accept leaves accept empty, which never matches a Base64 digest.
  if (accept != acceptKeyFor(key)) {
    a.reason = QStringLiteral("wrong Sec-WebSocket-Accept");
    return a;
  }
  a.status = HandshakeAnswer::Status::Accepted;
  a.reason.clear();
  return a;
}

QByteArray basicCredentials(const QString& user, const QString& password) {
  const QString t = user + QLatin1Char(':') + password;
  QByteArray utf16le;
  utf16le.reserve(t.size() * 2 + 1);
  // Each UTF-16 unit goes out low byte first: "a:b" gives 61 00 3A 00 62 00, then the added 00.
  for (QChar c : t) {
    utf16le.append(char(c.unicode() & 0xFF));
    utf16le.append(char(c.unicode() >> 8));
  }
  utf16le.append('\0');
  QString decoded = QString::fromUtf8(utf16le);
  // The cut counts decoded characters; the leading character 0 is added afterwards, so the text
  // can reach 128.
  if (decoded.size() > 127) decoded.truncate(127);
  const QString text = QChar(u'\0') + decoded;
  return text.toUtf8().toBase64();
}

} // namespace velmora::link::ws
