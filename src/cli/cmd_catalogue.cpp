// Catalogue commands: new, list, delete, import, export.
#include "catalogue_access.h"
#include "output.h"
#include "prompt.h"

#include "engine/printable.h"
#include "model/catalogue.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model/schema_data.h"
#include "programming/image_store.h"
#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace velmora::cli {

namespace {

namespace F = model::f::Velmora;

// QT_TRANSLATE_NOOP only marks the text for translation extraction; cmdDelete translates it when
// it asks, under the same "CliCatalogue" context, so the context strings must stay equal.
const char* const kDeleteQuestion =
    QT_TRANSLATE_NOOP("CliCatalogue", "Eliminare la configurazione selezionata?");

// Usage mistakes end the command before the catalogue is opened or a password asked.
bool usageOk(const QString& error, Io& io, const char* cmd) {
  // The error goes out prefixed with the command name, for example "new: --model takes a panel
  // model from 1 to 7", and only a non-empty error counts as a failed usage check.
  if (!error.isEmpty()) io.err << cmd << ": " << error << "\n";
  return error.isEmpty();
}

// Checks the options, opens or creates the catalogue, appends an installation of the chosen model,
// sets the optional customer name, clears any image stored under the new number, saves, and prints
// the number. It prints nothing on standard output unless the save succeeded.
int cmdNew(const QStringList& args, Io& io) {
  Args a(args);
  // The default of 0 is outside the 1 to 7 range, and haveModel separately tells a missing --model
  // from a given one; both lead to the same usage error below.
  const long long modelNo = a.integer(QStringLiteral("--model"), 0);
  const bool haveModel = a.has(QStringLiteral("--model"));
  const QString customer = a.value(QStringLiteral("--customer"));
  CatalogueAccess cat;
  cat.parse(a, true);
  // A catalogue option error takes precedence; the argument parser's own first error is reported
  // only when the catalogue options were accepted.
  QString error = cat.error().isEmpty() ? a.firstError() : cat.error();
  // The range 1 to 7 matches the models the help lists (1-3 and 4-7); for example --model 8 or
  // --model 0 both end with kExitUsage before anything is opened.
  if (error.isEmpty() && (!haveModel || modelNo < 1 || modelNo > 7))
    error = QCoreApplication::translate("CliUsage", "--model takes a panel model from 1 to 7");
  // A longer name would be cut to the field's size when stored.
  const int nameSize =
      model::datasetDef(model::Ds::Velmora).fields[model::f::Velmora::NomeCliente].size;
  // QString::size counts UTF-16 code units, so the limit is checked in those units against the
  // NomeCliente field size of the Velmora dataset definition.
  if (error.isEmpty() && customer.size() > nameSize)
    error =
        QCoreApplication::translate("CliUsage", "the customer name is longer than %1 characters")
            .arg(nameSize);
  if (!usageOk(error, io, "new")) return kExitUsage;
  // The catalogue is opened in Create mode, which the help describes as making the file when
  // missing.
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Create); rc != kExitOk) return rc;
  model::RecordingPrompter prompter;
  // The rules and insert limits are installed on the data module before addInstallation, so the
  // append runs with them in place.
  model::installRules(cat.dm(), prompter);
  model::installInsertLimits(cat.dm());
  // The cast is safe because modelNo was checked to lie in 1 to 7 above.
  model::addInstallation(cat.dm(), static_cast<int>(modelNo));
  engine::DataSet& m = cat.dm().master();
  // The name is written only when given, and post() commits it on the master's current record, the
  // one whose ID is read next as the new installation's number.
  if (!customer.isEmpty()) {
    m.setString(F::NomeCliente, customer);
    m.post();
  }
  const int id = m.asInt(F::ID);
  // A number used before may have a panel image kept under it: it is not this installation's.
  QString imageError;
  // This runs before the save: if the stored image cannot be cleared the command ends with
  // kExitFile and the new installation is never written.
  if (!programming::forgetStoredImage(cat.path(), id, &imageError)) {
    io.err << "new: " << engine::printable(imageError) << "\n";
    return kExitFile;
  }
  if (!cat.save(io)) return kExitFile;
  // The number goes to standard output alone on its line, so a script can capture it; it is the
  // value --installation takes in the other commands.
  io.out << id << "\n";
  return kExitOk;
}

