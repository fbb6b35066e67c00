// The operator's log-in to the office's shared catalogue: the operator's name and password,
// checked by the database server itself. A refused log-in comes back with the server's reason.
// The password is handed on once and never kept.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace velmora::gui::catalogue {

class LoginDialog : public QDialog {
  Q_OBJECT
public:
  // `address`: the store shown (without a password); `operatorName`: the one offered (the last
  // who logged in on this PC).
  LoginDialog(const QString& address, const QString& operatorName, QWidget* parent = nullptr);
  ~LoginDialog() override;

  QString operatorName() const;
  QString password() const;
  // Why the last try was refused (empty: the first try); the password box is emptied.
  void setRefusal(const QString& text);

  QLineEdit* operatorBox() const { return operator_; }
  QLineEdit* passwordBox() const { return password_; }
  QLabel* refusalLabel() const { return refusal_; }

  void accept() override;

private:
  QLineEdit* operator_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLabel* refusal_ = nullptr;
};

} // namespace velmora::gui::catalogue
