// An installation's packet as read back from a database row (compressed, then the catalogue
// packet of one installation): any bytes give an installation or a refusal, never a crash.
#include "model/catalogueio.h"
#include "model/sql_store.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray packed(reinterpret_cast<const char*>(data), qsizetype(size));
  const QByteArray packet = unpackInstallation(packed);
  if (packet.isEmpty()) return 0;
  QString error;
  velmora::engine::RowPtr row = installationFromBytes(packet, &error);
  if (!row && error.isEmpty()) std::abort();
  // What was read can be written again.
  if (row && installationToBytes(*row).isEmpty()) std::abort();
  return 0;
}
