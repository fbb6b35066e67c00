// velmora-cli history: the versions a shared catalogue keeps of an installation, newest first,
// with who made each and how (a save, a restore, a copy brought back into the office).
#include "command.h"
#include "team_access.h"

#include "engine/printable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::cli {

namespace {

// Reads the options and reports the first fault with a pointer to the command's help. It then
// opens the shared catalogue, turns --installation into the installation's key, asks the team
// catalogue for its versions, and prints them as a JSON array or as tab-separated lines.
int history(const QStringList& args, Io& io) {
  Args a(args);
  const bool json = a.flag(QStringLiteral("--json"));
  TeamOptions options;
  options.parse(a, true);
  // Only the first error is kept, in this order: the argument reader's error, the team options'
  // error, then a.firstError().
  QString error = a.error();
  if (error.isEmpty()) error = options.error;
  if (error.isEmpty()) error = a.firstError();
  if (!error.isEmpty()) {
    io.err << QCoreApplication::translate("CliTeam", "history: %1 (velmora-cli history --help)")
                  .arg(error)
           << "\n";
    return kExitUsage;
  }
  std::unique_ptr<model::CatalogueStore> store;
  model::TeamCatalogue* team = nullptr;
  if (const int rc = openTeam(options, io, &store, &team); rc != kExitOk) return rc;
  int status = kExitOk;
  // When no key is found, the exit status that installationKey set in status is returned.
  const std::optional<qint64> key = installationKey(*store, options.installation, io, &status);
  if (!key) return status;
  const std::optional<QList<model::VersionInfo>> versions = team->history(*key);
  // A failed lookup prints the team catalogue's failure text and ends with kExitFailed.
  if (!versions) {
    io.err << team->failure().text << "\n";
    return kExitFailed;
  }
  if (json) {
    // The time is the change time converted to local time in ISO 8601; version, operator and
    // action go out as stored.
    QJsonArray rows;
    for (const model::VersionInfo& v : *versions)
      rows.append(QJsonObject{{"version", v.version},
                              {"time", v.changedAt.toLocalTime().toString(Qt::ISODate)},
                              {"operator", v.operatorName},
                              {"action", v.action}});
    io.out << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
    return kExitOk;
  }
  // Prints one line per version: the number, the local time to the second, the operator name
  // passed through printableLine, and the action in the form shownAuditAction gives it.
  for (const model::VersionInfo& v : *versions)
    io.out << v.version << "\t"
           << v.changedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "\t"
           << engine::printableLine(v.operatorName) << "\t" << model::shownAuditAction(v.action)
           << "\n";
  return kExitOk;
}

} // namespace

VELMORA_CLI_COMMAND(
    "history", "--installation K --catalogue postgresql://... [--json]",
    QCoreApplication::translate(
        "CliHelp", "le versioni di un'installazione in un archivio condiviso, dalla più recente"),
    QCoreApplication::translate(
        "CliHelp",
        "opzioni:\n"
        "  --installation K   l'installazione numero K (come la stampa list)\n"
        "  --catalogue ADDR   l'archivio condiviso: postgresql://operatore@server/database\n"
        "                     (?host=/cartella/socket per un socket Unix)\n"
        "  --json             un array JSON di {version, time, operator, action}\n"
        "Una riga per versione: versione, ora locale, operatore, azione (creazione, salvataggio,\n"
        "ripristino, rientro). La password dell'operatore viene da PGPASSFILE o ~/.pgpass,\n"
        "oppure è chiesta sul terminale; --password non vale per un archivio condiviso.\n"
        "diff --version A --with-version B mostra le differenze fra due versioni.\n\n"
        "esempio:\n"
        "  velmora-cli history --installation 3 --catalogue "
        "postgresql://anna@ufficio/impianti"),
    history);

} // namespace velmora::cli
