// Installations as JSON from the command line: export, import, copy, get and set (with the
// field rules and the grids' panel rules), as a script that keeps configurations under version
// control or applies one change to many sites would.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Result of one velmora-cli run: the exit code and the whole of stdout and stderr decoded as
// UTF-8. Commands that create an installation print its number on stdout, which the tests read
// back with out.trimmed().
struct CliRun {
  int code;
  QString out, err;
};

// Starts the binary built under VELMORA_BIN_DIR with args and waits up to 60 seconds for it. Each
// call is a separate process, so the runs share nothing but the files they name, and every command
// reads the catalogue afresh.
CliRun cli(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli"), args);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// SHA-256 of the whole file. Tests use it to prove that a refused command left the catalogue byte
// for byte as it was. A file that cannot be opened yields an empty array.
QByteArray fileHash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Takes the object by value, so the caller's object keeps its "_ID". The installation number can
// differ after an import into another catalogue, so it is dropped before two exports are compared
// whole. Only the top-level key is removed.
QJsonObject withoutId(QJsonObject o) {
  o.remove(QStringLiteral("_ID"));
  return o;
}

// Every model: fields of several tables changed with set survive export, import into another
// catalogue and export again, apart from the installation number.
TEST(JsonCli, RoundTripForEveryModel) {
  // The temporary folder holds both catalogues and every exported file, and is removed when the
  // test ends.
  QTemporaryDir dir;
  const QString a = dir.filePath("a.cds"), b = dir.filePath("b.cds");
  // Models 1 to 7 are each created in catalogue a in turn. SCOPED_TRACE tags every failure inside
  // the loop with the model number.
  for (int model = 1; model <= 7; ++model) {
    SCOPED_TRACE(model);
    const CliRun created = cli({"new", "--model", QString::number(model), "--customer",
                                "Cliente " + QString::number(model), "--catalogue", a});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    // `new` prints the new installation's number; trimmed() drops the newline so it can go
    // straight to --installation.
    const QString k = created.out.trimmed();
    const QStringList on{"--installation", k, "--catalogue", a};
    // One edit per table. The second edit sets two fields of the same record in a single set call.
    const QList<QStringList> edits = {
        {"--table", "CDSet_Utenti", "--record", "2", "--field", "_Nome", "--value", "MARIO ROSSI"},
        {"--table", "CDSet_Ingressi", "--record", "1", "--field", "_Nome", "--value", "Porta",
         "--field", "_TipoIngresso", "--value", "Radio"},
        {"--table", "CDSet_Uscite", "--record", "1", "--field", "_Nome", "--value", "Sirena"},
        {"--table", "CDSet_Velmora", "--field", "_IndirizzoCliente", "--value", "Via Roma 1"},
    };
    for (const QStringList& e : edits) {
      // Built as set, --yes, the installation and catalogue selector, then the edit's table,
      // record and field options.
      const CliRun r = cli(QStringList{"set", "--yes"} + on + e);
      ASSERT_EQ(r.code, 0) << e.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    const QString first = dir.filePath(QStringLiteral("m%1.json").arg(model));
    // The export goes to a file with -o. It is then imported into a second catalogue b, and the
    // number that import prints selects the re-export, which goes to stdout.
    ASSERT_EQ(cli(QStringList{"export-json", "-o", first} + on).code, 0);
    const CliRun imported = cli({"import-json", first, "--catalogue", b});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const CliRun again =
        cli({"export-json", "--installation", imported.out.trimmed(), "--catalogue", b});
    ASSERT_EQ(again.code, 0);

    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject before = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonObject after = QJsonDocument::fromJson(again.out.toUtf8()).object();
    // _Utenti[1] holds record 2, so this checks that the set reached the exported file. Without
    // it, two equal exports of an unedited installation would also pass the comparison below.
    EXPECT_EQ(before.value("_Utenti").toArray()[1].toObject().value("_Nome").toString(),
              "MARIO ROSSI");
    EXPECT_EQ(withoutId(before), withoutId(after));
    // Parses `dump` output for a selector. The dumps from a and from b must match apart from _ID,
    // giving a second view beside the JSON export.
    const auto dumped = [](const QStringList& args) {
      return withoutId(
          QJsonDocument::fromJson(cli(QStringList{"dump"} + args).out.toUtf8()).object());
    };
    EXPECT_EQ(dumped(on), dumped({"--installation", imported.out.trimmed(), "--catalogue", b}));
  }
}

// set runs the field rules with their cascades, exactly as an edit in the window does.
TEST(JsonCli, SetRunsTheFieldRules) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds"), json = dir.filePath("c.json");
  // Installation 1 of model 3 is exported, edited as JSON and imported back into the same
  // catalogue as a new installation, selected by on2.
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", cat}).code, 0);
  const QStringList on{"--installation", "1", "--catalogue", cat};
  // Link user 2 to output 1 through the JSON form, as the editor's "Aggiungi" would.
  QJsonObject inst =
      QJsonDocument::fromJson(cli(QStringList{"export-json"} + on).out.toUtf8()).object();
  QJsonArray outputs = inst.value("_Uscite").toArray();
  QJsonObject out1 = outputs[0].toObject();
  // Gives the first output a one-element _Uscita_Utente array that names user 2, its name and
  // _Enable true.
  out1.insert("_Uscita_Utente",
              QJsonArray{QJsonObject{{"_ID", 2}, {"_Nome", "UTENTE 2"}, {"_Enable", true}}});
  // QJsonArray and QJsonObject hand out values, not references. The edited output must be written
  // back into the array, and the array back into inst, or the file would hold the old output.
  outputs[0] = out1;
  inst.insert("_Uscite", outputs);
  QFile f(json);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QJsonDocument(inst).toJson());
  f.close();
  const CliRun added = cli({"import-json", json, "--catalogue", cat});
  ASSERT_EQ(added.code, 0) << added.err.toStdString();
  const QStringList on2{"--installation", added.out.trimmed(), "--catalogue", cat};

  // Renames user 2 with no --yes given.
  ASSERT_EQ(cli(QStringList{"set", "--table", "CDSet_Utenti", "--record", "2", "--field", "_Nome",
                            "--value", "MARIO ROSSI"} +
                on2)
                .code,
            0);
  // The name stored under CDSet_UserLink record "1/2" follows the rename. get prints the value as
  // JSON text plus a newline, hence the quoted string with "\n".
  EXPECT_EQ(
      cli(QStringList{"get", "--table", "CDSet_UserLink", "--record", "1/2", "--field", "_Nome"} +
          on2)
          .out,
      "\"MARIO ROSSI\"\n");

  // An input made "Radio" joins the radio zone list.
  const auto radioZones = [&] {
    // get with no --record prints the whole table as a JSON array; its size is the number of radio
    // zones.
    return QJsonDocument::fromJson(
               cli(QStringList{"get", "--table", "CDSet_ZoneRadio"} + on2).out.toUtf8())
        .array()
        .size();
  };
  const qsizetype zonesBefore = radioZones();
  // Turning input 3 into "Radio" must add exactly one zone, compared against the count taken just
  // before.
  ASSERT_EQ(cli(QStringList{"set", "--table", "CDSet_Ingressi", "--record", "3", "--field",
                            "_TipoIngresso", "--value", "Radio"} +
                on2)
                .code,
            0);
  EXPECT_EQ(radioZones(), zonesBefore + 1);

  // The engine's refusal is printed; nothing is saved, not even the edits before it.
  const QByteArray hash = fileHash(cat);
  // _Nome = "X" alone would be taken, but _Pz1 = "abc" is not a boolean. The command ends with
  // status 1, and the unchanged hash shows that the first field's edit was not saved either.
  const CliRun refused =
      cli(QStringList{"set", "--table", "CDSet_Utenti", "--record", "2", "--field", "_Nome",
                      "--value", "X", "--field", "_Pz1", "--value", "abc"} +
          on2);
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.contains("valore booleano valido")) << refused.err.toStdString();
  EXPECT_EQ(fileHash(cat), hash);
}

