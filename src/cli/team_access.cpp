/*
 * Gathers what the shared-catalogue commands need before they act. parse() checks the options,
 * openTeam() opens the store through openStoreAsOperator() and requires a TeamCatalogue, and
 * installationKey() turns an installation number into the store's key. A password comes only from
 * the terminal with echo off through readHidden(), or, in readNewPassword(), from one line of
 * standard input when that is not a terminal. Failures are printed on io.err and returned as an
 * exit status or an empty optional.
 */
#include "team_access.h"

#include "prompt.h"

#include "programming/config_diff.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace velmora::cli {

namespace {

bool isPostgres(const QString& address) {
  return model::parseStoreAddress(address).kind == model::CatalogueStore::Kind::Postgres;
}

} // namespace

// Only a Postgres address is checked; for any other kind this returns empty even when --password
// was given.
QString operatorLoginError(const QString& address, bool passwordOption) {
  const model::StoreAddress parsed = model::parseStoreAddress(address);
  if (parsed.kind != model::CatalogueStore::Kind::Postgres) return QString();
  if (passwordOption)
    return QCoreApplication::translate(
        "CliTeam", "--password non vale per un archivio PostgreSQL: la password dell'operatore "
                   "viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale");
  if (!parsed.password.isEmpty())
    return QCoreApplication::translate(
        "CliTeam", "l'indirizzo dell'archivio non deve contenere la password (ogni utente di "
                   "questo computer legge la riga di comando): metterla in PGPASSFILE o "
                   "~/.pgpass, oppure lasciare che sia chiesta sul terminale");
  return QString();
}

int openStoreAsOperator(const QString& address, bool create, Io& io,
                        std::unique_ptr<model::CatalogueStore>* store) {
  QString why;
  std::unique_ptr<model::CatalogueStore> s = model::makeCatalogueStore(address, &why);
  if (!s) {
    io.err << why << "\n";
    return kExitUsage;
  }
  bool opened = s->open(create);
  // Only a failed log-in on a Postgres store leads to asking; any other open failure goes straight
  // to the error report below.
  if (!opened && s->kind() == model::CatalogueStore::Kind::Postgres && s->failure().logIn) {
    if (!io.inTerminal) {
      io.err << s->error() << "\n"
             << QCoreApplication::translate(
                    "CliTeam", "il server chiede la password di %1: metterla in PGPASSFILE o "
                               "~/.pgpass, oppure dare il comando da un terminale")
                    .arg(model::parseStoreAddress(address).user)
             << "\n";
      return kExitFile;
    }
    // Asked, used for this connection and forgotten: never kept nor shown.
    const std::optional<QString> password = readHidden(
        io, QCoreApplication::translate("CliTeam", "Password per %1: ").arg(s->address()));
    if (!password || password->isEmpty()) {
      io.err << QCoreApplication::translate("CliTeam", "nessuna password: l'archivio non è aperto")
             << "\n";
      return kExitFile;
    }
    // The store is made anew with the password and opened once more; a second failure, a wrong
    // password included, is reported below without asking again.
    s = model::makeCatalogueStore(address, &why, *password);
    opened = s && s->open(create);
  }
  if (!opened) {
    // When the second makeCatalogueStore() returned null, `why` holds its reason; otherwise the
    // store's own error is printed.
    io.err << (s ? s->error() : why) << "\n";
    return kExitFile;
  }
  // team() is null for a catalogue that is not shared, which then gets no differ and no computer
  // name.
  if (model::TeamCatalogue* team = s->team()) {
    team->setDiffer(&programming::packetDifferences);
    team->setComputer(QSysInfo::machineHostName());
  }
  *store = std::move(s);
  return kExitOk;
}

