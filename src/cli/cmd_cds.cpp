// velmora-cli cds-dump FILE: any data packet (binary or XML) as JSON, for support work.
#include "command.h"

#include "packet/packet.h"
#include "packet/packet_json.h"

#include <QJsonDocument>

using namespace velmora::cli;
using namespace velmora::packet;

namespace {

// Reads one data packet file, optionally folds its change log into the rows, and writes it as
// JSON, indented by default or on one line with --compact.
int cdsDump(const QStringList& args, Io& io) {
  Args a(args);
  const bool merge = a.flag("--merge");
  const bool compact = a.flag("--compact");
  const QStringList files = a.positional();
  // Any argument error, or an option left over that nothing read, ends with kExitUsage before the
  // file is touched.
  if (const QString e = a.error().isEmpty() ? a.leftoverError() : a.error(); !e.isEmpty()) {
    io.err << "cds-dump: " << e << "\n";
    return kExitUsage;
  }
  if (files.size() != 1) {
    // The usage line is built with the same "CliHelp" message as the help output; the third part
    // is left empty and trimmed away.
    io.err << QCoreApplication::translate("CliHelp", "usage: velmora-cli %1 %2\n\n%3\n")
                  .arg(QStringLiteral("cds-dump"), QStringLiteral("FILE [--merge] [--compact]"),
                       QString())
                  .trimmed()
           << "\n";
    return kExitUsage;
  }
  QString error;
  auto packet = readDataPacketFile(files[0], &error);
  // A failed merge drops the packet, so a failed read and a failed merge both go through the
  // single error path below with the message the failing call left.
  if (packet && merge && !mergeChangeLog(*packet, &error)) packet.reset();
  if (!packet) {
    io.err << "cds-dump: " << files[0] << ": " << error << "\n";
    return kExitFile;
  }
  writeCdsJson(*packet, compact,
               [&io](const QByteArray& text) { io.out << QString::fromUtf8(text); });
  // Compact JSON is a single line, so a final newline is added here.
  if (compact) io.out << "\n";
  return 0;
}

} // namespace

VELMORA_CLI_COMMAND("cds-dump", "FILE [--merge] [--compact]",
                    QCoreApplication::translate(
                        "CliHelp",
                        "print any data packet (.cds or its XML form) as JSON; --merge resolves a "
                        "change log to the current rows"),
                    QCoreApplication::translate(
                        "CliHelp",
                        "options:\n"
                        "  --merge     apply the packet's change log and print the current rows\n"
                        "  --compact   one line of JSON instead of indented JSON\n\n"
                        "example:\n"
                        "  velmora-cli cds-dump --merge impianti.cds"),
                    cdsDump);
