// Reading and writing a large nested data packet shaped like a full catalogue: 300 top rows with
// wide strings, memos and booleans, each holding about 2 300 nested rows in four tables, one of
// them three levels deep.
#include "packet/packet.h"
#include "packet/packet_schema.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace velmora::packet;

namespace {

using C = CdsColumnType;

// Builds the _Ingressi columns: _ID, _Nome, _Msg1 to _Msg5, _TipoIngresso, six _Flag booleans and
// eight _Val integers, 22 columns in all. makePacket fills every input row in exactly this order,
// so the two must change together.
std::vector<CdsColumn> inputColumns() {
  std::vector<CdsColumn> cols{{"_ID", C::Integer}, {"_Nome", C::WideString, 30}};
  for (int i = 1; i <= 5; ++i) cols.push_back({"_Msg" + QByteArray::number(i), C::WideString, 30});
  cols.push_back({"_TipoIngresso", C::WideString, 64});
  for (int i = 0; i < 6; ++i) cols.push_back({"_Flag" + QByteArray::number(i), C::Boolean});
  for (int i = 0; i < 8; ++i) cols.push_back({"_Val" + QByteArray::number(i), C::Integer});
  return cols;
}

// Nested columns take their rows as CdsRows values placed in the column order of top. The three
// counts size _Ingressi, _Messaggi and _Eventi, while the _TimeDay tree is fixed at 7 days × 8
// timers × 8 outputs.
DataPacket makePacket(int topRows, int inputs, int messages, int logEvents) {
  std::vector<CdsColumn> top{
      {"_ID", C::Integer},
      {"_Ingressi", C::Nested, 0, inputColumns()},
      {"_Messaggi", C::Nested, 0, {{"_ID", C::Integer}, {"_Nome", C::WideString, 16}}},
      {"_Eventi",
       C::Nested,
       0,
       {{"_ID", C::Integer},
        {"_DataOra1", C::DateTime},
        {"_Evento", C::String, 64},
        {"_Nota", C::Memo}}},
      {"_TimeDay",
       C::Nested,
       0,
       {{"_ID", C::Integer},
        {"_TTimers",
         C::Nested,
         0,
         {{"_ID", C::Integer},
          {"_Ora", C::Time},
          {"_TUscite", C::Nested, 0, {{"_ID", C::Integer}, {"_On", C::Boolean}}}}}}},
      {"_IndirizzoCliente", C::Memo},
      {"_NomeCliente", C::WideString, 30},
      {"_Net_Token", C::String, 6},
      {"_ConnectSW", C::Boolean}};
  // Forty more wide string columns, _W0 to _W39, widen every top row; the row loop appends forty
  // values to match.
  for (int i = 0; i < 40; ++i) top.push_back({"_W" + QByteArray::number(i), C::WideString, 64});
  DataPacket p;
  // The metadata is derived from the whole column tree, nested levels included, and the LCID
  // property is added to it afterwards.
  p.meta = cdsLevelFor(top);
  p.meta.properties.push_back(CdsProperty::int32("LCID", 1040));

  CdsRows inputRows;
  for (int i = 1; i <= inputs; ++i) {
    CdsRow r{0, {qint64(i), QStringLiteral("Ingresso %1").arg(i)}};
    // Only the first two of the five message columns hold text; the other three are null, so both
    // kinds of value are written.
    for (int m = 0; m < 5; ++m)
      r.values.push_back(m < 2 ? CdsValue(QStringLiteral("Porta")) : cdsNull());
    r.values.push_back(QStringLiteral("Doppio bilanciamento"));
    // f % 2 alternates the six flags false, true, false, true, false, true.
    for (int f = 0; f < 6; ++f) r.values.push_back(cdsBool(f % 2));
    // _Val v of input i holds v × i; input 3, for example, gives 0, 3, 6, … 21.
    for (int v = 0; v < 8; ++v) r.values.push_back(qint64(v * i));
    inputRows.push_back(std::move(r));
  }
  CdsRows messageRows;
  for (int i = 0; i < messages; ++i)
    messageRows.push_back({0, {qint64(i), QStringLiteral("Parola%1").arg(i)}});
  CdsRows logRows;
  // Each event fills its String column from a QByteArray and leaves the memo null. Consecutive
  // date-times differ by 60000.0; ids start at 0 here and for messages, but at 1 for inputs.
  for (int i = 0; i < logEvents; ++i)
    logRows.push_back({0,
                       {qint64(i), 63800000000000.0 + i * 60000.0,
                        QByteArray("Allarme ingresso 12"), cdsNull()}});
  // The day tree is built once and used for every top row.
  CdsRows days;
  for (int d = 1; d <= 7; ++d) {
    CdsRows timers;
    for (int t = 1; t <= 8; ++t) {
      CdsRows outs;
      // An output is on when o is a multiple of 3, which makes outputs 3 and 6 on and the other
      // six off.
      for (int o = 1; o <= 8; ++o) outs.push_back({0, {qint64(o), cdsBool(o % 3 == 0)}});
      // _Ora of timer t is t × 3600000; timer 2, for example, gets 7200000.
      timers.push_back({0, {qint64(t), qint64(t * 3600000), std::move(outs)}});
    }
    days.push_back({0, {qint64(d), std::move(timers)}});
  }
  // Every top row gets the same nested contents; only _ID and _NomeCliente change with r.
  for (int r = 1; r <= topRows; ++r) {
    // The nine values follow the first nine columns of top in order; the address memo is a
    // QByteArray with a CRLF line break.
    CdsRow row{0,
               {qint64(r), inputRows, messageRows, logRows, days,
                QByteArray("Via Roma 1\r\n00100 Roma"), QStringLiteral("Cliente %1").arg(r),
                QByteArray("ABC123"), cdsBool(true)}};
    for (int i = 0; i < 40; ++i) row.values.push_back(QStringLiteral("valore di prova"));
    p.rows.push_back(std::move(row));
  }
  return p;
}

// 300 × (512 inputs + 256 messages + 1 000 events + 7 days × 8 timers × 9) ≈ 685 000 rows.
const DataPacket& bigPacket() {
  // The function-local static is built on the first call, which both benchmarks make before their
  // timed loops. Its build time is therefore never measured, and both benchmarks work on the same
  // packet.
  static const DataPacket p = makePacket(300, 512, 256, 1000);
  return p;
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MB. It is the peak of the whole
// process, so it includes the packet and whatever earlier benchmarks allocated.
void reportPeak(benchmark::State& state) {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_rss_MB"] = double(u.ru_maxrss) / 1024.0;
}

void BM_WriteCds(benchmark::State& state) {
  const DataPacket& p = bigPacket();
  qint64 bytes = 0;
  for (auto _ : state) {
    QByteArray out = writeCdsBinary(p);
    // The size from the last iteration feeds both the bytes-per-second rate and file_MB.
    bytes = out.size();
    // Using the data pointer keeps the compiler from discarding the write as unused.
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = double(bytes) / 1e6;
  reportPeak(state);
}

void BM_ReadCds(benchmark::State& state) {
  // The input is written once, before the loop, so that only reading is timed.
  const QByteArray bytes = writeCdsBinary(bigPacket());
  for (auto _ : state) {
    auto p = readCdsBinary(bytes);
    // A failed read is reported as an error of the benchmark instead of a timing.
    if (!p) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
  reportPeak(state);
}

} // namespace

// Each benchmark is repeated for at least two seconds in total and reported in milliseconds.
BENCHMARK(BM_WriteCds)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadCds)->Unit(benchmark::kMillisecond)->MinTime(2.0);
