/*
 * Free helpers behind the team catalogue: they turn operator profiles and audit actions into
 * stored and shown names, build the text naming who holds a check-out, make the SCRAM-SHA-256
 * verifier that is stored instead of a password, blank the codes out of an installation and
 * rewrite a PostgreSQL address for another user. Stored names are the untranslated forms, and each
 * shown form is looked up through QCoreApplication::translate in the "TeamCatalogue" context.
 */
#include "team_catalogue.h"

#include "catalogueio.h"
#include "fields.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QUrl>

namespace velmora::model {

namespace {

// Indexed by int(OperatorProfile), so the order must stay that of the enum: Amministratore 0,
// Tecnico 1, Consultazione 2.
const char* const kProfileNames[] = {"Amministratore", "Tecnico", "Consultazione"};

} // namespace

QString profileName(OperatorProfile profile) {
  return QString::fromLatin1(kProfileNames[int(profile)]);
}

QString shownProfileName(OperatorProfile profile) {
  switch (profile) {
  case OperatorProfile::Amministratore:
    return QCoreApplication::translate("TeamCatalogue", "Amministratore");
  case OperatorProfile::Tecnico:
    return QCoreApplication::translate("TeamCatalogue", "Tecnico");
  case OperatorProfile::Consultazione:
    return QCoreApplication::translate("TeamCatalogue", "Consultazione");
  }
  // Reached only for a value outside the three enumerators, which gets an empty name.
  return QString();
}

// Compares the trimmed text, ignoring case, against each stored name, so " tecnico " gives
// Tecnico; the index found becomes the profile.
std::optional<OperatorProfile> profileFromName(const QString& name) {
  for (int i = 0; i < int(std::size(kProfileNames)); ++i)
    if (name.trimmed().compare(QLatin1String(kProfileNames[i]), Qt::CaseInsensitive) == 0)
      return OperatorProfile(i);
  return std::nullopt;
}

QString inUseText(const CheckOut& holder) {
  const QDateTime local = holder.since.toLocalTime();
  // An invalid time shows "?"; a time on today's local date shows only "HH:mm", any other
  // "dd/MM/yyyy HH:mm".
  const QString at = !local.isValid() ? QStringLiteral("?")
                     : local.date() == QDate::currentDate()
                         ? local.toString(QStringLiteral("HH:mm"))
                         : local.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  return QCoreApplication::translate("TeamCatalogue", "In uso da %1 su %2 dalle %3")
      .arg(holder.operatorName, holder.computer, at);
}

QString shownAuditAction(const QString& action) {
  struct Shown {
    const char* stored;
    const char* shown;
  };
  // QT_TRANSLATE_NOOP only marks the shown texts for translation; they are translated at lookup,
  // so the table can be built once as a static.
  static const Shown kShown[] = {
      {"creazione", QT_TRANSLATE_NOOP("TeamCatalogue", "Creazione")},
      {"salvataggio", QT_TRANSLATE_NOOP("TeamCatalogue", "Salvataggio")},
      {"eliminazione", QT_TRANSLATE_NOOP("TeamCatalogue", "Eliminazione")},
      {"ripristino", QT_TRANSLATE_NOOP("TeamCatalogue", "Ripristino")},
      {"blocco", QT_TRANSLATE_NOOP("TeamCatalogue", "Blocco")},
      {"sblocco", QT_TRANSLATE_NOOP("TeamCatalogue", "Sblocco")},
      {"fuori_sede", QT_TRANSLATE_NOOP("TeamCatalogue", "Fuori sede")},
      {"rientro", QT_TRANSLATE_NOOP("TeamCatalogue", "Rientro")},
      {"ricezione", QT_TRANSLATE_NOOP("TeamCatalogue", "Ricezione")},
      {"invio", QT_TRANSLATE_NOOP("TeamCatalogue", "Invio")},
      {"confronto", QT_TRANSLATE_NOOP("TeamCatalogue", "Confronto")},
      {"lettura_eventi", QT_TRANSLATE_NOOP("TeamCatalogue", "Lettura eventi")},
      {"operatore_aggiunto", QT_TRANSLATE_NOOP("TeamCatalogue", "Operatore aggiunto")},
      {"operatore_eliminato", QT_TRANSLATE_NOOP("TeamCatalogue", "Operatore eliminato")},
      {"password_cambiata", QT_TRANSLATE_NOOP("TeamCatalogue", "Password cambiata")},
      {"profilo_cambiato", QT_TRANSLATE_NOOP("TeamCatalogue", "Profilo cambiato")},
  };
  for (const Shown& s : kShown)
    if (action == QLatin1String(s.stored))
      return QCoreApplication::translate("TeamCatalogue", s.shown);
  // An action not in the table is shown as stored, untranslated.
  return action;
}

QString scramVerifier(const QString& password, const QByteArray& saltGiven, int iterations) {
  QByteArray salt = saltGiven;
  // An empty salt is replaced by 16 bytes from the system generator, written as four 32-bit words.
  if (salt.isEmpty()) {
    salt.resize(16);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
  }
  // The server prepares the password with SASLprep; for the passwords people type that is the
  // compatibility normal form of the UTF-8 text.
  const QByteArray utf8 = password.normalized(QString::NormalizationForm_KC).toUtf8();
  // PBKDF2-HMAC-SHA-256 of the normalised UTF-8 password gives the 32-byte salted password; the
  // client key is its HMAC over "Client Key", the stored key the SHA-256 of that, and the server
  // key its HMAC over "Server Key".
  const QByteArray salted =
      QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, utf8, salt, iterations, 32);
  const QByteArray clientKey = QMessageAuthenticationCode::hash(QByteArrayLiteral("Client Key"),
                                                                salted, QCryptographicHash::Sha256);
  const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
  const QByteArray serverKey = QMessageAuthenticationCode::hash(QByteArrayLiteral("Server Key"),
                                                                salted, QCryptographicHash::Sha256);
  // Laid out as "SCRAM-SHA-256$<iterations>:<base64 salt>$<base64 stored key>:<base64 server
  // key>", so with the default count it begins "SCRAM-SHA-256$4096:".
  return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
           QString::fromLatin1(serverKey.toBase64()));
}

