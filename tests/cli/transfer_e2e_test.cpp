// velmora-cli transfers over a real pseudo-terminal against the velmora-panel-sim program.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../model/small_mount.h"
#include "cli_rig.h"

#include <QStorageInfo>

#include <csignal>
#include <pty.h>
#include <unistd.h>

namespace {

using namespace velmora::cli::test;

struct TransferCli : ::testing::Test {
  QTemporaryDir dir;
  QString catalogue;
  void SetUp() override {
    catalogue = dir.filePath("impianti.cds");
    ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
  }
  QStringList common(const QString& pty, const QString& baud = "115200") const {
    return {"--installation", "1", "--catalogue", catalogue, "--serial", pty, "--baud", baud};
  }
  CliRun transfer(const QString& pty, const QStringList& what) { return cli(what + common(pty)); }
};

// Progress lines that close a section ("...  ........Ok").
int sectionsDone(const QStringList& lines) {
  return int(lines.filter(QStringLiteral("  ........Ok")).size());
}

} // namespace

TEST_F(TransferCli, ReceiveAndSendEverything) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  // Without a terminal the progress comes one line per page, on standard error.
  const CliRun rx = transfer(sim.pty, {"receive", "--all", "--yes"});
  ASSERT_EQ(rx.code, 0) << rx.err.toStdString();
  EXPECT_EQ(rx.out, QStringList{"Operazione conclusa con successo"});
  // Verified by default: with no panel image yet, every page is read a second time.
  EXPECT_EQ(sectionsDone(rx.errLines()), 120)
      << "every section but the event log, 48 and 49 included, twice";
  EXPECT_TRUE(rx.errLines().contains(QStringLiteral("verificato: 481 pagine in 962 letture")))
      << rx.err.toStdString();
  EXPECT_TRUE(rx.err.contains(QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?\n"
                                             "  sovrascrive impianto 1 (senza nome cliente, "
                                             "MODEL TALVI C)")));
  EXPECT_TRUE(rx.errLines().contains(QStringLiteral("Configurazione: periferiche, parte:  1")));
  EXPECT_EQ(rx.errLines().last(), QStringLiteral("catalogo salvato: ") + catalogue);

  const CliRun tx = transfer(sim.pty, {"send", "--all"});
  ASSERT_EQ(tx.code, 0) << tx.err.toStdString();
  EXPECT_EQ(tx.out, QStringList{"Operazione conclusa con successo"});

  const CliRun page = cli(QStringList{"receive", "--page", "3", "--installation", "1",
                                      "--catalogue", catalogue, "--serial", sim.pty, "--fast"});
  EXPECT_EQ(page.code, 0);
  EXPECT_EQ(page.out, QStringList{"Operazione conclusa con successo"});
  EXPECT_EQ(page.errLines().mid(0, 2),
            (QStringList{"Configurazione: periferiche, parte:  1",
                         "Configurazione: periferiche, parte:  2  ........Ok"}));
  EXPECT_EQ(transfer(sim.pty, {"receive", "--page", "13"}).code, 2) << "page TEST has no transfer";
  // The overwrite question has no terminal to be asked on: --yes answers it.
  const QByteArray before = digest(catalogue);
  const CliRun unanswered = transfer(sim.pty, {"receive", "--all"});
  EXPECT_EQ(unanswered.code, 2);
  EXPECT_TRUE(unanswered.err.contains("risponde --yes"));
  EXPECT_EQ(digest(catalogue), before);
}

TEST_F(TransferCli, ReceiveCompletesThroughDroppedAndCorruptedAnswers) {
  SimProgram sim({"--drop", "0.05", "--corrupt", "0.05", "--seed", "7"});
  ASSERT_FALSE(sim.pty.isEmpty());
  // The link's retries alone, one read of every page (what verification adds over a damaging
  // line is VerifiedReceiveOverANoisyLineEqualsACleanReceive's).
  const CliRun rx = transfer(sim.pty, {"receive", "--all", "--yes", "--verbose", "--no-verify"});
  ASSERT_EQ(rx.code, 0) << rx.err.toStdString() << rx.out.join('\n').toStdString();
  EXPECT_EQ(rx.out.last(), QStringLiteral("Operazione conclusa con successo"));
  EXPECT_EQ(sectionsDone(rx.errLines()), 60);
  EXPECT_GT(rx.errLines().count(QStringLiteral("nuovo tentativo di invio...")), 10);
}

