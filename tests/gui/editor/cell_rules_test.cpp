// The editor's grid hooks on real pages driven offscreen: which cells a row or a model allows,
// what a choice does to other rows, the paired zones and their tint, the radio device choices,
// the peripheral clicks, the link pages and the network question. The panel rules they call
// are tested without widgets in tests/model/panel_rules_test.cpp.
#include "app/editor_screenshots.h"
#include "gui/editor/cell_rules.h"
#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/editor/table_model.h"
#include "gui/editor/view_profile.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/panel_rules.h"
#include "model/rules.h"
#include "model/valuelists.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace velmora;
using namespace velmora::gui::editor;
using model::Ds;

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kNone = QStringLiteral("Non Configurato");
const QString kRadio = QStringLiteral("Radio");

struct Open {
  explicit Open(int model) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, model);
    model::selectSystem(model);
    window = std::make_unique<MainWindow>(dm);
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
  void show(const char* gridName) {
    for (QWidget* p = grid(gridName); p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(
              p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  // A mouse click on a cell, as the installer makes it (`keep`: Ctrl held, the selection stays).
  void click(const char* gridName, int row, const char* field, bool keep = false) {
    show(gridName);
    QTableView* v = grid(gridName);
    const QModelIndex i = cell(gridName, row, field);
    v->setColumnHidden(i.column(), false);
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, keep ? Qt::ControlModifier : Qt::NoModifier,
                      v->visualRect(i).center());
    QApplication::processEvents();
  }
  // Picks `text` in the drop-down of a cell, opened the way a click opens it. False when the
  // cell opens no drop-down.
  bool choose(const char* gridName, int row, const char* field, const QString& text) {
    show(gridName);
    QTableView* v = grid(gridName);
    const QModelIndex i = cell(gridName, row, field);
    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    v->edit(i);
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(v->indexWidget(i));
    if (!combo) return false;
    const int pick = combo->findText(text);
    EXPECT_GE(pick, 0) << text.toStdString();
    combo->setCurrentIndex(pick);
    emit combo->activated(pick);
    QApplication::processEvents();
    return true;
  }
  void select(const char* gridName, std::initializer_list<int> rows) {
    QTableView* v = grid(gridName);
    DataSetTableModel* m = model(gridName);
    v->selectionModel()->clearSelection();
    for (int r : rows)
      v->selectionModel()->select(m->index(r, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  QString text(Ds table, int id, const char* field) {
    engine::DataSet& t = dm[table];
    t.checkBrowseMode();
    EXPECT_TRUE(t.locate(t.field(u"_ID"), static_cast<qint32>(id))) << id;
    return t.asString(t.field(QString::fromLatin1(field)));
  }
  bool flag(Ds table, int id, const char* field) {
    return text(table, id, field) == QLatin1String("True");
  }
  void write(Ds table, int id, const char* field, const engine::Value& v) {
    engine::DataSet& t = dm[table];
    t.checkBrowseMode();
    ASSERT_TRUE(t.locate(t.field(u"_ID"), static_cast<qint32>(id))) << id;
    t.setValue(t.field(QString::fromLatin1(field)), v);
    t.post();
    QApplication::processEvents();
  }

  model::RecordingPrompter prompter;
  model::DataModule dm;
  std::unique_ptr<MainWindow> window;
};

} // namespace

// ---- Inputs

TEST(CellRules, InputAreasFollowTheFunctionAndSpreadOnlyToEnabledRows) {
  Open o(3);
  const char* fn = "DBGridIngressiFunzioni";
  const char* onoff = "DBGridIngressiOnOff";
  for (int row : {0, 1, 2}) ASSERT_TRUE(o.choose(fn, row, "_FuncIngresso", "Allarme istantaneo"));
  // No areas and no linked user for an instant alarm input: a click changes nothing.
  o.click(onoff, 0, "_Pz1");
  EXPECT_FALSE(o.flag(Ds::Ingressi, 1, "_Pz1"));
  EXPECT_FALSE(o.model(onoff)->flags(o.cell(onoff, 0, "_LinkUser")) & Qt::ItemIsEditable);

  // "On/Off" chosen with rows 1 and 2 selected: both get the function and their areas.
  o.show(fn);
  o.select(fn, {0, 1});
  ASSERT_TRUE(o.choose(fn, 0, "_FuncIngresso", "On/Off"));
  for (int id : {1, 2}) {
    EXPECT_EQ(o.text(Ds::Ingressi, id, "_FuncIngresso"), QStringLiteral("On/Off")) << id;
    EXPECT_TRUE(o.flag(Ds::Ingressi, id, "_EnablePzX")) << id;
  }
  EXPECT_FALSE(o.flag(Ds::Ingressi, 3, "_EnablePzX"));
  EXPECT_TRUE(o.model(onoff)->flags(o.cell(onoff, 0, "_LinkUser")) & Qt::ItemIsEditable);

  // A toggle on input 1 with inputs 1 to 3 selected reaches 1 and 2, never the instant alarm.
  o.show(onoff);
  o.select(onoff, {0, 1, 2});
  o.click(onoff, 0, "_Pz3", true);
  EXPECT_TRUE(o.flag(Ds::Ingressi, 1, "_Pz3"));
  EXPECT_TRUE(o.flag(Ds::Ingressi, 2, "_Pz3"));
  EXPECT_FALSE(o.flag(Ds::Ingressi, 3, "_Pz3"));

  // The linked user: its number comes from the chosen user, on the enabled rows only.
  o.select(onoff, {0, 1, 2});
  ASSERT_TRUE(o.choose(onoff, 0, "_LinkUser", "UTENTE N5"));
  for (int id : {1, 2}) {
    EXPECT_EQ(o.text(Ds::Ingressi, id, "_LinkUser"), QStringLiteral("UTENTE N5")) << id;
    EXPECT_EQ(o.text(Ds::Ingressi, id, "_LinkUserID"), QStringLiteral("5")) << id;
  }
  EXPECT_EQ(o.text(Ds::Ingressi, 3, "_LinkUser"), QStringLiteral("UTENTE N1"));
}

TEST(CellRules, PairedZonesOfTheMainBoard) {
  // Board of 4 inputs (model 1): input 2 pairs with 6 and 10.
  struct Case {
    const char* before6;
    const char* before10;
    const char* chosen;
    const char* after6;
    const char* after10;
  };
  const Case cases[] = {
      {"1B-2k2", "1B-4k7", "2Z-4k7-8k2", "2Z-4k7-8k2", "Non Configurato"},
      {"1B-2k2", "Radio", "2Z-4k7-8k2", "2Z-4k7-8k2", "Radio"},
      {"2Z-4k7-8k2", "1B-4k7", "1B-2k2", "Non Configurato", "Non Configurato"},
      {"Radio", "Radio", "1B-2k2", "Radio", "Radio"},
      {"1B-2k2", "1B-4k7", "3Z-4k7-2k2-1k", "3Z-4k7-2k2-1k", "3Z-4k7-2k2-1k"},
      {"Radio", "1B-4k7", "2Z-T-4k7-8k2-2k2", "2Z-T-4k7-8k2-2k2", "Non Configurato"},
  };
  Open o(1);
  const char* fn = "DBGridIngressiFunzioni";
  for (const Case& c : cases) {
    o.write(Ds::Ingressi, 6, "_TipoIngresso", QString::fromLatin1(c.before6));
    o.write(Ds::Ingressi, 10, "_TipoIngresso", QString::fromLatin1(c.before10));
    ASSERT_TRUE(o.choose(fn, 1, "_TipoIngresso", QString::fromLatin1(c.chosen)));
    EXPECT_EQ(o.text(Ds::Ingressi, 2, "_TipoIngresso"), QString::fromLatin1(c.chosen));
    EXPECT_EQ(o.text(Ds::Ingressi, 6, "_TipoIngresso"), QString::fromLatin1(c.after6)) << c.chosen;
    EXPECT_EQ(o.text(Ds::Ingressi, 10, "_TipoIngresso"), QString::fromLatin1(c.after10))
        << c.chosen;
  }

  // Not spread: other selected inputs keep their type.
  o.write(Ds::Ingressi, 3, "_TipoIngresso", QStringLiteral("1B-4k7"));
  o.select(fn, {1, 2});
  ASSERT_TRUE(o.choose(fn, 1, "_TipoIngresso", "1B-1K"));
  EXPECT_EQ(o.text(Ds::Ingressi, 3, "_TipoIngresso"), QStringLiteral("1B-4k7"));
  o.select(fn, {});

  // An input beyond the board, or any input while an expansion is on: only it changes.
  o.write(Ds::Ingressi, 10, "_TipoIngresso", QStringLiteral("1B-4k7"));
  ASSERT_TRUE(o.choose(fn, 5, "_TipoIngresso", "2Z-4k7-8k2")); // input 6
  EXPECT_EQ(o.text(Ds::Ingressi, 10, "_TipoIngresso"), QStringLiteral("1B-4k7"));
  o.write(Ds::ExpIngressi, 1, "_Enable", true); // the engine clears the board's pairs here
  o.write(Ds::Ingressi, 6, "_TipoIngresso", QStringLiteral("1B-2k2"));
  o.write(Ds::Ingressi, 10, "_TipoIngresso", QStringLiteral("1B-4k7"));
  ASSERT_TRUE(o.choose(fn, 1, "_TipoIngresso", "3Z-4k7-2k2-1k"));
  EXPECT_EQ(o.text(Ds::Ingressi, 6, "_TipoIngresso"), QStringLiteral("1B-2k2"));
  EXPECT_EQ(o.text(Ds::Ingressi, 10, "_TipoIngresso"), QStringLiteral("1B-4k7"));
}

TEST(CellRules, PairedZoneTintByModelAndExpansions) {
  const QColor green(196, 255, 196), yellow(255, 255, 128), cyan(206, 255, 255);
  struct Case {
    int system;
    bool exp1, exp2;
    int input;
    const char* type;
    std::optional<QColor> tint;
  };
  const Case cases[] = {
      {1, false, false, 2, "2Z-4k7-8k2", green},
      {1, false, false, 10, "3Z-4k7-2k2-1k", green},
      {4, false, true, 7, "2Z-4k7-2k2", yellow},
      {1, false, false, 13, "2Z-4k7-8k2", std::nullopt}, // beyond 3b
      {1, false, false, 2, "1B-2k2", std::nullopt},      // not a paired type
      {1, true, false, 2, "2Z-4k7-8k2", std::nullopt},   // first expansion on
      {2, false, false, 9, "2Z-4k7-8k2", cyan},          // b = 8: 1, 9, 17
      {5, false, false, 24, "3Z-4k7-2k2-1k", QColor(221, 221, 0)},
      {5, false, false, 14, "2Z-4k7-8k2", QColor(255, 132, 132)},
      {2, false, true, 9, "2Z-4k7-8k2", std::nullopt},  // second expansion on
      {3, false, false, 2, "2Z-4k7-8k2", std::nullopt}, // eight-area models: no tint
      {7, false, false, 2, "2Z-4k7-8k2", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pairedZoneTint(c.system, c.exp1, c.exp2, c.input, QString::fromLatin1(c.type)),
              c.tint)
        << c.system << " " << c.input << " " << c.type;
}

TEST(CellRules, ATripledZoneIsDrawnInItsTriplesColour) {
  Open o(1);
  const char* fn = "DBGridIngressiFunzioni";
  ASSERT_TRUE(o.choose(fn, 2, "_TipoIngresso", "3Z-4k7-2k2-1k")); // inputs 3, 7, 11
  QTableView* v = o.grid(fn);
  o.select(fn, {});
  v->clearFocus();
  const QModelIndex eleven = o.cell(fn, 10, "_TipoIngresso");
  const QModelIndex plain = o.cell(fn, 0, "_TipoIngresso");
  v->scrollTo(eleven);
  QApplication::processEvents();
  const QImage shot = v->viewport()->grab().toImage();
  const QRect r = v->visualRect(eleven);
  const QColor yellow(255, 255, 128);
  // The cell's background from its left edge up to the text, and black text after 5 pixels.
  EXPECT_EQ(shot.pixelColor(r.left() + 2, r.center().y()), yellow);
  EXPECT_EQ(shot.pixelColor(r.right() - 2, r.top() + 2), yellow);
  bool black = false, earlyInk = false;
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
        black = true;
        if (x < r.left() + 5) earlyInk = true;
      }
    }
  EXPECT_TRUE(black);
  EXPECT_FALSE(earlyInk);
  // A cell that is not paired keeps the grid's colour.
  const QRect p = v->visualRect(plain);
  if (p.isValid() && v->viewport()->rect().contains(p.center())) {
    EXPECT_NE(shot.pixelColor(p.left() + 2, p.center().y()), yellow);
  }
  // The call type columns are titled by the phone names.
  o.write(Ds::Phone, 3, "_Nome", QStringLiteral("PORTINERIA"));
  DataSetTableModel* calls = o.model("DBGridIngressiTelefoni");
  EXPECT_EQ(calls->headerData(calls->columnOf(u"_TipoChiamataTel3"), Qt::Horizontal).toString(),
            QStringLiteral("PORTINERIA"));
}

// ---- Outputs

TEST(CellRules, PhoneAssociationsNeedAPilotOrMultiFunctionOutput) {
  Open o(3);
  const char* fn = "DBGridUsciteFunzioni";
  const char* tel = "DBGridUsciteTelefoni";
  o.show(fn);
  o.select(fn, {0, 1});
  ASSERT_TRUE(o.choose(fn, 0, "_FunzioneUscita", "Pilot"));
  ASSERT_TRUE(o.choose(fn, 2, "_FunzioneUscita", "Multi Funzione"));
  EXPECT_TRUE(o.flag(Ds::Uscite, 2, "_EnableAssociaTelx"));
  EXPECT_TRUE(o.flag(Ds::Uscite, 3, "_EnableAssociaTelx"));
  EXPECT_FALSE(o.flag(Ds::Uscite, 4, "_EnableAssociaTelx"));
  // Output 4 cannot take a phone; selected with 1 to 3, it is left out of the spread.
  o.click(tel, 3, "_AssociaTel7");
  EXPECT_FALSE(o.flag(Ds::Uscite, 4, "_AssociaTel7"));
  o.show(tel);
  o.select(tel, {0, 1, 2, 3});
  o.click(tel, 0, "_AssociaTel7", true);
  for (int id : {1, 2, 3}) EXPECT_TRUE(o.flag(Ds::Uscite, id, "_AssociaTel7")) << id;
  EXPECT_FALSE(o.flag(Ds::Uscite, 4, "_AssociaTel7"));
}

// ---- Link pages

TEST(CellRules, AggiungiLinksEachCandidateOnce) {
  Open o(3);
  const char* cand = "DBGridCandidatiIngressi";
  o.show(cand);
  auto* add = o.window->findChild<QPushButton*>(QStringLiteral("AggiungiDBGridInLink"));
  auto* remove = o.window->findChild<QPushButton*>(QStringLiteral("RemoveDBGridInLink"));
  ASSERT_TRUE(add && remove);
  EXPECT_FALSE(add->isEnabled());
  o.select(cand, {0, 1});
  EXPECT_TRUE(add->isEnabled());
  QTest::mouseClick(add, Qt::LeftButton);
  o.select(cand, {1, 2});
  QTest::mouseClick(add, Qt::LeftButton);
  DataSetTableModel* links = o.model("DBGridInLink");
  ASSERT_EQ(links->rowCount(), 3);
  const int id = links->table().field(u"_ID"), name = links->table().field(u"_Nome");
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(std::get<qint32>(links->value(r, id)), r + 1);
    EXPECT_EQ(std::get<QString>(links->value(r, name)), QStringLiteral("ZONA %1").arg(r + 1));
  }
  EXPECT_FALSE(o.grid(cand)->selectionModel()->hasSelection());
  EXPECT_FALSE(add->isEnabled());
  o.select("DBGridInLink", {1});
  EXPECT_TRUE(remove->isEnabled());
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(links->rowCount(), 2);

  // Page 6: another area drops both selections.
  o.show("DBGridAreeIngressi");
  auto* addZone = o.window->findChild<QPushButton*>(QStringLiteral("AggiungiDBGridZone"));
  o.select("DBGridAreeIngressi", {0});
  ASSERT_TRUE(addZone->isEnabled());
  o.model("DBGridParziali")->setCurrentRow(2);
  QApplication::processEvents();
  EXPECT_FALSE(o.grid("DBGridAreeIngressi")->selectionModel()->hasSelection());
  EXPECT_FALSE(addZone->isEnabled());
}

// ---- Peripherals

TEST(CellRules, KeypadAndKeyReaderClicks) {
  Open o(3);
  const char* keys = "DBGridTastiere";
  // Keypad 1 stays enabled, sounds and all.
  o.click(keys, 0, "_Enable");
  EXPECT_TRUE(o.flag(Ds::Tastiere, 1, "_Enable"));
  EXPECT_TRUE(o.flag(Ds::Tastiere, 1, "_Sound2"));
  // A sound of a disabled keypad enables it.
  ASSERT_FALSE(o.flag(Ds::Tastiere, 2, "_Enable"));
  o.click(keys, 1, "_Sound2");
  EXPECT_TRUE(o.flag(Ds::Tastiere, 2, "_Enable"));
  EXPECT_TRUE(o.flag(Ds::Tastiere, 2, "_Sound2"));
  // Disabling it clears its first three sounds.
  o.click(keys, 1, "_Sound4");
  o.click(keys, 1, "_Enable");
  EXPECT_FALSE(o.flag(Ds::Tastiere, 2, "_Enable"));
  EXPECT_FALSE(o.flag(Ds::Tastiere, 2, "_Sound2"));
  EXPECT_TRUE(o.flag(Ds::Tastiere, 2, "_Sound4"));
  // Key readers: the same, any of them may be disabled.
  const char* readers = "DBGridPrese";
  o.click(readers, 0, "_Sound1");
  EXPECT_TRUE(o.flag(Ds::Prese, 1, "_Enable"));
  o.click(readers, 0, "_Enable");
  EXPECT_FALSE(o.flag(Ds::Prese, 1, "_Enable"));
  EXPECT_FALSE(o.flag(Ds::Prese, 1, "_Sound1"));
}

// ---- Radio devices

// Which inputs each device type has, and the zone a choice writes, are the panel rules'
// (tests/model); here the grid opens and fills the cells by them.
TEST(CellRules, RadioInputsOpenOnlyForTheDeviceType) {
  Open o(3);
  o.write(Ds::Ingressi, 7, "_TipoIngresso", kRadio); // radio zone 7
  o.write(Ds::DeviceRadio, 1, "_Tipo", 2);
  const char* g = "DBGridDeviceRadio";
  EXPECT_FALSE(o.choose(g, 0, "_Input3", QString()));
  const QString zone = model::radioInputText(false, 2, 2, 7);
  EXPECT_TRUE(zone.startsWith(QStringLiteral("ZONA 7 (")));
  ASSERT_TRUE(o.choose(g, 0, "_Input2", zone));
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_Input2"), zone);
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_In2"), QStringLiteral("7"));
}

// What a device model writes is the panel rules' (tests/model); here through the grid of the
// "DEVICE" sub-page, with the parameter panel that follows the row.
TEST(CellRules, DeviceModelChoiceOf868Devices) {
  Open o(7);
  const char* g = "DBGridDevice";
  DataSetTableModel* m = o.model(g);
  const int id = std::get<qint32>(m->value(0, m->table().field(u"_ID")));
  o.write(Ds::DeviceRadio800, id, "_Batt", 3);
  ASSERT_TRUE(o.choose(g, 0, "_NomeDevice", "NOVA-5"));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_Tipo"), QStringLiteral("5"));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_Nome"), QStringLiteral("NOVA-5-%1").arg(id));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_ID_Radio").mid(8), QStringLiteral("05"));
  EXPECT_TRUE(m->cellEditable(o.cell(g, 0, "_Input2")));
  EXPECT_FALSE(m->cellEditable(o.cell(g, 0, "_Input3")));
  // The parameter panel shows for the device, titled by it.
  m->setCurrentRow(0);
  auto* options = o.window->findChild<QGroupBox*>(QStringLiteral("GroupOpzioni868"));
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->isHidden());
  EXPECT_EQ(options->title(), QStringLiteral("NOVA-5-%1  %1").arg(id));
  // Type 0 resets the row and blanks the panel; a type again keeps a valid identifier.
  ASSERT_TRUE(o.choose(g, 0, "_NomeDevice", QString()));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_Tipo"), QStringLiteral("0"));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_Nome"), QString());
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_Batt"), QStringLiteral("14"));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_ID_Radio"), QStringLiteral("0000000000"));
  m->setCurrentRow(0);
  EXPECT_TRUE(options->isHidden());
  ASSERT_TRUE(o.choose(g, 0, "_NomeDevice", "NOVA-9"));
  EXPECT_EQ(o.text(Ds::DeviceRadio800, id, "_ID_Radio"), QStringLiteral("0000000009"));
}

