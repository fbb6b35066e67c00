// Installations as JSON and field edits: export-json, import-json, copy, get, and set, which
// writes fields through the field rules and the panel rules as the window's grids do.
#include "catalogue_access.h"
#include "command.h"

#include "output.h"
#include "prompt.h"

#include "engine/printable.h"
#include "model/catalogue.h"
#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/models.h"
#include "model/panel_rules.h"
#include "model/rules.h"
#include "model/schema_data.h"
#include "model/valuecheck.h"
#include "programming/image_store.h"
#include <QCoreApplication>

#include <QFile>
#include <QSaveFile>

namespace velmora::cli {

namespace {

namespace F = model::f::Velmora;

// Usage mistakes end the command before the catalogue is opened or a password asked.
bool usageOk(const QString& error, Io& io, const char* cmd) {
  if (!error.isEmpty()) io.err << cmd << ": " << error << "\n";
  return error.isEmpty();
}

// The JSON text of the master table's current row.
QByteArray currentInstallationJson(model::DataModule& dm) {
  dm.checkBrowseModeAll();
  return model::rowJson(model::tableInfo(model::Ds::Velmora), *dm.master().currentRow()) + '\n';
}

int exportJson(const QStringList& args, Io& io) {
  Args a(args);
  const QString output = a.value(QStringLiteral("-o"), a.value(QStringLiteral("--output")));
  CatalogueAccess cat;
  cat.parse(a, false, true);
  QString error = cat.error().isEmpty() ? a.firstError() : cat.error();
  if (error.isEmpty() && !cat.hasInstallation())
    error = QCoreApplication::translate("CliUsage", "give --installation K");
  if (!usageOk(error, io, "export-json")) return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  const QByteArray json = currentInstallationJson(cat.dm());
  if (output.isEmpty()) {
    io.out << QString::fromUtf8(json);
    return kExitOk;
  }
  if (const QString clash = outputClash(output, cat.path()); !clash.isEmpty()) {
    io.err << "export-json: " << clash << "\n";
    return kExitFile;
  }
  // The installation's codes are in it: readable by the user alone.
  if (!writePrivateFile(output, json, &error)) {
    io.err << "export-json: " << output << ": " << error << "\n";
    return kExitFile;
  }
  return kExitOk;
}

// Adds a checked installation with the next number, saves once, and prints the number.
int addAndSave(CatalogueAccess& cat, engine::RowPtr installation, Io& io) {
  const int id = model::insertInstallation(cat.dm(), std::move(installation));
  // A number used before may have a panel image kept under it: it is not this installation's.
  QString imageError;
  if (!programming::forgetStoredImage(cat.path(), id, &imageError)) {
    io.err << engine::printable(imageError) << "\n";
    return kExitFile;
  }
  if (!cat.save(io)) return kExitFile;
  io.out << id << "\n";
  return kExitOk;
}

int importJson(const QStringList& args, Io& io) {
  Args a(args);
  const bool partial = a.flag(QStringLiteral("--partial"));
  CatalogueAccess cat;
  cat.parse(a, true);
  QString error = cat.error().isEmpty() ? a.firstError(1) : cat.error();
  if (error.isEmpty() && a.positional().size() != 1)
    error = QCoreApplication::translate("CliUsage", "needs a file name");
  if (!usageOk(error, io, "import-json")) return kExitUsage;
  const QString path = a.positional().first();
  if (const QString why = notPlainFile(path); !why.isEmpty()) {
    io.err << "import-json: " << engine::printableLine(why) << "\n";
    return kExitFile;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    io.err << "import-json: " << path << ": " << file.errorString() << "\n";
    return kExitFile;
  }
  QString why;
  model::JsonImportOptions options;
  options.fillMissing = partial;
  QStringList filled;
  engine::RowPtr installation = model::installationFromJson(file.readAll(), &why, options, &filled);
  if (!installation) {
    io.err << "import-json: " << path << ": " << engine::printable(why) << "\n";
    return kExitFailed;
  }
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Create); rc != kExitOk) return rc;
  // Said before the number is printed, so a script reading the number alone is not disturbed.
  for (const QString& line : filled)
    io.err << QCoreApplication::translate("CliData",
                                          "import-json: taken from a new installation: %1")
                  .arg(engine::printable(line))
           << "\n";
  return addAndSave(cat, std::move(installation), io);
}

