// The simulated panel behind the link interface, in the same process, on a virtual clock:
// answers arrive after the turnaround and at the pace of the line without anyone sleeping.
#pragma once

#include "link/virtual_link.h"
#include "panel_sim.h"

namespace velmora::sim {

class SimLink final : public link::VirtualLink {
public:
  explicit SimLink(PanelSim& panel);
  PanelSim& panel() { return panel_; }

private:
  PanelSim& panel_;
  PanelSim::Framer framer_;
};

} // namespace velmora::sim
