// The main window's pages against their targets: opening an installation and showing its
// largest page, switching to every page and sub-page, and scrolling the 120-row 868 MHz grid.
// Runs offscreen; prints milliseconds (best and worst of several rounds) and whether the grid
// models were rebuilt while scrolling.
//
//   gui_page_switch [ROUNDS]
#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/editor/table_model.h"
#include "gui/editor/view_profile.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/rules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace velmora;

namespace {

double ms(const QElapsedTimer& t) {
  return double(t.nsecsElapsed()) / 1e6;
}

// The window thread's own processor time: on a machine shared with other work the wall
// time above also counts the time the thread waited for a core.
double cpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Makes a page (and each sub-page in turn) current and paints it; returns the slowest switch.
double switchAll(gui::editor::MainWindow& w, std::vector<std::pair<QString, double>>* each,
                 double* worstCpu) {
  double worst = 0;
  std::function<void(QTabWidget*, const QString&)> walk = [&](QTabWidget* tabs,
                                                              const QString& name) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      QElapsedTimer t;
      t.start();
      const double c0 = cpuMs();
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
      w.repaint();
      const double d = ms(t);
      *worstCpu = std::max(*worstCpu, cpuMs() - c0);
      worst = std::max(worst, d);
      const QString here = name + QLatin1Char('/') + tabs->tabText(i);
      if (each) each->emplace_back(here, d);
      for (QTabWidget* inner : tabs->widget(i)->findChildren<QTabWidget*>())
        if (inner->parentWidget() && inner->isVisibleTo(tabs->widget(i))) walk(inner, here);
    }
  };
  walk(w.pageControl(), QString());
  return worst;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  for (int m = 1; m <= 7; ++m) model::addDataSet(dm, m);
  engine::DataSet& master = dm.master();

  QElapsedTimer t;
  t.start();
  gui::editor::MainWindow w(dm);
  gui::editor::buildPages(w);
  w.resize(1366, 768);
  w.show();
  QApplication::processEvents();
  std::printf("build the window with every page: %.1f ms\n", ms(t));

  // Open an installation (every grid follows the new master row), apply its profile, show
  // the largest page (the 868 MHz devices, 120 rows) painted.
  std::vector<double> open, openCpu;
  for (int r = 0; r < rounds; ++r) {
    const int model = r % 2 ? 3 : 7;
    t.restart();
    const double c0 = cpuMs();
    master.setRecNo(model);
    model::selectSystem(model);
    gui::editor::applyViewProfile(w.elements(), model);
    w.pageControl()->setCurrentIndex(8);
    QApplication::processEvents();
    w.repaint();
    open.push_back(ms(t));
    openCpu.push_back(cpuMs() - c0);
    w.pageControl()->setCurrentIndex(0);
    QApplication::processEvents();
  }
  std::sort(open.begin(), open.end());
  std::sort(openCpu.begin(), openCpu.end());
  std::printf("open an installation and show page 8: best %.1f ms, worst %.1f ms, worst processor "
              "time %.1f ms (target 150)\n",
              open.front(), open.back(), openCpu.back());

  std::vector<std::pair<QString, double>> each;
  double worst = 0;
  for (int r = 0; r < rounds; ++r) {
    double cpu = 0;
    const double round = switchAll(w, r == 0 ? &each : nullptr, &cpu);
    std::printf("  round %d: slowest switch %.1f ms, slowest processor time %.1f ms\n", r + 1,
                round, cpu);
    worst = std::max(worst, round);
  }
  std::sort(each.begin(), each.end(), [](auto& a, auto& b) { return a.second > b.second; });
  std::printf("switch to any page or sub-page: worst %.1f ms over %d rounds (target 50)\n", worst,
              rounds);
  for (size_t i = 0; i < std::min<size_t>(3, each.size()); ++i)
    std::printf("  slowest first round: %s %.1f ms\n", qPrintable(each[i].first), each[i].second);

  // Scroll the 868 MHz device grid from top to bottom a row at a time.
  master.setRecNo(7);
  w.pageControl()->setCurrentIndex(8);
  QApplication::processEvents();
  auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGridDevice"));
  auto* sub = grid ? qobject_cast<QTabWidget*>(grid->parentWidget()->parentWidget()->parentWidget())
                   : nullptr;
  if (sub) sub->setCurrentWidget(grid->parentWidget());
  QApplication::processEvents();
  if (grid) {
    long long resets = 0;
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QScrollBar* bar = grid->verticalScrollBar();
    t.restart();
    int steps = 0;
    for (int r = 0; r < rounds; ++r)
      for (int v = bar->minimum(); v <= bar->maximum(); ++v, ++steps) {
        bar->setValue(v);
        grid->viewport()->repaint();
      }
    std::printf("scroll the %d-row device grid: %.2f ms a step over %d steps, %lld model "
                "rebuilds\n",
                grid->model()->rowCount(), steps ? ms(t) / steps : 0.0, steps, resets);
  }
  return 0;
}
