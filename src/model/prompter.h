// How the core speaks to the person: information, warnings, yes/no questions and text input.
// The desktop program shows message boxes, the command line writes to the terminal, tests
// record what was asked.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::model {

// The answer a question gives when the person just presses Return.
enum class Answer { Yes, No };

class Prompter {
public:
  virtual ~Prompter() = default;
  virtual void information(const QString& text) = 0;
  virtual void warning(const QString& text) = 0;
  // true for Yes; Return answers Yes.
  virtual bool question(const QString& text) = 0;
  // A yes/no question whose answer to Return is `byDefault`: a question whose Yes destroys
  // data (deleting an installation, overwriting it with what the panel holds) has No, so a
  // stray Return keeps the data. Without a way of its own the prompter asks question().
  virtual bool ask(const QString& text, Answer byDefault) {
    (void)byDefault;
    return question(text);
  }
  // The text entered, or nothing when the person cancels.
  virtual std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
};

// Keeps every message and answers from a script (Yes and the initial text by default).
class RecordingPrompter : public Prompter {
public:
  void information(const QString& text) override { informations << text; }
  void warning(const QString& text) override { warnings << text; }
  bool question(const QString& text) override { return ask(text, Answer::Yes); }
  bool ask(const QString& text, Answer byDefault) override {
    questions << text;
    defaults << byDefault;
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
    defaults.clear();
    inputs.clear();
  }

  QStringList informations, warnings, questions, inputs;
  QList<Answer> defaults; // the answer Return gives, one for each of `questions`
  bool answerYes = true;
  std::optional<QString> textAnswer;
};

} // namespace velmora::model
