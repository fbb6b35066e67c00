// The program password dialog with real widgets: first run, case, missing key, password change
// and every way of cancelling.
#include "gui/common/scripted_prompter.h"

#include "gui/startup/password_dialog.h"
#include "model/settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;
using gui::startup::PasswordDialog;

namespace {

// Returns an empty array when the file cannot be opened, so a missing settings file compares equal
// to an empty one.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary directory, so the settings file does not exist until a dialog
// or a SettingsFile writes it.
class PasswordDialogTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  // Declared after dir on purpose: members are initialised in declaration order, so dir already
  // exists when its path is read here.
  QString settings = QDir(dir.path()).filePath(model::settingsFileName());
  ScriptedPrompter prompter;

  // Waits until the dialog is exposed so that the simulated keys and clicks reach shown widgets; a
  // failed wait is reported, but the dialog is still returned.
  std::unique_ptr<PasswordDialog> open() {
    auto d = std::make_unique<PasswordDialog>(settings, prompter);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }
  // Types the password and clicks OK; true when the dialog let the start-up go on.
  bool tryPassword(const QString& text, bool change = false) {
    // A new dialog for every try, so that one test can chain several tries against whatever the
    // earlier ones left in the settings file.
    auto d = open();
    QSignalSpy accepted(d.get(), &PasswordDialog::passwordAccepted);
    // Cleared first so that the box holds exactly `text`, whatever the dialog put in it.
    d->passwordBox()->clear();
    QTest::keyClicks(d->passwordBox(), text);
    d->changeBox()->setChecked(change);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    // Only a single passwordAccepted counts as opening; the check below then ties acceptance to
    // hiding.
    const bool ok = accepted.count() == 1;
    EXPECT_EQ(ok, d->isHidden()) << "accepted dialogs hide, refused ones stay";
    return ok;
  }
};

} // namespace

TEST_F(PasswordDialogTest, FirstRunCreatesTheSettingsFileAndOnlyTheDefaultOpens) {
  ASSERT_FALSE(QFile::exists(settings));
  const struct {
    const char* typed;
    bool opens;
  } cases[] = {{"", false},       {"QORVU", false}, {"Qorvu", false},
               {"qorvu ", false}, {"qorv", false},  {"qorvu", true}};
  // Only the exact default opens: an empty entry, other cases, a trailing space and a prefix are
  // all refused.
  for (const auto& c : cases) {
    // Cleared on every pass so that informations holds only this try's messages.
    prompter.clear();
    EXPECT_EQ(tryPassword(QString::fromLatin1(c.typed)), c.opens) << c.typed;
    // Checked on refused tries too: the settings file exists after the first OK whatever was
    // typed.
    EXPECT_TRUE(QFile::exists(settings)) << "the first OK creates the settings file";
    EXPECT_EQ(prompter.informations,
              c.opens ? QStringList() : QStringList{QStringLiteral("Password errata")})
        << c.typed;
  }
  EXPECT_EQ(model::SettingsFile(settings).login(), QStringLiteral("qorvu"));
}

TEST_F(PasswordDialogTest, SettingsFileWithoutThePasswordKeyAdmitsTheEmptyPassword) {
  QFile f(settings);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[SECT1]\r\nVER=\r\n[SECT2]\r\nPATH=\r\n");
  f.close();
  // Without the key, the default is refused and only the empty password opens.
  EXPECT_FALSE(tryPassword(QStringLiteral("qorvu")));
  EXPECT_TRUE(tryPassword(QString()));
}

TEST_F(PasswordDialogTest, ChangeWithAWrongPasswordAsksNothingAndWritesNothing) {
  model::SettingsFile{settings}; // a settings file with the defaults
  const QByteArray before = bytesOf(settings);
  prompter.script = {QStringLiteral("nuova")};
  // The scripted new password is never asked for, because the old one is checked first.
  EXPECT_FALSE(tryPassword(QStringLiteral("sbagliata"), true));
  EXPECT_EQ(prompter.informations, QStringList{QStringLiteral("Password errata")});
  EXPECT_TRUE(prompter.inputs.isEmpty());
  EXPECT_EQ(bytesOf(settings), before);
}

