#include "event_log_sample.h"

#include "model/datamodule.h"

namespace velmora::sim {

namespace {

struct SampleEvent {
  int day, hour, minute, second, id, arg, category;
  bool unread = false;
};

// December 2026.
constexpr SampleEvent kSample[] = {
    {10, 8, 1, 10, 2, 0, 1},        // Disinserimento, area 1
    {10, 8, 5, 0, 9, 1, 4},         // Accesso, user 1
    {10, 19, 30, 0, 1, 0, 1},       // Inserimento, area 1
    {11, 2, 14, 33, 3, 2, 2, true}, // Allarme, zone 2
    {11, 2, 14, 40, 63, 0, 2, true}, {11, 2, 20, 5, 2, 0, 1},
    {11, 2, 20, 5, 28, 1, 4},                                  // Accesso Via DTMF, user 1
    {11, 9, 0, 0, 48, 0, 3},                                   // Batteria Radio bassa, no device
    {11, 9, 10, 0, 48, 2, 3},                                  // Batteria Radio bassa, device 2
    {12, 7, 45, 12, 5, 0, 3},                                  // Guasto Mancanza 230V
    {12, 8, 15, 12, 6, 0, 3},                                  // Ripristino 230V
    {12, 12, 0, 0, 3, 5, 2, true},   {12, 12, 0, 2, 10, 1, 2}, // Allarme Panico, zone 1
    {12, 18, 0, 0, 36, 1, 1},                                  // Inserimento Forzato, area 2
};

} // namespace

EventLogBuffer sampleEventLog() {
  EventLogBuffer buffer{};
  int at = 0;
  for (const SampleEvent& e : kSample) {
    const quint8 record[programming::kLogRecordBytes] = {
        quint8(e.id),
        quint8(e.arg),
        quint8(e.hour),
        quint8(e.minute),
        quint8(e.day),
        12,
        26,
        quint8(e.second),
        quint8(e.category | (e.unread ? 0x80 : 0))};
    std::copy(std::begin(record), std::end(record), buffer.begin() + at);
    at += programming::kLogRecordBytes;
  }
  return buffer;
}

void loadSampleEventLog(model::DataModule& dm) {
  EventLogBuffer buffer = sampleEventLog();
  programming::decodeEventLog(dm, buffer);
}

} // namespace velmora::sim
