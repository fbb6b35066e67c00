// Reader of the XML form of the data packet. It builds the same in-memory form as the binary
// reader, with the type words and properties the binary form would carry for the same table.
#include "engine/cp1252.h"
#include "packet.h"

#include <QXmlStreamReader>

namespace velmora::packet {

using engine::fromCp1252;
using engine::toCp1252;

namespace {

// The names by which the XML form refers to the fields of one level (they may differ from the
// field names: the writer replaces some characters in them).
struct XmlLevel {
  // Parallel to the level's fields: readField appends to both together, so attrNames[k] names
  // fields[k].
  QStringList attrNames;
  // Non-nested fields get an empty entry, which keeps the index aligned with attrNames.
  std::vector<XmlLevel> nested; // one per field; used for nested fields
};

struct TypeWord {
  quint16 size;
  quint16 type;
};

// Matching is exact and case-sensitive. width is the WIDTH value in bytes; it is 0 when the field
// has none, giving a one-byte prefix. A "string" of width 253 takes one length byte and 254 takes
// two. A "string.uni" switches at 253.
std::optional<TypeWord> typeFromXml(QStringView t, int width) {
  static const struct {
    const char* name;
    TypeWord word;
  } fixed[] = {
      {"i1", {1, cds::Int}},
      {"i2", {2, cds::Int}},
      {"i4", {4, cds::Int}},
      {"i8", {8, cds::Int}},
      {"ui1", {1, cds::UInt}},
      {"ui2", {2, cds::UInt}},
      {"ui4", {4, cds::UInt}},
      {"ui8", {8, cds::UInt}},
      {"boolean", {2, cds::Bool}},
      {"r8", {8, cds::Float}},
      {"r4", {4, cds::Single}},
      {"date", {4, cds::Date}},
      {"time", {4, cds::Time}},
      {"dateTime", {8, cds::Timestamp}},
      {"bin.hex", {4, cds::Bytes | cds::Varying}},
  };
  for (const auto& f : fixed)
    if (t == QLatin1String(f.name)) return f.word;
  // Strings take a one-byte length prefix while their longest value fits in it.
  if (t == QLatin1String("string"))
    return TypeWord{quint16(width > 253 ? 2 : 1), cds::ZString | cds::Varying};
  if (t == QLatin1String("string.uni"))
    return TypeWord{quint16(width > 252 ? 2 : 1), cds::Unicode | cds::Varying};
  // The size of 0 is provisional; readField replaces it with the descriptor count of the nested
  // subtree.
  if (t == QLatin1String("nested")) return TypeWord{0, cds::NestedType};
  return std::nullopt;
}

// Rejects empty or non-numeric text and values above max. v is written even when the check fails.
bool parseUInt(QStringView s, quint64 max, quint64& v) {
  bool ok = false;
  v = s.toULongLong(&ok);
  return ok && v <= max;
}

// The name alone picks the stored form. WIDTH and DECIMALS are u16; LCID and AUTOINCVALUE are i32;
// the key lists are u16 arrays; CHANGE_LOG is a u32 array; any other name becomes a string with a
// length prefix. For example, CHANGE_LOG "1 0 4" gives three u32 elements.
std::optional<CdsProperty> propertyFromXml(const QByteArray& name, QStringView text) {
  quint64 v = 0;
  if (name == "WIDTH" || name == "DECIMALS") {
    if (!parseUInt(text, 0xFFFF, v)) return std::nullopt;
    return CdsProperty::uint16(name, quint16(v));
  }
  if (name == "LCID" || name == "AUTOINCVALUE") {
    bool ok = false;
    const int i = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return CdsProperty::int32(name, i);
  }
  const bool list16 = name == "DEFAULT_ORDER" || name == "PRIMARY_KEY" || name == "UNIQUE_KEY";
  if (list16 || name == "CHANGE_LOG") {
    QList<quint16> l16;
    QList<quint32> l32;
    // Runs of spaces are skipped, and empty text yields an empty array rather than an error.
    for (QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
      if (!parseUInt(part, list16 ? 0xFFFF : 0xFFFFFFFF, v)) return std::nullopt;
      list16 ? l16.append(quint16(v)) : l32.append(quint32(v));
    }
    return list16 ? CdsProperty::uint16Array(name, l16) : CdsProperty::uint32Array(name, l32);
  }
  const QByteArray bytes = toCp1252(text);
  // The two-byte length prefix also counts the NUL, so the text may hold at most 0xFFFE bytes.
  if (bytes.size() > 0xFFFE) return std::nullopt;
  return CdsProperty::string(name, bytes);
}

std::optional<qint64> parseDate(QStringView s) {
  // Only the eight-digit yyyyMMdd form is accepted; QDate rejects impossible days such as a 31st
  // in a 30-day month.
  if (s.size() != 8) return std::nullopt;
  const QDate d = QDate::fromString(s.toString(), QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) return std::nullopt;
  return cdsDayFromDate(d);
}

// hh:nn:ssmmm
std::optional<qint64> parseTime(QStringView s) {
  // Fixed positions: two digits of hour, colon, minutes, colon, two digits of seconds, then three
  // digits of milliseconds with no separator.
  if (s.size() != 11 || s[2] != u':' || s[5] != u':') return std::nullopt;
  quint64 h = 0, m = 0, sec = 0, ms = 0;
  if (!parseUInt(s.mid(0, 2), 23, h) || !parseUInt(s.mid(3, 2), 59, m) ||
      !parseUInt(s.mid(6, 2), 59, sec) || !parseUInt(s.mid(8, 3), 999, ms))
    return std::nullopt;
  // For example, "13:05:07250" gives ((13*60+5)*60+7)*1000+250 = 47107250. The hour cap of 23
  // keeps every result below 86 400 000.
  return qint64(((h * 60 + m) * 60 + sec) * 1000 + ms);
}

class XmlReader {
public:
  // Only the text before the first "?>" is searched for an encoding declaration, and a match at
  // offset 0 is ignored. When a declaration or a UTF-8 BOM is present, the raw bytes go to
  // QXmlStreamReader to decode. Otherwise the bytes are first decoded with fromCp1252 and the
  // reader gets text.
  explicit XmlReader(QByteArrayView bytes) {
    // Without a declared encoding the packet is in the writer's 8-bit code page.
    const qsizetype declEnd = bytes.indexOf(QByteArrayView("?>"));
    const QByteArrayView decl = declEnd > 0 ? bytes.first(declEnd) : QByteArrayView();
    if (decl.contains(QByteArrayView("encoding")) || bytes.startsWith("\xEF\xBB\xBF"))
      xml_.addData(bytes.toByteArray());
    else
      xml_.addData(fromCp1252(bytes.data(), bytes.size()));
  }

