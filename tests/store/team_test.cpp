// The shared catalogue on a throw-away PostgreSQL cluster: what each profile may do is checked
// through psql as that operator (the server enforces it, not the program), and through the
// store as the programs use it: operators, check-outs, versions, the audit trail and the copy
// taken out of the office.
#include "pg_cluster.h"

#include "model/catalogue.h"
#include "model/catalogueio.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model/sql_store.h"
#include "model/team_catalogue.h"
#include "programming/config_diff.h"

#include <gtest/gtest.h>

#include <future>

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

using namespace velmora::model;
namespace engine = velmora::engine;
using velmora::testing::ThrowawayPostgres;

namespace {

// Role names are the server's, shared by every database of the cluster: each test names its own.
QString uniqueName(const char* stem) {
  // The process id keeps names apart between test processes sharing the cluster, and the counter
  // keeps them apart within one process. For example, stem "tec" with pid 4100 on the third call
  // gives "tec_4100_3".
  static int n = 0;
  return QStringLiteral("%1_%2_%3").arg(QLatin1String(stem)).arg(::getpid()).arg(++n);
}

// Formatted with each operator's unique name, so every operator gets a different password. Each
// password also holds a non-ASCII letter.
const QString kPassword = QStringLiteral("Pàss-%1!");

// One installation with every kind of code set.
QByteArray installationWithCodes(const QString& customer) {
  // Builds a one-installation data module through the same rules the program installs. The packet
  // that comes out is what the catalogue stores.
  DataModule dm;
  RecordingPrompter prompter;
  installRules(dm, prompter);
  addInstallation(dm, 3);
  DataSet& m = dm.master();
  // The edit/post pair commits the customer and the three codes to the master row before it is
  // serialised. The three codes are what the Consultazione profile and the stripped packet must
  // never show.
  m.edit();
  m.setString(f::Velmora::NomeCliente, customer);
  m.setString(f::Velmora::PswTeleGestione, QStringLiteral("777111"));
  m.setString(f::Velmora::PswInstallatore, QStringLiteral("123456"));
  m.setString(f::Velmora::PswReset, QStringLiteral("654321"));
  m.post();
  // Serialises the first master row: the installation that addInstallation created.
  return installationToBytes(*dm.masterRows().at(0));
}

// Parses the packet and changes only the customer before serialising it again. A save of the
// result differs from the original in that one field, which the save audit checks as a single
// "_NomeCliente" difference.
QByteArray renamed(const QByteArray& packet, const QString& customer) {
  engine::RowPtr row = installationFromBytes(packet);
  row->setText(f::Velmora::NomeCliente, engine::WideText(customer));
  return installationToBytes(*row);
}

// Gives an empty string when the packet does not parse, because the row is then null.
QString customerIn(const QByteArray& packet) {
  engine::RowPtr row = installationFromBytes(packet);
  return row ? summaryOf(*row).customer : QString();
}

// A catalogue made by the office's database administrator (the superuser) with one
// installation, and operators of each profile.
class Team : public ::testing::Test {
protected:
  // Every test gets its own database, with one installation added by the superuser. The key and
  // version of that installation are kept for the test body.
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body when no throw-away cluster could be started.
    if (!pg().running()) GTEST_SKIP() << pg().skipReason().toStdString();
    database_ = pg().createDatabase(QStringLiteral("team"));
    ASSERT_FALSE(database_.isEmpty());
    // The server's superuser with no password. A non-null team() shows the store saw a PostgreSQL
    // shared catalogue rather than a local file.
    admin_ = open(QStringLiteral("postgres"), QString());
    ASSERT_TRUE(admin_ && admin_->team());
    admin_->team()->setDiffer(velmora::programming::packetDifferences);
    packet_ = installationWithCodes(QStringLiteral("Rossi Mario"));
    // The key and first version returned here are what later writes, check-outs and restores refer
    // to.
    ASSERT_TRUE(admin_->add(packet_, &key_, &version_)) << admin_->error().toStdString();
  }

  static ThrowawayPostgres& pg() { return ThrowawayPostgres::shared(); }

  // The user goes into the address, and the password is passed apart from it. The computer name
  // "pc-<user>" is what the check-out tests later find in a holder's record and in the audit.
  std::unique_ptr<CatalogueStore> open(const QString& user, const QString& password) {
    QString why;
    auto s =
        makeCatalogueStore(storeAddressWithUser(pg().address(database_), user), &why, password);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return void and cannot be used in a
    // function returning a value. A failed open yields nullptr, and the test carries on to its own
    // assertions.
    EXPECT_TRUE(s) << why.toStdString();
    if (!s) return nullptr;
    s->setIdentity(user);
    // On failure, the store's error text is recorded as a test failure and no store is returned.
    if (!s->open(true)) {
      ADD_FAILURE() << s->error().toStdString();
      return nullptr;
    }
    if (s->team()) {
      s->team()->setComputer(QStringLiteral("pc-") + user);
      s->team()->setDiffer(velmora::programming::packetDifferences);
    }
    return s;
  }

  // A new operator of a profile, logged in through the store.
  struct Operator {
    QString name, password;
    std::unique_ptr<CatalogueStore> store;
    TeamCatalogue* team() const { return store->team(); }
  };
  // The admin creates the role with the given profile, then the operator logs in with their own
  // password. Everything the operator does afterwards runs with that role's server privileges.
  Operator addOperator(OperatorProfile profile, const char* stem) {
    Operator o;
    o.name = uniqueName(stem);
    o.password = kPassword.arg(o.name);
    EXPECT_TRUE(admin_->team()->addOperator(o.name, o.password, profile))
        << admin_->error().toStdString();
    o.store = open(o.name, o.password);
    return o;
  }

  // Runs raw SQL as the operator, so any refusal comes from the server's privileges and policies,
  // not from the program.
  ThrowawayPostgres::PsqlResult psql(const Operator& o, const QString& sql) {
    return pg().psql(database_, sql, o.name, o.password);
  }

