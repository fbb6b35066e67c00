// The event log: pages to CDSet_Log (end detection, texts, dates, argument names from the
// loaded configuration), its CSV file, and a read from the simulated panel.
#include "rig.h"

#include "../model/small_mount.h"

#include "engine/localeformat.h"
#include "model/fields.h"
#include "programming/eventlog.h"
#include "programming/eventlog_csv.h"
#include "programming/scheduler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;
namespace fl = model::f::Log;
using model::Ds;

namespace {

using Record = std::array<quint8, kLogRecordBytes>;

// An event of 12 March 2024 at 10:20:30 unless given otherwise; category 1, read.
Record ev(int id, int arg = 0, int day = 12, int hour = 10, int minute = 20, int second = 30,
          int category = 1) {
  return {quint8(id), quint8(arg), quint8(hour),   quint8(minute),  quint8(day),
          3,          24,          quint8(second), quint8(category)};
}
const Record kEnd{}; // the end marker: id 0, no date

// The log pages of a list of records, zeros after them.
std::vector<std::array<quint8, kPageBytes>> pagesOf(const std::vector<Record>& records, int pages) {
  std::vector<std::array<quint8, kPageBytes>> out(size_t(pages), std::array<quint8, kPageBytes>{});
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t page = i / kLogRecordsPerPage, at = (i % kLogRecordsPerPage) * kLogRecordBytes;
    std::copy(records[i].begin(), records[i].end(), out[page].begin() + at);
  }
  return out;
}

void rename(model::DataModule& dm, Ds ds, int recNo,
            std::initializer_list<std::pair<int, QString>> fields) {
  engine::DataSet& t = dm[ds];
  t.setRecNo(recNo);
  ASSERT_EQ(t.recNo(), recNo) << t.name().toStdString();
  t.edit();
  for (const auto& [f, v] : fields) t.setString(f, v);
  t.post();
}

struct Log : ::testing::Test {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  PanelImage image;
  std::unique_ptr<SectionCodec> codec = makeEventLogCodec();

  void SetUp() override {
    model::installRules(dm, prompter);
    model::addDataSet(dm, 4);
    namespace f = model::f;
    rename(dm, Ds::Parziali, 1, {{f::Parziali::Nome, "Casa"}, {f::Parziali::Msg1, "giorno"}});
    rename(dm, Ds::Ingressi, 2,
           {{f::Ingressi::Nome, "Porta"},
            {f::Ingressi::Msg1, "a"},
            {f::Ingressi::Msg2, "b"},
            {f::Ingressi::Msg3, "c"},
            {f::Ingressi::Msg4, "d"}});
    rename(dm, Ds::Utenti, 3, {{f::Utenti::Nome, "Mario"}});
    rename(dm, Ds::Phone, 1, {{f::Phone::Nome, "Casa"}, {f::Phone::Tel, "0123"}});
    dm.master().edit();
    dm.master().setString(f::Velmora::Net_GPRS_RemoteAddress2, QStringLiteral("10.0.0.2"));
    dm.master().post();
  }
  // Feeds pages until the codec finds the end; returns the number of pages it took.
  int read(const std::vector<Record>& records, int pages = kLogPages) {
    const auto all = pagesOf(records, pages);
    for (int p = 0; p < pages; ++p) {
      SectionContext ctx{dm, image, &prompter, 4};
      codec->decode(ctx, p, all[size_t(p)]);
      if (ctx.sectionEnded) return p + 1;
    }
    return -1;
  }
  QStringList row(int recNo, std::initializer_list<int> fields) {
    engine::DataSet& log = dm[Ds::Log];
    log.setRecNo(recNo);
    QStringList out;
    for (int f : fields) out << log.asString(f);
    return out;
  }
};

} // namespace

TEST_F(Log, EndOfTheLogIsTwoZeroIdsInOnePageOrTheLastPage) {
  // Empty log: page 0 alone, and its first record (day 0) is no date: nothing is kept.
  EXPECT_EQ(read({}), 1);
  EXPECT_EQ(dm[Ds::Log].recordCount(), 0);

  // A lone end marker in page 0 does not end the read; page 1 with two does.
  std::vector<Record> r(6, ev(1));
  r.push_back(kEnd);
  r.push_back(ev(2));
  EXPECT_EQ(read(r), 2);
  EXPECT_EQ(dm[Ds::Log].recordCount(), 6); // the marker's date ends the decode

  // A full log runs to page 142 and keeps all 1001 records.
  EXPECT_EQ(read(std::vector<Record>(kLogRecords, ev(3, 2, 5))), kLogPages);
  EXPECT_EQ(dm[Ds::Log].recordCount(), kLogRecords);
}

