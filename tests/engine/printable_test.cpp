// Texts from files and panels are printed with their control characters escaped.
#include "engine/printable.h"

#include <gtest/gtest.h>

using velmora::model::printable;

TEST(Printable, EscapesControlCharacters) {
  const struct {
    QString in, out;
  } cases[] = {
      {"Rossi Città", "Rossi Città"},
      {"A\x1b[2J", "A\\x1b[2J"},
      {QString::fromLatin1("a\0b", 3), "a\\x00b"},
      {"riga 1\r\nriga 2\tfine", "riga 1\r\nriga 2\tfine"},      // line ends and tabs stay
      {QString::fromUtf16(u"\u009b31m\u007f"), "\\x9b31m\\x7f"}, // C1 and DEL
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.in.toStdString();
}
