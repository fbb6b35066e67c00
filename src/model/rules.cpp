#include "rules.h"

#include "engine/localeformat.h"
#include "models.h"
#include "schedulerflags.h"
#include "valuelists.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <vector>

namespace velmora::model {

using engine::Bookmark;
using engine::DataSet;
using engine::DataSetState;
using engine::isNull;
using engine::Row;
using engine::RowSet;
using engine::separators;
using engine::Value;
using engine::WideText;

namespace rules {

namespace {

// Two characters of a time or date: "00" when either is blank or not a digit, `maxText` when
// the value is above `max`, otherwise as they are.
QString clampPart(QStringView part, int max, const QString& maxText) {
  if (part.size() != 2 || !part[0].isDigit() || !part[1].isDigit() || part[0].unicode() > '9' ||
      part[1].unicode() > '9')
    return QStringLiteral("00");
  const int v = (part[0].unicode() - '0') * 10 + (part[1].unicode() - '0');
  return v > max ? maxText : part.toString();
}

} // namespace

QString normalisePulse(const QString& text, QChar sep) {
  if (text.size() < 8)
    return QStringLiteral("00") + sep + QStringLiteral("00") + sep + QStringLiteral("00");
  const QStringView t(text);
  return clampPart(t.mid(0, 2), 17, QStringLiteral("17")) + sep +
         clampPart(t.mid(3, 2), 59, QStringLiteral("59")) + sep +
         clampPart(t.mid(6, 2), 59, QStringLiteral("59"));
}

QString normaliseTimerTime(const QString& text, QChar sep) {
  if (text.size() < 5) return QStringLiteral("00") + sep + QStringLiteral("00");
  const QStringView t(text);
  return clampPart(t.mid(0, 2), 23, QStringLiteral("23")) + sep +
         clampPart(t.mid(3, 2), 59, QStringLiteral("59"));
}

QString normaliseDayMonth(const QString& text, QChar sep) {
  if (text.size() < 5) return QStringLiteral("00") + sep + QStringLiteral("00");
  const QStringView t(text);
  return clampPart(t.mid(0, 2), 31, QStringLiteral("31")) + sep +
         clampPart(t.mid(3, 2), 12, QStringLiteral("12"));
}

} // namespace rules

namespace {

bool isInt(const Value& v, int n) {
  const qint32* i = std::get_if<qint32>(&v);
  return i ? *i == n : n == 0 && isNull(v); // a null integer reads as 0
}

QString storedText(const Value& v) {
  if (const QString* s = std::get_if<QString>(&v)) return *s;
  return QString();
}

// Puts a cursor on a stored row (posting a pending edit first); false when the row is not
// among the rows the cursor shows.
bool gotoRow(DataSet& t, Row* r) {
  return t.gotoBookmark(Bookmark{r, r->serial, r->get(t.info().keyField)});
}

// The stored rows of a table (under its parent's current row) whose field equals n.
std::vector<Row*> rowsWhere(const DataSet& t, int field, int n) {
  std::vector<Row*> out;
  if (RowSet* rows = t.rows())
    for (size_t i = 0; i < rows->size(); ++i)
      if (isInt(rows->at(i)->get(field), n)) out.push_back(rows->at(i));
  return out;
}

// The stored rows whose index key (_ID) is n, found through the index.
std::vector<Row*> rowsWithId(const RowSet* rows, int n) {
  std::vector<Row*> out;
  if (!rows) return out;
  const Value key = qint32(n);
  for (size_t i = rows->lowerBound(key), e = rows->upperBound(key); i < e; ++i)
    out.push_back(rows->at(i));
  return out;
}

void postIfEditing(DataSet& t) {
  if (t.state() != DataSetState::Browse) t.post();
}

// Suspends the bound controls of some tables for its lifetime.
class ControlsOff {
public:
  ControlsOff(std::initializer_list<DataSet*> tables) : tables_(tables) {
    for (DataSet* t : tables_) t->disableControls();
  }
  ~ControlsOff() {
    for (DataSet* t : tables_) t->enableControls();
  }
  ControlsOff(const ControlsOff&) = delete;
  ControlsOff& operator=(const ControlsOff&) = delete;

private:
  std::vector<DataSet*> tables_;
};

// The radio channel fields of the two device tables.
struct Channels {
  std::array<int, 5> in;
  std::array<int, 5> input;
};
constexpr Channels kChannels433{{f::DeviceRadio::In1, f::DeviceRadio::In2, f::DeviceRadio::In3,
                                 f::DeviceRadio::In4, f::DeviceRadio::In5},
                                {f::DeviceRadio::Input1, f::DeviceRadio::Input2,
                                 f::DeviceRadio::Input3, f::DeviceRadio::Input4,
                                 f::DeviceRadio::Input5}};
constexpr Channels kChannels868{
    {f::DeviceRadio800::In1, f::DeviceRadio800::In2, f::DeviceRadio800::In3, f::DeviceRadio800::In4,
     f::DeviceRadio800::In5},
    {f::DeviceRadio800::Input1, f::DeviceRadio800::Input2, f::DeviceRadio800::Input3,
     f::DeviceRadio800::Input4, f::DeviceRadio800::Input5}};

// Whether any channel of any device of the table is linked to input n.
bool anyLinked(const DataSet& devices, const Channels& ch, int n) {
  if (RowSet* rows = devices.rows())
    for (size_t i = 0; i < rows->size(); ++i)
      for (int f : ch.in)
        if (isInt(rows->at(i)->get(f), n)) return true;
  return false;
}

// The device tables are scanned by channel through their stored rows; the cursor is only
// moved onto rows that are linked to the input, so that a table of 64 or 120 unlinked devices
// costs a few comparisons instead of five re-orderings per written input name. Afterwards the
// table is back in `_ID` order without a range, as ordering it by each channel would leave it.
void restoreIdOrder(DataSet& t) {
  if (!t.isPrimaryOrder() || t.hasRange()) t.resetOrder();
}

class Rules {
public:
  Rules(DataModule& dm, Prompter& prompter) : dm_(dm), prompter_(prompter) {}

