// A data packet as JSON, for support tools: field definitions, properties and rows with their
// nested rows inline.
#pragma once

#include "packet.h"

#include <QJsonObject>

namespace velmora::model {

// {"fields": [{"name", "type", "typeWord", "size", "attributes", "properties", "fields"}],
//  "properties": {...}, "rows": [{field: value, ..., "@status": n when not 0}]}
QJsonObject cdsToJson(const DataPacket& packet);

} // namespace velmora::model
