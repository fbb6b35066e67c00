// The status view of the main window's "TEST" page: panel faults, cellular module and battery,
// the 64 inputs, the 17 outputs and every 433 MHz and 868 MHz radio device, as the last status
// read left them.
#pragma once

#include "gui/common/led.h"

#include "model/datamodule.h"
#include "programming/live_status.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractTableModel;
class QProgressBar;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace velmora::gui::status {

// One 868 MHz group: the flag records the status read writes, battery and signal percentages
// (kNoReading until the device reports) and the names shown in its grid.
struct Group868View {
  int count = 0;
  std::vector<programming::Flags868> flags;
  std::vector<int> battery, signal;
  QStringList names;
};

// Which 868 MHz group and entry a record (1-based) of the 868 MHz device table names, or
// {nullptr, -1} past record 120.
enum class Radio868 { Remotes, Sirens, Devices, Keypads };
struct DeviceSlot {
  Radio868 group;
  int entry;
};
bool deviceSlot(int record, DeviceSlot* slot);

// The battery and signal percentages of a device that reported nothing.
inline constexpr int kNoReading = -1;
// The text over a level bar: "80.0 %", or "--" for kNoReading.
QString levelText(int percent);

// Draws a percentage bar into `cell`: a light rounded track, the filled part in blue, and
// `text` centred over it in `font` sized to the cell.
void drawPercentBar(QPainter& p, const QRect& cell, double percent, const QString& text,
                    const QFont& font);

class StatusView : public QWidget, public programming::StatusSink {
  Q_OBJECT
  Q_PROPERTY(bool UpDateFlag READ upDateFlag WRITE setUpdateFlag)

public:
  explicit StatusView(QWidget* parent = nullptr);
  ~StatusView() override;

  // The tables names and messages come from; nullptr: none.
  void setDataSource_Ingressi(engine::DataSet* ds) { ingressi_ = ds; }
  void setDataSource_Uscite(engine::DataSet* ds) { uscite_ = ds; }
  void setDataSource_RadioDevice800(engine::DataSet* ds) { radio800_ = ds; }

  bool upDateFlag() const { return FUpDateFlag; }
  // True: takes the 868 MHz names from the device table and repaints the four 868 MHz grids.
  void setUpdateFlag(bool on);

  // Shows a decoded status image.
  void statusDecoded(const programming::PanelStatus& status) override;

  // Draws one percentage bar with the text "<percent with one decimal> <suffix>".
  static void drawPercentCell(QPainter& p, const QRect& cell, double percent, const QString& suffix,
                              const QFont& font);

  // The parts tests and the integrator reach.
  QTabWidget* pageControl() const { return pageControl_; }
  QWidget* page433() const { return page433_; }
  QWidget* page868() const { return page868_; }
  QTableWidget* inputsGrid() const { return inputsGrid_; }
  QTableWidget* outputsGrid() const { return outputsGrid_; }
  QTableWidget* radioGrid() const { return radioGrid_; }
  QTableView* grid868(Radio868 g) const { return grids868_[size_t(g)]; }
  QLabel* hoverLabel() const { return LLabel; }
  const QTimer& hoverTimer() const { return Timer2; }
  const Group868View& group868(Radio868 g) const { return groups_[size_t(g)]; }
  int gsmSignal() const { return gsmSignal_; }
  int battery() const { return battery_; }

  std::array<Led*, 64> LEDInputs{};
  std::array<Led*, 17> LEDOutputs{};
  std::array<QLabel*, 64> TextInputs{};
  std::array<QLabel*, 17> TextOutputs{};
  std::array<QLabel*, 64> TextRadio{};
  std::array<Led*, 64> LEDRadioTamper{}, LEDRadioNoSup{};
  std::array<std::array<Led*, 64>, 5> LEDRadioIn{}; // inputs 1..5
  std::array<QProgressBar*, 64> BARGRAFBAT{}, BARGRAFSIG{};
  std::array<QLabel*, 64> LABELBAT{}, LABELSIG{};
  std::array<Led*, 4> LEDStato{};
  QLabel* Label_NomeOperatore = nullptr;
  QLabel* Label_Credito = nullptr;
  QWidget* Image_GSM_SIGNAL = nullptr;
  QWidget* Image_BATTERY = nullptr;

private:
  void buildStatusGroup(QWidget* host);
  QWidget* buildInputs();
  QWidget* buildOutputs();
  QWidget* buildRadio433();
  QWidget* buildRadio868();
  void initialise868();
  void refreshNames();
  void repaint868();
  void showMessages(Led* led, engine::DataSet* table, QWidget* grid);
  void highlightActiveTab();

  bool FUpDateFlag = false;
  engine::DataSet* ingressi_ = nullptr;
  engine::DataSet* uscite_ = nullptr;
  engine::DataSet* radio800_ = nullptr;
  QTabWidget* pageControl_ = nullptr;
  QWidget* page433_ = nullptr;
  QWidget* page868_ = nullptr;
  QTableWidget* inputsGrid_ = nullptr;
  QTableWidget* outputsGrid_ = nullptr;
  QTableWidget* radioGrid_ = nullptr;
  std::array<QTableView*, 4> grids868_{};
  std::array<QAbstractTableModel*, 4> models868_{};
  std::array<Group868View, 4> groups_;
  int gsmSignal_ = 0;
  int battery_ = 0;
  QLabel* LLabel = nullptr;
  QTimer Timer2;
  int TagLed = -1;
};

// Puts the status view into the main window's page 13 (filling it) over the tables of `dm`.
// `registerTab` (when set) receives the view profile's name of the 433 MHz tab with its page
// control and page, so the profile can show or hide it per panel model.
using TabRegistrar = std::function<void(const QString& name, QTabWidget* tabs, QWidget* page)>;
StatusView* installStatusView(QWidget* page13, model::DataModule& dm,
                              const TabRegistrar& registerTab = {});

} // namespace velmora::gui::status
