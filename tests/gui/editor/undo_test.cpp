// Undo and redo of whole user actions, and no edits while the panel is written, in the windows
// the program's workspace builds.
#include "app/fixture.h"

#include "gui/editor/table_model.h"
#include "gui/transfer/connection_dialog.h"
#include "model/edit_history.h"
#include "model/jsondump.h"
#include "model/schema_data.h"
#include "model_check.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

using namespace fixture;

namespace {

// Drives the workspace's main window as a user does: opening cell editors, typing, picking from
// combos, selecting rows. It reads the installation back as JSON or as single fields to compare
// states.
struct EditingTest : SessionTest {
  // Cleared before each session.reset() in the case loop, so no checker outlives the models of the
  // window being replaced.
  std::vector<std::unique_ptr<velmora::test::ModelCheck>> gridChecks;

  gui::editor::MainWindow& w() { return main(); }
  // Every grid of the window is checked while the actions, undos and redos rewrite its rows.
  void checkEveryGrid() {
    // Clearing first keeps a second call from watching the same grid twice.
    gridChecks.clear();
    // Only views whose model is a DataSetTableModel get a checker, and at least one must be found.
    for (QTableView* v : w().findChildren<QTableView*>())
      if (auto* m = qobject_cast<gui::editor::DataSetTableModel*>(v->model()))
        gridChecks.push_back(std::make_unique<velmora::test::ModelCheck>(m));
    EXPECT_FALSE(gridChecks.empty());
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QString customer() { return master().asString(model::f::Velmora::NomeCliente); }
  QTableView* grid(const char* name) {
    auto* v = w().findChild<QTableView*>(QString::fromLatin1(name));
    EXPECT_NE(v, nullptr) << name;
    return v;
  }
  // static_cast relies on every named grid having a DataSetTableModel.
  gui::editor::DataSetTableModel* model(const char* name) {
    return static_cast<gui::editor::DataSetTableModel*>(grid(name)->model());
  }
  // Brings the grid's page and sub-page to the front.
  void show(QTableView* v) {
    // Walks up from the view. A widget p is a tab page when its grandparent is a QTabWidget,
    // because the tab widget holds its pages through an inner widget. Each such page is made
    // current, innermost first, so nested tabs all come forward.
    for (QWidget* p = v; p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(
              p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  QModelIndex cell(const char* gridName, int row, const char* field) {
    gui::editor::DataSetTableModel* m = model(gridName);
    // The column is found by field name, so the tests do not depend on the column order.
    return m->index(row, m->columnOf(QString::fromLatin1(field)));
  }
  // Opens the cell's editor as a double click does; nullptr when it opens none.
  QWidget* openEditor(const char* gridName, int row, const char* field) {
    QTableView* v = grid(gridName);
    show(v);
    const QModelIndex i = cell(gridName, row, field);
    // NoUpdate makes the cell current without touching the selection, so rows chosen by selectRows
    // stay selected for a spread.
    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    v->edit(i);
    QApplication::processEvents();
    // The view holds the open editor as the index widget; a cell that opened none gives nullptr.
    return v->indexWidget(i);
  }
  void type(const char* gridName, int row, const char* field, const QString& text) {
    // Text cells edit in a QLineEdit. selectAll makes the typed text replace the old value, and
    // Return commits it.
    auto* e = qobject_cast<QLineEdit*>(openEditor(gridName, row, field));
    ASSERT_NE(e, nullptr) << field;
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
  }
  void choose(const char* gridName, int row, const char* field, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(openEditor(gridName, row, field));
    ASSERT_NE(combo, nullptr) << field;
    const int pick = combo->findText(text);
    ASSERT_GE(pick, 0) << text.toStdString();
    combo->setCurrentIndex(pick);
    // setCurrentIndex does not raise activated, so it is emitted here as a user's pick would raise
    // it.
    emit combo->activated(pick);
    QApplication::processEvents();
  }
  void selectRows(const char* gridName, int first, int last) {
    QTableView* v = grid(gridName);
    v->selectionModel()->clearSelection();
    // Whole rows are selected through column 0 after the old selection is cleared.
    for (int r = first; r <= last; ++r)
      v->selectionModel()->select(model(gridName)->index(r, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // The open installation as JSON, every nested table included.
  QByteArray json() {
    // Leaves no table in the middle of an edit before the master row, with its nested tables, is
    // dumped.
    session->dm().checkBrowseModeAll();
    return model::rowJson(model::tableInfo(model::Ds::Velmora), *master().currentRow());
  }
  // Looks the record up by _ID, which counts from 1 while grid rows count from 0: grid row 4 of
  // DBGridUtenti is user 5.
  QString field(model::Ds table, int id, const char* name) {
    engine::DataSet& t = session->dm()[table];
    t.checkBrowseMode();
    EXPECT_TRUE(t.locate(t.field(u"_ID"), qint32(id))) << id;
    return t.asString(t.field(QString::fromLatin1(name)));
  }
  // The caption the menu shows (without the "&" of its keyboard letter).
  QString undoText() { return w().findAction(QStringLiteral("ActionAnnulla"))->iconText(); }
  // Waits up to 120 s for the driver to stop, any checked transfer to end and editing to be
  // unlocked.
  bool idle() {
    return QTest::qWaitFor(
        [&] {
          return !w().session().driver().busy() && !w().checkedTransferRunning() &&
                 !w().editingLocked();
        },
        120000);
  }
  void useSimulator() {
    gui::transfer::ConnectionDialog& d = *w().connectionDialog();
    d.setLinkChoice(QStringLiteral("SIMULATORE"));
    d.connectChosenLink();
  }
};

// model is the installation's model given to prepare(). demo starts the session in demo mode and
// adds a saved offline edit before the action. A null undoText skips the menu-caption check.
struct UndoCase {
  const char* name;
  int model;
  bool demo;
  std::function<void(EditingTest&)> act;
  std::function<void(EditingTest&)> check; // what the action changed, seen after it and redo
  const char* undoText;                    // the Modifica menu's item after the action
};

TEST_F(EditingTest, EveryUserActionIsOneStepUndoneAndRedoneWhole) {
  const UndoCase cases[] = {
      {"cell edit", 3, false,
       [](EditingTest& t) { t.type("DBGridUtenti", 4, "_Nome", QStringLiteral("MARIO ROSSI")); },
       [](EditingTest& t) {
         EXPECT_EQ(t.field(model::Ds::Utenti, 5, "_Nome"), QStringLiteral("MARIO ROSSI"));
       },
       "Annulla modifica di UTENTI 5 NOME"},
      // Board of four inputs: input 2's paired type takes input 6 along.
      {"paired zone", 1, false,
       [](EditingTest& t) {
         // Row 1 is input 2; on model 1 the paired type also sets input 6, and the check reads
         // both ids.
         t.choose("DBGridIngressiFunzioni", 1, "_TipoIngresso", QStringLiteral("2Z-4k7-8k2"));
       },
       [](EditingTest& t) {
         EXPECT_EQ(t.field(model::Ds::Ingressi, 2, "_TipoIngresso"), QStringLiteral("2Z-4k7-8k2"));
         EXPECT_EQ(t.field(model::Ds::Ingressi, 6, "_TipoIngresso"), QStringLiteral("2Z-4k7-8k2"));
       },
       nullptr},
      {"choice spread over 8 rows", 3, false,
       [](EditingTest& t) {
         // Rows 0 to 7 are selected, so the choice made on row 0 is spread to inputs 1 to 8.
         t.selectRows("DBGridIngressiFunzioni", 0, 7);
         t.choose("DBGridIngressiFunzioni", 0, "_FuncIngresso",
                  QStringLiteral("Allarme istantaneo"));
       },
       [](EditingTest& t) {
         for (int id = 1; id <= 8; ++id)
           EXPECT_EQ(t.field(model::Ds::Ingressi, id, "_FuncIngresso"),
                     QStringLiteral("Allarme istantaneo"))
               << id;
       },
       nullptr},
      // A configuration file put over the open installation, which keeps its customer.
      {"JSON import", 3, false,
       [](EditingTest& t) {
         // The import file is the open installation's own JSON with user 5's name and the customer
         // changed; the check expects the name taken and the customer kept as "Rossi".
         QByteArray text = t.json();
         text.replace("\"UTENTE N5\"", "\"DA FILE\"").replace("\"Rossi\"", "\"Altro\"");
         const QString path = t.path("configurazione.json");
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(text);
         file.close();
         ASSERT_TRUE(t.w().importConfiguration(path));
       },
       [](EditingTest& t) {
         EXPECT_EQ(t.field(model::Ds::Utenti, 5, "_Nome"), QStringLiteral("DA FILE"));
         EXPECT_EQ(t.customer(), QStringLiteral("Rossi"));
       },
       "Annulla Importa configurazione.json"},
      // The installer received over a day of offline edits: undo gives them back.
      {"receive", 3, true,
       [](EditingTest& t) {
         // The receive runs against the simulator in demo mode and must finish within idle()'s
         // wait.
         t.useSimulator();
         t.w().receiveAll();
         ASSERT_TRUE(t.idle());
       },
       [](EditingTest& t) {
         // Only that the saved "OFFLINE" name was overwritten is checked, whatever the panel
         // holds.
         EXPECT_NE(t.field(model::Ds::Utenti, 5, "_Nome"), QStringLiteral("OFFLINE"));
       },
       "Annulla Ricevi tutto"},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh session and installation, so steps and JSON states do not
    // carry over.
    gridChecks.clear();
    session.reset();
    prompter.clear();
    prepare({{QStringLiteral("Rossi"), c.model}});
    startSession(c.demo);
    openInstallation(0);
    checkEveryGrid();
    // Saving the offline edit puts it into "before", so undoing the receive must bring it back.
    if (c.demo) {
      // An offline edit, saved, which the panel's configuration will overwrite.
      type("DBGridUtenti", 4, "_Nome", QStringLiteral("OFFLINE"));
      ASSERT_TRUE(w().save());
    }
    const QByteArray before = json();
    // The history length before the action is kept to prove the whole action adds exactly one
    // step.
    const size_t steps = w().history().undoCount();
    c.act(*this);
    c.check(*this);
    const QByteArray after = json();
    ASSERT_NE(after, before);
    EXPECT_EQ(w().history().undoCount(), steps + 1) << "one step, however much it changed";
    if (c.undoText) {
      EXPECT_EQ(undoText(), QString::fromUtf8(c.undoText));
    }
    EXPECT_TRUE(w().isWindowModified());

    // Undo and redo are run twice: by Ctrl+Z and Ctrl+Y, then by undo() and Ctrl+Shift+Z. Each
    // must restore the exact JSON dump.
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(json(), before) << "undo gives back every field the action changed";
    QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(json(), after);
    c.check(*this);
    w().undo();
    EXPECT_EQ(json(), before);
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(json(), after) << "Ctrl+Shift+Z redoes too";
    EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  }
}

// Each bad file is refused with exactly one warning that starts "Impossibile importare" and
// contains its reason, and the open installation's JSON stays byte for byte the same.
TEST_F(EditingTest, AConfigurationFileThatDoesNotFitChangesNothing) {
  prepare({{QStringLiteral("Rossi"), 3}, {QStringLiteral("Bianchi"), 1}});
  startSession();
  openInstallation(1);
  // Installation 1 is model 1, so its dump offered to installation 0 (model 3) is a file of
  // another model.
  const QByteArray otherModel = json();
  emit w().catalogueRequested();
  openInstallation(0);
  const QByteArray before = json();
  struct Bad {
    const char* name;
    QByteArray text;
    const char* reason;
  };
  QByteArray tooLong = before;
  // The long name replaces user 5, which the reason names as index 4 of CDSet_Utenti.
  tooLong.replace("\"UTENTE N5\"", "\"UN NOME DI UTENTE TROPPO LUNGO\"");
  const Bad bad[] = {
      {"other model", otherModel, "altro modello"},
      {"not JSON", "{ non json", ""},
      {"text too long", tooLong, "CDSet_Utenti[4]._Nome"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    prompter.clear();
    const QString path = dir.filePath(QStringLiteral("cattivo.json"));
    QFile file(path);
    // Truncate keeps a shorter file from carrying the tail of the previous one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(b.text);
    file.close();
    EXPECT_FALSE(w().importConfiguration(path));
    ASSERT_EQ(prompter.warnings.size(), 1);
    EXPECT_TRUE(prompter.warnings[0].startsWith("Impossibile importare"));
    EXPECT_TRUE(prompter.warnings[0].contains(QString::fromUtf8(b.reason)))
        << prompter.warnings[0].toStdString();
    EXPECT_EQ(json(), before);
  }
  // /dev/zero is only checked for refusal and an unchanged installation, not for its warning.
  EXPECT_FALSE(w().importConfiguration(QStringLiteral("/dev/zero")));
  EXPECT_EQ(json(), before);
}

// Opening another installation clears the history, so undo afterwards cannot change it.
TEST_F(EditingTest, AnotherInstallationStartsAnEmptyHistory) {
  prepare({{QStringLiteral("Rossi"), 3}, {QStringLiteral("Bianchi"), 3}});
  startSession();
  openInstallation(0);
  type("DBGridUtenti", 4, "_Nome", QStringLiteral("PRIMO"));
  ASSERT_TRUE(w().history().canUndo());
  emit w().catalogueRequested();
  openInstallation(1);
  EXPECT_FALSE(w().history().canUndo());
  EXPECT_FALSE(w().findAction(QStringLiteral("ActionAnnulla"))->isEnabled() &&
               w().history().canUndo());
  w().undo();
  // field() reads installation 1 here, whose user 5 was never renamed.
  EXPECT_NE(field(model::Ds::Utenti, 5, "_Nome"), QStringLiteral("PRIMO"));
}

// While sendAll runs, the grids, bound controls, undo, save and catalogue are all locked, the page
// tabs stay usable, and editing works again once the transfer is over.
TEST_F(EditingTest, NothingIsEditedWhileThePanelIsWritten) {
  prepare({{QStringLiteral("Rossi"), 3}});
  startSession(true);
  openInstallation(0);
  useSimulator();
  const QString name = field(model::Ds::Utenti, 5, "_Nome");
  w().sendAll();
  ASSERT_TRUE(w().editingLocked());
  // The lock shows in the model itself: no editable flag and a refused setData, not just a view
  // that opens no editor.
  EXPECT_FALSE(model("DBGridUtenti")->flags(cell("DBGridUtenti", 4, "_Nome")) & Qt::ItemIsEditable);
  EXPECT_EQ(openEditor("DBGridUtenti", 4, "_Nome"), nullptr) << "no cell editor opens";
  EXPECT_FALSE(model("DBGridUtenti")->setData(cell("DBGridUtenti", 4, "_Nome"), "SOTTO INVIO"));
  // A bound control on another page takes no keys either.
  w().pageControl()->setCurrentIndex(5);
  QApplication::processEvents();
  QLineEdit* bound = nullptr;
  // Bound line edits carry kEditsProperty; the last visible one on page 5 is used.
  for (QLineEdit* e : w().page(5)->findChildren<QLineEdit*>())
    if (e->property(gui::editor::kEditsProperty).toBool() && e->isVisible()) bound = e;
  ASSERT_NE(bound, nullptr);
  const QString boundBefore = bound->text();
  // A typed key must leave the text as it was.
  QTest::keyClicks(bound, QStringLiteral("9"));
  EXPECT_EQ(bound->text(), boundBefore);
  EXPECT_FALSE(w().findAction(QStringLiteral("ActionAnnulla"))->isEnabled());
  EXPECT_FALSE(w().findAction(QStringLiteral("ActionSave"))->isEnabled());
  EXPECT_FALSE(w().findAction(QStringLiteral("Action1"))->isEnabled()) << "no other installation";
  EXPECT_TRUE(w().findChild<QLabel*>(QStringLiteral("StatusNotice"))->text().contains("centrale"));
  EXPECT_TRUE(w().pageControl()->isEnabled()) << "pages can still be looked at";

  ASSERT_TRUE(idle());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w().editingLocked(); }, 5000));
  // The send leaves the installation's data as it was.
  EXPECT_EQ(field(model::Ds::Utenti, 5, "_Nome"), name);
  // Once unlocked, the same cell takes an edit and Save becomes enabled.
  type("DBGridUtenti", 4, "_Nome", QStringLiteral("DOPO INVIO"));
  EXPECT_EQ(field(model::Ds::Utenti, 5, "_Nome"), QStringLiteral("DOPO INVIO"));
  EXPECT_TRUE(w().findAction(QStringLiteral("ActionSave"))->isEnabled());
}

} // namespace
