// Transfers started from the main window through the connection dialog, against the
// velmora-panel-sim program on a real pseudo-terminal; in the program's workspace they run on
// the panel session it built.
#include "window_rig.h"

#include "app/fixture.h"

#include "gui/transfer/progress_dialog.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "programming/scheduler.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora::gui::editor::test {

using gui::transfer::ConnectionDialog;
namespace {

const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");

struct SimProgram {
  QProcess p;
  QString pty;
  explicit SimProgram(const QStringList& extra) {
    p.start(kBin + "velmora-panel-sim", QStringList{"--pty", "--baud", "115200", "--turnaround",
                                                    "1", "--model", "3", "--code", "258314"} +
                                            extra);
    if (p.waitForReadyRead(30000)) pty = QString::fromUtf8(p.readLine()).trimmed();
  }
  ~SimProgram() {
    p.terminate();
    p.waitForFinished(5000);
  }
};

QByteArray dump(const QString& catalogue) {
  QProcess p;
  p.start(kBin + "velmora-cli", {"dump", "--installation", "1", "--catalogue", catalogue});
  p.waitForFinished(60000);
  return p.readAllStandardOutput();
}

struct WindowTransfer : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override {
    if (!std::filesystem::exists((kBin + "velmora-panel-sim").toStdString()) ||
        !std::filesystem::exists((kBin + "velmora-cli").toStdString()))
      GTEST_SKIP() << "velmora-panel-sim and velmora-cli are not built";
  }
  // The connection dialog, as the installer uses it: the pty, "fast", OK.
  void connect(WindowRig& r, const QString& pty) {
    ConnectionDialog& d = r.com();
    d.show();
    d.setLinkChoice(pty);
    d.findChild<QRadioButton*>(QStringLiteral("RadioFast"))->setChecked(true);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Connect")), Qt::LeftButton);
  }
};

// The same, with the windows of the program as its workspace builds them.
struct ProgramTransfer : fixture::SessionTest {
  void SetUp() override {
    if (!std::filesystem::exists((kBin + "velmora-panel-sim").toStdString()))
      GTEST_SKIP() << "velmora-panel-sim is not built";
  }
  ConnectionDialog& com() { return *main().connectionDialog(); }
  void connect(const QString& pty) {
    ConnectionDialog& d = com();
    d.show();
    d.setLinkChoice(pty);
    d.findChild<QRadioButton*>(QStringLiteral("RadioFast"))->setChecked(true);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Connect")), Qt::LeftButton);
  }
};

TEST_F(WindowTransfer, ReceiveAndSendEverythingMatchTheCommandLine) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  WindowRig r(3, false);
  const QString before = dir.filePath("before.cds");
  ASSERT_TRUE(model::saveCatalogueFile(r.dm, before));
  const QString cli = dir.filePath("cli.cds");
  ASSERT_TRUE(QFile::copy(before, cli));

  connect(r, sim.pty);
  EXPECT_TRUE(r.prompter.warnings.isEmpty()) << r.prompter.warnings.join('\n').toStdString();
  EXPECT_FALSE(r.com().isVisible());
  // Ticks of a 10 ms timer on the window thread count how often the window got its turn.
  int ticks = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
  beat.start(10);
  r.w->receiveAll();
  ASSERT_TRUE(r.waitIdle(120000));
  // "Verifica trasferimenti" is on unless turned off: every page read twice.
  EXPECT_EQ(r.prompter.informations,
            QStringList{"Operazione conclusa con successo\r\nDati verificati: 481 pagine in 962 "
                        "letture."});
  EXPECT_EQ(r.scheduler().lastEndState(), programming::kEndMarker);
  // How often it got its turn is a figure for the benchmarks (gui_transfer_responsiveness);
  // here only that it got it while the receive ran.
  EXPECT_GT(ticks, 0) << "the window kept handling events during the receive";

  const QString gui = dir.filePath("gui.cds");
  ASSERT_TRUE(model::saveCatalogueFile(r.dm, gui));
  QProcess p;
  p.start(kBin + "velmora-cli", {"receive", "--all", "--installation", "1", "--catalogue", cli,
                                 "--serial", sim.pty, "--fast", "--yes"});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().right(800).toStdString();
  const QByteArray guiTables = dump(gui);
  EXPECT_FALSE(guiTables.isEmpty());
  EXPECT_EQ(guiTables, dump(cli)) << "the window received what the command line receives";
  EXPECT_NE(guiTables, dump(before));

  r.prompter.clear();
  r.w->setVerifyTransfers(false);
  r.w->sendAll();
  ASSERT_TRUE(r.waitIdle(120000));
  EXPECT_EQ(r.prompter.informations, QStringList{"Operazione conclusa con successo"});
  EXPECT_TRUE(r.prompter.warnings.isEmpty());
}

