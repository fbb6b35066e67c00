// Checking pages against each other and the panel image kept between transfers: the page filter
// of the scheduler, reads that leave the tables alone and are decoded afterwards, the agreement
// of repeated reads, written pages against pages read back, and the image store file.
#include "rig.h"

#include "link/frame.h"
#include "model/jsondump.h"
#include "model/schema_data.h"
#include "programming/checked_transfer.h"
#include "programming/codec_system.h"
#include "programming/image_store.h"
#include "programming/page_check.h"
#include "programming/scheduler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace velmora;
using namespace velmora::programming;
namespace F = velmora::model::f;

namespace {

struct Checked : Rig {
  TransferScheduler scheduler{dispatcher, prompter, &view};
  explicit Checked(int model = 3) : Checked(model, panelOf(model)) {}
  Checked(int model, sim::SimOptions options) : Rig(model, std::move(options)) {
    registerSectionCodecs(codecs);
    scheduler.refillRetries(link::kSerialRetryBudget);
  }
  // Runs a checked transfer pass after pass to its end.
  void run(CheckedTransfer& t) {
    for (auto pass = t.begin(); pass; pass = t.passEnded(scheduler.lastEndState()))
      run(pass->code, pass->direction);
  }
  int run(int code, int direction = kRead) {
    if (!scheduler.resendCommand(code, direction)) return -1;
    for (int i = 0; i < 50000 && scheduler.active(); ++i) scheduler.tick();
    return scheduler.active() ? -1 : scheduler.lastEndState();
  }
  // The requests the panel saw, "command/page" with a "w" for writes.
  QStringList requests(qsizetype from = 0) const {
    QStringList out;
    for (const QByteArray& f : simLink.sent().mid(from))
      out << QStringLiteral("%1/%2%3")
                 .arg(quint8(f[link::kOffCommand2]))
                 .arg(quint8(f[link::kOffCommand1]) & 0x7F)
                 .arg(quint8(f[link::kOffCommand1]) & 0x80 ? QStringLiteral("w") : QString());
    return out;
  }
  // The section pages of a request as the panel holds them.
  PageMap recordOf(int code) {
    PageRecord record;
    dispatcher.setPageObserver(&record);
    dispatcher.setDecodeReads(false);
    run(code);
    dispatcher.setPageObserver(nullptr);
    dispatcher.setDecodeReads(true);
    return record.reads();
  }
  // The installation as JSON, every table.
  QByteArray tables() {
    dm.checkBrowseModeAll();
    std::vector<const engine::Row*> rows;
    for (size_t i = 0; i < dm.masterRows().size(); ++i) rows.push_back(dm.masterRows().at(i));
    return model::rowsJson(model::tableInfo(model::Ds::Velmora), rows);
  }
  void nameUser(int id, const QString& name) {
    engine::DataSet& users = dm[model::Ds::Utenti];
    ASSERT_TRUE(users.locate(F::Utenti::ID, engine::Value(qint32(id))));
    users.edit();
    users.setString(F::Utenti::Nome, name);
    users.post();
  }
};

PageMap pages(std::initializer_list<std::pair<PageKey, char>> list) {
  PageMap m;
  for (const auto& [key, fill] : list) m[key] = QByteArray(kPageBytes, fill);
  return m;
}

std::span<const quint8, kPageBytes> span(const QByteArray& b) {
  return std::span<const quint8, kPageBytes>(reinterpret_cast<const quint8*>(b.constData()),
                                             kPageBytes);
}

} // namespace

TEST(PageFilter, RunsOnlyThePagesItTakesAfterTheLogIn) {
  Checked t;
  const std::set<PageKey> wanted{{24, 1}, {24, 3}, {29, 0}};
  t.scheduler.setPageFilter([&](int c, int p) { return wanted.count({c, p}) > 0; });
  EXPECT_EQ(t.run(kSendAll, kWrite), kEndMarker);
  EXPECT_EQ(t.requests(), (QStringList{"0/0", "24/1w", "24/3w", "29/0w"}));
  EXPECT_EQ(t.scheduler.pagesTotal(), 4);

  // Taking page 0 of the live status runs all its pages.
  qsizetype mark = t.simLink.sent().size();
  t.scheduler.setPageFilter([](int c, int p) { return c == 1 || (c == 5 && p == 1); });
  EXPECT_EQ(t.run(1), kEndMarker); // main-window page 1
  EXPECT_EQ(t.requests(mark),
            (QStringList{"0/0", "1/0", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "5/1"}));
  mark = t.simLink.sent().size();
  t.scheduler.setPageFilter({});
  EXPECT_EQ(t.run(3), kEndMarker);
  EXPECT_EQ(t.requests(mark).size(), 1 + 7 + 2);
}

