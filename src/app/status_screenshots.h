// Pictures of the status view during a live status read against the simulated panel.
#pragma once

#include "model/datamodule.h"

#include <QString>
#include <QStringList>

namespace velmora::sim {
class PanelSim;
}

namespace velmora::app {

// Builds the status view over `dm` (the current installation's names and messages), reads the
// live status from `panel` (a demonstration panel with a changing status when nullptr) through
// the real exchange, and writes the view at 100 % and 200 % scale into `dir`:
// status_868.png, status_868@2x.png, status_433.png, status_433@2x.png. False when a status
// read failed or a file could not be written; `written` receives the files written.
bool saveStatusScreenshots(const QString& dir, model::DataModule& dm,
                           sim::PanelSim* panel = nullptr, QStringList* written = nullptr);

} // namespace velmora::app