  // A failure discards the partly built packet and reports only the first error recorded.
  std::optional<DataPacket> read(QString* error) {
    DataPacket packet;
    if (!readPacket(packet)) {
      if (error) *error = error_;
      return std::nullopt;
    }
    return packet;
  }

private:
  QXmlStreamReader xml_;
  QString error_;
  XmlLevel top_;
  // Counts every ROW element read anywhere in the packet, nested ones included; it serves only to
  // place errors.
  qint64 rowNumber_ = 0;

  // Keeps the first message, because callers further up call fail again as they unwind. Returning
  // false lets callers write "return fail(...)".
  bool fail(const QString& what) {
    if (error_.isEmpty())
      error_ = QStringLiteral("%1 (XML line %2)").arg(what).arg(xml_.lineNumber());
    return false;
  }

  // Moves to the next child element of the current element; false at its end or on an error.
  bool nextChild() { return xml_.readNextStartElement(); }

  bool readPacket(DataPacket& packet) {
    // The first start element must be DATAPACKET; any XML syntax error there is reported instead
    // of the generic message.
    if (!nextChild() || xml_.name() != QLatin1String("DATAPACKET"))
      return fail(xml_.hasError() ? xml_.errorString()
                                  : QStringLiteral("not a data packet: no DATAPACKET element"));
    bool haveMeta = false;
    // The rows of several ROWDATA elements are appended in order. ROWDATA is refused until
    // METADATA has been read, because rows are parsed against the fields.
    while (nextChild()) {
      if (xml_.name() == QLatin1String("METADATA")) {
        if (!readMetadata(packet.meta, top_, 0)) return false;
        haveMeta = true;
      } else if (xml_.name() == QLatin1String("ROWDATA")) {
        if (!haveMeta) return fail(QStringLiteral("rows before the field definitions"));
        if (!readRows(packet.meta, top_, QStringLiteral("ROW"), packet.rows, 0)) return false;
      } else {
        // Unknown top-level elements are skipped whole, along with their contents.
        xml_.skipCurrentElement();
      }
    }
    if (xml_.hasError()) return fail(xml_.errorString());
    if (!haveMeta) return fail(QStringLiteral("the packet carries no field definitions"));
    return true;
  }

