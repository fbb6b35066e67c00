/*
 * Pictures the status view while it shows a live status read. A simulated panel, made and stepped
 * when none is given, answers through a SimLink and an Exchange, and the Dispatcher reads every
 * status page into the view. The page is then drawn at two scales, first as shown and then with
 * tab 0 made visible and current.
 */
#include "status_screenshots.h"
#include "window_visit.h"

#include "gui/status/status_view.h"

#include "link/exchange.h"
#include "programming/dispatcher.h"
#include "programming/panel_image.h"
#include "sim/demo_status.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace velmora::app {

using gui::status::installStatusView;
using gui::status::StatusView;

namespace {

// When a WindowVisit is active, the visitor takes the widget and no file is written. Otherwise the
// widget is painted into an image scaled by dpr, so 1340 x 640 at 2.0 gives 2680 x 1280, and the
// pixel ratio keeps the painting in logical coordinates.
bool save(QWidget& w, const QString& path, qreal dpr) {
  if (visitWindow(w, path)) return true;
  QImage image((QSizeF(w.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(w.palette().color(QPalette::Window));
  w.render(&image);
  return image.save(path);
}

} // namespace

bool saveStatusScreenshots(const QString& dir, model::DataModule& dm, sim::PanelSim* panel,
                           QStringList* written) {
  QDir().mkpath(dir);
  std::unique_ptr<sim::PanelSim> own;
  std::unique_ptr<sim::DemoStatusAnimator> animator;
  if (!panel) {
    own = std::make_unique<sim::PanelSim>();
    panel = own.get();
    animator = std::make_unique<sim::DemoStatusAnimator>(*panel);
    for (int i = 0; i < 7; ++i) animator->step();
  }

  QWidget page;
  page.setObjectName(QStringLiteral("TabSheet13"));
  StatusView* view = installStatusView(&page, dm);
  page.resize(1340, 640);

  sim::SimLink simLink(*panel);
  link::Exchange exchange;
  exchange.setLink(&simLink);
  programming::PanelImage image;
  programming::Dispatcher dispatcher(dm, exchange, image);
  dispatcher.setStatusSink(view);
  bool ok = true;
  // The call comes before `&& ok`, so every page is still read after one of them fails.
  for (int p = 0; p < programming::kStatusPages; ++p)
    ok = dispatcher.logIn(1, p, 0) == programming::kDone && ok;

  page.show();
  QApplication::processEvents();
  auto shoot = [&](const QString& name) {
    for (qreal dpr : {1.0, 2.0}) {
      const QString file =
          QDir(dir).filePath(name + (dpr > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
      if (save(page, file, dpr)) {
        if (written) *written << file;
      } else {
        ok = false;
      }
    }
  };
  shoot(QStringLiteral("status_868"));
  // The 433 MHz page is hidden in the product; shown here so it can be looked at too.
  view->pageControl()->setTabVisible(0, true);
  view->pageControl()->setCurrentIndex(0);
  QApplication::processEvents();
  shoot(QStringLiteral("status_433"));
  return ok;
}

} // namespace velmora::app
