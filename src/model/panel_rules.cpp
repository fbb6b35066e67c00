/*
 * Applies the panel's own rules when the installer writes a field. It covers main-board zones that
 * follow their doubled or tripled partners, the choice of an 868 MHz device model, radio inputs
 * linked to zones, keypad and key reader flags, and the reasons a cell is closed. writeByPanelRule
 * is the entry point: it routes a table, field and typed text to chooseInputType,
 * chooseDeviceModel, chooseRadioInput or setPeripheralFlag. Rules read rows through storedValue
 * and field families through numberedFields. Writes post the current row, and on DataError they
 * cancel the edit and report failure.
 */
#include "panel_rules.h"

#include "fields.h"
#include "models.h"
#include "valuelists.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace velmora::model {

using engine::Bookmark;
using engine::DataError;
using engine::DataSet;
using engine::RowSet;
using engine::Value;

namespace {

// A null value or a value of another type reads as false.
bool boolOf(const Value& v) {
  const bool* b = std::get_if<bool>(&v);
  return b && *b;
}
// Only a qint32 counts; null or any other type reads as 0.
int intOf(const Value& v) {
  const qint32* i = std::get_if<qint32>(&v);
  return i ? *i : 0;
}

// A name's position is its 868 MHz type code: the empty string at 0 stands for no device, and
// NOVA-1 to NOVA-10 sit at 1 to 10.
const QStringList& devices868() {
  static const QStringList names = [] {
    QStringList l{QString()};
    for (int i = 1; i <= 10; ++i) l << QStringLiteral("NOVA-%1").arg(i);
    return l;
  }();
  return names;
}

// The numbered families the rules look at. Field positions are the schema's, the same in
// every data module, so each is looked up once.
const std::vector<int>& inputAreas(const DataModule& dm) {
  static const std::vector<int> fields = numberedFields(dm[Ds::Ingressi], "_Pz", 8);
  return fields;
}
const std::vector<int>& outputPhones(const DataModule& dm) {
  static const std::vector<int> fields = numberedFields(dm[Ds::Uscite], "_AssociaTel", 8);
  return fields;
}
// Both families are looked up on the first call whatever table is asked; every table but
// DeviceRadio800 gets the 433 positions.
const std::vector<int>& radioInputs(const DataModule& dm, Ds table) {
  static const std::vector<int> fields433 = numberedFields(dm[Ds::DeviceRadio], "_Input", 5);
  static const std::vector<int> fields868 = numberedFields(dm[Ds::DeviceRadio800], "_Input", 5);
  return table == Ds::DeviceRadio800 ? fields868 : fields433;
}

// A flag typed as text, as the tables read it: "true"/"1" and "false"/"0"/"" in any case.
std::optional<bool> flagText(const QString& text) {
  // The text is trimmed, so " True " reads as true; text such as "yes" gives nullopt, which
  // writeByPanelRule takes as no flag.
  const QString t = text.trimmed();
  if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t == u"1") return true;
  if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t == u"0" || t.isEmpty()) return false;
  return std::nullopt;
}

} // namespace

// ---- Reading rows and numbered fields

Value storedValue(const DataSet& t, int i, int field) {
  // A missing row set or an index out of range gives a null Value, which boolOf and intOf read as
  // false and 0.
  RowSet* rows = t.rows();
  if (!rows || i < 0 || i >= static_cast<int>(rows->size())) return Value();
  return rows->at(static_cast<size_t>(i))->get(field);
}

// A field the table lacks leaves -1 in its slot, so slot i-1 always belongs to number i; prefix
// "_Pz" with count 8 gives the positions of _Pz1 to _Pz8.
std::vector<int> numberedFields(const DataSet& t, const char* prefix, int count) {
  std::vector<int> out;
  for (int i = 1; i <= count; ++i)
    out.push_back(t.fieldIndex(QString::fromLatin1(prefix) + QString::number(i)));
  return out;
}

// The result is 1-based, and -1 entries never match: a field equal to fields[2] gives 3, an
// unknown field gives 0.
int numberInFamily(const std::vector<int>& fields, int field) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i] >= 0 && fields[i] == field) return static_cast<int>(i) + 1;
  return 0;
}

// ---- Panel model limits

int mainBoardSize(int systemType) {
  // Models 1 and 4 have 4 main-board inputs; every other number, 0 included, gives 8.
  return systemType == 1 || systemType == 4 ? 4 : 8;
}

