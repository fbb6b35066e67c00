// libFuzzer target: installations read from JSON. Whatever the bytes, the reader either refuses
// them with a message or gives rows whose JSON form reads back to the same rows.
#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/schema_data.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QString error;
  RowPtr row = installationFromJson(bytes, &error);
  if (!row) {
    if (error.isEmpty()) std::abort();
    return 0;
  }
  const QByteArray json = rowJson(tableInfo(Ds::Velmora), *row);
  RowPtr again = installationFromJson(json, &error);
  if (!again || rowJson(tableInfo(Ds::Velmora), *again) != json) std::abort();
  return 0;
}
