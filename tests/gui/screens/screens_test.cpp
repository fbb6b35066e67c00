// The windows on the screen an installer has: tests/CMakeLists.txt runs this program on a
// 1366 x 768 laptop screen and at 200 % on a 1920 x 1080 one (960 x 540 to the windows). Every
// window lies inside the screen's available area, a saved placement from a larger screen is
// brought back onto it, and every page tab of every model can be reached with the mouse.
#include "app/fixture.h"

#include "gui/editor/page_strip.h"
#include "gui/startup/password_dialog.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "gui/transfer/progress_dialog.h"
#include "gui/transfer/trace_window.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

using namespace fixture;

namespace {

QRect availableArea(const QWidget* w) {
  return w->screen()->availableGeometry();
}

// The window, frame included, lies inside the available area of its screen, and its minimum
// size would let it.
::testing::AssertionResult onScreen(QWidget* w) {
  QApplication::processEvents();
  const QRect area = availableArea(w);
  const QRect frame = w->frameGeometry();
  if (!w->isVisible())
    return ::testing::AssertionFailure() << qPrintable(w->objectName()) << " hidden";
  if (!area.contains(frame))
    return ::testing::AssertionFailure()
           << qPrintable(w->objectName()) << " at " << frame.x() << "," << frame.y() << " "
           << frame.width() << "x" << frame.height() << " outside " << area.width() << "x"
           << area.height();
  if (w->minimumWidth() > area.width() || w->minimumHeight() > area.height())
    return ::testing::AssertionFailure() << qPrintable(w->objectName()) << " needs at least "
                                         << w->minimumWidth() << "x" << w->minimumHeight();
  return ::testing::AssertionSuccess();
}

// Clicks the tab of page `index` where the window shows it: the tab lies inside the strip and
// the strip inside the window, and the click opens the page.
::testing::AssertionResult clickTab(gui::editor::MainWindow& w, int index) {
  gui::editor::PageStrip* strip = w.pageStrip();
  QToolButton* tab = strip->tab(index);
  const QString caption = w.pageControl()->tabText(index);
  if (!tab->isVisible())
    return ::testing::AssertionFailure() << qPrintable(caption) << " not shown";
  const QRect inWindow(tab->mapTo(&w, QPoint(0, 0)), tab->size());
  if (!strip->rect().contains(tab->geometry()) || !w.rect().contains(inWindow))
    return ::testing::AssertionFailure()
           << qPrintable(caption) << " at " << inWindow.x() << "," << inWindow.y() << " "
           << inWindow.width() << "x" << inWindow.height() << " outside the window's " << w.width()
           << "x" << w.height();
  QTest::mouseClick(tab, Qt::LeftButton);
  QApplication::processEvents();
  if (w.pageControl()->currentIndex() != index)
    return ::testing::AssertionFailure() << "a click on " << qPrintable(caption) << " left page "
                                         << w.pageControl()->currentIndex() << " current";
  return ::testing::AssertionSuccess();
}

} // namespace

class Screens : public SessionTest {
protected:
  void SetUp() override {
    std::vector<Installation> list;
    for (int model = 1; model <= 7; ++model)
      list.push_back({QStringLiteral("Cliente modello %1").arg(model), model});
    prepare(list);
    startSession();
  }
  // Opens installation `row` from the catalogue, through "ANAGRAFICA" once one is open.
  void open(int row) {
    if (main().isVisible() && !cat().isVisible()) {
      main().findAction(QStringLiteral("Action1"))->trigger();
      QApplication::processEvents();
    }
    openInstallation(row);
  }
};

TEST_F(Screens, EveryWindowLiesInsideTheAvailableArea) {
  EXPECT_TRUE(onScreen(&cat()));
  open(6); // MODEL RUSKA D: the most pages
  EXPECT_TRUE(onScreen(&main()));
  // Placed by nobody before (no placement saved): centred on the screen.
  const QPoint offCentre = main().frameGeometry().center() - availableArea(&main()).center();
  EXPECT_LE(offCentre.manhattanLength(), 16) << offCentre.x() << "," << offCentre.y();

  QWidget* transferWindows[] = {main().connectionDialog(), main().progressDialog(),
                                main().traceWindow()};
  for (QWidget* w : transferWindows) {
    w->show();
    EXPECT_TRUE(onScreen(w));
    w->hide();
  }
  gui::transfer::DifferenceWindow* differences = main().showDifferences({});
  EXPECT_TRUE(onScreen(differences));
  differences->close();

  gui::startup::PasswordDialog password(settings(), prompter);
  password.show();
  EXPECT_TRUE(onScreen(&password));
  password.hide();

  main().findAction(QStringLiteral("Action1"))->trigger();
  EXPECT_TRUE(onScreen(&cat())) << "shown again over the main window";
  cat().newInstallation();
  ASSERT_TRUE(picker().isVisible());
  EXPECT_TRUE(onScreen(&picker()));
  cat().pickerCancel();
}

TEST_F(Screens, SavedPlacementsOffTheScreenAreBroughtBack) {
  open(6);
  const QRect area = availableArea(&main());
  const struct {
    const char* what;
    model::WindowPlacement placement;
  } rows[] = {
      {"saved at 200 % on a larger screen", {0, 0, 2156, 1420}},
      {"partly above and left of the screen", {-300, -200, 900, 500}},
      {"on a second screen no longer there", {area.width() + 400, 100, 700, 400}},
  };
  for (const auto& row : rows) {
    main().applyPlacement(row.placement);
    EXPECT_TRUE(onScreen(&main())) << row.what;
    main().hide();
    main().show();
    EXPECT_TRUE(onScreen(&main())) << row.what << ", shown again";
  }
}

TEST_F(Screens, EveryTabOfEveryModelIsReachableByClick) {
  for (int row = 0; row < 7; ++row) {
    open(row);
    SCOPED_TRACE(master().asString(fv::TipoCentrale).toStdString());
    ASSERT_TRUE(onScreen(&main()));
    QTabWidget* pages = main().pageControl();
    // Every tab in turn, then back from the last to the first: a click never puts a later tab
    // out of reach.
    std::vector<int> order;
    for (int i = 0; i < pages->count(); ++i)
      if (pages->isTabVisible(i)) order.push_back(i);
    const std::vector<int> shown = order;
    order.insert(order.end(), shown.rbegin(), shown.rend());
    for (int i : order) EXPECT_TRUE(clickTab(main(), i));
  }
}
