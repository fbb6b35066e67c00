// WebSocket pieces of the cloud link: frame encoding, the frame stream reader, the opening
// handshake and the credentials text.
#include "link/websocket.h"

#include <gtest/gtest.h>

using namespace velmora::link::ws;

namespace {

// Turns a hex string into raw bytes so expected wire bytes can be written inline.
QByteArray hex(const char* text) {
  return QByteArray::fromHex(text);
}

// Feeds the stream cut at the given sizes (repeating the last); all messages in order.
QList<Message> readInPieces(FrameReader& r, const QByteArray& stream, int piece) {
  // Messages from every slice collect in this one list, so a message whose frames span several
  // slices is appended once, after its last byte arrives.
  QList<Message> out;
  // Each slice is piece bytes except the last, which holds what remains: a 10-byte stream cut by 3
  // is fed as 3, 3, 3 and 1 bytes. A feed that fails prints the reader's error text.
  for (qsizetype i = 0; i < stream.size(); i += piece)
    EXPECT_TRUE(r.feed(
        QByteArrayView(stream).sliced(i, std::min<qsizetype>(piece, stream.size() - i)), &out))
        << r.error().toStdString();
  return out;
}

} // namespace

TEST(WebSocketFrames, EncodesTheThreeLengthForms) {
  // One fixed key makes the masked bytes predictable; a masked frame carries these four key bytes
  // after its length fields.
  const MaskKey key{0x37, 0xfa, 0x21, 0x3d};
  struct Case {
    QByteArray frame;
    QByteArray expectedStart;
    qsizetype size;
  };
  // Each size is header plus key plus payload: 7 is 2 header bytes and 5 payload bytes, and 11
  // adds the 4 key bytes. A payload of 126 to 65535 bytes needs 2 extra length bytes (4 + 256),
  // and 65536 needs 8 (10 + 65536).
  const Case cases[] = {
      // Unmasked and masked "Hello", a ping, as a server and a client send them.
      {encodeFrame(kText, "Hello", std::nullopt), hex("810548656c6c6f"), 7},
      {encodeFrame(kText, "Hello", key), hex("818537fa213d7f9f4d5158"), 11},
      {encodeFrame(kPing, "Hello", std::nullopt), hex("890548656c6c6f"), 7},
      {encodeFrame(kText, "x", std::nullopt, false), hex("0101"), 3},
      // 126..65535 bytes: 16-bit length; a 263-byte envelope's Base64 text is 352 bytes.
      {encodeFrame(kText, QByteArray(352, 'A'), key), hex("81fe016037fa213d"), 4 + 4 + 352},
      {encodeFrame(kBinary, QByteArray(256, 0), std::nullopt), hex("827e0100"), 4 + 256},
      {encodeFrame(kBinary, QByteArray(65535, 0), std::nullopt), hex("827effff"), 4 + 65535},
      {encodeFrame(kBinary, QByteArray(65536, 0), std::nullopt), hex("827f0000000000010000"),
       10 + 65536},
  };
  for (const Case& c : cases) {
    // Only the leading header bytes are compared, as hex so a mismatch prints readably; the
    // payload is covered by the size check and, for the masked case, the loop below.
    EXPECT_EQ(c.frame.left(c.expectedStart.size()).toHex(), c.expectedStart.toHex());
    EXPECT_EQ(c.frame.size(), c.size);
  }
  // Masking is XOR with key[i mod 4] over the whole payload.
  const QByteArray masked = cases[4].frame.mid(8);
  // cases[4] is the masked 352-byte frame. Its first 8 bytes are the 2-byte header, the 2-byte
  // length and the 4-byte key, so byte i of the rest XORed with key[i % 4] must give back 'A'.
  for (int i = 0; i < 352; ++i) ASSERT_EQ(quint8(masked[i]) ^ key[i % 4], quint8('A'));
}

