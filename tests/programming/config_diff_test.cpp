// The field-level difference of two installations, and the list of fields the panel holds
// checked against what the section codecs actually encode.
#include "rig.h"

#include "model/jsondump.h"
#include "model/schema_data.h"
#include "programming/config_diff.h"
#include "programming/scheduler.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace velmora;
using namespace velmora::programming;
using engine::Row;
using engine::RowSet;
using engine::Value;
using model::Ds;

namespace {

// Every page a send of the installation would write for the commands whose codecs name
// `table` or one of its parents, as the frames the dispatcher builds ("!" for a page that
// could not be built).
QByteArray encodeAll(Rig& rig, Dispatcher& d, Ds table) {
  std::vector<Ds> line{table};
  for (int p = model::datasetDef(table).parent; p >= 0; p = model::datasetDef(Ds(p)).parent)
    line.push_back(Ds(p));
  QByteArray out;
  const int type = model::getSystemType(rig.dm);
  for (int c = 2; c < kCommandCount; ++c) {
    const CommandInfo* info = commandInfo(c);
    const SectionCodec* codec = sectionCodecs().find(c);
    if (info->write != WriteRule::Writes || !codec) continue;
    if (info->needsKnownModel && (type < 1 || type > 7)) continue;
    const std::vector<Ds> tables = codec->tables();
    if (std::none_of(line.begin(), line.end(), [&](Ds t) {
          return std::find(tables.begin(), tables.end(), t) != tables.end();
        }))
      continue;
    for (int p = 0; p < info->pages; ++p) {
      const PageExchange s = d.beginPage(c, p, kWrite);
      out += s.exchange ? s.request.bytes : QByteArray("!");
    }
  }
  return out;
}

// A new installation links no input and no user to its outputs: the first of each is linked
// to the first output, so that the link tables have rows.
void linkFirstOutput(Rig& rig) {
  rig.dm[Ds::Uscite].first();
  for (Ds link : {Ds::InLink, Ds::UserLink}) {
    engine::DataSet& l = rig.dm[link];
    const engine::DataSet& from = rig.dm[link == Ds::InLink ? Ds::Ingressi : Ds::Utenti];
    l.append();
    l.setInt(0, from.asInt(0));
    l.setString(1, from.asString(1));
    l.post();
  }
  rig.dm.checkBrowseModeAll();
}

std::vector<Row*> rowsOf(model::DataModule& dm, Ds table) {
  std::vector<Row*> out;
  for (const Row* r : model::rowsOfTable({dm.master().currentRow()}, table))
    out.push_back(const_cast<Row*>(r));
  return out;
}

// Other values of a field than the ones it has, within the field's range: a field the codecs
// encode changes the bytes sent for at least one of them.
std::vector<Value> otherValues(const engine::FieldDef& fd, const Value& v) {
  using engine::FieldType;
  switch (fd.type) {
  case FieldType::Integer: {
    const qint32 n = std::holds_alternative<qint32>(v) ? std::get<qint32>(v) : 0;
    std::vector<Value> out;
    for (qint64 c : {qint64(n) + 1, qint64(n) - 1, qint64(n) + 16, qint64(n ? 0 : 1)})
      if (!fd.hasRange || (c >= fd.rangeLo && c <= fd.rangeHi)) out.push_back(qint32(c));
    return out;
  }
  case FieldType::Boolean:
    return {!(std::holds_alternative<bool>(v) && std::get<bool>(v))};
  case FieldType::WideString:
  case FieldType::String:
  case FieldType::Memo: {
    // The same length with every character changed too, for codes a codec puts right when
    // their length is wrong.
    const QString text = std::holds_alternative<QString>(v) ? std::get<QString>(v)
                         : std::holds_alternative<QByteArray>(v)
                             ? QString::fromLatin1(std::get<QByteArray>(v))
                             : QString();
    QString shifted = text;
    for (QChar& c : shifted)
      c = c == u'9' ? u'0' : c == u'z' ? u'a' : c == u'Z' ? u'A' : QChar(c.unicode() + 1);
    std::vector<Value> out;
    for (const QString& s : {QStringLiteral("ZQ"), QString(), shifted})
      out.push_back(fd.type == FieldType::WideString ? Value(s) : Value(s.toLatin1()));
    return out;
  }
  case FieldType::Date:
    return {QDate(2031, 7, 9)};
  case FieldType::Time:
    return {QTime(13, 31, 7)};
  case FieldType::DateTime:
    return {engine::makeDateTime(QDate(2031, 7, 9), QTime(13, 31, 7))};
  case FieldType::Nested:
    break;
  }
  return {};
}

// The fields whose value reaches the bytes a send writes, for one panel model.
std::set<std::pair<int, int>> encodedFields(int panelModel) {
  Rig rig(panelModel);
  Dispatcher d{rig.dm, rig.exchange, rig.image};
  linkFirstOutput(rig);
  std::set<std::pair<int, int>> out;
  for (int t = 0; t < model::kDatasetCount; ++t) {
    const engine::DatasetDef& def = model::datasetDef(Ds(t));
    std::vector<Row*> rows = rowsOf(rig.dm, Ds(t));
    if (rows.empty()) {
      continue;
    }
    for (int f = 0; f < def.fieldCount; ++f) {
      if (def.fields[f].type == engine::FieldType::Nested) continue;
      std::vector<Value> saved;
      for (Row* r : rows) saved.push_back(r->get(f));
      // Each row's value replaced by the next row's (a rotation), then by fixed other values.
      std::vector<std::vector<Value>> trials;
      if (rows.size() > 1) {
        std::vector<Value> rotated(saved.begin() + 1, saved.end());
        rotated.push_back(saved.front());
        trials.push_back(rotated);
      }
      for (const Value& v : otherValues(def.fields[f], saved.front()))
        trials.push_back(std::vector<Value>(rows.size(), v));
      // Encoding may put a field right in passing (a code of the wrong length), and the clock
      // page carries the time of the send: a trial counts when the bytes before and after it
      // agree and the bytes with the changed value differ.
      bool encoded = false;
      QByteArray before = encodeAll(rig, d, Ds(t));
      for (const auto& trial : trials) {
        for (int attempt = 0; attempt < 3; ++attempt) {
          for (size_t i = 0; i < rows.size(); ++i) rows[i]->set(f, trial[i]);
          const QByteArray changed = encodeAll(rig, d, Ds(t));
          for (size_t i = 0; i < rows.size(); ++i) rows[i]->set(f, saved[i]);
          const QByteArray after = encodeAll(rig, d, Ds(t));
          if (after != before) {
            before = after;
            continue;
          }
          encoded = changed != before;
          break;
        }
        if (encoded) break;
      }
      if (encoded) out.insert({t, f});
    }
  }
  return out;
}

int transfer(Rig& rig, int code, int direction) {
  rig.dm.schedulerFlags() = {};
  TransferScheduler scheduler{rig.dispatcher, rig.prompter, &rig.view};
  if (!scheduler.resendCommand(code, direction)) return -1;
  for (int i = 0; i < 20000 && scheduler.active(); ++i) scheduler.tick();
  return scheduler.active() ? -1 : scheduler.lastEndState();
}

// The fields a read of each section writes, for one panel model, after a send of everything:
// every write of a field runs its change rule, so a rule put in front of each records the
// write even when the value stays.
std::map<int, std::set<std::pair<int, int>>> decodedFields(int panelModel) {
  Rig rig(panelModel);
  registerSectionCodecs(rig.codecs);
  linkFirstOutput(rig);
  EXPECT_EQ(transfer(rig, kSendAll, kWrite), kEndMarker) << "model " << panelModel;
  std::set<std::pair<int, int>> written;
  for (int t = 0; t < model::kDatasetCount; ++t) {
    auto& rules = rig.dm[Ds(t)].behaviour().changeRules;
    for (size_t f = 0; f < rules.size(); ++f)
      rules[f] = [before = rules[f], t, &written](engine::DataSet& ds, int field) {
        written.insert({t, field});
        if (before) before(ds, field);
      };
  }
  std::map<int, std::set<std::pair<int, int>>> out;
  for (int c : sectionCodecs().commands()) {
    if (commandInfo(c)->kind != CommandKind::Section) continue;
    rig.dm.schedulerFlags() = {};
    TransferScheduler scheduler{rig.dispatcher, rig.prompter, &rig.view};
    scheduler.setTestCommand(QString::number(c));
    written.clear();
    scheduler.resendCommand(kTestReceive, kRead);
    for (int i = 0; i < 2000 && scheduler.active(); ++i) scheduler.tick();
    if (scheduler.lastEndState() != kEndMarker) continue; // a section this model has not
    out[c] = written;
  }
  return out;
}

// Sections whose contents the panel sets itself: the radio device types it has enrolled
// (read only) and the levels and supervision it measures (a send writes fixed contents).
constexpr int kPanelOwnSections[] = {38, 39, 41, 58, 59};

} // namespace

