// The event log page driven offscreen over a log read from a simulated panel's memory: columns
// and colours, the context menu's filters, ordering by the column titles, jumps to the
// configuration, the CSV file, the search box and its count.
#include "app/editor_screenshots.h"
#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/eventlog/event_log_view.h"
#include "gui/marking_translator.h"
#include "sim/event_log_sample.h"

#include "engine/localeformat.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "model_check.h"
#include "programming/eventlog.h"
#include "sim/panel_sim.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

using namespace velmora;
using namespace velmora::gui::editor;
using namespace velmora::gui::eventlog;
using namespace velmora::sim;
using model::Ds;
namespace fl = model::f::Log;

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s.toStdString();
}

namespace {

// The sample log as the panel keeps it: written into the simulated panel's pages of command
// 50, read back 63 bytes a page and decoded as a read does. Its rows in date order:
//  0 10/12 08:01:10 Disinserimento area 0     7 11/12 09:00:00 Batteria Radio bassa dev 0
//  1 10/12 08:05:00 Accesso user 1            8 11/12 09:10:00 Batteria Radio bassa dev 2
//  2 10/12 19:30:00 Inserimento area 0        9 12/12 07:45:12 Guasto Mancanza 230V
//  3 11/12 02:14:33 Allarme zone 2 (unread)  10 12/12 08:15:12 Ripristino 230V
//  4 11/12 02:14:40 Attivazione Sirena       11 12/12 12:00:00 Allarme zone 5 (unread)
//  5 11/12 02:20:05 Disinserimento area 0    12 12/12 12:00:02 Allarme Panico zone 1
//  6 11/12 02:20:05 Accesso Via DTMF user 1  13 12/12 18:00:00 Inserimento Forzato area 1
void readFromPanel(model::DataModule& dm, const EventLogBuffer& memory) {
  sim::PanelSim panel;
  for (int p = 0; p < programming::kLogPages; ++p) {
    QByteArray page(64, '\0');
    std::copy_n(memory.begin() + p * programming::kLogPageBytes, programming::kLogPageBytes,
                page.begin());
    ASSERT_TRUE(panel.setPage(programming::kLogCommand, p, page));
  }
  EventLogBuffer buffer{};
  for (int p = 0; p < programming::kLogPages; ++p) {
    const QByteArray page = panel.page(programming::kLogCommand, p);
    std::copy_n(page.begin(), programming::kLogPageBytes,
                buffer.begin() + p * programming::kLogPageBytes);
  }
  programming::decodeEventLog(dm, buffer);
}

struct LogPage : ::testing::Test {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  std::vector<int> pagesShown;
  bool liveStatus = false;
  QString csvName;
  std::unique_ptr<EventLogView> view;
  // The log's model and the search box's rows over it, checked while the tests drive them.
  std::unique_ptr<velmora::test::ModelCheck> modelCheck, shownCheck;

  void SetUp() override {
    engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
    model::installRules(dm, prompter);
    model::addDataSet(dm, 4);
    model::selectSystem(4);
    engine::DataSet& inputs = dm[Ds::Ingressi];
    inputs.setRecNo(2);
    inputs.edit();
    inputs.setString(model::f::Ingressi::Nome, QStringLiteral("Porta d'ingresso"));
    inputs.post();
    readFromPanel(dm, sampleEventLog());
    ASSERT_EQ(dm[Ds::Log].recordCount(), 14);
    EventLogHooks hooks;
    hooks.showPage = [this](int page) { pagesShown.push_back(page); };
    hooks.liveStatusRunning = [this] { return liveStatus; };
    hooks.askCsvFileName = [this] { return csvName; };
    view = std::make_unique<EventLogView>(dm, prompter, hooks);
    modelCheck = std::make_unique<velmora::test::ModelCheck>(view->logModel());
    shownCheck = std::make_unique<velmora::test::ModelCheck>(view->shownRows());
    view->resize(1100, 600);
    view->show();
    QApplication::processEvents();
  }

