// A recording prompter whose input box answers from a script (nothing: Cancel).
#pragma once

#include "model/prompter.h"

#include <deque>

class ScriptedPrompter : public velmora::model::RecordingPrompter {
public:
  std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                   const QString& initial) override {
    inputs << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + initial;
    // A script that runs out cancels every further box; the test notices by the count.
    if (script.empty() || inputs.size() > 50) return std::nullopt;
    auto next = script.front();
    script.pop_front();
    return next;
  }
  std::deque<std::optional<QString>> script;
};
