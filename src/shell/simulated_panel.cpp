/*
 * Keeps one registered simulated panel in a static pointer; registering again replaces it, and
 * nullptr clears it.
 */
#include "simulated_panel.h"

namespace velmora::shell {

namespace {
// Returns a reference so the setter can overwrite the same pointer the getter reads.
SimulatedPanelSource*& registered() {
  static SimulatedPanelSource* source = nullptr;
  return source;
}
} // namespace

SimulatedPanelSource* simulatedPanel() {
  return registered();
}

void setSimulatedPanel(SimulatedPanelSource* source) {
  registered() = source;
}

} // namespace velmora::shell
