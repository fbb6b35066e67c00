#include "packet_schema.h"

namespace velmora::packet {

CdsField cdsFieldFor(const CdsColumn& c) {
  CdsField f;
  switch (c.type) {
  case CdsColumnType::Integer:
    f.size = 4;
    f.type = cds::Int;
    break;
  case CdsColumnType::Boolean:
    f.size = 2;
    f.type = cds::Bool;
    break;
  case CdsColumnType::Date:
    f.size = 4;
    f.type = cds::Date;
    break;
  case CdsColumnType::Time:
    f.size = 4;
    f.type = cds::Time;
    break;
  case CdsColumnType::DateTime:
    f.size = 8;
    f.type = cds::Timestamp;
    break;
  case CdsColumnType::String:
    // One length byte while the longest value and its terminator fit in it (WIDTH + 1 below
    // 255), two beyond.
    f.size = c.size <= 253 ? 1 : 2;
    f.type = cds::ZString | cds::Varying;
    f.properties.push_back(CdsProperty::uint16("WIDTH", quint16(c.size)));
    break;
  case CdsColumnType::WideString:
    // Wide widths count bytes, two per character; the length prefix counts bytes too. One
    // length byte while the widest value plus two fits below 255: real files carry WIDTH 64,
    // 100 and 202 with one byte and WIDTH 510 with two.
    f.size = 2 * c.size <= 252 ? 1 : 2;
    f.type = cds::Unicode | cds::Varying;
    f.properties.push_back(CdsProperty::uint16("WIDTH", quint16(2 * c.size)));
    break;
  case CdsColumnType::Memo:
    f.size = 4;
    f.type = cds::Bytes | cds::Varying;
    f.properties.push_back(CdsProperty::string("SUBTYPE", "Text"));
    break;
  case CdsColumnType::Nested:
    f.type = cds::NestedType;
    f.nested = cdsLevelFor(c.children);
    // The size counts the descriptors of every level inside, not only the nested table's
    // own fields.
    f.size = quint16(f.nested.descriptorCount());
    break;
  }
  f.setName(c.name);
  return f;
}

CdsLevel cdsLevelFor(const std::vector<CdsColumn>& columns) {
  CdsLevel level;
  level.fields.reserve(columns.size());
  for (const CdsColumn& c : columns) level.fields.push_back(cdsFieldFor(c));
  return level;
}

} // namespace velmora::packet
