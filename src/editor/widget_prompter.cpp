/*
 * Implements the model's prompter with Qt dialogs parented to a window. Every message has its line
 * breaks normalised by shown(). Every message box is titled with the application's display name,
 * or a fixed fallback title when none is set. question() shows a warning box whose default button
 * is No. textInput() returns nullopt on cancel, which distinguishes a cancel from an empty answer.
 * Because parent_ is a QPointer, it turns null if the window is destroyed.
 */
#include "widget_prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace velmora::editor {

namespace {
QString title() {
  return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("VMR for (R-T-SERIES)")
                                                          : QApplication::applicationDisplayName();
}
// Message texts use CR LF line breaks; a message box wants plain line feeds.
QString shown(QString text) {
  // "\r\n" is replaced first, so "A\r\nB" becomes "A\nB"; a reversed "\n\r" pair left over is then
  // folded by the second replace.
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}
} // namespace

void WidgetPrompter::information(const QString& text) {
  QMessageBox::information(parent_, title(), shown(text));
}

void WidgetPrompter::warning(const QString& text) {
  QMessageBox::warning(parent_, title(), shown(text));
}

bool WidgetPrompter::question(const QString& text) {
  return QMessageBox::warning(parent_, title(), shown(text), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> WidgetPrompter::textInput(const QString& caption, const QString& prompt,
                                                 const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, initial, &ok);
  // Cancelling or closing the dialog leaves ok false.
  if (!ok) return std::nullopt;
  return text;
}

} // namespace velmora::editor