  // Inside METADATA or a nested FIELD: FIELDS and PARAMS.
  bool readMetadata(CdsLevel& level, XmlLevel& names, int depth) {
    // The top level is depth 0, and each nested FIELD adds one, which bounds the recursion with
    // readField.
    if (depth > cds::MaxDepth)
      return fail(QStringLiteral("nested tables deeper than %1 levels").arg(cds::MaxDepth));
    while (nextChild()) {
      if (xml_.name() == QLatin1String("FIELDS")) {
        while (nextChild()) {
          if (xml_.name() != QLatin1String("FIELD")) {
            xml_.skipCurrentElement();
            continue;
          }
          if (!readField(level, names, depth)) return false;
        }
      } else if (xml_.name() == QLatin1String("PARAMS")) {
        if (!readParams(level)) return false;
      } else {
        xml_.skipCurrentElement();
      }
      if (xml_.hasError()) return fail(xml_.errorString());
    }
    // nextChild returns false both at the element's end and on a syntax error; only the error case
    // fails.
    return !xml_.hasError() || fail(xml_.errorString());
  }

  // All attributes are collected first, so WIDTH is known before typeFromXml whatever the
  // attribute order is.
  bool readField(CdsLevel& level, XmlLevel& names, int depth) {
    CdsField f;
    QString attrName, fieldName, fieldType;
    int width = 0;
    for (const QXmlStreamAttribute& a : xml_.attributes()) {
      const QStringView n = a.name(), v = a.value();
      // A flag attribute sets its bit only when its value is "true" in any case; every other value
      // leaves the bit clear.
      const bool yes = v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
      if (n == QLatin1String("attrname"))
        attrName = v.toString();
      else if (n == QLatin1String("fieldname"))
        fieldName = v.toString();
      else if (n == QLatin1String("fieldtype"))
        fieldType = v.toString();
      else if (n == QLatin1String("hidden"))
        f.attributes |= yes ? cds::AttrHidden : 0;
      else if (n == QLatin1String("readonly"))
        f.attributes |= yes ? cds::AttrReadOnly : 0;
      else if (n == QLatin1String("required"))
        f.attributes |= yes ? cds::AttrRequired : 0;
      else if (n == QLatin1String("linkfield"))
        f.attributes |= yes ? cds::AttrLink : 0;
      else {
        // Any attribute not handled above becomes a field property, with a Latin-1 name and a
        // value chosen by propertyFromXml.
        const QByteArray pname = n.toLatin1();
        auto prop = propertyFromXml(pname, v);
        if (!prop)
          return fail(QStringLiteral("field %1: invalid %2 \"%3\"")
                          .arg(attrName, n.toString(), v.toString()));
        // WIDTH always parses as u16, so toInteger cannot be empty here.
        if (pname == "WIDTH") width = int(*prop->toInteger());
        f.properties.push_back(std::move(*prop));
      }
    }
    if (attrName.isEmpty()) return fail(QStringLiteral("a field without a name"));
    // Stored as the binary form stores names: UTF-8, cut to 31 bytes with the whole name in
    // FIELDNAME when longer.
    const QByteArray name = (fieldName.isEmpty() ? attrName : fieldName).toUtf8();
    // Names over 255 UTF-8 bytes are refused before setName cuts them.
    if (name.size() > 255) return fail(QStringLiteral("field name too long"));
    f.setName(name);
    const auto word = typeFromXml(fieldType, width);
    if (!word)
      return fail(
          QStringLiteral("field %1 has the unsupported type \"%2\"").arg(attrName, fieldType));
    f.size = word->size;
    f.type = word->type;
    // sub stays empty for a plain field but is still pushed below, which keeps names.nested
    // aligned with the fields.
    XmlLevel sub;
    if (f.isNested()) {
      if (!readMetadata(f.nested, sub, depth + 1)) return false;
      // The count covers every descriptor in the subtree, so a deep tree can exceed the u16 size
      // even when each level is small.
      const int count = f.nested.descriptorCount();
      if (count > 0xFFFF) return fail(QStringLiteral("too many fields"));
      f.size = quint16(count);
    } else {
      // A plain FIELD's contents are skipped so the next nextChild lands on the following sibling.
      xml_.skipCurrentElement();
    }
    names.attrNames.append(attrName);
    names.nested.push_back(std::move(sub));
    level.fields.push_back(std::move(f));
    return true;
  }

