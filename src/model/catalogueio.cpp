#include "catalogueio.h"

#include "packet/packet_schema.h"
#include "schema_data.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>

namespace velmora::model {

using engine::DatasetDef;
using engine::FieldDef;
using engine::FieldType;
using engine::NarrowText;
using engine::Row;
using engine::RowPtr;
using engine::RowSet;
using engine::TableInfo;
using engine::Value;
using engine::WideText;
using packet::CdsBlank;
using packet::CdsColumn;
using packet::CdsColumnType;
using packet::CdsField;
using packet::CdsLevel;
using packet::CdsRow;
using packet::CdsRows;
using packet::CdsValue;
using packet::DataPacket;
namespace cds = packet::cds;
using engine::isNull;
using engine::makeDateTime;
using packet::cdsBool;
using packet::cdsDate;
using packet::cdsDateFromDay;
using packet::cdsDateTime;
using packet::cdsDateTimeFromTimestamp;
using packet::cdsDayFromDate;
using packet::cdsLevelFor;
using packet::cdsMsFromTime;
using packet::cdsNull;
using packet::cdsTime;
using packet::cdsTimeFromMs;
using packet::cdsTimestampFromDateTime;
using packet::mergeChangeLog;
using packet::readCdsBinary;
using packet::readDataPacket;
using packet::writeCdsBinary;

namespace {

CdsColumnType columnType(FieldType t) {
  switch (t) {
  case FieldType::Integer:
    return CdsColumnType::Integer;
  case FieldType::WideString:
    return CdsColumnType::WideString;
  case FieldType::String:
    return CdsColumnType::String;
  case FieldType::Boolean:
    return CdsColumnType::Boolean;
  case FieldType::Memo:
    return CdsColumnType::Memo;
  case FieldType::Date:
    return CdsColumnType::Date;
  case FieldType::Time:
    return CdsColumnType::Time;
  case FieldType::DateTime:
    return CdsColumnType::DateTime;
  case FieldType::Nested:
    return CdsColumnType::Nested;
  }
  return CdsColumnType::Integer;
}

std::vector<CdsColumn> columnsOf(int ds) {
  std::vector<CdsColumn> cols;
  const DatasetDef& def = kDatasets[ds];
  for (int f = 0; f < def.fieldCount; ++f) {
    const FieldDef& fd = def.fields[f];
    CdsColumn c{QByteArray(fd.name), columnType(fd.type), fd.size, {}};
    if (fd.type == FieldType::Nested) c.children = columnsOf(fd.nestedTable);
    cols.push_back(std::move(c));
  }
  return cols;
}

bool sameLevel(const CdsLevel& got, const CdsLevel& want, const QString& where, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1: %2").arg(where, why);
    return false;
  };
  if (got.fields.size() != want.fields.size())
    return fail(QCoreApplication::translate("CatalogueFile", "%1 fields where %2 were expected")
                    .arg(got.fields.size())
                    .arg(want.fields.size()));
  for (size_t i = 0; i < want.fields.size(); ++i) {
    const CdsField& g = got.fields[i];
    const CdsField& w = want.fields[i];
    if (g.name != w.name)
      return fail(QCoreApplication::translate("CatalogueFile", "field %1 is %2, expected %3")
                      .arg(i + 1)
                      .arg(QString::fromLatin1(g.name), QString::fromLatin1(w.name)));
    if (g.code() != w.code() || g.isVarying() != w.isVarying() || g.size != w.size ||
        g.width() != w.width() || g.subtype() != w.subtype())
      return fail(QCoreApplication::translate("CatalogueFile", "field %1 has another type or size")
                      .arg(QString::fromLatin1(w.name)));
    if (w.isNested() && !sameLevel(g.nested, w.nested,
                                   where + QLatin1Char('.') + QString::fromLatin1(w.name), error))
      return false;
  }
  return true;
}

CdsValue toCds(const FieldDef& fd, const Value& v) {
  if (isNull(v)) return cdsNull();
  switch (fd.type) {
  case FieldType::Integer:
    return qint64(std::get<qint32>(v));
  case FieldType::Boolean:
    return cdsBool(std::get<bool>(v));
  case FieldType::WideString:
    return std::get<QString>(v);
  case FieldType::String:
  case FieldType::Memo:
    return std::get<QByteArray>(v);
  case FieldType::Date:
    return cdsDate(std::get<QDate>(v));
  case FieldType::Time:
    return cdsTime(std::get<QTime>(v));
  case FieldType::DateTime:
    return cdsDateTime(std::get<QDateTime>(v));
  case FieldType::Nested:
    break;
  }
  return cdsNull();
}

CdsRows rowsToCds(const RowSet& set) {
  const TableInfo& info = set.info();
  const DatasetDef& def = *info.def;
  CdsRows out;
  out.reserve(set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    const Row* r = set.at(i);
    CdsRow row;
    row.values.reserve(def.fieldCount);
    for (int f = 0; f < def.fieldCount; ++f) {
      if (def.fields[f].type == FieldType::Nested)
        row.values.emplace_back(rowsToCds(r->child(f)));
      else
        row.values.push_back(toCds(def.fields[f], r->get(f)));
    }
    out.push_back(std::move(row));
  }
  return out;
}

// A stored value as the table holds it; false when it is not of the field's kind.
bool fromCds(const FieldDef& fd, const CdsValue& c, Value& out) {
  if (std::holds_alternative<CdsBlank>(c)) {
    out = Value();
    return true;
  }
  const qint64* n = std::get_if<qint64>(&c);
  switch (fd.type) {
  case FieldType::Integer:
    if (!n) return false;
    out = static_cast<qint32>(*n);
    return true;
  case FieldType::Boolean:
    if (!n) return false;
    out = *n != 0;
    return true;
  case FieldType::WideString:
    if (auto s = std::get_if<QString>(&c)) {
      out = *s;
      return true;
    }
    return false;
  case FieldType::String:
  case FieldType::Memo:
    if (auto b = std::get_if<QByteArray>(&c)) {
      out = *b;
      return true;
    }
    return false;
  case FieldType::Date:
    if (!n) return false;
    out = cdsDateFromDay(*n);
    return true;
  case FieldType::Time:
    if (!n) return false;
    out = cdsTimeFromMs(*n);
    return true;
  case FieldType::DateTime:
    if (auto d = std::get_if<double>(&c)) {
      const QDateTime dt = cdsDateTimeFromTimestamp(*d);
      out = dt.isValid() ? Value(makeDateTime(dt.date(), dt.time())) : Value();
      return true;
    }
    return false;
  case FieldType::Nested:
    break;
  }
  return false;
}

bool rowsFromCds(const CdsRows& rows, RowSet& set, QString* error) {
  const TableInfo& info = set.info();
  const DatasetDef& def = *info.def;
  for (const CdsRow& cr : rows) {
    if (cr.values.size() != static_cast<size_t>(def.fieldCount)) {
      if (error)
        *error = QCoreApplication::translate("CatalogueFile", "%1: a row has %2 values")
                     .arg(QLatin1StringView(def.name))
                     .arg(cr.values.size());
      return false;
    }
    RowPtr row = Row::create(info);
    for (int f = 0; f < def.fieldCount; ++f) {
      const FieldDef& fd = def.fields[f];
      Value v;
      if (fd.type == FieldType::Nested) {
        const CdsRows* kids = std::get_if<CdsRows>(&cr.values[f]);
        if (!kids) {
          if (std::holds_alternative<CdsBlank>(cr.values[f])) continue; // no child rows stored
          if (error)
            *error = QCoreApplication::translate("CatalogueFile", "%1.%2 holds no rows")
                         .arg(QLatin1StringView(def.name), QLatin1StringView(fd.name));
          return false;
        }
        if (!rowsFromCds(*kids, row->child(f), error)) return false;
      } else if (fromCds(fd, cr.values[f], v)) {
        row->set(f, v);
      } else {
        if (error)
          *error =
              QCoreApplication::translate("CatalogueFile", "%1.%2 holds a value of another type")
                  .arg(QLatin1StringView(def.name), QLatin1StringView(fd.name));
        return false;
      }
    }
    set.insert(std::move(row));
  }
  return true;
}

} // namespace

