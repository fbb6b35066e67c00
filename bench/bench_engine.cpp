// Table engine throughput: appends in and against index order, locate, ranges over nested
// children and filters.
#include "model/datamodule.h"
#include "model/schema_data.h"

#include <benchmark/benchmark.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// A table with three fields, indexed on _ID, as its own master table.
struct Flat {
  // ds is handed a pointer to rows, so rows has to be declared first: members are constructed in
  // declaration order.
  RowSet rows{tableInfo(Ds::Zone)};
  DataSet ds{tableInfo(Ds::Zone), &rows, nullptr};
  // With reverse false the IDs are 1..n; with reverse true they are n..1, so every record lands
  // before all earlier ones in _ID order. _Enabled is true for even i.
  void fill(int n, bool reverse) {
    for (int i = 0; i < n; ++i) {
      ds.append();
      ds.setInt(f::Zone::ID, reverse ? n - i : i + 1);
      ds.setBool(f::Zone::Enabled, i % 2 == 0);
      ds.post();
    }
  }
};

void BM_AppendInOrder(benchmark::State& state) {
  for (auto _ : state) {
    // A new table is built in every iteration, so each fill starts empty and the teardown of the
    // previous table is timed too.
    Flat t;
    t.fill(static_cast<int>(state.range(0)), false);
    benchmark::DoNotOptimize(t.ds.recordCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendInOrder)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_AppendReverse(benchmark::State& state) {
  for (auto _ : state) {
    Flat t;
    t.fill(static_cast<int>(state.range(0)), true);
    benchmark::DoNotOptimize(t.ds.recordCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendReverse)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_LocateById(benchmark::State& state) {
  Flat t;
  t.fill(10000, false);
  int id = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.ds.locate(f::Zone::ID, qint32(id)));
    // id moves by 997 per iteration (1, 998, 1995, …), so successive locates hit keys scattered
    // across the index.
    id = id % 10000 + 997;
  }
}
BENCHMARK(BM_LocateById)->Unit(benchmark::kMicrosecond);

void BM_RangeOnIndex(benchmark::State& state) {
  Flat t;
  t.fill(1000000, false);
  int id = 1;
  for (auto _ : state) {
    // Equal low and high bounds narrow ds to the records whose indexed key equals id; asInt(0)
    // then reads field 0 of the first of them.
    t.ds.setRange(qint32(id), qint32(id));
    benchmark::DoNotOptimize(t.ds.asInt(0));
    // As in BM_LocateById, but with a step of 7919 over a million keys.
    id = id % 1000000 + 7919;
  }
}
BENCHMARK(BM_RangeOnIndex)->Unit(benchmark::kMicrosecond);

// 300 installations with 64 inputs each: move the master and restrict its inputs to one _ID.
void BM_RangeOverNestedChildren(benchmark::State& state) {
  DataModule dm;
  DataSet& m = dm.master();
  DataSet& in = dm[Ds::Ingressi];
  for (int k = 1; k <= 300; ++k) {
    m.append();
    m.setInt(0, k);
    m.post();
    // Each input is appended while the newly posted master record is current, which gives every
    // one of the 300 installations its own 64 inputs.
    for (int i = 1; i <= 64; ++i) {
      in.append();
      in.setInt(0, i);
      in.post();
    }
  }
  int k = 1;
  for (auto _ : state) {
    // k runs from 1 to 300, choosing installation k; the range then picks input k % 64 + 1 within
    // it. For k = 70, that is input 7.
    m.setRecNo(k);
    in.setRange(qint32(k % 64 + 1), qint32(k % 64 + 1));
    benchmark::DoNotOptimize(in.asInt(0));
    // The range is cancelled before the master moves again, so every iteration starts from the
    // unrestricted child set.
    in.cancelRange();
    k = k % 300 + 1;
  }
}
BENCHMARK(BM_RangeOverNestedChildren)->Unit(benchmark::kMicrosecond);

void BM_Filter10k(benchmark::State& state) {
  Flat t;
  t.fill(10000, false);
  for (auto _ : state) {
    // Setting and enabling the filter inside the loop means it is rebuilt and applied on every
    // iteration, not just walked.
    t.ds.setFilter("_ID >= 1000 and _ID <= 2000 or _Enabled = 'True' and _ID >= 9000");
    t.ds.setFiltered(true);
    int n = 0;
    // first/next/eof visit only the records that pass the filter, so n counts the matches.
    for (t.ds.first(); !t.ds.eof(); t.ds.next()) ++n;
    t.ds.setFiltered(false);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Filter10k)->Unit(benchmark::kMillisecond);

} // namespace
