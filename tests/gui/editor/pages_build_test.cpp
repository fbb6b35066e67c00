// The pages built from their descriptions over a real installation: registry names, the
// schema walk, edits through the grid widgets, the 868 MHz filters; and the drop-downs'
// items against the value checks the command line makes.
#include "app/editor_screenshots.h"
#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/editor/page_descriptions.h"
#include "gui/editor/table_model.h"
#include "gui/editor/view_profile.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/schema_data.h"
#include "model/valuecheck.h"
#include "model/valuelists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velmora;
using namespace velmora::gui::editor;
using model::Ds;

namespace {

struct Installation {
  explicit Installation(int model) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, model);
    model::selectSystem(model);
    window = std::make_unique<MainWindow>(dm);
    window->setPrompter(&prompter);
    buildPages(*window);
    applyViewProfile(window->elements(), model);
    window->resize(1366, 768);
    window->show();
    QApplication::processEvents();
  }
  QTableView* grid(const char* name) {
    auto* v = window->findChild<QTableView*>(QString::fromLatin1(name));
    EXPECT_NE(v, nullptr) << name;
    return v;
  }
  DataSetTableModel* model(const char* name) {
    return static_cast<DataSetTableModel*>(grid(name)->model());
  }
  QModelIndex cell(const char* gridName, int row, const char* field) {
    DataSetTableModel* m = model(gridName);
    return m->index(row, m->columnOf(QString::fromLatin1(field)));
  }
  // Opens the in-place editor of a cell the way a click does.
  QWidget* openEditor(const char* gridName, const QModelIndex& i) {
    QTableView* v = grid(gridName);
    showGrid(v);
    v->setCurrentIndex(i);
    v->edit(i);
    QApplication::processEvents();
    return v->indexWidget(i);
  }
  // Makes the page and sub-pages holding a grid the current ones.
  void showGrid(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(
              p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  QString text(Ds table, int recNo, const char* field) {
    engine::DataSet& t = dm[table];
    t.setRecNo(recNo);
    return t.asString(t.field(QString::fromLatin1(field)));
  }

  model::RecordingPrompter prompter;
  model::DataModule dm;
  std::unique_ptr<MainWindow> window;
};

// ---- Collecting what the descriptions show

using Shown = QSet<QPair<int, QString>>; // (table, lower-case field)

void collect(const std::vector<BlockDesc>& blocks, Shown& out) {
  auto grid = [&out](const GridDesc& g) {
    for (const ColumnDesc& c : g.columns)
      out.insert({static_cast<int>(g.table), QString::fromLatin1(c.field).toLower()});
  };
  for (const BlockDesc& b : blocks) {
    if (auto* g = std::get_if<GridDesc>(&b.content)) grid(*g);
    if (auto* l = std::get_if<LinkDesc>(&b.content)) {
      grid(l->candidates);
      grid(l->links);
    }
    if (auto* gr = std::get_if<GroupDesc>(&b.content))
      for (const ControlDesc& c : gr->controls)
        out.insert({static_cast<int>(c.table), QString::fromLatin1(c.field).toLower()});
  }
}

void collect(const PaneDesc& pane, Shown& out) {
  collect(pane.blocks, out);
  for (const PaneDesc& sub : pane.subPages) collect(sub, out);
  collect(pane.below, out);
}

// Fields no page shows, and why.
const QSet<QString>& internalFields() {
  static const QSet<QString> fields = [] {
    QSet<QString> s;
    // The position of the chosen message word, written together with the word.
    for (const char* t : {"Ingressi", "Uscite", "Parziali", "Group"})
      for (int i = 1; i <= 5; ++i) s << QStringLiteral("CDSet_%1._IMsg%2").arg(t).arg(i).toLower();
    // Message words the panel does not keep, on any model: the fifth of every table, the
    // second to fourth of areas and groups.
    for (const char* t : {"Ingressi", "Uscite", "Parziali"})
      s << QStringLiteral("CDSet_%1._Msg5").arg(t).toLower();
    for (const char* t : {"Parziali", "Group"})
      for (int i = 2; i <= 4; ++i) s << QStringLiteral("CDSet_%1._Msg%2").arg(t).arg(i).toLower();
    // The master record's identity and catalogue data, edited in the catalogue window; the
    // format version, never written.
    for (const char* f : {"_ID", "_NomeCliente", "_IndirizzoCliente", "_Nota", "_IDCentrale",
                          "_TipoCentrale", "_PswTeleGestione", "_TelTelegestione", "_Versione"})
      s << (QStringLiteral("CDSet_Velmora.") + QLatin1String(f)).toLower();
    s << QStringLiteral("cdset_parvari._id");
    return s;
  }();
  return fields;
}

} // namespace

