// Texts from files and panels shown to a person: control characters are written as escapes, so
// that a crafted customer name or field name cannot move the cursor, clear the screen or set the
// title of a terminal, nor hide part of a message.
#pragma once

#include <QString>

namespace velmora::model {

// The text with every C0 control but tab and line ends, DEL, and every C1 control written as
// "\xHH": ESC [ 2 J becomes "\x1b[2J".
QString printable(const QString& text);

} // namespace velmora::model