  void install(const std::shared_ptr<Rules>& self) {
    auto on = [&](Ds d, int field, void (Rules::*rule)(DataSet&, int)) {
      // Each hook holds the rules: they live as long as the tables that call them.
      dm_[d].behaviour().changeRules[field] = [self, rule](DataSet& t, int f) {
        ((*self).*rule)(t, f);
      };
    };
    namespace I = f::Ingressi;
    for (int f : {I::Nome, I::Msg1, I::Msg2, I::Msg3, I::Msg4, I::Msg5})
      on(Ds::Ingressi, f, &Rules::inputNameChange);
    on(Ds::Ingressi, I::TipoIngresso, &Rules::inputTypeChange);
    on(Ds::Ingressi, I::FuncIngresso, &Rules::inputFunctionChange);
    on(Ds::Ingressi, I::LinkUser, &Rules::inputLinkUserChange);
    on(Ds::ExpIngressi, f::ExpIngressi::Enable, &Rules::inputExpansionEnableChange);
    on(Ds::Uscite, f::Uscite::FunzioneUscita, &Rules::outputFunctionChange);
    on(Ds::Uscite, f::Uscite::PulseDuration, &Rules::pulseChange);
    on(Ds::Uscite, f::Uscite::PulseDelay, &Rules::pulseChange);
    on(Ds::Utenti, f::Utenti::Codice, &Rules::userCodeChange);
    on(Ds::Utenti, f::Utenti::Nome, &Rules::userNameChange);
    on(Ds::Messaggi, f::Messaggi::Messaggio, &Rules::wordChange);
    on(Ds::Time_Timers, f::Time_Timers::Ora, &Rules::timerTimeChange);
    on(Ds::Time_Esclusione_Data, f::Time_Esclusione_Data::Data1, &Rules::holidayDateChange);
    on(Ds::Time_Esclusione_Data, f::Time_Esclusione_Data::Data2, &Rules::holidayDateChange);

    emptiesFirst(Ds::Uscite, {Ds::InLink, Ds::UserLink});
    emptiesFirst(Ds::Prese, {Ds::Leds});
    emptiesFirst(Ds::Parziali, {Ds::Zone});
    emptiesFirst(Ds::Group, {Ds::Partial});
    emptiesFirst(Ds::Time_Day, {Ds::Time_Timers});
    emptiesFirst(Ds::Time_Timers, {Ds::Time_Utenti, Ds::Time_Parziali, Ds::Time_Uscite});
  }

private:
  // ---- Inputs

