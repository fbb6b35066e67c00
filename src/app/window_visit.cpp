/*
 * While a WindowVisit object lives, one process-wide visitor pointer gets every window picture in
 * place of a file, together with the file's base name. Without a visitor, saveWindowPicture grabs
 * the widget into the path. saveNamedPicture first processes pending events, so layout and
 * painting are up to date before the picture is taken.
 */
#include "window_visit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace velmora::app {

namespace {

WindowVisitor*& current() {
  static WindowVisitor* visitor = nullptr;
  return visitor;
}

} // namespace

WindowVisit::WindowVisit(WindowVisitor visitor) {
  current() = new WindowVisitor(std::move(visitor));
}

WindowVisit::~WindowVisit() {
  delete current();
  current() = nullptr;
}

bool WindowVisit::active() {
  return current() != nullptr;
}

// The visitor gets the name without directory or last suffix: dir/18-team-login.png gives
// 18-team-login.
bool visitWindow(QWidget& window, const QString& path) {
  if (!current()) return false;
  (*current())(window, QFileInfo(path).completeBaseName());
  return true;
}

bool saveWindowPicture(QWidget& window, const QString& path) {
  return visitWindow(window, path) || window.grab().save(path);
}

bool saveNamedPicture(QWidget* window, const QString& dir, const QString& name,
                      QStringList* written) {
  QApplication::processEvents();
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  if (!saveWindowPicture(*window, path)) return false;
  *written << path;
  return true;
}

} // namespace velmora::app
