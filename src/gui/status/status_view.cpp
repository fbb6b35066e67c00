/*
 * Builds and feeds the panel's live status page. It holds a group with four panel-state
 * indicators, the operator, the credit and GSM and battery bars, plus grids of indicators for 64
 * inputs and 17 outputs. A tab control holds a hidden 433 MHz tab, with one grid of indicators and
 * bars for 64 devices, and an 868 MHz tab with four model-driven grids. statusDecoded copies one
 * decoded PanelStatus into the indicators and into groups_, the per-group arrays that the 868
 * grids read by reference. setUpdateFlag then rereads the device names from the radio table and
 * tells each grid model to repaint. Hovering an input or output indicator shows its record's
 * messages in a tooltip-like label for two seconds.
 */
#include "status_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora::gui::status {

using programming::Flags868;
using programming::kFlagOff;
using programming::kFlagOn;

namespace {

// Every grid row is a fixed 20 pixels; the heights of the 868 grids are derived from it too.
constexpr int kRowHeight = 20;
constexpr int kBarWidth = 68;
constexpr int kFlagWidth = 24;
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRadioOn(253, 223, 15);

// Indicators that are off take the palette's highlighted-text colour.
QColor offColour() {
  return QApplication::palette().color(QPalette::HighlightedText);
}

// The tag is the indicator's index in its array; showMessages reads it to find the record to show.
Led* makeLed(LedStyle style, const QColor& on, const QColor& off, int tag) {
  auto* led = new Led;
  led->setLedStyle(style);
  led->setBlink(false);
  led->setOnColor(on);
  led->setOffColor(off);
  led->setTag(tag);
  return led;
}

// A cell holding one widget at its natural size, centred.
QWidget* centred(QWidget* w) {
  auto* cell = new QWidget;
  auto* l = new QHBoxLayout(cell);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(w, 0, Qt::AlignCenter);
  return cell;
}

// Makes a grid read-only, unselectable and unfocusable, with fixed-height rows and no headers.
// buildRadio868 turns the horizontal header back on afterwards.
void setupGrid(QTableView* grid) {
  grid->horizontalHeader()->setVisible(false);
  grid->verticalHeader()->setVisible(false);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
}

// The grid's full size without scroll bars.
QSize gridExtent(QTableView* grid) {
  // The frame is counted on both sides, then every column and row are added. This sizes grids
  // whose scroll bars are off so that all their cells stay visible; for example, the 16 input rows
  // need 320 pixels plus twice the frame.
  int w = 2 * grid->frameWidth(), h = 2 * grid->frameWidth();
  for (int c = 0; c < grid->model()->columnCount(); ++c) w += grid->columnWidth(c);
  for (int r = 0; r < grid->model()->rowCount(); ++r) h += grid->rowHeight(r);
  return {w, h};
}

QTableWidgetItem* textItem(const QString& text, Qt::Alignment align = Qt::AlignCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// The cellular-signal and battery bars of the status group: "75.0 %".
class PercentBar : public QWidget {
public:
  // percent_ starts at -1, so before any status the bar is empty and reads "--". The tooltip
  // repeats the bar's text.
  explicit PercentBar(QWidget* parent = nullptr) : QWidget(parent) {
    setMinimumSize(90, 18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(text());
  }
  void setPercent(int percent) {
    percent_ = percent;
    setToolTip(text());
    update();
  }
  int percent() const { return percent_; }
  QString text() const { return levelText(percent_); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A negative percent draws an empty bar but keeps its "--" text.
    drawPercentBar(p, rect(), std::max(percent_, 0), text(), font());
  }

private:
  int percent_ = -1;
};

// Pictures of the 868 MHz grids: the battery and signal icons of the headers.
QPixmap iconPixmap(bool battery, qreal dpr) {
  // The picture is 16×16 logical pixels at the given ratio. It is either a battery outline with a
  // terminal and a green partial fill, or four rising signal bars 3, 6, 9 and 12 high.
  const int s = 16;
  QPixmap pm(QSize(s, s) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(60, 60, 60);
  if (battery) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 4.5, 12, 7), 1.5, 1.5);
    p.fillRect(QRectF(13.5, 6.5, 1.5, 3), ink);
    p.fillRect(QRectF(3, 6, 6, 4), QColor(60, 170, 60));
  } else {
    for (int i = 0; i < 4; ++i) {
      const qreal h = 3 + i * 3;
      p.fillRect(QRectF(1.5 + i * 3.5, 14 - h, 2.5, h), ink);
    }
  }
  return pm;
}

QIcon headerIcon(bool battery) {
  QIcon icon;
  // One pixmap for each of the ratios 1, 2 and 3, so the icon can pick a sharp one on a scaled
  // screen.
  for (qreal dpr : {1.0, 2.0, 3.0}) icon.addPixmap(iconPixmap(battery, dpr));
  return icon;
}

enum class Col { Name, Flag, Battery, Signal };
// kind selects how the delegate draws the column. For Flag columns, flag indexes the entry's flag
// array. header is the title shown, empty for the two icon columns.
struct Column868 {
  Col kind;
  int flag = 0;
  QString header;
};

std::vector<Column868> columnsOf(Radio868 g) {
  // Every group gets a name column, then n flag columns titled in order from T, S, C1, C2 and C3,
  // then battery and signal. Sirens (n = 2) get Name, T, S, battery and signal, five columns;
  // remotes (n = 0) get three.
  auto flags = [](std::vector<Column868> cols, const QString& title, int n) {
    cols.push_back({Col::Name, 0, title});
    const char* heads[] = {"T", "S", "C1", "C2", "C3"};
    for (int i = 0; i < n; ++i) cols.push_back({Col::Flag, i, QString::fromLatin1(heads[i])});
    cols.push_back({Col::Battery, 0, {}});
    cols.push_back({Col::Signal, 0, {}});
    return cols;
  };
  switch (g) {
  case Radio868::Devices:
    return flags({}, StatusView::tr("SENSORI"), 5);
  case Radio868::Sirens:
    return flags({}, StatusView::tr("SIRENE"), 2);
  case Radio868::Remotes:
    return flags({}, StatusView::tr("TELECOMANDI"), 0);
  case Radio868::Keypads:
    return flags({}, StatusView::tr("TASTIERE RADIO"), 2);
  }
  // Reached only for a value outside the four enumerators; the grid then has no columns.
  return {};
}

// kKindRole tells the delegate the column's kind; kValueRole carries the raw number that a flag or
// bar is drawn from.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2;

// One 868 MHz group as a grid: the header row carries the titles and icons, row r + 1 of the
// drawing shows entry r.
class Grid868Model : public QAbstractTableModel {
public:
  // The model keeps a reference to its group, so changes made by statusDecoded and refreshNames
  // appear on the next refresh without copying.
  Grid868Model(const Group868View& group, Radio868 which, QObject* parent)
      : QAbstractTableModel(parent), group_(group), cols_(columnsOf(which)) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // The row count follows group_.count, which initialise868 sets.
    return parent.isValid() ? 0 : group_.count;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(cols_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const Column868& c = cols_[size_t(index.column())];
    const size_t r = size_t(index.row());
    // The kind is answered for every column before any other role, because the delegate asks for
    // it first.
    if (role == kKindRole) return int(c.kind);
    switch (c.kind) {
    case Col::Name:
      // names.value gives an empty text for a row past the list.
      if (role == Qt::DisplayRole) return group_.names.value(index.row());
      return {};
    case Col::Flag:
      if (role == kValueRole) return int(group_.flags[r][size_t(c.flag)]);
      return {};
    case Col::Battery:
      if (role == kValueRole) return group_.battery[r];
      return {};
    case Col::Signal:
      if (role == kValueRole) return group_.signal[r];
      return {};
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || section < 0 || section >= int(cols_.size())) return {};
    const Column868& c = cols_[size_t(section)];
    if (role == Qt::DisplayRole) return c.header;
    if (role == Qt::DecorationRole && (c.kind == Col::Battery || c.kind == Col::Signal))
      return c.kind == Col::Battery ? batteryIcon_ : signalIcon_;
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  void refresh() {
    // A single dataChanged over the whole table repaints every cell; a group with a count of 0
    // emits nothing.
    if (group_.count) emit dataChanged(index(0, 0), index(group_.count - 1, columnCount() - 1));
  }
  const std::vector<Column868>& columns() const { return cols_; }

private:
  const Group868View& group_;
  std::vector<Column868> cols_;
  QIcon batteryIcon_ = headerIcon(true);
  QIcon signalIcon_ = headerIcon(false);
};

// The grid header: titles centred, and the battery and signal icons centred in their columns.
class Header868 : public QHeaderView {
public:
  explicit Header868(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
  // Sections without an icon are drawn as usual. For the battery and signal columns, only the
  // section background is drawn, and the icon is centred in it at the style's small-icon size.
  void paintSection(QPainter* p, const QRect& rect, int section) const override {
    const QVariant icon = model()->headerData(section, orientation(), Qt::DecorationRole);
    if (!icon.isValid()) {
      QHeaderView::paintSection(p, rect, section);
      return;
    }
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = section;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, p, this);
    const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QRect at(QPoint(), QSize(s, s));
    at.moveCenter(rect.center());
    icon.value<QIcon>().paint(p, at);
  }
};

class Grid868Delegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Name cells are drawn as standard text; every other cell is drawn entirely here from
    // kValueRole.
    const auto kind = Col(index.data(kKindRole).toInt());
    if (kind == Col::Name) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const int value = index.data(kValueRole).toInt();
    if (kind == Col::Flag) {
      p->fillRect(option.rect, option.palette.base());
      QRect lamp(QPoint(), QSize(14, 14));
      lamp.moveCenter(option.rect.center());
      // A 14×14 lamp, centred in the cell: red when the flag equals kFlagOn, grey for any other
      // value.
      Led::paintLed(*p, lamp, LedStyle::LEDSmall, false,
                    value == kFlagOn ? kRed : QColor(192, 192, 192),
                    option.palette.color(QPalette::Base));
      return;
    }
    // A device that reported nothing shows "--" over an empty bar, not a level.
    if (value < 0) {
      drawPercentBar(*p, option.rect, 0, levelText(value), option.font);
      return;
    }
    // A value of 75, for example, shows a three-quarter bar reading "75.0 %".
    StatusView::drawPercentCell(*p, option.rect, value, QStringLiteral("%"), option.font);
  }
};

} // namespace

