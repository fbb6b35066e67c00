// The status view over a real installation, fed by real status reads from the simulated panel
// through the exchange: indicators, bars, 868 MHz grids and names, hover messages, the page
// wiring and the demonstration status.
#include "app/status_screenshots.h"
#include "gui/status/status_view.h"

#include "link/exchange.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model_check.h"
#include "programming/dispatcher.h"
#include "programming/panel_image.h"
#include "sim/demo_status.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace velmora;
using namespace velmora::app;
using namespace velmora::gui;
using namespace velmora::gui::status;
using model::Ds;

namespace {

// The exact colours the percent bars paint, compared pixel for pixel: kFill for the filled part
// and kTrack for the rest of the track. A change to either drawing colour breaks the bar checks in
// every test below that samples them.
const QColor kFill(132, 193, 255);
const QColor kTrack(235, 235, 235);

// An installation, a simulated panel and the view on a page, as the main window holds it.
struct Bench {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  sim::PanelSim panel;
  // simLink is built from panel, so panel must stay declared above it.
  sim::SimLink simLink{panel};
  link::Exchange exchange;
  programming::PanelImage image;
  // Held by pointer so that the dispatcher can be made in the constructor body, after the exchange
  // has its link.
  std::unique_ptr<programming::Dispatcher> dispatcher;
  QWidget page;
  StatusView* view = nullptr;
  // One checker per 868 MHz grid model, in the order Remotes, Sirens, Devices, Keypads, kept alive
  // as long as the bench.
  std::vector<std::unique_ptr<velmora::test::ModelCheck>> gridChecks; // the 868 MHz grids' models

  // Rules go in before the data set is added, and the system is selected for the same model. The
  // view is installed on page and becomes the dispatcher's status sink, so every status read lands
  // in it. The page is sized, shown and its events processed before any pixel is read, so the
  // view's widgets already have their geometry.
  explicit Bench(int model = 4) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, model);
    model::selectSystem(model);
    exchange.setLink(&simLink);
    dispatcher = std::make_unique<programming::Dispatcher>(dm, exchange, image);
    view = installStatusView(&page, dm);
    dispatcher->setStatusSink(view);
    for (Radio868 g : {Radio868::Remotes, Radio868::Sirens, Radio868::Devices, Radio868::Keypads})
      gridChecks.push_back(std::make_unique<velmora::test::ModelCheck>(view->grid868(g)->model()));
    page.resize(1340, 700);
    page.show();
    QApplication::processEvents();
  }
  // Writes the status image (448 bytes) into the panel.
  void setStatus(const QByteArray& image) {
    // Page p takes bytes p*64 to p*64+63 of the image and writes them into block 1. Seven pages
    // therefore need the full 448 bytes, and a shorter image slices out of range.
    for (int p = 0; p < programming::kStatusPages; ++p)
      panel.setPage(1, p, QByteArrayView(image).sliced(p * 64, 64));
  }
  // Reads the same pages back in order, so a caller can change single bytes and hand the result
  // back to setStatus.
  QByteArray status() const {
    QByteArray b;
    for (int p = 0; p < programming::kStatusPages; ++p) b += panel.page(1, p);
    return b;
  }
  // One live status read, all seven pages.
  void read() {
    // A failed ASSERT here returns from read only, not from the calling test, though the failure
    // is still recorded. The event pump afterwards lets the view repaint before anything grabs it.
    for (int p = 0; p < programming::kStatusPages; ++p)
      ASSERT_EQ(dispatcher->logIn(1, p, 0), programming::kDone) << p;
    QApplication::processEvents();
  }
  QImage shot() { return view->grab().toImage(); }
  QColor pixelOf(const QImage& img, QWidget* w);
  // The cell's rectangle is in grid viewport coordinates. It is mapped into the view's coordinates
  // so it can be looked up in an image from shot().
  QRect cellRect(Radio868 g, int row, int col) {
    QTableView* grid = view->grid868(g);
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    return QRect(grid->viewport()->mapTo(view, r.topLeft()), r.size());
  }
};

// A pixel of a grabbed picture at a point in widget coordinates, at any scale.
QColor pixelAt(const QImage& img, QPointF at) {
  // A grab carries the screen's device pixel ratio: at ratio 2 the widget point (10.5, 4.5) reads
  // image pixel (21, 9).
  const qreal dpr = img.devicePixelRatio();
  return img.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
}
QColor pixelAt(const QImage& img, int x, int y) {
  // Integer coordinates sample the pixel's centre, so at ratio 2 the widget pixel (10, 4) also
  // lands on image pixel (21, 9) rather than on a boundary.
  return pixelAt(img, QPointF(x + 0.5, y + 0.5));
}