int copy(const QStringList& args, Io& io) {
  Args a(args);
  const bool rename = a.has(QStringLiteral("--customer"));
  const QString customer = a.value(QStringLiteral("--customer"));
  CatalogueAccess cat;
  cat.parse(a, true, true);
  QString error = cat.error().isEmpty() ? a.firstError() : cat.error();
  if (error.isEmpty() && !cat.hasInstallation())
    error = QCoreApplication::translate("CliUsage", "give --installation K");
  const int nameSize = model::datasetDef(model::Ds::Velmora).fields[F::NomeCliente].size;
  if (error.isEmpty() && rename && customer.size() > nameSize)
    error =
        QCoreApplication::translate("CliUsage", "the customer name is longer than %1 characters")
            .arg(nameSize);
  if (!usageOk(error, io, "copy")) return kExitUsage;
  cat.leaveChosenUnchanged();
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Write); rc != kExitOk) return rc;
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  QString why;
  // The copy is what the catalogue holds, as it holds it: the original is not judged again.
  model::JsonImportOptions asStored;
  asStored.checkValues = false;
  asStored.requireWhole = false;
  engine::RowPtr twin =
      model::installationFromJson(currentInstallationJson(cat.dm()), &why, asStored);
  if (!twin) { // the catalogue holds something its own JSON form cannot carry
    io.err << "copy: " << engine::printable(why) << "\n";
    return kExitFailed;
  }
  if (rename) twin->set(F::NomeCliente, engine::Value(customer));
  return addAndSave(cat, std::move(twin), io);
}

// ---- get / set: a table of the installation and one of its records.

// The dataset named on the command line (exact name, or without regard to case).
int tableNamed(const QString& name) {
  int table = model::findDataset(name);
  for (int d = 0; d < model::kDatasetCount && table < 0; ++d)
    if (name.compare(QLatin1String(model::kDatasets[d].name), Qt::CaseInsensitive) == 0) table = d;
  return table;
}

// The tables from the one under the master table down to `table`.
std::vector<int> tablePath(int table) {
  std::vector<int> path;
  for (int d = table; d > 0; d = model::kDatasets[d].parent) path.insert(path.begin(), d);
  return path;
}

// Moves the cursors of every table from the master's child down to `table` to the records of
// `record` ("N", or "P/N" and "P/Q/N" for deeper tables: the `_ID`s from the top down).
bool gotoRecord(model::DataModule& dm, int table, const QString& record, Io& io) {
  const std::vector<int> path = tablePath(table);
  const QStringList ids = record.split(QLatin1Char('/'));
  if (ids.size() != static_cast<qsizetype>(path.size())) {
    io.err << QCoreApplication::translate("CliData", "%1 is reached with --record %2")
                  .arg(QLatin1String(model::kDatasets[table].name),
                       QStringList(QList<QString>(path.size(), QStringLiteral("ID"))).join(u'/'))
           << "\n";
    return false;
  }
  for (size_t i = 0; i < path.size(); ++i) {
    bool ok = false;
    const int id = ids[i].toInt(&ok);
    engine::DataSet& t = dm[static_cast<model::Ds>(path[i])];
    if (!ok || !t.locate(t.field(QStringLiteral("_ID")), engine::Value(qint32(id)))) {
      io.err << QCoreApplication::translate("CliData", "no record %1 in %2")
                    .arg(ids[i], QLatin1String(model::kDatasets[path[i]].name))
             << "\n";
      return false;
    }
  }
  return true;
}

// What get and set are pointed at. `--record` names a record of the table by its `_ID` (the
// installation is named by --installation alone), so it is taken out before the catalogue
// options are read.
struct Target {
  int table = -1;
  QString record;
};

QStringList takeRecord(const QStringList& args, QString* record, QString* error) {
  QStringList rest;
  for (qsizetype i = 0; i < args.size(); ++i) {
    QString value;
    if (args[i] == u"--record") {
      if (i + 1 >= args.size()) {
        *error = QCoreApplication::translate("CliUsage", "option %1 needs a value")
                     .arg(QStringLiteral("--record"));
        return rest;
      }
      value = args[++i];
    } else if (args[i].startsWith(u"--record=")) {
      value = args[i].mid(9);
    } else {
      rest << args[i];
      continue;
    }
    if (!record->isNull())
      *error = QCoreApplication::translate("CliUsage", "option %1 given twice")
                   .arg(QStringLiteral("--record"));
    *record = value;
  }
  return rest;
}

