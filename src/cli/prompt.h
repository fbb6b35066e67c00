// Questions on the terminal. Each question has the option that answers it in a script; without
// a terminal and without that option the question is not asked and the command says which
// option answers it.
#pragma once

#include "command.h"

namespace velmora::cli {

enum class Answer { Yes, No, Unanswered };

// Panel and catalogue texts carry "\r\n" line breaks; a terminal wants "\n".
QString terminalText(QString text);

// Asks `question` (with `detail` on the line below when given) and reads s/n. `option` is the
// option that answers it in a script (empty: none).
Answer ask(Io& io, const QString& question, const QString& detail, const QString& option);

} // namespace velmora::cli
