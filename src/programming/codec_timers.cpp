// Codecs of the timer and holiday sections.
#include "section_codec.h"

namespace velmora::programming {

void registerTimerCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
