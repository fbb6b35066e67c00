/*
 * Shows the panel's event log in a searchable grid. EventLogModel wraps the log data set in fixed
 * read-only columns, adds category colours, day shading and translated texts, and sorts the table
 * itself. A QSortFilterProxyModel on top applies the search text, so grid rows pass through
 * sourceRow before they reach the model. The data set's row filter is separate from that search,
 * and so are the sort order and the jump to the page and record an event concerns.
 * installEventLogView puts the view on the window's page 15, wires its hooks to the window and
 * points the window's CSV action at the view's export.
 */
#include "event_log_view.h"

#include "gui/editor/main_window.h"

#include "engine/filter.h"
#include "engine/localeformat.h"
#include "model/datamodule.h"
#include "model/prompter.h"
#include "programming/eventlog_csv.h"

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

using model::Ds;
namespace fl = model::f::Log;
using gui::editor::CellKind;
using gui::editor::DataSetTableModel;
using gui::editor::GridColumn;
using gui::editor::MainWindow;

namespace {

// Background of the rows whose Log_ColorRowDate field is true.
const QColor kDayShade(209, 209, 209);

// The marker colour of a category number; invalid for the others.
QColor categoryColour(int category) {
  // Only categories 1 to 4 have a colour; 0, missing or other values give an invalid QColor, and
  // data() then falls back to the row shade.
  switch (category) {
  case 1:
    return QColor(0, 255, 0);
  case 2:
    return QColor(255, 43, 43);
  case 3:
    return QColor(255, 255, 0);
  case 4:
    return QColor(0, 128, 192);
  default:
    return {};
  }
}

// The column's name is the data set's own field name, which is what the filter expressions and the
// sort index names are built from.
GridColumn logColumn(engine::DataSet& log, int field, const QString& caption, int width,
                     CellKind kind = CellKind::Text) {
  GridColumn c;
  c.field = field;
  c.name = QString::fromLatin1(log.def().fields[field].name);
  c.caption = caption;
  c.width = width;
  c.readOnly = true;
  c.kind = kind;
  return c;
}

// The positions in this list are the grid's column numbers, which EventLogModel's k…Column
// constants index. The date caption puts the locale's date separator between DATA and ORA.
std::vector<GridColumn> logColumns(engine::DataSet& log) {
  return {
      logColumn(log, fl::ColorEvent, QStringLiteral(" "), 15, CellKind::Number),
      logColumn(log, fl::ID, EventLogView::tr("N°"), 45, CellKind::Number),
      logColumn(log, fl::Categoria1, EventLogView::tr("TIPOLOGIA EVENTO"), 215),
      logColumn(log, fl::IDEvento1, EventLogView::tr("DESCRIZIONE EVENTO"), 245),
      logColumn(log, fl::Arg1, EventLogView::tr("OGGETTO"), 215),
      logColumn(log, fl::DataOra1, EventLogView::tr("DATA%1ORA").arg(engine::separators().date),
                140),
      logColumn(log, fl::Reading1, EventLogView::tr("LETTO"), 85),
  };
}

// A text as a quoted constant of a filter expression (quotes inside doubled), so a name such
// as "Porta d'ingresso" filters instead of breaking the expression.
QString quoted(const QString& text) {
  QString t = text;
  // Example: Porta d'ingresso becomes 'Porta d''ingresso'.
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

int intOf(const engine::Value& v) {
  // A null or non-integer value counts as 0, which has no category colour and matches no case of
  // eventLogJump.
  return std::holds_alternative<qint32>(v) ? std::get<qint32>(v) : 0;
}

} // namespace

// Maps an event code and its argument to a page, a table and a record number. Example: event 1
// with argument 0 gives page 6, Parziali, record 1. Events 13 and 23 give record 0, which jumpFrom
// takes as the page only.
EventLogJump eventLogJump(int eventId, int argument) {
  switch (eventId) {
  case 1:
  case 2:
  case 36:
    return {6, Ds::Parziali, argument + 1}; // areas count from 0 in the log
  case 3:
  case 10:
  case 14:
  case 17:
  case 18:
  case 20:
  case 24:
  case 35:
    return {1, Ds::Ingressi, argument};
  case 9:
  case 21:
  case 22:
  case 28:
  case 29:
  case 30:
  case 38:
    return {0, Ds::Utenti, argument};
  case 13:
  case 23:
    return {5, Ds::Velmora, 0};
  case 15:
  case 16:
  case 19:
  case 25:
  case 26:
  case 27:
  case 31:
  case 32:
  case 33:
  case 34:
  case 46:
  case 47:
    return {3, Ds::Velmora, 0};
  case 48:
  case 49:
  case 50:
  case 51:
    return {8, Ds::DeviceRadio, argument}; // argument 0: no device, the page only
  default:
    return {};
  }
}

// ---------------------------------------------------------------------------------------------
// The grid model

EventLogModel::EventLogModel(engine::DataSet& log, QObject* parent)
    : DataSetTableModel(log, logColumns(log), parent) {
  // Sorting reorders the data set itself rather than only the view, so the CSV export, which
  // writes the log, follows the order shown.
  setSortsTable(true);
}

QVariant EventLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
  case Qt::BackgroundRole: {
    // In the marker column a category colour wins; without one the marker cell takes the same day
    // shade as the rest of its row.
    if (index.column() == kMarkerColumn) {
      const QColor c = categoryColour(intOf(value(index.row(), fl::Categoria)));
      if (c.isValid()) return c;
    }
    // A missing or non-boolean shade value leaves the row white.
    const engine::Value shade = value(index.row(), fl::Log_ColorRowDate);
    return std::holds_alternative<bool>(shade) && std::get<bool>(shade) ? kDayShade
                                                                        : QColor(Qt::white);
  }
  case Qt::DisplayRole:
  case Qt::ToolTipRole:
    // The log keeps the texts the panel's codes stand for (the CSV file writes them); the grid
    // shows them in the running language.
    if (index.column() == kCategoryColumn || index.column() == kEventColumn) {
      // The stored text is the translation key; a text with no translation comes back unchanged.
      const QByteArray text = DataSetTableModel::data(index, role).toString().toUtf8();
      return QCoreApplication::translate("EventText", text.constData());
    }
    return DataSetTableModel::data(index, role);
  case Qt::ForegroundRole: // the backgrounds are light whatever the desktop's colours
    return QColor(Qt::black);
  case Qt::FontRole:
    if (index.column() == kMarkerColumn) {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    return {};
  default:
    return DataSetTableModel::data(index, role);
  }
}

