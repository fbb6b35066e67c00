// velmora-cli dump: prints an installation as JSON.
#include "catalogue_access.h"
#include "command.h"

#include "model/jsondump.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/schema_data.h"

namespace velmora::cli {

namespace {

// Checks every option before any catalogue is opened. It then takes the installation from the
// catalogue's selected record, or from a new DataModule built for the given panel model, and
// prints either the master row or the rows of one table as one JSON text.
int dump(const QStringList& args, Io& io) {
  Args a(args);
  const bool fromCatalogue =
      a.has(QStringLiteral("--installation")) || a.has(QStringLiteral("--record"));
  CatalogueAccess cat;
  if (fromCatalogue) cat.parse(a, false, true);
  // In catalogue mode the model is pinned to 1 so the range check below passes. Without
  // --new-model the default 0 would fail it, but the missing-option check reports that first. For
  // example, --new-model 9 gives "not 9".
  const long long model = fromCatalogue ? 1 : a.integer(QStringLiteral("--new-model"), 0);
  const QString tableName = a.value(QStringLiteral("--table"));
  // Only the first error is kept, taken in this order: the catalogue options, then the remaining
  // arguments, then the checks below.
  QString error = cat.error();
  if (error.isEmpty()) error = a.firstError();
  if (error.isEmpty() && !fromCatalogue && !a.has(QStringLiteral("--new-model")))
    error = QCoreApplication::translate("CliUsage", "give --new-model N or --installation K");
  if (error.isEmpty() && (model < 1 || model > 7))
    error = QCoreApplication::translate("CliUsage",
                                        "--new-model takes a panel model from 1 to 7, not %1")
                .arg(model);
  int table = 0;
  if (error.isEmpty() && !tableName.isEmpty()) {
    // The exact name is tried first; on a miss the loop compares every dataset name without regard
    // to case, so cdset_ingressi finds CDSet_Ingressi.
    table = model::findDataset(tableName);
    for (int d = 0; d < model::kDatasetCount && table < 0; ++d)
      if (tableName.compare(QLatin1String(model::kDatasets[d].name), Qt::CaseInsensitive) == 0)
        table = d;
    if (table < 0) error = QCoreApplication::translate("CliUsage", "no table %1").arg(tableName);
  }
  // Usage faults end here with kExitUsage, before the catalogue is opened or a password asked.
  if (!error.isEmpty()) {
    io.err << "dump: " << error << "\n";
    return kExitUsage;
  }
  if (fromCatalogue) {
    if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  }

  model::DataModule fresh;
  // fresh is used only for a new model; otherwise dm refers to the catalogue's module.
  model::DataModule& dm = fromCatalogue ? cat.dm() : fresh;
  if (fromCatalogue) {
    if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  } else {
    // The rules are installed before the data set is added. The warnings the prompter recorded go
    // to the error stream, so standard output holds only the JSON.
    model::RecordingPrompter prompter;
    model::installRules(dm, prompter);
    model::addDataSet(dm, static_cast<int>(model));
    for (const QString& w : prompter.warnings)
      io.err << QCoreApplication::translate("CliData", "warning: %1").arg(w) << "\n";
  }

  // This is a one-row list of master rows, as rowsOfTable takes it, holding the master's current
  // row in either mode.
  const std::vector<const engine::Row*> installation{dm.master().currentRow()};
  QByteArray json;
  if (tableName.isEmpty())
    json = model::rowJson(model::tableInfo(model::Ds::Velmora), *installation.front());
  else
    json = model::rowsJson(model::tableInfo(table),
                           model::rowsOfTable(installation, static_cast<model::Ds>(table)));
  io.out << QString::fromUtf8(json) << "\n";
  return kExitOk;
}

} // namespace

VELMORA_CLI_COMMAND(
    "dump", "--new-model N | " + CatalogueAccess::usage(true, false) + " [--table NAME]",
    QCoreApplication::translate(
        "CliHelp",
        "print a new installation of panel model N (1-7), or an installation of the catalogue, as "
        "JSON, or the rows of one of its tables"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --new-model N      a new installation of panel model N, with every default\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --record N         the installation at position N of the file\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --table NAME       only the rows of one table (CDSet_Ingressi, or its field "
        "_Ingressi)\n\n"
        "example:\n"
        "  velmora-cli dump --installation 1 --catalogue impianti.cds --table CDSet_Ingressi"),
    dump);

} // namespace velmora::cli
