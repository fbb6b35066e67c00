/*
 * Turns the JSON text of one installation back into a tree of rows, and can also bring that tree
 * up to a new installation of the same panel model. installationFromJson parses the text with
 * QJsonDocument and refuses repeated keys through DuplicateKeys, which scans the raw bytes because
 * the parsed object holds only one value per key. It then reads the panel model and hands the root
 * object to Reader. Reader walks the fields in schema order, recurses into nested tables and
 * bounds each table by the RowLimits of that model. RowLimits are worked out once per model by
 * building a new installation in a scratch DataModule. When the options ask for it, Completion
 * compares the result with a new installation and either refuses or copies the missing rows.
 * Reader and Completion each keep only their first error.
 */
#include "jsonimport.h"

#include "catalogue.h"
#include "engine/cp1252.h"
#include "models.h"
#include "schema_data.h"
#include "valuecheck.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace velmora::model {

using engine::DatasetDef;
using engine::FieldDef;
using engine::FieldType;
using engine::findField;
using engine::isNull;
using engine::makeDateTime;
using engine::Row;
using engine::RowPtr;
using engine::RowSet;
using engine::TableInfo;
using engine::toCp1252;
using engine::toCp1252Char;
using engine::Value;

namespace {

// Rows a table may hold under one parent row for a panel model: what a new installation of
// that model has, or for the tables the installer fills (links, event log) the number of things
// they can name.
class RowLimits {
public:
  // Every table starts at kUnbounded. A model without capacities keeps them all, so only the
  // general bound applies to it.
  explicit RowLimits(int model) {
    limits_.fill(kUnbounded);
    const Capacities* c = modelCapacities(model);
    if (!c) return; // no model named: only the general bound applies
    // addDataSet calls selectSystem with the model it builds, which changes the process-wide
    // selection. The earlier selection is read here and handed back to selectSystem afterwards.
    const int previous = selectedSystem();
    DataModule fresh;
    addDataSet(fresh, model);
    selectSystem(previous);
    // most[d] becomes the largest number of rows table d has under any one parent, not the total.
    // For example, 8 key readers with 8 LED rows each give 8, not 64.
    std::array<int, kDatasetCount> most{};
    countRows(fresh.masterRows().at(0), most);
    // The loop starts at 1 so that index 0, the master table, stays unbounded.
    for (int d = 1; d < kDatasetCount; ++d)
      if (most[d] > 0) limits_[d] = most[d];
    // These tables are filled by the installer, so they are bounded by what the panel can name
    // rather than by what a new installation holds. This overrides any count from the scratch
    // installation.
    limits_[int(Ds::Zone)] = c->inputs;
    limits_[int(Ds::InLink)] = c->inputs;
    limits_[int(Ds::UserLink)] = c->users;
    limits_[int(Ds::Partial)] = c->areas;
    // A new installation already has a ZoneRadio row with ID 0, so with 64 inputs the bound is 65.
    limits_[int(Ds::ZoneRadio)] = c->inputs + 1; // every input made "Radio", after row 0
    // Only tables the scratch installation left empty fall back to insertLimit. A negative limit
    // (no rule) and a slot already set by the lines above are both left alone.
    for (int d = 1; d < kDatasetCount; ++d)
      if (most[d] == 0) {
        const int insert = insertLimit(static_cast<Ds>(d), *c);
        if (insert > 0 && limits_[d] == kUnbounded) limits_[d] = insert;
      }
  }
  int operator[](int table) const { return limits_[table]; }

  // The limits of a model, worked out once per process.
  static const RowLimits& of(int model) {
    // The mutex serialises the lazy construction. Entries are never reset once made, so the
    // returned reference stays valid for the life of the process.
    static std::mutex lock;
    static std::array<std::unique_ptr<RowLimits>, kModelCount> known;
    // An out-of-range model falls back to slot 0. modelCapacities(0) is null, so that slot's
    // limits are all kUnbounded.
    if (model < 0 || model >= kModelCount) model = 0;
    const std::lock_guard<std::mutex> hold(lock);
    if (!known[model]) known[model] = std::make_unique<RowLimits>(model);
    return *known[model];
  }