// ---- Timers, Contact-ID, network

TEST(CellRules, LockedContactIdEventsAndTimerHolidays) {
  for (int model : {3, 7}) {
    Open o(model);
    DataSetTableModel* m = o.model("DBGridContactIDEventi");
    const int id = m->table().field(u"_ID");
    for (int r = 0; r < m->rowCount(); ++r) {
      const int rec = std::get<qint32>(m->value(r, id));
      const bool locked =
          rec == 1 || rec == 5 || rec == 22 || rec == 23 || (model == 7 && rec == 24);
      EXPECT_EQ(m->cellEditable(m->index(r, m->columnOf(u"_Tel1"))), !locked) << model << rec;
      EXPECT_EQ(m->cellEditable(m->index(r, m->columnOf(u"_CodiceIDC"))), !locked) << model << rec;
    }
    const QString before = o.text(Ds::ContactID_Eventi, 5, "_Tel2");
    o.click("DBGridContactIDEventi", 4, "_Tel2");
    EXPECT_EQ(o.text(Ds::ContactID_Eventi, 5, "_Tel2"), before);
  }
  Open o(3);
  DataSetTableModel* t = o.model("DBGridTimeTimers");
  if (t->rowCount() > 0) {
    EXPECT_TRUE(t->cellEditable(t->index(0, t->columnOf(u"_DataEscusione3"))));
    EXPECT_TRUE(t->cellEditable(t->index(0, t->columnOf(u"_Nome"))));
  }
  // The band area is titled by the selected days, in the order they were selected.
  auto* title = o.window->findChild<QLabel*>(QStringLiteral("LabelTitoloBanda"));
  ASSERT_NE(title, nullptr);
  o.show("DBGridTimeDay");
  QTableView* days = o.grid("DBGridTimeDay");
  DataSetTableModel* dm = o.model("DBGridTimeDay");
  ASSERT_GE(dm->rowCount(), 3);
  const int dayName = dm->table().field(u"_Nome");
  auto day = [&](int r) { return std::get<QString>(dm->value(r, dayName)); };
  for (int r : {2, 0})
    days->selectionModel()->select(dm->index(r, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(title->text(), QStringLiteral("-%1-%2").arg(day(2), day(0)));
  days->selectionModel()->select(dm->index(2, 0),
                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  EXPECT_EQ(title->text(), QStringLiteral("-%1").arg(day(0)));
}

TEST(CellRules, NetworkFieldsAskUntilAnsweredYes) {
  resetNetworkFieldConfirmation();
  QStringList asked;
  bool answer = false;
  setNetworkFieldAsker([&](const QString& q) {
    asked << q;
    return answer;
  });
  Open o(3);
  o.window->elements().apply(QStringLiteral("group:CLOUD MANAGEMENT"), ElementState::Show);
  o.window->pageControl()->setCurrentIndex(16);
  QApplication::processEvents();
  auto* name = o.window->findChild<QLineEdit*>(QStringLiteral("edit_Net_CloudName"));
  ASSERT_NE(name, nullptr);
  name->parentWidget()->show();
  name->setFocus();
  QApplication::processEvents();
  QTest::mouseClick(name, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first(), networkFieldWarning());
  EXPECT_TRUE(asked.first().contains(QLatin1Char('\r')));
  // "No" does not block typing.
  const int before = name->text().size();
  QTest::keyClicks(name, QStringLiteral("x"));
  EXPECT_EQ(name->text().size(), before + 1);
  QTest::mouseClick(name, Qt::LeftButton);
  EXPECT_EQ(asked.size(), 2);
  answer = true;
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::mouseClick(name, Qt::LeftButton);
  EXPECT_EQ(asked.size(), 3); // asked no more after Yes
  setNetworkFieldAsker(nullptr);
  resetNetworkFieldConfirmation();
}

// Writes the cell rule pictures when VELMORA_SCREENSHOT_DIR names a folder (for looking at them).
TEST(CellRules, Screenshots) {
  const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "VELMORA_SCREENSHOT_DIR not set";
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  EXPECT_EQ(saveCellRuleScreenshots(dir, dm), 3);
}
