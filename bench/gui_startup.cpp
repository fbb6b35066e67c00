// The desktop program from its process start to the password dialog on the screen, as the
// installer waits for it: the program itself is started with --time-startup, which makes it
// leave as soon as the dialog has been painted and print how long that took from the top of
// its main. The time measured here, from asking for the process to its end, includes loading
// the program and its libraries. With a working folder of a 300-installation catalogue, and in
// demo mode (whose throw-away folder is made before the password). Runs offscreen unless a
// display is chosen.
//
//   gui_startup [RUNS]
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

struct Stats {
  double min, median, max;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

struct Run {
  double processMs = -1; // asking for the process to its end
  double mainMs = -1;    // the top of main to the dialog painted, as the program says
};

Run runOnce(const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer t;
  t.start();
  p.start(QStringLiteral(VELMORA_PROGRAM), args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::fprintf(stderr, "velmora %s did not end well: %s\n", qPrintable(args.join(u' ')),
                 qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    p.kill();
    p.waitForFinished();
    return {};
  }
  Run r;
  r.processMs = t.nsecsElapsed() / 1e6;
  static const QRegularExpression shown(QStringLiteral("(\\d+(\\.\\d+)?) ms"));
  const QRegularExpressionMatch m = shown.match(QString::fromUtf8(p.readAllStandardOutput()));
  if (m.hasMatch()) r.mainMs = m.captured(1).toDouble();
  return r;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

  QTemporaryDir dir;
  {
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Catalogo.cds"));
    model::DataModule dm;
    for (int i = 0; i < 300; ++i) {
      model::addDataSet(dm, 1 + i % 7);
      dm.master().setString(model::f::Velmora::NomeCliente,
                            QStringLiteral("Cliente %1").arg(i + 1));
      dm.master().post();
    }
    QString error;
    if (!model::saveCatalogueFile(dm, file, &error)) {
      std::fprintf(stderr, "cannot write the catalogue: %s\n", qPrintable(error));
      return 1;
    }
    model::SettingsFile(QDir(dir.path()).filePath(model::settingsFileName())).setDatabasePath(file);
  }

  struct Way {
    const char* name;
    QStringList args;
  };
  const Way ways[] = {
      {"working folder", {QStringLiteral("--folder"), dir.path()}},
      {"demo mode     ", {QStringLiteral("--demo")}},
  };
  bool met = true;
  std::printf("runs %d, target <= 500 ms from the process start to the password dialog\n", runs);
  for (const Way& w : ways) {
    std::vector<double> process, inMain;
    runOnce(w.args + QStringList{QStringLiteral("--time-startup")}); // warm the file cache
    for (int i = 0; i < runs; ++i) {
      const Run r = runOnce(w.args + QStringList{QStringLiteral("--time-startup")});
      if (r.processMs < 0 || r.mainMs < 0) return 1;
      process.push_back(r.processMs);
      inMain.push_back(r.mainMs);
    }
    const Stats p = stats(process), m = stats(inMain);
    std::printf("%s: process start -> password dialog shown: median %.1f ms (min %.1f, max "
                "%.1f); of which main -> shown %.1f ms\n",
                w.name, p.median, p.min, p.max, m.median);
    if (&w == &ways[0]) met = p.median <= 500;
  }
  return met ? 0 : 2;
}
