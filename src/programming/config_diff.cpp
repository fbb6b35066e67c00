/*
 * Compares two installations field by field, and decides for each table field the main-window page
 * that shows it and whether the panel holds or sets it. Placement is built once, on first use,
 * from kTablePage and three included lists, and it answers pageOfField, panelHolds and panelSets.
 * Walker descends from the master rows through their nested row sets, pairs child rows by key, and
 * appends one FieldDifference per differing field or one-sided record. diffInstallations orders
 * that list by page and table. The remaining functions render a difference as texts or JSON, run a
 * full comparison of two packets, or copy an installation.
 */
#include "config_diff.h"

#include "model/catalogueio.h"
#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/schema_data.h"

#include "engine/printable.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>

namespace velmora::programming {

using engine::Row;
using engine::RowSet;
using model::Ds;

namespace {

// The index in this array is the page number. The captions are kept as untranslated Latin-1 source
// texts, which mainPageName returns and shownPageName translates in the "MainPage" context.
const char* const kPageNames[kMainPageCount] = {QT_TRANSLATE_NOOP("MainPage", "UTENTI"),
                                                QT_TRANSLATE_NOOP("MainPage", "ZONE"),
                                                QT_TRANSLATE_NOOP("MainPage", "USCITE"),
                                                QT_TRANSLATE_NOOP("MainPage", "PERIFERICHE"),
                                                QT_TRANSLATE_NOOP("MainPage", "TELEFONI"),
                                                QT_TRANSLATE_NOOP("MainPage", "PARAMETRI VARI"),
                                                QT_TRANSLATE_NOOP("MainPage", "AREE"),
                                                QT_TRANSLATE_NOOP("MainPage", "GRUPPI"),
                                                QT_TRANSLATE_NOOP("MainPage", "WIRELESS"),
                                                QT_TRANSLATE_NOOP("MainPage", "EVENTI DI SISTEMA"),
                                                QT_TRANSLATE_NOOP("MainPage", "ADEMCO"),
                                                QT_TRANSLATE_NOOP("MainPage", "TIMERS"),
                                                QT_TRANSLATE_NOOP("MainPage", "BLOCCO INSERIMENTO"),
                                                QT_TRANSLATE_NOOP("MainPage", "TEST"),
                                                QT_TRANSLATE_NOOP("MainPage", "PSTN"),
                                                QT_TRANSLATE_NOOP("MainPage", "EVENTI"),
                                                QT_TRANSLATE_NOOP("MainPage", "PARAMETRI DI RETE"),
                                                QT_TRANSLATE_NOOP("MainPage", "EDITA VOCABOLI"),
                                                QT_TRANSLATE_NOOP("MainPage", "PRIORITA' VETTORI")};

// The first page that shows each table, in dataset order.
constexpr int kTablePage[model::kDatasetCount] = {
    0,  // Velmora
    1,  // Ingressi
    2,  // Uscite
    2,  // InLink
    2,  // UserLink
    0,  // Utenti
    0,  // Programmi
    7,  // Group
    7,  // Partial
    15, // Log
    11, // Timer
    10, // ContactID
    10, // ContactID_Eventi
    11, // TimerProg
    4,  // Phone
    3,  // ExpIngressi
    3,  // ExpUscite
    3,  // ExpRadio
    3,  // ExpGSM
    3,  // ExpIP
    3,  // Tastiere
    3,  // Prese
    3,  // Leds
    0,  // ParVari
    6,  // Parziali
    6,  // Zone
    8,  // DeviceRadio
    8,  // DeviceRadio800
    8,  // Scenary
    8,  // ZoneRadio
    9,  // Eventi_Sistema
    11, // Time_Day
    11, // Time_Timers
    11, // Time_Uscite
    11, // Time_Parziali
    11, // Time_Utenti
    11, // Time_Esclusione_Data
    10, // FPT
    17, // Messaggi
    1,  // Adattamento
};

// Fields shown first on another page than their table: the settings of the installation's own
// row and of CDSet_ParVari are spread over many pages.
struct FieldPage {
  Ds table;
  const char* field;
  // Page index 0..18 that replaces the table's page from kTablePage for this one field.
  int page;
};
// Each field name must exist in its table; Placement asserts this in debug builds and skips
// unknown names otherwise.
const FieldPage kFieldPages[] = {
#include "config_diff_pages.inc"
};

// Fields a send never carries (see panelHolds).
struct NotHeld {
  Ds table;
  const char* field; // nullptr: the whole table
};
// Each entry clears the held flag of one field. An entry with a null field clears every field of
// the table.
const NotHeld kNotHeld[] = {
#include "config_diff_not_held.inc"
};

// Fields the panel sets itself (see panelSets).
const NotHeld kPanelOwn[] = {
#include "config_diff_panel_own.inc"
};

// Per table and field, computed once from the lists above.
struct Placement {
  // Indexed by dataset, then by field index: the page each field is shown on, starting at its
  // table's page.
  std::vector<int> page[model::kDatasetCount];
  // Starts true for every field; kNotHeld and kPanelOwn clear it.
  std::vector<bool> held[model::kDatasetCount];
  std::vector<bool> own[model::kDatasetCount];
  bool heldBelow[model::kDatasetCount] = {}; // the table or a table nested in it holds a field
  // The order of the steps matters. Panel-own fields are marked after the not-held list, and also
  // lose their held flag. heldBelow is computed last, from the final held flags.
  Placement() {
    for (int t = 0; t < model::kDatasetCount; ++t) {
      const engine::DatasetDef& def = model::datasetDef(Ds(t));
      page[t].assign(size_t(def.fieldCount), kTablePage[t]);
      held[t].assign(size_t(def.fieldCount), true);
      own[t].assign(size_t(def.fieldCount), false);
    }
    for (const FieldPage& f : kFieldPages) {
      const int i = engine::findField(model::datasetDef(f.table), QString::fromLatin1(f.field));
      // Q_ASSERT only acts in debug builds; in release a name not found is skipped by the test
      // below.
      Q_ASSERT(i >= 0);
      if (i >= 0) page[int(f.table)][size_t(i)] = f.page;
    }
    for (const NotHeld& n : kNotHeld) {
      auto& h = held[int(n.table)];
      if (!n.field) {
        std::fill(h.begin(), h.end(), false);
        continue;
      }
      const int i = engine::findField(model::datasetDef(n.table), QString::fromLatin1(n.field));
      Q_ASSERT(i >= 0);
      if (i >= 0) h[size_t(i)] = false;
    }
    for (const NotHeld& n : kPanelOwn) {
      const int i = engine::findField(model::datasetDef(n.table), QString::fromLatin1(n.field));
      Q_ASSERT(i >= 0);
      if (i < 0) continue;
      own[int(n.table)][size_t(i)] = true;
      held[int(n.table)][size_t(i)] = false;
    }
    for (int t = 0; t < model::kDatasetCount; ++t) {
      if (std::find(held[t].begin(), held[t].end(), true) == held[t].end()) continue;
      // Up the parent chain; the master table's parent is -1.
      for (int p = t; p >= 0 && !heldBelow[p]; p = model::datasetDef(Ds(p)).parent)
        heldBelow[p] = true;
    }
  }
};

// A function-local static, so the tables are built on the first call only, and C++ makes that
// first initialisation run once even across threads.
const Placement& placement() {
  static const Placement p;
  return p;
}

QJsonValue jsonOf(engine::FieldType type, const engine::Value& v) {
  // valueJson gives the JSON text of one value. It is wrapped in brackets so that a bare scalar
  // parses as an array document, whose element 0 is the value. If the text does not parse, the
  // array is empty and at(0) yields an undefined value.
  const QByteArray literal = '[' + model::valueJson(type, v) + ']';
  return QJsonDocument::fromJson(literal).array().at(0);
}

// A null field reads as an unchecked box, an empty text or 0 in the editor and goes to the
// panel as such, so it equals the empty value of its type.
engine::Value orEmpty(engine::FieldType type, const engine::Value& v) {
  // Types not listed keep their null, and two such nulls are left to compareValues.
  if (!engine::isNull(v)) return v;
  switch (type) {
  case engine::FieldType::Integer:
    return qint32(0);
  case engine::FieldType::Boolean:
    return false;
  case engine::FieldType::WideString:
    return QString();
  case engine::FieldType::String:
  case engine::FieldType::Memo:
    return QByteArray();
  default:
    return v;
  }
}

bool sameValue(engine::FieldType type, const engine::Value& a, const engine::Value& b) {
  // For example, a null Boolean against false compares equal, so no difference is reported; a null
  // Integer against 5 is reported.
  return engine::compareValues(orEmpty(type, a), orEmpty(type, b)) == 0;
}

class Walker {
public:
  // Keeps references only: the options and the output vector must outlive the walker.
  Walker(const DiffOptions& options, std::vector<FieldDifference>& out)
      : options_(options), out_(out) {}

