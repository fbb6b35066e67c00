// velmora-cli report: the PDF of an installation of a catalogue file, and the exit statuses of
// the mistakes a script can make.
#include "cli_rig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace velmora::cli::test;

QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  EXPECT_EQ(p.exitCode(), 0) << "pdftotext (poppler-utils, scripts/deps.sh)";
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportCli, WritesThePdfAndRefusesMistakesWithTheirStatus) {
  QTemporaryDir dir;
  const QString cds = dir.filePath("impianti.cds");
  ASSERT_EQ(cli({"new", "--model", "3", "--customer", "Bianchi Srl", "--catalogue", cds}).code, 0);
  ASSERT_EQ(cli({"set", "--installation", "1", "--table", "CDSet_Utenti", "--record", "2",
                 "--field", "_Codice", "--value", "246813", "--catalogue", cds})
                .code,
            0);
  const QString pdf = dir.filePath("bianchi.pdf");
  struct Case {
    QStringList args;
    int code;
    bool codeShown; // for a report written
  };
  const QStringList base{"report", "--installation", "1", "--catalogue", cds};
  const Case cases[] = {
      {base + QStringList{"-o", pdf}, 0, false},
      {base + QStringList{"--with-codes", "-o", pdf}, 0, true},
      {base + QStringList{"--changed-only", "--log", "2026-01-01", "2026-01-07", "-o", pdf}, 0,
       false},
      {base, 2, false},                                                 // no -o
      {base + QStringList{"--log", "2026-01-07", "-o", pdf}, 2, false}, // one day
      {base + QStringList{"--log", "7 gennaio", "2026-01-08", "-o", pdf}, 2, false},
      {{"report", "--installation", "9", "--catalogue", cds, "-o", pdf}, 1, false},
      {base + QStringList{"-o", dir.filePath("no/such/dir/x.pdf")}, 3, false},
      {base + QStringList{"-o", cds}, 3, false}, // never over the catalogue
  };
  for (const Case& c : cases) {
    QFile::remove(pdf);
    const CliRun run = cli(c.args);
    const std::string what = c.args.mid(5).join(u' ').toStdString();
    EXPECT_EQ(run.code, c.code) << what << "\n" << run.err.toStdString();
    if (c.code != 0) continue;
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Bianchi Srl"))) << what;
    EXPECT_EQ(text.contains(QStringLiteral("246813")), c.codeShown) << what;
  }
  // The catalogue is only read.
  EXPECT_GT(QFile(cds).size(), 0);
}

// The report speaks the language of the command line: Italian unless the environment or --lang
// names English (the cover's title and rows, a box's caption, the page footer).
TEST(ReportCli, WritesTheReportInTheChosenLanguage) {
  QTemporaryDir dir;
  const QString cds = dir.filePath("impianti.cds");
  ASSERT_EQ(cli({"new", "--model", "3", "--customer", "Bianchi Srl", "--catalogue", cds}).code, 0);
  const QString pdf = dir.filePath("bianchi.pdf");
  const QStringList italian{"Rapporto di installazione", "Cliente", "TENTATIVI DI CHIAMATA",
                            "Pagina 1 di"};
  const QStringList english{"Installation report", "Customer", "CALL ATTEMPTS", "Page 1 of"};
  struct Case {
    const char* what;
    QString lang; // LANG; the other language variables are unset
    QStringList extra;
    const QStringList& shown;
    const QStringList& notShown;
  };
  const Case cases[] = {
      {"no language named", QString(), {}, italian, english},
      {"LANG=en_GB.UTF-8", "en_GB.UTF-8", {}, english, italian},
      {"--lang en", "it_IT.UTF-8", {"--lang", "en"}, english, italian},
      {"--lang it", "en_GB.UTF-8", {"--lang", "it"}, italian, english},
  };
  for (const Case& c : cases) {
    QFile::remove(pdf);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(v);
    if (!c.lang.isEmpty()) env.insert("LANG", c.lang);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kBin + "velmora-cli",
            c.extra + QStringList{"report", "--installation", "1", "--catalogue", cds, "-o", pdf});
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(280000)) << c.what;
    ASSERT_EQ(p.exitCode(), 0) << c.what << "\n" << p.readAllStandardError().toStdString();
    // Runs of blanks made one: -layout pads between the words of a table.
    const QString text = pdfText(pdf).simplified();
    for (const QString& t : c.shown)
      EXPECT_TRUE(text.contains(t)) << c.what << ": " << qPrintable(t);
    for (const QString& t : c.notShown)
      EXPECT_FALSE(text.contains(t)) << c.what << ": " << qPrintable(t);
  }
}

} // namespace
