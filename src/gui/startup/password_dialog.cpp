/*
 * Asks for the program password in a fixed-size dialog before the start-up goes on. OK runs
 * tryAccept. It reads the stored login from the settings file at settingsPath_ and compares it
 * with the typed text. When the change box is checked, it loops in askNewPassword until a usable
 * new password is given, then writes it back. Cancel, Escape and the close box all end in reject.
 * The finished_ flag lets the dialog emit passwordAccepted or cancelled at most once. The dialog
 * hides itself rather than closing, so whoever listens to those two signals decides what happens
 * next.
 */
#include "password_dialog.h"

#include "gui/common/placement.h"

#include "gui/common/version.h"

#include "model/settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace velmora::gui::startup {

namespace {

// The settings file keeps the low 8 bits of each character and the password box takes at most
// 64 characters: a new password outside either limit could never be typed in again.
bool canBeTypedBack(const QString& password) {
  // Both limits matter: a 65-character text, or one holding "€" (U+20AC), is refused, while "é"
  // (U+00E9) passes.
  if (password.size() > kPasswordMaxLength) return false;
  for (QChar c : password)
    if (c.unicode() > 0xFF) return false;
  return true;
}

} // namespace

// A title bar with only the close button: no minimise, maximise or help button.
PasswordDialog::PasswordDialog(QString settingsPath, model::Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settingsPath_(std::move(settingsPath)), prompter_(prompter) {
  setObjectName(QStringLiteral("PW"));
  setWindowTitle(QString::fromLatin1(kProgramCaption));
  setFixedSize(300, 150);

  label_ = new QLabel(tr("Immettere la password"), this);
  label_->setObjectName(QStringLiteral("Label1"));
  QFont f = label_->font();
  f.setFamilies({QStringLiteral("Tahoma"), f.family()});
  f.setPixelSize(11);
  label_->setFont(f);
  label_->setAttribute(Qt::WA_TranslucentBackground);
  label_->setGeometry(24, 16, 260, 16);

  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("Password"));
  password_->setGeometry(24, 35, 113, 21);
  // The same limit canBeTypedBack applies, so any new password that askNewPassword accepts fits
  // this box.
  password_->setMaxLength(kPasswordMaxLength);
  password_->setEchoMode(QLineEdit::Password);
  // Every character shows as "*", whatever the style's own mask character is.
  password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

  change_ = new QCheckBox(tr("Cambia password"), this);
  change_->setObjectName(QStringLiteral("CheckBox1"));
  change_->setGeometry(24, 62, 209, 17);
  change_->setChecked(false);

  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("LabelDemo"));
  hint_->setGeometry(24, 84, 264, 24);
  hint_->setWordWrap(true);
  hint_->hide();

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setGeometry(213, 113, 75, 25);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelBtn"));
  cancel_->setGeometry(8, 113, 75, 25);
  // With auto-default off, Enter pressed while Cancel has focus still triggers OK, the default
  // button.
  cancel_->setAutoDefault(false);

  setTabOrder(password_, change_);
  setTabOrder(change_, ok_);
  setTabOrder(ok_, cancel_);
  password_->setFocus();

  connect(ok_, &QPushButton::clicked, this, [this] { tryAccept(); });
  connect(cancel_, &QPushButton::clicked, this, &PasswordDialog::reject);

  // Centred on the primary screen's free area, then handed to keepOnScreen; without a primary
  // screen only keepOnScreen places it.
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  gui::keepOnScreen(this);
}

void PasswordDialog::setHint(const QString& text) {
  hint_->setText(text);
  // An empty text hides the line again, so setHint(QString()) removes an earlier hint.
  hint_->setVisible(!text.isEmpty());
}

void PasswordDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes back to the password box each time the dialog is shown, not only at construction.
  password_->setFocus();
  update();
}

QString PasswordDialog::askNewPassword() {
  const QString placeholder = QString::fromLatin1(kNewPasswordPlaceholder);
  // The loop ends only with a valid password. The placeholder, whether typed or given back by
  // Cancel, asks again, and so does a text that canBeTypedBack refuses, after its warning.
  for (;;) {
    // Cancel gives the placeholder too, so it does not skip the change.
    const QString v =
        prompter_
            .textInput(QString::fromLatin1(kProgramCaption), tr(kNewPasswordPrompt), placeholder)
            .value_or(placeholder);
    if (v == placeholder) continue;
    if (!canBeTypedBack(v)) {
      prompter_.warning(tr("La password può contenere al massimo %1 caratteri, "
                           "senza simboli speciali oltre l'alfabeto latino.")
                            .arg(kPasswordMaxLength));
      continue;
    }
    return v;
  }
}

bool PasswordDialog::tryAccept() {
  // Once accepted or cancelled, the dialog is finished: a later OK does nothing and returns false.
  if (finished_) return false;
  QString login;
  {
    // The first use creates the settings file with its defaults.
    model::SettingsFile ini(settingsPath_);
    if (!ini.error().isEmpty()) {
      prompter_.warning(ini.error());
      return false;
    }
    // The block ends this SettingsFile object before a second one is made for writing the new
    // password.
    login = ini.login();
  }
  // An exact, case-sensitive comparison. A wrong password leaves the dialog open for another try.
  if (password_->text() != login) {
    prompter_.information(tr(kWrongPassword));
    return false;
  }
  if (change_->isChecked()) {
    // Blocks in askNewPassword's loop until a valid new password is given; from there the old
    // password cannot be kept.
    const QString fresh = askNewPassword();
    model::SettingsFile ini(settingsPath_);
    ini.setLogin(fresh);
    if (!ini.error().isEmpty()) {
      // The old password stays in force; say so rather than pretend the change happened.
      prompter_.warning(ini.error());
      return false;
    }
  }
  // Every early return above leaves finished_ false, so the person may press OK again.
  finished_ = true;
  hide();
  emit passwordAccepted();
  return true;
}

void PasswordDialog::reject() {
  // Escape in a QDialog also ends here, so Cancel, Escape and the close box share the single
  // cancelled signal.
  if (finished_) return;
  finished_ = true;
  hide();
  emit cancelled();
}

void PasswordDialog::closeEvent(QCloseEvent* event) {
  // The close is accepted and then handled as Cancel. Once finished, reject returns at once, and
  // the close only hides the window.
  event->accept();
  reject();
}

} // namespace velmora::gui::startup
