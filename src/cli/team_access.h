// The command line on a shared catalogue (model/team_catalogue.h): the operator logs in with the
// database's own authentication. The user is the one in the postgresql:// address; the password
// comes from PGPASSFILE or ~/.pgpass through libpq or, when the server asks for one and there is
// a terminal, from the terminal with echo off. It is never taken from the command line (every
// user of the machine reads a program's arguments) nor kept anywhere.
#pragma once

#include "command.h"

#include "model/catalogue_store.h"
#include "model/team_catalogue.h"

#include <memory>
#include <optional>

namespace velmora::cli {

// Why a catalogue address cannot be used as given for an operator's log-in: --password given
// with a postgresql:// catalogue, or a password written into the address. Empty when it can.
QString operatorLoginError(const QString& address, bool passwordOption);

// Makes and opens the store at `address` (`create`: its tables are made when missing). For a
// PostgreSQL server that asks for a password the password file does not hold, the password is
// asked on the terminal. A shared catalogue gets the program's comparison of installations for
// its audit trail and this computer's name. Returns kExitOk, or the exit status after printing
// why not.
int openStoreAsOperator(const QString& address, bool create, Io& io,
                        std::unique_ptr<model::CatalogueStore>* store);

// A new password for operator `name`: asked twice on the terminal, or one line of standard input
// when it is not a terminal. Nothing after printing why (empty, the two differ, no input).
std::optional<QString> readNewPassword(Io& io, const QString& name);

// The options every shared-catalogue command takes: --catalogue ADDRESS (a postgresql://
// address), and the refusal of --password. `withInstallation`: --installation K too.
struct TeamOptions {
  QString address;
  long long installation = -1;
  QString error; // a usage mistake

  void parse(Args& args, bool withInstallation);
};

// Opens the shared catalogue of `options` (usage mistakes were reported before). Returns kExitOk
// with the store and its TeamCatalogue, or the exit status after printing why not: a catalogue
// that is not a shared one is a usage mistake.
int openTeam(const TeamOptions& options, Io& io, std::unique_ptr<model::CatalogueStore>* store,
             model::TeamCatalogue** team);

// The key of the installation numbered `number` in `store`; nothing after printing why (no such
// installation, several with that number, the store could not list).
std::optional<qint64> installationKey(model::CatalogueStore& store, long long number, Io& io,
                                      int* status);

// How the audit trail of a shared catalogue words the end of a transfer with the panel from its
// exit status: "riuscito", "interrotto", "non riuscito" (stored, not shown).
QString transferOutcome(int status);

} // namespace velmora::cli
