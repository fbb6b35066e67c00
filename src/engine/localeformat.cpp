/*
 * Keeps the date and time separators in one process-wide setting and uses them to write and read
 * day-month-year dates and hour-minute-second times. separators() fills the setting from the
 * system locale on first use unless setSeparators ran first. After that the setting is reused, so
 * a later setSeparators call changes every text written or parsed from then on.
 */
#include "localeformat.h"

#include "value.h"

#include <QLocale>

#include <optional>

namespace velmora::engine {

namespace {
// A function-local static, empty until the first call to separators() or setSeparators.
std::optional<Separators>& current() {
  static std::optional<Separators> s;
  return s;
}

// The first character of a format that is not a pattern letter or blank.
QChar firstSeparator(const QString& format, QChar fallback) {
  // Example: the short format M/d/yy gives /, and HH:mm gives :. Quotes and commas are skipped.
  for (QChar c : format)
    if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'') && c != QLatin1Char(',')) return c;
  return fallback;
}

QString datePattern() {
  const QChar d = separators().date;
  // With the default separator this gives dd/MM/yyyy.
  return QStringLiteral("dd") + d + QStringLiteral("MM") + d + QStringLiteral("yyyy");
}
QString timePattern() {
  const QChar t = separators().time;
  return QStringLiteral("hh") + t + QStringLiteral("mm") + t + QStringLiteral("ss");
}
} // namespace

Separators systemSeparators() {
  Separators s;
  const QLocale loc = QLocale::system();
  // The C locale has no numeric date format: keep the defaults there.
  if (loc.language() != QLocale::C) {
    s.date = firstSeparator(loc.dateFormat(QLocale::ShortFormat), s.date);
    s.time = firstSeparator(loc.timeFormat(QLocale::ShortFormat), s.time);
  }
  return s;
}

const Separators& separators() {
  if (!current()) current() = systemSeparators();
  return *current();
}

void setSeparators(const Separators& s) {
  current() = s;
}

QString dateText(QDate d) {
  return d.isValid() ? d.toString(datePattern()) : QString();
}
QString timeText(QTime t) {
  return t.isValid() ? t.toString(timePattern()) : QString();
}
QString dateTimeText(const QDateTime& dt) {
  if (!dt.isValid()) return QString();
  return dateText(dt.date()) + QLatin1Char(' ') + timeText(dt.time());
}

QDate parseDate(const QString& text) {
  const QString t = text.trimmed();
  QDate d = QDate::fromString(t, datePattern());
  if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
  return d;
}

QTime parseTime(const QString& text) {
  const QString t = text.trimmed();
  // Tries hours, minutes and seconds, then hours and minutes, then ISO 8601.
  QTime r = QTime::fromString(t, timePattern());
  if (!r.isValid())
    r = QTime::fromString(t, QStringLiteral("hh") + separators().time + QStringLiteral("mm"));
  if (!r.isValid()) r = QTime::fromString(t, Qt::ISODate);
  return r;
}

QDateTime parseDateTime(const QString& text) {
  const QString t = text.trimmed();
  // Splits a date and time at the first blank. Failing that, the whole text is tried as ISO 8601,
  // then as a date alone at midnight.
  const qsizetype blank = t.indexOf(QLatin1Char(' '));
  if (blank > 0) {
    const QDate d = parseDate(t.left(blank));
    const QTime tm = parseTime(t.mid(blank + 1));
    if (d.isValid() && tm.isValid()) return makeDateTime(d, tm);
  }
  QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
  if (iso.isValid()) return makeDateTime(iso.date(), iso.time());
  const QDate d = parseDate(t);
  if (d.isValid()) return makeDateTime(d, QTime(0, 0));
  return QDateTime();
}

} // namespace velmora::engine