// A read with decoding off leaves the tables as they were; decoding the recorded answers
// afterwards gives exactly the tables a plain read gives.
TEST(RecordedPages, DecodeIntoTheTablesAsAReadWould) {
  Checked source;
  source.nameUser(5, QStringLiteral("MARIO ROSSI"));
  source.nameUser(17, QStringLiteral("ANNA VERDI"));
  ASSERT_EQ(source.run(kSendAll, kWrite), kEndMarker);

  Checked plain, recorded;
  plain.panel = source.panel;
  recorded.panel = source.panel;
  ASSERT_EQ(plain.run(kReceiveAll), kEndMarker);

  const QByteArray before = recorded.tables();
  PageRecord record;
  recorded.dispatcher.setPageObserver(&record);
  recorded.dispatcher.setDecodeReads(false);
  ASSERT_EQ(recorded.run(kReceiveAll), kEndMarker);
  EXPECT_EQ(recorded.tables(), before);
  EXPECT_EQ(int(record.reads().size()), 481) << "every section page of a model 3 panel";
  recorded.dispatcher.setDecodeReads(true);
  for (const auto& [key, bytes] : record.reads())
    ASSERT_EQ(recorded.dispatcher.decodePage(key.first, key.second, span(bytes)), kDone)
        << key.first << "/" << key.second;
  EXPECT_EQ(recorded.tables(), plain.tables());
  EXPECT_TRUE(plain.tables().contains("ANNA VERDI"));

  // The pages the tables build are what was sent, page for page.
  for (const auto& [key, bytes] : record.reads()) {
    QByteArray payload;
    if (!plain.dispatcher.encodePage(key.first, key.second, &payload)) continue;
    EXPECT_TRUE(sameConfiguration(key, payload, bytes)) << key.first << "/" << key.second;
  }
}

TEST(readAgreement, PagesAgreeOnTwoEqualReadsOrOnTheKnownImage) {
  const QByteArray a(kPageBytes, 'a'), b(kPageBytes, 'b'), c(kPageBytes, 'c');
  struct Case {
    const char* what;
    std::vector<QByteArray> reads;
    bool known; // the known image holds `a`
    bool agreed;
    bool exhausted; // with at most three reads
  };
  const Case cases[] = {
      {"one read, no image", {a}, false, false, false},
      {"one read equal to the image", {a}, true, true, false},
      {"one read unlike the image", {b}, true, false, false},
      {"two equal reads", {b, b}, false, true, false},
      {"two reads that differ", {a, b}, false, false, false},
      {"equal reads, not consecutive", {a, b, a}, false, false, true},
      {"settling on the third read", {a, b, b}, false, true, false},
      {"image, then the page changed", {b, c, c}, true, true, false},
  };
  for (const Case& k : cases) {
    readAgreement agreement(k.known ? pages({{{24, 3}, 'a'}}) : PageMap{}, 3);
    for (const QByteArray& r : k.reads) agreement.pageRead(24, 3, span(r));
    EXPECT_EQ(agreement.agreed().count({24, 3}) == 1, k.agreed) << k.what;
    EXPECT_EQ(agreement.unsettled().empty(), k.agreed) << k.what;
    EXPECT_EQ(agreement.exhausted().empty(), !k.exhausted) << k.what;
    if (k.agreed) {
      EXPECT_EQ(agreement.agreed().at({24, 3}), k.reads.back()) << k.what;
    }
  }
}

