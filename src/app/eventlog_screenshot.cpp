// The event-log page as pictures, over a sample log.
#include "editor_screenshots.h"
#include "window_visit.h"

#include "engine/filter.h"
#include "engine/localeformat.h"
#include "gui/editor/main_window.h"
#include "gui/eventlog/event_log_view.h"
#include "model/datamodule.h"
#include "model/prompter.h"
#include "programming/eventlog_csv.h"
#include "sim/event_log_sample.h"
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora::gui::eventlog {

// Loads the sample log into `dm` before the window is built, then pictures page 15 twice,
// unfiltered and filtered on the alarms; the window lives only for this call.
bool saveEventLogScreenshot(const QString& dir, model::DataModule& dm) {
  sim::loadSampleEventLog(dm);
  model::RecordingPrompter prompter;
  MainWindow window(dm);
  window.resize(gui::editor::screenshotWindowSize({1078, 710}));
  EventLogView* view = installEventLogView(window, prompter);
  window.pageControl()->setCurrentIndex(15);
  window.show();
  QDir().mkpath(dir);
  auto save = [&](const QString& name) {
    // Events still waiting are run before each picture, so the tab change or the new filter has
    // been laid out and painted when the window is grabbed.
    QApplication::processEvents();
    return app::saveWindowPicture(window, QDir(dir).filePath(name));
  };
  bool ok = save(QStringLiteral("15-event-log-all.png"));
  // Filter on the alarms through the context menu's own path.
  const int row = [&] {
    // Looks through the rows the view shows for the first whose category reads ALLARMI; with none,
    // -1 comes back, no filter is set, and the second picture shows the whole log again.
    for (int r = 0; r < view->shownRows()->rowCount(); ++r)
      if (view->shownRows()->index(r, EventLogModel::kCategoryColumn).data().toString() ==
          QLatin1String("ALLARMI"))
        return r;
    return -1;
  }();
  if (row >= 0) {
    view->grid()->setCurrentIndex(view->shownRows()->index(row, EventLogModel::kCategoryColumn));
    view->filterByCurrentCell();
  }
  // `&=` keeps a failed first picture in the result.
  ok &= save(QStringLiteral("15-event-log.png"));
  view->clearFilter();
  window.hide();
  return ok;
}

} // namespace velmora::gui::eventlog
