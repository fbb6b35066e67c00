// The JSON printer of configuration rows.
#include "model/datamodule.h"
#include "model/jsondump.h"

#include "model/qt_print.h"
#include "model/schema_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Each case pairs a field type and a value with the exact JSON text valueJson must produce for
// them.
TEST(JsonDump, ValuesOfEveryKind) {
  struct Case {
    FieldType type;
    Value value;
    const char* json;
  };
  const Case cases[] = {
      {FieldType::Integer, Value(), "null"},
      {FieldType::Integer, qint32(-2147483647 - 1), "-2147483648"},
      {FieldType::Boolean, true, "true"},
      {FieldType::Boolean, false, "false"},
      {FieldType::WideString, QString(), "\"\""},
      {FieldType::WideString, QStringLiteral("a\"b\\c\r\n\t\x01"),
       "\"a\\\"b\\\\c\\r\\n\\t\\u0001\""},
      {FieldType::WideString, QStringLiteral("Lunedì N° 1"), "\"Lunedì N° 1\""},
      {FieldType::Memo, QByteArray("\x80 5\x1f"), "\"€ 5\\u001f\""},
      {FieldType::Date, QDate(2024, 2, 29), "\"2024-02-29\""},
      {FieldType::Date, QDate(), "null"},
      {FieldType::Time, QTime(7, 5, 9), "\"07:05:09\""},
      {FieldType::DateTime, makeDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)),
       "\"1999-12-31T23:59:58\""},
  };
  // Both sides become QString so a failure prints readable text.
  for (const Case& c : cases)
    EXPECT_EQ(QString::fromUtf8(valueJson(c.type, c.value)), QString::fromUtf8(c.json));
}

TEST(JsonDump, RowsInSchemaOrderWithNestedTablesInIndexOrder) {
  DataModule dm;
  DataSet& master = dm.master();
  master.append();
  master.setInt(f::Velmora::ID, 1);
  master.setString(f::Velmora::Nota, QStringLiteral("riga 1\nriga 2"));
  master.post();
  DataSet& outputs = dm[Ds::Uscite];
  // IDs are posted as 2 then 1, yet the array below starts with ID 1: nested rows come out
  // ordered, not in posting order.
  for (int id : {2, 1}) {
    outputs.append();
    outputs.setInt(f::Uscite::ID, id);
    outputs.post();
  }
  // Record 2 is the row with ID 2, so link 9 lands under it and shows up in outs[1].
  outputs.setRecNo(2);
  dm[Ds::InLink].append();
  dm[Ds::InLink].setInt(f::InLink::ID, 9);
  dm[Ds::InLink].post();

  const QByteArray json = rowJson(tableInfo(Ds::Velmora), *master.currentRow());
  QJsonParseError err;
  const QJsonObject o = QJsonDocument::fromJson(json, &err).object();
  ASSERT_EQ(err.error, QJsonParseError::NoError) << err.errorString().toStdString();
  EXPECT_EQ(o.size(), f::Velmora::kFieldCount);
  EXPECT_EQ(o["_Nota"].toString(), "riga 1\nriga 2");
  EXPECT_TRUE(o["_Versione"].isNull());
  const QJsonArray outs = o["_Uscite"].toArray();
  ASSERT_EQ(outs.size(), 2);
  EXPECT_EQ(outs[0].toObject()["_ID"].toInt(), 1);
  EXPECT_EQ(outs[1].toObject()["_Uscita_Ingresso"].toArray()[0].toObject()["_ID"].toInt(), 9);
  EXPECT_TRUE(o["_Ingressi"].toArray().isEmpty());
  // Field order is the schema's (a JSON object parser does not keep it: look at the text).
  for (int fld = 1; fld < f::Velmora::kFieldCount; ++fld) {
    // The key is searched as newline, two spaces and quote. Only top-level keys carry that indent;
    // nested ones are indented further and do not match.
    const QByteArray prev = QByteArray("\n  \"") + kDatasets[0].fields[fld - 1].name + '"';
    const QByteArray cur = QByteArray("\n  \"") + kDatasets[0].fields[fld].name + '"';
    EXPECT_LT(json.indexOf(prev), json.indexOf(cur)) << kDatasets[0].fields[fld].name;
  }
  // The rows of a table under every parent, in order.
  outputs.setRecNo(1);
  dm[Ds::InLink].append();
  dm[Ds::InLink].setInt(f::InLink::ID, 4);
  dm[Ds::InLink].post();
  // The same master row is given twice, so its two links are gathered twice. The four come out as
  // 4 (under output 1), then 9 (under output 2), then again.
  const auto links = rowsOfTable({master.currentRow(), master.currentRow()}, Ds::InLink);
  ASSERT_EQ(links.size(), 4u);
  const QJsonArray arr = QJsonDocument::fromJson(rowsJson(tableInfo(Ds::InLink), links)).array();
  ASSERT_EQ(arr.size(), 4);
  EXPECT_EQ(arr[0].toObject()["_ID"].toInt(), 4);
  EXPECT_EQ(arr[1].toObject()["_ID"].toInt(), 9);
  // An empty row list prints as "[]".
  EXPECT_EQ(rowsJson(tableInfo(Ds::Log), {}), "[]");
}

} // namespace
