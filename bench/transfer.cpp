// A full receive and a full send of a model 3 installation against velmora-panel-sim on a paced
// pseudo-terminal (1 ms turnaround), at 115200 and 19200 baud, through the transfer scheduler
// ticked as the command line ticks it. For each it prints the pages exchanged, the seconds, the
// wire-time limit (every request and answer byte at 10 bits a byte, plus the turnaround per
// exchange) and the ratio of the two.
//
//   transfer [PATH-TO-velmora-panel-sim]
// Sections that have no codec yet are sent as pages of filler, so the send moves every page.
#include "link/exchange.h"
#include "link/serial_link.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/answer_guard.h"
#include "programming/scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

using namespace velmora;
using namespace velmora::programming;

namespace {

// The simulator is started with this turnaround and the wire-time limit adds it once per request,
// so both uses must stay equal for the ratio to mean anything.
constexpr int kTurnaroundMs = 1;

// Counts the bytes that cross the line.
class CountingLink final : public link::Link {
public:
  // Wraps a link it does not own, so the inner link must outlive it. Each call is passed straight
  // through, and only send and receive add to the counters. requests counts send calls, which
  // runTransfer reports as the pages exchanged.
  explicit CountingLink(link::Link& inner) : inner_(inner) {}
  qint64 sent = 0, received = 0, requests = 0;
  bool isOpen() const override { return inner_.isOpen(); }
  bool open() override { return inner_.open(); }
  void close() override { inner_.close(); }
  qint64 send(const char* d, qint64 n) override {
    ++requests;
    const qint64 r = inner_.send(d, n);
    // A negative result from the inner link counts as zero bytes, so a failed write never lowers
    // the total.
    sent += std::max<qint64>(r, 0);
    return r;
  }
  int receive(char* b, int max, int gap, link::ReceiveEnd end) override {
    const int n = inner_.receive(b, max, gap, end);
    // Likewise a failed read adds nothing to the bytes received.
    received += std::max(n, 0);
    return n;
  }
  void flush() override { inner_.flush(); }
  void markExchangeStart() override { inner_.markExchangeStart(); }
  bool elapsed(int ms) const override { return inner_.elapsed(ms); }
  int lastError() const override { return inner_.lastError(); }
  QString lastErrorText() const override { return inner_.lastErrorText(); }
  void clearError() override { inner_.clearError(); }

private:
  link::Link& inner_;
};

// Stands in for any command that has no registered codec. decode ignores the answer, and encode
// fills the whole payload with one constant byte, so a send still moves every page of that
// section.
struct Filler final : SectionCodec {
  int cmd;
  explicit Filler(int c) : cmd(c) {}
  int command() const override { return cmd; }
  std::vector<model::Ds> tables() const override { return {model::Ds::Velmora}; }
  void decode(SectionContext&, int, std::span<const quint8, kPageBytes>) override {}
  void encode(SectionContext&, int, std::span<quint8> payload) override {
    std::fill(payload.begin(), payload.end(), quint8(0x2D));
  }
};

// Counts the exchanges that got no valid answer.
struct RetryCount final : link::TransferView {
  int retries = 0;
  // The comparison adds 1 for each progress line equal to the retry line and 0 for any other.
  void addProgressLine(const QString& line, bool) override { retries += line == link::retryLine(); }
};

struct Figures {
  int end = -1;
  int retries = 0;
  qint64 pages = 0;
  double seconds = 0;
  double wireSeconds = 0;
};

// Each call builds its own data module, image and link stack: SerialLink, then CountingLink, then
// AnswerGuardLink, then Exchange. The counter therefore sees every byte that passes between the
// guard and the port.
Figures runTransfer(const QString& pty, int baud, int code, int direction) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 3);
  dm.master().edit();
  dm.master().setString(model::f::Velmora::PswTeleGestione, QStringLiteral("000000"));
  dm.master().post();

  link::SerialLink port(pty, baud);
  CountingLink counter(port);
  AnswerGuardLink guard(&counter);
  link::Exchange exchange;
  exchange.setLink(&guard);
  CodecRegistry codecs;
  registerSectionCodecs(codecs);
  // Only commands from 2 up to kCommandCount are checked; each one without a codec gets a Filler,
  // and registered codecs are kept.
  for (int c = 2; c < kCommandCount; ++c)
    if (!codecs.find(c)) codecs.add(std::make_unique<Filler>(c));
  PanelImage image;
  Dispatcher dispatcher(dm, exchange, image, codecs);
  RetryCount view;
  TransferScheduler scheduler(dispatcher, prompter, &view);
  scheduler.refillRetries(link::kSerialRetryBudget);

  Figures f;
  QElapsedTimer t;
  t.start();
  // If the scheduler refuses to start, the Figures come back with end -1 and zero counts, and main
  // counts that row as a failure.
  if (!scheduler.resendCommand(code, direction)) return f;
  while (scheduler.active()) {
    scheduler.tick();
    QCoreApplication::processEvents();
  }
  f.seconds = double(t.nsecsElapsed()) / 1e9;
  f.end = scheduler.lastEndState();
  f.pages = counter.requests;
  f.retries = view.retries;
  // Worked example: 10 requests moving 7900 bytes at 115200 baud give 7900*10/115200 ≈ 0.686 s,
  // plus 10*1/1000 = 0.010 s, so about 0.696 s.
  f.wireSeconds = double(counter.sent + counter.received) * 10.0 / baud +
                  double(counter.requests) * kTurnaroundMs / 1000.0;
  return f;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString sim = argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/../src/cli/velmora-panel-sim");
  if (!QFileInfo(sim).isExecutable()) {
    std::fprintf(stderr, "transfer: no velmora-panel-sim at %s\n", qPrintable(sim));
    return 1;
  }
  std::printf("%-7s %-8s %6s %9s %9s %7s %4s %s\n", "baud", "transfer", "pages", "seconds",
              "wire s", "ratio", "end", "retries");
  int failures = 0;
  for (int baud : {115200, 19200}) {
    QProcess panel;
    // A new simulator is started for each baud. The first line it prints is the pty path, which is
    // read below.
    panel.start(sim, {"--pty", "--baud", QString::number(baud), "--turnaround",
                      QString::number(kTurnaroundMs), "--model", "3"});
    if (!panel.waitForReadyRead(10000)) {
      std::fprintf(stderr, "transfer: velmora-panel-sim did not start\n");
      return 1;
    }
    const QString pty = QString::fromUtf8(panel.readLine()).trimmed();
    // The receive runs before the send against the same simulator process, so the send meets
    // whatever panel state the receive left.
    for (const auto& [name, code, direction] :
         {std::tuple{"receive", kReceiveAll, kRead}, std::tuple{"send", kSendAll, kWrite}}) {
      const Figures f = runTransfer(pty, baud, code, direction);
      // A failed transfer does not stop the loop; every row is printed and the exit code becomes 1
      // at the end.
      failures += f.end != kEndMarker;
      std::printf("%-7d %-8s %6lld %9.3f %9.3f %7.3f %4d %d\n", baud, name, f.pages, f.seconds,
                  f.wireSeconds, f.wireSeconds > 0 ? f.seconds / f.wireSeconds : 0.0, f.end,
                  f.retries);
      // Each row is flushed at once, so it appears before the next transfer starts.
      std::fflush(stdout);
    }
    panel.terminate();
    panel.waitForFinished(5000);
  }
  return failures ? 1 : 0;
}