TEST_F(Log, TextsOfEventsArgumentsAndCategories) {
  struct Case {
    Record rec;
    QStringList want; // _IDEvento1, _Arg1, _Categoria1, _Categoria, _Reading1
  };
  const QString end = kEndOfLogText;
  const QString endCategory = end.left(30); // the category column holds 30 characters
  const std::vector<Case> cases = {
      {ev(1, 0), {"Inserimento", "Casa (giorno)", "INSERIMENTO / DISINSERIMENTO", "1", "---"}},
      {ev(3, 2, 12, 10, 20, 30, 0x82), {"Allarme", "Porta (a b c d)", "ALLARMI", "2", "NON LETTO"}},
      {ev(3, 0), {"Allarme", "", "INSERIMENTO / DISINSERIMENTO", "1", "---"}},
      {ev(9, 3, 12, 10, 20, 30, 4), {"Accesso", "Mario", "IDENTIFICAZIONE", "4", "---"}},
      {ev(15, 16, 12, 10, 20, 30, 3), {"Manomissione Tastiera", "16", "ANOMALIE", "3", "---"}},
      {ev(19, 17, 12, 10, 20, 30, 9),
       {"Guasto Inseritore", "", "CATEGORIA SCONOSCIUTA", "9", "---"}},
      {ev(53, 4, 12, 10, 20, 30, 2), {end, end, endCategory, "0", "---"}},
      {ev(200, 4), {end, end, endCategory, "0", "---"}},
      {ev(59, 1),
       {"Chiamata Vocale Fallita", "Casa 0123", "INSERIMENTO / DISINSERIMENTO", "1", "---"}},
      {ev(113, 2),
       {"Fallito CONTACT ID Indirizzo IP:", "10.0.0.2", "INSERIMENTO / DISINSERIMENTO", "1",
        "---"}},
      {ev(113, 3),
       {"Fallito CONTACT ID Indirizzo IP:", "---", "INSERIMENTO / DISINSERIMENTO", "1", "---"}},
      {ev(66, 9), {"Restart Centrale", "---", "INSERIMENTO / DISINSERIMENTO", "1", "---"}},
      {ev(116, 0),
       {"Fallito inserimento per inattività radio:", "", "INSERIMENTO / DISINSERIMENTO", "1",
        "---"}},
  };
  for (const Case& c : cases) {
    read({c.rec});
    ASSERT_EQ(dm[Ds::Log].recordCount(), 1) << int(c.rec[0]);
    EXPECT_EQ(row(1, {fl::IDEvento1, fl::Arg1, fl::Categoria1, fl::Categoria, fl::Reading1}),
              c.want)
        << "event " << int(c.rec[0]) << " argument " << int(c.rec[1]);
  }
}

TEST_F(Log, ArgumentTextsFollowTheLoadedConfiguration) {
  read({ev(3, 2)});
  EXPECT_EQ(row(1, {fl::Arg1}), QStringList{"Porta (a b c d)"});
  rename(dm, Ds::Ingressi, 2, {{model::f::Ingressi::Nome, "Finestra"}});
  read({ev(3, 2)});
  EXPECT_EQ(row(1, {fl::Arg1}), QStringList{"Finestra (a b c d)"});
}

TEST_F(Log, DatesMidnightOrderAndDayShading) {
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  // Buffer order is not date order; the table shows date order. An invalid date ends the log.
  read({ev(1, 0, 13, 8), ev(2, 0, 12, 0, 0, 0), ev(1, 0, 12, 23, 59, 59), ev(2, 0, 14),
        ev(1, 0, 31 /* 31 March */, 25), ev(1, 0, 15)});
  ASSERT_EQ(dm[Ds::Log].recordCount(), 4);
  const std::vector<QStringList> want = {
      {"1", "12/03/2024 00:00:01", "0", "False"}, // midnight shown a second on, _Sec stays 0
      {"2", "12/03/2024 23:59:59", "59", "False"},
      {"0", "13/03/2024 08:20:30", "30", "True"},
      {"3", "14/03/2024 10:20:30", "30", "True"},
  };
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(row(i + 1, {fl::ID, fl::DataOra1, fl::Sec, fl::Log_ColorRowDate}), want[size_t(i)]);
}

