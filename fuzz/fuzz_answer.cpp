// The answer path: whatever bytes come back from a panel, the exchange ends with a result
// code and an answer area, and the trace and envelope readers stay within the bytes given.
#include "link/exchange.h"
#include "link/frame.h"
#include "link/virtual_link.h"

#include <cstdint>
#include <cstring>

using namespace velmora::link;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // First byte: how the answer is cut into arrivals and which request it answers.
  const int chunk = 1 + (data[0] & 0x1F);
  const int command = (data[0] >> 5) == 1 ? 1 : data[0] >> 5;
  const QByteArray answer(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

  VirtualLink link;
  link.setResponder([&](QByteArrayView) {
    for (qsizetype i = 0; i < answer.size(); i += chunk)
      link.deliver(double(i / chunk) * 30.0,
                   QByteArrayView(answer).sliced(i, std::min<qsizetype>(chunk, answer.size() - i)));
  });
  Exchange ex;
  ex.setLink(&link);
  ex.setAdaptiveTimeout(true);
  ex.setTimeoutMs(50);
  for (int round = 0; round < 2; ++round) {
    const quint8 code = ex.sendDataError(command, 0, QByteArray(1, '\0'), false, 64);
    switch (code) {
    case kResultBusyOrDenied:
    case kResultAccepted:
    case kResultRefused:
    case kResultStatus129:
    case kResultStatus130:
    case kResultNoAnswer:
      break;
    default:
      __builtin_trap(); // the serial exchange never gives anything else once sent
    }
    if (ex.answerLength() < 0 || ex.answerLength() > kAnswerAreaSize) __builtin_trap();
    if (ex.timeoutMs() < kTimeoutMinMs || ex.timeoutMs() > kTimeoutMaxMs) __builtin_trap();
  }

  const auto* bytes = reinterpret_cast<const quint8*>(answer.constData());
  const int n = int(answer.size());
  (void)checkSerialAnswer(bytes, n);
  (void)completeFrameLength(bytes, n);
  (void)stamp(bytes, n, kTraceReceived);
  (void)frameFromEnvelope(answer);
  (void)checksumByte(bytes, n);
  (void)checksumWord(bytes, n);
  return 0;
}
