/*
 * Finds what is wrong with a value for one field of one table, as a sentence, or an empty string
 * when nothing is. valueFault checks, in turn, the numeric range of the field definition, the text
 * length, the digit slot of a code, the input mask and finally the choice list a window offers for
 * the field. textFault first parses typed text by field type and then hands it to valueFault. The
 * choice lists live in ChoiceTable, built once on first use and keyed by table and field index.
 * Wording::Window gives Italian sentences for the person and Terminal gives short English ones,
 * with ValueContext carrying the wording, the system type and the code length.
 */
#include "valuecheck.h"

#include "engine/cp1252.h"
#include "fields.h"
#include "models.h"
#include "schema_data.h"
#include "valuelists.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace velmora::model {

using engine::DataSet;
using engine::DatasetDef;
using engine::FieldDef;
using engine::FieldType;
using engine::findField;
using engine::fromCp1252;
using engine::isNull;
using engine::Value;

namespace {

// ---- The choices the window offers for a field.

// How a field's choices are read: the texts of a fixed list, the position in a list (the field
// stores the index), or the output functions or conditions of the installation's system type.
struct Choices {
  // Texts compares the value's text with items; Position takes a number as an index into items;
  // OutputFunctions and OutputConditions keep items empty and fetch the list for the
  // installation's system type at check time.
  enum Kind { Texts, Position, OutputFunctions, OutputConditions } kind = Texts;
  QStringList items;
};

using Key = std::pair<int, int>; // table, field

// Maps a table and field index to the choices of that field; it is filled only in its constructor
// and read through instance().
class ChoiceTable {
public:
  ChoiceTable() {
    using L = QStringList;
    using lists::adaptationTexts, lists::hexByteTexts, lists::numberTexts, lists::tenthsTexts;
    const Ds in = Ds::Ingressi, pv = Ds::ParVari, m = Ds::Velmora, d = Ds::DeviceRadio800;
    // add() resolves field names to indices; the loops below register numbered fields, such as
    // _TipoChiamataTel1 to _TipoChiamataTel8.
    add(Ds::Utenti, "_TipolUtenti", lists::userTypes().items());
    add(Ds::Utenti, "_FPT_Ins", hexByteTexts());
    add(Ds::Utenti, "_FPT_Dis", hexByteTexts());
    add(in, "_TipoIngresso", lists::inputTypes().names.items());
    add(in, "_FuncIngresso", lists::inputFunctions().names.items());
    add(in, "_AttSirIngresso", lists::sirenChoices().names.items());
    add(in, "_ImpulsiIngresso", lists::alarmPulseCounts().items());
    add(in, "_TimeInIngresso", lists::entryTimes().items());
    add(in, "_TipoNc", lists::contactKinds().names.items());
    add(in, "_CicliEsclusione", lists::exclusionCycles().items());
    for (int i = 1; i <= 8; ++i)
      add(in, QByteArray("_TipoChiamataTel") + QByteArray::number(i), lists::callTypes().items());
    add(in, "_FPT_AllZona", hexByteTexts());
    add(in, "_FPT_RipAllZona", hexByteTexts());
    add(in, "_FPT_CodEscZona", hexByteTexts());
    add(Ds::Adattamento, "_Adattamento", adaptationTexts());
    // No fixed items here: the list depends on the system type, and choiceFault fetches it.
    add(Ds::Uscite, "_FunzioneUscita", {}, Choices::OutputFunctions);
    add(Ds::Uscite, "_CondFunzionamento", {}, Choices::OutputConditions);
    add(Ds::Uscite, "_Polarita", lists::polarity().names.items());
    add(Ds::ExpGSM, "_GSM_NetworkType", L{"OFF", "RUSKAGPRS", "RUSKA3G"});
    add(pv, "_NumTentativiChiamate", numberTexts(0, 9));
    add(pv, "_RipetizioneMessaggio", numberTexts(0, 9));
    add(pv, "_SquilliRisposta", numberTexts(0, 10));
    add(pv, "_CicliSirena", numberTexts(0, 32));
    add(pv, "_Sqk_Time", tenthsTexts(20));
    add(pv, "_CicliAutoesc", numberTexts(0, 10));
    add(pv, "_LifeTestDay", numberTexts(0, 10));
    add(pv, "_LifeTestHour", numberTexts(0, 23));
    add(pv, "_LifeTestHourStart", numberTexts(0, 23));
    // _IDC_AmpImpulso is offered as 0..3 but a new installation holds 40: not checked.
    add(pv, "_IDC_NumTentativi", numberTexts(0, 10));
    add(d, "_RemCrt_Sensibility", numberTexts(0, 15));
    add(d, "_RemCrt_Switch", numberTexts(0, 32));
    for (int k = 1; k <= 4; ++k) {
      add(d, QByteArray("_RemCrt_ONOFF_OUT") + QByteArray::number(k), numberTexts(0, 3));
      add(d, QByteArray("_RemCrt_ONOFF_PRG") + QByteArray::number(k), numberTexts(0, 2));
    }
    for (int i = 1; i <= 8; ++i)
      add(Ds::Eventi_Sistema, QByteArray("_Tel") + QByteArray::number(i),
          lists::callTypes().items());
    add(Ds::FPT, "_Code", hexByteTexts());
    add(Ds::ContactID, "_FPT_Cod", L{"CONTACT ID", "ADEMCO(4+2)", "SIA FSK"});
    add(Ds::ContactID_Eventi, "_CodiceIDC", numberTexts(100, 999));
    add(Ds::Time_Utenti, "_OnOff", lists::enableChoices().items());
    add(Ds::Time_Parziali, "_OnOff", lists::activationChoices().items());
    add(Ds::Time_Uscite, "_OnOff", lists::activationChoices().items());
    add(m, "_Timer_TempoPreavviso", numberTexts(0, 5));
    add(m, "_PSTN_PauseRingB", lists::ringBackPauses().items());
    add(m, "_PSTN_SkypSegretery", numberTexts(0, 10));
    add(m, "_PSTN_CallDelay", lists::callDelays().items());
    // Position kind: the field stores 0 for TCP and 1 for UDP.
    add(m, "_Net_GPRS_IP1Proto", L{"TCP", "UDP"}, Choices::Position);
    add(m, "_Net_GPRS_IP2Proto", L{"TCP", "UDP"}, Choices::Position);
    add(m, "_Net_GPRS_Session_Timeout", numberTexts(20, 60));
    add(m, "_Net_GPRS_SetNetwork", L{"AUTO", "2G", "3G"});
    add(m, "_Net_ADEMCO_Codifica", L{"IT GPRS RX", "DC 09 CID", "DC 09 SIA"}, Choices::Position);
    for (int i = 1; i <= 4; ++i)
      add(m, QByteArray("_Net_Priority") + QByteArray::number(i), numberTexts(0, 4));
    add(m, "_PSTN_VoicePriority", lists::vectorPriorities().items());
    add(m, "_PSTN_ContactIdPriority", lists::vectorPriorities().items());
  }

