// The Italian captions of grid columns and single-field controls, kept in one table so that the
// pages read alike. A field without an entry is shown by its name made readable.
#pragma once

#include <QString>
#include <QStringView>

namespace velmora::gui::editor {

QString fieldCaption(QStringView field);

} // namespace velmora::gui::editor
