// The catalogue stores (catalogue file, SQLite, PostgreSQL) held to one table of cases: list,
// load, save, compare-and-set conflicts, delete, the lock held by another process, and a store
// that goes away in the middle of a save. PostgreSQL is a real throw-away cluster.
#include "pg_cluster.h"

#include "model/catalogue.h"
#include "model/catalogue_store.h"
#include "model/catalogueio.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model/sql_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora::model;
namespace engine = velmora::engine;
using velmora::testing::ThrowawayPostgres;
using Kind = CatalogueStore::Kind;

namespace {

// The shared cluster is stopped once every test has run, while Qt still runs.
class StopCluster : public ::testing::Environment {
public:
  void TearDown() override {
    ThrowawayPostgres& pg = ThrowawayPostgres::shared();
    if (pg.running()) pg.stop();
  }
};
[[maybe_unused]] auto* const stopCluster = ::testing::AddGlobalTestEnvironment(new StopCluster);

const char* const kCustomers[] = {"Rossi Mario", "Bianchi Srl", "Verdi Anna"};

// A store of one kind with three installations (models 1, 3 and 7) in it.
class Rig {
public:
  explicit Rig(Kind kind) : kind_(kind) {
    if (kind == Kind::File) address_ = dir_.filePath(QStringLiteral("impianti.cds"));
    if (kind == Kind::Sqlite) address_ = dir_.filePath(QStringLiteral("impianti.sqlite"));
    if (kind == Kind::Postgres) {
      ThrowawayPostgres& pg = ThrowawayPostgres::shared();
      if (!pg.running()) {
        skip_ = pg.skipReason();
        return;
      }
      address_ = pg.address(pg.createDatabase());
    }
  }
  QString skip() const { return skip_; }
  QString address() const { return address_; }

  std::unique_ptr<CatalogueStore> store(const QString& who = QStringLiteral("anna@pc1")) {
    QString why;
    std::unique_ptr<CatalogueStore> s = makeCatalogueStore(address_, &why);
    EXPECT_TRUE(s) << why.toStdString();
    s->setIdentity(who);
    if (auto* sql = dynamic_cast<SqlCatalogueStore*>(s.get())) sql->setBusyTimeoutMs(300);
    EXPECT_TRUE(s->open(true)) << s->error().toStdString();
    return s;
  }

  void seed() {
    DataModule dm;
    RecordingPrompter prompter;
    installRules(dm, prompter);
    const int models[] = {1, 3, 7};
    for (int i = 0; i < 3; ++i) {
      addInstallation(dm, models[i]);
      DataSet& m = dm.master();
      m.edit();
      m.setString(f::Velmora::NomeCliente, QString::fromUtf8(kCustomers[i]));
      m.setString(f::Velmora::TelTelegestione, QStringLiteral("+39 0%1").arg(555000 + i));
      m.post();
    }
    auto s = store();
    ASSERT_TRUE(s->beginBatch());
    for (size_t i = 0; i < dm.masterRows().size(); ++i)
      ASSERT_TRUE(s->create(*dm.masterRows().at(i), nullptr, nullptr)) << s->error().toStdString();
    ASSERT_TRUE(s->endBatch(true)) << s->error().toStdString();
  }

