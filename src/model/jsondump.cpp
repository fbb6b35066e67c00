/*
 * Writes rows of the configuration tables as indented UTF-8 JSON. Each row becomes an object with
 * one member per schema field, in field order, and a nested field becomes an array of its child
 * rows, written the same way in turn. Values are mapped by their variant alternative to null,
 * numbers, booleans or strings; byte strings are decoded from Windows-1252 and dates and times
 * become ISO text. rowsOfTable gathers every row of any dataset from a list of master rows by
 * walking its parent chain.
 */
#include "jsondump.h"

#include "engine/cp1252.h"
#include "schema_data.h"

namespace velmora::model {

using engine::DatasetDef;
using engine::FieldDef;
using engine::FieldType;
using engine::fromCp1252;
using engine::Row;
using engine::RowSet;
using engine::TableInfo;
using engine::Value;

namespace {

void appendString(QByteArray& out, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  out.reserve(out.size() + utf8.size() + 2);
  out += '"';
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    default:
      if (c < 0x20) {
        static const char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
      } else {
        out += ch;
      }
    }
  }
  out += '"';
}

// Seconds, and milliseconds only where a time has them, so that the text reads back equal.
QString timeText(QTime t) {
  // 10:05:07.250 is written with its .250, while 10:05:07.000 is written as 10:05:07.
  return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

void indent(QByteArray& out, int depth) {
  out.append(depth * 2, ' ');
}

void appendValue(QByteArray& out, FieldType type, const Value& v) {
  // The cases follow the order of Value's alternatives: empty, qint32, bool, QString, QByteArray,
  // QDate, QTime, QDateTime. Any other index falls through to null below.
  switch (v.index()) {
  case 0:
    out += "null";
    return;
  case 1:
    out += QByteArray::number(std::get<qint32>(v));
    return;
  case 2:
    out += std::get<bool>(v) ? "true" : "false";
    return;
  case 3:
    appendString(out, std::get<QString>(v));
    return;
  case 4:
    appendString(out, fromCp1252(std::get<QByteArray>(v)));
    return;
  case 5: {
    const QDate d = std::get<QDate>(v);
    if (d.isValid())
      appendString(out, d.toString(Qt::ISODate));
    else
      out += "null";
    return;
  }
  case 6: {
    const QTime t = std::get<QTime>(v);
    if (t.isValid())
      appendString(out, timeText(t));
    else
      out += "null";
    return;
  }
  case 7: {
    // Only the date and time are written, with no zone or offset.
    const QDateTime dt = std::get<QDateTime>(v);
    if (dt.isValid())
      appendString(out, dt.date().toString(Qt::ISODate) + QLatin1Char('T') + timeText(dt.time()));
    else
      out += "null";
    return;
  }
  }
  (void)type;
  out += "null";
}

void appendRows(QByteArray& out, const TableInfo& info, const RowSet* rows, int depth);

void appendRow(QByteArray& out, const TableInfo& info, const Row& row, int depth) {
  out += "{\n";
  for (int f = 0; f < info.fieldCount; ++f) {
    const FieldDef& fd = info.def->fields[f];
    indent(out, depth + 1);
    appendString(out, QString::fromLatin1(fd.name));
    out += ": ";
    if (fd.type == FieldType::Nested) {
      // A nested field is written with its child set's own table info, one indent level deeper.
      appendRows(out, row.child(f).info(), &row.child(f), depth + 1);
    } else {
      appendValue(out, fd.type, row.get(f));
    }
    // A comma goes after every member except the last, which JSON requires.
    if (f + 1 < info.fieldCount) out += ',';
    out += '\n';
  }
  indent(out, depth);
  out += '}';
}

template <typename RowAt>
void appendArray(QByteArray& out, const TableInfo& info, size_t n, RowAt at, int depth) {
  // An empty or absent set is written as [] on one line.
  if (n == 0) {
    out += "[]";
    return;
  }
  out += "[\n";
  for (size_t i = 0; i < n; ++i) {
    indent(out, depth + 1);
    appendRow(out, info, *at(i), depth + 1);
    if (i + 1 < n) out += ',';
    out += '\n';
  }
  indent(out, depth);
  out += ']';
}

void appendRows(QByteArray& out, const TableInfo& info, const RowSet* rows, int depth) {
  appendArray(
      out, info, rows ? rows->size() : 0, [rows](size_t i) { return rows->at(i); }, depth);
}

} // namespace

QByteArray valueJson(FieldType type, const Value& v) {
  QByteArray out;
  appendValue(out, type, v);
  return out;
}

QByteArray rowJson(const TableInfo& info, const Row& row) {
  QByteArray out;
  appendRow(out, info, row, 0);
  return out;
}

QByteArray rowsJson(const TableInfo& info, const std::vector<const Row*>& rows) {
  QByteArray out;
  appendArray(
      out, info, rows.size(), [&rows](size_t i) { return rows[i]; }, 0);
  return out;
}

std::vector<const Row*> rowsOfTable(const std::vector<const Row*>& masterRows, Ds table) {
  const DatasetDef& def = datasetDef(table);
  // For the master table the given rows are returned as they are. For a deeper table the parents
  // are gathered first by recursion, and then each parent's children from parentField are added in
  // order.
  if (def.parent < 0) return masterRows;
  const std::vector<const Row*> parents = rowsOfTable(masterRows, static_cast<Ds>(def.parent));
  std::vector<const Row*> out;
  for (const Row* p : parents) {
    const RowSet& children = p->child(def.parentField);
    for (size_t i = 0; i < children.size(); ++i) out.push_back(children.at(i));
  }
  return out;
}

} // namespace velmora::model
