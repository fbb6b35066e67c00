// The rules the editor applies to grid cells, beyond the field rules the tables run by
// themselves: which cells a row or a panel model allows, what a choice does to other rows,
// how the paired zones of the main board are tinted, the clicks of the peripheral grids and
// the device model choice of the 868 MHz devices.
//
// The grid model and its delegate consult a CellRules object (cellRulesFor) for "is this cell
// editable", "what list does this cell offer", "what happens after this choice" and "what
// colour is this cell"; the rest are small functions over the tables, usable without widgets.
#pragma once

#include "model/fields.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace velmora::model {
class DataModule;
class DataSet;
} // namespace velmora::model

namespace velmora::editor {

class DataSetTableModel;

// ---- Panel model limits

// The number of inputs on the main board: 4 for system types 1 and 4, 8 for the others.
int mainBoardSize(int systemType);
// Whether input expansion `k` (1-based record) of the open installation is enabled.
bool inputExpansionEnabled(const model::DataModule& dm, int k);
bool anyInputExpansionEnabled(const model::DataModule& dm);

// ---- Paired zones

enum class Pairing { None, Doubled, Tripled };
// Doubled: the wiring types at positions 16 to 21 of the input type names; Tripled: 22.
Pairing pairingOf(const QString& inputType);

// The colour shared by the members of one triple of main-board inputs (input n, n + b,
// n + 2b), for a board of `b` inputs (4 or 8) and an input number from 1 upwards.
QColor pairColour(int b, int inputNo);

// The tint of the `_TipoIngresso` cell of input `inputNo` holding `type`, or nothing when the
// cell keeps the grid's colours. Tinted only on system types 1 and 4 while input expansion 1
// is off, and on types 2 and 5 while expansions 1 and 2 are both off; only up to input 3b.
std::optional<QColor> pairedZoneTint(int systemType, bool expansion1, bool expansion2, int inputNo,
                                     const QString& type);

// Stores `type` as the wiring of input `inputNo` (its `_ID`) and, for a main-board input
// while no input expansion is enabled, sets the other members of its triple: a doubled type
// is copied to n + b and clears n + 2b, a tripled one is copied to both, any other clears
// both. "Clearing" makes an input "Non Configurato" unless it is "Non Configurato" or
// "Radio" already. The inputs table keeps its current row. False (with nothing more
// changed) when the first write is refused.
bool chooseInputType(model::DataModule& dm, int inputNo, const QString& type);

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
bool chooseDeviceModel(model::DataSet& devices800, const QString& deviceName);

// The text an input association of a radio device stores for radio zone `zone` (its input
// number): "ZONA z (<name of the device's input k>)".
QString radioInputText(bool is868, int deviceType, int k, int zone);

// ---- Peripherals

// A click on a boolean cell of a keypad (`keyReader` false) or key reader row, the current
// row of `table`: a sound cell of a disabled row enables the row first; clearing `_Enable`
// clears the sounds; the clicked cell is inverted, except that keypad 1 can only be enabled;
// `_ID` becomes the record number and the row is posted.
void clickPeripheralCell(model::DataSet& table, int field, bool keyReader);

// ---- Timers and Contact-ID

// The band area title of the selected days, in selection order: "-" before each name.
QString dayBandTitle(const QStringList& dayNames);
// Contact-ID event records that are never edited: 1, 5, 22, 23, and 24 on system type 7.
bool contactIdEventLocked(int recordNo, int systemType);

// ---- Network fields

// The question asked before the cloud name or the first URL is edited.
QString networkFieldWarning();
// Asks the question through `ask` (true: Yes) until the installer has answered Yes once in
// this run of the program; afterwards returns true without asking. The answer never blocks
// the edit: it is returned for the caller's information only.
bool confirmNetworkFieldEdit(const std::function<bool(const QString&)>& ask);
// Forgets the Yes answer (for tests; a new run starts without it).
void resetNetworkFieldConfirmation();
// How the question is asked: a Yes/No message box over `parent`, unless another way was set.
std::function<bool(const QString&)> networkFieldAsker(QWidget* parent);
void setNetworkFieldAsker(std::function<bool(const QString&)> ask); // null: the message box

// ---- The hooks a grid consults

class CellRules {
public:
  virtual ~CellRules() = default;
  // Whether the cell of `row` may be edited (beyond the column's own read-only and model
  // limits). Cells that return false are drawn greyed.
  virtual bool editable(const DataSetTableModel&, int /*row*/, int /*column*/) const {
    return true;
  }
  // The field whose truth a selected row needs to receive a spread value (-1: none).
  virtual int controlField(const DataSetTableModel&, int /*column*/) const { return -1; }
  // The drop-down items of a cell whose list depends on its row; nothing: the column's list.
  virtual std::optional<QStringList> items(const DataSetTableModel&, int /*row*/,
                                           int /*column*/) const {
    return std::nullopt;
  }
  // A choice of `text` in the cell of `row`, to spread to `rows` (row first). True when
  // handled here; otherwise the grid spreads the text itself.
  virtual bool choose(DataSetTableModel&, int /*row*/, int /*column*/, const QString& /*text*/,
                      const QList<int>& /*rows*/) {
    return false;
  }
  // A click on a check cell; true when handled here (otherwise toggled and spread).
  virtual bool toggle(DataSetTableModel&, int /*row*/, int /*column*/, const QList<int>& /*rows*/) {
    return false;
  }
  // The background of a cell drawn differently (the paired zones), with black text.
  virtual std::optional<QColor> tint(const DataSetTableModel&, int /*row*/, int /*column*/) const {
    return std::nullopt;
  }
  // A column title that follows other tables (the phone names); empty: the caption.
  virtual QString title(const DataSetTableModel&, int /*column*/) const { return {}; }
};

// The rules of the grids over `table` of the installation open in `dm` (never null).
std::shared_ptr<CellRules> cellRulesFor(model::DataModule& dm, model::Ds table);

} // namespace velmora::editor