  // Key 0 collects entries tied to no installation, such as operator management. The tests read
  // first() as the newest entry, so the list comes newest first.
  QList<AuditEntry> auditOf(qint64 key) {
    const auto entries = admin_->team()->audit(key);
    EXPECT_TRUE(entries) << admin_->error().toStdString();
    return entries.value_or(QList<AuditEntry>());
  }

  QString database_;
  std::unique_ptr<CatalogueStore> admin_;
  QByteArray packet_;
  // Key and version of the installation added in SetUp; version_ is the expected version for the
  // first write.
  qint64 key_ = 0, version_ = 0;
};

// Profile names round-trip in any letter case. A role-like name and the empty string map to no
// profile. A known audit action code gets its shown label; an unknown one is shown as it is.
TEST(TeamTexts, ProfilesByName) {
  for (OperatorProfile p : {OperatorProfile::Amministratore, OperatorProfile::Tecnico,
                            OperatorProfile::Consultazione}) {
    EXPECT_EQ(profileFromName(profileName(p)), p);
    EXPECT_EQ(profileFromName(profileName(p).toUpper()), p);
  }
  EXPECT_FALSE(profileFromName(QStringLiteral("velmora_tecnico")));
  EXPECT_FALSE(profileFromName(QString()));
  EXPECT_EQ(shownAuditAction(QStringLiteral("lettura_eventi")), QStringLiteral("Lettura eventi"));
  EXPECT_EQ(shownAuditAction(QStringLiteral("altro")), QStringLiteral("altro"));
}

// The hold time is built in local time and stored in UTC. Its text shows only the hour for today,
// and the date and hour for another day, both back in local time.
TEST(TeamTexts, InUseNamesWhoWhereAndWhen) {
  CheckOut c;
  c.operatorName = QStringLiteral("anna");
  c.computer = QStringLiteral("pc1");
  c.since = QDateTime(QDate::currentDate(), QTime(9, 5)).toUTC();
  EXPECT_EQ(inUseText(c), QStringLiteral("In uso da anna su pc1 dalle 09:05"));
  c.since = QDateTime(QDate(2024, 3, 1), QTime(17, 30)).toUTC();
  EXPECT_EQ(inUseText(c), QStringLiteral("In uso da anna su pc1 dalle 01/03/2024 17:30"));
}

// Any user and password in a PostgreSQL address give way to the operator with no password. A
// SQLite path has no user and comes back unchanged.
TEST(TeamTexts, AddressWithTheOperatorAndNoPassword) {
  EXPECT_EQ(storeAddressWithUser(QStringLiteral("postgresql://ufficio:segreto@db:5433/impianti"),
                                 QStringLiteral("anna")),
            QStringLiteral("postgresql://anna@db:5433/impianti"));
  EXPECT_EQ(storeAddressWithUser(QStringLiteral("a.sqlite"), QStringLiteral("anna")),
            QStringLiteral("a.sqlite"));
}

// A 16-byte salt encodes to 24 base64 characters, and each 32-byte key to 44. So the pattern is
// scheme, iteration count 4096, salt, stored key and server key. With salt and count fixed the
// result repeats, the default call gives a different verifier, and the password never appears in
// it.
TEST(TeamTexts, ScramVerifierShape) {
  const QString v = scramVerifier(QStringLiteral("segreto"), QByteArray(16, 'x'), 4096);
  EXPECT_TRUE(
      QRegularExpression(
          QStringLiteral(
              R"(^SCRAM-SHA-256\$4096:[A-Za-z0-9+/=]{24}\$[A-Za-z0-9+/=]{44}:[A-Za-z0-9+/=]{44}$)"))
          .match(v)
          .hasMatch())
      << v.toStdString();
  EXPECT_EQ(v, scramVerifier(QStringLiteral("segreto"), QByteArray(16, 'x'), 4096));
  EXPECT_NE(v, scramVerifier(QStringLiteral("segreto")));
  EXPECT_FALSE(v.contains(QStringLiteral("segreto")));
}

// Exactly the three codes and "_Codice" change, and the customer stays. Stripping an already
// stripped packet changes nothing. A packet that does not parse, or two equal packets, give no
// differences.
TEST(TeamPacket, WithoutCodesBlanksTheCodesOnly) {
  const QByteArray full = installationWithCodes(QStringLiteral("Bianchi"));
  const QByteArray open = packetWithoutCodes(full);
  ASSERT_FALSE(open.isEmpty());
  const QJsonArray d = velmora::programming::packetDifferences(full, open);
  QSet<QString> fields;
  for (const QJsonValue& v : d) fields.insert(v[QStringLiteral("field")].toString());
  EXPECT_EQ(fields,
            (QSet<QString>{"_PswReset", "_PswInstallatore", "_PswTeleGestione", "_Codice"}));
  EXPECT_EQ(customerIn(open), QStringLiteral("Bianchi"));
  EXPECT_EQ(packetWithoutCodes(open), open);
  EXPECT_TRUE(velmora::programming::packetDifferences(QByteArray("rotto"), full).isEmpty());
  EXPECT_TRUE(velmora::programming::packetDifferences(full, full).isEmpty());
}

