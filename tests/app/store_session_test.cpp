// The desktop program over a database store, through the workspace the program builds: the
// store chosen in Programma > "Archivio installazioni…", the catalogue window listing the
// store's summary rows with its search box, an installation read only when opened and saved
// alone with compare-and-set, and a save refused because someone else saved meanwhile.
#include "fixture.h"

#include "gui/catalogue/catalogue_model.h"
#include "gui/catalogue/store_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogue_store.h"
#include "store/pg_cluster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

using namespace fixture;

struct StoredOne {
  QString customer, phone;
  int model;
};

enum class Database { Sqlite, Postgres };

class StoreSessionTest : public SessionTest, public ::testing::WithParamInterface<Database> {
protected:
  void SetUp() override {
    if (GetParam() == Database::Sqlite) {
      address_ = QDir(folder()).filePath(QStringLiteral("impianti.sqlite"));
      return;
    }
    auto& server = velmora::testing::ThrowawayPostgres::shared();
    if (!server.running()) GTEST_SKIP() << server.skipReason().toStdString();
    address_ = server.address(server.createDatabase(QStringLiteral("desktop")));
  }
  QString storePath() const { return address_; }

  // A store of these installations, named in the settings as the program's store.
  void prepareStore(const std::vector<StoredOne>& list) {
    prepare({{QStringLiteral("Solo nel file"), 1}});
    auto store = openOwnStore();
    model::DataModule dm;
    for (const StoredOne& one : list) {
      model::addInstallation(dm, one.model);
      dm.master().setString(fv::NomeCliente, one.customer);
      dm.master().setString(fv::TelTelegestione, one.phone);
      dm.master().post();
      ASSERT_TRUE(store->create(*dm.master().currentRow(), nullptr, nullptr))
          << store->error().toStdString();
    }
    model::SettingsFile ini(settings());
    ini.setStoreAddress(storePath());
  }
  // A second writer on the same file, as another PC's program would be.
  std::unique_ptr<model::CatalogueStore> openOwnStore() {
    QString why;
    auto store = model::makeCatalogueStore(storePath(), &why);
    EXPECT_TRUE(store && store->open(true)) << why.toStdString();
    store->setIdentity(QStringLiteral("mario@ufficio (velmora-cli)"));
    return store;
  }
  QStringList listedCustomers() {
    QStringList names;
    for (int r = 0; r < cat().gridModel()->rowCount(); ++r)
      names << cat().gridModel()->index(r, 0).data().toString();
    return names;
  }
  // Opens the listed installation of `customer`, edits its customer name in the tables.
  void openAndRename(const QString& customer, const QString& renamed) {
    const int row = int(listedCustomers().indexOf(customer));
    ASSERT_GE(row, 0);
    openInstallation(row);
    master().setString(fv::NomeCliente, renamed);
    master().post();
  }
  model::InstallationSummary storedSummary(const QString& customer) {
    auto store = openOwnStore();
    const auto rows = store->list(customer);
    return rows && !rows->isEmpty() ? rows->front() : model::InstallationSummary{};
  }
  // Another writer renames the installation of `customer` and saves it.
  void saveAsSomeoneElse(const QString& customer, const QString& renamed) {
    auto other = openOwnStore();
    const model::InstallationSummary s = storedSummary(customer);
    qint64 version = 0;
    engine::RowPtr row = other->load(s.key, &version);
    ASSERT_TRUE(row);
    model::DataModule dm;
    dm.masterRows().insert(std::move(row));
    dm.master().first();
    dm.master().setString(fv::NomeCliente, renamed);
    dm.master().post();
    ASSERT_TRUE(other->save(s.key, *dm.master().currentRow(), version, &version));
  }
  QString address_;
};

// The store chosen for the next start.
class StoreChoiceTest : public SessionTest {
protected:
  QString storePath() const { return QDir(folder()).filePath(QStringLiteral("impianti.sqlite")); }
};

TEST_F(StoreChoiceTest, TheChosenStoreIsKeptWithoutItsPasswordForTheNextStart) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  const struct {
    QString chosen, kept;
  } cases[] = {
      {QStringLiteral("postgresql://anna:segreta@server:5433/impianti"),
       QStringLiteral("postgresql://anna@server:5433/impianti")},
      {storePath(), storePath()},
      {QString(), QString()},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(session->chooseStore(c.chosen));
    EXPECT_EQ(model::SettingsFile(settings()).storeAddress(), c.kept) << c.chosen.toStdString();
    EXPECT_FALSE(QString::fromLatin1(bytesOf(settings())).contains(QLatin1String("segreta")));
  }
  // The installations in memory stay those of the file until the next start.
  EXPECT_EQ(session->store(), nullptr);

  // The dialog gives the address without its password, and says what is missing.
  gui::catalogue::StoreDialog dialog(QStringLiteral("postgresql://anna:segreta@server/impianti"));
  EXPECT_TRUE(dialog.postgresChoice()->isChecked());
  EXPECT_EQ(dialog.address(), QStringLiteral("postgresql://anna@server/impianti"));
  dialog.sqliteChoice()->setChecked(true);
  EXPECT_FALSE(dialog.problem().isEmpty());
  dialog.sqliteBox()->setText(QDir(folder()).filePath(QStringLiteral("nuovo")));
  EXPECT_EQ(dialog.address(), QDir(folder()).filePath(QStringLiteral("nuovo.sqlite")));
  EXPECT_TRUE(dialog.problem().isEmpty());
  dialog.fileChoice()->setChecked(true);
  EXPECT_EQ(dialog.address(), QString());
}