// set applies the panel rules of the window's grids: an input type that pairs zones changes
// the paired input too, and cells the grid keeps closed are refused with nothing saved.
TEST(JsonCli, SetAppliesThePanelRulesOfTheGrids) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", cat}).code, 0);
  const QStringList on{"--installation", "1", "--catalogue", cat};
  // Reads an input's _TipoIngresso. The value comes back as a JSON string, so the expected texts
  // carry escaped quotes.
  const auto type = [&](int input) {
    return cli(QStringList{"get", "--table", "CDSet_Ingressi", "--record", QString::number(input),
                           "--field", "_TipoIngresso"} +
               on)
        .out.trimmed();
  };
  // Returns the whole CliRun so callers can check both the status and stderr.
  const auto setType = [&](int input, const QString& value) {
    return cli(QStringList{"set", "--table", "CDSet_Ingressi", "--record", QString::number(input),
                           "--field", "_TipoIngresso", "--value", value} +
               on);
  };
  // A board of four inputs: input 2 pairs with 6 and 10.
  ASSERT_EQ(setType(10, "1B-4k7").code, 0);
  // Traced by the expectations: "2Z-4k7-8k2" on input 2 copies itself to 6 and resets 10, which
  // had "1B-4k7", to "Non Configurato". "3Z-4k7-2k2-1k" copies to both 6 and 10. "1B-2k2" resets
  // both.
  const CliRun doubled = setType(2, "2Z-4k7-8k2");
  ASSERT_EQ(doubled.code, 0) << doubled.err.toStdString();
  EXPECT_EQ(type(2), "\"2Z-4k7-8k2\"");
  EXPECT_EQ(type(6), "\"2Z-4k7-8k2\"");
  EXPECT_EQ(type(10), "\"Non Configurato\"");
  ASSERT_EQ(setType(2, "3Z-4k7-2k2-1k").code, 0);
  EXPECT_EQ(type(6), "\"3Z-4k7-2k2-1k\"");
  EXPECT_EQ(type(10), "\"3Z-4k7-2k2-1k\"");
  ASSERT_EQ(setType(2, "1B-2k2").code, 0);
  EXPECT_EQ(type(6), "\"Non Configurato\"");
  EXPECT_EQ(type(10), "\"Non Configurato\"");

  // One hash for all refused cases. Any case that saved anything would also show up in the checks
  // of every case after it.
  const QByteArray hash = fileHash(cat);
  // Each case is an edit and a text expected in stderr. In the first case the refusal of _Pz1
  // rests on the _FuncIngresso set earlier in the same command.
  const struct {
    QStringList edit;
    const char* message;
  } refused[] = {
      {{"--table", "CDSet_Ingressi", "--record", "1", "--field", "_FuncIngresso", "--value",
        "Allarme istantaneo", "--field", "_Pz1", "--value", "True"},
       "CDSet_Ingressi._Pz1: la funzione dell'ingresso non ha aree"},
      {{"--table", "CDSet_Tastiere", "--record", "1", "--field", "_Enable", "--value", "False"},
       "CDSet_Tastiere._Enable: la tastiera 1 è sempre abilitata"},
      {{"--table", "CDSet_ContactID_Eventi", "--record", "5", "--field", "_CodiceIDC", "--value",
        "130"},
       "questo evento è fissato dalla centrale"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.edit.join(' ').toStdString());
    // Run without --yes; each refusal must give status 1.
    const CliRun r = cli(QStringList{"set"} + on + c.edit);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_EQ(fileHash(cat), hash);
  }
}

