/*
 * Replaces a QTabWidget's tab bar with one checkable tool button per page, laid out in rows that
 * wrap to the strip's width. The constructor creates the buttons once, in page order, so a
 * button's index is its page's index. follow() copies each page's visibility, enabled state and
 * current mark onto its button, then lays the buttons out again. It runs on every currentChanged,
 * but it must also be called by hand when a page's tab is shown or hidden. arrange() both
 * measures, for the size hints, and places, on resize and in follow().
 */
#include "page_strip.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace velmora::gui::editor {

namespace {
// Caption colour of the current page's tab; the other tabs take the default palette's button text.
const QColor kCurrentCaption(0, 70, 160);
// Pixels between tabs in a row and between rows.
constexpr int kGap = 2;
} // namespace

PageStrip::PageStrip(QTabWidget* pages, QWidget* parent) : QWidget(parent), pages_(pages) {
  setObjectName(QStringLiteral("PageStrip"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setFocusPolicy(Qt::TabFocus);
  // Tabs are made only for the pages present now, and tab(index) relies on that count.
  for (int i = 0; i < pages_->count(); ++i) {
    auto* tab = new QToolButton(this);
    tab->setObjectName(QStringLiteral("PageTab%1").arg(i));
    tab->setText(pages_->tabText(i));
    tab->setCheckable(true);
    tab->setAutoRaise(true);
    // The strip is one stop of the Tab key, not each of its captions.
    tab->setFocusPolicy(Qt::NoFocus);
    connect(tab, &QToolButton::clicked, this, [this, i] {
      pages_->setCurrentIndex(i);
      follow(); // a click on the current page's tab leaves it marked
    });
    tabs_.push_back(tab);
  }
  // The page control's keyboard stop (its focus proxy was the tab bar) is this strip now.
  pages_->tabBar()->hide();
  pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
  pages_->setFocusProxy(this);
  connect(pages_, &QTabWidget::currentChanged, this, [this] { follow(); });
  follow();
}

void PageStrip::follow() {
  for (int i = 0; i < int(tabs_.size()); ++i) {
    QToolButton* tab = tabs_[size_t(i)];
    const bool current = i == pages_->currentIndex();
    tab->setVisible(pages_->isTabVisible(i));
    tab->setEnabled(pages_->isTabEnabled(i));
    tab->setChecked(current);
    QFont font = tab->font();
    if (font.bold() != current) {
      font.setBold(current);
      tab->setFont(font);
    }
    QPalette palette = tab->palette();
    palette.setColor(QPalette::ButtonText,
                     current ? kCurrentCaption : QPalette().color(QPalette::ButtonText));
    tab->setPalette(palette);
  }
  // Hiding or showing a tab can change the number of rows, so the layout must ask heightForWidth
  // again.
  updateGeometry();
  arrange(width(), true);
  update();
}

int PageStrip::arrange(int width, bool apply) const {
  int x = 0, y = 0, row = 0;
  for (QToolButton* tab : tabs_) {
    if (tab->isHidden()) continue;
    // Measured bold, as the current page's caption is drawn: a change of page moves nothing.
    QFont bold = tab->font();
    bold.setBold(true);
    const QSize size(tab->sizeHint().width() -
                         QFontMetrics(tab->font()).horizontalAdvance(tab->text()) +
                         QFontMetrics(bold).horizontalAdvance(tab->text()),
                     tab->sizeHint().height());
    // Example: at width 200 with 90-wide tabs, the second tab starts at x=92 and ends at 182; the
    // third would end at 274, so it starts a new row at y = row height + 2. The x > 0 test keeps a
    // tab wider than the strip alone on its row.
    if (x > 0 && x + size.width() > width) {
      x = 0;
      y += row + kGap;
      row = 0;
    }
    if (apply) tab->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + kGap;
    row = std::max(row, size.height());
  }
  // Top of the last row plus its tallest tab; zero when every tab is hidden.
  return y + row;
}

int PageStrip::heightForWidth(int width) const {
  return arrange(width, false);
}

QSize PageStrip::sizeHint() const {
  int width = 0;
  // Each gap is counted, so arranging at this width fits every shown tab in one row.
  for (QToolButton* tab : tabs_)
    if (!tab->isHidden()) width += tab->sizeHint().width() + kGap;
  return {width, arrange(width, false)};
}

QSize PageStrip::minimumSizeHint() const {
  // At the widest tab's width each tab gets its own row, so the height is the sum of the rows.
  int widest = 0;
  for (QToolButton* tab : tabs_)
    if (!tab->isHidden()) widest = std::max(widest, tab->sizeHint().width());
  return {widest, arrange(widest, false)};
}

void PageStrip::keyPressEvent(QKeyEvent* event) {
  const int count = pages_->count();
  int step = 0, from = pages_->currentIndex();
  switch (event->key()) {
  case Qt::Key_Left:
  case Qt::Key_Up:
    step = -1;
    break;
  case Qt::Key_Right:
  case Qt::Key_Down:
    step = 1;
    break;
  case Qt::Key_Home:
    // Home searches forward from before page 0, and End searches backward from past the last page,
    // landing on the first or last usable page.
    step = 1, from = -1;
    break;
  case Qt::Key_End:
    step = -1, from = count;
    break;
  default:
    QWidget::keyPressEvent(event);
    return;
  }
  // Hidden and disabled pages are skipped. At either end the search runs out and the page stays
  // the same, with no wrap-around.
  for (int page = from + step; page >= 0 && page < count; page += step)
    if (pages_->isTabVisible(page) && pages_->isTabEnabled(page)) {
      pages_->setCurrentIndex(page);
      break;
    }
}

void PageStrip::paintEvent(QPaintEvent*) {
  // The current page's tab framed while the strip has the keyboard.
  if (!hasFocus()) return;
  const int current = pages_->currentIndex();
  if (current < 0 || tabs_[size_t(current)]->isHidden()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // Frame drawn one pixel outside the button, in the strip's own coordinates.
  option.rect = tabs_[size_t(current)]->geometry().adjusted(-1, -1, 1, 1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void PageStrip::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PageStrip::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PageStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(event->size().width(), true);
}

} // namespace velmora::gui::editor
