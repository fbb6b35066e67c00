// Data packets of our own making: nested tables with rows and wide values (the sample files
// have nested tables without rows), every column type of the configuration tables, field
// names, the writer's refusals and damaged input.
#include "packet/packet.h"
#include "packet/packet_json.h"
#include "packet/packet_schema.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace velmora::packet;

namespace {

using C = CdsColumnType;

// ID, a wide Name of 20 characters and a nested Items table of Qty and an 8-bit Note of 10.
DataPacket itemsPacket() {
  // Name is a wide string of 20 characters, so its descriptor gets a WIDTH of 40 bytes, the same
  // width the XML test below writes.
  DataPacket p;
  p.meta = cdsLevelFor({{"ID", C::Integer},
                        {"Name", C::WideString, 20},
                        {"Items", C::Nested, 0, {{"Qty", C::Integer}, {"Note", C::String, 10}}}});
  p.meta.properties.push_back(CdsProperty::int32("LCID", 1033));
  // Each row is a status followed by its values. Row 1 has two nested rows, the second with a null
  // Note. Row 2 has a null Name and an empty nested table. Row 3 has a null nested table, which
  // differs from an empty one.
  p.rows = {
      {0,
       {qint64(1), QString::fromUtf8("Zoë"),
        CdsRows{{0, {qint64(5), QByteArray("a")}}, {0, {qint64(7), cdsNull()}}}}},
      {0, {qint64(2), cdsNull(), CdsRows{}}},
      {0, {qint64(3), QStringLiteral("x"), cdsNull()}},
  };
  return p;
}

// The same packet laid out byte by byte from the format description.
const QByteArray kItemsBytes =
    QByteArray::fromHex("9619e0bd 0200 0000 18000000 0500 03000000 03000000 8000"
                        "024944 0400 0100 0000 0000"
                        "044e616d65 0100 4a00 0000 0100 055749445448 0200 0200 2800"
                        "054974656d73 0200 0e05 0000 0000"
                        "03517479 0400 0100 0000 0000"
                        "044e6f7465 0100 4900 0000 0100 055749445448 0200 0200 0a00"
                        "0000"
                        "0100 044c434944 0400 0100 09040000"
                        "00 00 01000000 06 5a006f00eb00 02000000"
                        "00 00 05000000 01 61"
                        "00 04 07000000"
                        "00 04 02000000 00000000"
                        "00 10 03000000 02 7800");

// Every column type is pushed to its edges: int32 minimum and maximum, 30 euro signs, a
// 128-character wide string, 8-bit bytes of 0x80 and over, a memo with CRLF, the first and last
// representable dates, a leap-day timestamp with milliseconds, and nested tables three levels
// deep.
DataPacket allTypesPacket() {
  DataPacket p;
  p.meta = cdsLevelFor({
      {"_ID", C::Integer},
      {"_Nome", C::WideString, 30},
      {"_Net_IDCode", C::WideString, 128}, // 256 bytes: needs a two-byte length
      {"_Net_Token", C::String, 6},
      {"_ConnectSW", C::Boolean},
      {"_Nota", C::Memo},
      {"_Data", C::Date},
      {"_Ora", C::Time},
      {"_DataOra1", C::DateTime},
      {"_TimeDay",
       C::Nested,
       0,
       {{"_ID", C::Integer},
        {"_TTimers",
         C::Nested,
         0,
         {{"_ID", C::Integer}, {"_TUscite", C::Nested, 0, {{"_ID", C::Integer}}}}}}},
  });
  const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 999), Qt::UTC);
  // The innermost rows are built first and placed into the level above. One timer row holds them,
  // and the other holds an empty table.
  CdsRows uscite = {{0, {qint64(1)}}, {0, {qint64(2)}}};
  CdsRows timers = {{0, {qint64(1), uscite}}, {0, {qint64(2), CdsRows{}}}};
  p.rows = {
      {0,
       {qint64(-2147483647 - 1), QString(30, QChar(0x20AC)), QString(128, u'w'),
        QByteArray("\x80\xE8\xFF", 3), cdsBool(true), QByteArray("riga 1\r\nriga 2"),
        cdsDate(QDate(1, 1, 1)), cdsTime(QTime(23, 59, 59, 999)), cdsDateTime(when),
        CdsRows{{0, {qint64(1), timers}}}}},
      {0,
       {qint64(2147483647), QString(), QString(), QByteArray(), cdsBool(false), QByteArray(),
        cdsDate(QDate(9999, 12, 31)), cdsTime(QTime(0, 0)), cdsNull(), CdsRows{}}},
  };
  return p;
}

} // namespace

