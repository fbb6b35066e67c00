// How responsive the main window stays during transfers, and what the window's way of running
// them costs against the command line's loop. Against velmora-panel-sim on a pseudo-terminal
// at 115200 baud:
//   - a full receive driven as the command line drives it (one thread, blocking exchange);
//   - the same receive started from the main window (exchanges on the link thread);
//   - a send to a silent panel from the main window, until its end message.
// For each: the wall time and the longest gap between two ticks of a 10 ms timer on the window
// thread. Run: gui_transfer_responsiveness [repeats]
#include "gui/editor/main_window.h"
#include "gui/transfer/connection_dialog.h"
#include "link/serial_link.h"
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/answer_guard.h"
#include "programming/scheduler.h"
#include "programming/transfer_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace velmora;

namespace {

// The programs of the same build: bench/ and src/cli/ sit side by side in the build folder.
QString binDir() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/cli/");
}

struct Sim {
  QProcess p;
  QString pty;
  explicit Sim(const QStringList& extra) {
    p.start(binDir() + "velmora-panel-sim", QStringList{"--pty", "--baud", "115200", "--turnaround",
                                                        "1", "--model", "3", "--code", "258314"} +
                                                extra);
    if (p.waitForReadyRead(10000)) pty = QString::fromUtf8(p.readLine()).trimmed();
  }
  ~Sim() {
    p.terminate();
    p.waitForFinished(5000);
  }
};

// The longest gap between ticks of a 10 ms timer while it runs.
struct GapMeter {
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0, maxGap = 0;
  int ticks = 0;
  GapMeter() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      maxGap = std::max(maxGap, now - last);
      last = now;
      ++ticks;
    });
    clock.start();
    timer.start();
  }
  qint64 finish() {
    maxGap = std::max(maxGap, clock.elapsed() - last);
    timer.stop();
    return maxGap;
  }
};

struct Figures {
  double seconds = 0;
  qint64 maxGapMs = 0;
  int endState = -1;
};

void makeInstallation(model::DataModule& dm, model::Prompter& p) {
  model::installRules(dm, p);
  model::installInsertLimits(dm);
  model::addDataSet(dm, 3);
  model::selectSystem(3);
}

// The command line's way: tick() in a loop on one thread, events processed between pages.
Figures commandLineReceive(const QString& pty, int code = programming::kReceiveAll) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  makeInstallation(dm, prompter);
  link::SerialLink serial(pty, link::kBaudFast);
  programming::AnswerGuardLink guard(&serial);
  serial.open();
  link::Exchange ex;
  ex.setLink(&guard);
  programming::PanelImage image;
  programming::Dispatcher d(dm, ex, image);
  d.setPrompter(&prompter);
  programming::TransferScheduler s(d, prompter);
  s.refillRetries(link::kSerialRetryBudget);
  Figures f;
  GapMeter gaps;
  QElapsedTimer t;
  t.start();
  s.resendCommand(code, code == programming::kSendAll ? programming::kWrite : programming::kRead);
  while (s.active()) {
    s.tick();
    QApplication::processEvents();
  }
  f.seconds = double(t.nsecsElapsed()) / 1e9;
  f.maxGapMs = gaps.finish();
  f.endState = s.lastEndState();
  return f;
}

// The window's driver without the window: the waits on the link thread, no widgets.
Figures driverReceive(const QString& pty) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  makeInstallation(dm, prompter);
  link::LinkThread thread;
  auto serial = std::make_unique<link::SerialLink>(pty, link::kBaudFast);
  link::SerialLink* raw = serial.get();
  link::ThreadedLink threaded(thread, std::move(serial));
  Q_UNUSED(raw);
  threaded.open();
  link::Exchange ex;
  ex.setLink(&threaded);
  programming::PanelImage image;
  programming::Dispatcher d(dm, ex, image);
  d.setPrompter(&prompter);
  programming::TransferScheduler s(d, prompter);
  programming::TransferDriver driver(s, &thread);
  Figures f;
  GapMeter gaps;
  QElapsedTimer t;
  t.start();
  driver.request(programming::kReceiveAll, programming::kRead);
  while (driver.busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  f.seconds = double(t.nsecsElapsed()) / 1e9;
  f.maxGapMs = gaps.finish();
  f.endState = s.lastEndState();
  return f;
}

// The window's way: the actions of the main window, the connection dialog's OK.
Figures windowTransfer(const QString& pty, bool send) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  makeInstallation(dm, prompter);
  gui::editor::MainWindow w(dm);
  w.setPrompter(&prompter);
  w.show();
  gui::transfer::ConnectionDialog& c = *w.connectionDialog();
  c.setLinkChoice(pty);
  c.findChild<QRadioButton*>(QStringLiteral("RadioFast"))->setChecked(true);
  c.connectChosenLink();
  w.session().scheduler().refillRetries(link::kSerialRetryBudget);
  QApplication::processEvents();
  Figures f;
  GapMeter gaps;
  QElapsedTimer t;
  t.start();
  if (send)
    w.sendAll();
  else
    w.receiveAll();
  while (w.session().driver().busy())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  f.seconds = double(t.nsecsElapsed()) / 1e9;
  f.maxGapMs = gaps.finish();
  f.endState = w.session().scheduler().lastEndState();
  return f;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

  std::vector<double> cliTimes, winTimes;
  qint64 cliGap = 0, winGap = 0;
  {
    Sim sim({});
    if (sim.pty.isEmpty()) {
      std::fprintf(stderr, "velmora-panel-sim did not start\n");
      return 1;
    }
    for (int i = 0; i < repeats; ++i) {
      const Figures c = commandLineReceive(sim.pty);
      const Figures w = windowTransfer(sim.pty, false);
      const Figures dr = driverReceive(sim.pty);
      std::printf("run %d: driver without the window %.3f s (longest gap %lld ms)\n", i + 1,
                  dr.seconds, dr.maxGapMs);
      if (c.endState != programming::kEndMarker || w.endState != programming::kEndMarker) {
        std::fprintf(stderr, "a receive did not succeed (%d, %d)\n", c.endState, w.endState);
        return 1;
      }
      cliTimes.push_back(c.seconds);
      winTimes.push_back(w.seconds);
      cliGap = std::max(cliGap, c.maxGapMs);
      winGap = std::max(winGap, w.maxGapMs);
      std::printf("run %d: command-line loop %.3f s (longest gap %lld ms), window %.3f s "
                  "(longest gap %lld ms)\n",
                  i + 1, c.seconds, c.maxGapMs, w.seconds, w.maxGapMs);
    }
  }
  Figures silent, silentLoop;
  {
    Sim sim({"--drop", "1"});
    silent = windowTransfer(sim.pty, true);
    silentLoop = commandLineReceive(sim.pty, programming::kSendAll);
  }
  const double cli = median(cliTimes), win = median(winTimes);
  std::printf("\nfull receive at 115200 baud, median of %d:\n", repeats);
  std::printf("  command-line loop  %.3f s, longest window-thread gap %lld ms\n", cli, cliGap);
  std::printf("  main window        %.3f s, longest window-thread gap %lld ms (%+.1f %%)\n", win,
              winGap, (win / cli - 1) * 100);
  std::printf("send to a silent panel from the main window: %.3f s to end state %d, longest "
              "window-thread gap %lld ms\n",
              silent.seconds, silent.endState, silent.maxGapMs);
  std::printf("the same driven by the command-line loop: %.3f s to end state %d, longest gap "
              "%lld ms\n",
              silentLoop.seconds, silentLoop.endState, silentLoop.maxGapMs);
  return 0;
}