  QTableView* grid() { return view->grid(); }
  QAbstractItemModel* shown() { return grid()->model(); }
  QString cell(int row, int column) { return shown()->index(row, column).data().toString(); }
  QStringList columnTexts(int column) {
    QStringList out;
    for (int r = 0; r < shown()->rowCount(); ++r) out << cell(r, column);
    return out;
  }
  // The column as the log's own cursor walks it (what the export writes).
  QStringList tableTexts(int field) {
    engine::DataSet& log = dm[Ds::Log];
    QStringList out;
    for (log.first(); !log.eof(); log.next()) out << log.asString(field);
    return out;
  }
  void clickTitle(int column) {
    QHeaderView* h = grid()->horizontalHeader();
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
  }
  void clickCell(int row, int column) {
    const QModelIndex i = shown()->index(row, column);
    grid()->scrollTo(i);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
  }
  // Opens the context menu over a cell as a right click does.
  QMenu* openMenu(int row, int column) {
    const QModelIndex i = shown()->index(row, column);
    grid()->scrollTo(i);
    emit grid()->customContextMenuRequested(grid()->visualRect(i).center());
    QApplication::processEvents();
    return view->contextMenu();
  }
  // A point of the cell above its text.
  QColor pixel(int row, int column) {
    const QRect r = grid()->visualRect(shown()->index(row, column));
    const QPoint at = QPoint(r.center().x(), r.top() + 2) + grid()->viewport()->pos();
    return grid()->grab().toImage().pixelColor(at);
  }
  QByteArray fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
};

} // namespace

