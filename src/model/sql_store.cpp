#include "sql_store.h"

#include "catalogueio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

namespace velmora::model {

namespace {

// The advisory lock that stands for "writing the whole catalogue" on a PostgreSQL server.
constexpr int kLockClass = 0x56454C4D;
constexpr int kLockWhole = 0;
// The most an installation's packet may claim to take once uncompressed.
constexpr quint32 kMaxPacketBytes = 256u << 20;

QString stamp(const QDateTime& t) {
  return t.toUTC().toString(Qt::ISODateWithMs);
}
QDateTime fromStamp(const QString& s) {
  QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(s, Qt::ISODate);
  return t.toUTC();
}

// The statements that bring a schema of version N-1 to version N; [0] makes version 1.
QStringList migration(int to, bool postgres) {
  switch (to) {
  case 1:
    return {
        QStringLiteral("CREATE TABLE installations ("
                       " id %1,"
                       " number INTEGER NOT NULL,"
                       " customer TEXT NOT NULL,"
                       " phone TEXT NOT NULL,"
                       " address TEXT NOT NULL,"
                       " model TEXT NOT NULL,"
                       " remote_code TEXT NOT NULL,"
                       " packet %2 NOT NULL,"
                       " version BIGINT NOT NULL,"
                       " changed_at TEXT NOT NULL,"
                       " changed_by TEXT NOT NULL)")
            .arg(postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                          : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
                 postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")),
        QStringLiteral("CREATE INDEX installations_order ON installations (number, id)"),
        QStringLiteral("CREATE INDEX installations_customer ON installations (lower(customer))"),
        QStringLiteral("CREATE INDEX installations_phone ON installations (phone)"),
        QStringLiteral("CREATE INDEX installations_address ON installations (lower(address))"),
        QStringLiteral("CREATE INDEX installations_model ON installations (model)"),
    };
  default:
    return {};
  }
}

const char kSummaryColumns[] = "id, number, customer, phone, address, model, remote_code, "
                               "changed_at, changed_by, version";

InstallationSummary summaryFrom(const QSqlQuery& q) {
  InstallationSummary s;
  s.key = q.value(0).toLongLong();
  s.number = q.value(1).toInt();
  s.customer = q.value(2).toString();
  s.phone = q.value(3).toString();
  s.address = q.value(4).toString();
  s.model = q.value(5).toString();
  s.remoteCode = q.value(6).toString();
  s.changedAt = fromStamp(q.value(7).toString());
  s.changedBy = q.value(8).toString();
  s.version = q.value(9).toLongLong();
  return s;
}

void bindSummary(QSqlQuery& q, const InstallationSummary& s) {
  // A blank field is an empty text in the summary (a null QString would bind as NULL).
  const auto text = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
  q.bindValue(QStringLiteral(":number"), s.number);
  q.bindValue(QStringLiteral(":customer"), text(s.customer));
  q.bindValue(QStringLiteral(":phone"), text(s.phone));
  q.bindValue(QStringLiteral(":address"), text(s.address));
  q.bindValue(QStringLiteral(":model"), text(s.model));
  q.bindValue(QStringLiteral(":remote_code"), text(s.remoteCode));
}

std::atomic<int> connectionCount{0};

} // namespace

QByteArray packInstallation(const QByteArray& packet) {
  return qCompress(packet);
}

QByteArray unpackInstallation(const QByteArray& packed) {
  // qCompress puts the size it was given in front, big-endian: a row that claims more than any
  // installation takes is not trusted with the memory.
  if (packed.size() < 4) return QByteArray();
  const quint32 claimed = (quint32(uchar(packed[0])) << 24) | (quint32(uchar(packed[1])) << 16) |
                          (quint32(uchar(packed[2])) << 8) | quint32(uchar(packed[3]));
  if (claimed == 0 || claimed > kMaxPacketBytes) return QByteArray();
  return qUncompress(packed);
}

SqlCatalogueStore::SqlCatalogueStore(StoreAddress address)
    : address_(std::move(address)),
      connection_(QStringLiteral("velmora-store-%1").arg(++connectionCount)) {}

SqlCatalogueStore::~SqlCatalogueStore() {
  unlock();
  if (db_.isValid()) db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

bool SqlCatalogueStore::connect() {
  const bool postgres = address_.kind == Kind::Postgres;
  const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
  if (!QSqlDatabase::isDriverAvailable(driver))
    return fail(StoreFailure::Kind::Refused,
                QCoreApplication::translate(
                    "CatalogueStore",
                    "Il driver %1 di Qt SQL non è installato: l'archivio %2 non può essere aperto")
                    .arg(driver, address()));
  if (db_.isValid()) {
    // Opened again (after a conflict, to see the store as it is now): a connection afresh.
    unlock();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
  }
  db_ = QSqlDatabase::addDatabase(driver, connection_);
  if (postgres) {
    db_.setHostName(address_.host);
    db_.setPort(address_.port);
    db_.setDatabaseName(address_.database);
    db_.setUserName(address_.user);
    if (!address_.password.isEmpty()) db_.setPassword(address_.password);
    db_.setConnectOptions(QStringLiteral("connect_timeout=5"));
  } else {
    db_.setDatabaseName(address_.path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_));
  }
  if (!db_.open())
    return fail(
        StoreFailure::Kind::Unreachable,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
            .arg(address(), db_.lastError().text()));
  QSqlQuery q(db_);
  if (postgres) {
    // Who holds a lock is read from the server's list of sessions.
    q.prepare(QStringLiteral("SELECT set_config('application_name', :name, false)"));
    q.bindValue(QStringLiteral(":name"), QStringLiteral("%1 pid %2")
                                             .arg(identity())
                                             .arg(QCoreApplication::applicationPid())
                                             .left(63));
    q.exec();
    q.exec(QStringLiteral("SET client_min_messages = warning"));
  } else {
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  }
  broken_ = false;
  return true;
}

bool SqlCatalogueStore::reachable(bool writing) {
  if (!open_)
    return fail(
        StoreFailure::Kind::Refused,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è aperto").arg(address()));
  if (!broken_ && db_.isOpen()) return true;
  db_.close();
  if (!db_.open() && writing) return failUnsaved(db_.lastError().text().trimmed());
  if (!db_.isOpen())
    return fail(
        StoreFailure::Kind::Unreachable,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
            .arg(address(), db_.lastError().text()));
  broken_ = false;
  return true;
}

bool SqlCatalogueStore::sqlFailed(const QSqlError& error, const QString& what, bool writing) {
  // Whatever went wrong, the connection is opened afresh before the next operation: a server
  // that went away and came back is then reached again.
  broken_ = true;
  const QString why = QStringLiteral("%1 (%2)").arg(error.text().trimmed(), what);
  if (writing) return failUnsaved(why);
  return fail(StoreFailure::Kind::Unreachable,
              QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
                  .arg(address(), why));
}

bool SqlCatalogueStore::open(bool create) {
  open_ = false;
  if (address_.kind == Kind::Sqlite && !create && !QFileInfo::exists(address_.path))
    return fail(StoreFailure::Kind::NotFound,
                QCoreApplication::translate("CatalogueStore", "L'archivio %1 non esiste")
                    .arg(address_.path));
  if (!connect()) return false;
  if (!migrate()) return false;
  open_ = true;
  succeed();
  return true;
}

bool SqlCatalogueStore::migrate() {
  const bool postgres = address_.kind == Kind::Postgres;
  QSqlQuery q(db_);
  if (!q.exec(
          QStringLiteral("CREATE TABLE IF NOT EXISTS velmora_schema (version INTEGER NOT NULL)")))
    return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
  if (!db_.transaction()) return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), false);
  // Two programs opening a new database at once: the second waits and finds it made.
  if (postgres && !q.exec(QStringLiteral("LOCK TABLE velmora_schema IN EXCLUSIVE MODE"))) {
    db_.rollback();
    return sqlFailed(q.lastError(), QStringLiteral("LOCK"), false);
  }
  if (!q.exec(QStringLiteral("SELECT max(version) FROM velmora_schema")) || !q.next()) {
    db_.rollback();
    return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
  }
  const int have = q.value(0).isNull() ? 0 : q.value(0).toInt();
  if (have > kSchemaVersion) {
    db_.rollback();
    return fail(StoreFailure::Kind::Refused,
                QCoreApplication::translate(
                    "CatalogueStore",
                    "L'archivio %1 è stato scritto da una versione più recente del programma "
                    "(schema %2, questa versione legge fino allo schema %3)")
                    .arg(address())
                    .arg(have)
                    .arg(kSchemaVersion));
  }
  for (int to = have + 1; to <= kSchemaVersion; ++to) {
    for (const QString& statement : migration(to, postgres)) {
      if (!q.exec(statement)) {
        const QSqlError e = q.lastError();
        db_.rollback();
        return sqlFailed(e, statement.left(40), false);
      }
    }
    q.prepare(QStringLiteral("INSERT INTO velmora_schema (version) VALUES (:v)"));
    q.bindValue(QStringLiteral(":v"), to);
    if (!q.exec()) {
      const QSqlError e = q.lastError();
      db_.rollback();
      return sqlFailed(e, QStringLiteral("velmora_schema"), false);
    }
  }
  if (!db_.commit()) return sqlFailed(db_.lastError(), QStringLiteral("COMMIT"), false);
  return true;
}

std::optional<QList<InstallationSummary>> SqlCatalogueStore::list(const QString& search) {
  if (!reachable()) return std::nullopt;
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  QString sql = QStringLiteral("SELECT %1 FROM installations").arg(QLatin1String(kSummaryColumns));
  const QString t = search.trimmed();
  if (!t.isEmpty())
    sql += QStringLiteral(" WHERE lower(customer) LIKE :t ESCAPE '!' OR lower(phone) LIKE :t "
                          "ESCAPE '!' OR lower(address) LIKE :t ESCAPE '!' OR lower(model) LIKE "
                          ":t ESCAPE '!'");
  sql += QStringLiteral(" ORDER BY number, id");
  q.prepare(sql);
  if (!t.isEmpty()) {
    QString pattern = t.toLower();
    pattern.replace(u'!', QLatin1String("!!"))
        .replace(u'%', QLatin1String("!%"))
        .replace(u'_', QLatin1String("!_"));
    q.bindValue(QStringLiteral(":t"), QStringLiteral("%") + pattern + QStringLiteral("%"));
  }
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), false), std::nullopt;
  QList<InstallationSummary> out;
  while (q.next()) out.append(summaryFrom(q));
  succeed();
  return out;
}

