// The catalogue stores side by side on a catalogue of N installations of mixed panel models:
// the catalogue window's list (summary rows, the store opened first), opening one installation,
// saving it edited, and the peak memory of a process that does those three, for the catalogue
// file, SQLite and PostgreSQL (a throw-away cluster, as in the tests); then the rate of a copy
// of a catalogue file of M installations into PostgreSQL.
//
//   catalogue_stores [--count N] [--copy M]   defaults 1000 and 300, a short run;
//                                             --count 10000 --copy 3000 for the full table
//   catalogue_stores --measure ADDRESS        (the measuring process)
//   catalogue_stores --copy-run FROM TO       (the copying process)
#include "pg_cluster.h"

#include "model/catalogue_store.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model/team_catalogue.h"
#include "programming/config_diff.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace velmora::model;
namespace engine = velmora::engine;

namespace {

long peakKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

std::unique_ptr<CatalogueStore> openStore(const QString& address, bool create) {
  QString why;
  auto s = makeCatalogueStore(address, &why);
  if (!s || !s->open(create)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(address), qPrintable(s ? s->error() : why));
    std::exit(1);
  }
  return s;
}

// One line of the table: list, open one, save it edited, peak memory.
int measure(const QString& address) {
  QElapsedTimer t;
  t.start();
  auto store = openStore(address, false);
  // As the programs do: a shared catalogue's saves carry their differences to the audit trail.
  if (store->team()) store->team()->setDiffer(velmora::programming::packetDifferences);
  const auto rows = store->list();
  if (!rows || rows->isEmpty()) return 1;
  const double listMs = t.nsecsElapsed() / 1e6;
  const InstallationSummary& middle = (*rows)[rows->size() / 2];
  t.restart();
  qint64 version = 0;
  engine::RowPtr row = store->load(middle.key, &version);
  if (!row) return 1;
  const double openMs = t.nsecsElapsed() / 1e6;
  row->setText(f::Velmora::NomeCliente, engine::WideText(QStringLiteral("Cliente modificato")));
  t.restart();
  if (!store->save(middle.key, *row, version, nullptr)) {
    std::fprintf(stderr, "%s\n", qPrintable(store->error()));
    return 1;
  }
  const double saveMs = t.nsecsElapsed() / 1e6;
  std::printf("%.1f %.1f %.1f %.1f\n", listMs, openMs, saveMs, peakKb() / 1024.0);
  return 0;
}

// A whole catalogue from one store into another, as velmora-cli store copy does it.
int copyRun(const QString& from, const QString& to) {
  auto source = openStore(from, false);
  auto target = openStore(to, true);
  const auto rows = source->list();
  if (!rows || !target->beginBatch()) return 1;
  for (const InstallationSummary& s : *rows) {
    const auto stored = source->read(s.key);
    if (!stored || !target->add(stored->packet, nullptr, nullptr)) {
      std::fprintf(stderr, "%s%s\n", qPrintable(source->error()), qPrintable(target->error()));
      return 1;
    }
  }
  return target->endBatch(true) ? 0 : 1;
}

bool child(const QStringList& args, QByteArray* out = nullptr) {
  QProcess p;
  p.setProcessChannelMode(out ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
  p.setReadChannel(QProcess::StandardOutput);
  if (out) p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), args);
  p.waitForFinished(-1);
  if (out) *out = p.readAllStandardOutput();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// N installations (the seven models in turn, each with its own number, customer and phone)
