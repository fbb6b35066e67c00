// The desktop program on a shared catalogue, through the workspace the program builds, on a
// throw-away PostgreSQL cluster: operators log in with the server's own passwords, an
// installation one operator edits opens read-only for another with "In uso da ...", the history
// lists every version with its differences and restores one, and the operators window makes an
// operator who can then log in.
#include "fixture.h"

#include "app/team_screenshots.h"
#include "gui/catalogue/history_window.h"
#include "gui/catalogue/login_dialog.h"
#include "gui/catalogue/operators_window.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogue_store.h"
#include "model/team_catalogue.h"
#include "session/panel_session.h"
#include "store/pg_cluster.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>

namespace {

using namespace fixture;
using model::OperatorProfile;

const QString kPassword = QStringLiteral("Segreta-42");

// One operator's program: its own folder and settings, logged in as `name`.
struct Desk {
  QTemporaryDir dir;
  model::RecordingPrompter prompter;
  std::unique_ptr<app::Workspace> ws;
  QStringList refusals; // what the log-in dialog was told, one per time it was shown
  QStringList offered;  // the operator name it offered
  int heartbeatMs = app::kHeartbeatMs;

  QString settings() const { return QDir(dir.path()).filePath(model::settingsFileName()); }
  gui::catalogue::CatalogueWindow& cat() { return *ws->catalogueWindow(); }
  gui::editor::MainWindow& main() { return *ws->mainWindow(); }
  engine::DataSet& master() { return ws->dm().master(); }

  // Starts the program on `address`, answering the log-in dialog with `answers` in turn.
  bool start(const QString& address, QList<app::OperatorLogIn> answers, bool demo = false) {
    {
      writeCatalogue(QDir(dir.path()).filePath(QStringLiteral("Lavoro.cds")),
                     {{QStringLiteral("Solo nel file"), 1}});
      model::SettingsFile ini(settings());
      ini.setDatabasePath(QDir(dir.path()).filePath(QStringLiteral("Lavoro.cds")));
      ini.setStoreAddress(address);
    }
    app::WorkspaceOptions options{dir.path(), demo};
    options.heartbeatMs = heartbeatMs;
    options.logIn = [this,
                     answers](const QString&, const QString& name,
                              const QString& refusal) mutable -> std::optional<app::OperatorLogIn> {
      offered << name;
      refusals << refusal;
      if (answers.isEmpty()) return std::nullopt;
      return answers.takeFirst();
    };
    ws = std::make_unique<app::Workspace>(options, prompter);
    return ws->start();
  }
  // Opens the listed installation of `customer` as the installer does.
  void open(const QString& customer) {
    // Back in the catalogue (listed again) when the main window shows another installation.
    if (!cat().isVisible()) emit main().catalogueRequested();
    QTableView* grid = cat().grid();
    int row = -1;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
      if (grid->model()->index(r, 0).data().toString() == customer) row = r;
    ASSERT_GE(row, 0) << customer.toStdString();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::mouseClick(cat().okButton(), Qt::LeftButton);
    ASSERT_TRUE(main().isVisible());
  }
  void rename(const QString& customer) {
    master().setString(fv::NomeCliente, customer);
    master().post();
  }
};

class TeamSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto& server = velmora::testing::ThrowawayPostgres::shared();
    if (!server.running()) GTEST_SKIP() << server.skipReason().toStdString();
    address_ = server.address(server.createDatabase(QStringLiteral("ufficio")));
    // No password file: every operator's log-in goes through the dialog.
    qputenv("PGPASSFILE", QDir(passFolder_.path()).filePath(QStringLiteral("nessuno")).toUtf8());
    // The office's database administrator makes the catalogue, its operators and one
    // installation.
    QString why;
    owner_ = model::makeCatalogueStore(address_, &why);
    ASSERT_TRUE(owner_ && owner_->open(true)) << (owner_ ? owner_->error() : why).toStdString();
    ASSERT_NE(owner_->team(), nullptr);
    const std::pair<const char*, OperatorProfile> operators[] = {
        {"anna", OperatorProfile::Tecnico},
        {"bruno", OperatorProfile::Tecnico},
        {"capo", OperatorProfile::Amministratore},
        {"ospite", OperatorProfile::Consultazione}};
    for (const auto& [name, profile] : operators)
      ASSERT_TRUE(owner_->team()->addOperator(n(name), kPassword, profile))
          << owner_->team()->failure().text.toStdString();
    model::DataModule dm;
    model::addInstallation(dm, 3);
    dm.master().setString(fv::NomeCliente, QStringLiteral("Rossi Mario"));
    dm.master().setString(fv::PswTeleGestione, QStringLiteral("123456"));
    dm.master().post();
    ASSERT_TRUE(owner_->create(*dm.master().currentRow(), &key_, nullptr));
  }
  // Operators are the server's roles, shared by every database of the cluster: each test has
  // its own.
  QString n(const char* name) const { return QString::fromLatin1(name) + suffix_; }
  app::OperatorLogIn as(const char* name, const QString& password = kPassword) const {
    return {n(name), password};
  }
  // The store's address as the program keeps it after `name` logged in.
  QString at(const char* name) const { return model::storeAddressWithUser(address_, n(name)); }
  inline static int serial_ = 0;
  QString suffix_ = QStringLiteral("_%1").arg(++serial_);
  QTemporaryDir passFolder_;
  QString address_;
  std::unique_ptr<model::CatalogueStore> owner_;
  qint64 key_ = 0;
};

