// The catalogue file: the table tree written as a data packet reads back equal; files of
// another structure or damaged files are refused and leave the tables and the disk untouched.
#include "engine/localeformat.h"
#include "model/catalogueio.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "packet/packet_schema.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace velmora::engine;
using namespace velmora::model;
using namespace velmora::packet;

namespace {

// Two installations with values of every field type, nested two levels deep.
void fill(DataModule& dm) {
  DataSet& m = dm.master();
  for (int k = 1; k <= 2; ++k) {
    m.append();
    m.setInt(f::Velmora::ID, k);
    m.setString(f::Velmora::NomeCliente, QStringLiteral("Cliente %1 — Zürich €").arg(k));
    m.setString(f::Velmora::IndirizzoCliente, QStringLiteral("Via Città %1\r\nPiano 2").arg(k));
    m.setString(f::Velmora::Net_Token, QStringLiteral("AB%1").arg(k));
    m.setBool(f::Velmora::Net_DHCP, k == 1);
    m.post();
    DataSet& out = dm[Ds::Uscite];
    for (int o = 1; o <= 3; ++o) {
      out.append();
      out.setInt(f::Uscite::ID, o);
      out.setString(f::Uscite::PulseDuration, QStringLiteral("00:01:0%1").arg(o));
      out.post();
      DataSet& links = dm[Ds::InLink];
      for (int l = 1; l <= 2; ++l) {
        links.append();
        links.setInt(f::InLink::ID, l);
        links.setBool(f::InLink::Enable, (l + o) % 2);
        links.post();
      }
    }
    DataSet& log = dm[Ds::Log];
    log.append();
    log.setInt(f::Log::ID, 1);
    log.setDateTime(f::Log::DataOra1, makeDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    log.setDate(f::Log::Data1, QDate(2024, 2, 29));
    log.setTime(f::Log::Ora1, QTime(23, 59, 58));
    log.post();
    DataSet& pv = dm[Ds::ParVari];
    pv.append();
    pv.setInt(f::ParVari::ID, 1);
    pv.setNull(f::ParVari::PausaSirena); // null where new rows get a default
    pv.post();
  }
}

// Every value of every row, nested ones included, in a comparable form.
QStringList flatten(const RowSet& set, const QString& path) {
  QStringList out;
  const TableInfo& info = set.info();
  for (size_t i = 0; i < set.size(); ++i) {
    const Row* r = set.at(i);
    for (int f = 0; f < info.fieldCount; ++f) {
      const FieldDef& fd = info.def->fields[f];
      const QString where =
          QStringLiteral("%1[%2].%3").arg(path).arg(i).arg(QLatin1StringView(fd.name));
      if (fd.type == FieldType::Nested)
        out += flatten(r->child(f), where);
      else {
        const Value v = r->get(f);
        out << where + QLatin1Char('=') + QString::number(v.index()) + QLatin1Char(':') +
                   (isNull(v) ? QString() : QVariant::fromStdVariant(v).toString());
      }
    }
  }
  return out;
}

QByteArray fileHash(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

class CatalogueFile : public ::testing::Test {
protected:
  void SetUp() override {
    setSeparators({QLatin1Char('/'), QLatin1Char(':')});
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("catalogo.cds"));
  }
  QTemporaryDir dir;
  QString path;
};

TEST_F(CatalogueFile, WrittenCatalogueReadsBackEqual) {
  DataModule a;
  fill(a);
  QString error;
  ASSERT_TRUE(saveCatalogueFile(a, path, &error)) << error.toStdString();

  DataModule b;
  ASSERT_TRUE(loadCatalogueFile(b, path, &error)) << error.toStdString();
  EXPECT_EQ(flatten(b.masterRows(), "m"), flatten(a.masterRows(), "m"));
  // The cursors show the loaded rows.
  EXPECT_EQ(b.master().recordCount(), 2);
  EXPECT_EQ(b[Ds::Uscite].recordCount(), 3);
  EXPECT_EQ(b.master().asString(f::Velmora::NomeCliente), QStringLiteral("Cliente 1 — Zürich €"));

  // The file holds exactly the bytes of the general packet writer.
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), writeCdsBinary(catalogueToPacket(a)));
  // The general reader gives the same tables as the streaming one.
  DataModule c;
  ASSERT_TRUE(catalogueFromPacket(c, *readDataPacketFile(path)));
  EXPECT_EQ(flatten(c.masterRows(), "m"), flatten(a.masterRows(), "m"));

  // Writing what was read gives the same bytes.
  const QString again = dir.filePath(QStringLiteral("again.cds"));
  ASSERT_TRUE(saveCatalogueFile(b, again, &error));
  EXPECT_EQ(fileHash(again), fileHash(path));
}

