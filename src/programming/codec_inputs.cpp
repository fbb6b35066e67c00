// Codecs of the input sections.
#include "section_codec.h"

namespace velmora::programming {

void registerInputCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