TEST_F(TeamSessionTest, ALogInRefusedIsAskedAgainWithTheServersAnswerAndThePasswordIsNotKept) {
  Desk desk;
  ASSERT_TRUE(desk.start(at("nessuno"), {as("anna", QStringLiteral("sbagliata")), as("anna")}))
      << desk.prompter.warnings.join('\n').toStdString();
  // Asked twice: first with nothing to say, then with the server's refusal.
  ASSERT_EQ(desk.refusals.size(), 2);
  EXPECT_TRUE(desk.refusals.at(0).isEmpty());
  EXPECT_FALSE(desk.refusals.at(1).isEmpty());
  EXPECT_EQ(desk.offered, (QStringList{n("nessuno"), n("anna")}));
  model::TeamCatalogue* team = desk.ws->team();
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->operatorName(), n("anna"));
  EXPECT_EQ(team->profile(), OperatorProfile::Tecnico);
  // Who works here is shown; the next start offers the same operator.
  EXPECT_TRUE(desk.main().operatorText().contains(n("anna")));
  const QString kept = model::SettingsFile(desk.settings()).storeAddress();
  EXPECT_TRUE(kept.contains(n("anna") + QLatin1Char('@'))) << kept.toStdString();
  EXPECT_FALSE(kept.contains(QLatin1String("nessuno"))) << kept.toStdString();
  for (const QString& secret : {kPassword, QStringLiteral("sbagliata")})
    EXPECT_FALSE(QString::fromLatin1(bytesOf(desk.settings())).contains(secret));
  // Given up: the program goes on with the catalogue file.
  Desk quitter;
  EXPECT_TRUE(quitter.start(at("nessuno"), {}));
  EXPECT_EQ(quitter.refusals.size(), 1);
  EXPECT_EQ(quitter.ws->store(), nullptr);
}

