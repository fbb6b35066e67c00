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
  // Why a whole text does not fit the mask (empty when it does), in English.
  QString fault(const QString& text) const;

private:
  bool digits_ = false, signs_ = false, alnum_ = false, letters_ = false, any_ = false;
  bool upper_ = false;
  QString literals_;
};

// The words a fault is told in: the command line's (English) or the window's (Italian, the rule
// as the installer reads it: "Il codice deve essere di 6 cifre").
enum class Wording { Terminal, Window };

// What the rules of a value depend on beyond its field: the installation's system type (the
// output functions and conditions on offer) and the length of its codes (4 or 6 digits; 0 when
// not known, which takes either).
struct ValueContext {
  int systemType = 0;
  int codeLength = 0;
  Wording wording = Wording::Terminal;
};

// The context of the installation open in `dm` (its current master record).
ValueContext valueContextOf(const DataModule& dm, Wording wording = Wording::Terminal);
// The digits of the panel's codes in the open installation: 4 when `_Lunghezza_codici` of
// `CDSet_ParVari` is 1, otherwise 6.
int codeLengthOf(const DataModule& dm);

// Whether `field` of `table` is a code the panel keeps in a slot of the code length: the users'
// codes, the installer code and the call-reset code.
bool followsCodeLength(Ds table, int field);
// The rule of such a code, told in `wording`: "Il codice deve essere di 6 cifre ...".
QString codeRule(int codeLength, Wording wording);

// Why `value` cannot be stored in field `field` of `table` (empty when it can), told in the
// context's wording. A null value is always allowed. A text longer than the field is refused,
// never cut; a code has the installation's code length in digits, or is "------" (no code).
QString valueFault(Ds table, int field, const Value& value, const ValueContext& context);
// The same with only the system type known (codes of 4 or 6 digits taken), in English.
QString valueFault(Ds table, int field, const Value& value, int systemType);

// The same check for a text typed for the field (as `set` and the grids take it): a whole
// number for an integer field, the text itself for a text field. Texts the field cannot read at
// all (a word for a number, a date that is no date) are left to the table, which refuses them.
QString textFault(Ds table, int field, const QString& text, const ValueContext& context);
QString textFault(Ds table, int field, const QString& text, int systemType);

} // namespace velmora::model
