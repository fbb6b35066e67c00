#include "catalogueio.h"

#include "cds_schema.h"

#include <QFile>
#include <QSaveFile>

namespace velmora::model {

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
    return fail(QStringLiteral("%1 fields where %2 were expected")
                    .arg(got.fields.size())
                    .arg(want.fields.size()));
  for (size_t i = 0; i < want.fields.size(); ++i) {
    const CdsField& g = got.fields[i];
    const CdsField& w = want.fields[i];
    if (g.name != w.name)
      return fail(QStringLiteral("field %1 is %2, expected %3")
                      .arg(i + 1)
                      .arg(QString::fromLatin1(g.name), QString::fromLatin1(w.name)));
    if (g.code() != w.code() || g.isVarying() != w.isVarying() || g.size != w.size ||
        g.width() != w.width() || g.subtype() != w.subtype())
      return fail(
          QStringLiteral("field %1 has another type or size").arg(QString::fromLatin1(w.name)));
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
        row.values.emplace_back(rowsToCds(r->child(info, f)));
      else
        row.values.push_back(toCds(def.fields[f], r->values[f]));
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
        *error = QStringLiteral("%1: a row has %2 values")
                     .arg(QLatin1StringView(def.name))
                     .arg(cr.values.size());
      return false;
    }
    auto row = std::make_unique<Row>(info);
    for (int f = 0; f < def.fieldCount; ++f) {
      const FieldDef& fd = def.fields[f];
      if (fd.type == FieldType::Nested) {
        const CdsRows* kids = std::get_if<CdsRows>(&cr.values[f]);
        if (!kids) {
          if (std::holds_alternative<CdsBlank>(cr.values[f])) continue; // no child rows stored
          if (error)
            *error = QStringLiteral("%1.%2 holds no rows")
                         .arg(QLatin1StringView(def.name), QLatin1StringView(fd.name));
          return false;
        }
        if (!rowsFromCds(*kids, row->child(info, f), error)) return false;
      } else if (!fromCds(fd, cr.values[f], row->values[f])) {
        if (error)
          *error = QStringLiteral("%1.%2 holds a value of another type")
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

bool loadCatalogueFile(DataModule& dm, const QString& path, QString* error) {
  std::optional<DataPacket> p = readDataPacketFile(path, error);
  if (!p) return false;
  return catalogueFromPacket(dm, std::move(*p), error);
}

bool saveCatalogueFile(DataModule& dm, const QString& path, QString* error) {
  const QByteArray bytes = writeCdsBinary(catalogueToPacket(dm), error);
  if (bytes.isEmpty()) return false;
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
  // QSaveFile loses that error in its final flush and would commit a cut file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      file.write(bytes) != bytes.size() || !file.commit()) {
    if (error)
      *error =
          QStringLiteral("%1: the file could not be written (%2)").arg(path, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}

} // namespace velmora::model