// Reads --table and checks what the command needs; the error, or empty.
QString readTarget(Args& a, Target& t, bool needRecord) {
  const QString name = a.value(QStringLiteral("--table"));
  if (name.isEmpty()) return QCoreApplication::translate("CliUsage", "give --table NAME");
  if ((t.table = tableNamed(name)) < 0)
    return QCoreApplication::translate("CliUsage", "no table %1").arg(name);
  if (needRecord && t.table != 0 && t.record.isEmpty())
    return QCoreApplication::translate("CliUsage", "give --record ID (the record's _ID)");
  return QString();
}

int get(const QStringList& args, Io& io) {
  Target t;
  QString error;
  Args a(CatalogueAccess::positionFromRecordPath(takeRecord(args, &t.record, &error), &t.record));
  const QString field = a.value(QStringLiteral("--field"));
  CatalogueAccess cat;
  cat.parse(a, false, true);
  cat.setTableRecordHint(t.record);
  if (error.isEmpty()) error = readTarget(a, t, !field.isEmpty());
  if (error.isEmpty()) error = cat.error().isEmpty() ? a.firstError() : cat.error();
  if (!usageOk(error, io, "get")) return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  model::DataModule& dm = cat.dm();
  const engine::TableInfo& info = model::tableInfo(t.table);
  if (t.table != 0 && t.record.isEmpty()) { // every row of the table under this installation
    const std::vector<const engine::Row*> master{dm.master().currentRow()};
    io.out << QString::fromUtf8(model::rowsJson(
                  info, model::rowsOfTable(master, static_cast<model::Ds>(t.table))))
           << "\n";
    return kExitOk;
  }
  if (t.table != 0 && !gotoRecord(dm, t.table, t.record, io)) return kExitFailed;
  const engine::DataSet& ds = dm[static_cast<model::Ds>(t.table)];
  if (field.isEmpty()) {
    io.out << QString::fromUtf8(model::rowJson(info, *ds.currentRow())) << "\n";
    return kExitOk;
  }
  const int f = ds.fieldIndex(field);
  if (f < 0 || info.def->fields[f].type == engine::FieldType::Nested) {
    io.err << QCoreApplication::translate("CliData", "get: no field %1 in %2")
                  .arg(field, QLatin1String(info.def->name))
           << "\n";
    return kExitUsage;
  }
  io.out << QString::fromUtf8(model::valueJson(info.def->fields[f].type, ds.value(f))) << "\n";
  return kExitOk;
}

// The field rules' questions are answered by --yes / --no, or on the terminal; their warnings
// and messages go to the error stream.
class EditPrompter final : public model::Prompter {
public:
  EditPrompter(Io& io, int preset) : io_(io), preset_(preset) {}
  void information(const QString& text) override {
    io_.err << engine::printable(terminalText(text)) << "\n";
  }
  void warning(const QString& text) override {
    io_.err << QCoreApplication::translate("CliData", "warning: %1")
                   .arg(engine::printable(terminalText(text)))
            << "\n";
  }
  bool question(const QString& text) override {
    if (preset_ != 0) {
      io_.err
          << terminalText(text) << "\n"
          << (preset_ > 0
                  ? QCoreApplication::translate("CliPrompt", "%1: s").arg(QStringLiteral("--yes"))
                  : QStringLiteral("--no: n"))
          << "\n";
      return preset_ > 0;
    }
    return cli::ask(io_, text, QString(), QStringLiteral("--yes or --no")) == Answer::Yes;
  }
  std::optional<QString> textInput(const QString&, const QString&, const QString&) override {
    return std::nullopt; // no field rule asks for a text
  }

private:
  Io& io_;
  int preset_; // 1 yes, -1 no, 0 ask
};

