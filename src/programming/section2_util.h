// Small byte/field conversions shared by the codecs of the system, Contact-ID, radio, timer,
// network and message sections.
#pragma once

#include "section_codec.h"

#include "engine/dataset.h"
#include "model/valuelists.h"

#include <QString>

#include <span>

namespace velmora::programming::bytes {

// A flag byte: 1 for true on write; any non-zero byte reads as true.
inline quint8 flag(const engine::DataSet& t, int field) {
  return t.asBool(field) ? 1 : 0;
}
// A number byte: the low 8 bits of the field's value.
inline quint8 number(const engine::DataSet& t, int field) {
  return quint8(t.asInt(field) & 0xFF);
}
// A list index: the position of the field's text in the list (letter case ignored, as the
// editor's lists match), 0xFF when it is not there.
inline quint8 listIndex(const engine::DataSet& t, int field, const model::ValueList& list) {
  const int i = list.indexOf(t.asString(field));
  return i < 0 || i > 0xFE ? 0xFF : quint8(i);
}
// The text at a list index; a byte beyond the list reads as an empty text.
inline QString listText(quint8 byte, const model::ValueList& list) {
  return list.at(byte);
}

// Record n (1-based) of a table made current; false when there is no such record.
inline bool moveTo(engine::DataSet& t, int n) {
  if (n < 1 || n > t.recordCount()) return false;
  t.setRecNo(n);
  return t.recNo() == n;
}

// A page of a gathered section in the image, copied into a write payload.
inline void copyPage(std::span<const quint8> from, std::span<quint8> payload) {
  std::copy_n(from.begin(), std::min(from.size(), payload.size()), payload.begin());
}

// Throws when a page of a section is out of its range.
inline void checkPage(int page, int pages, const char* what) {
  if (page < 0 || page >= pages)
    throw SectionError(std::string(what) + ": page " + std::to_string(page) + " out of range");
}

} // namespace velmora::programming::bytes
