// The in-process simulated panel that demo mode offers in the connection list ("SIMULATORE").
// The desktop program registers one when it runs with --demo; the connection dialog asks for it
// here and opens links to it like any other. Without demo mode there is none.
#pragma once

#include "link/link.h"

#include <QString>

#include <memory>

namespace velmora::shell {

inline constexpr char kSimulatedPanelName[] = "SIMULATORE";

class SimulatedPanelSource {
public:
  virtual ~SimulatedPanelSource() = default;
  // The entry's text in the connection list.
  virtual QString name() const { return QString::fromLatin1(kSimulatedPanelName); }
  // A new link to the simulated panel, not yet open. Every link talks to the same panel
  // memory, so what one transfer sends the next one receives.
  virtual std::unique_ptr<link::Link> makeLink() = 0;
  // Makes the simulated panel report itself as the given model (1..7).
  virtual void setModel(int model) = 0;
};

// The registered simulated panel, or nullptr outside demo mode.
SimulatedPanelSource* simulatedPanel();
// Registers (or with nullptr removes) the simulated panel; the caller keeps ownership.
void setSimulatedPanel(SimulatedPanelSource* source);

} // namespace velmora::shell
