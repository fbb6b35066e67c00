// Reading an installation from JSON: every fault is refused with its path before anything is
// built, and what is accepted reads back exactly as it was written.
#include "model/datamodule.h"
#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/models.h"
#include "model/schema_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace velmora::model;

namespace {

QByteArray installationJson(int model) {
  DataModule dm;
  addDataSet(dm, model);
  return rowJson(tableInfo(Ds::Velmora), *dm.master().currentRow());
}

// Applies `change` to a valid model 1 installation and returns the importer's message.
template <typename Change> QString errorAfter(Change change) {
  QJsonObject o = QJsonDocument::fromJson(installationJson(1)).object();
  change(o);
  QString error;
  const RowPtr row = installationFromJson(QJsonDocument(o).toJson(), &error);
  return row ? QString() : error;
}

void setIn(QJsonObject& o, const char* table, int index, const char* field, QJsonValue v) {
  QJsonArray rows = o.value(QLatin1StringView(table)).toArray();
  QJsonObject row = rows[index].toObject();
  row.insert(QLatin1StringView(field), v);
  rows[index] = row;
  o.insert(QLatin1StringView(table), rows);
}

TEST(JsonImport, RefusesEachFaultWithItsPath) {
  const struct {
    const char* name;
    std::function<void(QJsonObject&)> change;
    const char* error;
  } cases[] = {
      {"unknown field", [](QJsonObject& o) { o.insert("_Colore", 1); },
       "CDSet_Velmora._Colore: unknown field"},
      {"unknown field in a nested row", [](QJsonObject& o) { setIn(o, "_Utenti", 3, "_X", 1); },
       "CDSet_Utenti[3]._X: unknown field"},
      {"text for an integer", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_ID", "uno"); },
       "CDSet_Utenti[0]._ID: expected an integer"},
      {"fraction for an integer", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_ID", 1.5); },
       "CDSet_Utenti[0]._ID: expected an integer"},
      {"number for a text", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_Nome", 7); },
       "CDSet_Utenti[0]._Nome: expected a text"},
      {"text too long", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_Nome", QString(17, 'a')); },
       "CDSet_Utenti[0]._Nome: text longer than 16 characters"},
      {"not a table", [](QJsonObject& o) { o.insert("_Utenti", "tutti"); },
       "CDSet_Utenti: expected an array of rows"},
      {"row not an object", [](QJsonObject& o) { o.insert("_Utenti", QJsonArray{1}); },
       "CDSet_Utenti[0]: expected an object"},
      {"repeated _ID", [](QJsonObject& o) { setIn(o, "_Utenti", 1, "_ID", 1); },
       "CDSet_Utenti[1]._ID: 1 appears twice"},
      {"more rows than the model has",
       [](QJsonObject& o) {
         QJsonArray users = o.value("_Utenti").toArray();
         QJsonObject extra = users[0].toObject();
         extra.insert("_ID", 9999);
         users.append(extra);
         o.insert("_Utenti", users);
       },
       "more than the panel model allows"},
      {"bad date-time",
       [](QJsonObject& o) {
         o.insert("_Eventi", QJsonArray{QJsonObject{{"_DataOra1", "ieri"}}});
       },
       "CDSet_Log[0]._DataOra1: expected a date-time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString error = errorAfter(c.change);
    EXPECT_TRUE(error.contains(QLatin1StringView(c.error))) << error.toStdString();
  }
}

TEST(JsonImport, RefusesTextsThatAreNotAnInstallation) {
  for (const QByteArray& text :
       {QByteArray(), QByteArray("{"), QByteArray("null"), QByteArray("[{}]"),
        QByteArray(2000, '[') + QByteArray(2000, ']'), QByteArray("{\"_Utenti\": [[[[]]]]}")}) {
    QString error;
    EXPECT_FALSE(installationFromJson(text, &error)) << text.left(40).constData();
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(JsonImport, AcceptedRowsReadBackEqualAndTakeTheNextNumber) {
  const QByteArray json = installationJson(7);
  QString error;
  RowPtr row = installationFromJson(json, &error);
  ASSERT_TRUE(row) << error.toStdString();
  EXPECT_EQ(rowJson(tableInfo(Ds::Velmora), *row), json);

  DataModule dm;
  addDataSet(dm, 1);
  addDataSet(dm, 1);
  addDataSet(dm, 1);
  dm.master().setRecNo(2);
  deleteMasterRecord(dm); // numbers 1 and 3 are left: count + 1 is taken, so largest + 1
  EXPECT_EQ(insertInstallation(dm, std::move(row)), 4);
  EXPECT_EQ(dm.master().asInt(f::Velmora::ID), 4);
  EXPECT_EQ(dm.master().asString(f::Velmora::TipoCentrale), modelName(7));
}

} // namespace
