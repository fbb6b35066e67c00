// The differences of a comparison in the words of the main window's pages: the grid or control
// that shows a field, its caption as the page shows it, the record number as its grid shows it
// and values as the cells show them (Sì/No, value-list texts).
#pragma once

#include "gui/transfer/difference_window.h"

#include <QString>

class QTableView;
class QWidget;

namespace velmora::gui::editor {

class MainWindow;
class DataSetTableModel;

// Where a field of a table is shown on the pages: a grid column, or a single-field control.
struct FieldPlace {
  QTableView* grid = nullptr;
  DataSetTableModel* model = nullptr;
  int column = -1; // the field's column in `grid`
  int row = -1;    // the record's row in `grid`, when the grid shows it now
  QWidget* control = nullptr;
};

// The grid or control of `field` (-1: any grid of the table) of `table` for the record whose
// _ID path is `record`, looked for on page `page` first and then on the others. A grid that
// shows the record is preferred to one that does not (the 868 MHz grids split one table).
FieldPlace findField(MainWindow& window, int page, model::Ds table, const QString& record,
                     int field);

// The caption of the grid among the grids of its page: the group box around it or the tab of
// its sub-page; "" when it has none.
QString gridCaption(const QTableView* grid);

class PageDifferenceDescriber final : public gui::transfer::DifferenceDescriber {
public:
  explicit PageDifferenceDescriber(MainWindow& window) : w_(window) {}
  Texts describe(const programming::FieldDifference& d) const override;

private:
  MainWindow& w_;
};

} // namespace velmora::gui::editor
