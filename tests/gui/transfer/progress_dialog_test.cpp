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
      {"Configurazione: codici utente, parte:  3", "codici utente"},
      {"Configurazione: elenco messaggi, parte:  47  ........Ok", "elenco messaggi"},
      {"Configurazione: durata impulso uscite, parte:  1", "durata impulso uscite"},
      {"Configurazione: messaggi ingressi, parte:  8  ........Ok", "messaggi ingressi"},
      {"Memoria eventi, parte:  143  ........Ok", "Memoria eventi"},
      {"7", ""}, // the log-in and status pages name no section
      {"nuovo tentativo di invio...", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgressDialog::sectionOfLine(QString::fromUtf8(c.line)),
              QString::fromUtf8(c.section))
        << c.line;
}

} // namespace
