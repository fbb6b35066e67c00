// Creating and deleting installations: addDataSet per panel model (with every field rule and
// cascade installed, as the catalogue runs it) and deleteMasterRecord of the largest model.
#include "engine/localeformat.h"
#include "model/models.h"
#include "model/rules.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

struct Module {
  Module() { installRules(dm, prompter); }
  RecordingPrompter prompter;
  DataModule dm;
};

void BM_AddDataSet(benchmark::State& state) {
  setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  const int model = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<Module>();
    state.ResumeTiming();
    addDataSet(m->dm, model);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddDataSet)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_DeleteMasterRecord(benchmark::State& state) {
  setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  const int model = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<Module>();
    addDataSet(m->dm, model);
    state.ResumeTiming();
    deleteMasterRecord(m->dm);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteMasterRecord)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
