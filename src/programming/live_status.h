// The panel's live status: the seven status pages (448 bytes, the start of the panel image)
// decoded into what the status view and the command line show.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace velmora::programming {

inline constexpr int kStatusPages = 7;
inline constexpr int kStatusBytes = kStatusPages * 64;

// A battery or signal level: the percentage of its bar and the text over it ("10%" .. "100%",
// or "??" when unknown).
struct Level {
  int percent = 0;
  QString text = QStringLiteral("...");
};
// A firmware or hardware version as the panel sends it (one character a byte) made readable:
// the padding at either end dropped (blanks, and the 0x00 and 0xFF bytes of unwritten memory);
// "--" when nothing is left or when what is left holds a character that does not print.
QString versionText(const QString& raw);

// The battery (low nibble) and signal (high nibble) of a levels byte.
Level batteryLevel(quint8 levels);
Level signalLevel(quint8 levels);

// A 433 MHz radio device.
struct Radio433 {
  bool present = false; // false: status byte 0xFF, every indicator off
  std::array<bool, 5> inputs{};
  bool noSupervision = false;
  bool tamper = false;
  Level battery, signal;
};

// An 868 MHz device's flag record: flag 0 tamper (bit 7), flag 1 supervision (bit 6), flags
// 2..6 inputs (bits 0..4); 0 means on and 1 off, and a status byte 0xFF turns all off.
inline constexpr quint8 kFlagOn = 0;
inline constexpr quint8 kFlagOff = 1;
using Flags868 = std::array<quint8, 7>;
Flags868 flags868(quint8 status);

struct Group868 {
  std::array<Flags868, 64> flags{}; // used: 8 sirens, 64 devices, 8 keypads; none for remotes
  std::array<int, 64> battery{};    // percentages
  std::array<int, 64> signal{};
  std::array<quint8, 64> levels{}; // the levels bytes as received
};

struct PanelStatus {
  std::array<bool, 64> inputs{};
  std::array<bool, 17> outputs{};
  QString operatorName;       // cellular operator
  QString credit;             // cellular credit followed by " €"
  QString firmware, hardware; // as versionText() makes them readable
  QString versionText;        // "Ver. FW: " firmware " HW: " hardware
  int gsmSignal = 0;          // percent (level × 25)
  int battery = 0;            // percent (level × 20)
  // Panel tamper, line tamper, peripheral tamper, mains failure.
  std::array<bool, 4> panelState{};
  int panelType = 0; // 0 none, 1..7 the panel models, 8..15 unknown

  std::array<Radio433, 64> radio433{};
  Group868 remotes, sirens, devices, keypads; // 40, 8, 64 and 8 entries
};

// Decodes the status image (at least kStatusBytes bytes; a shorter span decodes as if the
// missing bytes were 0).
PanelStatus decodeStatus(std::span<const quint8> image);

// Where a decoded status goes: the status view, the command line, a test.
class StatusSink {
public:
  virtual ~StatusSink() = default;
  virtual void statusDecoded(const PanelStatus& status) = 0;
};

// The status as text lines, for the command line.
QStringList statusLines(const PanelStatus& status);

} // namespace velmora::programming
