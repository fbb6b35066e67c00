/*
 * Asks the user on standard error and reads the reply from standard input. ask() reads a yes/no
 * reply only when Io says there is a terminal; otherwise it reports which option answers the
 * question. readHidden() turns terminal echo off around one line it reads. Both hold an
 * interrupt::ImmediateInterrupts while waiting for input. readHidden() registers the saved
 * terminal settings with interrupt before changing them, and forgets them only after restoring
 * them.
 */
#include "prompt.h"

#include "interrupt.h"

#include <QCoreApplication>

#include <termios.h>
#include <unistd.h>

namespace velmora::cli {

QString terminalText(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

Answer ask(Io& io, const QString& question, const QString& detail, const QString& option) {
  io.err << terminalText(question) << "\n";
  if (!detail.isEmpty()) io.err << "  " << detail << "\n";
  if (!io.inTerminal) {
    if (option.isEmpty())
      io.err << QCoreApplication::translate("CliPrompt",
                                            "no terminal to answer this question: taken as no")
             << "\n";
    else
      io.err << QCoreApplication::translate("CliPrompt",
                                            "no terminal to answer this question: %1 answers it")
                    .arg(option)
             << "\n";
    io.err.flush();
    return Answer::Unanswered;
  }
  // The answers taken are s/si/y/yes in either language; the prompt shows the language's own.
  io.err << QCoreApplication::translate("CliPrompt", "[s/n] ");
  io.err.flush();
  interrupt::ImmediateInterrupts ctrlCEndsNow;
  // Case and surrounding blanks are ignored, so " Si " counts as yes; any other line, including an
  // empty one or the end of input, gives No.
  const QString answer = io.in.readLine().trimmed().toLower();
  return answer == u"s" || answer == u"si" || answer == u"y" || answer == u"yes" ? Answer::Yes
                                                                                 : Answer::No;
}

std::optional<QString> readHidden(Io& io, const QString& prompt) {
  interrupt::ImmediateInterrupts ctrlCEndsNow;
  // Echo goes off before the prompt shows, so nothing typed after it is echoed.
  termios saved{};
  const bool hide = ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (hide) {
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    interrupt::rememberTerminal(STDIN_FILENO, saved);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  io.err << prompt;
  io.err.flush();
  const QString line = io.in.readLine();
  if (hide) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    interrupt::forgetTerminal();
  }
  io.err << "\n";
  io.err.flush();
  if (line.isNull()) return std::nullopt;
  return line;
}

} // namespace velmora::cli
