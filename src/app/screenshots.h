// Renders every window of the program into PNG files, from a demo catalogue, without a display.
#pragma once

#include <QString>

namespace velmora::app {

// Writes the PNG files into `dir`; returns the process exit code.
int renderScreenshots(const QString& dir);

} // namespace velmora::app