std::optional<QString> readNewPassword(Io& io, const QString& name) {
  QString password;
  if (io.inTerminal) {
    const std::optional<QString> first =
        readHidden(io, QCoreApplication::translate("CliTeam", "Nuova password per %1: ").arg(name));
    // The second prompt is skipped when the first read reached the end of input.
    const std::optional<QString> second =
        first ? readHidden(io, QCoreApplication::translate("CliTeam", "Ripetere la password: "))
              : std::nullopt;
    if (!first || !second) {
      io.err << QCoreApplication::translate("CliTeam", "nessuna password: nulla è cambiato")
             << "\n";
      return std::nullopt;
    }
    if (*first != *second) {
      io.err << QCoreApplication::translate("CliTeam",
                                            "le due password non coincidono: nulla è cambiato")
             << "\n";
      return std::nullopt;
    }
    password = *first;
  } else {
    // A script gives it as the first line of standard input, never as an argument.
    const QString line = io.in.readLine();
    if (line.isNull()) {
      io.err << QCoreApplication::translate(
                    "CliTeam", "nessuna password sullo standard input (una riga): nulla è cambiato")
             << "\n";
      return std::nullopt;
    }
    password = line;
  }
  // Checked after both branches, so an empty line on standard input is refused just like an empty
  // password typed twice.
  if (password.isEmpty()) {
    io.err << QCoreApplication::translate("CliTeam",
                                          "la password non può essere vuota: nulla è cambiato")
           << "\n";
    return std::nullopt;
  }
  return password;
}

void TeamOptions::parse(Args& args, bool withInstallation) {
  address = args.value(QStringLiteral("--catalogue"));
  const bool passwordOption = args.has(QStringLiteral("--password"));
  // The value is taken from args and dropped; only the option's presence reaches
  // operatorLoginError().
  if (passwordOption) args.value(QStringLiteral("--password"));
  if (withInstallation) installation = args.integer(QStringLiteral("--installation"), -1);
  if (address.isEmpty() || !isPostgres(address))
    error = QCoreApplication::translate("CliTeam", "indicare l'archivio condiviso con --catalogue "
                                                   "postgresql://operatore@server/database");
  else
    error = operatorLoginError(address, passwordOption);
  // Not added over an address error, nor when args already reports an error of its own;
  // installation stays -1 when --installation is missing.
  if (error.isEmpty() && withInstallation && installation < 0 && args.error().isEmpty())
    error = QCoreApplication::translate("CliTeam", "indicare l'installazione con --installation K");
}

int openTeam(const TeamOptions& options, Io& io, std::unique_ptr<model::CatalogueStore>* store,
             model::TeamCatalogue** team) {
  // create is false: opening a team catalogue never makes its tables.
  if (const int rc = openStoreAsOperator(options.address, false, io, store); rc != kExitOk)
    return rc;
  *team = (*store)->team();
  if (!*team) {
    io.err << QCoreApplication::translate(
                  "CliTeam", "%1 non è un archivio condiviso: operatori e versioni sono solo negli "
                             "archivi PostgreSQL")
                  .arg((*store)->address())
           << "\n";
    return kExitUsage;
  }
  return kExitOk;
}

std::optional<qint64> installationKey(model::CatalogueStore& store, long long number, Io& io,
                                      int* status) {
  const std::optional<QList<model::InstallationSummary>> rows = store.list();
  if (!rows) {
    io.err << store.error() << "\n";
    *status = kExitFile;
    return std::nullopt;
  }
  QList<qint64> keys;
  for (const model::InstallationSummary& s : *rows)
    if (s.number == number) keys << s.key;
  // Exactly one match is required: with numbers 3, 3, 5 listed, number 3 fails as shared by
  // several and 4 as missing, both with kExitFailed, while a failed listing gives kExitFile.
  if (keys.size() == 1) return keys.first();
  io.err << (keys.isEmpty()
                 ? QCoreApplication::translate("CliTeam",
                                               "nessuna installazione %1 (velmora-cli list mostra "
                                               "i numeri)")
                 : QCoreApplication::translate("CliTeam",
                                               "il numero %1 è di più installazioni dell'archivio"))
                .arg(number)
         << "\n";
  *status = kExitFailed;
  return std::nullopt;
}

QString transferOutcome(int status) {
  // Any status other than kExitOk and kExitInterrupted, a usage mistake included, is recorded as
  // not succeeded.
  return status == kExitOk            ? QStringLiteral("riuscito")
         : status == kExitInterrupted ? QStringLiteral("interrotto")
                                      : QStringLiteral("non riuscito");
}

} // namespace velmora::cli