// added to a SQLite file in one batch.
bool generate(const QString& sqlite, int count) {
  DataModule models;
  RecordingPrompter prompter;
  installRules(models, prompter);
  for (int m = 1; m <= 7; ++m) addDataSet(models, m);
  auto store = openStore(sqlite, true);
  if (!store->beginBatch()) return false;
  for (int i = 0; i < count; ++i) {
    engine::RowPtr row = models.masterRows().at(size_t(i % 7))->clone();
    row->set(f::Velmora::ID, engine::Value(qint32(i + 1)));
    row->setText(f::Velmora::NomeCliente,
                 engine::WideText(QStringLiteral("Cliente %1").arg(i + 1)));
    row->setText(f::Velmora::TelTelegestione,
                 engine::WideText(QStringLiteral("+39 0%1").arg(3000000 + i)));
    if (!store->create(*row, nullptr, nullptr)) {
      std::fprintf(stderr, "%s\n", qPrintable(store->error()));
      return false;
    }
  }
  return store->endBatch(true);
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("--measure")) return measure(args[2]);
  if (args.size() == 4 && args[1] == QLatin1String("--copy-run")) return copyRun(args[2], args[3]);
  int count = 1000, copyCount = 300;
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--count")) count = args[i + 1].toInt();
    if (args[i] == QLatin1String("--copy")) copyCount = args[i + 1].toInt();
  }
  velmora::testing::ThrowawayPostgres pg;
  if (!pg.running()) {
    std::fprintf(stderr, "no PostgreSQL: %s\n", qPrintable(pg.skipReason()));
    return 1;
  }
  QTemporaryDir dir;
  const QString lite = dir.filePath(QStringLiteral("catalogo.sqlite"));
  const QString cds = dir.filePath(QStringLiteral("catalogo.cds"));
  const QString postgres = pg.address(pg.createDatabase(QStringLiteral("bench")));
  QElapsedTimer t;
  t.start();
  if (!generate(lite, count) || !child({"--copy-run", lite, cds}) ||
      !child({"--copy-run", lite, postgres}))
    return 1;
  std::printf("%d installations made in SQLite, the catalogue file (%.0f MB) and PostgreSQL in "
              "%.0f s\n\n",
              count, QFileInfo(cds).size() / 1048576.0, t.nsecsElapsed() / 1e9);
  std::printf("| Work (%d installations) | target | catalogue file | SQLite | PostgreSQL |\n",
              count);
  std::printf("|---|---|---|---|---|\n");
  double figures[3][4] = {};
  const QString addresses[] = {cds, lite, postgres};
  for (int s = 0; s < 3; ++s) {
    QByteArray out;
    if (!child({"--measure", addresses[s]}, &out)) return 1;
    std::sscanf(out.constData(), "%lf %lf %lf %lf", &figures[s][0], &figures[s][1], &figures[s][2],
                &figures[s][3]);
  }
  const char* work[] = {"catalogue window shown (open + summary rows)", "open one installation",
                        "save one edited installation", "process peak memory"};
  const char* target[] = {"<= 1000 ms", "<= 150 ms", "<= 100 ms", "<= 300 MB"};
  for (int w = 0; w < 4; ++w)
    std::printf("| %s | %s | %.1f %s | %.1f %s | %.1f %s |\n", work[w], target[w], figures[0][w],
                w == 3 ? "MB" : "ms", figures[1][w], w == 3 ? "MB" : "ms", figures[2][w],
                w == 3 ? "MB" : "ms");

  // The copy: a catalogue file of M installations into an empty PostgreSQL database.
  const QString small = dir.filePath(QStringLiteral("copia.sqlite"));
  const QString smallCds = dir.filePath(QStringLiteral("copia.cds"));
  const QString into = pg.address(pg.createDatabase(QStringLiteral("copy")));
  if (!generate(small, copyCount) || !child({"--copy-run", small, smallCds})) return 1;
  t.restart();
  if (!child({"--copy-run", smallCds, into})) return 1;
  const double seconds = t.nsecsElapsed() / 1e9;
  std::printf("\nstore copy of a %d-installation catalogue file (%.0f MB) into PostgreSQL: "
              "%.1f s, %.1f installations/s\n",
              copyCount, QFileInfo(smallCds).size() / 1048576.0, seconds, copyCount / seconds);
  return 0;
}