// Paints one 120 by 20 bar on black, through either the view's cell painter or the free bar
// function, so the two paths can be compared image to image. Any pixel still black was not
// painted.
QImage barImage(double percent, const QString& suffix, bool viaDrawStatus) {
  QImage img(120, 20, QImage::Format_ARGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  if (viaDrawStatus)
    StatusView::drawPercentCell(p, img.rect(), percent, suffix, QApplication::font());
  else
    drawPercentBar(p, img.rect(), percent, suffix, QApplication::font());
  return img;
}

// Samples the centre of widget w, mapped into the view's coordinates.
QColor Bench::pixelOf(const QImage& img, QWidget* w) {
  return pixelAt(img, QPointF(w->mapTo(view, QPoint())) + QRectF(w->rect()).center());
}

} // namespace

// Starts from the panel's own status, changes single bytes, writes it back and reads it once
// through the dispatcher. Offsets are page times 64 plus the byte, so 64 + 6 is page 1, byte 6,
// the entry of device 7.
TEST(StatusView, SimulatedStatusShowsExactlyWhatThePanelReports) {
  Bench b;
  QByteArray s = b.status();
  s[0] = char(1 << 4);    // input 5 open
  s[8] = char(1 << 1);    // output 2 on
  // By the expectations below, the low bits 3 give a signal of 75, and with no higher bits set the
  // battery reads 0.
  s[58] = char(0x08 | 3); // mains failure, signal 75 %
  s[64 + 6] = char(0x81); // 433 MHz device 7: tamper and contact 1
  s[64 + 9] = char(0xFF); // device 10 absent
  // The checks on device 7 below expect this byte to show as battery 50 % and signal 90 %.
  s[128 + 6] = char(0x94);
  s[216 + 3] = char(0x40); // 868 MHz device 4: supervision lost ...
  s[344 + 3] = char(0x52); // ... battery 30 %, signal 50 %
  b.setStatus(s);
  b.read();
  StatusView& v = *b.view;

  // Exactly one lamp is lit in each row: input index 4 (input 5), output index 1 (output 2), and
  // state index 3 for the mains failure.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(v.LEDInputs[size_t(i)]->value(), i == 4) << "input " << i;
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(v.LEDOutputs[size_t(i)]->value(), i == 1) << "output " << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.LEDStato[size_t(i)]->value(), i == 3) << "state " << i;
  EXPECT_EQ(v.gsmSignal(), 75);
  EXPECT_EQ(v.battery(), 0);

  EXPECT_TRUE(v.LEDRadioTamper[6]->value());
  EXPECT_FALSE(v.LEDRadioNoSup[6]->value());
  EXPECT_TRUE(v.LEDRadioIn[0][6]->value());
  EXPECT_FALSE(v.LEDRadioIn[1][6]->value());
  EXPECT_EQ(v.BARGRAFBAT[6]->value(), 50);
  EXPECT_EQ(v.LABELBAT[6]->text(), QStringLiteral("50%"));
  EXPECT_EQ(v.BARGRAFSIG[6]->value(), 90);
  EXPECT_FALSE(v.LEDRadioTamper[9]->value());
  // Device 10's all-ones byte lights none of its five contact lamps and no tamper, so an absent
  // device shows nothing.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(v.LEDRadioIn[size_t(i)][9]->value());

  const Group868View& dev = v.group868(Radio868::Devices);
  // Of 64 devices by 7 flags, only device index 3 (device 4) has flag 1 on, and only that device
  // has battery 30.
  for (int d = 0; d < 64; ++d) {
    EXPECT_EQ(dev.battery[size_t(d)] == 30, d == 3) << "device " << d;
    for (int f = 0; f < 7; ++f)
      EXPECT_EQ(dev.flags[size_t(d)][size_t(f)],
                d == 3 && f == 1 ? programming::kFlagOn : programming::kFlagOff)
          << d << "/" << f;
  }
  EXPECT_EQ(dev.signal[3], 50);
  EXPECT_TRUE(v.upDateFlag()) << "the read sets the update flag";

  // The rendered view: one pixel per indicator.
  const QImage img = b.shot();
  // An unlit lamp is painted in the palette's HighlightedText colour. Lit inputs and failure
  // states are red, a lit output is yellow and a normal state is green.
  const QColor off = QApplication::palette().color(QPalette::HighlightedText);
  EXPECT_EQ(b.pixelOf(img, v.LEDInputs[4]), QColor(255, 0, 0));
  EXPECT_EQ(b.pixelOf(img, v.LEDInputs[3]), off);
  EXPECT_EQ(b.pixelOf(img, v.LEDOutputs[1]), QColor(255, 255, 0));
  EXPECT_EQ(b.pixelOf(img, v.LEDOutputs[0]), off);
  EXPECT_EQ(b.pixelOf(img, v.LEDStato[3]), QColor(255, 0, 0));
  EXPECT_EQ(b.pixelOf(img, v.LEDStato[0]), QColor(0, 255, 0));
  // Device 4's battery bar: filled to 30 % of its inner width, the track after it; the
  // supervision flag lit, the tamper flag not.
  const QRect bar = b.cellRect(Radio868::Devices, 3, 6).adjusted(1, 1, -1, -1);
  // Column 6 is the battery bar, taken one pixel inside the cell. At an inner width of 118, the
  // fill ends at left + lround(35.4) = left + 35. The samples sit 3 pixels either side of that
  // end, clear of its edge.
  const int fillEnd = bar.left() + int(std::lround(bar.width() * 0.3));
  EXPECT_EQ(pixelAt(img, bar.left() + 4, bar.bottom() - 2), kFill);
  EXPECT_EQ(pixelAt(img, fillEnd - 3, bar.bottom() - 2), kFill);
  EXPECT_EQ(pixelAt(img, fillEnd + 3, bar.bottom() - 2), kTrack);
  const QRect other = b.cellRect(Radio868::Devices, 2, 6).adjusted(1, 1, -1, -1);
  EXPECT_EQ(pixelAt(img, other.left() + int(other.width() * 0.2), other.bottom() - 2), kTrack)
      << "a device at 10 % has no fill at 20 %";
  // Column 2 of row 3 is the lit supervision flag, red at its centre; column 1, the tamper flag,
  // is not red.
  EXPECT_EQ(pixelAt(img, QRectF(b.cellRect(Radio868::Devices, 3, 2)).center()), QColor(255, 0, 0));
  EXPECT_NE(pixelAt(img, QRectF(b.cellRect(Radio868::Devices, 3, 1)).center()), QColor(255, 0, 0));

  // The 433 MHz page (shown for the check): device 7's tamper lamp in its colour.
  v.pageControl()->setTabVisible(0, true);
  v.pageControl()->setCurrentIndex(0);
  QApplication::processEvents();
  const QImage radio = b.shot();
  EXPECT_EQ(b.pixelOf(radio, v.LEDRadioTamper[6]), QColor(253, 223, 15));
  EXPECT_EQ(b.pixelOf(radio, v.LEDRadioIn[0][6]), QColor(253, 223, 15));
  EXPECT_EQ(b.pixelOf(radio, v.LEDRadioNoSup[6]), off);
  v.pageControl()->setCurrentIndex(1);

  // The next read with the door closed and the mains back switches them off again.
  s[0] = 0;
  s[58] = 0;
  b.setStatus(s);
  b.read();
  EXPECT_FALSE(v.LEDInputs[4]->value());
  EXPECT_FALSE(v.LEDStato[3]->value());
  EXPECT_EQ(b.pixelOf(b.shot(), v.LEDInputs[4]), off);
}