TEST(PagesBuild, EveryProfileElementIsRegistered) {
  Installation inst(3);
  for (const ProfileRow& row : viewProfile()) {
    const QString name = QString::fromUtf8(row.element);
    if (name == QLatin1String("tab:433Mhz")) continue; // the status page's tab (page 13)
    EXPECT_TRUE(inst.window->elements().contains(name)) << name.toStdString();
  }
  // Every column of every grid is registered under its grid's name.
  for (QTableView* v : inst.window->findChildren<QTableView*>()) {
    auto* m = qobject_cast<DataSetTableModel*>(v->model());
    if (!m) continue;
    for (int c = 0; c < m->columnCount(); ++c)
      EXPECT_TRUE(inst.window->elements().contains(
          QStringLiteral("column:%1.%2").arg(v->objectName(), m->column(c).name)))
          << v->objectName().toStdString() << " " << m->column(c).name.toStdString();
  }
  // Page tabs keep their names when a sub-page has the same caption.
  inst.window->elements().apply(QStringLiteral("tab:WIRELESS"), ElementState::Hide);
  EXPECT_FALSE(inst.window->pageControl()->isTabVisible(8));
  EXPECT_TRUE(inst.window->elements().contains(QStringLiteral("tab:PARAMETRI VARI/WIRELESS")));
  EXPECT_TRUE(inst.window->page(13)->findChildren<QWidget*>().isEmpty());
  EXPECT_TRUE(inst.window->page(15)->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(cloudHost(*inst.window), QString::fromLatin1(model::kCloudRelayHost));
  EXPECT_EQ(cloudPort(*inst.window), model::kCloudRelayPort);
}

TEST(PagesBuild, EveryFieldOfThePageTablesIsShown) {
  // Tables a page edits as a whole, by page.
  const std::vector<std::pair<int, std::vector<Ds>>> wholeTables = {
      {1, {Ds::Ingressi, Ds::Adattamento}},
      {2, {Ds::Uscite, Ds::InLink, Ds::UserLink}},
      {3,
       {Ds::ExpIngressi, Ds::ExpUscite, Ds::ExpGSM, Ds::ExpRadio, Ds::ExpIP, Ds::Prese, Ds::Leds,
        Ds::Tastiere}},
      {4, {Ds::Phone}},
      {6, {Ds::Parziali, Ds::Zone}},
      {7, {Ds::Group, Ds::Partial}},
      {8, {Ds::DeviceRadio, Ds::DeviceRadio800, Ds::Scenary}},
      {9, {Ds::Eventi_Sistema}},
      {10, {Ds::ContactID, Ds::ContactID_Eventi, Ds::FPT}},
      {11,
       {Ds::Time_Timers, Ds::Time_Day, Ds::Time_Esclusione_Data, Ds::Time_Utenti, Ds::Time_Parziali,
        Ds::Time_Uscite}},
      {17, {Ds::Messaggi}},
  };
  Installation inst(3);
  std::map<int, Shown> byPage;
  Shown anywhere;
  for (const PageDesc& p : pageDescriptions()) {
    collect(p.pane, byPage[p.index]);
    anywhere.unite(byPage[p.index]);
  }
  // Controls the builder makes itself (the 868 MHz area keys) are found in the registry.
  auto registered = [&inst](const QString& field) {
    return inst.window->elements().contains(QStringLiteral("check:") + field) ||
           inst.window->elements().contains(QStringLiteral("edit:") + field);
  };
  auto check = [&](Ds table, const Shown& shown, const char* where) {
    const engine::DatasetDef& def = model::datasetDef(table);
    for (int f = 0; f < def.fieldCount; ++f) {
      const engine::FieldDef& fd = def.fields[f];
      if (fd.type == engine::FieldType::Nested) continue;
      const QString field = QString::fromLatin1(fd.name);
      const QString full = (QString::fromLatin1(def.name) + QLatin1Char('.') + field).toLower();
      if (internalFields().contains(full)) continue;
      EXPECT_TRUE(shown.contains({static_cast<int>(table), field.toLower()}) || registered(field))
          << full.toStdString() << " is not shown on " << where;
    }
  };
  for (const auto& [page, tables] : wholeTables)
    for (Ds t : tables) {
      Shown shown = byPage[page];
      if (t == Ds::Ingressi) shown.unite(byPage[10]); // the 4+2 codes of the inputs
      check(t, shown, ("page " + std::to_string(page)).c_str());
    }
  // Page 0 names its user columns.
  for (const char* f :
       {"_ID", "_Nome", "_Codice", "_TipolUtenti", "_Pz1", "_Pz8", "_Grp1", "_Grp4"})
    EXPECT_TRUE(
        byPage[0].contains({static_cast<int>(Ds::Utenti), QString::fromLatin1(f).toLower()}))
        << f;
  // The general parameters and the master record are spread over several pages.
  check(Ds::ParVari, anywhere, "any page");
  check(Ds::Velmora, anywhere, "any page");
}

// Every item a drop-down of the pages offers is a value the value checks of the command line
// and the JSON reader take (their list of choices is kept apart from the pages'), on every
// model: what the installer picks in the window can be written by a script too.
TEST(PagesBuild, EveryOfferedChoicePassesTheValueChecks) {
  struct Offer {
    Ds table;
    const char* field;
    const ItemsFn* items;
    bool byPosition;
    int firstValue;
  };
  std::vector<Offer> offers;
  std::function<void(const std::vector<BlockDesc>&)> blocks;
  std::function<void(const PaneDesc&)> pane = [&](const PaneDesc& p) {
    blocks(p.blocks);
    for (const PaneDesc& sub : p.subPages) pane(sub);
    blocks(p.below);
  };
  auto grid = [&](const GridDesc& g) {
    for (const ColumnDesc& c : g.columns)
      if (c.items) offers.push_back({g.table, c.field, &c.items, c.byPosition, c.firstValue});
  };
  blocks = [&](const std::vector<BlockDesc>& list) {
    for (const BlockDesc& b : list) {
      if (auto* g = std::get_if<GridDesc>(&b.content)) grid(*g);
      if (auto* l = std::get_if<LinkDesc>(&b.content)) {
        grid(l->candidates);
        grid(l->links);
      }
      if (auto* gr = std::get_if<GroupDesc>(&b.content))
        for (const ControlDesc& c : gr->controls)
          if (c.items) offers.push_back({c.table, c.field, &c.items, c.byPosition, c.firstValue});
    }
  };
  for (const PageDesc& p : pageDescriptions()) pane(p.pane);
  ASSERT_GT(offers.size(), 50u);

  for (int systemType = 1; systemType <= 7; ++systemType) {
    model::RecordingPrompter prompter;
    model::DataModule dm;
    model::installRules(dm, prompter);
    model::addDataSet(dm, systemType);
    model::selectSystem(systemType);
    for (const Offer& o : offers) {
      const int field = engine::findField(model::datasetDef(o.table), QString::fromLatin1(o.field));
      ASSERT_GE(field, 0) << o.field;
      const QStringList items = (*o.items)(dm);
      for (int i = 0; i < items.size(); ++i) {
        const engine::Value v =
            o.byPosition ? engine::Value(qint32(i + o.firstValue)) : engine::Value(items[i]);
        const QString why = model::valueFault(o.table, field, v, systemType);
        EXPECT_TRUE(why.isEmpty())
            << "model " << systemType << " " << model::datasetDef(o.table).name << "." << o.field
            << " offers \"" << items[i].toStdString() << "\": " << why.toStdString();
      }
    }
  }
}

TEST(PagesBuild, RadioSubPagesShowTheirFilteredDevices) {
  Installation inst(7);
  struct Case {
    const char* grid;
    int count, lo1, hi1, lo2, hi2;
  };
  for (const Case& c :
       {Case{"DBGridTelecomandi", 40, 1, 20, 61, 80}, Case{"DBGridSirene", 8, 21, 24, 81, 84},
        Case{"DBGridDevice", 64, 25, 56, 85, 116},
        Case{"DBGridTastiereRadio", 8, 57, 60, 117, 120}}) {
    DataSetTableModel* m = inst.model(c.grid);
    ASSERT_EQ(m->rowCount(), c.count) << c.grid;
    const int id = m->table().field(u"_ID");
    for (int r = 0; r < m->rowCount(); ++r) {
      const int v = std::get<qint32>(m->value(r, id));
      EXPECT_TRUE((v >= c.lo1 && v <= c.hi1) || (v >= c.lo2 && v <= c.hi2)) << c.grid << " " << v;
    }
    // Showing the sub-page sets its filter on the table, for the rest of the program.
    inst.showGrid(inst.grid(c.grid));
    EXPECT_EQ(inst.dm[Ds::DeviceRadio800].recordCount(), c.count) << c.grid;
  }
  // The parameter area is titled by the chosen device.
  DataSetTableModel* keypads = inst.model("DBGridTastiereRadio");
  keypads->setCurrentRow(1);
  ASSERT_TRUE(
      keypads->setData(keypads->index(1, keypads->columnOf(u"_Nome")), QStringLiteral("INGRESSO")));
  auto* options = inst.window->findChild<QGroupBox*>(QStringLiteral("GroupOpzioni868"));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->title(), QStringLiteral("INGRESSO  58"));
}

