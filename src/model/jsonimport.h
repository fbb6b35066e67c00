// Installations from JSON: the inverse of the JSON form of a master row (jsondump.h). Every
// value is checked against the schema and the panel model's table sizes before anything is
// built, so a file is either taken whole or refused with the JSON path of the first fault
// ("CDSet_Ingressi[12]._TipoIngresso: text longer than 16 characters"; indexes count from 0).
#pragma once

#include "datamodule.h"

#include <QByteArray>
#include <QString>

namespace velmora::model {

// The rows of one installation (a master row with all its nested rows) read from the JSON text
// of a master row; nullptr with the reason in `error` when the text is not such an object.
// Missing fields are null. The master row's `_ID` is kept as written; addInstallation gives it
// the catalogue's next number.
RowPtr installationFromJson(const QByteArray& json, QString* error);

// The `_ID` a new installation gets: one past the largest in the catalogue, or the row count
// + 1 when no installation has that number (the numbering of catalogues without deletions).
int nextInstallationId(DataModule& dm);

// Adds `installation` to the catalogue with the given `_ID` and makes it the master table's
// current row. Field rules do not run: the rows are taken exactly as they are.
void addInstallation(DataModule& dm, RowPtr installation, int id);

} // namespace velmora::model
