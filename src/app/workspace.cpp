#include "workspace.h"

#include "gui/catalogue/catalogue_window.h"
#include "gui/catalogue/history_window.h"
#include "gui/catalogue/login_dialog.h"
#include "gui/catalogue/model_picker.h"
#include "gui/catalogue/operators_window.h"
#include "gui/catalogue/store_dialog.h"

#include "gui/editor/page_builder.h"
#include "gui/eventlog/event_log_view.h"
#include "gui/status/status_view.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogueio.h"
#include "model/edit_history.h"
#include "model/fields.h"
#include "model/jsonimport.h"
#include "model/language.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/settings.h"
#include "model/team_catalogue.h"
#include "programming/config_diff.h"
#include "programming/dispatcher.h"
#include "sim/demo_link.h"
#include "sim/demo_status.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QLockFile>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace velmora::app {

namespace fv = model::f::Velmora;
using gui::catalogue::CatalogueWindow;
using gui::catalogue::ModelPicker;

namespace {

// The demo panel behind the connection list's "SIMULATORE", with a live status that changes
// as it is read, so page 13 is seen alive.
class AnimatedDemoLink final : public link::ForwardingLink {
public:
  explicit AnimatedDemoLink(std::unique_ptr<sim::DemoPanelLink> panel)
      : ForwardingLink(panel.get()), panel_(std::move(panel)), status_(panel_->panel()) {
    status_.advanceOnReads(1500);
  }

private:
  std::unique_ptr<sim::DemoPanelLink> panel_;
  sim::DemoStatusAnimator status_;
};

QString saveFailedText(const QString& path, const QString& error) {
  return Workspace::tr("Impossibile salvare il catalogo\r\n%1\r\n%2")
      .arg(QDir::toNativeSeparators(path), error);
}

// A date and time for the eye: the short form of the language's locale, with the year in full
// (31/12/2026 23:59 in Italian and British English).
QString shownDateTime(const QDateTime& when) {
  QString format = QLocale().dateTimeFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy")))
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return QLocale().toString(when, format);
}

} // namespace

