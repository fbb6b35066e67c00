// The program's way in: the password dialog at once, then the workspace that loads the
// catalogue and creates the windows, with the start-up window showing the loading meanwhile
// (and while a demo folder is made before the password).
#pragma once

#include "model/prompter.h"

#include <QObject>
#include <QPointer>

#include <memory>

#include "gui/startup/password_dialog.h"
#include "gui/startup/startup_window.h"
#include "workspace.h"

class QTemporaryDir;

namespace velmora::app {

inline constexpr char kWaitLoading[] = "ATTENDERE PREGO...";

struct ProgramOptions {
  // Settings and working files. In demo mode, when empty, a throw-away folder with a catalogue
  // of every model is made for the run.
  QString folder;
  bool demo = false; // the simulated panel in the connection list, the password shown
  int recoveryMs = kRecoveryIntervalMs;
};

// The language the settings file in `folder` names ("it", "en", or empty: the system's). A
// missing file is not created: the password dialog makes it on the first run.
QString languageSetting(const QString& folder);

class Program : public QObject {
  Q_OBJECT
public:
  Program(ProgramOptions options, model::Prompter& prompter, QObject* parent = nullptr);
  ~Program() override;

  // Prepares the folder (demo mode, with the start-up window up meanwhile) and shows the
  // password dialog; the rest follows from the person's answers. False, with the reason in
  // `error`, when the demo folder cannot be made.
  bool start(QString* error = nullptr);
  void showPasswordDialog();

  const QString& folder() const { return options_.folder; }
  gui::startup::StartupWindow* startupWindow() const { return startup_.get(); }
  gui::startup::PasswordDialog* passwordDialog() const { return password_; }
  Workspace* workspace() const { return workspace_.get(); }

signals:
  // The password dialog was accepted and the workspace started (catalogue shown).
  void workspaceStarted();
  // The program is over: cancelled password (0), main window closed (0), or a start that
  // could not go on (1).
  void finished(int exitCode);

private:
  bool prepareFolder(QString* error);
  void passwordAccepted();

  ProgramOptions options_;
  model::Prompter& prompter_;
  std::unique_ptr<QTemporaryDir> demoFolder_;
  std::unique_ptr<gui::startup::StartupWindow> startup_;
  QPointer<gui::startup::PasswordDialog> password_;
  std::unique_ptr<Workspace> workspace_;
};

} // namespace velmora::app
