// Frames, checksums, the cloud envelope and the trace lines.
#include "link/frame.h"

#include <gtest/gtest.h>

using namespace velmora::link;

namespace {

QByteArray hex(const char* text) {
  return QByteArray::fromHex(QByteArray(text));
}

struct FrameCase {
  int command, page;
  bool write;
  QByteArray payload;
  const char* expected; // hex of the whole frame
};

TEST(Frame, BuildsRequestFrames) {
  const QByteArray dashes(64, '\x2D');
  const FrameCase cases[] = {
      {1, 0, false, hex("00"), "0200010001001403"},
      {1, 6, false, hex("00"), "0200010601004403"},
      {3, 0, false, hex("00"),
       "020001000300"
       "1C03"},
      {0, 0, false, hex("00"), "0200010000001003"}, // same bytes as a short answer, status 0
  };
  for (const FrameCase& c : cases)
    EXPECT_EQ(buildFrame(c.command, c.page, c.write, c.payload).toHex().toUpper(),
              QByteArray(c.expected))
        << "command " << c.command << " page " << c.page;

  const QByteArray write = buildFrame(2, 1, true, dashes);
  ASSERT_EQ(write.size(), 71);
  EXPECT_TRUE(write.startsWith(hex("02004081022D")));
  EXPECT_TRUE(write.endsWith(hex("6E03")));
  EXPECT_EQ(checksumByte(write), 0x6E);
}

TEST(Frame, RejectsPayloadTooLongForItsLengthByte) {
  EXPECT_EQ(buildFrame(1, 0, true, QByteArray(255, 'x')).size(), 262);
  EXPECT_TRUE(buildFrame(1, 0, true, QByteArray(256, 'x')).isEmpty());
}

TEST(Frame, ChecksumNeverHasBit7AndIgnoresShortCounts) {
  // A reference written straight from the rule: add, shift left, carry into bit 0, mask.
  auto reference = [](const QByteArray& f) {
    int s = 0;
    for (int i = 0; i < f.size() - 2; ++i) {
      int t = (s + quint8(f[i])) * 2;
      if (t & 0x200) t |= 1;
      s = t & 0xFF;
    }
    return s & 0x7F;
  };
  quint32 seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    QByteArray f(3 + round % 120, '\0');
    for (auto& b : f) {
      seed = seed * 1103515245u + 12345u;
      b = char(seed >> 16);
    }
    const quint8 sum = checksumByte(f);
    ASSERT_EQ(sum & 0x80, 0);
    ASSERT_EQ(sum, reference(f));
  }
  const quint8 ff[2] = {0xFF, 0xFF};
  EXPECT_EQ(checksumByte(ff, 2), 0);
  EXPECT_EQ(checksumByte(ff, 0), 0);
  EXPECT_EQ(checksumByte(ff, -5), 0);
  // The count travels as a byte: 263 sums like 7 (5 bytes).
  QByteArray big(263, '\x11');
  EXPECT_EQ(checksumByte(reinterpret_cast<const quint8*>(big.constData()), 263),
            checksumByte(reinterpret_cast<const quint8*>(big.constData()), 7));
}

TEST(Frame, EnvelopeWrapsFrameWithBigEndianSum) {
  const QByteArray frame = buildFrame(1, 0, false, hex("00"));
  const QByteArray env = buildEnvelope(frame);
  ASSERT_EQ(env.size(), kEnvelopeSize);
  EXPECT_TRUE(env.startsWith(hex("0200FF0063020001000100"
                                 "1403")));
  EXPECT_EQ(env.mid(13, 260 - 13), QByteArray(260 - 13, '\0'));
  EXPECT_TRUE(env.endsWith(hex("017F03")));
  EXPECT_EQ(checksumWord(env), 0x017F);
  EXPECT_EQ(frameFromEnvelope(env), frame);

  // Largest frame that fits; one more byte does not.
  const QByteArray full = buildFrame(5, 0, true, QByteArray(kMaxEnvelopePayload, '\xFF'));
  const QByteArray fullEnv = buildEnvelope(full);
  ASSERT_EQ(fullEnv.size(), kEnvelopeSize);
  EXPECT_EQ(quint8(fullEnv[262]), 0x03);
  EXPECT_EQ(frameFromEnvelope(fullEnv), full);
  EXPECT_TRUE(buildEnvelope(QByteArray(256, 'x')).isEmpty());
  // An envelope that declares a frame longer than it holds gives nothing.
  QByteArray cut = env.left(12);
  EXPECT_TRUE(frameFromEnvelope(cut).isEmpty());
}

TEST(Frame, CompleteFrameLength) {
  const QByteArray f = buildFrame(1, 0, false, hex("00")) + hex("0203");
  auto len = [](const QByteArray& b) {
    return completeFrameLength(reinterpret_cast<const quint8*>(b.constData()), int(b.size()));
  };
  EXPECT_EQ(len(f), 8);         // surplus after the frame does not count
  EXPECT_EQ(len(f.left(7)), 0); // one byte short
  QByteArray noEnd = f.left(8);
  noEnd[7] = 0x04;
  EXPECT_EQ(len(noEnd), 0); // DATALENGTH + 7 bytes but not ending in 0x03
  EXPECT_EQ(len(QByteArray()), 0);
}

TEST(Frame, TraceOfReceivedShortAnswer) {
  const QStringList lines = stamp(hex("0200010000001003"), kTraceReceived);
  const QStringList expected = {
      "------------------------------- RX ----------------------------------",
      "STX:                Array[0]   Hex:  02       Dec:  2         ascii: \x02",
      "ADDRESS:       Array[1]   Hex:  00       Dec:  0         asci: " + QString(QChar(0)),
      "DATALENGTH: Array[2]   Hex:  01       Dec:  1         asci: \x01",
      "COMMAND1:   Array[3]   Hex:  00       Dec:  0         asci: " + QString(QChar(0)),
      "COMMAND2:   Array[4]   Hex:  00       Dec:  0         asci: " + QString(QChar(0)),
      "DATA:              Array[5]   Hex:  00       Dec:  0         asci: " + QString(QChar(0)),
      "CHKSUM:         Array[6]   Hex:  10       Dec:  16         asci: \x10",
      "ENDTX:            Array[7]   Hex:  03       Dec:  3         asci: \x03",
      "------  byte: 8--------",
  };
  EXPECT_EQ(lines, expected);
}

TEST(Frame, TraceHeadingsAndEmptyAndTinyCounts) {
  EXPECT_EQ(stamp(QByteArray(), kTraceReceived),
            QStringList{"---------- No byte receive ------------"});
  const QByteArray f = buildFrame(1, 0, false, hex("00"));
  EXPECT_TRUE(stamp(f, kTraceSent).first().contains(" TX "));
  EXPECT_TRUE(stamp(f, 7).first().startsWith("STX:")); // no heading for other directions
  // A lone received byte is traced as what it is, never read past.
  const QStringList one = stamp(hex("41"), 1);
  ASSERT_EQ(one.size(), 2);
  EXPECT_TRUE(one[0].startsWith("ENDTX:            Array[0]   Hex:  41       Dec:  65"));
  EXPECT_TRUE(one[0].endsWith("ascii: A"));
  // Windows-1252 for the character column.
  EXPECT_TRUE(stamp(hex("0280"), 1)[1].endsWith(QString(QChar(0x20AC))));
}

} // namespace