  // The pointer stays valid for the program's life, as the table is a static that nothing changes
  // after construction.
  const Choices* find(Ds table, int field) const {
    auto it = table_.constFind(Key{int(table), field});
    return it == table_.constEnd() ? nullptr : &*it;
  }

  static const ChoiceTable& instance() {
    // Built once, on the first call, through C++ function-local static initialisation.
    static const ChoiceTable table;
    return table;
  }

private:
  void add(Ds table, const QByteArray& field, QStringList items,
           Choices::Kind kind = Choices::Texts) {
    // A name missing from the dataset stops debug builds at the assertion; other builds leave that
    // field without choices.
    const int f = findField(datasetDef(table), QString::fromLatin1(field));
    Q_ASSERT(f >= 0);
    if (f >= 0) table_.insert(Key{int(table), f}, Choices{kind, std::move(items)});
  }
  QHash<Key, Choices> table_;
};

QString choiceFault(const Choices& c, const Value& value, int systemType, Wording wording) {
  const bool window = wording == Wording::Window;
  QString text;
  // Only 32-bit integers, texts and CP1252 byte strings are checked; any other kind of value
  // passes.
  if (const qint32* n = std::get_if<qint32>(&value)) {
    if (c.kind == Choices::Position) {
      // For example, items {"TCP", "UDP"} with the value 2 give "2 is outside 0..1 (TCP, UDP)".
      if (*n >= 0 && *n < c.items.size()) return QString();
      return (window ? QCoreApplication::translate("ValueFaults", "%1 non è tra 0 e %2 (%3)")
                     : QCoreApplication::translate("ValueFaults", "%1 is outside 0..%2 (%3)"))
          .arg(*n)
          .arg(c.items.size() - 1)
          .arg(c.items.join(QStringLiteral(", ")));
    }
    // Other kinds compare a number as its decimal text, so 5 matches the item "5" of a numberTexts
    // list.
    text = QString::number(*n);
  } else if (const QString* s = std::get_if<QString>(&value)) {
    text = *s;
  } else if (const QByteArray* b = std::get_if<QByteArray>(&value)) {
    text = fromCp1252(*b);
  } else {
    return QString();
  }
  const QStringList& items =
      c.kind == Choices::OutputFunctions    ? lists::outputFunctions(systemType).names.items()
      : c.kind == Choices::OutputConditions ? lists::outputConditions(systemType).names.items()
                                            : c.items;
  if (items.contains(text, Qt::CaseSensitive)) return QString();
  // Numbers are told as their range, words as the list they come from (a long list cut short).
  bool numeric = !items.isEmpty();
  for (const QString& i : items) {
    bool ok = false;
    i.toInt(&ok);
    numeric = numeric && ok;
  }
  if (numeric && items.size() > 2)
    return (window ? QCoreApplication::translate("ValueFaults",
                                                 "Il valore deve essere tra %2 e %3 (non %1)")
                   : QCoreApplication::translate("ValueFaults", "%1 is not one of %2..%3"))
        .arg(text, items.first(), items.last());
  // Other lists show at most their first eight items, followed by "..." when cut short.
  QStringList shown = items.mid(0, 8);
  if (items.size() > 8) shown << QStringLiteral("...");
  return (window ? QCoreApplication::translate("ValueFaults", "\"%1\" non è una delle scelte: %2")
                 : QCoreApplication::translate("ValueFaults", "\"%1\" is not one of: %2"))
      .arg(text, shown.join(QStringLiteral(", ")));
}

// The fault of a code of `length` digits (0: 4 or 6). No code at all is empty or all '-'; in
// four-digit installations the panel fills the two unused places with '-' ("1234--").
QString codeFault(const QString& text, int length, Wording wording) {
  // Empty, or all '-' up to six places, means no code and passes; a longer run of '-' is checked
  // like any other text.
  if (text.isEmpty() || text == QString(text.size(), QLatin1Char('-'))) {
    if (text.size() <= 6) return QString();
  }
  QString digits = text;
  // In a four-digit installation, "1234--" is checked as "1234".
  if (length == 4 && digits.size() == 6 && digits.endsWith(QStringLiteral("--"))) digits.chop(2);
  bool allDigits = true;
  for (const QChar c : digits) allDigits = allDigits && c.unicode() >= '0' && c.unicode() <= '9';
  const bool fits =
      length == 0 ? digits.size() == 4 || digits.size() == 6 : digits.size() == length;
  if (allDigits && fits) return QString();
  // The window only repeats the rule; the terminal names the first character that is neither a
  // digit nor '-', such as 'a' in "12a4", and otherwise gives the rule.
  if (wording == Wording::Window) return codeRule(length, wording);
  for (const QChar c : digits)
    if (!(c.unicode() >= '0' && c.unicode() <= '9') && c != QLatin1Char('-'))
      return QCoreApplication::translate("ValueFaults",
                                         "the character '%1' is not allowed in a code")
          .arg(c);
  return codeRule(length, wording);
}

} // namespace