TEST_F(TeamSessionTest, AnInstallationEditedByOneOperatorIsReadOnlyForAnotherUntilCheckedIn) {
  Desk anna, bruno;
  anna.heartbeatMs = 100; // her hold is renewed while she works
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  ASSERT_TRUE(bruno.start(at("bruno"), {as("bruno")}));
  anna.open(QStringLiteral("Rossi Mario"));
  EXPECT_FALSE(anna.main().readOnly());
  const QDateTime taken = owner_->team()->holder(key_).value_or(model::CheckOut{}).heartbeat;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return owner_->team()->holder(key_).value_or(model::CheckOut{}).heartbeat > taken; },
      5000));
  anna.rename(QStringLiteral("Rossi Mario Srl"));

  // Bruno sees it held: read-only, the reason shown above the pages, nothing to edit or send.
  bruno.open(QStringLiteral("Rossi Mario"));
  EXPECT_TRUE(bruno.cat().loadedReadOnly());
  EXPECT_TRUE(bruno.main().readOnly());
  EXPECT_TRUE(bruno.main().readOnlyBar()->isVisible());
  EXPECT_TRUE(bruno.main().readOnlyBar()->text().startsWith(
      QStringLiteral("In uso da %1 su ").arg(n("anna"))))
      << bruno.main().readOnlyBar()->text().toStdString();
  EXPECT_TRUE(bruno.main().editingLocked());
  for (const char* action :
       {"Action5", "Action6", "Action8", "Action18", "ActionInviaModifiche", "ActionImportaJson"})
    EXPECT_FALSE(bruno.main().findAction(QString::fromLatin1(action))->isEnabled()) << action;
  EXPECT_FALSE(bruno.cat().editGroup()->isEnabledTo(&bruno.cat()));
  // A change that got into the tables anyway is refused by the server, not just the window.
  qint64 version = 0;
  EXPECT_FALSE(bruno.ws->store()->save(key_, *bruno.master().currentRow(),
                                       bruno.cat().loadedVersion(), &version));
  EXPECT_EQ(bruno.ws->store()->failure().kind, model::StoreFailure::Kind::InUse);

  // Anna saves and closes (the program's end checks it in).
  ASSERT_TRUE(anna.main().save()) << anna.prompter.warnings.join('\n').toStdString();
  EXPECT_TRUE(anna.ws->exitRoutine());
  EXPECT_FALSE(owner_->team()->holder(key_).value_or(model::CheckOut{}).operatorName == n("anna"));

  // Bruno opens it again (his grid shows the copy he has): her version, his to edit; the
  // history shows her save and what it changed.
  bruno.open(QStringLiteral("Rossi Mario"));
  EXPECT_FALSE(bruno.main().readOnly());
  EXPECT_FALSE(bruno.main().readOnlyBar()->isVisible());
  EXPECT_EQ(bruno.master().asString(fv::NomeCliente), QStringLiteral("Rossi Mario Srl"));
  // Programma > "Storico…".
  QAction* storico = bruno.main().findAction(QStringLiteral("ActionStorico"));
  ASSERT_NE(storico, nullptr);
  ASSERT_TRUE(storico->isEnabled());
  storico->trigger();
  gui::catalogue::HistoryWindow* history = bruno.ws->historyWindow();
  ASSERT_NE(history, nullptr);
  ASSERT_GE(history->versions().size(), 2);
  EXPECT_EQ(history->versions().front().operatorName, n("anna"));
  EXPECT_EQ(history->versions().front().action, QStringLiteral("salvataggio"));
  EXPECT_EQ(history->grid()->item(0, gui::catalogue::HistoryWindow::Operator)->text(), n("anna"));
  const qint64 first = history->versions().back().version;
  const qint64 hers = history->versions().front().version;
  history->selectVersions({hers, first});
  auto* differences = bruno.main().findChild<gui::transfer::DifferenceWindow*>();
  ASSERT_NE(differences, nullptr);
  EXPECT_TRUE(differences->isVisible());
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario Srl")));
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario;")))
      << differences->csv().toStdString();

  // One version alone: what it changed, against the version before it; the first one has
  // nothing before it.
  delete differences;
  history->selectVersions({hers});
  ASSERT_TRUE(history->differencesButton()->isEnabled());
  QTest::mouseClick(history->differencesButton(), Qt::LeftButton);
  differences = bruno.main().findChild<gui::transfer::DifferenceWindow*>();
  ASSERT_NE(differences, nullptr);
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario Srl")));
  EXPECT_TRUE(differences->windowTitle().endsWith(QString::number(hers)))
      << differences->windowTitle().toStdString();

  // The first version restored: a new version with the old name, read into the window.
  history->selectVersions({first});
  EXPECT_FALSE(history->differencesButton()->isEnabled());
  ASSERT_TRUE(history->restoreButton()->isEnabled());
  bruno.prompter.answerYes = true;
  QTest::mouseClick(history->restoreButton(), Qt::LeftButton);
  ASSERT_TRUE(bruno.prompter.warnings.isEmpty())
      << bruno.prompter.warnings.join('\n').toStdString();
  EXPECT_EQ(bruno.prompter.defaults.back(), model::Answer::No);
  EXPECT_EQ(bruno.master().asString(fv::NomeCliente), QStringLiteral("Rossi Mario"));
  const auto stored = owner_->read(key_);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->summary.customer, QStringLiteral("Rossi Mario"));
  EXPECT_EQ(stored->summary.version, bruno.cat().loadedVersion());
  EXPECT_EQ(history->versions().front().action, QStringLiteral("ripristino"));
  EXPECT_EQ(history->versions().front().operatorName, n("bruno"));
}