QString levelText(int percent) {
  // Formats with one decimal in the current locale: 75 gives "75.0 %" (with a comma in locales
  // that use one), and any negative value gives "--".
  return percent < 0 ? QStringLiteral("--")
                     : QLocale().toString(double(percent), 'f', 1) + QStringLiteral(" %");
}

bool deviceSlot(int record, DeviceSlot* slot) {
  struct Span {
    int first, last;
    Radio868 group;
    int entry;
  };
  static constexpr Span spans[] = {
      {1, 20, Radio868::Remotes, 0},    {21, 24, Radio868::Sirens, 0},
      {25, 56, Radio868::Devices, 0},   {57, 60, Radio868::Keypads, 0},
      {61, 80, Radio868::Remotes, 20},  {81, 84, Radio868::Sirens, 4},
      {85, 116, Radio868::Devices, 32}, {117, 120, Radio868::Keypads, 4},
  };
  for (const Span& s : spans) {
    if (record >= s.first && record <= s.last) {
      *slot = {s.group, s.entry + record - s.first};
      return true;
    }
  }
  return false;
}

void drawPercentBar(QPainter& p, const QRect& cell, double percent, const QString& text,
                    const QFont& font) {
  // save and restore keep the pen, brush, font and hints of the caller's painter, which the
  // delegate shares across cells.
  p.save();
  p.fillRect(cell, QApplication::palette().color(QPalette::Base));
  // A one-pixel inset. A cell 2 pixels wide or high, or smaller, gets only the base fill.
  const QRect r = cell.adjusted(1, 1, -1, -1);
  if (r.width() > 0 && r.height() > 0) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(200, 200, 200));
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const double clamped = std::clamp(percent, 0.0, 100.0);
    // The percent is clamped to 0..100 and scaled to the inner width: 75 % of 66 pixels is 49.5,
    // which rounds to 50.
    const int fill = int(std::lround(r.width() * clamped / 100.0));
    if (fill > 0) {
      const QColor blue(132, 193, 255);
      QRectF f(r.left(), r.top(), fill, r.height());
      p.setPen(Qt::NoPen);
      p.setBrush(blue);
      p.drawRoundedRect(f.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      // Squared at the right end, so the fill meets the track without a notch.
      if (fill > 3) p.fillRect(QRectF(f.right() - 3, f.top() + 0.5, 3, f.height() - 1), blue);
    }
    QFont f = font;
    // The text is 72 % of the inner height and at least 6 pixels: an inner height of 18 gives 12.
    f.setPixelSize(std::max(6, int(r.height() * 0.72)));
    p.setFont(f);
    p.setPen(QApplication::palette().color(QPalette::Shadow));
    const QString shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, r.width());
    p.drawText(r, int(Qt::AlignCenter | Qt::TextSingleLine), shown);
  }
  p.restore();
}