// An empty catalogue shows only the catalogue window: its File menu reaches the store too.
TEST_F(StoreChoiceTest, AnEmptyCatalogueChoosesItsStoreFromTheCatalogueWindow) {
  prepare({});
  startSession();
  ASSERT_FALSE(main().isVisible());
  auto* action = cat().findChild<QAction*>(QStringLiteral("ActionArchivioAnagrafica"));
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  QWidget* dialogParent = nullptr;
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000)) return;
    auto* dialog = qobject_cast<gui::catalogue::StoreDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialogParent = dialog->parentWidget();
    dialog->setAddress(storePath());
    dialog->accept();
  });
  action->trigger();
  EXPECT_EQ(dialogParent, &cat()) << "shown over the catalogue window, which stays on top";
  EXPECT_EQ(model::SettingsFile(settings()).storeAddress(), storePath());
  EXPECT_EQ(prompter.informations.size(), 1);
}

TEST_P(StoreSessionTest, ListsSearchesOpensAndSavesOneInstallation) {
  prepareStore({{QStringLiteral("Rossi Mario"), QStringLiteral("0511"), 1},
                {QStringLiteral("Bianchi Srl"), QStringLiteral("0522"), 3},
                {QStringLiteral("Rossetti Anna"), QStringLiteral("0533"), 2}});
  startSession();
  ASSERT_NE(session->store(), nullptr);
  EXPECT_EQ(listedCustomers(),
            (QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("Bianchi Srl"),
                         QStringLiteral("Rossetti Anna")}));
  // Nothing is read into the tables before an installation is opened.
  EXPECT_TRUE(master().isEmpty());
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(cat().searchBox()->isVisible());
  // Rows not yet opened show their system number (the model's) from the summary.
  EXPECT_EQ(cat().gridModel()->index(1, gui::catalogue::CatalogueModel::Sistema).data(),
            QStringLiteral("3"));

  QTest::keyClicks(cat().searchBox(), QStringLiteral("ross"));
  EXPECT_EQ(listedCustomers(),
            (QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("Rossetti Anna")}));
  cat().searchBox()->setText(QStringLiteral("0522"));
  EXPECT_EQ(listedCustomers(), QStringList{QStringLiteral("Bianchi Srl")});
  cat().searchBox()->clear();

  const qint64 before = storedSummary(QStringLiteral("Bianchi")).version;
  openInstallation(1);
  // Read from the store, the installation has nothing to save yet.
  EXPECT_FALSE(main().modified());
  EXPECT_EQ(cat().loadedVersion(), before);
  // A save without changes (as at every exit) writes nothing, so no one else is refused.
  EXPECT_TRUE(main().save());
  EXPECT_EQ(storedSummary(QStringLiteral("Bianchi")).version, before);
  emit main().catalogueRequested();
  openAndRename(QStringLiteral("Bianchi Srl"), QStringLiteral("Bianchi Impianti Srl"));
  EXPECT_EQ(master().rows()->size(), 1u);
  ASSERT_TRUE(main().save()) << prompter.warnings.join('\n').toStdString();
  const model::InstallationSummary saved = storedSummary(QStringLiteral("Bianchi Impianti"));
  EXPECT_EQ(saved.customer, QStringLiteral("Bianchi Impianti Srl"));
  EXPECT_GT(saved.version, before);
  EXPECT_EQ(cat().loadedVersion(), saved.version);
  EXPECT_FALSE(main().modified());
  // The others are as they were, and the catalogue file was not touched.
  EXPECT_EQ(storedSummary(QStringLiteral("Rossi Mario")).customer, QStringLiteral("Rossi Mario"));
  model::DataModule file;
  QString error;
  ASSERT_TRUE(model::loadCatalogueFile(file, workingFile(), &error));
  EXPECT_EQ(file.master().asString(fv::NomeCliente), QStringLiteral("Solo nel file"));

  // "NUOVO" puts the new installation in the store at once, numbered after the store's;
  // "CANCELLA" takes it out again.
  picker().setSelectedModel(2);
  cat().newInstallation();
  ASSERT_EQ(listedCustomers().size(), 4);
  EXPECT_EQ(master().asInt(fv::ID), 4);
  EXPECT_FALSE(main().modified());
  const qint64 added = cat().loadedKey();
  auto store = openOwnStore();
  EXPECT_TRUE(store->read(added).has_value());
  cat().grid()->setCurrentIndex(cat().gridModel()->index(3, 0));
  cat().deleteInstallation();
  EXPECT_EQ(listedCustomers().size(), 3);
  EXPECT_TRUE(master().isEmpty());
  EXPECT_FALSE(store->read(added).has_value());
}