// Expansions are numbered from 1, so expansion k is row k-1; a missing row reads as disabled.
bool inputExpansionEnabled(const DataModule& dm, int k) {
  return boolOf(storedValue(dm[Ds::ExpIngressi], k - 1, f::ExpIngressi::Enable));
}

bool anyInputExpansionEnabled(const DataModule& dm) {
  const DataSet& t = dm[Ds::ExpIngressi];
  RowSet* rows = t.rows();
  for (size_t i = 0; rows && i < rows->size(); ++i)
    if (boolOf(rows->at(i)->get(f::ExpIngressi::Enable))) return true;
  return false;
}

// ---- Paired zones

Pairing pairingOf(const QString& inputType) {
  // Types at positions 16 to 21 of the input type list double a zone and position 22 triples it;
  // text not in the list gives -1 and so None.
  const int pos = lists::inputTypes().names.indexOf(inputType, Qt::CaseSensitive);
  if (pos >= 16 && pos <= 21) return Pairing::Doubled;
  if (pos == 22) return Pairing::Tripled;
  return Pairing::None;
}

// Only models 1 and 4 without expansion 1, or models 2 and 5 without expansions 1 and 2, pair
// zones. The marked range is 1 to 3 times the board size: inputs 1 to 12 on model 1.
bool pairedZoneMarked(int systemType, bool expansion1, bool expansion2, int inputNo,
                      const QString& type) {
  const bool paired = ((systemType == 1 || systemType == 4) && !expansion1) ||
                      ((systemType == 2 || systemType == 5) && !expansion1 && !expansion2);
  return paired && inputNo >= 1 && inputNo <= 3 * mainBoardSize(systemType) &&
         pairingOf(type) != Pairing::None;
}

// Writes the type into the input whose ID is inputNo. For a main-board input with no expansion
// enabled, its partners inputNo+b and inputNo+2b follow. On model 2 (b = 8), a doubled type on
// input 3 is copied to 11 and clears 19; a tripled type is copied to both. Returns false when the
// input is missing or a DataError occurs.
bool chooseInputType(DataModule& dm, int inputNo, const QString& type) {
  namespace I = f::Ingressi;
  DataSet& in = dm[Ds::Ingressi];
  const QString none = lists::inputTypes().names.at(0);
  const QString radio = lists::inputTypes().names.at(3);
  const int b = mainBoardSize(getSystemType(dm));
  // The table is brought out of any edit before the bookmark is taken, so the cursor can be
  // returned afterwards.
  in.checkBrowseMode();
  const Bookmark keep = in.bookmark();
  bool ok = true;
  // Controls stay disabled while the cursor jumps between partners, and are enabled again on every
  // path, including after a DataError.
  in.disableControls();
  try {
    auto write = [&in](int id, const QString& t) {
      if (!in.locate(I::ID, static_cast<qint32>(id))) return false;
      in.setString(I::TipoIngresso, t);
      in.post();
      return true;
    };
    // A partner that holds a wiring of its own loses it; unused and radio inputs keep theirs.
    auto clear = [&](int id) {
      if (!in.locate(I::ID, static_cast<qint32>(id))) return;
      const QString now = in.asString(I::TipoIngresso);
      if (now != none && now != radio) write(id, none);
    };
    ok = write(inputNo, type);
    // Any enabled expansion stops the pairing here, unlike pairedZoneMarked, which looks only at
    // expansions 1 and 2 by model.
    if (ok && inputNo >= 1 && inputNo <= b && !anyInputExpansionEnabled(dm)) {
      switch (pairingOf(type)) {
      case Pairing::Doubled:
        write(inputNo + b, type);
        clear(inputNo + 2 * b);
        break;
      case Pairing::Tripled:
        write(inputNo + b, type);
        write(inputNo + 2 * b, type);
        break;
      case Pairing::None:
        clear(inputNo + b);
        clear(inputNo + 2 * b);
        break;
      }
    }
  } catch (const DataError&) {
    in.cancel();
    ok = false;
  }
  // The cursor goes back to the row it was on, even after a refusal.
  if (!keep.isNull()) in.gotoBookmark(keep);
  in.enableControls();
  return ok;
}

// ---- Linked users

void selectLinkedUser(DataModule& dm, const QString& name) {
  // Moves the users cursor to the named user. Errors are swallowed, so the linked user write in
  // writeByPanelRule goes ahead regardless.
  DataSet& users = dm[Ds::Utenti];
  try {
    users.checkBrowseMode();
    users.locate(f::Utenti::Nome, name);
  } catch (const DataError&) {
  }
}

