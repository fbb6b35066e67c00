// Schema types of the table engine: one definition per dataset, fields in stored order.
#pragma once

#include <QStringView>

namespace velmora::engine {

enum class FieldType : unsigned char {
  Integer,    // 32-bit signed
  WideString, // UTF-16 text of at most `size` characters
  String,     // 8-bit (Windows-1252) text of at most `size` characters
  Boolean,
  Memo, // 8-bit text of any length
  Date,
  Time,
  DateTime,
  Nested, // a child table (`nestedTable`)
};

struct FieldDef {
  const char* name;
  FieldType type;
  int size;         // characters, for the two string types; 0 otherwise
  const char* mask; // editor input mask, or nullptr
  bool hasRange;
  int rangeLo;
  int rangeHi;
  bool hasDefault; // a default expression fills new rows
  int defaultValue;
  bool rule;       // the field has a change rule
  int nestedTable; // index of the child dataset in its schema, or -1
};

struct DatasetDef {
  const char* name;
  int parent;      // index of the parent dataset in its schema, or -1 for the master table
  int parentField; // the parent's nested field holding this dataset, or -1
  const FieldDef* fields;
  int fieldCount;
  int keyField; // the field of the table's index (_ID, or _DataOra1 for the event log)
};

// The field with this name in the dataset, or -1.
int findField(const DatasetDef& ds, QStringView name);
// The type's name as the schema listing prints it: integer, widestring, string, boolean, memo,
// date, time, datetime, nested.
const char* fieldTypeName(FieldType t);

} // namespace velmora::engine
