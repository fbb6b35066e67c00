// Builds the pages of the main window from their descriptions (page_descriptions.h): grids
// over the tables, single-field controls bound to the current row of a table, group boxes,
// link panels; registers every tab, grid column, group box and control in the window's
// element registry under the names the view profile uses.
#pragma once

#include <QString>

namespace velmora::model {
class DataModule;
}

namespace velmora::gui::editor {

class MainWindow;
class DataSetTableModel;

// Fills every page of `window` except 13 (status view) and 15 (event log).
void buildPages(MainWindow& window);

// The grid model of the grid with this object name, or nullptr.
DataSetTableModel* gridModel(MainWindow& window, const QString& gridName);

// The cloud relay host and port typed on the network page ("URL" and "PORT").
QString cloudHost(MainWindow& window);
int cloudPort(MainWindow& window);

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
