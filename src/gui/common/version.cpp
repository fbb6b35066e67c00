/*
 * Supplies the version text by asking the settings model for its file version.
 */
#include "version.h"

#include "model/settings.h"

namespace velmora::gui {

QString versionText() {
  return model::SettingsFile::fileVersion();
}

} // namespace velmora::gui