TEST_F(TransferCli, SendCompletesThroughDroppedAndCorruptedAnswers) {
  SimProgram sim({"--drop", "0.05", "--corrupt", "0.05", "--seed", "3"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun tx = transfer(sim.pty, {"send", "--all"});
  ASSERT_EQ(tx.code, 0) << tx.err.toStdString() << tx.out.join('\n').toStdString();
  EXPECT_EQ(tx.out.last(), QStringLiteral("Operazione conclusa con successo"));
}

TEST_F(TransferCli, SilentPanelEndsWithoutTouchingTheCatalogue) {
  SimProgram sim({"--drop", "1"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QByteArray before = digest(catalogue);
  for (const QStringList& what : {QStringList{"receive", "--all", "--yes"}, {"send", "--all"}}) {
    const CliRun r = transfer(sim.pty, what);
    const std::string name = what.first().toStdString();
    EXPECT_EQ(r.code, 1) << name;
    EXPECT_TRUE(r.out.isEmpty()) << name;
    const QStringList err = r.errLines();
    ASSERT_GE(err.size(), 6) << name;
    EXPECT_EQ(err.mid(err.size() - 6),
              (QStringList{"La centrale non risponde!!!", "1) Controllare il collegamento seriale.",
                           "2) Aumentare il valore di timeout se necessario.",
                           "3) Abilitare la telegestione sulla centrale.",
                           "4) Assicurarsi di essere uscito dal menù della centrale.",
                           "rilevato: nessun byte è giunto dalla centrale entro il tempo "
                           "massimo (1 richiesta)"}))
        << name;
    EXPECT_EQ(digest(catalogue), before) << name;
  }
}

// What a failed transfer says beside its end message, and its exit status.
TEST_F(TransferCli, FailuresSayWhatWasSeen) {
  struct Case {
    QStringList sim; // options of the simulated panel
    QString model;   // the panel's model
    QStringList extra;
    int code;
    QString seen; // the last line of standard error ("" for a success)
  };
  const Case cases[] = {
      {{"--code", "111111"},
       "3",
       {},
       1,
       "rilevato: la centrale ha rifiutato il codice di teleassistenza (risposta 0x80)"},
      {{"--code", "111111", "--refusal", "130"},
       "3",
       {},
       1,
       "rilevato: la teleassistenza non è abilitata sulla centrale (risposta 0x82)"},
      {{},
       "1",
       {},
       1,
       "rilevato: modello diverso: la centrale è MODEL TALVI A, l'impianto è MODEL TALVI C "
       "(non accettato)"},
      {{}, "1", {"--accept-other-model"}, 0, ""},
      {{"--corrupt", "1", "--seed", "4"}, "3", {}, 1, "rilevato: 1 risposta con checksum errato"},
  };
  for (const Case& c : cases) {
    SimProgram sim(c.sim, "115200", c.model);
    ASSERT_FALSE(sim.pty.isEmpty());
    const QByteArray before = digest(catalogue);
    const CliRun r = transfer(sim.pty, QStringList{"receive", "--page", "3"} + c.extra);
    const std::string name = (c.sim + c.extra).join(' ').toStdString();
    EXPECT_EQ(r.code, c.code) << name << ": " << r.err.toStdString();
    if (!c.seen.isEmpty()) {
      EXPECT_EQ(r.errLines().value(r.errLines().size() - 1), c.seen) << name;
    }
    if (c.code != 0) {
      EXPECT_EQ(digest(catalogue), before) << name;
    }
  }
}

TEST_F(TransferCli, LinkMistakes) {
  struct Case {
    QStringList args;
    int code;
    QString err;
  };
  const Case cases[] = {
      {{"--serial", dir.filePath("no-such-port")}, 3, "no-such-port"},
      {{"--serial", "/dev/null", "--baud", "9600"}, 2, "--baud accetta 19200 o 115200, non 9600"},
      {{"--serial", "/dev/null", "--baud", "19200", "--fast"}, 2, "indicare --baud o --fast"},
      {{"--serial", "/dev/null", "--serial", "/dev/null"}, 2, "--serial indicata due volte"},
      {{"--serial", "/dev/null", "--yes"}, 2, "opzione sconosciuta --yes"},
  };
  for (const Case& c : cases) {
    const CliRun r =
        cli(QStringList{"send", "--page", "3", "--installation", "1", "--catalogue", catalogue} +
            c.args);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
  }
}

// Ctrl-C: the page in flight is finished, the transfer ends as interrupted with status 130 and
// the catalogue is byte for byte as it was.
TEST_F(TransferCli, CtrlCEndsAtThePageBoundary) {
  const QByteArray note = "velmora-cli: interruzione dopo la pagina in corso";
  struct Case {
    QStringList what;
    int answerDelayMs;     // the panel's extra delay before each answer
    QByteArray simRequest; // Ctrl-C once the panel has this request ("": after a few pages)
    QString says;          // in standard error after the note on the Ctrl-C
  };
  const Case cases[] = {
      {{"receive", "--all", "--yes"}, 0, "", "nulla salvato, il catalogo è com'era"},
      {{"send", "--all"}, 0, "", "sezioni già scritte nella centrale: 2 (periferiche)"},
      // The empty event log is one page, asked for last: the Ctrl-C comes once its request is
      // out, a second before its answer. The page is finished and counted after the note.
      {{"log"},
       1000,
       "command 50, page 0, read",
       "Memoria eventi, parte:  143  ........Ok\n"
       "log: interrotto dopo 1 di 143 pagine; nulla salvato"},
      {{"test-command", "62", "--receive"}, 0, "", "interrotto dopo "},
  };
  for (const Case& c : cases) {
    SimProgram sim({"--log", "--delay-ms", QString::number(c.answerDelayMs)}, "19200");
    ASSERT_FALSE(sim.pty.isEmpty());
    const std::string name = c.what.first().toStdString();
    const QByteArray before = digest(catalogue);
    QProcess p;
    p.start(kBin + "velmora-cli", c.what + common(sim.pty, "19200"));
    ASSERT_TRUE(p.waitForStarted()) << name;
    p.closeWriteChannel();
    QByteArray err, simLog;
    if (c.simRequest.isEmpty()) {
      // A few pages have gone through.
      ASSERT_TRUE(readUntil(p, QProcess::StandardError, err, seenTimes("parte:", 4)))
          << name << ": " << err.toStdString();
    } else {
      ASSERT_TRUE(readUntil(sim.p, QProcess::StandardOutput, simLog, seenTimes(c.simRequest)))
          << name << ": " << simLog.toStdString();
    }
    ASSERT_EQ(p.state(), QProcess::Running) << name;
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(kCeilingMs)) << name;
    std::printf("[ figures  ] %s: ended %lld ms after SIGINT\n", name.c_str(), clock.elapsed());
    err += p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name;
    EXPECT_EQ(p.exitCode(), 130) << name;
    // The note says the Ctrl-C was taken for the page boundary; what follows it is the end of
    // the page in flight and of the transfer.
    const qsizetype at = err.indexOf(note);
    ASSERT_GE(at, 0) << name << ": " << err.toStdString();
    EXPECT_TRUE(err.mid(at).contains(c.says.toUtf8())) << name << ": " << err.toStdString();
    EXPECT_FALSE(p.readAllStandardOutput().contains("Operazione conclusa")) << name;
    EXPECT_EQ(digest(catalogue), before) << name;
    EXPECT_FALSE(QFile::exists(catalogue + ".lock")) << name;
  }

  // A live-status watch is meant to run until Ctrl-C: it then ends as a success.
  SimProgram sim({}, "19200");
  QProcess watch;
  watch.start(kBin + "velmora-cli", QStringList{"status", "--watch"} + common(sim.pty, "19200"));
  watch.closeWriteChannel();
  QByteArray out;
  ASSERT_TRUE(readUntil(watch, QProcess::StandardOutput, out, seenTimes("Ver. FW:", 2)))
      << out.toStdString();
  ::kill(pid_t(watch.processId()), SIGINT);
  ASSERT_TRUE(watch.waitForFinished(kCeilingMs));
  out += watch.readAllStandardOutput();
  EXPECT_EQ(watch.exitCode(), 0);
  EXPECT_TRUE(out.endsWith("Operazione conclusa con successo\n")) << out.toStdString();
}

// A second Ctrl-C does not wait for the page. Here the panel answers 4 s after each request, and
// both Ctrl-C come while the answer to the log-in is awaited: the first is noted and the program
// goes on waiting, the second ends it at once, not at the page boundary.
TEST_F(TransferCli, SecondCtrlCEndsAtOnce) {
  SimProgram sim({"--log", "--delay-ms", "4000"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QByteArray before = digest(catalogue);
  QProcess p;
  p.start(kBin + "velmora-cli", QStringList{"receive", "--all", "--yes"} + common(sim.pty));
  p.closeWriteChannel();
  QByteArray simLog, err;
  ASSERT_TRUE(
      readUntil(sim.p, QProcess::StandardOutput, simLog, seenTimes("command 0, page 0, read")))
      << simLog.toStdString();
  ::kill(pid_t(p.processId()), SIGINT);
  ASSERT_TRUE(
      readUntil(p, QProcess::StandardError, err,
                seenTimes("interruzione dopo la pagina in corso (un altro Ctrl-C termina subito)")))
      << err.toStdString();
  EXPECT_EQ(p.state(), QProcess::Running) << "the first Ctrl-C waits for the page";
  QElapsedTimer clock;
  clock.start();
  ::kill(pid_t(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(kCeilingMs));
  std::printf("[ figures  ] ended %lld ms after the second SIGINT\n", clock.elapsed());
  err += p.readAllStandardError();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 130);
  EXPECT_TRUE(err.endsWith("\nvelmora-cli: interrotto\n")) << err.toStdString();
  EXPECT_FALSE(err.contains("receive: interrotto dopo")) << "it ended at the page boundary";
  EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
  EXPECT_EQ(digest(catalogue), before);
}

namespace {

// Starts a transfer (by default a receive of section 11) from a panel of another model, with a
// terminal on standard input: it logs in, reads the panel's status and asks whether to go on,
// holding the catalogue while it waits for the answer. Returns standard error up to the
// question.
QByteArray receiveUpToTheModelQuestion(QProcess& rx, const QStringList& common, int* master,
                                       const QStringList& what = {"receive", "--page", "11"}) {
  int slave = -1;
  char name[256] = {};
  if (openpty(master, &slave, name, nullptr, nullptr) != 0) return {};
  rx.setStandardInputFile(QString::fromLocal8Bit(name));
  rx.start(kBin + "velmora-cli", what + common);
  ::close(slave);
  QByteArray err;
  readUntil(rx, QProcess::StandardError, err, seenTimes("[s/n] "));
  return err;
}

} // namespace

// A receive holds the catalogue: a `new` meanwhile is refused instead of being lost when the
// receive saves. So does a send, which files the panel image under the installation's number:
// a `delete` and `new` meanwhile would give that number, and the image, to another
// installation.
TEST_F(TransferCli, WriterDuringATransferIsRefused) {
  const struct {
    QStringList what;
    const char* answer;
    int status;
    QString next; // the number the `new` after it gets
  } cases[] = {
      {{"receive", "--page", "11"}, "s\n", 0, "2"},
      {{"send", "--all", "--verify"}, "n\n", 1, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what.join(' ').toStdString());
    SimProgram sim({}, "115200", "1");
    ASSERT_FALSE(sim.pty.isEmpty());
    QProcess rx;
    int master = -1;
    const QByteArray asked = receiveUpToTheModelQuestion(rx, common(sim.pty), &master, c.what);
    ASSERT_TRUE(asked.endsWith("[s/n] ")) << asked.toStdString();
    const CliRun during = cli({"new", "--model", "1", "--catalogue", catalogue});
    EXPECT_EQ(during.code, 3);
    EXPECT_TRUE(during.err.startsWith(
        QStringLiteral("catalogo in uso da velmora-cli (pid %1)").arg(rx.processId())))
        << during.err.toStdString();
    [[maybe_unused]] const ssize_t n = ::write(master, c.answer, 2);
    ASSERT_TRUE(rx.waitForFinished(60000));
    ::close(master);
    EXPECT_EQ(rx.exitCode(), c.status) << rx.readAllStandardError().toStdString();
    EXPECT_EQ(cli({"new", "--model", "1", "--catalogue", catalogue}).out, QStringList{c.next});
  }
}

TEST_F(TransferCli, StatusLogAndTestCommands) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun st = transfer(sim.pty, {"status", "--watch", "--count", "2"});
  EXPECT_EQ(st.code, 0) << st.err.toStdString();
  EXPECT_EQ(st.out.count(QStringLiteral("Ver. FW: 2.10 HW: 1.00")), 2);
  EXPECT_EQ(st.out.last(), QStringLiteral("Operazione conclusa con successo"));

  const CliRun json = transfer(sim.pty, {"status", "--json"});
  EXPECT_EQ(json.code, 0) << json.err.toStdString();
  ASSERT_EQ(json.out.size(), 1) << "standard output carries only the JSON";
  const QJsonObject status = QJsonDocument::fromJson(json.out[0].toUtf8()).object();
  EXPECT_EQ(status["panelType"].toInt(), 3);
  EXPECT_EQ(status["model"].toString(), "MODEL TALVI C");
  EXPECT_EQ(status["firmware"].toString(), "2.10");
  EXPECT_EQ(status["inputs"].toArray().size(), 64);
  EXPECT_EQ(status["devices868"].toArray().size(), 64);
  EXPECT_TRUE(json.err.contains("Operazione conclusa con successo"));

  const QString csv = dir.filePath("eventi.csv");
  const CliRun log = transfer(sim.pty, {"log", "--csv", csv});
  EXPECT_EQ(log.code, 0) << log.err.toStdString();
  // The end message, then the decoded log as a table (here only its header).
  ASSERT_EQ(log.out.size(), 2) << log.out.join('\n').toStdString();
  EXPECT_EQ(log.out[0], QStringLiteral("Operazione conclusa con successo"));
  EXPECT_TRUE(log.out[1].startsWith(QStringLiteral("N°  DATA/ORA")));
  EXPECT_TRUE(log.errLines().contains(QStringLiteral("Memoria eventi, parte:  143  ........Ok")));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(
      QString::fromUtf8(file.readLine())
          .startsWith(QStringLiteral("N°;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;OGGETTO;LETTO;DATA")));

  const CliRun bad = transfer(sim.pty, {"test-command", "63", "--receive"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_TRUE(bad.err.contains(QStringLiteral("Numero di comando non valido")));
  const CliRun ok = transfer(sim.pty, {"test-command", "29", "--receive"});
  EXPECT_EQ(ok.code, 0);
  EXPECT_EQ(ok.errLines().first(),
            QStringLiteral("Configurazione: parametri vari, parte:  1  ........Ok"));
}

// A writer killed outright leaves its lock file behind; the next writer takes it over.
TEST_F(TransferCli, LockOfAKilledWriterIsTakenOver) {
  SimProgram sim({}, "115200", "1");
  ASSERT_FALSE(sim.pty.isEmpty());
  const QByteArray before = digest(catalogue);
  QProcess rx;
  int master = -1;
  const QByteArray asked = receiveUpToTheModelQuestion(rx, common(sim.pty), &master);
  ASSERT_TRUE(asked.endsWith("[s/n] ")) << asked.toStdString();
  ::kill(pid_t(rx.processId()), SIGKILL);
  ASSERT_TRUE(rx.waitForFinished(kCeilingMs));
  ::close(master);
  EXPECT_TRUE(QFile::exists(catalogue + ".lock"));
  EXPECT_EQ(digest(catalogue), before);
  const CliRun next = cli({"new", "--model", "1", "--catalogue", catalogue});
  EXPECT_EQ(next.code, 0) << next.err.toStdString();
  EXPECT_EQ(next.out, QStringList{"2"});
}

// With standard error on a terminal the progress is one line redrawn in place; --verbose
// brings back a line per page.
TEST_F(TransferCli, ProgressOnATerminal) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  for (const bool verbose : {false, true}) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    QProcess p;
    p.setStandardErrorFile(QString::fromLocal8Bit(name));
    p.start(kBin + "velmora-cli", QStringList{"receive", "--page", "3"} + common(sim.pty) +
                                      (verbose ? QStringList{"--verbose"} : QStringList{}));
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    ::close(slave);
    QByteArray shown;
    char buf[4096];
    for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;) shown.append(buf, n);
    ::close(master);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), "Operazione conclusa con successo\n");
    EXPECT_EQ(shown.contains("\r\x1b[K2 (periferiche): pagina 2 di 2, trascorso 0:00"), !verbose)
        << shown.toStdString();
    EXPECT_EQ(shown.contains("Configurazione: periferiche, parte:  1\r\n"), verbose)
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("catalogo salvato: ")) << shown.toStdString();
  }
}

