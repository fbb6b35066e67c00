// velmora-cli on a catalogue file, as support staff script it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliResult {
  int code;
  QString out, err;
};

CliResult cli(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli"), args);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(CatalogueCli, NewListDumpDelete) {
  QTemporaryDir dir;
  const QString file = dir.filePath("clienti.cds");
  const QStringList cat{"--catalogue", file};

  EXPECT_EQ(cli(QStringList{"new", "--model", "7", "--customer", "Rossi Mario"} + cat).out, "1\n");
  EXPECT_EQ(cli(QStringList{"new", "--model", "1"} + cat).out, "2\n");
  EXPECT_EQ(cli(QStringList{"list"} + cat).out,
            "1\tRossi Mario\tMODEL RUSKA D\n2\t\tMODEL TALVI A\n");

  const CliResult dump = cli(QStringList{"dump", "--installation", "1"} + cat);
  ASSERT_EQ(dump.code, 0) << dump.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(dump.out.toUtf8()).object();
  EXPECT_EQ(o.value("_NomeCliente").toString(), QStringLiteral("Rossi Mario"));
  EXPECT_EQ(o.value("_Utenti").toArray().size(), 64);

  EXPECT_EQ(cli(QStringList{"delete", "--installation", "1"} + cat).code, 0);
  EXPECT_EQ(cli(QStringList{"list"} + cat).out, "2\t\tMODEL TALVI A\n");

  // Mistakes are reported, never acted on.
  EXPECT_NE(cli(QStringList{"delete", "--installation", "5"} + cat).code, 0);
  EXPECT_NE(cli(QStringList{"new", "--model", "9"} + cat).code, 0);
  EXPECT_NE(cli(QStringList{"list", "--catalogue", dir.filePath("missing.cds")}).code, 0);
  EXPECT_EQ(cli(QStringList{"list"} + cat).out, "2\t\tMODEL TALVI A\n");
}

} // namespace
