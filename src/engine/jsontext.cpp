/*
 * Quotes a text as a JSON string literal, escaping the quote, the backslash and control
 * characters.
 */
#include "jsontext.h"

namespace velmora::engine {

QString jsonString(QStringView text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (QChar c : text) {
    switch (c.unicode()) {
    case '"':
      out += QLatin1String("\\\"");
      break;
    case '\\':
      out += QLatin1String("\\\\");
      break;
    case '\n':
      out += QLatin1String("\\n");
      break;
    case '\r':
      out += QLatin1String("\\r");
      break;
    case '\t':
      out += QLatin1String("\\t");
      break;
    case '\b':
      out += QLatin1String("\\b");
      break;
    case '\f':
      out += QLatin1String("\\f");
      break;
    default:
      if (c.unicode() < 0x20)
        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
      else
        out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

} // namespace velmora::engine
