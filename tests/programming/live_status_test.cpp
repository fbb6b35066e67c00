// Decoding the live-status image.
#include "programming/live_status.h"

#include <gtest/gtest.h>

#include <array>

using namespace velmora::programming;

TEST(LiveStatus, LevelsBytes) {
  struct Case {
    quint8 byte;
    int battery;
    const char* batteryText;
    int signal;
    const char* signalText;
  };
  const Case cases[] = {
      {0x0A, 100, "100%", 0, "??"}, {0xA9, 100, "100%", 100, "100%"}, {0xB0, 10, "10%", 0, "??"},
      {0x10, 10, "10%", 10, "10%"}, {0x5B, 0, "??", 50, "50%"},       {0xAF, 0, "??", 100, "100%"},
      {0xFF, 0, "??", 0, "??"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(batteryLevel(c.byte).percent, c.battery) << int(c.byte);
    EXPECT_EQ(batteryLevel(c.byte).text, QLatin1String(c.batteryText)) << int(c.byte);
    EXPECT_EQ(signalLevel(c.byte).percent, c.signal) << int(c.byte);
    EXPECT_EQ(signalLevel(c.byte).text, QLatin1String(c.signalText)) << int(c.byte);
  }
}

TEST(LiveStatus, FlagRecords) {
  EXPECT_EQ(flags868(0xFF), (Flags868{1, 1, 1, 1, 1, 1, 1})) << "no device: all off";
  EXPECT_EQ(flags868(0xFE), (Flags868{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(flags868(0x81), (Flags868{0, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(flags868(0x00), (Flags868{1, 1, 1, 1, 1, 1, 1}));
}

TEST(LiveStatus, ImageFields) {
  std::array<quint8, kStatusBytes> b{};
  b[0] = 0x81;  // inputs 1 and 8
  b[7] = 0x80;  // input 64
  b[9] = 0x80;  // output 16
  b[10] = 0x01; // output 17
  const char op[] = "VELNET";
  std::copy(op, op + 6, b.begin() + 11);
  std::copy_n("12,50", 5, b.begin() + 44);
  std::copy_n("2.10", 4, b.begin() + 50);
  std::copy_n("1.0\xE8", 4, b.begin() + 54);
  b[58] = 0x08; // mains failure, signal 0, battery 0
  b[59] = 0x05; // panel tamper, peripheral tamper
  b[60] = 0xF3; // high nibble unused
  b[64] = 0xFF; // 433 device 0 absent, although bit 5 is set
  b[65] = 0xC1; // device 1: input 1, supervision loss, tamper
  b[129] = 0xA9;
  b[212] = 0x80; // siren 0 tamper
  b[307] = 0x40; // device 63 supervision
  b[339] = 0x0A; // remote control 19 battery
  b[380] = 0x50; // remote control 20 signal
  b[439] = 0x05; // keypad 7 battery

  const PanelStatus s = decodeStatus(b);
  EXPECT_TRUE(s.inputs[0] && s.inputs[7] && s.inputs[63]);
  EXPECT_FALSE(s.inputs[1]);
  EXPECT_TRUE(s.outputs[15] && s.outputs[16]);
  EXPECT_EQ(s.operatorName, QStringLiteral("VELNET"));
  EXPECT_EQ(s.credit, QStringLiteral("12,50 €"));
  EXPECT_EQ(s.versionText, QStringLiteral("Ver. FW: 2.10 HW: 1.0è"));
  EXPECT_EQ(s.gsmSignal, 0);
  EXPECT_EQ(s.battery, 0);
  EXPECT_EQ(s.panelState, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(s.panelType, 3);
  EXPECT_FALSE(s.radio433[0].present);
  EXPECT_EQ(s.radio433[0].inputs, (std::array<bool, 5>{}));
  EXPECT_FALSE(s.radio433[0].tamper || s.radio433[0].noSupervision);
  EXPECT_TRUE(s.radio433[1].present && s.radio433[1].tamper && s.radio433[1].noSupervision);
  EXPECT_EQ(s.radio433[1].inputs, (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(s.radio433[1].battery.text, QStringLiteral("100%"));
  EXPECT_EQ(s.radio433[1].signal.percent, 100);
  EXPECT_EQ(s.sirens.flags[0][0], kFlagOn);
  EXPECT_EQ(s.devices.flags[63][1], kFlagOn);
  EXPECT_EQ(s.remotes.battery[19], 100);
  EXPECT_EQ(s.remotes.signal[20], 50);
  EXPECT_EQ(s.keypads.battery[7], 60);

  b[58] = 0x77; // signal 7 × 25, battery 7 × 20, mains present
  const PanelStatus t = decodeStatus(std::span<const quint8>(b).first(59));
  EXPECT_EQ(t.gsmSignal, 175);
  EXPECT_EQ(t.battery, 140);
  EXPECT_FALSE(t.panelState[3]);
  EXPECT_EQ(t.panelType, 0) << "a short image decodes as zeros past its end";
}

TEST(LiveStatus, VersionsAreShownAsPrintableTextOrDashes) {
  struct Case {
    QByteArray bytes; // as the panel sends them, one character a byte
    const char* shown;
  };
  const Case cases[] = {
      {"2.10", "2.10"},
      {QByteArray("1.0\0", 4), "1.0"},           // zero padding
      {QByteArray(" V2 ", 4), "V2"},             // blank padding
      {QByteArray("\0\0\0\0", 4), "--"},         // nothing written
      {QByteArray(4, char(0xFF)), "--"},         // erased memory
      {QByteArray("\x01\x02\x03\x04", 4), "--"}, // control bytes: boxes on the screen
      {QByteArray("1\x7F"
                  "23",
                  4),
       "--"},                     // a control byte inside a version
      {"1.0\xE8", "1.0\xC3\xA8"}, // a Latin-1 letter prints
  };
  for (const Case& c : cases)
    EXPECT_EQ(versionText(QString::fromLatin1(c.bytes)), QString::fromUtf8(c.shown))
        << c.bytes.toHex().constData();

  // The decoded status (status bar, command line) carries the readable texts.
  std::array<quint8, kStatusBytes> b{};
  std::copy_n("\x01\x02\x03\x04", 4, b.begin() + 50);
  std::copy_n("1.00", 4, b.begin() + 54);
  const PanelStatus s = decodeStatus(b);
  EXPECT_EQ(s.firmware, QStringLiteral("--"));
  EXPECT_EQ(s.hardware, QStringLiteral("1.00"));
  EXPECT_EQ(s.versionText, QStringLiteral("Ver. FW: -- HW: 1.00"));
  EXPECT_TRUE(statusLines(s).contains(QStringLiteral("Ver. FW: -- HW: 1.00")));
}
