// 433 MHz (37..41) and 868 MHz (57..61) radio device sections both ways.
#include "section2_rig.h"

#include "programming/table_encodings.h"

using namespace velmora;
using model::Ds;
namespace dr = model::f::DeviceRadio;
namespace d8 = model::f::DeviceRadio800;

namespace {
// A radio zone record for zone z (the list the association texts are checked against).
void addRadioZone(CodecRig& r, int z) {
  // Appends a zone record whose ID is the zone number and whose name is Z followed by it, for
  // example Z3. The association read only builds a ZONA text for zones found in this table.
  auto& zr = r.dm[Ds::ZoneRadio];
  zr.append();
  zr.setInt(model::f::ZoneRadio::ID, z);
  zr.setString(model::f::ZoneRadio::Nome, QStringLiteral("Z%1").arg(z));
  zr.post();
}
// Each page is 64 zero bytes. The tests then overwrite only the bytes they check.
QList<QByteArray> zeros(int pages) {
  return QList<QByteArray>(pages, QByteArray(64, '\0'));
}
} // namespace

TEST(RadioSections, NamesBothFamilies) {
  // Each tuple holds the names command, its table, the name field and the page count. Sixteen
  // pages of four names give 64 devices at 433 MHz; thirty pages give 120 at 868 MHz.
  for (const auto& [names, table, field, pages] :
       {std::tuple{37, Ds::DeviceRadio, int(dr::Nome), 16},
        std::tuple{57, Ds::DeviceRadio800, int(d8::Nome), 30}}) {
    CodecRig r;
    r.set(table, 1, {{field, S("ABCDEFGHIJKLMNOP")}}); // exactly 16: no zero after it
    r.set(table, 2, {{field, S("")}});
    r.set(table, 6, {{field, S("PIR")}});
    const QList<QByteArray> out = r.write(names);
    // Names take 16 bytes each, four to a page. Device 1 fills bytes 0..15 with no terminator,
    // device 2's empty name leaves 16..19 zero, and device 6 is the second slot of page 1.
    EXPECT_EQ(out[0].left(20), QByteArray("ABCDEFGHIJKLMNOP\0\0\0\0", 20));
    EXPECT_EQ(out[1].mid(16, 4), QByteArray("PIR\0", 4));

    CodecRig back;
    QList<QByteArray> in = zeros(pages);
    in[0].replace(0, 7, QByteArray("RA\0DAR\0", 7)); // a zero inside the name is dropped
    // Offset 48 is the fourth slot of a page, so the last page's fourth slot is device 4 * pages:
    // 64 or 120.
    in[pages - 1].replace(48, 3, "END");
    back.read(names, in);
    EXPECT_EQ(back.text(table, 1, field), QStringLiteral("RADAR"));
    EXPECT_EQ(back.text(table, 4 * pages, field), QStringLiteral("END"));
    // Device 2's slot stays all zeros, which reads back as an empty text.
    EXPECT_EQ(back.text(table, 2, field), QString());
  }
}

