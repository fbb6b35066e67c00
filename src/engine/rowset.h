// Row storage of the table engine: the rows of one table instance (the master table, or the
// children of one parent row), kept in index order.
#pragma once

#include "schema.h"
#include "value.h"

#include <atomic>
#include <memory>
#include <vector>

namespace velmora::engine {

class RowSet;
class Row;

// What the engine needs to know about a table, derived once from its schema definition.
struct TableInfo {
  const DatasetDef* def = nullptr;
  int fieldCount = 0;
  int keyField = 0;
  std::vector<int> nestedFields;            // the nested fields, in field order
  std::vector<const TableInfo*> nestedInfo; // the child table of each nested field
  std::vector<const TableInfo*> childInfo;  // the same by field index (nullptr: not nested)

  // How a row is laid out in memory (see Row): where each field's cell sits, after the row
  // header, and the bytes of a new row with its defaults and every other field null.
  std::vector<quint32> cellOffset;
  size_t nullOffset = 0;
  size_t rowBytes = 0;
  std::vector<unsigned char> newRowImage;
};

// The TableInfo of every dataset of a schema, in the order of `defs`; nested fields point to
// the child table's info by the `nestedTable` index into the same array.
std::unique_ptr<TableInfo[]> buildTableInfos(const DatasetDef* defs, int count);

// A text stored once and shared by every cell that holds it (equal texts read from a file
// share one copy). Cells hold a counted pointer to it; an empty text is no pointer at all.
template <typename T> struct SharedText {
  explicit SharedText(T t) : text(std::move(t)) {}
  std::atomic<int> refs{1};
  const T text;
};

// A counted handle on a SharedText, for code that stores the same text in many cells.
template <typename T> class TextRef {
public:
  TextRef() = default;
  explicit TextRef(T text) : node_(text.isEmpty() ? nullptr : new SharedText<T>(std::move(text))) {}
  TextRef(const TextRef& o) : node_(o.node_) { retain(node_); }
  TextRef& operator=(const TextRef& o) {
    TextRef copy(o);
    std::swap(node_, copy.node_);
    return *this;
  }
  ~TextRef() { release(node_); }

  SharedText<T>* node() const { return node_; }
  static void retain(SharedText<T>* n) {
    if (n) n->refs.fetch_add(1, std::memory_order_relaxed);
  }
  static void release(SharedText<T>* n) {
    if (n && n->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete n;
  }

private:
  SharedText<T>* node_ = nullptr;
};
using WideText = TextRef<QString>;
using NarrowText = TextRef<QByteArray>;

struct RowDeleter {
  void operator()(Row* row) const;
};
using RowPtr = std::unique_ptr<Row, RowDeleter>;

// One row of a table, in a single allocation: this header, then one cell per field at the
// offset its TableInfo gives (4 bytes for integers and times, 1 for booleans, 8 for dates,
// date-times, texts and child tables), then a bit per field that is set when the field is
// null. A catalogue holds over a million rows, so a row costs what its fields need and no more.
class Row {
public:
  static RowPtr create(const TableInfo& info);
  // A deep copy: the same cells (texts shared, not copied) and copies of every child table
  // that was ever made. Costs a memory copy per row, so a whole installation is copied in
  // about a millisecond (undo steps, recovery copies).
  RowPtr clone() const;
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  const TableInfo& info() const { return *info_; }
  // The field's value; null fields give a null Value. Nested fields give null too.
  Value get(int field) const;
  bool isNull(int field) const {
    const auto* bits = reinterpret_cast<const unsigned char*>(this) + info_->nullOffset;
    return (bits[field / 8] >> (field % 8)) & 1;
  }
  // Reads for code that knows the field's type and has checked it is not null, without
  // building a Value: integers and booleans (as 0/1), wide texts, 8-bit texts and memos.
  qint32 intValue(int field) const;
  const QString& wideText(int field) const;
  const QByteArray& narrowText(int field) const;
  // Stores a value of the field's type (or null). A value of another kind is stored as null;
  // the table engine converts every value before it gets here.
  void set(int field, const Value& value);
  // Stores a shared text in a text field without copying it.
  void setText(int field, const WideText& text);
  void setText(int field, const NarrowText& text);
  // Orders this row's field against another row's (same table) or a value: null first.
  int compare(int field, const Row& other) const;
  int compare(int field, const Value& value) const;

  // The child table of a nested field, made empty the first time it is reached.
  RowSet& child(int field) const;
  // The child table if it was ever reached, else nullptr (an empty table), without making it.
  const RowSet* childIfMade(int field) const;

  const quint64 serial; // unique for the life of the process

private:
  friend struct RowDeleter;
  explicit Row(const TableInfo& info);
  ~Row();
  unsigned char* cell(int field) {
    return reinterpret_cast<unsigned char*>(this) + info_->cellOffset[field];
  }
  const unsigned char* cell(int field) const {
    return reinterpret_cast<const unsigned char*>(this) + info_->cellOffset[field];
  }
  void setNullBit(int field, bool null);
  void clearCell(int field);
  template <typename T> void storeText(int field, SharedText<T>* node);

  const TableInfo* info_;
};

// Rows ordered by the table's key field; rows with equal keys keep their insertion order.
// Stored in chunks so that inserting anywhere (reverse-order appends included) costs
// O(log n + chunk size) instead of moving every later row.
class RowSet {
public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  explicit RowSet(const TableInfo& info);
  RowSet(const RowSet&) = delete;
  RowSet& operator=(const RowSet&) = delete;

  const TableInfo& info() const { return *info_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Row* at(size_t pos) const;
  Value key(const Row* r) const { return r->get(info_->keyField); }

  // Inserts by key after any rows with an equal key; returns the position.
  size_t insert(RowPtr row);
  RowPtr take(size_t pos);
  void clear();
  // Puts a deep copy of every row of `other` (same table) after the rows of this set.
  void appendCopies(const RowSet& other);
  // Exchanges the rows of two sets of the same table.
  void swap(RowSet& other);

  // Position of this row, or npos. Only compares pointers of rows whose key equals `key`,
  // so it is safe to call with a row that is no longer stored.
  size_t find(const Row* row, const Value& key) const;
  size_t lowerBound(const Value& key) const; // first row with key >= key
  size_t upperBound(const Value& key) const; // first row with key > key

  // Changes whenever a row is inserted, removed or rewritten; unique across all row sets.
  quint64 version() const { return version_; }
  void touch();

private:
  using Chunk = std::vector<RowPtr>;
  // Chunk index and the position of its first row, for a position < size.
  std::pair<size_t, size_t> locate(size_t pos) const;
  size_t chunkStart(size_t chunk) const;
  void split(size_t chunk);

  const TableInfo* info_;
  std::vector<Chunk> chunks_;
  size_t size_ = 0;
  quint64 version_;
  mutable size_t cacheChunk_ = 0; // last chunk located, for sequential access
  mutable size_t cacheStart_ = 0;
};

} // namespace velmora::engine
