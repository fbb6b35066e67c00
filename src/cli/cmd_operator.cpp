// velmora-cli operator: the operators of a shared catalogue, roles of the database server each
// with a rights profile. Listing is open to every operator; adding, removing and changing
// profiles is for an Amministratore, and the server itself refuses anyone else. Passwords are
// asked on the terminal (or read as one line of standard input) and reach the server only as
// SCRAM verifiers.
#include "command.h"
#include "team_access.h"

#include "engine/printable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::cli {

namespace {

// Writes the reason with a pointer to the command's help and returns kExitUsage. Every check in
// operatorCommand that fails ends here, before any connection is made or any password is asked.
int usageError(Io& io, const QString& error) {
  io.err << QCoreApplication::translate("CliTeam", "operator: %1 (velmora-cli operator --help)")
                .arg(error)
         << "\n";
  return kExitUsage;
}

// The server's refusal (or why it could not be asked) in its words.
int refused(Io& io, model::TeamCatalogue& team) {
  // The text is the TeamCatalogue's last failure, so this is meaningful only right after a call on
  // `team` has returned false or an empty optional.
  io.err << "operator: " << team.failure().text << "\n";
  return kExitFailed;
}

int listOperators(Io& io, model::TeamCatalogue& team, bool json) {
  // An empty optional means the list could not be had. An empty list is still a success: it prints
  // no rows, or an empty JSON array with --json.
  const std::optional<QList<model::OperatorInfo>> list = team.operators();
  if (!list) return refused(io, team);
  if (json) {
    QJsonArray rows;
    // JSON rows carry the stored profile name from profileName, while text rows use
    // shownProfileName. canLogIn appears in every JSON row, but in text only as a marker on
    // operators who cannot log in.
    for (const model::OperatorInfo& o : *list)
      rows.append(QJsonObject{
          {"name", o.name}, {"profile", model::profileName(o.profile)}, {"canLogIn", o.canLogIn}});
    io.out << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
    return kExitOk;
  }
  // Text output is tab-separated: the name, the shown profile, and a third column only when
  // canLogIn is false.
  for (const model::OperatorInfo& o : *list) {
    io.out << engine::printableLine(o.name) << "\t" << model::shownProfileName(o.profile);
    if (!o.canLogIn) io.out << "\t" << QCoreApplication::translate("CliTeam", "(non può accedere)");
    io.out << "\n";
  }
  return kExitOk;
}

// Validates the whole command line before touching the server, then runs one of five actions. Only
// add and password ask for a password, and only once the catalogue is open.
int operatorCommand(const QStringList& args, Io& io) {
  Args a(args);
  const bool json = a.flag(QStringLiteral("--json"));
  const bool hasProfile = a.has(QStringLiteral("--profile"));
  const QString profileText = a.value(QStringLiteral("--profile"));
  TeamOptions options;
  options.parse(a, false);
  const QStringList words = a.positional();
  const QString action = words.value(0);
  const QString name = words.value(1);
  // password takes an optional name (its own when missing) and list takes none, so these two are
  // left out here.
  const bool needsName = action == u"add" || action == u"remove" || action == u"profile";
  // Each check runs only while no earlier one has failed, so the first problem in this order is
  // the one reported: the argument reader, an unknown action, the team options, leftover options,
  // a missing name, extra words, the presence of --profile, its value, and then --json.
  QString error = a.error();
  if (error.isEmpty() && action != u"add" && action != u"remove" && action != u"password" &&
      action != u"list" && action != u"profile")
    error =
        QCoreApplication::translate("CliTeam", "indicare add, remove, password, list o profile");
  if (error.isEmpty()) error = options.error;
  if (error.isEmpty()) error = a.leftoverError();
  if (error.isEmpty() && needsName && name.isEmpty())
    error = QCoreApplication::translate("CliTeam", "manca il nome dell'operatore");
  // list allows one word and the others two. For example, "remove anna x" has three words, so x is
  // named as the unexpected argument.
  if (error.isEmpty() && words.size() > (action == u"list" ? 1 : 2))
    error = QCoreApplication::translate("CliUsage", "unexpected argument %1")
                .arg(words.value(action == u"list" ? 1 : 2));
  const bool takesProfile = action == u"add" || action == u"profile";
  // The inequality catches both a missing --profile on add or profile and a --profile given to
  // remove, password or list.
  if (error.isEmpty() && takesProfile != hasProfile)
    error = takesProfile ? QCoreApplication::translate(
                               "CliTeam", "indicare --profile Amministratore|Tecnico|Consultazione")
                         : QCoreApplication::translate("CliTeam", "--profile va con add e profile");
  // Parsed even when --profile is absent (from empty text). The result is used only when
  // takesProfile holds, which by this point guarantees the option was given.
  const std::optional<model::OperatorProfile> profile = model::profileFromName(profileText);
  if (error.isEmpty() && takesProfile && !profile)
    error = QCoreApplication::translate(
                "CliTeam", "profilo \"%1\" sconosciuto: Amministratore, Tecnico o Consultazione")
                .arg(profileText);
  if (error.isEmpty() && json && action != u"list")
    error = QCoreApplication::translate("CliTeam", "--json va con list");
  // All usage errors return here, so a malformed command line never opens the catalogue.
  if (!error.isEmpty()) return usageError(io, error);

  std::unique_ptr<model::CatalogueStore> store;
  model::TeamCatalogue* team = nullptr;
  // openTeam fills both `store` and `team`. `store` stays in scope for the rest of the function,
  // alongside every use of `team`.
  if (const int rc = openTeam(options, io, &store, &team); rc != kExitOk) return rc;
  if (action == u"list") return listOperators(io, *team, json);
  if (action == u"remove") {
    // A refusal by the server, for example from an operator who is not an Amministratore, comes
    // back as a false return and is printed in the server's words.
    if (!team->removeOperator(name)) return refused(io, *team);
    io.out << QCoreApplication::translate("CliTeam", "operatore %1 eliminato")
                  .arg(engine::printableLine(name))
           << "\n";
    return kExitOk;
  }
  if (action == u"profile") {
    // `profile` is dereferenced only for actions where the checks above have guaranteed it holds a
    // value.
    if (!team->setOperatorProfile(name, *profile)) return refused(io, *team);
    io.out << QCoreApplication::translate("CliTeam", "operatore %1: profilo %2")
                  .arg(engine::printableLine(name), model::shownProfileName(*profile))
           << "\n";
    return kExitOk;
  }
  // add and password: the password is read once the catalogue is open, so nothing is asked of
  // someone who could not log in.
  const QString who = name.isEmpty() ? team->operatorName() : name;
  const std::optional<QString> password = readNewPassword(io, who);
  // A missing password ends with status kExitFailed and no further message from this function.
  if (!password) return kExitFailed;
  if (action == u"add") {
    if (!team->addOperator(who, *password, *profile)) return refused(io, *team);
    io.out << QCoreApplication::translate("CliTeam", "operatore %1 creato con il profilo %2")
                  .arg(engine::printableLine(who), model::shownProfileName(*profile))
           << "\n";
    return kExitOk;
  }
  // Reached only by the password action, since every other action has returned above.
  if (!team->setOperatorPassword(who, *password)) return refused(io, *team);
  io.out << QCoreApplication::translate("CliTeam", "password dell'operatore %1 cambiata")
                .arg(engine::printableLine(who))
         << "\n";
  return kExitOk;
}

} // namespace