  // Compares two rows of one table, then their nested tables.
  void rows(Ds table, const QString& record, const Row& l, const Row& r) {
    // The field layout is taken from the left row; both rows must belong to the same table.
    const engine::TableInfo& info = l.info();
    const engine::DatasetDef& def = *info.def;
    for (int f = 0; f < info.fieldCount; ++f) {
      // Nested fields are not values; the second loop handles them as child row sets.
      if (def.fields[f].type == engine::FieldType::Nested) continue;
      // The installation number is skipped even when allFields is set.
      if (table == Ds::Velmora && f == model::f::Velmora::ID) continue; // the installation number
      if (!compared(table, f)) continue;
      if (sameValue(def.fields[f].type, l.get(f), r.get(f))) continue;
      // The recorded values are the raw ones, not those from orEmpty, so a null field shows as
      // JSON null.
      out_.push_back({pageOfField(table, f), table, record, f, jsonOf(def.fields[f].type, l.get(f)),
                      jsonOf(def.fields[f].type, r.get(f))});
    }
    for (size_t n = 0; n < info.nestedFields.size(); ++n) {
      const int field = info.nestedFields[n];
      const Ds child = Ds(def.fields[field].nestedTable);
      // Without allFields, a nested table with no held field anywhere below it is skipped
      // entirely, records present on one side only included.
      if (!options_.allFields && !placement().heldBelow[int(child)]) continue;
      // Either side may have no child set yet; children treats a null set as empty.
      children(child, record, l.childIfMade(field), r.childIfMade(field));
    }
  }

private:
  bool compared(Ds table, int f) const { return options_.allFields || panelHolds(table, f); }

