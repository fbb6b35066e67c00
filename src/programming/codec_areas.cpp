// Codecs of the area and group sections.
#include "section_codec.h"

namespace velmora::programming {

void registerAreaCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
