// The program's version texts and fixed captions.
#pragma once

#include <QString>

namespace velmora::gui {

// "V<major>.<minor>.<release> build <build>".
QString versionText();
// Caption of the password dialog and prefix of the main window's title.
inline constexpr char kProgramCaption[] = "VMR for (R-T-SERIES)";
// The application title.
inline constexpr char kApplicationTitle[] = "Velmora";
// The password a newly created settings file holds.
inline constexpr char kDefaultPassword[] = "qorvu";

} // namespace velmora::gui