  // Any table: more rows than any panel holds is a damaged or hostile file.
  static constexpr int kUnbounded = 100000;

private:
  static void countRows(const Row* row, std::array<int, kDatasetCount>& most) {
    const TableInfo& info = row->info();
    for (size_t k = 0; k < info.nestedFields.size(); ++k) {
      const RowSet& kids = row->child(info.nestedFields[k]);
      // The table index is the position of the child table's definition within the kDatasets
      // array.
      const int table = int(kids.info().def - kDatasets);
      most[table] = std::max(most[table], int(kids.size()));
      for (size_t i = 0; i < kids.size(); ++i) countRows(kids.at(i), most);
    }
  }
  std::array<int, kDatasetCount> limits_;
};

class Reader {
public:
  // limits must outlive the Reader, because only a reference is kept.
  Reader(const RowLimits& limits, bool checkValues, int systemType)
      : limits_(limits), checkValues_(checkValues), systemType_(systemType) {}

  // Unknown keys are refused before anything is built, so a misspelt field name is reported
  // instead of silently reading as null.
  RowPtr row(const TableInfo& info, const QJsonObject& object, const QString& path) {
    const DatasetDef& def = *info.def;
    for (auto it = object.begin(); it != object.end(); ++it)
      if (findField(def, it.key()) < 0)
        return fail(path + QLatin1Char('.') + it.key(),
                    QCoreApplication::translate("JsonImport", "unknown field"));
    RowPtr out = Row::create(info);
    // nested steps through info.nestedInfo in the same order that Nested fields appear in
    // def.fields, which pairs each nested field with its child table.
    size_t nested = 0;
    for (int f = 0; f < def.fieldCount; ++f) {
      const FieldDef& fd = def.fields[f];
      const QString fieldPath = path + QLatin1Char('.') + QLatin1StringView(fd.name);
      const QJsonValue v = object.value(QLatin1StringView(fd.name));
      if (fd.type == FieldType::Nested) {
        const TableInfo& child = *info.nestedInfo[nested++];
        // The row's own path becomes the parent path, giving child paths such as
        // "CDSet_Ingressi[3].CDSet_Zone[0]".
        if (!rows(child, v, path, out->child(f))) return nullptr;
        continue;
      }
      Value value;
      // An absent or null field skips convert and stays a default-constructed Value.
      if (!v.isUndefined() && !v.isNull() && !convert(fd, v, fieldPath, value)) return nullptr;
      // The window's rule also runs on null values. The table index is found the same way as in
      // RowLimits.
      if (checkValues_) {
        const QString why =
            valueFault(static_cast<Ds>(info.def - kDatasets), f, value, systemType_);
        if (!why.isEmpty()) return fail(fieldPath, why);
      }
      out->set(f, value);
    }
    return out;
  }

  // Stays empty until the first failure; later failures do not overwrite it.
  QString error;

private:
  // Keeps the first fault only: the one the person should mend first.
  RowPtr fail(const QString& path, const QString& message) {
    if (error.isEmpty()) error = path + QStringLiteral(": ") + message;
    return nullptr;
  }
  // This is the bool form for rows() and convert(), which report success rather than a row.
  bool failed(const QString& path, const QString& message) {
    fail(path, message);
    return false;
  }