// The program starts on its catalogue file, whose installation has the same key as the one on
// the server: the rows replaced under the cursor still reach the pages' grids.
TEST_F(TeamSessionTest, AnInstallationOpenedFromTheServerFillsThePagesGrids) {
  Desk anna;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  anna.open(QStringLiteral("Rossi Mario"));
  auto* users = anna.main().findChild<QTableView*>(QStringLiteral("DBGridUtenti"));
  ASSERT_NE(users, nullptr);
  EXPECT_GT(anna.ws->dm()[model::Ds::Utenti].recordCount(), 0);
  EXPECT_EQ(users->model()->rowCount(), anna.ws->dm()[model::Ds::Utenti].recordCount());
}

// On a site laptop's screen the status bar names the operator and the profile in full, however
// long the server's address beside them.
TEST_F(TeamSessionTest, TheStatusBarNamesTheOperatorInFull) {
  Desk capo;
  ASSERT_TRUE(capo.start(at("capo"), {as("capo")}));
  capo.open(QStringLiteral("Rossi Mario"));
  capo.main().setWorkingFileText(address_ + QStringLiteral("&application_name=") +
                                 QString(120, QLatin1Char('x')));
  capo.main().resize(1000, 700);
  QApplication::processEvents();
  auto* who = capo.main().findChild<QLabel*>(QStringLiteral("StatusOperatore"));
  ASSERT_NE(who, nullptr);
  EXPECT_TRUE(who->text().contains(QStringLiteral("Amministratore"))) << who->text().toStdString();
  EXPECT_GE(who->width(), who->sizeHint().width());
  EXPECT_LE(who->geometry().right(), capo.main().statusBar()->width());
}

// The log-in asked again after a refusal (as the program asks it: the refusal set before the
// dialog is shown) is as big as its contents, the whole refusal in it, no bigger.
TEST_F(TeamSessionTest, TheLogInAskedAgainIsSizedToTheRefusal) {
  std::unique_ptr<model::CatalogueStore> wrong = model::makeCatalogueStore(
      model::storeAddressWithUser(address_, n("anna")), nullptr, QStringLiteral("sbagliata"));
  ASSERT_TRUE(wrong);
  ASSERT_FALSE(wrong->open(false));
  gui::catalogue::LoginDialog dialog(address_, n("anna"));
  dialog.setRefusal(wrong->error());
  dialog.show();
  QApplication::processEvents();
  auto* refusal = dialog.findChild<QLabel*>(QStringLiteral("LabelRifiuto"));
  ASSERT_NE(refusal, nullptr);
  EXPECT_TRUE(refusal->isVisible());
  EXPECT_GE(refusal->height(), refusal->heightForWidth(refusal->width()));
  EXPECT_LE(dialog.height(), dialog.heightForWidth(dialog.width()) + 8);
}

