/*
 * Builds a comparison table from a list of field differences and keeps each grid row tied to the
 * difference at the same index in list_. The filter only hides rows and never removes or reorders
 * them, so selectedPages, openRow and csv can map a row straight back to its difference. Each
 * row's six texts come from the describer when one is given, else from plainDifferenceTexts. The
 * filter, the count label and the enabling of the page buttons are recomputed together. The
 * buttons and the double click only emit signals; the window itself transfers nothing and opens no
 * page.
 */
#include "difference_window.h"

#include "engine/printable.h"
#include "gui/common/placement.h"
#include "model/schema_data.h"
#include "model/valuelists.h"
#include "programming/eventlog_csv.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace velmora::gui::transfer {

using programming::FieldDifference;

namespace {

// The order here, in kColumns and in the constructor's texts array must match. kColumnCount sizes
// all three and sets the grid's column count.
enum Column { kPage, kGrid, kRecord, kField, kLeft, kRight, kColumnCount };

const char* const kColumns[kColumnCount] = {
    QT_TRANSLATE_NOOP("DifferenceWindow", "Pagina"),
    QT_TRANSLATE_NOOP("DifferenceWindow", "Tabella"),
    QT_TRANSLATE_NOOP("DifferenceWindow", "N°"),
    QT_TRANSLATE_NOOP("DifferenceWindow", "Campo"),
    QT_TRANSLATE_NOOP("DifferenceWindow", "Valore PC"),
    QT_TRANSLATE_NOOP("DifferenceWindow", "Valore centrale")};

// Uses the same context as this file's QT_TRANSLATE_NOOP marks, so the marked strings are found in
// the translation.
QString trDifference(const char* text) {
  return QCoreApplication::translate("DifferenceWindow", text);
}

} // namespace

QString differenceValueText(const QJsonValue& v) {
  const QString text =
      programming::differenceValueText(v, trDifference(QT_TRANSLATE_NOOP("DifferenceWindow", "Sì")),
                                       trDifference(QT_TRANSLATE_NOOP("DifferenceWindow", "No")));
  // A text value is a value-list item or typed text: an item is shown in the running language.
  return v.isString() ? model::shownItem(text) : text;
}

DifferenceDescriber::Texts plainDifferenceTexts(const FieldDifference& d) {
  // A negative field stands for the whole record and gets the "(record)" caption. Any other value
  // indexes the table's field list, so it must be below that table's field count.
  return {programming::shownPageName(d.page),
          QString::fromLatin1(model::datasetDef(d.table).name),
          engine::printableLine(d.record),
          d.field < 0 ? trDifference(QT_TRANSLATE_NOOP("DifferenceWindow", "(record)"))
                      : QString::fromLatin1(model::datasetDef(d.table).fields[d.field].name),
          differenceValueText(d.left),
          differenceValueText(d.right)};
}

DifferenceWindow::DifferenceWindow(std::vector<FieldDifference> list,
                                   const DifferenceDescriber* describer, QWidget* parent)
    : QDialog(parent), list_(std::move(list)) {
  setObjectName(QStringLiteral("DifferenceWindow"));
  setWindowTitle(tr("Confronta con centrale"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* filterLabel = new QLabel(tr("&Filtro:"), this);
  top->addWidget(filterLabel);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("EditFiltro"));
  filter_->setClearButtonEnabled(true);
  filterLabel->setBuddy(filter_);
  top->addWidget(filter_, 1);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("LabelDifferenze"));
  top->addWidget(count_);
  auto* copy = new QPushButton(tr("&Copia"), this);
  copy->setObjectName(QStringLiteral("BtnCopia"));
  copy->setAutoDefault(false);
  top->addWidget(copy);
  layout->addLayout(top);

  // One row per difference, in list order. Sorting is not enabled, so row r stays list_[r] for the
  // window's life.
  grid_ = new QTableWidget(int(list_.size()), kColumnCount, this);
  grid_->setObjectName(QStringLiteral("GridDifferenze"));
  QStringList headers;
  for (const char* c : kColumns) headers << trDifference(c);
  grid_->setHorizontalHeaderLabels(headers);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Whole-row selection makes selectedRows() report each selected row, which selectedPages relies
  // on.
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->setTabKeyNavigation(false);
  grid_->verticalHeader()->setVisible(false);
  grid_->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < int(list_.size()); ++r) {
    const FieldDifference& d = list_[size_t(r)];
    // The texts are taken once here and are not refreshed later.
    const DifferenceDescriber::Texts t =
        describer ? describer->describe(d) : plainDifferenceTexts(d);
    const QString texts[kColumnCount] = {t.page, t.grid, t.record, t.field, t.left, t.right};
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (c == kRecord) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  grid_->resizeColumnsToContents();
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  send_ = new QPushButton(tr("&Invia pagine selezionate"), this);
  send_->setObjectName(QStringLiteral("BtnInviaPagine"));
  send_->setToolTip(tr("Invia alla centrale le pagine delle righe selezionate"));
  send_->setAutoDefault(false);
  receive_ = new QPushButton(tr("&Ricevi pagine selezionate"), this);
  receive_->setObjectName(QStringLiteral("BtnRiceviPagine"));
  receive_->setToolTip(tr("Ricevi dalla centrale le pagine delle righe selezionate"));
  receive_->setAutoDefault(false);
  auto* close = new QPushButton(tr("Chiudi"), this);
  close->setObjectName(QStringLiteral("BtnChiudi"));
  close->setAutoDefault(false);
  bottom->addWidget(send_);
  bottom->addWidget(receive_);
  bottom->addStretch(1);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  // Wide enough for the rows (up to a size that fits a small screen), never wider than it.
  int width = 40;
  // This is 40 pixels of margin plus the fitted width of every column, then clamped. Columns
  // totalling 500 give 540, raised to 640; columns totalling 1200 give 1240, cut to 1000. The
  // height is fixed at 480.
  for (int c = 0; c < kColumnCount; ++c) width += grid_->columnWidth(c);
  resize(std::clamp(width, 640, 1000), 480);
  gui::keepOnScreen(this);

  connect(filter_, &QLineEdit::textChanged, this, &DifferenceWindow::applyFilter);
  connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(csv()); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // A double click or Return on a row opens its cell.
  connect(grid_, &QTableWidget::activated, this,
          [this](const QModelIndex& index) { openRow(index.row()); });
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &DifferenceWindow::updateButtons);
  // Pages repeated by several selected rows are already merged by selectedPages. Nothing is
  // emitted when no shown row is selected.
  connect(send_, &QPushButton::clicked, this, [this] {
    const QList<int> pages = selectedPages();
    if (!pages.isEmpty()) emit sendPagesRequested(pages);
  });
  connect(receive_, &QPushButton::clicked, this, [this] {
    const QList<int> pages = selectedPages();
    if (!pages.isEmpty()) emit receivePagesRequested(pages);
  });
  // An empty filter shows every row and sets the count label before the window appears.
  applyFilter(QString());
  updateButtons();
}

