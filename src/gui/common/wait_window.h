// The process-wide wait window: a small borderless window with one centred bold message,
// shown during long work (loading the catalogue, creating or deleting an installation,
// opening a link). At most one exists at a time.
#pragma once

#include <QString>

class QWidget;

namespace velmora::gui {

// Opens the wait window with `message`, centred on `centreOn` (the screen when null) and owned
// by `owner`. Does nothing and returns false when one is already open.
bool startWaiting(const QString& message, QWidget* centreOn = nullptr, QWidget* owner = nullptr);
// Changes the message: the window becomes 8 pixels wide per character, then it and `alsoRepaint`
// (the catalogue window, when given) are repainted. Nothing happens when none is open.
void setWaitMessage(const QString& message, QWidget* alsoRepaint = nullptr);
// Hides and destroys the wait window; false when none was open.
bool endWaiting();
// The open wait window, or nullptr.
QWidget* waitWindow();

} // namespace velmora::gui