TEST_F(WindowTransfer, SilentPanelEndsWithTheNoAnswerMessage) {
  SimProgram sim({"--drop", "1"});
  ASSERT_FALSE(sim.pty.isEmpty());
  WindowRig r(3, false);
  connect(r, sim.pty);
  // A full retry budget, as after an earlier exchange.
  r.scheduler().refillRetries(link::kSerialRetryBudget);
  int ticks = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
  beat.start(10);
  r.w->sendAll();
  ASSERT_TRUE(r.waitIdle(60000));
  EXPECT_EQ(r.scheduler().lastEndState(), programming::kEndNoAnswer);
  ASSERT_EQ(r.prompter.warnings.size(), 1);
  EXPECT_TRUE(r.prompter.warnings[0].startsWith(QStringLiteral("La centrale non risponde!!!")));
  // Four tries of 5 s each: the window was never left waiting.
  EXPECT_GT(ticks, 0);
}

// "Verifica trasferimenti" and "Invia modifiche": a verified receive in passes through the
// transfer driver, then only the page of an edited user name sent and read back; the window
// keeps its turn throughout, and a damaged answer checks "Verifica trasferimenti" by itself.
TEST_F(ProgramTransfer, VerifiedTransfersAndSendingOnlyWhatChanged) {
  SimProgram sim({"--log"});
  ASSERT_FALSE(sim.pty.isEmpty());
  // The program as it runs: its workspace on a folder, the installation opened from the
  // catalogue; the panel image is kept beside the working catalogue.
  prepare({{QStringLiteral("Rossi"), 3}});
  startSession();
  openInstallation(0);
  const QString catalogue = workingFile();
  MainWindow* w = &main();
  // The window's transfers run on the one panel session the workspace built.
  ASSERT_EQ(&w->session(), session->panelSession());
  QSignalSpy checkedEnds(session->panelSession(), &velmora::session::PanelSession::checkedEnded);
  QAction* verify = w->findAction(QStringLiteral("ActionVerifica"));
  QAction* changed = w->findAction(QStringLiteral("ActionInviaModifiche"));
  ASSERT_TRUE(verify && changed);
  EXPECT_TRUE(verify->isCheckable());
  EXPECT_TRUE(verify->isChecked()) << "a new settings file: transfers are verified";
  verify->setChecked(false);
  auto idle = [&] {
    return spinUntil(
        [&] {
          return !com().session().driver().busy() && !w->checkedTransferRunning() &&
                 !w->editingLocked();
        },
        120000);
  };
  auto writes = [&] {
    sim.p.waitForReadyRead(200);
    QStringList out;
    for (const QString& line : QString::fromUtf8(sim.p.readAllStandardOutput()).split('\n'))
      if (line.endsWith(QStringLiteral(", write"))) out << line;
    return out;
  };

  connect(sim.pty);
  changed->trigger(); // no image of the panel yet: nothing is sent
  EXPECT_FALSE(com().session().driver().busy());
  ASSERT_EQ(prompter.warnings.size(), 1);
  EXPECT_TRUE(prompter.warnings[0].startsWith("Nessuna immagine della centrale"));
  w->sendAll();
  ASSERT_TRUE(idle());
  EXPECT_FALSE(QFile::exists(catalogue + ".pages")) << "a plain send makes no image";
  // A plain receive keeps the panel image too, as the command line does.
  prompter.answerYes = true;
  w->receiveAll();
  ASSERT_TRUE(idle());
  EXPECT_TRUE(QFile::exists(catalogue + ".pages"));
  QFile::remove(catalogue + ".pages");

  prompter.clear();
  verify->setChecked(true);
  int ticks = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
  beat.start(10);
  const qsizetype endsBefore = checkedEnds.count();
  w->receiveAll();
  ASSERT_TRUE(idle());
  EXPECT_EQ(checkedEnds.count(), endsBefore + 1) << "both passes were one checked transfer of "
                                                    "the workspace's session";
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  ASSERT_EQ(prompter.informations.size(), 1) << "one message for all the passes";
  EXPECT_EQ(prompter.informations[0],
            "Operazione conclusa con successo\r\nDati verificati: 481 pagine in 962 letture.");
  EXPECT_GT(ticks, 0) << "the window kept handling events during both passes";
  EXPECT_TRUE(QFile::exists(catalogue + ".pages"));

  engine::DataSet& users = session->dm()[model::Ds::Utenti];
  ASSERT_TRUE(users.locate(model::f::Utenti::ID, engine::Value(qint32(5))));
  users.edit();
  users.setString(model::f::Utenti::Nome, QStringLiteral("MARIO ROSSI"));
  users.post();
  writes();
  prompter.clear();
  changed->trigger();
  ASSERT_TRUE(idle());
  EXPECT_EQ(writes(), QStringList{"command 24, page 1, write"});
  ASSERT_EQ(prompter.informations.size(), 1);
  EXPECT_EQ(prompter.informations[0], "Operazione conclusa con successo\r\nDati verificati: 1 "
                                      "pagina riletta uguale a quella inviata.");

  // A panel that keeps its old contents on that page: the window names it.
  SimProgram deaf({"--ignore-writes", "24:4"});
  connect(deaf.pty);
  users.locate(model::f::Utenti::ID, engine::Value(qint32(17)));
  users.edit();
  users.setString(model::f::Utenti::Nome, QStringLiteral("ANNA VERDI"));
  users.post();
  prompter.clear();
  w->sendPage(); // page 0: users
  ASSERT_TRUE(idle());
  EXPECT_TRUE(prompter.informations.isEmpty());
  EXPECT_EQ(prompter.warnings, QStringList{"La centrale non contiene quanto inviato:\r\n"
                                           "  24 (nomi utenti) pagina 4"});

  // A verified receive stopped half-way puts nothing into the configuration, and says so.
  prompter.clear();
  w->receiveAll();
  ASSERT_TRUE(spinUntil([&] { return com().session().scheduler().pagesDone() > 20; }, 60000));
  emit w->progressDialog()->cancelRequested();
  ASSERT_TRUE(idle());
  EXPECT_EQ(prompter.warnings, QStringList{"Trasferimento interrotto dall'utente.\r\n"
                                           "Nessuna pagina è stata scritta nella "
                                           "configurazione."});
  ASSERT_TRUE(users.locate(model::f::Utenti::ID, engine::Value(qint32(17))));
  EXPECT_EQ(users.asString(model::f::Utenti::Nome), QStringLiteral("ANNA VERDI"));

  // A noisy line: the next transfers verify by themselves.
  verify->setChecked(false);
  SimProgram noisy({"--corrupt", "0.3", "--seed", "2"});
  connect(noisy.pty);
  w->receivePage();
  ASSERT_TRUE(idle());
  EXPECT_TRUE(verify->isChecked());
}