void removeCodes(engine::Row& installation) {
  namespace V = f::Velmora;
  // The installation's reset, installer and remote-management codes are set to an empty value.
  for (int field : {int(V::PswReset), int(V::PswInstallatore), int(V::PswTeleGestione)})
    installation.set(field, engine::Value());
  // The users' codes are blanked only when the user rows were made; otherwise there is nothing to
  // clear.
  if (const engine::RowSet* users = installation.childIfMade(V::Utenti))
    for (size_t i = 0; i < users->size(); ++i)
      users->at(i)->set(f::Utenti::Codice, engine::Value());
}

QByteArray packetWithoutCodes(const QByteArray& packet) {
  engine::RowPtr row = installationFromBytes(packet);
  // A packet that does not parse gives an empty packet rather than the original with its codes.
  if (!row) return QByteArray();
  removeCodes(*row);
  return installationToBytes(*row);
}

QString storeAddressWithUser(const QString& address, const QString& user) {
  if (!address.startsWith(QLatin1String("postgresql://")) &&
      !address.startsWith(QLatin1String("postgres://")))
    return address;
  QUrl url(address, QUrl::StrictMode);
  if (!url.isValid()) return address;
  url.setPassword(QString());
  url.setUserName(user);
  return url.toString();
}

QJsonObject panelWorkDetails(const QStringList& pages, const QString& outcome, bool succeeded) {
  QJsonObject details{{QStringLiteral("esito"), outcome}, {QStringLiteral("riuscito"), succeeded}};
  if (!pages.isEmpty()) details.insert(QStringLiteral("pagine"), QJsonArray::fromStringList(pages));
  return details;
}

TeamCatalogue::~TeamCatalogue() = default;

} // namespace velmora::model
