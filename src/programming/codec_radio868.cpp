// Codecs of the 868 MHz radio device sections.
#include "section_codec.h"

namespace velmora::programming {

void registerRadio868Codecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
