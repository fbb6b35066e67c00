// "Confronta con centrale": the panel is read into a copy of the open installation (through the
// connection's link thread, the window never waiting), and the difference window lists what
// the panel holds otherwise: page, table, record, field, PC value, panel value, with a filter
// box, "Copia" (the rows shown, as CSV) and a double click that opens the page on the record.
#pragma once

#include "programming/config_diff.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace velmora::programming {
class PanelCompare;
class TransferDriver;
} // namespace velmora::programming

namespace velmora::sim {
class PanelSim;
class SimLink;
} // namespace velmora::sim

namespace velmora::editor {

class MainWindow;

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

// One comparison under way: the read into the copy, then the window. Deletes itself at the end.
class PanelComparison final : public QObject {
  Q_OBJECT
public:
  explicit PanelComparison(MainWindow& window);
  ~PanelComparison() override;
  // Starts the read; false (and the object is to be deleted) when it could not start.
  bool start();

private:
  void finished();
  void step();
  void done();

  MainWindow& w_;
  // The panel in memory outlives the comparison that speaks to it, and the comparison the
  // driver that steps its scheduler.
  std::unique_ptr<sim::PanelSim> memory_;
  std::unique_ptr<sim::SimLink> loopback_;
  std::unique_ptr<programming::PanelCompare> compare_;
  std::unique_ptr<programming::TransferDriver> driver_;
  QTimer steps_;
};

} // namespace velmora::editor
