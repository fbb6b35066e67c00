// Text and address encodings of panel pages.
#include "link/encodings.h"

#include <gtest/gtest.h>

#include <array>

using namespace velmora::link;

namespace {

TEST(Encodings, ArrayToStringStopsAtZeroOrCount) {
  const quint8 ab0c[] = {0x41, 0x42, 0x00, 0x43};
  // Counts 4, 1 and 0 show the text stops at the first zero byte or after count bytes, whichever
  // comes first.
  EXPECT_EQ(arrayToString(ab0c, 4), "AB");
  EXPECT_EQ(arrayToString(ab0c, 1), "A");
  EXPECT_EQ(arrayToString(ab0c, 0), "");
  const quint8 euro[] = {0x80, 0xE8};
  // Bytes are read as Windows-1252, where 0x80 and 0xE8 are the euro sign and è.
  EXPECT_EQ(arrayToString(euro, 2), QString::fromUtf8("€è"));
}

TEST(Encodings, StrtoArrayWritesTextAndZero) {
  std::array<quint8, 8> dest;
  dest.fill(0x2D);
  // The count returned includes the zero written after the text; bytes past it keep their fill.
  EXPECT_EQ(stringToArray(dest, "AB"), 3);
  EXPECT_EQ(dest[0], 0x41);
  EXPECT_EQ(dest[1], 0x42);
  EXPECT_EQ(dest[2], 0x00);
  EXPECT_EQ(dest[3], 0x2D);

  dest.fill(0x2D);
  EXPECT_EQ(stringToByteArray(dest, ""), 0);
  EXPECT_EQ(dest[0], 0x2D); // an empty text writes nothing, not even the zero

  dest.fill(0x2D);
  // The text is written back in Windows-1252, one byte per character: 2 characters plus the zero
  // give 3.
  EXPECT_EQ(stringToArray(dest, QString::fromUtf8("è€")), 3);
  EXPECT_EQ(dest[0], 0xE8);
  EXPECT_EQ(dest[1], 0x80);

  // A text longer than the destination is cut at its end, never written past it.
  std::array<quint8, 10> guarded;
  guarded.fill(0x55);
  // Only 4 bytes fit, so text fills all of them and no zero is written; the byte just past the
  // span keeps its fill.
  EXPECT_EQ(stringToArray(std::span<quint8>(guarded.data(), 4), "ABCDEFG"), 4);
  EXPECT_EQ(guarded[3], 'D');
  EXPECT_EQ(guarded[4], 0x55);
}

TEST(Encodings, ToIP4TakesLowBytes) {
  EXPECT_EQ(ToIP4(192, 168, 1, 10), 0xC0A8010Au);
  // Each argument keeps only its low 8 bits: 0x1FF and -1 give 0xFF, 256 gives 0 and 0x102 gives
  // 2.
  EXPECT_EQ(ToIP4(0x1FF, -1, 256, 0x102), 0xFFFF0002u);
}

TEST(Encodings, ipv4FromString) {
  struct Case {
    const char* text;
    quint32 value;
  };
  // Parsing is lenient. An empty, out-of-range or overlong number gives a zero part, and -1 gives
  // 0xFF. Parts past the fourth are dropped, and spaces and quotes around a number are ignored.
  const Case good[] = {
      {"192.168.1.10", 0xC0A8010A},
      {"10..1.2", 0x0A000102},
      {"300.1.2.3", 0x00010203},
      {"1.2.3.999", 0x01020300},
      {"0.0.0.0", 0},
      {"1.2.3.4.5", 0x01020304},
      {"1.2.3.", 0x01020300},
      {"-1.2.3.4", 0xFF020304},
      {" 1.2.3.4 ", 0x01020304},
      {"1. 2.3.4", 0x01020304},
      {"\"1\".2.3.4", 0x01020304},
      {"99999999999.1.1.1", 0x00010101},
  };
  for (const Case& c : good) {
    const auto v = ipv4FromString(QString::fromLatin1(c.text));
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // Not an address: the section that asked fails cleanly.
  for (const char* bad : {"", "1.2.3", "a.b.c.d", "1.2.3.x", "1 2 3", "1.2.3.4x", "-", "1.-.3.4",
                          "-99999999999.1.1.1"})
    EXPECT_FALSE(ipv4FromString(QString::fromLatin1(bad)).has_value()) << bad;
}

} // namespace