  // The store goes away (a share unmounted, a busy database file, a server stopped) and
  // comes back.
  void breakStore() {
    if (kind_ == Kind::File) {
      // The folder goes, a plain file takes its name: nothing can be written under it.
      ASSERT_TRUE(QDir().rename(dir_.path(), dir_.path() + ".away"));
      QFile blocker(dir_.path());
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    } else if (kind_ == Kind::Sqlite) {
      blocker_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocker"));
      blocker_.setDatabaseName(address_);
      ASSERT_TRUE(blocker_.open());
      QSqlQuery q(blocker_);
      ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else {
      ASSERT_TRUE(ThrowawayPostgres::shared().stop());
    }
  }
  void mendStore() {
    if (kind_ == Kind::File) {
      ASSERT_TRUE(QFile::remove(dir_.path()));
      ASSERT_TRUE(QDir().rename(dir_.path() + ".away", dir_.path()));
    } else if (kind_ == Kind::Sqlite) {
      QSqlQuery(blocker_).exec(QStringLiteral("ROLLBACK"));
      blocker_.close();
      blocker_ = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("blocker"));
    } else {
      ASSERT_TRUE(ThrowawayPostgres::shared().start());
    }
  }
  Kind kind() const { return kind_; }

private:
  Kind kind_;
  QTemporaryDir dir_;
  QString address_;
  QString skip_;
  QSqlDatabase blocker_;
};

InstallationSummary find(CatalogueStore& s, const QString& customer) {
  const auto rows = s.list();
  EXPECT_TRUE(rows) << s.error().toStdString();
  for (const InstallationSummary& r : rows.value_or(QList<InstallationSummary>()))
    if (r.customer == customer) return r;
  ADD_FAILURE() << "no installation of " << customer.toStdString();
  return {};
}

void rename(engine::Row& row, const QString& customer) {
  row.setText(f::Velmora::NomeCliente, engine::WideText(customer));
}

QString customerOf(CatalogueStore& s, qint64 key) {
  qint64 version = 0;
  engine::RowPtr row = s.load(key, &version);
  return row ? summaryOf(*row).customer : QStringLiteral("(unreadable)");
}

using Case = std::function<void(Rig&)>;
struct NamedCase {
  const char* name;
  Case run;
};

const NamedCase kCases[] = {
    {"ListLoadSave",
     [](Rig& rig) {
       auto s = rig.store();
       const auto rows = s->list();
       ASSERT_TRUE(rows);
       ASSERT_EQ(rows->size(), 3);
       EXPECT_EQ((*rows)[0].customer, QString::fromUtf8(kCustomers[0]));
       EXPECT_EQ((*rows)[2].model, summaryOf(*s->load((*rows)[2].key, nullptr)).model);
       EXPECT_EQ((*rows)[1].phone, QStringLiteral("+39 0555001"));
       EXPECT_EQ(s->list(QStringLiteral("bIAN"))->size(), 1);
       EXPECT_EQ(s->list(QStringLiteral("nessuno"))->size(), 0);

       const InstallationSummary verdi = find(*s, QString::fromUtf8(kCustomers[2]));
       qint64 version = 0;
       engine::RowPtr row = s->load(verdi.key, &version);
       ASSERT_TRUE(row);
       rename(*row, QStringLiteral("Verdi & Figli"));
       qint64 saved = 0;
       ASSERT_TRUE(s->save(verdi.key, *row, version, &saved)) << s->error().toStdString();
       EXPECT_GT(saved, version);
       // Another program opening the store afterwards reads the saved bytes.
       auto other = rig.store(QStringLiteral("bruno@pc2"));
       const InstallationSummary again = find(*other, QStringLiteral("Verdi & Figli"));
       EXPECT_EQ(other->read(again.key)->packet, installationToBytes(*row));
       EXPECT_EQ(other->list()->size(), 3);
     }},
    {"ConflictNamesWhoAndKeepsBoth",
     [](Rig& rig) {
       auto anna = rig.store(QStringLiteral("anna@pc1"));
       auto bruno = rig.store(QStringLiteral("bruno@pc2"));
       const qint64 key = find(*anna, QString::fromUtf8(kCustomers[0])).key;
       qint64 va = 0, vb = 0;
       engine::RowPtr a = anna->load(key, &va);
       engine::RowPtr b = bruno->load(key, &vb);
       ASSERT_TRUE(a && b);
       rename(*a, QStringLiteral("Anna"));
       rename(*b, QStringLiteral("Bruno"));
       ASSERT_TRUE(anna->save(key, *a, va, nullptr)) << anna->error().toStdString();
       EXPECT_FALSE(bruno->save(key, *b, vb, nullptr));
       EXPECT_EQ(bruno->failure().kind, StoreFailure::Kind::Conflict);
       EXPECT_FALSE(bruno->failure().who.isEmpty());
       if (rig.kind() != Kind::File) {
         EXPECT_EQ(bruno->failure().who, QStringLiteral("anna@pc1"));
       }
       EXPECT_TRUE(bruno->error().contains(bruno->failure().who)) << bruno->error().toStdString();
       // Anna's save stands; Bruno's edits are still his to keep as the next version.
       auto look = rig.store();
       EXPECT_EQ(customerOf(*look, find(*look, QStringLiteral("Anna")).key), "Anna");
       ASSERT_TRUE(bruno->open(false));
       const InstallationSummary now = find(*bruno, QStringLiteral("Anna"));
       ASSERT_TRUE(bruno->save(now.key, *b, now.version, nullptr)) << bruno->error().toStdString();
       auto after = rig.store();
       EXPECT_EQ(customerOf(*after, find(*after, QStringLiteral("Bruno")).key), "Bruno");
     }},
    {"DeleteWithTheLoadedVersionOnly",
     [](Rig& rig) {
       auto anna = rig.store(QStringLiteral("anna@pc1"));
       auto bruno = rig.store(QStringLiteral("bruno@pc2"));
       const InstallationSummary r = find(*anna, QString::fromUtf8(kCustomers[1]));
       qint64 v = 0;
       engine::RowPtr row = bruno->load(r.key, &v);
       rename(*row, QStringLiteral("Bianchi nuovo"));
       ASSERT_TRUE(bruno->save(r.key, *row, v, nullptr));
       // Anna deletes what she saw before Bruno's save: refused.
       EXPECT_FALSE(anna->remove(r.key, r.version));
       EXPECT_EQ(anna->failure().kind, StoreFailure::Kind::Conflict);
       ASSERT_TRUE(anna->open(false));
       const InstallationSummary now = find(*anna, QStringLiteral("Bianchi nuovo"));
       ASSERT_TRUE(anna->remove(now.key, now.version)) << anna->error().toStdString();
       auto look = rig.store();
       ASSERT_EQ(look->list()->size(), 2);
       EXPECT_FALSE(look->read(now.key) && look->kind() != Kind::File);
     }},
    {"LockHeldByAnotherProcess",
     [](Rig& rig) {
       int up[2], down[2];
       ASSERT_EQ(::pipe(up), 0);
       ASSERT_EQ(::pipe(down), 0);
       const pid_t child = ::fork();
       ASSERT_GE(child, 0);
       if (child == 0) {
         // Another program holds the lock until the test lets it go.
         ::close(up[0]);
         ::close(down[1]);
         QString why;
         auto s = makeCatalogueStore(rig.address(), &why);
         const char ok = s && s->open(false) && s->lock(0) ? '1' : '0';
         (void)!::write(up[1], &ok, 1);
         char c;
         (void)!::read(down[0], &c, 1);
         ::_exit(0);
       }
       ::close(up[1]);
       ::close(down[0]);
       char held = 0;
       ASSERT_EQ(::read(up[0], &held, 1), 1);
       ASSERT_EQ(held, '1');
       auto s = rig.store();
       EXPECT_FALSE(s->lock(0));
       EXPECT_EQ(s->failure().kind, StoreFailure::Kind::InUse) << s->error().toStdString();
       EXPECT_FALSE(s->error().isEmpty());
       ::close(down[1]);
       int status = 0;
       ::waitpid(child, &status, 0);
       ::close(up[0]);
       EXPECT_TRUE(s->lock(2000)) << s->error().toStdString();
     }},
    {"UnreachableMidSaveLosesNothing",
     [](Rig& rig) {
       auto s = rig.store();
       const InstallationSummary r = find(*s, QString::fromUtf8(kCustomers[0]));
       qint64 v = 0;
       engine::RowPtr row = s->load(r.key, &v);
       rename(*row, QStringLiteral("Modificato"));
       rig.breakStore();
       EXPECT_FALSE(s->save(r.key, *row, v, nullptr));
       EXPECT_EQ(s->failure().kind, StoreFailure::Kind::Unreachable) << s->error().toStdString();
       EXPECT_TRUE(s->error().contains(QStringLiteral("non sono state salvate")))
           << s->error().toStdString();
       rig.mendStore();
       // The store holds the installation as it was; the edits are still there to save.
       auto look = rig.store();
       EXPECT_EQ(customerOf(*look, r.key), QString::fromUtf8(kCustomers[0]));
       ASSERT_TRUE(s->save(r.key, *row, v, nullptr)) << s->error().toStdString();
       auto after = rig.store();
       EXPECT_EQ(find(*after, QStringLiteral("Modificato")).number, r.number);
     }},
};

class StoreCase : public ::testing::TestWithParam<std::tuple<Kind, int>> {};

TEST_P(StoreCase, Holds) {
  const auto [kind, index] = GetParam();
  Rig rig(kind);
  if (!rig.skip().isEmpty()) GTEST_SKIP() << rig.skip().toStdString();
  rig.seed();
  if (HasFatalFailure()) return;
  kCases[index].run(rig);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Kind, int>>& info) {
  const Kind kind = std::get<0>(info.param);
  const char* store = kind == Kind::File ? "File" : kind == Kind::Sqlite ? "Sqlite" : "Postgres";
  return std::string(store) + "_" + kCases[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreCase,
                         ::testing::Combine(::testing::Values(Kind::File, Kind::Sqlite,
                                                              Kind::Postgres),
                                            ::testing::Range(0, int(std::size(kCases)))),
                         caseName);

// The packet an installation is stored as is the catalogue file of that one installation.
TEST(InstallationPacket, IsTheFileOfThatInstallationAlone) {
  DataModule dm;
  RecordingPrompter prompter;
  installRules(dm, prompter);
  addInstallation(dm, 4);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("uno.cds"));
  ASSERT_TRUE(saveCatalogueFile(dm, file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = installationToBytes(*dm.masterRows().at(0));
  EXPECT_EQ(bytes, f.readAll());
  engine::RowPtr back = installationFromBytes(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(installationToBytes(*back), bytes);
  QString why;
  EXPECT_FALSE(installationFromBytes(QByteArray("garbage"), &why));
  EXPECT_FALSE(why.isEmpty());
}

TEST(StoreAddress, PasswordNeverShown) {
  const StoreAddress a =
      parseStoreAddress(QStringLiteral("postgresql://ufficio:segreto@db.example:5433/impianti"));
  EXPECT_EQ(a.kind, Kind::Postgres);
  EXPECT_EQ(a.user, QStringLiteral("ufficio"));
  EXPECT_EQ(a.password, QStringLiteral("segreto"));
  EXPECT_EQ(a.port, 5433);
  EXPECT_EQ(a.database, QStringLiteral("impianti"));
  EXPECT_FALSE(a.display.contains(QStringLiteral("segreto")));
  const StoreAddress s =
      parseStoreAddress(QStringLiteral("postgresql://u@localhost/db?host=/run/pg&port=6000"));
  EXPECT_EQ(s.host, QStringLiteral("/run/pg"));
  EXPECT_EQ(s.port, 6000);
  EXPECT_FALSE(parseStoreAddress(QStringLiteral("postgresql://u@h/")).error.isEmpty());
  EXPECT_EQ(parseStoreAddress(QStringLiteral("a.sqlite")).kind, Kind::Sqlite);
  EXPECT_EQ(parseStoreAddress(QStringLiteral("a.cds")).kind, Kind::File);
}

} // namespace
