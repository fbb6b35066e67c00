// Date and time texts of the configuration: the separators come from the system locale (the
// time separator T and the date separator D); ":" and "/" where the locale gives none.
#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace velmora::engine {

struct Separators {
  QChar date = QLatin1Char('/');
  QChar time = QLatin1Char(':');
};

// The separators in force (read from the system locale on first use unless set).
const Separators& separators();
void setSeparators(const Separators& s);
// Reads the separators of the system locale's short date and time formats.
Separators systemSeparators();

QString dateText(QDate d);                 // dd/mm/yyyy
QString timeText(QTime t);                 // hh:mm:ss
QString dateTimeText(const QDateTime& dt); // dd/mm/yyyy hh:mm:ss
// Reads a date, time or date-time in the forms above (with the separators in force) or in
// ISO 8601; an invalid result when the text is none of them.
QDate parseDate(const QString& text);
QTime parseTime(const QString& text);
QDateTime parseDateTime(const QString& text);

} // namespace velmora::engine
