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
// Missing fields are null. The master row's `_ID` is kept as written; insertInstallation gives
// it the catalogue's next number.
RowPtr installationFromJson(const QByteArray& json, QString* error);

// Adds `installation` to the catalogue with the next installation number (newInstallationId)
// and makes it the master table's current row; returns the number. Field rules do not run: the
// rows are taken exactly as they are.
int insertInstallation(DataModule& dm, RowPtr installation);

} // namespace velmora::model
