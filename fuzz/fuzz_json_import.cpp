// libFuzzer target: installations read from JSON. Whatever the bytes, the reader either refuses
// them with a message or gives rows whose JSON form reads back to the same rows; a file
// completed from a new installation (--partial) reads back whole, without completing.
#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/schema_data.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::engine;
using namespace velmora::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses how the file is read: whole, completed, or as stored (copy).
  JsonImportOptions options;
  options.fillMissing = data[0] % 3 == 1;
  options.requireWhole = options.checkValues = data[0] % 3 != 2;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  QString error;
  RowPtr row = installationFromJson(bytes, &error, options);
  if (!row) {
    if (error.isEmpty()) std::abort();
    return 0;
  }
  const QByteArray json = rowJson(tableInfo(Ds::Velmora), *row);
  options.fillMissing = false;
  RowPtr again = installationFromJson(json, &error, options);
  if (!again || rowJson(tableInfo(Ds::Velmora), *again) != json) std::abort();
  return 0;
}
