// Codecs of the output sections.
#include "section_codec.h"

namespace velmora::programming {

void registerOutputCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
