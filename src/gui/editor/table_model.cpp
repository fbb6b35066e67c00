/*
 * Serves a grid from a snapshot of row pointers, read through a private cloned cursor, with a hash
 * from each row pointer to its grid position. Writes instead move the shared table cursor by
 * bookmark, set the value and post. The model observes the table and re-reads on its notifications
 * through refresh(). A change made through another cursor is noticed on each cell read by
 * comparing the row storage and its version (checkStale), and a refresh is queued. refresh()
 * reports the smallest change it can prove: values only, one row in or out, or a reset. Rows being
 * reported as gone sit in leaving_ and are never dereferenced.
 */
#include "table_model.h"

#include "cell_rules.h"

#include "engine/filter.h"
#include "model/valuelists.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMetaObject>

namespace velmora::gui::editor {

using engine::Bookmark;
using engine::DataError;
using engine::DataSet;
using engine::FieldType;
using engine::Row;
using engine::Value;

DataSetTableModel::DataSetTableModel(DataSet& table, std::vector<GridColumn> columns,
                                     QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)),
      reader_(table.cloneCursor()) {
  rows_ = readRows();
  // rowIndex_ must always match rows_. Every later replacement of rows_ in refresh() rebuilds it
  // through reindex.
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) rowIndex_.insert(rows_[i], i);
  // The destructor removes the observer again, so the table never notifies a destroyed model.
  table_.addObserver(this);
}

DataSetTableModel::~DataSetTableModel() {
  table_.removeObserver(this);
}

