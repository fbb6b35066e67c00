// The start-up window: the program's name, version and models, and a picture of the loading
// under way. It is shown only while the program loads (the catalogue and the windows after the
// password, a demo folder before it), each step painted as it starts, since the window thread
// is busy loading until the next one; hidden once the catalogue is up.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace velmora::gui::startup {

class LoadingPicture;

class StartupWindow : public QWidget {
  Q_OBJECT
public:
  explicit StartupWindow(QWidget* parent = nullptr);

  // The steps of the loading, in order: one mark each in the picture.
  void setSteps(const QStringList& steps);
  const QStringList& steps() const;
  // Step `index` is under way (those before it are done): shown and painted at once.
  void showStep(int index);
  // The step under way (-1: none yet).
  int currentStep() const;
  QString statusText() const;
  QString versionLabelText() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* version_ = nullptr;
  QLabel* status_ = nullptr;
  LoadingPicture* picture_ = nullptr;
};

} // namespace velmora::gui::startup
