// Where the installations are kept, one installation at a time: the catalogue file (the whole
// data packet, read and written whole, as the program has always done), a SQLite file on one PC,
// or a PostgreSQL database shared by an office. Every store lists summary rows without loading
// the installations, loads one installation into the tables, saves one with the version it was
// loaded at (refused, with who saved it and when, when someone else saved it in between) and
// says in one clear text why anything failed. Nothing here shows windows: the desktop program
// and the command line show the texts and decide what to do after a refusal.
#pragma once

#include "engine/rowset.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace velmora::model {

class TeamCatalogue;

// What the catalogue window lists and searches: the identification of one installation.
struct InstallationSummary {
  qint64 key = 0;      // the store's own key: stays the installation's while the store is open
  int number = 0;      // the installation's `_ID` (several installations may share one)
  QString customer;    // `_NomeCliente`
  QString phone;       // `_TelTelegestione`
  QString address;     // `_IndirizzoCliente`
  QString model;       // `_TipoCentrale`
  QString remoteCode;  // `_PswTeleGestione`, the remote-management code
  QDateTime changedAt; // UTC; invalid when the store does not know
  QString changedBy;
  qint64 version = 0; // what a save of this installation must name
};

// The summary fields read from an installation's master row.
InstallationSummary summaryOf(const engine::Row& installation);
// Whether a summary matches a search text (customer, phone, address or model, ignoring case).
bool summaryMatches(const InstallationSummary& s, const QString& search);

// Why the last operation of a store failed.
struct StoreFailure {
  enum class Kind {
    None,
    Unreachable, // the file, the database file or the server cannot be reached or written
    Conflict,    // someone else saved (or deleted) the installation since it was loaded
    InUse,       // another process holds the lock for writing
    NotFound,    // no installation with that key, or no store at that address
    Damaged,     // what the store holds cannot be read as a catalogue
    Refused,     // anything else the store refused (a schema too new, a bad address)
  };
  Kind kind = Kind::None;
  QString text;        // the whole message, in the person's language
  QString who;         // Conflict, InUse: who saved or holds it
  QDateTime when;      // Conflict: when it was saved (UTC); InUse: since when it is held
  qint64 version = -1; // Conflict: the version the store holds now (-1: deleted)
  bool logIn = false;  // Refused: the server does not take this user's name and password
};

// One installation as a store holds it: its data packet (installationToBytes) and version.
struct StoredInstallation {
  InstallationSummary summary;
  QByteArray packet;
};

class CatalogueStore {
public:
  enum class Kind { File, Sqlite, Postgres };

  virtual ~CatalogueStore();
  virtual Kind kind() const = 0;
  // The address as it may be shown and kept in the settings: never a password.
  virtual QString address() const = 0;

  // Opens the store; with `create` a file or database that does not exist yet starts empty
  // (a database server must exist; its tables are made). Runs the schema's migrations.
  virtual bool open(bool create) = 0;

  // Every installation's summary, in catalogue order; with `search`, those that match it.
  virtual std::optional<QList<InstallationSummary>> list(const QString& search = QString()) = 0;
  // One installation's packet and summary.
  virtual std::optional<StoredInstallation> read(qint64 key) = 0;
  // Writes an installation over the one with `key` if the store still holds it at
  // `loadedVersion`; on success `newVersion` is set. A Conflict failure otherwise, the store
  // left as it was.
  virtual bool write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
                     qint64* newVersion) = 0;
  // Adds an installation at the end of the catalogue; its key and version are set.
  virtual bool add(const QByteArray& packet, qint64* key, qint64* version) = 0;
  // Deletes the installation if the store still holds it at `loadedVersion`.
  virtual bool remove(qint64 key, qint64 loadedVersion) = 0;

  // Many adds as one: a file is written once at the end, a database in one transaction.
  // Nothing of the batch is kept when endBatch(false) or endBatch fails.
  virtual bool beginBatch() = 0;
  virtual bool endBatch(bool keep) = 0;

  // The lock for writing the whole catalogue, held until unlock() or the store goes: the file's
  // lock file beside it (SQLite too), a session lock on the server for PostgreSQL, which the
  // server frees when the holder's connection ends. Tries for up to `waitMs` milliseconds.
  virtual bool lock(int waitMs = 0) = 0;
  virtual void unlock() = 0;

  // Loads an installation into a row tree the tables can take (DataModule::
  // replaceCurrentInstallation, or a row set of its own); nullptr on failure.
  engine::RowPtr load(qint64 key, qint64* version);
  // Saves a row tree over the installation with `key` (compare-and-set on `loadedVersion`).
  bool save(qint64 key, const engine::Row& installation, qint64 loadedVersion, qint64* newVersion);
  // Adds a row tree as a new installation.
  bool create(const engine::Row& installation, qint64* key, qint64* version);

  // The shared catalogue's operators, check-outs, versions and audit trail (team_catalogue.h):
  // a PostgreSQL store; nullptr for the catalogue file and SQLite.
  virtual TeamCatalogue* team() { return nullptr; }

  const StoreFailure& failure() const { return failure_; }
  QString error() const { return failure_.text; }

  // Who writes, as the stores record it with every save: "user@computer (program)". Set from
  // the environment; tests and the desktop program may name someone else.
  static QString defaultIdentity();
  void setIdentity(const QString& who) { identity_ = who; }
  const QString& identity() const { return identity_; }

protected:
  bool fail(StoreFailure::Kind kind, const QString& text);
  void succeed() { failure_ = StoreFailure(); }
  // A Conflict: installation `number` was saved by `who` at `when` (version -1: deleted).
  bool failConflict(int number, const QString& who, const QDateTime& when, qint64 version);
  // An Unreachable failure of a write: says that nothing was saved.
  bool failUnsaved(const QString& why);
  StoreFailure failure_;
  QString identity_ = defaultIdentity();
};

// What an address given by the person names.
struct StoreAddress {
  CatalogueStore::Kind kind = CatalogueStore::Kind::File;
  QString path; // File, Sqlite: the file
  // Postgres: postgresql://user[:password]@host[:port]/database[?host=/socket/dir]
  QString user, password, host, database;
  int port = 5432;
  QString display; // the address without its password
  QString error;   // set when the address cannot be read
};
StoreAddress parseStoreAddress(const QString& text);
// Whether the text names a database store (a .sqlite file or a postgresql:// address).
bool isDatabaseAddress(const QString& text);

// The store an address names, not yet opened. With a PostgreSQL address, `password` (when not
// empty) is used instead of one in the address; without either, libpq reads PGPASSFILE or
// ~/.pgpass. nullptr with the reason in `error` when the address cannot be read.
std::unique_ptr<CatalogueStore> makeCatalogueStore(const QString& address, QString* error,
                                                   const QString& password = QString());

} // namespace velmora::model
