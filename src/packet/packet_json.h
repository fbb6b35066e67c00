// A data packet as JSON, for support tools: field definitions, properties and rows with their
// nested rows inline.
#pragma once

#include "packet.h"

#include <QJsonObject>

#include <functional>

namespace velmora::packet {

// {"fields": [{"name", "type", "typeWord", "size", "attributes", "properties", "fields"}],
//  "properties": {...}, "rows": [{field: value, ..., "@status": n when not 0}]}
QJsonObject cdsToJson(const DataPacket& packet);
// The same, written to `out` a top-level row at a time, so a large packet never has its whole
// JSON form in memory; the text equals QJsonDocument(cdsToJson(packet)).toJson(format).
void writeCdsJson(const DataPacket& packet, bool compact,
                  const std::function<void(const QByteArray&)>& out);

} // namespace velmora::packet
