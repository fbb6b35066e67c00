// The captions of grid columns and single-field controls, kept in one table so that the pages
// read alike; in the current language (source texts in the "FieldCaptions" context). A field
// without an entry is shown by its name made readable.
#pragma once

#include <QString>
#include <QStringView>

namespace velmora::report {

QString fieldCaption(QStringView field);
// Whether the field has a caption of its own (not just its name made readable).
bool hasFieldCaption(QStringView field);

} // namespace velmora::report