// ---- Input masks

InputMask::InputMask(const QString& mask) {
  // Only the part before the first ';' is the pattern, so "999999;1;_" gives "999999".
  const QString pattern = mask.section(QLatin1Char(';'), 0, 0);
  // The flags add up over the whole pattern, not per position: a character is allowed when any
  // class the mask uses accepts it, so "999999" allows only digits and spaces.
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    switch (c.unicode()) {
    case '0':
    case '9':
      digits_ = true;
      break;
    case '#':
      digits_ = signs_ = true;
      break;
    case 'a':
    case 'A':
      alnum_ = true;
      break;
    case 'L':
    case 'l':
      letters_ = true;
      break;
    case 'C':
    case 'c':
      any_ = true;
      break;
    // '>' asks for upper case across the whole text; '<' and '!' add no rule here.
    case '>':
      upper_ = true;
      break;
    case '<':
    case '!':
      break;
    case '\\':
      // A backslash makes the next character a literal; a trailing backslash is dropped.
      if (i + 1 < pattern.size()) literals_ += pattern[++i];
      break;
    default:
      // Any other pattern character is a fixed separator and becomes an allowed character.
      literals_ += c;
    }
  }
}

bool InputMask::allowed(QChar c) const {
  // A space passes every mask, and any character passes a mask with 'C' or 'c'.
  if (any_ || c == QLatin1Char(' ')) return true;
  // The '9' bound keeps to ASCII digits, which isDigit alone would widen to digits of other
  // scripts.
  if (digits_ && c.isDigit() && c.unicode() <= '9') return true;
  if (signs_ && (c == QLatin1Char('+') || c == QLatin1Char('-'))) return true;
  if (alnum_ && c.isLetterOrNumber()) return true;
  if (letters_ && c.isLetter()) return true;
  return literals_.contains(c);
}

