// The data-packet reader and writer against real files written by the dataset library.
#include "packet/packet.h"
#include "packet/packet_json.h"
#include "packet/packet_schema.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace velmora::packet;

namespace {

// The shared sample folder sits beside the checkout; VELMORA_FIXTURES in the environment points
// elsewhere (a second working tree, for one).
QString fixtureDir() {
  const QString env = qEnvironmentVariable("VELMORA_FIXTURES");
  return (env.isEmpty() ? QStringLiteral(VELMORA_FIXTURES) : env) + QStringLiteral("/cds");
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

// Every binary sample decodes to its last byte and encodes back to the very same bytes: the
// thirteen flat tables and the six with nested tables, wide strings and UTF-8 field names.
TEST(CdsFixtures, EveryFileRoundTripsByteForByte) {
  NEED_FIXTURES();
  const QStringList files = QDir(fixtureDir()).entryList({"*.cds"}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 19);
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

// The samples with nested tables and wide strings decode to the structure and values they were
// written with.
TEST(CdsFixtures, NestedAndWideSamplesDecode) {
  NEED_FIXTURES();
  // A nested table inside a nested table: the outer size and the header count cover every
  // level, each level closes with its own (empty) property block.
  const DataPacket two = load("nested2_meta_gazelle_cdsHeader.cds");
  ASSERT_EQ(two.meta.fields.size(), 2u);
  const CdsField& lines = two.meta.fields[1];
  ASSERT_TRUE(lines.isNested());
  EXPECT_EQ(lines.type, cds::NestedType);
  EXPECT_EQ(lines.size, 8);
  EXPECT_EQ(two.meta.descriptorCount(), 10);
  ASSERT_EQ(lines.nested.fields.size(), 3u);
  const CdsField& suggested = lines.nested.fields[2];
  EXPECT_EQ(suggested.name, "SuggestedItems");
  EXPECT_EQ(suggested.size, 5);
  EXPECT_EQ(suggested.nested.fields.size(), 5u);
  EXPECT_TRUE(lines.nested.properties.empty());
  EXPECT_TRUE(suggested.nested.properties.empty());
  EXPECT_EQ(readFile(fixtureDir() + "/nested2_meta_gazelle_cdsHeader.cds").at(4), 2); // version

  // Top-level fields go on after a nested table.
  const DataPacket order = load("nested_meta_gazelle_cdsOrdHeader.cds");
  EXPECT_EQ(order.meta.descriptorCount(), 59);
  EXPECT_EQ(order.meta.fields.size(), 31u);
  EXPECT_EQ(order.meta.fields[1].nested.fields.size(), 28u);
  EXPECT_EQ(order.meta.fields[2].name, "Annuller");
  EXPECT_EQ(order.meta.fields.back().name, "OrdreDato");

  // Wide strings with one-byte prefixes, values padded to their width by the program that
  // wrote them.
  const DataPacket names = load("wide_545rows_gatekeeper_fieldnames.cds");
  ASSERT_EQ(names.rows.size(), 545u);
  EXPECT_EQ(cell(names, 0, "TableName"), CdsValue(QStringLiteral("stPopupForm").leftJustified(50)));
  EXPECT_EQ(cell(names, 0, "FName"), CdsValue(QStringLiteral("stPopupForm.PopupFormId")));
  EXPECT_EQ(names.meta.fields[6].width(), 202);
  EXPECT_EQ(names.meta.fields[6].size, 1);
  EXPECT_EQ(readFile(fixtureDir() + "/wide_545rows_gatekeeper_fieldnames.cds").at(4), 1);

  // Two-byte prefixes, nulls, a change log.
  DataPacket notes = load("wide_1row_changelog_fitzos_notifications.cds");
  ASSERT_TRUE(mergeChangeLog(notes));
  ASSERT_EQ(notes.rows.size(), 1u);
  EXPECT_EQ(notes.meta.fields[5].size, 2);
  EXPECT_EQ(cell(notes, 0, "notification"),
            CdsValue(QStringLiteral("You have been invited to the team "
                                    "<a href='/team/view/28'>RYP Founders</a>")));
  EXPECT_EQ(cell(notes, 0, "parent_id"), CdsValue(CdsBlank{cds::BlankNull}));

  const DataPacket items = load("widememo_meta_turbu_items_script.cds");
  const CdsField& script = items.meta.fields[items.meta.indexOf("script")];
  EXPECT_EQ(script.type, cds::Bytes | cds::Varying);
  EXPECT_EQ(script.size, 4);
  EXPECT_EQ(script.subtype(), "WideText");
}

// Field names in UTF-8, and names over 31 bytes cut with the whole name in FIELDNAME, read as
// their text; the listing shows them so.
TEST(CdsFixtures, Utf8FieldNamesReadAsTheirText) {
  NEED_FIXTURES();
  const DataPacket p = load("wide_utf8names_gatekeeper_cds1.cds");
  ASSERT_EQ(p.meta.fields.size(), 13u);
  EXPECT_EQ(p.meta.fields[1].displayName(), QStringLiteral("Α/Α"));
  EXPECT_EQ(p.meta.fields[2].displayName(), QStringLiteral("ΚΑΤΑΣΤΑΣΗ"));
  const CdsField& approved = p.meta.fields[3];
  EXPECT_EQ(approved.name.size(), 31);
  EXPECT_EQ(approved.displayName(), QStringLiteral("ΗΜΕΡΟΜΗΝΙΑ ΕΓΚΡΙΣΗΣ"));
  EXPECT_EQ(p.meta.indexOf(QStringLiteral("ΕΠΩΝΥΜΙΑ ΕΡΓΟΛΑΒΟΥ").toUtf8()), 4);
  EXPECT_EQ(p.meta.indexOf(QStringLiteral("ΟΝΟΜΑ").toUtf8()), 8);

  const QJsonArray fields = cdsToJson(p).value("fields").toArray();
  EXPECT_EQ(fields.at(1).toObject().value("name").toString(), QStringLiteral("Α/Α"));
  EXPECT_EQ(fields.at(3).toObject().value("name").toString(),
            QStringLiteral("ΗΜΕΡΟΜΗΝΙΑ ΕΓΚΡΙΣΗΣ"));
}

namespace {

// The samples' metadata with every descriptor of a kind our writer produces replaced by the
// descriptor our writer makes for that column; descriptors of other kinds are kept as read.
// `made` counts the replaced ones by kind.
CdsLevel asOurWriterWouldWrite(const CdsLevel& level, std::map<QString, int>& made) {
  CdsLevel out;
  out.properties = level.properties;
  for (const CdsField& f : level.fields) {
    std::vector<QByteArray> props;
    for (const CdsProperty& p : f.properties)
      if (p.name != "FIELDNAME") props.push_back(p.name);
    auto column = [&]() -> std::optional<CdsColumn> {
      if (f.attributes != 0) return std::nullopt;
      const QByteArray name = f.fullName();
      const bool none = props.empty();
      const bool widthOnly = props == std::vector<QByteArray>{"WIDTH"};
      if (f.type == cds::Int && f.size == 4 && none) return CdsColumn{name, CdsColumnType::Integer};
      if (f.type == cds::Bool && f.size == 2 && none)
        return CdsColumn{name, CdsColumnType::Boolean};
      if (f.type == cds::Date && f.size == 4 && none) return CdsColumn{name, CdsColumnType::Date};
      if (f.type == cds::Time && f.size == 4 && none) return CdsColumn{name, CdsColumnType::Time};
      if (f.type == cds::Timestamp && f.size == 8 && none)
        return CdsColumn{name, CdsColumnType::DateTime};
      if (f.type == (cds::ZString | cds::Varying) && widthOnly)
        return CdsColumn{name, CdsColumnType::String, f.width()};
      if (f.type == (cds::Unicode | cds::Varying) && widthOnly && f.width() % 2 == 0)
        return CdsColumn{name, CdsColumnType::WideString, f.width() / 2};
      if (f.type == (cds::Bytes | cds::Varying) && props == std::vector<QByteArray>{"SUBTYPE"} &&
          f.subtype() == "Text")
        return CdsColumn{name, CdsColumnType::Memo};
      return std::nullopt;
    }();
    if (f.isNested()) {
      CdsField n = cdsFieldFor({f.fullName(), CdsColumnType::Nested});
      n.nested = asOurWriterWouldWrite(f.nested, made);
      n.size = quint16(n.nested.descriptorCount());
      out.fields.push_back(n);
      ++made[QStringLiteral("nested")];
    } else if (column) {
      out.fields.push_back(cdsFieldFor(*column));
      ++made[cdsTypeName(f.type) + QStringLiteral("/%1").arg(f.size) +
             (f.fullName() != f.name ? QStringLiteral(" long name") : QString())];
    } else {
      out.fields.push_back(f);
    }
  }
  return out;
}

} // namespace

// Our writer's descriptors, for every kind of column it writes, are byte for byte the ones the
// library wrote in these files: type words, prefix widths, WIDTH, nested sizes over every level,
// the property block closing each nested level, fields after a nested table, long UTF-8 names.
TEST(CdsFixtures, OurWriterLaysOutMetadataAsTheLibraryDoes) {
  NEED_FIXTURES();
  std::map<QString, int> made;
  const QStringList files = QDir(fixtureDir()).entryList({"*.cds"}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    SCOPED_TRACE(qPrintable(name));
    DataPacket p = load(name);
    p.meta = asOurWriterWouldWrite(p.meta, made);
    EXPECT_EQ(writeCdsBinary(p), readFile(fixtureDir() + "/" + name));
  }
  // The kinds the catalogue uses were all met.
  for (const char* kind :
       {"nested", "INT/4", "BOOL/2", "DATE/4", "TIME/4", "TIMESTAMP/8", "ZSTRING/1", "UNICODE/1",
        "UNICODE/2", "BYTES/4", "TIMESTAMP/8 long name", "UNICODE/2 long name"})
    EXPECT_GT(made[QLatin1String(kind)], 0) << kind;
}

// The JSON form written a row at a time (as cds-dump writes it) is the whole document's text.
TEST(CdsFixtures, StreamedJsonIsTheWholeDocument) {
  NEED_FIXTURES();
  for (const QString& name : QDir(fixtureDir()).entryList({"*.cds", "*.xml"}, QDir::Files)) {
    SCOPED_TRACE(qPrintable(name));
    const DataPacket p = load(name);
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
      QByteArray streamed;
      writeCdsJson(p, format == QJsonDocument::Compact,
                   [&streamed](const QByteArray& text) { streamed += text; });
      EXPECT_EQ(streamed, QJsonDocument(cdsToJson(p)).toJson(format));
    }
  }
}
