// The command line against files made to hurt and machines set up badly: crafted catalogues
// under a memory limit, control characters in texts, a damaged settings key it does not use,
// and a program folder that cannot be written.
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/schema_data.h"
#include "model/settings.h"

#include "../model/small_mount.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace velmora::model;

const QString kCli = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli");

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Ran {
  int code;
  bool crashed;
  QString out, err;
};

Ran run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
  QProcess p;
  if (!env.isEmpty()) p.setProcessEnvironment(env);
  p.start(program, args);
  p.closeWriteChannel();
  p.waitForFinished(120000);
  return {p.exitCode(), p.exitStatus() != QProcess::NormalExit,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

QByteArray emptyCatalogue() {
  QTemporaryDir dir;
  DataModule dm;
  EXPECT_TRUE(saveCatalogueFile(dm, dir.filePath("e.cds")));
  QFile f(dir.filePath("e.cds"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every crafted catalogue either opens or is refused with a message and status 3, under a
// 2 GB address-space limit: never an abort.
TEST(HostileCli, CraftedCataloguesUnderAMemoryLimit) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer's shadow memory alone is larger than the address-space limit";
  QTemporaryDir dir;
  const QByteArray empty = emptyCatalogue();
  const qsizetype nflags = (tableInfo(Ds::Velmora).fieldCount + 3) / 4;
  auto blankRows = [&](quint32 rows) {
    QByteArray b = empty;
    for (int i = 0; i < 4; ++i) b[14 + i] = char((rows >> (8 * i)) & 0xFF);
    QByteArray row(1 + nflags, char(0xFF));
    row[0] = 0;
    b.reserve(b.size() + row.size() * rows);
    for (quint32 i = 0; i < rows; ++i) b += row;
    return b;
  };
  QByteArray hugeCount = empty;
  for (int i = 0; i < 4; ++i) hugeCount[14 + i] = char(0xFF);
  const struct {
    const char* name;
    QByteArray bytes;
    bool opens;
  } cases[] = {
      {"blank100k", blankRows(100000), true},
      {"blank1m", blankRows(1000000), false},
      {"hugecount", hugeCount, false},
      {"garbage", QByteArray(4096, char(0xA5)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + ".cds");
    write(path, c.bytes);
    const Ran r = run(
        QStringLiteral("bash"),
        {"-c", "ulimit -v 2000000; exec \"$0\" list --catalogue \"$1\" > /dev/null", kCli, path});
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.code, c.opens ? 0 : 3) << r.err.toStdString();
    if (!c.opens) {
      EXPECT_FALSE(r.err.trimmed().isEmpty());
    }
    // The general packet reader behind cds-dump: it reads or refuses, never aborts.
    const Ran dump =
        run(QStringLiteral("bash"),
            {"-c", "ulimit -v 2000000; exec \"$0\" cds-dump \"$1\" > /dev/null", kCli, path});
    EXPECT_FALSE(dump.crashed);
    EXPECT_TRUE(dump.code == 0 || (dump.code == 3 && !dump.err.isEmpty()))
        << dump.err.toStdString();
  }
}

// Texts from files are printed with their control characters escaped.
TEST(HostileCli, ControlCharactersArePrintedEscaped) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  ASSERT_EQ(
      run(kCli, {"new", "--model", "1", "--customer", "Rossi\x1b[2J", "--catalogue", cat}).code, 0);
  const Ran listed = run(kCli, {"list", "--catalogue", cat});
  EXPECT_TRUE(listed.out.contains("Rossi\\x1b[2J")) << listed.out.toStdString();
  EXPECT_FALSE(listed.out.contains(QChar(0x1b)));

  // A field name holding ESC: the file is refused, and the name is shown escaped.
  QByteArray crafted = emptyCatalogue();
  const qsizetype at = crafted.indexOf("_NomeCliente");
  ASSERT_GE(at, 0);
  crafted[at + 5] = '\x1b';
  const QString bad = dir.filePath("bad.cds");
  write(bad, crafted);
  const Ran refused = run(kCli, {"list", "--catalogue", bad});
  EXPECT_EQ(refused.code, 3);
  EXPECT_TRUE(refused.err.contains("_Nome\\x1bliente")) << refused.err.toStdString();
  EXPECT_FALSE(refused.err.contains(QChar(0x1b)));
}

// The command line and a settings folder: the program beside its settings in a folder that
// cannot be written, and a damaged key the command line does not use.
TEST(HostileCli, SettingsThatNeverHideTheCatalogue) {
  // Room for the program itself (a sanitizer build is about 70 MB) and its catalogue.
  SmallMount program(QStringLiteral("256m"));
  SKIP_UNLESS_MOUNTED(program);
  const QString cli = program.filePath("velmora-cli");
  ASSERT_TRUE(QFile::copy(kCli, cli));
  const QString catalogue = program.filePath("clienti.cds");
  ASSERT_EQ(
      run(cli, {"new", "--model", "2", "--customer", "Bianchi", "--catalogue", catalogue}).code, 0);
  const QString settings = program.filePath(settingsFileName());
  {
    SettingsFile ini(settings);
    ini.setLogin(QStringLiteral("s3cret"));
    ini.setDatabasePath(catalogue);
  }
  // A window placement that cannot be read does not stop the command line.
  QFile f(settings);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString text = QString::fromLatin1(f.readAll());
  f.close();
  text.replace(QRegularExpression("Top=[^\\r\\n]*"), "Top=%%%");
  write(settings, text.toLatin1());
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", home.path());
  env.remove("VELMORA_PASSWORD");
  Ran r = run(cli, {"list", "--password", "s3cret"}, env);
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("Bianchi"));

  // The folder becomes read-only: the installer's password and catalogue still hold.
  ASSERT_TRUE(program.makeReadOnly());
  r = run(cli, {"list", "--password", "s3cret"}, env);
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("Bianchi"));
  EXPECT_NE(run(cli, {"list", "--password", "qorvu"}, env).code, 0);
}

} // namespace
