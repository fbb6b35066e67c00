// The view profile: which main-window elements each panel model shows, hides, enables or
// disables. Applied to the main window's element registry when an installation is opened.
#pragma once

#include "element_registry.h"

#include "report/view_profile_table.h"

#include <QString>

namespace velmora::gui::editor {

using report::columnElement;
using report::kGridContactID;
using report::kGridContactIDEventi;
using report::kGridIngressiFunzioni;
using report::kGridIngressiOnOff;
using report::kGridMessaggi;
using report::kGridPhone;
using report::kGridUtenti;
using report::ProfileRow;
using report::viewProfile;

// Applies the profile of `model` (0..7; anything else counts as 0) to `registry`, including
// the widths of columns shown again and the title of the vocabulary grid's word column.
void applyViewProfile(ElementRegistry& registry, int model);

} // namespace velmora::gui::editor
