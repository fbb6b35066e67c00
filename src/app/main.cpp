// velmora: the installer's desktop program.
//   velmora                  settings and working files in the program's folder
//   velmora --demo           a throw-away folder with a catalogue of every model and the
//                            simulated panel in the connection list
//   velmora --folder DIR     settings and working files in DIR (support and tests)
//   velmora --screenshots DIR  every window rendered into PNG files, then exit
//   velmora --time-startup   leaves once the password dialog is on the screen, printing the
//                            milliseconds it took from the top of main (benchmarks)
#include "screenshots.h"

#include "gui/common/version.h"
#include "gui/common/widget_prompter.h"
#include "gui/startup/password_dialog.h"
#include "model/language.h"
#include "model/settings.h"
#include "program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

using namespace velmora;

namespace {

// Ends the program once the password dialog has been painted, saying how long that took.
class PasswordShownProbe : public QObject {
public:
  explicit PasswordShownProbe(const QElapsedTimer& since) : since_(since) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint &&
        qobject_cast<gui::startup::PasswordDialog*>(watched)) {
      done_ = true;
      const double ms = since_.nsecsElapsed() / 1e6;
      // Once the painting has reached the screen.
      QTimer::singleShot(0, qApp, [ms] {
        QTextStream(stdout) << "password dialog shown after " << QString::number(ms, 'f', 1)
                            << " ms\n";
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

private:
  const QElapsedTimer& since_;
  bool done_ = false;
};

// The value of a command-line option before the parser exists ("--name value" or "--name=value"),
// or an empty text.
QString optionValue(int argc, char** argv, const char* name) {
  const QString option = QStringLiteral("--") + QLatin1String(name);
  QString value;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(option + QLatin1Char('=')))
      value = arg.mid(option.size() + 1);
    else if (arg == option && i + 1 < argc)
      value = QString::fromLocal8Bit(argv[i + 1]);
  }
  return value;
}

bool hasOption(int argc, char** argv, const char* name) {
  const QString option = QStringLiteral("--") + QLatin1String(name);
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == option || arg.startsWith(option + QLatin1Char('='))) return true;
  }
  return false;
}

} // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(gui::kApplicationTitle));
  QApplication::setApplicationVersion(gui::versionText());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // The folder of the settings and working files; for a demo without --folder and for the
  // screenshots, a throw-away one made later, with no settings of its own.
  const bool ownFolder = !hasOption(argc, argv, "demo") && !hasOption(argc, argv, "screenshots");
  QString workFolder = optionValue(argc, argv, "folder");
  QString notice; // where the settings live, when the program's folder cannot hold them
  if (workFolder.isEmpty() && ownFolder)
    workFolder = model::settingsFolder(QCoreApplication::applicationDirPath(), &notice);
  // The language: --lang it|en, else the settings file's (Programma > Lingua), else the
  // system's (Italian unless it is English). Chosen before the first text is made, the help of
  // the options included.
  model::useLanguage(
      model::chooseLanguage(optionValue(argc, argv, "lang"), app::languageSetting(workFolder)));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("DesktopProgram", "Velmora: programmazione centrali"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption demo(
      QStringLiteral("demo"),
      QCoreApplication::translate("DesktopProgram", "Demo mode: a temporary catalogue of every "
                                                    "model and the simulated panel."));
  const QCommandLineOption folder(
      QStringLiteral("folder"),
      QCoreApplication::translate("DesktopProgram", "Keep settings and working files in <dir>."),
      QStringLiteral("dir"));
  const QCommandLineOption shots(
      QStringLiteral("screenshots"),
      QCoreApplication::translate("DesktopProgram", "Render every window into PNG files in <dir>."),
      QStringLiteral("dir"));
  const QCommandLineOption timeStartup(
      QStringLiteral("time-startup"),
      QCoreApplication::translate(
          "DesktopProgram", "Leave once the password dialog is shown, printing how long it took."));
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QCoreApplication::translate("DesktopProgram", "The language of the windows: it or en."),
      QStringLiteral("language"));
  parser.addOptions({demo, folder, shots, timeStartup, lang});
  parser.process(app);
  PasswordShownProbe probe(sinceStart);
  if (parser.isSet(timeStartup)) app.installEventFilter(&probe);

  if (parser.isSet(shots)) {
    // Pictures that do not depend on the machine's fonts.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);
    return app::renderScreenshots(parser.value(shots));
  }

  app::ProgramOptions options;
  gui::WidgetPrompter prompter;
  // --demo alone works in a throw-away folder; with --folder, in that one.
  options.demo = parser.isSet(demo);
  options.folder = parser.isSet(folder) ? parser.value(folder) : workFolder;
  if (!notice.isEmpty()) prompter.information(notice);
  app::Program program(options, prompter);
  QObject::connect(&program, &app::Program::finished, &app,
                   [](int code) { QCoreApplication::exit(code); });
  QString error;
  if (!program.start(&error)) {
    QTextStream(stderr) << QCoreApplication::translate(
                               "DesktopProgram", "velmora: cannot prepare the demo folder: %1")
                               .arg(error)
                        << "\n";
    return 1;
  }
  return app.exec();
}