  // An input's name or one of its message words was written: its copies in the radio zone
  // list, the 433 MHz device channels linked to it and its Contact-ID event follow.
  void inputNameChange(DataSet& in, int) {
    namespace I = f::Ingressi;
    const int n = in.asInt(I::ID);
    // An input without a number is linked to nothing. (Number 0 would otherwise rename the
    // radio zone list's row 0, every unlinked device channel and Contact-ID system event 28.)
    if (n < 1) return;
    const QString name = in.asString(I::Nome);
    DataSet& zones = dm_[Ds::ZoneRadio];
    DataSet& devices = dm_[Ds::DeviceRadio];
    ControlsOff off{&in, &zones, &devices};

    if (const std::vector<Row*> rows = rowsWithId(zones.rows(), n); !rows.empty()) {
      zones.checkBrowseMode();
      const int rec = zones.recNo();
      if (gotoRow(zones, rows.front())) {
        zones.setString(f::ZoneRadio::Nome, name);
        postIfEditing(zones);
      }
      zones.setRecNo(rec);
    }

    relinkChannels(devices, kChannels433, n, name);

    DataSet& events = dm_[Ds::ContactID_Eventi];
    if (events.state() == DataSetState::Browse && events.recordCount() >= n + 28) {
      const int rec = events.recNo();
      events.setRecNo(n + 28);
      events.setString(f::ContactID_Eventi::Nome, name + QLatin1Char(' ') + in.asString(I::Msg1) +
                                                      QLatin1Char(' ') + in.asString(I::Msg2) +
                                                      QLatin1Char(' ') + in.asString(I::Msg3) +
                                                      QLatin1Char(' ') + in.asString(I::Msg4));
      events.setRecNo(rec);
      postIfEditing(events);
    }
  }

  // Writes the input's name into every channel of the device table linked to input n.
  void relinkChannels(DataSet& devices, const Channels& ch, int n, const QString& name) {
    if (!anyLinked(devices, ch, n)) {
      restoreIdOrder(devices);
      return;
    }
    devices.checkBrowseMode();
    const int rec = devices.recNo();
    for (int c = 0; c < 5; ++c)
      for (Row* r : rowsWhere(devices, ch.in[c], n))
        if (gotoRow(devices, r)) {
          devices.setString(ch.input[c], name);
          devices.setInt(ch.in[c], n);
          postIfEditing(devices);
        }
    restoreIdOrder(devices);
    devices.setRecNo(rec);
  }

  // Clears every channel of the device table linked to input n.
  void unlinkChannels(DataSet& devices, const Channels& ch, int n) {
    if (!anyLinked(devices, ch, n)) {
      restoreIdOrder(devices);
      return;
    }
    for (int c = 0; c < 5; ++c)
      for (Row* r : rowsWhere(devices, ch.in[c], n))
        if (gotoRow(devices, r)) {
          devices.setString(ch.input[c], QString());
          devices.setInt(ch.in[c], 0);
          postIfEditing(devices);
        }
    restoreIdOrder(devices);
  }

  // An input's wiring type was written: a "Radio" input is listed in the radio zone list,
  // any other is taken off it; either way the input is unlinked from every radio channel.
  void inputTypeChange(DataSet& in, int) {
    namespace I = f::Ingressi;
    const int n = in.asInt(I::ID);
    if (n < 1) return; // see inputNameChange
    DataSet& zones = dm_[Ds::ZoneRadio];
    if (zones.recordCount() > 0) {
      zones.checkBrowseMode();
      const std::vector<Row*> rows = rowsWithId(zones.rows(), n);
      if (in.asString(I::TipoIngresso) == lists::inputTypes().names.at(3)) { // "Radio"
        if (rows.empty()) {
          zones.append();
          zones.setInt(f::ZoneRadio::ID, n);
          zones.setString(f::ZoneRadio::Nome, in.asString(I::Nome));
          postIfEditing(zones);
        }
      } else if (!rows.empty() && gotoRow(zones, rows.front())) {
        zones.deleteRecord();
      }
    }
    DataSet& d433 = dm_[Ds::DeviceRadio];
    if (d433.recordCount() > 0) unlinkChannels(d433, kChannels433, n);
    DataSet& d868 = dm_[Ds::DeviceRadio800];
    if (d868.recordCount() > 0) unlinkChannels(d868, kChannels868, n);
  }

