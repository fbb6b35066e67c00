// velmora-cli on a shared catalogue, run as a process against the throw-away PostgreSQL cluster,
// each operator logging in with the password of a password file (PGPASSFILE): operators managed
// by an Amministratore and refused to a Tecnico, --password refused, the history and the
// differences between two versions saved by two operators, an installation checked out by
// another operator refused with "In uso da", and transfers written into the audit trail.
#include "cli/cli_rig.h"
#include "pg_cluster.h"

#include "model/catalogue_store.h"
#include "model/team_catalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using velmora::testing::ThrowawayPostgres;
namespace model = velmora::model;

namespace {

const QString kCli = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli");

struct Ran {
  int code = -1;
  QString out, err;
};

class TeamCli : public ::testing::Test {
protected:
  void SetUp() override {
    ThrowawayPostgres& pg = ThrowawayPostgres::shared();
    if (!pg.running()) GTEST_SKIP() << pg.skipReason().toStdString();
    database_ = pg.createDatabase(QStringLiteral("teamcli"));
    ASSERT_FALSE(database_.isEmpty());
    address_ = pg.address(database_);
    passFile_ = dir_.filePath(QStringLiteral("pgpass"));
    // The schema owner makes the catalogue and its first installation.
    const Ran made = cli({"new", "--model", "3", "--customer", "Base", "--catalogue", address_});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
  }

  // Roles belong to the whole cluster: each test's operators are named after its database.
  QString name(const char* who) const { return QStringLiteral("%1_%2").arg(database_, who); }
  QString as(const QString& operatorName) const {
    return model::storeAddressWithUser(address_, operatorName);
  }

