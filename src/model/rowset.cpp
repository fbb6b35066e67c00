/*
 * Keeps the rows of one table in key order, in a list of chunks that split once they pass twice
 * kChunk rows, so an insertion moves at most one chunk's pointers. Positions are global across the
 * chunks; locate and chunkStart turn them into a chunk and an offset, starting from the last chunk
 * found, so scanning rows in order costs little. Every row takes a serial and every set a version
 * from one global counter, and each insert, take, clear and swap gives its set a new version.
 * tableInfo builds the per-table field layout once, and Row uses it for defaults and nested row
 * sets.
 */
#include "rowset.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace velmora::model {

namespace {

// Starts at 1 and only grows, so no stamp handed out is ever 0; fetch_add keeps the values
// distinct across threads.
std::atomic<quint64> gCounter{1};
quint64 nextStamp() {
  return gCounter.fetch_add(1, std::memory_order_relaxed);
}

constexpr size_t kChunk = 256; // rows per chunk before it splits in two

template <typename T> int cmp(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The first pass fills each table's defaults and numbers its nested fields in slots; the second
// links each slot to the info of the table that field nests.
std::array<TableInfo, kDatasetCount> buildInfos() {
  std::array<TableInfo, kDatasetCount> infos;
  for (int d = 0; d < kDatasetCount; ++d) {
    TableInfo& ti = infos[d];
    const DatasetDef& def = kDatasets[d];
    ti.def = &def;
    ti.fieldCount = def.fieldCount;
    ti.keyField = def.keyField;
    ti.nestedSlot.assign(def.fieldCount, -1);
    ti.defaults.resize(def.fieldCount);
    for (int f = 0; f < def.fieldCount; ++f) {
      const FieldDef& fd = def.fields[f];
      if (fd.type == FieldType::Nested) {
        ti.nestedSlot[f] = static_cast<int>(ti.nestedFields.size());
        ti.nestedFields.push_back(f);
      }
      if (fd.hasDefault) ti.defaults[f] = static_cast<qint32>(fd.defaultValue);
    }
  }
  for (int d = 0; d < kDatasetCount; ++d)
    for (int f : infos[d].nestedFields)
      infos[d].nestedInfo.push_back(&infos[kDatasets[d].fields[f].nestedTable]);
  return infos;
}

} // namespace

const TableInfo& tableInfo(Ds ds) {
  static const std::array<TableInfo, kDatasetCount> infos = buildInfos();
  return infos[static_cast<int>(ds)];
}

// Values of different alternatives order by their alternative index before their content;
// alternative 0 holds nothing, so two of them compare equal.
int compareValues(const Value& a, const Value& b) {
  if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
  switch (a.index()) {
  case 0:
    return 0;
  case 1:
    return cmp(std::get<qint32>(a), std::get<qint32>(b));
  case 2:
    return cmp(std::get<bool>(a), std::get<bool>(b));
  case 3:
    return std::get<QString>(a).compare(std::get<QString>(b));
  case 4:
    return std::get<QByteArray>(a).compare(std::get<QByteArray>(b));
  case 5:
    return cmp(std::get<QDate>(a), std::get<QDate>(b));
  case 6:
    return cmp(std::get<QTime>(a), std::get<QTime>(b));
  case 7:
    return cmp(std::get<QDateTime>(a), std::get<QDateTime>(b));
  }
  return 0;
}

// Fields with no default keep a default-constructed Value; each nested field gets its own empty
// row set.
Row::Row(const TableInfo& info) : values(new Value[info.fieldCount]), serial(nextStamp()) {
  std::copy(info.defaults.begin(), info.defaults.end(), values.get());
  if (!info.nestedFields.empty()) {
    nested.reset(new std::unique_ptr<RowSet>[info.nestedFields.size()]);
    for (size_t s = 0; s < info.nestedFields.size(); ++s)
      nested[s] = std::make_unique<RowSet>(*info.nestedInfo[s]);
  }
}

RowSet::RowSet(const TableInfo& info) : info_(&info), version_(nextStamp()) {}

void RowSet::touch() {
  version_ = nextStamp();
}

// Sums chunk sizes from the cached chunk when the target lies after it, and from chunk 0
// otherwise.
size_t RowSet::chunkStart(size_t chunk) const {
  if (chunk == cacheChunk_) return cacheStart_;
  size_t start = 0;
  size_t c = 0;
  if (chunk > cacheChunk_ && cacheChunk_ < chunks_.size()) {
    start = cacheStart_;
    c = cacheChunk_;
  }
  for (; c < chunk; ++c) start += chunks_[c].size();
  return start;
}

// The caller ensures pos is below size_, so the walk stops within the list; a position before the
// cached chunk restarts from chunk 0.
std::pair<size_t, size_t> RowSet::locate(size_t pos) const {
  size_t c = cacheChunk_ < chunks_.size() ? cacheChunk_ : 0;
  size_t start = cacheChunk_ < chunks_.size() ? cacheStart_ : 0;
  if (pos < start) {
    c = 0;
    start = 0;
  }
  while (pos >= start + chunks_[c].size()) {
    start += chunks_[c].size();
    ++c;
  }
  cacheChunk_ = c;
  cacheStart_ = start;
  return {c, start};
}

Row* RowSet::at(size_t pos) const {
  if (pos >= size_) return nullptr;
  auto [c, start] = locate(pos);
  return chunks_[c][pos - start].get();
}

size_t RowSet::insert(std::unique_ptr<Row> row) {
  const Value& k = key(row.get());
  size_t c;
  size_t within;
  if (chunks_.empty()) {
    chunks_.emplace_back();
    c = 0;
    within = 0;
  } else if (compareValues(key(chunks_.back().back().get()), k) <= 0) {
    // The common case: appended in key order.
    c = chunks_.size() - 1;
    within = chunks_[c].size();
  } else {
    // First chunk whose last key is greater than the new key.
    auto it = std::upper_bound(chunks_.begin(), chunks_.end(), k,
                               [this](const Value& kk, const Chunk& ch) {
                                 // upper_bound places a new key after every row with the same key;
                                 // a new row is never appended here, so some chunk always has a
                                 // greater last key and c stays in range.
                                 return compareValues(kk, key(ch.back().get())) < 0;
                               });
    c = static_cast<size_t>(it - chunks_.begin());
    auto& ch = chunks_[c];
    auto pos = std::upper_bound(ch.begin(), ch.end(), k,
                                [this](const Value& kk, const std::unique_ptr<Row>& r) {
                                  return compareValues(kk, key(r.get())) < 0;
                                });
    within = static_cast<size_t>(pos - ch.begin());
  }
  // Taken before the split, which keeps the first half in chunk c and so leaves its start
  // unchanged.
  const size_t start = chunkStart(c);
  chunks_[c].insert(chunks_[c].begin() + static_cast<std::ptrdiff_t>(within), std::move(row));
  ++size_;
  // Chunk c still starts where it did (a split keeps its first half in place).
  cacheChunk_ = c;
  cacheStart_ = start;
  // With kChunk 256, a chunk reaching 513 rows splits into 256 and 257.
  if (chunks_[c].size() > 2 * kChunk) split(c);
  touch();
  // The new row's global position, for example 300 when it goes at offset 44 of a chunk starting
  // at 256.
  return start + within;
}

void RowSet::split(size_t c) {
  Chunk tail;
  auto& ch = chunks_[c];
  const size_t half = ch.size() / 2;
  tail.reserve(ch.size() - half);
  std::move(ch.begin() + static_cast<std::ptrdiff_t>(half), ch.end(), std::back_inserter(tail));
  ch.resize(half);
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(tail));
}

