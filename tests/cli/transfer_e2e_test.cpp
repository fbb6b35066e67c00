// velmora-cli transfers over a real pseudo-terminal against the velmora-panel-sim program.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");

struct CliRun {
  int code;
  QStringList out;
  QString err;
};

CliRun cli(const QStringList& args, int timeoutMs = 280000) {
  QProcess p;
  p.start(kBin + "velmora-cli", args);
  p.waitForFinished(timeoutMs);
  return {p.exitCode(),
          QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(p.readAllStandardError())};
}

// velmora-panel-sim on a pty of its own, for as long as the object lives.
struct SimProgram {
  QProcess p;
  QString pty;
  explicit SimProgram(const QStringList& extra) {
    p.start(kBin + "velmora-panel-sim", QStringList{"--pty", "--baud", "115200", "--turnaround",
                                                    "1", "--model", "3", "--code", "258314"} +
                                            extra);
    if (p.waitForReadyRead(10000)) pty = QString::fromUtf8(p.readLine()).trimmed();
  }
  ~SimProgram() {
    p.terminate();
    p.waitForFinished(5000);
  }
};

QByteArray digest(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct TransferCli : ::testing::Test {
  QTemporaryDir dir;
  QString catalogue;
  void SetUp() override {
    catalogue = dir.filePath("impianti.cds");
    ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
  }
  CliRun transfer(const QString& pty, const QStringList& what) {
    return cli(what + QStringList{"--installation", "1", "--catalogue", catalogue, "--serial", pty,
                                  "--fast", "--yes"});
  }
};

// Progress lines that close a section ("...  ........Ok").
int sectionsDone(const CliRun& r) {
  return int(r.out.filter(QStringLiteral("  ........Ok")).size());
}

} // namespace

TEST_F(TransferCli, ReceiveAndSendEverything) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun rx = transfer(sim.pty, {"receive", "--all"});
  ASSERT_EQ(rx.code, 0) << rx.err.toStdString();
  EXPECT_EQ(rx.out.last(), QStringLiteral("Operazione conclusa con successo"));
  EXPECT_EQ(sectionsDone(rx), 60) << "every section but the event log, 48 and 49 included";
  EXPECT_EQ(rx.out.first(), QStringLiteral("Configuration: Periferal part:  1"));
  EXPECT_TRUE(rx.err.contains(QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?")));

  const CliRun tx = transfer(sim.pty, {"send", "--all"});
  ASSERT_EQ(tx.code, 0) << tx.err.toStdString();
  EXPECT_EQ(tx.out.last(), QStringLiteral("Operazione conclusa con successo"));

  const CliRun page = transfer(sim.pty, {"receive", "--page", "3"});
  EXPECT_EQ(page.code, 0);
  EXPECT_EQ(page.out, (QStringList{"Configuration: Periferal part:  1",
                                   "Configuration: Periferal part:  2  ........Ok",
                                   "Operazione conclusa con successo"}));
  EXPECT_NE(transfer(sim.pty, {"receive", "--page", "13"}).code, 0) << "page TEST has no transfer";
}

TEST_F(TransferCli, ReceiveCompletesThroughDroppedAndCorruptedAnswers) {
  SimProgram sim({"--drop", "0.05", "--corrupt", "0.05", "--seed", "7"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun rx = transfer(sim.pty, {"receive", "--all"});
  ASSERT_EQ(rx.code, 0) << rx.err.toStdString() << rx.out.join('\n').toStdString();
  EXPECT_EQ(rx.out.last(), QStringLiteral("Operazione conclusa con successo"));
  EXPECT_EQ(sectionsDone(rx), 60);
  EXPECT_GT(rx.out.count(QStringLiteral("retry to send...")), 10);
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
  for (const char* what : {"receive", "send"}) {
    const CliRun r = transfer(sim.pty, {what, "--all"});
    EXPECT_NE(r.code, 0) << what;
    ASSERT_GE(r.out.size(), 5) << what;
    EXPECT_EQ(r.out.mid(r.out.size() - 5),
              (QStringList{"La centrale non risponde!!!", "1) Controllare il collegamento seriale.",
                           "2) Aumentare il valore di timeout se necessario.",
                           "3) Abilitare la telegestione sulla centrale.",
                           "4) Assicurarsi di essere uscito dal menù della centrale."}))
        << what;
    EXPECT_EQ(digest(catalogue), before) << what;
  }
}

TEST_F(TransferCli, StatusLogAndTestCommands) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const CliRun st = transfer(sim.pty, {"status", "--watch", "--count", "2"});
  EXPECT_EQ(st.code, 0) << st.err.toStdString();
  EXPECT_EQ(st.out.count(QStringLiteral("Ver. FW: 2.10 HW: 1.00")), 2);
  EXPECT_EQ(st.out.last(), QStringLiteral("Operazione conclusa con successo"));

  const QString csv = dir.filePath("eventi.csv");
  const CliRun log = transfer(sim.pty, {"log", "--csv", csv});
  EXPECT_EQ(log.code, 0) << log.err.toStdString();
  // The progress and the end message, then the decoded log as a table (here only its header).
  const qsizetype end = log.out.indexOf(QStringLiteral("Operazione conclusa con successo"));
  ASSERT_GE(end, 1) << log.out.join('\n').toStdString();
  EXPECT_EQ(log.out[end - 1], QStringLiteral("Log Events Part:  143  ........Ok"));
  EXPECT_EQ(log.out.mid(end + 1).size(), 1);
  EXPECT_TRUE(log.out.value(end + 1).startsWith(QStringLiteral("N°  DATA/ORA")));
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
  EXPECT_EQ(ok.out.first(), QStringLiteral("Configuration: Varie Parameters part:  1  ........Ok"));
}