void StatusView::drawPercentCell(QPainter& p, const QRect& cell, double percent,
                                 const QString& suffix, const QFont& font) {
  // The percent with one decimal in the current locale, then a space and the suffix.
  drawPercentBar(p, cell, percent, QLocale().toString(percent, 'f', 1) + QLatin1Char(' ') + suffix,
                 font);
}

StatusView::StatusView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pannello1141"));
  // Must run before buildRadio868, whose models and grid heights read groups_.
  initialise868();

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  auto* statusBox = new QGroupBox(tr("STATO CENTRALE"));
  statusBox->setObjectName(QStringLiteral("GroupBoxStato"));
  buildStatusGroup(statusBox);
  top->addWidget(statusBox, 0, Qt::AlignTop);

  auto* inputsBox = new QGroupBox(tr("INGRESSI"));
  (new QVBoxLayout(inputsBox))->addWidget(buildInputs());
  top->addWidget(inputsBox, 0, Qt::AlignTop);
  auto* outputsBox = new QGroupBox(tr("USCITE"));
  (new QVBoxLayout(outputsBox))->addWidget(buildOutputs());
  top->addWidget(outputsBox, 0, Qt::AlignTop);

  pageControl_ = new QTabWidget;
  pageControl_->setObjectName(QStringLiteral("PageControl1"));
  page433_ = buildRadio433();
  page868_ = buildRadio868();
  pageControl_->addTab(page433_, QStringLiteral("433Mhz"));
  pageControl_->addTab(page868_, QStringLiteral("868Mhz"));
  // The 433 MHz tab is built but hidden; the 868 MHz one is the tab shown.
  pageControl_->setTabVisible(0, false);
  pageControl_->setCurrentWidget(page868_);
  connect(pageControl_, &QTabWidget::currentChanged, this, [this] { highlightActiveTab(); });
  // The current tab's title is coloured now, and again on every tab change.
  highlightActiveTab();
  top->addStretch(1);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->addLayout(top);
  outer->addWidget(pageControl_, 1);

  // The hover label for input and output messages, coloured like a tooltip from the application
  // palette.
  LLabel = new QLabel(this);
  LLabel->setObjectName(QStringLiteral("LLabel"));
  LLabel->setAutoFillBackground(true);
  LLabel->setFrameShape(QFrame::Box);
  LLabel->setMargin(3);
  QPalette tip = LLabel->palette();
  tip.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
  LLabel->setPalette(tip);
  LLabel->hide();
  Timer2.setObjectName(QStringLiteral("Timer2"));
  // The single-shot 2 s timer hides the label. Each showMessages restarts it, so the label stays 2
  // s after the last hover.
  Timer2.setInterval(2000);
  Timer2.setSingleShot(true);
  connect(&Timer2, &QTimer::timeout, this, [this] {
    Timer2.stop();
    LLabel->hide();
  });
}

