#include "cell_rules.h"

#include "table_model.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/valuelists.h"
#include "programming/table_encodings.h"

#include <QMessageBox>
#include <QSet>

#include <array>

namespace velmora::editor {

using model::DataError;
using model::DataModule;
using model::DataSet;
using model::Ds;
using model::Value;
namespace f = model::f;
namespace lists = model::lists;

namespace {

bool boolOf(const Value& v) {
  const bool* b = std::get_if<bool>(&v);
  return b && *b;
}
int intOf(const Value& v) {
  const qint32* i = std::get_if<qint32>(&v);
  return i ? *i : 0;
}
QString textOf(const Value& v) {
  const QString* s = std::get_if<QString>(&v);
  return s ? *s : QString();
}

// A field of row `i` (0-based, storage order) of a table, read without moving its cursor.
Value stored(const DataSet& t, int i, int field) {
  model::RowSet* rows = t.rows();
  if (!rows || i < 0 || i >= static_cast<int>(rows->size())) return Value();
  return rows->at(static_cast<size_t>(i))->get(field);
}

// The fields of a numbered family ("_Pz1" .. "_Pz8") of a table, in number order; -1 where
// the table has no such field. Looked up by name: the schema's field order is not the
// family's order everywhere.
std::vector<int> family(const DataSet& t, const char* prefix, int count) {
  std::vector<int> out;
  for (int i = 1; i <= count; ++i)
    out.push_back(t.fieldIndex(QString::fromLatin1(prefix) + QString::number(i)));
  return out;
}
int memberOf(const std::vector<int>& fields, int field) { // 1-based, 0 when absent
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i] >= 0 && fields[i] == field) return static_cast<int>(i) + 1;
  return 0;
}

const QStringList& devices868() {
  static const QStringList names = [] {
    QStringList l{QString()};
    for (int i = 1; i <= 10; ++i) l << QStringLiteral("NOVA-%1").arg(i);
    return l;
  }();
  return names;
}

bool answeredYes = false;
std::function<bool(const QString&)> askOverride;

} // namespace

// ---- Panel model limits

int mainBoardSize(int systemType) {
  return systemType == 1 || systemType == 4 ? 4 : 8;
}

bool inputExpansionEnabled(const DataModule& dm, int k) {
  return boolOf(stored(dm[Ds::ExpIngressi], k - 1, f::ExpIngressi::Enable));
}

bool anyInputExpansionEnabled(const DataModule& dm) {
  const DataSet& t = dm[Ds::ExpIngressi];
  model::RowSet* rows = t.rows();
  for (size_t i = 0; rows && i < rows->size(); ++i)
    if (boolOf(rows->at(i)->get(f::ExpIngressi::Enable))) return true;
  return false;
}

// ---- Paired zones

Pairing pairingOf(const QString& inputType) {
  const int pos = lists::inputTypes().names.indexOf(inputType, Qt::CaseSensitive);
  if (pos >= 16 && pos <= 21) return Pairing::Doubled;
  if (pos == 22) return Pairing::Tripled;
  return Pairing::None;
}

QColor pairColour(int b, int inputNo) {
  // By position on the board: input 1 (and 1 + b, 1 + 2b) first.
  static const std::array<QColor, 8> colours = {
      QColor(206, 255, 255), QColor(196, 255, 196), QColor(255, 255, 128), QColor(255, 183, 255),
      QColor(255, 156, 157), QColor(255, 132, 132), QColor(197, 137, 137), QColor(221, 221, 0)};
  if (b != 4 && b != 8) b = 8;
  return colours[static_cast<size_t>(((inputNo - 1) % b + b) % b)];
}

std::optional<QColor> pairedZoneTint(int systemType, bool expansion1, bool expansion2, int inputNo,
                                     const QString& type) {
  const bool paired = ((systemType == 1 || systemType == 4) && !expansion1) ||
                      ((systemType == 2 || systemType == 5) && !expansion1 && !expansion2);
  const int b = mainBoardSize(systemType);
  if (!paired || inputNo < 1 || inputNo > 3 * b || pairingOf(type) == Pairing::None)
    return std::nullopt;
  return pairColour(b, inputNo);
}