// After a new read the data set is no longer filtered, but the model may still hold the old
// expression; clearing it makes the model read the rows again, while any other change only needs a
// refresh.
void EventLogModel::dataSetChanged(engine::DataSet&) {
  if (!table().filtered() && !rowFilter().isEmpty())
    setRowFilter({}, false); // re-reads the rows
  else
    refresh();
}

// At most two calls. Example: column 2 ascending wanted descending takes one call; a move from
// column 2 to column 3 ascending also takes one, since the new column starts ascending.
void EventLogModel::orderBy(int column, bool descending) {
  // The base model alternates by itself, ascending first; two steps reach either direction.
  for (int i = 0; i < 2 && !(sortColumn() == column && sortDescending() == descending); ++i)
    DataSetTableModel::sort(column);
}

// Clicks on one column alternate through orderName_. The first click sorts ascending and stores
// name__IdxA; the next click finds that name and asks for descending (name__IdxD); the one after
// no longer matches, so it sorts ascending again. If orderBy does not reach the order asked for,
// orderName_ keeps its old value. The Qt sort order argument is ignored.
void EventLogModel::sort(int column, Qt::SortOrder) {
  if (column < 0 || column >= columnCount()) return;
  const QString asc = this->column(column).name + QLatin1String("__IdxA");
  const bool descending = orderName_.compare(asc, Qt::CaseInsensitive) == 0;
  orderBy(column, descending);
  if (sortColumn() == column && sortDescending() == descending)
    orderName_ = descending ? this->column(column).name + QLatin1String("__IdxD") : asc;
}

