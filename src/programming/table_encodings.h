// Conversions between panel bytes and configuration values that need the tables or the value
// lists: the byte that names an input or an output by its name, and the display names of the
// inputs of the radio device types (the panel rules' radio433InputName and radio868InputName,
// under the names the codecs use).
#pragma once

#include "model/datamodule.h"

#include <QString>

namespace velmora::programming {

// The reference byte of a name: the record number of the first input whose `_Nome` equals it
// exactly; the record number of the first output with that name, bit 7 set, replaces it; 0
// when neither table holds the name. Private cursors are used: the tables' current rows and
// their displays do not move.
quint8 GetValM1M2(const model::DataModule& dm, const QString& name);

// The name of input `inputIndex` (0..4) of a 433 MHz device type (1..8), from the radio input
// names. For another device type the result is `unchanged`.
QString associatedInputName(int deviceType, int inputIndex, const QString& unchanged = QString());
// The same for the 868 MHz device types (1..7 and 9); type 8 and any other give "".
QString associatedInputName800(int deviceType, int inputIndex);

} // namespace velmora::programming