int set(const QStringList& args, Io& io) {
  // --field F --value V pairs, in order; the rest goes through the common reader.
  Target t;
  QString error;
  QStringList rest;
  QList<std::pair<QString, QString>> edits;
  const QStringList withoutRecord =
      CatalogueAccess::positionFromRecordPath(takeRecord(args, &t.record, &error), &t.record);
  for (qsizetype i = 0; i < withoutRecord.size(); ++i) {
    const QString& arg = withoutRecord[i];
    if (arg == u"--field" && i + 3 < withoutRecord.size() && withoutRecord[i + 2] == u"--value") {
      edits.append({withoutRecord[i + 1], withoutRecord[i + 3]});
      i += 3;
    } else if (arg == u"--field" || arg == u"--value") {
      if (error.isEmpty())
        error = QCoreApplication::translate("CliUsage",
                                            "every --field F must be followed by --value V");
    } else {
      rest << arg;
    }
  }
  Args a(rest);
  const bool yes = a.flag(QStringLiteral("--yes")), no = a.flag(QStringLiteral("--no"));
  CatalogueAccess cat;
  cat.parse(a, true, true);
  cat.setTableRecordHint(t.record);
  if (error.isEmpty()) error = readTarget(a, t, true);
  if (error.isEmpty()) error = cat.error().isEmpty() ? a.firstError() : cat.error();
  if (error.isEmpty() && edits.isEmpty())
    error = QCoreApplication::translate("CliUsage", "give --field F --value V");
  if (error.isEmpty() && yes && no)
    error = QCoreApplication::translate("CliUsage", "give --yes or --no, not both");
  if (!usageOk(error, io, "set")) return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Write); rc != kExitOk) return rc;
  model::DataModule& dm = cat.dm();
  EditPrompter prompter(io, yes ? 1 : (no ? -1 : 0));
  model::installRules(dm, prompter);
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  model::selectSystem(model::getSystemType(dm));
  if (t.table != 0 && !gotoRecord(dm, t.table, t.record, io)) return kExitFailed;
  engine::DataSet& ds = dm[static_cast<model::Ds>(t.table)];
  for (const auto& [name, text] : edits) {
    // The rules as they stand before this edit: a code length set earlier in the same command
    // counts for the codes after it.
    const model::ValueContext rules = model::valueContextOf(dm);
    const int f = ds.fieldIndex(name);
    if (f < 0 || ds.def().fields[f].type == engine::FieldType::Nested) {
      io.err
          << QCoreApplication::translate("CliData", "set: no field %1 in %2").arg(name, ds.name())
          << "\n";
      return kExitUsage;
    }
    // A record's number ties it to the panel (and an installation's to its panel image): two
    // records sharing one would be one to the panel.
    if (f == ds.fieldIndex(u"_ID")) {
      io.err
          << QCoreApplication::translate("CliData", "set: %1._ID cannot be changed").arg(ds.name())
          << "\n";
      return kExitUsage;
    }
    // The value is checked as the window's editor of the field checks it; nothing is saved
    // when one is refused.
    if (const QString why = model::textFault(static_cast<model::Ds>(t.table), f, text, rules);
        !why.isEmpty()) {
      io.err << "set: " << ds.name() << "." << name << ": " << engine::printable(why) << "\n";
      return kExitFailed;
    }
    // A cell the window keeps closed for this record is not written either, and a field
    // that goes with a panel rule is written through it, as a choice in the window's grid
    // is: an input type sets the zones paired with it, a device model fills its row.
    const auto table = static_cast<model::Ds>(t.table);
    if (const QString why = model::closedFieldReason(dm, table, f); !why.isEmpty()) {
      io.err << "set: " << ds.name() << "." << name << ": " << engine::printable(why) << "\n";
      return kExitFailed;
    }
    try {
      const model::RuleWrite rule = model::writeByPanelRule(dm, table, f, text);
      if (!rule.refusal.isEmpty()) {
        io.err << "set: " << ds.name() << "." << name << ": " << engine::printable(rule.refusal)
               << "\n";
        return kExitFailed;
      }
      if (!rule.handled) {
        ds.setValue(f, engine::Value(text));
        ds.post();
      }
    } catch (const engine::DataError& e) {
      io.err << "set: " << engine::printable(e.message()) << "\n"; // nothing is saved
      return kExitFailed;
    }
  }
  return cat.save(io) ? kExitOk : kExitFile;
}

} // namespace

