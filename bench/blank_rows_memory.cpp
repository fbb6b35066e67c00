// Peak memory against file size for catalogues of blank installations (a valid header, then
// rows whose every field is blank: a few bytes each in the file), the family that costs the
// most memory per byte. Each file is opened by `velmora-cli list` in a process of its own; the
// target is a peak of at most 20 × the file size + 100 MB, or a clear refusal.
//
//   blank_rows_memory
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/schema_data.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora::model;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString emptyPath = dir.filePath("empty.cds");
  {
    DataModule dm;
    if (!saveCatalogueFile(dm, emptyPath)) return 1;
  }
  QFile f(emptyPath);
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QByteArray empty = f.readAll();
  const qsizetype nflags = (tableInfo(Ds::Velmora).fieldCount + 3) / 4;
  QByteArray row(1 + nflags, char(0xFF));
  row[0] = 0;
  const QByteArray cli =
      (QCoreApplication::applicationDirPath() + "/../src/cli/velmora-cli").toLocal8Bit();

  std::printf("%12s %12s %12s %12s  %s\n", "rows", "file MB", "peak MB", "target MB", "result");
  for (quint32 rows : {10000u, 100000u, 300000u, 1000000u, 3000000u}) {
    QByteArray bytes = empty;
    for (int i = 0; i < 4; ++i) bytes[14 + i] = char((rows >> (8 * i)) & 0xFF);
    bytes.reserve(bytes.size() + row.size() * rows);
    for (quint32 i = 0; i < rows; ++i) bytes += row;
    const QString path = dir.filePath(QStringLiteral("blank%1.cds").arg(rows));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 1;
    out.close();
    const QByteArray file = path.toLocal8Bit();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execl(cli.constData(), "velmora-cli", "list", "--catalogue", file.constData(), nullptr);
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double fileMb = bytes.size() / 1e6, peakMb = usage.ru_maxrss / 1e3;
    std::printf("%12u %12.1f %12.1f %12.1f  %s\n", rows, fileMb, peakMb, 20 * fileMb + 100,
                WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "opened"
                : WIFEXITED(status)                           ? "refused"
                                                              : "CRASHED");
  }
  return 0;
}