TEST(RadioSections, TypesPastTheirListsAndInputTexts) {
  struct Case {
    int command, byte, type;
    const char* device;
    bool cleared;
  };
  // Byte 1 of the first page is device 2's type. A byte inside the list sets the type and its
  // device name, and type 0 also clears the input texts. A byte past the list (10 at 433 MHz, 11
  // at 868 MHz) stores type 0 with the empty-type name but leaves the inputs as they were.
  for (const Case& c : std::vector<Case>{{38, 0, 0, "----", true},
                                         {38, 5, 5, "LIRA-5", false},
                                         {38, 9, 9, "Device sconosciuto", false},
                                         {38, 10, 0, "----", false},
                                         {58, 0, 0, "", true},
                                         {58, 10, 10, "NOVA-10", false},
                                         {58, 11, 0, "", false}}) {
    CodecRig r;
    const bool is433 = c.command == 38;
    const Ds table = is433 ? Ds::DeviceRadio : Ds::DeviceRadio800;
    const int input1 = is433 ? int(dr::Input1) : int(d8::Input1);
    // Inputs 1, 3 and 4 get texts so each case can show which of them a zero type clears.
    r.set(table, 2, {{input1, S("x")}, {input1 + 2, S("y")}, {input1 + 3, S("z")}});
    // One page for 433 MHz and two for 868 MHz. Every byte except byte 1 is zero.
    QList<QByteArray> in = zeros(c.command == 38 ? 1 : 2);
    in[0][1] = char(c.byte);
    r.read(c.command, in);
    const QString tag = QStringLiteral("command %1 byte %2").arg(c.command).arg(c.byte);
    EXPECT_EQ(r.text(table, 2, is433 ? int(dr::Tipo) : int(d8::Tipo)), QString::number(c.type))
        << tag.toStdString();
    EXPECT_EQ(r.text(table, 2, is433 ? int(dr::NomeDevice) : int(d8::NomeDevice)),
              QString::fromUtf8(c.device));
    EXPECT_EQ(r.text(table, 2, input1), c.cleared ? QString() : QStringLiteral("x"));
    EXPECT_EQ(r.text(table, 2, input1 + 2), c.cleared ? QString() : QStringLiteral("y"));
    // Only three inputs are cleared on an 868 MHz device.
    EXPECT_EQ(r.text(table, 2, input1 + 3), c.cleared && is433 ? QString() : QStringLiteral("z"));
  }
}

TEST(RadioSections, LevelsSupervisionAndZeroWrites) {
  CodecRig r;
  r.read(39, {pageWith({{0, 0xA3}, {63, 0x0F}})});
  // A level byte holds two nibbles. For 0xA3 the high nibble is signal 10 and the low one battery
  // 3; byte 63 is device 64, so 0x0F gives battery 15.
  EXPECT_EQ(r.text(Ds::DeviceRadio, 1, dr::Segnale), QStringLiteral("10"));
  EXPECT_EQ(r.text(Ds::DeviceRadio, 1, dr::Batt), QStringLiteral("3"));
  EXPECT_EQ(r.text(Ds::DeviceRadio, 64, dr::Batt), QStringLiteral("15"));
  // Command 41 has one supervision byte per device, so byte 2 is device 3.
  r.read(41, {pageWith({{2, 7}})});
  EXPECT_EQ(r.text(Ds::DeviceRadio, 3, dr::Supervisione), QStringLiteral("7"));
  r.read(59, {QByteArray(64, '\0'), pageWith({{55, 0x5C}})}); // device 120
  // Byte 55 of the second page is device 64 + 55 + 1 = 120, and 0x5C splits into signal 5 and
  // battery 12.
  EXPECT_EQ(r.text(Ds::DeviceRadio800, 120, d8::Segnale), QStringLiteral("5"));
  EXPECT_EQ(r.text(Ds::DeviceRadio800, 120, d8::Batt), QStringLiteral("12"));
  // Whatever was read before, writing any of these three commands gives only zero pages.
  for (int c : {39, 41, 59})
    for (const QByteArray& p : r.write(c)) EXPECT_EQ(p, QByteArray(64, '\0')) << c;
}

