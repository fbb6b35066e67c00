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

namespace velmora::editor::test {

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
    spinUntil([this] { return !w->connectionDialog()->driver().busy(); }, 20000);
  }
  ConnectionDialog& com() { return *w->connectionDialog(); }
  programming::TransferScheduler& scheduler() { return com().scheduler(); }
  QAction* act(link::Action a) { return w->action(a); }
  void useSimulator() {
    com().setLinkChoice(QString::fromLatin1("SIMULATORE"));
    com().ConnectClick();
  }
  // Until the transfer is over (every pass of a checked transfer: a verified one has several)
  // and the pages take edits again.
  bool waitIdle(int ms = 60000) {
    return spinUntil(
        [this] {
          return !com().driver().busy() && !w->checkedTransferRunning() && !w->editingLocked();
        },
        ms);
  }
};

} // namespace velmora::editor::test