TEST(PagesBuild, EditsThroughTheGridsReachTheTablesAndTheirRules) {
  Installation inst(3);
  // A user linked to output 1; renaming the user in the users grid renames the link.
  engine::DataSet& outputs = inst.dm[Ds::Uscite];
  outputs.first();
  engine::DataSet& links = inst.dm[Ds::UserLink];
  links.append();
  links.setInt(links.field(u"_ID"), 2);
  links.setString(links.field(u"_Nome"), QStringLiteral("UTENTE N2"));
  links.post();
  const QModelIndex name = inst.cell("DBGridUtenti", 1, "_Nome");
  auto* edit = qobject_cast<QLineEdit*>(inst.openEditor("DBGridUtenti", name));
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("mario rossi"));
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(inst.text(Ds::Utenti, 2, "_Nome"), QStringLiteral("MARIO ROSSI")); // mask upper-cases
  outputs.first();
  links.first();
  EXPECT_EQ(links.asString(links.field(u"_Nome")), QStringLiteral("MARIO ROSSI"));

  // Escape leaves the stored text as it was.
  edit = qobject_cast<QLineEdit*>(inst.openEditor("DBGridUtenti", name));
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, QStringLiteral("XYZ"));
  QTest::keyClick(edit, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(inst.text(Ds::Utenti, 2, "_Nome"), QStringLiteral("MARIO ROSSI"));

  // A text longer than its field is refused with the rule, never cut (input names hold 30);
  // typing stops at the field's size, and what the editor shows is stored.
  const QString longName(40, QLatin1Char('Z'));
  DataSetTableModel* labels = inst.model("DBGridIngressiEtichette");
  const QString before = inst.text(Ds::Ingressi, 3, "_Nome");
  EXPECT_FALSE(labels->setData(inst.cell("DBGridIngressiEtichette", 2, "_Nome"), longName));
  EXPECT_EQ(inst.text(Ds::Ingressi, 3, "_Nome"), before);
  QApplication::processEvents(); // the refusal is told once the editor is done
  EXPECT_EQ(inst.prompter.warnings,
            QStringList{QStringLiteral("Il testo può avere al massimo 30 caratteri (ne ha 40)")});
  edit = qobject_cast<QLineEdit*>(
      inst.openEditor("DBGridIngressiEtichette", inst.cell("DBGridIngressiEtichette", 3, "_Nome")));
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, longName);
  EXPECT_EQ(edit->text(), longName.left(30));
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents(); // the delegate commits on Enter through a queued call
  EXPECT_EQ(inst.text(Ds::Ingressi, 4, "_Nome"), longName.left(30));

  // Choosing an input type from the drop-down stores the list's text.
  const QModelIndex type = inst.cell("DBGridIngressiFunzioni", 0, "_TipoIngresso");
  auto* combo = qobject_cast<QComboBox*>(inst.openEditor("DBGridIngressiFunzioni", type));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), model::lists::inputTypes().names.size());
  const int pick = combo->findText(QStringLiteral("1B-2k2"));
  combo->setCurrentIndex(pick);
  emit combo->activated(pick);
  QApplication::processEvents();
  EXPECT_EQ(inst.text(Ds::Ingressi, 1, "_TipoIngresso"), QStringLiteral("1B-2k2"));
  EXPECT_EQ(type.data().toString(), QStringLiteral("1B-2k2"));
}

