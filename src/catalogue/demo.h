// Demo mode: a throw-away folder with its own settings file and a catalogue holding one
// installation of every model, and the in-process simulated panel the connection list offers.
#pragma once

#include "shell/simulated_panel.h"
#include "sim/panel_sim.h"

#include <QString>

namespace velmora::catalogue {

// The line the password dialog shows in demo mode.
QString demoPasswordHint();

// Writes a settings file (default password) and a catalogue of one installation per model
// 1..7 with customer names and addresses into `folder`, and names the catalogue as the working
// file. False with `error` when a file cannot be written.
bool prepareDemoFolder(const QString& folder, QString* error = nullptr);

// The simulated panel behind the connection list's "SIMULATORE" entry.
class DemoPanel : public shell::SimulatedPanelSource {
public:
  DemoPanel();
  std::unique_ptr<link::Link> makeLink() override;
  void setModel(int model) override;
  sim::PanelSim& panel() { return panel_; }

private:
  sim::PanelSim panel_;
};

} // namespace velmora::catalogue