StatusView::~StatusView() = default;

void StatusView::buildStatusGroup(QWidget* host) {
  auto* g = new QGridLayout(host);
  g->setHorizontalSpacing(8);
  const char* captions[] = {QT_TR_NOOP("TAMPER CENTRALE"), QT_TR_NOOP("TAMPER LINEA"),
                            QT_TR_NOOP("TAMPER PERIFERICA"), QT_TR_NOOP("MANCANZA 220Vac")};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(tr(captions[i])), i, 0);
    // Red when on, green when off; the tag is the row index.
    LEDStato[size_t(i)] = makeLed(LedStyle::LEDSmall, kRed, kGreen, i);
    LEDStato[size_t(i)]->setObjectName(QStringLiteral("LEDStato%1").arg(i));
    g->addWidget(LEDStato[size_t(i)], i, 1, Qt::AlignLeft);
  }
  int row = 4;
  g->addWidget(new QLabel(tr("Operatore:")), row, 0);
  Label_NomeOperatore = new QLabel;
  Label_NomeOperatore->setObjectName(QStringLiteral("Label_NomeOperatore"));
  g->addWidget(Label_NomeOperatore, row++, 1);
  g->addWidget(new QLabel(tr("Credito:")), row, 0);
  Label_Credito = new QLabel;
  Label_Credito->setObjectName(QStringLiteral("Label_Credito"));
  g->addWidget(Label_Credito, row++, 1);
  g->addWidget(new QLabel(tr("GSM Signal:")), row, 0);
  Image_GSM_SIGNAL = new PercentBar;
  Image_GSM_SIGNAL->setObjectName(QStringLiteral("Image_GSM_SIGNAL"));
  g->addWidget(Image_GSM_SIGNAL, row++, 1);
  auto* batteryBox = new QGroupBox(tr("  BATTERIA  "));
  auto* bl = new QVBoxLayout(batteryBox);
  Image_BATTERY = new PercentBar;
  Image_BATTERY->setObjectName(QStringLiteral("Image_BATTERY"));
  bl->addWidget(Image_BATTERY);
  // The battery box spans both columns. The stretch row after it keeps the rows above at the top.
  g->addWidget(batteryBox, row++, 0, 1, 2);
  g->setRowStretch(row, 1);
  g->setColumnMinimumWidth(1, 120);
}

