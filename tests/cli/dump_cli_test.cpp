// velmora-cli dump --new-model N [--table NAME], run as a program.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct CliRun {
  // -1 means the program file was absent and no process was started; each test skips on a negative
  // code.
  int code = -1;
  QByteArray out, err;
};

CliRun cli(const QStringList& args) {
  const QString exe = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli");
  CliRun r;
  if (!std::filesystem::exists(exe.toStdString())) return r;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // ":" and "/" as separators
  p.setProcessEnvironment(env);
  p.start(exe, args);
  p.waitForFinished(60000);
  r.code = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

TEST(DumpCommand, PrintsANewInstallation) {
  const CliRun r = cli({"dump", "--new-model", "3"});
  if (r.code < 0) GTEST_SKIP() << "velmora-cli is not built";
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(r.out).object();
  EXPECT_EQ(o["_TipoCentrale"].toString(), "MODEL TALVI C");
  EXPECT_EQ(o["_Utenti"].toArray().size(), 64);
  // Index 16 is the seventeenth entry of _Uscite; a new installation gives it a zero pulse delay.
  EXPECT_EQ(o["_Uscite"].toArray()[16].toObject()["_PulseDelay"].toString(), "00:00:00");
  EXPECT_EQ(o["_TimeDay"]
                .toArray()[6]
                .toObject()["_TTimers"]
                .toArray()[7]
                .toObject()["_TUtenti"]
                .toArray()
                .size(),
            64);
  EXPECT_TRUE(r.err.isEmpty());
}

TEST(DumpCommand, PrintsTheRowsOfOneTable) {
  const CliRun r = cli({"dump", "--new-model=7", "--table", "CDSet_Time_Utenti"});
  if (r.code < 0) GTEST_SKIP() << "velmora-cli is not built";
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonArray a = QJsonDocument::fromJson(r.out).array();
  // One row per innermost entry of the nesting seen in the whole dump, _TimeDay then _TTimers then
  // _TUtenti: 7 × 8 × 64 = 3584 rows.
  ASSERT_EQ(a.size(), 7 * 8 * 64);
  // Row 64 is the first row of the second block of 64, which belongs to the first user.
  EXPECT_EQ(a[64].toObject()["_ID"].toInt(), 1);
  EXPECT_EQ(a[64].toObject()["_Nome"].toString(), "UTENTE N1");
  EXPECT_EQ(a[64].toObject()["_OnOff"].toString(), "NON ASSEGNATO");
}

TEST(DumpCommand, RefusesBadArguments) {
  // No model, the out-of-range values 0 and 8, a non-number, a missing value, an unknown table and
  // an unknown option.
  for (const QStringList& args :
       {QStringList{"dump"}, QStringList{"dump", "--new-model", "0"},
        QStringList{"dump", "--new-model", "8"}, QStringList{"dump", "--new-model", "x"},
        QStringList{"dump", "--new-model"}, QStringList{"dump", "--new-model", "1", "--table", "X"},
        QStringList{"dump", "--new-model", "1", "--bogus"}}) {
    const CliRun r = cli(args);
    if (r.code < 0) GTEST_SKIP() << "velmora-cli is not built";
    // Status 2 for each bad invocation, with nothing on standard output and an error that starts
    // with the command name.
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("dump: ")) << r.err.toStdString();
  }
}

} // namespace
