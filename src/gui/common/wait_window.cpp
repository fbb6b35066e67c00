#include "wait_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace velmora::gui {

namespace {

QPointer<QWidget>& current() {
  static QPointer<QWidget> window;
  return window;
}

constexpr int kWidth = 300;

void centre(QWidget* w, QWidget* on) {
  QRect area;
  if (on && on->isVisible())
    area = on->frameGeometry();
  else if (QScreen* s = QGuiApplication::primaryScreen())
    area = s->availableGeometry();
  if (area.isValid()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

bool startWaiting(const QString& message, QWidget* centreOn, QWidget* owner) {
  if (current()) return false;
  // A separate top-level window: disabling the window it is centred on must not disable it.
  auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus);
  w->setObjectName(QStringLiteral("Splash"));
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  if (owner) QObject::connect(owner, &QObject::destroyed, w, [w] { w->deleteLater(); });
  // The height of a window with a title bar and no client area: what remains once the title
  // bar is taken away.
  const int height = std::max(24, w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
  auto* label = new QLabel(message, w);
  label->setObjectName(QStringLiteral("LabelAttesa"));
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(13);
  label->setFont(font);
  // The window is disabled so it takes no input, but its message must stay readable.
  QPalette pal = label->palette();
  pal.setColor(QPalette::Disabled, QPalette::WindowText,
               pal.color(QPalette::Active, QPalette::WindowText));
  label->setPalette(pal);
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(label);
  w->setAutoFillBackground(true);
  w->resize(kWidth, std::max(height, label->sizeHint().height() + 8));
  w->setEnabled(false);
  centre(w, centreOn);
  current() = w;
  w->show();
  w->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return true;
}

void setWaitMessage(const QString& message, QWidget* alsoRepaint) {
  QWidget* w = current();
  if (!w) return;
  auto* label = w->findChild<QLabel*>(QStringLiteral("LabelAttesa"));
  w->resize(std::max(8 * int(message.size()), 1),
            std::max(w->height(), label->sizeHint().height() + 8));
  label->setText(message);
  w->repaint();
  if (alsoRepaint) alsoRepaint->repaint();
}

bool endWaiting() {
  QWidget* w = current();
  if (!w) return false;
  current() = nullptr;
  w->hide();
  delete w;
  return true;
}

QWidget* waitWindow() {
  return current();
}

} // namespace velmora::gui
