// What a field of the configuration may hold, as the window's editors allow it: the field's size,
// its input mask, its range, and for the fields the window edits with a list of choices, one of
// those choices. The command line and the JSON reader check every value with these rules, so a
// value the window would not let the installer type is refused instead of reaching the panel.
// The window's text editors take their input masks from here too (InputMask).
#pragma once

#include "datamodule.h"

#include <QString>

namespace velmora::model {

using engine::Value;

// An input mask of the configuration: the character classes and literals of its pattern, as
// the window's text editors take them, and the digit codes (users' codes and the panel's
// passwords: only optional digits in the pattern).
class InputMask {
public:
  explicit InputMask(const QString& mask);
  // Whether `c` may be typed: a space always, otherwise a character of the pattern's classes
  // (digits are 0 to 9 only) or one of its literals.
  bool allowed(QChar c) const;
  // Whether letters are made upper case.
  bool upperCase() const { return upper_; }
  // Why a whole text does not fit the mask (empty when it does). A code takes digits and '-'
  // (an unused place) and has 4 or 6 characters, or none.
  QString fault(const QString& text) const;

private:
  bool digits_ = false, signs_ = false, alnum_ = false, letters_ = false, any_ = false;
  bool upper_ = false, code_ = false;
  QString literals_;
};

// Why `value` cannot be stored in field `field` of `table` (empty when it can). A null value is
// always allowed. `systemType` is the installation's system type (getSystemType), which chooses
// the output functions and conditions on offer.
QString valueFault(Ds table, int field, const Value& value, int systemType);

// The same check for a text typed for the field (as `set` takes it): a whole number for an
// integer field, the text itself for a text field. Texts the field cannot read at all (a word
// for a number, a date that is no date) are left to the table, which refuses them.
QString textFault(Ds table, int field, const QString& text, int systemType);

} // namespace velmora::model