std::optional<StoredInstallation> SqlCatalogueStore::read(qint64 key) {
  if (!reachable()) return std::nullopt;
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1, packet FROM installations WHERE id = :id")
                .arg(QLatin1String(kSummaryColumns)));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), false), std::nullopt;
  if (!q.next()) {
    fail(StoreFailure::Kind::NotFound,
         QCoreApplication::translate("CatalogueStore", "Nessuna installazione con chiave %1 in %2")
             .arg(key)
             .arg(address()));
    return std::nullopt;
  }
  StoredInstallation out;
  out.summary = summaryFrom(q);
  out.packet = unpackInstallation(q.value(10).toByteArray());
  if (out.packet.isEmpty()) {
    fail(StoreFailure::Kind::Damaged,
         QCoreApplication::translate(
             "CatalogueStore",
             "L'installazione %1 dell'archivio %2 non è leggibile: dati compressi non validi")
             .arg(out.summary.number)
             .arg(address()));
    return std::nullopt;
  }
  succeed();
  return out;
}

bool SqlCatalogueStore::conflictOn(qint64 key, int number) {
  QSqlQuery q(db_);
  q.prepare(
      QStringLiteral("SELECT version, changed_by, changed_at FROM installations WHERE id = :id"));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), true);
  if (!q.next()) return failConflict(number, QStringLiteral("?"), QDateTime(), -1);
  return failConflict(number, q.value(1).toString(), fromStamp(q.value(2).toString()),
                      q.value(0).toLongLong());
}

