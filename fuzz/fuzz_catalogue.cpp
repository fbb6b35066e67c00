// Catalogue files from outside: any bytes give a catalogue or a refusal, never a crash, and a
// refusal leaves the tables as they were.
#include "model/catalogueio.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::model;
using namespace velmora::packet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DataModule dm;
  const size_t before = dm.masterRows().size();
  QString error;
  const bool ok = catalogueFromBytes(
      dm, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
  if (!ok && (error.isEmpty() || dm.masterRows().size() != before)) std::abort();
  if (ok) {
    // What was read can be written again.
    if (writeCdsBinary(catalogueToPacket(dm)).isEmpty()) std::abort();
  }
  return 0;
}