TEST_F(CatalogueFile, EveryPanelModelSurvivesTheFile) {
  DataModule a;
  RecordingPrompter prompter;
  installRules(a, prompter);
  for (int model = 1; model <= 7; ++model) addDataSet(a, model);
  QString error;
  ASSERT_TRUE(saveCatalogueFile(a, path, &error)) << error.toStdString();
  DataModule b;
  ASSERT_TRUE(loadCatalogueFile(b, path, &error)) << error.toStdString();
  EXPECT_EQ(flatten(b.masterRows(), "m"), flatten(a.masterRows(), "m"));
  b.master().last();
  EXPECT_EQ(getSystemType(b), 7);
}

TEST_F(CatalogueFile, OtherStructuresAndDamagedFilesAreRefused) {
  DataModule a;
  fill(a);
  ASSERT_TRUE(saveCatalogueFile(a, path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  f.close();

  // A packet with one field more, or one less, at the top or in a nested table.
  auto variant = [&](auto change) {
    DataPacket p = catalogueToPacket(a);
    change(p);
    return writeCdsBinary(p);
  };
  const QByteArray extraField = variant([](DataPacket& p) {
    p.meta.fields.push_back(cdsFieldFor({"_Extra", CdsColumnType::Integer, 0, {}}));
    for (CdsRow& r : p.rows) r.values.push_back(qint64(1));
  });
  const QByteArray missingField = variant([](DataPacket& p) {
    p.meta.fields.pop_back();
    for (CdsRow& r : p.rows) r.values.pop_back();
  });
  const QByteArray renamed =
      variant([](DataPacket& p) { p.meta.fields[42].name = "_NomeClienti"; });
  ASSERT_FALSE(extraField.isEmpty());
  ASSERT_FALSE(missingField.isEmpty());

  QByteArray flipped = good;
  flipped[good.size() / 3] = char(flipped[good.size() / 3] ^ 0x40);
  const std::pair<const char*, QByteArray> cases[] = {
      {"one field more", extraField},
      {"one field less", missingField},
      {"renamed field", renamed},
      {"truncated", good.left(good.size() - 7)},
      {"header only", good.left(24)},
      {"empty", QByteArray()},
      {"not a packet", QByteArray("hello world, not a catalogue")},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const QString bad = dir.filePath(QStringLiteral("bad.cds"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    const QByteArray before = fileHash(bad);

    DataModule b;
    fill(b);
    const QStringList was = flatten(b.masterRows(), "m");
    QString error;
    EXPECT_FALSE(loadCatalogueFile(b, bad, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(flatten(b.masterRows(), "m"), was);
    EXPECT_EQ(fileHash(bad), before);
  }
  // A bit flipped a third of the way in falls in a field description: the file is refused with
  // a reason and nothing is loaded.
  DataModule c;
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(flipped);
  out.close();
  QString error;
  EXPECT_FALSE(loadCatalogueFile(c, path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(flatten(c.masterRows(), "m").isEmpty());
}

// A catalogue written before the field-name and nested-table layout was checked against files
// of the dataset library still opens, and saving it again gives the very same bytes.
TEST_F(CatalogueFile, CatalogueFromTheEarlierWriterOpensAndSavesUnchanged) {
  const QString old = QStringLiteral(VELMORA_TEST_DATA "/catalogue_model1_old_writer.cds");
  DataModule dm;
  QString error;
  ASSERT_TRUE(loadCatalogueFile(dm, old, &error)) << error.toStdString();
  ASSERT_EQ(dm.master().recordCount(), 1);
  EXPECT_EQ(dm.master().asString(f::Velmora::NomeCliente), QStringLiteral("X"));
  EXPECT_EQ(getSystemType(dm), 1);
  EXPECT_EQ(dm[Ds::Ingressi].recordCount(), 64);
  dm[Ds::Utenti].setRecNo(2);
  EXPECT_EQ(dm[Ds::Utenti].asString(f::Utenti::Nome), QStringLiteral("UTENTE N2"));

  ASSERT_TRUE(saveCatalogueFile(dm, path, &error)) << error.toStdString();
  EXPECT_EQ(fileHash(path), fileHash(old));
}

TEST_F(CatalogueFile, FailedSaveLeavesThePreviousFileWhole) {
  DataModule a;
  fill(a);
  ASSERT_TRUE(saveCatalogueFile(a, path));
  const QByteArray before = fileHash(path);
  const qint64 size = QFileInfo(path).size();
  // The disk "fills up" half-way through the next write: a file size limit makes it fail, even
  // for a user whom folder permissions do not stop.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = static_cast<rlim_t>(size / 2);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  a.master().first();
  a.master().setString(f::Velmora::NomeCliente, QStringLiteral("changed"));
  QString error;
  const bool saved = saveCatalogueFile(a, path, &error);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(fileHash(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"catalogo.cds"}); // no leftovers
}

} // namespace
