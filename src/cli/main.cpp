// velmora-cli: the installer tool's engine without windows.
#include "command.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace velmora::cli {

std::vector<Command>& commands() {
  static std::vector<Command> list;
  return list;
}

bool Args::has(const QString& name) const {
  for (const QString& a : args_)
    if (a == name || a.startsWith(name + "=")) return true;
  return false;
}

bool Args::flag(const QString& name) {
  bool found = false;
  for (qsizetype i = 0; i < args_.size(); ++i)
    if (args_[i] == name) {
      used_[i] = true;
      found = true;
    }
  return found;
}

QString Args::value(const QString& name, const QString& def) {
  for (qsizetype i = 0; i < args_.size(); ++i) {
    if (args_[i].startsWith(name + "=")) {
      used_[i] = true;
      return args_[i].mid(name.size() + 1);
    }
    if (args_[i] == name) {
      used_[i] = true;
      if (i + 1 >= args_.size()) {
        error_ = QStringLiteral("option %1 needs a value").arg(name);
        return def;
      }
      used_[i + 1] = true;
      return args_[i + 1];
    }
  }
  return def;
}

long long Args::integer(const QString& name, long long def, bool* ok) {
  if (ok) *ok = true;
  if (!has(name)) return def;
  const QString text = value(name);
  bool good = false;
  const long long v = text.toLongLong(&good, 0);
  if (!good) {
    error_ = QStringLiteral("option %1 needs a number, not \"%2\"").arg(name, text);
    if (ok) *ok = false;
    return def;
  }
  return v;
}

QStringList Args::positional() const {
  QStringList out;
  for (qsizetype i = 0; i < args_.size(); ++i)
    if (!used_[i] && !args_[i].startsWith("--")) out << args_[i];
  return out;
}

QString Args::leftoverError() const {
  for (qsizetype i = 0; i < args_.size(); ++i)
    if (!used_[i] && args_[i].startsWith("--"))
      return QStringLiteral("unknown option %1").arg(args_[i]);
  return QString();
}

} // namespace velmora::cli

using namespace velmora::cli;

static void printHelp(QTextStream& out) {
  out << "usage: velmora-cli COMMAND [options]\n\ncommands:\n";
  auto list = commands();
  std::sort(list.begin(), list.end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  for (const Command& c : list)
    out << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("velmora-cli");
  QTextStream out(stdout), err(stderr), in(stdin);
  Io io{out, err, in};
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printHelp(out);
    return args.isEmpty() ? 2 : 0;
  }
  const QString name = args.takeFirst();
  for (const Command& c : commands())
    if (c.name == name) {
      const int rc = c.run(args, io);
      out.flush();
      err.flush();
      return rc;
    }
  err << "velmora-cli: unknown command \"" << name << "\" (see velmora-cli --help)\n";
  return 2;
}
