// velmora-cli transfers with a panel: receive, send, log, status and test-command. Each builds
// the panel session (session/panel_session.h) the desktop program uses, with the waits on this
// one thread, and runs its transfer scheduler from a loop, one page per step with events
// processed in between; receives and sends are its checked transfers, and the panel image it
// keeps beside the catalogue is updated with what they saw. Each shows
// the progress (one updating line on a terminal, the progress lines otherwise) and, at the end,
// the end state's message with a line on what was seen when it failed. Ctrl-C ends the transfer
// at the next page boundary as interrupted; nothing is saved then.
#include "catalogue_access.h"
#include "command.h"
#include "interrupt.h"
#include "link_options.h"
#include "output.h"
#include "prompt.h"
#include "team_access.h"

#include "engine/printable.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/checked_transfer.h"
#include "programming/config_diff.h"
#include "programming/eventlog_csv.h"
#include "programming/page_check.h"
#include "programming/scheduler.h"
#include "session/panel_session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>

#include <optional>
#include <set>

namespace velmora::cli {

namespace {

using namespace programming;

// Falls back to "panel type N" when modelName has no name for the number.
QString modelText(int type) {
  const QString name = model::modelName(type);
  return name.isEmpty() ? QCoreApplication::translate("CliTransfer", "panel type %1").arg(type)
                        : name;
}

// The model question is answered by --accept-other-model or on the terminal, never by --yes.
class TerminalPrompter final : public model::Prompter {
public:
  // modelDetail is called only when the model question is actually asked, so it can read the panel
  // type the session has learned by then.
  TerminalPrompter(Io& io, bool acceptOtherModel, std::function<QString()> modelDetail)
      : io_(io), acceptOtherModel_(acceptOtherModel), modelDetail_(std::move(modelDetail)) {}
  void information(const QString& text) override { io_.err << terminalText(text) << "\n"; }
  void warning(const QString& text) override { io_.err << terminalText(text) << "\n"; }
  bool question(const QString& text) override {
    // The model question is recognised by comparing the exact text with
    // programming::modelQuestion().
    const bool modelQuestion = text == programming::modelQuestion();
    const QString detail = modelQuestion ? modelDetail_() : QString();
    // The mismatch is recorded whether or not it is accepted, for reportSeen.
    if (modelQuestion) mismatch_ = detail;
    // With --accept-other-model, the question and its answer are echoed and yes is returned
    // without reading the terminal. Every other question goes to ask.
    if (modelQuestion && acceptOtherModel_) {
      io_.err << terminalText(text) << "\n  " << detail << "\n"
              << QCoreApplication::translate("CliPrompt", "%1: s")
                     .arg(QStringLiteral("--accept-other-model"))
              << "\n";
      io_.err.flush();
      return true;
    }
    // ask is given the option that would have answered the question, which is empty for questions
    // other than the model one.
    const Answer a = cli::ask(io_, text, detail,
                              modelQuestion ? QStringLiteral("--accept-other-model") : QString());
    // Any answer other than Yes, including no answer, sets refused_ for whichever question was
    // asked.
    if (a != Answer::Yes) refused_ = true;
    return a == Answer::Yes;
  }
  std::optional<QString> textInput(const QString&, const QString& prompt,
                                   const QString& initial) override {
    // Without a terminal on standard input, nothing is read and no value is returned.
    if (!io_.inTerminal) return std::nullopt;
    interrupt::ImmediateInterrupts ctrlCEndsNow;
    io_.err << terminalText(prompt) << " ";
    io_.err.flush();
    const QString line = io_.in.readLine();
    // End of input gives no value, an empty line keeps `initial`, and any other line is returned
    // as typed.
    return line.isNull() ? std::optional<QString>() : (line.isEmpty() ? initial : line);
  }
  // The model mismatch seen, and whether the question about it was refused.
  QString mismatch() const { return mismatch_; }
  bool refused() const { return refused_; }

private:
  Io& io_;
  bool acceptOtherModel_;
  std::function<QString()> modelDetail_;
  QString mismatch_;
  bool refused_ = false;
};

// Minutes and two-digit seconds, with no hours: 125000 ms gives "2:05", and 4000000 ms gives
// "66:40".
QString clock(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QJsonObject statusJson(const PanelStatus& s) {
  // The first n entries of `values`, each as a JSON boolean.
  auto bools = [](const auto& values, int n) {
    QJsonArray a;
    for (int i = 0; i < n; ++i) a.append(bool(values[size_t(i)]));
    return a;
  };
  QJsonArray radio433;
  // Always 64 devices on 433 MHz, present or not.
  for (int d = 0; d < 64; ++d) {
    const Radio433& r = s.radio433[size_t(d)];
    radio433.append(QJsonObject{{"present", r.present},
                                {"inputs", bools(r.inputs, 5)},
                                {"noSupervision", r.noSupervision},
                                {"tamper", r.tamper},
                                {"battery", r.battery.text},
                                {"signal", r.signal.text}});
  }
  auto group = [](const Group868& g, int n) {
    QJsonArray a;
    for (int i = 0; i < n; ++i) {
      const Flags868& f = g.flags[size_t(i)];
      QJsonArray inputs;
      // Flag 0 is the tamper, flag 1 the supervision and flags 2 to 6 the five inputs. Each is
      // true only when it equals kFlagOn.
      for (int k = 2; k < 7; ++k) inputs.append(f[size_t(k)] == kFlagOn);
      a.append(QJsonObject{{"tamper", f[0] == kFlagOn},
                           {"supervision", f[1] == kFlagOn},
                           {"inputs", inputs},
                           {"battery", g.battery[size_t(i)]},
                           {"signal", g.signal[size_t(i)]}});
    }
    return a;
  };
  // The counts are fixed: 64 inputs, 17 outputs, 40 remotes, 8 sirens, 64 devices and 8 keypads,
  // whatever the panel model.
  return QJsonObject{
      {"panelType", s.panelType},
      {"model", model::modelName(s.panelType)},
      {"firmware", s.firmware},
      {"hardware", s.hardware},
      {"inputs", bools(s.inputs, 64)},
      {"outputs", bools(s.outputs, 17)},
      {"panelTamper", s.panelState[0]},
      {"lineTamper", s.panelState[1]},
      {"peripheralTamper", s.panelState[2]},
      {"mainsFailure", s.panelState[3]},
      {"operator", s.operatorName},
      {"credit", s.credit},
      {"gsmSignal", s.gsmSignal},
      {"battery", s.battery},
      {"radio433", radio433},
      {"remotes868", group(s.remotes, 40)},
      {"sirens868", group(s.sirens, 8)},
      {"devices868", group(s.devices, 64)},
      {"keypads868", group(s.keypads, 8)},
  };
}

// Receives progress, end messages and decoded statuses from the panel session. It keeps counts of
// pages and finished sections that Session uses for its reports.
class TerminalView final : public link::TransferView, public StatusSink {
public:
  // In line mode (--verbose, or standard error not a terminal), progress lines are printed and the
  // updating line is never drawn.
  TerminalView(Io& io, bool verbose, bool json)
      : io_(io), lines_(verbose || !io.errTerminal), json_(json) {}

  // Called by Session::run for each pass. It resets the page count and clock, but not the finished
  // sections, which accumulate over every pass.
  void start(int totalPages) {
    total_ = totalPages;
    done_ = 0;
    clock_.start();
  }
  void addProgressLine(const QString& line, bool) override {
    if (!lines_) return;
    io_.err << line << "\n";
    io_.err.flush();
  }
  // Each call counts one page. A section whose position has reached its maximum is recorded as
  // complete and clears the half-way marker.
  void setProgressBars(int, int command, int sectionMax, int sectionPos) override {
    ++done_;
    if (sectionPos >= sectionMax) {
      written_ << command;
      partial_ = -1;
    } else {
      partial_ = command;
      partialPages_ = sectionPos;
      partialOf_ = sectionMax;
    }
    if (lines_) return;
    // Redrawn at most ten times a second, and whenever the section changes.
    const qint64 ms = clock_.elapsed();
    // The redraw is skipped only when all of these hold: the section is the same, less than 100 ms
    // have passed since the last draw, and this is not the last page.
    if (drawn_ && command == drawnCommand_ && ms - drawnAt_ < 100 && done_ < total_) return;
    drawnCommand_ = command;
    drawnAt_ = ms;
    // The planned total is an estimate, so the maximum keeps "page X of Y" from showing Y smaller
    // than X.
    const int total = std::max(total_, done_);
    QString text = QCoreApplication::translate("CliTransfer", "%1: page %2 of %3, %4 elapsed")
                       .arg(sectionName(command))
                       .arg(QLocale().toString(done_))
                       .arg(QLocale().toString(total))
                       .arg(clock(ms));
    // The time left is proportional. For example, 30 of 120 pages in 60000 ms gives 60000 × 90 /
    // 30 = 180000 ms, shown as "3:00 left".
    if (done_ > 0 && total > done_)
      text += QCoreApplication::translate("CliTransfer", ", %1 left")
                  .arg(clock(ms * (total - done_) / done_));
    // A carriage return and the erase-line sequence replace the previous text in place.
    io_.err << "\r\033[K" << text;
    io_.err.flush();
    drawn_ = true;
  }
  void transferEnded(link::TransferOutcome outcome, const QString& message) override {
    clearLine();
    const bool success = outcome == link::TransferOutcome::Success;
    // quietSuccess hides only success messages; a failure is always printed.
    if (success && quietSuccess_) return;
    // The success message is the result; a failure is an error. With --json the standard
    // output carries only JSON.
    QTextStream& s = success && !json_ ? io_.out : io_.err;
    s << terminalText(message) << "\n";
    s.flush();
  }
  void statusDecoded(const PanelStatus& status) override {
    clearLine();
    if (json_) {
      // One compact JSON object per line, so a watch produces one line per status read.
      io_.out << QString::fromUtf8(QJsonDocument(statusJson(status)).toJson(QJsonDocument::Compact))
              << "\n";
    } else {
      for (const QString& line : statusLines(status)) io_.out << line << "\n";
      io_.out << "\n";
    }
    io_.out.flush();
  }
  void clearLine() {
    // Nothing is erased unless the updating line was drawn, so line mode never emits erase
    // sequences.
    if (!drawn_) return;
    io_.err << "\r\033[K";
    io_.err.flush();
    drawn_ = false;
  }

  // A transfer made of several passes says its success once, at the end.
  void setQuietSuccess(bool on) { quietSuccess_ = on; }
  void successLine(const QString& message) {
    // Routed like the success branch of transferEnded, so standard output stays pure JSON with
    // --json.
    QTextStream& s = json_ ? io_.err : io_.out;
    s << terminalText(message) << "\n";
    s.flush();
  }

  int pagesDone() const { return done_; }
  int totalPages() const { return total_; }
  // Sections whose every page went through, and the one left half-way (-1: none).
  const QList<int>& completed() const { return written_; }
  int partial() const { return partial_; }
  int partialPages() const { return partialPages_; }
  int partialOf() const { return partialOf_; }

private:
  Io& io_;
  bool lines_;
  bool json_;
  bool quietSuccess_ = false;
  bool drawn_ = false;
  int drawnCommand_ = -1;
  qint64 drawnAt_ = 0;
  QElapsedTimer clock_;
  int total_ = 0;
  int done_ = 0;
  QList<int> written_;
  int partial_ = -1;
  int partialPages_ = 0;
  int partialOf_ = 0;
};

// Per-command state. open must return kExitOk before run or checked is used. panel is declared
// after prompter and view, both of which it is attached to, so it is destroyed before them.
struct Session {
  Io& io;
  const char* name;
  Args a;
  CatalogueAccess cat;
  LinkOptions linkOptions;
  std::unique_ptr<TerminalPrompter> prompter;
  std::unique_ptr<TerminalView> view;
  std::unique_ptr<session::PanelSession> panel;
  bool interrupted = false;
  bool verifying = false;   // the noisy-line advice is for transfers without --verify
  int plannedOverride = -1; // pages of a transfer run through a page filter

  Session(const char* name_, const QStringList& args, Io& io_) : io(io_), name(name_), a(args) {}

  // Reads the options (the command's own through `extra`), opens the catalogue on the
  // installation and the link. Returns kExitOk or the exit status, with the reason printed.
  int open(bool writes, const std::function<bool(Args&, QString*)>& extra, bool json = false) {
    // The first error found wins, in this order: catalogue options, the command's own (set by
    // `extra`), link options, then the argument reader.
    QString error;
    const bool verbose = a.flag(QStringLiteral("--verbose"));
    const bool acceptOtherModel = a.flag(QStringLiteral("--accept-other-model"));
    cat.parse(a, writes, true);
    if (!cat.error().isEmpty()) {
      error = cat.error();
    } else if (!extra(a, &error)) {
    } else if (!linkOptions.parse(a)) {
      error = linkOptions.error();
    } else {
      error = a.firstError();
    }
    if (!error.isEmpty()) {
      io.err << QCoreApplication::translate("CliTransfer", "%1: %2 (velmora-cli %1 --help)")
                    .arg(QLatin1String(name), error)
             << "\n";
      return kExitUsage;
    }
    if (const int rc =
            cat.open(io, writes ? CatalogueAccess::Mode::Write : CatalogueAccess::Mode::Read);
        rc != kExitOk)
      return rc;
    if (const int rc = cat.gotoSelected(io); rc != kExitOk) return rc;

    model::DataModule& dm = cat.dm();
    // The lambda reads `panel`, which exists only from the lines below. It is called only when a
    // question comes during a transfer.
    prompter = std::make_unique<TerminalPrompter>(io, acceptOtherModel, [this] {
      return QCoreApplication::translate("CliTransfer", "the panel is %1, the installation is %2")
          .arg(modelText(panel->dispatcher().panelType()),
               modelText(model::getSystemType(cat.dm())));
    });
    view = std::make_unique<TerminalView>(io, verbose, json);
    // Rules are installed with the terminal prompter, so their questions and warnings also reach
    // the terminal.
    model::installRules(dm, *prompter);
    model::selectSystem(model::getSystemType(dm));
    panel =
        std::make_unique<session::PanelSession>(dm, session::PanelSession::Waits::OnCallingThread);
    panel->setCatalogueFile([this] { return cat.path(); });
    // A device error from the link gives kExitFile; any other failure to attach gives kExitFailed.
    if (!linkOptions.attach(panel->exchange(), dm.master(), prompter.get())) {
      io.err << name << ": " << linkOptions.error() << "\n";
      return linkOptions.deviceError() ? kExitFile : kExitFailed;
    }
    panel->attach(*prompter, view.get());
    return kExitOk;
  }

  // The pages a transfer of the request will exchange, for the time left.
  int plannedPages(int code, int direction) const {
    // Installation types 1 to 7 count as known models, and commands that need one are left out
    // otherwise.
    const bool knownModel = model::getSystemType(const_cast<CatalogueAccess&>(cat).dm()) >= 1 &&
                            model::getSystemType(const_cast<CatalogueAccess&>(cat).dm()) <= 7;
    int pages = 0;
    // Sums the pages of the commands queued for the request, leaving out log-in and live status,
    // and on writes those skipped on write or not sendable. The sum only sizes the progress
    // display.
    for (quint8 c : panel->scheduler().queueFor(code)) {
      const CommandInfo* info = commandInfo(c);
      if (!info || info->kind == CommandKind::LogIn || info->kind == CommandKind::LiveStatus)
        continue;
      if (info->needsKnownModel && !knownModel) continue;
      if (direction == kWrite &&
          (info->write == WriteRule::SkippedOnWrite || !panel->dispatcher().sendable(c)))
        continue;
      pages += info->pages;
    }
    return pages;
  }

  // Runs a request to its end, or to the page boundary after a Ctrl-C. `polls` > 0: a live
  // status watch ends after that many status reads; 0: it runs until Ctrl-C, which then ends
  // it as a success. Returns the exit status.
  int run(int code, int direction, int polls = -1) {
    // The unsendable note is printed only for plain writes, not for passes run through a page
    // filter.
    if (direction == kWrite && plannedOverride < 0) noteUnsendable(code);
    view->start(plannedOverride >= 0 ? plannedOverride : plannedPages(code, direction));
    // A false return means the scheduler has no transfer for this request code.
    if (!panel->scheduler().resendCommand(code, direction)) {
      io.err << QCoreApplication::translate("CliTransfer", "%1: no transfer for request %2")
                    .arg(QLatin1String(name))
                    .arg(code)
             << "\n";
      return kExitUsage;
    }
    // Flushed first, so everything printed earlier appears before the progress output.
    io.err.flush();
    io.out.flush();
    // Clears a Ctrl-C left over from an earlier pass, so it does not end this one.
    interrupt::clear();
    {
      interrupt::Deferred firstCtrlCWaitsForThePage;
      int statusReads = 0;
      bool watchStopped = false;
      // Each step ticks the scheduler, processes events and keeps the catalogue's check-outs
      // alive. A Ctrl-C is noticed only between steps.
      while (panel->scheduler().active()) {
        panel->scheduler().tick();
        QCoreApplication::processEvents();
        cat.keepCheckOutsAlive();
        // Watching applies only when polls >= 0 (status passes -1 without --watch) and the
        // scheduler has live status checking on.
        const bool watching = polls >= 0 && panel->scheduler().liveStatusChecked();
        // Outside a watch, a Ctrl-C interrupts. Once a watch has been stopped, a later request
        // does not, so the scheduler finishes its current cycle and ends normally.
        if (interrupt::requested() && !watching && !watchStopped) {
          interrupted = true;
          break;
        }
        if (watching) {
          // A read is counted each time the scheduler is back at position 0 with page counter 0.
          if (panel->scheduler().position() == 0 && panel->scheduler().pageCounter() == 0)
            ++statusReads;
          // polls 0 runs until Ctrl-C; --count 3 stops at the third counted read. Turning live
          // status off lets the scheduler end on its own, so the run can end as a success.
          if (interrupt::requested() || (polls > 0 && statusReads >= polls)) {
            watchStopped = true;
            panel->scheduler().setLiveStatusChecked(false);
          }
        }
      }
    }
    if (interrupted) {
      // The link is closed at once, so nothing more is exchanged after the interruption.
      if (panel->exchange().link()) panel->exchange().link()->close();
      view->clearLine();
      reportInterrupted(direction);
      return kExitInterrupted;
    }
    adviseOnNoise();
    // Only the end marker counts as success; any other end state adds the "seen" line and returns
    // kExitFailed.
    if (panel->scheduler().lastEndState() == kEndMarker) return kExitOk;
    reportSeen();
    return kExitFailed;
  }

  // A damaged answer was refused (a wrong checksum, or a frame that did not hold together):
  // the line is noisy, and the checksum lets most damaged answers through unseen.
  void adviseOnNoise() {
    const AnswerWatch::Seen seen = linkOptions.watch().seen();
    // Wrong checksums and malformed frames are added together. For example, 2 plus 1 prints the
    // plural message with 3.
    const int bad = seen.badChecksum + seen.malformed;
    if (verifying || bad == 0) return;
    io.err << (bad == 1
                   ? QCoreApplication::translate("CliTransfer",
                                                 "noisy line: %1 damaged answer refused, and the "
                                                 "checksum lets most damage through; "
                                                 "--verify checks the data")
                   : QCoreApplication::translate("CliTransfer",
                                                 "noisy line: %1 damaged answers refused, and the "
                                                 "checksum lets most damage through; "
                                                 "--verify checks the data"))
                  .arg(bad)
           << "\n";
  }

  // A store of panel images that cannot be read is taken as holding none; say so.
  void noteStoreError(const QString& error) {
    // An empty error prints nothing, so this can be called after every store access.
    if (!error.isEmpty())
      io.err << QCoreApplication::translate("CliTransfer", "%1: %2; taken as no image")
                    .arg(QLatin1String(name), engine::printable(error))
             << "\n";
  }

  // The image of the panel kept from an earlier transfer of this installation, if any.
  std::optional<PageMap> knownImage() {
    QString error;
    std::optional<PageMap> image = panel->knownImage(&error);
    noteStoreError(error);
    return image;
  }

  // Lays what a transfer read and wrote over the stored image of the installation (an image is
  // made when there is none and the transfer saw the whole panel).
  void keepImage(const CheckedTransfer& t) {
    QString error;
    // A failure here leaves the transfer's result as it is; it only warns that the stored image
    // may be stale.
    if (!panel->keepSeen(t, &error))
      io.err << QCoreApplication::translate(
                    "CliTransfer", "%1: %2; the stored image may be out of date: send --all "
                                   "before the next --changed")
                    .arg(QLatin1String(name), engine::printable(error))
             << "\n";
  }

  void reportInterrupted(int direction) {
    const QString interrupted =
        QCoreApplication::translate("CliTransfer", "%1: interrupted after %2 of %3 pages")
            .arg(QLatin1String(name))
            .arg(QLocale().toString(view->pagesDone()))
            .arg(QLocale().toString(std::max(view->totalPages(), view->pagesDone())));
    // An interrupted read writes nothing back, so there is nothing to list.
    if (direction == kRead) {
      io.err << QCoreApplication::translate("CliTransfer",
                                            "%1; nothing saved, the catalogue is as it was")
                    .arg(interrupted)
             << "\n";
      return;
    }
    QStringList written;
    for (int c : view->completed()) written << sectionName(c);
    // No finished section and no half-way one means the panel was not written at all.
    if (written.isEmpty() && view->partial() < 0) {
      io.err << QCoreApplication::translate("CliTransfer", "%1; nothing was written to the panel")
                    .arg(interrupted)
             << "\n";
      return;
    }
    io.err << interrupted << "\n"
           << QCoreApplication::translate("CliTransfer",
                                          "sections already written to the panel: %1")
                  .arg(written.isEmpty() ? QCoreApplication::translate("CliTransfer", "none")
                                         : written.join(QStringLiteral(", ")))
           << "\n";
    if (view->partial() >= 0)
      io.err << QCoreApplication::translate("CliTransfer", "partly written: %1, %2 of %3 pages")
                    .arg(sectionName(view->partial()))
                    .arg(QLocale().toString(view->partialPages()))
                    .arg(QLocale().toString(view->partialOf()))
             << "\n";
  }

  // One line on what was seen, besides the end message.
  void reportSeen() {
    QStringList parts;
    // The model mismatch comes first, with "(not accepted)" when a question was refused, followed
    // by the answer watch's description. Nothing is printed when both are empty.
    if (!prompter->mismatch().isEmpty())
      parts << (prompter->refused()
                    ? QCoreApplication::translate("CliTransfer",
                                                  "model mismatch: %1 (not accepted)")
                    : QCoreApplication::translate("CliTransfer", "model mismatch: %1"))
                   .arg(prompter->mismatch());
    if (const QString seen = describeSeen(linkOptions.watch().seen()); !seen.isEmpty())
      parts << seen;
    if (!parts.isEmpty())
      io.err << QCoreApplication::translate("CliTransfer", "seen: %1")
                    .arg(parts.join(QStringLiteral("; ")))
             << "\n";
  }

  // Sections a send cannot build from the tables yet are left out; say which.
  void noteUnsendable(int code) {
    QStringList skipped;
    for (quint8 c : panel->scheduler().queueFor(code)) {
      const CommandInfo* info = commandInfo(c);
      // Only commands of the request that would write yet have no sendable section are listed, by
      // number.
      if (info && info->write == WriteRule::Writes && !panel->dispatcher().sendable(c))
        skipped << QString::number(c);
    }
    if (!skipped.isEmpty())
      io.err << QCoreApplication::translate("CliTransfer",
                                            "not sent, no section codec yet: commands %1")
                    .arg(skipped.join(QStringLiteral(", ")))
             << "\n";
  }

  // A transfer through CheckedTransfer: its passes run one after the other, its lines go to
  // standard error as they come (to standard output when it sends nothing at all), and the
  // panel image kept beside the catalogue is updated with what the panel was seen to hold.
  int checked(int code, int direction, CheckedTransfer::Options options) {
    verifying = options.verify;
    options.fieldDetail = true; // the command line never saves the tables of a send
    QString storeError;
    const std::unique_ptr<CheckedTransfer> checked =
        panel->makeChecked(code, direction, options, &storeError);
    noteStoreError(storeError);
    CheckedTransfer& t = *checked;
    // Several passes say their success once, at the end.
    const bool quiet = options.verify || options.changed;
    view->setQuietSuccess(quiet);
    qsizetype shown = 0;
    // `shown` persists across passes, so each line of the transfer is printed exactly once.
    auto showLines = [&] {
      for (; shown < t.lines().size(); ++shown)
        io.err << engine::printable(t.lines()[shown]) << "\n";
    };
    int rc = kExitOk;
    // passEnded receives the end state of the pass just run and returns the next pass, or nothing
    // when the transfer is over.
    for (std::optional<CheckedTransfer::Pass> pass = t.begin(); pass;
         pass = t.passEnded(panel->scheduler().lastEndState())) {
      showLines();
      // A pass with a page list sizes the progress display by that list. The override is reset
      // afterwards, so a later plain run estimates again.
      plannedOverride = pass->pages ? int(pass->pages->size()) : -1;
      rc = run(pass->code, pass->direction);
      plannedOverride = -1;
      // On interruption the transfer is abandoned and no further pass runs.
      if (rc == kExitInterrupted) {
        t.abandon();
        break;
      }
    }
    view->setQuietSuccess(false);
    if (!t.ran()) { // nothing went to the panel: the lines are the result
      for (const QString& line : t.lines()) io.out << line << "\n";
      if (!t.failure().isEmpty()) io.err << name << ": " << t.failure() << "\n";
      return t.failure().isEmpty() ? kExitOk : kExitFailed;
    }
    showLines();
    // The image is updated whenever something went to the panel, even after an interruption or a
    // failure.
    keepImage(t);
    if (rc == kExitInterrupted) return rc;
    if (!t.failure().isEmpty()) {
      io.err << name << ": " << engine::printable(t.failure()) << "\n";
      return kExitFailed;
    }
    // Any end state other than the marker has already been reported by run, and its status is
    // returned as it is.
    if (t.endState() != kEndMarker) return rc;
    if (t.nothingToSend()) {
      io.out << QCoreApplication::translate("CliTransfer",
                                            "nothing differs from the panel's image; nothing sent")
             << "\n";
      return kExitOk;
    }
    // In quiet mode the single success message is printed now, after every pass.
    if (quiet) view->successLine(endStateMessage(kEndMarker, false));
    return kExitOk;
  }

  // On a shared catalogue the transfer goes into the audit trail as the desktop program puts it
  // there: the main-window page asked for (-1: everything, "tutto"), the outcome of the
  // transfer's exit status, plus the pages exchanged.
  void audit(const QString& action, int page, int rc) {
    // Only a shared catalogue (a non-null team) keeps an audit trail, so file catalogues skip this
    // step.
    if (!cat.team()) return;
    QJsonObject details =
        model::panelWorkDetails({page < 0 ? QStringLiteral("tutto") : mainPageName(page)},
                                transferOutcome(rc), rc == kExitOk);
    // 0 pages are recorded when no view was made, which happens when open failed early.
    details.insert(QStringLiteral("pagine_scambiate"), view ? view->pagesDone() : 0);
    cat.report(io, action, details);
  }

  bool save() {
    // The "saved" line goes to standard error, keeping standard output for results.
    if (!cat.save(io)) return false;
    io.err << QCoreApplication::translate("CliTransfer", "catalogue saved: %1").arg(cat.path())
           << "\n";
    return true;
  }

  // After a receive whose save failed: the panel's configuration is only in memory, so it is
  // written to `output` or, without one, to a file made new in the user's own data folder (the
  // catalogue's folder when that cannot be had), readable by the user alone: it holds the codes.
  void keepReceived(const QString& output) {
    io.err << QCoreApplication::translate("CliTransfer",
                                          "the panel's configuration was received but not saved")
           << "\n";
    QString copy = output, error;
    // The name has the current date and time, with seconds; createPrivateFile builds the file from
    // it in the folder.
    if (copy.isEmpty()) {
      const QString stem =
          QStringLiteral("velmora-received-%1")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
      QStringList folders;
      const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
      // The application's data folder is used only when it exists or can be made. The catalogue's
      // folder is always the fallback.
      if (!data.isEmpty() && QDir().mkpath(data)) folders << data;
      folders << QFileInfo(cat.path()).absolutePath();
      // The loop stops at the first folder where a file could be created.
      for (const QString& folder : folders)
        if (!(copy = createPrivateFile(folder, stem, QStringLiteral(".cds"), &error)).isEmpty())
          break;
    }
    // `error` holds the reason from whichever step failed last, file creation or saving.
    if (!copy.isEmpty() && model::saveCatalogueFile(cat.dm(), copy, &error))
      io.err << QCoreApplication::translate("CliTransfer",
                                            "a copy of the catalogue with it was written to %1")
                    .arg(copy)
             << "\n";
    else
      io.err << QCoreApplication::translate("CliTransfer", "no copy could be written either: %1")
                    .arg(engine::printable(error))
             << "\n";
  }
};

// --all or --page N (a main-window page index).
bool readTarget(Args& a, QString* error, int* code) {
  // Exactly one of --all and --page N is accepted. --all gives -1; a page gives its index, checked
  // against the pages that have a transfer.
  const bool all = a.flag(QStringLiteral("--all"));
  const bool page = a.has(QStringLiteral("--page"));
  const long long n = a.integer(QStringLiteral("--page"), -1);
  // The comma expression stores the message and returns false in one statement.
  if (!a.error().isEmpty()) return *error = a.error(), false;
  if (all == page)
    return *error = QCoreApplication::translate("CliTransfer", "give --all or --page N"), false;
  *code = all ? -1 : int(n);
  // Pages 0 to 18 are allowed except 13 and 15; for example, --page 13 or --page 19 is refused.
  if (page && (n < 0 || n > 18 || n == 13 || n == 15))
    return *error = QCoreApplication::translate("CliTransfer", "page %1 has no transfer").arg(n),
           false;
  return true;
}

// Reads options, asks before a full receive overwrites the installation, runs a checked read,
// records it in the audit trail, and saves only on success.
int receive(const QStringList& args, Io& io) {
  Session s("receive", args, io);
  int code = 0;
  bool yes = false, no = false, verify = true;
  QString output;
  if (const int rc = s.open(true,
                            [&](Args& a, QString* e) {
                              output = a.value(QStringLiteral("--output"));
                              // Verified by default: one read of a page proves little.
                              const bool on = a.flag(QStringLiteral("--verify"));
                              const bool off = a.flag(QStringLiteral("--no-verify"));
                              if (on && off)
                                return *e = QCoreApplication::translate(
                                           "CliTransfer", "give --verify or --no-verify, not both"),
                                       false;
                              // Verification is on unless --no-verify is given; --verify alone
                              // changes nothing.
                              verify = !off;
                              yes = a.flag(QStringLiteral("--yes"));
                              no = a.flag(QStringLiteral("--no"));
                              if (yes && no)
                                return *e = QCoreApplication::translate(
                                           "CliTransfer", "give --yes or --no, not both"),
                                       false;
                              return readTarget(a, e, &code);
                            });
      rc != kExitOk)
    return rc;
  // Only a receive of everything asks before overwriting; a single page never does.
  if (code < 0) {
    code = kReceiveAll;
    const QString what =
        QCoreApplication::translate("CliTransfer", "overwrites %1").arg(s.cat.describeCurrent());
    // --no prints the question and its answer and stops with status 1 before any transfer.
    if (no) {
      io.err << terminalText(overwriteQuestion()) << "\n  " << what << "\n--no: n\n";
      return kExitFailed;
    }
    if (yes) {
      io.err << terminalText(overwriteQuestion()) << "\n  " << what << "\n"
             << QCoreApplication::translate("CliPrompt", "%1: s").arg(QStringLiteral("--yes"))
             << "\n";
    } else {
      switch (ask(io, overwriteQuestion(), what, QStringLiteral("--yes"))) {
      case Answer::Yes:
        break;
      case Answer::No:
        return kExitFailed;
      // With no answer, as when no terminal is available, the status is kExitUsage rather than
      // kExitFailed.
      case Answer::Unanswered:
        return kExitUsage;
      }
    }
  }
  // Checked before the transfer, so a conflicting --output file never costs a receive.
  if (const QString clash = outputClash(output, s.cat.path()); !clash.isEmpty()) {
    io.err << "receive: " << clash << "\n";
    return kExitFile;
  }
  CheckedTransfer::Options options;
  options.verify = verify;
  const int rc = s.checked(code, kRead, options);
  // Audited whatever the outcome, before the save is tried.
  s.audit(QStringLiteral("ricezione"), code == kReceiveAll ? -1 : code, rc);
  // A successful receive whose save fails keeps a copy elsewhere and still exits with kExitFile.
  if (rc == kExitOk && !s.save()) {
    s.keepReceived(output);
    return kExitFile;
  }
  return rc;
}

// Runs a checked write of everything or of one page, optionally only the pages that differ from
// the kept image, then audits it.
int send(const QStringList& args, Io& io) {
  Session s("send", args, io);
  int code = 0;
  bool verify = false, changed = false;
  // The catalogue is held for the whole send, as by a receive: the panel image it updates is
  // filed under the installation's number, which a delete and a new meanwhile would give to
  // another installation.
  if (const int rc = s.open(true,
                            [&](Args& a, QString* e) {
                              verify = a.flag(QStringLiteral("--verify"));
                              changed = a.flag(QStringLiteral("--changed"));
                              // --changed with --page is refused here; with neither option,
                              // readTarget reports the missing target.
                              if (changed && a.has(QStringLiteral("--page")))
                                return *e = QCoreApplication::translate(
                                           "CliTransfer", "--changed goes with --all"),
                                       false;
                              return readTarget(a, e, &code);
                            });
      rc != kExitOk)
    return rc;
  code = code < 0 ? kSendAll : code;
  // Checked before anything goes to the panel, so --changed without a known image sends nothing.
  if (changed && !s.knownImage()) {
    io.err << QCoreApplication::translate("CliTransfer",
                                          "send: no image of the panel of %1 is known; receive "
                                          "everything (receive --all) or send with --all "
                                          "--verify first. Nothing sent")
                  .arg(s.cat.describeCurrent())
           << "\n";
    return kExitFailed;
  }
  CheckedTransfer::Options options;
  options.verify = verify;
  options.changed = changed;
  const int rc = s.checked(code, kWrite, options);
  s.audit(QStringLiteral("invio"), code == kSendAll ? -1 : code, rc);
  return rc;
}

// Opened for writing because the event log read goes into the installation and is saved.
int log(const QStringList& args, Io& io) {
  Session s("log", args, io);
  QString csv;
  if (const int rc = s.open(true,
                            [&](Args& a, QString*) {
                              csv = a.value(QStringLiteral("--csv"));
                              return true;
                            });
      rc != kExitOk)
    return rc;
  if (const QString clash = outputClash(csv, s.cat.path()); !clash.isEmpty()) {
    io.err << "log: " << clash << "\n";
    return kExitFile;
  }
  // A plain run, with no checked transfer and no stored image involved.
  const int rc = s.run(kReadEventLog, kRead);
  s.audit(QStringLiteral("lettura_eventi"), kEventLogPage, rc);
  // The table is printed and the CSV written only after a successful read and save.
  if (rc != kExitOk) return rc;
  if (!s.save()) return kExitFile;
  engine::DataSet& events = s.cat.dm()[model::Ds::Log];
  io.out << programming::eventLogTable(events);
  QString error;
  if (!csv.isEmpty() && !programming::writeEventLogCsv(events, csv, &error)) {
    io.err << "log: " << error << "\n";
    return kExitFile;
  }
  return kExitOk;
}

// Live status only. It never writes the catalogue, which is opened for reading.
int status(const QStringList& args, Io& io) {
  Session s("status", args, io);
  bool watch = false, json = false;
  long long count = 0;
  if (const int rc = s.open(
          false,
          [&](Args& a, QString* e) {
            watch = a.flag(QStringLiteral("--watch"));
            json = a.flag(QStringLiteral("--json"));
            const bool haveCount = a.has(QStringLiteral("--count"));
            count = a.integer(QStringLiteral("--count"), 0);
            if (!a.error().isEmpty()) return *e = a.error(), false;
            // --count must be 1 or more and needs --watch; without --count, a watch runs until
            // Ctrl-C.
            if (haveCount && (!watch || count < 1))
              return *e = QCoreApplication::translate("CliTransfer",
                                                      "--count N (1 or more) goes with --watch"),
                     false;
            return true;
          },
          args.contains(QStringLiteral("--json")));
      rc != kExitOk)
    return rc;
  s.panel->dispatcher().setStatusSink(s.view.get());
  s.panel->scheduler().setLiveStatusChecked(watch);
  // -1 without --watch means no watching; with --watch, the count, or 0 to go on until Ctrl-C.
  return s.run(kStartLiveStatus, kRead, watch ? int(count) : -1);
}

int testCommand(const QStringList& args, Io& io) {
  // The command number comes first.
  const QString number = args.value(0);
  // The number must be the first argument; an option or nothing there is refused before the
  // session is built.
  if (number.startsWith(QStringLiteral("--")) || number.isEmpty()) {
    io.err << QCoreApplication::translate("CliTransfer",
                                          "test-command: give the command number first")
           << "\n";
    return kExitUsage;
  }
  // The number is kept out of the session's arguments, so Args sees only options.
  Session s("test-command", args.mid(1), io);
  bool write = false;
  if (const int rc = s.open(false,
                            [&](Args& a, QString* e) {
                              const bool read = a.flag(QStringLiteral("--receive"));
                              write = a.flag(QStringLiteral("--send"));
                              if (read == write)
                                return *e = QCoreApplication::translate("CliTransfer",
                                                                        "give --receive or --send"),
                                       false;
                              return true;
                            });
      rc != kExitOk)
    return rc;
  // A number the scheduler refuses ends with kExitUsage and no message from this function.
  if (!s.panel->scheduler().setTestCommand(number)) return kExitUsage;
  return s.run(write ? kTestSend : kTestReceive, write ? kWrite : kRead);
}

QString commonOptions() {
  return QCoreApplication::translate(
      "CliHelp",
      "  --installation K     the installation numbered K (as list prints it)\n"
      "  --record N           the installation at position N of the file, for a catalogue whose\n"
      "                       numbers repeat\n"
      "  --catalogue FILE     a catalogue file instead of the working catalogue\n"
      "  --password TEXT      the program password (or VELMORA_PASSWORD; asked when missing)\n"
      "  --accept-other-model go on when the panel is another model than the installation's\n"
      "                       (without a terminal the question is otherwise refused)\n"
      "  --verbose            one progress line per page even on a terminal\n");
}
QString waitOption() {
  return QCoreApplication::translate(
      "CliHelp", "  --wait SECONDS       wait up to SECONDS for a catalogue another program "
                 "holds (default 0)\n");
}
QString ctrlCNote() {
  return QCoreApplication::translate(
      "CliHelp", "Ctrl-C ends the transfer after the current page (status 130); a second "
                 "Ctrl-C ends at once.\n");
}

// The usage is the command's own options, the catalogue options (with write options when
// `writes`), the two common flags and the link options.
QString usage(const char* own, bool writes) {
  return QString::fromLatin1(own) + CatalogueAccess::usage(true, writes) +
         QStringLiteral(" [--accept-other-model] [--verbose] ") + LinkOptions::usage();
}

// The options of the command (`own`, translated), the common ones, a note and an example
// command line (not translated).
QString help(const QString& own, bool writes, const QString& note, const char* example) {
  // Help sections are concatenated in a fixed order. The --wait line appears only for commands
  // that write the catalogue.
  return QCoreApplication::translate("CliHelp", "options:\n") + own + commonOptions() +
         (writes ? waitOption() : QString()) + LinkOptions::help() + note + ctrlCNote() +
         QCoreApplication::translate("CliHelp", "\nexample:\n  ") + QString::fromUtf8(example);
}

} // namespace

// Registered with writes set to true, so the catalogue usage includes its write options and the
// help adds --wait.
VELMORA_CLI_COMMAND(
    "receive", usage("--all | --page N [--no-verify] [--yes | --no] [--output FILE] ", true),
    QCoreApplication::translate(
        "CliHelp",
        "receive everything (asking first) or one main-window page from the panel, then save"),
    help(
        QCoreApplication::translate(
            "CliHelp",
            "  --all                everything (asks before overwriting the installation)\n"
            "  --page N             one main-window page (0-18 but 13 and 15)\n"
            "  --no-verify          read every page once (the checksum lets most damage through);\n"
            "                       by default every page is read until two reads agree (or a "
            "read\n"
            "                       equals the panel's image from the last transfer) and only "
            "agreed\n"
            "                       pages are written into the installation (--verify: the same)\n"
            "  --yes | --no         answer the overwrite question\n"
            "  --output FILE        where to write a copy if the catalogue cannot be saved\n"),
        true,
        QCoreApplication::translate(
            "CliHelp",
            "Nothing is saved unless the transfer succeeds; the catalogue stays locked meanwhile.\n"
            "When the save fails (a full disk), the catalogue with what was received is written "
            "to\n"
            "the --output file, or else to the system's temporary folder.\n"),
        "velmora-cli receive --all --yes --installation 1 --catalogue impianti.cds "
        "--serial /dev/ttyUSB0 --baud 115200"),
    receive);
VELMORA_CLI_COMMAND(
    "send", usage("--all | --page N [--verify] [--changed] ", true),
    QCoreApplication::translate("CliHelp", "send everything or one main-window page to the panel"),
    help(QCoreApplication::translate(
             "CliHelp", "  --all                everything\n"
                        "  --page N             one main-window page (0-18 but 13 and 15)\n"
                        "  --verify             read back every page written and compare; a\n"
                        "                       page that differs is named and the status is 1\n"
                        "  --changed            with --all: send only the pages that differ\n"
                        "                       from the panel's image kept from the last\n"
                        "                       full receive or verified send, after reading a\n"
                        "                       few pages to check the panel still holds it\n"),
         true,
         QCoreApplication::translate(
             "CliHelp", "An interrupted send lists the sections already written. The panel's\n"
                        "image is kept in the file beside the catalogue (CATALOGUE.pages); a\n"
                        "send holds the catalogue meanwhile.\n"),
         "velmora-cli send --all --installation 1 --catalogue impianti.cds "
         "--serial /dev/ttyUSB0"),
    send);
VELMORA_CLI_COMMAND(
    "log", usage("[--csv FILE] ", true),
    QCoreApplication::translate(
        "CliHelp", "read the panel's event log into the installation (and a CSV file)"),
    help(QCoreApplication::translate("CliHelp",
                                     "  --csv FILE           also write the log as a CSV file\n"),
         true,
         QCoreApplication::translate("CliHelp",
                                     "Prints the log as a table; saves the catalogue.\n"),
         "velmora-cli log --csv eventi.csv --installation 1 --catalogue "
         "impianti.cds --serial /dev/ttyUSB0"),
    log);
// status and test-command pass false, so their help has no --wait line and their catalogue is
// opened for reading.
VELMORA_CLI_COMMAND(
    "status", usage("[--watch [--count N]] [--json] ", false),
    QCoreApplication::translate(
        "CliHelp", "print the panel's live status, repeatedly with --watch until Ctrl-C"),
    help(QCoreApplication::translate(
             "CliHelp",
             "  --watch              read the status again and again; Ctrl-C ends it (status 0)\n"
             "  --count N            with --watch: stop after N reads\n"
             "  --json               the decoded status as one JSON object per read\n"),
         false, "",
         "velmora-cli status --json --installation 1 --catalogue impianti.cds "
         "--serial /dev/ttyUSB0"),
    status);
VELMORA_CLI_COMMAND(
    "test-command", usage("N --receive | --send ", false),
    QCoreApplication::translate("CliHelp",
                                "run command N (0-62) alone after the log-in, reading or writing"),
    help(QCoreApplication::translate("CliHelp", "  N                    the command number, first\n"
                                                "  --receive | --send   the direction\n"),
         false, "",
         "velmora-cli test-command 29 --receive --installation 1 --catalogue "
         "impianti.cds --serial /dev/ttyUSB0"),
    testCommand);

} // namespace velmora::cli