// What each profile gets from psql: the server refuses, whatever the client.
TEST_F(Team, EachProfileThroughPsql) {
  Operator amm = addOperator(OperatorProfile::Amministratore, "amm");
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  Operator con = addOperator(OperatorProfile::Consultazione, "con");
  struct Case {
    const Operator* who;
    QString sql;
    const char* expect; // nullptr: succeeds
  };
  // The installation id as text, spliced into the release call below.
  const QString id = QString::number(key_);
  // A non-null expect is a substring the failing psql output must contain. Each Consultazione
  // refusal concerns only the coded columns, the full packet, the stored versions or a write; its
  // customer and public packet stay readable.
  const Case cases[] = {
      {&con, "SELECT remote_code FROM installations", "permission denied"},
      {&con, "SELECT packet FROM installations", "permission denied"},
      {&con, "SELECT customer, length(packet_public) FROM installations", nullptr},
      {&con, "SELECT packet FROM installation_versions", "permission denied"},
      {&con, "UPDATE installations SET customer = 'x'", "permission denied"},
      {&con, "SELECT count(*) FROM audit", nullptr},
      {&tec, "SELECT remote_code, packet FROM installations", nullptr},
      {&tec,
       "SELECT velmora_add_operator('intruso', '" + scramVerifier("x") + "', 'Amministratore')",
       "permission denied"},
      {&tec, "CREATE ROLE intruso LOGIN", "permission denied"},
      {&tec, "DELETE FROM audit", "permission denied"},
      {&tec, "UPDATE audit SET action = 'niente'", "permission denied"},
      {&tec, "TRUNCATE audit", "permission denied"},
      {&tec, "DELETE FROM installations", "permission denied"},
      {&tec, "UPDATE installation_versions SET operator = 'x'", "permission denied"},
      {&tec, "SELECT velmora_release(" + id + ")", "permission denied"},
      {&amm, "DELETE FROM audit", "permission denied"},
      {&amm,
       "SELECT velmora_add_operator('" + uniqueName("fatto") + "', '" + scramVerifier("x") +
           "', 'Consultazione')",
       nullptr},
      {&amm, "SELECT velmora_add_operator('chiaro', 'in chiaro', 'Tecnico')", "SCRAM-SHA-256"},
  };
  // SCOPED_TRACE tags each failure with the operator and statement, since one loop covers every
  // case.
  for (const Case& c : cases) {
    const auto r = psql(*c.who, c.sql);
    SCOPED_TRACE(c.who->name.toStdString() + ": " + c.sql.toStdString());
    if (c.expect) {
      EXPECT_NE(r.exitCode, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains(QLatin1String(c.expect))) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    }
  }
  // Not even the server's superuser rewrites the audit trail.
  const auto super = pg().psql(database_, QStringLiteral("DELETE FROM audit"));
  // Even the superuser, who bypasses privileges, is refused here. The Italian message comes from
  // the server-side refusal on the audit table.
  EXPECT_NE(super.exitCode, 0);
  EXPECT_TRUE(super.output.contains(QStringLiteral("non può essere modificato")))
      << super.output.toStdString();
  // The setup's addition and the operators just added left entries, and none was deleted.
  EXPECT_FALSE(auditOf(0).isEmpty());
}

TEST_F(Team, OperatorLogInIsChecked) {
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  ASSERT_TRUE(tec.store);
  EXPECT_EQ(tec.team()->operatorName(), tec.name);
  EXPECT_EQ(tec.team()->profile(), OperatorProfile::Tecnico);
  EXPECT_EQ(admin_->team()->profile(), OperatorProfile::Amministratore);
  // Opened again (as after a conflict), the store keeps the same shared catalogue.
  TeamCatalogue* team = tec.team();
  // Reopening must not build a new team object, since callers may hold the pointer.
  ASSERT_TRUE(tec.store->open(false));
  EXPECT_EQ(tec.team(), team);
  EXPECT_EQ(psql(tec, QStringLiteral("SELECT 1")).exitCode, 0);
  // Same role with a wrong password and no store: only psql is used with it.
  Operator wrong{tec.name, QStringLiteral("sbagliata"), nullptr};
  const auto refused = psql(wrong, QStringLiteral("SELECT 1"));
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_TRUE(refused.output.contains(QStringLiteral("password authentication failed")))
      << refused.output.toStdString();
  // The store refuses the wrong password as the server does.
  QString why;
  auto s = makeCatalogueStore(storeAddressWithUser(pg().address(database_), tec.name), &why,
                              QStringLiteral("sbagliata"));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->open(false));
  // The failure is classed Refused. The error names the operator but never repeats the password.
  EXPECT_EQ(s->failure().kind, StoreFailure::Kind::Refused);
  EXPECT_TRUE(s->error().contains(tec.name)) << s->error().toStdString();
  EXPECT_FALSE(s->error().contains(QStringLiteral("sbagliata")));
  // Without a password (none given, no PGPASSFILE entry) likewise.
  qputenv("PGPASSFILE", "/nonexistent");
  auto none = makeCatalogueStore(storeAddressWithUser(pg().address(database_), tec.name), &why);
  EXPECT_FALSE(none->open(false));
  qunsetenv("PGPASSFILE");
  // A missing password is classed the same as a wrong one.
  EXPECT_EQ(none->failure().kind, StoreFailure::Kind::Refused) << none->error().toStdString();
}

