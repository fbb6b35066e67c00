/*
 * Finds where a changed field of the configuration is shown in the main window, and words the
 * difference the way that place shows it. findField searches the given page first and then the
 * others, preferring a grid that lists the record and edits the column, and falling back to a
 * single control named after the field. describe takes the plain texts of the difference and
 * replaces the grid caption, the record, the field title and both values with what the installer
 * sees there: the group or tab title, the key column's text, the column header, and list items for
 * values stored by position.
 */
#include "difference_describer.h"

#include "captions.h"
#include "main_window.h"
#include "page_descriptions.h"
#include "table_model.h"

#include "engine/printable.h"
#include "model/datamodule.h"
#include "model/schema_data.h"
#include "model/valuelists.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace velmora::gui::editor {

using programming::FieldDifference;

namespace {

// The row of `model` whose key is the last _ID of `record` ("3/2": 2), or -1.
int rowOfRecord(const DataSetTableModel& model, const QString& record) {
  bool ok = false;
  // Only the last part of the record path counts, so "3/2" looks for key 2; a non-numeric part
  // finds no row.
  const int id = record.section(u'/', -1).toInt(&ok);
  if (!ok) return -1;
  const int key = model.table().info().keyField;
  if (key < 0) return -1;
  for (int r = 0; r < model.rowCount(); ++r) {
    const engine::Value v = model.value(r, key);
    // A key holding anything but an integer never matches.
    if (std::holds_alternative<qint32>(v) && std::get<qint32>(v) == id) return r;
  }
  return -1;
}

FieldPlace findOnPage(QWidget* page, engine::DataSet& table, const QString& fieldName,
                      const QString& record, bool anyColumn) {
  // The grid that shows the record is preferred, and among those the one where the column is
  // edited rather than shown read-only beside other settings.
  FieldPlace best;
  int bestScore = -1;
  for (QTableView* view : page->findChildren<QTableView*>()) {
    auto* model = qobject_cast<DataSetTableModel*>(view->model());
    if (!model || &model->table() != &table) continue;
    const int column = anyColumn ? 0 : model->columnOf(fieldName);
    if (column < 0) continue;
    const int row = rowOfRecord(*model, record);
    // Showing the record is worth 2 and an editable column 1, so a read-only grid with the row
    // beats an editable grid without it; on a tie the first grid found is kept.
    const int score = (row >= 0 ? 2 : 0) + (model->column(column).readOnly ? 0 : 1);
    if (score > bestScore) {
      best = {view, model, column, row, nullptr};
      bestScore = score;
    }
  }
  // A search for the record alone (no field) never falls back to a single control.
  if (best.grid || anyColumn) return best;
  for (const QString& prefix : {QStringLiteral("edit"), QStringLiteral("check")})
    if (auto* control = page->findChild<QWidget*>(prefix + fieldName)) {
      best.control = control;
      break;
    }
  return best;
}

// The description of the single-field control of `field` of `table`, when a page has one.
const ControlDesc* controlDesc(model::Ds table, const char* field) {
  const ControlDesc* found = nullptr;
  // The lambda passes itself as `self` so that it can recurse into sub-pages; the `!found` test
  // keeps the first match in page order.
  auto inPane = [&](auto&& self, const PaneDesc& pane) -> void {
    auto inBlocks = [&](const std::vector<BlockDesc>& blocks) {
      for (const BlockDesc& b : blocks)
        if (const auto* g = std::get_if<GroupDesc>(&b.content))
          for (const ControlDesc& c : g->controls)
            if (!found && c.table == table && qstrcmp(c.field, field) == 0) found = &c;
    };
    inBlocks(pane.blocks);
    inBlocks(pane.below);
    for (const PaneDesc& sub : pane.subPages) self(self, sub);
  };
  for (const PageDesc& p : pageDescriptions()) inPane(inPane, p.pane);
  return found;
}

// A number that stands for the item at its position (less the first value) of `items`.
QString itemAt(const QJsonValue& v, const QStringList& items, int firstValue) {
  // With items {"a", "b", "c"} and firstValue 1, the value 3 gives pos 2 and so "c"; 0 or 4 fall
  // outside the list and are shown as plain values.
  const int pos = v.toInt() - firstValue;
  return pos >= 0 && pos < items.size() ? model::shownItem(items[pos])
                                        : gui::transfer::differenceValueText(v);
}

} // namespace

