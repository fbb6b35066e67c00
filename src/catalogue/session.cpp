#include "session.h"

#include "editor/connection_dialog.h"
#include "editor/demo_link.h"
#include "editor/event_log_view.h"
#include "editor/page_builder.h"
#include "model/fields.h"
#include "programming/dispatcher.h"
#include "shell/simulated_panel.h"
#include "sim/demo_status.h"
#include "status/status_view.h"

#include "catalogue_window.h"
#include "model_picker.h"

#include "editor/main_window.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/settings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora::catalogue {

namespace {

// The demo panel behind the connection list's "SIMULATORE", with a live status that changes
// as it is read, so page 13 is seen alive.
class AnimatedDemoLink final : public link::ForwardingLink {
public:
  explicit AnimatedDemoLink(std::unique_ptr<editor::DemoPanelLink> panel)
      : ForwardingLink(panel.get()), panel_(std::move(panel)), status_(panel_->panel()) {
    status_.advanceOnReads(1500);
  }

private:
  std::unique_ptr<editor::DemoPanelLink> panel_;
  sim::DemoStatusAnimator status_;
};

} // namespace

QString catalogueInUseText(const QString& path) {
  // Who holds it, from the lock file's own record.
  QLockFile file(QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock"));
  qint64 pid = 0;
  QString host, program;
  QString who = QStringLiteral("un altro programma");
  if (file.getLockInfo(&pid, &host, &program))
    who = QStringLiteral("%1 (processo %2%3)")
              .arg(program.isEmpty() ? QStringLiteral("un altro programma") : program)
              .arg(pid)
              .arg(host.isEmpty() ? QString() : QStringLiteral(" su ") + host);
  return QStringLiteral("Il catalogo\r\n%1\r\nè già aperto da %2.\r\n"
                        "Chiudere l'altro programma e riprovare.")
      .arg(QDir::toNativeSeparators(path), who);
}

Session::Session(QString folder, model::Prompter& prompter, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), prompter_(prompter) {
  catalogue_ = std::make_unique<model::Catalogue>(dm_, folder_);
}

Session::~Session() {
  // Windows first: they refer to the tables.
  catalogueWindow_.reset();
  picker_.reset();
  if (main_) main_->removeEventFilter(this);
  main_.reset();
}

QString Session::settingsPath() const {
  return catalogue_->settingsPath();
}

bool Session::lockCatalogue(const QString& path) {
  const QString wanted = QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock");
  if (lock_ && lock_->isLocked() && lock_->lockFilePath() == wanted) return true;
  auto next = std::make_unique<model::CatalogueLock>(path);
  if (!next->lock()) {
    prompter_.warning(next->inUse() ? catalogueInUseText(path) : next->error());
    return false;
  }
  lock_ = std::move(next); // the previous lock is released here
  return true;
}

bool Session::adoptImport(const QString& chosen) {
  // The file that becomes the working file: the copy in the folder when one can be made there,
  // else the chosen file itself.
  const QString absolute = QFileInfo(chosen).absoluteFilePath();
  const QString inFolder =
      QFileInfo(QDir(folder_).filePath(QFileInfo(chosen).fileName())).absoluteFilePath();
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

bool Session::start() {
  // The lock is taken before the file is read, so two programs never both load and save it.
  QString stored;
  {
    model::TIni ini(settingsPath());
    stored = ini.PathDatabase();
  }
  if (!stored.isEmpty() && QFileInfo::exists(stored) && !lockCatalogue(stored)) return false;

  QStringList messages;
  const bool opened = catalogue_->openAtStartup(&messages);
  for (const QString& m : messages) prompter_.information(m);
  if (!opened) {
    prompter_.warning(QStringLiteral("Impossibile creare il file di lavoro in ") +
                      QDir::toNativeSeparators(folder_));
    return false;
  }
  if (!lockCatalogue(catalogue_->workingPath())) return false;
  model::installRules(dm_, prompter_);

  main_ = std::make_unique<editor::MainWindow>(dm_);
  editor::buildPages(*main_);
  editor::installEventLogView(*main_, prompter_);
  editor::MainWindow* window = main_.get();
  // The status view scrolls inside page 13 rather than making the whole window as large as it.
  QWidget* page13 = main_->page(editor::MainWindow::kPageTest);
  if (!page13->layout()) new QVBoxLayout(page13);
  auto* scroll = new QScrollArea(page13);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  page13->layout()->addWidget(scroll);
  scroll->setWidget(new QWidget(scroll));
  status::TPannello114* statusView = status::installStatusView(
      scroll->widget(), dm_, [window](const QString& name, QTabWidget* tabs, QWidget* page) {
        window->elements().addTab(name, tabs, page);
      });
  main_->setStatusSink(statusView); // every completed status read updates page 13
  main_->setPrompter(&prompter_);
  if (shell::simulatedPanel()) {
    // Demo mode: "SIMULATORE" in the connection list, a panel of the open installation's model
    // with its remote-management code, whose live status changes from read to read.
    main_->setDemoMode(true);
    main_->connectionDialog()->setSimulatorFactory([this](int model) {
      const QString code = dm_.master().currentRow()
                               ? dm_.master().asString(model::f::Velmora::PswTeleGestione)
                               : QString();
      return std::make_unique<AnimatedDemoLink>(
          std::make_unique<editor::DemoPanelLink>(model, programming::logInPayload(code)));
    });
  }
  picker_ = std::make_unique<ModelPicker>();
  catalogueWindow_ =
      std::make_unique<CatalogueWindow>(dm_, *catalogue_, *main_, *picker_, prompter_);
  picker_->setWindowTitle(QString());
  catalogueWindow_->beforeImport = [this](const QString& chosen) { return adoptImport(chosen); };
  connect(catalogueWindow_.get(), &CatalogueWindow::workingPathChanged, this,
          [this](const QString& path) {
            // The new working file's lock replaces the old one; adoptImport checked it is free.
            if (!lockCatalogue(path)) lock_.reset();
          });

  // The main window's placement from the settings file.
  {
    model::TIni ini(settingsPath());
    const model::t_Placement p = ini.Placem();
    main_->setGeometry(p.left, p.top, p.Widh, p.Height);
    main_->connectionDialog()->setTimeoutMs(ini.Timeout());
  }
  if (!connectionTimeout)
    connectionTimeout = [this] { return main_->connectionDialog()->timeoutMs(); };
  main_->installEventFilter(this);
  connect(main_.get(), &editor::MainWindow::catalogueRequested, catalogueWindow_.get(), [this] {
    picker_->setWindowTitle(main_->windowTitle());
    catalogueWindow_->showCatalogue();
  });
  connect(catalogueWindow_.get(), &CatalogueWindow::exitRequested, this,
          [this] { main_->close(); });

  main_->setVisible(!dm_.master().isEmpty());
  main_->setStatusText(8, catalogue_->workingPath());
  picker_->setWindowTitle(main_->windowTitle());
  catalogueWindow_->showCatalogue();
  return true;
}

bool Session::exitRoutine() {
  {
    model::TIni ini(settingsPath());
    ini.SetPathDatabase(catalogue_->workingPath());
    const QRect g = main_ ? main_->geometry() : QRect();
    ini.SetPlacem(model::t_Placement{g.x(), g.y(), g.width(), g.height()});
    ini.SetTimeout(connectionTimeout ? connectionTimeout() : kDefaultConnectionTimeout);
  }
  bool saved = true;
  // A catalogue closed by a failed import has nothing to write; its file stays as it was.
  if (catalogue_->isOpen()) {
    dm_.checkBrowseModeAll();
    QString error;
    saved = catalogue_->save(&error);
    if (!saved)
      prompter_.warning(QStringLiteral("Impossibile salvare il catalogo\r\n") +
                        QDir::toNativeSeparators(catalogue_->workingPath()) +
                        QStringLiteral("\r\n") + error);
  }
  if (lock_) lock_->unlock();
  return saved;
}

bool Session::eventFilter(QObject* watched, QEvent* event) {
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

} // namespace velmora::catalogue