TEST_F(PasswordDialogTest, ChangeWithTheRightPasswordStoresTheNewOneScrambled) {
  // Cancel and the untouched placeholder both ask again; the third answer is taken.
  prompter.script = {std::nullopt, QStringLiteral("********"), QStringLiteral("Nuova-77")};
  EXPECT_TRUE(tryPassword(QStringLiteral("qorvu"), true));
  ASSERT_EQ(prompter.inputs.size(), 3);
  EXPECT_EQ(prompter.inputs[0],
            QStringLiteral("VMR for (R-T-SERIES)|Digitare la nuova password|********"));
  EXPECT_EQ(model::SettingsFile(settings).login(), QStringLiteral("Nuova-77"));
  // The file holds scrambleText of the new password with kSettingsKey, read as Latin-1 bytes, and
  // never the plain text.
  EXPECT_FALSE(bytesOf(settings).contains("Nuova-77")) << "stored scrambled";
  EXPECT_TRUE(bytesOf(settings).contains(
      model::scrambleText(QStringLiteral("Nuova-77"), model::kSettingsKey).toLatin1()));

  prompter.clear();
  // The change replaces the default; it does not add a second password.
  EXPECT_FALSE(tryPassword(QStringLiteral("qorvu"))) << "the old password no longer opens";
  EXPECT_TRUE(tryPassword(QStringLiteral("Nuova-77")));
}

TEST_F(PasswordDialogTest, NewPasswordThatCouldNotBeTypedBackIsAskedAgain) {
  // The settings file keeps 8 bits per character and the box takes 64 characters: either
  // would lock the installer out.
  prompter.script = {QStringLiteral("prezzo€"), QString(65, QLatin1Char('x')), QString()};
  // Both the answer with a non-Latin-1 character and the 65-character one draw a warning and a new
  // prompt, so the third answer is the one stored.
  EXPECT_TRUE(tryPassword(QStringLiteral("qorvu"), true));
  EXPECT_EQ(prompter.inputs.size(), 3);
  EXPECT_EQ(prompter.warnings.size(), 2);
  EXPECT_EQ(model::SettingsFile(settings).login(), QString()) << "an empty new password is allowed";
  EXPECT_TRUE(tryPassword(QString()));
}

TEST_F(PasswordDialogTest, PasswordBoxMasksAndLimitsWhatIsTyped) {
  auto d = open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("VMR for (R-T-SERIES)"));
  EXPECT_EQ(d->size(), QSize(300, 150));
  EXPECT_EQ(d->passwordBox()->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(d->changeBox()->isChecked());
  // Seventy characters are typed but the box keeps 64, which is the limit that the rejected
  // 65-character new password exceeds.
  QTest::keyClicks(d->passwordBox(), QString(70, QLatin1Char('a')));
  EXPECT_EQ(d->passwordBox()->text().size(), 64);
  EXPECT_EQ(d->passwordBox()->displayText(), QString(64, QLatin1Char('*')));
}

TEST_F(PasswordDialogTest, EnterInThePasswordBoxActsAsOk) {
  auto d = open();
  QSignalSpy accepted(d.get(), &PasswordDialog::passwordAccepted);
  QTest::keyClicks(d->passwordBox(), QStringLiteral("qorvu"));
  // Return in the box accepts on its own, without a click on OK.
  QTest::keyClick(d->passwordBox(), Qt::Key_Return);
  EXPECT_EQ(accepted.count(), 1);
}

TEST_F(PasswordDialogTest, EveryWayOfCancellingEndsWithoutWriting) {
  const char* ways[] = {"button", "escape", "close box"};
  for (const char* way : ways) {
    auto d = open();
    QSignalSpy cancelled(d.get(), &PasswordDialog::cancelled);
    QSignalSpy accepted(d.get(), &PasswordDialog::passwordAccepted);
    QTest::keyClicks(d->passwordBox(), QStringLiteral("qorvu"));
    // Compared as QByteArray because comparing two const char* with == would compare addresses,
    // not text.
    if (QByteArray(way) == "button")
      QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    else if (QByteArray(way) == "escape")
      QTest::keyClick(d->passwordBox(), Qt::Key_Escape);
    else
      d->close();
    EXPECT_EQ(cancelled.count(), 1) << way;
    EXPECT_EQ(accepted.count(), 0) << way;
    // A fresh directory has no settings file, so cancelling must not have created one.
    EXPECT_FALSE(QFile::exists(settings)) << way << ": nothing written";
  }
}