// A file that is not a whole, valid installation is refused with the JSON path of its fault, and
// the catalogue stays byte for byte as it was.
TEST(JsonCli, MalformedFilesLeaveTheCatalogueAlone) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", cat}).code, 0);
  // A valid export of installation 1. Every malformed case is derived from these bytes.
  const QByteArray good =
      cli({"export-json", "--installation", "1", "--catalogue", cat}).out.toUtf8();
  const QByteArray hash = fileHash(cat);

  QJsonObject inst = QJsonDocument::fromJson(good).object();
  QJsonArray inputs = inst.value("_Ingressi").toArray();
  // Index 12 of the array appears as "CDSet_Ingressi[12]" in the expected path, so the error names
  // the JSON array index. The case needs model 1 to have at least 13 inputs.
  QJsonObject input = inputs[12].toObject();
  // 65 characters, one past the 64 that the message names.
  input.insert("_TipoIngresso", QString(65, 'x'));
  inputs[12] = input;
  // A copy of the installation carrying the edited inputs; inst itself keeps the original array.
  QJsonObject longText = inst;
  longText.insert("_Ingressi", inputs);

  const struct {
    const char* name;
    QByteArray json;
    const char* message;
  } cases[] = {
      {"truncated", good.left(good.size() / 2), "JSON non valido"},
      {"not an object", "[1, 2]", "atteso un impianto"},
      {"oversize text", QJsonDocument(longText).toJson(),
       "CDSet_Ingressi[12]._TipoIngresso: testo più lungo di 64 caratteri"},
  };
  // Each case is written to its own file, named after the case, and imported into the same
  // catalogue, which must stay at the hash taken before any case ran.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("%1.json").arg(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.json);
    f.close();
    const CliRun r = cli({"import-json", path, "--catalogue", cat});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_EQ(fileHash(cat), hash);
  }
}

