/*
 * Answers a grid's questions about single cells for each table: which cells may be edited, which
 * list a cell offers, what a choice or a click does, how a cell is tinted and what a column is
 * called. cellRulesFor picks a rules class by table and then records the installation and table
 * that refusal() and typingRule() check values against. Most classes build on PanelCellRules,
 * which closes cells through the model's panel rules. It also keeps the process-wide Yes answer to
 * the network field question, and an optional replacement for the message box that asks it.
 */
#include "cell_rules.h"

#include "table_model.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/panel_rules.h"
#include "model/valuecheck.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <array>

namespace velmora::gui::editor {

using engine::DataSet;
using engine::Value;
using model::DataModule;
using model::Ds;
namespace f = model::f;

namespace {

// An absent or non-integer value reads as 0, so a missing ID or type gives input 0 rather than
// failing.
int intOf(const Value& v) {
  const qint32* i = std::get_if<qint32>(&v);
  return i ? *i : 0;
}
QString textOf(const Value& v) {
  const QString* s = std::get_if<QString>(&v);
  return s ? *s : QString();
}

// Shared by the whole process: once Yes is given, confirmNetworkFieldEdit stops asking until
// resetNetworkFieldConfirmation clears it.
bool answeredYes = false;
std::function<bool(const QString&)> askOverride;

} // namespace

// ---- Paired zones

QColor pairColour(int b, int inputNo) {
  // By position on the board: input 1 (and 1 + b, 1 + 2b) first.
  static const std::array<QColor, 8> colours = {
      QColor(206, 255, 255), QColor(196, 255, 196), QColor(255, 255, 128), QColor(255, 183, 255),
      QColor(255, 156, 157), QColor(255, 132, 132), QColor(197, 137, 137), QColor(221, 221, 0)};
  // Any other board size falls back to 8 colours, so the index below stays inside the array.
  if (b != 4 && b != 8) b = 8;
  // The double modulo keeps the index in range for input numbers below 1: with b = 4, input 5
  // gives 0 (the same as input 1), and input 0 gives (-1 % 4 + 4) % 4 = 3.
  return colours[static_cast<size_t>(((inputNo - 1) % b + b) % b)];
}

std::optional<QColor> pairedZoneTint(int systemType, bool expansion1, bool expansion2, int inputNo,
                                     const QString& type) {
  // Only inputs the panel rules mark as paired get a colour; every other cell keeps the grid's own
  // colours.
  if (!model::pairedZoneMarked(systemType, expansion1, expansion2, inputNo, type))
    return std::nullopt;
  return pairColour(model::mainBoardSize(systemType), inputNo);
}

// ---- Timers

QString dayBandTitle(const QStringList& dayNames) {
  QString out;
  // Each name is prefixed, not joined, so {"A", "B"} gives "-A-B" and an empty list gives an empty
  // title.
  for (const QString& d : dayNames) out += QLatin1Char('-') + d;
  return out;
}

// ---- Network fields

QString networkFieldWarning() {
  return QCoreApplication::translate(
      "CellRules", "Attenzione modificare questo campo in modo errato,\r"
                   "può causare problemi di mal funzionamento relativi al collegamento di "
                   "rete\rvuoi procedere comunque ?");
}

bool confirmNetworkFieldEdit(const std::function<bool(const QString&)>& ask) {
  // A No, or a missing asker, leaves the flag false, so the question comes again at the next edit.
  if (answeredYes) return true;
  answeredYes = ask && ask(networkFieldWarning());
  return answeredYes;
}

void resetNetworkFieldConfirmation() {
  answeredYes = false;
}

std::function<bool(const QString&)> networkFieldAsker(QWidget* parent) {
  // A replacement set through setNetworkFieldAsker takes the place of the message box, so the
  // question can be answered without a window.
  if (askOverride) return askOverride;
  return [parent](const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n')); // the box breaks lines on line feeds
    return QMessageBox::question(parent, QCoreApplication::translate("CellRules", "Attenzione"),
                                 shown, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
}

void setNetworkFieldAsker(std::function<bool(const QString&)> ask) {
  askOverride = std::move(ask);
}

// ---- The rules of each table's grids

namespace {

// The cells the panel rules close and the field a spread value needs, for any table.
class PanelCellRules : public CellRules {
public:
  // The table fixes which panel rules apply; the data module is held by reference and must outlive
  // these rules.
  PanelCellRules(DataModule& dm, Ds table) : dm_(dm), table_(table) {}
  bool editable(const DataSetTableModel& m, int row, int column) const override {
    // A cell is editable exactly when the panel rules give no reason for closing it; they read the
    // other fields of the same row through the lambda.
    return model::closedFieldReason(dm_, table_, m.column(column).field,
                                    [&m, row](int field) { return m.value(row, field); })
        .isEmpty();
  }
  int controlField(const DataSetTableModel& m, int column) const override {
    return model::controlFieldOf(dm_, table_, m.column(column).field);
  }

protected:
  DataModule& dm_;
  Ds table_;
};

class InputRules : public PanelCellRules {
public:
  explicit InputRules(DataModule& dm) : PanelCellRules(dm, Ds::Ingressi) {
    // The family of up to 8 call type fields whose column titles follow the names in the phone
    // table.
    calls_ = model::numberedFields(dm[Ds::Ingressi], "_TipoChiamataTel", 8);
  }
  bool choose(DataSetTableModel& m, int row, int column, const QString& text,
              const QList<int>& rows) override {
    const int field = m.column(column).field;
    // The input type is passed to chooseInputType with the edited row's ID, and `rows` is ignored.
    if (field == f::Ingressi::TipoIngresso) {
      // The triple of a main-board input is set from the edited row only; never spread.
      model::chooseInputType(dm_, intOf(m.value(row, f::Ingressi::ID)), text);
      return true;
    }
    if (field == f::Ingressi::LinkUser) {
      model::selectLinkedUser(dm_, text);
      // The linked user is chosen first; the text is then spread, and a selected row receives it
      // only where its EnablePzX field is true.
      m.spread(column, text, rows, f::Ingressi::EnablePzX);
      return true;
    }
    return false;
  }
  std::optional<QColor> tint(const DataSetTableModel& m, int row, int column) const override {
    if (m.column(column).field != f::Ingressi::TipoIngresso) return std::nullopt;
    return pairedZoneTint(model::getSystemType(dm_), model::inputExpansionEnabled(dm_, 1),
                          model::inputExpansionEnabled(dm_, 2),
                          intOf(m.value(row, f::Ingressi::ID)),
                          textOf(m.value(row, f::Ingressi::TipoIngresso)));
  }
  QString title(const DataSetTableModel& m, int column) const override {
    // numberInFamily gives the 1-based position of the field in the family, or 0 when the column
    // is not one of them; the third call field takes the name in row 2 of the phone table.
    const int phone = model::numberInFamily(calls_, m.column(column).field);
    if (!phone) return {};
    return textOf(model::storedValue(dm_[Ds::Phone], phone - 1, f::Phone::Nome));
  }

private:
  std::vector<int> calls_;
};

class PeripheralRules : public CellRules {
public:
  // Only the Prese table takes the key reader path of clickPeripheralCell.
  explicit PeripheralRules(Ds table) : keyReader_(table == Ds::Prese) {}
  bool toggle(DataSetTableModel& m, int row, int column, const QList<int>&) override {
    const int field = m.column(column).field;
    if (!model::isPeripheralFlag(m.table(), field)) return false;
    // The click acts on the model's current row; if moving there does not take, true is still
    // returned so that the grid does not toggle and spread the cell itself.
    m.setCurrentRow(row);
    if (m.currentRow() != row) return true;
    m.table().disableControls();
    model::clickPeripheralCell(m.table(), field, keyReader_);
    m.table().enableControls();
    return true;
  }

private:
  bool keyReader_;
};

// The input associations of the radio devices: open only for the inputs the device's type
// has, offering the radio zones (the inputs wired as "Radio"); the device model of the
// 868 MHz devices.
class RadioRules : public PanelCellRules {
public:
  // Keeps the column indices of up to 5 input fields, the type field and the device name field, so
  // that each cell lookup compares integers only.
  RadioRules(DataModule& dm, Ds table) : PanelCellRules(dm, table) {
    const DataSet& t = dm[table];
    inputs_ = model::numberedFields(t, "_Input", 5);
    tipo_ = t.field(u"_Tipo");
    device_ = t.fieldIndex(u"_NomeDevice");
  }
  std::optional<QStringList> items(const DataSetTableModel& m, int row, int column) const override {
    const int k = model::numberInFamily(inputs_, m.column(column).field);
    // Columns outside the input family return nothing, so they keep the column's own list.
    if (!k) return std::nullopt;
    return model::radioInputChoices(dm_, is868(), intOf(m.value(row, tipo_)), k);
  }
  bool choose(DataSetTableModel& m, int row, int column, const QString& text,
              const QList<int>&) override {
    const int field = m.column(column).field;
    // In the 868 MHz table the device model column sets the model of the current row only, once
    // the row has become current.
    if (is868() && field == device_) {
      m.setCurrentRow(row);
      if (m.currentRow() == row) model::chooseDeviceModel(m.table(), text);
      return true;
    }
    const int k = model::numberInFamily(inputs_, field);
    if (!k) return false;
    // A device's input is linked to one zone: the choice stays on its own row.
    if (!items(m, row, column)->contains(text)) return true;
    m.setCurrentRow(row);
    if (m.currentRow() == row) model::chooseRadioInput(dm_, m.table(), k, text);
    return true;
  }

private:
  bool is868() const { return table_ == Ds::DeviceRadio800; }
  std::vector<int> inputs_;
  int tipo_, device_;
};

// Only the holiday cells of the timer grid toggle.
class TimerRules : public CellRules {
public:
  // Unlike the other tables, the timers get no panel closures; only the 8 holiday fields are
  // opened among the check columns.
  explicit TimerRules(DataModule& dm) {
    holidays_ = model::numberedFields(dm[Ds::Time_Timers], "_DataEscusione", 8);
  }
  bool editable(const DataSetTableModel& m, int, int column) const override {
    // Every non-check column stays editable; a check column is editable only when its field is one
    // of the holiday fields.
    return m.column(column).kind != CellKind::Check ||
           model::numberInFamily(holidays_, m.column(column).field);
  }

private:
  std::vector<int> holidays_;
};

} // namespace

QString CellRules::refusal(const DataSetTableModel& m, int column, const QString& text) const {
  // Rules without an installation refuse nothing; cellRulesFor always sets one.
  if (!valuesOf_) return {};
  return model::textFault(table_, m.column(column).field, text,
                          model::valueContextOf(*valuesOf_, model::Wording::Window));
}

QString CellRules::typingRule(const DataSetTableModel& m, int column) const {
  const int field = m.column(column).field;
  // A field whose length follows the installation's code length is described first, before its
  // mask and size are looked at.
  if (valuesOf_ && model::followsCodeLength(table_, field))
    return model::codeRule(model::codeLengthOf(*valuesOf_), model::Wording::Window);
  const engine::FieldDef& fd = m.table().def().fields[field];
  // A mask with this prefix is described through codeRule with no length, instead of through the
  // field's size.
  if (fd.mask && QByteArray(fd.mask).startsWith("999999;"))
    return model::codeRule(0, model::Wording::Window);
  if (fd.size > 0)
    return QCoreApplication::translate(
               "CellRules", "Al massimo %1 caratteri; solo i caratteri ammessi dal campo")
        .arg(fd.size);
  // The last resort, for a field with neither a length rule nor a size.
  return QCoreApplication::translate("CellRules", "Carattere non ammesso in questo campo");
}

namespace {
std::shared_ptr<CellRules> makeCellRules(DataModule& dm, Ds table) {
  switch (table) {
  case Ds::Ingressi:
    return std::make_shared<InputRules>(dm);
  case Ds::Tastiere:
  case Ds::Prese:
    return std::make_shared<PeripheralRules>(table);
  case Ds::DeviceRadio:
  case Ds::DeviceRadio800:
    return std::make_shared<RadioRules>(dm, table);
  case Ds::Time_Timers:
    return std::make_shared<TimerRules>(dm);
  // Each table not listed above gets the base rules: the panel closures and the control field of a
  // spread.
  default:
    // Outputs, Contact-ID events and the rest: only the cells the panel rules close.
    return std::make_shared<PanelCellRules>(dm, table);
  }
}
} // namespace

std::shared_ptr<CellRules> cellRulesFor(DataModule& dm, Ds table) {
  std::shared_ptr<CellRules> rules = makeCellRules(dm, table);
  // Set here after construction, so that every rules object handed out checks values against the
  // same installation.
  rules->checkValuesOf(&dm, table);
  return rules;
}

} // namespace velmora::gui::editor
