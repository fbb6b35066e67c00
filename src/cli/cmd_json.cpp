// Installations as JSON and field edits: export-json, import-json, copy, get, set.
#include "catalogue_access.h"
#include "command.h"

#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/schema_data.h"

#include <QFile>
#include <QSaveFile>

namespace velmora::cli {

namespace {

namespace F = model::f::Velmora;

// Exit statuses shared by the commands.
constexpr int kFailed = 1, kUsage = 2, kFileError = 3;

bool argsDone(Args& a, Io& io, const char* cmd, int positional = 0) {
  QString e = a.error();
  if (e.isEmpty()) e = a.leftoverError();
  if (e.isEmpty() && a.positional().size() != positional)
    e = positional ? QStringLiteral("needs a file name")
                   : QStringLiteral("unexpected argument %1").arg(a.positional().value(0));
  if (!e.isEmpty()) io.err << cmd << ": " << e << "\n";
  return e.isEmpty();
}

// The JSON text of the master table's current row.
QByteArray currentInstallationJson(model::DataModule& dm) {
  dm.checkBrowseModeAll();
  return model::rowJson(model::tableInfo(model::Ds::Velmora), *dm.master().currentRow()) + '\n';
}

int exportJson(const QStringList& args, Io& io) {
  Args a(args);
  const long long k = a.integer(QStringLiteral("--installation"), 0);
  const QString output = a.value(QStringLiteral("-o"), a.value(QStringLiteral("--output")));
  if (!a.has(QStringLiteral("--installation"))) {
    io.err << "export-json: give --installation K\n";
    return kUsage;
  }
  CatalogueAccess cat;
  if (!cat.open(a, io)) return kFileError;
  if (!argsDone(a, io, "export-json")) return kUsage;
  if (!cat.gotoInstallation(k, io)) return kFailed;
  const QByteArray json = currentInstallationJson(cat.dm());
  if (output.isEmpty()) {
    io.out << QString::fromUtf8(json);
    return 0;
  }
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
    io.err << "export-json: " << output << ": " << file.errorString() << "\n";
    return kFileError;
  }
  return 0;
}

// Adds a checked installation with the next number, saves once, and prints the number.
int addAndSave(CatalogueAccess& cat, model::RowPtr installation, Io& io) {
  const int id = model::nextInstallationId(cat.dm());
  model::addInstallation(cat.dm(), std::move(installation), id);
  if (!cat.save(io)) return kFileError;
  io.out << id << "\n";
  return 0;
}

int importJson(const QStringList& args, Io& io) {
  Args a(args);
  CatalogueAccess cat;
  if (!cat.open(a, io, true)) return kFileError;
  if (!argsDone(a, io, "import-json", 1)) return kUsage;
  const QString path = a.positional().first();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    io.err << "import-json: " << path << ": " << file.errorString() << "\n";
    return kFileError;
  }
  QString error;
  model::RowPtr installation = model::installationFromJson(file.readAll(), &error);
  if (!installation) {
    io.err << "import-json: " << path << ": " << error << "\n";
    return kFailed;
  }
  return addAndSave(cat, std::move(installation), io);
}

int copy(const QStringList& args, Io& io) {
  Args a(args);
  const long long k = a.integer(QStringLiteral("--installation"), 0);
  const bool rename = a.has(QStringLiteral("--customer"));
  const QString customer = a.value(QStringLiteral("--customer"));
  CatalogueAccess cat;
  if (!cat.open(a, io)) return kFileError;
  if (!argsDone(a, io, "copy")) return kUsage;
  if (!cat.gotoInstallation(k, io)) return kFailed;
  QString error;
  model::RowPtr twin = model::installationFromJson(currentInstallationJson(cat.dm()), &error);
  if (!twin) { // the catalogue holds something its own JSON form cannot carry
    io.err << "copy: " << error << "\n";
    return kFailed;
  }
  if (rename)
    twin->set(F::NomeCliente,
              model::Value(customer.left(
                  model::datasetDef(model::Ds::Velmora).fields[F::NomeCliente].size)));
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
    io.err << model::kDatasets[table].name << " is reached with --record "
           << QStringList(QList<QString>(path.size(), QStringLiteral("ID"))).join(u'/') << "\n";
    return false;
  }
  for (size_t i = 0; i < path.size(); ++i) {
    bool ok = false;
    const int id = ids[i].toInt(&ok);
    model::DataSet& t = dm[static_cast<model::Ds>(path[i])];
    if (!ok || !t.locate(t.field(QStringLiteral("_ID")), model::Value(qint32(id)))) {
      io.err << "no record " << ids[i] << " in " << model::kDatasets[path[i]].name << "\n";
      return false;
    }
  }
  return true;
}