TEST(WrittenPages, ComparedWithWhatWasReadBack) {
  PageMap written{{{45, 3}, QByteArray(17, 'x')}, {{24, 0}, QByteArray(64, 'n')}, {{2, 0}, "p"}};
  QByteArray back45(64, '\0');
  back45.replace(0, 17, QByteArray(17, 'x')); // a 17-byte page: the rest of the answer is free
  QByteArray back24(64, 'n');
  back24[5] = 'N';
  back24[63] = 'N';
  const PageMap back{{{45, 3}, back45}, {{24, 0}, back24}};
  const QList<PageMismatch> m = writtenMismatches(written, back);
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[0].key, (PageKey{2, 0}));
  EXPECT_TRUE(m[0].offsets.isEmpty()) << "not read back at all";
  EXPECT_EQ(m[1].key, (PageKey{24, 0}));
  EXPECT_EQ(m[1].offsets, (QList<int>{5, 63}));

  // The panel's clock is no reason to send command 29 again; any other byte is.
  QByteArray image(64, '\x11'), built(64, '\x11');
  for (int i = 0; i < 7; ++i) built[kClockOffset + i] = char(i + 1);
  EXPECT_TRUE(sameConfiguration({kClockCommand, 0}, built, image));
  EXPECT_FALSE(sameConfiguration({30, 0}, built, image));
  built[kClockOffset + 7] = 0;
  EXPECT_FALSE(sameConfiguration({kClockCommand, 0}, built, image));
  EXPECT_FALSE(sameConfiguration({24, 0}, QByteArray(64, 'a'), QByteArray(10, 'a')));
}

TEST(ImageStore, KeepsImagesPerInstallationAndModel) {
  QTemporaryDir dir;
  const QString catalogue = dir.filePath("impianti.cds");
  ASSERT_TRUE(updateImageStore(catalogue, [](ImageStore& s) {
    s.put(1, {3, pages({{{24, 0}, 'a'}, {{62, 74}, 'b'}})});
    s.put(7, {5, pages({{{2, 1}, 'c'}})});
  }));
  ImageStore store;
  ASSERT_TRUE(store.load(imageStorePath(catalogue)));
  ASSERT_NE(store.find(1, 3), nullptr);
  EXPECT_EQ(store.find(1, 3)->pages, pages({{{24, 0}, 'a'}, {{62, 74}, 'b'}}));
  EXPECT_EQ(store.find(1, 4), nullptr) << "an image taken with another model is not used";
  EXPECT_EQ(store.find(2, 3), nullptr);

  // Deleting or creating installation 1 forgets its image; the others stay.
  ASSERT_TRUE(forgetStoredImage(catalogue, 1));
  ASSERT_TRUE(store.load(imageStorePath(catalogue)));
  EXPECT_EQ(store.find(1, 3), nullptr);
  EXPECT_NE(store.find(7, 5), nullptr);
  EXPECT_TRUE(forgetStoredImage(dir.filePath("other.cds"), 1));
  EXPECT_FALSE(QFile::exists(imageStorePath(dir.filePath("other.cds"))));
}

// Any bytes read as a store or refused with a message; a refusal leaves no image behind.
TEST(ImageStore, RefusesEveryCutAndDamagedFile) {
  ImageStore store;
  store.put(3, {2, pages({{{24, 0}, 'a'}, {{24, 1}, 'b'}})});
  store.put(4, {2, pages({{{29, 0}, 'c'}})});
  const QByteArray good = store.toBytes();
  ImageStore read;
  ASSERT_TRUE(read.fromBytes(good));
  EXPECT_EQ(read.toBytes(), good);
  for (qsizetype n = 0; n < good.size(); ++n) {
    QString error;
    EXPECT_FALSE(read.fromBytes(good.left(n), &error)) << n;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(read.empty());
  }
  EXPECT_FALSE(read.fromBytes(good + 'x'));
  std::mt19937 rng(5);
  for (int i = 0; i < 2000; ++i) {
    QByteArray bad = good;
    bad[qsizetype(rng() % bad.size())] = char(rng());
    if (read.fromBytes(bad)) { // a store still (another number, other bytes): it reads back
      ImageStore again;
      EXPECT_TRUE(again.fromBytes(read.toBytes()));
      EXPECT_EQ(again.toBytes(), read.toBytes());
    }
  }
  QByteArray page50 = good;
  page50[8 + 1 + 4 + 4 + 1 + 4] = char(50); // the first page claims to be the event log
  EXPECT_FALSE(read.fromBytes(page50));
}