  bool rows(const TableInfo& info, const QJsonValue& v, const QString& parentPath, RowSet& set) {
    const QString name = QLatin1StringView(info.def->name);
    // The root's own name is dropped, so top-level tables read "CDSet_Ingressi[12]" and not
    // "CDSet_Velmora.CDSet_Ingressi[12]".
    const QString tablePath = parentPath.isEmpty() || parentPath == QLatin1String("CDSet_Velmora")
                                  ? name
                                  : parentPath + QLatin1Char('.') + name;
    // An absent or null table counts as empty here. Completion may still demand its rows later.
    if (v.isUndefined() || v.isNull()) return true;
    if (!v.isArray())
      return failed(tablePath,
                    QCoreApplication::translate("JsonImport", "expected an array of rows"));
    const QJsonArray array = v.toArray();
    const int table = int(info.def - kDatasets);
    // The size is checked before any row is built, so an oversized array costs nothing further.
    if (array.size() > limits_[table])
      return failed(tablePath, QCoreApplication::translate(
                                   "JsonImport", "%1 rows, more than the panel model allows (%2)")
                                   .arg(array.size())
                                   .arg(limits_[table]));
    // Each call gets its own set, so the same _ID may repeat under different parent rows but not
    // within one parent.
    std::set<qint32> ids;
    const int idField = findField(*info.def, u"_ID");
    for (qsizetype i = 0; i < array.size(); ++i) {
      const QString rowPath = tablePath + QStringLiteral("[%1]").arg(i);
      if (!array[i].isObject())
        return failed(rowPath, QCoreApplication::translate("JsonImport", "expected an object"));
      RowPtr r = row(info, array[i].toObject(), rowPath);
      if (!r) return false;
      // Rows are told apart by their number: the panel and every link between tables use it.
      if (idField >= 0 && r->isNull(idField))
        return failed(rowPath + QStringLiteral("._ID"),
                      QCoreApplication::translate("JsonImport", "a row without _ID"));
      // Duplicates are checked only when the key is field 0 and holds an integer. Other keys are
      // not compared.
      const Value key = r->get(info.keyField);
      if (const qint32* id = std::get_if<qint32>(&key);
          id && info.keyField == 0 && !ids.insert(*id).second)
        return failed(
            rowPath + QStringLiteral("._ID"),
            QCoreApplication::translate("JsonImport", "%1 appears twice in this table").arg(*id));
      set.insert(std::move(r));
    }
    return true;
  }

  bool convert(const FieldDef& fd, const QJsonValue& v, const QString& path, Value& out) {
    // QT_TRANSLATE_NOOP only marks the phrase for extraction. The lambda translates it at run time
    // and inserts it into the "expected %1" message.
    auto wrong = [&](const char* expected) {
      return failed(path, QCoreApplication::translate("JsonImport", "expected %1")
                              .arg(QCoreApplication::translate("JsonImport", expected)));
    };
    switch (fd.type) {
    case FieldType::Integer: {
      if (!v.isDouble()) return wrong(QT_TRANSLATE_NOOP("JsonImport", "an integer"));
      // JSON numbers arrive as doubles. 3.0 becomes 3, while 3.5 and 2147483648 are refused as "an
      // integer".
      const double d = v.toDouble();
      if (d != std::floor(d) || d < std::numeric_limits<qint32>::min() ||
          d > std::numeric_limits<qint32>::max())
        return wrong(QT_TRANSLATE_NOOP("JsonImport", "an integer"));
      const auto n = static_cast<qint32>(d);
      if (fd.hasRange && (n < fd.rangeLo || n > fd.rangeHi)) {
        return failed(path, QCoreApplication::translate("JsonImport", "%1 is outside %2..%3")
                                .arg(n)
                                .arg(fd.rangeLo)
                                .arg(fd.rangeHi));
      }
      out = n;
      return true;
    }
    case FieldType::Boolean:
      if (!v.isBool()) return wrong(QT_TRANSLATE_NOOP("JsonImport", "true or false"));
      out = v.toBool();
      return true;
    case FieldType::WideString:
    case FieldType::String:
    case FieldType::Memo: {
      if (!v.isString()) return wrong(QT_TRANSLATE_NOOP("JsonImport", "a text"));
      const QString text = v.toString();
      // fd.size 0 means there is no limit, and memos are never limited. size() counts UTF-16 code
      // units.
      if (fd.size > 0 && fd.type != FieldType::Memo && text.size() > fd.size) {
        return failed(path,
                      QCoreApplication::translate("JsonImport", "text longer than %1 characters")
                          .arg(fd.size));
      }
      if (fd.type == FieldType::WideString) {
        out = text;
        return true;
      }
      // Every character of a String or Memo must map to a single cp1252 byte. The error shows the
      // code point as four lowercase hex digits, so code 0x3c9 prints as "U+03c9".
      for (const QChar c : text) {
        bool ok = true;
        toCp1252Char(c, &ok);
        if (!ok)
          return failed(path, QCoreApplication::translate(
                                  "JsonImport", "the character U+%1 cannot be stored in this field")
                                  .arg(c.unicode(), 4, 16, QLatin1Char('0')));
      }
      out = toCp1252(text);
      return true;
    }
    case FieldType::Date: {
      const QDate d = v.isString() ? QDate::fromString(v.toString(), Qt::ISODate) : QDate();
      if (!d.isValid()) return wrong(QT_TRANSLATE_NOOP("JsonImport", "a date YYYY-MM-DD"));
      out = d;
      return true;
    }
    case FieldType::Time: {
      const QTime t = v.isString() ? parseTime(v.toString()) : QTime();
      if (!t.isValid()) return wrong(QT_TRANSLATE_NOOP("JsonImport", "a time HH:MM:SS"));
      out = t;
      return true;
    }
    case FieldType::DateTime: {
      const QString s = v.isString() ? v.toString() : QString();
      // The 'T' must sit at index 10, after exactly ten date characters. Everything after it goes
      // to parseTime, so a trailing zone such as "Z" makes the length wrong and is refused.
      const qsizetype t = s.indexOf(QLatin1Char('T'));
      const QDate d = t == 10 ? QDate::fromString(s.left(10), Qt::ISODate) : QDate();
      const QTime time = t == 10 ? parseTime(s.mid(11)) : QTime();
      if (!d.isValid() || !time.isValid())
        return wrong(QT_TRANSLATE_NOOP("JsonImport", "a date-time YYYY-MM-DDTHH:MM:SS"));
      out = makeDateTime(d, time);
      return true;
    }
    // row() never calls convert for nested fields, so this case only falls through to the generic
    // "a value" error below.
    case FieldType::Nested:
      break;
    }
    return wrong(QT_TRANSLATE_NOOP("JsonImport", "a value"));
  }