bool chooseInputType(DataModule& dm, int inputNo, const QString& type) {
  namespace I = f::Ingressi;
  DataSet& in = dm[Ds::Ingressi];
  const QString none = lists::inputTypes().names.at(0);
  const QString radio = lists::inputTypes().names.at(3);
  const int b = mainBoardSize(model::getSystemType(dm));
  in.checkBrowseMode();
  const model::Bookmark keep = in.bookmark();
  bool ok = true;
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
  if (!keep.isNull()) in.gotoBookmark(keep);
  in.enableControls();
  return ok;
}

// ---- Radio devices

bool radio433InputAllowed(int type, int k) {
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

int radio868TypeOf(const QString& deviceName) {
  return deviceName.isEmpty() ? 0 : devices868().indexOf(deviceName);
}

bool radio868HasParameters(int type) {
  return type >= 1 && type <= 10;
}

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
      t.setString(D::Nome, deviceName + QLatin1Char('-') + t.asString(D::ID));
      // The default option set also zeroes the identifier: the device's own is written back,
      // or choosing a model would lose the radio identifier typed for it.
      model::defaultOpzioniRadio800(t);
      t.setString(D::ID_Radio, id);
    }
    t.post();
  } catch (const DataError&) {
    t.cancel();
    return false;
  }
  return true;
}

QString radioInputText(bool is868, int deviceType, int k, int zone) {
  const QString name = is868 ? programming::GetNameAssociateInput800(deviceType, k - 1)
                             : programming::GetNameAssociateInput(deviceType, k - 1);
  return QStringLiteral("ZONA %1 (%2)").arg(zone).arg(name);
}

// ---- Peripherals

void clickPeripheralCell(DataSet& t, int field, bool keyReader) {
  const int enable = t.field(u"_Enable");
  std::vector<int> sounds = family(t, "_Sound", keyReader ? 4 : 3);
  const int recNo = t.recNo();
  const bool keypadOne = !keyReader && recNo == 1;
  if (field == enable && keypadOne && t.asBool(enable)) return; // keypad 1 stays enabled
  try {
    if (memberOf(family(t, "_Sound", 4), field) && !t.asBool(enable)) t.setBool(enable, true);
    if (field == enable && t.asBool(enable))
      for (int s : sounds)
        if (s >= 0) t.setBool(s, false);
    t.setBool(field, !t.asBool(field));
    t.setInt(t.field(u"_ID"), recNo);
    t.post();
  } catch (const DataError&) {
    t.cancel();
  }
}

// ---- Timers and Contact-ID

QString dayBandTitle(const QStringList& dayNames) {
  QString out;
  for (const QString& d : dayNames) out += QLatin1Char('-') + d;
  return out;
}

bool contactIdEventLocked(int recordNo, int systemType) {
  return recordNo == 1 || recordNo == 5 || recordNo == 22 || recordNo == 23 ||
         (systemType == 7 && recordNo == 24);
}

// ---- Network fields

QString networkFieldWarning() {
  return QStringLiteral("Attenzione modificare questo campo in modo errato,\r"
                        "può causare problemi di mal funzionamento relativi al collegamento di "
                        "rete\rvuoi procedere comunque ?");
}

bool confirmNetworkFieldEdit(const std::function<bool(const QString&)>& ask) {
  if (answeredYes) return true;
  answeredYes = ask && ask(networkFieldWarning());
  return answeredYes;
}

void resetNetworkFieldConfirmation() {
  answeredYes = false;
}