TEST(PagesBuild, TogglesAndChoicesSpreadToTheSelectedRows) {
  Installation inst(3);
  QTableView* users = inst.grid("DBGridUtenti");
  inst.showGrid(users);
  DataSetTableModel* m = inst.model("DBGridUtenti");
  QSignalSpy resets(m, &QAbstractItemModel::modelReset);
  users->selectionModel()->select(QItemSelection(m->index(2, 0), m->index(4, 0)),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const QModelIndex pz1 = inst.cell("DBGridUtenti", 2, "_Pz1");
  users->scrollTo(pz1);
  QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    users->visualRect(pz1).center());
  QApplication::processEvents();
  // Ctrl+click keeps the selection; rows 3 to 5 now have area 1 (a row outside does not).
  for (int rec = 3; rec <= 5; ++rec)
    EXPECT_EQ(inst.text(Ds::Utenti, rec, "_Pz1"), QStringLiteral("True")) << rec;
  EXPECT_NE(inst.text(Ds::Utenti, 6, "_Pz1"), QStringLiteral("True"));

  // Three outputs selected, "Sempre" chosen as condition on one: all three get it.
  QTableView* outs = inst.grid("DBGridUsciteFunzioni");
  DataSetTableModel* om = inst.model("DBGridUsciteFunzioni");
  inst.showGrid(outs);
  outs->selectionModel()->select(QItemSelection(om->index(0, 0), om->index(2, 0)),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  const QModelIndex cond = inst.cell("DBGridUsciteFunzioni", 1, "_CondFunzionamento");
  auto* combo = qobject_cast<QComboBox*>(inst.openEditor("DBGridUsciteFunzioni", cond));
  ASSERT_NE(combo, nullptr);
  outs->selectionModel()->select(QItemSelection(om->index(0, 0), om->index(2, 0)),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const int pick = combo->findText(QStringLiteral("Sempre"));
  combo->setCurrentIndex(pick);
  emit combo->activated(pick);
  QApplication::processEvents();
  for (int rec = 1; rec <= 3; ++rec)
    EXPECT_EQ(inst.text(Ds::Uscite, rec, "_CondFunzionamento"), QStringLiteral("Sempre")) << rec;
  EXPECT_EQ(resets.count(), 0); // cell changes never rebuild the model
}

TEST(PagesBuild, CodedDropDownsOfferTheListOfTheInstallationsModel) {
  for (int model : {1, 7}) {
    Installation inst(model);
    const QModelIndex fn = inst.cell("DBGridUsciteFunzioni", 0, "_FunzioneUscita");
    auto* combo = qobject_cast<QComboBox*>(inst.openEditor("DBGridUsciteFunzioni", fn));
    ASSERT_NE(combo, nullptr);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    // As read in the running language ("Codice User" reads "Codice Utente" in Italian).
    QStringList listed;
    for (const QString& item : model::lists::outputFunctions(model).names.items())
      listed << model::shownItem(item);
    EXPECT_EQ(offered, listed) << model;
    // Shown over the cell on a click, gone after the choice.
    QTableView* view = inst.grid("DBGridUsciteFunzioni");
    const QModelIndex cond = inst.cell("DBGridUsciteFunzioni", 2, "_CondFunzionamento");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cond).center());
    QApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(view->indexWidget(cond));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(), view->visualRect(cond));
    const int pick = list->findText(QStringLiteral("Totale"));
    list->setCurrentIndex(pick);
    emit list->activated(pick);
    QApplication::processEvents();
    EXPECT_EQ(view->indexWidget(cond), nullptr);
    EXPECT_EQ(inst.text(Ds::Uscite, 3, "_CondFunzionamento"), QStringLiteral("Totale"));
    EXPECT_EQ(offered.contains(QStringLiteral("Mancanza linea telefonica")), model != 7);
  }
}