TEST_F(Team, OperatorsAddListPasswordProfileRemove) {
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  Operator con = addOperator(OperatorProfile::Consultazione, "con");
  // Looks the name up in the list as the Tecnico sees it. Gives nullopt both when the name is
  // absent and when listing failed, the latter also failing the EXPECT inside.
  const auto listed = [&](const QString& name) -> std::optional<OperatorInfo> {
    const auto all = tec.team()->operators();
    EXPECT_TRUE(all);
    for (const OperatorInfo& o : all.value_or(QList<OperatorInfo>()))
      if (o.name == name) return o;
    return std::nullopt;
  };
  ASSERT_TRUE(listed(con.name));
  EXPECT_EQ(listed(con.name)->profile, OperatorProfile::Consultazione);
  EXPECT_EQ(listed(tec.name)->profile, OperatorProfile::Tecnico);

  // A Tecnico manages no operators; the refusal names who and with which profile.
  EXPECT_FALSE(tec.team()->addOperator(uniqueName("x"), QStringLiteral("p"),
                                       OperatorProfile::Amministratore));
  // The refusal carries the operator's name and profile in the store's error text.
  EXPECT_EQ(tec.team()->failure().kind, StoreFailure::Kind::Refused);
  EXPECT_TRUE(tec.store->error().contains(tec.name)) << tec.store->error().toStdString();
  EXPECT_TRUE(tec.store->error().contains(QStringLiteral("Tecnico")));
  EXPECT_FALSE(tec.team()->setOperatorPassword(con.name, QStringLiteral("nuova")));
  EXPECT_FALSE(tec.team()->removeOperator(con.name));
  // ... but changes their own password.
  ASSERT_TRUE(tec.team()->setOperatorPassword(tec.name, QStringLiteral("Mia-Nuova-5521")))
      << tec.store->error().toStdString();
  // The old password no longer logs in; the new one does.
  EXPECT_NE(psql(tec, QStringLiteral("SELECT 1")).exitCode, 0);
  EXPECT_EQ(
      pg().psql(database_, QStringLiteral("SELECT 1"), tec.name, QStringLiteral("Mia-Nuova-5521"))
          .exitCode,
      0);

  TeamCatalogue& adm = *admin_->team();
  ASSERT_TRUE(adm.setOperatorPassword(con.name, QStringLiteral("Altra-Pw-7731")));
  EXPECT_EQ(
      pg().psql(database_, QStringLiteral("SELECT 1"), con.name, QStringLiteral("Altra-Pw-7731"))
          .exitCode,
      0);
  // The changed profile shows in the list as another operator sees it.
  ASSERT_TRUE(adm.setOperatorProfile(con.name, OperatorProfile::Tecnico));
  EXPECT_EQ(listed(con.name)->profile, OperatorProfile::Tecnico);
  ASSERT_TRUE(adm.removeOperator(con.name)) << admin_->error().toStdString();
  EXPECT_FALSE(listed(con.name));
  // After removal the server role is gone, so its last password no longer logs in.
  EXPECT_NE(
      pg().psql(database_, QStringLiteral("SELECT 1"), con.name, QStringLiteral("Altra-Pw-7731"))
          .exitCode,
      0);
  // Only operators are removed: not the server's own roles, not a name twice.
  EXPECT_FALSE(adm.removeOperator(QStringLiteral("postgres")));
  // Removing a role that is not an operator, such as the superuser, is classed Refused.
  EXPECT_EQ(adm.failure().kind, StoreFailure::Kind::Refused);
  // Adding a name that already exists fails.
  EXPECT_FALSE(adm.addOperator(tec.name, QStringLiteral("p"), OperatorProfile::Tecnico));
  // The server saw verifiers, never a password.
  const QString log = pg().serverLog();
  // The server log holds the password-setting call with a SCRAM verifier in it. No cleartext
  // password, old or new, reaches the server.
  EXPECT_TRUE(log.contains(QStringLiteral("velmora_set_password")));
  EXPECT_TRUE(log.contains(QStringLiteral("SCRAM-SHA-256$4096:")));
  for (const QString& password : {tec.password, con.password, QStringLiteral("Mia-Nuova-5521"),
                                  QStringLiteral("Altra-Pw-7731")})
    EXPECT_FALSE(log.contains(password)) << password.toStdString();

  // Every change of an operator is in the audit trail, with who made it; the refused ones and
  // the verifiers are not.
  QStringList seen;
  // Only entries with key 0 concern operators. Prepending turns the newest-first list into the
  // order of events. The trim drops the trailing spaces left when an entry has no profile, as a
  // password change does.
  for (const AuditEntry& e : auditOf(0)) {
    if (e.key != 0) continue;
    EXPECT_FALSE(QJsonDocument(e.details).toJson().contains("SCRAM")) << e.action.toStdString();
    seen.prepend(QStringList{e.operatorName, e.action,
                             e.details[QStringLiteral("operatore")].toString(),
                             e.details[QStringLiteral("profilo")].toString()}
                     .join(u' ')
                     .trimmed());
  }
  // Changes made by the admin store are recorded under "postgres", the superuser it connected as.
  // The refused attempts by the Tecnico add nothing, so exactly these six remain.
  const QString by = QStringLiteral("postgres");
  EXPECT_EQ(seen, (QStringList{by + " operatore_aggiunto " + tec.name + " tecnico",
                               by + " operatore_aggiunto " + con.name + " consultazione",
                               tec.name + " password_cambiata " + tec.name,
                               by + " password_cambiata " + con.name,
                               by + " profilo_cambiato " + con.name + " tecnico",
                               by + " operatore_eliminato " + con.name}));
}

// The Consultazione profile lists and reads the installation with empty codes. The stored version
// reads stripped too. Writes and check-outs are refused by the server with the operator named.
TEST_F(Team, ConsultazioneReadsWithoutCodes) {
  Operator con = addOperator(OperatorProfile::Consultazione, "con");
  ASSERT_TRUE(con.store);
  EXPECT_EQ(con.team()->profile(), OperatorProfile::Consultazione);
  EXPECT_FALSE(con.team()->canEdit());
  const auto rows = con.store->list();
  ASSERT_TRUE(rows) << con.store->error().toStdString();
  ASSERT_EQ(rows->size(), 1);
  EXPECT_TRUE(rows->first().remoteCode.isEmpty());
  EXPECT_EQ(rows->first().customer, QStringLiteral("Rossi Mario"));
  // The same row, read by the admin, still carries its code, so the blanking depends on who reads.
  EXPECT_EQ(admin_->list()->first().remoteCode, QStringLiteral("777111"));
  const auto stored = con.store->read(key_);
  ASSERT_TRUE(stored) << con.store->error().toStdString();
  EXPECT_EQ(stored->packet, packetWithoutCodes(packet_));
  EXPECT_TRUE(con.store->load(key_, nullptr));
  EXPECT_EQ(con.team()->versionPacket(key_, version_), packetWithoutCodes(packet_));
  // Nothing written: the server refuses, naming the operator.
  EXPECT_FALSE(con.store->write(key_, renamed(packet_, QStringLiteral("x")), version_, nullptr));
  EXPECT_EQ(con.store->failure().kind, StoreFailure::Kind::Refused);
  EXPECT_TRUE(con.store->error().contains(con.name)) << con.store->error().toStdString();
  EXPECT_FALSE(con.team()->checkOut(key_));
  EXPECT_EQ(con.store->failure().kind, StoreFailure::Kind::Refused);
}

