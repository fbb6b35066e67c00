/*
 * Escapes the characters of a text that a terminal or editor would act on. The two public
 * functions differ only in whether tab, line feed and carriage return pass through unchanged.
 */
#include "printable.h"

namespace velmora::engine {

namespace {

bool isLineBreak(char16_t c) {
  return c == u'\t' || c == u'\n' || c == u'\r';
}

// Characters that reorder or break what follows them on a terminal or in an editor.
bool isBidiOrSeparator(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool isControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString escaped(const QString& text, bool keepLineBreaks) {
  auto needsEscape = [keepLineBreaks](char16_t c) {
    return (isControl(c) && !(keepLineBreaks && isLineBreak(c))) || isBidiOrSeparator(c);
  };
  qsizetype i = 0;
  while (i < text.size() && !needsEscape(text[i].unicode())) ++i;
  if (i == text.size()) return text; // the usual case: nothing to escape, no copy
  QString out = text.left(i);
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (!needsEscape(c))
      out += QChar(c);
    else if (c == u'\t')
      out += QLatin1String("\\t");
    else if (c == u'\n')
      out += QLatin1String("\\n");
    else if (c == u'\r')
      out += QLatin1String("\\r");
    else if (c <= 0xFF)
      out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    else
      out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
  }
  return out;
}

} // namespace

QString printable(const QString& text) {
  return escaped(text, true);
}

QString printableLine(const QString& text) {
  return escaped(text, false);
}

} // namespace velmora::engine