  // The on/off functions enable the input's area columns.
  void inputFunctionChange(DataSet& in, int) {
    const QString fn = in.asString(f::Ingressi::FuncIngresso);
    const ValueList& names = lists::inputFunctions().names;
    const bool onOff = fn == names.at(7) || fn == names.at(8) || fn == names.at(9);
    in.setBool(f::Ingressi::EnablePzX, onOff);
  }

  // The user picker puts the users table on the chosen user before writing the name.
  void inputLinkUserChange(DataSet& in, int) {
    in.setInt(f::Ingressi::LinkUserID, dm_[Ds::Utenti].asInt(f::Utenti::ID));
  }

  // An input expansion was switched on or off: the on-board inputs whose wiring the smaller
  // models cannot keep any more become "Non Configurato".
  void inputExpansionEnableChange(DataSet&, int) {
    struct Span {
      int first, last;
      const ValueList* allowed;
    };
    std::array<Span, 2> spans;
    switch (getSystemType(dm_)) {
    case 1:
    case 4:
      spans = {Span{1, 4, &lists::inputTypesNoDoubling()},
               Span{5, 12, &lists::radioOnlyInputTypes()}};
      break;
    case 2:
    case 5:
      spans = {Span{1, 8, &lists::inputTypesNoDoubling()},
               Span{9, 24, &lists::radioOnlyInputTypes()}};
      break;
    default:
      return;
    }
    DataSet& inputs = dm_[Ds::Ingressi];
    inputs.checkBrowseMode();
    const int rec = inputs.recNo();
    const QString none = lists::inputTypes().names.at(0);
    for (const Span& s : spans)
      for (int pos = s.first; pos <= s.last && pos <= inputs.recordCount(); ++pos) {
        inputs.setRecNo(pos);
        if (!s.allowed->contains(inputs.asString(f::Ingressi::TipoIngresso))) {
          inputs.setString(f::Ingressi::TipoIngresso, none);
          postIfEditing(inputs);
        }
      }
    inputs.setRecNo(rec);
  }

  // ---- Outputs

  void outputFunctionChange(DataSet& out, int) {
    const QString fn = out.asString(f::Uscite::FunzioneUscita);
    const ValueList& names = lists::outputFunctionsAll().names;
    out.setBool(f::Uscite::EnableAssociaTelx, fn == names.at(2) || fn == names.at(24));
  }

  void pulseChange(DataSet& out, int field) {
    const QString text = out.asString(field);
    const QString fixed = rules::normalisePulse(text, separators().time);
    if (fixed != text) out.setString(field, fixed);
  }

  // ---- Users

  void userCodeChange(DataSet& users, int) {
    namespace U = f::Utenti;
    if (users.state() == DataSetState::Insert || dm_.schedulerFlags().busy) return;
    const QString code = users.asString(U::Codice);
    if (code.isEmpty() || code == QLatin1String("------") || code == QLatin1String("----"))
      return; // placeholders: no real code, nothing to compare
    const int self = users.recNo();
    if (const RowSet* rows = users.rows()) {
      // The users numbered 1 to the user count, in number order: the first row of each number.
      const int count = static_cast<int>(rows->size());
      for (int k = 1; k <= count; ++k) {
        const size_t p = rows->lowerBound(qint32(k));
        if (p >= rows->size() || !isInt(rows->key(rows->at(p)), k)) continue;
        if (k != self && storedText(rows->at(p)->get(U::Codice)) == code) {
          prompter_.warning(rules::duplicateCodeWarning());
          break;
        }
      }
    }
    const DataSet& master = dm_.master();
    if (code == master.asString(f::Velmora::PswInstallatore) ||
        code == master.asString(f::Velmora::PswReset))
      prompter_.warning(rules::systemCodeWarning());
  }

