#include "catalogue_store.h"

#include "catalogueio.h"
#include "fields.h"
#include "file_store.h"
#include "sql_store.h"

#include "engine/cp1252.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>

namespace velmora::model {

namespace F = f::Velmora;

namespace {

QString textOf(const engine::Row& row, int field) {
  if (row.isNull(field)) return QString();
  switch (row.info().def->fields[field].type) {
  case engine::FieldType::WideString:
    return row.wideText(field);
  case engine::FieldType::String:
  case engine::FieldType::Memo:
    return engine::fromCp1252(row.narrowText(field));
  case engine::FieldType::Integer:
    return QString::number(row.intValue(field));
  default:
    return QString();
  }
}

} // namespace

InstallationSummary summaryOf(const engine::Row& installation) {
  InstallationSummary s;
  s.number = installation.isNull(F::ID) ? 0 : installation.intValue(F::ID);
  s.customer = textOf(installation, F::NomeCliente);
  s.phone = textOf(installation, F::TelTelegestione);
  s.address = textOf(installation, F::IndirizzoCliente);
  s.model = textOf(installation, F::TipoCentrale);
  s.remoteCode = textOf(installation, F::PswTeleGestione);
  return s;
}

bool summaryMatches(const InstallationSummary& s, const QString& search) {
  const QString t = search.trimmed();
  if (t.isEmpty()) return true;
  for (const QString* field : {&s.customer, &s.phone, &s.address, &s.model})
    if (field->contains(t, Qt::CaseInsensitive)) return true;
  return false;
}

CatalogueStore::~CatalogueStore() = default;

QString CatalogueStore::defaultIdentity() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
  if (user.isEmpty()) user = QStringLiteral("?");
  const QString program = QCoreApplication::instance()
                              ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                              : QStringLiteral("velmora");
  return QStringLiteral("%1@%2 (%3)").arg(user, QSysInfo::machineHostName(), program);
}

bool CatalogueStore::fail(StoreFailure::Kind kind, const QString& text) {
  StoreFailure f;
  f.kind = kind;
  f.text = text;
  failure_ = f;
  return false;
}

bool CatalogueStore::failConflict(int number, const QString& who, const QDateTime& when,
                                  qint64 version) {
  const QString at = when.isValid()
                         ? when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                         : QStringLiteral("?");
  const QString text =
      version < 0
          ? QCoreApplication::translate("CatalogueStore",
                                        "Conflitto: l'installazione %1 è stata eliminata da %2 "
                                        "il %3 dopo essere stata aperta; le modifiche non sono "
                                        "state salvate e restano aperte.")
                .arg(number)
                .arg(who, at)
          : QCoreApplication::translate("CatalogueStore",
                                        "Conflitto: l'installazione %1 è stata salvata da %2 il "
                                        "%3 dopo essere stata aperta; le modifiche non sono state "
                                        "salvate e restano aperte.")
                .arg(number)
                .arg(who, at);
  fail(StoreFailure::Kind::Conflict, text);
  failure_.who = who;
  failure_.when = when;
  failure_.version = version;
  return false;
}

bool CatalogueStore::failUnsaved(const QString& why) {
  return fail(StoreFailure::Kind::Unreachable,
              QCoreApplication::translate("CatalogueStore",
                                          "L'archivio %1 non è raggiungibile: %2. Le modifiche "
                                          "non sono state salvate e restano aperte.")
                  .arg(address(), why));
}

engine::RowPtr CatalogueStore::load(qint64 key, qint64* version) {
  std::optional<StoredInstallation> stored = read(key);
  if (!stored) return nullptr;
  QString why;
  engine::RowPtr row = installationFromBytes(stored->packet, &why);
  if (!row) {
    fail(StoreFailure::Kind::Damaged,
         QCoreApplication::translate("CatalogueStore",
                                     "L'installazione %1 dell'archivio %2 non è leggibile: %3")
             .arg(stored->summary.number)
             .arg(address(), why));
    return nullptr;
  }
  if (version) *version = stored->summary.version;
  return row;
}

bool CatalogueStore::save(qint64 key, const engine::Row& installation, qint64 loadedVersion,
                          qint64* newVersion) {
  QString why;
  const QByteArray packet = installationToBytes(installation, &why);
  if (packet.isEmpty())
    return fail(
        StoreFailure::Kind::Refused,
        QCoreApplication::translate("CatalogueStore", "L'installazione non può essere scritta: %1")
            .arg(why));
  return write(key, packet, loadedVersion, newVersion);
}

bool CatalogueStore::create(const engine::Row& installation, qint64* key, qint64* version) {
  QString why;
  const QByteArray packet = installationToBytes(installation, &why);
  if (packet.isEmpty())
    return fail(
        StoreFailure::Kind::Refused,
        QCoreApplication::translate("CatalogueStore", "L'installazione non può essere scritta: %1")
            .arg(why));
  return add(packet, key, version);
}

StoreAddress parseStoreAddress(const QString& text) {
  StoreAddress a;
  const auto invalid = [&](const QString& why) {
    a.error = QCoreApplication::translate("CatalogueStore", "Indirizzo dell'archivio non valido "
                                                            "(%1): %2")
                  .arg(a.display, why);
    return a;
  };
  if (text.startsWith(QLatin1String("postgresql://")) ||
      text.startsWith(QLatin1String("postgres://"))) {
    a.kind = CatalogueStore::Kind::Postgres;
    const QUrl url(text, QUrl::StrictMode);
    QUrl shown = url;
    shown.setPassword(QString());
    a.display = shown.toString();
    if (!url.isValid()) return invalid(url.errorString());
    a.user = url.userName();
    a.password = url.password();
    a.host = url.host();
    a.port = url.port(5432);
    a.database = url.path().mid(1);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
      a.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("port")))
      a.port = query.queryItemValue(QStringLiteral("port")).toInt();
    if (a.database.isEmpty() || a.database.contains(u'/'))
      return invalid(QCoreApplication::translate("CatalogueStore", "manca il nome del database"));
    if (a.host.isEmpty()) a.host = QStringLiteral("localhost");
    return a;
  }
  a.path = text;
  a.display = text;
  a.kind = text.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive)
               ? CatalogueStore::Kind::Sqlite
               : CatalogueStore::Kind::File;
  return a;
}

bool isDatabaseAddress(const QString& text) {
  return parseStoreAddress(text).kind != CatalogueStore::Kind::File;
}

std::unique_ptr<CatalogueStore> makeCatalogueStore(const QString& address, QString* error,
                                                   const QString& password) {
  StoreAddress a = parseStoreAddress(address);
  if (!a.error.isEmpty()) {
    if (error) *error = a.error;
    return nullptr;
  }
  if (!password.isEmpty()) a.password = password;
  if (a.kind == CatalogueStore::Kind::File) return std::make_unique<FileCatalogueStore>(a.path);
  return std::make_unique<SqlCatalogueStore>(a);
}

} // namespace velmora::model
