// One store for SQLite and PostgreSQL through Qt SQL. Each installation is one row of the table
// `installations`: summary columns (indexed for the catalogue window's search), the
// installation's data packet compressed with qCompress, and a version that every save raises.
// A save is one transaction that updates the row only where its version is still the one the
// installation was loaded at; otherwise nothing is written and the failure names who saved it
// and when. The table `velmora_schema` holds the schema's version; open runs the migrations
// from there. Passwords are never part of the address kept or shown: PostgreSQL takes one from
// the caller or, through libpq, from PGPASSFILE or ~/.pgpass.
#pragma once

#include "catalogue_lock.h"
#include "catalogue_store.h"

#include <QSqlDatabase>

namespace velmora::model {

// An installation's packet as a row holds it (qCompress), and back; unpacking gives an empty
// array for bytes that are not such a packet, or claim more than any installation takes.
QByteArray packInstallation(const QByteArray& packet);
QByteArray unpackInstallation(const QByteArray& packed);

class SqlCatalogueStore : public CatalogueStore {
public:
  // The schema version this program writes and the newest it can read.
  static constexpr int kSchemaVersion = 1;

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

  // How long SQLite waits for another connection's write to end before a save fails (ms).
  void setBusyTimeoutMs(int ms) { busyMs_ = ms; }

private:
  bool connect();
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
};

} // namespace velmora::model