  // A user's new name follows into the user lists of the outputs, the linked user of the
  // inputs and the user lists of the timer bands.
  void userNameChange(DataSet& users, int) {
    const int id = users.asInt(f::Utenti::ID);
    const QString name = users.asString(f::Utenti::Nome);
    renameOutputLinks(id, name);
    if (id < 1) return; // a user without a number is nobody's linked user
    renameInputLinks(id, name);
    renameTimerUsers(id, name);
  }

  void renameOutputLinks(int id, const QString& name) {
    DataSet& outputs = dm_[Ds::Uscite];
    DataSet& links = dm_[Ds::UserLink];
    RowSet* outRows = outputs.rows();
    if (!outRows) return;
    int rec = -1;
    for (size_t i = 0; i < outRows->size(); ++i) {
      Row* out = outRows->at(i);
      const std::vector<Row*> linked = rowsWithId(&out->child(f::Uscite::Uscita_Utente), id);
      if (linked.empty()) continue;
      if (rec < 0) {
        outputs.checkBrowseMode();
        rec = outputs.recNo();
      }
      if (gotoRow(outputs, out) && gotoRow(links, linked.front())) {
        links.setString(f::UserLink::Nome, name);
        postIfEditing(links);
      }
    }
    if (rec >= 0) outputs.setRecNo(rec);
  }

  // The inputs keep the name of their linked user beside its number. One pass over the stored
  // inputs; the names are written into the rows themselves, so no cursor moves and the link
  // rule (which would take the number from the users' current row) does not run again.
  void renameInputLinks(int id, const QString& name) {
    DataSet& inputs = dm_[Ds::Ingressi];
    RowSet* rows = inputs.rows();
    if (!rows) return;
    const WideText text = fitted(inputs, f::Ingressi::LinkUser, name);
    for (size_t i = 0; i < rows->size(); ++i) {
      Row* r = rows->at(i);
      if (isInt(r->get(f::Ingressi::LinkUserID), id))
        writeCopy(inputs, *rows, r, f::Ingressi::LinkUser, text);
    }
  }

  // Every timer band of every day lists every user by number and name; the number is the
  // index key there, so each band costs one lookup. The bands share one copy of the text.
  void renameTimerUsers(int id, const QString& name) {
    DataSet& timerUsers = dm_[Ds::Time_Utenti];
    RowSet* days = dm_[Ds::Time_Day].rows();
    if (!days) return;
    const WideText text = fitted(timerUsers, f::Time_Utenti::Nome, name);
    for (size_t d = 0; d < days->size(); ++d) {
      RowSet& bands = days->at(d)->child(f::Time_Day::TTimers);
      for (size_t b = 0; b < bands.size(); ++b) {
        RowSet& users = bands.at(b)->child(f::Time_Timers::TUtenti);
        for (Row* r : rowsWithId(&users, id))
          writeCopy(timerUsers, users, r, f::Time_Utenti::Nome, text);
      }
    }
  }

  // The name as the field can hold it.
  static WideText fitted(const DataSet& t, int field, const QString& name) {
    return WideText(name.left(t.def().fields[field].size));
  }

  // Stores a copied name in a stored row of `cursor`'s table without moving the cursor and
  // without running the field's change rule. When the cursor is editing that very row the name
  // goes into its edit buffer instead, so that posting the edit does not bring the old name
  // back. Rows that already hold the name are left alone.
  static void writeCopy(DataSet& cursor, RowSet& rows, Row* r, int field, const WideText& text) {
    const QString& name = text.node() ? text.node()->text : emptyText();
    if (cursor.state() == DataSetState::Edit && cursor.currentRow() == r) {
      if (cursor.asString(field) != name) cursor.setValueQuiet(field, name);
      return;
    }
    if ((r->isNull(field) ? emptyText() : r->wideText(field)) == name) return;
    r->setText(field, text);
    rows.touch();
    cursor.noteWrite();
  }

  static const QString& emptyText() {
    static const QString empty;
    return empty;
  }

  // ---- Vocabulary