struct TableArgs {
  long long installation = 0;
  int table = -1;
  QString record;
};

bool readTableArgs(Args& a, Io& io, const char* cmd, TableArgs& t, bool needRecord) {
  t.installation = a.integer(QStringLiteral("--installation"), 0);
  const QString name = a.value(QStringLiteral("--table"));
  t.record = a.value(QStringLiteral("--record"));
  QString e;
  if (!a.has(QStringLiteral("--installation")))
    e = QStringLiteral("give --installation K");
  else if (name.isEmpty())
    e = QStringLiteral("give --table NAME");
  else if ((t.table = tableNamed(name)) < 0)
    e = QStringLiteral("no table %1").arg(name);
  else if (needRecord && t.table != 0 && t.record.isEmpty())
    e = QStringLiteral("give --record ID (the record's _ID)");
  if (!e.isEmpty()) io.err << cmd << ": " << e << "\n";
  return e.isEmpty();
}

int get(const QStringList& args, Io& io) {
  Args a(args);
  TableArgs t;
  const QString field = a.value(QStringLiteral("--field"));
  if (!readTableArgs(a, io, "get", t, !field.isEmpty())) return kUsage;
  CatalogueAccess cat;
  if (!cat.open(a, io)) return kFileError;
  if (!argsDone(a, io, "get")) return kUsage;
  model::DataModule& dm = cat.dm();
  if (!cat.gotoInstallation(t.installation, io)) return kFailed;
  const model::TableInfo& info = model::tableInfo(t.table);
  if (t.table != 0 && t.record.isEmpty()) { // every row of the table under this installation
    const std::vector<const model::Row*> master{dm.master().currentRow()};
    io.out << QString::fromUtf8(model::rowsJson(
                  info, model::rowsOfTable(master, static_cast<model::Ds>(t.table))))
           << "\n";
    return 0;
  }
  if (t.table != 0 && !gotoRecord(dm, t.table, t.record, io)) return kFailed;
  const model::DataSet& ds = dm[static_cast<model::Ds>(t.table)];
  if (field.isEmpty()) {
    io.out << QString::fromUtf8(model::rowJson(info, *ds.currentRow())) << "\n";
    return 0;
  }
  const int f = ds.fieldIndex(field);
  if (f < 0 || info.def->fields[f].type == model::FieldType::Nested) {
    io.err << "get: no field " << field << " in " << info.def->name << "\n";
    return kUsage;
  }
  io.out << QString::fromUtf8(model::valueJson(info.def->fields[f].type, ds.value(f))) << "\n";
  return 0;
}