TEST_F(Team, CheckOutHeldByAnotherThenExpiredTakenOver) {
  Operator anna = addOperator(OperatorProfile::Tecnico, "anna");
  Operator bruno = addOperator(OperatorProfile::Tecnico, "bruno");
  ASSERT_TRUE(anna.team()->checkOut(key_)) << anna.store->error().toStdString();
  // A second check-out by the same holder renews the hold rather than failing.
  ASSERT_TRUE(anna.team()->checkOut(key_)); // renewed, still hers
  // Row-level security: Bruno's psql removes no hold of Anna's; hers made with psql is audited.
  ASSERT_EQ(psql(bruno, QStringLiteral("DELETE FROM checkouts")).exitCode, 0);
  EXPECT_EQ(bruno.team()->holder(key_)->operatorName, anna.name);
  // Anna's own DELETE through psql removes her hold, and the server audits it as a release under
  // her name.
  ASSERT_EQ(psql(anna, QStringLiteral("DELETE FROM checkouts")).exitCode, 0);
  EXPECT_FALSE(bruno.team()->holder(key_));
  EXPECT_EQ(auditOf(key_).first().action, QStringLiteral("sblocco"));
  EXPECT_EQ(auditOf(key_).first().operatorName, anna.name);
  ASSERT_TRUE(anna.team()->checkOut(key_));
  EXPECT_EQ(auditOf(key_).first().action, QStringLiteral("blocco"));

  CheckOut holder;
  // On refusal the current holder is filled in. The error text is inUseText of that holder.
  EXPECT_FALSE(bruno.team()->checkOut(key_, &holder));
  EXPECT_EQ(bruno.store->failure().kind, StoreFailure::Kind::InUse);
  EXPECT_EQ(holder.operatorName, anna.name);
  EXPECT_EQ(holder.computer, QStringLiteral("pc-") + anna.name);
  EXPECT_EQ(bruno.store->error(), inUseText(holder));
  EXPECT_TRUE(bruno.store->error().startsWith(QStringLiteral("In uso da ") + anna.name));
  EXPECT_EQ(bruno.team()->holder(key_)->operatorName, anna.name);

  // The server refuses Bruno's save (and a delete by the Amministratore) while Anna holds it.
  EXPECT_FALSE(
      bruno.store->write(key_, renamed(packet_, QStringLiteral("Bruno")), version_, nullptr));
  EXPECT_EQ(bruno.store->failure().kind, StoreFailure::Kind::InUse)
      << bruno.store->error().toStdString();
  EXPECT_EQ(bruno.store->failure().who, anna.name);
  EXPECT_TRUE(bruno.store->error().contains(QStringLiteral("In uso da ") + anna.name));
  // While the hold exists even the admin's delete is refused as InUse.
  EXPECT_FALSE(admin_->remove(key_, version_));
  EXPECT_EQ(admin_->failure().kind, StoreFailure::Kind::InUse);
  // A direct UPDATE by Bruno is refused by the server with the same in-use wording.
  const auto byPsql = psql(
      bruno, QStringLiteral("UPDATE installations SET customer = 'psql' WHERE id = %1").arg(key_));
  EXPECT_NE(byPsql.exitCode, 0);
  EXPECT_TRUE(byPsql.output.contains(QStringLiteral("In uso da"))) << byPsql.output.toStdString();

  qint64 saved = 0;
  // The holder's save succeeds; saved gets the new version used for Anna's late write below.
  ASSERT_TRUE(anna.store->write(key_, renamed(packet_, QStringLiteral("Anna")), version_, &saved))
      << anna.store->error().toStdString();
  ASSERT_TRUE(anna.team()->checkIn(key_));
  EXPECT_FALSE(bruno.team()->holder(key_));
  ASSERT_TRUE(bruno.team()->checkOut(key_)) << bruno.store->error().toStdString();
  ASSERT_TRUE(bruno.team()->checkIn(key_));

  // A hold whose heartbeat stopped is taken over by the next operator.
  ASSERT_TRUE(admin_->team()->setCheckOutExpirySeconds(1));
  EXPECT_EQ(anna.team()->checkOutExpirySeconds(), 1);
  ASSERT_TRUE(anna.team()->checkOut(key_));
  EXPECT_FALSE(bruno.team()->checkOut(key_));
  // 1.5 s without a heartbeat is past the one-second expiry, so the hold is marked expired and a
  // new check-out may replace it.
  QThread::msleep(1500);
  ASSERT_TRUE(bruno.team()->holder(key_)->expired);
  ASSERT_TRUE(bruno.team()->checkOut(key_)) << bruno.store->error().toStdString();
  EXPECT_EQ(bruno.team()->holder(key_)->operatorName, bruno.name);
  // Anna lost the hold to Bruno, so her write is refused as InUse.
  EXPECT_FALSE(anna.store->write(key_, renamed(packet_, QStringLiteral("tardi")), saved, nullptr));
  EXPECT_EQ(anna.store->failure().kind, StoreFailure::Kind::InUse);
  const QList<AuditEntry> audit = auditOf(key_);
  ASSERT_FALSE(audit.isEmpty());
  EXPECT_EQ(audit.first().action, QStringLiteral("blocco"));
  EXPECT_EQ(audit.first().operatorName, bruno.name);
  // A takeover audit names the previous holder under "subentro_a".
  EXPECT_EQ(audit.first().details[QStringLiteral("subentro_a")].toString(), anna.name);
  // The Amministratore releases anyone's hold.
  ASSERT_TRUE(admin_->team()->releaseCheckOut(key_));
  EXPECT_FALSE(bruno.team()->holder(key_));
  EXPECT_EQ(auditOf(key_).first().action, QStringLiteral("sblocco"));
}