int DataSetTableModel::columnOf(QStringView fieldName) const {
  // The names are compared case-insensitively, and the first matching column wins.
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
    if (columns_[c].name.compare(fieldName, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// The rows the private cursor shows now, in its order. The cursor is walked only when an
// order or a filter is in force; otherwise the row storage is read directly.
std::vector<const Row*> DataSetTableModel::readRows() const {
  std::vector<const Row*> out;
  engine::RowSet* set = reader_->rows();
  // readRows is const but records which row storage and version it saw. checkStale compares
  // against exactly these values.
  auto* self = const_cast<DataSetTableModel*>(this);
  self->rowSet_ = set;
  self->rowsVersion_ = set ? set->version() : 0;
  if (!set) return out;
  // With the primary order, no filter and no range, the storage order is the cursor's order, so
  // the cursor is not walked.
  if (reader_->isPrimaryOrder() && !reader_->filtered() && !reader_->hasRange()) {
    out.reserve(set->size());
    for (size_t i = 0; i < set->size(); ++i) out.push_back(set->at(i));
    return out;
  }
  const int n = reader_->recordCount();
  out.reserve(n);
  // Record numbers run from 1 to recordCount. setRecNo moves only the private cursor, never the
  // table's.
  for (int i = 1; i <= n; ++i) {
    reader_->setRecNo(i);
    out.push_back(reader_->currentRow());
  }
  return out;
}

// A change made through another cursor does not reach this model's observer; the row storage
// says so by its version. When the rows are still the same ones only the values changed and
// the repaint under way shows them; otherwise a full re-read is queued.
void DataSetTableModel::checkStale() const {
  engine::RowSet* set = reader_->rows();
  // The same storage at the same version, or no storage both times, means nothing changed since
  // the last read.
  if (set == rowSet_ && (!set || set->version() == rowsVersion_)) return;
  if (resyncQueued_) return;
  const std::vector<const Row*> now = readRows();
  // readRows has already stored the new version, so when only values changed the next calls return
  // at the first test.
  if (now == rows_) return;
  resyncQueued_ = true;
  // The refresh is queued rather than run here, because this runs inside data() while a view is
  // painting and must not reset the model under it.
  QMetaObject::invokeMethod(const_cast<DataSetTableModel*>(this), &DataSetTableModel::refresh,
                            Qt::QueuedConnection);
}

Value DataSetTableModel::value(int row, int field) const {
  checkStale();
  // While a refresh is queued, rows_ may hold rows the table has already freed, so they read as
  // empty.
  if (resyncQueued_ || row < 0 || row >= static_cast<int>(rows_.size())) return Value();
  const Row* r = rows_[row];
  if (leaving_.contains(r)) return Value();
  // The row under edit on the table's cursor shows its pending value rather than the stored one.
  if (table_.state() == engine::DataSetState::Edit && table_.currentRow() == r)
    return table_.value(field); // the pending edit
  return r->get(field);
}

QVariant DataSetTableModel::display(int column, const Value& v) const {
  const GridColumn& c = columns_[column];
  const engine::FieldDef& fd = table_.def().fields[c.field];
  if (c.byPosition) {
    // The stored integer minus firstValue is the item's index. Example: with firstValue 1, a
    // stored 3 shows items[2]. A null, a non-integer or an out-of-range position falls through to
    // the plain text.
    const int pos = (std::holds_alternative<qint32>(v) ? std::get<qint32>(v) : 0) - c.firstValue;
    const QStringList items = c.items ? c.items() : QStringList();
    if (!engine::isNull(v) && pos >= 0 && pos < items.size()) return items[pos];
  }
  return engine::valueText(fd.type, v);
}

QVariant DataSetTableModel::shown(int column, const Value& v) const {
  const QVariant item = display(column, v);
  // Only Choice columns are translated, and only for showing. The editors get display()'s stored
  // text, so toValue's indexOf can find it among the items.
  if (columns_[column].kind != CellKind::Choice) return item;
  return model::shownItem(item.toString());
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= static_cast<int>(columns_.size())) return {};
  const GridColumn& c = columns_[index.column()];
  switch (role) {
  case Qt::DisplayRole: {
    // Check columns draw no text; their state comes from CheckStateRole.
    if (c.kind == CellKind::Check) return {};
    return shown(index.column(), value(index.row(), c.field));
  }
  case Qt::EditRole: {
    const Value v = value(index.row(), c.field);
    switch (c.kind) {
    case CellKind::Check:
      // Only a stored true is checked, so a null reads as false.
      return std::holds_alternative<bool>(v) && std::get<bool>(v);
    case CellKind::Date:
      if (auto d = std::get_if<QDate>(&v)) return *d;
      if (auto dt = std::get_if<QDateTime>(&v)) return dt->date();
      return QDate();
    case CellKind::Time:
      if (auto t = std::get_if<QTime>(&v)) return *t;
      if (auto dt = std::get_if<QDateTime>(&v)) return dt->time();
      return QTime();
    default:
      return display(index.column(), v);
    }
  }
  case Qt::CheckStateRole: {
    if (c.kind != CellKind::Check) return {};
    const Value v = value(index.row(), c.field);
    return std::holds_alternative<bool>(v) && std::get<bool>(v) ? Qt::Checked : Qt::Unchecked;
  }
  case Qt::ToolTipRole: // the whole text of a cell too narrow for it
    if (c.kind == CellKind::Check) return {};
    return shown(index.column(), value(index.row(), c.field));
  case Qt::TextAlignmentRole:
    // The key field is right-aligned like a number, whatever the kind of its column.
    if (c.kind == CellKind::Number || c.field == table_.info().keyField)
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  default:
    return {};
  }
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Vertical) return {}; // a plain row indicator: the number is a column of its own
  if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
  if (role == Qt::DisplayRole) {
    if (rules_) {
      const QString t = rules_->title(*this, section);
      if (!t.isEmpty()) return t;
    }
    return columns_[section].caption;
  }
  if (role == Qt::FontRole) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

bool DataSetTableModel::setHeaderData(int section, Qt::Orientation o, const QVariant& value,
                                      int role) {
  if (o != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()) ||
      (role != Qt::EditRole && role != Qt::DisplayRole))
    return false;
  columns_[section].caption = value.toString();
  emit headerDataChanged(o, section, section);
  return true;
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // A Check column never gets the editable flag, because a click toggles it through setData with
  // CheckStateRole. setData still applies cellEditable to that write.
  if (columns_[index.column()].kind != CellKind::Check && cellEditable(index))
    fl |= Qt::ItemIsEditable;
  return fl;
}

bool DataSetTableModel::cellEditable(const QModelIndex& index) const {
  if (readOnly_ || !index.isValid() || index.column() >= static_cast<int>(columns_.size()))
    return false;
  const GridColumn& c = columns_[index.column()];
  // An `allowed` left empty means the model always allows the column.
  if (c.readOnly || (c.allowed && !c.allowed())) return false;
  return !rules_ || rules_->editable(*this, index.row(), index.column());
}

Value DataSetTableModel::toValue(int column, const QVariant& v) const {
  const GridColumn& c = columns_[column];
  if (c.byPosition) {
    const QStringList items = c.items ? c.items() : QStringList();
    const int pos = items.indexOf(v.toString());
    // Text outside the list throws, and setData and spread catch it and report the message.
    // Example: items {"A","B","C"} with firstValue 1 turn "B" into 2.
    if (pos < 0)
      throw DataError(tr("'%1' non è una scelta valida").arg(model::shownItem(v.toString())));
    return static_cast<qint32>(pos + c.firstValue);
  }
  switch (v.typeId()) {
  case QMetaType::Bool:
    return v.toBool();
  case QMetaType::Int:
    return static_cast<qint32>(v.toInt());
  case QMetaType::QDate:
    // An invalid date or time becomes a null value, which clears the field.
    return v.toDate().isValid() ? Value(v.toDate()) : Value();
  case QMetaType::QTime:
    return v.toTime().isValid() ? Value(v.toTime()) : Value();
  case QMetaType::QDateTime:
    return v.toDateTime();
  default:
    return v.toString();
  }
}

bool DataSetTableModel::gotoRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  // Outside Insert, a table already on the row is not moved. In Insert the move always goes
  // through the bookmark, even when the pointers match.
  if (table_.state() != engine::DataSetState::Insert && table_.currentRow() == rows_[row])
    return true;
  return table_.gotoBookmark(bookmarkAt(row));
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& v, int role) {
  if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
  const GridColumn& c = columns_[index.column()];
  if (!cellEditable(index)) return false;
  QVariant in = v;
  // A check state becomes a bool, so toValue stores a Bool.
  if (role == Qt::CheckStateRole) in = v.toInt() == Qt::Checked;
  // Typed text the panel cannot hold is refused with the rule, never cut to fit.
  if (rules_ && (c.kind == CellKind::Text || c.kind == CellKind::Number)) {
    // The rules' refusal is checked before any undo step is opened or any cursor moves.
    const QString why = rules_->refusal(*this, index.column(), in.toString());
    if (!why.isEmpty()) {
      lastError_ = why;
      emit writeRefused(lastError_);
      return false;
    }
  }
  // The step is named from the row's key value before the table moves to the row.
  const model::EditHistory::Action step(history_, stepName(index.column(), {index.row()}));
  try {
    if (!gotoRow(index.row())) return false;
    const Value value = toValue(index.column(), in);
    table_.setValue(c.field, value);
    // indexOf gives -1 when the text is not one of the items.
    if (c.indexField >= 0 && c.items) table_.setInt(c.indexField, c.items().indexOf(in.toString()));
    table_.post();
  } catch (const DataError& e) {
    // cancel drops the half-made edit, which keeps the table unchanged on a refusal.
    table_.cancel();
    lastError_ = e.message();
    emit writeRefused(lastError_);
    return false;
  }
  return true;
}

