/*
 * Reads and writes the program's INI-style settings file, keeping its lines, order and encoding
 * intact. IniDocument turns the file's bytes into lines, detecting a UTF-16 LE or UTF-8 byte order
 * mark and otherwise reading Windows-1252, answers section and key lookups without regard to case,
 * and edits lines in place. IniFile rereads the whole file for each read and rewrites it through
 * QSaveFile for each write. ScrambledIniFile passes values through an encrypt and decrypt
 * procedure pair with a 16-bit key. SettingsFile loads every setting once at construction and
 * writes each change back key by key. settingsFolder picks the folder the file lives in.
 */
#include "settings.h"
#include "engine/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora::model {

using engine::fromCp1252;
using engine::toCp1252;

namespace {

// Only space and tab are skipped before a number; any other leading whitespace makes
// parseIniInteger fail.
bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

// "[name]" with optional blanks; the name, or nothing when the line is no section header.
std::optional<QStringView> sectionName(QStringView line) {
  // Trimming first lets "  [ Main ]  " give "Main"; text after the first ']' is ignored, and "[]"
  // gives an empty name.
  line = line.trimmed();
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype close = line.indexOf(u']');
  if (close < 0) return std::nullopt;
  return line.mid(1, close - 1).trimmed();
}

// Splits "key = value"; nothing for lines without '=' and comment lines.
std::optional<std::pair<QStringView, QStringView>> keyValue(QStringView line) {
  const QStringView t = line.trimmed();
  if (t.isEmpty() || t.startsWith(u';')) return std::nullopt;
  // '=' is searched in the untrimmed line so that the left and mid offsets match it; only the
  // first '=' splits, so a value may itself contain '='.
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return std::pair{line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
}

// Sections and keys match without regard to case, so a key written as "Left" is found when reading
// "left".
bool same(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes) {
  IniDocument doc;
  QString text;
  // Little-endian UTF-16; an odd trailing byte is dropped by the halving, e.g. 11 bytes give (11 -
  // 2) / 2 = 4 characters.
  if (bytes.startsWith("\xFF\xFE")) {
    doc.encoding_ = Encoding::Utf16Bom;
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
  } else if (bytes.startsWith("\xEF\xBB\xBF")) {
    doc.encoding_ = Encoding::Utf8Bom;
    text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  } else {
    // Without a byte order mark the bytes are decoded with fromCp1252, and encoding_ is left as it
    // was initialised.
    text = fromCp1252(bytes);
  }
  // Splitting on '\n' and chopping '\r' accepts both LF and CRLF files: "a\r\nb\r\n" gives "a",
  // "b", "".
  doc.lines_ = text.split(u'\n');
  for (QString& l : doc.lines_)
    if (l.endsWith(u'\r')) l.chop(1);
  // The last line end gives an empty last element, which is no line of its own.
  if (!doc.lines_.isEmpty() && doc.lines_.last().isEmpty()) doc.lines_.removeLast();
  return doc;
}

QByteArray IniDocument::toBytes() const {
  QString text;
  // Every line ends with CRLF on writing, whatever line ends the file was read with.
  for (const QString& l : lines_) text += l + QStringLiteral("\r\n");
  switch (encoding_) {
  case Encoding::Utf16Bom: {
    // Each character is written low byte first, the order fromBytes reads back; U+00E9 becomes E9
    // 00.
    QByteArray out("\xFF\xFE");
    for (QChar c : text) {
      out.append(char(c.unicode() & 0xFF));
      out.append(char(c.unicode() >> 8));
    }
    return out;
  }
  case Encoding::Utf8Bom:
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  case Encoding::Ansi:
    break;
  }
  // The Ansi encoding, and any value the switch does not list, is written as Windows-1252.
  return toCp1252(text);
}

// The first matching header wins; a later section of the same name is invisible to value, setValue
// and keys.
qsizetype IniDocument::findSection(QStringView section) const {
  for (qsizetype i = 0; i < lines_.size(); ++i)
    if (const auto name = sectionName(lines_[i]); name && same(*name, section)) return i;
  return -1;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
  const qsizetype at = findSection(section);
  if (at < 0) return std::nullopt;
  // A section's entries run up to the next header line or the end of the file.
  for (qsizetype i = at + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
    const auto kv = keyValue(lines_[i]);
    if (!kv || !same(kv->first, key)) continue;
    QStringView v = kv->second;
    // One pair of matching quotes is removed: 'abc' and "abc" give abc, while "abc' stays as it
    // is.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
      v = v.mid(1, v.size() - 2);
    return v.toString();
  }
  return std::nullopt;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  const qsizetype at = findSection(section);
  if (at < 0) {
    // A missing section is appended at the end of the file with its single key.
    lines_ << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
    return;
  }
  // lastEntry follows the last non-blank line of the section, comments included, so a new key goes
  // before the blank lines that separate it from the next section: with "[A]", "x=1", "", "[B]" it
  // is inserted at position 2.
  qsizetype lastEntry = at;
  for (qsizetype i = at + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
    const auto kv = keyValue(lines_[i]);
    if (!lines_[i].trimmed().isEmpty()) lastEntry = i;
    if (kv && same(kv->first, key)) {
      // The key keeps the spelling already in the file; blanks around '=' are dropped and the
      // value is written without quotes.
      lines_[i] = kv->first.toString() + QLatin1Char('=') + value;
      return;
    }
  }
  lines_.insert(lastEntry + 1, key + QLatin1Char('=') + value);
}

// Section names in file order, repeats included.
QStringList IniDocument::sections() const {
  QStringList out;
  for (const QString& l : lines_)
    if (const auto name = sectionName(l)) out << name->toString();
  return out;
}

// A missing section gives an empty list, as `at` is -1 and the loop condition fails at once.
QStringList IniDocument::keys(QStringView section) const {
  QStringList out;
  const qsizetype at = findSection(section);
  for (qsizetype i = at + 1; at >= 0 && i < lines_.size() && !sectionName(lines_[i]); ++i)
    if (const auto kv = keyValue(lines_[i])) out << kv->first.toString();
  return out;
}

namespace {
IniDocument readDocument(const QString& fileName) {
  QFile f(fileName);
  // A file that cannot be read behaves as an empty one: every key takes its default. SettingsFile
  // refuses such a file first, so the defaults never pass for the stored settings.
  return IniDocument::fromBytes(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
}

// Why an existing file cannot be read ("Unable to read FILE: Permission denied"), or empty.
QString unreadable(const QString& fileName) {
  // Empty both for a missing file and for one that opens; only an existing file that cannot be
  // opened yields a message.
  QFile f(fileName);
  if (!f.exists() || f.open(QIODevice::ReadOnly)) return QString();
  return QCoreApplication::translate("SettingsMessages", "Unable to read %1: %2")
      .arg(fileName, f.errorString());
}
} // namespace

QString IniFile::readString(const QString& Section, const QString& Ident, const QString& Default) {
  // The file is read afresh on every call, so each key costs a full read and parse.
  return readDocument(fileName_).value(Section, Ident).value_or(Default);
}

bool IniFile::writeString(const QString& Section, const QString& Ident, const QString& Value) {
  // A file that exists but cannot be read is never replaced by one holding this key alone.
  if (const QString e = unreadable(fileName_); !e.isEmpty()) {
    setError(e);
    return false;
  }
  // The whole file is rewritten for each key; QSaveFile writes a temporary file and only replaces
  // the original on commit, so a failed write leaves the old file in place.
  IniDocument doc = readDocument(fileName_);
  doc.setValue(Section, Ident, Value);
  const QFileInfo info(fileName_);
  QSaveFile out(fileName_);
  // The file holds the program password: readable by its owner only, however it was made.
  if ((info.exists() && !info.isWritable()) || !out.open(QIODevice::WriteOnly) ||
      !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      out.write(doc.toBytes()) < 0 || !out.commit()) {
    setError(
        QCoreApplication::translate("SettingsMessages", "Unable to write to %1").arg(fileName_));
    return false;
  }
  return true;
}

int IniFile::readInteger(const QString& Section, const QString& Ident, int Default) {
  // A missing key reads as an empty string, which fails to parse, so both missing and unparsable
  // values give Default.
  return parseIniInteger(readString(Section, Ident, QString())).value_or(Default);
}

bool IniFile::writeInteger(const QString& Section, const QString& Ident, int Value) {
  return writeString(Section, Ident, QString::number(Value));
}

// Accepts leading blanks, one sign, then a "$" or "0x" hexadecimal prefix and digits; trailing
// blanks fail. "-$10" gives -16, "$FFFFFFFF" gives -1, "2147483648" fails and "-2147483648"
// parses.
std::optional<int> parseIniInteger(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' &&
             (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Nothing left after the sign or prefix fails: "-", "$" and "0x" give no value.
  if (i >= text.size()) return std::nullopt;
  quint64 v = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const int d = c >= u'0' && c <= u'9'                 ? c - u'0'
                  : base == 16 && c >= u'a' && c <= u'f' ? c - u'a' + 10
                  : base == 16 && c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                         : -1;
    if (d < 0) return std::nullopt;
    v = v * base + d;
    // Hexadecimal covers the 32 bits (0xFFFFFFFF is -1); decimal the signed range.
    if (v > (base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull))
      return std::nullopt;
  }
  // Hexadecimal is reinterpreted as a signed 32-bit value before the sign applies, so "$FFFFFFFF"
  // is -1 and "-$FFFFFFFF" is 1; decimal -2147483648 negates 2147483648 as a 64-bit value, which
  // then fits in int.
  const qint64 s = base == 16 ? qint64(qint32(quint32(v))) : qint64(v);
  return int(negative ? -s : s);
}

namespace {
constexpr quint32 kMul = 81482;
constexpr quint32 kAdd = 46886;

// Adapters to the CryptingProc signature: scrambling cannot fail and ignores the error pointer; a
// failed unscramble gives an empty string and leaves its message in `error`.
QString scrambleProc(const QString& in, quint16 key, QString*) {
  return scrambleText(in, key);
}
QString unscrambleProc(const QString& in, quint16 key, QString* error) {
  return unscrambleText(in, key, error).value_or(QString());
}
} // namespace

// Each character's low byte is combined with the key and the key moves on with the result.
// Characters beyond U+00FF keep their high byte in the second "$hh" group of the character
// (always "$00" for the others), so they come back whole.
QString scrambleText(const QString& in, quint16 key) {
  QString out;
  // Six output characters per input character: "ab" becomes twelve.
  out.reserve(in.size() * 6);
  quint32 k = key;
  static const char hex[] = "0123456789ABCDEF";
  for (QChar ch : in) {
    const quint16 u = ch.unicode();
    // The high byte passes unchanged; only the low byte is combined with the key's high byte.
    const quint16 c = quint16((u & 0xFF00) | ((u & 0xFF) ^ (k >> 8)));
    // The key advances from the scrambled value c, which unscrambleText has in hand, so both sides
    // step the key identically; masking to 16 bits keeps k >> 8 within 0 to 255.
    k = ((c + k) * kMul + kAdd) & 0xFFFF;
    // The low byte's group comes first, then the high byte's.
    for (const quint8 b : {quint8(c & 0xFF), quint8(c >> 8)}) {
      out += QLatin1Char('$');
      out += QLatin1Char(hex[b >> 4]);
      out += QLatin1Char(hex[b & 15]);
    }
  }
  return out;
}

std::optional<QString> unscrambleText(const QString& in, quint16 key, QString* error) {
  const qsizetype len = in.size();
  QByteArray bytes;
  bytes.reserve(len / 3 + 1);
  // Groups of three characters, "$" and two hexadecimal digits, starting at every third one.
  for (qsizetype at = 0; at + 1 < len; at += 3) {
    const QStringView group = QStringView(in).mid(at, 3);
    bool ok = group.size() >= 2 && group[0] == u'$';
    int v = 0;
    for (qsizetype i = 1; ok && i < group.size(); ++i) {
      const char16_t c = group[i].unicode();
      const int d = c >= u'0' && c <= u'9'   ? c - u'0'
                    : c >= u'a' && c <= u'f' ? c - u'a' + 10
                    : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                             : -1;
      ok = d >= 0;
      v = v * 16 + d;
    }
    if (!ok) {
      if (error)
        *error =
            QCoreApplication::translate("SettingsMessages", "'%1' is not a valid integer value")
                .arg(group);
      return std::nullopt;
    }
    bytes.append(char(v));
  }
  // Two groups make one character, and a leftover odd group is unused: 18 input characters give 6
  // groups and 3 characters, 15 give 5 groups and 2 characters.
  const qsizetype chars = (len / 3) / 2;
  QString out(chars, Qt::Uninitialized);
  quint32 k = key;
  for (qsizetype i = 0; i < chars; ++i) {
    const quint16 c = quint16(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    out[i] = QChar(quint16((c & 0xFF00) | ((c & 0xFF) ^ (k >> 8))));
    // Same key step as scrambleText, fed with the stored value rather than the plain one.
    k = ((c + k) * kMul + kAdd) & 0xFFFF;
  }
  return out;
}

void ScrambledIniFile::setScrambling(CryptingProc aEncryptProc, CryptingProc aDecryptProc,
                                     quint16 aKey) {
  // With null procedures reading falls back to plain text; writing checks only encryptProc_.
  encryptProc_ = aEncryptProc;
  decryptProc_ = aDecryptProc;
  key_ = aKey;
}

void ScrambledIniFile::useBuiltInScrambling(quint16 aKey) {
  setScrambling(scrambleProc, unscrambleProc, aKey);
}

QString ScrambledIniFile::readString(const QString& Section, const QString& Ident,
                                     const QString& Default) {
  if (!encryptProc_ || !decryptProc_) return IniFile::readString(Section, Ident, Default);
  // The default goes in scrambled, so a missing key unscrambles to the default itself.
  const QString stored = IniFile::readString(Section, Ident, encryptProc_(Default, key_, nullptr));
  QString e;
  const QString plain = decryptProc_(stored, key_, &e);
  // Overwritten by every scrambled read, so lastReadError() describes only the latest key.
  lastReadError_ = e;
  if (!e.isEmpty()) {
    setError(e);
    // A value that fails to unscramble gives the default, never partial text.
    return Default;
  }
  return plain;
}

bool ScrambledIniFile::writeString(const QString& Section, const QString& Ident,
                                   const QString& Value) {
  return IniFile::writeString(Section, Ident,
                              encryptProc_ ? encryptProc_(Value, key_, nullptr) : Value);
}

namespace {
// Section names of the settings; the keys inside them match without regard to case, so "left" and
// "Left" name the same entry.
const QString kSect1 = QStringLiteral("SECT1"), kSect2 = QStringLiteral("SECT2"),
              kSect3 = QStringLiteral("SECT3"), kSect4 = QStringLiteral("SECT4"),
              kSect5 = QStringLiteral("SECT5"), kSect6 = QStringLiteral("SECT6"),
              kSect7 = QStringLiteral("SECT7"), kSect8 = QStringLiteral("SECT8"),
              kSect9 = QStringLiteral("SECT9"), kSect10 = QStringLiteral("SECT10"),
              kSect11 = QStringLiteral("SECT11");
constexpr qint32 kDefaultTimeout = 180;
} // namespace

// Three cases: a file that exists but cannot be read, an existing readable file, and no file,
// which is created with the defaults.
SettingsFile::SettingsFile(const QString& iniFilePath) : filePath(iniFilePath) {
  ScrambledIniFile ini(iniFilePath);
  ini.useBuiltInScrambling(kSettingsKey);
  readError_ = unreadable(iniFilePath);
  if (!readError_.isEmpty()) {
    // Stored settings that cannot be read are not replaced by the defaults: the password and
    // the working file would silently become others.
    values.timeout = kDefaultTimeout;
  } else if (QFileInfo::exists(iniFilePath)) {
    // Each key is read on its own, so a damaged value is reported with its key and only stops
    // the programs that need it.
    auto note = [&](const QString& section, const QString& key, bool core) {
      // A key is recorded only when its read left an unscrambling error; `core` marks keys whose
      // damage describe(true) still reports.
      if (ini.lastReadError().isEmpty()) return;
      keyErrors_.push_back({section, key, ini.lastReadError(), core});
    };
    auto readString = [&](const QString& section, const QString& key, bool core) {
      const QString v = ini.readString(section, key, QString());
      note(section, key, core);
      return v;
    };
    // An integer that unscrambles but does not parse takes `def` silently; only unscrambling
    // errors are noted.
    auto readInteger = [&](const QString& section, const QString& key, int def) {
      const int v = ini.readInteger(section, key, def);
      note(section, key, false);
      return v;
    };
    values.version = readString(kSect1, QStringLiteral("VER"), false);
    values.databasePath = readString(kSect2, QStringLiteral("PATH"), true);
    values.login = readString(kSect3, QStringLiteral("VALUE"), true);
    values.placement.top = readInteger(kSect4, QStringLiteral("Top"), 0);
    values.placement.left = readInteger(kSect5, QStringLiteral("left"), 0);
    values.placement.width = readInteger(kSect6, QStringLiteral("Widh"), 0);
    values.placement.height = readInteger(kSect7, QStringLiteral("Height"), 0);
    values.timeout = readInteger(kSect8, QStringLiteral("value"), kDefaultTimeout);
    // Written first by a version that has it: a file without it keeps the default.
    values.verifyTransfers = readInteger(kSect9, QStringLiteral("VALUE"), 1) != 0;
    values.language = readString(kSect10, QStringLiteral("VALUE"), false);
    values.storeAddress = readString(kSect11, QStringLiteral("VALUE"), false);
  } else {
    // Only SECT1 to SECT8 are written here; the later sections stay absent until their setters
    // write them, and are then read on later runs.
    values = SettingsValues{
        fileVersion(), QString(), QStringLiteral("qorvu"), {0, 0, 1078, 710}, kDefaultTimeout};
    ini.writeString(kSect1, QStringLiteral("VER"), values.version);
    ini.writeString(kSect2, QStringLiteral("PATH"), values.databasePath);
    ini.writeString(kSect3, QStringLiteral("VALUE"), values.login);
    ini.writeInteger(kSect4, QStringLiteral("Top"), values.placement.top);
    ini.writeInteger(kSect5, QStringLiteral("Left"), values.placement.left);
    ini.writeInteger(kSect6, QStringLiteral("Widh"), values.placement.width);
    ini.writeInteger(kSect7, QStringLiteral("Height"), values.placement.height);
    ini.writeInteger(kSect8, QStringLiteral("VALUE"), values.timeout);
    // The error of the writes, if any, is kept for describe.
    writeError_ = ini.error();
  }
}

// Precedence is the read error, then the write error, then the first recorded key error; with
// coreOnly, non-core key errors are skipped. A key error reads "FILE: [SECT2] PATH: message".
QString SettingsFile::describe(bool coreOnly) const {
  if (!readError_.isEmpty()) return readError_;
  if (!writeError_.isEmpty()) return writeError_;
  for (const KeyError& e : keyErrors_)
    if (e.core || !coreOnly)
      return QStringLiteral("%1: [%2] %3: %4").arg(filePath, e.section, e.key, e.message);
  return QString();
}

bool SettingsFile::writeString(const QString& section, const QString& key, const QString& value) {
  // Nothing is written to a file that is missing or could not be read, so a later write never
  // recreates or overwrites it.
  if (!QFileInfo::exists(filePath) || !readError_.isEmpty()) return false;
  ScrambledIniFile ini(filePath);
  ini.useBuiltInScrambling(kSettingsKey);
  const bool ok = ini.writeString(section, key, value);
  // Only the first write error is kept.
  if (!ok && writeError_.isEmpty()) writeError_ = ini.error();
  return ok;
}

bool SettingsFile::writeInteger(const QString& section, const QString& key, qint32 value) {
  return writeString(section, key, QString::number(value));
}

bool SettingsFile::setDatabasePath(const QString& v) {
  const bool ok = writeString(kSect2, QStringLiteral("PATH"), v);
  // The value in memory follows the call even when the write failed, so the session goes on with
  // it; the result tells whether it was stored.
  values.databasePath = v;
  return ok;
}

bool SettingsFile::setLogin(const QString& v) {
  const bool ok = writeString(kSect3, QStringLiteral("VALUE"), v);
  values.login = v;
  return ok;
}

bool SettingsFile::setPlacement(const WindowPlacement& v) {
  bool ok = writeInteger(kSect4, QStringLiteral("Top"), v.top);
  // Each coordinate is written even after an earlier failure, as the write comes before "&& ok".
  ok = writeInteger(kSect5, QStringLiteral("Left"), v.left) && ok;
  ok = writeInteger(kSect6, QStringLiteral("Widh"), v.width) && ok;
  ok = writeInteger(kSect7, QStringLiteral("Height"), v.height) && ok;
  values.placement = v;
  return ok;
}

bool SettingsFile::setTimeout(qint32 v) {
  const bool ok = writeInteger(kSect8, QStringLiteral("VALUE"), v);
  values.timeout = v;
  return ok;
}

bool SettingsFile::setVerifyTransfers(bool v) {
  const bool ok = writeInteger(kSect9, QStringLiteral("VALUE"), v ? 1 : 0);
  values.verifyTransfers = v;
  return ok;
}

bool SettingsFile::setLanguage(const QString& v) {
  const bool ok = writeString(kSect10, QStringLiteral("VALUE"), v);
  values.language = v;
  return ok;
}

bool SettingsFile::setStoreAddress(const QString& v) {
  const bool ok = writeString(kSect11, QStringLiteral("VALUE"), v);
  values.storeAddress = v;
  return ok;
}

QString SettingsFile::fileVersion() {
  return QString::asprintf("V%d.%d.%d build %d", VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR,
                           VELMORA_VERSION_PATCH, VELMORA_VERSION_BUILD);
}

QString settingsFileName(int major, int minor, int release, int build) {
  // (1, 2, 3, 4) gives "1_2_3_4_IT_VMR.ini": each build reads and writes a file of its own.
  return QString::asprintf("%d_%d_%d_%d_", major, minor, release, build) + QStringLiteral("IT") +
         QStringLiteral("_VMR.ini");
}

QString settingsFileName() {
  return settingsFileName(VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR, VELMORA_VERSION_PATCH,
                          VELMORA_VERSION_BUILD);
}

QString settingsFolder(const QString& programFolder, const QString& appDataFolder,
                       QString* notice) {
  // Writability is probed by creating a temporary file, which QTemporaryFile removes when it goes
  // out of scope.
  QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral(".velmora-probe-XXXXXX")));
  if (probe.open()) return QDir(programFolder).absolutePath();
  QDir().mkpath(appDataFolder);
  const QString folder = QDir(appDataFolder).absolutePath();
  const QString copy = QDir(folder).filePath(settingsFileName());
  if (QFileInfo::exists(copy)) return folder; // moved there on an earlier run
  // The settings the installer made in the program's folder go on from where they were: their
  // password, working file and placement are copied, and changes are written to the copy.
  QFile original(QDir(programFolder).filePath(settingsFileName()));
  // Settings there that this user cannot read stay where they are: SettingsFile on them says which
  // file cannot be read and why, instead of a fresh copy with the default password.
  if (original.exists() && !original.open(QIODevice::ReadOnly))
    return QDir(programFolder).absolutePath();
  // With no original file the copy step is skipped; a failed copy also falls through to the
  // notice.
  if (original.isOpen()) {
    QSaveFile out(copy);
    if (out.open(QIODevice::WriteOnly) &&
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        out.write(original.readAll()) >= 0 && out.commit())
      return folder;
  }
  // The notice is given only when the app-data folder is chosen without an existing or freshly
  // copied settings file; the folder is returned either way.
  if (notice)
    *notice =
        QCoreApplication::translate(
            "SettingsMessages", "La cartella del programma non è scrivibile: le impostazioni sono "
                                "ora in %1")
            .arg(folder);
  return folder;
}

QString settingsFolder(const QString& programFolder, QString* notice) {
  // The per-user application data location of Qt is the fallback folder.
  return settingsFolder(programFolder,
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), notice);
}

} // namespace velmora::model
