// Filter expressions of the table engine: comparisons of fields with constants (=, <>, <, >,
// <=, >=, like with % as wildcard) joined by and, or, not and parentheses. Constants are
// single-quoted texts ('' inside for a quote) or numbers; field names are case-insensitive.
#pragma once

#include "rowset.h"

#include <QString>

#include <memory>

namespace velmora::engine {

class FilterExpr {
public:
  virtual ~FilterExpr() = default;
  virtual bool matches(const Row& row) const = 0;

  // Compiles an expression for a table; raises DataError with the reason when it cannot.
  static std::shared_ptr<FilterExpr> parse(const QString& text, const TableInfo& table);
};

// Texts of values as the engine shows them (null as empty text, booleans as True/False).
QString valueText(FieldType type, const Value& v);
// Matches a text against a like-pattern where % stands for any run of characters.
bool likeMatch(QStringView text, QStringView pattern);

} // namespace velmora::engine
