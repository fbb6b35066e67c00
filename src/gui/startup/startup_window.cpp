/*
 * Draws the frameless start-up window: two painted emblems, the product name, version and model
 * labels, a status line, and a LoadingPicture that shows the loading as stations along a track.
 * setSteps fills the picture's step list and resets it. Each showStep marks one step as under way,
 * writes it into the status line and repaints at once. The caller keeps the thread busy loading
 * until the next step, so the event loop would not paint in between. The version label is filled
 * in showEvent, so it is set whenever the window appears.
 */
#include "startup_window.h"

#include "gui/common/version.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace velmora::gui::startup {

namespace {

// The program's blue marks the step under way and the first emblem. Green marks steps done, and
// grey marks steps to come and the track after the current step.
const QColor kBrand(0, 51, 153);
const QColor kDone(0, 128, 72);
const QColor kPending(176, 184, 196);

// A plain emblem for the two pictures: a rounded square with a letter.
QPixmap emblem(const QColor& colour, const QString& letter, int size) {
  // Drawn at the screen's pixel density so it stays sharp when the interface is scaled.
  const qreal dpr = qApp->devicePixelRatio();
  // The pixel map is sized in device pixels. For example, size 72 at a ratio of 2 gives a 144×144
  // map that still draws as 72×72. Its corners round by 12, and its letter is 43 pixels high
  // (72·3/5 in integers).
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
  // Every label made here wraps its words within the rectangle it is given.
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

} // namespace

// The loading drawn as a line of stations, one per step: those done green with a tick, the
// one under way in the program's blue with a halo, those to come as grey rings; each named
// underneath.
class LoadingPicture final : public QWidget {
public:
  explicit LoadingPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusPicture"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }
  // The station names, set by setSteps.
  QStringList steps;
  // The index under way. It is -1 before the first showStep, so every station is grey then.
  int current = -1;

protected:
  void paintEvent(QPaintEvent*) override {
    // With no steps nothing is drawn, which also keeps the width from being divided by zero.
    if (steps.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = int(steps.size());
    // Each step owns an equal slot across the width, with its station centred in it. With 421
    // pixels and 5 steps, a slot is 84.2 wide, and the first centre sits at x 42.1, 10 pixels down
    // (cy = r + 3).
    const qreal slot = qreal(width()) / n;
    const qreal r = 7, cy = r + 3;
    auto centre = [&](int i) { return QPointF(slot * (i + 0.5), cy); };
    // The track: done up to the step under way, still to run after it.
    for (int i = 0; i + 1 < n; ++i) {
      // Segment i joins station i to station i + 1, trimmed by r + 3 = 10 pixels at each end to
      // leave a gap round the circles. It is green when i < current: with current 2, the segments
      // 0–1 and 1–2 are green and the rest grey.
      p.setPen(QPen(i < current ? kDone : kPending, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(centre(i) + QPointF(r + 3, 0), centre(i + 1) - QPointF(r + 3, 0));
    }
    QFont f = font();
    f.setPixelSize(10);
    for (int i = 0; i < n; ++i) {
      const QPointF c = centre(i);
      // A current past the last index shows every station done; a negative one shows all of them
      // still to come.
      if (i < current) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDone);
        p.drawEllipse(c, r, r);
        QPainterPath tick;
        tick.moveTo(c + QPointF(-3.5, 0.2));
        tick.lineTo(c + QPointF(-1, 2.8));
        tick.lineTo(c + QPointF(3.8, -2.6));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
      } else if (i == current) {
        QColor halo = kBrand;
        halo.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, r + 3, r + 3);
        p.setBrush(kBrand);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 2.5, 2.5);
      } else {
        p.setPen(QPen(kPending, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(c, r - 1, r - 1);
      }
      f.setBold(i == current);
      p.setFont(f);
      p.setPen(i == current ? kBrand : i < current ? kDone : QColor(110, 118, 130));
      // Each name sits in its own slot below its circle, from y = cy + r + 4 down to the bottom.
      // It is elided to 4 pixels less than the slot, so neighbouring names keep apart.
      const QRectF text(slot * i, cy + r + 4, slot, height() - cy - r - 4);
      p.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                 QFontMetrics(f).elidedText(steps[i], Qt::ElideRight, int(slot) - 4));
    }
  }
};

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setFixedSize(461, 242);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, QColor(0, 0, 64));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* pic1 = new QLabel(this);
  pic1->setObjectName(QStringLiteral("Image1"));
  pic1->setPixmap(emblem(kBrand, QStringLiteral("V"), 72));
  pic1->setGeometry(20, 20, 72, 72);
  auto* pic2 = new QLabel(this);
  pic2->setObjectName(QStringLiteral("Image2"));
  pic2->setPixmap(emblem(QColor(178, 34, 34), QStringLiteral("R"), 40));
  pic2->setGeometry(36, 100, 40, 40);

  label(this, QStringLiteral("ProductName"), tr("Velmora Series"), 26, true,
        QRect(110, 18, 330, 40));
  version_ = label(this, QStringLiteral("Version"), QString(), 13, false, QRect(112, 58, 330, 20));
  label(this, QStringLiteral("Models"),
        tr("MODEL TALVI A, TALVI B, TALVI C\n"
           "MODEL RUSKA A, RUSKA B, RUSKA C, RUSKA D"),
        11, false, QRect(112, 82, 335, 34));
  label(this, QStringLiteral("Comments"), tr("Programmazione delle centrali antintrusione"), 12,
        true, QRect(112, 120, 330, 20));
  status_ = label(this, QStringLiteral("Status"), QString(), 11, true, QRect(20, 148, 421, 16),
                  Qt::AlignCenter);
  picture_ = new LoadingPicture(this);
  picture_->setGeometry(20, 168, 421, 40);
  label(this, QStringLiteral("Copyright"), tr("Velmora - tutti i diritti riservati"), 11, false,
        QRect(20, 216, 421, 20), Qt::AlignCenter);

  // Centred on the primary screen's available area; without a primary screen the window stays
  // where the window system puts it.
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void StartupWindow::setSteps(const QStringList& steps) {
  picture_->steps = steps;
  // New steps start with nothing under way and an empty status line.
  picture_->current = -1;
  status_->clear();
  picture_->update();
}

const QStringList& StartupWindow::steps() const {
  return picture_->steps;
}

int StartupWindow::currentStep() const {
  return picture_->current;
}

QString StartupWindow::statusText() const {
  return status_->text();
}

QString StartupWindow::versionLabelText() const {
  return version_->text();
}

void StartupWindow::showStep(int index) {
  picture_->current = index;
  // QStringList::value gives an empty text for an index outside the list. Such an index then shows
  // only "ATTENDERE PREGO...", and the picture shows all stations done or none.
  const QString step = picture_->steps.value(index);
  status_->setText(step.isEmpty() ? tr("ATTENDERE PREGO...")
                                  : tr("ATTENDERE PREGO...  %1").arg(step));
  // The window thread goes on loading until the next step: the window is painted now (and
  // put on the screen the first time).
  if (!isVisible()) {
    // The first time, the window is shown and painted at once. Pending events other than input are
    // then processed, so it reaches the screen before loading resumes; mouse and key events stay
    // queued.
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  // Later steps need only this synchronous repaint; no events are processed.
  repaint();
}

void StartupWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // versionText() is read on every show, not once at construction.
  version_->setText(versionText());
}

} // namespace velmora::gui::startup
