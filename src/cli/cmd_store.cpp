// store copy: a whole catalogue moved between any two stores (a catalogue file, a SQLite file,
// a PostgreSQL database), installation by installation, each with its data packet unchanged.
#include "command.h"

#include "model/catalogue_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace velmora::cli {

namespace {

// Opens both stores, refuses a non-empty target, then copies every installation inside one batch.
// Any failure ends the batch as not committed and returns.
int storeCopy(Args& a, Io& io) {
  const QString from = a.value(QStringLiteral("--from"));
  const QString to = a.value(QStringLiteral("--to"));
  // Whole seconds, which become milliseconds for lock at the target.
  const long long wait = a.integer(QStringLiteral("--wait"), 0);
  if (const QString e = a.firstError(1); !e.isEmpty()) {
    io.err << e << "\n";
    return kExitUsage;
  }
  if (from.isEmpty() || to.isEmpty()) {
    io.err << QCoreApplication::translate(
                  "CliStore",
                  "indicare l'archivio di partenza con --from e quello di arrivo con --to")
           << "\n";
    return kExitUsage;
  }
  QString why;
  // The target is made only when the source was, so `why` holds the reason of whichever step
  // failed first.
  std::unique_ptr<model::CatalogueStore> source = model::makeCatalogueStore(from, &why);
  std::unique_ptr<model::CatalogueStore> target =
      source ? model::makeCatalogueStore(to, &why) : nullptr;
  if (!target) {
    io.err << why << "\n";
    return kExitUsage;
  }
  // The source is opened with false and the target with true; only the target is locked.
  if (!source->open(false)) {
    io.err << source->error() << "\n";
    return kExitFile;
  }
  if (!target->open(true) || !target->lock(int(wait * 1000))) {
    io.err << target->error() << "\n";
    return kExitFile;
  }
  const std::optional<QList<model::InstallationSummary>> there = target->list();
  const std::optional<QList<model::InstallationSummary>> rows = source->list();
  // The target's error is reported when its list failed, otherwise the source's.
  if (!there || !rows) {
    io.err << (!there ? target->error() : source->error()) << "\n";
    return kExitFile;
  }
  // A target with any installation is refused with kExitFailed, and nothing is written to it.
  if (!there->isEmpty()) {
    io.err << QCoreApplication::translate(
                  "CliStore",
                  "l'archivio %1 contiene già %2 installazioni: la copia va fatta in un archivio "
                  "vuoto")
                  .arg(target->address())
                  .arg(there->size())
           << "\n";
    return kExitFailed;
  }
  QElapsedTimer timer;
  timer.start();
  // Every add happens between beginBatch and endBatch, and a failure calls endBatch(false) before
  // returning.
  if (!target->beginBatch()) {
    io.err << target->error() << "\n";
    return kExitFile;
  }
  int done = 0;
  for (const model::InstallationSummary& s : *rows) {
    const std::optional<model::StoredInstallation> stored = source->read(s.key);
    // Each packet goes to the target as read; the error printed comes from whichever side failed,
    // the read or the add.
    if (!stored || !target->add(stored->packet, nullptr, nullptr)) {
      io.err << (stored ? target->error() : source->error()) << "\n";
      target->endBatch(false);
      return kExitFile;
    }
    // `done` is counted only when standard error is a terminal, because of the short-circuit.
    // Progress is redrawn on one line every 100 installations.
    if (io.errTerminal && ++done % 100 == 0) {
      io.err << "\r" << done << "/" << rows->size();
      io.err.flush();
    }
  }
  // Ends the progress line with a newline only if at least one progress line was drawn.
  if (io.errTerminal && done >= 100) io.err << "\n";
  if (!target->endBatch(true)) {
    io.err << target->error() << "\n";
    return kExitFile;
  }
  // The rate uses the number of installations listed, not `done`. For example, 250 installations
  // in 2.00 s print 125.0 per second. Zero seconds gives a rate of 0.
  const double seconds = timer.nsecsElapsed() / 1e9;
  io.out << QCoreApplication::translate(
                "CliStore",
                "%1 installazioni copiate da %2 a %3 in %4 s (%5 installazioni al secondo)")
                .arg(rows->size())
                .arg(source->address(), target->address())
                .arg(seconds, 0, 'f', 2)
                .arg(seconds > 0 ? rows->size() / seconds : 0.0, 0, 'f', 1)
         << "\n";
  return kExitOk;
}

// copy is the only subcommand; anything else prints the usage line and returns kExitUsage.
int store(const QStringList& args, Io& io) {
  Args a(args);
  const QStringList positional = a.positional();
  if (positional.value(0) == QLatin1String("copy")) return storeCopy(a, io);
  io.err << QCoreApplication::translate("CliStore",
                                        "velmora-cli store copy --from ARCHIVIO --to ARCHIVIO")
         << "\n";
  return kExitUsage;
}

} // namespace

VELMORA_CLI_COMMAND(
    "store", "copy --from STORE --to STORE [--wait SECONDS]",
    QCoreApplication::translate(
        "CliHelp",
        "copy a whole catalogue between a catalogue file, a SQLite file and a PostgreSQL database"),
    QCoreApplication::translate(
        "CliHelp",
        "a STORE is a catalogue file (.cds), a SQLite file (.sqlite) or a PostgreSQL address\n"
        "postgresql://user@host:port/database (?host=/socket/dir for a Unix socket); the password\n"
        "comes from PGPASSFILE or ~/.pgpass, never from the address on a shared machine.\n"
        "options:\n"
        "  --from STORE       the catalogue to copy\n"
        "  --to STORE         an empty catalogue (made when missing) that receives every "
        "installation\n"
        "  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default "
        "0)\n"
        "Every installation keeps its data packet byte for byte; prints the count and the rate.\n"
        "Every command's --catalogue takes the same STORE.\n\n"
        "example:\n"
        "  velmora-cli store copy --from impianti.cds --to impianti.sqlite"),
    store);

} // namespace velmora::cli