  static QString keyText(const RowSet* set, const Row* row) {
    // Text keys are used as they are; numeric keys are written with up to 12 significant digits,
    // so 3 gives "3".
    const QJsonValue v = jsonOf(set->info().def->fields[set->info().keyField].type, set->key(row));
    return v.isString() ? v.toString() : QString::number(v.toDouble(), 'g', 12);
  }

  // Pairs the rows of two child tables by key (rows of equal keys in their order).
  void children(Ds table, const QString& parent, const RowSet* l, const RowSet* r) {
    const size_t ln = l ? l->size() : 0, rn = r ? r->size() : 0;
    size_t i = 0, j = 0;
    auto recordOf = [&](const RowSet* set, const Row* row) {
      const QString key = keyText(set, row);
      // Nested records get their parent's path in front, for example "3/2"; a top-level child of
      // the master row gets just its key.
      return parent.isEmpty() ? key : parent + u'/' + key;
    };
    auto onlyOn = [&](bool left, const RowSet* set, const Row* row) {
      const QJsonValue present(QStringLiteral("presente")), absent(QStringLiteral("assente"));
      // A one-sided record is placed on the page of its table's key field, with field -1 and
      // "presente" on the side that has it.
      out_.push_back({pageOfField(table, set->info().keyField), table, recordOf(set, row), -1,
                      left ? present : absent, left ? absent : present});
    };
    while (i < ln || j < rn) {
      // Once one side is used up, every remaining row of the other side is reported as one-sided.
      if (j >= rn) {
        onlyOn(true, l, l->at(i++));
        continue;
      }
      if (i >= ln) {
        onlyOn(false, r, r->at(j++));
        continue;
      }
      const Row* a = l->at(i);
      const Row* b = r->at(j);
      const int c = engine::compareValues(l->key(a), r->key(b));
      if (c < 0) {
        onlyOn(true, l, a);
        ++i;
      } else if (c > 0) {
        onlyOn(false, r, b);
        ++j;
      } else {
        rows(table, recordOf(l, a), *a, *b);
        ++i;
        ++j;
      }
    }
  }

