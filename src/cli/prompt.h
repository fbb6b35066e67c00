// Questions on the terminal. Each question has the option that answers it in a script; without
// a terminal and without that option the question is not asked and the command says which
// option answers it.
#pragma once

#include "command.h"

#include <optional>

namespace velmora::cli {

enum class Answer { Yes, No, Unanswered };

// Panel and catalogue texts carry "\r\n" line breaks; a terminal wants "\n".
QString terminalText(QString text);

// Asks `question` (with `detail` on the line below when given) and reads s/n. `option` is the
// option that answers it in a script (empty: none).
Answer ask(Io& io, const QString& question, const QString& detail, const QString& option);

// Shows `prompt` on standard error and reads one line from the terminal with echo off (nothing
// typed shows, also when Ctrl-C ends the program meanwhile). Nothing at the end of the input.
std::optional<QString> readHidden(Io& io, const QString& prompt);

} // namespace velmora::cli
