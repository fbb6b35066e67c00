// Codecs of the message list and vector priority sections.
#include "section_codec.h"

namespace velmora::programming {

void registerMessageCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
