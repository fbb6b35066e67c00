// The difference window of "Confronta con centrale" (and of a recovery copy): what the panel
// holds otherwise than the installation: page, table, record, field, PC value, panel value, with a
// filter box, "Copia" (the rows shown, as CSV) and a double click that opens the page on the
// record.
#pragma once

#include "programming/config_diff.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace velmora::gui::transfer {

class DifferenceWindow final : public QDialog {
  Q_OBJECT
public:
  explicit DifferenceWindow(std::vector<programming::FieldDifference> list,
                            QWidget* parent = nullptr);

  // The window's title and the captions of the two value columns ("Valore PC", "Valore
  // centrale" unless set), for lists that compare something else than the panel.
  void setSides(const QString& title, const QString& left, const QString& right);

  QTableWidget* grid() const { return grid_; }
  QLineEdit* filterBox() const { return filter_; }
  // The rows the filter lets through.
  int visibleRows() const;
  // The header and the rows shown, ";"-separated, fields with ";" or a double quote quoted.
  QString csv() const;
  // What a double click on row `row` asks for.
  void openRow(int row);

signals:
  void recordRequested(int page, model::Ds table, const QString& record);

private:
  void applyFilter(const QString& text);

  std::vector<programming::FieldDifference> list_;
  QLineEdit* filter_;
  QTableWidget* grid_;
  QLabel* count_;
};

} // namespace velmora::gui::transfer
