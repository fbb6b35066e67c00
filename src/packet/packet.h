// The client-dataset data packet (".cds" files): an in-memory form that holds any table tree
// exactly as stored, a reader of its binary and XML forms and a writer of its binary form.
//
// The in-memory form is lossless for every file the reader accepts: field descriptors, field and
// dataset properties (kept as raw bytes), row status bytes and the two "blank" bits of each field
// all survive, so reading a file and writing it back gives the same bytes. Values are kept in one
// of a few kinds chosen by the field's type word (see cdsValueKind).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>
#include <variant>
#include <vector>

namespace velmora::packet {

namespace cds {
// Type codes: the low six bits of a type word.
enum TypeCode : quint16 {
  Unknown = 0,
  Int = 1,
  UInt = 2,
  Bool = 3,
  Float = 4,
  Bcd = 5,
  Date = 6,
  Time = 7,
  Timestamp = 8,
  ZString = 9,
  Unicode = 10,
  Bytes = 11,
  Adt = 12,
  Array = 13,
  EmbeddedTable = 14,
  Reference = 15,
  BigDecimal = 16,
  SqlDateTime = 17,
  FmtBcd = 18,
  Single = 27,
  DateTimeOffset = 36,
};
// Flags in the high bits of a type word.
constexpr quint16 TypeMask = 0x003F;
constexpr quint16 Varying = 0x0040;      // value preceded by a length prefix of `size` bytes
constexpr quint16 ArrayFlag = 0x0080;    // u32 count, then count elements of `size` bytes
constexpr quint16 Pseudo = 0x0100;       // composite field (nested table, ...)
constexpr quint16 Embedded = 0x0400;     // nested table
constexpr quint16 IncludeDelta = 0x8000; // property travels into delta packets
constexpr quint16 NestedType = EmbeddedTable | Pseudo | Embedded; // 0x050E

// Field attribute bits.
constexpr quint16 AttrHidden = 0x0001;
constexpr quint16 AttrReadOnly = 0x0002;
constexpr quint16 AttrRequired = 0x0004;
constexpr quint16 AttrLink = 0x0008;

// Row status bits.
constexpr quint8 StatusOriginal = 0x01;
constexpr quint8 StatusDeleted = 0x02;
constexpr quint8 StatusInserted = 0x04;
constexpr quint8 StatusModified = 0x08;

// The two bits a row keeps per field. 0 means the value is stored in the row.
constexpr quint8 BlankNull = 1;
constexpr quint8 BlankNotChanged = 2;

// Field names are stored with at most this many bytes; a longer name is cut there and its
// whole text travels in the field's FIELDNAME property.
constexpr int MaxShortName = 31;

constexpr quint32 Magic = 0xBDE01996;
constexpr int HeaderSize = 24;
// Nested levels deeper than this are refused: it bounds the reader's recursion.
constexpr int MaxDepth = 32;
} // namespace cds

// A field or dataset property: its value bytes exactly as stored after the type word (the length
// prefix of a varying value or the element count of an array included).
struct CdsProperty {
  QByteArray name;
  quint16 size = 0;
  quint16 type = 0;
  QByteArray value;

  static CdsProperty uint16(const QByteArray& name, quint16 v);
  static CdsProperty int32(const QByteArray& name, qint32 v);
  // An 8-bit string with a two-byte length prefix that counts the terminating NUL, as SUBTYPE is
  // stored.
  static CdsProperty string(const QByteArray& name, const QByteArray& text);
  static CdsProperty uint16Array(const QByteArray& name, const QList<quint16>& values);
  static CdsProperty uint32Array(const QByteArray& name, const QList<quint32>& values);
  // An 8-bit string of fixed size that holds the text and its NUL, as FIELDNAME is stored.
  static CdsProperty fixedString(const QByteArray& name, const QByteArray& text);

  // The value read as an integer when the type is a plain integer, boolean or unsigned of 1, 2, 4
  // or 8 bytes.
  std::optional<qint64> toInteger() const;
  // The elements of an integer array property.
  std::optional<QList<qint64>> toIntegerList() const;
  // The text of a string property (with a length prefix or of fixed size), up to its NUL.
  std::optional<QByteArray> toString() const;

  friend bool operator==(const CdsProperty&, const CdsProperty&) = default;
};

struct CdsField;

// The metadata of one level of the tree: the top table or one nested table.
struct CdsLevel {
  std::vector<CdsField> fields;
  std::vector<CdsProperty> properties; // dataset properties of the level

  const CdsProperty* property(QByteArrayView name) const;
  // The field with this stored or full name (see CdsField::fullName); -1 when absent.
  int indexOf(QByteArrayView fieldName) const;
  // Number of descriptors in this level and every level below it.
  int descriptorCount() const;

