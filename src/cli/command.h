// velmora-cli sub-commands. Each command lives in its own source file and registers itself
// with VELMORA_CLI_COMMAND, so adding a command never touches the others.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace velmora::cli {

struct Io {
  QTextStream& out;
  QTextStream& err;
  QTextStream& in;
};

using CommandFn = std::function<int(const QStringList& args, Io& io)>;

struct Command {
  QString name;
  QString usage;   // one line: arguments
  QString summary; // one line: what it does
  CommandFn run;
};

std::vector<Command>& commands();

struct Registrar {
  Registrar(QString name, QString usage, QString summary, CommandFn fn) {
    commands().push_back({std::move(name), std::move(usage), std::move(summary), std::move(fn)});
  }
};

// Small argument reader shared by the commands: "--name value", "--name=value" and flags.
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

private:
  QStringList args_;
  QList<bool> used_ = QList<bool>(args_.size(), false);
  QString error_;
};

} // namespace velmora::cli

#define VELMORA_CLI_CONCAT2(a, b) a##b
#define VELMORA_CLI_CONCAT(a, b) VELMORA_CLI_CONCAT2(a, b)
#define VELMORA_CLI_COMMAND(name, usage, summary, fn)                                              \
  static ::velmora::cli::Registrar VELMORA_CLI_CONCAT(velmoraCliReg_, __LINE__)(name, usage,       \
                                                                                summary, fn)
