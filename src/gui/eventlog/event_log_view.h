// Page 15 of the main window: the panel's event log (CDSet_Log) in a grid coloured by day and
// category, filtered by a cell from its context menu, ordered by a click on a column title,
// searched from a text box, saved as a CSV file; a click on an event (while "Attiva/Selezione"
// is checked) opens the configuration page of the zone, user, area or device it concerns.
#pragma once

#include "gui/editor/table_model.h"

#include "model/fields.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSortFilterProxyModel;
class QTableView;

namespace velmora::model {
class DataModule;
class Prompter;
} // namespace velmora::model

namespace velmora::gui::editor {
class MainWindow;
} // namespace velmora::gui::editor

namespace velmora::gui::eventlog {

using gui::editor::DataSetTableModel;
using gui::editor::MainWindow;

// What the view needs from the window around it. Every member may be left empty.
struct EventLogHooks {
  // Shows main page `page` (0..18) with its tab highlighted.
  std::function<void(int page)> showPage;
  // Selects record `recNo` (1-based, in the table's current order) of `table` on the page just
  // shown. Empty: the table's cursor is moved, which the page's grids follow.
  std::function<void(model::Ds table, int recNo)> selectRecord;
  // Whether live status runs; no jumps then.
  std::function<bool()> liveStatusRunning;
  // The file the CSV export writes; an empty text cancels. Empty: a save dialog asks.
  std::function<QString()> askCsvFileName;
};

// The file name the CSV export suggests: the customer's name and the day,
// "Rossi_2026-12-13_eventi.csv", in letters, digits, '-' and '_' only (accents dropped, blanks and
// other signs as one '_'), so the name is valid on every system; without a customer just the day.
QString suggestedCsvFileName(const QString& customer, const QDate& day);

// Where a click on an event leads: the page and the record to select there (0: none).
struct EventLogJump {
  int page = -1; // -1: the event concerns no page
  model::Ds table = model::Ds::Velmora;
  int recNo = 0;
};
EventLogJump eventLogJump(int eventId, int argument);

// The grid model of the log: the seven columns with the log's colours, ordered through the
// table's own named orderings so that the export follows the order shown.
class EventLogModel : public DataSetTableModel {
  Q_OBJECT
public:
  static constexpr int kMarkerColumn = 0, kNumberColumn = 1, kCategoryColumn = 2, kEventColumn = 3,
                       kObjectColumn = 4, kDateColumn = 5, kReadColumn = 6;

  explicit EventLogModel(engine::DataSet& log, QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Alternates the column's "<field>__IdxA" and "<field>__IdxD" orderings: descending when
  // the column's ascending ordering is the current one, ascending otherwise.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  // Back to the table's own order (date and time, ascending).
  void resetOrder();
  // The name of the ordering in force ("" for the table's own order).
  QString orderName() const { return orderName_; }

private:
  // A new read of the log switches the table's filter off; the grid's rows follow it.
  void dataSetChanged(engine::DataSet&) override;
  void orderBy(int column, bool descending);
  QString orderName_;
};

class EventLogView : public QWidget {
  Q_OBJECT
public:
  EventLogView(model::DataModule& dm, model::Prompter& prompter, EventLogHooks hooks = {},
               QWidget* parent = nullptr);

  void setHooks(EventLogHooks hooks) { hooks_ = std::move(hooks); }
  engine::DataSet& log() const;
  EventLogModel* logModel() const { return model_; }
  QTableView* grid() const { return grid_; }
  QSortFilterProxyModel* shownRows() const { return proxy_; }
  QLineEdit* searchBox() const { return search_; }
  QLabel* countLabel() const { return count_; }
  // "FILTRO: <cell text>" while the log is filtered from the context menu, hidden otherwise.
  QLabel* filterLabel() const { return filterLabel_; }

  QMenu* contextMenu() const { return menu_; }
  QAction* filterByAction() const { return filterBy_; }
  QAction* clearFilterAction() const { return clearFilter_; }
  QAction* selectionAction() const { return selection_; }
  QAction* refreshAction() const { return refresh_; }
  // "Salva eventi in csv file", for the window's File menu.
  QAction* saveCsvAction() const { return saveCsv_; }

  // Readies the context menu for the cell `index` of the grid (a shown index): "FILTRA PER..."
  // disabled on an empty log and on the first two columns, else captioned with the cell text.
  void prepareContextMenu(const QModelIndex& index);
  // Filters the log by the grid's current cell; false when the cell gives no filter.
  bool filterByCurrentCell();
  void clearFilter();
  // Opens the page the event of the shown row `row` concerns; false when nothing was opened.
  bool jumpFrom(int row);
  // Writes the log as shown (filter and order) to `path`; on failure the person is told.
  bool exportCsvTo(const QString& path);
  // Asks for a file name, then exports.
  void exportCsv();

signals:
  // "Aggiorna Eventi": the window asks the scheduler to read the log again (request 102).
  void refreshRequested();

private:
  void updateCount();
  QString askFileName();
  int sourceRow(int shownRow) const;

  model::DataModule& dm_;
  model::Prompter& prompter_;
  EventLogHooks hooks_;
  EventLogModel* model_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* filterLabel_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* filterBy_ = nullptr;
  QAction* clearFilter_ = nullptr;
  QAction* selection_ = nullptr;
  QAction* refresh_ = nullptr;
  QAction* saveCsv_ = nullptr;
};

// Puts the view into page 15 of `window`. Jumps switch the window's page control and select
// the record in the grids of the page opened; no jumps while "CONNETTI TEST" is checked; the
// view's "Aggiorna Eventi" and the File menu's CSV export go through the window.
EventLogView* installEventLogView(MainWindow& window, model::Prompter& prompter);

} // namespace velmora::gui::eventlog
