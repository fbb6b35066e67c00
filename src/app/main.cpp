// velmora: the installer's desktop program.
//   velmora                  settings and working files in the program's folder
//   velmora --demo           a throw-away folder with a catalogue of every model and the
//                            simulated panel in the connection list
//   velmora --folder DIR     settings and working files in DIR (support and tests)
//   velmora --screenshots DIR  every window rendered into PNG files, then exit
#include "screenshots.h"

#include "gui/common/version.h"
#include "gui/common/widget_prompter.h"
#include "model/settings.h"
#include "program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

using namespace velmora;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(gui::kApplicationTitle));
  QApplication::setApplicationVersion(gui::versionText());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // The toolkit's own texts (message box buttons, file dialogs) in Italian, like the rest.
  QTranslator toolkitTexts;
  if (toolkitTexts.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkitTexts);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Velmora: programmazione centrali"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption demo(QStringLiteral("demo"),
                                QStringLiteral("Demo mode: a temporary catalogue of every model "
                                               "and the simulated panel."));
  const QCommandLineOption folder(QStringLiteral("folder"),
                                  QStringLiteral("Keep settings and working files in <dir>."),
                                  QStringLiteral("dir"));
  const QCommandLineOption shots(QStringLiteral("screenshots"),
                                 QStringLiteral("Render every window into PNG files in <dir>."),
                                 QStringLiteral("dir"));
  parser.addOptions({demo, folder, shots});
  parser.process(app);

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
  if (parser.isSet(folder)) {
    options.folder = parser.value(folder);
  } else if (!options.demo) {
    QString notice; // where the settings live, when the program's folder cannot hold them
    options.folder = model::settingsFolder(QCoreApplication::applicationDirPath(), &notice);
    if (!notice.isEmpty()) prompter.information(notice);
  }
  app::Program program(options, prompter);
  QObject::connect(&program, &app::Program::finished, &app,
                   [](int code) { QCoreApplication::exit(code); });
  QString error;
  if (!program.start(&error)) {
    QTextStream(stderr) << "velmora: cannot prepare the demo folder: " << error << "\n";
    return 1;
  }
  return app.exec();
}
