// velmora: the installer's desktop program.
//   velmora                  settings and working files in the program's folder
//   velmora --demo           a throw-away folder with a catalogue of every model and the
//                            simulated panel in the connection list
//   velmora --folder DIR     settings and working files in DIR (support and tests)
//   velmora --screenshots DIR  every window rendered into PNG files, then exit
#include "screenshots.h"

#include "catalogue/catalogue_window.h"
#include "catalogue/demo.h"
#include "catalogue/program.h"
#include "catalogue/session.h"
#include "model/settings.h"
#include "shell/simulated_panel.h"
#include "shell/version.h"
#include "shell/widget_prompter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <memory>

using namespace velmora;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(shell::kApplicationTitle));
  QApplication::setApplicationVersion(shell::versionText());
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

  catalogue::ProgramOptions options;
  QString notice; // where the settings live, when the program's folder cannot hold them
  std::unique_ptr<QTemporaryDir> demoDir;
  std::unique_ptr<catalogue::DemoPanel> demoPanel;
  if (parser.isSet(demo)) {
    demoDir = std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("velmora-demo-XXXXXX")));
    QString error;
    if (!demoDir->isValid() || !catalogue::prepareDemoFolder(demoDir->path(), &error)) {
      QTextStream(stderr) << "velmora: cannot prepare the demo folder: " << error << "\n";
      return 1;
    }
    options.folder = demoDir->path();
    options.passwordHint = catalogue::demoPasswordHint();
    demoPanel = std::make_unique<catalogue::DemoPanel>();
    shell::setSimulatedPanel(demoPanel.get());
  } else if (parser.isSet(folder)) {
    options.folder = QDir(parser.value(folder)).absolutePath();
    QDir().mkpath(options.folder);
  } else {
    options.folder = model::settingsFolder(QCoreApplication::applicationDirPath(), &notice);
  }

  shell::WidgetPrompter prompter;
  if (!notice.isEmpty()) prompter.information(notice);
  catalogue::Program program(options, prompter);
  QObject::connect(&program, &catalogue::Program::finished, &app,
                   [](int code) { QCoreApplication::exit(code); });
  if (demoPanel) {
    // The simulated panel answers as the model of the installation being edited.
    QObject::connect(&program, &catalogue::Program::sessionStarted, &program, [&] {
      QObject::connect(program.session()->catalogueWindow(),
                       &catalogue::CatalogueWindow::installationOpened, program.session(),
                       [&](int model) { demoPanel->setModel(model); });
    });
  }
  program.start();
  const int code = app.exec();
  shell::setSimulatedPanel(nullptr);
  return code;
}
