// The settings file: a small INI file, every value of which is stored scrambled, named after the
// program's version. `SettingsFile` knows the sections, keys and defaults; `ScrambledIniFile` is an
// INI file that scrambles what it writes and unscrambles what it reads; IniFile is the portable INI
// file underneath (case-insensitive sections and keys, the rest of the file kept as it is).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora::model {

// The text of an INI file as lines, with lookups and updates by section and key.
class IniDocument {
public:
  // Decodes file bytes: UTF-16 or UTF-8 with a byte-order mark, Windows-1252 otherwise.
  static IniDocument fromBytes(const QByteArray& bytes);
  // Encodes the lines with CR LF line ends, in the encoding the file was read in.
  QByteArray toBytes() const;

  // The value of the first key of that name in the first section of that name, both compared
  // without regard to case; blanks around it and a pair of enclosing quotes removed.
  std::optional<QString> value(QStringView section, QStringView key) const;
  // Replaces the key's value in place, or adds the key at the end of its section, or adds the
  // section at the end of the file.
  void setValue(const QString& section, const QString& key, const QString& value);
  QStringList sections() const;
  QStringList keys(QStringView section) const;

private:
  enum class Encoding { Ansi, Utf8Bom, Utf16Bom };
  QStringList lines_;
  Encoding encoding_ = Encoding::Ansi;
  // Index of the section header line, or -1.
  qsizetype findSection(QStringView section) const;
};

// An INI file on disk. Every operation reads the file as it is at that moment; a write replaces
// the file as a whole (through a temporary file, so a failed write leaves the old file whole).
class IniFile {
public:
  explicit IniFile(QString fileName) : fileName_(std::move(fileName)) {}
  virtual ~IniFile() = default;

  const QString& fileName() const { return fileName_; }
  virtual QString readString(const QString& Section, const QString& Ident, const QString& Default);
  // Fails with "Unable to write to <file>" when the file cannot be written.
  virtual bool writeString(const QString& Section, const QString& Ident, const QString& Value);
  // Integers go through the string operations: decimal text, read back with "0x" hexadecimal
  // accepted; a text that is no number gives Default.
  int readInteger(const QString& Section, const QString& Ident, int Default);
  bool writeInteger(const QString& Section, const QString& Ident, int Value);

  // The first failure since the object was made, or an empty text.
  const QString& error() const { return error_; }

protected:
  void setError(const QString& e) {
    if (error_.isEmpty()) error_ = e;
  }

private:
  QString fileName_;
  QString error_;
};

// An integer setting as the INI class parses it: optional blanks and sign, decimal, or
// hexadecimal after "$" or "0x"; nothing when the text is no 32-bit number.
std::optional<int> parseIniInteger(QStringView text);

// The built-in scrambling: each character becomes two bytes written as "$hh" groups, so a text
// of n characters takes 6n. Failure to unscramble gives nothing and the conversion error text.
QString scrambleText(const QString& InString, quint16 Key);
std::optional<QString> unscrambleText(const QString& InString, quint16 Key,
                                      QString* error = nullptr);

using CryptingProc = QString (*)(const QString& InString, quint16 Key, QString* error);

class ScrambledIniFile : public IniFile {
public:
  using IniFile::IniFile;
  void setScrambling(CryptingProc aEncryptProc, CryptingProc aDecryptProc, quint16 aKey);
  void useBuiltInScrambling(quint16 aKey);

  QString readString(const QString& Section, const QString& Ident, const QString& Default) override;
  bool writeString(const QString& Section, const QString& Ident, const QString& Value) override;
  // Why the last read gave its default instead of the stored value (empty when it did not).
  const QString& lastReadError() const { return lastReadError_; }

private:
  QString lastReadError_;
  CryptingProc encryptProc_ = nullptr;
  CryptingProc decryptProc_ = nullptr;
  quint16 key_ = 0;
};

struct WindowPlacement {
  qint32 left = 0;
  qint32 top = 0;
  qint32 width = 0;
  qint32 height = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct SettingsValues {
  QString version;
  QString databasePath;
  QString login;
  WindowPlacement placement;
  qint32 timeout = 0;
  bool verifyTransfers = true;  // "Verifica trasferimenti" in the desktop program
  QString language = QString(); // "it", "en", or empty: the system's
  // The catalogue store of the desktop program: a SQLite file or a postgresql:// address
  // without its password; empty: the catalogue file of databasePath.
  QString storeAddress = QString();
  friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// The key every settings value is scrambled with.
constexpr quint16 kSettingsKey = 0x6D2B;

// The settings of one run, read at creation (the file is created with its defaults when it is
// missing). Make one, use it, drop it: each object is a snapshot of the file at its creation.
class SettingsFile {
public:
  // create: reads the file at iniFilePath, or creates it with the defaults.
  explicit SettingsFile(const QString& iniFilePath);
  // destroit: nothing is held open between operations.
  ~SettingsFile() = default;

  // Empty when creation went well; otherwise the text of what failed: the file that exists but
  // cannot be read (its values are then the defaults and nothing is ever written to it), the
  // file that cannot be written, or a value that cannot be unscrambled with the file, section
  // and key named.
  QString error() const { return describe(false); }
  // The same for what every program needs (the working file and the password); the window
  // placement and the connection time-out matter to the desktop program only.
  QString coreError() const { return describe(true); }

  QString databasePath() const { return values.databasePath; }
  QString login() const { return values.login; }
  WindowPlacement placement() const { return values.placement; }
  qint32 timeout() const { return values.timeout; }
  // Whether the desktop program checks its transfers; on when the file does not say.
  bool verifyTransfers() const { return values.verifyTransfers; }
  // The desktop program's language ("it", "en"; empty: the system's), used from the next start.
  QString language() const { return values.language; }
  // The desktop program's catalogue store (empty: the catalogue file), used from the next start.
  QString storeAddress() const { return values.storeAddress; }
  // The setters write to the file, then keep the value whether or not it was written. They
  // report false when the file has disappeared (nothing written) or cannot be written (error()).
  bool setDatabasePath(const QString& v);
  bool setLogin(const QString& v);
  bool setPlacement(const WindowPlacement& v);
  bool setTimeout(qint32 v);
  bool setVerifyTransfers(bool v);
  bool setLanguage(const QString& v);
  bool setStoreAddress(const QString& v);

  // Writes one scrambled value, only if the file exists.
  bool writeString(const QString& section, const QString& key, const QString& value);
  bool writeInteger(const QString& section, const QString& key, qint32 value);

  // "V<major>.<minor>.<release> build <build>" of the running program.
  static QString fileVersion();

  SettingsValues values;
  QString filePath;

private:
  struct KeyError {
    QString section, key, message;
    bool core;
  };
  QString describe(bool coreOnly) const;
  std::vector<KeyError> keyErrors_;
  QString readError_;
  QString writeError_;
};

// "<major>_<minor>_<release>_<build>_IT_VMR.ini"; without arguments, of this build.
QString settingsFileName();
QString settingsFileName(int major, int minor, int release, int build);
// The folder for the settings and working files: the program's folder when files can be made
// there, else the user's application-data folder (created when missing). On the first run
// there, a settings file in the program's folder is copied over, so its password and working
// file still hold; when there was none to copy, `notice` says once where the settings now live.
// A settings file there that this user cannot read keeps the program's folder, where SettingsFile
// reports it.
QString settingsFolder(const QString& programFolder, const QString& appDataFolder,
                       QString* notice = nullptr);
QString settingsFolder(const QString& programFolder, QString* notice = nullptr);

} // namespace velmora::model
