#include "demo_link.h"

#include <QThread>

#include <cmath>

namespace velmora::sim {

namespace {
sim::SimOptions options(int model, const QByteArray& code, int baud) {
  sim::SimOptions o;
  o.model = model;
  o.code = code;
  o.baud = baud;
  o.turnaroundMs = 2;
  return o;
}
} // namespace

DemoPanelLink::DemoPanelLink(int model, const QByteArray& code, int baud)
    : panel_(options(model, code, baud)), link_(panel_) {}

int DemoPanelLink::receive(char* buffer, int maxBytes, int gapMs, link::ReceiveEnd end) {
  // The simulated link keeps a virtual clock: spend in real time what the receive took on it.
  const double before = link_.now();
  const int n = link_.receive(buffer, maxBytes, gapMs, end);
  const double spent = link_.now() - before;
  if (spent > 0) QThread::usleep(static_cast<unsigned long>(std::lround(spent * 1000.0)));
  return n;
}

} // namespace velmora::sim