QWidget* StatusView::buildInputs() {
  inputsGrid_ = new QTableWidget(16, 8);
  inputsGrid_->setObjectName(QStringLiteral("StringGridInputs"));
  setupGrid(inputsGrid_);
  for (int i = 0; i < 64; ++i) {
    // The 64 inputs form four caption/indicator column pairs of 16 rows. Index 36 lands in row 4,
    // with its caption in column 4 and its indicator in column 5.
    const int row = i % 16, col = 2 * (i / 16);
    const QString caption = QStringLiteral("IN %1").arg(i + 1);
    // The label objects stay hidden; the grid shows the caption in the cell itself.
    TextInputs[size_t(i)] = new QLabel(caption, this);
    TextInputs[size_t(i)]->hide();
    inputsGrid_->setItem(row, col, textItem(caption, Qt::AlignRight));
    Led* led = makeLed(LedStyle::LEDSmall, kRed, offColour(), i);
    led->setObjectName(QStringLiteral("LEDInputs%1").arg(i));
    LEDInputs[size_t(i)] = led;
    inputsGrid_->setCellWidget(row, col + 1, centred(led));
    connect(led, &Led::mouseEntered, this,
            [this](Led* l) { showMessages(l, ingressi_, inputsGrid_); });
  }
  // Caption columns fit the widest caption, "IN 64", plus 10 pixels; the odd columns are 24 wide
  // for the indicators.
  const int capW = inputsGrid_->fontMetrics().horizontalAdvance(QStringLiteral("IN 64")) + 10;
  for (int c = 0; c < 8; ++c) inputsGrid_->setColumnWidth(c, c % 2 ? 24 : capW);
  // Set after the column widths, so the fixed size covers every cell without scroll bars.
  inputsGrid_->setFixedSize(gridExtent(inputsGrid_));
  inputsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  inputsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return inputsGrid_;
}

QWidget* StatusView::buildOutputs() {
  outputsGrid_ = new QTableWidget(17, 2);
  outputsGrid_->setObjectName(QStringLiteral("StringGridOutputs"));
  setupGrid(outputsGrid_);
  for (int i = 0; i < 17; ++i) {
    // Unlike the inputs, the output captions are the label objects themselves, placed as cell
    // widgets.
    TextOutputs[size_t(i)] = new QLabel(QStringLiteral("OUT %1").arg(i + 1));
    TextOutputs[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextOutputs[size_t(i)]->setContentsMargins(0, 0, 4, 0);
    outputsGrid_->setCellWidget(i, 0, TextOutputs[size_t(i)]);
    Led* led = makeLed(LedStyle::LEDHorizontal, kYellow, offColour(), i);
    led->setObjectName(QStringLiteral("LEDOutputs%1").arg(i));
    LEDOutputs[size_t(i)] = led;
    outputsGrid_->setCellWidget(i, 1, centred(led));
    connect(led, &Led::mouseEntered, this,
            [this](Led* l) { showMessages(l, uscite_, outputsGrid_); });
  }
  outputsGrid_->setColumnWidth(
      0, outputsGrid_->fontMetrics().horizontalAdvance(QStringLiteral("OUT 17")) + 14);
  outputsGrid_->setColumnWidth(1, 30);
  outputsGrid_->setFixedSize(gridExtent(outputsGrid_));
  outputsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outputsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return outputsGrid_;
}

QWidget* StatusView::buildRadio433() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet433"));
  radioGrid_ = new QTableWidget(17, 40);
  radioGrid_->setObjectName(QStringLiteral("StringGridRadio"));
  setupGrid(radioGrid_);
  // Each of the four blocks is 10 columns wide: a caption column, then T, S, C1..C5, battery and
  // signal. Row 0 holds the legends.
  const char* legends[] = {" T", " S", "C1", "C2", "C3", "C4", "C5", "BAT", "SIG"};
  const int capW = radioGrid_->fontMetrics().horizontalAdvance(QStringLiteral("D.64")) + 10;
  for (int b = 0; b < 4; ++b) {
    const int at = 10 * b;
    for (int k = 0; k < 9; ++k) {
      radioGrid_->setItem(0, at + 1 + k, textItem(QString::fromLatin1(legends[k])));
      // The seven indicator columns are 26 wide; the two bar columns are 44.
      radioGrid_->setColumnWidth(at + 1 + k, k < 7 ? 26 : 44);
    }
    radioGrid_->setColumnWidth(at, capW);
  }
  for (int d = 0; d < 64; ++d) {
    // Index 20 goes to row 5 of the block that starts at column 10.
    const int row = 1 + d % 16, at = 10 * (d / 16);
    const QString caption = QStringLiteral("D.%1").arg(d + 1);
    TextRadio[size_t(d)] = new QLabel(caption, this);
    TextRadio[size_t(d)]->hide();
    radioGrid_->setItem(row, at, textItem(caption, Qt::AlignRight));
    auto place = [&](Led* led, int col) {
      radioGrid_->setCellWidget(row, at + col, centred(led));
      return led;
    };
    // The tamper, supervision and five input indicators of a device all take the device's index as
    // tag.
    LEDRadioTamper[size_t(d)] =
        place(makeLed(LedStyle::LEDHorizontal, kRadioOn, offColour(), d), 1);
    LEDRadioNoSup[size_t(d)] = place(makeLed(LedStyle::LEDHorizontal, kRadioOn, offColour(), d), 2);
    for (int i = 0; i < 5; ++i)
      LEDRadioIn[size_t(i)][size_t(d)] =
          place(makeLed(LedStyle::LEDSmall, kRadioOn, offColour(), d), 3 + i);
    // Each bar is a progress bar with a centred label laid over it, because the bar's own text is
    // hidden. The label reads "..." until the first status.
    auto bar = [&](int col, std::array<QProgressBar*, 64>& bars, std::array<QLabel*, 64>& labels) {
      auto* pb = new QProgressBar;
      pb->setRange(0, 100);
      pb->setValue(0);
      pb->setTextVisible(false);
      auto* l = new QVBoxLayout(pb);
      l->setContentsMargins(0, 0, 0, 0);
      auto* text = new QLabel(QStringLiteral("..."));
      text->setAlignment(Qt::AlignCenter);
      text->setAttribute(Qt::WA_TranslucentBackground);
      l->addWidget(text);
      bars[size_t(d)] = pb;
      labels[size_t(d)] = text;
      radioGrid_->setCellWidget(row, at + col, pb);
    };
    bar(8, BARGRAFBAT, LABELBAT);
    bar(9, BARGRAFSIG, LABELSIG);
  }
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(radioGrid_);
  return page;
}

