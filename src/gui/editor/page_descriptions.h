// The page descriptions (report/page_descriptions.h) under the names the editor uses.
#pragma once

#include "report/page_descriptions.h"

namespace velmora::gui::editor {

using report::BlockDesc;
using report::ColumnDesc;
using report::ControlDesc;
using report::ControlKind;
using report::GridDesc;
using report::GroupDesc;
using report::ItemsFn;
using report::LinkDesc;
using report::numberItems;
using report::PageDesc;
using report::pageDescriptions;
using report::PaneDesc;
using report::shownCaption;
using report::SpecialDesc;

} // namespace velmora::gui::editor