// A field is listed as held exactly when some model's codecs encode it or a read of a section
// the send writes fills it; the fields only the panel's own sections fill are listed as set by
// the panel. Fails with the lines
// that would make the list right.
TEST(PanelHeldFields, ListAgreesWithWhatTheCodecsEncode) {
  std::set<std::pair<int, int>> encoded, panelOwn;
  // Models 1 (four-digit codes, the fewest records) and 7 (every section, the most records)
  // between them encode every field any model encodes; the reads are cheap and run for all.
  for (int m : {1, 7}) encoded.merge(encodedFields(m));
  for (int m = 1; m <= 7; ++m) {
    for (auto& [command, fields] : decodedFields(m)) {
      const bool own = std::find(std::begin(kPanelOwnSections), std::end(kPanelOwnSections),
                                 command) != std::end(kPanelOwnSections);
      (own ? panelOwn : encoded).merge(fields);
    }
  }
  for (const auto& f : encoded) panelOwn.erase(f);
  QStringList wronglyHeld, wronglyNotHeld, wrongPanelOwn;
  for (int t = 0; t < model::kDatasetCount; ++t) {
    const engine::DatasetDef& def = model::datasetDef(Ds(t));
    for (int f = 0; f < def.fieldCount; ++f) {
      if (def.fields[f].type == engine::FieldType::Nested) continue;
      if (t == int(Ds::Velmora) && f == model::f::Velmora::ID) continue;
      const bool isHeld = encoded.count({t, f}) > 0;
      const QString line =
          QStringLiteral("{Ds::%1, \"%2\"},")
              .arg(QString::fromLatin1(def.name).mid(6), QString::fromLatin1(def.fields[f].name));
      if (panelHolds(Ds(t), f) && !isHeld) wronglyHeld << line;
      if (!panelHolds(Ds(t), f) && isHeld) wronglyNotHeld << line;
      if (panelSets(Ds(t), f) != (panelOwn.count({t, f}) > 0)) wrongPanelOwn << line;
    }
  }
  EXPECT_TRUE(wronglyHeld.isEmpty()) << "held but never encoded:\n"
                                     << wronglyHeld.join(u'\n').toStdString();
  EXPECT_TRUE(wronglyNotHeld.isEmpty()) << "encoded but listed as not held:\n"
                                        << wronglyNotHeld.join(u'\n').toStdString();
  EXPECT_TRUE(wrongPanelOwn.isEmpty()) << "set by the panel itself, or not:\n"
                                       << wrongPanelOwn.join(u'\n').toStdString();
}

