// The program password dialog: every run passes through it before the catalogue is loaded.
// A correct password (optionally changed on the way in) lets the start-up go on; cancelling or
// closing it ends the program without writing anything.
#pragma once

#include "model/prompter.h"

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora::gui::startup {

// Shown through PasswordDialog::tr().
inline constexpr char kWrongPassword[] =
    QT_TRANSLATE_NOOP("velmora::gui::startup::PasswordDialog", "Password errata");
inline constexpr char kNewPasswordPrompt[] =
    QT_TRANSLATE_NOOP("velmora::gui::startup::PasswordDialog", "Digitare la nuova password");
inline constexpr char kNewPasswordPlaceholder[] = "********";
inline constexpr int kPasswordMaxLength = 64;

class PasswordDialog : public QDialog {
  Q_OBJECT
public:
  // settingsPath: the full path of this run's settings file; prompter: the message boxes.
  PasswordDialog(QString settingsPath, model::Prompter& prompter, QWidget* parent = nullptr);

  // An extra line under the check box (the demo says which password opens it).
  void setHint(const QString& text);
  const QString& settingsPath() const { return settingsPath_; }

  QLineEdit* passwordBox() const { return password_; }
  QCheckBox* changeBox() const { return change_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  // The OK button's work: check the password, change it when asked. True when accepted.
  bool tryAccept();

signals:
  // The password was right (and changed when asked); the dialog is hidden.
  void passwordAccepted();
  // Cancel, Escape or the close box.
  void cancelled();

public slots:
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Asks for the new password until a text other than the placeholder is confirmed, refusing
  // texts that could never be typed back into the password box.
  QString askNewPassword();

  QString settingsPath_;
  model::Prompter& prompter_;
  QLabel* label_ = nullptr;
  QLabel* hint_ = nullptr;
  QLineEdit* password_ = nullptr;
  QCheckBox* change_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool finished_ = false;
};

} // namespace velmora::gui::startup
