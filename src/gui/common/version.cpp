#include "version.h"

#include "model/settings.h"

namespace velmora::shell {

QString versionText() {
  return model::TIni::FileVersion();
}

} // namespace velmora::shell
