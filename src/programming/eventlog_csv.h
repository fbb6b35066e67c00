// The event log as a CSV file and as a plain-text table.
#pragma once

#include "engine/dataset.h"

#include <QByteArray>
#include <QString>

namespace velmora::programming {

// A field of a ";"-separated file: quoted (quotes doubled) when it holds ";", a double quote or
// a line break, so its columns never shift.
QString csvQuoted(QString text);

// The header line: the captions of the log columns in export order, each followed by ";"
// (the date caption carries the locale's date separator).
QString eventLogCsvHeader();

// The whole file: the header, then one line per visible record of CDSet_Log in its current
// order (filter applied), fields _ID, _Categoria1, _IDEvento1, _Arg1, _Reading1, _DataOra1 each
// followed by ";". A field holding ";", a double quote or a line break is quoted (quotes
// doubled), so its columns never shift. Lines end in CR LF. The table's current record is
// kept. The text is encoded in UTF-8, so
// no name of the configuration loses a character.
QByteArray eventLogCsv(engine::DataSet& log);

// Writes eventLogCsv(log) to `path` (created or replaced whole). False with `error` set on
// failure; the file is then as it was.
bool writeEventLogCsv(engine::DataSet& log, const QString& path, QString* error);

// The visible records as an aligned text table for a terminal, one line per record.
QString eventLogTable(engine::DataSet& log);

} // namespace velmora::programming
