// Windows-1252, the panel's and the catalogue's single-byte code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::engine {

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
QString fromCp1252(const char* data, qsizetype size);
inline QString fromCp1252(const QByteArray& bytes) {
  return fromCp1252(bytes.constData(), bytes.size());
}

// One character; 0 for characters the code page cannot hold when `ok` is given (set false),
// '?' otherwise.
unsigned char toCp1252Char(QChar c, bool* ok = nullptr);
QByteArray toCp1252(QStringView text);

} // namespace velmora::engine
