/*
 * Shows the Prompter interface's messages and questions as Qt dialogs. Each box runs modally
 * through exec, is kept on top, and appears over parentWidget(), which falls back to the active
 * window when the given parent is gone or hidden. Texts pass through displayText before they are
 * shown. question is ask with Yes as the default answer.
 */
#include "widget_prompter.h"

#include "engine/printable.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace velmora::gui {

QString displayText(const QString& text) {
  QString out = text;
  // Done first, so each line break reaches printable as a single line feed.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Messages carry names from files and panels: their control characters are shown escaped.
  return engine::printable(out);
}

WidgetPrompter::WidgetPrompter(QWidget* parent, QString title)
    : parent_(parent), title_(std::move(title)) {}

QWidget* WidgetPrompter::parentWidget() const {
  // parent_ is a QPointer and becomes null when its widget is destroyed; activeWindow may also be
  // null, which leaves the box without a parent.
  if (parent_ && parent_->isVisible()) return parent_;
  return QApplication::activeWindow();
}

QString WidgetPrompter::title() const {
  // An empty title falls back to the application's name.
  return title_.isEmpty() ? QApplication::applicationName() : title_;
}

void WidgetPrompter::information(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title(), displayText(text), QMessageBox::Ok, parentWidget());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

void WidgetPrompter::warning(const QString& text) {
  QMessageBox box(QMessageBox::Warning, title(), displayText(text), QMessageBox::Ok,
                  parentWidget());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

bool WidgetPrompter::question(const QString& text) {
  return ask(text, model::Answer::Yes);
}

bool WidgetPrompter::ask(const QString& text, model::Answer byDefault) {
  QMessageBox box(QMessageBox::Question, title(), displayText(text),
                  QMessageBox::Yes | QMessageBox::No, parentWidget());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Return presses the default button; Escape answers No.
  box.setDefaultButton(byDefault == model::Answer::No ? QMessageBox::No : QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  // Any close other than Yes, Escape included, answers false.
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> WidgetPrompter::textInput(const QString& caption, const QString& prompt,
                                                 const QString& initial) {
  QInputDialog dialog(parentWidget());
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(displayText(prompt));
  dialog.setTextValue(initial);
  dialog.setInputMode(QInputDialog::TextInput);
  // Cancelling gives nullopt, which is not the same as an accepted empty text.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The answer is returned as typed; only the prompt goes through displayText.
  return dialog.textValue();
}

} // namespace velmora::gui
