/*
 * Compiles a filter expression text into a tree of nodes that tests one row at a time, and
 * supplies the text helpers used for display and like matching. Parser reads the text by recursive
 * descent: or binds weakest, then and, then not and parentheses, then one comparison. It throws
 * DataError with a translated reason at the first problem. Each comparison resolves field names
 * against the table's fields and, unless it is a like, converts its constant to the type of the
 * field it faces once, at parse time. At match time Compare reads the fields from the row and
 * AndOr and Not combine the results; every Compare keeps a reference to the TableInfo, which must
 * outlive the tree.
 */
#include "filter.h"

#include "cp1252.h"
#include "localeformat.h"

#include <QCoreApplication>

#include <vector>

namespace velmora::engine {

// Picks the text by the variant's alternative index, so index 0 gives empty text. The field type
// matters only for a date-time value in a Date field, which shows its date part alone.
QString valueText(FieldType type, const Value& v) {
  switch (v.index()) {
  case 0:
    return QString();
  case 1:
    return QString::number(std::get<qint32>(v));
  case 2:
    return std::get<bool>(v) ? QStringLiteral("True") : QStringLiteral("False");
  case 3:
    return std::get<QString>(v);
  case 4:
    return fromCp1252(std::get<QByteArray>(v));
  case 5:
    return dateText(std::get<QDate>(v));
  case 6:
    return timeText(std::get<QTime>(v));
  case 7:
    return type == FieldType::Date ? dateText(std::get<QDateTime>(v).date())
                                   : dateTimeText(std::get<QDateTime>(v));
  }
  return QString();
}

// Matching is case-sensitive and only % is special. After a mismatch that follows a %, the pattern
// restarts just after that % and the text restarts one character further than last time. Example:
// text ABC, pattern %B%. The first % sets star 0. A fails against B, so t moves to 1. B matches.
// The second % sets star 2. At C the pattern is used up, so t moves to 3; the loop ends with p
// equal to 3, the pattern size, giving true.
bool likeMatch(QStringView text, QStringView pattern) {
  // Greedy wildcard match with backtracking to the last %.
  qsizetype t = 0, p = 0, star = -1, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star >= 0) {
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('%')) ++p;
  // Trailing % characters were skipped just above, so ABC matches ABC%; any other pattern text
  // left unmatched gives false.
  return p == pattern.size();
}

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

// The value a null field reads as, so comparisons see 0, empty text or false.
Value nullRead(FieldType t) {
  // Types not listed, the date and time types, read as the null value itself.
  switch (t) {
  case FieldType::Integer:
    return qint32(0);
  case FieldType::Boolean:
    return false;
  case FieldType::WideString:
    return QString();
  case FieldType::String:
  case FieldType::Memo:
    return QByteArray();
  default:
    return Value();
  }
}

// One side of a comparison: a field index, or -1 with a constant. text keeps the constant as
// written, for like and for convertConstant, which reparses it per field type.
struct Operand {
  int field = -1; // or a constant
  Value constant;
  QString text; // the constant as written
};

class Node : public FilterExpr {};

class AndOr : public Node {
public:
  AndOr(bool isAnd, std::shared_ptr<FilterExpr> a, std::shared_ptr<FilterExpr> b)
      : isAnd_(isAnd), a_(std::move(a)), b_(std::move(b)) {}
  // The second operand is evaluated only when the first does not settle the result.
  bool matches(const Row& row) const override {
    return isAnd_ ? (a_->matches(row) && b_->matches(row)) : (a_->matches(row) || b_->matches(row));
  }

private:
  bool isAnd_;
  std::shared_ptr<FilterExpr> a_, b_;
};

class Not : public Node {
public:
  explicit Not(std::shared_ptr<FilterExpr> a) : a_(std::move(a)) {}
  bool matches(const Row& row) const override { return !a_->matches(row); }

private:
  std::shared_ptr<FilterExpr> a_;
};

class Compare : public Node {
public:
  Compare(const TableInfo& t, Operand l, Op op, Operand r)
      : t_(t), l_(std::move(l)), op_(op), r_(std::move(r)) {}
  bool matches(const Row& row) const override {
    // Like compares display texts: a field through valueText, a constant as written and never
    // converted to the field's type.
    if (op_ == Op::Like) return likeMatch(text(l_, row), text(r_, row));
    const int c = compareValues(value(l_, row), value(r_, row));
    switch (op_) {
    case Op::Eq:
      return c == 0;
    case Op::Ne:
      return c != 0;
    case Op::Lt:
      return c < 0;
    case Op::Gt:
      return c > 0;
    case Op::Le:
      return c <= 0;
    case Op::Ge:
      return c >= 0;
    case Op::Like:
      break;
    }
    return false;
  }

private:
  Value value(const Operand& o, const Row& row) const {
    if (o.field < 0) return o.constant;
    // A null field reads as nullRead's value for its type, so against an Integer field it compares
    // as 0 would.
    return row.isNull(o.field) ? nullRead(t_.def->fields[o.field].type) : row.get(o.field);
  }
  QString text(const Operand& o, const Row& row) const {
    if (o.field < 0) return o.text;
    return valueText(t_.def->fields[o.field].type, row.get(o.field));
  }
  // A reference: the TableInfo must outlive every expression parsed for it.
  const TableInfo& t_;
  Operand l_;
  Op op_;
  Operand r_;
};

