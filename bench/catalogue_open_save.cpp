// Opening and saving a catalogue of 300 installations of mixed panel models: seconds for each
// direction and the peak memory of a process that opens the file and saves it again.
//
//   catalogue_open_save [COUNT]          builds the catalogue, then measures in a fresh process
//   catalogue_open_save --open FILE      (the measuring process)
#include "model/catalogueio.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace velmora::model;

namespace {

// The process's peak resident memory (VmHWM) in kB.
long peakKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

// Starts the peak over from the current use (the measuring process was forked from a larger one).
void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

int openAndSave(const QString& file) {
  resetPeak();
  const long before = peakKb();
  DataModule dm;
  QElapsedTimer t;
  t.start();
  QString error;
  if (!loadCatalogueFile(dm, file, &error)) {
    std::fprintf(stderr, "open failed: %s\n", qPrintable(error));
    return 1;
  }
  const double openS = t.nsecsElapsed() / 1e9;
  const long afterOpen = peakKb();
  t.restart();
  if (!saveCatalogueFile(dm, file + ".saved.cds", &error)) {
    std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
    return 1;
  }
  const double saveS = t.nsecsElapsed() / 1e9;
  std::printf("installations %d, file %.1f MB\n", dm.master().recordCount(),
              QFileInfo(file).size() / 1048576.0);
  std::printf("open  %.3f s   (target <= 1 s)\n", openS);
  std::printf("save  %.3f s   (target <= 1 s)\n", saveS);
  std::printf(
      "peak memory: %.1f MB at start, %.1f MB after open, %.1f MB after save (target <= 300 MB)\n",
      before / 1024.0, afterOpen / 1024.0, peakKb() / 1024.0);
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("--open")) return openAndSave(args[2]);

  const int count = args.size() > 1 ? args[1].toInt() : 300;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("catalogo300.cds"));
  {
    DataModule dm;
    RecordingPrompter prompter;
    installRules(dm, prompter);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) addDataSet(dm, i % 7 + 1);
    std::printf("created %d installations in %.3f s\n", count, t.nsecsElapsed() / 1e9);
    if (!saveCatalogueFile(dm, file)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(file));
      return 1;
    }
  }
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), file});
  child.waitForFinished(-1);
  return child.exitCode();
}
