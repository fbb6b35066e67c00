/*
 * Decodes the panel's status image into a PanelStatus and renders a PanelStatus as text lines for
 * the command line. decodeStatus first copies the image into a zero-filled buffer of kStatusBytes,
 * so every fixed offset it reads exists even for a short span, and then fills each part of the
 * status from those offsets. The 868 MHz groups are filled in halves by decodeGroup, and each
 * levels byte yields both a battery and a signal Level. statusLines reads only the decoded
 * PanelStatus; it leaves out absent 433 MHz devices and 868 MHz entries with nothing reported.
 */
#include "live_status.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace velmora::programming {

namespace {

QString percentText(int percent) {
  return QString::number(percent) + QLatin1Char('%');
}

// `n` bytes from `at`, one character each (character code = byte value), up to the first 0x00:
// the panel pads its texts with zeros and a label shows nothing past one.
QString byteText(const quint8* image, int at, int n) {
  int len = 0;
  while (len < n && image[at + len] != 0) ++len;
  return QString::fromLatin1(reinterpret_cast<const char*>(image + at), len);
}

// Reads `count` status bytes from `statusAt` and `count` levels bytes from `levelsAt` into entries
// first..first+count-1. A negative `statusAt` skips the flags, leaving them as the group already
// held them.
void decodeGroup(const quint8* b, Group868& g, int statusAt, int levelsAt, int count, int first) {
  for (int i = 0; i < count; ++i) {
    if (statusAt >= 0) g.flags[size_t(first + i)] = flags868(b[statusAt + i]);
    g.levels[size_t(first + i)] = b[levelsAt + i];
    g.battery[size_t(first + i)] = batteryLevel(b[levelsAt + i]).percent;
    g.signal[size_t(first + i)] = signalLevel(b[levelsAt + i]).percent;
  }
}

} // namespace

// Trims padding from both ends before checking what is left: "\0 12\xFF" gives "12", while " \x01
// " gives "--" because 0x01 does not print.
QString versionText(const QString& raw) {
  qsizetype from = 0, to = raw.size();
  auto padding = [](QChar c) { return c.unicode() == 0 || c.unicode() == 0xFF || c == u' '; };
  while (from < to && padding(raw[from])) ++from;
  while (to > from && padding(raw[to - 1])) --to;
  if (from == to) return QStringLiteral("--");
  for (qsizetype i = from; i < to; ++i)
    if (!raw[i].isPrint()) return QStringLiteral("--");
  return raw.mid(from, to - from);
}

Level batteryLevel(quint8 levels) {
  const int l = levels & 0x0F;
  if (l <= 9) return {(l + 1) * 10, percentText((l + 1) * 10)};
  if (l == 10) return {100, percentText(100)};
  return {0, QStringLiteral("??")};
}

Level signalLevel(quint8 levels) {
  const int h = levels >> 4;
  if (levels > 175 || h == 0) return {0, QStringLiteral("??")};
  return {h * 10, percentText(h * 10)};
}

Flags868 flags868(quint8 status) {
  Flags868 f;
  // Every bit of 0xFF is set and would read as on, so that value is taken apart first and turns
  // all seven flags off.
  if (status == 0xFF) {
    f.fill(kFlagOff);
    return f;
  }
  // A set bit means on. Bit 5 is never read: status 0x81 gives {on, off, on, off, off, off, off}.
  auto flag = [status](int bit) { return (status >> bit) & 1 ? kFlagOn : kFlagOff; };
  f[0] = flag(7);
  f[1] = flag(6);
  for (int i = 0; i < 5; ++i) f[size_t(2 + i)] = flag(i);
  return f;
}

PanelStatus decodeStatus(std::span<const quint8> image) {
  // Bytes past kStatusBytes are ignored, and a shorter span leaves the rest of the buffer zero.
  std::array<quint8, kStatusBytes> b{};
  std::memcpy(b.data(), image.data(), std::min<size_t>(image.size(), b.size()));
  PanelStatus s;

  // Bit i%8 of byte i/8, lowest bit first: input 10 is bit 2 of byte 1.
  for (int i = 0; i < 64; ++i) s.inputs[size_t(i)] = (b[size_t(i / 8)] >> (i % 8)) & 1;
  for (int i = 0; i < 16; ++i) s.outputs[size_t(i)] = (b[size_t(8 + i / 8)] >> (i % 8)) & 1;
  // The seventeenth output is bit 0 of byte 10, after the sixteen held in bytes 8 and 9.
  s.outputs[16] = b[10] & 1;

  s.operatorName = byteText(b.data(), 11, 33);
  s.credit = byteText(b.data(), 44, 6) + QStringLiteral(" €");
  s.firmware = versionText(QString::fromLatin1(reinterpret_cast<const char*>(b.data() + 50), 4));
  s.hardware = versionText(QString::fromLatin1(reinterpret_cast<const char*>(b.data() + 54), 4));
  s.versionText = QStringLiteral("Ver. FW: ") + s.firmware + QStringLiteral(" HW: ") + s.hardware;

  // Byte 58 packs three values: bits 0..2 are the GSM level, bit 3 is panelState[3], and bits 4..6
  // are the battery level. So 0x23 gives GSM 75 and battery 40.
  s.gsmSignal = (b[58] & 0x07) * 25;
  s.battery = ((b[58] >> 4) & 0x07) * 20;
  s.panelType = b[60] & 0x0F;
  for (int i = 0; i < 3; ++i) s.panelState[size_t(i)] = (b[59] >> i) & 1;
  s.panelState[3] = (b[58] >> 3) & 1;

  for (int d = 0; d < 64; ++d) {
    Radio433& r = s.radio433[size_t(d)];
    // Status bytes sit at 64..127 and levels bytes at 128..191. Levels are decoded even for an
    // absent device.
    const quint8 st = b[size_t(64 + d)];
    r.present = st != 0xFF;
    if (r.present) {
      for (int i = 0; i < 5; ++i) r.inputs[size_t(i)] = (st >> i) & 1;
      r.noSupervision = (st >> 6) & 1;
      r.tamper = (st >> 7) & 1;
    }
    r.battery = batteryLevel(b[size_t(128 + d)]);
    r.signal = signalLevel(b[size_t(128 + d)]);
  }

  // The 868 MHz devices come in two halves, each with its sirens, devices and keypads.
  const quint8* p = b.data();
  // Each half lays out four sirens, thirty-two devices and four keypads. The second half fills
  // entries 4..7 and 32..63. Remotes have no status bytes, only two runs of twenty levels bytes.
  decodeGroup(p, s.sirens, 212, 340, 4, 0);
  decodeGroup(p, s.devices, 216, 344, 32, 0);
  decodeGroup(p, s.keypads, 248, 376, 4, 0);
  decodeGroup(p, s.sirens, 272, 400, 4, 4);
  decodeGroup(p, s.devices, 276, 404, 32, 32);
  decodeGroup(p, s.keypads, 308, 436, 4, 4);
  decodeGroup(p, s.remotes, -1, 320, 20, 0);
  decodeGroup(p, s.remotes, -1, 380, 20, 20);
  return s;
}