bool DataSetTableModel::spread(int column, const QVariant& v, const QList<int>& rows,
                               int controlField) {
  const GridColumn& c = columns_[column];
  if (readOnly_ || c.readOnly || rows.isEmpty() || (c.allowed && !c.allowed())) return false;
  const model::EditHistory::Action step(history_, stepName(column, rows));
  // Only when no control field is passed do the rules supply one.
  if (controlField < 0 && rules_) controlField = rules_->controlField(*this, column);
  std::vector<Bookmark> marks;
  // Grid rows become bookmarks before any write, because each post may refresh the model and shift
  // grid positions. Rows the rules forbid are dropped here.
  for (int r : rows) {
    if (rules_ && !rules_->editable(*this, r, column)) continue;
    const Bookmark b = bookmarkAt(r);
    if (!b.isNull()) marks.push_back(b);
  }
  bool ok = true;
  table_.checkBrowseMode();
  // The position is saved after checkBrowseMode, so it is the one any pending edit left.
  const Bookmark keep = table_.bookmark();
  table_.disableControls();
  try {
    const Value value = toValue(column, v);
    // The value and its item position are computed once for all rows. A bad value throws before
    // any row is touched.
    const int position = c.indexField >= 0 && c.items ? c.items().indexOf(v.toString()) : -1;
    for (const Bookmark& b : marks) {
      if (!table_.gotoBookmark(b)) continue;
      // A row whose control field reads false keeps its value.
      if (controlField >= 0 && !table_.asBool(controlField)) continue;
      table_.setValue(c.field, value);
      if (c.indexField >= 0) table_.setInt(c.indexField, position);
      table_.post();
    }
  } catch (const DataError& e) {
    table_.cancel();
    lastError_ = e.message();
    ok = false;
  }
  // The saved row is restored even after a failure, and before enableControls.
  if (!keep.isNull()) table_.gotoBookmark(keep);
  table_.enableControls();
  if (!ok) emit writeRefused(lastError_);
  return ok;
}

