// libFuzzer target: the value rules of set. Whatever table, field and text, the check answers
// without failing, and a text it takes stays taken once stored in the field's own kind.
#include "model/schema_data.h"
#include "model/valuecheck.h"

#include "engine/cp1252.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::engine;
using namespace velmora::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int table = data[0] % kDatasetCount;
  const DatasetDef& def = kDatasets[table];
  const int field = data[1] % def.fieldCount;
  const int systemType = data[2] % 9; // 0 and 8 name no system type
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
  const QString why = textFault(static_cast<Ds>(table), field, text, systemType);
  const FieldType type = def.fields[field].type;
  if (!why.isEmpty() || (type != FieldType::WideString && type != FieldType::String)) return 0;
  bool ok = true;
  for (const QChar c : text) toCp1252Char(c, &ok);
  const Value stored = type == FieldType::WideString ? Value(text) : Value(toCp1252(text));
  if (ok && !valueFault(static_cast<Ds>(table), field, stored, systemType).isEmpty()) std::abort();
  return 0;
}
