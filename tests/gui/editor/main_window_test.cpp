// The main window driven offscreen: actions, their enabling by page, the hidden toggles and
// transfers against the in-process simulated panel.
#include "window_rig.h"

#include "gui/transfer/progress_dialog.h"
#include "gui/transfer/trace_window.h"
#include "link/link_thread.h"
#include "programming/scheduler.h"
#include "sim/demo_link.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace velmora::gui::editor::test {

using gui::transfer::ProgressDialog;
using gui::transfer::TraceWindow;
using sim::DemoPanelLink;
namespace {

using programming::kEndCancelled;
using programming::kEndMarker;

// Serialises the data module's catalogue into packet bytes, so two snapshots can be compared byte
// for byte to prove a declined receive left the open configuration untouched.
QByteArray catalogueBytes(model::DataModule& dm) {
  return packet::writeCdsBinary(model::catalogueToPacket(dm));
}

// Returns how many requests the simulated panel has served, or 0 while no simulator link is
// attached. It assumes the simulator link is a ThreadedLink wrapping a DemoPanelLink. The counter
// is read inside runAndWait on the session's link thread, where the panel is served, instead of on
// the test's thread.
int simRequests(WindowRig& r) {
  auto* link = static_cast<link::ThreadedLink*>(r.com().session().simulatorLink());
  if (!link) return 0;
  int n = 0;
  r.com().session().linkThread()->runAndWait(
      [&] { n = static_cast<DemoPanelLink&>(link->inner()).panel().requests(); });
  return n;
}

TEST(MainWindow, PagesCaptionsAndActions) {
  WindowRig r;
  QTabWidget* pc = r.w->pageControl();
  // The count is asserted first so that tab indexes 13, 14 and 18 below are known to be in range.
  ASSERT_EQ(pc->count(), 19);
  EXPECT_EQ(pc->tabText(13), QStringLiteral("TEST"));
  EXPECT_EQ(pc->tabText(18), QStringLiteral("PRIORITA' VETTORI"));
  EXPECT_FALSE(pc->isTabVisible(14)) << "PSTN is hidden at start-up";
  // Captions, hints and shortcuts of the transfer actions.
  const struct {
    const char* a;
    const char* caption;
    const char* hint;
    // A default-constructed QKeySequence, as on the exit row, requires the action to have no
    // shortcut at all.
    QKeySequence key;
  } rows[] = {
      {kReceiveAllAction, "&Ricevi tutto", "Ricevi tutto", QKeySequence("Ctrl+Alt+S")},
      {kSendAllAction, "&Invia tutto", "Invia tutto", QKeySequence("Ctrl+Alt+A")},
      {kReceivePageAction, "Ricevi &Pagina", "Ricevi Pagina", QKeySequence("Ctrl+Alt+W")},
      {kSendPageAction, "Invia P&agina", "Invia Pagina", QKeySequence("Ctrl+Alt+Q")},
      {kExitAction, "&Esci", "ESCI", QKeySequence()},
  };
  // ASSERT stops at the first missing action, because the checks that follow would dereference a
  // null pointer.
  for (const auto& row : rows) {
    QAction* a = r.act(row.a);
    ASSERT_TRUE(a) << row.caption;
    EXPECT_EQ(a->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(a->shortcut(), row.key) << row.caption;
  }
}

TEST(MainWindow, EnablingRuleFollowsThePage) {
  WindowRig r;
  const char* const transfers[] = {kReceiveAllAction, kSendAllAction, kReceivePageAction,
                                   kSendPageAction};
  const struct {
    int page;
    bool test, transfer;
  } rows[] = {{13, true, false}, {15, false, false}, {0, false, true}, {16, false, true}};
  for (const auto& row : rows) {
    r.w->pageControl()->setCurrentIndex(row.page);
    EXPECT_EQ(r.act(kLiveStatusAction)->isEnabled(), row.test) << row.page;
    for (const char* a : transfers) EXPECT_EQ(r.act(a)->isEnabled(), row.transfer) << row.page;
  }
}

TEST(MainWindow, TransferActionsDoNothingOnTheEventsPage) {
  WindowRig r;
  r.useSimulator();
  r.w->pageControl()->setCurrentIndex(MainWindow::kPageEvents);
  r.w->receiveAll();
  r.w->sendAll();
  r.w->receivePage();
  r.w->sendPage();
  // The shortcuts are the same ones PagesCaptionsAndActions binds, so both the slot path and the
  // keyboard path are shown to be inert on the events page.
  for (const char* key : {"Ctrl+Alt+S", "Ctrl+Alt+A", "Ctrl+Alt+W", "Ctrl+Alt+Q"})
    QTest::keySequence(r.w.get(), QKeySequence(QString::fromLatin1(key)));
  QApplication::processEvents();
  EXPECT_FALSE(r.com().session().driver().busy());
  EXPECT_TRUE(r.prompter.questions.isEmpty());
  EXPECT_EQ(simRequests(r), 0);
}

TEST(MainWindow, ReceiveAllAnsweredNoSendsAndChangesNothing) {
  WindowRig r;
  r.useSimulator();
  const QByteArray before = catalogueBytes(r.dm);
  // The prompter answers No to the overwrite question, so the receive must stop before any request
  // reaches the panel.
  r.prompter.answerYes = false;
  QTest::keySequence(r.w.get(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
  QApplication::processEvents();
  EXPECT_EQ(r.prompter.questions,
            QStringList{QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?")});
  // A stray Return answers No: the open configuration is not overwritten.
  EXPECT_EQ(r.prompter.defaults, QList<model::Answer>{model::Answer::No});
  EXPECT_FALSE(r.com().session().driver().busy());
  // Waiting for idle before counting means a request that was still queued would show up in the
  // count.
  r.waitIdle();
  EXPECT_EQ(simRequests(r), 0);
  EXPECT_EQ(catalogueBytes(r.dm), before);
}

TEST(MainWindow, LeavingTheTestPageStopsLiveStatus) {
  WindowRig r;
  r.useSimulator();
  r.w->pageControl()->setCurrentIndex(MainWindow::kPageTest);
  QAction* live = r.act(kLiveStatusAction);
  live->trigger();
  ASSERT_TRUE(live->isChecked());
  // Two whole status reads (7 pages each) and the window still answering in between.
  ASSERT_TRUE(spinUntil([&] { return simRequests(r) >= 15; }));
  EXPECT_TRUE(r.com().session().driver().busy());
  EXPECT_TRUE(r.w->animationRunning()) << "the connection animation runs while connected";
  EXPECT_EQ(r.w->mode(), WindowMode::LiveStatus);
  EXPECT_EQ(r.w->statusText(0), QStringLiteral("CONNESSO"));
  EXPECT_TRUE(live->isEnabled()) << "it can be switched off";
  EXPECT_FALSE(r.act(kReceiveAllAction)->isEnabled());
  // Leaving the TEST page must uncheck live status by itself. The session then ends normally with
  // kEndMarker and a success message, not as a cancellation.
  r.w->pageControl()->setCurrentIndex(0);
  EXPECT_FALSE(live->isChecked());
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), kEndMarker);
  EXPECT_EQ(r.prompter.informations.value(0), QStringLiteral("Operazione conclusa con successo"));
  EXPECT_FALSE(r.w->animationRunning());
  EXPECT_EQ(r.w->statusText(0), QStringLiteral("DISCONNESSO"));
  EXPECT_EQ(r.w->statusText(4), QStringLiteral("ID:3"));
}

TEST(MainWindow, HiddenTogglesShowAndHideAgain) {
  // Ctrl+Shift+F9 shows the cloud group of page 16, which the page builder makes: checked in
  // window_wiring_test.cpp on the program's window.
  WindowRig r;
  EXPECT_FALSE(r.w->debugMenu()->menuAction()->isVisible());
  // Ctrl+Shift+F8 reveals the debug menu. Ctrl+Shift+F10 below toggles the test-receive action on
  // each press, so two presses return it to hidden.
  QTest::keyClick(r.w.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(r.w->debugMenu()->menuAction()->isVisible());
  QAction* testRx = r.w->findAction(QStringLiteral("ActionTestRicevi"));
  EXPECT_FALSE(testRx->isVisible());
  QTest::keyClick(r.w.get(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(testRx->isVisible());
  QTest::keyClick(r.w.get(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(testRx->isVisible());
}

TEST(MainWindow, ReceivePageThroughTheSimulatorEndsWithSuccess) {
  WindowRig r;
  r.useSimulator();
  r.w->pageControl()->setCurrentIndex(3); // PERIFERICHE: commands 0, 1, 2
  r.w->receivePage();
  EXPECT_TRUE(r.com().session().driver().busy());
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), kEndMarker);
  // Verified by default: the log-in and the status once, then the two section pages again.
  EXPECT_EQ(r.prompter.informations,
            QStringList{"Operazione conclusa con successo\r\nDati verificati: 2 pagine in 4 "
                        "letture."});
  EXPECT_EQ(r.scheduler().pagesDone(), r.scheduler().pagesTotal());
  // 13 requests in all: 1 log-in, 7 status pages and 2 section pages on the first pass, then 3 on
  // the verifying pass, which logs in again and re-reads the two pages. This matches the "2 pagine
  // in 4 letture" message.
  EXPECT_EQ(simRequests(r), 1 + 7 + 2 + 3);
  EXPECT_TRUE(r.act(kReceiveAllAction)->isEnabled());
  EXPECT_TRUE(r.act(kCatalogueAction)->isEnabled());
}

TEST(MainWindow, AnnullaEndsAfterThePageUnderWayAsAFailure) {
  WindowRig r;
  r.useSimulator();
  r.w->receiveAll();
  ProgressDialog* dlg = r.w->progressDialog();
  // Waiting for 12 finished pages puts the cancel click in the middle of the receive, so the check
  // below that pagesDone stays under pagesTotal is meaningful.
  ASSERT_TRUE(spinUntil([&] { return r.scheduler().pagesDone() >= 12; }));
  EXPECT_TRUE(dlg->isVisible());
  // Each bar says what it measures: the whole transfer by pages, the section under way.
  EXPECT_TRUE(dlg->sectionText().startsWith(QStringLiteral("Sezione ")));
  EXPECT_TRUE(dlg->sectionText().contains(QStringLiteral(": pagina ")))
      << dlg->sectionText().toStdString();
  EXPECT_TRUE(dlg->pagesText().startsWith(QStringLiteral("Totale: pagina ")));
  EXPECT_TRUE(dlg->pagesText().endsWith(QStringLiteral(" di %1").arg(r.scheduler().pagesTotal())))
      << dlg->pagesText().toStdString();
  // The overall bar's maximum equals pagesTotal, so that bar counts pages rather than percent.
  EXPECT_EQ(dlg->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->maximum(),
            r.scheduler().pagesTotal());
  // close() returning false shows the dialog refuses to close while the transfer runs. Only
  // AnnullaBtn ends it.
  EXPECT_FALSE(dlg->close()) << "the dialog stays while the transfer runs";
  EXPECT_EQ(r.w->mode(), WindowMode::Transferring);
  for (const char* a : {kReceiveAllAction, kSendChangedAction, kCatalogueAction, kExitAction})
    EXPECT_FALSE(r.act(a)->isEnabled()) << a;
  const int lines = dlg->list()->count();
  EXPECT_EQ(dlg->list()->currentRow(), lines - 1) << "the last line is selected";
  // The cancel must end the transfer as kEndCancelled, with exactly one warning mentioning
  // "interrotto". It must also hide the dialog and bring the window back to Idle with its actions
  // re-enabled.
  QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("AnnullaBtn")), Qt::LeftButton);
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), kEndCancelled);
  ASSERT_EQ(r.prompter.warnings.size(), 1);
  EXPECT_TRUE(r.prompter.warnings[0].contains(QStringLiteral("interrotto")));
  EXPECT_LT(r.scheduler().pagesDone(), r.scheduler().pagesTotal());
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(r.act(kReceiveAllAction)->isEnabled());
  EXPECT_EQ(r.w->mode(), WindowMode::Idle);
}

TEST(MainWindow, TraceWindowListsFramesOnlyWhileVisibleAndStaysBounded) {
  WindowRig r;
  r.useSimulator();
  TraceWindow* trace = r.w->traceWindow();
  // A cap of 100 lines is well below what a verified page receive produces, so the second receive
  // must hit it.
  trace->setMaxLines(100);
  r.w->pageControl()->setCurrentIndex(3);
  r.w->receivePage();
  ASSERT_TRUE(r.waitIdle());
  // The first receive ran while the trace window was hidden, so an empty list shows frames are
  // only recorded while it is visible.
  EXPECT_EQ(trace->list()->count(), 0) << "nothing is traced while the window is hidden";

  // The debug menu must be revealed before ActionDebug can show the trace window.
  QTest::keyClick(r.w.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  r.w->findAction(QStringLiteral("ActionDebug"))->setChecked(true);
  ASSERT_TRUE(trace->isVisible());
  r.w->receivePage();
  ASSERT_TRUE(r.waitIdle());
  // Exactly 100 rows after a longer exchange shows the cap held. The last row being a checksum
  // line shows the most recent frames end the list.
  EXPECT_EQ(trace->list()->count(), 100);
  EXPECT_TRUE(trace->list()->item(99)->text().startsWith(QStringLiteral("CHKSUM Calcolato: ")));
  const QStringList heads = [&] {
    QStringList h;
    for (int i = 0; i < trace->list()->count(); ++i) h << trace->list()->item(i)->text();
    return h;
  }();
  EXPECT_TRUE(heads.contains(
      QStringLiteral("------------------------------- RX ----------------------------------")));
}

TEST(MainWindow, TestReceiveAsksForTheCommandAndRefusesBadNumbers) {
  WindowRig r;
  r.useSimulator();
  // "63" is refused with the bad-command warning after the input prompt, and no transfer starts.
  r.prompter.textAnswer = QStringLiteral("63");
  r.w->testTransfer(false);
  EXPECT_EQ(r.prompter.inputs, QStringList{"Programma di test|Digita numero di comando"});
  EXPECT_EQ(r.prompter.warnings.value(0), programming::badTestCommandMessage());
  EXPECT_FALSE(r.com().session().driver().busy());
  // Clearing the prompter makes the second run's records start empty, so the checks below see only
  // that run.
  r.prompter.clear();
  r.prompter.textAnswer = QStringLiteral("29");
  r.w->testTransfer(false);
  // An accepted command reads a single page, so the progress list holds exactly one "Ok" line.
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), kEndMarker);
  ASSERT_EQ(r.w->progressDialog()->list()->count(), 1);
  EXPECT_EQ(r.w->progressDialog()->list()->item(0)->text(),
            QStringLiteral("Configurazione: parametri vari, parte:  1  ........Ok"));
}

} // namespace
} // namespace velmora::gui::editor::test

