// The field rules of the configuration: change rules that keep copies and derived fields
// consistent whoever writes a field (editor, panel transfer, another rule, a new
// installation), normalise typed times and dates and warn about duplicate user codes; and
// delete rules that empty a row's nested tables before the row goes.
#pragma once

#include "datamodule.h"
#include "prompter.h"

#include <QString>

namespace velmora::model {

// Installs every change rule, delete rule and insert limit (models.h) into the data module's
// tables. Warnings go to `prompter`, which must outlive the data module.
void installRules(DataModule& dm, Prompter& prompter);

// The texts the rules write or show.
namespace rules {
// Warnings shown when user codes repeat each other or a system code, in the language in use.
QString duplicateCodeWarning();
QString systemCodeWarning();

// Normalisations of typed times and dates, `sep` being the separator in force. A part that
// holds a blank or anything but digits becomes "00"; values above the maximum are cut to it.
QString normalisePulse(const QString& text, QChar sep);     // hh:mm:ss, hours up to 17
QString normaliseTimerTime(const QString& text, QChar sep); // hh:mm, hours up to 23
QString normaliseDayMonth(const QString& text, QChar sep);  // dd/mm, day up to 31
} // namespace rules

} // namespace velmora::model
