// The panel's own rules over the configuration tables, beyond the field rules (rules.h): the
// size of the main board and its paired zones, the input associations each radio device type
// has and what a device model choice writes, what a keypad or key reader flag does to its row,
// which cells a row leaves closed, and the Contact-ID events that are never edited.
//
// The editor's grids apply them to the installer's choices and clicks, and the command line's
// `set` applies them to the fields it writes (writeByPanelRule, closedFieldReason), so both
// leave the same configuration behind.
#pragma once

#include "datamodule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmora::model {

using engine::DataSet;
using engine::Value;

// ---- Reading rows and numbered fields

// A field of row `i` (0-based, storage order) of a table, read without moving its cursor; a
// null value when there is no such row.
Value storedValue(const DataSet& t, int i, int field);
// The fields of a numbered family of a table ("_Pz1" .. "_Pz8"), in number order; -1 where
// the table has no such field. Looked up by name: the schema's field order is not the
// family's order everywhere.
std::vector<int> numberedFields(const DataSet& t, const char* prefix, int count);
// The number (from 1) of `field` in such a family, 0 when it is not a member.
int numberInFamily(const std::vector<int>& fields, int field);

// ---- Panel model limits

// The number of inputs on the main board: 4 for system types 1 and 4, 8 for the others.
int mainBoardSize(int systemType);
// Whether input expansion `k` (1-based record) of the open installation is enabled.
bool inputExpansionEnabled(const DataModule& dm, int k);
bool anyInputExpansionEnabled(const DataModule& dm);

// ---- Paired zones

enum class Pairing { None, Doubled, Tripled };
// Doubled: the wiring types at positions 16 to 21 of the input type names; Tripled: 22.
Pairing pairingOf(const QString& inputType);

// Whether the `_TipoIngresso` cell of input `inputNo` holding `type` is marked as one of a
// pair or triple of the main board: only on system types 1 and 4 while input expansion 1 is
// off, and on types 2 and 5 while expansions 1 and 2 are both off; only up to input 3b, b
// being the board's size. The members of one triple are inputs n, n + b and n + 2b.
bool pairedZoneMarked(int systemType, bool expansion1, bool expansion2, int inputNo,
                      const QString& type);

// Stores `type` as the wiring of input `inputNo` (its `_ID`) and, for a main-board input
// while no input expansion is enabled, sets the other members of its triple: a doubled type
// is copied to n + b and clears n + 2b, a tripled one is copied to both, any other clears
// both. "Clearing" makes an input "Non Configurato" unless it is "Non Configurato" or
// "Radio" already. The inputs table keeps its current row. False (with nothing more
// changed) when the first write is refused.
bool chooseInputType(DataModule& dm, int inputNo, const QString& type);

// ---- Linked users

// Makes the user named `name` the users table's current row: the input rule that copies a
// linked user's number takes it from there. The row stays where it was when none has the name.
void selectLinkedUser(DataModule& dm, const QString& name);

// ---- Radio devices

// Whether a 433 MHz device of type `type` has input association `k` (1..5).
bool radio433InputAllowed(int type, int k);
// The same for the 868 MHz devices (inputs 1..3; 4 and 5 are never associated).
bool radio868InputAllowed(int type, int k);
// Position of a device model in the 868 MHz device list ("" is 0, "NOVA-1" .. "NOVA-10"),
// -1 for a name that is not in it.
int radio868TypeOf(const QString& deviceName);
// Whether a device type has a parameter panel (1 to 10); other types show a blank one.
bool radio868HasParameters(int type);

// Writes the chosen device model into the current row of the 868 MHz device table and posts
// it: type 0 resets the row; another type puts its two-digit code into characters 9 and 10
// of `_ID_Radio`, names the row after the model and its number and writes the default
// options. False, with the row unchanged, for a name outside the device list.
bool chooseDeviceModel(DataSet& devices800, const QString& deviceName);

// The name of input `inputIndex` (0..4) of a 433 MHz device type (1..8), from the radio input
// names; "" for another type.
QString radio433InputName(int deviceType, int inputIndex);
// The same for the 868 MHz device types (1..7 and 9); type 8 and any other give "".
QString radio868InputName(int deviceType, int inputIndex);

// The text an input association of a radio device stores for radio zone `zone` (its input
// number): "ZONA z (<name of the device's input k>)".
QString radioInputText(bool is868, int deviceType, int k, int zone);
// The radio zone numbers (the inputs wired as "Radio"), 1 to 64, in the zone list's order.
QList<int> radioZoneNumbers(const DataModule& dm);
// What input association `k` of a device of type `deviceType` offers: "" (no zone), then
// radioInputText for every radio zone.
QStringList radioInputChoices(const DataModule& dm, bool is868, int deviceType, int k);
// Writes the choice `text` into input association `k` of the current row of a radio device
// table (`_Inputk`) with its zone number (`_Ink`, 0 for "") and posts it. False, with the
// row unchanged, when `text` is not one of radioInputChoices or the table refuses it.
bool chooseRadioInput(const DataModule& dm, DataSet& devices, int k, const QString& text);

// ---- Peripherals

// Whether `field` of a keypad or key reader table is one of its flags: `_Enable` or a sound.
bool isPeripheralFlag(const DataSet& table, int field);
// Sets flag `field` of the current row of a keypad (`keyReader` false) or key reader table
// to `on`: a sound turned on in a disabled row enables the row first; a row being disabled
// loses its sounds (the first three of a keypad, every one of a key reader); `_ID` becomes
// the record number and the row is posted. Keypad 1 cannot be disabled: false, with nothing
// changed. Nothing is written when the flag holds `on` already.
bool setPeripheralFlag(DataSet& table, int field, bool on, bool keyReader);
// A click on a flag cell: the flag is inverted under the same rules.
void clickPeripheralCell(DataSet& table, int field, bool keyReader);

// ---- Closed cells

// Contact-ID event records that are never edited: 1, 5, 22, 23, and 24 on system type 7.
bool contactIdEventLocked(int recordNo, int systemType);

// The field of `table` whose truth a row needs before `field` may be edited or receive a
// value spread over several rows: the areas and the linked user of an input need
// `_EnablePzX`, the phone associations of an output `_EnableAssociaTelx`; -1 for the others.
int controlFieldOf(const DataModule& dm, Ds table, int field);

// Reads a field of the row a rule is asked about.
using RowReader = std::function<Value(int field)>;
// Why `field` of the row `row` reads cannot be edited (empty when it can): its control field
// is off, the radio device's type has no such input association, or the row is a Contact-ID
// event the panel fixes.
QString closedFieldReason(const DataModule& dm, Ds table, int field, const RowReader& row);
// The same for the current row of `table`.
QString closedFieldReason(const DataModule& dm, Ds table, int field);

// ---- Writing a field as a choice of the installer

// How writeByPanelRule went: `handled` when a panel rule wrote the field (the caller writes
// nothing more), with `refusal` saying why nothing was written when the rule refused it.
struct RuleWrite {
  bool handled = false;
  QString refusal;
};

// Writes `text` into `field` of the current row of `table` the way the editor's grid writes
// the installer's choice of it, when a panel rule goes with the field: an input type sets its
// paired zones (chooseInputType), a linked user selects its user first, an 868 MHz device
// model fills its row (chooseDeviceModel), a radio device's input association writes its
// zone number (chooseRadioInput), a keypad or key reader flag follows setPeripheralFlag.
// Other fields are left to the caller (not handled). The table's own refusals (DataError)
// reach the caller.
RuleWrite writeByPanelRule(DataModule& dm, Ds table, int field, const QString& text);

} // namespace velmora::model