FieldPlace findField(MainWindow& window, int page, model::Ds table, const QString& record,
                     int field) {
  engine::DataSet& t = window.dataModule()[table];
  // A field below 0 leaves the name empty, and the search then looks for the record on any column.
  const QString name =
      field >= 0 ? QString::fromLatin1(model::datasetDef(table).fields[field].name) : QString();
  // A page out of range is not searched first; the loop below then searches every page.
  if (page >= 0 && page < MainWindow::kPageCount) {
    const FieldPlace here = findOnPage(window.page(page), t, name, record, field < 0);
    if (here.grid || here.control) return here;
  }
  for (int p = 0; p < MainWindow::kPageCount; ++p) {
    if (p == page) continue;
    const FieldPlace there = findOnPage(window.page(p), t, name, record, field < 0);
    if (there.grid || there.control) return there;
  }
  return {};
}

QString gridCaption(const QTableView* grid) {
  for (const QWidget* w = grid; w && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    // The nearest titled group box above the grid names it.
    if (const auto* box = qobject_cast<const QGroupBox*>(parent); box && !box->title().isEmpty())
      return box->title();
    // A grid inside a tab's page takes that tab's text, found through the stacked widget that
    // holds the tab pages.
    if (qobject_cast<const QStackedWidget*>(parent))
      if (const auto* tabs = qobject_cast<const QTabWidget*>(parent->parentWidget())) {
        // The main window's own page control names the page, not the grid.
        if (tabs->objectName() == u"PageControl") return QString();
        return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(w)));
      }
  }
  return QString();
}

gui::transfer::DifferenceDescriber::Texts
PageDifferenceDescriber::describe(const FieldDifference& d) const {
  Texts t = gui::transfer::plainDifferenceTexts(d);
  const engine::DatasetDef& def = model::datasetDef(d.table);
  const FieldPlace place = findField(w_, d.page, d.table, d.record, d.field);
  if (place.grid) {
    int grids = 0;
    for (QTableView* v : w_.page(d.page)->findChildren<QTableView*>())
      grids += qobject_cast<DataSetTableModel*>(v->model()) != nullptr;
    // The grid caption is kept only where the page holds more than one data grid, or where the
    // grid was found on another page; otherwise the page alone places it.
    if (grids > 1 || !w_.page(d.page)->isAncestorOf(place.grid))
      t.grid = gridCaption(place.grid);
    else
      t.grid.clear();
  } else {
    t.grid.clear();
  }
  if (place.model && place.row >= 0) {
    const int key = place.model->columnOf(QString::fromLatin1(def.fields[def.keyField].name));
    // A composite record ("3/2") keeps its path; a simple one is replaced by the key column's text
    // on the found row.
    if (key >= 0 && !d.record.contains(u'/'))
      t.record = place.model->data(place.model->index(place.row, key)).toString();
  }
  // A difference of a whole record has no field title or values to reword.
  if (d.field < 0) return t;
  const QString name = QString::fromLatin1(def.fields[d.field].name);
  // The grid's own header is used, so titles that follow other tables show as on screen.
  t.field = place.model ? place.model->headerData(place.column, Qt::Horizontal).toString()
                        : fieldCaption(name);
  // A check box shows an empty field unticked.
  const bool check = place.model ? place.model->column(place.column).kind == CellKind::Check
                                 : qobject_cast<QCheckBox*>(place.control) != nullptr;
  auto value = [&](const QJsonValue& v) {
    if (check && (v.isNull() || v.isUndefined()))
      return QCoreApplication::translate("DifferenceWindow", "No");
    if (!v.isDouble()) return gui::transfer::differenceValueText(v);
    if (place.model) {
      const GridColumn& c = place.model->column(place.column);
      // Only columns that store an item's position and have a list are turned into item names.
      if (c.byPosition && c.items) return itemAt(v, c.items(), c.firstValue);
    } else if (const ControlDesc* c = controlDesc(d.table, def.fields[d.field].name);
               c && c->byPosition && c->items) {
      return itemAt(v, c->items(w_.dataModule()), c->firstValue);
    }
    return gui::transfer::differenceValueText(v);
  };
  t.left = value(d.left);
  t.right = value(d.right);
  return t;
}

} // namespace velmora::gui::editor
