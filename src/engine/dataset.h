// The table engine's cursor: one table of a table tree with its current row, edit
// state, ordering, range and filter.
#pragma once

#include "rowset.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::engine {

class DataSet;
class FilterExpr;

enum class DataSetState { Browse, Edit, Insert };

// Something shown from a table (a grid, a bound control). Notifications are batched while the
// table's controls are disabled: one dataSetChanged when they are enabled again.
class DataSetObserver {
public:
  virtual ~DataSetObserver() = default;
  virtual void dataSetChanged(DataSet&) {}               // rows, order or filter changed
  virtual void recordChanged(DataSet&, int /*field*/) {} // a field of the current row written
  virtual void scrolled(DataSet&) {}                     // the current row moved
  virtual void stateChanged(DataSet&) {}                 // browse / edit / insert
};

// A saved position; valid while its row exists.
struct Bookmark {
  const Row* row = nullptr;
  quint64 serial = 0;
  Value key; // the row's index key when the mark was taken, to find it quickly
  bool isNull() const { return row == nullptr; }
  bool operator==(const Bookmark& o) const { return row == o.row && serial == o.serial; }
};

// Rules and hooks of one table, shared by every cursor over it (clones included), so that a
// write runs its field's change rule whoever makes it.
struct TableBehaviour {
  using ChangeRule = std::function<void(DataSet&, int field)>;
  using Hook = std::function<bool(DataSet&)>; // false: abort the operation silently
  using Notice = std::function<void(DataSet&)>;
  std::vector<ChangeRule> changeRules; // per field
  Hook beforeInsert;
  Hook beforeDelete;
  Notice afterPost;
  Notice afterDelete;
  // Counts the writes that reached the rows (posts, deletions, quiet copies), shared by every
  // table of one data module, so its owner can tell whether anything changed since a moment.
  std::shared_ptr<quint64> writes;
};

class DataSet {
public:
  // A master table over `rows`, which the caller owns.
  DataSet(const TableInfo& info, RowSet* rows, std::shared_ptr<TableBehaviour> behaviour);
  // A nested table: follows the current row of `parent`.
  DataSet(const TableInfo& info, DataSet* parent, std::shared_ptr<TableBehaviour> behaviour);
  ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  const DatasetDef& def() const { return *info_->def; }
  const TableInfo& info() const { return *info_; }
  QString name() const { return QString::fromLatin1(info_->def->name); }
  int fieldIndex(QStringView fieldName) const; // -1 when absent (case-insensitive)
  // Like fieldIndex, but raises DataError("Field '...' not found") when absent.
  int field(QStringView fieldName) const;
  DataSet* parent() const { return parent_; }
  TableBehaviour& behaviour() { return *behaviour_; }

  // ---- Cursor. Record numbers are 1-based positions in the current order and view.
  void first();
  void last();
  void next();
  void prior();
  bool eof() const;
  bool bof() const;
  int recordCount() const;
  bool isEmpty() const { return recordCount() == 0; }
  int recNo() const;    // 0 when there is no current row
  void setRecNo(int n); // ignored when out of 1..recordCount
  // Moves to the first visible row whose field equals `value`; false (cursor unmoved) if none.
  bool locate(int field, const Value& value, bool caseInsensitive = false);

  // ---- States. Moving the cursor posts a pending edit first.
  DataSetState state() const { return state_; }
  void edit(); // on an empty table: append
  // A new row, placed by its key when posted. False when the table's beforeInsert hook
  // refused it: the table is left as it was (in browse state).
  bool append();
  bool insert() { return append(); }
  void post();
  void cancel();
  void checkBrowseMode(); // posts when editing or inserting
  void deleteRecord();
  // Deletes every visible row (runs the delete hook of each; rows it refuses stay).
  void deleteAll();

  // ---- Fields of the current row (the edit buffer while editing).
  Value value(int field) const;
  bool isNull(int field) const;
  int asInt(int field) const;
  QString asString(int field) const;
  bool asBool(int field) const;
  QDate asDate(int field) const;
  QTime asTime(int field) const;
  QDateTime asDateTime(int field) const;
  // Writing puts a browsing table into edit state, converts the value to the field's type
  // (raising DataError when it cannot, or when an integer is outside the field's range — the
  // field then keeps its value), cuts text to the field's size, then runs the change rule.
  void setValue(int field, const Value& value);
  void setInt(int field, qint64 v);
  void setString(int field, const QString& v);
  void setBool(int field, bool v);
  void setDate(int field, QDate v) { setValue(field, v); }
  void setTime(int field, QTime v) { setValue(field, v); }
  void setDateTime(int field, const QDateTime& v) { setValue(field, v); }
  void setNull(int field);
  // Writes without running the change rule (used by the file loader).
  void setValueQuiet(int field, const Value& value);
  // Counts a write made to this table's rows without the cursor (a rule that copies a value
  // into stored rows).
  void noteWrite() {
    if (behaviour_->writes) ++*behaviour_->writes;
  }
  // Tells every view of this table and of its nested tables that the rows changed (after the
  // rows were replaced underneath the cursors).
  void refreshViews() {
    notifyData();
    notifyDetails();
  }
  // The row currently shown (nullptr when none); the edit buffer is not part of it.
  Row* currentRow() const;

