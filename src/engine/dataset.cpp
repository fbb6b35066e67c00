/*
 * Implements DataSet, a cursor over a RowSet. The RowSet is either a root set given at
 * construction or, for a detail, the nested child set of the parent cursor's current row, which
 * bind() re-resolves lazily. view() builds the visible rows, either as a window on the key index
 * or as a filtered and sorted list. Each rebuild gets a new stamp, and validateCursor() uses that
 * stamp to bring cur_ and pos_ back in line. Edits go through buffer_: edit() and append() fill
 * it, the setters convert values into it, post() writes it to the set and cancel() drops it.
 * Moving, reordering or filtering first posts pending edits of details, then of this set.
 * Observers are notified, or the notification is deferred while controls are disabled.
 */
#include "dataset.h"

#include "cp1252.h"
#include "filter.h"
#include "localeformat.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <climits>

namespace velmora::engine {

namespace {
// The stamp is shared by every DataSet and starts at 1, so no view ever has stamp 0; setting
// posVersion_ to 0 therefore always forces validateCursor to recheck.
std::atomic<quint64> gViewStamp{1};

} // namespace

// The rows a cursor shows. Without filter and other ordering it is a window [lo, hi) of the
// row set (the range on the primary index); otherwise a list built from the row set.
struct DataSet::View {
  // The set the view was built from. When rows() returns another set, for example after a detail
  // rebinds, the view is rebuilt.
  const RowSet* set = nullptr;
  // The set's version at build time; a different current version means rows were added, removed or
  // changed.
  quint64 setVersion = 0;
  quint64 stamp = 0; // changes at every rebuild
  // Set by invalidateView for order, range and filter changes, which leave the set's version
  // unchanged.
  bool stale = true;
  // When true, the visible rows are in rows; when false, they are the index window [lo, hi) and
  // rows stays empty.
  bool materialized = false;
  size_t lo = 0, hi = 0;
  std::vector<Row*> rows;
};

DataSet::DataSet(const TableInfo& info, RowSet* rows, std::shared_ptr<TableBehaviour> behaviour)
    : info_(&info), behaviour_(std::move(behaviour)), root_(rows) {
  init();
}

DataSet::DataSet(const TableInfo& info, DataSet* parent, std::shared_ptr<TableBehaviour> behaviour)
    : info_(&info), behaviour_(std::move(behaviour)), parent_(parent) {
  init();
  // Registering with the parent lets the parent post this cursor's pending edits and notify it
  // when the parent row changes.
  parent_->details_.push_back(this);
}

void DataSet::init() {
  // A missing behaviour becomes an empty one, so later code dereferences behaviour_ without
  // checks.
  if (!behaviour_) behaviour_ = std::make_shared<TableBehaviour>();
  // The rule list grows to one slot per field so storeValue can index it by field number. The
  // behaviour is shared with clones, so they see the same rules.
  if (behaviour_->changeRules.size() < static_cast<size_t>(info_->fieldCount))
    behaviour_->changeRules.resize(info_->fieldCount);
  view_ = std::make_unique<View>();
}

DataSet::~DataSet() {
  if (parent_) {
    auto& d = parent_->details_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
  }
  for (DataSet* d : details_) d->parent_ = nullptr; // a detail outliving its parent shows nothing
}

// Case-insensitive linear search over the table definition's field names.
int DataSet::fieldIndex(QStringView fieldName) const {
  for (int f = 0; f < info_->fieldCount; ++f)
    if (fieldName.compare(QLatin1StringView(info_->def->fields[f].name), Qt::CaseInsensitive) == 0)
      return f;
  return -1;
}

int DataSet::field(QStringView fieldName) const {
  const int f = fieldIndex(fieldName);
  // Unlike fieldIndex, an unknown name is an error rather than -1.
  if (f < 0)
    throw DataError(QCoreApplication::translate("DataErrors", "%1: Field '%2' not found")
                        .arg(name(), fieldName.toString()));
  return f;
}

// ---------------------------------------------------------------------------------------------
// Binding and the visible rows

void DataSet::bind() const {
  // A root cursor always shows its own set.
  if (!parent_) {
    bound_ = root_;
    return;
  }
  const Row* pr = parent_->currentRow();
  // The rebind is skipped only when both the parent row pointer and its serial are unchanged. A
  // different row at the same address has another serial and counts as a new parent row.
  if (pr == boundParent_ && (!pr || pr->serial == boundParentSerial_)) return;
  boundParent_ = pr;
  boundParentSerial_ = pr ? pr->serial : 0;
  // Without a parent row, bound_ is null, rows() returns null and the view is empty.
  bound_ = pr ? &pr->child(def().parentField) : nullptr;
  // A new parent row: the cursor starts on the first child.
  cur_ = nullptr;
  pos_ = 0;
  // Resetting posVersion_ makes the next validateCursor place the cursor against the new child
  // set.
  posVersion_ = 0;
  atEof_ = atBof_ = false;
}

RowSet* DataSet::rows() const {
  bind();
  return bound_;
}

int DataSet::keyFieldOfOrder() const {
  // Ranges test this field, so a range applies to the first ordering field or, with no ordering,
  // to the key.
  return order_.empty() ? info_->keyField : order_.front();
}

const DataSet::View& DataSet::view() const {
  RowSet* s = rows();
  View& v = *view_;
  // The cached view is reused only when it is not stale, is built on the same set, and that set's
  // version is unchanged.
  if (!v.stale && v.set == s && (!s || v.setVersion == s->version())) return v;
  v.set = s;
  v.setVersion = s ? s->version() : 0;
  v.stale = false;
  v.stamp = gViewStamp.fetch_add(1, std::memory_order_relaxed);
  v.rows.clear();
  v.lo = v.hi = 0;
  // A filter applies only when filtering is switched on and a non-blank expression has been
  // parsed.
  const bool useFilter = filtered_ && filterExpr_;
  v.materialized = !order_.empty() || descending_ || useFilter;
  if (!s) return v;
  if (!v.materialized) {
    // Binary search on the key index. For example, keys 1..10 with range [3, 7] give the window of
    // keys 3 to 7, which is 5 rows.
    v.lo = range_ ? s->lowerBound(range_->first) : 0;
    v.hi = range_ ? s->upperBound(range_->second) : s->size();
    // A range whose low end is above its high end yields an empty window.
    if (v.hi < v.lo) v.hi = v.lo;
    return v;
  }
  const int rangeField = keyFieldOfOrder();
  v.rows.reserve(s->size());
  for (size_t i = 0, n = s->size(); i < n; ++i) {
    Row* r = s->at(i);
    // Both range ends are inclusive.
    if (range_ &&
        (r->compare(rangeField, range_->first) < 0 || r->compare(rangeField, range_->second) > 0))
      continue;
    if (useFilter && !filterExpr_->matches(*r)) continue;
    v.rows.push_back(r);
  }
  if (!order_.empty()) {
    const std::vector<int>& ord = order_;
    const bool desc = descending_;
    // A stable sort keeps rows that tie on every order field in their row-set order; descending
    // inverts only the field comparison, so ties stay ascending.
    std::stable_sort(v.rows.begin(), v.rows.end(), [&ord, desc](const Row* a, const Row* b) {
      for (int f : ord) {
        const int c = a->compare(f, *b);
        if (c != 0) return desc ? c > 0 : c < 0;
      }
      return false;
    });
  } else if (descending_) {
    // Descending order on the key alone is the key order reversed.
    std::reverse(v.rows.begin(), v.rows.end());
  }
  return v;
}

void DataSet::invalidateView() {
  view_->stale = true;
  // Also forces the cursor to be rechecked against the rebuilt view.
  posVersion_ = 0;
}

size_t DataSet::visibleCount() const {
  const View& v = view();
  return v.materialized ? v.rows.size() : v.hi - v.lo;
}

Row* DataSet::visibleAt(size_t i) const {
  const View& v = view();
  if (v.materialized) return i < v.rows.size() ? v.rows[i] : nullptr;
  // The index is relative to the window, so visible row 0 is set row lo.
  return i < v.hi - v.lo ? v.set->at(v.lo + i) : nullptr;
}

// Returns the row's visible position, or nullopt when the row is not visible. A materialized view
// is searched linearly. An index window looks the row up by its key and rejects hits outside [lo,
// hi).
std::optional<size_t> DataSet::positionOf(const Row* row, const Value& key) const {
  if (!row) return std::nullopt;
  const View& v = view();
  if (v.materialized) {
    auto it = std::find(v.rows.begin(), v.rows.end(), row);
    if (it == v.rows.end()) return std::nullopt;
    return static_cast<size_t>(it - v.rows.begin());
  }
  if (!v.set) return std::nullopt;
  const size_t p = v.set->find(row, key);
  if (p == RowSet::npos || p < v.lo || p >= v.hi) return std::nullopt;
  return p - v.lo;
}

// Makes cur_/pos_ agree with the visible rows after any change: the current row keeps being
// current while it is visible; otherwise the row now at its position (or the last) is.
void DataSet::validateCursor() const {
  const View& v = view();
  // The cursor already agrees with this exact view, so there is nothing to do.
  if (posVersion_ == v.stamp) return;
  const size_t n = visibleCount();
  // Fast path: the current row is still at its old position.
  if (cur_ && pos_ < n && visibleAt(pos_) == cur_) {
    posVersion_ = v.stamp;
    return;
  }
  // The row is still visible but has moved, so the cursor follows it.
  if (auto p = positionOf(cur_, curKey_)) {
    pos_ = *p;
  } else {
    // The row is gone, so the cursor stays at its position, clamped to the last row. For example,
    // with 5 rows and pos_ 7, pos_ becomes 4; an empty view gives pos_ 0 and cur_ null.
    if (pos_ >= n) pos_ = n ? n - 1 : 0;
    cur_ = visibleAt(pos_);
    curKey_ = cur_ ? cur_->get(info_->keyField) : Value();
  }
  posVersion_ = v.stamp;
}

Row* DataSet::currentRow() const {
  // While inserting, the current row is the pending row, which is not yet in the set.
  if (state_ == DataSetState::Insert) return pending_.get();
  validateCursor();
  return cur_;
}

// ---------------------------------------------------------------------------------------------
// Cursor

void DataSet::beforeMove() {
  checkBrowseMode();
}

void DataSet::moveTo(size_t pos) {
  // The row shown before the move, taken before the cursor is brought up to date: when the rows
  // were replaced underneath it, bringing it up to date already lands on the new row, and the
  // views of this table and its nested tables must still hear that the row changed.
  const Row* before = cur_;
  validateCursor();
  pos_ = pos;
  cur_ = visibleAt(pos);
  curKey_ = cur_ ? cur_->get(info_->keyField) : Value();
  // The cursor is marked as in sync with the view it was just placed on.
  posVersion_ = view().stamp;
  atEof_ = atBof_ = false;
  if (cur_ != before) notifyScroll();
}

void DataSet::first() {
  beforeMove();
  moveTo(0);
  atBof_ = true;
  // After first(), eof is true only when there are no rows.
  atEof_ = visibleCount() == 0;
}

void DataSet::last() {
  beforeMove();
  const size_t n = visibleCount();
  moveTo(n ? n - 1 : 0);
  atEof_ = true;
  atBof_ = n == 0;
}

void DataSet::next() {
  beforeMove();
  validateCursor();
  const size_t n = visibleCount();
  // On the last row, next() does not move; it only sets eof.
  if (pos_ + 1 < n) {
    moveTo(pos_ + 1);
  } else {
    atEof_ = true;
    atBof_ = false;
  }
}

void DataSet::prior() {
  beforeMove();
  validateCursor();
  if (pos_ > 0 && visibleCount() > 0) {
    moveTo(pos_ - 1);
  } else {
    atBof_ = true;
    atEof_ = false;
  }
}

bool DataSet::eof() const {
  validateCursor();
  // An empty view counts as both eof and bof, whatever the flags say.
  return atEof_ || visibleCount() == 0;
}

bool DataSet::bof() const {
  validateCursor();
  return atBof_ || visibleCount() == 0;
}

int DataSet::recordCount() const {
  return static_cast<int>(visibleCount());
}

int DataSet::recNo() const {
  if (state_ == DataSetState::Insert) return 0;
  validateCursor();
  // The number is 1-based; it is 0 while inserting or when there is no current row.
  return cur_ ? static_cast<int>(pos_) + 1 : 0;
}

void DataSet::setRecNo(int n) {
  // Out-of-range numbers such as 0 or recordCount()+1 are ignored without moving.
  if (n < 1 || n > recordCount()) return;
  beforeMove();
  moveTo(static_cast<size_t>(n - 1));
}

bool DataSet::locate(int field, const Value& value, bool caseInsensitive) {
  checkBrowseMode();
  // The search value is converted to the field's type first, so the text "12" finds integer 12; a
  // value that cannot be converted throws.
  const Value target = convert(field, value);
  const FieldType type = info_->def->fields[field].type;
  const View& v = view();
  // The index lookup is used only for the key field, an unfiltered and unsorted view, and a
  // case-sensitive search.
  if (field == info_->keyField && !v.materialized && !caseInsensitive && v.set) {
    // The index finds the first row with this key.
    const size_t p = v.set->lowerBound(target);
    // lowerBound works on the whole set, so a hit outside the range window, or with a different
    // key, counts as not found.
    if (p < v.lo || p >= v.hi || v.set->at(p)->compare(field, target) != 0) return false;
    // The set position is converted to a position within the window.
    moveTo(p - v.lo);
    return true;
  }
  const size_t n = visibleCount();
  for (size_t i = 0; i < n; ++i) {
    const Row* r = visibleAt(i);
    bool match;
    // The case-insensitive flag affects only string fields; other types always compare by value.
    // The scan stops at the first match in visible order.
    if (caseInsensitive && (type == FieldType::WideString || type == FieldType::String))
      match =
          valueText(type, r->get(field)).compare(valueText(type, target), Qt::CaseInsensitive) == 0;
    else
      match = r->compare(field, target) == 0;
    if (match) {
      moveTo(i);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// States

void DataSet::detailsCheckBrowseMode() {
  // By index: a rule run by a post may open or close a cursor over a child table meanwhile.
  for (size_t i = 0; i < details_.size(); ++i) details_[i]->checkBrowseMode();
}

void DataSet::checkBrowseMode() {
  // Details are posted first, so child edits are stored before this set posts or moves.
  detailsCheckBrowseMode();
  if (state_ != DataSetState::Browse) post();
}

void DataSet::readRow(const Row& r) {
  // Every field is copied into the buffer, so value() works on the complete row while editing.
  buffer_.resize(info_->fieldCount);
  for (int f = 0; f < info_->fieldCount; ++f) buffer_[f] = r.get(f);
}

// Stores the edit buffer in a row; fields left as they were are not rewritten, so texts
// shared with other rows stay shared.
void DataSet::writeRow(Row& r) const {
  for (int f = 0; f < info_->fieldCount; ++f)
    if (r.compare(f, buffer_[f]) != 0 || r.isNull(f) != engine::isNull(buffer_[f]))
      r.set(f, buffer_[f]);
}

void DataSet::edit() {
  // Calling edit() while already editing or inserting does nothing.
  if (state_ != DataSetState::Browse) return;
  Row* r = currentRow();
  // With no current row, editing turns into inserting a new row.
  if (!r) {
    append();
    return;
  }
  readRow(*r);
  state_ = DataSetState::Edit;
  notifyState();
}

bool DataSet::append() {
  checkBrowseMode();
  if (parent_) {
    // A child row belongs to a stored parent row.
    if (parent_->state() == DataSetState::Insert) parent_->post();
    if (!parent_->currentRow())
      throw DataError(QCoreApplication::translate("DataErrors", "%1: no parent row to add a row to")
                          .arg(name()));
  }
  // The hook can veto the insert, in which case the cursor stays in browse state and the method
  // returns false.
  if (behaviour_->beforeInsert && !behaviour_->beforeInsert(*this)) return false;
  if (!rows())
    throw DataError(
        QCoreApplication::translate("DataErrors", "%1: no parent row to add a row to").arg(name()));
  // The buffer starts from the fresh row's values, so defaults set by Row::create show up as field
  // values.
  pending_ = Row::create(*info_);
  readRow(*pending_);
  state_ = DataSetState::Insert;
  notifyState();
  // Details are notified because their parent row is now the pending row.
  notifyDetails();
  return true;
}

void DataSet::post() {
  if (state_ == DataSetState::Browse) return;
  detailsCheckBrowseMode();
  RowSet* s = rows();
  if (state_ == DataSetState::Insert) {
    writeRow(*pending_);
    Row* r = pending_.get();
    // Ownership moves to the set, and r still points at the inserted row.
    s->insert(std::move(pending_));
    state_ = DataSetState::Browse;
    cur_ = r;
    curKey_ = r->get(info_->keyField);
    // The position is recomputed on the next access because the insert changed the set.
    posVersion_ = 0;
  } else {
    validateCursor();
    Row* r = cur_;
    const int k = info_->keyField;
    // When the key changes, the row is taken out, rewritten and reinserted, so the set stays in
    // key order. find() uses the old key, which is still in the row.
    if (r->compare(k, buffer_[k]) != 0) {
      const size_t p = s->find(r, r->get(k));
      RowPtr owned = s->take(p);
      writeRow(*owned);
      s->insert(std::move(owned));
    } else {
      // With the key unchanged, the row is rewritten in place without leaving the set.
      writeRow(*r);
      s->touch();
    }
    curKey_ = r->get(k);
    posVersion_ = 0;
    state_ = DataSetState::Browse;
  }
  buffer_.clear();
  noteWrite();
  // The hook runs with the cursor already back in browse state on the stored row.
  if (behaviour_->afterPost) behaviour_->afterPost(*this);
  notifyState();
  notifyData();
}

void DataSet::cancel() {
  if (state_ == DataSetState::Browse) return;
  const bool wasInsert = state_ == DataSetState::Insert;
  pending_.reset();
  buffer_.clear();
  state_ = DataSetState::Browse;
  notifyState();
  // After a cancelled insert, the details were bound to the discarded row and must show the
  // current row again.
  if (wasInsert) notifyDetails();
  notifyData();
}

void DataSet::deleteRecord() {
  // Deleting the pending row simply discards it.
  if (state_ == DataSetState::Insert) {
    cancel();
    return;
  }
  if (state_ == DataSetState::Edit) cancel();
  detailsCheckBrowseMode();
  if (!currentRow())
    throw DataError(QCoreApplication::translate(
                        "DataErrors", "%1: Cannot perform this operation on an empty dataset")
                        .arg(name()));
  // The hook can veto the delete; in that case nothing is removed.
  if (behaviour_->beforeDelete && !behaviour_->beforeDelete(*this)) return;
  Row* r = currentRow(); // the hook may have moved the cursor
  if (!r) return;
  RowSet* s = rows();
  const size_t p = s->find(r, r->get(info_->keyField));
  if (p == RowSet::npos) return;
  validateCursor();
  // For example, deleting position 4 of 5 rows leaves 4 rows and pos_ 3; deleting position 1 keeps
  // pos_ 1, which is now the following row.
  const size_t keepPos = pos_;
  RowPtr gone = s->take(p);
  const size_t n = visibleCount();
  // cur_ is cleared before the view is read, because it points at the row just taken out.
  cur_ = nullptr;
  pos_ = n == 0 ? 0 : std::min(keepPos, n - 1);
  cur_ = visibleAt(pos_);
  curKey_ = cur_ ? cur_->get(info_->keyField) : Value();
  posVersion_ = view().stamp;
  atEof_ = atBof_ = false;
  // The taken row is freed only after the cursor has left it, and before the after-delete hook
  // runs.
  gone.reset();
  noteWrite();
  if (behaviour_->afterDelete) behaviour_->afterDelete(*this);
  notifyData();
  notifyDetails();
}

void DataSet::deleteAll() {
  checkBrowseMode();
  first();
  // A refused delete leaves the count unchanged, so next() steps past that row; the loop ends when
  // eof is reached.
  while (!eof()) {
    const int before = recordCount();
    deleteRecord();
    if (recordCount() == before) next(); // refused: keep it and go on with the next row
  }
}

// ---------------------------------------------------------------------------------------------
// Fields

Value DataSet::value(int field) const {
  // While editing or inserting, fields read from the buffer, so unsaved changes are seen.
  if (state_ != DataSetState::Browse) return buffer_[field];
  const Row* r = currentRow();
  return r ? r->get(field) : Value();
}

bool DataSet::isNull(int field) const {
  return engine::isNull(value(field));
}

int DataSet::asInt(int field) const {
  const Value& v = value(field);
  // The cases follow the Value alternatives that the get calls name: 1 is qint32, 2 is bool, 3 is
  // QString and 4 is QByteArray. For example, text " 12 " gives 12, "abc" gives 0, and null or
  // dates give 0.
  switch (v.index()) {
  case 1:
    return std::get<qint32>(v);
  case 2:
    return std::get<bool>(v) ? 1 : 0;
  case 3:
    return std::get<QString>(v).trimmed().toInt();
  case 4:
    return std::get<QByteArray>(v).trimmed().toInt();
  default:
    return 0;
  }
}

QString DataSet::asString(int field) const {
  return valueText(info_->def->fields[field].type, value(field));
}

bool DataSet::asBool(int field) const {
  const Value& v = value(field);
  switch (v.index()) {
  case 1:
    return std::get<qint32>(v) != 0;
  case 2:
    return std::get<bool>(v);
  case 3:
    // Only the text "true", in any case, counts as true; bytes, dates and null are false.
    return std::get<QString>(v).compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0;
  default:
    return false;
  }
}

QDate DataSet::asDate(int field) const {
  const Value& v = value(field);
  if (auto d = std::get_if<QDate>(&v)) return *d;
  if (auto dt = std::get_if<QDateTime>(&v)) return dt->date();
  return QDate();
}

QTime DataSet::asTime(int field) const {
  const Value& v = value(field);
  if (auto t = std::get_if<QTime>(&v)) return *t;
  if (auto dt = std::get_if<QDateTime>(&v)) return dt->time();
  return QTime();
}

QDateTime DataSet::asDateTime(int field) const {
  const Value& v = value(field);
  if (auto dt = std::get_if<QDateTime>(&v)) return *dt;
  if (auto d = std::get_if<QDate>(&v)) return makeDateTime(*d, QTime(0, 0));
  // A time alone is placed on the date 1899-12-30.
  if (auto t = std::get_if<QTime>(&v)) return makeDateTime(QDate(1899, 12, 30), *t);
  return QDateTime();
}

namespace {
[[noreturn]] void rangeError(double value, const FieldDef& fd) {
  throw DataError(
      QCoreApplication::translate(
          "DataErrors", "%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
          .arg(QString::number(value, 'g'), QLatin1StringView(fd.name),
               QString::number(double(fd.rangeLo), 'g'), QString::number(double(fd.rangeHi), 'g')));
}

qint32 checkedInt(qint64 n, const FieldDef& fd) {
  // The range check comes before the 32-bit check, so a field with a range reports the range
  // message, for example for 3000000000.
  if (fd.hasRange && (n < fd.rangeLo || n > fd.rangeHi)) rangeError(double(n), fd);
  if (n < INT_MIN || n > INT_MAX)
    throw DataError(
        QCoreApplication::translate("DataErrors", "%1 is not a valid value for field '%2'")
            .arg(n)
            .arg(QLatin1StringView(fd.name)));
  return static_cast<qint32>(n);
}
} // namespace

Value DataSet::convert(int field, const Value& v) const {
  const FieldDef& fd = info_->def->fields[field];
  // Null passes through unchanged for every field type.
  if (engine::isNull(v)) return v;
  const QString* text = std::get_if<QString>(&v);
  const QByteArray* bytes = std::get_if<QByteArray>(&v);
  QString decoded;
  if (bytes) {
    // Bytes are decoded from code page 1252, so the text branches below handle both strings and
    // bytes.
    decoded = fromCp1252(*bytes);
    text = &decoded;
  }
  auto notValid = [&](const char* what) -> DataError {
    return DataError(
        QCoreApplication::translate("DataErrors", "'%1' is not a valid %2 value for field '%3'")
            .arg(text ? *text : valueText(fd.type, v),
                 QCoreApplication::translate("DataErrors", what), QLatin1StringView(fd.name)));
  };
  switch (fd.type) {
  case FieldType::Integer:
    if (auto i = std::get_if<qint32>(&v)) return checkedInt(*i, fd);
    if (auto b = std::get_if<bool>(&v)) return checkedInt(*b ? 1 : 0, fd);
    if (text) {
      bool ok = false;
      const qlonglong n = text->trimmed().toLongLong(&ok);
      if (!ok) throw notValid(QT_TRANSLATE_NOOP("DataErrors", "integer"));
      return checkedInt(n, fd);
    }
    throw notValid(QT_TRANSLATE_NOOP("DataErrors", "integer"));
  case FieldType::WideString:
    // Wide strings are cut to size characters when size is positive; for example, size 4 turns
    // "ABCDEF" into "ABCD".
    if (text) return fd.size > 0 && text->size() > fd.size ? text->left(fd.size) : *text;
    return valueText(fd.type, v).left(fd.size);
  case FieldType::String:
  case FieldType::Memo: {
    QByteArray b = bytes ? *bytes : toCp1252(text ? *text : valueText(fd.type, v));
    // String fields are cut by bytes after encoding; Memo fields are never cut.
    if (fd.type == FieldType::String && fd.size > 0 && b.size() > fd.size) b.truncate(fd.size);
    return b;
  }
  case FieldType::Boolean:
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<qint32>(&v)) return *i != 0;
    if (text) {
      const QString t = text->trimmed();
      // "true" and "1" give true; "false", "0" and blank text give false; any other text throws.
      if (t.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
        return true;
      if (t.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0 ||
          t == QLatin1String("0") || t.isEmpty())
        return false;
    }
    throw notValid(QT_TRANSLATE_NOOP("DataErrors", "boolean"));
  case FieldType::Date:
    if (auto d = std::get_if<QDate>(&v)) return *d;
    if (auto dt = std::get_if<QDateTime>(&v)) return dt->date();
    if (text) {
      // Blank text clears the date instead of being an error.
      if (text->trimmed().isEmpty()) return Value();
      const QDate d = parseDate(*text);
      if (d.isValid()) return d;
    }
    throw notValid(QT_TRANSLATE_NOOP("DataErrors", "date"));
  case FieldType::Time:
    if (auto t = std::get_if<QTime>(&v)) return *t;
    if (auto dt = std::get_if<QDateTime>(&v)) return dt->time();
    if (text) {
      if (text->trimmed().isEmpty()) return Value();
      const QTime t = parseTime(*text);
      if (t.isValid()) return t;
    }
    throw notValid(QT_TRANSLATE_NOOP("DataErrors", "time"));
  case FieldType::DateTime:
    if (auto dt = std::get_if<QDateTime>(&v)) return makeDateTime(dt->date(), dt->time());
    if (auto d = std::get_if<QDate>(&v)) return makeDateTime(*d, QTime(0, 0));
    if (text) {
      if (text->trimmed().isEmpty()) return Value();
      const QDateTime dt = parseDateTime(*text);
      if (dt.isValid()) return dt;
    }
    throw notValid(QT_TRANSLATE_NOOP("DataErrors", "date and time"));
  case FieldType::Nested:
    // Nested fields leave the switch and reach the throw below.
    break;
  }
  throw DataError(QCoreApplication::translate("DataErrors", "Field '%1' is a nested table")
                      .arg(QLatin1StringView(fd.name)));
}

void DataSet::storeValue(int field, Value v, bool runRule) {
  if (field < 0 || field >= info_->fieldCount)
    throw DataError(
        QCoreApplication::translate("DataErrors", "%1: no field %2").arg(name()).arg(field));
  Value converted = convert(field, v); // may refuse: nothing has changed yet
  if (state_ == DataSetState::Browse) {
    // Writing in browse state starts an edit first, and on an empty set that becomes an append.
    edit();
    if (state_ == DataSetState::Browse) // an empty table whose insert was refused
      throw DataError(
          QCoreApplication::translate("DataErrors", "%1: no row to write to").arg(name()));
  }
  buffer_[field] = std::move(converted);
  // Observers are told before the rule runs, and the rule reads the stored value from the buffer.
  notifyRecord(field);
  if (runRule) {
    const auto& rule = behaviour_->changeRules[field];
    if (rule) rule(*this, field);
  }
}

void DataSet::setValue(int field, const Value& v) {
  storeValue(field, v, true);
}
void DataSet::setInt(int field, qint64 v) {
  // A value outside 32 bits reports the field's range error when it has a range, and an
  // invalid-value error otherwise.
  if (v < INT_MIN || v > INT_MAX) {
    const FieldDef& fd = info_->def->fields[field];
    if (fd.hasRange) rangeError(double(v), fd);
    checkedInt(v, fd);
  }
  storeValue(field, static_cast<qint32>(v), true);
}
void DataSet::setString(int field, const QString& v) {
  storeValue(field, v, true);
}
void DataSet::setBool(int field, bool v) {
  storeValue(field, v, true);
}
void DataSet::setNull(int field) {
  storeValue(field, Value(), true);
}
void DataSet::setValueQuiet(int field, const Value& v) {
  // Same as setValue, except that the field's change rule is not run.
  storeValue(field, v, false);
}

// ---------------------------------------------------------------------------------------------
// Order, range, filter

void DataSet::setOrder(const QStringList& fieldNames, bool descending) {
  std::vector<int> ord;
  for (const QString& n : fieldNames) {
    // Every name is checked before anything changes, so an unknown or nested field leaves the
    // order as it was.
    const int f = field(n);
    if (info_->def->fields[f].type == FieldType::Nested)
      throw DataError(
          QCoreApplication::translate("DataErrors", "%1: cannot order by nested table %2")
              .arg(name(), n));
    ord.push_back(f);
  }
  // Ordering by the key field alone is the primary index.
  if (ord.size() == 1 && ord[0] == info_->keyField && !descending) ord.clear();
  // Pending edits are posted under the old order, before the view changes.
  checkBrowseMode();
  order_ = std::move(ord);
  descending_ = descending;
  // The range is dropped because its values were converted for the previous first ordering field.
  range_.reset();
  invalidateView();
  notifyData();
}

void DataSet::addIndex(const QString& indexName, const QStringList& fieldNames, bool descending) {
  std::vector<int> ord;
  // Unknown field names throw before any index is added or changed.
  for (const QString& n : fieldNames) ord.push_back(field(n));
  // Index names match case-insensitively; a redefined index replaces the old fields, and the
  // current order is not touched.
  for (NamedIndex& ix : indexes_)
    if (ix.name.compare(indexName, Qt::CaseInsensitive) == 0) {
      ix.fields = ord;
      ix.descending = descending;
      return;
    }
  indexes_.push_back({indexName, std::move(ord), descending});
}

void DataSet::setIndexName(const QString& indexName) {
  if (indexName.isEmpty()) {
    // An empty name means the primary key order.
    setOrder({});
    return;
  }
  for (const NamedIndex& ix : indexes_)
    if (ix.name.compare(indexName, Qt::CaseInsensitive) == 0) {
      QStringList names;
      for (int f : ix.fields) names << QString::fromLatin1(info_->def->fields[f].name);
      setOrder(names, ix.descending);
      return;
    }
  throw DataError(
      QCoreApplication::translate("DataErrors", "%1: Index '%2' not found").arg(name(), indexName));
}

void DataSet::setRange(const Value& lo, const Value& hi) {
  checkBrowseMode();
  const int f = keyFieldOfOrder();
  // Both ends are converted to the current ordering field's type; conversion errors throw before
  // the range changes.
  range_ = std::make_pair(convert(f, lo), convert(f, hi));
  invalidateView();
  // The cursor moves to the first row within the new range.
  first();
  notifyData();
}

void DataSet::cancelRange() {
  if (!range_) return;
  checkBrowseMode();
  range_.reset();
  invalidateView();
  notifyData();
}

void DataSet::setFilter(const QString& expression) {
  std::shared_ptr<FilterExpr> expr;
  // A blank expression leaves expr null, so nothing is filtered even when filtering is on.
  if (!expression.trimmed().isEmpty()) expr = FilterExpr::parse(expression, *info_);
  checkBrowseMode();
  filterText_ = expression;
  filterExpr_ = std::move(expr);
  invalidateView();
  // Observers are told only when filtering is on, because otherwise the visible rows are
  // unchanged.
  if (filtered_) notifyData();
}

void DataSet::setFiltered(bool on) {
  if (on == filtered_) return;
  checkBrowseMode();
  filtered_ = on;
  invalidateView();
  notifyData();
}

// ---------------------------------------------------------------------------------------------
// Clones and bookmarks

std::unique_ptr<DataSet> DataSet::cloneCursor() const {
  // The clone shares the row source and the behaviour, but it starts with no order, range or
  // filter.
  std::unique_ptr<DataSet> c = parent_ ? std::make_unique<DataSet>(*info_, parent_, behaviour_)
                                       : std::make_unique<DataSet>(*info_, root_, behaviour_);
  // The clone is placed on this cursor's row only when that row is visible in the clone's
  // unordered view; otherwise it stays at its start.
  if (Row* r = state_ == DataSetState::Insert ? nullptr : currentRow())
    if (auto p = c->positionOf(r, r->get(info_->keyField))) c->moveTo(*p);
  return c;
}

Bookmark DataSet::bookmark() const {
  const Row* r = state_ == DataSetState::Insert ? nullptr : currentRow();
  if (!r) return {};
  // The serial and key are stored so a later check can reject a different row that reuses the
  // address.
  return {r, r->serial, r->get(info_->keyField)};
}

bool DataSet::bookmarkValid(const Bookmark& b) const {
  if (b.isNull()) return false;
  auto p = positionOf(b.row, b.key);
  // The row must still be visible and still carry the same serial.
  return p && visibleAt(*p)->serial == b.serial;
}

bool DataSet::gotoBookmark(const Bookmark& b) {
  checkBrowseMode();
  if (!bookmarkValid(b)) return false;
  moveTo(*positionOf(b.row, b.key));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Observers

void DataSet::addObserver(DataSetObserver* o) {
  observers_.push_back(o);
}
void DataSet::removeObserver(DataSetObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void DataSet::disableControls() {
  // Calls nest, and each call needs a matching enableControls.
  ++disabled_;
}

void DataSet::enableControls() {
  if (disabled_ == 0) return;
  // Only the outermost enable notifies, and it sends a single dataSetChanged in place of every
  // notification missed meanwhile.
  if (--disabled_ == 0 && pendingNotify_) {
    pendingNotify_ = false;
    for (DataSetObserver* o : std::vector<DataSetObserver*>(observers_)) o->dataSetChanged(*this);
  }
}

// Tells every observer, or remembers that something changed while the views are suspended.
template <typename Call> void DataSet::notifyAll(Call call) {
  // With no observers, nothing is recorded as pending either.
  if (observers_.empty()) return;
  if (disabled_) {
    pendingNotify_ = true;
    return;
  }
  // A copy: an observer may remove itself while being told.
  for (DataSetObserver* o : std::vector<DataSetObserver*>(observers_)) call(o);
}

void DataSet::notifyScroll() {
  notifyAll([this](DataSetObserver* o) { o->scrolled(*this); });
  // Details are always notified, because the rows they show depend on this cursor's current row.
  notifyDetails();
}

void DataSet::notifyData() {
  notifyAll([this](DataSetObserver* o) { o->dataSetChanged(*this); });
}

void DataSet::notifyRecord(int field) {
  notifyAll([this, field](DataSetObserver* o) { o->recordChanged(*this, field); });
}

void DataSet::notifyState() {
  notifyAll([this](DataSetObserver* o) { o->stateChanged(*this); });
}

void DataSet::notifyDetails() {
  // The loop goes by index and recurses through every level of nested details.
  for (size_t i = 0; i < details_.size(); ++i) {
    details_[i]->notifyData();
    details_[i]->notifyDetails();
  }
}

} // namespace velmora::engine