// A receive whose save fails (a full disk): nothing is lost silently. The command says the
// configuration was received but not saved, writes a copy where asked, and the catalogue on the
// full disk stays as it was.
TEST_F(TransferCli, ReceiveWhoseSaveFailsKeepsACopy) {
  SmallMount disk(QStringLiteral("2m"));
  SKIP_UNLESS_MOUNTED(disk);
  const QString onDisk = disk.filePath("impianti.cds");
  ASSERT_TRUE(QFile::copy(catalogue, onDisk));
  {
    QFile filler(disk.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const qint64 room = QStorageInfo(disk.path()).bytesAvailable();
    filler.write(QByteArray(qMax<qint64>(0, room - 16 * 1024), 'x'));
  }
  const QByteArray before = digest(onDisk);
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QString copy = dir.filePath("ricevuto.cds");
  const CliRun rx = cli({"receive", "--all", "--yes", "--output", copy, "--installation", "1",
                         "--catalogue", onDisk, "--serial", sim.pty, "--baud", "115200"});
  EXPECT_EQ(rx.code, 3);
  EXPECT_TRUE(rx.err.contains("No space left on device")) << rx.err.toStdString();
  EXPECT_TRUE(rx.err.contains("la configurazione della centrale è stata ricevuta ma non salvata"));
  EXPECT_TRUE(rx.err.contains("scritta in " + copy));
  EXPECT_EQ(digest(onDisk), before);
  EXPECT_EQ(cli({"list", "--catalogue", copy}).code, 0);
}

namespace {

// The lines a velmora-panel-sim --log printed so far that are writes ("command 24, page 1,
// write").
QStringList simWrites(SimProgram& sim) {
  sim.p.waitForReadyRead(200);
  QStringList writes;
  for (const QString& line : QString::fromUtf8(sim.p.readAllStandardOutput()).split('\n'))
    if (line.endsWith(QStringLiteral(", write"))) writes << line;
  return writes;
}

} // namespace

// A verified send reads back what it wrote: a panel that acknowledges a page and keeps its old
// contents is caught, with the page and the field it carries named.
TEST_F(TransferCli, VerifiedSendNamesThePageThePanelIgnored) {
  ASSERT_EQ(cli({"set", "--installation", "1", "--table", "CDSet_Utenti", "--record", "5",
                 "--field", "_Nome", "--value", "MARIO ROSSI", "--catalogue", catalogue})
                .code,
            0);
  {
    SimProgram sim({});
    ASSERT_FALSE(sim.pty.isEmpty());
    const CliRun tx = transfer(sim.pty, {"send", "--all", "--verify"});
    EXPECT_EQ(tx.code, 0) << tx.err.toStdString();
    EXPECT_EQ(tx.out, QStringList{"Operazione conclusa con successo"});
    EXPECT_TRUE(tx.errLines().contains("non verificate, un invio non le scrive: 38 (tipo "
                                       "dispositivi radio), 58 (tipo dispositivi radio 800), 50 "
                                       "(Memoria eventi)"))
        << tx.err.toStdString();
    EXPECT_TRUE(tx.err.contains("verificato: 478 pagine rilette come inviate"));
  }
  SimProgram sim({"--ignore-writes", "24:1"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun tx = transfer(sim.pty, {"send", "--all", "--verify"});
  EXPECT_EQ(tx.code, 1);
  EXPECT_TRUE(tx.out.isEmpty()) << tx.out.join('\n').toStdString();
  // Page 1 carries users 5 to 8: the panel kept their old names.
  const QStringList err = tx.errLines();
  EXPECT_EQ(err.filter("diversa dopo l'invio: 24 (nomi utenti) pagina 1, ").size(), 1)
      << tx.err.toStdString();
  EXPECT_TRUE(err.contains("  24 (nomi utenti): CDSet_Utenti 5 _Nome: inviato \"MARIO ROSSI\", "
                           "la centrale contiene \"\""));
  EXPECT_EQ(err.filter(QRegularExpression("^  24 \\(nomi utenti\\): CDSet_Utenti [5-8] _Nome: "
                                          "inviato \"[^\"]+\", la centrale contiene \"\"$"))
                .size(),
            4);
  EXPECT_EQ(err.filter("diversa dopo l'invio").size(), 1);
  EXPECT_EQ(err.last(), "send: la centrale non contiene quanto inviato");
  // A plain send does not see it.
  EXPECT_EQ(transfer(sim.pty, {"send", "--page", "3"}).code, 0);
}

// The checksum lets most damaged answers through: a receive reads every page until two reads
// agree (unless told --no-verify) and gives the tables a clean line gives, whatever the damage;
// a receive with --no-verify over the same line says the line is noisy.
TEST_F(TransferCli, VerifiedReceiveOverANoisyLineEqualsACleanReceive) {
  const QString memory = dir.filePath("panel.mem");
  for (const QString user : {"5", "17"})
    ASSERT_EQ(cli({"set", "--installation", "1", "--table", "CDSet_Utenti", "--record", user,
                   "--field", "_Nome", "--value", "UTENTE " + user, "--catalogue", catalogue})
                  .code,
              0);
  {
    SimProgram sim({"--memory", memory});
    ASSERT_EQ(transfer(sim.pty, {"send", "--all"}).code, 0);
  }
  auto receiveInto = [&](const QString& name, const QStringList& simOptions,
                         const QStringList& what) {
    const QString file = dir.filePath(name);
    EXPECT_EQ(cli({"new", "--model", "3", "--catalogue", file}).code, 0);
    SimProgram sim(QStringList{"--memory", memory} + simOptions);
    const CliRun r = cli(QStringList{"receive", "--all", "--yes", "--installation", "1",
                                     "--catalogue", file, "--serial", sim.pty, "--baud", "115200"} +
                         what);
    EXPECT_EQ(r.code, 0) << name.toStdString() << ": " << r.err.toStdString();
    return std::pair{r, cli({"dump", "--installation", "1", "--catalogue", file}).out};
  };
  // The clean line is the reference: the longest answer time-out keeps a loaded machine (a
  // sanitizer build beside other work) from passing for a silent panel.
  const auto [cleanRun, clean] = receiveInto("clean.cds", {}, {"--no-verify", "--timeout", "600"});
  EXPECT_TRUE(clean.join('\n').contains("UTENTE 17"));
  // The default verifies; --verify is still accepted and means the same.
  const struct {
    const char* seed;
    QStringList what;
  } noisy[] = {{"1", {}}, {"2", {}}, {"3", {"--verify"}}};
  for (const auto& n : noisy) {
    const QString seed = QString::fromLatin1(n.seed);
    const auto [r, dump] =
        receiveInto("noisy" + seed + ".cds", {"--corrupt", "0.05", "--seed", seed}, n.what);
    EXPECT_EQ(dump, clean) << "seed " << n.seed;
    EXPECT_EQ(r.out, QStringList{"Operazione conclusa con successo"});
    EXPECT_TRUE(r.err.contains("perché le letture differiscono")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("linea disturbata"));
  }
  const auto [plain, plainDump] =
      receiveInto("plain.cds", {"--corrupt", "0.05", "--seed", "1"}, {"--no-verify"});
  EXPECT_TRUE(plain.err.contains("linea disturbata")) << plain.err.toStdString();
  EXPECT_FALSE(plain.err.contains("perché le letture differiscono")) << "one read of every page";
  std::printf("[ figures  ] plain receive over the noisy line, seed 1: %s\n",
              plainDump == clean ? "tables right" : "tables WRONG");
  EXPECT_EQ(
      cli(QStringList{"receive", "--all", "--yes", "--verify", "--no-verify"} + common("/dev/null"))
          .code,
      2);
}

// send --changed writes only the pages whose bytes differ from the panel's image kept by the
// last full receive or verified send; without an image it sends nothing.
TEST_F(TransferCli, SendChangedWritesOnlyWhatChanged) {
  SimProgram sim({"--log"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun none = transfer(sim.pty, {"send", "--all", "--changed"});
  EXPECT_EQ(none.code, 1);
  EXPECT_TRUE(none.err.contains("nessuna immagine nota della centrale di impianto 1"))
      << none.err.toStdString();
  // A panel programmed by the tool (a blank memory holds bytes no installation encodes to).
  ASSERT_EQ(transfer(sim.pty, {"send", "--all"}).code, 0);
  EXPECT_FALSE(QFile::exists(catalogue + ".pages")) << "a plain send makes no image";
  ASSERT_EQ(transfer(sim.pty, {"receive", "--all", "--yes"}).code, 0);
  EXPECT_TRUE(QFile::exists(catalogue + ".pages"));
  const CliRun same = transfer(sim.pty, {"send", "--all", "--changed"});
  EXPECT_EQ(same.code, 0);
  EXPECT_EQ(same.out, QStringList{"nulla differisce dall'immagine della centrale; nulla inviato"})
      << same.err.toStdString();
  ASSERT_EQ(cli({"set", "--installation", "1", "--table", "CDSet_Utenti", "--record", "5",
                 "--field", "_Nome", "--value", "MARIO ROSSI", "--catalogue", catalogue})
                .code,
            0);
  simWrites(sim);
  const CliRun tx = transfer(sim.pty, {"send", "--all", "--changed"});
  EXPECT_EQ(tx.code, 0) << tx.err.toStdString();
  EXPECT_EQ(simWrites(sim), QStringList{"command 24, page 1, write"});
  // A plain send does not vouch for what the panel took: its page counts as changed until a
  // verified send has read it back.
  const CliRun again = transfer(sim.pty, {"send", "--all", "--changed", "--verify"});
  EXPECT_EQ(again.code, 0) << again.err.toStdString();
  EXPECT_EQ(simWrites(sim), QStringList{"command 24, page 1, write"});
  EXPECT_EQ(transfer(sim.pty, {"send", "--all", "--changed"}).out,
            QStringList{"nulla differisce dall'immagine della centrale; nulla inviato"});
  EXPECT_TRUE(simWrites(sim).isEmpty());
  // The panel holds what the installation holds.
  EXPECT_EQ(transfer(sim.pty, {"send", "--all", "--verify"}).code, 0);

  // A deleted installation's image does not pass to the next one that gets its number.
  ASSERT_EQ(cli({"delete", "--yes", "--installation", "1", "--catalogue", catalogue}).code, 0);
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).out, QStringList{"1"});
  simWrites(sim);
  const CliRun reborn = transfer(sim.pty, {"send", "--all", "--changed"});
  EXPECT_EQ(reborn.code, 1);
  EXPECT_TRUE(reborn.err.contains("nessuna immagine nota della centrale"))
      << reborn.err.toStdString();
  EXPECT_TRUE(simWrites(sim).isEmpty());
}

// A changed send trusts the image only once the panel is seen to hold it, so a panel that
// differs from the installation is never left as it is with "nothing differs" (diff
// --with-panel confirms it differs): a plain send to a panel that kept a page's old contents
// leaves that page out of the image, and an image of another panel (or one the panel has moved
// away from) stops the send before anything is written.
TEST_F(TransferCli, ChangedSendNeverHidesADifference) {
  const struct {
    const char* name;
    QStringList panel;   // the panel the sends go to, after a receive from the first one
    bool plainSendFirst; // a plain send of the edited name before the changed send
    QString says;
    bool writes; // whether the changed send writes anything
  } cases[] = {
      {"a panel that ignores a page's writes",
       {"--ignore-writes", "24:1"},
       true,
       "diversa dopo l'invio: 24 (nomi utenti) pagina 1",
       true},
      {"another panel",
       {},
       false,
       "send: la centrale non contiene quanto letto l'ultima volta; prima ricevere; niente inviato",
       false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(QStringLiteral("case%1.cds").arg(++n));
    const QString memory = file + ".mem";
    ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", file}).code, 0);
    const QStringList at{"--installation", "1", "--catalogue", file};
    {
      // The first panel, programmed by the tool, then received: the image is made.
      SimProgram first({"--memory", memory});
      ASSERT_EQ(cli(QStringList{"send", "--all", "--serial", first.pty} + at).code, 0);
      ASSERT_EQ(cli(QStringList{"receive", "--all", "--yes", "--serial", first.pty} + at).code, 0);
    }
    ASSERT_EQ(cli(QStringList{"set", "--table", "CDSet_Utenti", "--record", "5", "--field", "_Nome",
                              "--value", "MARIO ROSSI"} +
                  at)
                  .code,
              0);
    SimProgram sim(QStringList{"--log"} +
                   (c.panel.isEmpty() ? QStringList{} : QStringList{"--memory", memory}) + c.panel);
    ASSERT_FALSE(sim.pty.isEmpty());
    const QStringList link{"--serial", sim.pty, "--baud", "115200"};
    if (c.plainSendFirst) {
      ASSERT_EQ(cli(QStringList{"send", "--all"} + at + link).code, 0);
    }
    simWrites(sim);
    const CliRun tx = cli(QStringList{"send", "--all", "--changed", "--verify"} + at + link);
    EXPECT_EQ(tx.code, 1) << tx.err.toStdString();
    EXPECT_FALSE(tx.out.join('\n').contains("nulla differisce")) << tx.out.join('\n').toStdString();
    EXPECT_TRUE(tx.err.contains(c.says)) << tx.err.toStdString();
    EXPECT_EQ(simWrites(sim).isEmpty(), !c.writes);
    EXPECT_EQ(cli(QStringList{"diff", "--with-panel"} + at + link).code, 1) << "the panel differs";
  }
}