  // ---- Ordering: the primary index by key field, or an ordering on other fields.
  void setOrder(const QStringList& fieldNames, bool descending = false);
  void resetOrder() { setOrder({}); }
  // Named orderings, created on demand and switched to by name ("" = primary index).
  void addIndex(const QString& name, const QStringList& fieldNames, bool descending = false);
  void setIndexName(const QString& name);
  bool isPrimaryOrder() const { return order_.empty() && !descending_; }

  // ---- Range on the first field of the active ordering: lo <= key <= hi.
  void setRange(const Value& lo, const Value& hi);
  void cancelRange();
  bool hasRange() const { return range_.has_value(); }

  // ---- Filter expressions: field = 'text', _ID >= 3 and _ID <= 9 or _Nome like '%A%' ...
  // setFilter raises DataError for an expression it cannot parse and leaves the old one.
  void setFilter(const QString& expression);
  QString filter() const { return filterText_; }
  void setFiltered(bool on);
  bool filtered() const { return filtered_; }

  // ---- Independent cursors and saved positions.
  std::unique_ptr<DataSet> cloneCursor() const; // same rows, own position/order/range/filter
  Bookmark bookmark() const;
  bool gotoBookmark(const Bookmark& b); // false when the row is gone or not visible
  bool bookmarkValid(const Bookmark& b) const;

  // ---- Bound views.
  void addObserver(DataSetObserver* o);
  void removeObserver(DataSetObserver* o);
  void disableControls();
  void enableControls();
  bool controlsDisabled() const { return disabled_ > 0; }

  // The row set shown now (the children of the parent's current row for a nested table), or
  // nullptr when the parent has no current row.
  RowSet* rows() const;

private:
  struct View;

  void init();
  void bind() const;
  const View& view() const;
  void invalidateView();
  size_t visibleCount() const;
  Row* visibleAt(size_t i) const;
  std::optional<size_t> positionOf(const Row* row, const Value& key) const;
  void validateCursor() const;
  int keyFieldOfOrder() const;
  void moveTo(size_t pos);
  void beforeMove();
  void detailsCheckBrowseMode();
  void storeValue(int field, Value v, bool runRule);
  void readRow(const Row& r);
  void writeRow(Row& r) const;
  Value convert(int field, const Value& v) const;
  template <typename Call> void notifyAll(Call call);
  void notifyScroll();
  void notifyData();
  void notifyRecord(int field);
  void notifyState();
  void notifyDetails();

  const TableInfo* info_;
  std::shared_ptr<TableBehaviour> behaviour_;
  DataSet* parent_ = nullptr;
  RowSet* root_ = nullptr; // master tables only

  // Binding of a nested table to its parent's current row.
  mutable RowSet* bound_ = nullptr;
  mutable const Row* boundParent_ = nullptr;
  mutable quint64 boundParentSerial_ = 0;

  // Cursor.
  mutable Row* cur_ = nullptr;
  mutable Value curKey_;
  mutable size_t pos_ = 0;
  mutable quint64 posVersion_ = 0;
  mutable bool atEof_ = false;
  mutable bool atBof_ = false;

  // Edit state.
  DataSetState state_ = DataSetState::Browse;
  std::vector<Value> buffer_;
  RowPtr pending_; // the row being inserted

  // Order, range, filter and the visible rows they give.
  std::vector<int> order_;
  bool descending_ = false;
  struct NamedIndex {
    QString name;
    std::vector<int> fields;
    bool descending;
  };
  std::vector<NamedIndex> indexes_;
  std::optional<std::pair<Value, Value>> range_;
  QString filterText_;
  std::shared_ptr<FilterExpr> filterExpr_;
  bool filtered_ = false;
  std::unique_ptr<View> view_;

  std::vector<DataSet*> details_;
  std::vector<DataSetObserver*> observers_;
  int disabled_ = 0;
  bool pendingNotify_ = false;
};

} // namespace velmora::engine