  const DiffOptions& options_;
  std::vector<FieldDifference>& out_;
};

} // namespace

// The captions are converted once, on the first call. A page outside 0..kMainPageCount-1 gets a
// shared empty string, so the returned reference stays valid.
const QString& mainPageName(int page) {
  static const std::vector<QString> names = [] {
    std::vector<QString> n;
    for (const char* p : kPageNames) n.push_back(QString::fromLatin1(p));
    return n;
  }();
  static const QString none;
  return page >= 0 && page < kMainPageCount ? names[size_t(page)] : none;
}

QString shownPageName(int page) {
  const QString& name = mainPageName(page);
  // An empty name, meaning a page out of range, is returned without a translation lookup.
  return name.isEmpty() ? name
                        : QCoreApplication::translate("MainPage", name.toLatin1().constData());
}

int pageOfField(Ds table, int field) {
  const auto& pages = placement().page[int(table)];
  // A field index out of range, such as -1, falls back to the table's page from kTablePage.
  return field >= 0 && size_t(field) < pages.size() ? pages[size_t(field)] : kTablePage[int(table)];
}

bool panelHolds(Ds table, int field) {
  const auto& held = placement().held[int(table)];
  // A field index out of range counts as not held.
  return field >= 0 && size_t(field) < held.size() && held[size_t(field)];
}

bool panelSets(Ds table, int field) {
  const auto& own = placement().own[int(table)];
  return field >= 0 && size_t(field) < own.size() && own[size_t(field)];
}

std::vector<FieldDifference> diffInstallations(const Row& left, const Row& right,
                                               const DiffOptions& options) {
  std::vector<FieldDifference> out;
  // The walk starts at the master rows with an empty record path.
  Walker(options, out).rows(Ds::Velmora, QString(), left, right);
  // Page order, then table order; within a table the records and fields keep the walk's order.
  std::stable_sort(out.begin(), out.end(), [](const FieldDifference& a, const FieldDifference& b) {
    return a.page != b.page ? a.page < b.page : int(a.table) < int(b.table);
  });
  return out;
}

QString differenceValueText(const QJsonValue& v, const QString& yes, const QString& no) {
  switch (v.type()) {
  case QJsonValue::Bool:
    return v.toBool() ? yes : no;
  case QJsonValue::Double:
    return QString::number(v.toDouble(), 'g', 12);
  case QJsonValue::String:
    return engine::printableLine(v.toString());
  default:
    // Null, undefined, arrays and objects give an empty text.
    return QString();
  }
}

namespace {

QString fieldName(const FieldDifference& d) {
  // A whole-record difference has field -1 and no field name.
  return d.field < 0 ? QString()
                     : QString::fromLatin1(model::datasetDef(d.table).fields[d.field].name);
}

} // namespace

QStringList differenceTexts(const FieldDifference& d) {
  // The page caption stays untranslated, and flags are written as the literals true and false,
  // whatever the language in use.
  return {mainPageName(d.page),
          QString::fromLatin1(model::datasetDef(d.table).name),
          engine::printableLine(d.record),
          fieldName(d),
          differenceValueText(d.left, QStringLiteral("true"), QStringLiteral("false")),
          differenceValueText(d.right, QStringLiteral("true"), QStringLiteral("false"))};
}

QJsonValue differenceJson(const FieldDifference& d) {
  return QJsonObject{
      {"page", mainPageName(d.page)},
      {"table", QString::fromLatin1(model::datasetDef(d.table).name)},
      {"record", d.record.isEmpty() ? QJsonValue() : QJsonValue(d.record)},
      {"field", d.field < 0 ? QJsonValue() : QJsonValue(fieldName(d))},
      {"left", d.left},
      {"right", d.right},
  };
}

QJsonArray packetDifferences(const QByteArray& before, const QByteArray& after) {
  const engine::RowPtr left = model::installationFromBytes(before);
  const engine::RowPtr right = model::installationFromBytes(after);
  QJsonArray out;
  // If either side is not a packet, no comparison is made and the array stays empty.
  if (!left || !right) return out;
  DiffOptions options;
  // Every field is compared, whether or not the panel holds it, so the audit trail also records
  // customer data, notes and other fields that no send carries.
  options.allFields = true;
  for (const FieldDifference& d : diffInstallations(*left, *right, options))
    out.append(differenceJson(d));
  return out;
}

engine::RowPtr cloneRows(const Row& row) {
  return row.clone();
}

int copyInstallation(const Row& installation, model::DataModule& into) {
  // The clone goes to insertInstallation, and its result is returned as it is.
  return model::insertInstallation(into, cloneRows(installation));
}

} // namespace velmora::programming