// Two operators checking out at the same moment: the server gives the hold to one.
TEST_F(Team, SimultaneousCheckOutsOneWins) {
  Operator anna = addOperator(OperatorProfile::Tecnico, "anna");
  Operator bruno = addOperator(OperatorProfile::Tecnico, "bruno");
  // A separate superuser connection over the server's socket directory. It holds a lock that makes
  // both check-outs wait.
  QSqlDatabase hold = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hold"));
  hold.setHostName(pg().socketDir());
  hold.setPort(pg().port());
  hold.setUserName(QStringLiteral("postgres"));
  hold.setDatabaseName(database_);
  ASSERT_TRUE(hold.open());
  {
    // Both wait behind the test's lock, then run together.
    ASSERT_TRUE(hold.transaction());
    // SHARE mode conflicts with the row-changing locks a check-out needs. Both calls block until
    // this transaction ends, and then contend at once.
    ASSERT_TRUE(QSqlQuery(hold).exec(QStringLiteral("LOCK TABLE checkouts IN SHARE MODE")));
    // Sets the session's computer before taking the hold. psql prints the returned boolean, so
    // output ending in "t" means this session got the hold.
    const QString take = QStringLiteral("SELECT set_config('velmora.computer', 'pc', false); "
                                        "SELECT taken FROM velmora_check_out(%1)")
                             .arg(key_);
    auto a = std::async(std::launch::async, [&] { return psql(anna, take); });
    auto b = std::async(std::launch::async, [&] { return psql(bruno, take); });
    int waiting = 0;
    // Polls up to 400 times at 50 ms, about 20 s, until both sessions are seen waiting on a lock
    // in this database.
    for (int i = 0; i < 400 && waiting < 2; ++i) {
      // Inside its transaction the session sees the activity as it was at the first look
      // unless it asks afresh.
      QSqlQuery q(hold);
      // Without clearing, the statistics snapshot taken at the first look inside this transaction
      // would be returned again.
      q.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
      q.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = "
                            "'Lock' AND datname = current_database()"));
      waiting = q.next() ? q.value(0).toInt() : 0;
      if (waiting < 2) QThread::msleep(50);
    }
    EXPECT_EQ(waiting, 2);
    // Commit releases the lock so the two waiting calls run.
    ASSERT_TRUE(hold.commit());
    const auto ra = a.get(), rb = b.get();
    ASSERT_EQ(ra.exitCode, 0) << ra.output.toStdString();
    ASSERT_EQ(rb.exitCode, 0) << rb.output.toStdString();
    // Exactly one session reports the hold taken, and the recorded holder is that session's
    // operator.
    EXPECT_EQ(int(ra.output.trimmed().endsWith(u't')) + int(rb.output.trimmed().endsWith(u't')), 1)
        << ra.output.toStdString() << rb.output.toStdString();
    const auto holder = admin_->team()->holder(key_);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->operatorName, ra.output.trimmed().endsWith(u't') ? anna.name : bruno.name);
    hold.close();
  }
  // The handle is dropped before removeDatabase, since Qt expects no QSqlDatabase object to still
  // refer to a connection being removed.
  hold = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hold"));
}

TEST_F(Team, HeartbeatKeepsTheHold) {
  // With a one-second expiry, three heartbeats 0.6 s apart cover 1.8 s. Without them the hold
  // would lapse, as in the takeover test.
  ASSERT_TRUE(admin_->team()->setCheckOutExpirySeconds(1));
  Operator anna = addOperator(OperatorProfile::Tecnico, "anna");
  Operator bruno = addOperator(OperatorProfile::Tecnico, "bruno");
  ASSERT_TRUE(anna.team()->checkOut(key_));
  for (int i = 0; i < 3; ++i) {
    QThread::msleep(600);
    ASSERT_TRUE(anna.team()->heartbeat()) << anna.store->error().toStdString();
  }
  EXPECT_FALSE(bruno.team()->checkOut(key_));
  EXPECT_EQ(bruno.store->failure().kind, StoreFailure::Kind::InUse);
}

