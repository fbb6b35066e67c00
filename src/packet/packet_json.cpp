/*
 * Turns a DataPacket into JSON for support listings. fieldsJson walks the descriptor tree, and
 * propertiesJson renders each property as an integer, an integer list, text, or a size/type/hex
 * object. rowsJson, rowJson and valueJson render each row keyed by field display name, recursing
 * into nested rows through the nested field's own level. cdsToJson builds the whole object at
 * once. writeCdsJson produces the same text in pieces, relying on QJsonDocument sorting keys and
 * indenting by four spaces per level.
 */
#include "packet_json.h"
#include "engine/cp1252.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velmora::packet {

using engine::fromCp1252;

namespace {

// Readings are tried from most to least specific. A property that none of them accepts keeps its
// size, type word and raw bytes as hex, so nothing is dropped.
QJsonValue propertyJson(const CdsProperty& p) {
  if (auto v = p.toInteger()) return QJsonValue(*v);
  if (auto l = p.toIntegerList()) {
    QJsonArray a;
    for (qint64 x : *l) a.append(x);
    return a;
  }
  if (auto s = p.toString()) return cdsNameText(*s);
  return QJsonObject{
      {"size", p.size}, {"type", p.type}, {"hex", QString::fromLatin1(p.value.toHex())}};
}

QJsonObject propertiesJson(const std::vector<CdsProperty>& props) {
  QJsonObject o;
  // QJsonObject::insert replaces an existing key, so when two properties share a name the last one
  // wins.
  for (const CdsProperty& p : props) o.insert(cdsNameText(p.name), propertyJson(p));
  return o;
}

QJsonArray fieldsJson(const CdsLevel& level) {
  QJsonArray a;
  for (const CdsField& f : level.fields) {
    QJsonObject o{{"name", f.displayName()},
                  {"type", cdsTypeName(f.type)},
                  {"typeWord", f.type},
                  {"size", f.size},
                  {"attributes", f.attributes}};
    if (!f.properties.empty()) o.insert("properties", propertiesJson(f.properties));
    if (f.isNested()) {
      o.insert("fields", fieldsJson(f.nested));
      o.insert("datasetProperties", propertiesJson(f.nested.properties));
    }
    a.append(o);
  }
  return a;
}

// Declared ahead because valueJson and rowsJson recurse into each other through nested tables.
QJsonArray rowsJson(const CdsLevel& level, const CdsRows& rows);

QJsonValue valueJson(const CdsField& f, const CdsValue& v) {
  // Every blank code, whether null, not changed or 3, becomes JSON null, so the blank bits are not
  // told apart here.
  if (std::holds_alternative<CdsBlank>(v)) return QJsonValue::Null;
  if (const qint64* i = std::get_if<qint64>(&v)) {
    switch (f.code()) {
    case cds::Bool:
      return *i != 0;
    case cds::Date:
      // Day numbers count 0001-01-01 as day 1 (see cdsDayFromDate), so day 1 prints as that date.
      return cdsDateFromDay(*i).toString(Qt::ISODate);
    case cds::Time:
      return cdsTimeFromMs(*i).toString(Qt::ISODateWithMs);
    default:
      return QJsonValue(*i);
    }
  }
  if (const double* d = std::get_if<double>(&v)) {
    if (f.code() == cds::Timestamp) {
      const QDateTime dt = cdsDateTimeFromTimestamp(*d);
      // A timestamp outside the range QDateTime can hold stays the raw millisecond number instead
      // of an invalid string.
      return dt.isValid() ? QJsonValue(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
                          : QJsonValue(*d);
    }
    return *d;
  }
  if (const QString* s = std::get_if<QString>(&v)) return *s;
  if (const QByteArray* b = std::get_if<QByteArray>(&v)) {
    const QByteArray sub = f.subtype();
    // 8-bit strings and text memos are decoded with fromCp1252, as the XML reader encodes them
    // with toCp1252.
    if (f.code() == cds::ZString || sub == "Text" || sub == "FmtMemo") return fromCp1252(*b);
    // Wide memos are read two bytes per UTF-16 unit. An odd byte count cannot be UTF-16, so it
    // falls through to base64.
    if (sub == "WideText" && b->size() % 2 == 0)
      return QString::fromUtf16(reinterpret_cast<const char16_t*>(b->constData()), b->size() / 2);
    return QString::fromLatin1(b->toBase64());
  }
  // CdsRows is the only alternative left; its rows use the nested level's fields.
  return rowsJson(f.nested, std::get<CdsRows>(v));
}

QJsonObject rowJson(const CdsLevel& level, const CdsRow& r) {
  QJsonObject o;
  // Stops at the shorter of the field list and the value list, so a row with too few or too many
  // values cannot index out of range.
  for (size_t k = 0; k < level.fields.size() && k < r.values.size(); ++k)
    o.insert(level.fields[k].displayName(), valueJson(level.fields[k], r.values[k]));
  if (r.status) o.insert("@status", r.status);
  return o;
}

QJsonArray rowsJson(const CdsLevel& level, const CdsRows& rows) {
  QJsonArray a;
  for (const CdsRow& r : rows) a.append(rowJson(level, r));
  return a;
}

} // namespace

QJsonObject cdsToJson(const DataPacket& packet) {
  return QJsonObject{{"fields", fieldsJson(packet.meta)},
                     {"properties", propertiesJson(packet.meta.properties)},
                     {"rows", rowsJson(packet.meta, packet.rows)}};
}

void writeCdsJson(const DataPacket& packet, bool compact,
                  const std::function<void(const QByteArray&)>& out) {
  const auto format = compact ? QJsonDocument::Compact : QJsonDocument::Indented;
  // With no rows the document is written whole, so the streamed shape below never has to express
  // an empty array.
  if (packet.rows.empty()) {
    out(QJsonDocument(cdsToJson(packet)).toJson(format));
    return;
  }
  // The keys come out sorted, so "rows" is the last one: the head is the document without it,
  // the rows follow one by one, each indented as it would be inside the whole document.
  QByteArray head =
      QJsonDocument(QJsonObject{{"fields", fieldsJson(packet.meta)},
                                {"properties", propertiesJson(packet.meta.properties)}})
          .toJson(format);
  head.chop(compact ? 1 : 3); // the closing brace (with the line ends around it)
  // "rows" sorts after "fields" and "properties", so appending it last gives the same key order as
  // the full document.
  out(head + (compact ? QByteArray(",\"rows\":[") : QByteArray(",\n    \"rows\": [\n")));
  for (size_t i = 0; i < packet.rows.size(); ++i) {
    QByteArray row = QJsonDocument(rowJson(packet.meta, packet.rows[i])).toJson(format);
    if (!compact) {
      row.chop(1);                     // its last line end
      // QJsonDocument indents a lone row from column 0. Shifting each line by eight spaces places
      // it inside the array, which sits inside the top object.
      row.replace("\n", "\n        "); // one level deeper: inside "rows"
      row.prepend("        ");
    }
    // For two compact rows the output is: the head with ,"rows":[ appended, then {...}, and
    // finally {...}]}.
    const bool last = i + 1 == packet.rows.size();
    out(row + (last ? (compact ? QByteArray("]}") : QByteArray("\n    ]\n}\n"))
                    : (compact ? QByteArray(",") : QByteArray(",\n"))));
  }
}

} // namespace velmora::packet