namespace {

// Two installations of one model in one data module.
struct Pair {
  model::DataModule dm;
  Pair(int panelModel = 3) {
    model::addDataSet(dm, panelModel);
    model::addDataSet(dm, panelModel);
  }
  Row& left() { return *dm.masterRows().at(0); }
  Row& right() { return *dm.masterRows().at(1); }
  // Row `n` (from 0) of a table directly under the master row.
  Row& child(Row& master, int nestedField, size_t n) { return *master.child(nestedField).at(n); }
};

} // namespace

TEST(ConfigDiff, ThreeFieldsOfThreeSectionsGiveThreeLinesInPageOrder) {
  Pair p;
  namespace V = model::f::Velmora;
  // Changed in the reverse of page order: the list comes out sorted all the same.
  p.right().set(V::Net_DNS1, QStringLiteral("10.0.0.53"));
  p.child(p.right(), V::ParametriVari, 0).set(model::f::ParVari::TempoSirena, qint32(7));
  Row& user = p.child(p.right(), V::Utenti, 1);
  const Value code = user.get(model::f::Utenti::Codice);
  user.set(model::f::Utenti::Codice, QStringLiteral("918273"));

  const auto d = diffInstallations(p.left(), p.right());
  ASSERT_EQ(d.size(), 3u);
  const QString userId = QString::number(std::get<qint32>(user.get(model::f::Utenti::ID)));
  EXPECT_EQ(differenceTexts(d[0]),
            (QStringList{"UTENTI", "CDSet_Utenti", userId, "_Codice",
                         code == Value() ? QString() : std::get<QString>(code), "918273"}));
  EXPECT_EQ(differenceTexts(d[1]).mid(0, 2), (QStringList{"PARAMETRI VARI", "CDSet_ParVari"}));
  EXPECT_EQ(differenceTexts(d[1]).mid(3),
            (QStringList{"_TempoSirena", d[1].left.toVariant().toString(), "7"}));
  EXPECT_EQ(differenceTexts(d[2]), (QStringList{"PARAMETRI DI RETE", "CDSet_Velmora", "",
                                                "_Net_DNS1", d[2].left.toString(), "10.0.0.53"}));
  EXPECT_EQ(differenceJson(d[2]).toObject().value("record"), QJsonValue());
  EXPECT_EQ(differenceJson(d[2]).toObject().value("right"), QJsonValue("10.0.0.53"));

  // The same installation against itself, and the installation numbers, never differ.
  EXPECT_TRUE(diffInstallations(p.left(), p.left()).empty());
  EXPECT_EQ(diffInstallations(p.left(), p.right()).size(),
            diffInstallations(p.right(), p.left()).size());
}

