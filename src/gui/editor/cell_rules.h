// The grid hooks of the editor: what a grid asks about a cell beyond its column ("is this cell
// editable", "what list does this cell offer", "what happens after this choice or click",
// "what colour is this cell", "what is this column called"), answered through the panel
// rules of the model (model/panel_rules.h), which the command line applies too. Here are only
// what belongs to the grids: spreading over selected rows, the tint of the paired zones, the
// titles that follow other tables, the band title of the timers and the question asked
// before a network field is edited.
//
// The grid model and its delegate consult a CellRules object (cellRulesFor).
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
} // namespace velmora::model

namespace velmora::gui::editor {

class DataSetTableModel;

// ---- Paired zones

// The colour shared by the members of one triple of main-board inputs (input n, n + b,
// n + 2b), for a board of `b` inputs (4 or 8) and an input number from 1 upwards.
QColor pairColour(int b, int inputNo);

// The tint of the `_TipoIngresso` cell of input `inputNo` holding `type`: its triple's colour
// when the panel rules mark it as paired (model::pairedZoneMarked), otherwise nothing (the
// cell keeps the grid's colours).
std::optional<QColor> pairedZoneTint(int systemType, bool expansion1, bool expansion2, int inputNo,
                                     const QString& type);

// ---- Timers

// The band area title of the selected days, in selection order: "-" before each name.
QString dayBandTitle(const QStringList& dayNames);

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

  // Why `text` typed in a cell of `column` cannot be stored (empty when it can): the rules of
  // the model (model::textFault) with the open installation's code length, told as the
  // installer reads them ("Il codice deve essere di 6 cifre ..."). Nothing is ever cut or
  // changed to fit.
  QString refusal(const DataSetTableModel& m, int column, const QString& text) const;
  // The rule a cell's typing follows, shown when a key is refused.
  QString typingRule(const DataSetTableModel& m, int column) const;

  // The installation and table whose value rules refusal() applies (cellRulesFor sets them).
  void checkValuesOf(model::DataModule* dm, model::Ds table) {
    valuesOf_ = dm;
    table_ = table;
  }

private:
  model::DataModule* valuesOf_ = nullptr;
  model::Ds table_ = model::Ds::Velmora;
};

// The rules of the grids over `table` of the installation open in `dm` (never null).
std::shared_ptr<CellRules> cellRulesFor(model::DataModule& dm, model::Ds table);

} // namespace velmora::gui::editor
