// Codecs of the peripheral section (expansions, keypads, key readers, modules).
#include "section_codec.h"

namespace velmora::programming {

void registerPeripheralCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