  // Only the exact lengths are accepted: 8 for "HH:MM:SS" and 12 for "HH:MM:SS.mmm". Any other
  // length gives an invalid QTime.
  static QTime parseTime(const QString& s) {
    if (s.size() == 8) return QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    if (s.size() == 12) return QTime::fromString(s, QStringLiteral("HH:mm:ss.zzz"));
    return QTime();
  }

  const RowLimits& limits_;
  const bool checkValues_;
  const int systemType_;
};

// The first key an object of a JSON text repeats, as "path: key" (the reader keeps only the
// last of repeated keys, so a repeated field would be dropped without a word); empty when no
// object repeats one. The text must be valid JSON.
class DuplicateKeys {
public:
  // The text must already have parsed as valid JSON, because the scanner does not check the
  // syntax.
  static QString find(const QByteArray& json) {
    DuplicateKeys d(json);
    return d.scan();
  }

private:
  explicit DuplicateKeys(const QByteArray& json) : s_(json) {}

  struct Frame {
    bool object;
    std::set<QString> keys;
    // Holds the key whose value is currently being read. path() reads it for every frame except
    // the innermost.
    QString key;          // the key whose value is being read (objects)
    qsizetype index = -1; // the element being read (arrays)
  };

  // The innermost frame is left out because the caller appends the repeated key itself. A repeat
  // inside CDSet_Ingressi[12] reads "CDSet_Velmora.CDSet_Ingressi[12].key".
  QString path() const {
    QString out = QStringLiteral("CDSet_Velmora");
    for (size_t i = 0; i + 1 < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      out += f.object ? QLatin1Char('.') + f.key : QStringLiteral("[%1]").arg(f.index);
    }
    return out;
  }