TEST_F(TeamSessionTest, ConsultazioneReadsWithoutCodesAndEditsNothing) {
  {
    // A second version, so there is an older one to restore.
    qint64 version = 0;
    model::DataModule dm;
    dm.masterRows().insert(owner_->load(key_, &version));
    dm.master().first();
    dm.master().setString(fv::TelTelegestione, QStringLiteral("051 123"));
    dm.master().post();
    ASSERT_TRUE(owner_->save(key_, *dm.master().currentRow(), version, &version))
        << owner_->error().toStdString();
  }
  Desk guest;
  ASSERT_TRUE(guest.start(at("ospite"), {as("ospite")}));
  EXPECT_FALSE(guest.cat().newButton()->isEnabledTo(&guest.cat()));
  EXPECT_FALSE(guest.cat().deleteButton()->isEnabledTo(&guest.cat()));
  guest.open(QStringLiteral("Rossi Mario"));
  EXPECT_TRUE(guest.main().readOnly());
  EXPECT_EQ(guest.master().asString(fv::PswTeleGestione), QString());
  // Its history from the catalogue window's "Storico": listed, but nothing to restore.
  emit guest.main().catalogueRequested();
  QTest::mouseClick(guest.cat().historyButton(), Qt::LeftButton);
  gui::catalogue::HistoryWindow* history = guest.ws->historyWindow();
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(history->versions().size(), 2);
  history->selectVersions({history->versions().back().version});
  EXPECT_FALSE(history->restoreButton()->isEnabled());
  EXPECT_EQ(guest.ws->operatorsWindow(), nullptr);
  EXPECT_EQ(guest.ws->showOperators(), nullptr);
  // Nobody holds it for a reader.
  EXPECT_FALSE(owner_->team()->holder(key_).has_value());
}

TEST_F(TeamSessionTest, TheOperatorsWindowMakesAnOperatorWhoCanThenLogIn) {
  Desk boss;
  ASSERT_TRUE(boss.start(at("capo"), {as("capo")}));
  gui::catalogue::OperatorsWindow* window = boss.ws->showOperators();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(boss.main().findAction(QStringLiteral("ActionOperatori")), nullptr);
  QStringList names;
  for (const model::OperatorInfo& o : window->operators()) names << o.name;
  for (const char* name : {"anna", "bruno", "capo", "ospite"})
    EXPECT_TRUE(names.contains(n(name))) << name;

  // Two different passwords are refused before the server is asked; then the operator is made.
  const QString hers = QStringLiteral("Nuova-Tecnica-7");
  QList<gui::catalogue::OperatorEntry> answers{
      {n("carla"), OperatorProfile::Tecnico, hers, QStringLiteral("altra")},
      {n("carla"), OperatorProfile::Tecnico, hers, hers}};
  window->askNewOperator = [&answers]() -> std::optional<gui::catalogue::OperatorEntry> {
    return answers.takeFirst();
  };
  QTest::mouseClick(window->addButton(), Qt::LeftButton);
  EXPECT_EQ(boss.prompter.warnings.size(), 1);
  QTest::mouseClick(window->addButton(), Qt::LeftButton);
  EXPECT_EQ(window->currentName(), n("carla"));
  EXPECT_EQ(window->grid()->item(window->grid()->currentRow(), 1)->text(),
            model::shownProfileName(OperatorProfile::Tecnico));

  Desk carla;
  ASSERT_TRUE(carla.start(at("carla"), {as("carla", hers)}))
      << carla.prompter.warnings.join('\n').toStdString();
  ASSERT_NE(carla.ws->team(), nullptr);
  EXPECT_EQ(carla.ws->team()->profile(), OperatorProfile::Tecnico);
  EXPECT_EQ(carla.refusals.size(), 1);

  // A new password and another profile: she logs in with the new one, as Consultazione.
  const QString renewed = QStringLiteral("Ancora-Nuova-8");
  window->selectOperator(n("carla"));
  window->askPassword = [&](const QString&) -> std::optional<gui::catalogue::OperatorEntry> {
    return gui::catalogue::OperatorEntry{QString(), OperatorProfile::Tecnico, renewed, renewed};
  };
  window->askProfile = [](const QString&, OperatorProfile) -> std::optional<OperatorProfile> {
    return OperatorProfile::Consultazione;
  };
  QTest::mouseClick(window->passwordButton(), Qt::LeftButton);
  QTest::mouseClick(window->profileButton(), Qt::LeftButton);
  EXPECT_EQ(window->grid()->item(window->grid()->currentRow(), 1)->text(),
            model::shownProfileName(OperatorProfile::Consultazione));
  Desk renewedCarla;
  ASSERT_TRUE(renewedCarla.start(at("carla"), {as("carla", hers), as("carla", renewed)}));
  EXPECT_EQ(renewedCarla.refusals.size(), 2);
  ASSERT_NE(renewedCarla.ws->team(), nullptr);
  EXPECT_EQ(renewedCarla.ws->team()->profile(), OperatorProfile::Consultazione);

  // Removing asks first, No by default; answered No, she stays.
  boss.prompter.answerYes = false;
  window->selectOperator(n("carla"));
  QTest::mouseClick(window->removeButton(), Qt::LeftButton);
  EXPECT_EQ(boss.prompter.defaults.back(), model::Answer::No);
  EXPECT_EQ(window->currentName(), n("carla"));
}

