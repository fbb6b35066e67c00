// A grid's model over one table of the configuration: rows are read by position through a
// private cursor, so painting never moves the cursor the rest of the program sees; edits go
// through the table's own cursor, where the field rules run.
#pragma once

#include "engine/dataset.h"
#include "model/edit_history.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velmora::gui::editor {

class CellRules;

// How a cell is edited.
enum class CellKind {
  Text,   // in-place text edit, bounded by the field's size and mask
  Check,  // boolean drawn as a check box, toggled by a click
  Choice, // drop-down list over the cell
  Number, // integer typed in place
  Date,   // date picker
  Time,   // time picker
};

// One column of a grid.
struct GridColumn {
  int field = -1;
  QString name; // the field name
  QString caption;
  int width = 60; // designed width, in pixels
  bool readOnly = false;
  CellKind kind = CellKind::Text;
  // The drop-down items of a Choice column, asked for each time the drop-down opens.
  std::function<QStringList()> items;
  // Integer choices store the item's position plus `firstValue` instead of its text.
  bool byPosition = false;
  int firstValue = 0;
  // A choice of a message word also stores the chosen position in this field (-1: none).
  int indexField = -1;
  // Whether the open installation's model allows editing the column (null: always).
  std::function<bool()> allowed;
};

class DataSetTableModel : public QAbstractTableModel, private engine::DataSetObserver {
  Q_OBJECT
public:
  DataSetTableModel(engine::DataSet& table, std::vector<GridColumn> columns,
                    QObject* parent = nullptr);
  ~DataSetTableModel() override;

  engine::DataSet& table() const { return table_; }
  const GridColumn& column(int c) const { return columns_[c]; }
  int columnOf(QStringView fieldName) const; // -1 when the grid does not show the field

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  bool setHeaderData(int section, Qt::Orientation o, const QVariant& value,
                     int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Writes one cell: moves the table to the row, writes (running the field's rule) and posts.
  // False, with the table unchanged, when the engine refuses the value (lastError() says why).
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Orders the grid by the column, ascending on the first call and then alternating with
  // descending (the order argument is not used). Only the grid's own rows are ordered: the
  // table's cursor keeps its record order, which the panel transfers and the field rules walk
  // by position (a table ordered by name would send input n's settings to another input).
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  // Makes sort() order the table's own cursor as well (for views whose order the rest of the
  // program is meant to follow, such as an export in the shown order).
  void setSortsTable(bool on) { sortsTable_ = on; }
  // The column the grid is ordered by (-1: the table's own order) and the direction.
  int sortColumn() const { return sortColumn_; }
  bool sortDescending() const { return sortIndex_.endsWith(QLatin1String("__IdxD")); }

  // Writes `value` into `column` of every row in `rows` (the edited row first), each row
  // edited and posted in turn; rows whose `controlField` is false are skipped (without one,
  // the rules' control field of the column applies), and so are rows where the rules do not
  // allow the cell. The table's
  // current row is restored afterwards and the views are told once at the end.
  bool spread(int column, const QVariant& value, const QList<int>& rows, int controlField = -1);

  // The rows as saved positions, for code that walks a selection while the table changes.
  engine::Bookmark bookmarkAt(int row) const;
  int rowOf(const engine::Bookmark& b) const; // -1 when the row is not shown
  // The grid row of the table's current row, or -1.
  int currentRow() const;
  // Makes `row` the table's current row (posting any pending edit first).
  void setCurrentRow(int row);
  // A field of a shown row, read without moving any cursor.
  engine::Value value(int row, int field) const;

  // Shows only the rows matching `expression` (the engine's filter syntax; empty: all rows).
  // With `applyToTable` the table's own cursor is filtered the same way.
  void setRowFilter(const QString& expression, bool applyToTable);
  QString rowFilter() const { return filter_; }

  // The rules that decide, row by row, which cells are editable, what they offer and what a
  // choice does (cell_rules.h). Without rules every cell follows its column alone.
  void setRules(std::shared_ptr<CellRules> rules) { rules_ = std::move(rules); }
  CellRules* rules() const { return rules_.get(); }
  // Whether the cell may be edited now: its column allows it and the row's rules do.
  bool cellEditable(const QModelIndex& index) const;

  // While the panel is read or written nothing is edited: every cell reads as not editable and
  // writes are refused.
  void setReadOnly(bool on);
  bool readOnly() const { return readOnly_; }

  // Where this grid's edits are recorded as undo steps, and the caption that names them
  // ("UTENTI": "modifica di UTENTI 5 NOME").
  void setEditHistory(model::EditHistory* history, const QString& caption);
  model::EditHistory* editHistory() const { return history_; }
  // The name of the step that edits a cell of `column` in `rows` (the first one named).
  QString stepName(int column, const QList<int>& rows) const;

  QString lastError() const { return lastError_; }
  // Re-reads the rows; called by the table's notifications and when a change made through
  // another cursor is noticed.
  void refresh();

signals:
  // The table's current row moved to `row` (-1: none).
  void currentRowMoved(int row);
  // A write was refused: the rule it breaks (CellRules::refusal) or the table's own text.
  void writeRefused(const QString& message);

private:
  void dataSetChanged(engine::DataSet&) override;
  void recordChanged(engine::DataSet&, int field) override;
  void scrolled(engine::DataSet&) override;
  void stateChanged(engine::DataSet&) override;

  std::vector<const engine::Row*> readRows() const;
  bool gotoRow(int row);
  engine::Value toValue(int column, const QVariant& v) const;
  // The text of a cell: a value-list item as stored (the editors' and the sort's value).
  QVariant display(int column, const engine::Value& v) const;
  // The text of a cell as shown: a drop-down column's item in the running language.
  QVariant shown(int column, const engine::Value& v) const;
  void checkStale() const;

  engine::DataSet& table_;
  std::vector<GridColumn> columns_;
  std::unique_ptr<engine::DataSet> reader_; // private cursor for reading rows by position
  std::vector<const engine::Row*> rows_;
  QHash<const engine::Row*, int> rowIndex_;
  // While the views are told rows are leaving, the rows of rows_ the table no longer lists: the
  // table may have freed them already, so they are never read.
  QSet<const engine::Row*> leaving_;
  quint64 rowsVersion_ = 0;
  const engine::RowSet* rowSet_ = nullptr;
  mutable bool resyncQueued_ = false;
  QString filter_;
  QString sortIndex_;
  int sortColumn_ = -1;
  bool sortsTable_ = false;
  QString lastError_;
  bool writing_ = false;
  bool readOnly_ = false;
  model::EditHistory* history_ = nullptr;
  QString caption_;
  std::shared_ptr<CellRules> rules_;
};

} // namespace velmora::gui::editor
