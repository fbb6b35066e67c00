/*
 * Runs the program from the folder to the workspace. start() either makes a throw-away folder
 * filled by prepareDemoFolder, with the start-up window up meanwhile, or makes the given folder
 * absolute and creates it, and then shows the password dialog. Acceptance builds a Workspace from
 * the folder, the demo flag and the recovery interval, and the start-up window follows its loading
 * steps. A cancelled password emits finished(0), a start that fails emits finished(1), and the
 * workspace's own finished is passed on. The temporary folder belongs to Program and outlives the
 * workspace.
 */
#include "program.h"

#include "demo.h"
#include "gui/catalogue/catalogue_window.h"

#include "gui/startup/password_dialog.h"
#include "gui/startup/startup_window.h"
#include "model/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velmora::app {

QString languageSetting(const QString& folder) {
  const QString path = QDir(folder).filePath(model::settingsFileName());
  // With an empty folder or no settings file the result is empty text, and no file is opened.
  if (folder.isEmpty() || !QFileInfo::exists(path)) return QString();
  return model::SettingsFile(path).language();
}

Program::Program(ProgramOptions options, model::Prompter& prompter, QObject* parent)
    : QObject(parent), options_(std::move(options)), prompter_(prompter) {}

// password_ is a QPointer, so once deleteLater has destroyed the dialog it reads null and the
// delete does nothing.
Program::~Program() {
  delete password_;
  workspace_.reset(); // before the demo folder it works in
}

// Only demo mode without a folder gets a temporary one, whose XXXXXX QTemporaryDir replaces; any
// other folder, even an empty one, is resolved against the current directory and created, and
// mkpath's result is not checked.
bool Program::prepareFolder(QString* error) {
  if (options_.demo && options_.folder.isEmpty()) {
    demoFolder_ = std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("velmora-demo-XXXXXX")));
    if (!demoFolder_->isValid()) {
      if (error) *error = demoFolder_->errorString();
      return false;
    }
    options_.folder = demoFolder_->path();
    return prepareDemoFolder(options_.folder, error);
  }
  options_.folder = QDir(options_.folder).absolutePath();
  QDir().mkpath(options_.folder);
  return true;
}

bool Program::start(QString* error) {
  startup_ = std::make_unique<gui::startup::StartupWindow>();
  // Making a demo folder takes a moment: the start-up window says so.
  if (options_.demo && options_.folder.isEmpty()) {
    startup_->setSteps({tr("CARTELLA DIMOSTRATIVA")});
    startup_->showStep(0);
  }
  const bool prepared = prepareFolder(error);
  // The start-up window is hidden whether or not the folder was prepared.
  startup_->hide();
  if (!prepared) return false;
  showPasswordDialog();
  return true;
}

void Program::showPasswordDialog() {
  // While a dialog exists, a second call does nothing.
  if (password_) return;
  // A call made without start() prepares the folder here; a failure ends the program with code 1.
  if (options_.folder.isEmpty() && !prepareFolder(nullptr)) {
    emit finished(1);
    return;
  }
  // The settings file name comes from the program's version and lives for the whole run.
  const QString settings = QDir(options_.folder).filePath(model::settingsFileName());
  password_ = new gui::startup::PasswordDialog(settings, prompter_);
  if (options_.demo) password_->setHint(demoPasswordHint());
  connect(password_, &gui::startup::PasswordDialog::passwordAccepted, this,
          &Program::passwordAccepted);
  connect(password_, &gui::startup::PasswordDialog::cancelled, this, [this] {
    // Nothing has been read or written beyond the settings file of the password check.
    password_->deleteLater();
    emit finished(0);
  });
  password_->show();
  password_->raise();
  password_->activateWindow();
}

void Program::passwordAccepted() {
  // The start-up window shows the loading, step by step, until the windows come.
  if (!startup_) startup_ = std::make_unique<gui::startup::StartupWindow>();
  startup_->setSteps(Workspace::loadingSteps());
  const int steps = int(Workspace::loadingSteps().size());
  gui::startup::StartupWindow* startup = startup_.get();
  WorkspaceOptions o{options_.folder, options_.demo, options_.recoveryMs};
  // With four loading steps, steps 0 to 3 are shown and step 4 or later hides the window.
  o.progress = [startup, steps](int step) {
    if (step < steps)
      startup->showStep(step);
    else
      startup->hide();
  };
  workspace_ = std::make_unique<Workspace>(std::move(o), prompter_);
  connect(workspace_.get(), &Workspace::finished, this, &Program::finished);
  bool started = false;
  QString failure;
  // An exception from the workspace start becomes a warning, `started` stays false, and the
  // program ends with code 1.
  try {
    started = workspace_->start();
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  startup_->hide();
  // The dialog is released after an attempt whether it worked or not.
  password_->deleteLater();
  if (!failure.isEmpty()) prompter_.warning(failure);
  if (!started) {
    emit finished(1);
    return;
  }
  emit workspaceStarted();
}

} // namespace velmora::app