const CdsLevel& catalogueLevel() {
  static const CdsLevel level = cdsLevelFor(columnsOf(0));
  return level;
}

bool matchesCatalogueSchema(const CdsLevel& level, QString* error) {
  return sameLevel(level, catalogueLevel(), QStringLiteral("CDSet_Velmora"), error);
}

DataPacket catalogueToPacket(DataModule& dm) {
  dm.checkBrowseModeAll();
  DataPacket p;
  p.meta = catalogueLevel();
  p.rows = rowsToCds(dm.masterRows());
  return p;
}

bool catalogueFromPacket(DataModule& dm, DataPacket packet, QString* error) {
  if (!mergeChangeLog(packet, error)) return false;
  if (!matchesCatalogueSchema(packet.meta, error)) return false;
  RowSet fresh(tableInfo(Ds::Velmora));
  if (!rowsFromCds(packet.rows, fresh, error)) return false;
  dm.replaceMasterRows(fresh);
  return true;
}

namespace {

// ---- Streaming form of the catalogue file. The general packet form (DataPacket) holds a copy
// of every value; the catalogue is large (hundreds of installations with thousands of rows
// each), so saving writes the rows straight from the tables and opening reads them straight
// into the tables. Both produce and accept exactly the bytes of the general form.

// The memory rows cost once read, roughly, and the most a file may make them cost. The reader
// stops at this bound instead of running out of memory; the writer refuses to save a catalogue
// over it, as such a file could never be opened again.
constexpr qint64 kRowOverhead = 48; // allocation and the row set's slot
constexpr qint64 rowCost(const TableInfo& info) {
  return qint64(info.rowBytes) + kRowOverhead;
}
constexpr qint64 kTableCost = qint64(sizeof(RowSet)) + kRowOverhead; // a non-empty child table
constexpr qint64 rowBudget(qint64 fileSize) {
  return 16 * fileSize + (qint64(48) << 20);
}

void putN(QByteArray& out, quint64 v, int n) {
  char b[8];
  for (int i = 0; i < n; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
  out.append(b, n);
}

// Why a write failed, in the system's words ("No space left on device"): the file's own error
// text is only "Unknown error" when the disk fills up part-way through a write.
QString writeFailure(const QFileDevice& file, int systemError) {
  if (systemError != 0) return QString::fromLocal8Bit(std::strerror(systemError));
  return file.errorString();
}

struct StreamWriter {
  QSaveFile& file;
  QByteArray buf;
  bool ok = true;
  QString error;
  qint64 written = 0; // bytes handed to the file
  qint64 cost = 0;    // what the rows will cost the reader (rowCost, kTableCost)

  void flushIfLarge(bool force = false) {
    if (!ok || (!force && buf.size() < (4 << 20))) return;
    errno = 0;
    written += buf.size();
    if (file.write(buf) != buf.size()) {
      const int systemError = errno;
      ok = false;
      error = QCoreApplication::translate("CatalogueFile", "the file could not be written (%1)")
                  .arg(writeFailure(file, systemError));
    }
    buf.clear();
  }

  void lengthAndBytes(const CdsField& f, const char* data, qint64 len) {
    const qint64 max = f.size == 1 ? 0xFF : f.size == 2 ? 0xFFFF : 0x7FFFFFFF;
    if (len > max) {
      ok = false;
      error = QCoreApplication::translate("CatalogueFile", "a value of %1 is too long")
                  .arg(QString::fromLatin1(f.name));
      return;
    }
    putN(buf, quint64(len), f.size);
    buf.append(data, len);
  }

  // Rows patch their null flags after their values are written: the buffer is only flushed
  // between top-level rows.
  void rows(const CdsLevel& level, const RowSet& set, bool top = true) {
    const TableInfo& info = set.info();
    const DatasetDef& def = *info.def;
    const qsizetype nflags = (def.fieldCount + 3) / 4;
    for (size_t i = 0; i < set.size() && ok; ++i) {
      const Row* r = set.at(i);
      cost += rowCost(info);
      buf.append('\0'); // row status: a current row without change log
      const qsizetype bitsAt = buf.size();
      buf.append(nflags, '\0');
      for (int k = 0; k < def.fieldCount; ++k) {
        const FieldDef& fd = def.fields[k];
        const CdsField& f = level.fields[k];
        if (fd.type == FieldType::Nested) {
          const RowSet* kids = r->childIfMade(k); // reading makes no empty tables
          putN(buf, kids ? kids->size() : 0, 4);
          if (kids && kids->size() > 0) cost += kTableCost;
          if (kids) rows(f.nested, *kids, false);
          continue;
        }
        // A null field, or a date or time that is not valid, is stored as a blank.
        auto blank = [&] {
          buf[bitsAt + k / 4] = char(buf[bitsAt + k / 4] | (cds::BlankNull << (2 * (k % 4))));
        };
        if (r->isNull(k)) {
          blank();
          continue;
        }
        switch (fd.type) {
        case FieldType::Integer:
          putN(buf, quint64(qint64(r->intValue(k))), f.size);
          break;
        case FieldType::Boolean:
          putN(buf, r->intValue(k) ? 1 : 0, f.size);
          break;
        case FieldType::Date: {
          const QDate d = std::get<QDate>(r->get(k));
          if (d.isValid())
            putN(buf, quint64(cdsDayFromDate(d)), f.size);
          else
            blank();
          break;
        }
        case FieldType::Time: {
          const QTime t = std::get<QTime>(r->get(k));
          if (t.isValid())
            putN(buf, quint64(cdsMsFromTime(t)), f.size);
          else
            blank();
          break;
        }
        case FieldType::DateTime: {
          const QDateTime dt = std::get<QDateTime>(r->get(k));
          if (!dt.isValid()) {
            blank();
            break;
          }
          const double ms = cdsTimestampFromDateTime(dt);
          quint64 bits;
          std::memcpy(&bits, &ms, 8);
          putN(buf, bits, 8);
          break;
        }
        case FieldType::WideString: {
          const QString& t = r->wideText(k);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
          // The file stores UTF-16 little-endian, which is how the text is held here.
          lengthAndBytes(f, reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
#else
          QByteArray utf16(t.size() * 2, Qt::Uninitialized);
          for (qsizetype c = 0; c < t.size(); ++c) {
            const char16_t u = t[c].unicode();
            utf16[2 * c] = char(u & 0xFF);
            utf16[2 * c + 1] = char(u >> 8);
          }
          lengthAndBytes(f, utf16.constData(), utf16.size());
#endif
          break;
        }
        case FieldType::String:
        case FieldType::Memo: {
          const QByteArray& b = r->narrowText(k);
          if (b.isEmpty() && f.code() == cds::ZString)
            lengthAndBytes(f, "", 1); // an empty 8-bit string is stored as its NUL
          else
            lengthAndBytes(f, b.constData(), b.size());
          break;
        }
        case FieldType::Nested:
          break;
        }
      }
      if (top) flushIfLarge();
    }
  }
};

// Reads the rows of a catalogue packet whose field definitions matched the schema, straight
// from the file 64 kB at a time: a catalogue runs to tens of megabytes, and holding all of
// it while its rows are built would double the memory an opening needs.
class StreamReader {
public:
  StreamReader(QIODevice& dev, qint64 size, qint64 pos)
      : dev_(dev), size_(size), pos_(pos), budget_(rowBudget(size)) {
    winStart_ = pos;
  }

  bool rows(const CdsLevel& level, RowSet& set, quint32 count, int depth) {
    const TableInfo& info = set.info();
    const DatasetDef& def = *info.def;
    const qint64 nflags = (def.fieldCount + 3) / 4;
    unsigned char bits[64];
    if (nflags > qint64(sizeof bits))
      return fail(QCoreApplication::translate("CatalogueFile", "%1 has too many fields")
                      .arg(QLatin1StringView(def.name)));
    if (count > quint64((size_ - pos_) / (1 + nflags)))
      return fail(QCoreApplication::translate(
                      "CatalogueFile", "%1 rows announced in %2, the file is too short for them")
                      .arg(count)
                      .arg(QLatin1StringView(def.name)));
    if (depth == 0) announced_ = count;
    for (quint32 i = 0; i < count; ++i) {
      // Rows cost memory in proportion to the fields a table has, not to the bytes they take
      // in the file (a row of blank fields is a few bytes there): stop at a bound of the file's
      // size instead of running out of memory.
      used_ += rowCost(info);
      if (used_ > budget_)
        return fail(QCoreApplication::translate("CatalogueFile",
                                                "the catalogue is too large to open: %1 rows")
                        .arg(announced_));
      if (!need(1 + nflags)) return false;
      // The status byte is not kept: there is no change log. The null flags are copied, as
      // the window moves while the nested rows are read.
      std::memcpy(bits, at(1), size_t(nflags));
      pos_ += 1 + nflags;
      RowPtr row = Row::create(info);
      for (int k = 0; k < def.fieldCount; ++k) {
        const FieldDef& fd = def.fields[k];
        const CdsField& f = level.fields[k];
        const bool blank = (bits[k / 4] >> (2 * (k % 4))) & 3;
        if (fd.type == FieldType::Nested) {
          if (blank) continue;
          quint32 n = 0;
          if (!u32(n)) return false;
          if (n & 0x80000000u)
            return fail(
                QCoreApplication::translate("CatalogueFile", "the rows of %1 are not in the file")
                    .arg(QLatin1StringView(fd.name)));
          if (n == 0) continue; // an empty child table is made only when reached
          used_ += kTableCost;
          if (depth >= cds::MaxDepth || !rows(f.nested, row->child(k), n, depth + 1)) return false;
          continue;
        }
        if (blank) {
          row->set(k, Value());
          continue;
        }
        if (!value(fd, f, *row, k)) return false;
      }
      set.insert(std::move(row));
    }
    return true;
  }

  qint64 pos() const { return pos_; }
  const QString& error() const { return error_; }

private:
  static constexpr qint64 kBlock = 64 << 10;

  bool fail(const QString& why) {
    if (error_.isEmpty())
      error_ = QCoreApplication::translate("CatalogueFile", "%1 (at byte %2)").arg(why).arg(pos_);
    return false;
  }
  const uchar* at(qint64 offset = 0) const {
    return reinterpret_cast<const uchar*>(win_.constData()) + (pos_ - winStart_) + offset;
  }
  // Makes the next n bytes readable; false when the file ends first or cannot be read.
  bool need(qint64 n) {
    if (n > size_ - pos_)
      return fail(QCoreApplication::translate("CatalogueFile", "the file ends too early"));
    const qint64 have = winStart_ + win_.size() - pos_;
    if (n <= have) return true;
    win_.remove(0, pos_ - winStart_);
    winStart_ = pos_;
    const qint64 more = std::min(std::max(n - have, kBlock), size_ - (winStart_ + have));
    win_.resize(have + more);
    if (dev_.read(win_.data() + have, more) != more)
      return fail(QCoreApplication::translate("CatalogueFile", "the file could not be read (%1)")
                      .arg(dev_.errorString()));
    return true;
  }
  bool u32(quint32& v) {
    if (!need(4)) return false;
    v = quint32(readN(4));
    return true;
  }
  quint64 readN(int n) {
    quint64 v = 0;
    const uchar* p = at();
    for (int i = 0; i < n; ++i) v |= quint64(p[i]) << (8 * i);
    pos_ += n;
    return v;
  }

  bool value(const FieldDef& fd, const CdsField& f, Row& row, int k) {
    switch (fd.type) {
    case FieldType::Integer:
    case FieldType::Boolean:
    case FieldType::Date:
    case FieldType::Time: {
      if (f.size != 2 && f.size != 4)
        return fail(QCoreApplication::translate("CatalogueFile", "unexpected size of %1")
                        .arg(QLatin1StringView(fd.name)));
      if (!need(f.size)) return false;
      const quint64 raw = readN(f.size);
      const qint64 n = f.size == 2 ? qint64(qint16(raw)) : qint64(qint32(raw));
      if (fd.type == FieldType::Integer)
        row.set(k, qint32(n));
      else if (fd.type == FieldType::Boolean)
        row.set(k, n != 0);
      else if (fd.type == FieldType::Date)
        row.set(k, cdsDateFromDay(n));
      else
        row.set(k, cdsTimeFromMs(n));
      return true;
    }
    case FieldType::DateTime: {
      if (!need(8)) return false;
      const quint64 raw = readN(8);
      double ms;
      std::memcpy(&ms, &raw, 8);
      const QDateTime dt = cdsDateTimeFromTimestamp(ms);
      row.set(k, dt.isValid() ? Value(makeDateTime(dt.date(), dt.time())) : Value());
      return true;
    }
    case FieldType::WideString:
    case FieldType::String:
    case FieldType::Memo: {
      if (!need(f.size)) return false;
      const quint64 len = readN(f.size);
      if (f.size == 4 && (len & 0x80000000u))
        return fail(
            QCoreApplication::translate("CatalogueFile", "the value of %1 is not in the file")
                .arg(QLatin1StringView(fd.name)));
      if (!need(qint64(len))) return false;
      const std::string_view raw(reinterpret_cast<const char*>(at()), len);
      pos_ += qint64(len);
      if (fd.type == FieldType::WideString) {
        if (len % 2)
          return fail(QCoreApplication::translate("CatalogueFile", "odd byte count in %1")
                          .arg(QLatin1StringView(fd.name)));
        row.setText(k, intern(wide_, raw, [](std::string_view r) { return WideText(wideOf(r)); }));
      } else if (fd.type == FieldType::String && len == 1 && raw[0] == 0) {
        row.set(k, QByteArray());
      } else {
        row.setText(k, intern(narrow_, raw, [](std::string_view r) {
                      return NarrowText(QByteArray(r.data(), qsizetype(r.size())));
                    }));
      }
      return true;
    }
    case FieldType::Nested:
      break;
    }
    return false;
  }

  static QString wideOf(std::string_view raw) {
    QString s(qsizetype(raw.size() / 2), Qt::Uninitialized);
    const uchar* u = reinterpret_cast<const uchar*>(raw.data());
    for (qsizetype i = 0; i < s.size(); ++i) s[i] = QChar(char16_t(u[2 * i] | (u[2 * i + 1] << 8)));
    return s;
  }

  // Equal short texts share one copy: a catalogue repeats the same names and words in every
  // installation, and a shared text costs a cell no memory of its own.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>()(v); }
  };
  template <typename Ref> using Pool = std::unordered_map<std::string, Ref, Hash, std::equal_to<>>;
  template <typename Ref, typename Make>
  static Ref intern(Pool<Ref>& pool, std::string_view raw, Make make) {
    if (raw.size() > 128) return make(raw);
    auto it = pool.find(raw);
    if (it != pool.end()) return it->second;
    return pool.emplace(std::string(raw), make(raw)).first->second;
  }

  QIODevice& dev_;
  quint32 announced_ = 0; // installations the file announces
  qint64 used_ = 0;       // memory of the rows read so far, roughly

  const qint64 size_;
  qint64 pos_;
  const qint64 budget_; // the most the rows may take: a bound of the file's size
  QByteArray win_;      // the bytes from winStart_ on that have been read
  qint64 winStart_ = 0;
  QString error_;
  Pool<WideText> wide_;
  Pool<NarrowText> narrow_;
};

quint64 littleEndian(const char* p, int width) {
  quint64 v = 0;
  for (int i = 0; i < width; ++i) v |= quint64(uchar(p[i])) << (8 * i);
  return v;
}

// Reads a catalogue from a device positioned at its start. The rows are read straight into
// the tables when the packet is a plain binary one (field definitions, no change log);
// anything else goes through the general packet reader.
bool catalogueFromDevice(DataModule& dm, QIODevice& dev, QString* error) {
  const qint64 n = dev.size();
  const QByteArray start = dev.peek(cds::HeaderSize);
  const bool plainBinary = start.size() == cds::HeaderSize &&
                           littleEndian(start.data(), 4) == cds::Magic &&
                           (littleEndian(start.data() + 18, 4) & 3) == 3 &&
                           !(littleEndian(start.data() + 18, 4) & 0x8000) &&
                           littleEndian(start.data() + 22, 2) >= quint64(cds::HeaderSize) &&
                           qint64(littleEndian(start.data() + 22, 2)) <= n;
  if (plainBinary) {
    const qint64 dataOffset = qint64(littleEndian(start.data() + 22, 2));
    QByteArray head = dev.read(dataOffset);
    if (head.size() != dataOffset) {
      if (error)
        *error = QCoreApplication::translate("CatalogueFile", "the file could not be read (%1)")
                     .arg(dev.errorString());
      return false;
    }
    const quint32 count = quint32(littleEndian(head.constData() + 14, 4));
    for (int i = 0; i < 4; ++i) head[14 + i] = 0; // read the definitions alone: no rows
    QString metaError;
    std::optional<DataPacket> meta = readCdsBinary(head, &metaError);
    if (meta && !meta->meta.property("CHANGE_LOG")) {
      if (!matchesCatalogueSchema(meta->meta, error)) return false;
      RowSet fresh(tableInfo(Ds::Velmora));
      StreamReader reader(dev, n, dataOffset);
      if (!reader.rows(catalogueLevel(), fresh, count, 0)) {
        if (error) *error = reader.error();
        return false;
      }
      if (reader.pos() != n) {
        if (error)
          *error = QCoreApplication::translate("CatalogueFile", "%1 bytes follow the last row")
                       .arg(n - reader.pos());
        return false;
      }
      dm.replaceMasterRows(fresh);
      return true;
    }
  }
  if (!dev.seek(0)) {
    if (error)
      *error = QCoreApplication::translate("CatalogueFile", "the file could not be read (%1)")
                   .arg(dev.errorString());
    return false;
  }
  std::optional<DataPacket> packet = readDataPacket(dev.readAll(), error);
  return packet && catalogueFromPacket(dm, std::move(*packet), error);
}

} // namespace

bool catalogueFromBytes(DataModule& dm, QByteArrayView bytes, QString* error) {
  QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  return catalogueFromDevice(dm, buffer, error);
}

QByteArray installationToBytes(const Row& installation, QString* error) {
  RowSet one(tableInfo(Ds::Velmora));
  one.insert(installation.clone());
  return writeCdsBinary(DataPacket{catalogueLevel(), rowsToCds(one)}, error);
}

RowPtr installationFromBytes(QByteArrayView bytes, QString* error) {
  DataModule dm;
  if (!catalogueFromBytes(dm, bytes, error)) return nullptr;
  if (dm.masterRows().size() != 1) {
    if (error)
      *error =
          QStringLiteral("%1 installations where one was expected").arg(dm.masterRows().size());
    return nullptr;
  }
  return dm.masterRows().take(0);
}

void keepPrivate(QFileDevice& file) {
  if (file.handle() >= 0) ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
}

bool loadCatalogueFile(DataModule& dm, const QString& path, QString* error) {
  // A pipe or a device is never a catalogue, and opening a pipe would wait for a writer.
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (error)
      *error = QCoreApplication::translate("CatalogueFile",
                                           "%1: not a plain file (a pipe, a device or a folder)")
                   .arg(path);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  return catalogueFromDevice(dm, file, error);
}

bool saveCatalogueFile(DataModule& dm, const QString& path, QString* error) {
  dm.checkBrowseModeAll();
  QByteArray head = writeCdsBinary(DataPacket{catalogueLevel(), {}}, error);
  if (head.isEmpty()) return false;
  const quint32 count = quint32(dm.masterRows().size());
  for (int i = 0; i < 4; ++i) head[14 + i] = char((count >> (8 * i)) & 0xFF);
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
  // QSaveFile loses that error in its final flush and would commit a cut file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error)
      *error =
          QCoreApplication::translate("CatalogueFile", "%1: the file could not be written (%2)")
              .arg(path, file.errorString());
    return false;
  }
  // The installations' codes are in it: readable by the user alone whatever the umask, from
  // before the first byte (the temporary file takes the target's name at the end).
  keepPrivate(file);
  StreamWriter w{file, std::move(head), true, QString()};
  w.buf.reserve(5 << 20);
  w.rows(catalogueLevel(), dm.masterRows());
  w.flushIfLarge(true);
  // Rows that take little room in the file (blank fields) may still cost more memory than the
  // reader allows a file of this size: such a file would never open, so the previous one stays.
  if (w.ok && w.cost > rowBudget(w.written)) {
    w.ok = false;
    w.error =
        QCoreApplication::translate(
            "CatalogueFile", "the catalogue is too large to save: it could not be opened again "
                             "(%1 installations; delete rows or installations)")
            .arg(count);
  }
  errno = 0;
  if (!w.ok || !file.commit()) {
    const int systemError = errno;
    if (error)
      *error = QStringLiteral("%1: %2").arg(
          path,
          w.ok ? QCoreApplication::translate("CatalogueFile", "the file could not be written (%1)")
                     .arg(writeFailure(file, systemError))
               : w.error);
    file.cancelWriting();
    return false;
  }
  return true;
}

} // namespace velmora::model