// The texts come from status bytes: the operator name from offset 11 and the credit from offset
// 44, shown with " €" appended. By the expectations, 0x30 in byte 58 gives battery 60 and the low
// bits 2 give signal 50.
TEST(StatusView, StatusGroupTextsAndCaptions) {
  Bench b;
  QByteArray s = b.status();
  const QByteArray op = "OPERATORE PROVA";
  s.replace(11, op.size(), op);
  s.replace(44, 5, "10.00");
  s[58] = char(0x30 | 2); // battery 60 %, signal 50 %
  b.setStatus(s);
  b.read();
  EXPECT_EQ(b.view->Label_NomeOperatore->text(), QStringLiteral("OPERATORE PROVA"));
  EXPECT_EQ(b.view->Label_Credito->text(), QStringLiteral("10.00 €"));
  EXPECT_EQ(b.view->gsmSignal(), 50);
  EXPECT_EQ(b.view->battery(), 60);
  QStringList captions;
  // Collects every label in the view, visible or not, so each caption is found wherever it sits.
  for (QLabel* l : b.view->findChildren<QLabel*>()) captions << l->text();
  for (const char* c : {"TAMPER CENTRALE", "TAMPER LINEA", "TAMPER PERIFERICA", "MANCANZA 220Vac",
                        "Operatore:", "Credito:", "Segnale GSM:"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
  // The grids' headers and the 433 MHz legends.
  auto header = [&](Radio868 g, int c) {
    return b.view->grid868(g)->model()->headerData(c, Qt::Horizontal).toString();
  };
  EXPECT_EQ(header(Radio868::Devices, 0), QStringLiteral("SENSORI"));
  EXPECT_EQ(header(Radio868::Devices, 5), QStringLiteral("C3"));
  EXPECT_EQ(header(Radio868::Sirens, 0), QStringLiteral("SIRENE"));
  EXPECT_EQ(header(Radio868::Remotes, 0), QStringLiteral("TELECOMANDI"));
  EXPECT_EQ(b.view->grid868(Radio868::Remotes)->model()->columnCount(), 3);
  EXPECT_EQ(header(Radio868::Keypads, 0), QStringLiteral("TASTIERE RADIO"));
  EXPECT_EQ(b.view->grid868(Radio868::Keypads)->model()->rowCount(), 8);
  EXPECT_EQ(b.view->LABELSIG[0]->text(), QStringLiteral("--")) << "no device 1: no levels";
  QTableWidget* radio = b.view->radioGrid();
  // The 433 MHz grid is a header row over 16 device rows, in four blocks of ten columns with
  // legends in columns 1 to 9 of each block. Column 39 is therefore the last block's SIG, and cell
  // (16, 30) holds device 3 × 16 + 16 = 64.
  EXPECT_EQ(radio->columnCount(), 40);
  EXPECT_EQ(radio->rowCount(), 17);
  const struct {
    int col;
    const char* legend;
  } legends[] = {{1, " T"}, {2, " S"}, {3, "C1"}, {7, "C5"}, {8, "BAT"}, {9, "SIG"}, {39, "SIG"}};
  for (const auto& c : legends)
    EXPECT_EQ(radio->item(0, c.col)->text(), QString::fromLatin1(c.legend)) << c.col;
  EXPECT_EQ(radio->item(16, 30)->text(), QStringLiteral("D.64")) << "device 64 in the last block";
  // The label objects exist but stay hidden; their captions follow the numbering.
  EXPECT_EQ(b.view->TextInputs[63]->text(), QStringLiteral("IN 64"));
  EXPECT_FALSE(b.view->TextInputs[0]->isVisible());
  EXPECT_EQ(b.view->TextRadio[15]->text(), QStringLiteral("D.16"));
  EXPECT_FALSE(b.view->TextRadio[0]->isVisible());
  EXPECT_EQ(b.view->TextOutputs[16]->text(), QStringLiteral("OUT 17"));
}

// The view's cell painter builds its text from the percent with one decimal, a comma and the given
// suffix. So 75 with "%" paints exactly as "75,0 %" does through the bar function.
TEST(StatusView, PercentBars) {
  // 0 %: an empty track and the text "0,0 %".
  const QImage zero = barImage(0, QStringLiteral("%"), true);
  EXPECT_EQ(zero, barImage(0, QStringLiteral("0,0 %"), false));
  EXPECT_NE(zero, barImage(0, QStringLiteral("0.0"), false)) << "the text is drawn";
  // At 0 % no pixel anywhere carries the fill colour.
  for (int y = 0; y < zero.height(); ++y)
    for (int x = 0; x < zero.width(); ++x) ASSERT_NE(zero.pixelColor(x, y), kFill) << x << "," << y;
  EXPECT_EQ(zero.pixelColor(4, 17), kTrack);

  EXPECT_EQ(barImage(75, QStringLiteral("%"), true), barImage(75, QStringLiteral("75,0 %"), false));
  const struct {
    double percent;
    int fillEnd; // inner width 118 from x = 1
  } cases[] = {{30, 1 + 35}, {50, 1 + 59}, {100, 1 + 118}};
  for (const auto& c : cases) {
    const QImage img = barImage(c.percent, QString(), false);
    EXPECT_EQ(img.pixelColor(c.fillEnd - 2, 16), kFill) << c.percent;
    // A full bar has no track after its end, so only the fill side is checked.
    if (c.percent < 100) {
      EXPECT_EQ(img.pixelColor(c.fillEnd + 2, 16), kTrack) << c.percent;
    }
  }
}

TEST(StatusView, DeviceNamesFollowTheFixedOrderAndShortTablesLeaveNumbers) {
  Bench b;
  // The names come from DeviceRadio800's 120 records. Each is set to "R" plus its record number,
  // except record 2, which is left blank.
  engine::DataSet& t = b.dm[Ds::DeviceRadio800];
  const int nameField = t.fieldIndex(u"_Nome");
  ASSERT_EQ(t.recordCount(), 120);
  for (t.first(); !t.eof(); t.next()) {
    t.edit();
    t.setString(nameField, t.recNo() == 2 ? QString() : QStringLiteral("R%1").arg(t.recNo()));
    t.post();
  }
  b.view->setUpdateFlag(true);
  const StatusView& v = *b.view;
  auto name = [&](Radio868 g, int i) { return v.group868(g).names[i]; };
  // The records fill two halves of 60 in a fixed order: 20 remotes, 4 sirens, 32 devices, 4
  // keypads. Records 1 to 20 are remotes 0 to 19 and 25 to 56 are devices 0 to 31. The second half
  // continues each group, so record 61 is remote 20, 84 is siren 7, 85 is device 32 and 120 is
  // keypad 7.
  const struct {
    Radio868 g;
    int entry;
    const char* name;
  } full[] = {{Radio868::Remotes, 0, "R1"},   {Radio868::Remotes, 19, "R20"},
              {Radio868::Sirens, 0, "R21"},   {Radio868::Devices, 0, "R25"},
              {Radio868::Devices, 31, "R56"}, {Radio868::Keypads, 3, "R60"},
              {Radio868::Remotes, 20, "R61"}, {Radio868::Sirens, 7, "R84"},
              {Radio868::Devices, 32, "R85"}, {Radio868::Keypads, 7, "R120"}};
  for (const auto& c : full) EXPECT_EQ(name(c.g, c.entry), QString::fromLatin1(c.name));
  EXPECT_EQ(name(Radio868::Remotes, 1), QStringLiteral("--2")) << "a blank name keeps the number";
  // The grid shows the name in row 3's first cell (entry 3).
  EXPECT_EQ(v.grid868(Radio868::Devices)->model()->index(3, 0).data().toString(),
            QStringLiteral("R28"));

  // A table of 30 records: the rest go back to "--" + number, also after the full table.
  t.last();
  // Device records are removed from the end until 30 remain, with the Scenary table emptied before
  // each removal.
  while (t.recordCount() > 30) {
    b.dm[Ds::Scenary].deleteAll();
    t.deleteRecord();
    t.last();
  }
  // With 30 records the first half stops inside the devices: device entries 0 to 5 are records 25
  // to 30. From entry 6 on, and in every later group, there is no record, so the name falls back
  // to "--" plus the entry number counted from 1.
  b.view->setUpdateFlag(false);
  EXPECT_EQ(name(Radio868::Devices, 5), QStringLiteral("R30")) << "false does nothing";
  b.view->setUpdateFlag(true);
  EXPECT_EQ(name(Radio868::Devices, 5), QStringLiteral("R30"));
  EXPECT_EQ(name(Radio868::Devices, 6), QStringLiteral("--7"));
  EXPECT_EQ(name(Radio868::Keypads, 0), QStringLiteral("--1"));
  EXPECT_EQ(name(Radio868::Remotes, 20), QStringLiteral("--21"));
  EXPECT_EQ(name(Radio868::Devices, 63), QStringLiteral("--64"));

  // Refreshing does not move the cursor the rest of the program sees.
  t.setRecNo(4);
  b.view->setUpdateFlag(true);
  EXPECT_EQ(t.recNo(), 4);
}

TEST(StatusView, HoverShowsTheMessagesForTwoSeconds) {
  // Model 1 has 8 outputs, which the output-10 check at the end relies on.
  Bench b(1); // 8 outputs
  engine::DataSet& in = b.dm[Ds::Ingressi];
  // Input record 5 gets four message words. The cursor is then left on record 1, so it can be seen
  // that the hover's read of the messages does not move it.
  in.setRecNo(5);
  in.edit();
  const char* msgs[] = {"_Msg1", "_Msg2", "_Msg3", "_Msg4"};
  const char* words[] = {"PORTA", "INGRESSO", "PIANO", "TERRA"};
  for (int i = 0; i < 4; ++i)
    in.setString(in.fieldIndex(QString::fromLatin1(msgs[i])), QString::fromLatin1(words[i]));
  in.post();
  in.setRecNo(1);

  // Sends an enter event straight to the lamp, so no real pointer movement is needed offscreen.
  auto enter = [](Led* led) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), led->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(led, &e);
  };
  QLabel* label = b.view->hoverLabel();
  // Input lamp index 4 belongs to record 5, whose four messages are joined with single spaces.
  enter(b.view->LEDInputs[4]);
  ASSERT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("PORTA INGRESSO PIANO TERRA"));
  EXPECT_EQ(b.view->hoverTimer().interval(), 2000);
  EXPECT_TRUE(b.view->hoverTimer().isActive());
  EXPECT_TRUE(b.view->hoverTimer().isSingleShot());
  EXPECT_EQ(in.recNo(), 1) << "reading the messages leaves the cursor alone";
  const QRect ledRect(b.view->LEDInputs[4]->mapTo(b.view, QPoint()), b.view->LEDInputs[4]->size());
  // The label is placed below and to the right of the lamp's top-left corner, and clamped inside
  // the view.
  EXPECT_GT(label->x(), ledRect.left());
  EXPECT_GT(label->y(), ledRect.top());
  EXPECT_TRUE(b.view->rect().contains(label->geometry())) << "kept inside the view";
  // Waits up to 3 s for the single-shot 2 s timer to hide the label.
  QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 3000);
  EXPECT_FALSE(b.view->hoverTimer().isActive());

  // Output 10 has no record on an 8-output panel: nothing is shown.
  enter(b.view->LEDOutputs[9]);
  EXPECT_FALSE(label->isVisible());
  // Output index 0 has a record, so the label shows again right after the entry that showed
  // nothing.
  enter(b.view->LEDOutputs[0]);
  EXPECT_TRUE(label->isVisible());
}