// "Verifica trasferimenti" starts ticked, so "Ricevi tutto" reads every page until two reads
// agree; the installer's choice outlives the session (the settings file). "Invia modifiche" to
// a panel that does not hold the image (another panel) stops before writing anything.
TEST_F(ProgramTransfer, VerifiedByDefaultRememberedAndStaleImageStopsChangedSend) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  prepare({{QStringLiteral("Rossi"), 3}});
  startSession();
  openInstallation(0);
  MainWindow* w = &main();
  QAction* verify = w->findAction(QStringLiteral("ActionVerifica"));
  ASSERT_TRUE(verify);
  EXPECT_TRUE(verify->isChecked());
  auto idle = [&] {
    return spinUntil(
        [&] {
          return !com().session().driver().busy() && !w->checkedTransferRunning() &&
                 !w->editingLocked();
        },
        120000);
  };
  connect(sim.pty);
  prompter.answerYes = true;
  w->sendAll(); // a panel programmed by the tool, read back
  ASSERT_TRUE(idle());
  prompter.clear();
  w->receiveAll();
  ASSERT_TRUE(idle());
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  // A page read once that equals the image of the verified send is agreed: only the pages a
  // send does not write (and the panel's clock, should it move on) are read twice.
  ASSERT_EQ(prompter.informations.size(), 1);
  const QString done = prompter.informations[0];
  const QString head =
      QStringLiteral("Operazione conclusa con successo\r\nDati verificati: 481 pagine in ");
  ASSERT_TRUE(done.startsWith(head)) << done.toStdString();
  const int reads = done.mid(head.size()).section(u' ', 0, 0).toInt();
  EXPECT_GE(reads, 481);
  EXPECT_LE(reads, 490) << done.toStdString();

  SimProgram other({"--log"});
  ASSERT_FALSE(other.pty.isEmpty());
  connect(other.pty);
  prompter.clear();
  w->findAction(QStringLiteral("ActionInviaModifiche"))->trigger();
  ASSERT_TRUE(idle());
  ASSERT_EQ(prompter.warnings.size(), 1);
  EXPECT_TRUE(prompter.warnings[0].startsWith(
      "La centrale non contiene quanto letto l'ultima volta: eseguire prima \"Ricevi tutto\".\r\n"
      "Nulla è stato inviato.\r\n"))
      << prompter.warnings[0].toStdString();
  other.p.waitForReadyRead(200);
  EXPECT_FALSE(other.p.readAllStandardOutput().contains(", write"));

  verify->setChecked(false);
  // The edit lock is lifted on the turn of the event loop after the transfer's end.
  ASSERT_TRUE(spinUntil([&] { return !w->editingLocked(); }));
  ASSERT_TRUE(session->exitRoutine());
  session.reset();
  startSession();
  openInstallation(0);
  EXPECT_FALSE(main().findAction(QStringLiteral("ActionVerifica"))->isChecked())
      << "the installer's choice is kept";
}

} // namespace
} // namespace velmora::gui::editor::test
