// The data-packet reader and writer against real files written by the dataset library.
#include "packet/packet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace velmora::model;

namespace {

QString fixtureDir() {
  return QStringLiteral(VELMORA_FIXTURES "/cds");
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#define NEED_FIXTURES()                                                                            \
  if (!QDir(fixtureDir()).exists())                                                                \
  GTEST_SKIP() << "no sample files in " << qPrintable(fixtureDir())

DataPacket load(const QString& name) {
  QString error;
  auto p = readDataPacketFile(fixtureDir() + "/" + name, &error);
  EXPECT_TRUE(p) << qPrintable(name) << ": " << qPrintable(error);
  return p ? *p : DataPacket{};
}

const CdsValue& cell(const DataPacket& p, int row, const char* field) {
  const int k = p.meta.indexOf(field);
  EXPECT_GE(k, 0) << field;
  return p.rows.at(row).values.at(std::max(k, 0));
}

} // namespace

// Every binary sample decodes to its last byte and encodes back to the very same bytes.
TEST(CdsFixtures, EveryFileRoundTripsByteForByte) {
  NEED_FIXTURES();
  const QStringList files = QDir(fixtureDir()).entryList({"*.cds"}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 13);
  for (const QString& name : files) {
    SCOPED_TRACE(qPrintable(name));
    const QByteArray bytes = readFile(fixtureDir() + "/" + name);
    QString error;
    const auto packet = readCdsBinary(bytes, &error);
    ASSERT_TRUE(packet) << qPrintable(error);
    const QByteArray again = writeCdsBinary(*packet, &error);
    ASSERT_FALSE(again.isEmpty()) << qPrintable(error);
    EXPECT_EQ(again, bytes);
  }
}

// Values decode to what the files hold, checked against the rows quoted in the format notes.
TEST(CdsFixtures, DecodesTheKnownValues) {
  NEED_FIXTURES();
  const DataPacket industry = load("industry.cds");
  ASSERT_EQ(industry.rows.size(), 7u);
  EXPECT_EQ(cell(industry, 0, "IND_CODE"), CdsValue(qint64(3579)));
  EXPECT_EQ(cell(industry, 0, "IND_NAME"), CdsValue(QByteArray("SoftW")));
  EXPECT_EQ(cell(industry, 0, "LONG_NAME"), CdsValue(QByteArray("Computer Software")));
  EXPECT_EQ(industry.meta.fields[1].width(), 5);
  EXPECT_EQ(industry.meta.property("LCID")->toInteger(), 1033);

  const DataPacket employee = load("employee.cds");
  EXPECT_EQ(cdsDateTimeFromTimestamp(std::get<double>(cell(employee, 0, "HireDate"))),
            QDateTime(QDate(1988, 12, 28), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(cell(employee, 0, "Salary"), CdsValue(40000.0));
  EXPECT_EQ(employee.meta.property("PRIMARY_KEY")->toIntegerList(), QList<qint64>{1});

  const DataPacket reservat = load("reservat.cds");
  EXPECT_EQ(cdsDateFromDay(std::get<qint64>(cell(reservat, 0, "Card_Exp"))), QDate(1996, 11, 30));
  EXPECT_EQ(cell(reservat, 0, "Paid"), CdsValue(qint64(1)));
  EXPECT_EQ(cell(reservat, 0, "Pay_Notes"), CdsValue(CdsBlank{cds::BlankNull}));
  EXPECT_EQ(reservat.meta.fields[0].subtype(), "Autoinc");
  EXPECT_EQ(reservat.meta.fields[0].attributes, cds::AttrReadOnly);

  const DataPacket events = load("events.cds");
  EXPECT_EQ(cdsTimeFromMs(std::get<qint64>(cell(events, 0, "Event_Time"))), QTime(10, 0));
  EXPECT_TRUE(
      std::get<QByteArray>(cell(events, 0, "Event_Description")).startsWith("Outdoor arena"));

  // Empty 8-bit strings are stored as a lone NUL and read as empty.
  const DataPacket premios = load("premios.cds");
  EXPECT_EQ(cell(premios, 0, "premio1"), CdsValue(QByteArray()));

  const DataPacket clientes = load("Clientes.cds");
  EXPECT_TRUE(clientes.rows.empty());
  EXPECT_TRUE(clientes.meta.properties.empty());
}

// The XML twins read into the same packet as their binary files, down to the written bytes.
TEST(CdsFixtures, XmlFormMatchesItsBinaryTwin) {
  NEED_FIXTURES();
  for (const char* base : {"employee", "reservat"}) {
    SCOPED_TRACE(base);
    const DataPacket bin = load(QString::fromLatin1(base) + ".cds");
    const DataPacket xml = load(QString::fromLatin1(base) + ".xml");
    EXPECT_EQ(xml.meta, bin.meta);
    ASSERT_EQ(xml.rows.size(), bin.rows.size());
    for (size_t r = 0; r < bin.rows.size(); ++r) ASSERT_EQ(xml.rows[r], bin.rows[r]) << "row " << r;
    EXPECT_EQ(writeCdsBinary(xml), readFile(fixtureDir() + "/" + base + ".cds"));
  }
}

// Files saved with a change log resolve to their current rows.
TEST(CdsFixtures, ChangeLogMergesToCurrentRows) {
  NEED_FIXTURES();
  DataPacket products = load("Products.cds");
  ASSERT_TRUE(mergeChangeLog(products));
  EXPECT_EQ(products.rows.size(), 8u);
  EXPECT_EQ(products.meta.property("CHANGE_LOG"), nullptr);
  for (const CdsRow& r : products.rows) EXPECT_EQ(r.status, 0);

  // A record never filled in: "not changed" without a predecessor reads as null.
  DataPacket dados = load("dados.cds");
  ASSERT_TRUE(mergeChangeLog(dados));
  ASSERT_EQ(dados.rows.size(), 1u);
  for (const CdsValue& v : dados.rows[0].values) EXPECT_EQ(v, CdsValue(CdsBlank{cds::BlankNull}));

  // The same customer table, one record edited four times: after merging it differs from the
  // untouched copy in that one record only, which keeps its place.
  DataPacket edited = load("customer_colinj.cds");
  const DataPacket original = load("customer.cds");
  ASSERT_TRUE(mergeChangeLog(edited));
  ASSERT_EQ(edited.rows.size(), original.rows.size());
  int differing = 0;
  for (size_t r = 0; r < original.rows.size(); ++r)
    if (!(edited.rows[r] == original.rows[r])) ++differing;
  EXPECT_EQ(differing, 1);
  const QByteArray merged = writeCdsBinary(edited);
  EXPECT_TRUE(readCdsBinary(merged).has_value());
}
