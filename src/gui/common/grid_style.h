// What every grid of the program shares: the light blue background, bold column titles and
// grid lines, and the fitting of the columns to the grid's width.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>

class QTableView;
class QWidget;

namespace velmora::gui {

// The background of every grid.
QColor gridBackground();

// Gives `grid` the grid background, bold column titles and grid lines, and the keys every
// grid shares (gridKeys).
void styleGrid(QTableView* grid);

// The keys of a grid as in the rest of the window: Tab and Shift+Tab leave the grid for the
// next or previous control instead of walking its cells (the arrows do that); Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp are left to the pages around the grid, which change
// page with them; F2 opens the current cell's editor when its column can be edited.
void gridKeys(QTableView* grid);

// Keeps a grid's columns as wide as its client area. Each column with a preferred width above
// 0 gets that width plus an even share of the spare width; when there is less room than the
// preferred widths need, they give it back evenly down to their minimum widths (by default
// the preferred ones, so they never shrink). Columns preferred at 0 keep the width they have.
// It fits again whenever the grid's client area changes size, and a column the person widens
// or narrows by hand keeps that width as its preferred one.
class ColumnFitter final : public QObject {
public:
  ColumnFitter(QTableView* grid, QList<int> preferred, QList<int> minimum = {});

  // The fitter of `grid`, or nullptr.
  static ColumnFitter* of(const QTableView* grid);

  const QList<int>& preferred() const { return preferred_; }
  void fit();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QTableView* grid_;
  QWidget* viewport_;
  QList<int> preferred_;
  QList<int> minimum_;
  bool fitting_ = false;
};

} // namespace velmora::gui