// Prints one entry per master record, as tab-separated text or as a JSON array, and then warns on
// standard error about every installation number that occurs more than once, naming the --record
// positions that reach each copy.
int cmdList(const QStringList& args, Io& io) {
  Args a(args);
  const bool json = a.flag(QStringLiteral("--json"));
  CatalogueAccess cat;
  cat.parse(a, false);
  if (!usageOk(cat.error().isEmpty() ? a.firstError() : cat.error(), io, "list")) return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::List); rc != kExitOk) return rc;
  engine::DataSet& m = cat.dm().master();
  QJsonArray rows;
  // std::map keeps the numbers in ascending order, so duplicate warnings come out sorted by
  // installation number, and each list holds record positions in file order.
  std::map<int, QList<int>> positions;
  for (m.first(); !m.eof(); m.next()) {
    const int id = m.asInt(F::ID);
    positions[id] << m.recNo();
    // The JSON values are raw strings, which QJsonDocument escapes itself, while the text form
    // passes them through printableLine.
    if (json)
      rows.append(QJsonObject{{"_ID", id},
                              {"record", m.recNo()},
                              {"_NomeCliente", m.asString(F::NomeCliente)},
                              {"_TipoCentrale", m.asString(F::TipoCentrale)}});
    else
      io.out << id << "\t" << engine::printableLine(m.asString(F::NomeCliente)) << "\t"
             << engine::printableLine(m.asString(F::TipoCentrale)) << "\n";
  }
  // The JSON array is printed in one piece after the loop, so standard output holds a single
  // document; the warnings below go to standard error and do not break it.
  if (json) io.out << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
  // For example, number 5 at records 2 and 7 gives "warning: installation number 5 is repeated;
  // reach each with --record 2 or --record 7".
  for (const auto& [id, at] : positions) {
    if (at.size() < 2) continue;
    QStringList options;
    for (int p : at) options << QStringLiteral("--record %1").arg(p);
    io.err << QCoreApplication::translate(
                  "CliCatalogue", "warning: installation number %1 is repeated; reach each with %2")
                  .arg(id)
                  .arg(options.join(QCoreApplication::translate("CliCatalogue", " or ")))
           << "\n";
  }
  // Repeated numbers are only warned about; the listing still ends with kExitOk.
  return kExitOk;
}

// Selects one installation by --installation or --record, asks for confirmation unless --yes,
// deletes it with its tables, saves, and then clears the image stored under its number.
int cmdDelete(const QStringList& args, Io& io) {
  Args a(args);
  const bool yes = a.flag(QStringLiteral("--yes"));
  CatalogueAccess cat;
  cat.parse(a, true, true);
  if (!usageOk(cat.error().isEmpty() ? a.firstError() : cat.error(), io, "delete"))
    return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Write); rc != kExitOk) return rc;
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  // The description is taken before deleting, because after deleteMasterRecord the current record
  // is no longer this installation.
  const QString what = cat.describeCurrent();
  if (!yes) {
    // Answer::No ends with kExitFailed and "nothing deleted"; Answer::Unanswered, which the help
    // ties to running without a terminal, ends with kExitUsage so the caller knows --yes is
    // needed.
    switch (ask(io, QCoreApplication::translate("CliCatalogue", kDeleteQuestion), what,
                QStringLiteral("--yes"))) {
    case Answer::Yes:
      break;
    case Answer::No:
      io.err << QCoreApplication::translate("CliCatalogue", "nothing deleted") << "\n";
      return kExitFailed;
    case Answer::Unanswered:
      return kExitUsage;
    }
  }
  model::RecordingPrompter prompter;
  model::installRules(cat.dm(), prompter);
  // The number is read before deleteMasterRecord moves the master away from the record, since it
  // is needed afterwards for the image.
  const int id = cat.dm().master().asInt(F::ID);
  model::deleteMasterRecord(cat.dm());
  // The catalogue is saved before the image is cleared: if the save fails the image stays with the
  // installation the file still holds.
  if (!cat.save(io)) return kExitFile;
  // The panel image kept for the installation goes with it.
  QString imageError;
  // By now the deletion is saved, so a failure to clear the image is only reported and the command
  // still ends with kExitOk.
  if (!programming::forgetStoredImage(cat.path(), id, &imageError))
    io.err << "delete: " << engine::printable(imageError) << "\n";
  io.out << QCoreApplication::translate("CliCatalogue", "deleted %1").arg(what) << "\n";
  return kExitOk;
}

// Replaces the working catalogue with FILE; the file is checked to be a plain file before the
// catalogue is opened, so a wrong path ends the command before any password is asked or lock
// waited for.
int cmdImport(const QStringList& args, Io& io) {
  Args a(args);
  // --catalogue is refused outright with kExitUsage, because import always targets the working
  // catalogue.
  if (a.has(QStringLiteral("--catalogue"))) {
    io.err << QCoreApplication::translate("CliCatalogue",
                                          "import: works on the working catalogue (no --catalogue)")
           << "\n";
    return kExitUsage;
  }
  CatalogueAccess cat;
  cat.parse(a, true);
  if (!usageOk(cat.error().isEmpty() ? a.firstError(1) : cat.error(), io, "import"))
    return kExitUsage;
  // positional().first() is read only after firstError(1) found nothing wrong with the arguments;
  // a non-empty reason from notPlainFile ends with kExitFile.
  if (const QString why = notPlainFile(a.positional().first()); !why.isEmpty()) {
    io.err << "import: " << engine::printableLine(why) << "\n";
    return kExitFile;
  }
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Write); rc != kExitOk) return rc;
  QStringList messages;
  // The messages are printed whether the import worked or not, before the result decides the exit
  // status.
  const bool ok = cat.working()->importFile(a.positional().first(), &messages);
  for (const QString& m : messages) io.err << m << "\n";
  if (!ok) return kExitFile;
  // On success the path of the working catalogue is printed, as the help promises.
  io.out << cat.working()->workingPath() << "\n";
  return kExitOk;
}