class Parser {
public:
  Parser(const QString& text, const TableInfo& t) : s_(text), t_(t) {}

  // Parses the whole text. Anything left after a complete expression, such as the ) in _ID = 3 ),
  // fails, quoting up to 12 characters of what remains.
  std::shared_ptr<FilterExpr> run() {
    auto e = parseOr();
    skipBlanks();
    if (i_ < s_.size())
      fail(QCoreApplication::translate("FilterErrors", "unexpected \"%1\"").arg(s_.mid(i_, 12)));
    return e;
  }

private:
  // Never returns, so the branches that call it need no return value; the message quotes the whole
  // expression and the reason.
  [[noreturn]] void fail(const QString& why) const {
    throw DataError(
        QCoreApplication::translate("FilterErrors", "Filter expression \"%1\" cannot be used: %2")
            .arg(s_, why));
  }
  void skipBlanks() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
  }
  // Consumes a keyword (and, or, not, like) when it stands here as a whole word.
  bool keyword(QLatin1StringView kw) {
    // Example: at notes = 'x', not matches the first three letters but a letter follows, so the
    // call returns false and notes is read as a field name. i_ moves past the keyword only on
    // success.
    skipBlanks();
    if (s_.size() - i_ < kw.size() ||
        QStringView(s_).mid(i_, kw.size()).compare(kw, Qt::CaseInsensitive) != 0)
      return false;
    const qsizetype end = i_ + kw.size();
    if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == QLatin1Char('_')))
      return false;
    i_ = end;
    return true;
  }
  // Lowest precedence, with chains nested to the left: a or b or c gives AndOr(AndOr(a, b), c).
  std::shared_ptr<FilterExpr> parseOr() {
    auto e = parseAnd();
    while (keyword(QLatin1StringView("or"))) e = std::make_shared<AndOr>(false, e, parseAnd());
    return e;
  }
  // And binds tighter than or, so a or b and c groups as a or (b and c).
  std::shared_ptr<FilterExpr> parseAnd() {
    auto e = parseNot();
    while (keyword(QLatin1StringView("and"))) e = std::make_shared<AndOr>(true, e, parseNot());
    return e;
  }
  std::shared_ptr<FilterExpr> parseNot() {
    // Not takes only the next not, parenthesis or comparison, so not a = 1 and b = 2 negates just
    // the first comparison.
    if (keyword(QLatin1StringView("not"))) return std::make_shared<Not>(parseNot());
    skipBlanks();
    if (i_ < s_.size() && s_[i_] == QLatin1Char('(')) {
      ++i_;
      // Parentheses nested deeper than 64 fail, which bounds the recursion through parseOr.
      if (++depth_ > 64) fail(QCoreApplication::translate("FilterErrors", "too deeply nested"));
      auto e = parseOr();
      --depth_;
      skipBlanks();
      if (i_ >= s_.size() || s_[i_] != QLatin1Char(')'))
        fail(QCoreApplication::translate("FilterErrors", "missing \")\""));
      ++i_;
      return e;
    }
    return parseCompare();
  }
  // Both sides are read before the check, so 1 = 2 fails only after its second constant. For every
  // operator but like, a constant is converted to the type of the field on the other side, once
  // here rather than per row; two fields are compared as read.
  std::shared_ptr<FilterExpr> parseCompare() {
    Operand l = operand();
    Op op = parseOp();
    Operand r = operand();
    if (l.field < 0 && r.field < 0)
      fail(QCoreApplication::translate("FilterErrors", "a comparison needs a field"));
    if (op != Op::Like) {
      if (l.field < 0) l.constant = convertConstant(l, r.field);
      if (r.field < 0) r.constant = convertConstant(r, l.field);
    }
    return std::make_shared<Compare>(t_, std::move(l), op, std::move(r));
  }
  // Like is a word and needs a whole-word match. Two-character symbols are tried first so that <=
  // is not read as < followed by an operand starting with =.
  Op parseOp() {
    skipBlanks();
    if (keyword(QLatin1StringView("like"))) return Op::Like;
    auto take = [&](const char* tok, Op op) -> std::optional<Op> {
      const QLatin1StringView t(tok);
      if (QStringView(s_).mid(i_).startsWith(t)) {
        i_ += t.size();
        return op;
      }
      return std::nullopt;
    };
    for (auto [tok, op] : {std::pair{"<>", Op::Ne},
                           {"<=", Op::Le},
                           {">=", Op::Ge},
                           {"=", Op::Eq},
                           {"<", Op::Lt},
                           {">", Op::Gt}})
      if (auto o = take(tok, op)) return *o;
    fail(i_ < s_.size()
             ? QCoreApplication::translate("FilterErrors", "expected a comparison at \"%1\"")
                   .arg(s_.mid(i_, 12))
             : QCoreApplication::translate("FilterErrors", "the expression ends too early"));
  }
  Operand operand() {
    skipBlanks();
    Operand o;
    if (i_ >= s_.size())
      fail(QCoreApplication::translate("FilterErrors", "the expression ends too early"));
    const QChar c = s_[i_];
    // Quoted text: a doubled quote stands for one, so 'it''s' gives it's. Reaching the end before
    // a closing quote fails.
    if (c == QLatin1Char('\'')) {
      ++i_;
      QString text;
      for (;;) {
        if (i_ >= s_.size())
          fail(QCoreApplication::translate("FilterErrors", "a quoted text is not closed"));
        if (s_[i_] == QLatin1Char('\'')) {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == QLatin1Char('\'')) {
            text += QLatin1Char('\'');
            i_ += 2;
            continue;
          }
          ++i_;
          break;
        }
        text += s_[i_++];
      }
      o.text = text;
      o.constant = text;
      return o;
    }
    // A number starts with a digit or sign and runs over digits and dots, but toLongLong accepts
    // no dot, so 2.5 fails as not a whole number. A lone sign fails the same way, and so does a
    // value outside the 32-bit range.
    if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+')) {
      const qsizetype start = i_++;
      while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.'))) ++i_;
      o.text = s_.mid(start, i_ - start);
      bool ok = false;
      const qlonglong n = o.text.toLongLong(&ok);
      if (!ok || n < INT_MIN || n > INT_MAX)
        fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not a whole number")
                 .arg(o.text));
      o.constant = static_cast<qint32>(n);
      return o;
    }
    QString name;
    // [name] takes everything up to the next ], blanks included, so a field whose name holds
    // spaces can still be named.
    if (c == QLatin1Char('[')) {
      const qsizetype end = s_.indexOf(QLatin1Char(']'), i_);
      if (end < 0) fail(QCoreApplication::translate("FilterErrors", "missing \"]\""));
      name = s_.mid(i_ + 1, end - i_ - 1);
      i_ = end + 1;
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      const qsizetype start = i_;
      while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == QLatin1Char('_'))) ++i_;
      name = s_.mid(start, i_ - start);
    } else {
      fail(QCoreApplication::translate("FilterErrors", "unexpected \"%1\"").arg(c));
    }
    // Names match the table's fields case-insensitively, the first match winning; a Nested field
    // cannot be compared and fails.
    for (int f = 0; f < t_.fieldCount; ++f)
      if (name.compare(QLatin1StringView(t_.def->fields[f].name), Qt::CaseInsensitive) == 0) {
        if (t_.def->fields[f].type == FieldType::Nested)
          fail(QCoreApplication::translate("FilterErrors", "%1 is a nested table").arg(name));
        o.field = f;
        return o;
      }
    fail(QCoreApplication::translate("FilterErrors", "no field named \"%1\"").arg(name));
  }
  // The constant in the type of the field it is compared with.
  Value convertConstant(const Operand& o, int field) {
    if (field < 0) return o.constant;
    // Conversion reads the text as written rather than the parsed constant. Compared with a
    // WideString field, the number 007 stays the text 007, not 7.
    const FieldType t = t_.def->fields[field].type;
    const QString& txt = o.text;
    switch (t) {
    case FieldType::Integer: {
      // A bare number is already qint32; a quoted one is trimmed and read, so ' 12 ' gives 12.
      if (std::holds_alternative<qint32>(o.constant)) return o.constant;
      bool ok = false;
      const int n = txt.trimmed().toInt(&ok);
      if (!ok)
        fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not a whole number").arg(txt));
      return qint32(n);
    }
    case FieldType::Boolean:
      // Accepts true and false in any case, and 1 and 0, quoted or not, since the number 1 keeps
      // its text 1.
      if (txt.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0 ||
          txt == QLatin1String("1"))
        return true;
      if (txt.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0 ||
          txt == QLatin1String("0"))
        return false;
      fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not True or False").arg(txt));
    case FieldType::WideString:
      return txt;
    case FieldType::String:
    case FieldType::Memo:
      // String and Memo fields hold bytes, so the text is encoded the same way before comparing.
      return toCp1252(txt);
    case FieldType::Date: {
      // Dates are read with the separators in force or as ISO 8601; an invalid result fails, as it
      // does for times and date-times below.
      const QDate d = parseDate(txt);
      if (!d.isValid())
        fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not a date").arg(txt));
      return d;
    }
    case FieldType::Time: {
      const QTime tm = parseTime(txt);
      if (!tm.isValid())
        fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not a time").arg(txt));
      return tm;
    }
    case FieldType::DateTime: {
      const QDateTime dt = parseDateTime(txt);
      if (!dt.isValid())
        fail(QCoreApplication::translate("FilterErrors", "\"%1\" is not a date and time").arg(txt));
      return dt;
    }
    case FieldType::Nested:
      break;
    }
    return o.constant;
  }

  QString s_;
  const TableInfo& t_;
  qsizetype i_ = 0;
  int depth_ = 0;
};

} // namespace

// Each call uses a new Parser, so no parsing state carries over from one expression to the next.
std::shared_ptr<FilterExpr> FilterExpr::parse(const QString& text, const TableInfo& table) {
  return Parser(text, table).run();
}

} // namespace velmora::engine
