// Page reads over a paced pseudo-terminal: the exchange and the serial transport against the
// simulated panel, which writes its answers at the line's pace after a 1 ms turnaround.
// Prints the time per page beside the wire time (request 8 + answer 71 bytes, 10 bits a byte,
// plus the turnaround).
//
//   link_pages [PAGES]    (default 500)
#include "link/exchange.h"
#include "link/serial_link.h"
#include "programming/commands.h"
#include "sim/panel_sim.h"
#include "sim/pty_panel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

struct Result {
  double msPerPage = 0;
  int failures = 0;
};

Result run(int baud, int pages, int turnaroundMs) {
  sim::SimOptions o;
  o.baud = baud;
  o.turnaroundMs = turnaroundMs;
  sim::PanelSim panel(o);
  sim::PtyPanel server(panel);
  QString error;
  if (!server.openPty(&error)) {
    std::fprintf(stderr, "link_pages: %s\n", qPrintable(error));
    std::exit(1);
  }
  server.start();
  link::SerialLink port(server.path(), baud);
  if (!port.open()) {
    std::fprintf(stderr, "link_pages: %s\n", qPrintable(port.lastErrorText()));
    std::exit(1);
  }
  link::Exchange ex;
  ex.setLink(&port);

  // The pages of a whole receive, in catalogue order, as many times as needed.
  std::vector<std::pair<int, int>> order;
  for (const auto& c : programming::commandCatalogue())
    if (c.kind == programming::CommandKind::Section)
      for (int p = 0; p < c.pages; ++p) order.emplace_back(c.command, p);

  const QByteArray readPayload(1, '\0');
  ex.sendDataError(3, 0, readPayload, false, 64); // warm up
  Result r;
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < pages; ++i) {
    const auto [command, page] = order[size_t(i) % order.size()];
    port.flush();
    if (ex.sendDataError(command, page, readPayload, false, 64) != link::kResultAccepted)
      ++r.failures;
  }
  r.msPerPage = double(t.nsecsElapsed()) / 1e6 / pages;
  port.close();
  server.stop();
  return r;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int pages = argc > 1 ? std::atoi(argv[1]) : 500;
  const int turnaround = 1;
  std::printf("%-8s %6s %12s %12s %7s %9s\n", "baud", "pages", "ms/page", "wire ms", "ratio",
              "failures");
  for (int baud : {115200, 19200}) {
    const Result r = run(baud, pages, turnaround);
    const double wire = 79.0 * 10.0 * 1000.0 / baud + turnaround;
    std::printf("%-8d %6d %12.3f %12.3f %7.3f %9d\n", baud, pages, r.msPerPage, wire,
                r.msPerPage / wire, r.failures);
  }
  return 0;
}