QWidget* StatusView::buildRadio868() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet868"));
  auto* l = new QHBoxLayout(page);
  l->setContentsMargins(2, 2, 2, 2);
  const char* names[] = {"DrawGridTelecomandi", "DrawGridSirene", "DrawGridSensori",
                         "DrawGridTastiere"};
  auto* side = new QVBoxLayout;
  // Devices and remotes go side by side in the main row; sirens and keypads are stacked in a side
  // column to their right.
  for (Radio868 g : {Radio868::Devices, Radio868::Remotes, Radio868::Sirens, Radio868::Keypads}) {
    // Each model reads groups_ at its group's enum index, the same index used for grids868_ and
    // models868_.
    auto* model = new Grid868Model(groups_[size_t(g)], g, this);
    auto* grid = new QTableView;
    grid->setObjectName(QString::fromLatin1(names[size_t(g)]));
    grid->setModel(model);
    grid->setHorizontalHeader(new Header868(grid));
    grid->setItemDelegate(new Grid868Delegate(grid));
    setupGrid(grid);
    grid->horizontalHeader()->setVisible(true);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The name column as wide as the keypads' title, or as its own where that is longer (a
    // title in another language).
    const QFontMetrics fm = grid->fontMetrics();
    const int nameW = std::max(fm.horizontalAdvance(tr("TASTIERE RADIO")),
                               fm.horizontalAdvance(model->columns().front().header)) +
                      16;
    const auto& cols = model->columns();
    for (int c = 0; c < int(cols.size()); ++c) {
      const Col k = cols[size_t(c)].kind;
      // The name column is nameW wide, each flag column 24, and the battery and signal columns 68.
      grid->setColumnWidth(c, k == Col::Name ? nameW : k == Col::Flag ? kFlagWidth : kBarWidth);
    }
    // The width covers the frame, every column and the vertical scroll bar, so no horizontal
    // scrolling is needed. Both the vertical bar and this width are fixed.
    int w = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < int(cols.size()); ++c) w += grid->columnWidth(c);
    grid->setFixedWidth(w);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grids868_[size_t(g)] = grid;
    models868_[size_t(g)] = model;
    if (g == Radio868::Sirens || g == Radio868::Keypads) {
      // As tall as their eight rows when there is room, scrolling on a low screen.
      const int rows = groups_[size_t(g)].count;
      // chrome is the frame plus the header height. With 8 rows, a grid stays between chrome + 60
      // and chrome + 160 pixels high.
      const int chrome = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height();
      grid->setMaximumHeight(chrome + rows * kRowHeight);
      grid->setMinimumHeight(chrome + 3 * kRowHeight);
      grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      side->addWidget(grid, 1);
    } else {
      // The main-row grids get only a three-row minimum height and grow with the page.
      grid->setMinimumHeight(2 * grid->frameWidth() +
                             grid->horizontalHeader()->sizeHint().height() + 3 * kRowHeight);
      l->addWidget(grid);
    }
  }
  side->addStretch(0);
  l->addLayout(side);
  // The stretch keeps the grids packed at the left.
  l->addStretch(1);
  return page;
}

