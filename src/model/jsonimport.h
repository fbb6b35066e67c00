// Installations from JSON: the inverse of the JSON form of a master row (jsondump.h). Every
// value is checked against the schema, the window's rules for the field (valuecheck.h) and the
// panel model's table sizes before anything is built, so a file is either taken whole or
// refused with the JSON path of the first fault ("CDSet_Ingressi[12]._TipoIngresso: text longer
// than 16 characters"; indexes count from 0).
#pragma once

#include "datamodule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::model {

using engine::RowPtr;

struct JsonImportOptions {
  // Every value as the window's editors would take it (valueFault).
  bool checkValues = true;
  // Every table of the model present with at least the rows a new installation of the model
  // has; otherwise what is missing is refused, or taken from a new installation of the model
  // when `fillMissing` is set.
  bool requireWhole = true;
  bool fillMissing = false;
};

// The rows of one installation (a master row with all its nested rows) read from the JSON text
// of a master row; nullptr with the reason in `error` when the text is not such an object.
// The file must name its panel model (`_TipoCentrale`); no table may have more rows than the
// model holds; every row of a table with an `_ID` field must have one; no object may repeat a
// key. Missing fields are null. The master row's `_ID` is kept as written; insertInstallation
// gives it the catalogue's next number. `filled`, when given, receives a line for each table
// completed from a new installation ("CDSet_Utenti: 3 rows").
RowPtr installationFromJson(const QByteArray& json, QString* error,
                            const JsonImportOptions& options = {}, QStringList* filled = nullptr);

// Adds `installation` to the catalogue with the next installation number (newInstallationId)
// and makes it the master table's current row; returns the number. Field rules do not run: the
// rows are taken exactly as they are.
int insertInstallation(DataModule& dm, RowPtr installation);

} // namespace velmora::model
