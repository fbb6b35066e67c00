// The field captions (report/captions.h) under the names the editor uses.
#pragma once

#include "report/captions.h"

namespace velmora::gui::editor {

using report::fieldCaption;
using report::hasFieldCaption;

} // namespace velmora::gui::editor
