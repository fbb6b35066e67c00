// The program by keyboard alone, as an installer without a mouse goes through it: every key goes
// to the widget that has the keyboard focus, through the program's own start (password dialog,
// workspace, catalogue window, main window).
#include "app/fixture.h"
#include "app/program.h"

#include "gui/editor/table_model.h"
#include "gui/startup/password_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

using namespace fixture;
using gui::editor::CellKind;
using gui::editor::DataSetTableModel;

namespace {

// A key as the keyboard sends it: to the focused widget (shortcuts first).
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard";
  QTest::keyClick(focus, Qt::Key(key), modifiers);
  QApplication::processEvents();
}

void type(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClicks(focus, text);
}

bool focusIn(const QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == w || w->isAncestorOf(focus));
}

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? QStringLiteral("%1 (%2)").arg(
                     focus->objectName(), QString::fromLatin1(focus->metaObject()->className()))
               : QStringLiteral("nothing");
}

// The grids the installer can see on the current page (sub-pages as they stand).
QList<QTableView*> visibleGrids(gui::editor::MainWindow& w) {
  QList<QTableView*> out;
  for (QTableView* g : w.pageControl()->currentWidget()->findChildren<QTableView*>())
    if (g->isVisible() && g->isEnabled()) out << g;
  return out;
}

} // namespace

TEST_F(SessionTest, KeyboardAloneFromPasswordToSave) {
  prepare({{QStringLiteral("Bianchi"), 1}, {QStringLiteral("Rossi"), 7}});
  app::Program program({folder(), false}, prompter);
  QSignalSpy started(&program, &app::Program::workspaceStarted);
  program.showPasswordDialog();
  ASSERT_NE(program.passwordDialog(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(program.passwordDialog(), 10000));
  type(QStringLiteral("qorvu"));
  press(Qt::Key_Return);
  ASSERT_EQ(started.count(), 1);
  gui::catalogue::CatalogueWindow& catalogue = *program.workspace()->catalogueWindow();
  gui::editor::MainWindow& w = *program.workspace()->mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&catalogue, 10000));

  // The catalogue: the list has the keyboard; Tab goes round the window's controls and back.
  EXPECT_EQ(QApplication::focusWidget(), catalogue.grid()) << focusName().toStdString();
  catalogue.grid()->setFocus();
  QList<QWidget*> visited;
  for (int i = 0; i < 15 && (visited.isEmpty() || !focusIn(catalogue.grid())); ++i) {
    press(Qt::Key_Tab);
    visited << QApplication::focusWidget();
  }
  QWidget* const buttons[] = {catalogue.newButton(), catalogue.deleteButton(),
                              catalogue.okButton()};
  for (QWidget* button : buttons)
    EXPECT_TRUE(visited.contains(button)) << button->objectName().toStdString();
  ASSERT_TRUE(focusIn(catalogue.grid()))
      << "Tab comes back to the list: " << focusName().toStdString();
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), catalogue.okButton()) << focusName().toStdString();
  press(Qt::Key_Tab);

  // Down to the second installation, Return opens it.
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_TRUE(w.isVisible());
  EXPECT_FALSE(catalogue.isVisible());
  EXPECT_EQ(program.workspace()->dm().master().asString(fv::NomeCliente), QStringLiteral("Rossi"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));

  // Ctrl+PgDn to the zones page, Tab to its grid, over to a text cell, F2, a name, Return.
  press(Qt::Key_PageDown, Qt::ControlModifier);
  ASSERT_EQ(w.pageControl()->currentIndex(), 1);
  QTableView* grid = nullptr;
  for (int i = 0; i < 60 && !grid; ++i) {
    press(Qt::Key_Tab);
    grid = qobject_cast<QTableView*>(QApplication::focusWidget());
  }
  ASSERT_NE(grid, nullptr) << "Tab never reached a grid of the page";
  auto* model = qobject_cast<DataSetTableModel*>(grid->model());
  ASSERT_NE(model, nullptr);
  if (!grid->currentIndex().isValid()) press(Qt::Key_Down);
  ASSERT_TRUE(grid->currentIndex().isValid());
  auto editableText = [&] {
    const QModelIndex i = grid->currentIndex();
    return model->column(i.column()).kind == CellKind::Text &&
           (model->flags(i) & Qt::ItemIsEditable);
  };
  for (int i = 0; i < model->columnCount() && !editableText(); ++i) press(Qt::Key_Right);
  ASSERT_TRUE(editableText()) << "no text cell in " << grid->objectName().toStdString();
  const QModelIndex cell = grid->currentIndex();
  press(Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "F2 opened no editor: " << focusName().toStdString();
  press(Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("Porta"));
  press(Qt::Key_Return);
  EXPECT_EQ(model->data(cell, Qt::DisplayRole).toString(), QStringLiteral("Porta"));
  EXPECT_TRUE(focusIn(grid));

  // Ctrl+S writes the catalogue.
  const QByteArray before = bytesOf(workingFile());
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(bytesOf(workingFile()), before);
  EXPECT_FALSE(w.isWindowModified());

  // Tab leaves the grid for the next control.
  grid->setFocus();
  press(Qt::Key_Tab);
  EXPECT_FALSE(focusIn(grid)) << "Tab stayed in " << grid->objectName().toStdString();

  // Back in the catalogue ("ANAGRAFICA"), Return on its OK button opens the installation too.
  w.findAction(QStringLiteral("Action1"))->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&catalogue, 10000));
  catalogue.okButton()->setFocus();
  press(Qt::Key_Return);
  EXPECT_FALSE(catalogue.isVisible());
  EXPECT_TRUE(w.isVisible() && w.isEnabled());
}