std::unique_ptr<Row> RowSet::take(size_t pos) {
  if (pos >= size_) return nullptr;
  auto [c, start] = locate(pos);
  auto& ch = chunks_[c];
  std::unique_ptr<Row> row = std::move(ch[pos - start]);
  ch.erase(ch.begin() + static_cast<std::ptrdiff_t>(pos - start));
  // An emptied chunk is dropped, so every chunk left has a last row for the key searches to read.
  if (ch.empty()) chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
  --size_;
  // The chunk now at index c (if any) starts where the located one did.
  cacheChunk_ = c;
  cacheStart_ = start;
  touch();
  return row;
}

void RowSet::clear() {
  chunks_.clear();
  size_ = 0;
  cacheChunk_ = 0;
  cacheStart_ = 0;
  touch();
}

void RowSet::swap(RowSet& other) {
  chunks_.swap(other.chunks_);
  std::swap(size_, other.size_);
  // The chunks have changed owner, so both position caches go back to the first chunk.
  cacheChunk_ = cacheStart_ = 0;
  other.cacheChunk_ = other.cacheStart_ = 0;
  touch();
  other.touch();
}

// Finds the first chunk whose last key is not below k, then the first such row inside it; size_
// when every key is smaller.
size_t RowSet::lowerBound(const Value& k) const {
  auto it =
      std::lower_bound(chunks_.begin(), chunks_.end(), k, [this](const Chunk& ch, const Value& kk) {
        return compareValues(key(ch.back().get()), kk) < 0;
      });
  if (it == chunks_.end()) return size_;
  const size_t c = static_cast<size_t>(it - chunks_.begin());
  auto pos = std::lower_bound(it->begin(), it->end(), k,
                              [this](const std::unique_ptr<Row>& r, const Value& kk) {
                                return compareValues(key(r.get()), kk) < 0;
                              });
  return chunkStart(c) + static_cast<size_t>(pos - it->begin());
}

size_t RowSet::upperBound(const Value& k) const {
  auto it =
      std::upper_bound(chunks_.begin(), chunks_.end(), k, [this](const Value& kk, const Chunk& ch) {
        return compareValues(kk, key(ch.back().get())) < 0;
      });
  if (it == chunks_.end()) return size_;
  const size_t c = static_cast<size_t>(it - chunks_.begin());
  auto pos = std::upper_bound(it->begin(), it->end(), k,
                              [this](const Value& kk, const std::unique_ptr<Row>& r) {
                                return compareValues(kk, key(r.get())) < 0;
                              });
  return chunkStart(c) + static_cast<size_t>(pos - it->begin());
}

// Scans only the run of rows whose key equals k, comparing by address; npos when `row` is not in
// that run.
size_t RowSet::find(const Row* row, const Value& k) const {
  for (size_t p = lowerBound(k); p < size_; ++p) {
    const Row* r = at(p);
    if (r == row) return p;
    if (compareValues(key(r), k) != 0) break;
  }
  return npos;
}

} // namespace velmora::model