void DifferenceWindow::applyFilter(const QString& text) {
  int shown = 0;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    // An empty text matches every row. Otherwise a row is kept when any one cell contains the
    // text, case ignored, and the inner loop stops at the first such cell.
    bool match = text.isEmpty();
    for (int c = 0; c < grid_->columnCount() && !match; ++c)
      match = grid_->item(r, c)->text().contains(text, Qt::CaseInsensitive);
    grid_->setRowHidden(r, !match);
    shown += match;
  }
  const int all = grid_->rowCount();
  // With 5 differences and 2 shown the label reads "2 di 5 differenze". With the only difference
  // hidden it reads "0 di 1 differenza". An empty list always reads "Nessuna differenza".
  count_->setText(list_.empty()  ? tr("Nessuna differenza")
                  : shown == all ? (all == 1 ? tr("1 differenza") : tr("%1 differenze").arg(all))
                  : all == 1     ? tr("%1 di 1 differenza").arg(shown)
                                 : tr("%1 di %2 differenze").arg(shown).arg(all));
  // Hiding rows changes which selected rows count, so the page buttons are rechecked.
  updateButtons();
}

void DifferenceWindow::setSides(const QString& title, const QString& left, const QString& right) {
  setWindowTitle(title);
  // The new header items are also the captions csv() writes, and the columns are refitted to them.
  grid_->setHorizontalHeaderItem(kLeft, new QTableWidgetItem(left));
  grid_->setHorizontalHeaderItem(kRight, new QTableWidgetItem(right));
  grid_->resizeColumnsToContents();
}

void DifferenceWindow::setPageTransfersShown(bool shown) {
  send_->setVisible(shown);
  receive_->setVisible(shown);
}

void DifferenceWindow::setTransfersAllowed(bool allowed) {
  transfersAllowed_ = allowed;
  updateButtons();
}

void DifferenceWindow::updateButtons() {
  // Both buttons follow one rule: transfers are allowed and at least one shown row is selected.
  const bool any = transfersAllowed_ && !selectedPages().isEmpty();
  send_->setEnabled(any);
  receive_->setEnabled(any);
}

QList<int> DifferenceWindow::selectedPages() const {
  // std::set drops a page repeated by several rows and yields the pages in ascending order.
  std::set<int> pages;
  for (const QModelIndex& i : grid_->selectionModel()->selectedRows())
    if (!grid_->isRowHidden(i.row()) && i.row() < int(list_.size()))
      pages.insert(list_[size_t(i.row())].page);
  return QList<int>(pages.begin(), pages.end());
}

int DifferenceWindow::visibleRows() const {
  int n = 0;
  for (int r = 0; r < grid_->rowCount(); ++r) n += !grid_->isRowHidden(r);
  return n;
}

QString DifferenceWindow::csv() const {
  QStringList lines;
  QStringList header;
  for (int c = 0; c < grid_->columnCount(); ++c)
    header << programming::csvQuoted(grid_->horizontalHeaderItem(c)->text());
  lines << header.join(u';');
  // Hidden rows are left out. Every line ends in CR LF, the last one included: a header and two
  // shown rows give three lines, each with its CR LF.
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
  // Rows outside the list are ignored, such as an invalid index whose row() is -1.
  if (row < 0 || row >= int(list_.size())) return;
  const FieldDifference& d = list_[size_t(row)];
  // Only emits; opening the page on the cell is up to whatever is connected to recordRequested.
  emit recordRequested(d.page, d.table, d.record, d.field);
}

} // namespace velmora::gui::transfer
