// Conversions between configuration values and panel bytes shared by the section codecs:
// zero-terminated single-byte (Windows-1252) texts and IPv4 addresses packed into 32 bits.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace velmora::link {

// The bytes up to (not including) the first 0x00, at most n of them, as Windows-1252 text.
QString arrayToString(const quint8* bytes, int n);

// Copies the text in Windows-1252 followed by its terminating 0x00 (length + 1 bytes) to the
// start of `destination`; an empty text writes nothing. A text that does not fit is cut at the
// end of the destination (without the 0x00). Returns the number of bytes written.
int stringToArray(std::span<quint8> destination, const QString& text);
// Same as stringToArray; the byte-text sections call it by this name.
int stringToByteArray(std::span<quint8> destination, const QString& text);

// (a << 24) + (b << 16) + (c << 8) + d, each argument taken as its low 8 bits.
quint32 ToIP4(int a, int b, int c, int d);

// A dotted address text as its 32-bit value, first number in the top byte. The text is split
// as a delimited list (at ".", also at blanks, double quotes honoured); an empty part or one
// above 255 counts as 0; a negative number gives its low 8 bits. Fewer than four parts, or a
// part that is not a number, give no value: the caller treats that as a failed section.
std::optional<quint32> ipv4FromString(const QString& text);

} // namespace velmora::link
