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

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Builds one installation of the given model in a throwaway DataModule and serialises its master
// row with rowJson. The text is complete and valid, so each test can change it or compare against
// it.
QByteArray installationJson(int model) {
  DataModule dm;
  addDataSet(dm, model);
  return rowJson(tableInfo(Ds::Velmora), *dm.master().currentRow());
}

// Applies `change` to a valid model 1 installation and returns the importer's message.
template <typename Change> QString errorAfter(Change change) {
  // Each case starts from the same valid model 1 text, so the only fault the importer can meet is
  // the one that change introduces.
  QJsonObject o = QJsonDocument::fromJson(installationJson(1)).object();
  change(o);
  QString error;
  const RowPtr row = installationFromJson(QJsonDocument(o).toJson(), &error);
  // On success an empty string is returned. It contains none of the expected messages, so a change
  // that is wrongly accepted fails the case.
  return row ? QString() : error;
}

// QJsonArray and QJsonObject values are copies. The edited row has to be written back into its
// array, and the array back into the object, or the change is lost.
void setIn(QJsonObject& o, const char* table, int index, const char* field, QJsonValue v) {
  QJsonArray rows = o.value(QLatin1StringView(table)).toArray();
  QJsonObject row = rows[index].toObject();
  row.insert(QLatin1StringView(field), v);
  rows[index] = row;
  o.insert(QLatin1StringView(table), rows);
}

// Messages are matched with contains, so they may carry more text than the expected part. For
// "rows missing", model 1 has 32 users, so dropping the last leaves 31 and gives "31 righe ... ne
// ha 32". For "repeated _ID", row 1 takes row 0's _ID of 1, and the later row [1] is named.
TEST(JsonImport, RefusesEachFaultWithItsPath) {
  const struct {
    const char* name;
    std::function<void(QJsonObject&)> change;
    const char* error;
  } cases[] = {
      {"unknown field", [](QJsonObject& o) { o.insert("_Colore", 1); },
       "CDSet_Velmora._Colore: campo sconosciuto"},
      {"unknown field in a nested row", [](QJsonObject& o) { setIn(o, "_Utenti", 3, "_X", 1); },
       "CDSet_Utenti[3]._X: campo sconosciuto"},
      {"text for an integer", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_ID", "uno"); },
       "CDSet_Utenti[0]._ID: serve un intero"},
      {"fraction for an integer", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_ID", 1.5); },
       "CDSet_Utenti[0]._ID: serve un intero"},
      {"number for a text", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_Nome", 7); },
       "CDSet_Utenti[0]._Nome: serve un testo"},
      {"text too long", [](QJsonObject& o) { setIn(o, "_Utenti", 0, "_Nome", QString(17, 'a')); },
       "CDSet_Utenti[0]._Nome: testo più lungo di 16 caratteri"},
      {"not a table", [](QJsonObject& o) { o.insert("_Utenti", "tutti"); },
       "CDSet_Utenti: atteso un array di righe"},
      {"row not an object", [](QJsonObject& o) { o.insert("_Utenti", QJsonArray{1}); },
       "CDSet_Utenti[0]: atteso un oggetto"},
      {"repeated _ID", [](QJsonObject& o) { setIn(o, "_Utenti", 1, "_ID", 1); },
       "CDSet_Utenti[1]._ID: 1 compare due volte"},
      {"more rows than the model has",
       [](QJsonObject& o) {
         // The extra row copies row 0 and gets an unused _ID. The only fault is then the count: 33
         // user rows where model 1 admits 32. The expected text checks only the reason, not a
         // path.
         QJsonArray users = o.value("_Utenti").toArray();
         QJsonObject extra = users[0].toObject();
         extra.insert("_ID", 9999);
         users.append(extra);
         o.insert("_Utenti", users);
       },
       "più di quante ne ammetta il modello di centrale"},
      {"no panel model", [](QJsonObject& o) { o.remove("_TipoCentrale"); },
       "CDSet_Velmora._TipoCentrale: manca il modello di centrale"},
      {"unknown panel model", [](QJsonObject& o) { o.insert("_TipoCentrale", "X"); },
       "CDSet_Velmora._TipoCentrale: non è un modello di centrale"},
      {"row without _ID",
       [](QJsonObject& o) {
         // Only _ID is dropped; every other field of the first user row stays valid.
         QJsonArray users = o.value("_Utenti").toArray();
         QJsonObject first = users[0].toObject();
         first.remove("_ID");
         users[0] = first;
         o.insert("_Utenti", users);
       },
       "CDSet_Utenti[0]._ID: una riga senza _ID"},
      {"table missing", [](QJsonObject& o) { o.remove("_Ingressi"); },
       "CDSet_Ingressi: 0 righe dove il modello di centrale ne ha"},
      {"rows missing",
       [](QJsonObject& o) {
         // Removes one of model 1's 32 user rows, leaving 31.
         QJsonArray users = o.value("_Utenti").toArray();
         users.removeLast();
         o.insert("_Utenti", users);
       },
       "CDSet_Utenti: 31 righe dove il modello di centrale ne ha 32"},
      {"value off the list",
       [](QJsonObject& o) { setIn(o, "_Ingressi", 2, "_TimeInIngresso", 999); },
       "CDSet_Ingressi[2]._TimeInIngresso: 999 non è tra 0..240"},
      {"negative cycles", [](QJsonObject& o) { setIn(o, "_Ingressi", 0, "_CicliEsclusione", -3); },
       "CDSet_Ingressi[0]._CicliEsclusione: -3 non è tra 0..10"},
      {"unknown input type",
       [](QJsonObject& o) { setIn(o, "_Ingressi", 0, "_TipoIngresso", "Bogus"); },
       "CDSet_Ingressi[0]._TipoIngresso: \"Bogus\" non è una delle scelte"},
      {"letters in a code", [](QJsonObject& o) { setIn(o, "_Utenti", 4, "_Codice", "12ab56"); },
       "CDSet_Utenti[4]._Codice: il carattere 'a' non è ammesso in un codice"},
      {"short password", [](QJsonObject& o) { o.insert("_PswTeleGestione", "12"); },
       "CDSet_Velmora._PswTeleGestione: un codice ha 4 o 6 cifre"},
      {"bad date-time",
       [](QJsonObject& o) {
         // The whole _Eventi array is replaced by one row whose date-time is text. The message
         // names that table CDSet_Log, not by its JSON key.
         o.insert("_Eventi", QJsonArray{QJsonObject{{"_DataOra1", "ieri"}}});
       },
       "CDSet_Log[0]._DataOra1: serve una data e ora"},
  };
  // SCOPED_TRACE puts the case name into any failure, and the streamed error shows the message
  // that was actually produced.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString error = errorAfter(c.change);
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
  }
}