// Renames the first installation of the catalogue file `path`.
void renameInFile(const QString& path, const QString& customer) {
  model::DataModule file;
  QString error;
  ASSERT_TRUE(model::loadCatalogueFile(file, path, &error)) << error.toStdString();
  file.master().first();
  file.master().setString(fv::NomeCliente, customer);
  file.master().post();
  ASSERT_TRUE(model::saveCatalogueFile(file, path, &error)) << error.toStdString();
}

TEST_F(TeamSessionTest, OpeningAnotherInstallationChecksInTheOneBefore) {
  qint64 second = 0;
  {
    model::DataModule dm;
    model::addInstallation(dm, 2);
    dm.master().setString(fv::NomeCliente, QStringLiteral("Bianchi Srl"));
    dm.master().post();
    ASSERT_TRUE(owner_->create(*dm.master().currentRow(), &second, nullptr));
  }
  Desk anna;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  anna.open(QStringLiteral("Rossi Mario"));
  EXPECT_EQ(owner_->team()->holder(key_).value_or(model::CheckOut{}).operatorName, n("anna"));
  anna.open(QStringLiteral("Bianchi Srl"));
  EXPECT_FALSE(owner_->team()->holder(key_).has_value());
  EXPECT_EQ(owner_->team()->holder(second).value_or(model::CheckOut{}).operatorName, n("anna"));
  EXPECT_TRUE(anna.ws->exitRoutine());
  EXPECT_FALSE(owner_->team()->holder(second).has_value());
}

TEST_F(TeamSessionTest, TakenOffSiteItStaysHeldAndComesBackAsANewVersion) {
  Desk anna;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  anna.open(QStringLiteral("Rossi Mario"));
  const QString file = QDir(anna.dir.path()).filePath(QStringLiteral("cantiere.cds"));
  ASSERT_TRUE(anna.ws->takeOffSite(file)) << anna.prompter.warnings.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo::exists(file));
  // Held out of the office: read-only here, and not let go at the program's end.
  EXPECT_TRUE(anna.main().readOnly());
  EXPECT_TRUE(anna.ws->exitRoutine());
  std::optional<model::CheckOut> held = owner_->team()->holder(key_);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->offSite);
  EXPECT_EQ(held->operatorName, n("anna"));

  // Edited on the laptop and brought back the next day: the newest version, hers to edit.
  renameInFile(file, QStringLiteral("Rossi Mario (cantiere)"));
  Desk again;
  ASSERT_TRUE(again.start(at("anna"), {as("anna")}));
  again.open(QStringLiteral("Rossi Mario"));
  EXPECT_TRUE(again.main().readOnly());
  ASSERT_TRUE(again.ws->bringBack(file)) << again.prompter.warnings.join('\n').toStdString();
  EXPECT_EQ(owner_->read(key_)->summary.customer, QStringLiteral("Rossi Mario (cantiere)"));
  EXPECT_EQ(again.master().asString(fv::NomeCliente), QStringLiteral("Rossi Mario (cantiere)"));
  EXPECT_FALSE(again.main().readOnly());
  held = owner_->team()->holder(key_);
  EXPECT_TRUE(!held || !held->offSite);
  const auto versions = owner_->team()->history(key_);
  ASSERT_TRUE(versions && !versions->isEmpty());
  EXPECT_EQ(versions->front().action, QStringLiteral("rientro"));
}