TEST_P(StoreSessionTest, ASaveRefusedByAnotherWriterKeepsTheEditsUntilKeptAsANewVersion) {
  prepareStore({{QStringLiteral("Rossi Mario"), QStringLiteral("0511"), 1},
                {QStringLiteral("Bianchi Srl"), QStringLiteral("0522"), 3}});
  startSession();
  openAndRename(QStringLiteral("Rossi Mario"), QStringLiteral("Rossi Mario (mio)"));

  // Meanwhile someone else saves the same installation.
  saveAsSomeoneElse(QStringLiteral("Rossi Mario"), QStringLiteral("Rossi Mario (suo)"));

  // Refused: who saved it is named, the differences are shown, and with No to both
  // questions the edits stay in the window, unsaved.
  prompter.answerYes = false;
  EXPECT_FALSE(main().save());
  ASSERT_FALSE(prompter.warnings.isEmpty());
  EXPECT_TRUE(prompter.warnings.front().contains(QLatin1String("mario@ufficio")))
      << prompter.warnings.front().toStdString();
  EXPECT_EQ(prompter.questions.size(), 2);
  EXPECT_EQ(prompter.defaults, (QList<model::Answer>{model::Answer::No, model::Answer::No}));
  EXPECT_EQ(master().asString(fv::NomeCliente), QStringLiteral("Rossi Mario (mio)"));
  EXPECT_TRUE(main().modified());
  auto* differences = main().findChild<gui::transfer::DifferenceWindow*>();
  ASSERT_NE(differences, nullptr);
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario (suo)")));
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario (mio)")));
  EXPECT_EQ(storedSummary(QStringLiteral("Rossi Mario")).customer,
            QStringLiteral("Rossi Mario (suo)"));
  // Leaving now keeps them in the recovery copy for the next start.
  EXPECT_FALSE(session->exitRoutine());
  EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.recovery")}).size(), 1);

  // Saved again and kept as a new version over theirs.
  prompter.clear();
  prompter.answerYes = true;
  const qint64 theirs = storedSummary(QStringLiteral("Rossi Mario")).version;
  ASSERT_TRUE(main().save()) << prompter.warnings.join('\n').toStdString();
  const model::InstallationSummary now = storedSummary(QStringLiteral("Rossi Mario"));
  EXPECT_EQ(now.customer, QStringLiteral("Rossi Mario (mio)"));
  EXPECT_GT(now.version, theirs);
  EXPECT_FALSE(main().modified());
}

TEST_P(StoreSessionTest, EditsRefusedAtExitComeBackAtTheNextStartAndSave) {
  prepareStore({{QStringLiteral("Rossi Mario"), QStringLiteral("0511"), 1},
                {QStringLiteral("Bianchi Srl"), QStringLiteral("0522"), 3}});
  startSession();
  openAndRename(QStringLiteral("Bianchi Srl"), QStringLiteral("Bianchi Srl (mio)"));
  saveAsSomeoneElse(QStringLiteral("Bianchi Srl"), QStringLiteral("Bianchi Srl (suo)"));
  prompter.answerYes = false;
  EXPECT_FALSE(session->exitRoutine());

  // The next start offers them over what the store holds now, and they save.
  gridCheck.reset();
  session.reset();
  prompter.clear();
  prompter.answerYes = true;
  startSession();
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_TRUE(prompter.questions.front().contains(QLatin1String("Bianchi Srl (mio)")));
  EXPECT_EQ(master().asString(fv::NomeCliente), QStringLiteral("Bianchi Srl (mio)"));
  ASSERT_TRUE(main().save()) << prompter.warnings.join('\n').toStdString();
  EXPECT_EQ(storedSummary(QStringLiteral("Bianchi")).customer, QStringLiteral("Bianchi Srl (mio)"));
  EXPECT_EQ(listedCustomers().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Databases, StoreSessionTest,
                         ::testing::Values(Database::Sqlite, Database::Postgres),
                         [](const ::testing::TestParamInfo<Database>& info) {
                           return info.param == Database::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