  friend bool operator==(const CdsLevel&, const CdsLevel&);
};

struct CdsField {
  QByteArray name;  // as stored: UTF-8 in current files, at most 31 bytes (see fullName)
  quint16 size = 0; // meaning depends on the type: bytes, prefix width, descriptor count
  quint16 type = 0; // type code plus flags
  quint16 attributes = 0;
  std::vector<CdsProperty> properties;
  CdsLevel nested; // the nested table's metadata when isNested()

  quint16 code() const { return type & cds::TypeMask; }
  bool isNested() const { return code() == cds::EmbeddedTable; }
  bool isVarying() const { return type & cds::Varying; }
  const CdsProperty* property(QByteArrayView name) const;
  // The whole name: the FIELDNAME property of a name that was cut, otherwise the stored name.
  QByteArray fullName() const;
  // The whole name as text (see cdsNameText).
  QString displayName() const;
  // Sets the name as the library stores it: the UTF-8 bytes of a name of up to 31 bytes as
  // they are; a longer one cut to at most 31 bytes (never inside a character) with the whole
  // name in a FIELDNAME property after the other properties.
  void setName(const QByteArray& utf8);
  // WIDTH, or -1 when the field has none.
  int width() const;
  // SUBTYPE without its NUL, or an empty array.
  QByteArray subtype() const;

  friend bool operator==(const CdsField&, const CdsField&) = default;
};

inline bool operator==(const CdsLevel& a, const CdsLevel& b) {
  return a.fields == b.fields && a.properties == b.properties;
}

struct CdsRow;
using CdsRows = std::vector<CdsRow>;

// A field that stores no value in its row; code is cds::BlankNull, cds::BlankNotChanged or 3.
struct CdsBlank {
  quint8 code = cds::BlankNull;
  friend bool operator==(const CdsBlank&, const CdsBlank&) = default;
};

// One field of one row. Which alternative a stored value uses follows from its field (see
// cdsValueKind): integers, booleans, dates and times as qint64; doubles and timestamps as double;
// 8-bit strings, blobs and every type kept as raw bytes as QByteArray; wide strings as QString;
// nested tables as their rows.
using CdsValue = std::variant<CdsBlank, qint64, double, QByteArray, QString, CdsRows>;

struct CdsRow {
  quint8 status = 0;
  std::vector<CdsValue> values; // one per field of the level
  friend bool operator==(const CdsRow&, const CdsRow&) = default;
};

enum class CdsValueKind { Integer, Double, Bytes, Text, Rows };
// The kind of value a field stores, or nothing when the reader does not support the field's type.
std::optional<CdsValueKind> cdsValueKind(const CdsField& field);

struct DataPacket {
  CdsLevel meta;
  CdsRows rows;
  friend bool operator==(const DataPacket&, const DataPacket&) = default;
};

// Reads a binary data packet. On failure returns nothing and, when error is given, sets a text
// that names what is wrong and where.
std::optional<DataPacket> readCdsBinary(QByteArrayView bytes, QString* error = nullptr);
// Reads an XML data packet (its bytes as stored).
std::optional<DataPacket> readCdsXml(QByteArrayView bytes, QString* error = nullptr);
// Reads either form, told apart by the first bytes.
std::optional<DataPacket> readDataPacket(QByteArrayView bytes, QString* error = nullptr);
std::optional<DataPacket> readDataPacketFile(const QString& path, QString* error = nullptr);

// Writes the binary form. Fails (empty result, error set) when the packet is inconsistent: a row
// with the wrong number of values, a value of the wrong kind for its field, a text too long for
// its length prefix, an unsupported field type.
QByteArray writeCdsBinary(const DataPacket& packet, QString* error = nullptr);

// Resolves a change log into the current rows: drops superseded and deleted row versions, fills
// "not changed" fields from the version they replace, clears every status and removes the
// CHANGE_LOG property. Packets without a log are left as they are.
bool mergeChangeLog(DataPacket& packet, QString* error = nullptr);

// Day numbers of DATE values and of the date part of TIMESTAMP values count 0001-01-01 as day 1.
qint64 cdsDayFromDate(QDate date);
QDate cdsDateFromDay(qint64 day);
// TIME values are milliseconds since midnight; TIMESTAMP values are days × 86 400 000 + ms.
QTime cdsTimeFromMs(qint64 ms);
qint64 cdsMsFromTime(QTime time);
double cdsTimestampFromDateTime(const QDateTime& dt);
QDateTime cdsDateTimeFromTimestamp(double ms);

// A field, property or dataset name as text. Current writers store names as UTF-8; older ones
// stored them in the 8-bit code page of the machine: bytes that are not valid UTF-8 are read
// as Windows-1252.
QString cdsNameText(QByteArrayView bytes);

// The name of a type code for listings (INT, ZSTRING, ...).
QString cdsTypeName(quint16 type);

} // namespace velmora::packet