TEST_F(TeamSessionTest, BroughtBackOverAChangedOfficeCopyIsRefusedWithTheDifferences) {
  Desk anna;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  anna.open(QStringLiteral("Rossi Mario"));
  const QString file = QDir(anna.dir.path()).filePath(QStringLiteral("cantiere.cds"));
  ASSERT_TRUE(anna.ws->takeOffSite(file));
  renameInFile(file, QStringLiteral("Rossi Mario (cantiere)"));
  // Meanwhile the office copy changes (the holder's own log-in elsewhere may save it).
  {
    QString why;
    auto elsewhere = model::makeCatalogueStore(at("anna"), &why, kPassword);
    ASSERT_TRUE(elsewhere && elsewhere->open(false)) << why.toStdString();
    qint64 version = 0;
    engine::RowPtr row = elsewhere->load(key_, &version);
    ASSERT_TRUE(row);
    model::DataModule dm;
    dm.masterRows().insert(std::move(row));
    dm.master().first();
    dm.master().setString(fv::NomeCliente, QStringLiteral("Rossi Mario (ufficio)"));
    dm.master().post();
    ASSERT_TRUE(elsewhere->save(key_, *dm.master().currentRow(), version, &version))
        << elsewhere->error().toStdString();
  }
  EXPECT_FALSE(anna.ws->bringBack(file));
  ASSERT_EQ(anna.prompter.warnings.size(), 1);
  auto* differences = anna.main().findChild<gui::transfer::DifferenceWindow*>();
  ASSERT_NE(differences, nullptr);
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario (ufficio)")));
  EXPECT_TRUE(differences->csv().contains(QLatin1String("Rossi Mario (cantiere)")));
  EXPECT_EQ(owner_->read(key_)->summary.customer, QStringLiteral("Rossi Mario (ufficio)"));
  EXPECT_TRUE(owner_->team()->holder(key_)->offSite);
}

TEST_F(TeamSessionTest, AnAdministratorUnlocksAndTheWorkWithThePanelLandsInTheAudit) {
  Desk anna, boss;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}));
  anna.open(QStringLiteral("Rossi Mario"));
  // What the window reports at the end of a receive and of a comparison.
  using Work = gui::editor::MainWindow::PanelWork;
  emit anna.main().panelWorkEnded(Work::Receive, {QStringLiteral("tutto")}, true,
                                  QStringLiteral("riuscito"));
  emit anna.main().panelWorkEnded(Work::Compare, {}, false, QStringLiteral("non riuscito"));
  const auto audit = owner_->team()->audit(key_);
  ASSERT_TRUE(audit);
  QStringList actions;
  for (const model::AuditEntry& e : *audit) actions << e.action;
  ASSERT_GE(actions.size(), 2);
  EXPECT_EQ(actions.mid(0, 2),
            (QStringList{QStringLiteral("confronto"), QStringLiteral("ricezione")}));
  EXPECT_EQ(audit->at(1).operatorName, n("anna"));
  EXPECT_EQ(audit->at(1).details.value(QStringLiteral("pagine")).toArray().first().toString(),
            QStringLiteral("tutto"));
  EXPECT_TRUE(actions.contains(QStringLiteral("blocco")));

  // "Sblocca" for the Amministratore only; asked first, No by default.
  ASSERT_TRUE(boss.start(at("capo"), {as("capo")}));
  EXPECT_FALSE(anna.cat().unlockButton()->isVisibleTo(&anna.cat()));
  ASSERT_TRUE(boss.cat().unlockButton()->isVisibleTo(&boss.cat()));
  boss.cat().grid()->setCurrentIndex(boss.cat().gridModel()->index(0, 0));
  boss.prompter.answerYes = false;
  QTest::mouseClick(boss.cat().unlockButton(), Qt::LeftButton);
  EXPECT_EQ(boss.prompter.defaults.back(), model::Answer::No);
  EXPECT_TRUE(owner_->team()->holder(key_).has_value());
  boss.prompter.answerYes = true;
  QTest::mouseClick(boss.cat().unlockButton(), Qt::LeftButton);
  EXPECT_TRUE(boss.prompter.warnings.isEmpty()) << boss.prompter.warnings.join('\n').toStdString();
  EXPECT_FALSE(owner_->team()->holder(key_).has_value());
}

