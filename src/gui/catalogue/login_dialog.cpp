/*
 * A log-in dialog for the shared catalogue. It shows the store's address, boxes for the operator's
 * name and password, a red refusal line that starts hidden, and Accedi/Annulla buttons. The caller
 * reads operatorName() and password() once the dialog is accepted. setRefusal() reports why the
 * previous try failed: it shows the reason and empties the password box. accept() keeps the dialog
 * open while the name is blank, and the destructor empties the password box.
 */
#include "login_dialog.h"

#include "gui/common/placement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::gui::catalogue {

LoginDialog::LoginDialog(const QString& address, const QString& operatorName, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FormAccesso"));
  setWindowTitle(tr("Accesso all'archivio installazioni"));
  auto* layout = new QVBoxLayout(this);
  auto* where = new QLabel(tr("Archivio: %1").arg(address), this);
  where->setObjectName(QStringLiteral("LabelArchivio"));
  where->setWordWrap(true);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);
  auto* form = new QFormLayout;
  operator_ = new QLineEdit(operatorName, this);
  operator_->setObjectName(QStringLiteral("EditOperatore"));
  operator_->setMaxLength(63); // the server's longest role name
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("EditPassword"));
  password_->setEchoMode(QLineEdit::Password);
  form->addRow(tr("Operatore"), operator_);
  form->addRow(tr("Password"), password_);
  layout->addLayout(form);
  refusal_ = new QLabel(this);
  refusal_->setObjectName(QStringLiteral("LabelRifiuto"));
  refusal_->setWordWrap(true);
  {
    // Only WindowText is changed on a copy of the label's own palette, so every other colour role
    // stays as the label had it.
    QPalette red = refusal_->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    refusal_->setPalette(red);
  }
  // Stays hidden until setRefusal() or accept() gives it text, so a first try shows no empty red
  // line.
  refusal_->hide();
  layout->addWidget(refusal_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Accedi"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annulla"));
  layout->addWidget(buttons);
  // The dialog's own accept() runs on Accedi, so a blank name is caught before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LoginDialog::reject);
  setTabOrder(operator_, password_);
  setTabOrder(password_, buttons->button(QDialogButtonBox::Ok));
  setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
  // The name known: the password is what is typed next.
  if (operatorName.isEmpty())
    operator_->setFocus();
  else
    password_->setFocus();
  // Sets a floor of 64 average characters: with a 7-pixel average the dialog is never narrower
  // than 448 pixels.
  setMinimumWidth(fontMetrics().averageCharWidth() * 64);
  gui::keepOnScreen(this);
}

LoginDialog::~LoginDialog() {
  // The typed password is wiped from its box before the QDialog base destroys the child widgets.
  password_->clear();
}

QString LoginDialog::operatorName() const {
  // Trimmed, so a name made only of spaces counts as empty in accept().
  return operator_->text().trimmed();
}

QString LoginDialog::password() const {
  // Not trimmed: leading or trailing spaces are part of the password.
  return password_->text();
}

void LoginDialog::setRefusal(const QString& text) {
  refusal_->setText(text);
  // An empty text hides the line again, so setRefusal with an empty string gives the first-try
  // look.
  refusal_->setVisible(!text.isEmpty());
  password_->clear();
  password_->setFocus();
  // Tall enough for the whole refusal. Before it is first shown the dialog has no size of its
  // own yet (a window's default, far too big): it is then given the size its contents ask.
  layout()->activate();
  // Activating the layout first makes the size hints count the refusal just set. Worked example:
  // the dialog is visible, 500 wide and 180 high, with a 448 minimum, and the text needs 230. Then
  // w is 500 and the height becomes 230. A visible dialog never shrinks here.
  const int w = std::max(isVisible() ? width() : sizeHint().width(), minimumWidth());
  const int h = hasHeightForWidth() ? heightForWidth(w) : sizeHint().height();
  resize(w, isVisible() ? std::max(height(), h) : h);
}

void LoginDialog::accept() {
  // Blank name: the refusal line is reused for the message, focus goes back to the name box, and
  // the dialog stays open.
  if (operatorName().isEmpty()) {
    refusal_->setText(tr("Scrivere il nome dell'operatore."));
    refusal_->show();
    operator_->setFocus();
    return;
  }
  QDialog::accept();
}

} // namespace velmora::gui::catalogue
