// The prompter of the desktop program: message boxes and an input box, owned by a window.
#pragma once

#include "model/prompter.h"

#include <QPointer>
#include <QWidget>

namespace velmora::editor {

class WidgetPrompter final : public model::Prompter {
public:
  explicit WidgetPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void information(const QString& text) override;
  void warning(const QString& text) override;
  bool question(const QString& text) override;
  std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                   const QString& initial) override;

private:
  QPointer<QWidget> parent_;
};

} // namespace velmora::editor
