// How the core speaks to the person: information, warnings, yes/no questions and text input.
// The desktop program shows message boxes, the command line writes to the terminal, tests
// record what was asked.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::model {

class Prompter {
public:
  virtual ~Prompter() = default;
  virtual void information(const QString& text) = 0;
  virtual void warning(const QString& text) = 0;
  // true for Yes.
  virtual bool question(const QString& text) = 0;
  // The text entered, or nothing when the person cancels.
  virtual std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
};

// Keeps every message and answers from a script (Yes and the initial text by default).
class RecordingPrompter : public Prompter {
public:
  void information(const QString& text) override { informations << text; }
  void warning(const QString& text) override { warnings << text; }
  bool question(const QString& text) override {
    questions << text;
    return answerYes;
  }
  std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                   const QString& initial) override {
    inputs << caption + QLatin1Char('|') + prompt;
    if (textAnswer) return *textAnswer;
    return initial;
  }
  void clear() {
    informations.clear();
    warnings.clear();
    questions.clear();
    inputs.clear();
  }

  QStringList informations, warnings, questions, inputs;
  bool answerYes = true;
  std::optional<QString> textAnswer;
};

} // namespace velmora::model
