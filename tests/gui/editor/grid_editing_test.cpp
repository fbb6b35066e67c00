// Editing the grids with the mouse and the keyboard as the installer does, in the windows the
// program's workspace builds: drop-down lists that belong to their cell and write only what is
// picked, typed values the panel cannot hold refused with the rule, and no complaints of the
// item views on the terminal.
#include "app/fixture.h"

#include "gui/editor/table_model.h"
#include "gui/marking_translator.h"
#include "model/valuecheck.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QWindow>

#include <functional>

using namespace fixture;

namespace {

// Keeps the Qt messages printed while it lives.
class QtMessages {
public:
  QtMessages() {
    current() = &messages;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      if (current()) current()->append(m);
    });
  }
  ~QtMessages() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  QStringList messages;
  QStringList matching(const QString& text) const { return messages.filter(text); }

private:
  static QStringList*& current() {
    static QStringList* list = nullptr;
    return list;
  }
  QtMessageHandler previous_;
};

struct GridEditing : SessionTest {
  void SetUp() override {
    prepare({{QStringLiteral("Rossi"), 3}});
    startSession();
    openInstallation(0);
    prompter.clear();
  }
  QTableView* grid(const char* name) {
    auto* v = main().findChild<QTableView*>(QString::fromLatin1(name));
    EXPECT_NE(v, nullptr) << name;
    return v;
  }
  gui::editor::DataSetTableModel* model(QTableView* v) {
    return static_cast<gui::editor::DataSetTableModel*>(v->model());
  }
  QModelIndex cell(QTableView* v, int row, const char* field) {
    return model(v)->index(row, model(v)->columnOf(QString::fromLatin1(field)));
  }
  // Brings the grid's page and sub-page to the front, as clicking their tabs does.
  void show(QTableView* v) {
    for (QWidget* p = v; p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(
              p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  QWindow* window() { return main().windowHandle(); }
  // The centre of a cell where the platform delivers a click to the main window (a list open
  // over the grid takes it then).
  QPoint at(QTableView* v, const QModelIndex& i) {
    v->scrollTo(i);
    return window()->mapFromGlobal(v->viewport()->mapToGlobal(v->visualRect(i).center()));
  }
  // One mouse event as the platform sends it, at `ms` on the event clock.
  void mouse(QEvent::Type type, QPoint p, int ms) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window(), p, window()->mapToGlobal(p), held, Qt::LeftButton, type, {}, ms);
  }
  // A double click: two clicks 80 ms apart, the event loop running between them or not (the
  // program busy: the second click arrives before the first one's list has opened).
  void doubleClick(QPoint p, bool loopBetween) {
    const int t = QTest::lastMouseTimestamp + 1000;
    mouse(QEvent::MouseButtonPress, p, t);
    mouse(QEvent::MouseButtonRelease, p, t + 30);
    if (loopBetween) QTest::qWait(40);
    mouse(QEvent::MouseButtonPress, p, t + 80);
    mouse(QEvent::MouseButtonRelease, p, t + 110);
    QTest::lastMouseTimestamp = t + 2000; // the next click is no third one
    QTest::qWait(QApplication::doubleClickInterval() + 100);
  }
  QStringList kinds(QTableView* users) {
    QStringList out;
    for (int r = 0; r < 4; ++r) out << cell(users, r, "_TipolUtenti").data().toString();
    return out;
  }
};

// A double click on a user's kind leaves its list closed; the next click, on the row below,
// changes no user: a list opens for that row and nothing is written until an item is picked.
TEST_F(GridEditing, ADoubleClickOnADropDownLeavesNoListOverTheRowsBelow) {
  QTableView* users = grid("DBGridUtenti");
  show(users);
  const QStringList before = kinds(users);
  ASSERT_EQ(before.front(), QStringLiteral("Master"));
  for (const bool loopBetween : {true, false}) {
    SCOPED_TRACE(loopBetween ? "the list shown between the clicks" : "both clicks at once");
    QtMessages qt;
    const QModelIndex first = cell(users, 0, "_TipolUtenti");
    const QModelIndex second = cell(users, 1, "_TipolUtenti");
    doubleClick(at(users, first), loopBetween);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a list is left open";

    QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, second));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    EXPECT_EQ(kinds(users), before);
    // The list now open is row 2's own, over its cell.
    auto* combo = qobject_cast<QComboBox*>(users->indexWidget(second));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(users->indexWidget(first), nullptr);
    EXPECT_TRUE(combo->view()->isVisible());
    // Escape closes it and writes nothing either.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTest::keyClick(combo, Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(kinds(users), before);
    EXPECT_TRUE(qt.matching(QStringLiteral("editing failed")).isEmpty())
        << qt.messages.join('\n').toStdString();
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, cell(users, 3, "_Nome")));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
  }
}

