// A main window on a fresh installation, with every message and question recorded, for the
// window tests.
#pragma once

#include "gui/editor/main_window.h"
#include "gui/transfer/connection_dialog.h"
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/rules.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmora::gui::editor::test {

using gui::transfer::ConnectionDialog;

inline void makeInstallation(model::DataModule& dm, model::Prompter& prompter, int model) {
  model::installRules(dm, prompter);
  model::installInsertLimits(dm);
  model::addDataSet(dm, model);
  model::selectSystem(model);
}

// Runs the event loop until `done` holds or `ms` pass; true when it holds. The loop sleeps
// until something happens (a tick wakes it to notice the deadline): a spinning wait would take
// the processor from the simulated panel it waits for.
inline bool spinUntil(const std::function<bool()>& done, int ms = 30000) {
  QElapsedTimer t;
  t.start();
  QTimer tick;
  tick.start(20);
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Object names of the main window's transfer actions, as the view profiles find them.
inline constexpr char kCatalogueAction[] = "Action1";
inline constexpr char kLiveStatusAction[] = "Action4";
inline constexpr char kReceiveAllAction[] = "Action5";
inline constexpr char kSendAllAction[] = "Action6";
inline constexpr char kExitAction[] = "Action7";
inline constexpr char kSendPageAction[] = "Action8";
inline constexpr char kEventLogAction[] = "Action13";
inline constexpr char kReceivePageAction[] = "Action18";
inline constexpr char kEventViewAction[] = "Action19";
inline constexpr char kSendChangedAction[] = "ActionInviaModifiche";

struct WindowRig {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  std::unique_ptr<MainWindow> w;

  explicit WindowRig(int model = 3, bool demo = true) {
    makeInstallation(dm, prompter, model);
    prompter.clear();
    w = std::make_unique<MainWindow>(dm);
    w->setPrompter(&prompter);
    w->setDemoMode(demo);
    w->show();
    QApplication::processEvents();
  }
  ~WindowRig() {
    spinUntil([this] { return !w->session().driver().busy(); }, 20000);
  }
  ConnectionDialog& com() { return *w->connectionDialog(); }
  programming::TransferScheduler& scheduler() { return com().session().scheduler(); }
  QAction* act(const char* objectName) { return w->findAction(QString::fromLatin1(objectName)); }
  void useSimulator() {
    com().setLinkChoice(QString::fromLatin1("SIMULATORE"));
    com().connectChosenLink();
  }
  // Until the transfer is over (every pass of a checked transfer: a verified one has several)
  // and the pages take edits again.
  bool waitIdle(int ms = 60000) {
    return spinUntil(
        [this] {
          return !com().session().driver().busy() && !w->checkedTransferRunning() &&
                 !w->editingLocked();
        },
        ms);
  }
};

} // namespace velmora::gui::editor::test
