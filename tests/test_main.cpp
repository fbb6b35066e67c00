// Test entry: every test program runs inside a QCoreApplication (a QApplication for the window
// tests) so that sockets, timers, serial ports and widgets behave as in the product.
#ifdef VELMORA_TEST_GUI
#include <QApplication>
#elif defined(VELMORA_TEST_DRAWING)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif
#include "model/language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// VELMORA_TEST_SCREEN=WxH or WxH@S: the offscreen platform gets one screen of W by H pixels,
// shown at scale S (2 for 200 %), so that the window tests see the screen an installer has. The
// window tests run on a 1920 x 1200 desktop screen unless told otherwise (the offscreen
// platform's own is 800 x 800, smaller than any the program is used on, and the windows keep
// inside their screen). Returns the screen file written, which the platform has read once the
// application exists.
QString useTestScreen() {
  QString wanted = qEnvironmentVariable("VELMORA_TEST_SCREEN");
#ifdef VELMORA_TEST_GUI
  if (wanted.isEmpty() && qgetenv("QT_QPA_PLATFORM") == "offscreen")
    wanted = QStringLiteral("1920x1200");
#endif
  if (wanted.isEmpty()) return QString();
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)(?:@(\\d+(?:\\.\\d+)?))?$")).match(wanted);
  if (!m.hasMatch()) qFatal("VELMORA_TEST_SCREEN: WxH or WxH@scale, not %s", qPrintable(wanted));
  const QString path = QDir::temp().filePath(QStringLiteral("velmora-screen-%1-%2.json")
                                                 .arg(wanted)
                                                 .arg(QCoreApplication::applicationPid()));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(QStringLiteral("{\"screens\":[{\"name\":\"test\",\"x\":0,\"y\":0,\"width\":%1,"
                            "\"height\":%2,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                 .arg(m.captured(1), m.captured(2))
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  if (!m.captured(3).isEmpty()) qputenv("QT_SCALE_FACTOR", m.captured(3).toLatin1());
  return path;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString screenFile = useTestScreen();
#ifdef VELMORA_TEST_GUI
  QApplication app(argc, argv);
#elif defined(VELMORA_TEST_DRAWING)
  // Tests that draw documents need fonts, hence the GUI application without windows.
  QGuiApplication app(argc, argv);
#else
  QCoreApplication app(argc, argv);
#endif
  if (!screenFile.isEmpty()) QFile::remove(screenFile);
  // The programs' own translations, as the programs install them: Italian unless a test run
  // asks for another language with VELMORA_TEST_LANG.
  velmora::model::useLanguage(qEnvironmentVariable("VELMORA_TEST_LANG", QStringLiteral("it")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
