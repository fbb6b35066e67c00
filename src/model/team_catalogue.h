// A company's shared catalogue on PostgreSQL: every person who works on it is an operator, a
// role of the database server logged in with its own password, with one of three rights
// profiles. What an operator may do is decided by the server (group roles, GRANTs, column
// privileges and row-level security), not by this program: a modified client or a database tool
// gets no further than the program does.
//
//  - Amministratore: everything, operators, releasing anyone's check-out;
//  - Tecnico: read, edit, save, transfer to panels, check out;
//  - Consultazione: read only, and never the codes (user, installer, reset and remote-management
//    codes): the columns holding them are not granted to the profile at all, so it reads the
//    installation's copy without codes.
//
// Opening an installation for editing checks it out: a row naming the operator, the computer
// and since when, kept alive by a heartbeat. Another operator then opens it read-only, and the
// server refuses a save by anyone but the holder. A check-out whose heartbeat stopped for longer
// than the catalogue's expiry time is taken over by the next operator who opens it.
//
// The server keeps an audit trail that nobody can rewrite (triggers write it; no profile may
// update or delete it) and every version of every installation: each save, delete, check-out
// and release with operator, time and the field-level differences, plus the receives, sends,
// comparisons and event-log reads the programs report.
#pragma once

#include "catalogue_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora::model {

enum class OperatorProfile { Amministratore, Tecnico, Consultazione };

// "Amministratore", "Tecnico", "Consultazione": the names the CLI takes and the audit stores.
QString profileName(OperatorProfile profile);
// The name as the person reads it, in the program's language.
QString shownProfileName(OperatorProfile profile);
// A profile from its name (any case); nothing for any other text.
std::optional<OperatorProfile> profileFromName(const QString& name);

struct OperatorInfo {
  QString name;
  OperatorProfile profile = OperatorProfile::Consultazione;
  bool canLogIn = true;
};

// Who has an installation checked out.
struct CheckOut {
  qint64 key = 0;
  int number = 0;            // the installation's `_ID`
  QString operatorName;      // the server's role name
  QString computer;          // the host name the holder gave
  QDateTime since;           // UTC
  QDateTime heartbeat;       // UTC: the holder's last sign of life
  bool offSite = false;      // taken out of the office ("Porta fuori sede"): never expires
  qint64 offSiteVersion = 0; // offSite: the version that was taken out
  bool expired = false;      // the heartbeat stopped longer than the expiry time ago
};
// "In uso da <operatore> su <computer> dalle <ora>" (the time in local time, hh:mm, with the
// date in front when it is not today).
QString inUseText(const CheckOut& holder);

// One version of an installation, as the history lists it (newest first).
struct VersionInfo {
  qint64 key = 0;
  qint64 version = 0;
  QDateTime changedAt; // UTC
  QString operatorName;
  QString action; // the audit action that made it: "creazione", "salvataggio", "ripristino",
                  // "rientro"
  int number = 0;
  QString customer;
};

// One line of the audit trail.
struct AuditEntry {
  qint64 id = 0;
  QDateTime at; // UTC, the server's clock
  QString operatorName;
  QString computer;
  // "creazione", "salvataggio", "eliminazione", "ripristino", "blocco", "sblocco",
  // "fuori_sede", "rientro", "ricezione", "invio", "confronto", "lettura_eventi"
  QString action;
  qint64 key = 0;
  int number = 0;
  qint64 version = 0;
  QJsonObject details; // saves: {"differenze": [differenceJson...]}; transfers: {"pagine":
                       // [...], "esito": "..."}; lock actions: {"computer": ...}
};
// The details of a transfer in the audit trail, the same from both programs: {"pagine": pages,
// "esito": outcome, "riuscito": succeeded} ("pagine" left out when `pages` is empty).
QJsonObject panelWorkDetails(const QStringList& pages, const QString& outcome, bool succeeded);
// The action as the person reads it ("Salvataggio", "Ricezione", ...), in the program's language.
QString shownAuditAction(const QString& action);

// A PostgreSQL SCRAM-SHA-256 verifier of a password: what the server stores, so that creating an
// operator or changing a password never sends the password itself (nor writes it into the
// server's statement log). `salt` empty: 16 random bytes.
QString scramVerifier(const QString& password, const QByteArray& salt = QByteArray(),
                      int iterations = 4096);

// The field-level differences between two installation packets (installationToBytes), as the
// JSON array the audit trail keeps. The store is below the layer that compares installations:
// the programs hand it programming::packetDifferences.
using InstallationDiffer =
    std::function<QJsonArray(const QByteArray& before, const QByteArray& after)>;