// The view is installed on the second page of an outer tab widget, with a callback that receives
// each registration by name. This lets the 433 MHz page's name and widget be checked.
TEST(StatusView, PageWiringTabsAndRegistration) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 4);
  QTabWidget pages;
  auto* other = new QWidget;
  auto* page13 = new QWidget;
  pages.addTab(other, QStringLiteral("ALTRO"));
  pages.addTab(page13, QStringLiteral("TEST"));
  QString registered;
  QWidget* registeredPage = nullptr;
  StatusView* view = installStatusView(page13, dm, [&](const QString& n, QTabWidget*, QWidget* p) {
    registered = n;
    registeredPage = p;
  });
  EXPECT_EQ(view->objectName(), QStringLiteral("Pannello1141"));
  EXPECT_EQ(registered, QStringLiteral("tab:433Mhz"));
  EXPECT_EQ(registeredPage, view->page433());
  EXPECT_FALSE(view->pageControl()->isTabVisible(0)) << "the 433 MHz page starts hidden";
  EXPECT_EQ(view->pageControl()->currentWidget(), view->page868());
  EXPECT_EQ(view->pageControl()->tabText(1), QStringLiteral("868Mhz"));
  pages.resize(1340, 700);
  pages.show();
  QApplication::processEvents();

  // Showing page 13 sets the update flag, which refreshes the names.
  engine::DataSet& t = dm[Ds::DeviceRadio800];
  t.first();
  t.edit();
  t.setString(t.fieldIndex(u"_Nome"), QStringLiteral("TELECOMANDO UNO"));
  t.post();
  EXPECT_NE(view->group868(Radio868::Remotes).names[0], QStringLiteral("TELECOMANDO UNO"));
  pages.setCurrentWidget(page13);
  QApplication::processEvents();
  EXPECT_TRUE(view->upDateFlag());
  EXPECT_EQ(view->group868(Radio868::Remotes).names[0], QStringLiteral("TELECOMANDO UNO"));

  // The active page's tab is highlighted, the others not.
  QTabBar* bar = view->pageControl()->tabBar();
  const QPalette pal = QApplication::palette();
  // Tab text colours follow the current index: Highlight for the current tab and WindowText for
  // the rest. Tab 0 is made visible first so that it can become current.
  view->pageControl()->setTabVisible(0, true);
  view->pageControl()->setCurrentIndex(0);
  EXPECT_EQ(bar->tabTextColor(0), pal.color(QPalette::Highlight));
  EXPECT_EQ(bar->tabTextColor(1), pal.color(QPalette::WindowText));
  view->pageControl()->setCurrentIndex(1);
  EXPECT_EQ(bar->tabTextColor(1), pal.color(QPalette::Highlight));
  EXPECT_EQ(bar->tabTextColor(0), pal.color(QPalette::WindowText));

  // Nothing is cut off at a site laptop's size: the inputs and outputs grids show every row.
  for (QTableView* grid : {static_cast<QTableView*>(view->inputsGrid()),
                           static_cast<QTableView*>(view->outputsGrid())}) {
    // The last row's rectangle must lie inside the viewport at the 1340 by 700 size the pages were
    // given.
    const QModelIndex last = grid->model()->index(grid->model()->rowCount() - 1, 0);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last)))
        << grid->objectName().toStdString();
  }
}