TEST_F(TeamSessionTest, AReceiveFromThePanelIsInTheAuditAndAReadOnlyCopyReceivesNothing) {
  Desk anna, bruno;
  ASSERT_TRUE(anna.start(at("anna"), {as("anna")}, true));
  ASSERT_TRUE(bruno.start(at("bruno"), {as("bruno")}, true));
  anna.open(QStringLiteral("Rossi Mario"));
  bruno.open(QStringLiteral("Rossi Mario"));
  ASSERT_TRUE(bruno.main().readOnly());
  for (Desk* desk : {&anna, &bruno}) {
    desk->main().connectionDialog()->setLinkChoice(QStringLiteral("SIMULATORE"));
    desk->main().connectionDialog()->connectChosenLink();
  }
  // Held by Anna: Bruno's window receives nothing, however asked.
  bruno.main().receiveAll();
  EXPECT_FALSE(bruno.main().checkedTransferRunning());
  anna.main().receiveAll();
  ASSERT_TRUE(QTest::qWaitFor(
      [&anna] {
        return !anna.ws->panelSession()->driver().busy() && !anna.main().checkedTransferRunning() &&
               !anna.main().editingLocked();
      },
      60000));
  const auto audit = owner_->team()->audit(key_);
  ASSERT_TRUE(audit && !audit->isEmpty());
  const model::AuditEntry& last = audit->front();
  EXPECT_EQ(last.action, QStringLiteral("ricezione"));
  EXPECT_EQ(last.operatorName, n("anna"));
  EXPECT_EQ(last.details.value(QStringLiteral("esito")).toString(), QStringLiteral("riuscito"))
      << anna.prompter.warnings.join('\n').toStdString();
  int receives = 0;
  for (const model::AuditEntry& e : *audit) receives += e.action == QLatin1String("ricezione");
  EXPECT_EQ(receives, 1);
}

} // namespace

namespace {

// The pictures of the shared catalogue, drawn as the screenshot run draws them; kept in
// TEAM_SCREENSHOTS_DIR when it is set, to be looked at.
TEST(TeamScreenshots, EveryTeamWindowBecomesAPicture) {
  auto& server = velmora::testing::ThrowawayPostgres::shared();
  if (!server.running()) GTEST_SKIP() << server.skipReason().toStdString();
  QTemporaryDir temp;
  const QString dir = qEnvironmentVariableIsSet("TEAM_SCREENSHOTS_DIR")
                          ? qEnvironmentVariable("TEAM_SCREENSHOTS_DIR")
                          : temp.path();
  QDir().mkpath(dir);
  QStringList written;
  EXPECT_TRUE(app::saveTeamScreenshots(
      dir, server.address(server.createDatabase(QStringLiteral("foto"))), &written));
  for (const char* name :
       {"18-team-login", "18-team-login-refused", "18-team-in-use", "18-team-history",
        "18-team-history-differences", "18-team-operators", "18-team-operator-add"}) {
    const QImage image(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    EXPECT_FALSE(image.isNull()) << name;
  }
}

} // namespace