TEST(RadioSections, AssociationsZoneZeroAndZonesWithoutRecord) {
  // The same bytes: input 1 zone 3 (listed), 2 zone 0, 3 zone 65, 4 zone 9 (not listed).
  for (int command : {40, 60}) {
    CodecRig r;
    addRadioZone(r, 3);
    const bool is433 = command == 40;
    const Ds table = is433 ? Ds::DeviceRadio : Ds::DeviceRadio800;
    const int in1 = is433 ? int(dr::In1) : int(d8::In1);
    const int input1 = is433 ? int(dr::Input1) : int(d8::Input1);
    const int tipo = is433 ? int(dr::Tipo) : int(d8::Tipo);
    r.set(table, 9,
          {{tipo, 5},
           {input1, S("a")},
           {input1 + 1, S("b")},
           {input1 + 2, S("c")},
           {input1 + 3, S("d")}});
    // Page 1 bytes 0..7 belong to device 9, so each device takes eight bytes, eight devices to a
    // page. That makes 8 pages for 64 devices and 15 for 120.
    QList<QByteArray> in = zeros(is433 ? 8 : 15);
    // Input 1 is zone 3, input 2 zone 0, input 3 zone 65 and input 4 zone 9, followed by a zero
    // byte and three 0xEE filler bytes.
    in[1].replace(0, 8, QByteArray("\x03\x00\x41\x09\x00\xEE\xEE\xEE", 8)); // device 9
    r.read(command, in);
    const QString name =
        is433 ? programming::associatedInputName(5, 0) : programming::associatedInputName800(5, 0);
    // Zone 3 has a record, so input 1's text becomes ZONA 3 followed by the associated input name
    // for type 5, slot 0, in brackets.
    EXPECT_EQ(r.text(table, 9, input1), QStringLiteral("ZONA 3 (") + name + u')');
    // Zone 0 on input 2 and zone 65 on input 3 clear their texts only at 868 MHz; 433 MHz keeps b
    // and c. Zone 9 has no record, so d stays in both families.
    EXPECT_EQ(r.text(table, 9, input1 + 1), is433 ? QStringLiteral("b") : QString());
    EXPECT_EQ(r.text(table, 9, input1 + 2), is433 ? QStringLiteral("c") : QString());
    EXPECT_EQ(r.text(table, 9, input1 + 3), QStringLiteral("d"));
    // The raw zone byte is still stored in the In field even though no text was built from it.
    EXPECT_EQ(r.text(table, 9, in1 + 2), QStringLiteral("65"));
    // Written back: five zone bytes, three zeros.
    EXPECT_EQ(r.write(command)[1].left(8), QByteArray("\x03\x00\x41\x09\x00\x00\x00\x00", 8));
  }
}

TEST(RadioSections, IdentifiersAndTheFilterOf868Devices) {
  CodecRig r;
  auto& t = r.dm[Ds::DeviceRadio800];
  r.set(Ds::DeviceRadio800, 1, {{d8::ID_Radio, S("0123456789")}});
  r.set(Ds::DeviceRadio800, 2, {{d8::ID_Radio, S("")}});
  r.set(Ds::DeviceRadio800, 118, {{d8::ID_Radio, S("AB12")}});
  // The filter hides devices past 20, including 118 and 120. Writing and reading still reach those
  // devices, and neither turns the filter off.
  t.setFilter(QStringLiteral("_ID <= 20"));
  t.setFiltered(true);
  const QList<QByteArray> out = r.write(61);
  // Identifiers take ten bytes each, four to a page. Device 1 fills its slot with no terminator,
  // and device 2's empty identifier leaves bytes 10 and 11 zero.
  EXPECT_EQ(out[0].left(12), QByteArray("0123456789\0\0", 12));
  EXPECT_EQ(out[29].mid(10, 5), QByteArray("AB12\0", 5)); // device 118 = page 29, slot 2
  EXPECT_TRUE(t.filtered());

  QList<QByteArray> in = zeros(30);
  in[29].replace(30, 6, QByteArray("XY\0ZZZ", 6)); // device 120: cut at the zero
  r.read(61, in);
  // The names of command 57 use 16-byte slots, so offset 48 of page 29 is device 120.
  r.read(57, [] {
    QList<QByteArray> p = zeros(30);
    p[29].replace(48, 4, "LAST");
    return p;
  }());
  // The filter is turned off only here, because it would hide device 120 from the checks.
  EXPECT_TRUE(t.filtered());
  t.setFiltered(false);
  EXPECT_EQ(r.text(Ds::DeviceRadio800, 120, d8::ID_Radio), QStringLiteral("XY"));
  EXPECT_EQ(r.text(Ds::DeviceRadio800, 120, d8::Nome), QStringLiteral("LAST"));
}