  // PARAMS attributes become dataset properties in attribute order, followed by the properties of
  // the PARAM children.
  bool readParams(CdsLevel& level) {
    for (const QXmlStreamAttribute& a : xml_.attributes()) {
      const QByteArray name = a.name().toLatin1();
      auto prop = propertyFromXml(name, a.value());
      if (!prop)
        return fail(
            QStringLiteral("invalid %1 \"%2\"").arg(a.name().toString(), a.value().toString()));
      level.properties.push_back(std::move(*prop));
    }
    // Properties the XML form cannot put in attributes come as PARAM children.
    while (nextChild()) {
      if (xml_.name() == QLatin1String("PARAM")) {
        const QXmlStreamAttributes attrs = xml_.attributes();
        const QString name = attrs.value(QLatin1String("Name")).toString();
        if (name.isEmpty()) return fail(QStringLiteral("a PARAM without a name"));
        auto prop = propertyFromXml(name.toLatin1(), attrs.value(QLatin1String("Value")));
        if (!prop) return fail(QStringLiteral("invalid PARAM %1").arg(name));
        level.properties.push_back(std::move(*prop));
      }
      // Each child is skipped to its end, PARAM or not, so the loop always advances to the next
      // sibling.
      xml_.skipCurrentElement();
    }
    return !xml_.hasError() || fail(xml_.errorString());
  }

  // The top level uses the tag "ROW"; a nested level uses "ROW" plus the field's attrname, so a
  // nested field named Lines has rows tagged ROWLines. Other elements are skipped.
  bool readRows(const CdsLevel& level, const XmlLevel& names, const QString& rowTag, CdsRows& rows,
                int depth) {
    while (nextChild()) {
      if (xml_.name() != rowTag) {
        xml_.skipCurrentElement();
        continue;
      }
      ++rowNumber_;
      CdsRow row;
      if (!readRow(level, names, row, depth)) return false;
      rows.push_back(std::move(row));
    }
    return !xml_.hasError() || fail(xml_.errorString());
  }

