// The settings file: scrambled values, the eight keys and their defaults, the INI layer.
#include "model/settings.h"

#include "small_mount.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace velmora::model;

namespace {

QString readText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void writeText(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QString value(const QString& path, const char* section, const char* key) {
  return IniDocument::fromBytes(readText(path).toLatin1())
      .value(QString::fromLatin1(section), QString::fromLatin1(key))
      .value_or("<missing>");
}

} // namespace

// Values worked out by hand from the scrambling rule, key 0x6D2B.
TEST(Settings, ScramblingMatchesKnownValues) {
  const struct {
    const char *plain, *stored;
  } cases[] = {
      {"", ""},
      {"qorvu", "$1C$00$10$00$59$00$03$00$B4$00"},
      {"180", "$5C$00$2A$00$E8$00"},
      {"C:\\Velmora\\KVelmoraTemp37.cds",
       "$2E$00$DA$00$5E$00$4F$00$60$00$37$00$15$00$99$00$E0$00$78$00$0D$00$E7$00$22$00$1B$00$96$00"
       "$49$00$BA$00$9B$00$E5$00$5E$00$AD$00$1A$00$EC$00$EF$00$6F$00$F9$00$20$00$1A$00$85$00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scrambleText(QString::fromLatin1(c.plain), kSettingsKey), QLatin1String(c.stored));
    EXPECT_EQ(unscrambleText(QLatin1String(c.stored), kSettingsKey), QLatin1String(c.plain));
  }
  // Lower-case digits read as well; a value that is no "$hh" sequence fails with its group.
  EXPECT_EQ(unscrambleText("$1c$00$10$00$59$00$03$00$b4$00", kSettingsKey), "qorvu");
  for (const auto& [stored, group] :
       {std::pair{"$1C$0G", "$0G"}, {"qorvu", "qor"}, {"$1C 00", " 00"}}) {
    QString error;
    EXPECT_FALSE(unscrambleText(QLatin1String(stored), kSettingsKey, &error)) << stored;
    EXPECT_EQ(error, QStringLiteral("'%1' non è un valore intero valido").arg(group));
  }
}

// Characters beyond U+00FF and values of any length come back whole.
TEST(Settings, EveryTextSurvivesAWriteAndARead) {
  QTemporaryDir dir;
  const QString path = dir.filePath(settingsFileName());
  { SettingsFile create(path); }
  const QString unicodePath = QString::fromUtf8("/home/Ωμέγα/€ catalogo/") + QString(400, u'x');
  {
    SettingsFile ini(path);
    EXPECT_TRUE(ini.setDatabasePath(unicodePath));
  }
  EXPECT_EQ(value(path, "SECT2", "PATH").size(), 6 * unicodePath.size());
  EXPECT_EQ(SettingsFile(path).databasePath(), unicodePath);
}

TEST(Settings, FirstRunCreatesTheEightDefaultsScrambled) {
  QTemporaryDir dir;
  const QString path = dir.filePath(settingsFileName(1, 7, 6, 0));
  EXPECT_TRUE(path.endsWith("/1_7_6_0_IT_VMR.ini"));
  const SettingsFile first(path);
  EXPECT_TRUE(first.error().isEmpty()) << qPrintable(first.error());
  const SettingsValues defaults{SettingsFile::fileVersion(), "", "qorvu", {0, 0, 1078, 710}, 180};
  EXPECT_EQ(first.values, defaults);
  EXPECT_EQ(SettingsFile(path).values, defaults);
  EXPECT_TRUE(QRegularExpression("^V\\d+\\.\\d+\\.\\d+ build \\d+$")
                  .match(SettingsFile::fileVersion())
                  .hasMatch());

  // Written under the names of the table, every value scrambled (n characters as 6n), the empty
  // path as an empty value.
  const QString text = readText(path);
  for (const char* line :
       {"[SECT1]", "[SECT2]\r\nPATH=\r\n", "[SECT3]\r\nVALUE=$1C$00$10$00$59$00$03$00$B4$00\r\n",
        "[SECT5]\r\nLeft=$5D$00\r\n",
        "[SECT6]\r\nWidh=", "[SECT8]\r\nVALUE=$5C$00$2A$00$E8$00\r\n"})
    EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << qPrintable(text);
  EXPECT_EQ(value(path, "SECT6", "Widh").size(), 24);
  EXPECT_EQ(value(path, "SECT1", "VER").size(), 6 * SettingsFile::fileVersion().size());
}

TEST(Settings, MissingOrDamagedKeysTakeTheirDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath("s.ini");
  // Lower-case names, blanks around "=", SECT6, SECT7 and SECT3 missing, SECT8 not a number.
  writeText(path, "[sect5]\nleft = " + scrambleText("-12", kSettingsKey).toLatin1() +
                      "\n[Sect4]\nTOP=\"" + scrambleText("0x1F", kSettingsKey).toLatin1() +
                      "\"\n[SECT8]\nVALUE=" + scrambleText("12a", kSettingsKey).toLatin1() + "\n");
  const SettingsFile ini(path);
  EXPECT_TRUE(ini.error().isEmpty());
  EXPECT_EQ(ini.placement(), (WindowPlacement{-12, 31, 0, 0}));
  EXPECT_EQ(ini.timeout(), 180);
  EXPECT_EQ(ini.login(), "");
  EXPECT_EQ(ini.databasePath(), "");

  // A value that cannot be unscrambled reaches the caller.
  writeText(path, "[SECT3]\nVALUE=$1C$00$1\n[SECT2]\nPATH=abcdef\n");
  EXPECT_EQ(SettingsFile(path).error(),
            path + ": [SECT2] PATH: 'abc' non è un valore intero valido");
}

TEST(Settings, IntegerTexts) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},
      {" 42", 42},
      {"-7", -7},
      {"+7", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$10", 16},
      {"0xFFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", {}},
      {"0x100000000", {}},
      {"0x", {}},
      {"", {}},
      {"12a", {}},
      {"1 2", {}},
      {"-", {}},
      {"٣", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseIniInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Settings, SettersWriteOnlyWhileTheFileExists) {
  QTemporaryDir dir;
  const QString path = dir.filePath("s.ini");
  SettingsFile ini(path);
  ASSERT_TRUE(ini.setLogin(""));
  ASSERT_TRUE(ini.setPlacement({10, 20, 800, 600}));
  ASSERT_TRUE(ini.setTimeout(0x100));
  EXPECT_EQ(value(path, "SECT3", "VALUE"), ""); // an empty password is an empty value
  const SettingsFile again(path);
  EXPECT_EQ(again.login(), "");
  EXPECT_EQ(again.placement(), (WindowPlacement{10, 20, 800, 600}));
  EXPECT_EQ(again.timeout(), 256);
  EXPECT_EQ(again.databasePath(), "");

  // The file disappears: nothing is written, nothing is created, the value is kept in memory.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(ini.setDatabasePath("x.cds"));
  EXPECT_EQ(ini.databasePath(), "x.cds");
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(ini.error().isEmpty());

  // A file that cannot be written reports the INI class's text.
  const QString nowhere = dir.filePath("missing/folder/s.ini");
  EXPECT_EQ(SettingsFile(nowhere).error(), "Impossibile scrivere in " + nowhere);
}

// Updating a key keeps the rest of the file as it was.
TEST(Settings, IniUpdatesInPlace) {
  IniDocument doc = IniDocument::fromBytes("; note\r\n[A]\r\nx=1\r\n\r\n[b]\r\nY = 'q'\r\nY=2\r\n");
  EXPECT_EQ(doc.value(u"B", u"y"), "q"); // first of two, quotes removed
  EXPECT_EQ(doc.value(u"A", u"Y"), std::nullopt);
  doc.setValue("a", "X", "3");
  doc.setValue("A", "z", "4");
  doc.setValue("C", "k", "");
  EXPECT_EQ(doc.toBytes(),
            "; note\r\n[A]\r\nx=3\r\nz=4\r\n\r\n[b]\r\nY = 'q'\r\nY=2\r\n[C]\r\nk=\r\n");
  EXPECT_EQ(doc.sections(), (QStringList{"A", "b", "C"}));
  EXPECT_EQ(doc.keys(u"a"), (QStringList{"x", "z"}));
}

TEST(Settings, FolderFallsBackToApplicationData) {
  QTemporaryDir dir;
  EXPECT_EQ(settingsFolder(dir.path(), dir.filePath("appdata")), QDir(dir.path()).absolutePath());
  EXPECT_FALSE(QDir(dir.filePath("appdata")).exists());
  // A program folder where no file can be made.
  const QString appData = dir.filePath("user/appdata");
  EXPECT_EQ(settingsFolder(dir.filePath("no/such/folder"), appData), appData);
  EXPECT_TRUE(QDir(appData).exists());
}

namespace {

// Read and write for the owner, nothing for group and others.
bool ownerOnly(const QString& path) {
  const QFileDevice::Permissions p = QFile::permissions(path);
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  return (p & others) == 0 && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner);
}

// A damaged key is named with its file, and only stops what needs that key: the window placement
// and the time-out matter to the desktop program, not to the command line.
TEST(Settings, DamagedKeysAreNamedAndOnlyBlockWhatNeedsThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("s.ini");
  { SettingsFile create(path); }
  QString text = readText(path);
  text.replace(QRegularExpression("Top=[^\\r\\n]*"), "Top=%%%");
  writeText(path, text.toLatin1());
  const SettingsFile ini(path);
  EXPECT_EQ(ini.coreError(), "");
  EXPECT_EQ(ini.login(), "qorvu");
  EXPECT_EQ(ini.error(), path + ": [SECT4] Top: '%%%' non è un valore intero valido");
}

TEST(Settings, FileIsReadableByItsOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("s.ini");
  SettingsFile ini(path);
  EXPECT_TRUE(ownerOnly(path));
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther); // an older file
  ASSERT_TRUE(ini.setLogin("s3cret"));
  EXPECT_TRUE(ownerOnly(path));
}

// A program folder that cannot be written but holds the installer's settings: they go on from
// the copy in the application-data folder, password included.
TEST(Settings, ReadOnlyFolderKeepsTheInstallersSettings) {
  SmallMount program(QStringLiteral("1m"));
  SKIP_UNLESS_MOUNTED(program);
  const QString mine = program.filePath(settingsFileName());
  {
    SettingsFile ini(mine);
    ini.setLogin(QStringLiteral("s3cret"));
    ini.setDatabasePath(program.filePath("clienti.cds"));
  }
  ASSERT_TRUE(program.makeReadOnly());
  QTemporaryDir home;
  const QString appData = home.filePath("appdata");
  QString notice;
  EXPECT_EQ(settingsFolder(program.path(), appData, &notice), appData);
  EXPECT_EQ(notice, ""); // nothing to say: the settings were found
  const SettingsFile copy(QDir(appData).filePath(settingsFileName()));
  EXPECT_EQ(copy.login(), "s3cret");
  EXPECT_EQ(copy.databasePath(), program.filePath("clienti.cds"));
  EXPECT_TRUE(ownerOnly(copy.filePath));

  // With nothing to read, the person is told once where the settings now live.
  QTemporaryDir other;
  const QString elsewhere = other.filePath("appdata");
  EXPECT_EQ(settingsFolder(other.filePath("no/such/folder"), elsewhere, &notice), elsewhere);
  EXPECT_TRUE(notice.contains(elsewhere));
  { SettingsFile create(QDir(elsewhere).filePath(settingsFileName())); }
  notice.clear();
  settingsFolder(other.filePath("no/such/folder"), elsewhere, &notice);
  EXPECT_EQ(notice, "");
}

// While it lives, this process works as a user who cannot read `file` but may write it and
// the folder it is in, when `writable`: "nobody" when the tests run as root (root reads every
// file), otherwise this user with the file's read right taken away.
class CannotRead {
public:
  CannotRead(const QString& folder, const QString& file, bool writable) {
    using P = QFileDevice;
    const P::Permissions everyone = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup |
                                    P::ExeGroup | P::ReadOther | P::ExeOther |
                                    (writable ? P::WriteGroup | P::WriteOther : P::Permissions());
    if (::geteuid() == 0) {
      ok_ = QFile::setPermissions(folder, everyone) &&
            QFile::setPermissions(
                file, P::ReadOwner | P::WriteOwner |
                          (writable ? P::WriteGroup | P::WriteOther : P::Permissions())) &&
            ::setegid(65534) == 0 && ::seteuid(65534) == 0;
      switched_ = ::geteuid() != 0;
    } else {
      ok_ = QFile::setPermissions(folder,
                                  everyone & ~(writable ? P::Permissions() : P::WriteOwner)) &&
            QFile::setPermissions(file, writable ? P::WriteOwner : P::Permissions());
    }
  }
  ~CannotRead() {
    if (switched_) {
      [[maybe_unused]] const int u = ::seteuid(0);
      [[maybe_unused]] const int g = ::setegid(0);
    }
  }
  CannotRead(const CannotRead&) = delete;
  CannotRead& operator=(const CannotRead&) = delete;
  bool ok() const { return ok_; }

private:
  bool ok_ = false, switched_ = false;
};

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Settings this user cannot read are named with the reason; they never pass for the defaults
// (the default password) and are never replaced by a file holding one key.
TEST(Settings, UnreadableFileIsNamedAndNeverReplaced) {
  QTemporaryDir dir;
  const QString path = dir.filePath("s.ini");
  {
    SettingsFile ini(path);
    ini.setLogin("s3cret");
    ini.setDatabasePath(dir.filePath("clienti.cds"));
  }
  const QByteArray before = bytesOf(path);
  {
    CannotRead as(dir.path(), path, true);
    ASSERT_TRUE(as.ok()) << "cannot take the read right away";
    SettingsFile ini(path);
    EXPECT_EQ(ini.coreError(), "Impossibile leggere " + path + ": Permesso negato");
    EXPECT_EQ(ini.error(), ini.coreError());
    EXPECT_NE(ini.login(), "qorvu");
    EXPECT_FALSE(ini.setLogin("qorvu"));
    EXPECT_FALSE(ini.setDatabasePath(dir.filePath("KVelmoraTemp1.cds")));
    IniFile raw(path);
    EXPECT_FALSE(raw.writeString("SECT3", "VALUE", "x"));
    EXPECT_TRUE(raw.error().contains(path));
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(bytesOf(path), before);
}

// A program folder that cannot be written, with settings this user cannot read: no fresh copy
// with the defaults is made elsewhere; the program's folder stays, where SettingsFile names the
// file.
TEST(Settings, UnreadableSettingsInAReadOnlyFolderAreNotReplacedByACopy) {
  QTemporaryDir program, home;
  const QString mine = program.filePath(settingsFileName());
  {
    SettingsFile ini(mine);
    ini.setLogin("s3cret");
  }
  QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777));
  const QString appData = home.filePath("appdata");
  CannotRead as(program.path(), mine, false);
  ASSERT_TRUE(as.ok()) << "cannot take the read right away";
  QString notice;
  EXPECT_EQ(settingsFolder(program.path(), appData, &notice), QDir(program.path()).absolutePath());
  EXPECT_EQ(notice, "");
  EXPECT_FALSE(QFile::exists(QDir(appData).filePath(settingsFileName())));
  EXPECT_EQ(SettingsFile(mine).coreError(), "Impossibile leggere " + mine + ": Permesso negato");
}

} // namespace
