// The main window's screenshots render (VELMORA_SCREENSHOT_DIR keeps them where it says).
#include "app/editor_screenshots.h"
#include "window_rig.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::gui::editor::test {
namespace {

// Builds a model-3 installation with every prompt recorded, asks for all the main window's
// screenshots, and expects eleven files back, each loading as an image wider than 200 pixels.
TEST(MainWindowScreenshots, EveryPictureIsWritten) {
  QTemporaryDir tmp;
  // An unset or empty VELMORA_SCREENSHOT_DIR sends the pictures into the temporary directory,
  // which goes away with tmp when the test ends.
  const QString dir = qEnvironmentVariableIsEmpty("VELMORA_SCREENSHOT_DIR")
                          ? tmp.path()
                          : qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
  model::RecordingPrompter prompter;
  model::DataModule dm;
  makeInstallation(dm, prompter, 3);
  const QStringList files = saveMainWindowScreenshots(dir, dm);
  EXPECT_EQ(files.size(), 11);
  for (const QString& f : files) {
    // A file that does not load gives a null image of width 0, so the check below fails and names
    // the file.
    const QImage image(f);
    EXPECT_GT(image.width(), 200) << f.toStdString();
  }
}

} // namespace
} // namespace velmora::gui::editor::test
