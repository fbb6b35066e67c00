/*
 * Rows are stored as single raw allocations laid out from a per-table TableInfo, and each table
 * instance keeps them in key order in a chunked RowSet. buildTableInfos works out each table's
 * cell offsets, null bits and new-row image once. Row::create copies that image, get, set and
 * compare read and write cells at those offsets, and RowDeleter releases text references and child
 * sets before freeing the block. RowSet holds vectors of RowPtr, splitting a chunk once it passes
 * twice kChunk, and caches the last located chunk with its start so sequential at() calls avoid
 * rescanning. Every change calls touch(), which takes a fresh stamp from the same counter that
 * numbers rows.
 */
#include "rowset.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <new>

namespace velmora::engine {

namespace {

// Shared by row serials and row set versions; it starts at 1, so 0 is never handed out. Relaxed
// ordering is enough because only distinct values are needed.
std::atomic<quint64> gCounter{1};
quint64 nextStamp() {
  return gCounter.fetch_add(1, std::memory_order_relaxed);
}

// A chunk splits only when it passes twice this size: 513 rows become chunks of 256 and 257.
constexpr size_t kChunk = 256; // rows per chunk before it splits in two

// Three-way result built from operator< alone, so types with only < (QDate, QTime, QDateTime) can
// use it.
template <typename T> int cmp(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// These widths must agree with the load/store types used by get, set and compare: qint32 for
// Integer and Time, qint64 for Date and DateTime, pointers for texts and child tables.
size_t cellWidth(FieldType t) {
  switch (t) {
  case FieldType::Boolean:
    return 1;
  case FieldType::Integer:
  case FieldType::Time:
    return 4;
  default:
    return 8; // dates, date-times, text pointers, child tables
  }
}

// Places the cells widest first, so that none needs padding, then the null bits; and builds
// the image of a new row: every field null except those with a default.
void layOut(TableInfo& ti) {
  const DatasetDef& def = *ti.def;
  ti.cellOffset.assign(def.fieldCount, 0);
  // Cells begin right after the Row header. With a 16-byte header and fields Integer, Boolean,
  // Date: Date at 16, Integer at 24, Boolean at 28, null bits at 29.
  size_t at = sizeof(Row);
  for (size_t width : {size_t(8), size_t(4), size_t(1)})
    for (int f = 0; f < def.fieldCount; ++f)
      if (cellWidth(def.fields[f].type) == width) {
        ti.cellOffset[f] = static_cast<quint32>(at);
        at += width;
      }
  ti.nullOffset = at;
  // One bit per field, rounded up to whole bytes: 9 fields take 2 bytes.
  at += (def.fieldCount + 7) / 8;
  // The row size rounds up to a multiple of 8: 30 bytes become 32.
  ti.rowBytes = (at + 7) / 8 * 8;
  // Zero-filled, so every text and child-table pointer of a new row starts as nullptr, which the
  // deleter and child() rely on.
  ti.newRowImage.assign(ti.rowBytes, 0);
  for (int f = 0; f < def.fieldCount; ++f) {
    unsigned char* cell = ti.newRowImage.data() + ti.cellOffset[f];
    const FieldDef& fd = def.fields[f];
    // Only Integer and Boolean defaults are written. A field of any other type is marked null even
    // when hasDefault is set, and a defaulted field keeps its null bit clear.
    if (fd.hasDefault && fd.type == FieldType::Integer) {
      const qint32 v = fd.defaultValue;
      std::memcpy(cell, &v, 4);
    } else if (fd.hasDefault && fd.type == FieldType::Boolean) {
      *cell = fd.defaultValue != 0;
    } else {
      // Field f uses bit f % 8 of byte f / 8: field 10 is bit 2 of the second byte.
      ti.newRowImage[ti.nullOffset + f / 8] |= static_cast<unsigned char>(1u << (f % 8));
    }
  }
}

} // namespace

// Works in two passes because a nested field's nestedTable may name a later entry. The second pass
// links fields to child infos only once every entry exists, and those pointers stay valid because
// the array is never moved.
std::unique_ptr<TableInfo[]> buildTableInfos(const DatasetDef* defs, int count) {
  auto infos = std::make_unique<TableInfo[]>(count);
  for (int d = 0; d < count; ++d) {
    TableInfo& ti = infos[d];
    const DatasetDef& def = defs[d];
    ti.def = &def;
    ti.fieldCount = def.fieldCount;
    ti.keyField = def.keyField;
    for (int f = 0; f < def.fieldCount; ++f)
      if (def.fields[f].type == FieldType::Nested) ti.nestedFields.push_back(f);
    layOut(ti);
  }
  for (int d = 0; d < count; ++d) {
    // One slot per field, nullptr for fields that are not nested, so child() can index it by field
    // number.
    infos[d].childInfo.assign(defs[d].fieldCount, nullptr);
    for (int f : infos[d].nestedFields) {
      infos[d].nestedInfo.push_back(&infos[defs[d].fields[f].nestedTable]);
      infos[d].childInfo[f] = infos[d].nestedInfo.back();
    }
  }
  return infos;
}

int compareValues(const Value& a, const Value& b) {
  // Different alternatives order by variant index, so null (index 0) sorts before every value.
  if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
  switch (a.index()) {
  case 0:
    return 0;
  case 1:
    return cmp(std::get<qint32>(a), std::get<qint32>(b));
  case 2:
    return cmp(std::get<bool>(a), std::get<bool>(b));
  case 3:
    // Returns any negative or positive number, not just -1 or 1, so callers must test only the
    // sign.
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
  // Reached only if the variant gains an alternative not handled above.
  return 0;
}

// ---- Rows

namespace {
// memcpy reads raw cell bytes without alignment or aliasing concerns.
template <typename T> T load(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename T> void store(unsigned char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}
// Marks a DateTime cell holding an invalid QDateTime; as the smallest qint64 it sorts before every
// valid time in raw comparisons.
constexpr qint64 kInvalidDateTime = LLONG_MIN;

template <typename T> SharedText<T>* textAt(const unsigned char* p) {
  return load<SharedText<T>*>(p);
}
// A null pointer reads as a static empty text, so an empty text and an unset cell read the same.
// The reference lives as long as the node.
template <typename T> const T& textOf(const unsigned char* p) {
  static const T empty;
  const SharedText<T>* n = textAt<T>(p);
  return n ? n->text : empty;
}
} // namespace

// Every row, including each clone, takes a new serial.
Row::Row(const TableInfo& info) : serial(nextStamp()), info_(&info) {}
Row::~Row() = default;

// The block comes from ::operator new, so only RowDeleter may free it. Copying starts after the
// header, so the serial and info pointer set by the constructor are kept.
RowPtr Row::create(const TableInfo& info) {
  void* mem = ::operator new(info.rowBytes);
  Row* r = new (mem) Row(info);
  std::memcpy(reinterpret_cast<unsigned char*>(r) + sizeof(Row),
              info.newRowImage.data() + sizeof(Row), info.rowBytes - sizeof(Row));
  return RowPtr(r); // child tables are made when first reached (see child())
}

RowPtr Row::clone() const {
  const TableInfo& info = *info_;
  void* mem = ::operator new(info.rowBytes);
  Row* r = new (mem) Row(info);
  // Owned from here on: if the retains or child copies below throw, the deleter frees the
  // half-built copy.
  RowPtr copy(r);
  // The byte copy shares every text pointer with the source, so the loop below adds a reference
  // for each.
  std::memcpy(reinterpret_cast<unsigned char*>(r) + sizeof(Row),
              reinterpret_cast<const unsigned char*>(this) + sizeof(Row),
              info.rowBytes - sizeof(Row));
  const DatasetDef& def = *info.def;
  for (int f = 0; f < def.fieldCount; ++f) {
    const FieldType t = def.fields[f].type;
    unsigned char* c = r->cell(f);
    if (t == FieldType::WideString) {
      TextRef<QString>::retain(textAt<QString>(c));
    } else if (t == FieldType::String || t == FieldType::Memo) {
      TextRef<QByteArray>::retain(textAt<QByteArray>(c));
    } else if (t == FieldType::Nested) {
      // The copy has no child table until it is made below; a failure half-way then leaves a
      // copy that the deleter can free.
      const RowSet* children = load<RowSet*>(c);
      // Cleared first so that child() makes a fresh set for the copy instead of returning the
      // source's set.
      store<RowSet*>(c, nullptr);
      // A child table that is empty or was never made leaves the copy's cell null.
      if (children && !children->empty()) r->child(f).appendCopies(*children);
    }
  }
  return copy;
}

// Child sets are deleted (deleting nullptr does nothing) and text cells drop their references. The
// other cells own nothing, so the header is destroyed and the raw block freed.
void RowDeleter::operator()(Row* r) const {
  if (!r) return;
  const DatasetDef& def = *r->info_->def;
  for (int f = 0; f < def.fieldCount; ++f) {
    const FieldType t = def.fields[f].type;
    if (t == FieldType::Nested)
      delete load<RowSet*>(r->cell(f));
    else if (t == FieldType::WideString || t == FieldType::String || t == FieldType::Memo)
      r->clearCell(f);
  }
  r->~Row();
  ::operator delete(r);
}

qint32 Row::intValue(int f) const {
  Q_ASSERT(info_->def->fields[f].type == FieldType::Integer ||
           info_->def->fields[f].type == FieldType::Boolean);
  // A Boolean cell is one byte holding 0 or 1.
  return info_->def->fields[f].type == FieldType::Boolean ? *cell(f) : load<qint32>(cell(f));
}

const QString& Row::wideText(int f) const {
  Q_ASSERT(info_->def->fields[f].type == FieldType::WideString);
  return textOf<QString>(cell(f));
}

const QByteArray& Row::narrowText(int f) const {
  Q_ASSERT(info_->def->fields[f].type == FieldType::String ||
           info_->def->fields[f].type == FieldType::Memo);
  return textOf<QByteArray>(cell(f));
}

void Row::setNullBit(int f, bool null) {
  auto* bits = reinterpret_cast<unsigned char*>(this) + info_->nullOffset;
  const auto mask = static_cast<unsigned char>(1u << (f % 8));
  // Only this field's bit changes; the other seven fields sharing the byte keep theirs.
  bits[f / 8] = null ? (bits[f / 8] | mask) : (bits[f / 8] & ~mask);
}

// Drops a text cell's reference (texts only); the cell is left empty.
void Row::clearCell(int f) {
  // Any type other than WideString is treated as narrow text, so this is called only for text
  // fields.
  unsigned char* p = cell(f);
  if (info_->def->fields[f].type == FieldType::WideString)
    TextRef<QString>::release(textAt<QString>(p));
  else
    TextRef<QByteArray>::release(textAt<QByteArray>(p));
  // Nulled so a later clear or delete cannot release the same node twice.
  store<void*>(p, nullptr);
}

Value Row::get(int f) const {
  // The null bit is checked first, so stale bytes left in a null cell are never read.
  if (isNull(f)) return Value();
  const unsigned char* p = cell(f);
  switch (info_->def->fields[f].type) {
  case FieldType::Integer:
    return load<qint32>(p);
  case FieldType::Boolean:
    return *p != 0;
  case FieldType::WideString:
    return textOf<QString>(p);
  case FieldType::String:
  case FieldType::Memo:
    return textOf<QByteArray>(p);
  case FieldType::Date:
    // Date cells hold the Julian day number as a qint64.
    return QDate::fromJulianDay(load<qint64>(p));
  case FieldType::Time: {
    const qint32 ms = load<qint32>(p);
    // set stores -1 for an invalid QTime, and it comes back as an invalid QTime.
    return ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms);
  }
  case FieldType::DateTime: {
    const qint64 ms = load<qint64>(p);
    return ms == kInvalidDateTime ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
  }
  case FieldType::Nested:
    break;
  }
  return Value();
}

// Nested fields are ignored here; their cell holds the child table made by child().
void Row::set(int f, const Value& v) {
  const FieldType t = info_->def->fields[f].type;
  if (t == FieldType::Nested) return;
  const bool text = t == FieldType::WideString || t == FieldType::String || t == FieldType::Memo;
  // The old text reference is dropped before the switch, so a value of another kind still leaves
  // the cell empty and marked null.
  if (text) clearCell(f);
  unsigned char* p = cell(f);
  bool stored = false;
  switch (t) {
  case FieldType::Integer:
    if (auto i = std::get_if<qint32>(&v)) {
      store(p, *i);
      stored = true;
    }
    break;
  case FieldType::Boolean:
    if (auto b = std::get_if<bool>(&v)) {
      *p = *b ? 1 : 0;
      stored = true;
    }
    break;
  case FieldType::WideString:
    if (auto s = std::get_if<QString>(&v)) {
      // An empty text is stored as nullptr but still counts as stored, so the field is empty, not
      // null.
      store(p, s->isEmpty() ? nullptr : new SharedText<QString>(*s));
      stored = true;
    }
    break;
  case FieldType::String:
  case FieldType::Memo:
    if (auto b = std::get_if<QByteArray>(&v)) {
      store(p, b->isEmpty() ? nullptr : new SharedText<QByteArray>(*b));
      stored = true;
    }
    break;
  case FieldType::Date:
    if (auto d = std::get_if<QDate>(&v)) {
      store(p, d->toJulianDay());
      stored = true;
    }
    break;
  case FieldType::Time:
    if (auto tm = std::get_if<QTime>(&v)) {
      store(p, tm->isValid() ? qint32(tm->msecsSinceStartOfDay()) : qint32(-1));
      stored = true;
    }
    break;
  case FieldType::DateTime:
    if (auto dt = std::get_if<QDateTime>(&v)) {
      // Kept as the wall-clock reading, whatever zone the value came in.
      store(p, dt->isValid() ? makeDateTime(dt->date(), dt->time()).toMSecsSinceEpoch()
                             : kInvalidDateTime);
      stored = true;
    }
    break;
  case FieldType::Nested:
    break;
  }
  Q_ASSERT(stored || engine::isNull(v));
  // A value of the wrong kind sets the null bit; for non-text cells the old bytes stay but are
  // hidden.
  setNullBit(f, !stored);
}

// The caller's TextRef holds its own reference, so releasing the cell's old reference cannot free
// the node even when the cell already holds it.
template <typename T> void Row::storeText(int f, SharedText<T>* node) {
  clearCell(f);
  TextRef<T>::retain(node);
  store(cell(f), node);
  setNullBit(f, false);
}

void Row::setText(int f, const WideText& text) {
  Q_ASSERT(info_->def->fields[f].type == FieldType::WideString);
  storeText(f, text.node());
}

void Row::setText(int f, const NarrowText& text) {
  Q_ASSERT(info_->def->fields[f].type == FieldType::String ||
           info_->def->fields[f].type == FieldType::Memo);
  storeText(f, text.node());
}

RowSet& Row::child(int f) const {
  Q_ASSERT(info_->def->fields[f].type == FieldType::Nested);
  // A row's child tables exist from the first time they are reached: most rows of a catalogue
  // have none, and a row read from a file with every field blank then costs only its cells.
  unsigned char* c = const_cast<unsigned char*>(cell(f));
  RowSet* set = load<RowSet*>(c);
  if (!set) {
    set = new RowSet(*info_->childInfo[f]);
    store(c, set);
  }
  return *set;
}

const RowSet* Row::childIfMade(int f) const {
  Q_ASSERT(info_->def->fields[f].type == FieldType::Nested);
  return load<RowSet*>(cell(f));
}

int Row::compare(int f, const Row& o) const {
  const bool an = isNull(f), bn = o.isNull(f);
  // Null orders first: a null field against a non-null one gives -1, and two nulls are equal.
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  const unsigned char* a = cell(f);
  const unsigned char* b = o.cell(f);
  switch (info_->def->fields[f].type) {
  case FieldType::Integer:
  // Raw cells compare directly. A Time of -1 (invalid) sorts before valid times, and Dates compare
  // by Julian day.
  case FieldType::Time:
    return cmp(load<qint32>(a), load<qint32>(b));
  case FieldType::Boolean:
    return cmp(*a != 0, *b != 0);
  case FieldType::Date:
  case FieldType::DateTime:
    return cmp(load<qint64>(a), load<qint64>(b));
  case FieldType::WideString:
    return textOf<QString>(a).compare(textOf<QString>(b));
  case FieldType::String:
  case FieldType::Memo:
    return textOf<QByteArray>(a).compare(textOf<QByteArray>(b));
  case FieldType::Nested:
    break;
  }
  return 0;
}

int Row::compare(int f, const Value& v) const {
  // A null cell against a non-null value gives -1. A non-null cell against a null value falls
  // through to compareValues, which gives 1.
  if (isNull(f)) return engine::isNull(v) ? 0 : -1;
  // The index keys (integers, and date-times in the event log) are compared without
  // building a value from the cell.
  const FieldType t = info_->def->fields[f].type;
  if (const qint32* i = std::get_if<qint32>(&v); i && t == FieldType::Integer)
    return cmp(load<qint32>(cell(f)), *i);
  // The fast path needs a UTC value because the cell holds UTC milliseconds; other specs go
  // through get() and compareValues.
  if (const QDateTime* dt = std::get_if<QDateTime>(&v);
      dt && dt->isValid() && dt->timeSpec() == Qt::UTC && t == FieldType::DateTime)
    return cmp(load<qint64>(cell(f)), dt->toMSecsSinceEpoch());
  return compareValues(get(f), v);
}

RowSet::RowSet(const TableInfo& info) : info_(&info), version_(nextStamp()) {}

void RowSet::touch() {
  version_ = nextStamp();
}

// Sums chunk sizes, starting from the cached chunk when the target lies after it. With the cache
// at chunk 3 starting at 700, chunk 5 starts at 700 plus the sizes of chunks 3 and 4.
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

std::pair<size_t, size_t> RowSet::locate(size_t pos) const {
  // The cache may point past the last chunk after a removal; then the scan starts at chunk 0.
  size_t c = cacheChunk_ < chunks_.size() ? cacheChunk_ : 0;
  size_t start = cacheChunk_ < chunks_.size() ? cacheStart_ : 0;
  if (pos < start) {
    c = 0;
    start = 0;
  }
  // Needs pos < size_, or the scan runs off the end; at() and take() check this first.
  while (pos >= start + chunks_[c].size()) {
    start += chunks_[c].size();
    ++c;
  }
  cacheChunk_ = c;
  cacheStart_ = start;
  return {c, start};
}

Row* RowSet::at(size_t pos) const {
  // Positions at or past the end give nullptr.
  if (pos >= size_) return nullptr;
  auto [c, start] = locate(pos);
  return chunks_[c][pos - start].get();
}

size_t RowSet::insert(RowPtr row) {
  const Value k = key(row.get());
  size_t c;
  size_t within;
  if (chunks_.empty()) {
    chunks_.emplace_back();
    c = 0;
    within = 0;
  } else if (chunks_.back().back()->compare(info_->keyField, k) <= 0) {
    // The common case: appended in key order.
    c = chunks_.size() - 1;
    within = chunks_[c].size();
  } else {
    // First chunk whose last key is greater than the new key.
    auto it = std::upper_bound(chunks_.begin(), chunks_.end(), k,
                               [this](const Value& kk, const Chunk& ch) {
                                 return ch.back()->compare(info_->keyField, kk) > 0;
                               });
    c = static_cast<size_t>(it - chunks_.begin());
    auto& ch = chunks_[c];
    auto pos = std::upper_bound(ch.begin(), ch.end(), k, [this](const Value& kk, const RowPtr& r) {
      return r->compare(info_->keyField, kk) > 0;
    });
    within = static_cast<size_t>(pos - ch.begin());
  }
  // Worked out before the insert, which does not move chunk c's start.
  const size_t start = chunkStart(c);
  chunks_[c].insert(chunks_[c].begin() + static_cast<std::ptrdiff_t>(within), std::move(row));
  ++size_;
  // Chunk c still starts where it did (a split keeps its first half in place).
  cacheChunk_ = c;
  cacheStart_ = start;
  // The split leaves the first half in chunk c, so the cache set above stays right.
  if (chunks_[c].size() > 2 * kChunk) split(c);
  touch();
  // The row's overall position: chunk start plus its offset within the chunk.
  return start + within;
}

void RowSet::split(size_t c) {
  Chunk tail;
  auto& ch = chunks_[c];
  // The first half stays, and the tail gets the extra row when the size is odd.
  const size_t half = ch.size() / 2;
  tail.reserve(ch.size() - half);
  std::move(ch.begin() + static_cast<std::ptrdiff_t>(half), ch.end(), std::back_inserter(tail));
  ch.resize(half);
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(tail));
}

RowPtr RowSet::take(size_t pos) {
  // Out-of-range positions give nullptr and leave the set untouched.
  if (pos >= size_) return nullptr;
  auto [c, start] = locate(pos);
  auto& ch = chunks_[c];
  RowPtr row = std::move(ch[pos - start]);
  ch.erase(ch.begin() + static_cast<std::ptrdiff_t>(pos - start));
  // An emptied chunk is removed, so every stored chunk has a back(), which insert and the bound
  // searches read.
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

// Each chunk of `other` is copied whole and appended as a chunk when its first row does not sort
// before this set's last row, which keeps other's chunk sizes. Otherwise its rows go in one by one
// through insert.
void RowSet::appendCopies(const RowSet& other) {
  Q_ASSERT(other.info_ == info_);
  for (const Chunk& ch : other.chunks_) {
    Chunk copy;
    copy.reserve(ch.size());
    for (const RowPtr& row : ch) copy.push_back(row->clone());
    // The other set is in key order already: its chunks go on after these rows as they are,
    // unless that would break the order.
    if (!chunks_.empty() && !copy.empty() &&
        chunks_.back().back()->compare(info_->keyField, *copy.front()) > 0) {
      for (RowPtr& row : copy) insert(std::move(row));
      continue;
    }
    size_ += copy.size();
    if (!copy.empty()) chunks_.push_back(std::move(copy));
  }
  touch();
}

// info_ is not exchanged, so both sets must belong to the same table. The caches are reset because
// they describe the old chunks.
void RowSet::swap(RowSet& other) {
  chunks_.swap(other.chunks_);
  std::swap(size_, other.size_);
  cacheChunk_ = cacheStart_ = 0;
  other.cacheChunk_ = other.cacheStart_ = 0;
  touch();
  other.touch();
}

// Picks the first chunk whose last key is >= k, then the first row in it. With chunks [1,3] and
// [5,7], k = 4 finds chunk 1 at offset 0, giving 2.
size_t RowSet::lowerBound(const Value& k) const {
  auto it =
      std::lower_bound(chunks_.begin(), chunks_.end(), k, [this](const Chunk& ch, const Value& kk) {
        return ch.back()->compare(info_->keyField, kk) < 0;
      });
  if (it == chunks_.end()) return size_;
  const size_t c = static_cast<size_t>(it - chunks_.begin());
  auto pos = std::lower_bound(it->begin(), it->end(), k, [this](const RowPtr& r, const Value& kk) {
    return r->compare(info_->keyField, kk) < 0;
  });
  return chunkStart(c) + static_cast<size_t>(pos - it->begin());
}

// Picks the first chunk whose last key is > k, then the first greater row. With chunks [1,3] and
// [3,5], k = 3 finds chunk 1 at offset 1, giving 3.
size_t RowSet::upperBound(const Value& k) const {
  auto it =
      std::upper_bound(chunks_.begin(), chunks_.end(), k, [this](const Value& kk, const Chunk& ch) {
        return ch.back()->compare(info_->keyField, kk) > 0;
      });
  if (it == chunks_.end()) return size_;
  const size_t c = static_cast<size_t>(it - chunks_.begin());
  auto pos = std::upper_bound(it->begin(), it->end(), k, [this](const Value& kk, const RowPtr& r) {
    return r->compare(info_->keyField, kk) > 0;
  });
  return chunkStart(c) + static_cast<size_t>(pos - it->begin());
}

// Walks the run of rows with key k from its first position and compares addresses only, so `row`
// is never dereferenced.
size_t RowSet::find(const Row* row, const Value& k) const {
  for (size_t p = lowerBound(k); p < size_; ++p) {
    const Row* r = at(p);
    if (r == row) return p;
    if (r->compare(info_->keyField, k) != 0) break;
  }
  return npos;
}

} // namespace velmora::engine
