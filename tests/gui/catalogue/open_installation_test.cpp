// Opening installations applies the model's view profile to the main window's elements; the
// pages are stood in for by plain widgets registered under the profile's names.
#include "app/fixture.h"

#include "gui/editor/view_profile.h"

#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using namespace fixture;
using velmora::gui::editor::ElementState;

namespace {

// Registers a stand-in for every profile element the main window does not have yet, plus the
// columns whose widths re-shown columns copy.
void registerStandIns(gui::editor::MainWindow& main) {
  gui::editor::ElementRegistry& reg = main.elements();
  QWidget* host = main.page(0);
  QHash<QString, QTableView*> grids;
  QHash<QString, int> nextColumn;
  auto column = [&](const QString& name, int width) {
    const QString gridName = name.mid(7).section(QLatin1Char('.'), 0, 0);
    QTableView*& grid = grids[gridName];
    if (!grid) {
      grid = new QTableView(host);
      grid->setObjectName(gridName);
      grid->setModel(new QStandardItemModel(1, 40, grid));
    }
    const int c = nextColumn[gridName]++;
    grid->setColumnWidth(c, width);
    reg.addColumn(name, grid, c);
  };
  for (const auto& row : gui::editor::viewProfile()) {
    const QString name = QString::fromLatin1(row.element);
    if (reg.contains(name)) continue;
    if (name.startsWith(QLatin1String("tab:"))) {
      auto* tabs = new QTabWidget(host);
      auto* page = new QWidget(tabs);
      tabs->addTab(new QWidget(tabs), QStringLiteral("altro"));
      tabs->addTab(page, name.mid(4));
      reg.addTab(name, tabs, page);
    } else if (name.startsWith(QLatin1String("column:"))) {
      column(name, 50);
    } else {
      auto* w = new QWidget(host);
      w->setObjectName(name);
      reg.addWidget(name, w);
    }
  }
  using gui::editor::columnElement;
  column(columnElement(gui::editor::kGridIngressiFunzioni, "_TipoIngresso"), 133);
  column(columnElement(gui::editor::kGridIngressiFunzioni, "_BloccoEx"), 71);
  column(columnElement(gui::editor::kGridUtenti, "_Pz4"), 77);
  column(columnElement(gui::editor::kGridUtenti, "_Pz2"), 66);
}

bool stateHolds(const gui::editor::ElementRegistry& reg, const QString& name, ElementState s) {
  switch (s) {
  case ElementState::Show:
    return reg.isShown(name);
  case ElementState::Hide:
    return !reg.isShown(name);
  case ElementState::On:
    return reg.isEnabled(name);
  case ElementState::Off:
    return !reg.isEnabled(name);
  default:
    return true;
  }
}

} // namespace

TEST_F(SessionTest, OpeningInstallationsAppliesEachModelsViewProfile) {
  prepare({{QStringLiteral("Sette"), 7}, {QStringLiteral("Uno"), 1}, {QStringLiteral("Zero"), 2}});
  startSession();
  // An installation whose model text names no model, as an imported file may have.
  master().setRecNo(3);
  master().setString(fv::TipoCentrale, QString());
  master().post();
  registerStandIns(main());
  gui::editor::ElementRegistry& reg = main().elements();

  // What each element must show after each open; a dash keeps the previous open's state.
  QHash<QString, ElementState> expected;
  const int sequence[] = {7, 1, 0};
  for (int step = 0; step < 3; ++step) {
    const int model = sequence[step];
    SCOPED_TRACE(model);
    if (step > 0) emit main().catalogueRequested();
    master().setRecNo(step + 1);
    cat().refresh();
    ASSERT_TRUE(cat().openInstallation());
    EXPECT_EQ(model::getSystemType(session->dm()), model);
    for (const auto& row : gui::editor::viewProfile()) {
      const QString name = QString::fromLatin1(row.element);
      if (row.states[model] != ElementState::Unchanged) expected[name] = row.states[model];
      if (expected.contains(name)) {
        EXPECT_TRUE(stateHolds(reg, name, expected[name])) << name.toStdString();
      }
    }
    if (model == 7) {
      for (const auto& row : gui::editor::viewProfile()) {
        const QString name = QString::fromLatin1(row.element);
        if (name.contains(QLatin1String("433")) || name.contains(QLatin1String("PSTN"))) {
          EXPECT_FALSE(reg.isShown(name)) << name.toStdString();
        }
      }
      // Columns shown again take the width of their comparable column.
      int c = 0;
      QTableView* users =
          reg.columnGrid(gui::editor::columnElement(gui::editor::kGridUtenti, "_Pz5"), &c);
      ASSERT_NE(users, nullptr);
      EXPECT_EQ(users->columnWidth(c), 77);
      QTableView* inputs = reg.columnGrid(
          gui::editor::columnElement(gui::editor::kGridIngressiFunzioni, "_AttSirIngresso"), &c);
      EXPECT_EQ(inputs->columnWidth(c), 133);
      QTableView* onOff =
          reg.columnGrid(gui::editor::columnElement(gui::editor::kGridIngressiOnOff, "_Pz8"), &c);
      EXPECT_EQ(onOff->columnWidth(c), 66);
    }
    if (model == 1) {
      for (const char* name :
           {"tab:433Mhz", "tab:433 Mhz", "tab:PSTN", "group:MANCANZA LINEA PSTN TEST"})
        EXPECT_TRUE(reg.isShown(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(main().pageControl()->currentIndex(), 0) << "the first page, \"UTENTI\"";
    EXPECT_TRUE(main().isVisible());
  }
  // Model 0 leaves the capacities of the previous model in force.
  EXPECT_EQ(model::selectedSystem(), 1);
}