// Values the panel cannot hold are refused by set with the field and the rule, and nothing is
// saved; so is the number of a record, which ties it to the panel and its image.
TEST(JsonCli, SetRefusesValuesThePanelCannotHold) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", cat}).code, 0);
  const QStringList on{"--installation", "1", "--catalogue", cat};
  // Hash taken once, before all the cases. No refused case may change the file.
  const QByteArray hash = fileHash(cat);
  // code is the expected exit status. Values the rules refuse end with 1; an edit of _ID ends with
  // 2 and the message that the field cannot be changed.
  const struct {
    QStringList edit;
    int code;
    const char* message;
  } cases[] = {
      {{"--table", "CDSet_Ingressi", "--record", "1", "--field", "_TimeInIngresso", "--value",
        "999"},
       1,
       "CDSet_Ingressi._TimeInIngresso: 999 non è tra 0..240"},
      {{"--table", "CDSet_Ingressi", "--record", "1", "--field", "_CicliEsclusione", "--value",
        "-3"},
       1,
       "-3 non è tra 0..10"},
      {{"--table", "CDSet_Ingressi", "--record", "1", "--field", "_TipoIngresso", "--value",
        "Bogus"},
       1,
       "\"Bogus\" non è una delle scelte"},
      {{"--table", "CDSet_Utenti", "--record", "2", "--field", "_Codice", "--value", "12ab56"},
       1,
       "CDSet_Utenti._Codice: il carattere 'a' non è ammesso in un codice"},
      {{"--table", "CDSet_Velmora", "--field", "_PswTeleGestione", "--value", "12"},
       1,
       "un codice ha 4 o 6 cifre"},
      // A new installation has six-digit codes: the panel would lose a shorter one.
      {{"--table", "CDSet_Utenti", "--record", "2", "--field", "_Codice", "--value", "1234"},
       1,
       "CDSet_Utenti._Codice: un codice ha 6 cifre"},
      {{"--table", "CDSet_Utenti", "--record", "2", "--field", "_Codice", "--value", "12345"},
       1,
       "un codice ha 6 cifre"},
      {{"--table", "CDSet_Velmora", "--field", "_PswInstallatore", "--value", "1234"},
       1,
       "CDSet_Velmora._PswInstallatore: un codice ha 6 cifre"},

      {{"--table", "CDSet_Utenti", "--record", "2", "--field", "_Nome", "--value",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
       1,
       "testo più lungo di 16 caratteri"},
      {{"--table", "CDSet_Velmora", "--field", "_ID", "--value", "7"},
       2,
       "CDSet_Velmora._ID non si può modificare"},
      {{"--table", "CDSet_Utenti", "--record", "2", "--field", "_ID", "--value", "3"},
       2,
       "CDSet_Utenti._ID non si può modificare"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit.join(' ').toStdString());
    // --yes is given, so the refusals come from the rules and not from a question the command
    // would ask.
    const CliRun r = cli(QStringList{"set", "--yes"} + on + c.edit);
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_EQ(fileHash(cat), hash);
  }
  // The same fields take what the window offers.
  const CliRun ok =
      cli(QStringList{"set", "--yes"} + on +
          QStringList{"--table", "CDSet_Ingressi", "--record", "1", "--field", "_TimeInIngresso",
                      "--value", "240", "--field", "_CicliEsclusione", "--value", "10"});
  EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
  // Codes of the installation's length, and no code, are taken; so are four digits once the
  // installation has four-digit codes.
  for (const QStringList& edit : {QStringList{"--table", "CDSet_Utenti", "--record", "2", "--field",
                                              "_Codice", "--value", "123456"},
                                  QStringList{"--table", "CDSet_Utenti", "--record", "3", "--field",
                                              "_Codice", "--value", "------"},
                                  QStringList{"--table", "CDSet_ParVari", "--record", "1",
                                              "--field", "_Lunghezza_codici", "--value", "1"},
                                  QStringList{"--table", "CDSet_Utenti", "--record", "4", "--field",
                                              "_Codice", "--value", "4321"}}) {
    const CliRun r = cli(QStringList{"set", "--yes"} + on + edit);
    EXPECT_EQ(r.code, 0) << edit.join(' ').toStdString() << r.err.toStdString();
  }
  // After the switch, six digits on record 5 are refused with "un codice ha 4 cifre": the required
  // length follows the installation's current setting.
  const CliRun six = cli(QStringList{"set", "--yes"} + on +
                         QStringList{"--table", "CDSet_Utenti", "--record", "5", "--field",
                                     "_Codice", "--value", "123456"});
  EXPECT_EQ(six.code, 1);
  EXPECT_TRUE(six.err.contains("un codice ha 4 cifre")) << six.err.toStdString();
}

