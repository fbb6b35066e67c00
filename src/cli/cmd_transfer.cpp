// velmora-cli transfers with a panel: receive, send, log, status and test-command. Each runs
// the transfer scheduler from a loop, one page per step with events processed in between,
// prints the progress lines as the progress dialog lists them and, at the end, the end state's
// message. The exit status is 0 only for a successful end.
#include "catalogue_access.h"
#include "command.h"
#include "link_options.h"

#include "engine/localeformat.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/eventlog_csv.h"
#include "programming/scheduler.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

namespace velmora::cli {

namespace {

using namespace programming;

const QString kOverwriteQuestion =
    QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?");

QString terminalText(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Questions are answered by --yes / --no, or asked on the terminal.
class TerminalPrompter final : public model::Prompter {
public:
  TerminalPrompter(Io& io, int preset) : io_(io), preset_(preset) {}
  void information(const QString& text) override { io_.out << terminalText(text) << "\n"; }
  void warning(const QString& text) override { io_.err << terminalText(text) << "\n"; }
  bool question(const QString& text) override {
    io_.err << terminalText(text) << " [s/n] ";
    if (preset_ != 0) {
      io_.err << (preset_ > 0 ? "s" : "n") << "\n";
      io_.err.flush();
      return preset_ > 0;
    }
    io_.err.flush();
    const QString answer = io_.in.readLine().trimmed().toLower();
    return answer == u"s" || answer == u"si" || answer == u"y" || answer == u"yes";
  }
  std::optional<QString> textInput(const QString&, const QString& prompt,
                                   const QString& initial) override {
    io_.err << terminalText(prompt) << " ";
    io_.err.flush();
    const QString line = io_.in.readLine();
    return line.isNull() ? std::optional<QString>() : (line.isEmpty() ? initial : line);
  }

private:
  Io& io_;
  int preset_; // 1 yes, -1 no, 0 ask
};

class TerminalView final : public link::TransferView, public StatusSink {
public:
  explicit TerminalView(Io& io) : io_(io) {}
  void addProgressLine(const QString& line, bool) override {
    io_.out << line << "\n";
    io_.out.flush();
  }
  void transferEnded(int, const QString& message) override {
    io_.out << terminalText(message) << "\n";
    io_.out.flush();
  }
  void statusDecoded(const PanelStatus& status) override {
    for (const QString& line : statusLines(status)) io_.out << line << "\n";
    io_.out << "\n";
    io_.out.flush();
  }

private:
  Io& io_;
};

volatile std::sig_atomic_t interrupted = 0;
extern "C" void onInterrupt(int) {
  interrupted = 1;
}

struct Session {
  Io& io;
  Args a;
  CatalogueAccess cat;
  LinkOptions linkOptions;
  std::unique_ptr<TerminalPrompter> prompter;
  std::unique_ptr<TerminalView> view;
  std::unique_ptr<link::Exchange> exchange;
  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<TransferScheduler> scheduler;
  bool yes = false;

  Session(const QStringList& args, Io& io_) : io(io_), a(args) {}

  // Reads the common options, opens the catalogue on the installation and the link. `extra`
  // reads the command's own options first (false: a message was printed).
  bool open(const char* name, const std::function<bool(Args&, QString*)>& extra) {
    QString error;
    yes = a.flag(QStringLiteral("--yes"));
    const bool no = a.flag(QStringLiteral("--no"));
    const long long k = a.integer(QStringLiteral("--installation"), 0);
    const bool haveInstallation = a.has(QStringLiteral("--installation"));
    if (!extra(a, &error)) {
    } else if (!linkOptions.parse(a)) {
      error = linkOptions.error();
    } else if (!a.error().isEmpty()) {
      error = a.error();
    } else if (yes && no) {
      error = QStringLiteral("give --yes or --no, not both");
    } else if (!haveInstallation) {
      error = QStringLiteral("give --installation K");
    }
    if (!error.isEmpty()) {
      io.err << name << ": " << error << "\n";
      return false;
    }
    if (!cat.open(a, io)) return false;
    error = a.leftoverError();
    if (error.isEmpty() && !a.positional().isEmpty())
      error = QStringLiteral("unexpected argument %1").arg(a.positional().first());
    if (!error.isEmpty()) {
      io.err << name << ": " << error << "\n";
      return false;
    }
    if (!cat.gotoInstallation(k, io)) return false;

    prompter = std::make_unique<TerminalPrompter>(io, yes ? 1 : no ? -1 : 0);
    view = std::make_unique<TerminalView>(io);
    model::DataModule& dm = cat.dm();
    model::installRules(dm, *prompter);
    model::selectSystem(model::getSystemType(dm));
    exchange = std::make_unique<link::Exchange>();
    if (!linkOptions.attach(*exchange, dm.master(), prompter.get())) {
      io.err << name << ": " << linkOptions.error() << "\n";
      return false;
    }
    dispatcher = std::make_unique<Dispatcher>(dm, *exchange, panelImage());
    dispatcher->setPrompter(prompter.get());
    dispatcher->setView(view.get());
    scheduler = std::make_unique<TransferScheduler>(*dispatcher, *prompter, view.get());
    return true;
  }

  // Runs a request to its end. Returns the exit status: 0 for a successful end.
  int run(int code, int direction, int polls = -1) {
    if (direction == kWrite) noteUnsendable(code);
    if (!scheduler->RecicleCommand(code, direction)) {
      io.err << "no transfer for request " << code << "\n";
      return 2;
    }
    interrupted = 0;
    auto previous = std::signal(SIGINT, onInterrupt);
    int statusReads = 0;
    while (scheduler->active()) {
      scheduler->Tick();
      QCoreApplication::processEvents();
      if (scheduler->liveStatusChecked()) {
        if (scheduler->position() == 0 && scheduler->pageCounter() == 0) ++statusReads;
        if (interrupted || (polls > 0 && statusReads >= polls))
          scheduler->setLiveStatusChecked(false);
      }
    }
    std::signal(SIGINT, previous);
    return scheduler->lastEndState() == kEndMarker ? 0 : 1;
  }

  // Sections a send cannot build from the tables yet are left out; say which.
  void noteUnsendable(int code) {
    QStringList skipped;
    for (quint8 c : scheduler->queueFor(code)) {
      const CommandInfo* info = commandInfo(c);
      if (info && info->write == WriteRule::Writes && !dispatcher->sendable(c))
        skipped << QString::number(c);
    }
    if (!skipped.isEmpty())
      io.err << "not sent, no section codec yet: commands " << skipped.join(QStringLiteral(", "))
             << "\n";
  }

  bool save() { return cat.save(io); }
};

// --all or --page N (a main-window page index).
bool readTarget(Args& a, QString* error, int* code) {
  const bool all = a.flag(QStringLiteral("--all"));
  const bool page = a.has(QStringLiteral("--page"));
  const long long n = a.integer(QStringLiteral("--page"), -1);
  if (!a.error().isEmpty()) return *error = a.error(), false;
  if (all == page) return *error = QStringLiteral("give --all or --page N"), false;
  *code = all ? -1 : int(n);
  if (page && (n < 0 || n > 18 || n == 13 || n == 15))
    return *error = QStringLiteral("page %1 has no transfer").arg(n), false;
  return true;
}

int receive(const QStringList& args, Io& io) {
  Session s(args, io);
  int code = 0;
  if (!s.open("receive", [&](Args& a, QString* e) { return readTarget(a, e, &code); })) return 2;
  if (code < 0) {
    code = kReceiveAll;
    if (!s.prompter->question(kOverwriteQuestion)) return 1;
  }
  const int rc = s.run(code, kRead);
  if (rc == 0 && !s.save()) return 1;
  return rc;
}

int send(const QStringList& args, Io& io) {
  Session s(args, io);
  int code = 0;
  if (!s.open("send", [&](Args& a, QString* e) { return readTarget(a, e, &code); })) return 2;
  return s.run(code < 0 ? kSendAll : code, kWrite);
}

int log(const QStringList& args, Io& io) {
  Session s(args, io);
  QString csv;
  if (!s.open("log", [&](Args& a, QString*) {
        csv = a.value(QStringLiteral("--csv"));
        return true;
      }))
    return 2;
  const int rc = s.run(kReadEventLog, kRead);
  if (rc != 0) return rc;
  if (!s.save()) return 1;
  model::DataSet& events = s.cat.dm()[model::Ds::Log];
  io.out << programming::eventLogTable(events);
  QString error;
  if (!csv.isEmpty() && !programming::writeEventLogCsv(events, csv, &error)) {
    io.err << "log: " << error << "\n";
    return 1;
  }
  return 0;
}

int status(const QStringList& args, Io& io) {
  Session s(args, io);
  bool watch = false;
  long long count = -1;
  if (!s.open("status", [&](Args& a, QString* e) {
        watch = a.flag(QStringLiteral("--watch"));
        count = a.integer(QStringLiteral("--count"), -1);
        if (!a.error().isEmpty()) return *e = a.error(), false;
        return true;
      }))
    return 2;
  s.dispatcher->setStatusSink(s.view.get());
  s.scheduler->setLiveStatusChecked(watch);
  return s.run(kStartLiveStatus, kRead, watch ? int(count) : -1);
}

int testCommand(const QStringList& args, Io& io) {
  // The command number comes first.
  const QString number = args.value(0);
  if (number.startsWith(QStringLiteral("--")) || number.isEmpty()) {
    io.err << "test-command: give the command number first\n";
    return 2;
  }
  Session s(args.mid(1), io);
  bool write = false;
  if (!s.open("test-command", [&](Args& a, QString* e) {
        const bool read = a.flag(QStringLiteral("--receive"));
        write = a.flag(QStringLiteral("--send"));
        if (read == write) return *e = QStringLiteral("give --receive or --send"), false;
        return true;
      }))
    return 2;
  if (!s.scheduler->setTestCommand(number)) return 2;
  return s.run(write ? kTestSend : kTestReceive, write ? kWrite : kRead);
}

const QString kCommon =
    QStringLiteral("--installation K [--catalogue FILE | --password TEXT] ") + LinkOptions::usage();

} // namespace

VELMORA_CLI_COMMAND("receive", QStringLiteral("--all | --page N [--yes | --no] ") + kCommon,
                    "receive everything (asking first unless --yes) or one main-window page "
                    "from the panel and save the catalogue",
                    receive);
VELMORA_CLI_COMMAND("send", QStringLiteral("--all | --page N [--yes | --no] ") + kCommon,
                    "send everything or one main-window page to the panel", send);
VELMORA_CLI_COMMAND("log", QStringLiteral("[--csv FILE] [--yes | --no] ") + kCommon,
                    "read the panel's event log into the installation (and a CSV file)", log);
VELMORA_CLI_COMMAND("status", QStringLiteral("[--watch [--count N]] [--yes | --no] ") + kCommon,
                    "print the panel's live status, repeatedly with --watch until Ctrl-C", status);
VELMORA_CLI_COMMAND("test-command",
                    QStringLiteral("N --receive | --send [--yes | --no] ") + kCommon,
                    "run command N (0-62) alone after the log-in, reading or writing", testCommand);

} // namespace velmora::cli
