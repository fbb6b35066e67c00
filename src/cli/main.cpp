// velmora-cli: the installer tool's engine without windows.
#include "command.h"

#include "interrupt.h"
#include "output.h"

#include "model/language.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <unistd.h>

namespace velmora::cli {

// A function-local static is built on first use, so registrars in other files, which run before
// main(), never push into a vector that is not yet constructed.
std::vector<Command>& commands() {
  static std::vector<Command> list;
  return list;
}

namespace {

// Example: "--uid=7" and "--uid" both match "--uid", but "--uidx" does not.
bool matches(const QString& arg, const QString& name) {
  return arg == name || arg.startsWith(name + u'=');
}

} // namespace

const Command* findCommand(const QString& name) {
  for (const Command& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

namespace {

// Every user of the machine can read a program's arguments while it runs.
QString passwordNote() {
  return QCoreApplication::translate(
      "CliHelp",
      "--password TEXT stays readable by every user of this machine in the process list for as\n"
      "long as the command runs: prefer the VELMORA_PASSWORD environment variable or the "
      "prompt.\n");
}

QString exitStatuses() {
  return QCoreApplication::translate(
      "CliHelp",
      "exit status (the same for every command):\n"
      "  0    success\n"
      "  1    the operation ran and failed (the panel did not answer or refused, no such\n"
      "       installation, a question was answered no)\n"
      "  2    usage error: unknown command or option, missing or bad value; nothing was done\n"
      "  3    file or lock error: missing, unreadable or unwritable file, catalogue in use,\n"
      "       serial port that cannot be opened\n"
      "  4    diff only (where 1 means \"different\"): nothing was compared\n"
      "  130  interrupted with Ctrl-C\n"
      "Results go to standard output; progress, questions, warnings and errors to standard "
      "error.\n");
}

} // namespace

QString commandHelp(const Command& c) {
  QString text = QCoreApplication::translate("CliHelp", "usage: velmora-cli %1 %2\n\n%3\n")
                     .arg(c.name, c.usage, c.summary());
  const QString help = c.help();
  // Keeps a blank line between the summary and the options, and adds a final newline only when the
  // help text lacks one.
  if (!help.isEmpty()) text += u'\n' + help + (help.endsWith(u'\n') ? "" : "\n");
  // The note is added only for commands whose usage names --password.
  if (c.usage.contains(QLatin1String("--password"))) text += u'\n' + passwordNote();
  return text + u'\n' + exitStatuses();
}

bool Args::has(const QString& name) const {
  for (const QString& a : args_)
    if (matches(a, name)) return true;
  return false;
}

// Only the bare name counts. "--fast=1" is not taken; it stays unused, and leftoverError() reports
// it as unknown option --fast.
bool Args::flag(const QString& name) {
  int found = 0;
  for (qsizetype i = 0; i < args_.size(); ++i)
    if (args_[i] == name) {
      used_[i] = true;
      ++found;
    }
  if (found > 1)
    setError(QCoreApplication::translate("CliUsage", "option %1 given twice").arg(name));
  return found > 0;
}

QString Args::value(const QString& name, const QString& def) {
  QString result = def;
  int found = 0;
  for (qsizetype i = 0; i < args_.size(); ++i) {
    // Skips entries already taken, whether as an option or as another option's value. Example:
    // "--ca x --ca=y" takes x from the first and marks both of its words used. The second then
    // sets "given twice" while x is kept.
    if (used_[i] || !matches(args_[i], name)) continue;
    used_[i] = true;
    if (++found > 1) {
      setError(QCoreApplication::translate("CliUsage", "option %1 given twice").arg(name));
      continue;
    }
    if (args_[i] != name) {
      result = args_[i].mid(name.size() + 1);
    } else if (i + 1 >= args_.size()) {
      setError(QCoreApplication::translate("CliUsage", "option %1 needs a value").arg(name));
    } else {
      // Marks the following word as this option's value and steps over it, so it is never read as
      // an option, even when it starts with "--".
      used_[++i] = true;
      result = args_[i];
    }
  }
  return result;
}

long long Args::integer(const QString& name, long long def, bool* ok) {
  if (ok) *ok = true;
  // Checked first, so an absent option returns def with *ok true and no error set.
  if (!has(name)) return def;
  const QString text = value(name);
  bool good = false;
  // Base 0 follows C prefixes: "0x10" is 16 and "010" is 8. An empty text from a missing value
  // also fails here, but the earlier "needs a value" error is the one kept.
  const long long v = text.toLongLong(&good, 0);
  if (!good) {
    setError(QCoreApplication::translate("CliUsage", "option %1 needs a number, not \"%2\"")
                 .arg(name, text));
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
  // Only the first leftover is named, without any "=value" part: "--colour=red" gives "unknown
  // option --colour".
  for (qsizetype i = 0; i < args_.size(); ++i)
    if (!used_[i] && args_[i].startsWith("--"))
      return QCoreApplication::translate("CliUsage", "unknown option %1")
          .arg(args_[i].section(u'=', 0, 0));
  return QString();
}

QString Args::firstError(int positional) const {
  if (!error_.isEmpty()) return error_;
  if (QString e = leftoverError(); !e.isEmpty()) return e;
  const QStringList rest = this->positional();
  // Example with positional 1: rest ["a","b"] gives "unexpected argument b", and rest [] gives
  // "missing argument". A negative count skips both checks.
  if (positional >= 0 && rest.size() > positional)
    return QCoreApplication::translate("CliUsage", "unexpected argument %1")
        .arg(rest.value(positional));
  if (positional >= 0 && rest.size() < positional)
    return QCoreApplication::translate("CliUsage", "missing argument");
  return QString();
}

} // namespace velmora::cli

using namespace velmora::cli;

static void printHelp(QTextStream& out) {
  out << QCoreApplication::translate(
      "CliHelp", "usage: velmora-cli COMMAND [options]\n"
                 "       velmora-cli help COMMAND | COMMAND --help   the usage of one command\n"
                 "       velmora-cli --version\n\n"
                 "Options take their value as --name VALUE or --name=VALUE.\n");
  out << QCoreApplication::translate("CliHelp",
                                     "  --lang it|en   the language of the messages (otherwise "
                                     "LANG; Italian unless it names English)\n");
  out << QCoreApplication::translate("CliHelp", "\ncommands:\n");
  // auto makes a copy of the registry, so sorting it by name for display leaves commands() in
  // registration order.
  auto list = commands();
  std::sort(list.begin(), list.end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  for (const Command& c : list)
    out << "  " << c.name << " " << c.usage << "\n      " << c.summary() << "\n";
  out << QCoreApplication::translate(
             "CliHelp",
             "\nThe catalogue is a file given with --catalogue FILE, or the working catalogue of "
             "the\n"
             "desktop program, opened with the program password (--password, the "
             "VELMORA_PASSWORD\n"
             "environment variable, or asked without echo).\n")
      << QCoreApplication::translate(
             "CliHelp",
             "Un archivio condiviso (--catalogue postgresql://operatore@server/database) si apre\n"
             "come operatore: la password viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul\n"
             "terminale; --password non vale.\n")
      << passwordNote() << "\n"
      << exitStatuses();
}

int main(int argc, char** argv) {
  // The report draws text with fonts, which needs the GUI application (on the offscreen
  // platform unless another is asked for: no display is needed). Its start-up remark about a
  // missing runtime folder, usual for scripts run as root, is not the command's to report.
  // The command is the first word that is not --lang and its value.
  int command = 1;
  // Works on raw argv because the kind of application must be chosen before Qt is constructed.
  // Example: "--lang en report" puts command at 3, and "--lang=en report" puts it at 2.
  while (command < argc &&
         (qstrcmp(argv[command], "--lang") == 0 || qstrncmp(argv[command], "--lang=", 7) == 0))
    command += qstrcmp(argv[command], "--lang") == 0 ? 2 : 1;
  bool drawing = command < argc && qstrcmp(argv[command], "report") == 0;
  // Help for report draws nothing, so "report --help" or "report -h" keeps the plain core
  // application.
  for (int i = command + 1; i < argc && drawing; ++i)
    drawing = qstrcmp(argv[i], "--help") != 0 && qstrcmp(argv[i], "-h") != 0;
  std::unique_ptr<QCoreApplication> application;
  if (drawing) {
    // A platform the user has chosen explicitly is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because the filter lambda has no captures, as a function-pointer handler needs. It
    // passes every message not starting with "QStandardPaths:" to the handler it replaced.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
          if (!text.startsWith(QLatin1StringView("QStandardPaths:"))) previous(type, context, text);
        });
    application = std::make_unique<QGuiApplication>(argc, argv);
    // Restored right after construction, so only start-up messages are filtered.
    qInstallMessageHandler(previous);
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication& app = *application;
  // Names the holder of the catalogue lock.
  QCoreApplication::setApplicationName("velmora-cli");
  QTextStream out(stdout), err(stderr), in(stdin);
  // These terminal checks decide whether commands may ask questions and redraw progress; when the
  // streams are pipes or files, both are false.
  Io io{out, err, in, ::isatty(STDIN_FILENO) == 1, ::isatty(STDERR_FILENO) == 1};
  QStringList args = app.arguments().mid(1);
  // Results cut short by a full disk or a closed pipe are a failure, not a success.
  auto finish = [&](int rc) {
    if (const QString why = flushStandardOutput(out); !why.isEmpty()) {
      err << QCoreApplication::translate("CliHelp", "velmora-cli: standard output: %1").arg(why)
          << "\n";
      if (rc == kExitOk) rc = kExitFile;
    }
    err.flush();
    return rc;
  };
  // --lang it|en, anywhere on the line, before anything is printed; otherwise the language of
  // LANGUAGE / LC_ALL / LC_MESSAGES / LANG, Italian when none names English.
  QString language;
  // Takes the first --lang and its value out of args, so commands never see them.
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i].startsWith(QLatin1String("--lang="))) {
      language = args.takeAt(i).mid(7);
    } else if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) {
      args.removeAt(i);
      // After removeAt(i), the value has moved to index i.
      language = args.takeAt(i);
    } else {
      continue;
    }
    // A bad language ends with a usage status before any command is looked up.
    if (!velmora::model::availableLanguages().contains(language)) {
      err << QCoreApplication::translate("CliHelp", "velmora-cli: --lang: it or en, not \"%1\"")
                 .arg(language)
          << "\n";
      return finish(kExitUsage);
    }
    break;
  }
  velmora::model::useLanguage(velmora::model::chooseLanguage(language, QString()));
  // After the language: the notes Ctrl-C prints are made here in it.
  interrupt::install();
  // With no command, the overview goes to standard error as a usage error. When asked for
  // explicitly, it goes to standard output with success.
  if (args.isEmpty()) {
    printHelp(err);
    return finish(kExitUsage);
  }
  if (args[0] == "--help" || args[0] == "-h" || (args[0] == "help" && args.size() == 1)) {
    printHelp(out);
    return finish(kExitOk);
  }
  if (args[0] == "--version") {
    out << "velmora-cli " << velmora::model::SettingsFile::fileVersion() << "\n";
    return finish(kExitOk);
  }
  if (args[0] == "help") {
    // args has at least two words here, because "help" alone was handled above.
    const Command* c = findCommand(args[1]);
    // "help report extra" is refused too, and every word after help is quoted in the message.
    if (!c || args.size() > 2) {
      err << QCoreApplication::translate("CliHelp",
                                         "velmora-cli: no command \"%1\" (see velmora-cli --help)")
                 .arg(args.mid(1).join(u' '))
          << "\n";
      return finish(kExitUsage);
    }
    out << commandHelp(*c);
    return finish(kExitOk);
  }
  // The command name is removed, so run() receives only its own arguments.
  const QString name = args.takeFirst();
  const Command* c = findCommand(name);
  if (!c) {
    err << QCoreApplication::translate(
               "CliHelp", "velmora-cli: unknown command \"%1\" (see velmora-cli --help)")
               .arg(name)
        << "\n";
    return finish(kExitUsage);
  }
  // Help comes before anything is opened or asked.
  if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
    out << commandHelp(*c);
    return finish(kExitOk);
  }
  // finish also runs on a normal return, so a command's result is checked against a failed
  // standard output.
  try {
    return finish(c->run(args, io));
  } catch (const std::bad_alloc&) {
    // A file larger than this machine's memory allows: say so instead of aborting. Nothing
    // has been written (every save goes through a temporary file renamed at the end).
    out.flush();
    err << QCoreApplication::translate("CliHelp", "velmora-cli %1: not enough memory to finish")
               .arg(name)
        << "\n";
    return finish(kExitFile);
  }
}
