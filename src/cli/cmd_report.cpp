// velmora-cli report: the installation report as a PDF file, the same the desktop program
// prints: every page of the installation, or only what differs from a new installation of the
// same model, codes hidden unless asked for, and optionally the event log of some days.
#include "catalogue_access.h"
#include "command.h"

#include "output.h"

#include "engine/printable.h"
#include "report/installation_report.h"

namespace velmora::cli {

namespace {

// A day given as 2026-03-01 or 01/03/2026.
QDate parseDay(const QString& text) {
  // The ISO form is tried first, then day/month/year with slashes. When neither matches, the
  // invalid QDate is returned, and the caller checks it.
  QDate d = QDate::fromString(text, Qt::ISODate);
  if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
  return d;
}

// Takes --log out by hand, lets Args read the rest, validates in order, then opens the catalogue
// read-only on the chosen installation and writes the PDF.
int writeReport(const QStringList& given, Io& io) {
  // --log takes two values, which the argument reader does not know: they are taken out first.
  QStringList args = given;
  QString error;
  std::optional<QDate> from, to;
  // Only the first --log is taken out; any later one is left to the argument reader.
  if (const qsizetype at = args.indexOf(QStringLiteral("--log")); at >= 0) {
    // Two values must follow. For example, with "--log X" at position 0 the list has two entries,
    // 0 + 2 >= 2, so this branch reports the error.
    if (at + 2 >= args.size()) {
      error = QCoreApplication::translate("CliUsage", "--log needs two days, FROM and TO");
      // Everything from --log to the end is dropped, so a lone value is not reported again as an
      // unexpected argument.
      args.remove(at, args.size() - at);
    } else {
      from = parseDay(args[at + 1]);
      to = parseDay(args[at + 2]);
      // Both days are parsed before the check, so the message can name both texts at once.
      if (!from->isValid() || !to->isValid())
        error = QCoreApplication::translate("CliUsage",
                                            "--log: %1 %2: days are YYYY-MM-DD or DD/MM/YYYY")
                    .arg(engine::printable(args[at + 1]), engine::printable(args[at + 2]));
      else if (*to < *from)
        error =
            QCoreApplication::translate("CliUsage", "--log: the first day comes after the second");
      // The option and both days are removed even when invalid, and an error set here wins over
      // later ones because each later check needs an empty error.
      args.remove(at, 3);
    }
  }
  Args a(args);
  // The value of -o is taken first, and the value of --output serves as its fallback when -o is
  // absent.
  const QString output = a.value(QStringLiteral("-o"), a.value(QStringLiteral("--output")));
  report::ReportOptions options;
  options.changedOnly = a.flag(QStringLiteral("--changed-only"));
  options.withCodes = a.flag(QStringLiteral("--with-codes"));
  options.logFrom = from;
  options.logTo = to;
  CatalogueAccess cat;
  cat.parse(a, false, true);
  // The catalogue options' own error is preferred over the argument reader's first error.
  if (error.isEmpty()) error = cat.error().isEmpty() ? a.firstError() : cat.error();
  if (error.isEmpty() && !cat.hasInstallation())
    error = QCoreApplication::translate("CliUsage", "give --installation K");
  if (error.isEmpty() && output.isEmpty())
    error = QCoreApplication::translate("CliUsage", "give -o FILE.pdf");
  if (!error.isEmpty()) {
    io.err << QCoreApplication::translate("CliData", "report: %1 (velmora-cli report --help)")
                  .arg(error)
           << "\n";
    return kExitUsage;
  }
  // Opened for reading only; gotoSelected then moves to the installation chosen with
  // --installation or --record.
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;
  // Any text from outputClash stops the command with kExitFile before the PDF is written.
  if (const QString clash = outputClash(output, cat.path()); !clash.isEmpty()) {
    io.err << "report: " << clash << "\n";
    return kExitFile;
  }
  // writeReportPdf fills `error` when it fails, and the message passes through engine::printable
  // before being shown.
  if (!report::writeReportPdf(cat.dm(), options, output, &error)) {
    io.err << "report: " << engine::printable(error) << "\n";
    return kExitFile;
  }
  return kExitOk;
}

} // namespace

VELMORA_CLI_COMMAND(
    "report",
    CatalogueAccess::usage(true, false) +
        " [--changed-only] [--with-codes] [--log FROM TO] -o FILE.pdf",
    QCoreApplication::translate(
        "CliHelp", "write the installation report (cover, every page, signatures) as a PDF file"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K   the installation numbered K (as list prints it)\n"
        "  --record N         the installation at position N of the file\n"
        "  --catalogue FILE   a catalogue file instead of the working catalogue\n"
        "  --password TEXT    the program password (or VELMORA_PASSWORD)\n"
        "  --changed-only     only what differs from a new installation of the same model\n"
        "  --with-codes       print the user, installer and remote-management codes (otherwise\n"
        "                     \u2022\u2022\u2022\u2022); every page then says so\n"
        "  --log FROM TO      the event log of these days (YYYY-MM-DD), with a chart per day\n"
        "  -o, --output FILE  the PDF file to write\n\n"
        "example:\n"
        "  velmora-cli report --installation 3 --catalogue impianti.cds --changed-only -o "
        "rossi.pdf"),
    writeReport);

} // namespace velmora::cli