  bool readRow(const CdsLevel& level, const XmlLevel& names, CdsRow& row, int depth) {
    const size_t n = level.fields.size();
    // Every field starts null, so a field with no attribute in the ROW element reads as null.
    row.values.assign(n, CdsBlank{cds::BlankNull});
    // A nested table without rows in the XML form reads as an empty nested table.
    for (size_t k = 0; k < n; ++k)
      if (level.fields[k].isNested()) row.values[k] = CdsRows();
    for (const QXmlStreamAttribute& a : xml_.attributes()) {
      if (a.name() == QLatin1String("RowState")) {
        quint64 s = 0;
        if (!parseUInt(a.value(), 0xFF, s)) return fail(QStringLiteral("invalid RowState"));
        row.status = quint8(s);
        continue;
      }
      // Values are matched by the XML attribute name, not the stored field name; the first field
      // with that attrname wins.
      const qsizetype k = names.attrNames.indexOf(a.name());
      if (k < 0) continue; // an attribute that names no field carries nothing we keep
      if (!parseValue(level.fields[k], a.value(), row.values[k]))
        return fail(QStringLiteral("row %1: field %2 has the invalid value \"%3\"")
                        .arg(rowNumber_)
                        .arg(a.name().toString(), a.value().left(40).toString()));
    }
    // Nested rows come as child elements named by the field's attrname. A second element for the
    // same field replaces the rows of the first.
    while (nextChild()) {
      const qsizetype k = names.attrNames.indexOf(xml_.name());
      if (k < 0 || !level.fields[k].isNested()) {
        xml_.skipCurrentElement();
        continue;
      }
      // Checked before recursing, so readRows and readRow stay within MaxDepth levels.
      if (depth >= cds::MaxDepth)
        return fail(QStringLiteral("nested tables deeper than %1 levels").arg(cds::MaxDepth));
      CdsRows nestedRows;
      if (!readRows(level.fields[k].nested, names.nested[k],
                    QStringLiteral("ROW") + names.attrNames[k], nestedRows, depth + 1))
        return false;
      row.values[k] = std::move(nestedRows);
    }
    return !xml_.hasError() || fail(xml_.errorString());
  }

  // On failure out is left unchanged and the caller reports the row and field.
  static bool parseValue(const CdsField& f, QStringView s, CdsValue& out) {
    bool ok = false;
    switch (f.code()) {
    case cds::Int:
    case cds::UInt: {
      const qint64 v = f.code() == cds::Int ? s.toLongLong(&ok) : qint64(s.toULongLong(&ok));
      if (ok) out = v;
      return ok;
    }
    // Only TRUE or FALSE, in any case, are accepted; "1" and "0" are refused.
    case cds::Bool:
      if (s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        out = qint64(1);
      else if (s.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        out = qint64(0);
      else
        return false;
      return true;
    case cds::Float:
    // Single values are kept as double, the same as Float.
    case cds::Single: {
      const double v = s.toDouble(&ok);
      if (ok) out = v;
      return ok;
    }
    case cds::Date: {
      const auto d = parseDate(s);
      if (d) out = *d;
      return d.has_value();
    }
    case cds::Time: {
      const auto t = parseTime(s);
      if (t) out = *t;
      return t.has_value();
    }
    case cds::Timestamp: {
      // The first eight characters are the date. A longer value must continue with "T" and a time,
      // and a bare date means midnight. For example, day 2 with "T00:00:01000" gives
      // 2*86400000+1000 = 172801000.
      const auto d = parseDate(s.left(8));
      if (!d) return false;
      qint64 ms = 0;
      if (s.size() > 8) {
        const auto t = s[8] == u'T' ? parseTime(s.mid(9)) : std::nullopt;
        if (!t) return false;
        ms = *t;
      }
      out = double(*d) * 86400000.0 + double(ms);
      return true;
    }
    case cds::ZString:
      out = toCp1252(s);
      return true;
    case cds::Unicode:
      out = s.toString();
      return true;
    case cds::Bytes: {
      const QByteArray sub = f.subtype();
      if (sub == "Text" || sub == "FmtMemo") {
        out = toCp1252(s);
      } else if (sub == "WideText") {
        QByteArray b;
        for (QChar c : s) {
          b.append(char(c.unicode() & 0xFF));
          b.append(char(c.unicode() >> 8));
        }
        out = b;
      } else {
        // Any other blob is base64, and the whole value is refused on any decoding error.
        const auto r =
            QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r) return false;
        out = *r;
      }
      return true;
    }
    // No other type code, a nested field included, has an attribute form here, so such a value
    // fails the row.
    default:
      return false;
    }
  }
};

} // namespace

// Each call uses a fresh reader, so the error state and row count never carry over between
// packets.
std::optional<DataPacket> readCdsXml(QByteArrayView bytes, QString* error) {
  return XmlReader(bytes).read(error);
}

} // namespace velmora::packet
