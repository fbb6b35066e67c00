// JSON text of configuration rows: a row is an object with every field in schema order, a
// nested-table field the array of its child rows in index order (recursively). Null is null,
// integers are numbers, booleans true/false, texts and memos strings, dates "YYYY-MM-DD",
// times "HH:MM:SS" and date-times "YYYY-MM-DDTHH:MM:SS" (with ".mmm" when a time has
// milliseconds). The output is UTF-8, indented by two
// spaces per level.
#pragma once

#include "engine/rowset.h"
#include "fields.h"

#include <QByteArray>

#include <vector>

namespace velmora::model {

using engine::FieldType;
using engine::Row;
using engine::TableInfo;
using engine::Value;

// One row as a JSON object.
QByteArray rowJson(const TableInfo& info, const Row& row);
// Rows of one table as a JSON array.
QByteArray rowsJson(const TableInfo& info, const std::vector<const Row*>& rows);
// The rows of `table` under the given master rows, in order: the master rows themselves for
// the master table, and for a nested table the rows under every parent row in turn.
std::vector<const Row*> rowsOfTable(const std::vector<const Row*>& masterRows, Ds table);
// A value as a JSON literal.
QByteArray valueJson(FieldType type, const Value& v);

} // namespace velmora::model
