#include "startup_window.h"

#include "gui/common/version.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace velmora::gui::startup {

namespace {

// A plain emblem for the two pictures: a rounded square with a letter.
QPixmap emblem(const QColor& colour, const QString& letter, int size) {
  // Drawn at the screen's pixel density so it stays sharp when the interface is scaled.
  const qreal dpr = qApp->devicePixelRatio();
  QPixmap pm(qRound(size * dpr), qRound(size * dpr));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(size * 3 / 5);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter);
  return pm;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int pixelSize, bool bold,
              const QRect& where, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  QFont f = l->font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  l->setFont(f);
  l->setAlignment(align);
  l->setGeometry(where);
  l->setWordWrap(true);
  return l;
}

// Window opacity where the platform has it; the offscreen and minimal platforms have none.
void applyOpacity(QWidget* w, int opacity) {
  static const bool supported = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
  if (supported) w->setWindowOpacity(opacity / 255.0);
}

} // namespace

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setFixedSize(461, 242);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, QColor(0, 0, 64));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* pic1 = new QLabel(this);
  pic1->setObjectName(QStringLiteral("Image1"));
  pic1->setPixmap(emblem(QColor(0, 51, 153), QStringLiteral("V"), 72));
  pic1->setGeometry(20, 20, 72, 72);
  auto* pic2 = new QLabel(this);
  pic2->setObjectName(QStringLiteral("Image2"));
  pic2->setPixmap(emblem(QColor(178, 34, 34), QStringLiteral("R"), 40));
  pic2->setGeometry(36, 120, 40, 40);

  label(this, QStringLiteral("ProductName"), QStringLiteral("Velmora Series"), 26, true,
        QRect(110, 18, 330, 40));
  version_ = label(this, QStringLiteral("Version"), QString(), 13, false, QRect(112, 60, 330, 20));
  label(this, QStringLiteral("Models"),
        QStringLiteral("MODEL TALVI A, TALVI B, TALVI C\n"
                       "MODEL RUSKA A, RUSKA B, RUSKA C, RUSKA D"),
        11, false, QRect(112, 92, 335, 44));
  label(this, QStringLiteral("Comments"),
        QStringLiteral("Programmazione delle centrali antintrusione"), 12, true,
        QRect(112, 146, 330, 20));
  label(this, QStringLiteral("Copyright"), QStringLiteral("Velmora - tutti i diritti riservati"),
        11, false, QRect(20, 208, 421, 20), Qt::AlignCenter);

  startTimer_ = new QTimer(this);
  startTimer_->setSingleShot(true);
  startTimer_->setInterval(kStartMs);
  connect(startTimer_, &QTimer::timeout, this, &StartupWindow::startFade);
  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(kFadeMs);
  connect(fadeTimer_, &QTimer::timeout, this, &StartupWindow::fadeTick);

  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void StartupWindow::setTimings(int startMs, int fadeMs) {
  startTimer_->setInterval(startMs);
  fadeTimer_->setInterval(fadeMs);
}

QString StartupWindow::versionLabelText() const {
  return version_->text();
}

void StartupWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (done_) return;
  opacity_ = kFirstOpacity;
  applyOpacity(this, opacity_);
  version_->setText(versionText());
  startTimer_->start();
}

void StartupWindow::startFade() {
  fadeTimer_->start();
}

void StartupWindow::fadeTick() {
  ++ticks_;
  const int next = opacity_ - kFadeStep;
  if (next >= 0) {
    opacity_ = next;
    // Platforms without window opacity skip it; the timing stays the same.
    applyOpacity(this, opacity_);
    return;
  }
  fadeTimer_->stop();
  done_ = true;
  hide();
  emit finished();
}

} // namespace velmora::gui::startup