// Both sides are compared as spaced hex, so a mismatch shows the differing bytes. The hand-laid
// bytes are then read back and must give the same packet, which tests the reader apart from the
// writer.
TEST(CdsPacket, NestedAndWideLayoutMatchesTheDescription) {
  QString error;
  const QByteArray bytes = writeCdsBinary(itemsPacket(), &error);
  ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
  EXPECT_EQ(bytes.toHex(' '), kItemsBytes.toHex(' '));
  const auto back = readCdsBinary(kItemsBytes, &error);
  ASSERT_TRUE(back) << qPrintable(error);
  EXPECT_EQ(*back, itemsPacket());
}

// The round trip is checked both ways. Reading what was written gives the packet back, and writing
// that again gives identical bytes.
TEST(CdsPacket, EveryColumnTypeRoundTrips) {
  const DataPacket p = allTypesPacket();
  QString error;
  const QByteArray bytes = writeCdsBinary(p, &error);
  ASSERT_FALSE(bytes.isEmpty()) << qPrintable(error);
  const auto back = readCdsBinary(bytes, &error);
  ASSERT_TRUE(back) << qPrintable(error);
  EXPECT_EQ(*back, p);
  EXPECT_EQ(writeCdsBinary(*back), bytes);
  // Descriptor counts and length prefixes as the library writes them.
  EXPECT_EQ(quint8(bytes[12]), 15); // 10 top fields + 2 + 2 + 1 nested ones
  // 128 wide characters make 256 bytes. That does not fit a one-byte length, so the length prefix
  // is 2 bytes wide.
  EXPECT_EQ(p.meta.fields[2].size, 2);
  EXPECT_EQ(p.meta.fields[2].width(), 256);
  // The nested field's size counts every descriptor below it: _ID, _TTimers, its _ID, _TUscite and
  // its _ID, making 5. Added to the 10 top fields, this gives the 15 in the header.
  EXPECT_EQ(p.meta.fields[9].size, 5);
  // A timestamp reads back as a double, and converting it must keep the milliseconds.
  EXPECT_EQ(cdsDateTimeFromTimestamp(std::get<double>(back->rows[0].values[8])),
            QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999), Qt::UTC));
}

// Nested rows appear in the JSON as arrays under the field name. A null Note and a null nested
// table both come out as JSON null.
TEST(CdsPacket, JsonShowsNestedRowsInline) {
  const QJsonObject j = cdsToJson(itemsPacket());
  EXPECT_EQ(j["fields"][2]["type"].toString(), "EMBEDDEDTBL");
  EXPECT_EQ(j["fields"][2]["fields"][1]["properties"]["WIDTH"].toInt(), 10);
  EXPECT_EQ(j["properties"]["LCID"].toInt(), 1033);
  const QJsonArray rows = j["rows"].toArray();
  EXPECT_EQ(rows[0]["Name"].toString(), QString::fromUtf8("Zoë"));
  EXPECT_EQ(rows[0]["Items"][0]["Note"].toString(), "a");
  EXPECT_TRUE(rows[0]["Items"][1]["Note"].isNull());
  EXPECT_TRUE(rows[2]["Items"].isNull());
}