TEST(StatusView, DemoStatusChangesFromReadToRead) {
  Bench b;
  sim::DemoStatusAnimator animator(b.panel);
  const int dev = sim::DemoStatusAnimator::kDrainingDevice;
  std::vector<int> battery;
  std::set<int> openInputs;
  // Eight animator steps, each followed by a read, record the battery of device kDrainingDevice
  // and every input lamp seen lit.
  for (int n = 0; n < 8; ++n) {
    animator.step();
    b.read();
    battery.push_back(b.view->group868(Radio868::Devices).battery[size_t(dev)]);
    for (int i = 0; i < 64; ++i)
      if (b.view->LEDInputs[size_t(i)]->value()) openInputs.insert(i);
  }
  EXPECT_GT(openInputs.size(), 4u) << "inputs open and close";
  EXPECT_EQ(battery.front(), 100);
  EXPECT_LT(battery.back(), battery.front()) << "the battery runs down";
  // The eighth step is step 7 counting from 0, so the last battery reading is that step's draining
  // level plus one, times ten.
  EXPECT_EQ(battery.back(), (sim::DemoStatusAnimator::drainingLevel(7) + 1) * 10);
  // Page 0's bytes 50 to 53 hold the version text, which the animation leaves alone.
  EXPECT_EQ(b.panel.page(1, 0).mid(50, 4), QByteArray("2.10")) << "versions untouched";

  // Started, it goes on by itself.
  const int before = animator.steps();
  // With a 10 ms period, the wait allows for at least three steps on the animator's own timer
  // before stopping it.
  animator.start(10);
  QTRY_VERIFY(animator.steps() >= before + 3);
  animator.stop();

  // Driven by the reads: a new picture when a read begins and the period has passed, none in
  // the middle of a read; the request lines still reach the log.
  QStringList lines;
  // With period 0, each read that begins steps the picture once. The logger receives one line per
  // page, kStatusPages lines in all.
  animator.advanceOnReads(0, [&lines](const QString& l) { lines << l; });
  const int atRead = animator.steps();
  b.read();
  EXPECT_EQ(animator.steps(), atRead + 1);
  EXPECT_EQ(lines.size(), programming::kStatusPages);
  // A 60 s period has not passed since the last step, so the next read leaves the picture as it
  // is.
  animator.advanceOnReads(60000);
  b.read();
  EXPECT_EQ(animator.steps(), atRead + 1) << "the period has not passed";
}

TEST(StatusView, ScreenshotsAtBothScales) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 4);
  QTemporaryDir tmp;
  // The VELMORA_STATUS_SHOTS environment variable keeps the pictures in a chosen folder; otherwise
  // they go to a temporary folder that is removed with tmp.
  const QString dir = qEnvironmentVariableIsSet("VELMORA_STATUS_SHOTS")
                          ? qEnvironmentVariable("VELMORA_STATUS_SHOTS")
                          : tmp.path();
  QStringList written;
  ASSERT_TRUE(saveStatusScreenshots(dir, dm, nullptr, &written));
  ASSERT_EQ(written.size(), 4);
  const QImage one(QDir(dir).filePath(QStringLiteral("status_868.png")));
  const QImage two(QDir(dir).filePath(QStringLiteral("status_868@2x.png")));
  ASSERT_FALSE(one.isNull());
  // The 868 MHz picture at scale 2 is exactly twice the scale-1 picture in each dimension.
  EXPECT_EQ(two.size(), one.size() * 2);
}
