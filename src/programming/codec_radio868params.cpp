// Codecs of the 868 MHz radio device parameters section.
#include "section_codec.h"

namespace velmora::programming {

void registerRadio868ParamCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