TEST(ImageStore, ImageAfterATransfer) {
  PageRecord record;
  const QByteArray longPage(64, 'L'), shortPage(17, 's');
  record.pageWritten(24, 0, longPage, true);
  record.pageWritten(45, 3, shortPage, true);
  record.pageWritten(45, 4, shortPage, true);
  record.pageWritten(2, 0, longPage, false); // never acknowledged
  record.pageWritten(3, 0, longPage, false); // acknowledged on a second attempt
  record.pageWritten(3, 0, longPage, true);
  record.pageRead(30, 0, span(QByteArray(64, 'r')));
  record.pageRead(50, 0, span(QByteArray(64, 'e'))); // the event log is not part of the image
  const PageMap merged = mergedImage(pages({{{2, 0}, 'o'}, {{45, 3}, 'o'}, {{9, 0}, 'o'}}), record);
  QByteArray page45 = QByteArray(64, 'o');
  page45.replace(0, 17, shortPage);
  EXPECT_EQ(merged, (PageMap{{{3, 0}, longPage},
                             {{9, 0}, QByteArray(64, 'o')},
                             {{24, 0}, longPage},
                             {{30, 0}, QByteArray(64, 'r')},
                             {{45, 3}, page45}}));
}

// Checked transfers as passes of the scheduler against the in-process panel.
TEST(CheckedTransfer, VerifiedReceiveOverANoisyLineGivesTheCleanTables) {
  Checked source;
  source.nameUser(9, QStringLiteral("LUCA BIANCHI"));
  ASSERT_EQ(source.run(kSendAll, kWrite), kEndMarker);
  Checked clean;
  clean.panel = source.panel;
  ASSERT_EQ(clean.run(kReceiveAll), kEndMarker);
  int plainWrong = 0;
  for (quint32 seed = 1; seed <= 6; ++seed) {
    sim::SimOptions noisy = Checked::panelOf(3);
    noisy.corruptP = 0.05;
    noisy.seed = seed;
    Checked plain(3, noisy), verified(3, noisy);
    for (Checked* t : {&plain, &verified})
      for (int c = 2; c < kCommandCount; ++c)
        for (int p = 0; p < commandInfo(c)->pages; ++p)
          t->panel.setPage(c, p, source.panel.page(c, p));
    if (plain.run(kReceiveAll) == kEndMarker) plainWrong += plain.tables() != clean.tables();
    CheckedTransfer t(verified.dispatcher, verified.scheduler, kReceiveAll, kRead, {.verify = true},
                      std::nullopt);
    verified.run(t);
    ASSERT_TRUE(t.succeeded()) << seed << ": " << t.failure().toStdString();
    EXPECT_EQ(verified.tables(), clean.tables()) << "seed " << seed;
    EXPECT_TRUE(t.makesImage());
    EXPECT_EQ(t.seen().reads().size(), 481u);
  }
  std::printf("[ figures  ] plain receives with wrong tables: %d of 6\n", plainWrong);

  // With the image of the unchanged panel every page agrees on its one read.
  Checked again;
  again.panel = source.panel;
  CheckedTransfer t(again.dispatcher, again.scheduler, kReceiveAll, kRead, {.verify = true},
                    clean.recordOf(kReceiveAll));
  again.run(t);
  EXPECT_TRUE(t.succeeded());
  EXPECT_EQ(t.lines(), QStringList{"verificato: 481 pagine in 481 letture"});
  EXPECT_EQ(again.tables(), clean.tables());
}

