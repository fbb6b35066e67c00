#include "encodings.h"

#include "engine/cp1252.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace velmora::link {

QString arrayToString(const quint8* bytes, int n) {
  int len = 0;
  while (len < n && bytes[len] != 0) ++len;
  return engine::fromCp1252(reinterpret_cast<const char*>(bytes), len);
}

int stringToArray(std::span<quint8> destination, const QString& text) {
  if (text.isEmpty()) return 0;
  const QByteArray bytes = engine::toCp1252(text);
  const size_t withZero = size_t(bytes.size()) + 1;
  const size_t n = std::min(withZero, destination.size());
  const size_t fromText = std::min(n, size_t(bytes.size()));
  std::memcpy(destination.data(), bytes.constData(), fromText);
  if (n > fromText) destination[fromText] = 0;
  return int(n);
}

int stringToByteArray(std::span<quint8> destination, const QString& text) {
  return stringToArray(destination, text);
}

quint32 ToIP4(int a, int b, int c, int d) {
  return (quint32(a & 0xFF) << 24) | (quint32(b & 0xFF) << 16) | (quint32(c & 0xFF) << 8) |
         quint32(d & 0xFF);
}

namespace {

// Splits a delimited text list: parts end at the delimiter or at a blank (any character up to
// U+0020); blanks after a part are skipped; a part may be a double-quoted string with doubled
// quotes inside; a delimiter at the very end adds an empty part.
QStringList splitDelimited(const QString& text, QChar delimiter) {
  QStringList parts;
  const qsizetype len = text.size();
  auto blank = [&](qsizetype i) { return i < len && text[i].unicode() >= 1 && text[i] <= u' '; };
  qsizetype p = 0;
  while (blank(p)) ++p;
  while (p < len && text[p].unicode() != 0) {
    QString part;
    if (text[p] == u'"') {
      ++p;
      while (p < len) {
        if (text[p] == u'"') {
          if (p + 1 < len && text[p + 1] == u'"') {
            part += u'"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        part += text[p++];
      }
    } else {
      const qsizetype start = p;
      while (p < len && text[p] > u' ' && text[p] != delimiter) ++p;
      part = text.mid(start, p - start);
    }
    parts << part;
    while (blank(p)) ++p;
    if (p < len && text[p] == delimiter) {
      if (p + 1 >= len) parts << QString();
      do ++p;
      while (blank(p));
    }
  }
  return parts;
}

enum class Part { Value, Zero, Bad };

// One part of the address: empty or above 255 counts as 0; a negative number keeps its low
// 8 bits; anything else is not a number.
Part parsePart(const QString& part, int* value) {
  if (part.isEmpty()) return Part::Zero;
  qsizetype i = 0;
  bool negative = false;
  if (part[0] == u'-' || part[0] == u'+') {
    negative = part[0] == u'-';
    i = 1;
  }
  if (i >= part.size()) return Part::Bad;
  long long v = 0;
  bool huge = false;
  for (; i < part.size(); ++i) {
    const char16_t c = part[i].unicode();
    if (c < u'0' || c > u'9') return Part::Bad;
    if (!huge) {
      v = v * 10 + (c - u'0');
      if (v > 0x7FFFFFFFLL) huge = true;
    }
  }
  if (negative) {
    if (huge) return Part::Bad; // out of the integer range
    *value = int(-v);
    return Part::Value;
  }
  if (huge || v > 255) return Part::Zero;
  *value = int(v);
  return Part::Value;
}

} // namespace

std::optional<quint32> ipv4FromString(const QString& text) {
  const QStringList parts = splitDelimited(text, u'.');
  if (parts.size() < 4) return std::nullopt;
  int v[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    switch (parsePart(parts[i], &v[i])) {
    case Part::Value:
      break;
    case Part::Zero:
      v[i] = 0;
      break;
    case Part::Bad:
      return std::nullopt;
    }
  }
  return ToIP4(v[0], v[1], v[2], v[3]);
}

} // namespace velmora::link
