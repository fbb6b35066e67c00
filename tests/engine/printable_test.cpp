// Texts from files and panels are printed with their control characters escaped.
#include "engine/printable.h"

#include <gtest/gtest.h>

using velmora::engine::printable;
using velmora::engine::printableLine;

TEST(Printable, EscapesControlCharacters) {
  const struct {
    QString in, out;
  } cases[] = {
      {"Rossi Città", "Rossi Città"},
      {"A\x1b[2J", "A\\x1b[2J"},
      {QString::fromLatin1("a\0b", 3), "a\\x00b"},
      {"riga 1\r\nriga 2\tfine", "riga 1\r\nriga 2\tfine"},      // line ends and tabs stay
      {QString::fromUtf16(u"\u009b31m\u007f"), "\\x9b31m\\x7f"}, // C1 and DEL
      // Bidirectional controls would show "exe.txt" for "txt.exe" and turn a whole line round.
      {QString::fromUtf16(u"Rossi\u202Etxt.exe"), "Rossi\\u202etxt.exe"},
      {QString::fromUtf16(u"\u202A\u202B\u202C\u202D"), "\\u202a\\u202b\\u202c\\u202d"},
      {QString::fromUtf16(u"\u2066a\u2067b\u2068c\u2069"), "\\u2066a\\u2067b\\u2068c\\u2069"},
      {QString::fromUtf16(u"\u200E\u200F\u061C"), "\\u200e\\u200f\\u061c"},
      {QString::fromUtf16(u"a\u2028b\u2029c"), "a\\u2028b\\u2029c"}, // line separators
      {QString::fromUtf16(u"\u200D\u00E9\u20AC"), QString::fromUtf16(u"\u200D\u00E9\u20AC")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printable(c.in), c.out) << c.in.toStdString();
    // Whatever the message form escapes, the one-line form escapes too.
    if (!c.in.contains(u'\n') && !c.in.contains(u'\t')) {
      EXPECT_EQ(printableLine(c.in), c.out) << c.in.toStdString();
    }
  }
}

// A field printed on one line of `list` or of a table: nothing in it can start a line, move
// back to its start or make a column of its own.
TEST(Printable, OneLineFormEscapesLineEndsAndTabs) {
  const struct {
    QString in, out;
  } cases[] = {
      {"A\nB", "A\\nB"},
      {"A\r\nB", "A\\r\\nB"},
      {"fake\rRossi", "fake\\rRossi"},
      {"col\tumn", "col\\tumn"},
      {QString::fromUtf16(u"\u202E\n\x1b"), "\\u202e\\n\\x1b"},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(printableLine(c.in), c.out) << c.in.toStdString();
}
