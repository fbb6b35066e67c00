/*
 * Runs the panel comparison and shows its result. PanelComparison reads the whole panel through a
 * TransferDriver given the connection's link thread. When that read ends at kEndMarker, it builds
 * the PC side by reading a PanelSim of the installation's model over a SimLink, one step per timer
 * tick. It then opens a DifferenceWindow on the differences and deletes itself. DifferenceWindow
 * fills a read-only grid once, hides rows for the filter, copies the shown rows as CSV and emits
 * recordRequested on a double click, which MainWindow::showRecord() follows down the dataset
 * chain.
 */
#include "compare_window.h"

#include "connection_dialog.h"
#include "main_window.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/schema_data.h"
#include "programming/eventlog_csv.h"
#include "programming/panel_compare.h"
#include "programming/transfer_driver.h"
#include "sim/sim_link.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::editor {

using programming::FieldDifference;

namespace {

// Columns 4 and 5 hold the two values; setSides() renames them in the grid, but csv() writes these
// captions as its header.
const QStringList kColumns = {QStringLiteral("Pagina"),    QStringLiteral("Tabella"),
                              QStringLiteral("Record"),    QStringLiteral("Campo"),
                              QStringLiteral("Valore PC"), QStringLiteral("Valore centrale")};

} // namespace

DifferenceWindow::DifferenceWindow(std::vector<FieldDifference> list, QWidget* parent)
    : QDialog(parent), list_(std::move(list)) {
  setObjectName(QStringLiteral("DifferenceWindow"));
  setWindowTitle(QStringLiteral("Confronta con centrale"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Filtro:"), this));
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("EditFiltro"));
  filter_->setClearButtonEnabled(true);
  top->addWidget(filter_, 1);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("LabelDifferenze"));
  top->addWidget(count_);
  auto* copy = new QPushButton(QStringLiteral("Copia"), this);
  copy->setObjectName(QStringLiteral("BtnCopia"));
  top->addWidget(copy);
  layout->addLayout(top);

  // Rows are filled in list order and never sorted, so row r matches list_[r], which openRow()
  // relies on.
  grid_ = new QTableWidget(int(list_.size()), kColumns.size(), this);
  grid_->setObjectName(QStringLiteral("GridDifferenze"));
  grid_->setHorizontalHeaderLabels(kColumns);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->setVisible(false);
  grid_->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < int(list_.size()); ++r) {
    QStringList texts = programming::differenceTexts(list_[size_t(r)]);
    // Column 3 is the field; a difference without one concerns a whole record and shows as
    // (record).
    if (texts[3].isEmpty()) texts[3] = QStringLiteral("(record)");
    for (int c = 0; c < texts.size(); ++c) grid_->setItem(r, c, new QTableWidgetItem(texts[c]));
  }
  grid_->resizeColumnsToContents();
  layout->addWidget(grid_, 1);
  resize(900, 480);

  connect(filter_, &QLineEdit::textChanged, this, &DifferenceWindow::applyFilter);
  connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(csv()); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
  // Run once so the count label is set before anything is typed.
  applyFilter(QString());
}

void DifferenceWindow::applyFilter(const QString& text) {
  int shown = 0;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    // An empty filter shows every row; otherwise a row stays when any of its cells contains the
    // text, ignoring case.
    bool match = text.isEmpty();
    for (int c = 0; c < grid_->columnCount() && !match; ++c)
      match = grid_->item(r, c)->text().contains(text, Qt::CaseInsensitive);
    grid_->setRowHidden(r, !match);
    shown += match;
  }
  const int all = grid_->rowCount();
  const QString noun = all == 1 ? QStringLiteral("differenza") : QStringLiteral("differenze");
  // For example, 3 rows with 1 matching reads "1 di 3 differenze"; the noun follows the total, not
  // the shown count.
  count_->setText(list_.empty()  ? QStringLiteral("Nessuna differenza")
                  : shown == all ? QStringLiteral("%1 %2").arg(all).arg(noun)
                                 : QStringLiteral("%1 di %2 %3").arg(shown).arg(all).arg(noun));
}

void DifferenceWindow::setSides(const QString& title, const QString& left, const QString& right) {
  setWindowTitle(title);
  grid_->setHorizontalHeaderItem(4, new QTableWidgetItem(left));
  grid_->setHorizontalHeaderItem(5, new QTableWidgetItem(right));
  grid_->resizeColumnsToContents();
}

int DifferenceWindow::visibleRows() const {
  int n = 0;
  for (int r = 0; r < grid_->rowCount(); ++r) n += !grid_->isRowHidden(r);
  return n;
}

