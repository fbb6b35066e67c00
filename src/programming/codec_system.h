// The system parameter section (command 29) sets the panel's clock with every write: from the
// computer's clock ("Ora Corrente" checked, SectionContext::computerClock) or from the date and
// time of CDSet_ParVari.
#pragma once

#include "section_codec.h"

#include <QDateTime>

#include <array>
#include <functional>

namespace velmora::programming {

// The computer's clock as the codec reads it; the system clock when empty (a fixed one lets a
// check know the bytes sent).
struct PanelClockSource {
  std::function<QDateTime()> now;
};
PanelClockSource& panelClockSource();

// The seven clock bytes of command 29: day of week (0 = Sunday), day, month, year − 2000 (a
// year of 2000 or earlier as the low byte of year − 1000), hour, minute, second.
std::array<quint8, 7> panelClockBytes(const QDateTime& t);
// Where they travel: page 0 of command 29, from this byte on.
inline constexpr int kClockCommand = 29;
inline constexpr int kClockOffset = 29;

// The telephone number layout of command 30 on another table with the same three fields (the
// Contact-ID receivers of command 33).
std::unique_ptr<SectionCodec> makePhoneNumbersCodec(int command, model::Ds table, int tel, int pstn,
                                                    int gsm);

} // namespace velmora::programming
