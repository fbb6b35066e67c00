// Texts from files and panels shown to a person: control characters are written as escapes, so
// that a crafted customer name or field name cannot move the cursor, clear the screen or set the
// title of a terminal, hide part of a message, nor turn the text after it around.
#pragma once

#include <QString>

namespace velmora::engine {

// The text with every C0 control but tab and line ends, DEL, and every C1 control written as
// "\xHH" (ESC [ 2 J becomes "\x1b[2J"), and every bidirectional control (U+200E/F, U+061C,
// U+202A-U+202E, U+2066-U+2069) and the Unicode line and paragraph separators as "\uHHHH". For
// messages of several lines.
QString printable(const QString& text);

// The same for a text that must stay on one line (a field of a line of `list`, of a table):
// tab, line feed and carriage return are escaped too, as "\t", "\n" and "\r", so a name
// holding "A\nB" cannot add a line of its own.
QString printableLine(const QString& text);

} // namespace velmora::engine