TEST_F(LogPage, ColumnsCaptionsAndColours) {
  QStringList captions;
  for (int c = 0; c < shown()->columnCount(); ++c)
    captions << shown()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(captions, (QStringList{" ", "N°", "TIPOLOGIA EVENTO", "DESCRIZIONE EVENTO", "OGGETTO",
                                   "DATA/ORA", "LETTO"}));
  EXPECT_EQ(grid()->columnWidth(EventLogModel::kMarkerColumn), 15);
  EXPECT_EQ(cell(3, EventLogModel::kObjectColumn), QStringLiteral("Porta d'ingresso (- - - -)"));
  EXPECT_EQ(cell(3, EventLogModel::kDateColumn), QStringLiteral("11/12/2026 02:14:33"));
  EXPECT_EQ(cell(3, EventLogModel::kReadColumn), QStringLiteral("NON LETTO"));

  // Days alternate grey and white in every cell; the marker is painted by category.
  grid()->clearSelection();
  grid()->setCurrentIndex({});
  const QColor grey(209, 209, 209), white(Qt::white);
  struct Case {
    int row;
    QColor marker, row_;
  };
  const Case cases[] = {
      {0, QColor(0, 255, 0), grey},    {1, QColor(0, 128, 192), grey},
      {3, QColor(255, 43, 43), white}, {7, QColor(255, 255, 0), white},
      {11, QColor(255, 43, 43), grey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixel(c.row, EventLogModel::kMarkerColumn), c.marker) << c.row;
    for (int col :
         {EventLogModel::kNumberColumn, EventLogModel::kEventColumn, EventLogModel::kReadColumn})
      EXPECT_EQ(pixel(c.row, col), c.row_) << c.row << " " << col;
  }
  const QModelIndex marker = shown()->index(0, EventLogModel::kMarkerColumn);
  EXPECT_TRUE(marker.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(marker.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

// The grid shows the category and event texts in the running language; the log keeps the texts
// as read (the CSV file writes them), and the search box finds what is shown.
TEST_F(LogPage, EventTextsAreShownTranslatedAndKeptAsRead) {
  using velmora::test::MarkingTranslator;
  const MarkingTranslator marking({"EventText"});
  for (int r = 0; r < shown()->rowCount(); ++r)
    for (int column : {EventLogModel::kCategoryColumn, EventLogModel::kEventColumn}) {
      const QModelIndex i = shown()->index(r, column);
      const QString kept = i.data(Qt::EditRole).toString();
      EXPECT_FALSE(kept.isEmpty() || kept.startsWith(u'[')) << r;
      EXPECT_EQ(i.data().toString(), MarkingTranslator::marked(kept)) << r << " " << column;
    }
  EXPECT_EQ(tableTexts(fl::IDEvento1).count(QStringLiteral("Allarme")), 2);
  EXPECT_EQ(cell(3, EventLogModel::kObjectColumn), QStringLiteral("Porta d'ingresso (- - - -)"));
  // The two zone alarms, not "[Allarme Panico]".
  view->searchBox()->setText(QStringLiteral("[allarme]"));
  EXPECT_EQ(columnTexts(EventLogModel::kNumberColumn), (QStringList{"3", "11"}));
}

TEST_F(LogPage, ContextMenuFiltersByTheCellAndClearsTheFilter) {
  struct Case {
    int row, column;
    bool enabled;
    QString caption, filter;
    int rows;
  };
  const Case cases[] = {
      {3, EventLogModel::kMarkerColumn, false, "FILTRA PER...", "", 14},
      {3, EventLogModel::kNumberColumn, false, "FILTRA PER...", "", 14},
      {3, EventLogModel::kCategoryColumn, true, "FILTRA PER... ALLARMI",
       "_Categoria1 like '%ALLARMI%'", 4},
      {12, EventLogModel::kEventColumn, true, "FILTRA PER... Allarme Panico",
       "_IDEvento1 like '%Allarme Panico%'", 1},
      // A quote in a name is doubled in the expression instead of breaking it.
      {3, EventLogModel::kObjectColumn, true, "FILTRA PER... Porta d'ingresso (- - - -)",
       "_Arg1 like '%Porta d''ingresso (- - - -)%'", 1},
      {5, EventLogModel::kDateColumn, true, "FILTRA PER... 11/12/2026 02:20:05",
       "_DataOra1 = '11/12/2026 02:20:05'", 2},
      {4, EventLogModel::kReadColumn, true, "FILTRA PER... NON LETTO",
       "_Reading1 like '%NON LETTO%'", 3},
  };
  const QStringList all = columnTexts(EventLogModel::kNumberColumn);
  for (const Case& c : cases) {
    const QString cellText = cell(c.row, c.column);
    QMenu* menu = openMenu(c.row, c.column);
    EXPECT_EQ(view->filterByAction()->isEnabled(), c.enabled) << c.filter.toStdString();
    EXPECT_EQ(view->filterByAction()->text(), c.caption);
    if (c.enabled) view->filterByAction()->trigger();
    menu->close();
    EXPECT_EQ(dm[Ds::Log].filter(), c.filter);
    EXPECT_EQ(dm[Ds::Log].filtered(), !c.filter.isEmpty());
    ASSERT_EQ(shown()->rowCount(), c.rows) << c.filter.toStdString();
    EXPECT_EQ(dm[Ds::Log].recordCount(), c.rows);
    for (int r = 0; c.enabled && r < c.rows; ++r) {
      if (c.column == EventLogModel::kDateColumn)
        EXPECT_EQ(cell(r, c.column), cellText);
      else
        EXPECT_TRUE(cell(r, c.column).contains(cellText)) << cell(r, c.column).toStdString();
    }
    EXPECT_EQ(view->countLabel()->text(),
              c.rows == 1 ? QStringLiteral("1 evento") : QStringLiteral("%1 eventi").arg(c.rows));
    EXPECT_EQ(view->filterLabel()->isVisible(), c.enabled);
    if (c.enabled) {
      EXPECT_EQ(view->filterLabel()->text(), QStringLiteral("FILTRO: ") + cellText);
    }
    openMenu(0, 2);
    view->clearFilterAction()->trigger();
    view->contextMenu()->close();
    EXPECT_FALSE(dm[Ds::Log].filtered());
    EXPECT_EQ(columnTexts(EventLogModel::kNumberColumn), all);
    EXPECT_FALSE(view->filterLabel()->isVisible());
  }

  // An empty log offers no filter.
  readFromPanel(dm, EventLogBuffer{});
  QApplication::processEvents();
  view->prepareContextMenu(shown()->index(0, EventLogModel::kCategoryColumn));
  EXPECT_FALSE(view->filterByAction()->isEnabled());
  EXPECT_EQ(view->countLabel()->text(), QStringLiteral("0 eventi"));
}

TEST_F(LogPage, TitleClicksAlternateNamedOrderingsOfTheTable) {
  const QStringList byDate = columnTexts(EventLogModel::kNumberColumn);
  QStringList texts = columnTexts(EventLogModel::kEventColumn);
  QStringList ascending = texts;
  std::stable_sort(ascending.begin(), ascending.end());
  QStringList descending = ascending;
  std::reverse(descending.begin(), descending.end());

  const struct {
    QString ordering;
    const QStringList& want;
  } steps[] = {{"_IDEvento1__IdxA", ascending},
               {"_IDEvento1__IdxD", descending},
               {"_IDEvento1__IdxA", ascending}};
  for (const auto& s : steps) {
    clickTitle(EventLogModel::kEventColumn);
    EXPECT_EQ(view->logModel()->orderName(), s.ordering);
    EXPECT_EQ(columnTexts(EventLogModel::kEventColumn), s.want) << s.ordering.toStdString();
    // The table itself is in the order shown, so the export follows it.
    EXPECT_EQ(tableTexts(fl::IDEvento1), s.want);
  }
  // Another column starts ascending; clearing the filter goes back to date order, and the
  // next click on a column orders it ascending again.
  clickTitle(EventLogModel::kNumberColumn);
  clickTitle(EventLogModel::kNumberColumn);
  EXPECT_EQ(view->logModel()->orderName(), QStringLiteral("_ID__IdxD"));
  EXPECT_EQ(cell(0, EventLogModel::kNumberColumn), QStringLiteral("13"));
  view->clearFilter();
  EXPECT_EQ(columnTexts(EventLogModel::kNumberColumn), byDate);
  EXPECT_EQ(tableTexts(fl::ID), byDate);
  clickTitle(EventLogModel::kNumberColumn);
  EXPECT_EQ(view->logModel()->orderName(), QStringLiteral("_ID__IdxA"));
  clickTitle(EventLogModel::kDateColumn);
  clickTitle(EventLogModel::kDateColumn);
  EXPECT_EQ(view->logModel()->orderName(), QStringLiteral("_DataOra1__IdxD"));
  QStringList reversed = columnTexts(EventLogModel::kDateColumn);
  clickTitle(EventLogModel::kDateColumn);
  EXPECT_EQ(view->logModel()->orderName(), QStringLiteral("_DataOra1__IdxA"));
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(tableTexts(fl::DataOra1), reversed);
}

TEST_F(LogPage, ClickOnAnEventOpensItsPageAndRecord) {
  struct Case {
    int row;
    int page; // -1: nothing opened
    Ds table;
    int recNo;
  };
  const Case cases[] = {
      {3, 1, Ds::Ingressi, 2},    // Allarme, zone 2
      {12, 1, Ds::Ingressi, 1},   // Allarme Panico, zone 1
      {0, 6, Ds::Parziali, 1},    // Disinserimento, area argument 0
      {13, 6, Ds::Parziali, 2},   // Inserimento Forzato, area argument 1
      {1, 0, Ds::Utenti, 1},      // Accesso, user 1
      {8, 8, Ds::DeviceRadio, 2}, // Batteria Radio bassa, device 2
      {7, 8, Ds::DeviceRadio, 5}, // device 0: the page only, the cursor stays where it was
      {9, -1, Ds::Ingressi, 5},   // Guasto Mancanza 230V concerns no page
  };
  // Without "Attiva/Selezione" a click only selects the row.
  clickCell(3, EventLogModel::kEventColumn);
  EXPECT_TRUE(pagesShown.empty());
  view->selectionAction()->setChecked(true);
  EXPECT_EQ(view->selectionAction()->text(), QStringLiteral("Disattiva/Selezione"));
  for (const Case& c : cases) {
    pagesShown.clear();
    for (Ds t : {Ds::Ingressi, Ds::Parziali, Ds::Utenti, Ds::DeviceRadio}) dm[t].setRecNo(5);
    clickCell(c.row, EventLogModel::kCategoryColumn);
    EXPECT_EQ(pagesShown, c.page < 0 ? std::vector<int>{} : std::vector<int>{c.page}) << c.row;
    EXPECT_EQ(dm[c.table].recNo(), c.recNo) << c.row;
  }
  // Not while live status runs, nor once unchecked.
  pagesShown.clear();
  liveStatus = true;
  clickCell(3, EventLogModel::kCategoryColumn);
  liveStatus = false;
  view->selectionAction()->setChecked(false);
  EXPECT_EQ(view->selectionAction()->text(), QStringLiteral("Attiva/Selezione"));
  clickCell(3, EventLogModel::kCategoryColumn);
  EXPECT_TRUE(pagesShown.empty());

  // "Aggiorna Eventi" asks the window for a new read.
  QSignalSpy refresh(view.get(), &EventLogView::refreshRequested);
  view->refreshAction()->trigger();
  EXPECT_EQ(refresh.count(), 1);
}

TEST_F(LogPage, InTheMainWindowAZoneEventSelectsTheInputOnPage1) {
  MainWindow window(dm);
  buildPages(window);
  EventLogView* page = installEventLogView(window, prompter);
  window.resize(1366, 768);
  window.show();
  window.pageControl()->setCurrentIndex(15);
  QApplication::processEvents();
  dm[Ds::Ingressi].setRecNo(7);
  dm[Ds::DeviceRadio].setRecNo(3);
  page->selectionAction()->setChecked(true);

  QTableView* g = page->grid();
  auto click = [&](int row) {
    const QModelIndex i = g->model()->index(row, EventLogModel::kEventColumn);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    QApplication::processEvents();
  };
  click(3); // Allarme, zone 2
  EXPECT_EQ(window.pageControl()->currentIndex(), 1);
  EXPECT_EQ(dm[Ds::Ingressi].recNo(), 2);
  auto* inputs = window.findChild<QTableView*>(QStringLiteral("DBGridIngressiEtichette"));
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(inputs->selectionModel()->selectedRows().value(0).row(), 1);

  window.pageControl()->setCurrentIndex(15);
  QApplication::processEvents();
  click(7); // Batteria Radio bassa without a device: page 8, CDSet_DeviceRadio stays
  EXPECT_EQ(window.pageControl()->currentIndex(), 8);
  EXPECT_EQ(dm[Ds::DeviceRadio].recNo(), 3);
}

TEST_F(LogPage, CsvFileHoldsTheRowsShownInTheirOrder) {
  QTemporaryDir dir;
  const QByteArray header =
      "N\xC2\xB0;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;OGGETTO;LETTO;DATA/ORA;\r\n";

  // Filtered on the alarms, ordered by description descending, from the File menu's action.
  openMenu(3, EventLogModel::kCategoryColumn);
  view->filterByAction()->trigger();
  view->contextMenu()->close();
  clickTitle(EventLogModel::kEventColumn);
  clickTitle(EventLogModel::kEventColumn);
  clickCell(2, EventLogModel::kNumberColumn);
  const int current = dm[Ds::Log].asInt(fl::ID);
  EXPECT_EQ(current, cell(2, EventLogModel::kNumberColumn).toInt());
  csvName = dir.filePath("alarms.csv");
  view->saveCsvAction()->trigger();
  const QList<QByteArray> lines = fileText(csvName).split('\n');
  ASSERT_EQ(lines.size(), 1 + shown()->rowCount() + 1);
  EXPECT_EQ(lines[0] + '\n', header);
  for (int r = 0; r < shown()->rowCount(); ++r) {
    const QList<QByteArray> f = lines[r + 1].split(';');
    EXPECT_EQ(QString::fromUtf8(f[0]), cell(r, EventLogModel::kNumberColumn));
    EXPECT_EQ(QString::fromUtf8(f[2]), cell(r, EventLogModel::kEventColumn));
    EXPECT_EQ(QString::fromUtf8(f[5]), cell(r, EventLogModel::kDateColumn));
  }
  EXPECT_EQ(dm[Ds::Log].asInt(fl::ID), current); // the record current before
  EXPECT_TRUE(prompter.warnings.isEmpty());

  // Cancelling the dialog writes nothing; a file that cannot be created is reported.
  csvName.clear();
  view->saveCsvAction()->trigger();
  csvName = dir.filePath("missing/folder/log.csv");
  view->saveCsvAction()->trigger();
  ASSERT_EQ(prompter.warnings.size(), 1);
  EXPECT_TRUE(prompter.warnings[0].startsWith(QStringLiteral("Impossibile creare il file: ")))
      << prompter.warnings[0].toStdString();
  EXPECT_FALSE(QFile::exists(csvName));

  // An empty log gives the header alone.
  readFromPanel(dm, EventLogBuffer{});
  EXPECT_TRUE(view->exportCsvTo(dir.filePath("empty.csv")));
  EXPECT_EQ(fileText(dir.filePath("empty.csv")), header);
}

TEST_F(LogPage, SearchNarrowsTheShownRowsAndANewReadDropsTheFilter) {
  // Any column, whatever the case: "allarm" is in "ALLARMI" and in "Allarme".
  view->searchBox()->setText(QStringLiteral("allarm"));
  EXPECT_EQ(columnTexts(EventLogModel::kNumberColumn), (QStringList{"3", "4", "11", "12"}));
  EXPECT_EQ(view->countLabel()->text(), QStringLiteral("4 eventi"));
  view->searchBox()->setText(QStringLiteral("allarme"));
  EXPECT_EQ(columnTexts(EventLogModel::kNumberColumn), (QStringList{"3", "11", "12"}));
  view->searchBox()->setText(QStringLiteral("porta d'"));
  EXPECT_EQ(view->countLabel()->text(), QStringLiteral("1 evento"));
  view->searchBox()->clear();

  // Filter on the unread events, then read the log again: the read switches the filter off
  // and the grid shows the whole new log.
  openMenu(3, EventLogModel::kReadColumn);
  view->filterByAction()->trigger();
  view->contextMenu()->close();
  ASSERT_EQ(shown()->rowCount(), 3);
  readFromPanel(dm, sampleEventLog());
  QApplication::processEvents();
  EXPECT_FALSE(dm[Ds::Log].filtered());
  EXPECT_EQ(shown()->rowCount(), 14);
  EXPECT_FALSE(view->filterLabel()->isVisible());
  EXPECT_EQ(view->countLabel()->text(), QStringLiteral("14 eventi"));
}

TEST(LogScreenshot, RendersPage15FilteredOnTheAlarms) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 4);
  QTemporaryDir dir;
  ASSERT_TRUE(saveEventLogScreenshot(dir.path(), dm));
  EXPECT_TRUE(QFile::exists(dir.filePath("15-event-log.png")));
  EXPECT_TRUE(QFile::exists(dir.filePath("15-event-log-all.png")));
  EXPECT_FALSE(dm[Ds::Log].filtered()); // the filter is not left behind
  EXPECT_EQ(dm[Ds::Log].recordCount(), 14);
}

TEST(LogFull, AThousandEventsSortFilterAndExportWhole) {
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 7);
  // The panel's whole memory: 1001 events over 28 days, every category.
  EventLogBuffer full{};
  for (int i = 0; i < programming::kLogRecords; ++i) {
    quint8* r = full.data() + i * programming::kLogRecordBytes;
    const quint8 rec[] = {quint8(1 + i % 60),
                          quint8(1 + i % 8),
                          quint8(i % 24),
                          quint8(i % 60),
                          quint8(1 + i / 36),
                          11,
                          26,
                          quint8(i % 60),
                          quint8(1 + i % 4)};
    std::copy(std::begin(rec), std::end(rec), r);
  }
  readFromPanel(dm, full);
  ASSERT_EQ(dm[Ds::Log].recordCount(), programming::kLogRecords);

  QElapsedTimer clock;
  clock.start();
  EventLogView view(dm, prompter);
  view.resize(1100, 600);
  view.show();
  QApplication::processEvents();
  const qint64 shown = clock.restart();
  view.logModel()->sort(EventLogModel::kObjectColumn);
  view.logModel()->sort(EventLogModel::kObjectColumn);
  const qint64 sorted = clock.restart();
  view.grid()->setCurrentIndex(view.shownRows()->index(0, EventLogModel::kCategoryColumn));
  ASSERT_TRUE(view.filterByCurrentCell());
  const qint64 filtered = clock.restart();
  EXPECT_EQ(view.shownRows()->rowCount(), 250);
  QTemporaryDir dir;
  ASSERT_TRUE(view.exportCsvTo(dir.filePath("log.csv")));
  const qint64 exported = clock.restart();
  QFile f(dir.filePath("log.csv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count("\r\n"), 1 + 250);
  std::cout << "1001 events: shown " << shown << " ms, two orderings " << sorted << " ms, filtered "
            << filtered << " ms, exported " << exported << " ms\n";
}

namespace {

// The name the save dialog suggests: customer and day, in characters every file system takes.
TEST(EventLogCsvName, CustomerAndDayInSafeCharacters) {
  const QDate day(2026, 12, 13);
  const struct {
    const char* customer;
    const char* name;
  } cases[] = {
      {"Rossi", "Rossi_2026-12-13_eventi.csv"},
      {"  Rossi Mario  ", "Rossi_Mario_2026-12-13_eventi.csv"},
      {"Bar Caffè & Co.", "Bar_Caffe_Co_2026-12-13_eventi.csv"},
      {"Via Roma 3/B: *ufficio*", "Via_Roma_3_B_ufficio_2026-12-13_eventi.csv"},
      {"..\\..\\etc", "etc_2026-12-13_eventi.csv"},
      {"", "2026-12-13_eventi.csv"},
      {"???", "2026-12-13_eventi.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(suggestedCsvFileName(QString::fromUtf8(c.customer), day), QString::fromUtf8(c.name))
        << c.customer;
}

// The dialog the view opens without a hook starts on that name.
TEST_F(LogPage, TheSaveDialogSuggestsTheCustomerAndToday) {
  dm.master().edit();
  dm.master().setString(model::f::Velmora::NomeCliente, QStringLiteral("Rossi"));
  dm.master().post();
  view->setHooks({});
  QString suggested;
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000)) return;
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      const QStringList files = dialog->selectedFiles();
      if (!files.isEmpty()) suggested = QFileInfo(files.constFirst()).fileName();
      dialog->reject();
    }
  });
  view->exportCsv();
  EXPECT_EQ(suggested, suggestedCsvFileName(QStringLiteral("Rossi"), QDate::currentDate()));
  EXPECT_TRUE(prompter.warnings.isEmpty());
}

} // namespace