void DataSetTableModel::setReadOnly(bool on) {
  if (readOnly_ == on) return;
  readOnly_ = on;
  // Check boxes are drawn greyed while they cannot be changed.
  if (!rows_.empty() && !columns_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DataSetTableModel::setEditHistory(model::EditHistory* history, const QString& caption) {
  history_ = history;
  caption_ = caption;
}

QString DataSetTableModel::stepName(int column, const QList<int>& rows) const {
  // The record by its number (its place when it has none), then how many more rows.
  QStringList parts;
  if (!caption_.isEmpty()) parts << caption_;
  if (!rows.isEmpty()) {
    // Example: caption "UTENTI", rows {4, 7, 9}, row 4 with key 5, column "NOME" gives "modifica
    // di UTENTI 5 (+2) NOME". Without an integer key, row 4 is named 5, its position plus one.
    const engine::Value id = value(rows.front(), table_.info().keyField);
    const qint32* n = std::get_if<qint32>(&id);
    QString record = QString::number(n ? *n : rows.front() + 1);
    if (rows.size() > 1) record += QStringLiteral(" (+%1)").arg(rows.size() - 1);
    parts << record;
  }
  if (column >= 0 && column < columnCount() && !columns_[size_t(column)].caption.isEmpty())
    parts << columns_[size_t(column)].caption;
  return tr("modifica di %1").arg(parts.join(u' '));
}

Bookmark DataSetTableModel::bookmarkAt(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  const Row* r = rows_[row];
  if (leaving_.contains(r)) return {};
  // The serial travels with the pointer. rowOf accepts a bookmark only when the serial still
  // matches, so a reused address of another row is rejected.
  return Bookmark{r, r->serial, r->get(table_.info().keyField)};
}

int DataSetTableModel::rowOf(const Bookmark& b) const {
  if (b.isNull() || leaving_.contains(b.row)) return -1;
  const int row = rowIndex_.value(b.row, -1);
  return row >= 0 && rows_[row]->serial == b.serial ? row : -1;
}

int DataSetTableModel::currentRow() const {
  // A row being inserted is not in rows_ yet, so it has no grid row.
  if (table_.state() == engine::DataSetState::Insert) return -1;
  const Row* r = table_.currentRow();
  return r ? rowIndex_.value(r, -1) : -1;
}

void DataSetTableModel::setCurrentRow(int row) {
  if (row == currentRow()) return;
  try {
    gotoRow(row);
  } catch (const DataError& e) {
    lastError_ = e.message();
    emit writeRefused(lastError_);
  }
}

void DataSetTableModel::sort(int column, Qt::SortOrder) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  const GridColumn& c = columns_[column];
  if (table_.def().fields[c.field].type == FieldType::Nested) return;
  // Example: when the grid is ordered by NOME__IdxA, a click on NOME asks for NOME__IdxD, and the
  // next click asks for ascending again. A click on any other column starts ascending.
  const QString asc = c.name + QLatin1String("__IdxA");
  const QString desc = c.name + QLatin1String("__IdxD");
  const QString next = sortIndex_.compare(asc, Qt::CaseInsensitive) == 0 ? desc : asc;
  const bool descending = next == desc;
  try {
    // The private cursor first, so the table's notification finds it ordered already.
    reader_->addIndex(next, {c.name}, descending);
    reader_->setIndexName(next);
    if (sortsTable_) {
      table_.addIndex(next, {c.name}, descending);
      table_.setIndexName(next);
    }
  } catch (const DataError& e) {
    // On failure the previous sort state is kept, and the message is left in lastError_ without a
    // signal.
    lastError_ = e.message();
    return;
  }
  sortIndex_ = next;
  sortColumn_ = column;
  refresh();
}

void DataSetTableModel::setRowFilter(const QString& expression, bool applyToTable) {
  filter_ = expression;
  // A blank expression switches the filter off, though filter_ keeps the text as given.
  const bool on = !expression.trimmed().isEmpty();
  reader_->setFilter(expression);
  reader_->setFiltered(on);
  if (applyToTable) {
    table_.setFilter(expression);
    table_.setFiltered(on);
  }
  refresh();
}

void DataSetTableModel::refresh() {
  resyncQueued_ = false;
  std::vector<const Row*> now = readRows();
  const size_t n = rows_.size(), m = now.size();
  auto reindex = [this] {
    rowIndex_.clear();
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) rowIndex_.insert(rows_[i], i);
  };
  if (now == rows_) {
    // Same rows in the same order means only values may differ, so the whole grid is repainted
    // without moving the views.
    if (m > 0) emit dataChanged(index(0, 0), index(static_cast<int>(m) - 1, columnCount() - 1));
    return;
  }
  // One row added or removed: say which, so views keep their position and selection.
  if (m == n + 1 || n == m + 1) {
    const auto& longer = m > n ? now : rows_;
    const auto& shorter = m > n ? rows_ : now;
    // k is the first position where the lists differ. The rest must match shifted by one. Example:
    // old [a,b,c] and new [a,c] give k = 1, and [c] equals [c] after the skipped b, so row 1 is
    // removed.
    size_t k = 0;
    while (k < shorter.size() && shorter[k] == longer[k]) ++k;
    if (std::equal(shorter.begin() + k, shorter.end(), longer.begin() + k + 1)) {
      const int row = static_cast<int>(k);
      if (m > n) {
        beginInsertRows({}, row, row);
        rows_ = std::move(now);
        reindex();
        endInsertRows();
      } else {
        // A deleted row is usually freed before the table says so, and views read the rows
        // they are told are going.
        leaving_.insert(rows_[k]);
        beginRemoveRows({}, row, row);
        rows_ = std::move(now);
        leaving_.clear();
        reindex();
        endRemoveRows();
      }
      return;
    }
  }
  // Every row that vanished is marked, so reads during the reset never reach freed rows.
  const QSet<const Row*> kept(now.begin(), now.end());
  for (const Row* r : rows_)
    if (!kept.contains(r)) leaving_.insert(r);
  beginResetModel();
  rows_ = std::move(now);
  leaving_.clear();
  reindex();
  endResetModel();
}

void DataSetTableModel::dataSetChanged(DataSet&) {
  refresh();
}

void DataSetTableModel::recordChanged(DataSet&, int field) {
  // Only the current row can carry a field change. Each column showing that field is repainted,
  // which may be several columns or none.
  const int row = currentRow();
  if (row < 0) return;
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
    if (columns_[c].field == field) emit dataChanged(index(row, c), index(row, c));
}

void DataSetTableModel::scrolled(DataSet&) {
  emit currentRowMoved(currentRow());
}

// State changes need no action here; value() asks the table's state on each read.
void DataSetTableModel::stateChanged(DataSet&) {}

} // namespace velmora::gui::editor