// A customer name longer than the field is refused, not cut.
TEST(JsonCli, LongCustomerNamesAreRefused) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", cat}).code, 0);
  const QByteArray hash = fileHash(cat);
  // 31 characters, one past the 30 the message names.
  const QString name31(31, 'N');
  // Both `new` and `copy` must refuse the name with status 2 and write nothing to the catalogue.
  for (const QStringList& args :
       {QStringList{"new", "--model", "1", "--customer", name31, "--catalogue", cat},
        QStringList{"copy", "--installation", "1", "--customer", name31, "--catalogue", cat}}) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.code, 2) << args.first().toStdString();
    EXPECT_TRUE(r.err.contains("supera 30 caratteri")) << r.err.toStdString();
    EXPECT_EQ(fileHash(cat), hash);
  }
  // Exactly 30 characters is taken by `copy`, and get on the copy returns the name uncut.
  const CliRun copied =
      cli({"copy", "--installation", "1", "--customer", QString(30, 'N'), "--catalogue", cat});
  ASSERT_EQ(copied.code, 0) << copied.err.toStdString();
  EXPECT_EQ(cli({"get", "--installation", copied.out.trimmed(), "--table", "CDSet_Velmora",
                 "--field", "_NomeCliente", "--catalogue", cat})
                .out,
            "\"" + QString(30, 'N') + "\"\n");
}

