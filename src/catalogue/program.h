// The program's way in: the start-up window, then the password dialog, then (with the wait
// window up) the session that loads the catalogue and creates the windows.
#pragma once

#include "model/prompter.h"

#include <QObject>
#include <QPointer>

#include <memory>

#include "shell/password_dialog.h"
#include "shell/startup_window.h"

namespace velmora::catalogue {

class Session;

inline constexpr char kWaitLoading[] = "ATTENDERE PREGO...";

struct ProgramOptions {
  QString folder;       // settings and working files
  QString passwordHint; // an extra line on the password dialog (demo mode)
  int startMs = 1500;   // start-up window timings
  int fadeMs = 1;
};

class Program : public QObject {
  Q_OBJECT
public:
  Program(ProgramOptions options, model::Prompter& prompter, QObject* parent = nullptr);
  ~Program() override;

  // Shows the start-up window; the rest follows from its timers and the person's answers.
  void start();
  // Skips the start-up window (tests): the password dialog at once.
  void showPasswordDialog();

  shell::StartupWindow* startupWindow() const { return startup_.get(); }
  shell::PasswordDialog* passwordDialog() const { return password_; }
  Session* session() const { return session_.get(); }

signals:
  // The password dialog was accepted and the session started (catalogue shown).
  void sessionStarted();
  // The program is over: cancelled password (0), main window closed (0), or a start that
  // could not go on (1).
  void finished(int exitCode);

private:
  void passwordAccepted();

  ProgramOptions options_;
  model::Prompter& prompter_;
  std::unique_ptr<shell::StartupWindow> startup_;
  QPointer<shell::PasswordDialog> password_;
  std::unique_ptr<Session> session_;
};

} // namespace velmora::catalogue
