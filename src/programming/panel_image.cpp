/*
 * Provides one PanelImage, created on the first call and returned by reference on every later
 * call.
 */
#include "panel_image.h"

namespace velmora::programming {

PanelImage& panelImage() {
  static PanelImage image;
  return image;
}

} // namespace velmora::programming
