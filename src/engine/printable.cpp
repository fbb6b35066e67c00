#include "printable.h"

namespace velmora::model {

QString printable(const QString& text) {
  auto isControl = [](char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
  };
  qsizetype i = 0;
  while (i < text.size() && !isControl(text[i].unicode())) ++i;
  if (i == text.size()) return text; // the usual case: nothing to escape, no copy
  QString out = text.left(i);
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (isControl(c))
      out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    else
      out += QChar(c);
  }
  return out;
}

} // namespace velmora::model