// A single click opens the list over the cell; the item clicked in it is written, to that row.
TEST_F(GridEditing, AnItemPickedInTheListIsWritten) {
  QTableView* users = grid("DBGridUtenti");
  show(users);
  const QModelIndex kind = cell(users, 2, "_TipolUtenti");
  QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, kind));
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  auto* combo = qobject_cast<QComboBox*>(users->indexWidget(kind));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->view()->isVisible());
  const int pick = combo->findText(QStringLiteral("Codice vacanza"));
  ASSERT_GE(pick, 0);
  QAbstractItemView* list = combo->view();
  list->scrollTo(list->model()->index(pick, 0));
  const QRect item = list->visualRect(list->model()->index(pick, 0));
  QWindow* popup = list->window()->windowHandle();
  ASSERT_NE(popup, nullptr);
  const QPoint p = popup->mapFromGlobal(list->viewport()->mapToGlobal(item.center()));
  QTest::mouseClick(popup, Qt::LeftButton, {}, p);
  EXPECT_TRUE(QTest::qWaitFor([&] { return users->indexWidget(kind) == nullptr; }, 5000));
  EXPECT_EQ(kind.data().toString(), QStringLiteral("Codice vacanza"));
  EXPECT_EQ(cell(users, 1, "_TipolUtenti").data().toString(), QStringLiteral("Non Configurato"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Value-list items read in the running language, in the cells and in the drop-down list; the
// item picked is stored as the item itself, whatever it reads as.
TEST_F(GridEditing, ValueListItemsAreShownTranslatedAndStoredAsTheyAre) {
  const velmora::test::MarkingTranslator marking({"ValueList"});
  QTableView* users = grid("DBGridUtenti");
  show(users);
  const QModelIndex other = cell(users, 1, "_TipolUtenti");
  EXPECT_EQ(other.data().toString(), QStringLiteral("[Non Configurato]"));
  EXPECT_EQ(other.data(Qt::EditRole).toString(), QStringLiteral("Non Configurato"));
  const QModelIndex kind = cell(users, 2, "_TipolUtenti");
  QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, kind));
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  auto* combo = qobject_cast<QComboBox*>(users->indexWidget(kind));
  ASSERT_NE(combo, nullptr);
  const int pick = combo->findText(QStringLiteral("[Codice vacanza]"));
  ASSERT_GE(pick, 0);
  EXPECT_EQ(combo->findData(QStringLiteral("Codice vacanza")), pick);
  QAbstractItemView* list = combo->view();
  list->scrollTo(list->model()->index(pick, 0));
  const QRect item = list->visualRect(list->model()->index(pick, 0));
  QWindow* popup = list->window()->windowHandle();
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(popup, Qt::LeftButton, {},
                    popup->mapFromGlobal(list->viewport()->mapToGlobal(item.center())));
  EXPECT_TRUE(QTest::qWaitFor([&] { return users->indexWidget(kind) == nullptr; }, 5000));
  EXPECT_EQ(kind.data(Qt::EditRole).toString(), QStringLiteral("Codice vacanza"));
  EXPECT_EQ(kind.data().toString(), QStringLiteral("[Codice vacanza]"));
  EXPECT_EQ(other.data(Qt::EditRole).toString(), QStringLiteral("Non Configurato"));
}

// Clicks and double clicks on cells that open no editor, or that another editor holds, leave
// no "edit: editing failed" on the terminal.
TEST_F(GridEditing, ClicksOnCellsThatOpenNoEditorPrintNothing) {
  QtMessages qt;
  QTableView* users = grid("DBGridUtenti");
  show(users);
  const std::function<void()> actions[] = {
      // A check cell, clicked twice quickly.
      [&] { doubleClick(at(users, cell(users, 1, "_Pz1")), true); },
      // The user number, which is never edited.
      [&] { doubleClick(at(users, cell(users, 1, "_ID")), true); },
      // A name, clicked once, then again (a click on the selected cell).
      [&] {
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, cell(users, 2, "_Nome")));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(users, cell(users, 2, "_Nome")));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      },
      // The linked user of an input whose function has no areas: a closed drop-down.
      [&] {
        QTableView* onOff = grid("DBGridIngressiOnOff");
        show(onOff);
        const QModelIndex linked = cell(onOff, 0, "_LinkUser");
        ASSERT_FALSE(model(onOff)->cellEditable(linked));
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(onOff, linked));
        QTest::qWait(50);
        EXPECT_EQ(onOff->currentIndex(), linked);
        doubleClick(at(onOff, linked), true);
        EXPECT_EQ(onOff->indexWidget(linked), nullptr);
      },
  };
  for (const auto& act : actions) act();
  EXPECT_TRUE(qt.matching(QStringLiteral("editing failed")).isEmpty())
      << qt.messages.join('\n').toStdString();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// What is typed in a cell is stored as typed, or refused with the rule the panel sets; never
