// velmora-cli in either language: the help and a transfer's messages follow --lang, else the
// environment (English when LANG names it, Italian otherwise), with the program's own binary
// and the simulated panel on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli_rig.h"

namespace {

using namespace velmora::cli::test;

// The programs this test binary starts read their language from the environment: without a
// choice of the test run (VELMORA_TEST_LANG) they run as on an Italian or unconfigured system,
// whatever the shell that started the tests was set to.
const bool kLanguagePinned = [] {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", qgetenv("VELMORA_TEST_LANG") == "en" ? "en_GB.UTF-8" : "C.UTF-8");
  return true;
}();

CliRun cliIn(const QString& lang, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LANG"), lang);
  p.setProcessEnvironment(env);
  p.start(kBin + "velmora-cli", args);
  p.closeWriteChannel();
  p.waitForFinished(kCeilingMs);
  return {p.exitCode(),
          QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(p.readAllStandardError())};
}

// What each language shows of the command line's own texts.
struct Shown {
  const char* helpHead;  // the first line of --help
  const char* langLine;  // --help documents --lang
  const char* exitLine;  // from the exit statuses
  const char* saved;     // after a receive
  const char* overwrite; // the overwrite question's detail, answered by --no
  const char* noLink;    // a usage error
};
const Shown kEnglish{"usage: velmora-cli COMMAND [options]",
                     "  --lang it|en   the language of the messages",
                     "  130  interrupted with Ctrl-C",
                     "catalogue saved: ",
                     "  overwrites installation 1 (no customer name, MODEL TALVI C)\n--no: n",
                     "receive: give the link: --serial PORT"};
const Shown kItalian{"uso: velmora-cli COMANDO [opzioni]",
                     "  --lang it|en   la lingua dei messaggi",
                     "  130  interrotto con Ctrl-C",
                     "catalogo salvato: ",
                     "  sovrascrive impianto 1 (senza nome cliente, MODEL TALVI C)\n--no: n",
                     "receive: indicare il collegamento: --serial PORT"};

// The summary lines of --help (indented under each command), one per command.
QStringList summaries(const QStringList& help) {
  QStringList lines;
  for (const QString& line : help)
    if (line.startsWith(QLatin1String("      ")) && line[6] != u' ') lines << line;
  return lines;
}

} // namespace

TEST(LanguageCli, HelpAndTransferFollowTheChosenLanguage) {
  QTemporaryDir dir;
  const QString catalogue = dir.filePath("impianti.cds");
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QStringList installation{"--installation", "1", "--catalogue", catalogue};

  struct Case {
    const char* lang; // LANG
    QStringList option;
    const Shown& shown;
  };
  const Case cases[] = {
      {"en_GB.UTF-8", {}, kEnglish},        {"C", {}, kItalian},
      {"it_IT.UTF-8", {}, kItalian},        {"en_GB.UTF-8", {"--lang", "it"}, kItalian},
      {"C.UTF-8", {"--lang=en"}, kEnglish},
  };
  QStringList englishSummaries, italianSummaries;
  for (const Case& c : cases) {
    const std::string name = std::string("LANG=") + c.lang + " " + c.option.join(' ').toStdString();
    const CliRun help = cliIn(c.lang, c.option + QStringList{"--help"});
    EXPECT_EQ(help.code, 0) << name;
    ASSERT_FALSE(help.out.isEmpty()) << name;
    EXPECT_EQ(help.out.first(), QLatin1String(c.shown.helpHead)) << name;
    EXPECT_TRUE(help.out.join('\n').contains(QLatin1String(c.shown.langLine))) << name;
    EXPECT_TRUE(help.out.contains(QLatin1String(c.shown.exitLine))) << name;
    (&c.shown == &kEnglish ? englishSummaries : italianSummaries) = summaries(help.out);

    const CliRun rx = cliIn(
        c.lang, c.option + QStringList{"receive", "--page", "3", "--serial", sim.pty, "--fast"} +
                    installation);
    EXPECT_EQ(rx.code, 0) << name << ": " << rx.err.toStdString();
    EXPECT_EQ(rx.out.size(), 1) << name << ": the outcome line";
    EXPECT_TRUE(rx.errLines().last().startsWith(QLatin1String(c.shown.saved)))
        << name << ": " << rx.err.toStdString();

    const CliRun refused = cliIn(
        c.lang, c.option + QStringList{"receive", "--all", "--no", "--serial", sim.pty, "--fast"} +
                    installation);
    EXPECT_EQ(refused.code, 1) << name;
    EXPECT_TRUE(refused.err.contains(QLatin1String(c.shown.overwrite)))
        << name << ": " << refused.err.toStdString();

    const CliRun usage =
        cliIn(c.lang, c.option + QStringList{"receive", "--page", "3"} + installation);
    EXPECT_EQ(usage.code, 2) << name;
    EXPECT_TRUE(usage.err.startsWith(QLatin1String(c.shown.noLink)))
        << name << ": " << usage.err.toStdString();
  }
  // Every command's summary is translated: no Italian summary is still the English one.
  ASSERT_EQ(englishSummaries.size(), italianSummaries.size());
  for (qsizetype i = 0; i < englishSummaries.size(); ++i)
    EXPECT_NE(englishSummaries[i], italianSummaries[i]) << englishSummaries[i].toStdString();

  // An unknown language is a usage error, said before anything runs.
  const CliRun bad = cliIn("C", {"--lang", "de", "--help"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_TRUE(bad.out.isEmpty());
  EXPECT_TRUE(bad.err.contains("--lang: it or en, not \"de\"")) << bad.err.toStdString();
}
