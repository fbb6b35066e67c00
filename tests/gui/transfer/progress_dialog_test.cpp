// The progress dialog names the section under way from the lines of the transfer.
#include "gui/transfer/progress_dialog.h"

#include <gtest/gtest.h>

namespace {

using velmora::gui::transfer::ProgressDialog;

TEST(ProgressDialog, SectionNamesComeFromTheLinesOfTheTransfer) {
  const struct {
    const char* line;
    const char* section;
  } cases[] = {
      {"Configuration: User Code part:  3", "User Code"},
      {"Configuration: Messages List part:  47  ........Ok", "Messages List"},
      {"Configuration: Pulse Duaration Outputs part::  1", "Pulse Duaration Outputs"},
      {"Configuration: Message Inputs Part:  8  ........Ok", "Message Inputs"},
      {"7", ""}, // the log-in and status pages name no section
      {"retry to send...", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgressDialog::sectionOfLine(QString::fromLatin1(c.line)),
              QString::fromLatin1(c.section))
        << c.line;
}

} // namespace
