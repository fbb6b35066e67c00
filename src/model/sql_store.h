// One store for SQLite and PostgreSQL through Qt SQL. Each installation is one row of the table
// `installations`: summary columns (indexed for the catalogue window's search), the
// installation's data packet compressed with qCompress, and a version that every save raises.
// A save is one transaction that updates the row only where its version is still the one the
// installation was loaded at; otherwise nothing is written and the failure names who saved it
// and when. The table `velmora_schema` holds the schema's version; open runs the migrations
// from there. Passwords are never part of the address kept or shown: PostgreSQL takes one from
// the caller or, through libpq, from PGPASSFILE or ~/.pgpass.
//
// Schema version 2 makes every PostgreSQL store a shared catalogue (team_catalogue.h): group
// roles for the three profiles with their GRANTs and column privileges, the copy of each
// installation without codes (`packet_public`), every version kept by a trigger, the audit
// trail written by triggers and SECURITY DEFINER functions, check-outs under row-level security
// and a trigger that refuses a change to an installation another operator holds. SQLite records
// version 2 with no change.
#pragma once

#include "catalogue_lock.h"
#include "catalogue_store.h"
#include "team_catalogue.h"

#include <QSqlDatabase>

namespace velmora::model {

class PgTeamCatalogue;

// An installation's packet as a row holds it (qCompress), and back; unpacking gives an empty
// array for bytes that are not such a packet, or claim more than any installation takes.
QByteArray packInstallation(const QByteArray& packet);
QByteArray unpackInstallation(const QByteArray& packed);

class SqlCatalogueStore : public CatalogueStore {
public:
  // The schema version this program writes and the newest it can read.
  static constexpr int kSchemaVersion = 2;

  explicit SqlCatalogueStore(StoreAddress address);
  ~SqlCatalogueStore() override;

  Kind kind() const override { return address_.kind; }
  QString address() const override { return address_.display; }
  bool open(bool create) override;
  std::optional<QList<InstallationSummary>> list(const QString& search = QString()) override;
  std::optional<StoredInstallation> read(qint64 key) override;
  bool write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
             qint64* newVersion) override;
  bool add(const QByteArray& packet, qint64* key, qint64* version) override;
  bool remove(qint64 key, qint64 loadedVersion) override;
  bool beginBatch() override;
  bool endBatch(bool keep) override;
  bool lock(int waitMs = 0) override;
  void unlock() override;
  TeamCatalogue* team() override;

  // How long SQLite waits for another connection's write to end before a save fails (ms).
  void setBusyTimeoutMs(int ms) { busyMs_ = ms; }

private:
  friend class PgTeamCatalogue;
  bool connect();
  // The session's settings, after every connection: application name, messages, computer.
  void sessionSetup();
  bool postgres() const { return address_.kind == Kind::Postgres; }
  // Who is logged in and with which profile (PostgreSQL).
  bool readProfile();
  // Fills `packet_public` of every installation (migrating to version 2).
  bool fillPublicPackets();
  // A refusal by the server: permission denied (Refused, naming the operator and the profile)
  // or an installation held by another operator (InUse, naming who and since when). false when
  // the error is neither.
  bool serverRefused(const class QSqlError& error, qint64 key, bool writing);
  bool writePacket(qint64 key, const QByteArray& packet, qint64 loadedVersion, qint64* newVersion,
                   const QString& action);
  // Opens the connection afresh after a failure; a failed writing operation says nothing was
  // saved.
  bool reachable(bool writing = false);
  bool migrate();
  bool sqlFailed(const class QSqlError& error, const QString& what, bool writing);
  bool conflictOn(qint64 key, int number);
  bool tryLockOnce();

  StoreAddress address_;
  QString connection_;
  QSqlDatabase db_;
  bool open_ = false;
  bool broken_ = false; // the connection failed: reconnect before the next operation
  bool inBatch_ = false;
  bool serverLocked_ = false;
  int busyMs_ = 5000;
  std::unique_ptr<CatalogueLock> fileLock_;
  // PostgreSQL: the shared catalogue and what it knows of the session.
  std::unique_ptr<PgTeamCatalogue> team_;
  QString operator_;
  OperatorProfile profile_ = OperatorProfile::Amministratore;
  QString computer_;
  InstallationDiffer differ_;
};

} // namespace velmora::model
