// velmora-panel-sim: a simulated panel on a pseudo-terminal or a serial device, or behind a
// TLS WebSocket cloud relay on this machine, for tests, benchmarks and trying the tool without
// hardware.
#include "sim/panel_sim.h"
#include "sim/pty_panel.h"
#include "sim/relay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <mutex>

using namespace velmora::sim;

namespace {

// Turns each COMMAND:STATUS value into an entry of out, and a repeated command keeps its last
// status. The command is read in decimal and the status with base 0, so "5:0x83" gives command 5
// with status 131. The first malformed value stops the parse with error set, and entries added
// before it stay in out.
bool parseStatusFor(const QStringList& values, std::map<int, quint8>* out, QString* error) {
  for (const QString& v : values) {
    const QStringList parts = v.split(u':');
    bool ok1 = false, ok2 = false;
    const int command = parts.value(0).toInt(&ok1);
    const int status = parts.value(1).toInt(&ok2, 0);
    // parts.value gives an empty string for a missing part, so "5" fails the number check, while
    // "5:1:2" parses its first two parts but fails the size check.
    if (parts.size() != 2 || !ok1 || !ok2 || command < 0 || command > 255 || status < 0 ||
        status > 255) {
      *error = QStringLiteral("--status-for needs COMMAND:STATUS, not \"%1\"").arg(v);
      return false;
    }
    (*out)[command] = quint8(status);
  }
  return true;
}

// Collects decimal COMMAND:PAGE pairs, each 0..255, into out, where duplicates collapse into one
// entry. It stops at the first malformed value with error set.
bool parseIgnoreWrites(const QStringList& values, std::set<std::pair<int, int>>* out,
                       QString* error) {
  for (const QString& v : values) {
    const QStringList parts = v.split(u':');
    bool ok1 = false, ok2 = false;
    const int command = parts.value(0).toInt(&ok1);
    const int page = parts.value(1).toInt(&ok2);
    if (parts.size() != 2 || !ok1 || !ok2 || command < 0 || command > 255 || page < 0 ||
        page > 255) {
      *error = QStringLiteral("--ignore-writes needs COMMAND:PAGE, not \"%1\"").arg(v);
      return false;
    }
    out->insert({command, page});
  }
  return true;
}

} // namespace

