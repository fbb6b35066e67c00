// Panel image files from outside: any bytes give a store or a refusal with a message, never a
// crash; a store read writes back bytes that read as the same store.
#include "programming/image_store.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::programming;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ImageStore store;
  QString error;
  const bool ok =
      store.fromBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
  if (!ok) {
    if (error.isEmpty() || !store.empty()) std::abort();
    return 0;
  }
  const QByteArray written = store.toBytes();
  ImageStore again;
  if (!again.fromBytes(written) || again.toBytes() != written) std::abort();
  return 0;
}