TEST(PagesBuild, GridsFollowChangesMadeOutsideThem) {
  Installation inst(3);
  DataSetTableModel* m = inst.model("DBGridIngressiEtichette");
  QSignalSpy resets(m, &QAbstractItemModel::modelReset);
  QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
  engine::DataSet& inputs = inst.dm[Ds::Ingressi];
  inputs.setRecNo(5);
  inputs.setString(inputs.field(u"_Nome"), QStringLiteral("PORTA"));
  inputs.post();
  EXPECT_GT(changed.count(), 0);
  EXPECT_EQ(inst.cell("DBGridIngressiEtichette", 4, "_Nome").data().toString(),
            QStringLiteral("PORTA"));
  // The table's current row is the grid's current row.
  EXPECT_EQ(inst.grid("DBGridIngressiEtichette")->currentIndex().row(), 4);
  // A row removed through the table is removed from the grid, not reset.
  const int before = m->rowCount();
  inputs.setRecNo(before);
  inputs.deleteRecord();
  EXPECT_EQ(m->rowCount(), before - 1);
  EXPECT_EQ(resets.count(), 0);
  // Another installation opened: the whole table changes.
  model::addDataSet(inst.dm, 1);
  EXPECT_GT(resets.count(), 0);
  EXPECT_EQ(m->rowCount(), inst.dm[Ds::Ingressi].recordCount());
}

