/*
 * Finds a dataset's fields by name and gives each field type its listing name.
 */
#include "schema.h"

#include <QLatin1StringView>

namespace velmora::engine {

// A linear scan comparing the name with each field's char name read as Latin-1; the first match
// wins and -1 means none.
int findField(const DatasetDef& ds, QStringView name) {
  for (int i = 0; i < ds.fieldCount; ++i)
    if (name == QLatin1StringView(ds.fields[i].name)) return i;
  return -1;
}

const char* fieldTypeName(FieldType t) {
  switch (t) {
  case FieldType::Integer:
    return "integer";
  case FieldType::WideString:
    return "widestring";
  case FieldType::String:
    return "string";
  case FieldType::Boolean:
    return "boolean";
  case FieldType::Memo:
    return "memo";
  case FieldType::Date:
    return "date";
  case FieldType::Time:
    return "time";
  case FieldType::DateTime:
    return "datetime";
  case FieldType::Nested:
    return "nested";
  }
  // Reached only for a value outside the enum.
  return "?";
}

} // namespace velmora::engine
