// Page reads through the cloud link: the exchange over TLS WebSocket on loopback to the relay in
// front of the simulated panel (no turnaround), with an authority and a relay certificate made
// by the openssl command in a temporary folder. Prints the time per page, for answers sent
// whole and split in two messages.
//
//   cloud_pages [PAGES]    (default 500)
#include "../tests/link/test_authority.h"
#include "link/cloud_connect.h"
#include "programming/commands.h"
#include "sim/panel_sim.h"
#include "sim/relay.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

struct Result {
  double connectMs = 0;
  double msPerPage = 0;
  int failures = 0;
};

Result run(const TestAuthority& authority, int pages, bool split) {
  sim::PanelSim panel;
  sim::RelayOptions o;
  o.certFile = authority.serverCert;
  o.keyFile = authority.serverKey;
  o.split = split;
  sim::CloudRelay relay(panel, o);
  QString error;
  if (!relay.start(&error)) {
    std::fprintf(stderr, "cloud_pages: %s\n", qPrintable(error));
    std::exit(1);
  }
  link::CloudSettings s;
  s.host = "127.0.0.1";
  s.port = relay.port();
  s.uid = QString(32, u'0');
  s.installerCode = "000000";
  s.remoteCode = "000000";
  s.caFile = authority.caCert;
  model::RecordingPrompter prompter;
  link::Exchange ex;
  Result r;
  QElapsedTimer t;
  t.start();
  auto cloud = link::openCloudLink(s, ex, &prompter, &error);
  r.connectMs = double(t.nsecsElapsed()) / 1e6;
  if (!cloud) {
    std::fprintf(stderr, "cloud_pages: %s\n", qPrintable(error));
    std::exit(1);
  }

  std::vector<std::pair<int, int>> order;
  for (const auto& c : programming::commandCatalogue())
    if (c.kind == programming::CommandKind::Section)
      for (int p = 0; p < c.pages; ++p) order.emplace_back(c.command, p);
  const QByteArray readPayload(1, '\0');
  ex.sendDataError(3, 0, readPayload, false, 64); // warm up
  t.restart();
  for (int i = 0; i < pages; ++i) {
    const auto [command, page] = order[size_t(i) % order.size()];
    if (ex.sendDataError(command, page, readPayload, false, 64) != link::kResultAccepted)
      ++r.failures;
  }
  r.msPerPage = double(t.nsecsElapsed()) / 1e6 / pages;
  cloud->closeConnection();
  return r;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int pages = argc > 1 ? std::atoi(argv[1]) : 500;
  const TestAuthority& authority = TestAuthority::instance();
  if (!authority.error.isEmpty()) {
    std::fprintf(stderr, "cloud_pages: %s\n", qPrintable(authority.error));
    return 1;
  }
  std::printf("%-8s %6s %12s %12s %9s\n", "answers", "pages", "connect ms", "ms/page", "failures");
  for (bool split : {false, true}) {
    const Result r = run(authority, pages, split);
    std::printf("%-8s %6d %12.2f %12.3f %9d\n", split ? "split" : "whole", pages, r.connectMs,
                r.msPerPage, r.failures);
  }
  return 0;
}