TEST(PagesBuild, ClickOnATitleSortsTheGridAlternately) {
  Installation inst(3);
  QTableView* view = inst.grid("DBGridUtenti");
  inst.showGrid(view);
  DataSetTableModel* m = inst.model("DBGridUtenti");
  const int id = m->table().field(u"_ID");
  const int col = m->columnOf(u"_ID");
  auto clickTitle = [view, col] {
    QHeaderView* h = view->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, 5));
  };
  auto first = [&] { return std::get<qint32>(m->value(0, id)); };
  clickTitle();
  EXPECT_EQ(first(), 1);
  clickTitle();
  EXPECT_EQ(first(), m->rowCount());
  EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  // The table keeps its record order for the rest of the program; the grid's current row
  // still follows the table's.
  engine::DataSet& users = inst.dm[Ds::Utenti];
  users.setRecNo(1);
  EXPECT_EQ(users.asInt(id), 1);
  EXPECT_EQ(view->currentIndex().row(), m->rowCount() - 1);
  clickTitle();
  EXPECT_EQ(first(), 1);
}

// Writes the page pictures when VELMORA_SCREENSHOT_DIR names a folder (for looking at them).
TEST(PagesBuild, Screenshots) {
  const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "VELMORA_SCREENSHOT_DIR not set";
  for (int model : {3, 7}) {
    model::RecordingPrompter prompter;
    model::DataModule dm;
    model::installRules(dm, prompter);
    EXPECT_GT(savePageScreenshots(dir, dm, model), 30);
  }
}

