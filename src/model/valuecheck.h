// What a field of the configuration may hold, as the window's editors allow it: the field's size,
// its input mask, its range, and for the fields the window edits with a list of choices, one of
// those choices. The command line and the JSON reader check every value with these rules, so a
// value the window would not let the installer type is refused instead of reaching the panel.
#pragma once

#include "datamodule.h"

#include <QString>

namespace velmora::model {

// Why `value` cannot be stored in field `field` of `table` (empty when it can). A null value is
// always allowed. `systemType` is the installation's system type (getSystemType), which chooses
// the output functions and conditions on offer.
QString valueFault(Ds table, int field, const Value& value, int systemType);

// The same check for a text typed for the field (as `set` takes it): a whole number for an
// integer field, the text itself for a text field. Texts the field cannot read at all (a word
// for a number, a date that is no date) are left to the table, which refuses them.
QString textFault(Ds table, int field, const QString& text, int systemType);

} // namespace velmora::model
