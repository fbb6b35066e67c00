// Small helpers for JSON written by hand, where the order of keys matters to the reader.
#pragma once

#include <QString>

namespace velmora::engine {

// The text as a JSON string literal, quotes included.
QString jsonString(QStringView text);

} // namespace velmora::engine