// A file that names no panel model, or is not a whole installation, does not reach the
// catalogue; with --partial the rest is taken from a new installation of the model, and said.
// Every installation of the catalogue stays within reach.
TEST(JsonCli, ImportTakesOnlyWhatThePanelModelHolds) {
  QTemporaryDir dir;
  const QString cat = dir.filePath("c.cds");
  // Installation 1 of model 2; the later --partial import must become number 2.
  ASSERT_EQ(cli({"new", "--model", "2", "--customer", "Rossi", "--catalogue", cat}).code, 0);
  const QByteArray hash = fileHash(cat);
  // Writes bytes into the temporary folder and returns the path. The open uses EXPECT, since
  // gtest's ASSERT macros only work in functions that return void.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  };
  // Twenty tables of 100,000 empty rows and no model.
  QByteArray flood = "{";
  // Builds the JSON by hand: a comma goes before every key except the first, since only "{" has
  // been written before it. Twenty tables of 100,000 "{}" entries make a file of several
  // megabytes, with no model named.
  for (const char* table :
       {"_Ingressi", "_Uscite",   "_Utenti",    "_Programmi",       "_Gruppi",
        "_Eventi",   "_Timer",    "_ContactID", "_ContactID_Event", "_TimerProg",
        "_Phone",    "_Expin",    "_ExpOut",    "_ExpRadio",        "_ExpGSM",
        "_ExpIP",    "_Keyboard", "_Socket",    "_Parziali",        "_ZoneRadio"}) {
    if (flood.size() > 1) flood += ',';
    flood += '"' + QByteArray(table) + "\":[";
    for (int i = 0; i < 100000; ++i) flood += i ? ",{}" : "{}";
    flood += ']';
  }
  flood += '}';
  // The import must stop at the missing model, reported at CDSet_Velmora._TipoCentrale, with
  // status 1 and the catalogue unchanged.
  const CliRun flooded = cli({"import-json", write("flood.json", flood), "--catalogue", cat});
  EXPECT_EQ(flooded.code, 1);
  EXPECT_TRUE(flooded.err.contains("CDSet_Velmora._TipoCentrale: manca il modello di centrale"))
      << flooded.err.toStdString();
  EXPECT_EQ(fileHash(cat), hash);

  QJsonObject inst =
      QJsonDocument::fromJson(
          cli({"export-json", "--installation", "1", "--catalogue", cat}).out.toUtf8())
          .object();
  // A real export without its outputs table.
  inst.remove("_Uscite");
  const QString part = write("part.json", QJsonDocument(inst).toJson());
  // Without --partial, the missing table is refused, naming its 0 rows.
  const CliRun refused = cli({"import-json", part, "--catalogue", cat});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.contains("CDSet_Uscite: 0 righe dove il modello di centrale ne ha"))
      << refused.err.toStdString();
  EXPECT_EQ(fileHash(cat), hash);

  // With --partial, the file becomes installation 2, and stderr names CDSet_Uscite as taken from a
  // new installation.
  const CliRun filled = cli({"import-json", part, "--partial", "--catalogue", cat});
  ASSERT_EQ(filled.code, 0) << filled.err.toStdString();
  EXPECT_EQ(filled.out.trimmed(), "2");
  EXPECT_TRUE(filled.err.contains("preso da un nuovo impianto: CDSet_Uscite:"))
      << filled.err.toStdString();
  // list prints one line per installation. Two line ends means both installation 1 and the
  // imported 2 are listed.
  const CliRun listed = cli({"list", "--catalogue", cat});
  EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
  EXPECT_EQ(listed.out.count('\n'), 2) << listed.out.toStdString();
}

} // namespace