// cut or changed to fit.
TEST_F(GridEditing, TypedValuesThePanelCannotHoldAreRefusedWithTheRule) {
  QTableView* users = grid("DBGridUtenti");
  show(users);
  const QString six = QStringLiteral("Il codice deve essere di 6 cifre (solo numeri da 0 a 9)");
  const QString four = QStringLiteral("Il codice deve essere di 4 cifre (solo numeri da 0 a 9)");
  const struct {
    int codeLength;
    const char* field;
    QString typed;
    QString shown;   // what the editor holds when Return is pressed
    QString refusal; // empty: stored as shown
  } cases[] = {
      // A user without a code ("------"): the letter never appears, and five digits are refused.
      {6, "_Codice", "x56789", "56789", six},
      {6, "_Codice", "12a4b6", "1246", six},
      {6, "_Codice", "1234", "1234", six},
      {6, "_Codice", "12345", "12345", six},
      {6, "_Codice", "654321", "654321", {}},
      {6, "_Codice", "------", "------", {}},
      {4, "_Codice", "123456", "123456", four},
      {4, "_Codice", "4321", "4321", {}},
      // A name stops at the panel's 16 characters, and what the editor shows is stored.
      {6, "_Nome", "MAGAZZINO PRINCIPALE", "MAGAZZINO PRINCI", {}},
  };
  engine::DataSet& pv = session->dm()[model::Ds::ParVari];
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 digits: %3")
                     .arg(c.field)
                     .arg(c.codeLength)
                     .arg(c.typed)
                     .toStdString());
    pv.edit();
    pv.setInt(model::f::ParVari::Lunghezza_codici, c.codeLength == 4 ? 1 : 0);
    pv.post();
    prompter.clear();
    const QModelIndex i = cell(users, 3, c.field);
    const QString stored = i.data(Qt::EditRole).toString();
    users->setCurrentIndex(i);
    users->edit(i);
    auto* e = qobject_cast<QLineEdit*>(users->indexWidget(i));
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, c.typed);
    EXPECT_EQ(e->text(), c.shown);
    QTest::keyClick(e, Qt::Key_Return);
    // The editor commits through a queued call and the refusal is told through another.
    EXPECT_TRUE(QTest::qWaitFor([&] { return users->indexWidget(i) == nullptr; }, 5000));
    if (!c.refusal.isEmpty()) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter.warnings.isEmpty(); }, 5000));
    }
    QTest::qWait(20);
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(i.data(Qt::EditRole).toString(), c.shown);
      EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
    } else {
      EXPECT_EQ(i.data(Qt::EditRole).toString(), stored) << "a refused value changes nothing";
      EXPECT_EQ(prompter.warnings, QStringList{c.refusal});
    }
  }
}

// The date picker of an empty cell starts at today; closed untouched it writes nothing, and a
// day picked is written.
TEST_F(GridEditing, AnEmptyDateStartsTodayAndIsWrittenOnlyWhenPicked) {
  QTableView* periods = grid("DBGridEsclusioneData");
  show(periods);
  const QModelIndex day = cell(periods, 0, "_Data");
  ASSERT_FALSE(day.data(Qt::EditRole).toDate().isValid()) << "a new installation has no dates";
  periods->setCurrentIndex(day);
  periods->edit(day);
  auto* picker = qobject_cast<QDateEdit*>(periods->indexWidget(day));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->date(), QDate::currentDate());
  // Another row clicked: the picker closes.
  QTest::mouseClick(window(), Qt::LeftButton, {}, at(periods, cell(periods, 2, "_Nome")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return periods->indexWidget(day) == nullptr; }, 5000));
  EXPECT_EQ(periods->indexWidget(day), nullptr);
  EXPECT_FALSE(day.data(Qt::EditRole).toDate().isValid()) << "nothing was picked";

  periods->setCurrentIndex(day);
  periods->edit(day);
  picker = qobject_cast<QDateEdit*>(periods->indexWidget(day));
  ASSERT_NE(picker, nullptr);
  picker->setDate(QDate(2027, 8, 15));
  QTest::keyClick(picker, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return periods->indexWidget(day) == nullptr; }, 5000));
  QTest::qWait(20);
  EXPECT_EQ(day.data(Qt::EditRole).toDate(), QDate(2027, 8, 15));
}

// The technician code of the page is held to the same rule.
TEST_F(GridEditing, TheTechnicianCodeFollowsTheCodeLength) {
  auto* edit = main().findChild<QLineEdit*>(QStringLiteral("edit_PswInstallatore"));
  ASSERT_NE(edit, nullptr);
  const QString stored = master().asString(model::f::Velmora::PswInstallatore);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("1234"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter.warnings.isEmpty(); }, 5000));
  EXPECT_EQ(master().asString(model::f::Velmora::PswInstallatore), stored);
  EXPECT_EQ(prompter.warnings,
            QStringList{QStringLiteral("Il codice deve essere di 6 cifre (solo numeri da 0 a 9)")});
  prompter.clear();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("246813"));
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::qWait(20);
  EXPECT_EQ(master().asString(model::f::Velmora::PswInstallatore), QStringLiteral("246813"));
  EXPECT_TRUE(prompter.warnings.isEmpty());
}

} // namespace
