// Pictures of the program over a database store: the store choice, the catalogue window with
// its search box on a SQLite store of many installations, and a save refused because someone
// else saved the installation meanwhile (the message, the differences, the question).
#pragma once

#include <QString>
#include <QStringList>

namespace velmora::app {

// Writes 17-store-*.png into `dir` over a SQLite store of `count` installations made from the
// demo catalogue's. False when something could not be made or written; `written` receives the
// files written.
bool saveStoreScreenshots(const QString& dir, int count, QStringList* written);

} // namespace velmora::app