// An empty orderName_ is what hides the header's sort indicator after a header click.
void EventLogModel::resetOrder() {
  // Ascending date and time is the table's own index.
  orderBy(kDateColumn, false);
  orderName_.clear();
}

// ---------------------------------------------------------------------------------------------
// The view

EventLogView::EventLogView(model::DataModule& dm, model::Prompter& prompter, EventLogHooks hooks,
                           QWidget* parent)
    : QWidget(parent), dm_(dm), prompter_(prompter), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("EventLogView"));
  model_ = new EventLogModel(dm[Ds::Log], this);
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // A key column of -1 makes the search text match in any column.
  proxy_->setFilterKeyColumn(-1);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("EventLogSearch"));
  search_->setPlaceholderText(tr("Cerca negli eventi mostrati"));
  search_->setClearButtonEnabled(true);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("EventLogCount"));
  filterLabel_ = new QLabel(this);
  filterLabel_->setObjectName(QStringLiteral("EventLogFilter"));
  filterLabel_->setTextFormat(Qt::PlainText);
  QFont bold = filterLabel_->font();
  bold.setBold(true);
  filterLabel_->setFont(bold);
  // Hidden until filterByCurrentCell sets a filter.
  filterLabel_->hide();
  auto* bar = new QHBoxLayout;
  auto* searchLabel = new QLabel(tr("CERCA:"), this);
  searchLabel->setBuddy(search_);
  bar->addWidget(searchLabel);
  bar->addWidget(search_, 1);
  bar->addSpacing(12);
  bar->addWidget(filterLabel_);
  bar->addSpacing(12);
  bar->addWidget(count_);

  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("DBGridLog"));
  grid_->setModel(proxy_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A thousand events read on site: compact rows show more of them at once.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  QHeaderView* header = grid_->horizontalHeader();
  header->setHighlightSections(false);
  header->setSectionsClickable(true);
  header->setMinimumSectionSize(15);
  // Widths come from logColumns.
  for (int c = 0; c < model_->columnCount(); ++c) grid_->setColumnWidth(c, model_->column(c).width);
  // The marker column keeps its 15-pixel width; the last column takes the remaining space.
  header->setSectionResizeMode(EventLogModel::kMarkerColumn, QHeaderView::Fixed);
  header->setStretchLastSection(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(grid_, 1);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenuLog"));
  QMenu* filters = menu_->addMenu(tr("FILTRI"));
  filters->setObjectName(QStringLiteral("FILTRI"));
  filterBy_ = filters->addAction(tr("FILTRA PER..."));
  filterBy_->setObjectName(QStringLiteral("FiltraPer"));
  clearFilter_ = filters->addAction(tr("CANCELLA FILTRO"));
  clearFilter_->setObjectName(QStringLiteral("CancellaFiltro"));
  selection_ = menu_->addAction(tr("Attiva/Selezione"));
  selection_->setObjectName(QStringLiteral("AttivaSelezione"));
  selection_->setCheckable(true);
  refresh_ = menu_->addAction(tr("Aggiorna Eventi"));
  refresh_->setObjectName(QStringLiteral("AggiornaEventi"));
  saveCsv_ = new QAction(tr("Salva eventi in csv file"), this);
  saveCsv_->setObjectName(QStringLiteral("SalvaEventiCsv"));

  connect(filterBy_, &QAction::triggered, this, [this] { filterByCurrentCell(); });
  connect(clearFilter_, &QAction::triggered, this, &EventLogView::clearFilter);
  // The checked state is what turns grid clicks into jumps; the text shows what the next toggle
  // does.
  connect(selection_, &QAction::toggled, this, [this](bool on) {
    selection_->setText(on ? tr("Disattiva/Selezione") : tr("Attiva/Selezione"));
  });
  connect(refresh_, &QAction::triggered, this, &EventLogView::refreshRequested);
  connect(saveCsv_, &QAction::triggered, this, &EventLogView::exportCsv);

  // A right-click first makes the clicked cell current, so the menu's filter acts on the cell
  // under the mouse.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex at = grid_->indexAt(pos);
    if (at.isValid()) grid_->setCurrentIndex(at);
    prepareContextMenu(grid_->currentIndex());
    menu_->popup(grid_->viewport()->mapToGlobal(pos));
  });
  // Sorting goes through the model rather than the proxy, which has no sort of its own, so the
  // header indicator is set here by hand from the model's state.
  connect(header, &QHeaderView::sectionClicked, this, [this, header](int section) {
    model_->sort(section);
    header->setSortIndicatorShown(model_->sortColumn() >= 0 && !model_->orderName().isEmpty());
    header->setSortIndicator(model_->sortColumn(),
                             model_->sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  // In selection mode a click on a row jumps to what the event concerns.
  connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    if (i.isValid() && selection_->isChecked()) jumpFrom(i.row());
  });
  // The log's cursor follows the row chosen in the grid, so the export comes back to it.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& now) {
            // An invalid index maps to -1, which leaves the log's cursor where it was.
            const int row = now.isValid() ? sourceRow(now.row()) : -1;
            if (row >= 0) model_->setCurrentRow(row);
          });
  // The search filters only the rows the data set already holds, so it narrows the result of any
  // row filter.
  connect(search_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
  // The count follows the proxy on every insert, removal, reset and reordering.
  for (auto sig : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(proxy_, sig, this, &EventLogView::updateCount);
  connect(proxy_, &QAbstractItemModel::modelReset, this, &EventLogView::updateCount);
  connect(proxy_, &QAbstractItemModel::layoutChanged, this, &EventLogView::updateCount);
  updateCount();
}

engine::DataSet& EventLogView::log() const {
  return dm_[Ds::Log];
}

// Turns a grid row into a model row; a row the proxy does not have gives -1.
int EventLogView::sourceRow(int shownRow) const {
  return proxy_->mapToSource(proxy_->index(shownRow, 0)).row();
}

void EventLogView::updateCount() {
  const int n = proxy_->rowCount();
  count_->setText(n == 1 ? tr("1 evento") : tr("%1 eventi").arg(n));
  // The label is hidden when the data set is no longer filtered, so it also clears after a read.
  if (!log().filtered()) filterLabel_->hide(); // a new read switches the filter off
}

void EventLogView::prepareContextMenu(const QModelIndex& index) {
  // The marker and number columns cannot be filtered; filterByCurrentCell rejects them too.
  const bool usable =
      !log().isEmpty() && index.isValid() && index.column() > EventLogModel::kNumberColumn;
  filterBy_->setEnabled(usable);
  filterBy_->setText(usable ? tr("FILTRA PER... %1").arg(index.data().toString())
                            : tr("FILTRA PER..."));
}

bool EventLogView::filterByCurrentCell() {
  const QModelIndex shown = grid_->currentIndex();
  if (!shown.isValid() || log().isEmpty()) return false;
  const int row = sourceRow(shown.row());
  const GridColumn& c = model_->column(shown.column());
  const QString cellText = shown.data().toString(); // the index does not outlive the filter
  QString expression;
  switch (shown.column()) {
  // The date column filters on equality with the stored date and time, formatted by
  // engine::dateTimeText.
  case EventLogModel::kDateColumn: {
    const engine::Value v = model_->value(row, c.field);
    const QDateTime* dt = std::get_if<QDateTime>(&v);
    if (!dt) return false;
    expression = c.name + QStringLiteral(" = ") + quoted(engine::dateTimeText(*dt));
    break;
  }
  case EventLogModel::kCategoryColumn:
  case EventLogModel::kEventColumn:
  case EventLogModel::kObjectColumn:
  // The text columns filter on the stored value, not the translated text shown. Example: Porta
  // gives the field name, like, then '%Porta%', which matches any value containing it.
  case EventLogModel::kReadColumn: {
    const QString text =
        engine::valueText(log().def().fields[c.field].type, model_->value(row, c.field));
    expression = c.name + QStringLiteral(" like ") + quoted(u'%' + text + u'%');
    break;
  }
  default:
    return false;
  }
  // A bad expression throws DataError; the warning is shown and the filter label stays as it was.
  try {
    model_->setRowFilter(expression, true);
  } catch (const engine::DataError& e) {
    prompter_.warning(e.message());
    return false;
  }
  filterLabel_->setText(tr("FILTRO: %1").arg(cellText));
  filterLabel_->show();
  updateCount();
  return true;
}

void EventLogView::clearFilter() {
  // Order first, then the range, then the row filter, which re-reads the rows in the table's own
  // date order.
  model_->resetOrder();
  grid_->horizontalHeader()->setSortIndicatorShown(false);
  log().cancelRange();
  model_->setRowFilter({}, true);
  filterLabel_->hide();
}

// Jumps are refused while live status runs. The result is true once the page has been shown, even
// when no record is selected.
bool EventLogView::jumpFrom(int row) {
  if (hooks_.liveStatusRunning && hooks_.liveStatusRunning()) return false;
  const int source = sourceRow(row);
  if (source < 0) return false;
  const EventLogJump jump = eventLogJump(intOf(model_->value(source, fl::IDEvento)),
                                         intOf(model_->value(source, fl::Arg)));
  if (jump.page < 0) return false;
  if (hooks_.showPage) hooks_.showPage(jump.page);
  // Record numbers of 0 or less, as events 13 and 23 or a device argument of 0 give, show the page
  // only.
  if (jump.recNo <= 0) return true;
  // Without a selectRecord hook the table's cursor is moved directly, and a failed move is only
  // reported.
  if (hooks_.selectRecord) {
    hooks_.selectRecord(jump.table, jump.recNo);
  } else {
    engine::DataSet& t = dm_[jump.table];
    try {
      t.checkBrowseMode();
      t.setRecNo(jump.recNo);
    } catch (const engine::DataError& e) {
      prompter_.warning(e.message());
    }
  }
  return true;
}

bool EventLogView::exportCsvTo(const QString& path) {
  QString error;
  // Repaints are held off while the writer goes through the log, then allowed again after the
  // write or a DataError.
  grid_->setUpdatesEnabled(false);
  bool ok = false;
  try {
    ok = programming::writeEventLogCsv(log(), path, &error);
  } catch (const engine::DataError& e) {
    error = e.message();
  }
  grid_->setUpdatesEnabled(true);
  if (!ok) prompter_.warning(tr("FileCreateError error raised, with message : %1").arg(error));
  return ok;
}

// Builds a file name from the customer name: ASCII letters and digits stay, each run of other
// characters becomes one underscore, and accents are dropped. Example: Caffè Roma & Co. gives
// Caffe_Roma_Co, followed by an underscore, the ISO date and _eventi.csv. A name with no usable
// characters leaves only the date part.
QString suggestedCsvFileName(const QString& customer, const QDate& day) {
  QString safe;
  bool gap = false;
  // Letters with accents are split into the letter and its accent, and the accent is dropped.
  for (const QChar c : customer.normalized(QString::NormalizationForm_KD)) {
    if (c.unicode() < 128 && c.isLetterOrNumber()) {
      if (gap && !safe.isEmpty()) safe += QLatin1Char('_');
      safe += c;
      gap = false;
    } else if (c.unicode() < 128 || !c.isMark()) {
      gap = true;
    }
  }
  // Cutting at 40 can leave a trailing underscore, so it is stripped.
  safe.truncate(40);
  while (safe.endsWith(QLatin1Char('_'))) safe.chop(1);
  const QString rest = day.toString(Qt::ISODate) + QStringLiteral("_eventi.csv");
  return safe.isEmpty() ? rest : safe + QLatin1Char('_') + rest;
}

QString EventLogView::askFileName() {
  QFileDialog dialog(this, saveCsv_->text(), QDir::currentPath(), tr("csv file (*.csv)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  // An empty master table gives no customer, so the name holds the date part only.
  dialog.selectFile(suggestedCsvFileName(
      dm_.master().isEmpty() ? QString() : dm_.master().asString(model::f::Velmora::NomeCliente),
      QDate::currentDate()));
  // Cancelling returns an empty path, which exportCsv treats as nothing to do.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void EventLogView::exportCsv() {
  // A hook, when set, replaces the file dialog.
  const QString path = hooks_.askCsvFileName ? hooks_.askCsvFileName() : askFileName();
  if (!path.isEmpty()) exportCsvTo(path);
}

// ---------------------------------------------------------------------------------------------
// Main window

namespace {

// The grids of `page` that show `table`, those on the tab shown first.
QList<QTableView*> gridsOver(QWidget* page, engine::DataSet& table) {
  // Grids already visible come first, so the caller raises a tab only when none of them is shown.
  QList<QTableView*> shown, hidden;
  for (QTableView* v : page->findChildren<QTableView*>()) {
    auto* m = qobject_cast<DataSetTableModel*>(v->model());
    if (!m || &m->table() != &table) continue;
    (v->isVisibleTo(page) ? shown : hidden) << v;
  }
  return shown + hidden;
}

// Brings the sub-page holding `w` to the front of every tab control between it and `page`.
void raiseTabs(QWidget* w, QWidget* page) {
  // A QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent;
  // indexOf keeps other widgets from being taken as pages.
  for (QWidget* p = w; p && p != page; p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                 : nullptr))
      if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
}

} // namespace

EventLogView* installEventLogView(MainWindow& window, model::Prompter& prompter) {
  // The log view goes on page 15 of the window, and that page gets a vertical layout if it has
  // none.
  QWidget* page = window.page(15);
  auto* view = new EventLogView(window.dataModule(), prompter, {}, page);
  if (!page->layout()) new QVBoxLayout(page);
  page->layout()->addWidget(view);
  EventLogHooks hooks;
  QPointer<QTabWidget> tabs = window.pageControl();
  // The QPointer makes the hook do nothing once the tab control is destroyed.
  hooks.showPage = [tabs](int index) {
    if (tabs) tabs->setCurrentIndex(index);
  };
  MainWindow* w = &window;
  // setRecNo may stop short of recNo, and the grids are then left as they were. Otherwise the
  // grids over the table on the current page are found, the first one's tab is raised if needed,
  // and each grid selects and scrolls to the table's current row.
  hooks.selectRecord = [w](Ds ds, int recNo) {
    engine::DataSet& table = w->dataModule()[ds];
    table.checkBrowseMode();
    table.setRecNo(recNo);
    if (table.recNo() != recNo) return;
    QWidget* target = w->pageControl()->currentWidget();
    const QList<QTableView*> grids = gridsOver(target, table);
    if (grids.isEmpty()) return;
    if (!grids.first()->isVisibleTo(target)) raiseTabs(grids.first(), target);
    for (QTableView* g : grids) {
      auto* m = static_cast<DataSetTableModel*>(g->model());
      const int row = m->currentRow();
      if (row < 0) continue;
      g->selectRow(row);
      g->scrollTo(m->index(row, 0));
    }
  };
  hooks.liveStatusRunning = [w] { return w->liveStatusOn(); };
  view->setHooks(std::move(hooks));
  // "Aggiorna Eventi" of the view's menu reads the log as the main window's action does, and the
  // File menu's "Salva eventi in csv file" exports what the view shows, in its order.
  QObject::connect(view, &EventLogView::refreshRequested, w, &MainWindow::readEventLog);
  // Disconnecting the window as receiver drops every connection from this action to the window's
  // slots, so only the view's export runs.
  if (QAction* csv = w->findAction(QStringLiteral("ActionCsv"))) {
    csv->disconnect(w); // the window's own export knows neither the filter nor the order
    QObject::connect(csv, &QAction::triggered, view->saveCsvAction(), &QAction::trigger);
  }
  return view;
}

} // namespace velmora::gui::eventlog
