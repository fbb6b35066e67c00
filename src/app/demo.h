// Demo mode: a throw-away folder with its own settings file and a catalogue holding one
// installation of every model (the simulated panel itself is the workspace's demo link).
#pragma once

#include <QString>

namespace velmora::app {

// The line the password dialog shows in demo mode.
QString demoPasswordHint();

// Writes a settings file (default password) and a catalogue of one installation per model
// 1..7 with customer names and addresses into `folder`, and names the catalogue as the working
// file. False with `error` when a file cannot be written.
bool prepareDemoFolder(const QString& folder, QString* error = nullptr);

} // namespace velmora::app