QString InputMask::fault(const QString& text) const {
  for (const QChar c : text)
    if (!allowed(c))
      return QCoreApplication::translate("ValueFaults", "the character '%1' is not allowed here")
          .arg(c);
  // Checked only after every character has passed, so a disallowed character is reported first.
  if (upper_ && text != text.toUpper())
    return QCoreApplication::translate("ValueFaults", "letters must be upper case");
  return QString();
}

int codeLengthOf(const DataModule& dm) {
  const DataSet& pv = dm[Ds::ParVari];
  // Lunghezza_codici 1 means four-digit codes; any other value, or no current ParVari row, gives
  // six.
  return pv.currentRow() && pv.asInt(f::ParVari::Lunghezza_codici) == 1 ? 4 : 6;
}

ValueContext valueContextOf(const DataModule& dm, Wording wording) {
  return ValueContext{getSystemType(dm), codeLengthOf(dm), wording};
}

bool followsCodeLength(Ds table, int field) {
  // Only the user code and the installer and reset codes follow the installation's code length;
  // the remote-management code does not.
  if (table == Ds::Utenti) return field == f::Utenti::Codice;
  return table == Ds::Velmora &&
         (field == f::Velmora::PswInstallatore || field == f::Velmora::PswReset);
}

QString codeRule(int codeLength, Wording wording) {
  if (wording == Wording::Window) {
    // Length 0 stands for either length, and "4 o di 6" fills the same sentence.
    const QString digits = codeLength == 0 ? QCoreApplication::translate("ValueFaults", "4 o di 6")
                                           : QString::number(codeLength);
    return QCoreApplication::translate("ValueFaults",
                                       "Il codice deve essere di %1 cifre (solo numeri da 0 a 9)")
        .arg(digits);
  }
  return codeLength == 0
             ? QCoreApplication::translate("ValueFaults", "a code has 4 or 6 digits")
             : QCoreApplication::translate("ValueFaults", "a code has %1 digits").arg(codeLength);
}