  // The string starting at the quote at i_, decoded; i_ ends after its closing quote.
  QString string() {
    const qsizetype start = i_;
    bool escaped = false;
    // The character after each backslash is skipped, so an escaped quote does not end the string.
    for (++i_; i_ < s_.size(); ++i_) {
      const char c = s_[i_];
      if (c == '\\') {
        escaped = true;
        ++i_;
      } else if (c == '"') {
        break;
      }
    }
    ++i_;
    const QByteArray raw = s_.mid(start, i_ - start);
    // A string without escapes is decoded straight from UTF-8. One with escapes is decoded by
    // parsing it as a one-element JSON array.
    if (!escaped) return QString::fromUtf8(raw.mid(1, raw.size() - 2));
    return QJsonDocument::fromJson('[' + raw + ']').array().at(0).toString();
  }

  // Every quoted string is consumed whole through string(), so braces, brackets and commas inside
  // values are never treated as structure. Colons and other characters fall to the default branch.
  QString scan() {
    bool expectKey = false;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      switch (c) {
      case '{':
        stack_.push_back(Frame{true, {}, QString(), -1});
        expectKey = true;
        ++i_;
        break;
      case '[':
        // Array frames count their elements from 0, and each comma moves to the next index.
        stack_.push_back(Frame{false, {}, QString(), 0});
        expectKey = false;
        ++i_;
        break;
      case '}':
      case ']':
        if (!stack_.empty()) stack_.pop_back();
        expectKey = false;
        ++i_;
        break;
      case ',':
        if (!stack_.empty()) {
          if (stack_.back().object)
            expectKey = true;
          else
            ++stack_.back().index;
        }
        ++i_;
        break;
      case '"': {
        const QString text = string();
        // A string counts as a key only right after '{' or a comma inside an object. Value strings
        // leave expectKey false.
        if (expectKey && !stack_.empty() && stack_.back().object) {
          Frame& f = stack_.back();
          f.key = text;
          if (!f.keys.insert(text).second)
            return path() + QLatin1Char('.') + text +
                   QCoreApplication::translate("JsonImport",
                                               ": the key appears twice in one object");
          expectKey = false;
        }
        break;
      }
      default:
        ++i_;
      }
    }
    return QString();
  }

  // This is a reference to the caller's text, which lives for the whole find() call.
  const QByteArray& s_;
  qsizetype i_ = 0;
  std::vector<Frame> stack_;
};

// Brings the tables of `read` up to those of `fresh`, a new installation of the same model:
// every row of `fresh` must be in `read` (matched by the table's key), down through the nested
// tables. A missing row is taken from `fresh` when `fill` is set, and otherwise refused.
class Completion {
public:
  Completion(bool fill, QStringList* filled) : fill_(fill), filled_(filled) {}

  // Each table the new installation leaves empty is skipped, so only tables it fills are required.
  bool complete(Row& read, const Row& fresh, const QString& path) {
    const TableInfo& info = read.info();
    for (size_t k = 0; k < info.nestedFields.size(); ++k) {
      const int field = info.nestedFields[k];
      const RowSet& want = fresh.child(field);
      if (want.size() == 0) continue;
      RowSet& have = read.child(field);
      const TableInfo& child = want.info();
      const QString name = QLatin1StringView(child.def->name);
      const QString tablePath = path.isEmpty() ? name : path + QLatin1Char('.') + name;
      // Without fill, a short table is refused as a whole with its counts before any single row is
      // compared.
      if (!fill_ && have.size() < want.size()) {
        error = QCoreApplication::translate(
                    "JsonImport", "%1: %2 rows where the panel model has %3 (give --partial to "
                                  "take the rest from a new installation)")
                    .arg(tablePath)
                    .arg(have.size())
                    .arg(want.size());
        return false;
      }
      int added = 0;
      for (size_t i = 0; i < want.size(); ++i) {
        const Row* w = want.at(i);
        const Value key = w->get(child.keyField);
        // A wanted row is present when its key's range in have, from lowerBound to upperBound, is
        // non-empty. The first match is then completed in turn, with paths such as
        // "CDSet_Utenti[_ID 3]".
        const size_t at = have.lowerBound(key);
        if (at < have.upperBound(key)) {
          if (!complete(*have.at(at), *w,
                        tablePath + QStringLiteral("[_ID %1]").arg(valueText(key))))
            return false;
          continue;
        }
        if (!fill_) {
          error = QCoreApplication::translate("JsonImport",
                                              "%1: no row with _ID %2, which the panel model has")
                      .arg(tablePath, valueText(key));
          return false;
        }
        // The missing row is taken from the new installation as its clone.
        have.insert(w->clone());
        ++added;
      }
      // Only rows added directly to this table are counted. Rows filled deeper down are reported
      // under their own paths by the recursive calls.
      if (added > 0 && filled_)
        filled_->append(
            QCoreApplication::translate("JsonImport", "%1: %2 rows").arg(tablePath).arg(added));
    }
    return true;
  }

