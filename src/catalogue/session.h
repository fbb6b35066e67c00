// One run of the program after the password: opens the working catalogue (holding its lock),
// creates the windows, leaves the installer in the catalogue, and ends through the exit
// routine (settings, then the catalogue) when the main window closes.
#pragma once

#include "model/catalogue.h"
#include "model/catalogue_lock.h"
#include "model/datamodule.h"
#include "model/prompter.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace velmora::editor {
class MainWindow;
}

namespace velmora::catalogue {

class CatalogueWindow;
class ModelPicker;

inline constexpr int kDefaultConnectionTimeout = 180;

class Session : public QObject {
  Q_OBJECT
public:
  // folder: where the settings file and working files live.
  Session(QString folder, model::Prompter& prompter, QObject* parent = nullptr);
  ~Session() override;

  // Opens the working catalogue and creates and shows the windows. False when the program
  // cannot go on (catalogue in use by another program, no working file can be written); the
  // person has been told why.
  bool start();

  // The connection time-out the exit routine stores; 180 until a connection dialog gives one.
  std::function<int()> connectionTimeout;

  // Writes the working path, the main window's placement and the connection time-out to the
  // settings file, then posts pending edits and saves the catalogue. False when the save failed
  // (the person has been told; the previous file is whole).
  bool exitRoutine();

  const QString& folder() const { return folder_; }
  QString settingsPath() const;
  model::DataModule& dm() { return dm_; }
  model::Catalogue& catalogue() { return *catalogue_; }
  model::CatalogueLock* lock() { return lock_.get(); }
  editor::MainWindow* mainWindow() const { return main_.get(); }
  CatalogueWindow* catalogueWindow() const { return catalogueWindow_.get(); }
  ModelPicker* picker() const { return picker_.get(); }

signals:
  // The run is over (exit routine done): the program ends with this code.
  void finished(int exitCode);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Takes the lock of `path`; tells the person and returns false when another program holds it.
  bool lockCatalogue(const QString& path);
  bool adoptImport(const QString& chosen);

  QString folder_;
  model::Prompter& prompter_;
  model::DataModule dm_;
  std::unique_ptr<model::Catalogue> catalogue_;
  std::unique_ptr<model::CatalogueLock> lock_;
  std::unique_ptr<editor::MainWindow> main_;
  std::unique_ptr<ModelPicker> picker_;
  std::unique_ptr<CatalogueWindow> catalogueWindow_;
  bool exiting_ = false;
};

// What the person is told when another program holds the catalogue's lock: the file, and the
// program and process that hold it.
QString catalogueInUseText(const QString& path);

} // namespace velmora::catalogue
