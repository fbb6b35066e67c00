// Pictures of the main window, its pages, the cell rules at work and the event-log page, for
// anyone who wants to look at them without a display (scripts/screenshots.sh, the window tests).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace velmora::model {
class DataModule;
}

namespace velmora::gui::editor {

class MainWindow;

// The size the main window is pictured at: `usual`, or the whole available area of the screen
// when VELMORA_SCREEN_FIT is set (scripts/screenshots.sh with SCREEN), to see the windows as a
// person with that screen does.
QSize screenshotWindowSize(QSize usual);

// Renders the main window's pages, the connection dialog, the progress dialog in the middle of
// a transfer (against the simulated panel) and the trace window to PNG files in `dir`. Returns
// the files written.
QStringList saveMainWindowScreenshots(const QString& dir, model::DataModule& dm);
// The same with a window that exists (an installation open, demo mode on): its prompter is
// borrowed meanwhile and set back to message boxes after.
QStringList saveMainWindowScreenshots(const QString& dir, MainWindow& window);

// Builds a main window with every page for an installation of `model` (1..7; created in `dm`
// when its current installation is of another model) and saves each page and sub-page as
// "<model>_<page>_<caption>.png" in `dir`. Returns the number of pictures written.
int savePageScreenshots(const QString& dir, model::DataModule& dm, int model);

// Saves pictures of the cell rules at work into `dir`: the inputs' type grid with its paired
// zones tinted, on a board of four and one of eight inputs ("cells_m<model>_paired_zones.png"),
// and the 868 MHz parameter panel of a chosen device ("cells_m7_868_parameters.png"). New
// installations are added to `dm` for them. Returns the number of pictures written.
int saveCellRuleScreenshots(const QString& dir, model::DataModule& dm);

} // namespace velmora::gui::editor

namespace velmora::gui::eventlog {

// Renders page 15 of a main window over `dm` with a sample log, coloured and filtered on the
// alarms, as "15-event-log.png" in `dir` (plus the unfiltered log as "15-event-log-all.png").
// The current installation's log is replaced by the sample. False when a file was not written.
bool saveEventLogScreenshot(const QString& dir, model::DataModule& dm);

} // namespace velmora::gui::eventlog
