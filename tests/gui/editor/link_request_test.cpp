// A transfer asked for before any link is chosen: the connection dialog comes up, and the
// request runs once a link is opened through it, without being asked for again; closing the
// dialog without a link drops it. The windows are the ones the workspace builds, the panel the
// demo folder's simulated one.
#include "app/fixture.h"

#include "gui/transfer/connection_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

using namespace fixture;

namespace {

using gui::editor::MainWindow;

struct LinkRequestTest : SessionTest {
  void SetUp() override {
    prepare({{QStringLiteral("Rossi"), 3}});
    startSession(true);
    openInstallation(0);
  }
  void TearDown() override {
    // Whatever ran is stopped and over before the windows go.
    if (QAction* live = main().findAction(QStringLiteral("Action4")); live->isChecked())
      live->trigger();
    if (main().session().attached()) main().session().scheduler().cancel();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !running(); }, 60000));
  }
  // A fresh workspace on the same catalogue: no link chosen yet.
  void restart() {
    TearDown();
    gridCheck.reset();
    session.reset();
    SetUp();
  }
  gui::transfer::ConnectionDialog& com() { return *main().connectionDialog(); }
  bool running() {
    session::PanelSession& s = main().session();
    return s.busy() || main().checkedTransferRunning() || main().comparing();
  }
  void choose(const char* link) {
    auto* list = com().findChild<QComboBox*>();
    ASSERT_TRUE(list);
    const int at = list->findText(QString::fromLatin1(link));
    ASSERT_GE(at, 0) << link;
    list->setCurrentIndex(at);
  }
  void click(const char* button) {
    auto* b = com().findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Triggers the action as the toolbar or menu does, on page `page`.
  void ask(const char* action, int page) {
    main().pageControl()->setCurrentIndex(page);
    QApplication::processEvents();
    QAction* a = main().findAction(QString::fromLatin1(action));
    ASSERT_TRUE(a) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
};

struct Request {
  const char* name;
  const char* action;
  int page;
};

const Request kRequests[] = {
    {"Ricevi tutto", "Action5", MainWindow::kPageParams},
    {"Invia tutto", "Action6", MainWindow::kPageParams},
    {"Ricevi Pagina", "Action18", MainWindow::kPageParams},
    {"Invia Pagina", "Action8", MainWindow::kPageParams},
    {"Aggiorna Eventi", "Action13", MainWindow::kPageEvents},
    {"CONNETTI TEST", "Action4", MainWindow::kPageTest},
    {"Confronta con centrale", "ActionConfronta", MainWindow::kPageParams},
};

TEST_F(LinkRequestTest, ARequestWithNoLinkRunsOnceALinkIsChosen) {
  for (const Request& r : kRequests) {
    SCOPED_TRACE(r.name);
    restart();
    prompter.clear();
    ask(r.action, r.page);
    ASSERT_TRUE(com().isVisible()) << "the connection dialog is not shown";
    EXPECT_FALSE(running());
    EXPECT_TRUE(prompter.informations.isEmpty()) << prompter.informations.join('\n').toStdString();
    choose("SIMULATORE");
    click("Connect");
    EXPECT_FALSE(com().isVisible());
    EXPECT_TRUE(running() || main().session().scheduler().active()) << "the request was dropped";
    // Asked once: the overwrite question of a receive is not put again.
    EXPECT_LE(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  }
}

TEST_F(LinkRequestTest, ClosingTheDialogWithoutALinkDropsTheRequest) {
  const char* closings[] = {"Button1", "escape", "empty choice"};
  for (const char* closing : closings) {
    SCOPED_TRACE(closing);
    restart();
    ask("Action5", MainWindow::kPageParams);
    ASSERT_TRUE(com().isVisible());
    if (QByteArray(closing) == "escape") {
      QTest::keyClick(&com(), Qt::Key_Escape);
    } else if (QByteArray(closing) == "empty choice") {
      choose("");
      click("Connect");
    } else {
      choose("SIMULATORE");
      click(closing);
    }
    EXPECT_FALSE(com().isVisible());
    // The link opened later through "Setup" carries nothing asked for before.
    main().findAction(QStringLiteral("ActionSetup"))->trigger();
    ASSERT_TRUE(com().isVisible());
    choose("SIMULATORE");
    click("Connect");
    QApplication::processEvents();
    EXPECT_FALSE(running());
  }
}

} // namespace
