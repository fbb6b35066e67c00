/*
 * Hosts the trace list in a top-level window with a fixed-width font. Lines arrive in batches, and
 * the oldest are trimmed past the line cap. The view follows the newest line only when the
 * selection was already on the last row. Showing and hiding the window are passed on as
 * visibilityChanged.
 */
#include "trace_window.h"

#include "gui/common/placement.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

namespace velmora::gui::transfer {

TraceWindow::TraceWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Trace"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setUniformItemSizes(true);
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(list_);
  // A double click on any row empties the whole list.
  connect(list_, &QListWidget::itemDoubleClicked, list_, &QListWidget::clear);
  resize(560, 600);
  gui::keepOnScreen(this);
}

void TraceWindow::addTraceLines(const QStringList& lines) {
  if (lines.isEmpty()) return;
  // The view follows new lines only when nothing is selected or the last row is, so a user who
  // selected an earlier row keeps it in view.
  const bool atEnd = list_->currentRow() < 0 || list_->currentRow() == list_->count() - 1;
  list_->setUpdatesEnabled(false);
  list_->addItems(lines);
  // With maxLines_ 20000 and 19990 rows, adding 30 gives an excess of 20, so the 20 oldest rows
  // are deleted; a negative excess deletes nothing.
  const int excess = list_->count() - maxLines_;
  for (int i = 0; i < excess; ++i) delete list_->takeItem(0);
  list_->setUpdatesEnabled(true);
  if (atEnd) {
    list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
  }
  if (isVisible()) raise();
}

void TraceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  emit visibilityChanged(true);
}

void TraceWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit visibilityChanged(false);
}

} // namespace velmora::gui::transfer
