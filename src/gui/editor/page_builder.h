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

} // namespace velmora::gui::editor