QString catalogueInUseText(const QString& path) {
  // Who holds it, from the lock file's own record.
  QLockFile file(QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock"));
  qint64 pid = 0;
  QString host, program;
  const QString another = Workspace::tr("un altro programma");
  QString who = another;
  if (file.getLockInfo(&pid, &host, &program)) {
    // The process number as the system gives it, without digit grouping.
    const QString name = program.isEmpty() ? another : program;
    who = host.isEmpty()
              ? Workspace::tr("%1 (processo %2)").arg(name, QString::number(pid))
              : Workspace::tr("%1 (processo %2 su %3)").arg(name, QString::number(pid), host);
  }
  return Workspace::tr("Il catalogo\r\n%1\r\nè già aperto da %2.\r\n"
                       "Chiudere l'altro programma e riprovare.")
      .arg(QDir::toNativeSeparators(path), who);
}

Workspace::Workspace(WorkspaceOptions options, model::Prompter& prompter, QObject* parent)
    : QObject(parent), options_(std::move(options)), prompter_(prompter) {
  catalogue_ = std::make_unique<model::Catalogue>(dm_, options_.folder);
  recoveryWriter_.setMaxThreadCount(1);
  recoveryTimer_.setInterval(options_.recoveryMs);
  connect(&recoveryTimer_, &QTimer::timeout, this, [this] { writeRecoveryCopy(); });
  heartbeat_.setInterval(options_.heartbeatMs);
  connect(&heartbeat_, &QTimer::timeout, this, [this] {
    if (model::TeamCatalogue* shared = team()) shared->heartbeat();
  });
}

Workspace::~Workspace() {
  recoveryTimer_.stop();
  heartbeat_.stop();
  delete history_;
  delete operators_;
  recoveryWriter_.waitForDone();
  // Windows first: they refer to the tables.
  catalogueWindow_.reset();
  picker_.reset();
  if (main_) main_->removeEventFilter(this);
  main_.reset();
  session_.reset(); // the links go once nothing drives them
}

QString Workspace::settingsPath() const {
  return catalogue_->settingsPath();
}

QString Workspace::recoveryPath(const QString& catalogue) {
  return catalogue + QStringLiteral(".recovery");
}

bool Workspace::lockCatalogue(const QString& path) {
  const QString wanted = QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock");
  if (lock_ && lock_->isLocked() && lock_->lockFilePath() == wanted) return true;
  auto next = std::make_unique<model::CatalogueLock>(path);
  if (!next->lock()) {
    prompter_.warning(next->inUse() ? catalogueInUseText(path) : next->error());
    return false;
  }
  // An abandoned lock that was taken over is said, so a file that disappeared is explained.
  for (const QString& line : next->takenOverForWindow()) prompter_.information(line);
  lock_ = std::move(next); // the previous lock is released here
  return true;
}

bool Workspace::adoptImport(const QString& chosen) {
  // The file that becomes the working file: the copy in the folder when one can be made there,
  // else the chosen file itself.
  const QString absolute = QFileInfo(chosen).absoluteFilePath();
  const QString inFolder =
      QFileInfo(QDir(options_.folder).filePath(QFileInfo(chosen).fileName())).absoluteFilePath();
  const QString working =
      (inFolder != absolute && !QFileInfo::exists(inFolder)) ? inFolder : absolute;
  if (QFileInfo(working).absoluteFilePath() ==
      QFileInfo(catalogue_->workingPath()).absoluteFilePath())
    return true;
  // Another program working on that file must let go of it first.
  model::CatalogueLock probe(working);
  if (!probe.lock()) {
    if (probe.inUse()) {
      prompter_.warning(catalogueInUseText(working));
      return false;
    }
  }
  return true;
}

QStringList Workspace::loadingSteps() {
  return {tr("CATALOGO"), tr("FINESTRE"), tr("PAGINE"), tr("ANAGRAFICA")};
}

void Workspace::step(int index) {
  if (options_.progress) options_.progress(index);
}

bool Workspace::start() {
  step(0);
  // The lock is taken before the file is read, so two programs never both load and save it.
  QString stored, storeAddress;
  {
    model::SettingsFile ini(settingsPath());
    stored = ini.databasePath();
    storeAddress = ini.storeAddress();
  }
  // A database store: the installations stay in it and are read one at a time; every save is
  // checked against the version read, so no catalogue-wide lock is taken.
  if (!storeAddress.isEmpty()) openStore(storeAddress);
  if (!store_) {
    if (!stored.isEmpty() && QFileInfo::exists(stored) && !lockCatalogue(stored)) return false;

    QStringList messages;
    const bool opened = catalogue_->openAtStartup(&messages);
    for (const QString& m : messages) prompter_.information(m);
    if (!opened) {
      prompter_.warning(tr("Impossibile creare il file di lavoro in %1")
                            .arg(QDir::toNativeSeparators(options_.folder)));
      return false;
    }
    if (!lockCatalogue(catalogue_->workingPath())) return false;
  }
  model::installRules(dm_, prompter_);

  step(1);
  session_ =
      std::make_unique<session::PanelSession>(dm_, session::PanelSession::Waits::OnLinkThread);
  main_ = std::make_unique<gui::editor::MainWindow>(dm_, *session_);
  main_->setPrompter(&prompter_);
  step(2);
  gui::editor::buildPages(*main_);
  gui::eventlog::installEventLogView(*main_, prompter_);
  gui::editor::MainWindow* window = main_.get();
  // The status view scrolls inside page 13 rather than making the whole window as large as it.
  QWidget* page13 = main_->page(gui::editor::MainWindow::kPageTest);
  if (!page13->layout()) new QVBoxLayout(page13);
  auto* scroll = new QScrollArea(page13);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  page13->layout()->addWidget(scroll);
  scroll->setWidget(new QWidget(scroll));
  gui::status::StatusView* statusView = gui::status::installStatusView(
      scroll->widget(), dm_, [window](const QString& name, QTabWidget* tabs, QWidget* page) {
        window->elements().addTab(name, tabs, page);
      });
  main_->setStatusSink(statusView); // every completed status read updates page 13
  if (options_.demo) {
    // Demo mode: "SIMULATORE" in the connection list, a panel of the open installation's model
    // with its remote-management code, whose live status changes from read to read.
    main_->setDemoMode(true);
    session_->setSimulatorFactory([this](int model) {
      const QString code = dm_.master().currentRow()
                               ? dm_.master().asString(model::f::Velmora::PswTeleGestione)
                               : QString();
      return std::make_unique<AnimatedDemoLink>(
          std::make_unique<sim::DemoPanelLink>(model, programming::logInPayload(code)));
    });
  }
  main_->setDocument(this);
  step(3);
  picker_ = std::make_unique<ModelPicker>();
  catalogueWindow_ =
      std::make_unique<CatalogueWindow>(dm_, *catalogue_, *main_, *picker_, prompter_);
  picker_->setWindowTitle(QString());
  catalogueWindow_->beforeImport = [this](const QString& chosen) { return adoptImport(chosen); };
  connect(catalogueWindow_.get(), &CatalogueWindow::workingPathChanged, this,
          [this](const QString& path) {
            // The new working file's lock replaces the old one; adoptImport checked it is free.
            if (!lockCatalogue(path)) lock_.reset();
            main_->setWorkingFileText(path);
          });
  connect(catalogueWindow_.get(), &CatalogueWindow::catalogueReplaced, this,
          &Workspace::catalogueReplaced);
  connect(catalogueWindow_.get(), &CatalogueWindow::installationOpened, this, [this] {
    main_->history().reset();
    updateTeamActions();
  });
  if (store_) {
    catalogueWindow_->setStore(store_.get());
    // The one installation in the tables is saved before another takes its place.
    catalogueWindow_->beforeReplacing = [this] { return !main_->modified() || main_->save(); };
  }
  if (model::TeamCatalogue* shared = team()) {
    // Who works here, for as long as the program runs.
    main_->setOperatorText(
        tr("Operatore: %1 (%2)")
            .arg(shared->operatorName(), model::shownProfileName(shared->profile())));
    // An installation held by another operator (or a Consultazione log-in) takes no edits.
    connect(catalogueWindow_.get(), &CatalogueWindow::accessChanged, this, [this] {
      main_->setReadOnly(catalogueWindow_->readOnlyReason());
      updateTeamActions();
    });
    connect(catalogueWindow_.get(), &CatalogueWindow::historyRequested, this,
            [this](qint64 key) { showHistory(key); });
    connect(main_.get(), &gui::editor::MainWindow::panelWorkEnded, this,
            &Workspace::reportPanelWork);
    heartbeat_.start();
  }

  // The main window's placement and the connection time-out from the settings file.
  {
    model::SettingsFile ini(settingsPath());
    main_->applyPlacement(ini.placement());
    if (ini.timeout() > 0) main_->connectionDialog()->setTimeoutMs(ini.timeout());
    main_->setVerifyTransfers(ini.verifyTransfers());
  }
  addLanguageMenu();
  addTeamMenu();
  main_->installEventFilter(this);
  connect(main_.get(), &gui::editor::MainWindow::catalogueRequested, catalogueWindow_.get(),
          [this] {
            picker_->setWindowTitle(main_->windowTitle());
            catalogueWindow_->showCatalogue();
          });
  connect(catalogueWindow_.get(), &CatalogueWindow::exitRequested, this,
          [this] { main_->close(); });
  connect(catalogueWindow_.get(), &CatalogueWindow::storeRequested, this,
          [this] { showStoreDialog(catalogueWindow_.get()); });
  // A receive brings a whole configuration in: its recovery copy is written at once.
  connect(main_.get(), &gui::editor::MainWindow::receiveFinished, this,
          [this] { writeRecoveryCopy(); });
  connect(main_.get(), &gui::editor::MainWindow::saved, this, [this] { removeRecoveryCopy(); });

  step(int(loadingSteps().size()));
  main_->setVisible(!dm_.master().isEmpty());
  main_->setWorkingFileText(store_ ? store_->address() : catalogue_->workingPath());
  main_->markSaved();
  picker_->setWindowTitle(main_->windowTitle());
  catalogueWindow_->showCatalogue();
  offerRecovery();
  recoveryTimer_.start();
  return true;
}

// ---- Language

void Workspace::addLanguageMenu() {
  auto* programMenu = main_->findChild<QMenu*>(QStringLiteral("MenuProgramma"));
  if (!programMenu) return;
  programMenu->addSeparator();
  QAction* storeAction = programMenu->addAction(tr("&Archivio installazioni…"));
  storeAction->setObjectName(QStringLiteral("ActionArchivio"));
  connect(storeAction, &QAction::triggered, this, [this] { showStoreDialog(main_.get()); });
  QMenu* menu = programMenu->addMenu(tr("&Lingua"));
  menu->setObjectName(QStringLiteral("MenuLingua"));
  auto* choices = new QActionGroup(menu);
  choices->setExclusive(true);
  QString chosen;
  {
    model::SettingsFile ini(settingsPath());
    chosen = ini.language();
  }
  // No setting: the language the program speaks now (the system's) is the one ticked.
  if (!model::availableLanguages().contains(chosen)) chosen = model::currentLanguage();
  // Each language named in itself, so it can be found whatever the program speaks.
  const struct {
    const char* code;
    const char* objectName;
    const char* name;
  } languages[] = {{"it", "ActionLinguaItaliano", QT_TR_NOOP("Italiano")},
                   {"en", "ActionLinguaEnglish", QT_TR_NOOP("English")}};
  for (const auto& l : languages) {
    const QString code = QString::fromLatin1(l.code);
    QAction* action = menu->addAction(tr(l.name));
    action->setObjectName(QString::fromLatin1(l.objectName));
    action->setCheckable(true);
    action->setChecked(code == chosen);
    choices->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
  }
}

void Workspace::showStoreDialog(QWidget* parent) {
  QString current;
  {
    model::SettingsFile ini(settingsPath());
    current = ini.storeAddress();
  }
  gui::catalogue::StoreDialog dialog(current, parent);
  if (dialog.exec() == QDialog::Accepted) chooseStore(dialog.address());
}

bool Workspace::chooseStore(const QString& address) {
  // Only the address without its password is kept.
  const model::StoreAddress parsed = model::parseStoreAddress(address);
  const QString kept =
      address.trimmed().isEmpty() || parsed.kind == model::CatalogueStore::Kind::File
          ? QString()
          : parsed.display;
  model::SettingsFile ini(settingsPath());
  if (!ini.setStoreAddress(kept) && !ini.error().isEmpty()) {
    prompter_.warning(ini.error());
    return false;
  }
  // The open installation and its unsaved changes stay where they are until the program ends.
  prompter_.information(tr("L'archivio scelto sarà usato dal prossimo avvio del programma."));
  return true;
}

std::optional<OperatorLogIn> Workspace::askLogIn(const QString& address, const QString& name,
                                                 const QString& refusal) {
  if (options_.logIn) return options_.logIn(address, name, refusal);
  gui::catalogue::LoginDialog dialog(address, name);
  if (!refusal.isEmpty()) dialog.setRefusal(refusal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return OperatorLogIn{dialog.operatorName(), dialog.password()};
}

bool Workspace::openStore(const QString& address) {
  QString why;
  std::unique_ptr<model::CatalogueStore> store;
  bool opened = false;
  const model::StoreAddress parsed = model::parseStoreAddress(address);
  if (parsed.kind == model::CatalogueStore::Kind::Postgres && parsed.error.isEmpty()) {
    // The shared catalogue: the operator logs in with the server's own name and password,
    // asked again with the server's refusal until it lets them in or they give up. The
    // password goes to the server once and is kept nowhere.
    QString name = parsed.user, refusal;
    // The operator the address names may log in without being asked when the server lets them
    // (libpq's password file, PGPASSFILE or ~/.pgpass); otherwise the dialog asks.
    if (!name.isEmpty()) {
      store = model::makeCatalogueStore(address, &why);
      opened = store && store->open(true);
    }
    while (!opened) {
      // The server shown without a user: who logs in is the dialog's "Operatore".
      std::optional<OperatorLogIn> given =
          askLogIn(model::storeAddressWithUser(parsed.display, QString()), name, refusal);
      if (!given) {
        why = tr("accesso annullato");
        store.reset();
        break;
      }
      name = given->name;
      store = model::makeCatalogueStore(model::storeAddressWithUser(address, name), &why,
                                        given->password);
      given->password.fill(QLatin1Char(' '));
      opened = store && store->open(true);
      if (!opened) refusal = store ? store->error() : why;
    }
    if (opened) {
      // The operator is offered again at the next start: kept as the address's user.
      const QString kept =
          model::parseStoreAddress(model::storeAddressWithUser(parsed.display, name)).display;
      model::SettingsFile ini(settingsPath());
      if (ini.storeAddress() != kept) ini.setStoreAddress(kept);
    }
  } else {
    store = model::makeCatalogueStore(address, &why);
    opened = store && store->open(true);
  }
  if (!opened) {
    prompter_.warning(tr("L'archivio installazioni\r\n%1\r\nnon può essere aperto: %2\r\n"
                         "Si usa il file del catalogo.")
                          .arg(address, store ? store->error() : why));
    return false;
  }
  store_ = std::move(store);
  if (model::TeamCatalogue* team = store_->team()) {
    // The audit trail keeps the field-level differences of every save.
    team->setDiffer(&programming::packetDifferences);
  }
  return true;
}

void Workspace::chooseLanguage(const QString& language) {
  model::SettingsFile ini(settingsPath());
  if (!ini.setLanguage(language) && !ini.error().isEmpty()) {
    prompter_.warning(ini.error());
    return;
  }
  prompter_.information(tr("La lingua scelta sarà usata dal prossimo avvio del programma."));
}

// ---- The main window's document

QString Workspace::path() const {
  return store_ ? store_->address() : catalogue_->workingPath();
}

QString Workspace::documentPath() const {
  if (!store_) return catalogue_->workingPath();
  if (store_->kind() == model::CatalogueStore::Kind::Sqlite) return store_->address();
  return QDir(options_.folder).filePath(QStringLiteral("archivio-postgresql"));
}

bool Workspace::saveToStore(QString* error) {
  const qint64 key = catalogueWindow_->loadedKey();
  // Nothing changed since it was read or saved: a write would only make a new version that
  // refuses the saves of whoever else has it open.
  if (key == 0 || !dm_.master().currentRow() || !main_->modified()) return true;
  qint64 version = 0;
  if (store_->save(key, *dm_.master().currentRow(), catalogueWindow_->loadedVersion(), &version)) {
    catalogueWindow_->setLoadedVersion(version);
    catalogueWindow_->relist();
    return true;
  }
  if (store_->failure().kind == model::StoreFailure::Kind::Conflict) return resolveConflict(error);
  if (error) *error = saveFailedText(store_->address(), store_->error());
  return false;
}

bool Workspace::resolveConflict(QString* error) {
  const model::StoreFailure conflict = store_->failure();
  const qint64 key = catalogueWindow_->loadedKey();
  const engine::Row& mine = *dm_.master().currentRow();
  const QString who = conflict.who.isEmpty() ? tr("un altro utente") : conflict.who;
  const QString when = conflict.when.isValid() ? shownDateTime(conflict.when.toLocalTime())
                                               : tr("(ora sconosciuta)");
  const QString customer = dm_.master().asString(fv::NomeCliente);
  const QString kept = tr("Le modifiche non sono state salvate: restano nella finestra.");
  if (conflict.version < 0) {
    // Deleted meanwhile: these edits can only come back as a new installation.
    if (!prompter_.ask(tr("La configurazione di \"%1\" è stata eliminata da %2 il %3 dopo che "
                          "l'hai aperta.\r\nSalvare le tue modifiche come nuova configurazione?")
                           .arg(customer, who, when),
                       model::Answer::Yes)) {
      if (error) *error = kept;
      return false;
    }
    qint64 newKey = 0, version = 0;
    if (!store_->create(mine, &newKey, &version)) {
      if (error) *error = saveFailedText(store_->address(), store_->error());
      return false;
    }
    catalogueWindow_->loadInstallation(newKey);
    return true;
  }
  prompter_.warning(tr("La configurazione di \"%1\" è stata salvata da %2 il %3 dopo che l'hai "
                       "aperta.\r\nLe tue modifiche non sono state salvate e restano nella "
                       "finestra.")
                        .arg(customer, who, when));
  // What these edits change against what the store holds now.
  qint64 storedVersion = conflict.version;
  if (engine::RowPtr stored = store_->load(key, &storedVersion)) {
    gui::transfer::DifferenceWindow* list = main_->showDifferences(
        programming::diffInstallations(*stored, mine, programming::DiffOptions{true}));
    list->setSides(tr("Modifiche in conflitto con %1").arg(who), tr("Valore salvato"),
                   tr("Valore in questa finestra"));
    list->setPageTransfersShown(false);
  }
  if (prompter_.ask(tr("Salvare le tue modifiche come nuova versione, al posto di quella "
                       "salvata da %1?")
                        .arg(who),
                    model::Answer::No)) {
    qint64 version = 0;
    if (store_->save(key, mine, storedVersion, &version)) {
      catalogueWindow_->setLoadedVersion(version);
      catalogueWindow_->relist();
      return true;
    }
    if (error)
      *error = saveFailedText(store_->address(), store_->error()) + QStringLiteral("\r\n") + kept;
    return false;
  }
  if (prompter_.ask(tr("Ricaricare la configurazione salvata da %1? Le tue modifiche andranno "
                       "perse.")
                        .arg(who),
                    model::Answer::No)) {
    QString why;
    if (!reloadFromStore(&why)) {
      if (error) *error = why + QStringLiteral("\r\n") + kept;
      return false;
    }
    if (error) *error = tr("Ricaricata la configurazione salvata da %1.").arg(who);
    return false;
  }
  if (error) *error = kept;
  return false;
}

bool Workspace::reloadFromStore(QString* error) {
  const qint64 key = catalogueWindow_->loadedKey();
  if (key == 0) return true;
  const bool shown = main_->isVisible();
  if (!catalogueWindow_->loadInstallation(key)) {
    if (error) *error = store_->error();
    return false;
  }
  removeRecoveryCopy();
  main_->markSaved();
  main_->history().reset();
  if (shown) catalogueWindow_->openInstallation();
  return true;
}

bool Workspace::save(QString* error) {
  if (store_) return saveToStore(error);
  QString reason;
  if (catalogue_->save(&reason)) return true;
  if (error) *error = saveFailedText(catalogue_->workingPath(), reason);
  return false;
}

bool Workspace::revert(QString* error) {
  if (store_) return reloadFromStore(error);
  const QString path = catalogue_->workingPath();
  const int id = dm_.master().currentRow() ? dm_.master().asInt(fv::ID) : -1;
  const int position = dm_.master().recNo();
  dm_.checkBrowseModeAll();
  model::DataModule fresh;
  if (!model::loadCatalogueFile(fresh, path, error)) return false;
  dm_.replaceMasterRows(fresh.masterRows());
  // The installation that was open, by its number (by its place when numbers repeat).
  const QList<int> at = model::installationPositions(dm_, id);
  dm_.master().setRecNo(at.size() == 1 ? at.front() : position);
  removeRecoveryCopy();
  catalogueWindow_->refresh();
  if (main_->isVisible() && dm_.master().currentRow()) catalogueWindow_->openInstallation();
  return true;
}

void Workspace::catalogueReplaced() {
  // Another catalogue (imported, or a new empty one): nothing of it is unsaved, and the copy
  // of an installation of the one before means nothing now.
  main_->markSaved();
  main_->history().reset();
  removeRecoveryCopy();
}

// ---- Recovery copy

bool Workspace::writeRecoveryCopy() {
  if (!main_ || !main_->modified() || dm_.writeCount() == recoveryWrites_) return false;
  engine::RowPtr copy = dm_.copyCurrentInstallation();
  if (!copy) return false;
  recoveryWrites_ = dm_.writeCount();
  const QString path = recoveryPath(documentPath());
  // The copy shares nothing writable with the tables: it is written on the writer's thread
  // while the installer goes on editing.
  auto* copyRow = copy.release();
  recoveryWriter_.start([this, copyRow, path] {
    model::DataModule one;
    one.masterRows().insert(engine::RowPtr(copyRow));
    QString error;
    const bool ok = model::saveCatalogueFile(one, path, &error);
    // It holds the panel's codes: readable by the user alone.
    if (ok) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QMetaObject::invokeMethod(
        this, [this, path, ok, error] { emit recoveryWritten(ok ? path : QString(), error); },
        Qt::QueuedConnection);
  });
  return true;
}

void Workspace::waitForRecoveryWrites() {
  recoveryWriter_.waitForDone();
}

void Workspace::removeRecoveryCopy() {
  recoveryWrites_ = dm_.writeCount();
  const QString path = recoveryPath(documentPath());
  // After any write still under way, so no copy comes back once it is gone.
  recoveryWriter_.start([path] { QFile::remove(path); });
}

void Workspace::offerRecovery() {
  const QString path = recoveryPath(documentPath());
  if (!QFileInfo::exists(path)) return;
  model::DataModule copy;
  QString error;
  if (!model::loadCatalogueFile(copy, path, &error) || copy.master().isEmpty()) {
    prompter_.warning(tr("La copia di ripristino\r\n%1\r\nnon può essere letta: %2")
                          .arg(QDir::toNativeSeparators(path), error));
    return;
  }
  copy.master().first();
  const engine::Row& recovered = *copy.master().currentRow();
  const QString customer = copy.master().asString(fv::NomeCliente);
  const QString when = shownDateTime(QFileInfo(path).lastModified());
  if (!prompter_.question(
          tr("Ripristina le modifiche non salvate di %1 del %2?").arg(customer, when))) {
    QFile::remove(path);
    return;
  }
  // The installation the copy was made of, by its number; a copy of one that is no longer in
  // the catalogue comes back as a new installation.
  const int id = copy.master().asInt(fv::ID);
  const QList<int> at = model::installationPositions(dm_, id);
  std::vector<programming::FieldDifference> differences;
  if (store_) {
    // The store's installation with that number is read and the copy put over it.
    qint64 key = 0;
    if (const auto rows = store_->list())
      for (const model::InstallationSummary& s : *rows)
        if (s.number == id && key == 0) key = s.key;
    qint64 version = 0;
    if (key == 0 && !store_->create(recovered, &key, &version)) {
      prompter_.warning(store_->error());
      return;
    }
    if (!catalogueWindow_->loadInstallation(key)) return;
    differences = programming::diffInstallations(*dm_.master().currentRow(), recovered,
                                                 programming::DiffOptions{true});
    dm_.replaceCurrentInstallation(recovered);
  } else if (at.size() == 1) {
    dm_.master().setRecNo(at.front());
    differences = programming::diffInstallations(*dm_.master().currentRow(), recovered,
                                                 programming::DiffOptions{true});
    dm_.replaceCurrentInstallation(recovered);
  } else {
    model::insertInstallation(dm_, recovered.clone());
  }
  catalogueWindow_->refresh();
  catalogueWindow_->openInstallation();
  main_->history().reset();
  // What the copy brought back, against the catalogue as it was saved.
  gui::transfer::DifferenceWindow* list = main_->showDifferences(std::move(differences));
  list->setSides(tr("Modifiche ripristinate"), tr("Valore salvato"), tr("Valore ripristinato"));
  // Saved against restored: nothing here is the panel's.
  list->setPageTransfersShown(false);
}

// ---- The shared catalogue

model::TeamCatalogue* Workspace::team() const {
  return store_ ? store_->team() : nullptr;
}

void Workspace::addTeamMenu() {
  model::TeamCatalogue* shared = team();
  auto* programMenu = main_->findChild<QMenu*>(QStringLiteral("MenuProgramma"));
  if (!shared || !programMenu) return;
  programMenu->addSeparator();
  historyAction_ = programMenu->addAction(tr("&Storico…"));
  historyAction_->setObjectName(QStringLiteral("ActionStorico"));
  connect(historyAction_, &QAction::triggered, this, [this] { showHistory(); });
  offSiteAction_ = programMenu->addAction(tr("Porta &fuori sede…"));
  offSiteAction_->setObjectName(QStringLiteral("ActionFuoriSede"));
  connect(offSiteAction_, &QAction::triggered, this, [this] {
    const QString path =
        chooseOffSiteFile
            ? chooseOffSiteFile()
            : QFileDialog::getSaveFileName(
                  main_.get(), tr("Porta fuori sede"),
                  QDir(options_.folder)
                      .filePath(
                          QStringLiteral("fuori-sede-%1.cds")
                              .arg(dm_.master().currentRow() ? dm_.master().asInt(fv::ID) : 0)),
                  QStringLiteral("*.cds"));
    if (!path.isEmpty()) takeOffSite(path);
  });
  bringBackAction_ = programMenu->addAction(tr("&Riporta in sede…"));
  bringBackAction_->setObjectName(QStringLiteral("ActionRientro"));
  connect(bringBackAction_, &QAction::triggered, this, [this] {
    const QString path =
        chooseBringBackFile
            ? chooseBringBackFile()
            : QFileDialog::getOpenFileName(main_.get(), tr("Riporta in sede"), options_.folder,
                                           QStringLiteral("*.cds"));
    if (!path.isEmpty()) bringBack(path);
  });
  if (shared->isAdministrator()) {
    operatorsAction_ = programMenu->addAction(tr("&Operatori…"));
    operatorsAction_->setObjectName(QStringLiteral("ActionOperatori"));
    connect(operatorsAction_, &QAction::triggered, this, [this] { showOperators(); });
  }
  updateTeamActions();
}

void Workspace::updateTeamActions() {
  model::TeamCatalogue* shared = team();
  if (!shared || !historyAction_) return;
  const bool loaded = catalogueWindow_ && catalogueWindow_->loadedKey() != 0;
  historyAction_->setEnabled(loaded);
  offSiteAction_->setEnabled(loaded && shared->canEdit() && !catalogueWindow_->loadedReadOnly());
  bringBackAction_->setEnabled(shared->canEdit());
}

QString Workspace::restoreRefusal(qint64 key) {
  model::TeamCatalogue* shared = team();
  if (!shared) return QString();
  if (!shared->canEdit())
    return tr("Il profilo %1 non può ripristinare versioni.")
        .arg(model::shownProfileName(shared->profile()));
  if (key == catalogueWindow_->loadedKey()) return catalogueWindow_->readOnlyReason();
  const std::optional<model::CheckOut> holder = shared->holder(key);
  if (holder && (holder->offSite || !holder->expired) &&
      holder->operatorName != shared->operatorName())
    return model::inUseText(*holder);
  return QString();
}

gui::catalogue::HistoryWindow* Workspace::showHistory(qint64 key) {
  model::TeamCatalogue* shared = team();
  if (key == 0) key = catalogueWindow_->loadedKey();
  if (!shared || key == 0) return nullptr;
  QString customer;
  if (key == catalogueWindow_->loadedKey() && dm_.master().currentRow())
    customer = dm_.master().asString(fv::NomeCliente);
  else if (const auto stored = store_->read(key))
    customer = stored->summary.customer;
  delete history_;
  // Over the window it was asked from: the catalogue stays on top of the main window.
  QWidget* over =
      catalogueWindow_->isVisible() ? static_cast<QWidget*>(catalogueWindow_.get()) : main_.get();
  history_ = new gui::catalogue::HistoryWindow(*shared, key, customer, over);
  history_->setWindowFlag(Qt::Window);
  history_->differenceWindow = [this](std::vector<programming::FieldDifference> list) {
    return main_->showDifferences(std::move(list));
  };
  const QString refusal = restoreRefusal(key);
  history_->setRestoreAllowed(refusal.isEmpty(), refusal);
  connect(history_, &gui::catalogue::HistoryWindow::restoreRequested, this,
          [this, key](qint64 version) { restoreVersion(key, version); });
  history_->show();
  history_->raise();
  history_->activateWindow();
  return history_;
}

bool Workspace::restoreVersion(qint64 key, qint64 version) {
  model::TeamCatalogue* shared = team();
  if (!shared) return false;
  const bool loaded = key == catalogueWindow_->loadedKey();
  QString question = tr("Ripristinare la versione %1 salvandola come nuova versione?").arg(version);
  if (loaded && main_->modified())
    question += QStringLiteral("\r\n") + tr("Le modifiche non salvate andranno perse.");
  if (!prompter_.ask(question, model::Answer::No)) return false;
  qint64 current = 0;
  if (loaded) {
    current = catalogueWindow_->loadedVersion();
  } else if (const auto stored = store_->read(key)) {
    current = stored->summary.version;
  } else {
    prompter_.warning(store_->error());
    return false;
  }
  qint64 restored = 0;
  if (!shared->restoreVersion(key, version, current, &restored)) {
    prompter_.warning(shared->failure().text);
    return false;
  }
  if (loaded) {
    QString why;
    if (!reloadFromStore(&why)) prompter_.warning(why);
  } else {
    catalogueWindow_->relist();
  }
  if (history_ && history_->key() == key) history_->reload();
  main_->statusBar()->showMessage(
      tr("Versione %1 ripristinata come versione %2").arg(version).arg(restored), 10000);
  return true;
}

gui::catalogue::OperatorsWindow* Workspace::showOperators() {
  model::TeamCatalogue* shared = team();
  if (!shared || !shared->isAdministrator()) return nullptr;
  if (!operators_) {
    operators_ = new gui::catalogue::OperatorsWindow(*shared, prompter_, main_.get());
    operators_->setWindowFlag(Qt::Window);
  } else {
    operators_->reload();
  }
  operators_->show();
  operators_->raise();
  operators_->activateWindow();
  return operators_;
}

bool Workspace::takeOffSite(const QString& path) {
  model::TeamCatalogue* shared = team();
  const qint64 key = catalogueWindow_->loadedKey();
  if (!shared || key == 0 || !dm_.master().currentRow()) return false;
  if (catalogueWindow_->loadedReadOnly()) {
    prompter_.warning(catalogueWindow_->readOnlyReason());
    return false;
  }
  // What goes out is what the office holds: the edits are saved first.
  if (main_->modified() && !main_->save()) return false;
  model::DataModule one;
  one.masterRows().insert(dm_.copyCurrentInstallation());
  QString error;
  if (!model::saveCatalogueFile(one, path, &error)) {
    prompter_.warning(
        tr("Impossibile scrivere\r\n%1\r\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
  }
  // It holds the panel's codes: readable by the user alone.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  if (!shared->takeOffSite(key, catalogueWindow_->loadedVersion())) {
    QFile::remove(path);
    prompter_.warning(shared->failure().text);
    return false;
  }
  // Held out of the office: read-only here until it comes back.
  catalogueWindow_->retakeHold();
  prompter_.information(tr("La configurazione è stata portata fuori sede in\r\n%1\r\n"
                           "Resta bloccata a tuo nome finché non viene riportata in sede.")
                            .arg(QDir::toNativeSeparators(path)));
  return true;
}

bool Workspace::bringBack(const QString& path) {
  model::TeamCatalogue* shared = team();
  if (!shared) return false;
  model::DataModule file;
  QString error;
  if (!model::loadCatalogueFile(file, path, &error) || file.master().isEmpty()) {
    prompter_.warning(
        tr("Impossibile leggere\r\n%1\r\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
  }
  file.master().first();
  const engine::Row& brought = *file.master().currentRow();
  const int number = file.master().asInt(fv::ID);
  // The installation this operator took out with that number.
  qint64 key = 0;
  const std::optional<QList<model::CheckOut>> holds = shared->checkOuts();
  if (!holds) {
    prompter_.warning(shared->failure().text);
    return false;
  }
  for (const model::CheckOut& h : *holds)
    if (h.offSite && h.number == number && h.operatorName == shared->operatorName()) key = h.key;
  if (key == 0) {
    prompter_.warning(tr("La configurazione n. %1 non risulta portata fuori sede da %2.")
                          .arg(number)
                          .arg(shared->operatorName()));
    return false;
  }
  const QByteArray packet = model::installationToBytes(brought, &error);
  if (packet.isEmpty()) {
    prompter_.warning(error);
    return false;
  }
  qint64 version = 0;
  if (!shared->bringBack(key, packet, &version)) {
    if (shared->failure().kind != model::StoreFailure::Kind::Conflict) {
      prompter_.warning(shared->failure().text);
      return false;
    }
    prompter_.warning(tr("La configurazione in sede è stata cambiata dopo che è stata portata "
                         "fuori sede: il file non è stato riportato.\r\nLe differenze tra la "
                         "copia in sede e il file sono nella finestra delle differenze."));
    qint64 officeVersion = 0;
    if (engine::RowPtr office = store_->load(key, &officeVersion)) {
      gui::transfer::DifferenceWindow* list = main_->showDifferences(
          programming::diffInstallations(*office, brought, programming::DiffOptions{true}));
      list->setSides(tr("Differenze tra la copia in sede e il file riportato"), tr("Copia in sede"),
                     tr("File riportato"));
      list->setPageTransfersShown(false);
    }
    return false;
  }
  if (key == catalogueWindow_->loadedKey()) {
    QString why;
    if (!reloadFromStore(&why)) prompter_.warning(why);
  } else {
    catalogueWindow_->relist();
  }
  prompter_.information(
      tr("La configurazione è stata riportata in sede come versione %1.").arg(version));
  return true;
}

void Workspace::reportPanelWork(gui::editor::MainWindow::PanelWork work, const QStringList& pages,
                                bool succeeded, const QString& outcome) {
  model::TeamCatalogue* shared = team();
  const qint64 key = catalogueWindow_ ? catalogueWindow_->loadedKey() : 0;
  if (!shared || key == 0) return;
  using Work = gui::editor::MainWindow::PanelWork;
  const char* action = work == Work::Receive   ? "ricezione"
                       : work == Work::Send    ? "invio"
                       : work == Work::Compare ? "confronto"
                                               : "lettura_eventi";
  if (!shared->report(QString::fromLatin1(action), key,
                      model::panelWorkDetails(pages, outcome, succeeded)))
    main_->statusBar()->showMessage(
        tr("Trasferimento non registrato nell'archivio: %1").arg(shared->failure().text), 10000);
}

// ---- Exit

bool Workspace::exitRoutine() {
  {
    model::SettingsFile ini(settingsPath());
    // With a store the catalogue file stays the one for when the store is given up.
    if (!store_) ini.setDatabasePath(catalogue_->workingPath());
    ini.setPlacement(main_ ? main_->placement() : model::WindowPlacement{});
    ini.setTimeout(main_ ? main_->connectionDialog()->timeoutMs() : kDefaultConnectionTimeout);
    if (main_) ini.setVerifyTransfers(main_->verifyTransfers());
  }
  recoveryTimer_.stop();
  // The cloud link is closed the proper way, so the relay lets go of the panel now rather
  // than when it notices the connection gone.
  if (session_) session_->closeCloud();
  bool saved = true;
  // A catalogue closed by a failed import has nothing to write; its file stays as it was.
  if (catalogue_->isOpen()) saved = main_->save();
  // A refused save (a conflict answered by keeping the edits, a store out of reach) leaves the
  // edits as they are now in the recovery copy, offered at the next start.
  if (!saved) writeRecoveryCopy();
  // The installation open here is checked in, for the next operator to edit.
  heartbeat_.stop();
  if (catalogueWindow_) catalogueWindow_->releaseHold();
  recoveryWriter_.waitForDone();
  // An ordinary exit leaves no recovery copy, unless the save failed: then it is what is left.
  if (saved) QFile::remove(recoveryPath(documentPath()));
  if (lock_) lock_->unlock();
  return saved;
}

bool Workspace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_.get() && event->type() == QEvent::Close && !exiting_) {
    // The main window answers its close request first (it may refuse it); only a close it
    // accepts ends the run.
    exiting_ = true;
    static_cast<QObject*>(main_.get())->event(event);
    if (!event->isAccepted()) {
      exiting_ = false;
      return true;
    }
    exitRoutine();
    catalogueWindow_->hide();
    picker_->hide();
    emit finished(0);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace velmora::app