namespace velmora::gui::editor::test {
namespace {

TEST(MainWindow, GridColumnsShareTheSpareWidthButNeverShrinkBelowTheirDesign) {
  WindowRig r;
  QStandardItemModel items(3, 3);
  auto* grid = new QTableView(r.w->page(0));
  r.w->page(0)->layout()->addWidget(grid);
  grid->setModel(&items);
  grid->setColumnWidth(0, 40);
  grid->setColumnWidth(1, 100);
  grid->setColumnWidth(2, 60);
  r.w->hide();
  r.w->show(); // grids are prepared when the window is shown
  QApplication::processEvents();
  // The spare width is the viewport width less the three designed widths and 3. For example, a
  // 503-pixel viewport leaves 300 spare. Column 0 then stays 40, column 1 becomes 250 and column 2
  // becomes 210.
  const int spare = grid->viewport()->width() - (40 + 100 + 60 + 3);
  // More than 100 spare pixels makes a halved share large enough to tell apart from the designed
  // widths.
  ASSERT_GT(spare, 100);
  EXPECT_EQ(grid->columnWidth(0), 40) << "the first column keeps its width";
  EXPECT_EQ(grid->columnWidth(1), 100 + spare / 2);
  EXPECT_EQ(grid->columnWidth(2), 60 + spare / 2);
  EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(237, 243, 252));
  // Narrower: the columns give back their share, down to their designed widths at most.
  r.w->resize(300, 400);
  QApplication::processEvents();
  const int spare2 = grid->viewport()->width() - (40 + 100 + 60 + 3);
  ASSERT_LT(spare2, spare);
  EXPECT_EQ(grid->columnWidth(1), std::max(100, 100 + spare2 / 2));
  EXPECT_EQ(grid->columnWidth(2), std::max(60, 60 + spare2 / 2));
  r.w->resize(1200, 720);
  QApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(1), 100 + spare / 2) << "and take it again";
  // A column sized by hand keeps that width as its own and shares the spare width from it.
  grid->horizontalHeader()->resizeSection(1, 300);
  r.w->resize(1000, 720);
  QApplication::processEvents();
  const int spare3 = grid->viewport()->width() - (40 + 300 + 60 + 3);
  EXPECT_EQ(grid->columnWidth(1), std::max(300, 300 + spare3 / 2));
  EXPECT_EQ(grid->columnWidth(2), std::max(60, 60 + spare3 / 2));
}

} // namespace
} // namespace velmora::gui::editor::test

namespace velmora::gui::editor::test {
namespace {

TEST(MainWindow, SimulatorLinksComeFromTheFactoryWhenOneIsSet) {
  WindowRig r;
  QList<int> models;
  // The factory records each model number it is asked for and returns its own DemoPanelLink, so
  // the counts below come from the factory's panel.
  r.com().session().setSimulatorFactory([&models](int model) -> std::unique_ptr<link::Link> {
    models << model;
    return std::make_unique<DemoPanelLink>(model, QByteArray("258314"), 0);
  });
  r.useSimulator();
  // useSimulator asks the factory exactly once, for model 3.
  EXPECT_EQ(models, QList<int>{3});
  r.w->pageControl()->setCurrentIndex(3);
  r.w->receivePage();
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), kEndMarker);
  // Verified by default: the second pass logs in again and reads the two section pages again.
  EXPECT_EQ(simRequests(r), 1 + 7 + 2 + 3);
}

} // namespace
} // namespace velmora::gui::editor::test
