/*
 * Puts PanelSim behind VirtualLink. Each write is split by framer_ into whole requests, the panel
 * answers each one, and deliverPaced gets the reply at a virtual time built from the line's pace,
 * the turnaround and the burst gaps.
 */
#include "sim_link.h"

namespace velmora::sim {

SimLink::SimLink(PanelSim& panel) : panel_(panel) {
  setResponder([this](QByteArrayView sent) {
    const int baud = panel_.options().baud;
    // At 9600 baud, 10000/9600 gives about 1.04 ms per byte.
    const double msPerByte = baud > 0 ? 10000.0 / baud : 0.0;
    // The request itself takes its time on the line before the panel has it whole.
    double at = msPerByte * double(sent.size());
    for (const QByteArray& request : framer_.feed(sent)) {
      const Reply r = panel_.respond(request);
      if (r.bytes.isEmpty()) continue;
      at += r.delayMs;
      const int burst = panel_.options().burstBytes;
      if (burst <= 0) {
        deliverPaced(at, r.bytes, msPerByte);
        continue;
      }
      for (qsizetype i = 0; i < r.bytes.size(); i += burst) {
        const QByteArrayView part =
            QByteArrayView(r.bytes).sliced(i, std::min<qsizetype>(burst, r.bytes.size() - i));
        deliverPaced(at, part, msPerByte);
        at += msPerByte * double(part.size()) + panel_.options().burstGapMs;
      }
    }
  });
}

} // namespace velmora::sim