// Each case changes one value in a fresh copy of the items packet. The writer must return no bytes
// and must set a message. The cases are: 128 characters in the 20-character Name, text in an
// integer field, a nested row with its values swapped, and a blank with code 0.
TEST(CdsPacket, WriterRefusesInconsistentPackets) {
  struct Case {
    const char* what;
    int row, field;
    CdsValue value;
  } cases[] = {
      {"too long", 0, 1, QString(128, u'x')}, // 256 bytes behind a one-byte length
      {"wrong kind", 0, 0, QStringLiteral("1")},
      {"wrong kind", 0, 2, CdsRows{{0, {QByteArray("x"), qint64(1)}}}},
      {"blank code", 1, 0, CdsBlank{0}},
  };
  for (const Case& c : cases) {
    DataPacket p = itemsPacket();
    p.rows[c.row].values[c.field] = c.value;
    QString error;
    EXPECT_TRUE(writeCdsBinary(p, &error).isEmpty()) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
  // A row one value short is refused, and the message names both counts.
  DataPacket p = itemsPacket();
  p.rows[1].values.pop_back();
  QString error;
  EXPECT_TRUE(writeCdsBinary(p, &error).isEmpty());
  EXPECT_TRUE(error.contains("2 values for 3 fields")) << qPrintable(error);
}

// Every truncation fails with a message; every single-bit flip either fails or gives a packet
// that the writer accepts (no crash, no runaway allocation).
TEST(CdsPacket, DamagedPacketsAreRefusedCleanly) {
  // Every proper prefix is tried, the empty one included.
  for (qsizetype n = 0; n < kItemsBytes.size(); ++n) {
    QString error;
    EXPECT_FALSE(readCdsBinary(kItemsBytes.first(n), &error)) << n;
    EXPECT_FALSE(error.isEmpty()) << n;
  }
  int refused = 0;
  // Each of the 8 bits in every byte is flipped once, giving 8 copies per byte.
  for (qsizetype i = 0; i < kItemsBytes.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      QByteArray b = kItemsBytes;
      b[i] = char(b[i] ^ (1 << bit));
      QString error;
      // A damaged packet that still reads must be writable again.
      if (const auto p = readCdsBinary(b, &error))
        EXPECT_FALSE(writeCdsBinary(*p).isEmpty());
      else {
        ++refused;
        EXPECT_FALSE(error.isEmpty());
      }
    }
  // At least one flip must be caught, or the reader would accept anything.
  EXPECT_GT(refused, 0);
}

TEST(CdsPacket, LyingCountsAndDepthAreRefused) {
  // patched overwrites bytes at the given offset in a copy of the items bytes, keeping the length
  // unchanged.
  auto patched = [](qsizetype at, QByteArray with) {
    QByteArray b = kItemsBytes;
    b.replace(at, with.size(), with);
    return b;
  };
  // Nested rows of field Items of row 1 start at 0x80 + 2 + 4 + 7.
  const qsizetype nestedCount = 0x80 + 13;
  struct Case {
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {patched(14, QByteArray::fromHex("ffffffff")), "rows announced"},
      {patched(nestedCount, QByteArray::fromHex("ffffff7f")), "rows announced"},
      {patched(nestedCount, QByteArray::fromHex("02000080")), "not included"},
      {patched(12, QByteArray::fromHex("0400")), "claims 2 fields, only 1 remain"},
      {patched(0x42, QByteArray::fromHex("0900")), "claims 9 fields"},
      {kItemsBytes + QByteArray(1, '\0'), "follow the last row"},
      {patched(0, "XXXX"), "wrong signature"},
      {patched(0x18 + 3 + 2, QByteArray::fromHex("0c01")), "unsupported type"},
  };
  // The message must contain the expected phrase, not just be non-empty, so each lie is caught by
  // its own check.
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(readCdsBinary(c.bytes, &error)) << c.message;
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.message << ": " << qPrintable(error);
  }

  // Nested tables 40 deep: refused before the reader's recursion gets anywhere near the stack.
  CdsColumn column{"N", C::Integer};
  // The integer column is wrapped in 40 nested levels, and the writer must refuse the result with
  // a depth message.
  for (int i = 0; i < 40; ++i) column = CdsColumn{"N", C::Nested, 0, {column}};
  DataPacket deep;
  deep.meta = cdsLevelFor({column});
  QString error;
  EXPECT_TRUE(writeCdsBinary(deep, &error).isEmpty());
  EXPECT_TRUE(error.contains("deeper than")) << qPrintable(error);
}

// The XML form of the items packet, with two differences. Row 3 carries RowState 4, which reads
// into the row status. Row 3 also has no nested rows.
TEST(CdsPacket, XmlNestedRowsAndRowState) {
  const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="ID" fieldtype="i4"/>
<FIELD attrname="Name" fieldtype="string.uni" WIDTH="40"/>
<FIELD attrname="Items" fieldtype="nested"><FIELDS><FIELD attrname="Qty" fieldtype="i4"/>
<FIELD attrname="Note" fieldtype="string" WIDTH="10"/></FIELDS><PARAMS/></FIELD>
</FIELDS><PARAMS LCID="1033"/></METADATA><ROWDATA>
<ROW ID="1" Name="Zoë"><Items><ROWItems Qty="5" Note="a"/><ROWItems Qty="7"/></Items></ROW>
<ROW ID="2"/>
<ROW RowState="4" ID="3" Name="x"/>
</ROWDATA></DATAPACKET>)";
  QString error;
  auto p = readDataPacket(xml, &error);
  ASSERT_TRUE(p) << qPrintable(error);
  DataPacket expected = itemsPacket();
  // Without rows in the XML a nested table reads as empty, not null.
  expected.rows[2].values[2] = CdsRows{};
  expected.rows[2].status = 4;
  EXPECT_EQ(*p, expected);

  // The bad inputs are a non-numeric value for an i4 field, a document that stops after a blob
  // field, a packet with no METADATA, and one that stops inside METADATA. Each must be refused
  // with a message.
  for (const char* bad :
       {"<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/>"
        "</FIELDS></METADATA><ROWDATA><ROW A=\"x\"/></ROWDATA></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"blob\"/>",
        "<DATAPACKET><ROWDATA/></DATAPACKET>", "<DATAPACKET><METADATA>"}) {
    QString e;
    EXPECT_FALSE(readDataPacket(QByteArray(bad), &e)) << bad;
    EXPECT_FALSE(e.isEmpty()) << bad;
  }
}