bool SqlCatalogueStore::write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
                              qint64* newVersion) {
  QString why;
  const engine::RowPtr row = installationFromBytes(packet, &why);
  if (!row) return fail(StoreFailure::Kind::Refused, why);
  const InstallationSummary s = summaryOf(*row);
  if (!reachable(true)) return false;
  if (!inBatch_ && !db_.transaction())
    return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), true);
  QSqlQuery q(db_);
  q.prepare(QStringLiteral(
      "UPDATE installations SET number = :number, customer = :customer, phone = :phone, "
      "address = :address, model = :model, remote_code = :remote_code, packet = :packet, "
      "version = version + 1, changed_at = :at, changed_by = :by "
      "WHERE id = :id AND version = :loaded"));
  bindSummary(q, s);
  q.bindValue(QStringLiteral(":packet"), packInstallation(packet));
  q.bindValue(QStringLiteral(":at"), stamp(QDateTime::currentDateTimeUtc()));
  q.bindValue(QStringLiteral(":by"), identity());
  q.bindValue(QStringLiteral(":id"), key);
  q.bindValue(QStringLiteral(":loaded"), loadedVersion);
  if (!q.exec()) {
    const QSqlError e = q.lastError();
    if (!inBatch_) db_.rollback();
    return sqlFailed(e, QStringLiteral("UPDATE"), true);
  }
  if (q.numRowsAffected() != 1) {
    if (!inBatch_) db_.rollback();
    return conflictOn(key, s.number);
  }
  if (!inBatch_ && !db_.commit()) {
    const QSqlError e = db_.lastError();
    db_.rollback();
    return sqlFailed(e, QStringLiteral("COMMIT"), true);
  }
  if (newVersion) *newVersion = loadedVersion + 1;
  succeed();
  return true;
}

