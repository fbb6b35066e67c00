// Panel answers through the dispatcher: whatever the line brings back for a sequence of page
// requests (log-in, status pages, gathered and per-page sections), the answer guard, the
// exchange and the status decode end with a result and stay within the bytes given.
#include "link/exchange.h"
#include "link/frame.h"
#include "link/virtual_link.h"
#include "model/datamodule.h"
#include "programming/answer_guard.h"
#include "programming/dispatcher.h"
#include "programming/live_status.h"

#include <cstdint>

using namespace velmora;
using namespace velmora::programming;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The whole input as a status image, as it is.
  const PanelStatus s = decodeStatus(std::span<const quint8>(data, size));
  (void)statusLines(s);
  if (size < 2) return 0;

  // Byte 0: the first command asked; byte 1: when the answers arrive. The rest is cut into
  // answers at every 0x03 byte, one per request.
  const int first = data[0] % 64;
  const double late = (data[1] & 0x0F) * 400.0;
  QByteArrayList answers;
  QByteArray current;
  for (size_t i = 2; i < size; ++i) {
    current.append(char(data[i]));
    if (data[i] == link::kEtx) answers << std::exchange(current, {});
  }
  if (!current.isEmpty()) answers << current;

  link::VirtualLink line;
  int n = 0;
  line.setResponder([&](QByteArrayView) {
    if (n < answers.size()) line.deliver(n % 3 == 0 ? late : 2, answers[n]);
    ++n;
  });
  AnswerGuardLink guard(&line);
  link::Exchange exchange;
  exchange.setLink(&guard);
  exchange.setTimeoutMs(50);
  model::DataModule dm;
  PanelImage image;
  Dispatcher d(dm, exchange, image);
  d.logIn(0, 0, 0);
  for (int p = 0; p < kStatusPages; ++p) d.logIn(1, p, 0);
  for (int c = first; c < first + 4 && c < kCommandCount; ++c)
    for (int p = 0; p < 3; ++p) d.logIn(c, p, 0);
  return 0;
}
