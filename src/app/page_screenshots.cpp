// Pictures of every page of the main window and of the cell rules at work.
#include "editor_screenshots.h"
#include "window_visit.h"

#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/editor/table_model.h"
#include "gui/editor/view_profile.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/panel_rules.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

namespace velmora::gui::editor {

using model::DataModule;

namespace {

// A tab caption as part of a file name.
QString fileSafe(QString s) {
  // Each character that is not a letter or digit becomes an underscore, so "Parametri vari" gives
  // "Parametri_vari"; the copy taken by value is changed and returned.
  for (QChar& c : s)
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  return s;
}

} // namespace

// A new installation of `model` is added only when the current one is of another model; the model
// is selected either way before the window is built, laid out and profiled.
int savePageScreenshots(const QString& dir, DataModule& dm, int model) {
  if (model::getSystemType(dm) != model) model::addDataSet(dm, model);
  model::selectSystem(model);
  QDir().mkpath(dir);
  MainWindow window(dm);
  buildPages(window);
  applyViewProfile(window.elements(), model);
  window.resize(screenshotWindowSize({1366, 768}));
  window.show();
  QApplication::processEvents();
  int written = 0;
  // Each name gets ".png", and `written` counts only the pictures that were saved.
  auto shoot = [&](const QString& name) {
    QApplication::processEvents();
    if (app::saveWindowPicture(window, QDir(dir).filePath(name + QStringLiteral(".png"))))
      ++written;
  };
  // Every tab of a page control, and of the page controls inside it, in turn.
  std::function<void(QTabWidget*, const QString&)> walk = [&](QTabWidget* tabs,
                                                              const QString& prefix) {
    for (int i = 0; i < tabs->count(); ++i) {
      // Hidden tabs are neither pictured nor walked.
      if (!tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      const QString name = prefix + QLatin1Char('_') + fileSafe(tabs->tabText(i));
      // Only direct children are searched, so nested tab controls are reached one level per call,
      // each adding "_caption" to the name; a tab that holds tab controls is not pictured itself,
      // only its innermost tabs are.
      QList<QTabWidget*> inner =
          tabs->widget(i)->findChildren<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
      if (inner.isEmpty()) {
        shoot(name);
      } else {
        for (QTabWidget* t : inner) walk(t, name);
      }
    }
  };
  QTabWidget* pages = window.pageControl();
  for (int p = 0; p < pages->count(); ++p) {
    // Pages 13 and 15 are left out here; the status pictures and the event-log pictures cover
    // them.
    if (!pages->isTabVisible(p) || p == 13 || p == 15) continue;
    pages->setCurrentIndex(p);
    // For model 3, page 7 captioned "Uscite", the name is "m3_p07_Uscite".
    const QString name = QStringLiteral("m%1_p%2_%3")
                             .arg(model)
                             .arg(p, 2, 10, QLatin1Char('0'))
                             .arg(fileSafe(pages->tabText(p)));
    // The inner tab controls are looked for inside the widget of the page's scroll area, and the
    // result of findChild is used unchecked, so every visible page besides 13 and 15 must hold a
    // scroll area.
    QList<QTabWidget*> inner =
        pages->widget(p)->findChild<QScrollArea*>()->widget()->findChildren<QTabWidget*>(
            QString(), Qt::FindDirectChildrenOnly);
    if (inner.isEmpty())
      shoot(name);
    else
      for (QTabWidget* t : inner) walk(t, name);
  }
  return written;
}

namespace {

// Makes the page and sub-pages holding `w` the current ones.
void bringForward(QWidget* w) {
  // A QTabWidget holds its pages in an inner stack, so the tab control is the parent of the
  // parent; indexOf confirms that `p` is one of its pages before it is made current, at each level
  // up to the top.
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                 : nullptr))
      if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
  QApplication::processEvents();
}

} // namespace

int saveCellRuleScreenshots(const QString& dir, DataModule& dm) {
  QDir().mkpath(dir);
  int written = 0;
  // Each call adds and selects a new installation, even of the current model, and runs `prepare`
  // before the window exists, so the window opens over the prepared data; the window is gone when
  // the lambda returns.
  auto open = [&dm](int model, auto&& prepare, auto&& shoot) {
    model::addDataSet(dm, model);
    model::selectSystem(model);
    prepare();
    MainWindow window(dm);
    buildPages(window);
    applyViewProfile(window.elements(), model);
    window.resize(screenshotWindowSize({1366, 768}));
    window.show();
    QApplication::processEvents();
    shoot(window);
  };
  auto save = [&](MainWindow& window, const QString& name) {
    QApplication::processEvents();
    if (app::saveWindowPicture(window, QDir(dir).filePath(name))) ++written;
  };
  // Paired zones: every board input given a doubled or tripled type, or none, in turn.
  const QStringList types = {QStringLiteral("2Z-4k7-8k2"), QStringLiteral("3Z-4k7-2k2-1k"),
                             QStringLiteral("2Z-T-4k7-8k2-2k2"), QStringLiteral("1B-2k2")};
  for (int model : {1, 5}) {
    open(
        model,
        [&] {
          // Input n gets types[(n-1) % 4], so input 1 gets "2Z-4k7-8k2", input 4 gets "1B-2k2" and
          // input 5 starts the cycle again.
          for (int n = 1; n <= model::mainBoardSize(model); ++n)
            model::chooseInputType(dm, n, types[(n - 1) % types.size()]);
        },
        [&](MainWindow& window) {
          auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGridIngressiFunzioni"));
          // A missing grid gives no picture and no count; renderScreenshots treats fewer than
          // three pictures as a failure.
          if (!grid) return;
          bringForward(grid);
          save(window, QStringLiteral("cells_m%1_paired_zones.png").arg(model));
        });
  }
  // The parameters of a chosen 868 MHz device.
  open(
      7, [] {},
      [&](MainWindow& window) {
        auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGridDevice"));
        if (!grid) return;
        bringForward(grid);
        // The cast takes it that the device grid's model is a DataSetTableModel.
        auto* m = static_cast<DataSetTableModel*>(grid->model());
        // Row 0 is made current before the device model is chosen on the grid's table.
        m->setCurrentRow(0);
        model::chooseDeviceModel(m->table(), QStringLiteral("NOVA-5"));
        QApplication::processEvents();
        save(window, QStringLiteral("cells_m7_868_parameters.png"));
      });
  return written;
}

} // namespace velmora::gui::editor