std::function<bool(const QString&)> networkFieldAsker(QWidget* parent) {
  if (askOverride) return askOverride;
  return [parent](const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n')); // the box breaks lines on line feeds
    return QMessageBox::question(parent, QStringLiteral("Attenzione"), shown,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
}

void setNetworkFieldAsker(std::function<bool(const QString&)> ask) {
  askOverride = std::move(ask);
}

// ---- The rules of each table's grids

namespace {

class InputRules : public CellRules {
public:
  explicit InputRules(DataModule& dm) : dm_(dm) {
    const DataSet& t = dm[Ds::Ingressi];
    areas_ = family(t, "_Pz", 8);
    calls_ = family(t, "_TipoChiamataTel", 8);
  }
  bool editable(const DataSetTableModel& m, int row, int column) const override {
    if (!needsAreas(m.column(column).field)) return true;
    return boolOf(m.value(row, f::Ingressi::EnablePzX));
  }
  int controlField(const DataSetTableModel& m, int column) const override {
    return needsAreas(m.column(column).field) ? f::Ingressi::EnablePzX : -1;
  }
  bool choose(DataSetTableModel& m, int row, int column, const QString& text,
              const QList<int>& rows) override {
    const int field = m.column(column).field;
    if (field == f::Ingressi::TipoIngresso) {
      // The triple of a main-board input is set from the edited row only; never spread.
      chooseInputType(dm_, intOf(m.value(row, f::Ingressi::ID)), text);
      return true;
    }
    if (field == f::Ingressi::LinkUser) {
      // The linked user's number is taken from the users table's current row.
      DataSet& users = dm_[Ds::Utenti];
      try {
        users.checkBrowseMode();
        users.locate(f::Utenti::Nome, text);
      } catch (const DataError&) {
      }
      m.spread(column, text, rows, f::Ingressi::EnablePzX);
      return true;
    }
    return false;
  }
  std::optional<QColor> tint(const DataSetTableModel& m, int row, int column) const override {
    if (m.column(column).field != f::Ingressi::TipoIngresso) return std::nullopt;
    return pairedZoneTint(model::getSystemType(dm_), inputExpansionEnabled(dm_, 1),
                          inputExpansionEnabled(dm_, 2), intOf(m.value(row, f::Ingressi::ID)),
                          textOf(m.value(row, f::Ingressi::TipoIngresso)));
  }
  QString title(const DataSetTableModel& m, int column) const override {
    const int phone = memberOf(calls_, m.column(column).field);
    if (!phone) return {};
    return textOf(stored(dm_[Ds::Phone], phone - 1, f::Phone::Nome));
  }

private:
  bool needsAreas(int field) const {
    return field == f::Ingressi::LinkUser || memberOf(areas_, field);
  }
  DataModule& dm_;
  std::vector<int> areas_, calls_;
};

class OutputRules : public CellRules {
public:
  explicit OutputRules(DataModule& dm) { phones_ = family(dm[Ds::Uscite], "_AssociaTel", 8); }
  bool editable(const DataSetTableModel& m, int row, int column) const override {
    if (!memberOf(phones_, m.column(column).field)) return true;
    return boolOf(m.value(row, f::Uscite::EnableAssociaTelx));
  }
  int controlField(const DataSetTableModel& m, int column) const override {
    return memberOf(phones_, m.column(column).field) ? f::Uscite::EnableAssociaTelx : -1;
  }

private:
  std::vector<int> phones_;
};

class PeripheralRules : public CellRules {
public:
  PeripheralRules(DataModule& dm, Ds table) : keyReader_(table == Ds::Prese) {
    const DataSet& t = dm[table];
    enable_ = t.field(u"_Enable");
    sounds_ = family(t, "_Sound", 4);
  }
  bool toggle(DataSetTableModel& m, int row, int column, const QList<int>&) override {
    const int field = m.column(column).field;
    if (field != enable_ && !memberOf(sounds_, field)) return false;
    m.setCurrentRow(row);
    if (m.currentRow() != row) return true;
    m.table().disableControls();
    clickPeripheralCell(m.table(), field, keyReader_);
    m.table().enableControls();
    return true;
  }

private:
  bool keyReader_;
  int enable_;
  std::vector<int> sounds_;
};

// The input associations of the radio devices: open only for the inputs the device's type
// has, offering the radio zones (the inputs wired as "Radio").
class RadioRules : public CellRules {
public:
  RadioRules(DataModule& dm, Ds table) : dm_(dm), is868_(table == Ds::DeviceRadio800) {
    const DataSet& t = dm[table];
    inputs_ = family(t, "_Input", 5);
    in_ = family(t, "_In", 5);
    tipo_ = t.field(u"_Tipo");
    device_ = t.fieldIndex(u"_NomeDevice");
  }
  bool editable(const DataSetTableModel& m, int row, int column) const override {
    const int k = memberOf(inputs_, m.column(column).field);
    if (!k) return true;
    const int type = intOf(m.value(row, tipo_));
    return is868_ ? radio868InputAllowed(type, k) : radio433InputAllowed(type, k);
  }
  std::optional<QStringList> items(const DataSetTableModel& m, int row, int column) const override {
    const int k = memberOf(inputs_, m.column(column).field);
    if (!k) return std::nullopt;
    QStringList out{QString()};
    for (int zone : zones()) out << radioInputText(is868_, intOf(m.value(row, tipo_)), k, zone);
    return out;
  }
  bool choose(DataSetTableModel& m, int row, int column, const QString& text,
              const QList<int>&) override {
    const int field = m.column(column).field;
    if (is868_ && field == device_) {
      m.setCurrentRow(row);
      if (m.currentRow() == row) chooseDeviceModel(m.table(), text);
      return true;
    }
    const int k = memberOf(inputs_, field);
    if (!k) return false;
    // A device's input is linked to one zone: the choice stays on its own row.
    const QStringList offered = *items(m, row, column);
    const int pos = offered.indexOf(text);
    if (pos < 0) return true;
    const int zone = pos == 0 ? 0 : zones().at(pos - 1);
    m.setCurrentRow(row);
    if (m.currentRow() != row) return true;
    DataSet& t = m.table();
    try {
      t.setString(field, text);
      t.setInt(in_[static_cast<size_t>(k - 1)], zone);
      t.post();
    } catch (const DataError&) {
      t.cancel();
    }
    return true;
  }

private:
  // The radio zone numbers, 1 to 64, in the list's order.
  QList<int> zones() const {
    QList<int> out;
    const DataSet& z = dm_[Ds::ZoneRadio];
    model::RowSet* rows = z.rows();
    for (size_t i = 0; rows && i < rows->size(); ++i) {
      const int id = intOf(rows->at(i)->get(f::ZoneRadio::ID));
      if (id >= 1 && id <= 64) out << id;
    }
    return out;
  }
  DataModule& dm_;
  bool is868_;
  std::vector<int> inputs_, in_;
  int tipo_, device_;
};

// Only the holiday cells of the timer grid toggle.
class TimerRules : public CellRules {
public:
  explicit TimerRules(DataModule& dm) {
    holidays_ = family(dm[Ds::Time_Timers], "_DataEscusione", 8);
  }
  bool editable(const DataSetTableModel& m, int, int column) const override {
    return m.column(column).kind != CellKind::Check || memberOf(holidays_, m.column(column).field);
  }

private:
  std::vector<int> holidays_;
};

class ContactIdEventRules : public CellRules {
public:
  explicit ContactIdEventRules(DataModule& dm) : dm_(dm) {}
  bool editable(const DataSetTableModel& m, int row, int) const override {
    return !contactIdEventLocked(intOf(m.value(row, f::ContactID_Eventi::ID)),
                                 model::getSystemType(dm_));
  }

private:
  DataModule& dm_;
};

} // namespace

std::shared_ptr<CellRules> cellRulesFor(DataModule& dm, Ds table) {
  switch (table) {
  case Ds::Ingressi:
    return std::make_shared<InputRules>(dm);
  case Ds::Uscite:
    return std::make_shared<OutputRules>(dm);
  case Ds::Tastiere:
  case Ds::Prese:
    return std::make_shared<PeripheralRules>(dm, table);
  case Ds::DeviceRadio:
  case Ds::DeviceRadio800:
    return std::make_shared<RadioRules>(dm, table);
  case Ds::Time_Timers:
    return std::make_shared<TimerRules>(dm);
  case Ds::ContactID_Eventi:
    return std::make_shared<ContactIdEventRules>(dm);
  default:
    return std::make_shared<CellRules>();
  }
}

} // namespace velmora::editor
