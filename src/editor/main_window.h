// The main configuration window: the page control with the nineteen pages of the open
// installation, menus, tool bar and status bar.
#pragma once

#include "element_registry.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QTabWidget;

namespace velmora::model {
class DataModule;
}

namespace velmora::editor {

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kPageCount = 19;
  static constexpr int kStatusPanels = 9;

  explicit MainWindow(model::DataModule& dm, QWidget* parent = nullptr);

  model::DataModule& dataModule() const { return dm_; }
  ElementRegistry& elements() { return elements_; }
  QTabWidget* pageControl() const { return pageControl_; }
  // The container of page `index` (0..18), which the page builder fills.
  QWidget* page(int index) const { return pages_[index]; }
  // Status bar panel 0..8 (8: the working file path).
  void setStatusText(int panel, const QString& text);
  QString statusText(int panel) const;

signals:
  // "ANAGRAFICA": the installer goes back to the installation catalogue.
  void catalogueRequested();

private:
  model::DataModule& dm_;
  ElementRegistry elements_;
  QTabWidget* pageControl_ = nullptr;
  std::array<QWidget*, kPageCount> pages_{};
  std::array<QLabel*, kStatusPanels> status_{};
};

} // namespace velmora::editor
