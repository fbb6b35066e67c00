// Codecs of system parameters, telephone numbers and system events.
#include "section_codec.h"

namespace velmora::programming {

void registerSystemCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