  QString error;

private:
  // Keys that are not integers print as "?".
  static QString valueText(const Value& v) {
    if (const qint32* n = std::get_if<qint32>(&v)) return QString::number(*n);
    return QStringLiteral("?");
  }
  const bool fill_;
  QStringList* filled_;
};

} // namespace

RowPtr installationFromJson(const QByteArray& json, QString* error,
                            const JsonImportOptions& options, QStringList* filled) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  if (doc.isNull()) {
    if (error)
      *error = QCoreApplication::translate("JsonImport", "not valid JSON at offset %1: %2")
                   .arg(parseError.offset)
                   .arg(parseError.errorString());
    return nullptr;
  }
  if (!doc.isObject()) {
    if (error)
      *error =
          QCoreApplication::translate("JsonImport", "expected one installation: a JSON object");
    return nullptr;
  }
  // The duplicate scan runs only after a successful parse, because DuplicateKeys assumes valid
  // JSON.
  if (const QString twice = DuplicateKeys::find(json); !twice.isEmpty()) {
    if (error) *error = twice;
    return nullptr;
  }
  const QJsonObject root = doc.object();
  // The table sizes and the choices of some fields follow the model the file names: without
  // one nothing bounds the tables.
  const QJsonValue name = root.value(QLatin1StringView("_TipoCentrale"));
  // systemTypeOf gives 0 for any unrecognised name, including one matching the empty name at index
  // 0. A non-string model value also counts as 0.
  const int model = name.isString() ? systemTypeOf(name.toString()) : 0;
  if (model <= 0 || !modelCapacities(model)) {
    if (error)
      *error = name.isUndefined() || name.isNull()
                   ? QCoreApplication::translate(
                         "JsonImport", "CDSet_Velmora._TipoCentrale: the panel model is missing")
                   : QCoreApplication::translate("JsonImport",
                                                 "CDSet_Velmora._TipoCentrale: not a panel model");
    return nullptr;
  }
  Reader reader(RowLimits::of(model), options.checkValues, model);
  RowPtr row = reader.row(tableInfo(Ds::Velmora), root, QStringLiteral("CDSet_Velmora"));
  if (!row) {
    if (error) *error = reader.error;
    return nullptr;
  }
  // The new installation is built only when Completion needs it. The selected model is saved and
  // handed back just as in RowLimits.
  if (options.requireWhole || options.fillMissing) {
    DataModule fresh;
    const int previous = selectedSystem();
    addDataSet(fresh, model);
    selectSystem(previous);
    Completion completion(options.fillMissing, filled);
    // An empty root path makes table paths start at the table's own name.
    if (!completion.complete(*row, *fresh.masterRows().at(0), QString())) {
      if (error) *error = completion.error;
      return nullptr;
    }
  }
  return row;
}

int insertInstallation(DataModule& dm, RowPtr installation) {
  // Pending edits are settled first, because the master row set is changed directly below.
  dm.checkBrowseModeAll();
  const int id = newInstallationId(dm);
  // Any _ID written in the file is replaced by the catalogue's next number.
  installation->set(f::Velmora::ID, Value(qint32(id)));
  dm.masterRows().insert(std::move(installation));
  // Moves the master table's cursor onto the new row, which makes it the current installation.
  dm.master().locate(f::Velmora::ID, Value(qint32(id)));
  return id;
}

} // namespace velmora::model