TEST(ConfigDiff, CatalogueOnlyFieldsOnlyWhenAskedAndRecordsOnOneSide) {
  Pair p;
  namespace V = model::f::Velmora;
  p.right().set(V::NomeCliente, QStringLiteral("Rossi"));
  p.right().set(V::Nota, QByteArray("citofono rotto"));
  EXPECT_TRUE(diffInstallations(p.left(), p.right()).empty());
  const auto all = diffInstallations(p.left(), p.right(), {.allFields = true});
  ASSERT_EQ(all.size(), 2u);
  // Same page and table: schema order.
  EXPECT_EQ(differenceTexts(all[0])[3], "_Nota");
  EXPECT_EQ(differenceTexts(all[1])[3], "_NomeCliente");

  // The last phone of the right side gone: one line for the whole record.
  RowSet& phones = p.right().child(V::Phone);
  const QString id = QString::number(std::get<qint32>(phones.at(phones.size() - 1)->get(0)));
  phones.take(phones.size() - 1);
  const auto d = diffInstallations(p.left(), p.right());
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(differenceTexts(d[0]),
            (QStringList{"TELEFONI", "CDSet_Phone", id, "", "presente", "assente"}));
  EXPECT_EQ(differenceJson(d[0]).toObject().value("field"), QJsonValue());
}

TEST(ConfigDiff, NestedRecordsAreNamedAfterTheirParents) {
  Pair p;
  namespace V = model::f::Velmora;
  // An input linked to the second output on the left only.
  Row& output = p.child(p.left(), V::Uscite, 1);
  engine::RowPtr link = Row::create(model::tableInfo(Ds::InLink));
  link->set(0, qint32(4));
  output.child(model::f::Uscite::Uscita_Ingresso).insert(std::move(link));
  const auto d = diffInstallations(p.left(), p.right());
  ASSERT_EQ(d.size(), 1u);
  const QString outputId = QString::number(std::get<qint32>(output.get(0)));
  EXPECT_EQ(differenceTexts(d[0]),
            (QStringList{"USCITE", "CDSet_InLink", outputId + "/4", "", "presente", "assente"}));

  // A copy of the installation is equal to it in every field, nested records included.
  p.left().set(model::f::Velmora::Nota, QByteArray("citofono"));
  const engine::RowPtr copy = cloneRows(p.left());
  EXPECT_TRUE(diffInstallations(p.left(), *copy, {.allFields = true}).empty());
  EXPECT_EQ(diffInstallations(*copy, p.right()).size(), 1u);
}