QString DifferenceWindow::csv() const {
  QStringList lines;
  QStringList header;
  for (const QString& c : kColumns) header << programming::csvQuoted(c);
  lines << header.join(u';');
  for (int r = 0; r < grid_->rowCount(); ++r) {
    if (grid_->isRowHidden(r)) continue;
    QStringList fields;
    for (int c = 0; c < grid_->columnCount(); ++c)
      fields << programming::csvQuoted(grid_->item(r, c)->text());
    lines << fields.join(u';');
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void DifferenceWindow::openRow(int row) {
  if (row < 0 || row >= int(list_.size())) return;
  const FieldDifference& d = list_[size_t(row)];
  emit recordRequested(d.page, d.table, d.record);
}

PanelComparison::PanelComparison(MainWindow& window) : QObject(&window), w_(window) {
  setObjectName(QStringLiteral("PanelComparison"));
}

PanelComparison::~PanelComparison() = default;

bool PanelComparison::start() {
  ConnectionDialog& c = *w_.connectionDialog();
  const model::Row* installation = w_.dataModule().master().currentRow();
  // Nothing starts without a current installation, while the driver is busy, or when prepareLink()
  // fails; the caller then deletes this object.
  if (!installation || c.driver().busy() || !c.prepareLink()) return false;
  compare_ = std::make_unique<programming::PanelCompare>(*installation, c.exchange(), w_.prompter(),
                                                         &w_.transferView());
  // The driver steps compare_'s scheduler with the connection's link thread and reports finished()
  // back here.
  driver_ = std::make_unique<programming::TransferDriver>(compare_->scheduler(), &c.linkThread());
  connect(driver_.get(), &programming::TransferDriver::finished, this, &PanelComparison::finished);
  return driver_->request(programming::kReceiveAll, programming::kRead);
}

void PanelComparison::done() {
  // Out of the window's children at once: its transfers may start again right away.
  setParent(nullptr);
  deleteLater();
}

void PanelComparison::finished() {
  ConnectionDialog& c = *w_.connectionDialog();
  // The read's scheduler counted the exchange's retries; the window's own takes them back.
  c.exchange().setRetryCounter(&c.scheduler());
  // A read that did not end at kEndMarker ends the comparison here, with no window and no message
  // from this object.
  if (compare_->scheduler().lastEndState() != programming::kEndMarker) {
    done();
    return;
  }
  // The PC side as a read gives it back, from a panel in memory of the same model, one page
  // per turn of the event loop so the window never stops for it.
  sim::SimOptions o;
  o.model = model::getSystemType(w_.dataModule());
  o.code = programming::PanelCompare::kLoopbackCode;
  memory_ = std::make_unique<sim::PanelSim>(o);
  loopback_ = std::make_unique<sim::SimLink>(*memory_);
  if (!compare_->beginPcSide(*loopback_, programming::kReceiveAll)) {
    w_.prompter().warning(compare_->error());
    done();
    return;
  }
  connect(&steps_, &QTimer::timeout, this, &PanelComparison::step);
  // A zero-interval timer calls step() at each turn of the event loop until stepPcSide() returns
  // false.
  steps_.start(0);
}

void PanelComparison::step() {
  if (compare_->stepPcSide()) return;
  steps_.stop();
  // done() only schedules the deletion, so compare_ is still usable below.
  done();
  const model::Row* installation = w_.dataModule().master().currentRow();
  // The current row is read again here and may be gone; in that case, as for a PC side that is not
  // ready, the compare's error is shown.
  if (!compare_->pcSideReady() || !installation) {
    w_.prompter().warning(compare_->error());
    return;
  }
  auto* window = new DifferenceWindow(compare_->differences(*installation), &w_);
  connect(window, &DifferenceWindow::recordRequested, &w_, &MainWindow::showRecord);
  window->show();
}

bool MainWindow::comparing() const {
  // Only direct children count, which is why done() clears the parent first.
  return findChild<PanelComparison*>(QStringLiteral("PanelComparison"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

void MainWindow::compareWithPanel() {
  if (comparing()) return;
  auto* run = new PanelComparison(*this);
  if (!run->start()) {
    // start() failed before anything ran, so the object is deleted at once instead of through
    // done().
    delete run;
    return;
  }
  // Nothing is edited while the panel is read for the comparison.
  connect(run, &QObject::destroyed, this,
          [this] { QTimer::singleShot(0, this, &MainWindow::updateEditLock); });
  // The lock is updated now for the running comparison, and once more after its destruction,
  // queued to the next turn of the event loop.
  updateEditLock();
}

void MainWindow::showRecord(int page, model::Ds table, const QString& record) {
  if (page >= 0 && page < kPageCount) pageControl_->setCurrentIndex(page);
  if (record.isEmpty()) return;
  // The tables from the first level down to `table`, each cursor moved to its part of the path.
  std::vector<model::Ds> chain{table};
  // Parents are followed while positive, so a table whose parent is 0 or less is the first level;
  // the chain ends up ordered from the first level down to `table`.
  for (int p = model::datasetDef(table).parent; p > 0; p = model::datasetDef(model::Ds(p)).parent)
    chain.insert(chain.begin(), model::Ds(p));
  // `record` holds one id per level separated by '/'; for example, "4/12" on a second-level table
  // locates id 4 in its parent, then 12 in `table`.
  const QStringList ids = record.split(u'/');
  for (size_t i = 0; i < chain.size() && i < size_t(ids.size()); ++i) {
    bool ok = false;
    const int id = ids[qsizetype(i)].toInt(&ok);
    model::DataSet& t = dm_[chain[i]];
    // Stops at the first id that is not a number or is not found, leaving the cursors above it
    // moved; extra ids or extra levels are ignored.
    if (!ok || !t.locate(t.def().keyField, qint32(id))) return;
  }
}

} // namespace velmora::editor