void StatusView::initialise868() {
  // Counts per group index. In this file, each group's flags, levels and names are sized only
  // here.
  const int counts[] = {40, 8, 64, 8};
  for (int g = 0; g < 4; ++g) {
    Group868View& v = groups_[size_t(g)];
    v.count = counts[g];
    // Every flag starts off and both levels at kNoReading, so the bars read "--" until a status
    // arrives. The names start as "--1", "--2" and so on.
    v.flags.assign(size_t(v.count),
                   Flags868{kFlagOff, kFlagOff, kFlagOff, kFlagOff, kFlagOff, kFlagOff, kFlagOff});
    v.battery.assign(size_t(v.count), kNoReading);
    v.signal.assign(size_t(v.count), kNoReading);
    v.names.clear();
    for (int i = 0; i < v.count; ++i) v.names << QStringLiteral("--%1").arg(i + 1);
  }
}

void StatusView::setUpdateFlag(bool on) {
  // Turning the flag off only records it; turning it on rereads the names and repaints the 868
  // grids at once.
  FUpDateFlag = on;
  if (!on) return;
  refreshNames();
  repaint868();
}

void StatusView::refreshNames() {
  // Every name starts from "--" + number again, so an installation with fewer devices than
  // the last one shows no names left over from it.
  for (Group868View& v : groups_)
    for (int i = 0; i < v.count; ++i) v.names[i] = QStringLiteral("--%1").arg(i + 1);
  // With no table, an empty table or no "_Nome" field, the numbered "--" names stay.
  if (!radio800_ || !radio800_->rows()) return;
  const int nameField = radio800_->fieldIndex(u"_Nome");
  if (nameField < 0) return;
  const std::unique_ptr<engine::DataSet> cursor = radio800_->cloneCursor();
  int record = 1;
  // Walks a cloned cursor over at most the first 120 records, numbering them from 1 for
  // deviceSlot.
  for (cursor->first(); !cursor->eof() && record <= 120; cursor->next(), ++record) {
    DeviceSlot slot;
    // A device without a name keeps its number, so its row is never blank.
    const QString name = cursor->asString(nameField);
    if (deviceSlot(record, &slot) && !name.trimmed().isEmpty())
      groups_[size_t(slot.group)].names[slot.entry] = name;
  }
}

void StatusView::repaint868() {
  // The cast holds because buildRadio868 creates every entry as a Grid868Model.
  for (QAbstractTableModel* m : models868_) static_cast<Grid868Model*>(m)->refresh();
}

void StatusView::statusDecoded(const programming::PanelStatus& s) {
  // The input, output and state indicators take the decoded values index for index.
  for (int i = 0; i < 64; ++i) LEDInputs[size_t(i)]->setValue(s.inputs[size_t(i)]);
  for (int i = 0; i < 17; ++i) LEDOutputs[size_t(i)]->setValue(s.outputs[size_t(i)]);
  for (int i = 0; i < 4; ++i) LEDStato[size_t(i)]->setValue(s.panelState[size_t(i)]);
  gsmSignal_ = s.gsmSignal;
  battery_ = s.battery;
  static_cast<PercentBar*>(Image_GSM_SIGNAL)->setPercent(s.gsmSignal);
  static_cast<PercentBar*>(Image_BATTERY)->setPercent(s.battery);
  Label_NomeOperatore->setText(s.operatorName);
  Label_Credito->setText(s.credit);

  for (int d = 0; d < 64; ++d) {
    const programming::Radio433& r = s.radio433[size_t(d)];
    // A 433 MHz device that is not present has all its indicators forced off.
    LEDRadioTamper[size_t(d)]->setValue(r.present && r.tamper);
    LEDRadioNoSup[size_t(d)]->setValue(r.present && r.noSupervision);
    for (int i = 0; i < 5; ++i)
      LEDRadioIn[size_t(i)][size_t(d)]->setValue(r.present && r.inputs[size_t(i)]);
    // No device there (never learnt): no levels either, whatever the levels byte holds.
    BARGRAFBAT[size_t(d)]->setValue(r.present ? r.battery.percent : 0);
    LABELBAT[size_t(d)]->setText(r.present ? r.battery.text : levelText(kNoReading));
    BARGRAFSIG[size_t(d)]->setValue(r.present ? r.signal.percent : 0);
    LABELSIG[size_t(d)]->setText(r.present ? r.signal.text : levelText(kNoReading));
  }

  // An 868 MHz entry with no flag on and a levels byte of 0 reported nothing (a device never
  // learnt): its bars show "--" rather than the 10 % a zero battery nibble would read as.
  auto copy = [](Group868View& v, const programming::Group868& g, bool flags) {
    for (int i = 0; i < v.count; ++i) {
      const programming::Flags868& f = g.flags[size_t(i)];
      const bool anyFlag =
          flags && std::any_of(f.begin(), f.end(), [](quint8 x) { return x == kFlagOn; });
      // An entry with every flag off and a levels byte of 0 gets kNoReading for both bars. A
      // nonzero levels byte, or any flag on, keeps the decoded battery and signal.
      const bool reported = anyFlag || g.levels[size_t(i)] != 0;
      if (flags) v.flags[size_t(i)] = f;
      v.battery[size_t(i)] = reported ? g.battery[size_t(i)] : kNoReading;
      v.signal[size_t(i)] = reported ? g.signal[size_t(i)] : kNoReading;
    }
  };
  // Remotes are copied with flags false: their flags stay as initialised, and only the levels byte
  // decides whether they reported.
  copy(groups_[size_t(Radio868::Remotes)], s.remotes, false);
  copy(groups_[size_t(Radio868::Sirens)], s.sirens, true);
  copy(groups_[size_t(Radio868::Devices)], s.devices, true);
  copy(groups_[size_t(Radio868::Keypads)], s.keypads, true);
  // Ends by rereading the names and repainting the 868 grids.
  setUpdateFlag(true);
}

