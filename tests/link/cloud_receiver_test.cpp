// The receiving half of the cloud link: the relay's frame stream turned into envelopes, pings
// to answer, closes and "central is null".
#include "link/cloud_receiver.h"
#include "link/frame.h"

#include <gtest/gtest.h>

using namespace velmora::link;
namespace ws = velmora::link::ws;

namespace {

QByteArray envelopeOf(int command, int page, char fill) {
  return buildEnvelope(buildFrame(command, page, false, QByteArray(64, fill)));
}

// Base64-encodes the bytes into one unmasked, final text frame, the form in which the relay's
// envelopes arrive here.
QByteArray text(QByteArrayView bytes) {
  return ws::encodeFrame(ws::kText, bytes.toByteArray().toBase64(), std::nullopt);
}

// Frames the payload as it is, for control frames and for text that is not Base64.
QByteArray raw(QByteArrayView payload, quint8 opcode = ws::kText) {
  return ws::encodeFrame(opcode, payload, std::nullopt);
}

// Everything the receiver reports for a stream fed in pieces of `piece` bytes.
CloudReceiver::Events feedAll(CloudReceiver& r, const QByteArray& stream, int piece) {
  // Feeds the stream in slices of piece bytes, the last one possibly shorter, and merges every
  // slice's events. Lists are appended, flags ORed and close bodies concatenated, so the result
  // does not depend on where the stream was cut.
  CloudReceiver::Events all;
  for (qsizetype i = 0; i < stream.size(); i += piece) {
    const CloudReceiver::Events ev =
        r.feed(QByteArrayView(stream).sliced(i, std::min<qsizetype>(piece, stream.size() - i)));
    all.envelopes << ev.envelopes;
    all.pings << ev.pings;
    all.closeReceived |= ev.closeReceived;
    all.closeBody += ev.closeBody;
    all.centralNull |= ev.centralNull;
    all.protocolError |= ev.protocolError;
  }
  return all;
}

} // namespace

TEST(CloudReceiver, JoinsMessagesIntoEnvelopes) {
  const QByteArray a = envelopeOf(3, 0, 'a'), b = envelopeOf(3, 1, 'b'), c = envelopeOf(5, 2, 'c');
  struct Case {
    const char* what;
    QByteArray stream;
    QByteArrayList envelopes;
    int ignored;
  };
  // envelopes is what must come out, in order, and ignored is how many messages the assembler
  // drops. One byte over an envelope, text that is not Base64 and an empty message each count one.
  // Two 200-byte pieces together overshoot an envelope, while a whole envelope over a waiting
  // piece replaces it uncounted.
  const Case cases[] = {
      {"one whole envelope", text(a), {a}, 0},
      {"an envelope in two messages is delivered once, after the second",
       text(a.left(100)) + text(a.mid(100)),
       {a},
       0},
      {"a ping between the two halves changes nothing",
       text(a.left(1)) + raw("x", ws::kPing) + text(a.mid(1)),
       {a},
       0},
      {"split, whole and split again, coalesced",
       text(a.left(131)) + text(a.mid(131)) + text(b) + text(c.left(200)) + text(c.mid(200)),
       {a, b, c},
       0},
      {"a binary message carries Base64 text too",
       ws::encodeFrame(ws::kBinary, a.toBase64(), std::nullopt),
       {a},
       0},
      {"a fragmented message is one message",
       ws::encodeFrame(ws::kText, a.toBase64().left(10), std::nullopt, false) +
           ws::encodeFrame(ws::kContinuation, a.toBase64().mid(10), std::nullopt),
       {a},
       0},
      {"too large", text(a + "x"), {}, 1},
      {"not Base64", raw("@@@@"), {}, 1},
      {"empty", raw(""), {}, 1},
      {"pieces that overshoot are dropped; the next envelope still arrives",
       text(a.left(200)) + text(b.left(200)) + text(c),
       {c},
       1},
      {"a whole envelope drops a waiting piece",
       text(a.left(50)) + text(b) + text(c.left(213)) + text(c.mid(213)),
       {b, c},
       0},
  };
  for (const Case& k : cases) {
    // Pieces of 1 and 5 bytes split frame headers and payloads at every point, and 4096 feeds the
    // whole stream at once. Each must give the same envelopes and no protocol error.
    for (int piece : {1, 5, 4096}) {
      CloudReceiver r;
      const CloudReceiver::Events ev = feedAll(r, k.stream, piece);
      EXPECT_EQ(ev.envelopes, k.envelopes) << k.what << ", pieces of " << piece;
      EXPECT_EQ(r.assembler().ignored(), k.ignored) << k.what;
      EXPECT_FALSE(ev.protocolError) << k.what;
    }
  }
}

TEST(CloudReceiver, ControlFramesAndTheOfflinePanel) {
  const QByteArray a = envelopeOf(3, 0, 'a');
  {
    CloudReceiver r;
    // Pings are reported with their payloads for the caller to answer. A pong is taken silently
    // and leaves the stream open.
    const auto ev =
        feedAll(r, raw("one", ws::kPing) + raw("", ws::kPong) + raw("two", ws::kPing), 2);
    EXPECT_EQ(ev.pings, QByteArrayList({"one", "two"}));
    EXPECT_TRUE(ev.envelopes.isEmpty());
    EXPECT_FALSE(r.finished());
  }
  {
    // A close ends the stream: what follows is not taken.
    CloudReceiver r;
    // The close body carries code 1001, and the text frame after the close yields no envelope.
    const auto ev = feedAll(r, raw(ws::closePayload(1001), ws::kClose) + text(a), 4096);
    EXPECT_TRUE(ev.closeReceived);
    EXPECT_EQ(ev.closeBody, ws::closePayload(1001));
    EXPECT_TRUE(ev.envelopes.isEmpty());
    EXPECT_TRUE(r.finished());
  }
  {
    // "central is null" drops the waiting piece and ends the stream.
    CloudReceiver r;
    // Fed in 3-byte pieces, the second half after the marker completes nothing, because the first
    // half was dropped.
    const auto ev = feedAll(r, text(a.left(100)) + raw(kCentralIsNull) + text(a.mid(100)), 3);
    EXPECT_TRUE(ev.centralNull);
    EXPECT_TRUE(ev.envelopes.isEmpty());
    EXPECT_FALSE(r.assembler().hasPartial());
  }
  {
    // Broken framing is reported once; envelopes before it are kept.
    CloudReceiver r;
    // A frame masked by the server side breaks the WebSocket rule that only clients mask. It ends
    // the stream with the protocol-error close code, while the envelope before it is still
    // delivered.
    const auto ev = r.feed(text(a) + ws::encodeFrame(ws::kText, "x", ws::MaskKey{1, 2, 3, 4}));
    EXPECT_EQ(ev.envelopes, QByteArrayList{a});
    EXPECT_TRUE(ev.protocolError);
    EXPECT_EQ(ev.errorCode, ws::kCloseProtocolError);
    EXPECT_TRUE(r.finished());
  }
  {
    // A new request drops the half of an older answer.
    CloudReceiver r;
    r.feed(text(a.left(100)));
    // resetEnvelope drops the 100 bytes held, so the rest alone makes no envelope.
    r.resetEnvelope();
    EXPECT_TRUE(r.feed(text(a.mid(100))).envelopes.isEmpty());
  }
}
