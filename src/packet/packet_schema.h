// Field descriptors of a data packet built from a plain description of a table tree, with the
// type words and properties the dataset library itself writes for such columns.
#pragma once

#include "packet.h"

namespace velmora::packet {

enum class CdsColumnType {
  Integer,    // 32-bit signed
  WideString, // UTF-16 text of at most `size` characters
  String,     // 8-bit text of at most `size` characters
  Boolean,
  Memo, // 8-bit text of any length
  Date,
  Time,
  DateTime,
  Nested, // a child table made of `children`
};

struct CdsColumn {
  QByteArray name; // UTF-8; names over 31 bytes are stored as the library stores them

  CdsColumnType type = CdsColumnType::Integer;
  int size = 0; // characters, for the two string types
  std::vector<CdsColumn> children = {};
};

// The descriptor of one column (for a nested column, with its whole subtree).
CdsField cdsFieldFor(const CdsColumn& column);
// The metadata of one level made of these columns, without dataset properties.
CdsLevel cdsLevelFor(const std::vector<CdsColumn>& columns);

// Values in the form the packet stores them for these column types.
inline CdsValue cdsNull() {
  return CdsBlank{cds::BlankNull};
}
inline CdsValue cdsBool(bool v) {
  return qint64(v ? 1 : 0);
}
inline CdsValue cdsDate(QDate d) {
  return d.isValid() ? CdsValue(cdsDayFromDate(d)) : cdsNull();
}
inline CdsValue cdsTime(QTime t) {
  return t.isValid() ? CdsValue(cdsMsFromTime(t)) : cdsNull();
}
inline CdsValue cdsDateTime(const QDateTime& dt) {
  return dt.isValid() ? CdsValue(cdsTimestampFromDateTime(dt)) : cdsNull();
}

} // namespace velmora::packet