  // A vocabulary word was written: message words 1 to 4 of the inputs, outputs, areas and
  // groups that chose it take the new text. The stored index fields find them; a null index
  // reads as word 0.
  void wordChange(DataSet& words, int) {
    const int w = words.asInt(f::Messaggi::ID);
    const QString word = words.asString(f::Messaggi::Messaggio);
    namespace I = f::Ingressi;
    namespace O = f::Uscite;
    namespace P = f::Parziali;
    namespace G = f::Group;
    rewriteWord(dm_[Ds::Ingressi], {I::IMsg1, I::IMsg2, I::IMsg3, I::IMsg4},
                {I::Msg1, I::Msg2, I::Msg3, I::Msg4}, w, word);
    rewriteWord(dm_[Ds::Uscite], {O::IMsg1, O::IMsg2, O::IMsg3, O::IMsg4},
                {O::Msg1, O::Msg2, O::Msg3, O::Msg4}, w, word);
    rewriteWord(dm_[Ds::Parziali], {P::IMsg1, P::IMsg2, P::IMsg3, P::IMsg4},
                {P::Msg1, P::Msg2, P::Msg3, P::Msg4}, w, word);
    rewriteWord(dm_[Ds::Group], {G::IMsg1, G::IMsg2, G::IMsg3, G::IMsg4},
                {G::Msg1, G::Msg2, G::Msg3, G::Msg4}, w, word);
    dm_.schedulerFlags().messagesList = false;
  }

  void rewriteWord(DataSet& t, std::array<int, 4> index, std::array<int, 4> text, int w,
                   const QString& word) {
    RowSet* rows = t.rows();
    if (!rows) return;
    std::vector<Row*> hits;
    for (size_t i = 0; i < rows->size(); ++i) {
      Row* r = rows->at(i);
      for (int k = 0; k < 4; ++k)
        if (isInt(r->get(index[k]), w)) {
          hits.push_back(r);
          break;
        }
    }
    if (hits.empty()) return;
    ControlsOff off{&t};
    t.checkBrowseMode();
    const int rec = t.recNo();
    for (Row* r : hits) {
      if (!gotoRow(t, r)) continue;
      for (int k = 0; k < 4; ++k)
        if (isInt(t.value(index[k]), w)) {
          t.setString(text[k], word);
          postIfEditing(t);
        }
    }
    t.setRecNo(rec);
  }

  // ---- Timers

  void timerTimeChange(DataSet& timers, int field) {
    const QString text = timers.asString(field);
    const QString fixed = rules::normaliseTimerTime(text, separators().time);
    if (fixed != text) timers.setString(field, fixed);
  }

  void holidayDateChange(DataSet& periods, int field) {
    const QString text = periods.asString(field);
    const QString fixed = rules::normaliseDayMonth(text, separators().date);
    if (fixed != text) periods.setString(field, fixed);
  }

  // ---- Delete rules

  // Before a row of `parent` goes, its nested tables are emptied through their cursors (so
  // the deeper delete rules run in turn). For a cloned cursor, whose row the data module's
  // child cursors do not follow, the nested rows simply go with the row.
  void emptiesFirst(Ds parent, std::vector<Ds> children) {
    DataModule* dm = &dm_;
    dm_[parent].behaviour().beforeDelete = [dm, parent, children](DataSet& t) {
      if (&t != &(*dm)[parent]) return true;
      for (Ds c : children) (*dm)[c].deleteAll();
      return true;
    };
  }

  DataModule& dm_;
  Prompter& prompter_;
};

} // namespace

namespace rules {

QString duplicateCodeWarning() {
  return QCoreApplication::translate("RuleWarnings",
                                     "Attenzione più utenti hanno password identiche");
}

QString systemCodeWarning() {
  return QCoreApplication::translate("RuleWarnings",
                                     "Attenzione uno o più utenti hanno Password identica\r\n"
                                     "alla password Reset Chiamate o Password Installatore");
}

} // namespace rules

void installRules(DataModule& dm, Prompter& prompter) {
  auto rules = std::make_shared<Rules>(dm, prompter);
  rules->install(rules);
  installInsertLimits(dm);
}

} // namespace velmora::model