// ---- Radio devices

bool radio433InputAllowed(int type, int k) {
  // The inputs each 433 MHz device type has, for k from 1 to 5: types 4 and 7 have all five, type
  // 1 has inputs 1 to 3, and type 3 has only input 1.
  static const QSet<int> second{1, 2, 4, 6, 7}, third{1, 4, 7}, fourth{4, 7};
  switch (k) {
  case 1:
    return type >= 1 && type <= 8;
  case 2:
    return second.contains(type);
  case 3:
    return third.contains(type);
  case 4:
  case 5:
    return fourth.contains(type);
  default:
    return false;
  }
}

bool radio868InputAllowed(int type, int k) {
  // 868 MHz devices have up to three inputs: type 1 has all three, types 3, 6 and 9 only input 1,
  // and types 4, 8 and 10 none.
  static const QSet<int> first{1, 2, 3, 5, 6, 7, 9}, second{1, 2, 5, 7};
  switch (k) {
  case 1:
    return first.contains(type);
  case 2:
    return second.contains(type);
  case 3:
    return type == 1;
  default:
    return false;
  }
}

// Empty text gives 0; a name not in the list gives -1, which chooseDeviceModel refuses.
int radio868TypeOf(const QString& deviceName) {
  return deviceName.isEmpty() ? 0 : devices868().indexOf(deviceName);
}

bool radio868HasParameters(int type) {
  return type >= 1 && type <= 10;
}