// Checks every option first and reports all the errors before exiting with 2. It then builds the
// panel, backed by a memory file if one is given, and serves it through the relay or on a terminal
// until SIGINT or SIGTERM. Failures at run time exit with 1.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("velmora-panel-sim");
  QTextStream err(stderr);

  QCommandLineParser parser;
  parser.setApplicationDescription("A simulated alarm panel answering the panel protocol.");
  parser.addHelpOption();
  parser.addOptions({
      {"pty", "Create a pseudo-terminal and print its path."},
      {"port", "Serve on an existing serial device instead.", "DEVICE"},
      {"link", "Also make a symbolic link PATH to the device.", "PATH"},
      {"baud", "Pace written bytes as a line at N baud would (10 bits a byte).", "N", "0"},
      {"turnaround", "Delay before answering, in milliseconds.", "MS", "0"},
      {"model", "Panel type shown in the status pages (0..7).", "N", "4"},
      {"code", "Log-in code (up to six digits).", "DIGITS", "000000"},
      {"refusal", "Status of a refused log-in (128..131, or 1).", "STATUS", "128"},
      {"status-for", "Answer every request of COMMAND with a short answer of STATUS.",
       "COMMAND:STATUS"},
      {"ignore-writes",
       "Acknowledge writes to page PAGE of COMMAND but keep the old contents (repeatable).",
       "COMMAND:PAGE"},
      {"memory", "Load the memory image from FILE and save it back after every write.", "FILE"},
      {"drop", "Probability of leaving a request unanswered.", "P", "0"},
      {"corrupt", "Probability of flipping one bit of an answer.", "P", "0"},
      {"delay-ms", "Extra delay before every answer.", "N", "0"},
      {"burst", "Send answers in bursts of N bytes ...", "N", "0"},
      {"burst-gap", "... separated by MS milliseconds.", "MS", "0"},
      {"seed", "Seed of the fault injection.", "S", "1"},
      {"log", "Print one line per request: command, page, direction."},
      {"relay",
       "Serve as a cloud relay (WebSocket over TLS) on HOST:PORT; port 0 picks a free "
       "one. Prints wss://HOST:PORT.",
       "HOST:PORT"},
      {"cert", "Relay: PEM certificate (chain) to present.", "FILE"},
      {"key", "Relay: PEM private key of the certificate.", "FILE"},
      {"uid", "Relay: the panel identifier the tool must name (default: any 32 characters).",
       "UID"},
      {"user", "Relay: the installer code the credentials must carry.", "CODE"},
      {"password", "Relay: the remote-management code the credentials must carry.", "CODE"},
      {"origin", "Relay: the host the Origin line must name.", "HOST", "cloud.velmora.example"},
      {"split", "Relay: send every answer envelope as two messages."},
      {"ping", "Relay: send a ping before every answer, the answer --ping-gap MS later."},
      {"ping-gap", "Relay: milliseconds between the ping and the answer.", "MS", "100"},
      {"refuse", "Relay: refuse every opening request."},
      {"central-null", "Relay: answer \"central is null\" instead of the panel."},
      {"drop-after", "Relay: answer N envelopes, then drop the connection.", "N", "-1"},
      {"chunk", "Relay: write in pieces of N bytes, 2 ms apart.", "N", "0"},
  });
  parser.process(app);

  SimOptions o;
  bool ok = true;
  // On a bad or out-of-range value it prints the message and clears ok, but still returns the
  // value, so parsing goes on and one run reports every bad option. A fraction passes the check
  // and is truncated by the int casts: --baud 9600.7 gives 9600.
  auto number = [&](const char* name, double lo, double hi) {
    bool good = false;
    const double v = parser.value(name).toDouble(&good);
    if (!good || v < lo || v > hi) {
      err << "velmora-panel-sim: --" << name << " must be a number from " << lo << " to " << hi
          << "\n";
      ok = false;
    }
    return v;
  };
  o.baud = int(number("baud", 0, 4000000));
  o.turnaroundMs = int(number("turnaround", 0, 60000));
  o.model = int(number("model", 0, 15));
  o.refusal = quint8(number("refusal", 0, 255));
  o.dropP = number("drop", 0, 1);
  o.corruptP = number("corrupt", 0, 1);
  o.delayMs = int(number("delay-ms", 0, 60000));
  o.burstBytes = int(number("burst", 0, 1000));
  o.burstGapMs = int(number("burst-gap", 0, 60000));
  // The upper bound is the largest quint32, so the cast cannot wrap.
  o.seed = quint32(number("seed", 0, 4294967295.0));
  // The digits are kept as bytes; PanelSim cuts or zero-pads them to six when it checks a log-in.
  o.code = parser.value("code").toLatin1();
  QString error;
  if (!parseStatusFor(parser.values("status-for"), &o.statusFor, &error)) {
    err << "velmora-panel-sim: " << error << "\n";
    ok = false;
  }
  if (!parseIgnoreWrites(parser.values("ignore-writes"), &o.ignoreWrites, &error)) {
    err << "velmora-panel-sim: " << error << "\n";
    ok = false;
  }
  // Exactly one way of serving must be chosen; two of them, or none, is an error.
  const int serving =
      int(parser.isSet("pty")) + int(parser.isSet("port")) + int(parser.isSet("relay"));
  if (serving != 1) {
    err << "velmora-panel-sim: give one of --pty, --port DEVICE or --relay HOST:PORT\n";
    ok = false;
  }
  RelayOptions relayOptions;
  if (parser.isSet("relay")) {
    const QString address = parser.value("relay");
    const qsizetype colon = address.lastIndexOf(u':');
    bool portOk = false;
    const uint port = colon > 0 ? address.mid(colon + 1).toUInt(&portOk) : 0;
    if (!portOk || port > 65535) {
      err << "velmora-panel-sim: --relay needs HOST:PORT, not \"" << address << "\"\n";
      ok = false;
    }
    relayOptions.host = address.left(colon);
    relayOptions.port = quint16(port);
    relayOptions.certFile = parser.value("cert");
    relayOptions.keyFile = parser.value("key");
    if (relayOptions.certFile.isEmpty() || relayOptions.keyFile.isEmpty()) {
      err << "velmora-panel-sim: --relay needs --cert FILE and --key FILE\n";
      ok = false;
    }
    // An optional is filled only when its option is given, and the next check requires user and
    // password to be both set or both unset.
    if (parser.isSet("uid")) relayOptions.uid = parser.value("uid");
    if (parser.isSet("user")) relayOptions.user = parser.value("user");
    if (parser.isSet("password")) relayOptions.password = parser.value("password");
    if (relayOptions.user.has_value() != relayOptions.password.has_value()) {
      err << "velmora-panel-sim: give --user and --password together\n";
      ok = false;
    }
    relayOptions.originHost = parser.value("origin");
    relayOptions.split = parser.isSet("split");
    relayOptions.ping = parser.isSet("ping");
    // These range checks run only in the relay branch, so these options are neither checked nor
    // used when serving a terminal.
    relayOptions.pingGapMs = int(number("ping-gap", 0, 60000));
    relayOptions.refuse = parser.isSet("refuse");
    relayOptions.centralNull = parser.isSet("central-null");
    relayOptions.dropAfter = int(number("drop-after", -1, 1e9));
    relayOptions.chunkBytes = int(number("chunk", 0, 65536));
  }
  // Exit status 2 marks wrong command-line use; every later failure exits with 1.
  if (!ok) return 2;

  PanelSim panel(o);
  const QString memoryFile = parser.value("memory");
  // A memory file that exists is loaded into the panel. A missing file is not an error: it is
  // created by the first save.
  if (!memoryFile.isEmpty()) {
    if (QFileInfo::exists(memoryFile) && !panel.loadMemory(memoryFile, &error)) {
      err << "velmora-panel-sim: " << error << "\n";
      return 1;
    }
    // After every stored page write, the whole image is written back. The hook holds the panel by
    // reference, and both live until main returns. A failed save is printed and serving goes on.
    panel.setWriteHook([&panel, memoryFile] {
      QString e;
      if (!panel.saveMemory(memoryFile, &e))
        std::fprintf(stderr, "velmora-panel-sim: %s\n", qPrintable(e));
    });
  }

  // Stop on SIGINT/SIGTERM: the signals are taken synchronously by this thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // The mask is set before any server starts, so threads created later inherit it. The two signals
  // then stay pending for sigwait below instead of ending the process before the memory is saved.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The relay serves the same panel. With --log, the relay and the panel both print to stdout and
  // flush at once, so a process reading the output sees each line as it comes.
  if (parser.isSet("relay")) {
    CloudRelay relay(panel, relayOptions);
    if (parser.isSet("log")) {
      auto print = [](const QString& line) {
        std::fprintf(stdout, "%s\n", qPrintable(line));
        std::fflush(stdout);
      };
      relay.setLogSink(print);
      panel.setLogSink(print);
    }
    if (!relay.start(&error)) {
      err << "velmora-panel-sim: " << error << "\n";
      return 1;
    }
    // This is printed only after start has succeeded, using the port the relay reports, and
    // flushed so a waiting process can connect.
    std::fprintf(stdout, "wss://%s:%u\n", qPrintable(relayOptions.host), unsigned(relay.port()));
    std::fflush(stdout);
    int signal = 0;
    // Blocks until SIGINT or SIGTERM. The image is then saved once more after serving stops, so no
    // write made before the stop is lost.
    sigwait(&stopSignals, &signal);
    relay.stop();
    if (!memoryFile.isEmpty() && !panel.saveMemory(memoryFile, &error)) {
      err << "velmora-panel-sim: " << error << "\n";
      return 1;
    }
    return 0;
  }

  PtyPanel server(panel);
  const bool opened = parser.isSet("pty") ? server.openPty(&error)
                                          : server.openDevice(parser.value("port"), &error);
  if (!opened) {
    err << "velmora-panel-sim: " << error << "\n";
    return 1;
  }
  if (parser.isSet("link") && !server.makeLink(parser.value("link"), &error)) {
    err << "velmora-panel-sim: " << error << "\n";
    return 1;
  }
  if (parser.isSet("log"))
    server.setLogSink([](const QString& line) {
      std::fprintf(stdout, "%s\n", qPrintable(line));
      std::fflush(stdout);
    });
  // The device path goes to stdout, flushed, before serving starts, for the process that will open
  // it.
  std::fprintf(stdout, "%s\n", qPrintable(server.path()));
  std::fflush(stdout);
  server.start();

  int signal = 0;
  // stop() joins the serving thread before the final save, so the image cannot change while it is
  // written.
  sigwait(&stopSignals, &signal);
  server.stop();
  if (!memoryFile.isEmpty() && !panel.saveMemory(memoryFile, &error)) {
    err << "velmora-panel-sim: " << error << "\n";
    return 1;
  }
  return 0;
}