  // Runs velmora-cli with `input` on its standard input (not a terminal) and the password file.
  Ran cli(const QStringList& args, const QString& input = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSFILE"), passFile_);
    env.remove(QStringLiteral("PGPASSWORD"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.start(kCli, args);
    p.write(input.toUtf8());
    p.closeWriteChannel();
    Ran r;
    if (!p.waitForFinished(120000)) p.kill();
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }

  // The schema owner adds an operator; its password goes into the password file.
  void addOperator(const QString& who, const char* profile, const QString& password) {
    const Ran r = cli({"operator", "add", who, "--profile", profile, "--catalogue", address_},
                      password + u'\n');
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    remember(who, password);
  }
  void remember(const QString& who, const QString& password) {
    QFile f(passFile_);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QStringLiteral("*:*:*:%1:%2\n").arg(who, password).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // libpq ignores a readable one
  }

  // The installation's store key, seen by the schema owner.
  qint64 firstKey() {
    QString why;
    auto store = model::makeCatalogueStore(address_, &why);
    const auto rows = store && store->open(false) ? store->list() : std::nullopt;
    return rows && !rows->isEmpty() ? rows->first().key : 0;
  }

  Ran setName(const QString& who, const QString& customer) {
    return cli({"set", "--installation", "1", "--table", "CDSet_Velmora", "--record", "1",
                "--field", "_NomeCliente", "--value", customer, "--catalogue", as(who)});
  }

  QTemporaryDir dir_;
  QString database_, address_, passFile_;
};

QJsonArray jsonArray(const QString& text) {
  return QJsonDocument::fromJson(text.toUtf8()).array();
}

QStringList operatorNames(const QJsonArray& rows) {
  QStringList names;
  for (const QJsonValue& v : rows) names << v[QStringLiteral("name")].toString();
  return names;
}

TEST_F(TeamCli, AnAmministratoreManagesOperatorsATecnicoIsRefused) {
  const QString admin = name("adm"), tech = name("tec"), other = name("altro");
  addOperator(admin, "Amministratore", QStringLiteral("segreto-adm"));
  // The Amministratore logs in with the password of the password file and adds a Tecnico; its
  // password comes as one line of standard input.
  Ran r = cli({"operator", "add", tech, "--profile", "tecnico", "--catalogue", as(admin)},
              QStringLiteral("segreto-tec\n"));
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  remember(tech, QStringLiteral("segreto-tec"));

  r = cli({"operator", "list", "--json", "--catalogue", as(tech)});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QJsonArray rows = jsonArray(r.out);
  ASSERT_TRUE(operatorNames(rows).contains(tech)) << r.out.toStdString();
  for (const QJsonValue& v : rows) {
    const QString profile = v[QStringLiteral("profile")].toString();
    if (v[QStringLiteral("name")] == tech) {
      EXPECT_EQ(profile, QStringLiteral("Tecnico"));
    }
    if (v[QStringLiteral("name")] == admin) {
      EXPECT_EQ(profile, QStringLiteral("Amministratore"));
    }
  }

  // The server refuses a Tecnico: status 1 with the refusal in words, nothing made or removed.
  for (const QStringList& refused : {QStringList{"operator", "add", other, "--profile", "Tecnico"},
                                     QStringList{"operator", "remove", admin}}) {
    r = cli(refused + QStringList{"--catalogue", as(tech)}, QStringLiteral("x-segreto\n"));
    EXPECT_EQ(r.code, 1) << refused.join(' ').toStdString();
    EXPECT_FALSE(r.err.trimmed().isEmpty());
    EXPECT_FALSE(r.err.contains(QStringLiteral("x-segreto")));
  }
  // A Tecnico changes their own password and logs in with the new one.
  r = cli({"operator", "password", "--catalogue", as(tech)}, QStringLiteral("nuova-tec\n"));
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  remember(tech, QStringLiteral("nuova-tec")); // libpq takes the first line that matches
  r = cli({"operator", "list", "--catalogue", as(tech)});
  EXPECT_NE(r.code, 0) << "the old password no longer logs in";

  r = cli({"operator", "remove", tech, "--catalogue", as(admin)});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  r = cli({"operator", "list", "--json", "--catalogue", as(admin)});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  rows = jsonArray(r.out);
  EXPECT_FALSE(operatorNames(rows).contains(tech));
  EXPECT_FALSE(operatorNames(rows).contains(other));
  EXPECT_TRUE(operatorNames(rows).contains(admin));
}

TEST_F(TeamCli, NoPasswordOnTheCommandLine) {
  QString withPassword = address_;
  withPassword.replace(QStringLiteral("postgres@"), QStringLiteral("postgres:segretissima@"));
  ASSERT_NE(withPassword, address_);
  const QStringList cases[] = {
      {"list", "--catalogue", address_, "--password", "segretissima"},
      {"set", "--installation", "1", "--table", "CDSet_Velmora", "--record", "1", "--field",
       "_NomeCliente", "--value", "X", "--catalogue", address_, "--password", "segretissima"},
      {"operator", "list", "--catalogue", address_, "--password=segretissima"},
      {"history", "--installation", "1", "--catalogue", address_, "--password", "segretissima"},
      {"list", "--catalogue", withPassword},
      {"operator", "list", "--catalogue", withPassword},
  };
  for (const QStringList& args : cases) {
    const Ran r = cli(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("PGPASSFILE"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("segretissima"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

// What velmora-cli did with a terminal on its standard input, and what came back on the
// terminal (its echo).
struct TerminalRan {
  int code = -1;
  QByteArray out, err, echoed;
};

// An operator the password file does not know is asked on the terminal, with echo off: the
// password typed never comes back on the terminal.
TEST_F(TeamCli, ThePasswordIsAskedOnTheTerminalWithoutEcho) {
  const QString reader = name("terminale");
  Ran r = cli({"operator", "add", reader, "--profile", "Consultazione", "--catalogue", address_},
              QStringLiteral("pw-terminale\n"));
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // Runs velmora-cli answering each prompt (seen on standard error) with a line typed on the
  // terminal.
  const auto onTerminal = [&](const QStringList& args,
                              const QList<std::pair<QByteArray, QByteArray>>& answers) {
    TerminalRan ran;
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return ran;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSFILE"), passFile_);
    env.remove(QStringLiteral("PGPASSWORD"));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([slave] { ::dup2(slave, STDIN_FILENO); });
    p.start(kCli, args);
    p.waitForStarted();
    ::close(slave);
    for (const auto& [prompt, answer] : answers) {
      if (!velmora::cli::test::readUntil(p, QProcess::StandardError, ran.err,
                                         velmora::cli::test::seenTimes(prompt)))
        break;
      ran.err.replace(prompt, "[answered] "); // the next prompt is another one
      const QByteArray line = answer + '\n';
      if (::write(master, line.constData(), size_t(line.size())) != line.size()) break;
    }
    if (!p.waitForFinished(60000)) p.kill();
    ran.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    ran.out = p.readAllStandardOutput();
    ran.err += p.readAllStandardError();
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[256];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) ran.echoed.append(buffer, n);
    ::close(master);
    return ran;
  };
  const QByteArray logIn = "Password per " + as(reader).toUtf8() + ": ";
  TerminalRan t =
      onTerminal({"operator", "list", "--catalogue", as(reader)}, {{logIn, "pw-terminale"}});
  EXPECT_EQ(t.code, 0) << t.err.toStdString();
  EXPECT_TRUE(t.out.contains(reader.toUtf8()));
  EXPECT_FALSE(t.echoed.contains("pw-terminale")) << t.echoed.toStdString();

  // A new password is asked twice: two that differ change nothing.
  const QByteArray first = "Nuova password per " + reader.toUtf8() + ": ";
  const QByteArray again = "Ripetere la password: ";
  t = onTerminal({"operator", "password", "--catalogue", as(reader)},
                 {{logIn, "pw-terminale"}, {first, "nuova-uno"}, {again, "nuova-due"}});
  EXPECT_EQ(t.code, 1) << t.err.toStdString();
  EXPECT_TRUE(t.err.contains("non coincidono")) << t.err.toStdString();
  t = onTerminal({"operator", "password", "--catalogue", as(reader)},
                 {{logIn, "pw-terminale"}, {first, "nuova-tre"}, {again, "nuova-tre"}});
  EXPECT_EQ(t.code, 0) << t.err.toStdString();
  EXPECT_FALSE(t.echoed.contains("nuova")) << t.echoed.toStdString();
  t = onTerminal({"operator", "list", "--catalogue", as(reader)}, {{logIn, "nuova-tre"}});
  EXPECT_EQ(t.code, 0) << t.err.toStdString();

  // Without a terminal nobody is asked: the password file is the way.
  r = cli({"operator", "list", "--catalogue", as(reader)});
  EXPECT_EQ(r.code, 3);
  EXPECT_TRUE(r.err.contains(QStringLiteral("PGPASSFILE"))) << r.err.toStdString();
}

TEST_F(TeamCli, HistoryAndTheDifferencesOfTwoVersionsSavedByTwoOperators) {
  const QString first = name("primo"), second = name("secondo");
  addOperator(first, "Tecnico", QStringLiteral("pw-primo"));
  addOperator(second, "Tecnico", QStringLiteral("pw-secondo"));
  Ran r = setName(first, QStringLiteral("Primo"));
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  r = setName(second, QStringLiteral("Secondo"));
  ASSERT_EQ(r.code, 0) << r.err.toStdString();

  r = cli({"history", "--installation", "1", "--json", "--catalogue", as(first)});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonArray versions = jsonArray(r.out);
  ASSERT_GE(versions.size(), 3) << r.out.toStdString();
  EXPECT_EQ(versions[0][QStringLiteral("operator")].toString(), second);
  EXPECT_EQ(versions[1][QStringLiteral("operator")].toString(), first);
  EXPECT_EQ(versions[0][QStringLiteral("action")].toString(), QStringLiteral("salvataggio"));
  EXPECT_EQ(versions.last()[QStringLiteral("action")].toString(), QStringLiteral("creazione"));
  const qint64 newer = versions[0][QStringLiteral("version")].toInteger();
  const qint64 older = versions[1][QStringLiteral("version")].toInteger();
  EXPECT_GT(newer, older) << "newest first";

  // The text form: one line per version, newest first, with the operator and the action.
  r = cli({"history", "--installation", "1", "--catalogue", as(second)});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), versions.size());
  EXPECT_TRUE(lines[0].startsWith(QString::number(newer) + u'\t')) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(u'\t' + second + u'\t')) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Salvataggio"))) << lines[0].toStdString();

  const auto hasChange = [](const QString& json, const QString& left, const QString& right) {
    for (const QJsonValue& d : jsonArray(json))
      if (d[QStringLiteral("left")] == left && d[QStringLiteral("right")] == right) return true;
    return false;
  };
  r = cli({"diff", "--installation", "1", "--version", QString::number(older), "--with-version",
           QString::number(newer), "--all-fields", "--json", "--catalogue", as(first)});
  EXPECT_EQ(r.code, 1) << r.err.toStdString();
  EXPECT_TRUE(hasChange(r.out, QStringLiteral("Primo"), QStringLiteral("Secondo")))
      << r.out.toStdString();
  // Without --version the left side is the installation as it is now.
  r = cli({"diff", "--installation", "1", "--with-version", QString::number(older), "--all-fields",
           "--json", "--catalogue", as(first)});
  EXPECT_EQ(r.code, 1) << r.err.toStdString();
  EXPECT_TRUE(hasChange(r.out, QStringLiteral("Secondo"), QStringLiteral("Primo")))
      << r.out.toStdString();
  r = cli({"diff", "--installation", "1", "--version", QString::number(newer), "--with-version",
           QString::number(newer), "--all-fields", "--catalogue", as(first)});
  EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  // Versions belong to a shared catalogue.
  r = cli({"diff", "--installation", "1", "--with-version", "1", "--catalogue",
           dir_.filePath(QStringLiteral("a.sqlite"))});
  EXPECT_NE(r.code, 0);
}

TEST_F(TeamCli, AnInstallationCheckedOutByAnotherOperatorIsNotEdited) {
  const QString holder = name("tiene"), editor = name("modifica");
  addOperator(holder, "Tecnico", QStringLiteral("pw-tiene"));
  addOperator(editor, "Tecnico", QStringLiteral("pw-modifica"));
  const qint64 key = firstKey();
  ASSERT_NE(key, 0);
  QString why;
  auto held = model::makeCatalogueStore(as(holder), &why, QStringLiteral("pw-tiene"));
  ASSERT_TRUE(held && held->open(false)) << (held ? held->error() : why).toStdString();
  ASSERT_NE(held->team(), nullptr);
  held->team()->setComputer(QStringLiteral("portatile-1"));
  ASSERT_TRUE(held->team()->checkOut(key)) << held->team()->failure().text.toStdString();

  Ran r = setName(editor, QStringLiteral("Intruso"));
  EXPECT_EQ(r.code, 3) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("In uso da ") + holder)) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("portatile-1"))) << r.err.toStdString();
  // A copy reads the installation held and changes nothing of it: not refused.
  r = cli({"copy", "--installation", "1", "--customer", "Copia", "--catalogue", as(editor)});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  r = cli({"list", "--catalogue", as(editor)});
  EXPECT_TRUE(r.out.contains(QStringLiteral("Copia"))) << r.out.toStdString();
  EXPECT_FALSE(r.out.contains(QStringLiteral("Intruso")));
  EXPECT_TRUE(r.out.contains(QStringLiteral("Base"))) << r.out.toStdString();

