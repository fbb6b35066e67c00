// Row storage of the table engine: the rows of one table instance (the master table, or the
// children of one parent row), kept in index order.
#pragma once

#include "schema.h"
#include "value.h"

#include <memory>
#include <vector>

namespace velmora::model {

class RowSet;

// What the engine needs to know about a table, derived once from its schema definition.
struct TableInfo {
  const DatasetDef* def = nullptr;
  int fieldCount = 0;
  int keyField = 0;
  std::vector<int> nestedSlot;              // per field: slot in Row::nested, or -1
  std::vector<int> nestedFields;            // per slot: the field
  std::vector<const TableInfo*> nestedInfo; // per slot: the child table
  std::vector<Value> defaults;              // a new row's values
};

// The TableInfo of every dataset of the schema.
const TableInfo& tableInfo(Ds ds);
inline const TableInfo& tableInfo(int ds) {
  return tableInfo(static_cast<Ds>(ds));
}

struct Row {
  explicit Row(const TableInfo& info);
  std::unique_ptr<Value[]> values;
  std::unique_ptr<std::unique_ptr<RowSet>[]> nested; // one child table per nested field
  quint64 serial;                                    // unique for the life of the process

  RowSet& child(const TableInfo& info, int field) const { return *nested[info.nestedSlot[field]]; }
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
  const Value& key(const Row* r) const { return r->values[info_->keyField]; }

  // Inserts by key after any rows with an equal key; returns the position.
  size_t insert(std::unique_ptr<Row> row);
  std::unique_ptr<Row> take(size_t pos);
  void clear();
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
  using Chunk = std::vector<std::unique_ptr<Row>>;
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

} // namespace velmora::model
