// One "Confronta con centrale" under way from the main window: the read into a copy, then the
// difference window. Deletes itself at the end.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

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
