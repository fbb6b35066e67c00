// Codecs of network, cellular data and monitoring-station sections.
#include "section_codec.h"

namespace velmora::programming {

void registerNetworkCodecs(CodecRegistry& r) {
  (void)r; // no codec yet
}

} // namespace velmora::programming
