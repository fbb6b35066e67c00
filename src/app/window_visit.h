// The screenshot code's walk over every window and every page of every model, usable without
// pictures: while a WindowVisit lives, each window the screenshot code would picture is handed
// to its visitor instead of being written to a file (the checks of what the windows show).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velmora::app {

// A window as the walk reaches it, with the name its picture would have.
using WindowVisitor = std::function<void(QWidget& window, const QString& name)>;

class WindowVisit {
public:
  explicit WindowVisit(WindowVisitor visitor);
  ~WindowVisit();
  WindowVisit(const WindowVisit&) = delete;
  WindowVisit& operator=(const WindowVisit&) = delete;

  // Whether a visit is under way (pictures that are no windows, such as the report's pages
  // drawn from its PDF, are then left out).
  static bool active();
};

// Hands `window` to the visitor of the visit under way, named after the file `path` of its
// picture; false, doing nothing, when no visit is under way.
bool visitWindow(QWidget& window, const QString& path);
// The screenshot code's picture of `window`: the PNG file `path`, or the visitor's turn.
bool saveWindowPicture(QWidget& window, const QString& path);
// The same as `dir`/`name`.png once pending events are drawn, the path added to `written`.
bool saveNamedPicture(QWidget* window, const QString& dir, const QString& name,
                      QStringList* written);

} // namespace velmora::app