QString valueFault(Ds table, int field, const Value& value, const ValueContext& context) {
  const DatasetDef& def = datasetDef(table);
  // A field index outside the dataset, or a null value, gives no fault.
  if (field < 0 || field >= def.fieldCount || isNull(value)) return QString();
  const FieldDef& fd = def.fields[field];
  const bool window = context.wording == Wording::Window;
  // The definition's range applies to numbers only; a number within it still goes on to the choice
  // list.
  if (const qint32* n = std::get_if<qint32>(&value); n && fd.hasRange) {
    if (*n < fd.rangeLo || *n > fd.rangeHi)
      return (window ? QCoreApplication::translate("ValueFaults",
                                                   "Il valore deve essere tra %2 e %3 (non %1)")
                     : QCoreApplication::translate("ValueFaults", "%1 is outside %2..%3"))
          .arg(*n)
          .arg(fd.rangeLo)
          .arg(fd.rangeHi);
  }
  QString text;
  if (const QString* s = std::get_if<QString>(&value))
    text = *s;
  else if (const QByteArray* b = std::get_if<QByteArray>(&value))
    text = fromCp1252(*b);
  if (fd.type == FieldType::WideString || fd.type == FieldType::String) {
    // A code: the panel's slot of digits, of the installation's code length.
    const bool code =
        followsCodeLength(table, field) || (fd.mask && qstrcmp(fd.mask, "999999;1;_") == 0);
    // In window wording an over-long code skips this message and gets codeFault's rule instead.
    if (fd.size > 0 && text.size() > fd.size && !(code && window)) {
      if (!window)
        return QCoreApplication::translate("ValueFaults", "text longer than %1 characters")
            .arg(fd.size);
      return QCoreApplication::translate("ValueFaults",
                                         "Il testo può avere al massimo %1 caratteri (ne ha %2)")
          .arg(fd.size)
          .arg(text.size());
    }
    // Codes return here, so their masks and any choice list are not consulted.
    if (code)
      return codeFault(text, followsCodeLength(table, field) ? context.codeLength : 0,
                       context.wording);
    if (fd.mask) {
      const QString why = InputMask(QString::fromLatin1(fd.mask)).fault(text);
      if (!why.isEmpty()) {
        // The terminal uses InputMask's English text; the window rebuilds the same two cases in
        // Italian: the first disallowed character, or else the upper-case rule.
        if (!window) return why;
        for (const QChar c : text)
          if (!InputMask(QString::fromLatin1(fd.mask)).allowed(c))
            return QCoreApplication::translate("ValueFaults",
                                               "Il carattere '%1' non è ammesso in questo campo")
                .arg(c);
        return QCoreApplication::translate("ValueFaults", "Sono ammesse solo lettere maiuscole");
      }
    }
  }
  // Reached by numbers, by strings that passed the checks above and by fields of any other type.
  if (const Choices* c = ChoiceTable::instance().find(table, field))
    return choiceFault(*c, value, context.systemType, context.wording);
  return QString();
}

// Both shorthand overloads use terminal wording and code length 0, so a code that follows the
// installation's length accepts 4 or 6 digits.
QString valueFault(Ds table, int field, const Value& value, int systemType) {
  return valueFault(table, field, value, ValueContext{systemType, 0, Wording::Terminal});
}

QString textFault(Ds table, int field, const QString& text, int systemType) {
  return textFault(table, field, text, ValueContext{systemType, 0, Wording::Terminal});
}

QString textFault(Ds table, int field, const QString& text, const ValueContext& context) {
  const DatasetDef& def = datasetDef(table);
  if (field < 0 || field >= def.fieldCount) return QString();
  switch (def.fields[field].type) {
  case FieldType::Integer: {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || text.trimmed().isEmpty()) return QString(); // the table tells it is no number
    // A number outside qint32, such as "3000000000", is reported as such before the range and
    // choices are checked.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
      return QCoreApplication::translate("ValueFaults", "%1 is not a 32-bit integer").arg(n);
    return valueFault(table, field, Value(qint32(n)), context);
  }
  case FieldType::WideString:
  case FieldType::String:
  case FieldType::Memo:
    // Memo text goes through the same checks but skips the length, code and mask part, which only
    // String and WideString take.
    return valueFault(table, field, Value(text), context);
  default:
    // Other field types get no check from typed text.
    return QString();
  }
}

} // namespace velmora::model