TEST_F(Log, CsvHeaderFieldsInTableOrderAndQuoting) {
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  EXPECT_EQ(eventLogCsv(dm[Ds::Log]), QByteArray("N\xC2\xB0;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;"
                                                 "OGGETTO;LETTO;DATA/ORA;\r\n"));
  rename(dm, Ds::Utenti, 3, {{model::f::Utenti::Nome, "Rossi; \"Mario\""}});
  read({ev(9, 3, 13, 9, 0, 0, 0x84), ev(116, 0, 12)});
  const QByteArray csv = eventLogCsv(dm[Ds::Log]);
  EXPECT_EQ(csv,
            QByteArray("N\xC2\xB0;TIPOLOGIA EVENTO;DESCRIZIONE EVENTO;OGGETTO;LETTO;DATA/ORA;\r\n"
                       "1;INSERIMENTO / DISINSERIMENTO;Fallito inserimento per inattivit\xC3\xA0 "
                       "radio:;;---;12/03/2024 10:20:30;\r\n"
                       "0;IDENTIFICAZIONE;Accesso;\"Rossi; \"\"Mario\"\"\";NON LETTO;"
                       "13/03/2024 09:00:00;\r\n"));
  // A filtered log exports the visible records only, and the current record is kept.
  engine::DataSet& log = dm[Ds::Log];
  log.setFilter(QStringLiteral("_Categoria1 like '%IDENT%'"));
  log.setFiltered(true);
  log.first();
  const QByteArray filtered = eventLogCsv(log);
  EXPECT_EQ(filtered.count("\r\n"), 2);
  EXPECT_TRUE(filtered.contains("IDENTIFICAZIONE"));
  EXPECT_EQ(log.asInt(fl::ID), 0);

  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(writeEventLogCsv(log, dir.filePath("log.csv"), &error)) << error.toStdString();
  EXPECT_FALSE(writeEventLogCsv(log, dir.filePath("none/log.csv"), &error));
  EXPECT_FALSE(error.isEmpty());
}

// An export that does not fit on the disk fails with the system's reason and leaves the
// earlier export whole.
TEST_F(Log, CsvExportOnAFullDiskKeepsTheEarlierFile) {
  read({ev(9, 3, 13, 9, 0, 0, 0x84), ev(116, 0, 12)});
  SmallMount disk(QStringLiteral("16k"));
  SKIP_UNLESS_MOUNTED(disk);
  const QString path = disk.filePath("log.csv");
  QString error;
  ASSERT_TRUE(writeEventLogCsv(dm[Ds::Log], path, &error)) << error.toStdString();
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  const QByteArray before = earlier.readAll();
  earlier.close();
  read(std::vector<Record>(kLogRecords, ev(3, 2, 5)));
  EXPECT_FALSE(writeEventLogCsv(dm[Ds::Log], path, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), before);
}

TEST(LogRead, FromTheSimulatedPanelStopsAtTheEndPage) {
  Rig rig(4, Rig::panelOf(4));
  rig.codecs.add(makeEventLogCodec());
  TransferScheduler scheduler(rig.dispatcher, rig.prompter, &rig.view);
  // Nine events over two pages, then zeros: page 1 holds two zero ids.
  std::vector<Record> recs;
  for (int i = 0; i < 9; ++i) recs.push_back(ev(i % 2 ? 2 : 1, 0, 1 + i, 7, i));
  const auto pages = pagesOf(recs, 3);
  for (int p = 0; p < 3; ++p)
    rig.panel.setPage(50, p, QByteArrayView(pages[size_t(p)].data(), kPageBytes));
  ASSERT_TRUE(scheduler.resendCommand(kReadEventLog, kRead));
  for (int i = 0; i < 1000 && scheduler.active(); ++i) scheduler.tick();
  EXPECT_EQ(scheduler.lastEndState(), kEndMarker);
  EXPECT_EQ(rig.panel.requests(), 1 + 7 + 2);
  EXPECT_TRUE(rig.view.lines.contains(QStringLiteral("Memoria eventi, parte:  143  ........Ok")));
  engine::DataSet& log = rig.dm[Ds::Log];
  ASSERT_EQ(log.recordCount(), 9);
  log.last();
  EXPECT_EQ(log.asString(fl::IDEvento1), QStringLiteral("Inserimento"));
  EXPECT_EQ(log.asDateTime(fl::DataOra1).date(), QDate(2024, 3, 9));
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  const QList<QByteArray> csv = eventLogCsv(log).split('\n');
  ASSERT_EQ(csv.size(), 11); // the header, nine events, and nothing after the last line end
  EXPECT_EQ(csv[1].toStdString(),
            "0;INSERIMENTO / DISINSERIMENTO;Inserimento;AREA 1 (-);---;01/03/2024 "
            "07:00:30;\r");
}