QStringList statusLines(const PanelStatus& s) {
  QStringList out;
  auto bits = [](const auto& leds, int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += leds[size_t(i)] ? QLatin1Char('1') : QLatin1Char('0');
    return t;
  };
  out << QCoreApplication::translate("LiveStatus", "Tipo centrale: %1").arg(s.panelType);
  out << s.versionText;
  out << QCoreApplication::translate("LiveStatus", "Ingressi 1-64: ") + bits(s.inputs, 64);
  out << QCoreApplication::translate("LiveStatus", "Uscite 1-17:   ") + bits(s.outputs, 17);
  const char* names[] = {
      QT_TRANSLATE_NOOP("LiveStatus", "TAMPER CENTRALE"),
      QT_TRANSLATE_NOOP("LiveStatus", "TAMPER LINEA"),
      QT_TRANSLATE_NOOP("LiveStatus", "TAMPER PERIFERICA"),
      QT_TRANSLATE_NOOP("LiveStatus", "MANCANZA 220Vac"),
  };
  for (int i = 0; i < 4; ++i)
    out << QStringLiteral("%1: %2").arg(QCoreApplication::translate("LiveStatus", names[i]),
                                        s.panelState[size_t(i)]
                                            ? QCoreApplication::translate("LiveStatus", "SI")
                                            : QCoreApplication::translate("LiveStatus", "NO"));
  out << QCoreApplication::translate("LiveStatus", "Operatore: ") + s.operatorName;
  out << QCoreApplication::translate("LiveStatus", "Credito: ") + s.credit;
  out << QCoreApplication::translate("LiveStatus", "GSM Signal: %1 %").arg(s.gsmSignal);
  out << QCoreApplication::translate("LiveStatus", "BATTERIA: %1 %").arg(s.battery);
  for (int d = 0; d < 64; ++d) {
    const Radio433& r = s.radio433[size_t(d)];
    if (!r.present) continue;
    out << QStringLiteral("D.%1 T:%2 S:%3 C1-5:%4 BAT:%5 SIG:%6")
               .arg(d + 1)
               .arg(int(r.tamper))
               .arg(int(r.noSupervision))
               .arg(bits(r.inputs, 5), r.battery.text, r.signal.text);
  }
  // `title` is only marked for translation where it is passed, so it is translated here.
  auto group = [&out](const char* title, const Group868& g, int n, bool flags) {
    for (int i = 0; i < n; ++i) {
      const Flags868& f = g.flags[size_t(i)];
      // Remotes pass `flags` false, so for them only a nonzero levels byte makes a line.
      const bool any =
          flags && std::any_of(f.begin(), f.end(), [](quint8 v) { return v == kFlagOn; });
      if (!any && g.levels[size_t(i)] == 0) continue; // nothing reported for this entry
      QString line =
          QStringLiteral("%1 %2").arg(QCoreApplication::translate("LiveStatus", title)).arg(i + 1);
      if (flags) {
        line += QStringLiteral(" flags:");
        for (quint8 v : f) line += v == kFlagOn ? QLatin1Char('1') : QLatin1Char('0');
      }
      out << line + QStringLiteral(" BAT:%1% SIG:%2%")
                        .arg(g.battery[size_t(i)])
                        .arg(g.signal[size_t(i)]);
    }
  };
  // These counts match the entries decodeStatus fills: 8 sirens, 64 devices, 8 keypads and 40
  // remotes.
  group(QT_TRANSLATE_NOOP("LiveStatus", "SIRENA"), s.sirens, 8, true);
  group(QT_TRANSLATE_NOOP("LiveStatus", "SENSORE"), s.devices, 64, true);
  group(QT_TRANSLATE_NOOP("LiveStatus", "TASTIERA"), s.keypads, 8, true);
  group(QT_TRANSLATE_NOOP("LiveStatus", "TELECOMANDO"), s.remotes, 40, false);
  return out;
}

} // namespace velmora::programming
