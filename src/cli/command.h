// velmora-cli sub-commands. Each command lives in its own source file and registers itself
// with VELMORA_CLI_COMMAND, so adding a command never touches the others.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace velmora::cli {

// Exit statuses, the same for every command.
inline constexpr int kExitOk = 0;            // success
inline constexpr int kExitFailed = 1;        // the operation ran and failed
inline constexpr int kExitUsage = 2;         // usage error: nothing was done
inline constexpr int kExitFile = 3;          // a file or the catalogue lock could not be used
inline constexpr int kExitInterrupted = 130; // Ctrl-C

struct Io {
  QTextStream& out; // results
  QTextStream& err; // progress, questions, warnings and errors
  QTextStream& in;
  bool inTerminal = false;  // questions can be asked: standard input is a terminal
  bool errTerminal = false; // progress can be drawn as one updating line
};

using CommandFn = std::function<int(const QStringList& args, Io& io)>;

// The summary and the help are made when shown, not when the command registers (before main()):
// by then the language has been chosen and its translation installed.
using TextFn = std::function<QString()>;

struct Command {
  QString name;
  QString usage;  // one line: arguments (option names, not translated)
  TextFn summary; // one line: what it does
  TextFn help;    // the options, one per line, then an example
  CommandFn run;
};

std::vector<Command>& commands();
const Command* findCommand(const QString& name);
// The full help of one command: usage, what it does, options, example, exit statuses.
QString commandHelp(const Command& c);

struct Registrar {
  Registrar(QString name, QString usage, TextFn summary, TextFn help, CommandFn fn) {
    commands().push_back(
        {std::move(name), std::move(usage), std::move(summary), std::move(help), std::move(fn)});
  }
};

// Small argument reader shared by the commands: "--name value", "--name=value" and flags. An
// option given twice is an error.
class Args {
public:
  explicit Args(const QStringList& args) : args_(args) {}
  bool flag(const QString& name);
  // The value of an option, or def when absent. Sets error() when the value is missing.
  QString value(const QString& name, const QString& def = QString());
  bool has(const QString& name) const;
  // Returns an integer option; ok=false (and error()) when present but not a number.
  long long integer(const QString& name, long long def, bool* ok = nullptr);
  // What is left after the options have been taken: positional arguments.
  QStringList positional() const;
  // Unknown options left over, reported as an error by the command.
  QString leftoverError() const;
  QString error() const { return error_; }
  // The first of error(), leftoverError() and, with `positional` >= 0, a count of positional
  // arguments other than `positional`; empty when all is well.
  QString firstError(int positional = 0) const;

private:
  void setError(const QString& e) {
    if (error_.isEmpty()) error_ = e;
  }
  QStringList args_;
  QList<bool> used_ = QList<bool>(args_.size(), false);
  QString error_;
};

} // namespace velmora::cli

#define VELMORA_CLI_CONCAT2(a, b) a##b
#define VELMORA_CLI_CONCAT(a, b) VELMORA_CLI_CONCAT2(a, b)
// `summary` and `help` are expressions evaluated each time they are shown (through
// QCoreApplication::translate, so in the chosen language).
#define VELMORA_CLI_COMMAND(name, usage, summary, help, fn)                                        \
  static ::velmora::cli::Registrar VELMORA_CLI_CONCAT(velmoraCliReg_, __LINE__)(                   \
      name, usage, []() -> QString { return summary; }, []() -> QString { return help; }, fn)