TEST(PagesBuild, SingleFieldControlsWriteTheirField) {
  Installation inst(3);
  engine::DataSet& master = inst.dm.master();
  engine::DataSet& par = inst.dm[Ds::ParVari];
  inst.window->pageControl()->setCurrentIndex(0);
  QApplication::processEvents();
  // The technician code: Enter posts, Escape shows the stored code again.
  auto* code = inst.window->findChild<QLineEdit*>(QStringLiteral("edit_PswInstallatore"));
  ASSERT_NE(code, nullptr);
  code->setFocus();
  code->selectAll();
  QTest::keyClicks(code, QStringLiteral("12ab3456"));
  EXPECT_EQ(code->text(), QStringLiteral("123456")); // digits only
  QTest::keyClick(code, Qt::Key_Return);
  EXPECT_EQ(master.asString(master.field(u"_PswInstallatore")), QStringLiteral("123456"));
  code->selectAll();
  QTest::keyClicks(code, QStringLiteral("99"));
  QTest::keyClick(code, Qt::Key_Escape);
  EXPECT_EQ(code->text(), QStringLiteral("123456"));
  EXPECT_EQ(master.asString(master.field(u"_PswInstallatore")), QStringLiteral("123456"));
  // The code length radio choice stores its position.
  auto* shortCodes = inst.window->findChild<QWidget*>(QStringLiteral("edit_Lunghezza_codici"))
                         ->findChildren<QRadioButton*>()
                         .at(1);
  QTest::mouseClick(shortCodes, Qt::LeftButton);
  EXPECT_EQ(par.asInt(par.field(u"_Lunghezza_codici")), 1);
  // A check box writes its field, and follows writes made elsewhere.
  auto* tamper = inst.window->findChild<QCheckBox*>(QStringLiteral("check_TampeCentrale"));
  ASSERT_NE(tamper, nullptr);
  const bool before = par.asBool(par.field(u"_TampeCentrale"));
  tamper->click();
  EXPECT_EQ(par.asBool(par.field(u"_TampeCentrale")), !before);
  par.setBool(par.field(u"_TampeCentrale"), before);
  par.post();
  EXPECT_EQ(tamper->isChecked(), before);
}

TEST(PagesBuild, AFourAreaModelRefusesAreas5To8) {
  Installation inst(1);
  QTableView* users = inst.grid("DBGridUtenti");
  inst.showGrid(users);
  DataSetTableModel* m = inst.model("DBGridUtenti");
  for (const char* field : {"_Pz6", "_Pz2"}) {
    const QModelIndex cell = inst.cell("DBGridUtenti", 3, field);
    users->setColumnHidden(cell.column(), false); // the profile hides them; a click is tried
    users->scrollTo(cell);
    const QString before = inst.text(Ds::Utenti, 4, field);
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualRect(cell).center());
    QApplication::processEvents();
    EXPECT_EQ(inst.text(Ds::Utenti, 4, field) != before, std::string(field) == "_Pz2") << field;
  }
  EXPECT_FALSE(m->spread(m->columnOf(u"_Pz5"), true, {0, 1}));
}