// Registers the command with its usage line, its one-line summary and its help text, which
// operatorCommand runs.
VELMORA_CLI_COMMAND(
    "operator",
    "add NAME --profile PROFILE | remove NAME | password [NAME] | profile NAME --profile PROFILE "
    "| list [--json]  --catalogue postgresql://...",
    QCoreApplication::translate("CliHelp", "gli operatori di un archivio condiviso e i loro "
                                           "profili"),
    QCoreApplication::translate(
        "CliHelp",
        "azioni:\n"
        "  add NAME --profile PROFILE   crea l'operatore NAME con il profilo Amministratore,\n"
        "                               Tecnico o Consultazione\n"
        "  remove NAME                  elimina l'operatore NAME\n"
        "  password [NAME]              cambia la password di NAME (senza NAME: la propria)\n"
        "  profile NAME --profile PROFILE  cambia il profilo di NAME\n"
        "  list [--json]                un operatore per riga: nome e profilo; --json: un array\n"
        "                               JSON di {name, profile, canLogIn}\n"
        "opzioni:\n"
        "  --catalogue ADDR   l'archivio condiviso: postgresql://operatore@server/database\n"
        "                     (?host=/cartella/socket per un socket Unix)\n"
        "Creare, eliminare e cambiare profilo spetta a un Amministratore: il server rifiuta gli\n"
        "altri (stato 1, con il motivo). La password nuova è chiesta due volte sul terminale,\n"
        "oppure è letta come una riga dallo standard input quando non è un terminale; al server\n"
        "arriva solo la sua verifica SCRAM, mai la password. La password di chi accede viene da\n"
        "PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale; --password non vale.\n\n"
        "esempio:\n"
        "  velmora-cli operator add marco --profile Tecnico --catalogue "
        "postgresql://anna@ufficio/impianti"),
    operatorCommand);

} // namespace velmora::cli