void StatusView::showMessages(Led* led, engine::DataSet* table, QWidget* grid) {
  // TagLed keeps the last hovered index even when nothing is then shown.
  TagLed = led->tag();
  if (!table || !table->rows()) return;
  const std::unique_ptr<engine::DataSet> cursor = table->cloneCursor();
  // Tag i maps to record i + 1. An index past the table's records shows nothing.
  if (cursor->recordCount() < TagLed + 1) return;
  cursor->setRecNo(TagLed + 1);
  QStringList parts;
  for (const char* f : {"_Msg1", "_Msg2", "_Msg3", "_Msg4"}) {
    const int field = cursor->fieldIndex(QString::fromLatin1(f));
    // A field the table lacks gives an empty part, so four parts are always joined by spaces.
    parts << (field >= 0 ? cursor->asString(field) : QString());
  }
  LLabel->setText(parts.join(QLatin1Char(' ')));
  LLabel->adjustSize();
  // 10 pixels right of and below the pointer; the pointer when it is over the indicator,
  // otherwise the indicator's centre (an enter event sent without a real pointer).
  QPoint at = grid->mapFromGlobal(QCursor::pos());
  const QPoint ledInGrid = led->mapTo(grid, QPoint());
  if (!QRect(ledInGrid, led->size()).contains(at)) at = ledInGrid + led->rect().center();
  QPoint pos = grid->mapTo(this, at) + QPoint(10, 10);
  // Clamped so the label stays inside the view; a label wider than the view sits at x 0.
  pos.setX(std::clamp(pos.x(), 0, std::max(0, width() - LLabel->width())));
  pos.setY(std::clamp(pos.y(), 0, std::max(0, height() - LLabel->height())));
  LLabel->move(pos);
  LLabel->raise();
  LLabel->show();
  Timer2.start();
}

void StatusView::highlightActiveTab() {
  QTabBar* bar = pageControl_->tabBar();
  const QPalette pal = QApplication::palette();
  for (int i = 0; i < bar->count(); ++i)
    bar->setTabTextColor(i, i == bar->currentIndex() ? pal.color(QPalette::Highlight)
                                                     : pal.color(QPalette::WindowText));
}

namespace {
// Sets the update flag whenever the page holding the view is shown.
class ShowWatcher : public QObject {
public:
  ShowWatcher(StatusView* view, QObject* parent) : QObject(parent), view_(view) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) view_->setUpdateFlag(true);
    // Returning false lets the show event still reach the page.
    return false;
  }

private:
  StatusView* view_;
};
} // namespace

StatusView* installStatusView(QWidget* page13, model::DataModule& dm,
                              const TabRegistrar& registerTab) {
  auto* layout = page13->layout();
  // A page without a layout gets a margin-less vertical one.
  if (!layout) {
    layout = new QVBoxLayout(page13);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  auto* view = new StatusView(page13);
  layout->addWidget(view);
  view->setDataSource_Ingressi(&dm[model::Ds::Ingressi]);
  view->setDataSource_Uscite(&dm[model::Ds::Uscite]);
  view->setDataSource_RadioDevice800(&dm[model::Ds::DeviceRadio800]);
  // The watcher is a child of the view but filters the page's events, so it reacts each time page
  // 13 is shown.
  page13->installEventFilter(new ShowWatcher(view, view));
  // The registrar is optional; when given, it receives the hidden 433 MHz tab under "tab:433Mhz".
  if (registerTab) registerTab(QStringLiteral("tab:433Mhz"), view->pageControl(), view->page433());
  return view;
}

} // namespace velmora::gui::status
