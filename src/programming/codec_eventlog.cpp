// Codecs of the event log section.
#include "section_codec.h"

namespace velmora::programming {

void registerEventLogCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