// The reader keeps only the last of repeated keys: a repeated key is refused, wherever it is.
TEST(JsonImport, RefusesRepeatedKeys) {
  // Repeated keys are made by editing raw text, because a QJsonObject holds each key only once and
  // cannot express a duplicate.
  const QByteArray json = installationJson(1);
  const struct {
    QByteArray from, to;
    const char* error;
  } cases[] = {
      {"\"_NomeCliente\":", "\"_NomeCliente\": \"A\", \"_NomeCliente\":",
       "CDSet_Velmora._NomeCliente: la chiave compare due volte"},
      {"\"_Nome\":", "\"_Nome\": \"A\", \"_Nome\":", "._Nome: la chiave compare due volte"},
      // The same key spelt with an escape is the same key.
      {"\"_NomeCliente\":", "\"_NomeCliente\": \"A\", \"_Nome\\u0043liente\":",
       "CDSet_Velmora._NomeCliente: la chiave compare due volte"},
  };
  for (const auto& c : cases) {
    QByteArray text = json;
    // The ASSERT stops the case if the key is not in the text; otherwise indexOf's -1 would reach
    // replace.
    const qsizetype at = text.indexOf(c.from);
    ASSERT_GE(at, 0);
    // The replacement puts a second member with the same key just before the original one, inside
    // the same object. The quote after _Nome means the second case's pattern cannot match
    // _NomeCliente. Its first match may lie in any nested row, so that case checks only the
    // "._Nome" tail.
    text.replace(at, c.from.size(), c.to);
    QString error;
    EXPECT_FALSE(installationFromJson(text, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
  }
}

// A file that is not a whole installation is completed from a new installation of its model
// when asked, and says what was taken.
TEST(JsonImport, PartialFilesAreCompletedFromANewInstallation) {
  // Model 2 is used. Its _Ingressi table is removed whole, and its users are cut down to one
  // renamed row.
  QJsonObject o = QJsonDocument::fromJson(installationJson(2)).object();
  o.remove("_Ingressi");
  QJsonArray users = o.value("_Utenti").toArray();
  QJsonObject second = users[1].toObject();
  second.insert("_Nome", "MARIO ROSSI");
  o.insert("_Utenti", QJsonArray{second});
  const QByteArray text = QJsonDocument(o).toJson();
  QString error;
  // The same text is refused when fillMissing is not set.
  EXPECT_FALSE(installationFromJson(text, &error));
  JsonImportOptions fill;
  fill.fillMissing = true;
  QStringList filled;
  RowPtr row = installationFromJson(text, &error, fill, &filled);
  ASSERT_TRUE(row) << error.toStdString();
  // Each completed table is listed with the number of rows taken from a new installation. Model 2
  // has 64 inputs, all missing, and 32 users, of which the file gave 1, leaving 31.
  EXPECT_EQ(filled.join(u'|').toStdString(), "CDSet_Ingressi: 64 righe|CDSet_Utenti: 31 righe");
  // The rows of the file are kept; the rest is a new installation's.
  const QByteArray whole = rowJson(tableInfo(Ds::Velmora), *row);
  QJsonObject back = QJsonDocument::fromJson(whole).object();
  EXPECT_EQ(back.value("_Utenti").toArray()[1].toObject().value("_Nome").toString(), "MARIO ROSSI");
  QJsonObject fresh = QJsonDocument::fromJson(installationJson(2)).object();
  // The table that was missing altogether matches a fresh model 2 installation exactly.
  EXPECT_EQ(back.value("_Ingressi"), fresh.value("_Ingressi"));
  // The completed row is a whole installation, so it imports without any options.
  EXPECT_TRUE(installationFromJson(whole, &error)) << error.toStdString();
}

// The texts are empty, an unclosed object, null, an array instead of an object, nesting 2000 deep,
// and nested arrays where rows belong. Each must be refused, and each refusal must say why.
TEST(JsonImport, RefusesTextsThatAreNotAnInstallation) {
  for (const QByteArray& text :
       {QByteArray(), QByteArray("{"), QByteArray("null"), QByteArray("[{}]"),
        QByteArray(2000, '[') + QByteArray(2000, ']'), QByteArray("{\"_Utenti\": [[[[]]]]}")}) {
    QString error;
    // Only the first 40 bytes are printed, which keeps the 4000-byte case readable.
    EXPECT_FALSE(installationFromJson(text, &error)) << text.left(40).constData();
    EXPECT_FALSE(error.isEmpty());
  }
}

// A model 7 installation imported and written out again gives the same bytes.
TEST(JsonImport, AcceptedRowsReadBackEqualAndTakeTheNextNumber) {
  const QByteArray json = installationJson(7);
  QString error;
  RowPtr row = installationFromJson(json, &error);
  ASSERT_TRUE(row) << error.toStdString();
  EXPECT_EQ(rowJson(tableInfo(Ds::Velmora), *row), json);

  // Three model 1 installations are made and numbered 1 to 3. The second is then deleted.
  DataModule dm;
  addDataSet(dm, 1);
  addDataSet(dm, 1);
  addDataSet(dm, 1);
  dm.master().setRecNo(2);
  deleteMasterRecord(dm); // numbers 1 and 3 are left: count + 1 is taken, so largest + 1
  // insertInstallation returns the number it gave. It leaves the master on the new row, which
  // keeps the imported model.
  EXPECT_EQ(insertInstallation(dm, std::move(row)), 4);
  EXPECT_EQ(dm.master().asInt(f::Velmora::ID), 4);
  EXPECT_EQ(dm.master().asString(f::Velmora::TipoCentrale), modelName(7));
}

} // namespace
