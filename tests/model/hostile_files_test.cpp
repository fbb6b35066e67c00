// Catalogue files made to hurt: rows that cost far more memory than file bytes, counts that
// promise more than the file holds, and a disk that fills up while saving.
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/schema_data.h"

#include "small_mount.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

QByteArray emptyCatalogue() {
  QTemporaryDir dir;
  DataModule dm;
  const QString path = dir.filePath("empty.cds");
  EXPECT_TRUE(saveCatalogueFile(dm, path));
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A valid header announcing `rows` installations, each a status byte and every field blank.
QByteArray blankRows(quint32 rows, quint32 announced) {
  QByteArray bytes = emptyCatalogue();
  for (int i = 0; i < 4; ++i) bytes[14 + i] = char((announced >> (8 * i)) & 0xFF);
  const qsizetype nflags = (tableInfo(Ds::Velmora).fieldCount + 3) / 4;
  QByteArray row(1 + nflags, char(0xFF));
  row[0] = 0;
  bytes.reserve(bytes.size() + row.size() * rows);
  for (quint32 i = 0; i < rows; ++i) bytes += row;
  return bytes;
}

TEST(HostileFiles, MemoryStaysBoundedByTheFileSize) {
  const struct {
    const char* name;
    QByteArray bytes;
    const char* error; // nullptr: the file opens
  } cases[] = {
      {"100k blank installations open", blankRows(100000, 100000), nullptr},
      {"1M blank installations are refused", blankRows(1000000, 1000000),
       "il catalogo è troppo grande per essere aperto: 1000000 righe"},
      {"a count the file cannot hold", blankRows(10, 0xFFFFFFF0u), "il file è troppo corto"},
      {"rows cut short", blankRows(10, 11), "il file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataModule dm;
    QString error;
    const bool ok = catalogueFromBytes(dm, c.bytes, &error);
    if (!c.error) {
      ASSERT_TRUE(ok) << error.toStdString();
      EXPECT_EQ(dm.masterRows().size(), 100000u);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
  }
}

// Blank rows take a few bytes in the file and far more once read: a catalogue the reader would
// refuse as too large is not saved, and the previous file stays as it was; one just inside the
// bound saves and opens again.
TEST(HostileFiles, NoCatalogueIsSavedThatCouldNotBeOpened) {
  QTemporaryDir dir;
  const QString path = dir.filePath("catalogo.cds");
  const struct {
    size_t rows;
    bool saves;
  } cases[] = {{200000, true}, {700000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    DataModule dm;
    addDataSet(dm, 1);
    ASSERT_TRUE(saveCatalogueFile(dm, path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();
    const int phones = findField(datasetDef(Ds::Velmora), u"_Phone");
    RowSet& rows = dm.masterRows().at(0)->child(phones);
    const TableInfo& info = tableInfo(Ds::Phone);
    while (rows.size() < c.rows) rows.insert(Row::create(info)); // every field blank
    QString error;
    EXPECT_EQ(saveCatalogueFile(dm, path, &error), c.saves) << error.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray now = after.readAll();
    DataModule back;
    QString openError;
    EXPECT_TRUE(catalogueFromBytes(back, now, &openError)) << openError.toStdString();
    if (c.saves) {
      EXPECT_EQ(back.masterRows().at(0)->child(phones).size(), c.rows);
    } else {
      EXPECT_TRUE(error.contains("il catalogo è troppo grande per essere salvato"))
          << error.toStdString();
      EXPECT_EQ(now, previous);
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"catalogo.cds"});
    }
  }
}

TEST(HostileFiles, FullDiskSaysSoAndKeepsTheOldFile) {
  SmallMount disk(QStringLiteral("256k"));
  SKIP_UNLESS_MOUNTED(disk);
  const QString path = disk.filePath("clienti.cds");
  DataModule dm;
  addDataSet(dm, 1);
  ASSERT_TRUE(saveCatalogueFile(dm, path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  for (int i = 0; i < 3; ++i) addDataSet(dm, 7); // far more than the disk has room for
  QString error;
  EXPECT_FALSE(saveCatalogueFile(dm, path, &error));
  EXPECT_TRUE(error.contains("No space left on device", Qt::CaseInsensitive))
      << error.toStdString();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

} // namespace