TEST(WebSocketFrames, ReaderTakesTheStreamHoweverItIsCut) {
  // Text, a ping inside a fragmented message, a 16-bit length binary, a pong and a close.
  QByteArray stream =
      encodeFrame(kText, "first", std::nullopt) + encodeFrame(kText, "Hel", std::nullopt, false) +
      encodeFrame(kPing, "p", std::nullopt) + encodeFrame(kContinuation, "lo", std::nullopt, true) +
      encodeFrame(kBinary, QByteArray(300, 'z'), std::nullopt) +
      encodeFrame(kPong, "", std::nullopt) +
      encodeFrame(kClose, closePayload(kCloseNormal, "bye"), std::nullopt);
  // Control frames come out as they arrive, so the ping sent between the two text fragments is
  // delivered before the joined "Hello". The close payload is its code's two bytes followed by the
  // reason text.
  const QList<Message> expected = {{kText, "first"}, {kPing, "p"},
                                   {kText, "Hello"}, {kBinary, QByteArray(300, 'z')},
                                   {kPong, ""},      {kClose, hex("03e8") + "bye"}};
  // Sizes run from 1 byte, which splits every header and length field, up to 1000, which hands
  // over the whole stream in one feed; every size must give the same messages.
  for (int piece : {1, 2, 3, 7, 64, 1000}) {
    // A fresh reader per size, since a reader keeps partial frames and fragments between feeds.
    FrameReader r(FrameReader::Side::Client);
    const QList<Message> got = readInPieces(r, stream, piece);
    ASSERT_EQ(got.size(), expected.size()) << "pieces of " << piece;
    for (qsizetype i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].opcode, expected[i].opcode) << "pieces of " << piece << ", message " << i;
      EXPECT_EQ(got[i].payload, expected[i].payload) << "pieces of " << piece << ", message " << i;
    }
    // Nothing is left buffered after the close frame, so every byte fed went into a message.
    EXPECT_EQ(r.pending(), 0);
  }
  // A server reads the client's masked frames and unmasks them.
  FrameReader server(FrameReader::Side::Server);
  // Two different keys show that each frame is unmasked with its own key; the 352-byte text also
  // uses the 16-bit length form.
  const QByteArray masked = encodeFrame(kText, QByteArray(352, 'Q'), MaskKey{1, 2, 3, 4}) +
                            encodeFrame(kPong, "p", MaskKey{9, 9, 9, 9});
  // Five-byte slices split the first frame's header, length and key across feeds.
  const QList<Message> got = readInPieces(server, masked, 5);
  ASSERT_EQ(got.size(), 2);
  EXPECT_EQ(got[0].payload, QByteArray(352, 'Q'));
  EXPECT_EQ(got[1].opcode, kPong);
}

TEST(WebSocketFrames, ReaderStopsOnBrokenFraming) {
  struct Case {
    const char* what;
    FrameReader::Side side;
    QByteArray bytes;
    quint16 code;
  };
  const Case cases[] = {
      {"masked frame to a client", FrameReader::Side::Client,
       encodeFrame(kText, "a", MaskKey{1, 2, 3, 4}), kCloseProtocolError},
      {"unmasked frame to a server", FrameReader::Side::Server,
       encodeFrame(kText, "a", std::nullopt), kCloseProtocolError},
      {"reserved bits", FrameReader::Side::Client, hex("c10161"), kCloseProtocolError},
      {"data opcode 3", FrameReader::Side::Client, hex("830161"), kCloseProtocolError},
      {"control opcode 11", FrameReader::Side::Client, hex("8b00"), kCloseProtocolError},
      {"fragmented ping", FrameReader::Side::Client, hex("0900"), kCloseProtocolError},
      {"ping of 126 bytes", FrameReader::Side::Client, hex("897e007e"), kCloseProtocolError},
      {"continuation first", FrameReader::Side::Client, hex("800161"), kCloseProtocolError},
      {"text inside a fragmented text", FrameReader::Side::Client, hex("01016181016162"),
       kCloseProtocolError},
      {"close with a one-byte body", FrameReader::Side::Client, hex("880101"), kCloseProtocolError},
      {"64-bit length with its top bit", FrameReader::Side::Client, hex("827f8000000000000000"),
       kCloseProtocolError},
      {"message over the limit", FrameReader::Side::Client, hex("827f0000000100000000"),
       kCloseTooBig},
      {"fragments over the limit", FrameReader::Side::Client,
       encodeFrame(kText, QByteArray(600000, 'a'), std::nullopt, false) +
           encodeFrame(kContinuation, QByteArray(600000, 'a'), std::nullopt),
       kCloseTooBig},
  };
  // A new reader per case, so the bad bytes are the first thing it sees.
  for (const Case& c : cases) {
    FrameReader r(c.side);
    QList<Message> out;
    // feed returns false on broken framing, and errorCode gives the close code to answer with. It
    // is protocol error for bad bits, opcodes, masking, lengths or fragment order, and too-big for
    // sizes over the reader's limit.
    EXPECT_FALSE(r.feed(c.bytes, &out)) << c.what;
    EXPECT_EQ(r.errorCode(), c.code) << c.what;
    EXPECT_FALSE(r.error().isEmpty()) << c.what;
    // Once broken, it stays broken and takes nothing more.
    EXPECT_FALSE(r.feed(encodeFrame(kText, "a", std::nullopt), &out)) << c.what;
    // No message is emitted, neither from the bad bytes nor from the valid text frame fed after
    // the failure.
    EXPECT_TRUE(out.isEmpty()) << c.what;
  }
}

