#include "prompt.h"

#include "interrupt.h"

#include <QCoreApplication>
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
  const QString answer = io.in.readLine().trimmed().toLower();
  return answer == u"s" || answer == u"si" || answer == u"y" || answer == u"yes" ? Answer::Yes
                                                                                 : Answer::No;
}

} // namespace velmora::cli
