#include "table_encodings.h"

#include "model/fields.h"
#include "model/valuelists.h"

namespace velmora::programming {

namespace {

int firstRecordNamed(const model::DataSet& table, int nameField, const QString& name) {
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
  if (const int out = firstRecordNamed(dm[model::Ds::Uscite], model::f::Uscite::Nome, name))
    ref = quint8(0x80 | out);
  return ref;
}

QString GetNameAssociateInput(int deviceType, int inputIndex, const QString& unchanged) {
  static constexpr int kStart[] = {0, 3, 5, 8, 13, 14, 16, 21}; // types 1..8
  if (deviceType < 1 || deviceType > 8) return unchanged;
  return model::lists::radioInputNames().at(kStart[deviceType - 1] + inputIndex);
}

QString GetNameAssociateInput800(int deviceType, int inputIndex) {
  int start;
  switch (deviceType) {
  case 1:
    start = 0;
    break;
  case 2:
    start = 3;
    break;
  case 3:
    start = 5;
    break;
  case 4:
    start = 8;
    break;
  case 5:
  case 6:
    start = 6;
    break;
  case 7:
    start = 22;
    break;
  case 9:
    start = 13;
    break;
  default:
    return QString();
  }
  return model::lists::radioInputNames().at(start + inputIndex);
}

} // namespace velmora::programming