  // Released, the edit goes through, and the command gives its own hold back at the end.
  ASSERT_TRUE(held->team()->checkIn(key));
  r = setName(editor, QStringLiteral("Dopo"));
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  const std::optional<model::CheckOut> after = held->team()->holder(key);
  EXPECT_FALSE(after.has_value()) << after->operatorName.toStdString();
  // The audit trail shows the command's own check-out and release around its save.
  const auto entries = held->team()->audit(key);
  ASSERT_TRUE(entries.has_value()) << held->team()->failure().text.toStdString();
  QStringList editorActions;
  for (const model::AuditEntry& e : *entries)
    if (e.operatorName == editor) editorActions.prepend(e.action);
  EXPECT_EQ(editorActions, (QStringList{"blocco", "salvataggio", "sblocco"}))
      << editorActions.join(' ').toStdString();
  // Held again, the edit is refused again.
  ASSERT_TRUE(held->team()->checkOut(key));
  EXPECT_EQ(setName(editor, QStringLiteral("Ancora")).code, 3);
}

TEST_F(TeamCli, TransfersGoIntoTheAuditTrail) {
  velmora::cli::test::SimProgram sim({});
  if (sim.pty.isEmpty()) GTEST_SKIP() << "velmora-panel-sim did not start";
  const QString tech = name("tec");
  addOperator(tech, "Tecnico", QStringLiteral("pw-tec"));
  const QStringList link{"--installation", "1",     "--catalogue", as(tech),
                         "--serial",       sim.pty, "--fast"};
  Ran r = cli(QStringList{"receive", "--page", "3"} + link);
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  r = cli(QStringList{"send", "--page", "3"} + link);
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  r = cli(QStringList{"log"} + link);
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  r = cli(QStringList{"diff", "--with-panel", "--page", "3"} + link);
  ASSERT_LE(r.code, 1) << r.err.toStdString();
  {
    // A panel that never answers: the receive fails, and the trail says so.
    velmora::cli::test::SimProgram silent({"--drop", "1"});
    ASSERT_FALSE(silent.pty.isEmpty());
    r = cli({"receive", "--page", "3", "--installation", "1", "--catalogue", as(tech), "--serial",
             silent.pty, "--fast"});
    ASSERT_EQ(r.code, 1) << r.err.toStdString();
  }

  QString why;
  auto store = model::makeCatalogueStore(address_, &why);
  ASSERT_TRUE(store && store->open(false)) << (store ? store->error() : why).toStdString();
  const auto entries = store->team()->audit(firstKey());
  ASSERT_TRUE(entries.has_value()) << store->team()->failure().text.toStdString();
  struct Seen {
    QString action, page, outcome;
    bool operator==(const Seen&) const = default;
  };
  QList<Seen> transfers;
  for (const model::AuditEntry& e : *entries) {
    if (!QStringList{"ricezione", "invio", "lettura_eventi", "confronto"}.contains(e.action))
      continue;
    EXPECT_EQ(e.operatorName, tech);
    const QJsonArray pages = e.details[QStringLiteral("pagine")].toArray();
    transfers.prepend({e.action, pages.size() == 1 ? pages[0].toString() : QString(),
                       e.details[QStringLiteral("esito")].toString()});
    EXPECT_EQ(e.details[QStringLiteral("riuscito")].toBool(),
              e.details[QStringLiteral("esito")].toString() == u"riuscito");
    if (e.action == u"confronto") {
      EXPECT_TRUE(e.details.contains(QStringLiteral("differenze")));
    } else if (transfers.first().outcome == u"riuscito") {
      EXPECT_GT(e.details[QStringLiteral("pagine_scambiate")].toInt(), 0);
    }
  }
  const QList<Seen> expected{{"ricezione", "PERIFERICHE", "riuscito"},
                             {"invio", "PERIFERICHE", "riuscito"},
                             {"lettura_eventi", "EVENTI", "riuscito"},
                             {"confronto", "PERIFERICHE", "riuscito"},
                             {"ricezione", "PERIFERICHE", "non riuscito"}};
  ASSERT_EQ(transfers.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_EQ(transfers[i], expected[i])
        << i << ": " << transfers[i].action.toStdString() << " " << transfers[i].page.toStdString()
        << " " << transfers[i].outcome.toStdString();
}

} // namespace
