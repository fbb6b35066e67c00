// A short panel event log over three days, as the panel keeps it (9-byte records in the
// 9009-byte buffer that command 50 reads 63 bytes a page): every category, zone, user, area and
// radio events, unread alarms. Used by the demonstration pictures and the tests of the view.
#pragma once

#include "programming/eventlog.h"

#include <array>

namespace velmora::model {
class DataModule;
}

namespace velmora::sim {

using EventLogBuffer = std::array<quint8, programming::kLogBufferBytes>;

// The sample log; the records after it are zeros (the end of the log).
EventLogBuffer sampleEventLog();
// Decodes the sample into CDSet_Log of the current installation, as a read from the panel does.
void loadSampleEventLog(model::DataModule& dm);

} // namespace velmora::sim
