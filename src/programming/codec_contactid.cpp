// Codecs of the Contact-ID, 4+2 and PSTN sections.
#include "section_codec.h"

namespace velmora::programming {

void registerContactIdCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
