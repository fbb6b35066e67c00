#include "valuecheck.h"

#include "engine/cp1252.h"
#include "schema_data.h"
#include "valuelists.h"

#include <QHash>

#include <optional>

namespace velmora::model {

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
  enum Kind { Texts, Position, OutputFunctions, OutputConditions } kind = Texts;
  QStringList items;
};

using Key = std::pair<int, int>; // table, field

class ChoiceTable {
public:
  ChoiceTable() {
    using L = QStringList;
    using lists::adaptationTexts, lists::hexByteTexts, lists::numberTexts, lists::tenthsTexts;
    const Ds in = Ds::Ingressi, pv = Ds::ParVari, m = Ds::Velmora, d = Ds::DeviceRadio800;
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

  const Choices* find(Ds table, int field) const {
    auto it = table_.constFind(Key{int(table), field});
    return it == table_.constEnd() ? nullptr : &*it;
  }

  static const ChoiceTable& instance() {
    static const ChoiceTable table;
    return table;
  }

private:
  void add(Ds table, const QByteArray& field, QStringList items,
           Choices::Kind kind = Choices::Texts) {
    const int f = findField(datasetDef(table), QString::fromLatin1(field));
    Q_ASSERT(f >= 0);
    if (f >= 0) table_.insert(Key{int(table), f}, Choices{kind, std::move(items)});
  }
  QHash<Key, Choices> table_;
};

QString choiceFault(const Choices& c, const Value& value, int systemType) {
  QString text;
  if (const qint32* n = std::get_if<qint32>(&value)) {
    if (c.kind == Choices::Position) {
      if (*n >= 0 && *n < c.items.size()) return QString();
      return QStringLiteral("%1 is outside 0..%2 (%3)")
          .arg(*n)
          .arg(c.items.size() - 1)
          .arg(c.items.join(QStringLiteral(", ")));
    }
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
    return QStringLiteral("%1 is not one of %2..%3").arg(text, items.first(), items.last());
  QStringList shown = items.mid(0, 8);
  if (items.size() > 8) shown << QStringLiteral("...");
  return QStringLiteral("\"%1\" is not one of: %2").arg(text, shown.join(QStringLiteral(", ")));
}

} // namespace

// ---- Input masks

InputMask::InputMask(const QString& mask) {
  const QString pattern = mask.section(QLatin1Char(';'), 0, 0);
  code_ = !pattern.isEmpty();
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    code_ = code_ && c == QLatin1Char('9');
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
    case '>':
      upper_ = true;
      break;
    case '<':
    case '!':
      break;
    case '\\':
      if (i + 1 < pattern.size()) literals_ += pattern[++i];
      break;
    default:
      literals_ += c;
    }
  }
}

bool InputMask::allowed(QChar c) const {
  if (any_ || c == QLatin1Char(' ')) return true;
  if (digits_ && c.isDigit() && c.unicode() <= '9') return true;
  if (signs_ && (c == QLatin1Char('+') || c == QLatin1Char('-'))) return true;
  if (alnum_ && c.isLetterOrNumber()) return true;
  if (letters_ && c.isLetter()) return true;
  return literals_.contains(c);
}

QString InputMask::fault(const QString& text) const {
  // A code is the panel's slot of digits, '-' where a place is unused ("------" is a user
  // without a code), of the length the panel's codes have.
  if (code_) {
    for (const QChar c : text)
      if (!(c.unicode() >= '0' && c.unicode() <= '9') && c != QLatin1Char('-'))
        return QStringLiteral("the character '%1' is not allowed in a code").arg(c);
    if (!text.isEmpty() && text.size() != 4 && text.size() != 6)
      return QStringLiteral("a code has 4 or 6 digits");
    return QString();
  }
  for (const QChar c : text)
    if (!allowed(c)) return QStringLiteral("the character '%1' is not allowed here").arg(c);
  if (upper_ && text != text.toUpper()) return QStringLiteral("letters must be upper case");
  return QString();
}

QString valueFault(Ds table, int field, const Value& value, int systemType) {
  const DatasetDef& def = datasetDef(table);
  if (field < 0 || field >= def.fieldCount || isNull(value)) return QString();
  const FieldDef& fd = def.fields[field];
  if (const qint32* n = std::get_if<qint32>(&value); n && fd.hasRange) {
    if (*n < fd.rangeLo || *n > fd.rangeHi)
      return QStringLiteral("%1 is outside %2..%3").arg(*n).arg(fd.rangeLo).arg(fd.rangeHi);
  }
  QString text;
  if (const QString* s = std::get_if<QString>(&value))
    text = *s;
  else if (const QByteArray* b = std::get_if<QByteArray>(&value))
    text = fromCp1252(*b);
  if (fd.type == FieldType::WideString || fd.type == FieldType::String) {
    if (fd.size > 0 && text.size() > fd.size)
      return QStringLiteral("text longer than %1 characters").arg(fd.size);
    if (fd.mask) {
      const QString why = InputMask(QString::fromLatin1(fd.mask)).fault(text);
      if (!why.isEmpty()) return why;
    }
  }
  if (const Choices* c = ChoiceTable::instance().find(table, field))
    return choiceFault(*c, value, systemType);
  return QString();
}

QString textFault(Ds table, int field, const QString& text, int systemType) {
  const DatasetDef& def = datasetDef(table);
  if (field < 0 || field >= def.fieldCount) return QString();
  switch (def.fields[field].type) {
  case FieldType::Integer: {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || text.trimmed().isEmpty()) return QString(); // the table tells it is no number
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
      return QStringLiteral("%1 is not a 32-bit integer").arg(n);
    return valueFault(table, field, Value(qint32(n)), systemType);
  }
  case FieldType::WideString:
  case FieldType::String:
  case FieldType::Memo:
    return valueFault(table, field, Value(text), systemType);
  default:
    return QString();
  }
}

} // namespace velmora::model
