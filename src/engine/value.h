// Field values of the configuration tables.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <stdexcept>
#include <variant>

namespace velmora::engine {

// A stored field value. std::monostate is null (never assigned). Wide strings are QString,
// 8-bit strings and memos keep their Windows-1252 bytes. Date-times are naive wall-clock values
// (kept as UTC so that no daylight-saving gap can make a panel time invalid).
using Value =
    std::variant<std::monostate, qint32, bool, QString, QByteArray, QDate, QTime, QDateTime>;

inline bool isNull(const Value& v) {
  return std::holds_alternative<std::monostate>(v);
}

// Orders two values of the same field: null first, then by value. Values of different kinds
// compare by kind, so the order is total.
int compareValues(const Value& a, const Value& b);

// A naive date-time (see Value).
inline QDateTime makeDateTime(QDate d, QTime t) {
  return QDateTime(d, t, Qt::UTC);
}

// Raised by the table engine for a refused operation: a value outside a field's range, a text
// that is not a number, a write to a table without a current row, a filter it cannot parse.
// The row or table keeps its previous state.
class DataError : public std::runtime_error {
public:
  explicit DataError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

private:
  QString message_;
};

} // namespace velmora::engine