TEST_F(Team, HistoryVersionsRestoreAndTheAuditOfASave) {
  Operator anna = addOperator(OperatorProfile::Tecnico, "anna");
  ASSERT_TRUE(anna.team()->checkOut(key_));
  qint64 v2 = 0, v3 = 0;
  // Checked out first, since the server refuses saves by anyone not holding the installation.
  ASSERT_TRUE(anna.store->write(key_, renamed(packet_, QStringLiteral("Seconda")), version_, &v2))
      << anna.store->error().toStdString();
  const QList<AuditEntry> saved = auditOf(key_);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(saved.first().action, QStringLiteral("salvataggio"));
  EXPECT_EQ(saved.first().operatorName, anna.name);
  EXPECT_EQ(saved.first().computer, QStringLiteral("pc-") + anna.name);
  EXPECT_EQ(saved.first().version, v2);
  // The save audit records the operator, their computer, the new version and the single field
  // difference with old and new values.
  const QJsonArray differences = saved.first().details[QStringLiteral("differenze")].toArray();
  ASSERT_EQ(differences.size(), 1) << QJsonDocument(saved.first().details).toJson().constData();
  EXPECT_EQ(differences[0][QStringLiteral("field")].toString(), QStringLiteral("_NomeCliente"));
  EXPECT_EQ(differences[0][QStringLiteral("left")].toString(), QStringLiteral("Rossi Mario"));
  EXPECT_EQ(differences[0][QStringLiteral("right")].toString(), QStringLiteral("Seconda"));

  // A code changed: the audit, which every profile reads, says so without the code.
  engine::RowPtr row = installationFromBytes(renamed(packet_, QStringLiteral("Seconda")));
  row->setText(f::Velmora::PswTeleGestione, engine::WideText(QStringLiteral("999000")));
  ASSERT_TRUE(anna.store->write(key_, installationToBytes(*row), v2, &v3));
  const AuditEntry codes = auditOf(key_).first();
  EXPECT_FALSE(QJsonDocument(codes.details).toJson().contains("999000"));
  EXPECT_TRUE(QJsonDocument(codes.details).toJson().contains("_PswTeleGestione"));

  // History is newest first: v3, then v2 with its customer, then the creation by "postgres". A
  // stored version's packet reads back unchanged for a Tecnico.
  const auto history = anna.team()->history(key_);
  ASSERT_TRUE(history);
  ASSERT_EQ(history->size(), 3);
  EXPECT_EQ((*history)[0].version, v3);
  EXPECT_EQ((*history)[0].operatorName, anna.name);
  EXPECT_EQ((*history)[1].customer, QStringLiteral("Seconda"));
  EXPECT_EQ((*history)[2].version, version_);
  EXPECT_EQ((*history)[2].action, QStringLiteral("creazione"));
  EXPECT_EQ((*history)[2].operatorName, QStringLiteral("postgres"));
  EXPECT_EQ(anna.team()->versionPacket(key_, version_), packet_);

  qint64 v4 = 0;
  // Restores the first version over current v3, giving v4. The content equals the original packet
  // and is recorded as a "ripristino" in both history and audit.
  ASSERT_TRUE(anna.team()->restoreVersion(key_, version_, v3, &v4))
      << anna.store->error().toStdString();
  EXPECT_EQ(anna.store->read(key_)->packet, packet_);
  EXPECT_EQ(anna.team()->history(key_)->first().action, QStringLiteral("ripristino"));
  EXPECT_EQ(auditOf(key_).first().action, QStringLiteral("ripristino"));
  // Restoring over a version someone saved meanwhile is a conflict.
  EXPECT_FALSE(anna.team()->restoreVersion(key_, v2, v3, nullptr));
  EXPECT_EQ(anna.store->failure().kind, StoreFailure::Kind::Conflict);

  // An update made with psql, without the program, still lands in the audit and the history.
  ASSERT_TRUE(anna.team()->checkIn(key_));
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  const auto r = psql(
      tec, QStringLiteral("UPDATE installations SET customer = 'Da psql' WHERE id = %1").arg(key_));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const AuditEntry byPsql = auditOf(key_).first();
  EXPECT_EQ(byPsql.action, QStringLiteral("salvataggio"));
  EXPECT_EQ(byPsql.operatorName, tec.name);
  // The direct UPDATE still bumps the version (v4 to v4 + 1) and is audited as a save. The
  // difference is named by the column "customer", not by a packet field.
  EXPECT_EQ(byPsql.version, v4 + 1);
  const QJsonArray changed = byPsql.details[QStringLiteral("differenze")].toArray();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0][QStringLiteral("field")].toString(), QStringLiteral("customer"));
  EXPECT_EQ(changed[0][QStringLiteral("right")].toString(), QStringLiteral("Da psql"));
  EXPECT_EQ(anna.team()->history(key_)->first().operatorName, tec.name);
}

TEST_F(Team, DeletedByWhomTheAuditSays) {
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  // The admin deletes with the right version; no hold exists, so the delete goes through.
  ASSERT_TRUE(admin_->remove(key_, version_)) << admin_->error().toStdString();
  EXPECT_FALSE(tec.store->write(key_, packet_, version_, nullptr));
  EXPECT_EQ(tec.store->failure().kind, StoreFailure::Kind::Conflict);
  // A write to a deleted installation is a Conflict with version -1, carrying who deleted it and
  // when.
  EXPECT_EQ(tec.store->failure().version, -1);
  EXPECT_EQ(tec.store->failure().who, QStringLiteral("postgres"));
  EXPECT_TRUE(tec.store->failure().when.isValid());
  EXPECT_EQ(auditOf(key_).first().action, QStringLiteral("eliminazione"));
  EXPECT_FALSE(tec.team()->checkOut(key_));
  // Checking out a deleted installation is NotFound, yet its history keeps the one version.
  EXPECT_EQ(tec.store->failure().kind, StoreFailure::Kind::NotFound);
  // Its versions stay.
  EXPECT_EQ(admin_->team()->history(key_)->size(), 1);
}

TEST_F(Team, ReportedTransfersInTheAudit) {
  Operator tec = addOperator(OperatorProfile::Tecnico, "tec");
  // Details given by the program are stored as they are, with the installation's current version.
  const QJsonObject details{{"pagine", QJsonArray{"Utenti", "Ingressi"}}, {"esito", "riuscito"}};
  ASSERT_TRUE(tec.team()->report(QStringLiteral("invio"), key_, details))
      << tec.store->error().toStdString();
  const AuditEntry e = auditOf(key_).first();
  EXPECT_EQ(e.action, QStringLiteral("invio"));
  EXPECT_EQ(e.operatorName, tec.name);
  EXPECT_EQ(e.details, details);
  EXPECT_EQ(e.version, version_);
  EXPECT_TRUE(e.at.isValid());
  // Only transfers are reported; the rest is written by the server itself.
  EXPECT_FALSE(tec.team()->report(QStringLiteral("eliminazione"), key_, {}));
  EXPECT_EQ(auditOf(key_).first().id, e.id);
}

