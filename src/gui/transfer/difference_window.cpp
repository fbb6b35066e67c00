#include "difference_window.h"

#include "gui/common/placement.h"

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

namespace velmora::gui::transfer {

using programming::FieldDifference;

namespace {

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

  grid_ = new QTableWidget(int(list_.size()), kColumns.size(), this);
  grid_->setObjectName(QStringLiteral("GridDifferenze"));
  grid_->setHorizontalHeaderLabels(kColumns);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->setVisible(false);
  grid_->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < int(list_.size()); ++r) {
    QStringList texts = programming::differenceTexts(list_[size_t(r)]);
    if (texts[3].isEmpty()) texts[3] = QStringLiteral("(record)");
    for (int c = 0; c < texts.size(); ++c) grid_->setItem(r, c, new QTableWidgetItem(texts[c]));
  }
  grid_->resizeColumnsToContents();
  layout->addWidget(grid_, 1);
  resize(900, 480);
  gui::keepOnScreen(this);

  connect(filter_, &QLineEdit::textChanged, this, &DifferenceWindow::applyFilter);
  connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(csv()); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
  applyFilter(QString());
}

void DifferenceWindow::applyFilter(const QString& text) {
  int shown = 0;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    bool match = text.isEmpty();
    for (int c = 0; c < grid_->columnCount() && !match; ++c)
      match = grid_->item(r, c)->text().contains(text, Qt::CaseInsensitive);
    grid_->setRowHidden(r, !match);
    shown += match;
  }
  const int all = grid_->rowCount();
  const QString noun = all == 1 ? QStringLiteral("differenza") : QStringLiteral("differenze");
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

} // namespace velmora::gui::transfer
