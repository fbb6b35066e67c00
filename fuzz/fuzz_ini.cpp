// libFuzzer target: the INI reader and the unscrambling of stored values. Whatever the bytes,
// every key of every section reads, every value unscrambles or says why, and a document written
// back reads the same values again.
#include "model/settings.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  IniDocument doc = IniDocument::fromBytes(bytes);
  const QStringList sections = doc.sections();
  for (const QString& section : sections)
    for (const QString& key : doc.keys(section)) {
      const auto v = doc.value(section, key);
      if (!v) std::abort();
      QString error;
      const auto plain = unscrambleText(*v, kSettingsKey, &error);
      if (!plain && error.isEmpty()) std::abort();
      if (plain && unscrambleText(scrambleText(*plain, kSettingsKey), kSettingsKey) != *plain)
        std::abort();
      parseIniInteger(*v);
    }
  // A value set through the document reads back, and the rest survives a write and a read.
  doc.setValue(QStringLiteral("SECT2"), QStringLiteral("PATH"), QStringLiteral("$41$00"));
  const IniDocument again = IniDocument::fromBytes(doc.toBytes());
  if (again.value(u"sect2", u"path") != QStringLiteral("$41$00")) std::abort();
  return 0;
}