// Field names are stored as UTF-8 and read back as text, older 8-bit names as Windows-1252.
// Names over 31 bytes are cut (never inside a character) and keep their whole text in a
// FIELDNAME property, whether the packet comes from our columns or from the XML form.
TEST(CdsPacket, FieldNamesAreUtf8AndLongOnesKeepTheirWholeName) {
  // Bytes that are valid UTF-8 are read as UTF-8. Other bytes fall back to Windows-1252, so 0xE0
  // becomes "à" and 0x80 becomes "€".
  const std::pair<QByteArray, QString> texts[] = {
      {"IND_CODE", "IND_CODE"},
      {"\xCE\x91/\xCE\x91", QStringLiteral("Α/Α")},
      {"Citt\xE0", QStringLiteral("Città")}, // not UTF-8: the old 8-bit form
      {"\x80uro", QStringLiteral("€uro")},
  };
  for (const auto& [bytes, text] : texts)
    EXPECT_EQ(cdsNameText(bytes), text) << bytes.toHex().constData();

  struct Case {
    QString name;
    int storedBytes;
  };
  // Names of up to 31 bytes are kept whole. Longer ones are cut back to a character boundary.
  // "ΗΜΕΡΟΜΗΝΙΑ ΕΓΚΡΙΣΗΣ" is 37 bytes, and its first 31 end exactly after the fifth letter of the
  // second word, so nothing is lost beyond the cut.
  const Case cases[] = {
      {"_Nome", 5},
      {QString(31, QLatin1Char('A')), 31},
      {QString(32, QLatin1Char('A')), 31},
      {QString(16, QChar(0x0391)), 30}, // 32 bytes of two-byte characters: cut to 15 of them
      {QStringLiteral("ΗΜΕΡΟΜΗΝΙΑ ΕΓΚΡΙΣΗΣ"), 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QByteArray utf8 = c.name.toUtf8();
    DataPacket p;
    // 255 wide characters give a WIDTH of 510, matching the XML below, so the two metadata can be
    // compared whole.
    p.meta = cdsLevelFor({{utf8, C::WideString, 255}});
    const CdsField& f = p.meta.fields[0];
    EXPECT_EQ(f.name.size(), c.storedBytes);
    EXPECT_TRUE(utf8.startsWith(f.name));
    const CdsProperty* full = f.property("FIELDNAME");
    if (utf8.size() <= cds::MaxShortName) {
      EXPECT_EQ(full, nullptr);
    } else {
      ASSERT_NE(full, nullptr);
      // The stored FIELDNAME is the whole UTF-8 name with a closing NUL, and the size counts that
      // NUL.
      EXPECT_EQ(full->size, utf8.size() + 1);
      EXPECT_EQ(full->type, cds::ZString | cds::IncludeDelta);
      EXPECT_EQ(full->value, utf8 + '\0');
      EXPECT_EQ(f.properties.front().name, "WIDTH"); // FIELDNAME comes last
    }
    // After a binary round trip, the full text comes back from FIELDNAME, and looking the field up
    // by its full UTF-8 name finds it.
    const auto back = readCdsBinary(writeCdsBinary(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->meta.fields[0].displayName(), c.name);
    EXPECT_EQ(back->meta.indexOf(utf8), 0);

    // The same name written in the XML form must produce the same cut name and FIELDNAME property
    // as the column did.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET "
                           "Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"" +
                           utf8 +
                           "\" fieldtype=\"string.uni\" WIDTH=\"510\"/></FIELDS><PARAMS/>"
                           "</METADATA><ROWDATA/></DATAPACKET>";
    QString error;
    const auto fromXml = readDataPacket(xml, &error);
    ASSERT_TRUE(fromXml) << qPrintable(error);
    EXPECT_EQ(fromXml->meta, p.meta);
  }
}
