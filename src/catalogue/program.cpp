/*
 * Runs the start-up path. The start-up window's finished signal opens the password dialog. Its
 * acceptance creates the Session, while the wait window is up, and starts it. A cancelled password
 * ends the run with 0, a failed start with 1, and a good start emits sessionStarted. The session's
 * own finished signal is passed on.
 */
#include "program.h"

#include "catalogue_window.h"
#include "session.h"

#include "model/settings.h"
#include "shell/password_dialog.h"
#include "shell/startup_window.h"
#include "shell/wait_window.h"

#include <QDir>

namespace velmora::catalogue {

Program::Program(ProgramOptions options, model::Prompter& prompter, QObject* parent)
    : QObject(parent), options_(std::move(options)), prompter_(prompter) {}

Program::~Program() {
  delete password_;
}

void Program::start() {
  startup_ = std::make_unique<shell::StartupWindow>();
  startup_->setTimings(options_.startMs, options_.fadeMs);
  connect(startup_.get(), &shell::StartupWindow::finished, this, &Program::showPasswordDialog);
  startup_->show();
}

void Program::showPasswordDialog() {
  // The dialog is made only once, so a second call does nothing while it exists.
  if (password_) return;
  // The settings file name comes from the program's version and lives for the whole run.
  const QString settings = QDir(options_.folder).filePath(model::settingsFileName());
  password_ = new shell::PasswordDialog(settings, prompter_);
  password_->setHint(options_.passwordHint);
  connect(password_, &shell::PasswordDialog::passwordAccepted, this, &Program::passwordAccepted);
  connect(password_, &shell::PasswordDialog::cancelled, this, [this] {
    // Nothing has been read or written beyond the settings file of the password check.
    password_->deleteLater();
    emit finished(0);
  });
  password_->show();
  password_->raise();
  password_->activateWindow();
}

void Program::passwordAccepted() {
  shell::AvvioAttesa(QString::fromLatin1(kWaitLoading));
  session_ = std::make_unique<Session>(options_.folder, prompter_);
  connect(session_.get(), &Session::finished, this, &Program::finished);
  bool started = false;
  QString failure;
  // An exception from the session's start leaves started false, so it counts as a failed start.
  // Its text is shown as a warning.
  try {
    started = session_->start();
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  // The wait window is closed before any warning is given.
  shell::FineAttesa();
  password_->deleteLater();
  if (!failure.isEmpty()) prompter_.warning(failure);
  if (!started) {
    emit finished(1);
    return;
  }
  emit sessionStarted();
}

} // namespace velmora::catalogue
