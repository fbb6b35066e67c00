// Codecs of the user sections.
#include "section_codec.h"

namespace velmora::programming {

void registerUserCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
