// Codecs of the 433 MHz radio device sections.
#include "section_codec.h"

namespace velmora::programming {

void registerRadio433Codecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
