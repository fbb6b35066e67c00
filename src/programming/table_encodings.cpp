/*
 * Gives the codecs name lookups in the input and output tables and the display names of radio
 * device inputs taken from the panel rules.
 */
#include "table_encodings.h"

#include "model/fields.h"
#include "model/panel_rules.h"

namespace velmora::programming {

namespace {

// Returns the 1-based position of the first record whose name field matches exactly, or 0 when no
// record matches.
int firstRecordNamed(const engine::DataSet& table, int nameField, const QString& name) {
  const auto cursor = table.cloneCursor();
  int recNo = 1;
  for (cursor->first(); !cursor->eof(); cursor->next(), ++recNo)
    if (cursor->asString(nameField) == name) return recNo;
  return 0;
}

} // namespace

quint8 GetValM1M2(const model::DataModule& dm, const QString& name) {
  quint8 ref = 0;
  if (const int in = firstRecordNamed(dm[model::Ds::Ingressi], model::f::Ingressi::Nome, name))
    ref = quint8(in);
  // The output lookup runs second, so a name held by both an input and an output yields the
  // output's byte; output record 5 gives 0x85.
  if (const int out = firstRecordNamed(dm[model::Ds::Uscite], model::f::Uscite::Nome, name))
    ref = quint8(0x80 | out);
  return ref;
}

QString associatedInputName(int deviceType, int inputIndex, const QString& unchanged) {
  if (deviceType < 1 || deviceType > 8) return unchanged;
  return model::radio433InputName(deviceType, inputIndex);
}

QString associatedInputName800(int deviceType, int inputIndex) {
  return model::radio868InputName(deviceType, inputIndex);
}

} // namespace velmora::programming
