// The core's messages and questions as modal message boxes and an input box.
#pragma once

#include "model/prompter.h"

#include <QPointer>
#include <QWidget>

namespace velmora::gui {

class WidgetPrompter : public model::Prompter {
public:
  // Boxes are shown over `parent` (the active window when null), titled `title` (the
  // application's name when empty).
  explicit WidgetPrompter(QWidget* parent = nullptr, QString title = {});
  void setParent(QWidget* parent) { parent_ = parent; }

  void information(const QString& text) override;
  void warning(const QString& text) override;
  bool question(const QString& text) override;
  // A Yes/No box with `byDefault` as its default button (what Return presses).
  bool ask(const QString& text, model::Answer byDefault) override;
  std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                   const QString& initial) override;

private:
  QWidget* parentWidget() const;
  QString title() const;

  QPointer<QWidget> parent_;
  QString title_;
};

// Line breaks of the core's texts are carriage return and line feed; a message box shows a
// plain line feed.
QString displayText(const QString& text);

} // namespace velmora::gui