VELMORA_CLI_COMMAND(
    "export-json", CatalogueAccess::usage(true, false) + " [-o FILE]",
    QCoreApplication::translate(
        "CliHelp", "write an installation with every table as JSON (to FILE, or standard output)"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --record N         the installation at position N of the file\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  -o, --output FILE  write the JSON to FILE\n\n"
        "example:\n"
        "  velmora-cli export-json --installation 3 --catalogue impianti.cds -o rossi.json"),
    exportJson);
VELMORA_CLI_COMMAND(
    "import-json", "FILE [--partial] " + CatalogueAccess::usage(false, true),
    QCoreApplication::translate(
        "CliHelp",
        "add the installation of a JSON file (as export-json writes it) with the next number; the "
        "file is checked whole before anything changes"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --catalogue FILE   a catalogue file (made when missing) instead of the working "
        "catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --wait SECONDS     wait that long for a catalogue another program is writing\n"
        "  --partial          take the tables and rows the file lacks from a new installation\n\n"
        "A file that is not a whole installation is refused with the JSON path of its first "
        "fault,\n"
        "for example CDSet_Ingressi[12]._TipoIngresso (rows count from 0). Values are checked as\n"
        "the window's editors check them; the file must name its panel model (_TipoCentrale).\n\n"
        "example:\n"
        "  velmora-cli import-json rossi.json --catalogue impianti.cds"),
    importJson);
VELMORA_CLI_COMMAND(
    "copy", CatalogueAccess::usage(true, true) + " [--customer NAME]",
    QCoreApplication::translate("CliHelp",
                                "duplicate an installation as a new one with the next number"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --record N         the installation at position N of the file\n"
        "  --customer NAME    the customer name of the copy (else the original's)\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --wait SECONDS     wait that long for a catalogue another program is writing\n\n"
        "example:\n"
        "  velmora-cli copy --installation 3 --customer \"Bianchi Srl\" --catalogue impianti.cds"),
    copy);
VELMORA_CLI_COMMAND(
    "get",
    "--installation K --table NAME [--record ID[/ID...]] [--field NAME] "
    "[--catalogue FILE | --password TEXT]",
    QCoreApplication::translate("CliHelp",
                                "print a table, a record or a field of an installation as JSON"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --table NAME       the table (CDSet_Utenti, or CDSet_Velmora for the installation)\n"
        "  --record ID        the record with that _ID; for a nested table the _IDs from the top,\n"
        "                     for example 2/5 for output 2's input link 5; without\n"
        "                     --installation the path starts with the installation's position\n"
        "                     in the file (record in list --json): --record 3/2, or --record 3\n"
        "                     for CDSet_Velmora\n"
        "  --field NAME       only that field of the record\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n\n"
        "example:\n"
        "  velmora-cli get --installation 1 --table CDSet_Utenti --record 2 --field _Nome"),
    get);
VELMORA_CLI_COMMAND(
    "set",
    "--installation K --table NAME --record ID[/ID...] --field NAME --value TEXT "
    "[--field NAME --value TEXT ...] [--yes | --no] [--catalogue FILE | --password TEXT]",
    QCoreApplication::translate(
        "CliHelp", "change fields of a record through the editor's field rules, then save once"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --table NAME       the table (CDSet_Velmora for the installation's own fields)\n"
        "  --record ID        the record with that _ID (for nested tables the _IDs from the top);\n"
        "                     without --installation, the installation's position first (3/2)\n"
        "  --field F --value V  a change; several pairs apply in order\n"
        "  --yes, --no        the answer to the field rules' questions\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --wait SECONDS     wait that long for a catalogue another program is writing\n\n"
        "A value the field refuses (size, mask, range, list of choices) ends the command with\n"
        "nothing saved; _ID cannot be changed. The panel rules of the window's grids apply: a\n"
        "cell the window keeps closed for the record is refused, an input type that pairs zones\n"
        "sets the paired inputs too, a device model or a radio input association fills the\n"
        "fields that go with it, keypad and key reader flags enable or clear their row.\n\n"
        "example:\n"
        "  velmora-cli set --installation 1 --table CDSet_Utenti --record 2 --field _Nome \\\n"
        "      --value \"MARIO ROSSI\""),
    set);

} // namespace velmora::cli