// An installation's packet with every code blanked: the copy Consultazione reads.
QByteArray packetWithoutCodes(const QByteArray& packet);
// The same on an installation's rows, in place (a save blanks the copy it has already read).
void removeCodes(engine::Row& installation);

class TeamCatalogue {
public:
  virtual ~TeamCatalogue();

  // Who is logged in, as the server knows them, and their profile.
  virtual QString operatorName() const = 0;
  virtual OperatorProfile profile() const = 0;
  bool canEdit() const { return profile() != OperatorProfile::Consultazione; }
  bool isAdministrator() const { return profile() == OperatorProfile::Amministratore; }
  // The host name recorded with check-outs and reported events (QSysInfo::machineHostName()).
  virtual QString computer() const = 0;
  virtual void setComputer(const QString& name) = 0;
  // How a save's field-level differences are computed for the audit trail; both programs set
  // programming::packetDifferences right after opening the store. Without one, a save's audit
  // line holds the summary columns that changed.
  virtual void setDiffer(InstallationDiffer differ) = 0;

  // ---- Operators. Listing: every profile; the rest: Amministratore (the server refuses others;
  // an operator may change their own password).
  virtual std::optional<QList<OperatorInfo>> operators() = 0;
  virtual bool addOperator(const QString& name, const QString& password,
                           OperatorProfile profile) = 0;
  virtual bool removeOperator(const QString& name) = 0;
  virtual bool setOperatorPassword(const QString& name, const QString& password) = 0;
  virtual bool setOperatorProfile(const QString& name, OperatorProfile profile) = 0;

  // ---- Check-out.
  // Takes the installation for editing (or renews it when this operator already holds it here).
  // false with an InUse failure and `holder` set when another operator holds it and the hold
  // has not expired; an expired hold is taken over (the audit records it).
  virtual bool checkOut(qint64 key, CheckOut* holder = nullptr) = 0;
  // Releases this operator's hold (closing the installation).
  virtual bool checkIn(qint64 key) = 0;
  // Amministratore: releases anyone's hold.
  virtual bool releaseCheckOut(qint64 key) = 0;
  // Renews the heartbeat of every hold of this operator on this computer; call it well within
  // the expiry time.
  virtual bool heartbeat() = 0;
  // Who holds the installation now; nothing when nobody does (std::nullopt with a failure set
  // when the server could not be asked).
  virtual std::optional<CheckOut> holder(qint64 key) = 0;
  virtual std::optional<QList<CheckOut>> checkOuts() = 0;
  // The time without a heartbeat after which a hold expires (seconds); Amministratore sets it.
  virtual int checkOutExpirySeconds() = 0;
  virtual bool setCheckOutExpirySeconds(int seconds) = 0;

  // ---- Versions. Every save keeps the version before it.
  virtual std::optional<QList<VersionInfo>> history(qint64 key) = 0;
  // The packet of one version (without codes for Consultazione).
  virtual std::optional<QByteArray> versionPacket(qint64 key, qint64 version) = 0;
  // Saves an old version as the installation's new version (compare-and-set on loadedVersion).
  virtual bool restoreVersion(qint64 key, qint64 version, qint64 loadedVersion,
                              qint64* newVersion) = 0;

  // ---- Audit trail.
  // What the programs report: "ricezione", "invio", "confronto", "lettura_eventi", with
  // details such as {"pagine": [...], "esito": "..."}. The server fills in operator and time.
  virtual bool report(const QString& action, qint64 key, const QJsonObject& details) = 0;
  // Newest first; key 0: the whole catalogue.
  virtual std::optional<QList<AuditEntry>> audit(qint64 key = 0, int limit = 1000) = 0;

  // ---- Out of the office.
  // "Porta fuori sede": keeps this operator's hold without expiry and notes the version taken
  // out (the caller writes the local copy).
  virtual bool takeOffSite(qint64 key, qint64 version) = 0;
  // "Riporta in sede": saves the copy brought back as a new version and releases the hold,
  // when the office copy is still the version taken out; otherwise a Conflict failure and
  // nothing written (the caller shows the differences against what the office holds).
  virtual bool bringBack(qint64 key, const QByteArray& packet, qint64* newVersion) = 0;

  // The store's failure of the last operation (shared with the CatalogueStore).
  virtual const StoreFailure& failure() const = 0;
};

// The address with another user (the operator logging in): postgresql://<user>@host...
QString storeAddressWithUser(const QString& address, const QString& user);

} // namespace velmora::model
