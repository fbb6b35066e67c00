// What the pages show on each of the seven models, in the windows the workspace builds, at a
// site laptop's 1366 x 768: column titles in the installer's words, titles over grids that
// would look alike, and grids that use the page's room.
#include "app/fixture.h"

#include "gui/editor/captions.h"
#include "gui/editor/table_model.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace fixture;

namespace {

using gui::editor::DataSetTableModel;

struct PageLayoutTest : SessionTest {
  void SetUp() override {
    std::vector<Installation> list;
    for (int model = 1; model <= 7; ++model)
      list.push_back({QStringLiteral("Modello %1").arg(model), model});
    prepare(list);
    startSession();
  }
  // Opens the installation of `model` from the catalogue, in a 1366 x 768 window.
  void open(int model) {
    if (main().isVisible()) {
      main().findAction(QStringLiteral("Action1"))->trigger();
      ASSERT_TRUE(cat().isVisible());
    }
    openInstallation(model - 1);
    main().showNormal();
    main().resize(1366, 768);
    QApplication::processEvents();
  }
  template <class W> W* find(const char* name) {
    W* w = main().findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  // Makes the page and the sub-pages holding `w` the current ones, as clicking their tabs does.
  void bringForward(QWidget* w) {
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  // The scrolling area of the page that holds `w`.
  static QScrollArea* pageArea(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
      if (auto* a = qobject_cast<QScrollArea*>(p);
          a && a->objectName().startsWith(QLatin1String("ScrollPage")))
        return a;
    return nullptr;
  }
  // Rows the grid shows whole.
  static int rowsShown(QTableView* v) {
    return v->viewport()->height() / std::max(1, v->verticalHeader()->defaultSectionSize());
  }
};

TEST_F(PageLayoutTest, EveryColumnTitleIsInTheInstallersWordsOnEveryModel) {
  for (int model = 1; model <= 7; ++model) {
    SCOPED_TRACE(model);
    open(model);
    for (QTableView* v : main().findChildren<QTableView*>()) {
      auto* m = qobject_cast<DataSetTableModel*>(v->model());
      if (!m) continue;
      const QString grid = v->objectName();
      for (int c = 0; c < m->columnCount(); ++c) {
        if (v->isColumnHidden(c)) continue;
        const QString field = m->column(c).name;
        EXPECT_TRUE(gui::editor::hasFieldCaption(field))
            << grid.toStdString() << " shows " << field.toStdString() << " as "
            << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        // Message words the panel does not keep are not offered: the fifth anywhere, the
        // second to fourth of areas and groups.
        const bool areaOrGroup = grid == u"DBGridParziali" || grid == u"DBGridGroup";
        EXPECT_FALSE(field == u"_Msg5" ||
                     (areaOrGroup && field.startsWith(u"_Msg") && field != u"_Msg1"))
            << grid.toStdString() << " shows " << field.toStdString();
      }
    }
  }
}

TEST_F(PageLayoutTest, GridsThatWouldLookAlikeAreTitled) {
  open(7);
  const std::pair<const char*, const char*> titled[] = {
      {"DBGridExpIngressi", "ESPANSIONI INGRESSI"},
      {"DBGridExpUscite", "ESPANSIONI USCITE"},
      {"DBGridTimeDay", "GIORNI"},
      {"DBGridTimeTimers", "FASCE ORARIE DEL GIORNO"},
      {"DBGridEsclusioneData", "FESTIVI"},
      {"DBGridTimeUtenti", "UTENTI DELLA FASCIA"},
      {"DBGridTimeParziali", "AREE DELLA FASCIA"},
      {"DBGridTimeUscite", "USCITE DELLA FASCIA"},
  };
  for (const auto& [grid, title] : titled) {
    auto* v = find<QTableView>(grid);
    ASSERT_TRUE(v);
    auto* box = qobject_cast<QGroupBox*>(v->parentWidget());
    ASSERT_TRUE(box) << grid << " has no title";
    EXPECT_EQ(box->title(), QString::fromUtf8(title)) << grid;
    bringForward(v);
    EXPECT_TRUE(box->isVisible()) << grid;
  }
}

TEST_F(PageLayoutTest, GridsUseThePageAt1366x768OnEveryModel) {
  for (int model = 1; model <= 7; ++model) {
    SCOPED_TRACE(model);
    open(model);
    // A remote control without parameters: the device grid has the page below the tabs.
    auto* remotes = find<QTableView>("DBGridTelecomandi");
    ASSERT_TRUE(remotes);
    bringForward(remotes);
    QScrollArea* page = pageArea(remotes);
    ASSERT_TRUE(page);
    EXPECT_GE(remotes->height(), page->viewport()->height() * 6 / 10)
        << "the 868 MHz grid is " << remotes->height() << " of " << page->viewport()->height();

    // TIMERS: no grid cut off at the side, each shows some rows.
    auto* days = find<QTableView>("DBGridTimeDay");
    ASSERT_TRUE(days);
    bringForward(days);
    QScrollArea* timers = pageArea(days);
    ASSERT_TRUE(timers);
    EXPECT_FALSE(timers->horizontalScrollBar()->isVisible())
        << "the page is " << timers->widget()->minimumSizeHint().width() << " wide in "
        << timers->viewport()->width();
    for (const char* name : {"DBGridTimeDay", "DBGridTimeTimers", "DBGridEsclusioneData",
                             "DBGridTimeUtenti", "DBGridTimeParziali", "DBGridTimeUscite"}) {
      auto* v = find<QTableView>(name);
      ASSERT_TRUE(v);
      EXPECT_GE(rowsShown(v), 3) << name;
      // Every column of the grid is in sight without scrolling it sideways.
      EXPECT_FALSE(v->horizontalScrollBar()->isVisible()) << name;
    }
  }
}

} // namespace