// Rules' questions are answered by --yes / --no, or asked on the terminal; their warnings and
// messages go to the error stream.
class EditPrompter final : public model::Prompter {
public:
  EditPrompter(Io& io, int preset) : io_(io), preset_(preset) {}
  void information(const QString& text) override { io_.err << plain(text) << "\n"; }
  void warning(const QString& text) override { io_.err << "warning: " << plain(text) << "\n"; }
  bool question(const QString& text) override {
    io_.err << plain(text) << " [s/n] ";
    if (preset_ != 0) {
      io_.err << (preset_ > 0 ? "s" : "n") << "\n";
      return preset_ > 0;
    }
    io_.err.flush();
    const QString answer = io_.in.readLine().trimmed().toLower();
    return answer == u"s" || answer == u"si" || answer == u"y" || answer == u"yes";
  }
  std::optional<QString> textInput(const QString&, const QString& prompt,
                                   const QString& initial) override {
    io_.err << plain(prompt) << " ";
    io_.err.flush();
    const QString line = io_.in.readLine();
    return line.isNull() ? std::optional<QString>() : (line.isEmpty() ? initial : line);
  }

private:
  static QString plain(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  Io& io_;
  int preset_;
};

int set(const QStringList& args, Io& io) {
  // --field F --value V pairs, in order; the rest goes through the common reader.
  QStringList rest;
  QList<std::pair<QString, QString>> edits;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == u"--field" && i + 3 < args.size() && args[i + 2] == u"--value") {
      edits.append({args[i + 1], args[i + 3]});
      i += 3;
    } else if (args[i] == u"--field" || args[i] == u"--value") {
      io.err << "set: every --field F must be followed by --value V\n";
      return kUsage;
    } else {
      rest << args[i];
    }
  }
  Args a(rest);
  TableArgs t;
  const bool yes = a.flag(QStringLiteral("--yes")), no = a.flag(QStringLiteral("--no"));
  if (!readTableArgs(a, io, "set", t, true)) return kUsage;
  if (edits.isEmpty()) {
    io.err << "set: give at least one --field F --value V\n";
    return kUsage;
  }
  CatalogueAccess cat;
  if (!cat.open(a, io)) return kFileError;
  if (!argsDone(a, io, "set")) return kUsage;
  model::DataModule& dm = cat.dm();
  EditPrompter prompter(io, yes ? 1 : (no ? -1 : 0));
  model::installRules(dm, prompter);
  if (!cat.gotoInstallation(t.installation, io)) return kFailed;
  model::selectSystem(model::getSystemType(dm));
  if (t.table != 0 && !gotoRecord(dm, t.table, t.record, io)) return kFailed;
  model::DataSet& ds = dm[static_cast<model::Ds>(t.table)];
  for (const auto& [name, text] : edits) {
    const int f = ds.fieldIndex(name);
    if (f < 0 || ds.def().fields[f].type == model::FieldType::Nested) {
      io.err << "set: no field " << name << " in " << ds.name() << "\n";
      return kUsage;
    }
    try {
      ds.setValue(f, model::Value(text));
      ds.post();
    } catch (const model::DataError& e) {
      io.err << "set: " << e.message() << "\n"; // nothing is saved
      return kFailed;
    }
  }
  return cat.save(io) ? 0 : kFileError;
}

} // namespace

VELMORA_CLI_COMMAND("export-json",
                    "--installation K [--catalogue FILE | --password TEXT] [-o FILE]",
                    "write installation K with every table as JSON (to FILE, or stdout)",
                    exportJson);
VELMORA_CLI_COMMAND("import-json", "FILE [--catalogue FILE | --password TEXT]",
                    "add the installation of a JSON file (as export-json writes it) with the "
                    "next number; the file is checked whole before anything changes",
                    importJson);
VELMORA_CLI_COMMAND("copy",
                    "--installation K [--customer NAME] [--catalogue FILE | --password TEXT]",
                    "duplicate installation K as a new installation", copy);
VELMORA_CLI_COMMAND("get",
                    "--installation K --table NAME [--record ID[/ID...]] [--field NAME] "
                    "[--catalogue FILE | --password TEXT]",
                    "print a table, a record (by its _ID) or a field of installation K as JSON",
                    get);
VELMORA_CLI_COMMAND("set",
                    "--installation K --table NAME --record ID[/ID...] --field NAME --value TEXT "
                    "[--field NAME --value TEXT ...] [--yes | --no] "
                    "[--catalogue FILE | --password TEXT]",
                    "change fields of a record through the editor's field rules, then save once",
                    set);

} // namespace velmora::cli
