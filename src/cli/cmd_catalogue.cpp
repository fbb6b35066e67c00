// Catalogue commands: new, list, delete, import, export.
#include "catalogue_access.h"

#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"

namespace velmora::cli {

namespace {

bool finishArgs(Args& a, Io& io, const char* cmd, int positional = 0) {
  QString e = a.error();
  if (e.isEmpty()) e = a.leftoverError();
  if (e.isEmpty() && a.positional().size() != positional)
    e = positional ? QStringLiteral("needs a file name")
                   : QStringLiteral("unexpected argument %1").arg(a.positional().value(0));
  if (!e.isEmpty()) io.err << cmd << ": " << e << "\n";
  return e.isEmpty();
}

int cmdNew(const QStringList& args, Io& io) {
  Args a(args);
  bool ok = true;
  const long long modelNo = a.integer(QStringLiteral("--model"), 0, &ok);
  const QString customer = a.value(QStringLiteral("--customer"));
  CatalogueAccess cat;
  if (!cat.open(a, io, true) || !finishArgs(a, io, "new")) return 2;
  if (modelNo < 1 || modelNo > 7) {
    io.err << "new: --model takes a panel model from 1 to 7\n";
    return 2;
  }
  model::RecordingPrompter prompter;
  model::installRules(cat.dm(), prompter);
  model::installInsertLimits(cat.dm());
  model::addDataSet(cat.dm(), static_cast<int>(modelNo));
  model::DataSet& m = cat.dm().master();
  if (!customer.isEmpty()) {
    m.setString(model::f::Velmora::NomeCliente, customer);
    m.post();
  }
  const int id = m.asInt(model::f::Velmora::ID);
  if (!cat.save(io)) return 1;
  io.out << id << "\n";
  return 0;
}

int cmdList(const QStringList& args, Io& io) {
  Args a(args);
  CatalogueAccess cat;
  if (!cat.open(a, io) || !finishArgs(a, io, "list")) return 2;
  model::DataSet& m = cat.dm().master();
  for (m.first(); !m.eof(); m.next())
    io.out << m.asInt(model::f::Velmora::ID) << "\t" << m.asString(model::f::Velmora::NomeCliente)
           << "\t" << m.asString(model::f::Velmora::TipoCentrale) << "\n";
  return 0;
}

int cmdDelete(const QStringList& args, Io& io) {
  Args a(args);
  const long long k = a.integer(QStringLiteral("--installation"), 0);
  CatalogueAccess cat;
  if (!cat.open(a, io) || !finishArgs(a, io, "delete")) return 2;
  model::RecordingPrompter prompter;
  model::installRules(cat.dm(), prompter);
  if (!cat.gotoInstallation(k, io)) return 1;
  model::deleteMasterRecord(cat.dm());
  return cat.save(io) ? 0 : 1;
}

int cmdImport(const QStringList& args, Io& io) {
  Args a(args);
  CatalogueAccess cat;
  if (a.has(QStringLiteral("--catalogue"))) {
    io.err << "import: works on the working catalogue (no --catalogue)\n";
    return 2;
  }
  if (!cat.open(a, io) || !finishArgs(a, io, "import", 1)) return 2;
  QStringList messages;
  const bool ok = cat.working()->importFile(a.positional().first(), &messages);
  for (const QString& m : messages) io.err << m << "\n";
  io.out << cat.working()->workingPath() << "\n";
  return ok ? 0 : 1;
}

int cmdExport(const QStringList& args, Io& io) {
  Args a(args);
  CatalogueAccess cat;
  if (a.has(QStringLiteral("--catalogue"))) {
    io.err << "export: works on the working catalogue (no --catalogue)\n";
    return 2;
  }
  if (!cat.open(a, io) || !finishArgs(a, io, "export", 1)) return 2;
  return cat.working()->exportTo(a.positional().first()) ? 0 : 1;
}

} // namespace

VELMORA_CLI_COMMAND(
    "new", "--model N [--customer NAME] [--catalogue FILE | --password TEXT]",
    "append an installation of panel model N to the catalogue and save; prints its _ID", cmdNew);
VELMORA_CLI_COMMAND("list", "[--catalogue FILE | --password TEXT]",
                    "one line per installation: _ID, customer name, panel model", cmdList);
VELMORA_CLI_COMMAND("delete", "--installation K [--catalogue FILE | --password TEXT]",
                    "delete installation K (record number) with all its tables", cmdDelete);
VELMORA_CLI_COMMAND("import", "FILE [--password TEXT]",
                    "make FILE the working catalogue (copied into the program folder)", cmdImport);
VELMORA_CLI_COMMAND("export", "FILE [--password TEXT]",
                    "copy the working catalogue file to FILE(.cds)", cmdExport);

} // namespace velmora::cli