TEST_F(Team, OffSiteAndBack) {
  ASSERT_TRUE(admin_->team()->setCheckOutExpirySeconds(1));
  Operator anna = addOperator(OperatorProfile::Tecnico, "anna");
  Operator bruno = addOperator(OperatorProfile::Tecnico, "bruno");
  // Taking off site needs the current version and leaves a hold flagged off site.
  ASSERT_TRUE(anna.team()->takeOffSite(key_, version_)) << anna.store->error().toStdString();
  EXPECT_TRUE(anna.team()->holder(key_)->offSite);
  // Off-site holds never expire, and closing the installation keeps them.
  ASSERT_TRUE(anna.team()->checkIn(key_));
  QThread::msleep(1200);
  EXPECT_FALSE(bruno.team()->checkOut(key_));
  EXPECT_EQ(bruno.store->failure().kind, StoreFailure::Kind::InUse);

  qint64 back = 0;
  // Bringing back saves the packet as the next version (version_ + 1), drops the hold and records
  // "rientro" in the history.
  ASSERT_TRUE(anna.team()->bringBack(key_, renamed(packet_, QStringLiteral("Dal cantiere")), &back))
      << anna.store->error().toStdString();
  EXPECT_EQ(back, version_ + 1);
  EXPECT_FALSE(anna.team()->holder(key_));
  EXPECT_EQ(anna.team()->history(key_)->first().action, QStringLiteral("rientro"));
  EXPECT_EQ(customerIn(anna.store->read(key_)->packet), QStringLiteral("Dal cantiere"));

  // Taken out again; meanwhile the Amministratore frees it and Bruno saves in the office.
  ASSERT_TRUE(anna.team()->takeOffSite(key_, back));
  // The admin frees the second off-site hold, letting Bruno check out and save in the office.
  ASSERT_TRUE(admin_->team()->releaseCheckOut(key_));
  ASSERT_TRUE(bruno.team()->checkOut(key_));
  ASSERT_TRUE(bruno.store->write(key_, renamed(packet_, QStringLiteral("Ufficio")), back, nullptr));
  ASSERT_TRUE(bruno.team()->checkIn(key_));
  // Anna's return then conflicts with Bruno's newer version and names him. The office copy stays.
  EXPECT_FALSE(
      anna.team()->bringBack(key_, renamed(packet_, QStringLiteral("Cantiere 2")), nullptr));
  EXPECT_EQ(anna.store->failure().kind, StoreFailure::Kind::Conflict);
  EXPECT_EQ(anna.store->failure().who, bruno.name);
  EXPECT_EQ(customerIn(anna.store->read(key_)->packet), QStringLiteral("Ufficio"));
}

// A catalogue of the first schema (as the previous program left it) is brought to the shared
// catalogue by the office's administrator; an operator who may not create roles is refused.
TEST(TeamMigration, FromTheFirstSchema) {
  ThrowawayPostgres& pg = ThrowawayPostgres::shared();
  if (!pg.running()) GTEST_SKIP() << pg.skipReason().toStdString();
  const QString db = pg.createDatabase(QStringLiteral("old"));
  const QString creator = uniqueName("creatore");
  // The role gets a SCRAM verifier as its password, which PostgreSQL accepts as already hashed. It
  // is not allowed to create roles.
  ASSERT_EQ(pg.psql(db, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                            .arg(creator, scramVerifier(QStringLiteral("pw"))))
                .exitCode,
            0);
  const QByteArray packet = installationWithCodes(QStringLiteral("Vecchio"));
  // Hex of the packed packet, spliced into a '\x…' bytea literal of the old table.
  const QString packed = QString::fromLatin1(packInstallation(packet).toHex());
  // Builds the old layout by hand: a schema table at 1 and the single installations table at
  // version 4. The creator is granted everything on it.
  const auto made = pg.psql(
      db, QStringLiteral(
              "CREATE TABLE velmora_schema (version INTEGER NOT NULL);"
              "INSERT INTO velmora_schema VALUES (1);"
              "CREATE TABLE installations (id BIGSERIAL PRIMARY KEY, number INTEGER NOT NULL,"
              " customer TEXT NOT NULL, phone TEXT NOT NULL, address TEXT NOT NULL, model TEXT "
              "NOT NULL, remote_code TEXT NOT NULL, packet BYTEA NOT NULL, version BIGINT NOT "
              "NULL, changed_at TEXT NOT NULL, changed_by TEXT NOT NULL);"
              "INSERT INTO installations (number, customer, phone, address, model, remote_code,"
              " packet, version, changed_at, changed_by) VALUES (1, 'Vecchio', '', '', 'M', "
              "'777111', '\\x%1', 4, '2025-01-01T10:00:00.000Z', 'anna@pc1');"
              "GRANT ALL ON ALL TABLES IN SCHEMA public TO %2;"
              "GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO %2;")
              .arg(packed, creator));
  ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();

  QString why;
  auto refused =
      makeCatalogueStore(storeAddressWithUser(pg.address(db), creator), &why, QStringLiteral("pw"));
  // An owner of the tables without the right to create roles cannot bring the catalogue up to the
  // shared schema. The error says so.
  EXPECT_FALSE(refused->open(false));
  EXPECT_EQ(refused->failure().kind, StoreFailure::Kind::Refused);
  EXPECT_TRUE(refused->error().contains(QStringLiteral("creare ruoli")))
      << refused->error().toStdString();

  // No user in the address connects as the superuser, whose open converts the catalogue. The
  // stored version 4 carries over into the history.
  auto admin = makeCatalogueStore(pg.address(db), &why);
  ASSERT_TRUE(admin->open(false)) << admin->error().toStdString();
  ASSERT_TRUE(admin->team());
  const qint64 key = admin->list()->first().key;
  EXPECT_EQ(admin->team()->history(key)->first().version, 4);
  ASSERT_TRUE(admin->team()->addOperator(creator + QStringLiteral("_c"), QStringLiteral("pw"),
                                         OperatorProfile::Consultazione));
  auto con =
      makeCatalogueStore(storeAddressWithUser(pg.address(db), creator + QStringLiteral("_c")), &why,
                         QStringLiteral("pw"));
  ASSERT_TRUE(con->open(false)) << con->error().toStdString();
  // An operator added after conversion reads the old installation without its codes.
  EXPECT_EQ(con->read(key)->packet, packetWithoutCodes(packet));
  // A SQLite catalogue records the new schema and is no shared catalogue.
  QTemporaryDir dir;
  // A new SQLite file opens and records the current schema, but has no shared catalogue, so team()
  // is null.
  auto lite = makeCatalogueStore(dir.filePath(QStringLiteral("a.sqlite")), &why);
  ASSERT_TRUE(lite->open(true));
  EXPECT_EQ(lite->team(), nullptr);
}

} // namespace
