// The simulated panel of demo mode ("SIMULATORE"): the in-process panel of the open
// installation's model behind the link interface, at the real pace of a 115200-baud line, so a
// transfer takes the time it would take on a cable and its progress can be watched. The link
// sleeps through the line time, so it belongs on the link thread (ThreadedLink).
#pragma once

#include "link/link.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

namespace velmora::sim {

inline constexpr char kSimulatorChoice[] = "SIMULATORE";

class DemoPanelLink final : public link::Link {
public:
  // `model`: the panel type the simulated panel reports (the installation's system type);
  // `code`: its remote-management code (the installation's, so the log-in is accepted).
  DemoPanelLink(int model, const QByteArray& code, int baud = 115200);

  sim::PanelSim& panel() { return panel_; }

  bool isOpen() const override { return link_.isOpen(); }
  bool open() override { return link_.open(); }
  void close() override { link_.close(); }
  qint64 send(const char* data, qint64 size) override { return link_.send(data, size); }
  int receive(char* buffer, int maxBytes, int gapMs, link::ReceiveEnd end) override;
  void flush() override {}
  void markExchangeStart() override { link_.markExchangeStart(); }
  bool elapsed(int ms) const override { return link_.elapsed(ms); }
  int lastError() const override { return link_.lastError(); }
  QString lastErrorText() const override { return link_.lastErrorText(); }
  void clearError() override { link_.clearError(); }

private:
  sim::PanelSim panel_;
  sim::SimLink link_;
};

} // namespace velmora::sim
