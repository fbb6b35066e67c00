// libFuzzer target: the data-packet reader (binary and XML forms) and the writer on whatever the
// reader accepts. A binary packet that reads must write, and its written form must read back and
// write to the same bytes again.
#include "packet/packet.h"
#include "packet/packet_json.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora::packet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QString error;
  auto packet = readDataPacket(bytes, &error);
  if (!packet) {
    if (error.isEmpty()) std::abort(); // a refusal always says why
    return 0;
  }
  cdsToJson(*packet);
  const bool binary = readCdsBinary(bytes).has_value();
  const QByteArray written = writeCdsBinary(*packet, &error);
  if (written.isEmpty()) {
    if (binary || error.isEmpty()) std::abort();
    return 0;
  }
  const auto again = readCdsBinary(written, &error);
  if (!again || writeCdsBinary(*again) != written) std::abort();
  DataPacket merged = *again;
  if (mergeChangeLog(merged)) writeCdsBinary(merged);
  return 0;
}