TEST(WebSocketHandshake, RequestTextAndKeys) {
  HandshakeRequest hr;
  hr.host = "relay.example";
  hr.panelId = "0123456789ABCDEF0123456789ABCDEF";
  hr.originHost = "origin.example";
  hr.key = "dGhlIHNhbXBsZSBub25jZQ==";
  hr.credentials = "AAE=";
  EXPECT_EQ(buildHandshakeRequest(hr),
            QByteArray("GET /ws/admin?centralID=0123456789ABCDEF0123456789ABCDEF HTTP/1.1\r\n"
                       "Pragma: no-cache\r\n"
                       "Cache-Control: no-cache\r\n"
                       "Host: relay.example\r\n"
                       "Upgrade: websocket\r\n"
                       "Connection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Origin: wss://origin.example\r\n"
                       "Sec-WebSocket-Version: 13\r\n"
                       "Authorization: Basic AAE=\r\n"
                       "\r\n"));
  // The accept value is the Base64 of the SHA-1 of the key joined with the WebSocket protocol's
  // fixed GUID, so this known pair checks the hashing.
  EXPECT_EQ(acceptKeyFor("dGhlIHNhbXBsZSBub25jZQ=="), QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
  // A key is 16 random bytes in Base64: 16 bytes make six groups of up to 3, giving 24 characters
  // with padding. Two calls are expected to give different keys.
  const QByteArray k1 = makeHandshakeKey(), k2 = makeHandshakeKey();
  EXPECT_EQ(k1.size(), 24);
  EXPECT_EQ(QByteArray::fromBase64(k1).size(), 16);
  EXPECT_NE(k1, k2);
}

TEST(WebSocketHandshake, AnswerCheck) {
  const QByteArray key = "dGhlIHNhbXBsZSBub25jZQ==";
  const QByteArray good =
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
      "Connection: Upgrade\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="
      "\r\n\r\n";
  using S = HandshakeAnswer::Status;
  struct Case {
    const char* what;
    QByteArray answer;
    S status;
  };
  // Status line, header names and header values match regardless of case, and headers may come in
  // any order. Connection may list other tokens beside Upgrade. A non-101 status, a wrong or
  // missing accept value, or missing Upgrade and Connection headers is refused. A header still
  // without its blank line after 17000 bytes is refused rather than left incomplete.
  const Case cases[] = {
      {"the switching answer", good, S::Accepted},
      {"with frames after it", good + hex("810161"), S::Accepted},
      {"other case and header order",
       "http/1.1 101 switching protocols\r\nsec-websocket-accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"
       "CONNECTION: keep-alive, Upgrade\r\nupgrade: WebSocket\r\n\r\n",
       S::Accepted},
      {"not yet whole", good.left(good.size() - 2), S::Incomplete},
      {"refused with 403", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n", S::Refused},
      {"a 200 answer", "HTTP/1.1 200 OK\r\n\r\n", S::Refused},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", S::Refused},
      {"wrong accept key",
       "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
       "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n",
       S::Refused},
      {"no accept key",
       "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n",
       S::Refused},
      {"no upgrade",
       "HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="
       "\r\n\r\n",
       S::Refused},
      {"a header that never ends", "HTTP/1.1 101 Switching Protocols\r\n" + QByteArray(17000, 'x'),
       S::Refused},
  };
  for (const Case& c : cases) {
    const HandshakeAnswer a = checkHandshakeAnswer(c.answer, key);
    EXPECT_EQ(a.status, c.status) << c.what;
    if (c.status == S::Accepted) {
      // headerLength counts up to and including the blank line, so bytes past it, such as the
      // frame in the second case, are not part of the answer.
      EXPECT_EQ(a.headerLength, c.answer.indexOf("\r\n\r\n") + 4) << c.what;
    }
    if (c.status == S::Refused) {
      // Every refusal carries a reason text.
      EXPECT_FALSE(a.reason.isEmpty()) << c.what;
    }
  }
}

TEST(WebSocketHandshake, CredentialsText) {
  struct Case {
    QString user, password;
    QByteArray bytes; // before Base64
  };
  const Case cases[] = {
      // All ASCII: 00 c1 00 c2 ... 00 cn 00 00.
      {"123456", "654321", hex("003100320033003400350036003a0036003500340033003200310000")},
      {"", "", hex("003a0000")},
      // A non-ASCII letter: its UTF-16LE bytes E9 00 are not UTF-8, E9 becomes U+FFFD.
      {QString::fromUtf8("\xc3\xa9"), "1", hex("00efbfbd003a00310000")},
  };
  // The Base64 text is decoded back so raw bytes are compared, and a mismatch shows which byte
  // differs.
  for (const Case& c : cases)
    EXPECT_EQ(QByteArray::fromBase64(basicCredentials(c.user, c.password)).toHex(), c.bytes.toHex())
        << c.user.toStdString();
  // One exact Base64 text, checking the encoding step itself.
  EXPECT_EQ(basicCredentials("123456", "654321"),
            QByteArray("ADEAMgAzADQANQA2ADoANgA1ADQAMwAyADEAAA=="));
  // At most 127 decoded characters follow the leading zero.
  const QByteArray longOne = QByteArray::fromBase64(basicCredentials(QString(100, 'u'), "p"));
  EXPECT_EQ(longOne.size(), 128);
  EXPECT_EQ(longOne.left(4), hex("00750075"));
}
