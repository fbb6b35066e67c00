#include "grid_style.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace velmora::gui {

QColor gridBackground() {
  return QColor(237, 243, 252);
}

void styleGrid(QTableView* grid) {
  QPalette pal = grid->palette();
  pal.setColor(QPalette::Base, gridBackground());
  grid->setPalette(pal);
  QFont bold = grid->horizontalHeader()->font();
  bold.setBold(true);
  grid->horizontalHeader()->setFont(bold);
  grid->setShowGrid(true);
  gridKeys(grid);
}

namespace {

// Passes the page keys on to the grid's parents: a grid's own handling would move its cursor
// with Ctrl+PgDn and Ctrl+PgUp, and take Ctrl+Tab for its cells.
class GridKeys final : public QObject {
public:
  explicit GridKeys(QTableView* grid) : QObject(grid), grid_(grid) {
    setObjectName(QStringLiteral("GridKeys"));
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!control) return false;
      // Kept from the grid and left unaccepted: the event goes on to the grid's parents.
      key->ignore();
      return true;
    case Qt::Key_F2:
      if (key->modifiers() != Qt::NoModifier) return false;
      // From an open editor, passed on to the grid: the cell is being edited already.
      if (QApplication::focusWidget() != grid_) return false;
      if (const QModelIndex current = grid_->currentIndex(); current.isValid()) {
        grid_->edit(current);
        return true;
      }
      return false;
    default:
      return false;
    }
  }

private:
  QTableView* grid_;
};

} // namespace

void gridKeys(QTableView* grid) {
  grid->setTabKeyNavigation(false);
  if (grid->findChild<GridKeys*>(QStringLiteral("GridKeys"), Qt::FindDirectChildrenOnly)) return;
  grid->installEventFilter(new GridKeys(grid));
}

ColumnFitter::ColumnFitter(QTableView* grid, QList<int> preferred, QList<int> minimum)
    : QObject(grid), grid_(grid), preferred_(std::move(preferred)), minimum_(std::move(minimum)) {
  setObjectName(QStringLiteral("ColumnFitter"));
  viewport_ = grid->viewport();
  viewport_->installEventFilter(this);
  connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            if (fitting_ || column >= preferred_.size() || preferred_[column] <= 0) return;
            preferred_[column] = width;
          });
}

ColumnFitter* ColumnFitter::of(const QTableView* grid) {
  return grid->findChild<ColumnFitter*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly);
}

void ColumnFitter::fit() {
  // Widths that bring in or take away a scroll bar resize the client area again.
  if (fitting_) return;
  fitting_ = true;
  const auto done = qScopeGuard([this] { fitting_ = false; });
  const int columns = grid_->horizontalHeader()->count();
  int sum = 0;
  int growing = 0;
  for (int c = 0; c < columns; ++c) {
    if (grid_->isColumnHidden(c)) continue;
    const int p = c < preferred_.size() ? preferred_[c] : 0;
    sum += p > 0 ? p : grid_->columnWidth(c);
    if (grid_->showGrid()) sum += 1;
    if (p > 0) ++growing;
  }
  if (growing == 0) return;
  // The spare width (or the lack of it) shared evenly; a column that reaches its minimum
  // leaves the rest of its part to the others.
  std::vector<int> width(size_t(columns), 0);
  std::vector<bool> open(size_t(columns), false);
  for (int c = 0; c < columns && c < preferred_.size(); ++c)
    if (preferred_[c] > 0 && !grid_->isColumnHidden(c)) {
      width[size_t(c)] = preferred_[c];
      open[size_t(c)] = true;
    }
  int spare = grid_->viewport()->width() - sum;
  while (growing > 0 && spare != 0) {
    const int share = spare / growing;
    if (share == 0) break;
    for (int c = 0; c < columns; ++c) {
      if (!open[size_t(c)]) continue;
      const int floor = c < minimum_.size() ? std::min(minimum_[c], preferred_[c]) : preferred_[c];
      const int next = std::max(floor, width[size_t(c)] + share);
      spare -= next - width[size_t(c)];
      width[size_t(c)] = next;
      if (next == floor && share < 0) {
        open[size_t(c)] = false;
        --growing;
      }
    }
    if (share > 0) break;
  }
  grid_->setUpdatesEnabled(false);
  for (int c = 0; c < columns; ++c)
    if (width[size_t(c)] > 0) grid_->setColumnWidth(c, width[size_t(c)]);
  grid_->setUpdatesEnabled(true);
}

bool ColumnFitter::eventFilter(QObject* watched, QEvent* event) {
  // Compared with the viewport kept at the start: while the grid is being destroyed its own
  // members are no longer there to ask.
  if (event->type() == QEvent::Resize && watched == viewport_) fit();
  return QObject::eventFilter(watched, event);
}

} // namespace velmora::gui