// Copies the working catalogue file as last saved to FILE, opening it in Read mode only.
int cmdExport(const QStringList& args, Io& io) {
  Args a(args);
  // --catalogue is refused with kExitUsage, because export always copies the working catalogue.
  if (a.has(QStringLiteral("--catalogue"))) {
    io.err << QCoreApplication::translate("CliCatalogue",
                                          "export: works on the working catalogue (no --catalogue)")
           << "\n";
    return kExitUsage;
  }
  CatalogueAccess cat;
  cat.parse(a, false);
  if (!usageOk(cat.error().isEmpty() ? a.firstError(1) : cat.error(), io, "export"))
    return kExitUsage;
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  // The error names the target through withCdsExtension, which matches the FILE(.cds) form the
  // help gives for the target.
  if (!cat.working()->exportTo(a.positional().first())) {
    io.err << QCoreApplication::translate("CliCatalogue", "export: cannot copy %1 to %2")
                  .arg(cat.working()->workingPath(),
                       model::withCdsExtension(a.positional().first()))
           << "\n";
    return kExitFile;
  }
  return kExitOk;
}

} // namespace

// Each registration gives the command name, its usage line, a one-line summary, the full help and
// the handler; the usage tails come from CatalogueAccess::usage so the catalogue options read the
// same in every command.
VELMORA_CLI_COMMAND(
    "new", "--model N [--customer NAME] " + CatalogueAccess::usage(false, true),
    QCoreApplication::translate(
        "CliHelp",
        "append an installation of panel model N to the catalogue and save; prints its number"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --model N          panel model: 1-3 MODEL TALVI A-C, 4-7 MODEL RUSKA A-D\n"
        "  --customer NAME    the customer name (_NomeCliente)\n"
        "  --catalogue FILE   a catalogue file (made when missing) instead of the working "
        "catalogue\n"
        "  --password TEXT    the program password, for the working catalogue (or "
        "VELMORA_PASSWORD)\n"
        "  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default "
        "0)\n"
        "The new installation's number is one no other installation of the catalogue has; it is\n"
        "what --installation takes in every command.\n\n"
        "example:\n"
        "  velmora-cli new --model 3 --customer \"Rossi Mario\" --catalogue impianti.cds"),
    cmdNew);
VELMORA_CLI_COMMAND(
    "list", "[--json] " + CatalogueAccess::usage(false, false),
    QCoreApplication::translate("CliHelp",
                                "one line per installation: number, customer name, panel model"),
    QCoreApplication::translate(
        "CliHelp", "options:\n"
                   "  --json             a JSON array of {_ID, record, _NomeCliente, "
                   "_TipoCentrale}\n"
                   "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
                   "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
                   "record is the installation's position in the file (--record N).\n\n"
                   "example:\n"
                   "  velmora-cli list --json --catalogue impianti.cds"),
    cmdList);
VELMORA_CLI_COMMAND(
    "delete", "[--yes] " + CatalogueAccess::usage(true, true),
    QCoreApplication::translate("CliHelp",
                                "delete an installation with all its tables, after asking"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --record N         the installation at position N of the file, for a catalogue whose\n"
        "                     numbers repeat\n"
        "  --yes              delete without asking (needed when there is no terminal)\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default "
        "0)\n"
        "Prints the installation it deleted. The other installations keep their numbers.\n\n"
        "example:\n"
        "  velmora-cli delete --installation 2 --yes --catalogue impianti.cds"),
    cmdDelete);
// The usage omits --catalogue, matching cmdImport's refusal of that option.
VELMORA_CLI_COMMAND(
    "import", "FILE [--password TEXT] [--wait SECONDS]",
    QCoreApplication::translate("CliHelp",
                                "make FILE the working catalogue (copied into the program folder)"),
    QCoreApplication::translate(
        "CliHelp", "options:\n"
                   "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
                   "  --wait SECONDS     wait up to SECONDS for a catalogue another program "
                   "holds\n"
                   "Prints the path of the working catalogue afterwards.\n\n"
                   "example:\n"
                   "  velmora-cli import /media/usb/clienti.cds"),
    cmdImport);
// The usage lists no --wait, unlike import; the catalogue is opened only for reading here.
VELMORA_CLI_COMMAND(
    "export", "FILE [--password TEXT]",
    QCoreApplication::translate("CliHelp", "copy the working catalogue file to FILE(.cds)"),
    QCoreApplication::translate("CliHelp",
                                "options:\n"
                                "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
                                "The copy is of the file as last saved.\n\n"
                                "example:\n"
                                "  velmora-cli export /media/usb/clienti"),
    cmdExport);

} // namespace velmora::cli