// Type 0 empties the slot: names and inputs are cleared, the identifier becomes ten zeros, battery
// and signal are 14, zone links are 0, and the remote options are reset. Any other type gets the
// default option set, its name and identifier. Everything is posted together or cancelled on
// DataError.
bool chooseDeviceModel(DataSet& t, const QString& deviceName) {
  namespace D = f::DeviceRadio800;
  const int type = radio868TypeOf(deviceName);
  if (type < 0) return false;
  try {
    t.setInt(D::Tipo, type);
    if (type == 0) {
      for (int field :
           {D::NomeDevice, D::Nome, D::Input1, D::Input2, D::Input3, D::Input4, D::Input5})
        t.setString(field, QString());
      t.setString(D::ID_Radio, QString(10, QLatin1Char('0')));
      t.setInt(D::Batt, 14);
      t.setInt(D::Segnale, 14);
      for (int field : {D::In1, D::In2, D::In3, D::In4, D::In5}) t.setInt(field, 0);
      t.setBool(D::RemCrt_Led, true);
      t.setInt(D::RemCrt_Switch, 5);
      t.setInt(D::RemCrt_Sensibility, 0);
      t.setBool(D::RemCrt_Buzzer, false);
      t.setBool(D::RemCrt_DoubleImp, false);
    } else {
      t.setString(D::NomeDevice, deviceName);
      // The type code takes characters 9 and 10; a shorter identifier is padded with "0"
      // first, so the field always holds ten characters.
      const QString id = t.asString(D::ID_Radio).left(8).leftJustified(8, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(type, 2, 10, QLatin1Char('0'));
      // The display name joins the device name and the row's ID, for example "NOVA-3-5" for ID 5.
      t.setString(D::Nome, deviceName + QLatin1Char('-') + t.asString(D::ID));
      // The default option set also zeroes the identifier: the device's own is written back,
      // or choosing a model would lose the radio identifier typed for it.
      defaultOpzioniRadio800(t);
      // Worked case: identifier "12345" with type 3 gives "12345000" + "03" = "1234500003".
      t.setString(D::ID_Radio, id);
    }
    t.post();
  } catch (const DataError&) {
    t.cancel();
    return false;
  }
  return true;
}

QString radio433InputName(int deviceType, int inputIndex) {
  // The offset of each 433 type's first name in radioInputNames; inputIndex counts from 0, so type
  // 3, index 1 reads name 9.
  static constexpr int kStart[] = {0, 3, 5, 8, 13, 14, 16, 21}; // types 1..8
  if (deviceType < 1 || deviceType > 8) return QString();
  return lists::radioInputNames().at(kStart[deviceType - 1] + inputIndex);
}

QString radio868InputName(int deviceType, int inputIndex) {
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
    // Types 5 and 6 share the names from 6; type 8, type 10 and unknown types give empty text.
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
  return lists::radioInputNames().at(start + inputIndex);
}

QString radioInputText(bool is868, int deviceType, int k, int zone) {
  const QString name =
      is868 ? radio868InputName(deviceType, k - 1) : radio433InputName(deviceType, k - 1);
  // For example zone 12 gives "ZONA 12 (" + the input's name + ")".
  return QStringLiteral("ZONA %1 (%2)").arg(zone).arg(name);
}

// Zone IDs 1 to 64 are kept in row order; any other ID is skipped.
QList<int> radioZoneNumbers(const DataModule& dm) {
  QList<int> out;
  const DataSet& z = dm[Ds::ZoneRadio];
  RowSet* rows = z.rows();
  for (size_t i = 0; rows && i < rows->size(); ++i) {
    const int id = intOf(rows->at(i)->get(f::ZoneRadio::ID));
    if (id >= 1 && id <= 64) out << id;
  }
  return out;
}

QStringList radioInputChoices(const DataModule& dm, bool is868, int deviceType, int k) {
  // The leading empty entry is the "no zone" choice, so choice p > 0 matches zone number p-1 of
  // radioZoneNumbers.
  QStringList out{QString()};
  for (int zone : radioZoneNumbers(dm)) out << radioInputText(is868, deviceType, k, zone);
  return out;
}

bool chooseRadioInput(const DataModule& dm, DataSet& t, int k, const QString& text) {
  // The table's address decides between the 868 and 433 rules.
  const bool is868 = &t == &dm[Ds::DeviceRadio800];
  const int input = t.fieldIndex(QStringLiteral("_Input%1").arg(k));
  const int zoneField = t.fieldIndex(QStringLiteral("_In%1").arg(k));
  if (input < 0 || zoneField < 0) return false;
  // A device's input is linked to one zone: the number goes with the text.
  const int pos = radioInputChoices(dm, is868, t.asInt(t.field(u"_Tipo")), k).indexOf(text);
  if (pos < 0) return false;
  const int zone = pos == 0 ? 0 : radioZoneNumbers(dm).at(pos - 1);
  try {
    t.setString(input, text);
    t.setInt(zoneField, zone);
    t.post();
  } catch (const DataError&) {
    t.cancel();
    return false;
  }
  return true;
}

// ---- Peripherals

bool isPeripheralFlag(const DataSet& t, int field) {
  // A peripheral flag is _Enable or one of _Sound1 to _Sound4.
  return field >= 0 && (field == t.fieldIndex(u"_Enable") ||
                        numberInFamily(numberedFields(t, "_Sound", 4), field));
}

// An unchanged value returns true without posting. Keypad 1 may not be disabled. Switching a sound
// on enables the peripheral; disabling it clears its sounds first, 3 for keypads and 4 for key
// readers. The ID is set to the 1-based record number before posting.
bool setPeripheralFlag(DataSet& t, int field, bool on, bool keyReader) {
  const int enable = t.field(u"_Enable");
  if (t.asBool(field) == on) return true;
  const int recNo = t.recNo();
  if (field == enable && !on && !keyReader && recNo == 1) return false; // keypad 1 stays enabled
  try {
    if (on && numberInFamily(numberedFields(t, "_Sound", 4), field) && !t.asBool(enable))
      t.setBool(enable, true);
    if (field == enable && !on)
      for (int s : numberedFields(t, "_Sound", keyReader ? 4 : 3))
        if (s >= 0) t.setBool(s, false);
    t.setBool(field, on);
    t.setInt(t.field(u"_ID"), recNo);
    t.post();
  } catch (const DataError&) {
    t.cancel();
    return false;
  }
  return true;
}

void clickPeripheralCell(DataSet& t, int field, bool keyReader) {
  // Toggles the flag; a refusal leaves the cell as it was and is not reported.
  setPeripheralFlag(t, field, !t.asBool(field), keyReader);
}

// ---- Closed cells

bool contactIdEventLocked(int recordNo, int systemType) {
  // Events 1, 5, 22 and 23 are fixed on every model, and event 24 also on model 7.
  return recordNo == 1 || recordNo == 5 || recordNo == 22 || recordNo == 23 ||
         (systemType == 7 && recordNo == 24);
}

// Input areas and LinkUser depend on _EnablePzX, output phone links on _EnableAssociaTelx; any
// other field has no control field (-1).
int controlFieldOf(const DataModule& dm, Ds table, int field) {
  if (table == Ds::Ingressi) {
    const bool areas = numberInFamily(inputAreas(dm), field);
    return areas || field == f::Ingressi::LinkUser ? f::Ingressi::EnablePzX : -1;
  }
  if (table == Ds::Uscite)
    return numberInFamily(outputPhones(dm), field) ? f::Uscite::EnableAssociaTelx : -1;
  return -1;
}

// An empty result means the cell is open. The row reader lets a caller test any row, not only the
// current one.
QString closedFieldReason(const DataModule& dm, Ds table, int field, const RowReader& row) {
  if (const int control = controlFieldOf(dm, table, field); control >= 0) {
    if (boolOf(row(control))) return QString();
    return table == Ds::Ingressi
               ? QCoreApplication::translate(
                     "PanelRules", "the input's function has no areas (_EnablePzX is off)")
               : QCoreApplication::translate(
                     "PanelRules", "the output's function calls no phones (_EnableAssociaTelx is "
                                   "off)");
  }
  if (table == Ds::DeviceRadio || table == Ds::DeviceRadio800) {
    const int k = numberInFamily(radioInputs(dm, table), field);
    if (!k) return QString();
    // The device type is read from the same row, so the limits follow that row's own model.
    const int type = intOf(row(table == Ds::DeviceRadio800 ? int(f::DeviceRadio800::Tipo)
                                                           : int(f::DeviceRadio::Tipo)));
    const bool allowed =
        table == Ds::DeviceRadio800 ? radio868InputAllowed(type, k) : radio433InputAllowed(type, k);
    return allowed
               ? QString()
               : QCoreApplication::translate("PanelRules", "a device of type %1 has no input %2")
                     .arg(type)
                     .arg(k);
  }
  if (table == Ds::ContactID_Eventi &&
      contactIdEventLocked(intOf(row(f::ContactID_Eventi::ID)), getSystemType(dm)))
    return QCoreApplication::translate("PanelRules", "the panel fixes this event");
  return QString();
}

// Tests the table's current row.
QString closedFieldReason(const DataModule& dm, Ds table, int field) {
  const DataSet& t = dm[table];
  return closedFieldReason(dm, table, field, [&t](int f) { return t.value(f); });
}

// ---- Writing a field as a choice of the installer

RuleWrite writeByPanelRule(DataModule& dm, Ds table, int field, const QString& text) {
  // {true, {}} means a rule took the write, {true, message} that a rule refused it, and {} that no
  // rule covers the field.
  DataSet& t = dm[table];
  switch (table) {
  case Ds::Ingressi:
    if (field == f::Ingressi::TipoIngresso) {
      if (chooseInputType(dm, t.asInt(f::Ingressi::ID), text)) return {true, {}};
      return {true, QCoreApplication::translate("PanelRules", "the input type was refused")};
    }
    if (field == f::Ingressi::LinkUser) {
      selectLinkedUser(dm, text);
      t.setString(field, text);
      t.post();
      return {true, {}};
    }
    return {};
  case Ds::DeviceRadio800:
    if (field == f::DeviceRadio800::NomeDevice) {
      if (chooseDeviceModel(t, text)) return {true, {}};
      return {true, QCoreApplication::translate("PanelRules", "\"%1\" is not one of: %2")
                        .arg(text, devices868().mid(1).join(QStringLiteral(", ")))};
    }
    // The 868 MHz input fields fall through to the same radio input rule as the 433 MHz table.
    [[fallthrough]];
  case Ds::DeviceRadio:
    if (const int k = numberInFamily(radioInputs(dm, table), field)) {
      if (chooseRadioInput(dm, t, k, text)) return {true, {}};
      return {true, QCoreApplication::translate(
                        "PanelRules", "\"%1\" names no radio zone of this device's input %2")
                        .arg(text)
                        .arg(k)};
    }
    return {};
  case Ds::Tastiere:
  case Ds::Prese:
    if (isPeripheralFlag(t, field)) {
      const std::optional<bool> on = flagText(text);
      // Text that is not a flag is left to be handled as an ordinary write.
      if (!on) return {}; // the table tells it is no flag
      if (setPeripheralFlag(t, field, *on, table == Ds::Prese)) return {true, {}};
      return {true, QCoreApplication::translate("PanelRules", "keypad 1 is always enabled")};
    }
    return {};
  default:
    return {};
  }
}

} // namespace velmora::model