bool SqlCatalogueStore::add(const QByteArray& packet, qint64* key, qint64* version) {
  QString why;
  const engine::RowPtr row = installationFromBytes(packet, &why);
  if (!row) return fail(StoreFailure::Kind::Refused, why);
  const InstallationSummary s = summaryOf(*row);
  if (!inBatch_ && !reachable(true)) return false;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral(
      "INSERT INTO installations (number, customer, phone, address, model, remote_code, packet, "
      "version, changed_at, changed_by) VALUES (:number, :customer, :phone, :address, :model, "
      ":remote_code, :packet, 1, :at, :by) RETURNING id"));
  bindSummary(q, s);
  q.bindValue(QStringLiteral(":packet"), packInstallation(packet));
  q.bindValue(QStringLiteral(":at"), stamp(QDateTime::currentDateTimeUtc()));
  q.bindValue(QStringLiteral(":by"), identity());
  if (!q.exec() || !q.next()) return sqlFailed(q.lastError(), QStringLiteral("INSERT"), true);
  if (key) *key = q.value(0).toLongLong();
  if (version) *version = 1;
  succeed();
  return true;
}

bool SqlCatalogueStore::remove(qint64 key, qint64 loadedVersion) {
  if (!reachable(true)) return false;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT number FROM installations WHERE id = :id"));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), true);
  const int number = q.next() ? q.value(0).toInt() : 0;
  q.prepare(QStringLiteral("DELETE FROM installations WHERE id = :id AND version = :loaded"));
  q.bindValue(QStringLiteral(":id"), key);
  q.bindValue(QStringLiteral(":loaded"), loadedVersion);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("DELETE"), true);
  if (q.numRowsAffected() != 1) return conflictOn(key, number);
  succeed();
  return true;
}

bool SqlCatalogueStore::beginBatch() {
  if (!reachable()) return false;
  if (!db_.transaction()) return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), true);
  inBatch_ = true;
  return true;
}

bool SqlCatalogueStore::endBatch(bool keep) {
  if (!inBatch_) return false;
  inBatch_ = false;
  if (!keep) {
    db_.rollback();
    return false;
  }
  if (!db_.commit()) {
    const QSqlError e = db_.lastError();
    db_.rollback();
    return sqlFailed(e, QStringLiteral("COMMIT"), true);
  }
  succeed();
  return true;
}

bool SqlCatalogueStore::tryLockOnce() {
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT pg_try_advisory_lock(:c, :o)"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  if (!q.exec() || !q.next()) return sqlFailed(q.lastError(), QStringLiteral("LOCK"), false);
  if (q.value(0).toBool()) return serverLocked_ = true;
  // Held by another session: the server knows whose.
  q.prepare(QStringLiteral(
      "SELECT a.application_name, a.usename, a.backend_start FROM pg_locks l JOIN "
      "pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' AND l.granted AND "
      "l.classid = :c AND l.objid = :o AND l.objsubid = 2"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  QString who = QStringLiteral("?");
  QDateTime since;
  if (q.exec() && q.next()) {
    who = q.value(0).toString();
    if (who.isEmpty()) who = q.value(1).toString();
    since = q.value(2).toDateTime().toUTC();
  }
  fail(StoreFailure::Kind::InUse,
       QCoreApplication::translate("CatalogueStore", "Il catalogo %1 è in uso da %2%3")
           .arg(address(), who,
                since.isValid()
                    ? QCoreApplication::translate("CatalogueStore", " dal %1")
                          .arg(since.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                    : QString()));
  failure_.who = who;
  failure_.when = since;
  return false;
}

bool SqlCatalogueStore::lock(int waitMs) {
  if (address_.kind == Kind::Sqlite) {
    if (fileLock_ && fileLock_->isLocked()) return true;
    fileLock_ = std::make_unique<CatalogueLock>(address_.path);
    if (fileLock_->lock(waitMs)) return true;
    fail(fileLock_->inUse() ? StoreFailure::Kind::InUse : StoreFailure::Kind::Unreachable,
         fileLock_->error());
    fileLock_.reset();
    return false;
  }
  if (serverLocked_) return true;
  if (!reachable()) return false;
  QElapsedTimer t;
  t.start();
  for (;;) {
    if (tryLockOnce()) {
      succeed();
      return true;
    }
    if (failure_.kind != StoreFailure::Kind::InUse || t.elapsed() >= waitMs) return false;
    QThread::msleep(100);
  }
}

void SqlCatalogueStore::unlock() {
  fileLock_.reset();
  if (!serverLocked_) return;
  serverLocked_ = false;
  if (!db_.isOpen() || broken_) return;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT pg_advisory_unlock(:c, :o)"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  q.exec();
}

} // namespace velmora::model