TEST(CheckedTransfer, VerifiedSendAndSendingWhatChanged) {
  sim::SimOptions deaf = Checked::panelOf(3);
  deaf.ignoreWrites = {{24, 1}};
  Checked t(3, deaf);
  t.nameUser(5, QStringLiteral("MARIO ROSSI"));
  CheckedTransfer send(t.dispatcher, t.scheduler, kSendAll, kWrite,
                       {.verify = true, .fieldDetail = true}, std::nullopt);
  t.run(send);
  EXPECT_FALSE(send.succeeded());
  EXPECT_EQ(send.failure(), QStringLiteral("la centrale non contiene quanto inviato"));
  EXPECT_EQ(send.lines().filter("diversa dopo l'invio: ").size(), 1);
  EXPECT_EQ(send.lines().filter("diversa dopo l'invio: 24 (nomi utenti) pagina 1, ").size(), 1)
      << send.lines().join('\n').toStdString();
  EXPECT_TRUE(
      send.lines().contains(QStringLiteral("  24 (nomi utenti): CDSet_Utenti 5 _Nome: inviato "
                                           "\"MARIO ROSSI\", la centrale contiene \"\"")));
  EXPECT_FALSE(send.makesImage());

  // The image of what the panel holds, then one name changed: only its page goes.
  Checked c;
  ASSERT_EQ(c.run(kSendAll, kWrite), kEndMarker);
  const PageMap image = c.recordOf(kReceiveAll);
  c.nameUser(17, QStringLiteral("ANNA VERDI"));
  const qsizetype mark = c.simLink.sent().size();
  CheckedTransfer changed(c.dispatcher, c.scheduler, kSendAll, kWrite,
                          {.verify = true, .changed = true}, image);
  c.run(changed);
  EXPECT_TRUE(changed.succeeded()) << changed.failure().toStdString();
  QStringList writes = c.requests(mark).filter("w");
  EXPECT_EQ(writes, QStringList{"24/4w"});
  // The page it writes and four more were read first, and agreed with the image.
  EXPECT_EQ(changed.lines().mid(0, 2),
            (QStringList{"controllo di 5 pagine con l'immagine della centrale",
                         "pagine cambiate (comando:pagina): 24:4"}));
  EXPECT_EQ(c.requests(mark).filter("24/4").first(), QStringLiteral("24/4"))
      << "read before it is written";

  // Nothing changed: the panel is still read to see that it holds the image.
  PageMap after = mergedImage(image, changed.seen());
  CheckedTransfer none(c.dispatcher, c.scheduler, kSendAll, kWrite, {.changed = true}, after);
  const qsizetype before = c.simLink.sent().size();
  c.run(none);
  EXPECT_TRUE(none.succeeded());
  EXPECT_TRUE(none.nothingToSend());
  EXPECT_EQ(none.lines(), QStringList{"controllo di 4 pagine con l'immagine della centrale"});
  EXPECT_TRUE(c.requests(before).filter("w").isEmpty());

  // The panel was programmed otherwise since (another tool, or the image is another panel's):
  // the changed send stops before writing, even where the tables differ from the image.
  c.panel.setPage(24, 4, QByteArray(64, '\x7f'));
  c.nameUser(17, QStringLiteral("ANNA NERI"));
  CheckedTransfer stale(c.dispatcher, c.scheduler, kSendAll, kWrite, {.changed = true}, after);
  const qsizetype then = c.simLink.sent().size();
  c.run(stale);
  EXPECT_FALSE(stale.succeeded());
  EXPECT_EQ(stale.problem(), CheckedTransfer::Problem::Stale);
  EXPECT_EQ(stale.problemPages(), (std::set<PageKey>{{24, 4}}));
  EXPECT_EQ(stale.failure(), QStringLiteral("la centrale non contiene quanto letto l'ultima volta; "
                                            "prima ricevere; niente inviato"));
  EXPECT_TRUE(c.requests(then).filter("w").isEmpty());
  EXPECT_TRUE(stale.seen().reads().empty()) << "the image is left as it was";

  // A plain send vouches for nothing it wrote: its pages leave the image.
  CheckedTransfer plain(c.dispatcher, c.scheduler, kSendAll, kWrite, {}, std::nullopt);
  c.run(plain);
  EXPECT_TRUE(plain.succeeded());
  const PageMap dropped = mergedImage(after, plain.seen());
  EXPECT_FALSE(dropped.count({24, 4}));
  EXPECT_LT(dropped.size(), after.size());
}