// On every page of the largest model: Tab and Shift+Tab leave each grid shown, Ctrl+PgDn and
// Ctrl+Tab from inside it change page.
TEST_F(SessionTest, TabAndThePageKeysLeaveEveryGrid) {
  prepare({{QStringLiteral("Rossi"), 7}});
  startSession();
  openInstallation(0);
  gui::editor::MainWindow& w = main();
  QTabWidget* pages = w.pageControl();
  int grids = 0;
  for (int page = 0; page < pages->count(); ++page) {
    if (!pages->isTabVisible(page)) continue;
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    // The sub-pages as they stand, put back after each Ctrl+Tab.
    std::vector<std::pair<QTabWidget*, int>> subPages;
    for (QTabWidget* tabs : pages->currentWidget()->findChildren<QTabWidget*>())
      subPages.emplace_back(tabs, tabs->currentIndex());
    for (QTableView* grid : visibleGrids(w)) {
      ++grids;
      const std::string where =
          pages->tabText(page).toStdString() + " / " + grid->objectName().toStdString();
      for (int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        grid->setFocus();
        ASSERT_TRUE(focusIn(grid)) << where;
        press(key);
        EXPECT_FALSE(focusIn(grid)) << where << (key == Qt::Key_Tab ? " Tab" : " Shift+Tab") << " "
                                    << focusName().toStdString() << grid->tabKeyNavigation();
      }
      grid->setFocus();
      press(Qt::Key_PageDown, Qt::ControlModifier);
      EXPECT_NE(pages->currentIndex(), page) << where << " Ctrl+PgDn";
      pages->setCurrentIndex(page);
      QApplication::processEvents();
      // Ctrl+Tab goes to the next sub-page, or the next page: either way the grid is left.
      grid->setFocus();
      press(Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_FALSE(grid->isVisible() && pages->currentIndex() == page) << where << " Ctrl+Tab";
      for (const auto& [tabs, index] : subPages) tabs->setCurrentIndex(index);
      pages->setCurrentIndex(page);
      QApplication::processEvents();
    }
  }
  EXPECT_GT(grids, 20);
}
