// Binary data packet: reader, writer and the small helpers around the in-memory form.
#include "packet.h"

#include "engine/cp1252.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace velmora::packet {

using engine::fromCp1252;

namespace {

// Assembles a 16-bit value stored low byte first; the caller must already have checked that two
// bytes are readable at p.
quint16 le16(const uchar* p) {
  return quint16(p[0] | (p[1] << 8));
}
// Same as le16 for four bytes, least significant byte at p[0].
quint32 le32(const uchar* p) {
  return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
// Joins two 32-bit halves, the low half at p and the high half at p + 4.
quint64 le64(const uchar* p) {
  return quint64(le32(p)) | (quint64(le32(p + 4)) << 32);
}

// Appends v low byte first, the byte order le16 reads back.
void put16(QByteArray& out, quint16 v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
  out.append(b, 4);
}
// Appends the low n bytes of v, least significant first; n must stay within 0..8 because the local
// buffer holds eight bytes. Example: v = 0x1234, n = 2 appends 0x34, 0x12.
void putN(QByteArray& out, quint64 v, int n) {
  char b[8];
  for (int i = 0; i < n; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
  out.append(b, n);
}

// The only widths a length prefix may have, for varying values and for properties alike.
bool validPrefix(quint16 size) {
  return size == 1 || size == 2 || size == 4;
}

// Names in error messages are decoded the way cdsNameText decodes them: as UTF-8, or as CP1252
// when that fails.
QString fieldLabel(const QByteArray& name) {
  return cdsNameText(name);
}

// How many bytes the stored value of a property with this type word takes at `p`, given `avail`
// bytes there; -1 when it cannot fit or the type word is not valid for a property.
qint64 propertyValueLength(quint16 size, quint16 type, const uchar* p, qint64 avail) {
  // A property may be an array or varying but not both; the reader and the writer both reject that
  // type word here.
  if ((type & cds::Varying) && (type & cds::ArrayFlag)) return -1;
  // Array layout: a 4-byte element count, then that many elements of `size` bytes each. Example:
  // count 3 with size 2 takes 4 + 6 = 10 bytes.
  if (type & cds::ArrayFlag) {
    if (avail < 4) return -1;
    const qint64 len = 4 + qint64(le32(p)) * size;
    return len <= avail ? len : -1;
  }
  // Varying layout: a prefix `size` bytes wide holding the byte count of the data that follows.
  // Example: size 2 with a prefix of 5 takes 7 bytes.
  if (type & cds::Varying) {
    if (!validPrefix(size) || avail < size) return -1;
    const quint64 n = size == 1 ? p[0] : size == 2 ? le16(p) : le32(p);
    const qint64 len = size + qint64(n);
    return len <= avail ? len : -1;
  }
  // Any other property value takes exactly `size` bytes.
  return size <= avail ? size : -1;
}

// Walks a borrowed byte view with a single cursor: header first, then the tree of field
// definitions, then the rows of every level. The bytes must outlive read(), and each reader
// instance is meant for one read.
class BinaryReader {
public:
  explicit BinaryReader(QByteArrayView bytes)
      : p_(reinterpret_cast<const uchar*>(bytes.data())), end_(bytes.size()) {}

  // Gives either a complete packet or nothing; on failure only the first recorded message reaches
  // the caller.
  std::optional<DataPacket> read(QString* error) {
    DataPacket packet;
    if (!readAll(packet)) {
      if (error) *error = error_;
      return std::nullopt;
    }
    return packet;
  }

private:
  // Borrowed pointer to the first byte; end_ is the total length and pos_ the offset of the next
  // unread byte.
  const uchar* p_;
  qint64 end_;
  qint64 pos_ = 0;
  QString error_;
  // The memory the rows read so far take, roughly, and the most they may take: a value costs
  // far more in memory than a blank field's two bits in the file, so a packet of blank rows
  // is stopped at a bound of its size instead of exhausting memory.
  qint64 used_ = 0;
  // Example: a 1 MB packet may use about 16 MB + 48 MB = 64 MB of estimated row memory before
  // reading stops.
  qint64 budget() const { return 16 * end_ + (48 << 20); }
  // Counts rows across every level, nested rows included, and is used only in the size error
  // message.
  quint32 rowsRead_ = 0;

  // Keeps only the first message, so the reported cause is the innermost failure rather than a
  // wrapper added further up. It always returns false, which lets callers write `return
  // fail(...)`.
  bool fail(const QString& what) {
    if (error_.isEmpty()) error_ = QStringLiteral("%1 (at byte %2)").arg(what).arg(pos_);
    return false;
  }
  qint64 left() const { return end_ - pos_; }
  // Negative counts are refused as well as counts past the end; every multi-byte access goes
  // through this check before p_ is dereferenced.
  bool need(qint64 n, const char* what) {
    if (n < 0 || n > left())
      return fail(QStringLiteral("the packet ends inside %1").arg(QLatin1String(what)));
    return true;
  }
  bool u8(quint8& v, const char* what) {
    if (!need(1, what)) return false;
    v = p_[pos_++];
    return true;
  }
  bool u16(quint16& v, const char* what) {
    if (!need(2, what)) return false;
    v = le16(p_ + pos_);
    pos_ += 2;
    return true;
  }
  bool u32(quint32& v, const char* what) {
    if (!need(4, what)) return false;
    v = le32(p_ + pos_);
    pos_ += 4;
    return true;
  }
  // A one-byte length, then 1 to 255 name bytes. A zero length is an error even though the bytes
  // are all present.
  bool shortName(QByteArray& name, const char* what) {
    quint8 n = 0;
    if (!u8(n, what) || !need(n, what)) return false;
    if (n == 0) return fail(QStringLiteral("empty %1").arg(QLatin1String(what)));
    name = QByteArray(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
    return true;
  }

  // The header is a fixed sequence: magic, major, minor, header size, descriptor count, row count,
  // flags, data offset.
  bool readAll(DataPacket& packet) {
    quint32 magic = 0, headerSize = 0, rowCount = 0, flags = 0;
    quint16 major = 0, minor = 0, descriptors = 0, dataOffset = 0;
    // Checking the minimum length first means the header reads below cannot run short, so their
    // results are not tested.
    if (end_ < cds::HeaderSize) return fail(QStringLiteral("not a data packet: too short"));
    u32(magic, "the header");
    if (magic != cds::Magic) {
      // The cursor is reset so that a wrong signature is reported at byte 0 rather than after the
      // magic.
      pos_ = 0;
      return fail(QStringLiteral("not a data packet: wrong signature"));
    }
    u16(major, "the header");
    u16(minor, "the header");
    u32(headerSize, "the header");
    u16(descriptors, "the header");
    u32(rowCount, "the header");
    u32(flags, "the header");
    u16(dataOffset, "the header");
    if (major < 1 || major > 3)
      return fail(QStringLiteral("unsupported packet version %1").arg(major));
    if (headerSize < quint32(cds::HeaderSize) || headerSize > quint32(end_))
      return fail(QStringLiteral("invalid header size %1").arg(headerSize));
    // Flag bit 1 says field definitions are present; nothing can be parsed without them.
    if (!(flags & 1)) return fail(QStringLiteral("the packet carries no field definitions"));
    if (flags & 0x8000) return fail(QStringLiteral("XML data inside a binary packet"));
    // Jumps over any header bytes beyond the fields read above; headerSize was already bounded by
    // end_.
    pos_ = headerSize;
    // The header's descriptor count covers every field definition at every nesting level, not only
    // the top level.
    if (!readLevel(packet.meta, descriptors, 0)) return false;
    // Flag bit 2 marks the data offset as valid; the writer clears it when the offset does not fit
    // in 16 bits.
    if ((flags & 2) && dataOffset != pos_)
      return fail(QStringLiteral("the field definitions end at byte %1, the header says %2")
                      .arg(pos_)
                      .arg(dataOffset));
    if (!readRows(packet.meta, rowCount, packet.rows, 0)) return false;
    // Trailing bytes are an error, so a packet must end exactly after its last row.
    if (pos_ != end_) return fail(QStringLiteral("%1 bytes follow the last row").arg(end_ - pos_));
    return true;
  }

  // Name, 16-bit size, 16-bit type word, then a value whose length propertyValueLength works out
  // from the type and the bytes themselves.
  bool readProperty(CdsProperty& prop) {
    if (!shortName(prop.name, "a property name") || !u16(prop.size, "a property") ||
        !u16(prop.type, "a property"))
      return false;
    const qint64 len = propertyValueLength(prop.size, prop.type, p_ + pos_, left());
    if (len < 0)
      return fail(QStringLiteral("property %1 has an invalid or truncated value")
                      .arg(fieldLabel(prop.name)));
    prop.value = QByteArray(reinterpret_cast<const char*>(p_ + pos_), len);
    pos_ += len;
    return true;
  }

  bool readProperties(std::vector<CdsProperty>& props, quint16 count) {
    // Each property takes at least 6 bytes: never reserve more than the packet can hold.
    props.reserve(std::min<qint64>(count, left() / 6));
    for (quint16 i = 0; i < count; ++i) {
      CdsProperty prop;
      if (!readProperty(prop)) return false;
      props.push_back(std::move(prop));
    }
    return true;
  }

  // Reads descriptors until `quota` descriptors are used, then the level's dataset properties.
  // A nested table's size counts every descriptor inside it, deeper levels included, and comes
  // out of the quota of its own level; its level ends with its own property block (usually
  // empty), after which the fields of the outer level go on.
  bool readLevel(CdsLevel& level, int quota, int depth) {
    // The depth limit bounds recursion on crafted input before any descriptor of this level is
    // read.
    if (depth > cds::MaxDepth)
      return fail(QStringLiteral("nested tables deeper than %1 levels").arg(cds::MaxDepth));
    while (quota > 0) {
      CdsField f;
      quint16 propCount = 0;
      // Descriptor layout: short name, size, type word, attributes, property count, then the
      // properties.
      if (!shortName(f.name, "a field name") || !u16(f.size, "a field definition") ||
          !u16(f.type, "a field definition") || !u16(f.attributes, "a field definition") ||
          !u16(propCount, "a field definition") || !readProperties(f.properties, propCount))
        return false;
      // The quota drops before the nested check, so f.size is compared with what remains after
      // this descriptor. Example: quota 5 and a nested field of size 3 leaves 4, the nested level
      // reads 3, and 1 remains.
      --quota;
      // The type is validated here so that readValue can dereference cdsValueKind without checking
      // it again.
      if (!cdsValueKind(f))
        return fail(QStringLiteral("field %1 has an unsupported type 0x%2 (size %3)")
                        .arg(fieldLabel(f.name))
                        .arg(f.type, 4, 16, QLatin1Char('0'))
                        .arg(f.size));
      // For a nested table, size holds the number of descriptors inside it, not a byte width.
      if (f.isNested()) {
        if (f.size > quota)
          return fail(QStringLiteral("nested table %1 claims %2 fields, only %3 remain")
                          .arg(fieldLabel(f.name))
                          .arg(f.size)
                          .arg(quota));
        if (!readLevel(f.nested, f.size, depth + 1)) return false;
        quota -= f.size;
      }
      level.fields.push_back(std::move(f));
    }
    quint16 count = 0;
    // The level's own property block follows its last descriptor, as its 16-bit count and then the
    // properties.
    return u16(count, "the dataset properties") && readProperties(level.properties, count);
  }

  bool readRows(const CdsLevel& level, quint32 count, CdsRows& rows, int depth) {
    // Every row takes at least its status byte and null flags: a count larger than the bytes
    // left can hold is a lie.
    const qint64 minRow = 1 + (qint64(level.fields.size()) + 3) / 4;
    // Example: 5 fields need at least 1 + 2 = 3 bytes per row, so 30 bytes left allow at most 10
    // rows.
    if (count > quint64(left() / minRow))
      return fail(QStringLiteral("%1 rows announced, the packet is too short for them").arg(count));
    // Room is made as rows arrive, so nested counts cannot add up to a large allocation before
    // their rows have been seen.
    rows.reserve(std::min<quint32>(count, 1024));
    for (quint32 i = 0; i < count; ++i) {
      // Each row adds an estimate of its in-memory size to a running total shared by every level.
      used_ += qint64(sizeof(CdsRow)) + qint64(level.fields.size()) * qint64(sizeof(CdsValue));
      if (used_ > budget())
        return fail(QStringLiteral("the packet is too large to read: over %1 rows").arg(rowsRead_));
      ++rowsRead_;
      rows.emplace_back();
      if (!readRow(level, rows.back(), depth)) return false;
    }
    return true;
  }

  // A row is a status byte, then two null-flag bits per field packed four to a byte, lowest bits
  // first, then the values of the non-blank fields in field order.
  bool readRow(const CdsLevel& level, CdsRow& row, int depth) {
    const qsizetype n = qsizetype(level.fields.size());
    if (!u8(row.status, "a row") || !need((n + 3) / 4, "a row's null flags")) return false;
    const uchar* bits = p_ + pos_;
    pos_ += (n + 3) / 4;
    row.values.resize(n);
    for (qsizetype k = 0; k < n; ++k) {
      // Example: field 5 uses byte 1 at shift 2. Any nonzero code makes the field blank, and no
      // value bytes follow for it.
      const quint8 blank = (bits[k / 4] >> (2 * (k % 4))) & 3;
      if (blank) {
        row.values[k] = CdsBlank{blank};
        continue;
      }
      if (!readValue(level.fields[k], row.values[k], depth)) return false;
    }
    return true;
  }

  bool readValue(const CdsField& f, CdsValue& value, int depth) {
    const quint16 code = f.code();
    // The kind was validated in readLevel for every field, so the optional is always set here.
    switch (*cdsValueKind(f)) {
    case CdsValueKind::Integer: {
      if (!need(f.size, "a value")) return false;
      const uchar* q = p_ + pos_;
      pos_ += f.size;
      // Int, Date and Time values are sign-extended; UInt and Bool are zero-extended.
      const bool sign = code == cds::Int || code == cds::Date || code == cds::Time;
      qint64 v = 0;
      switch (f.size) {
      case 1:
        v = sign ? qint64(qint8(q[0])) : q[0];
        break;
      case 2:
        v = sign ? qint64(qint16(le16(q))) : le16(q);
        break;
      case 4:
        v = sign ? qint64(qint32(le32(q))) : le32(q);
        break;
      default:
        // Size 8 is cdsValueKind's only other integer size; its bits are taken as they stand, with
        // no extension.
        v = qint64(le64(q));
        break;
      }
      value = v;
      return true;
    }
    case CdsValueKind::Double: {
      if (!need(f.size, "a value")) return false;
      // cdsValueKind allows only sizes 4 and 8 here; a 4-byte value is a float widened to double.
      if (f.size == 4) {
        const quint32 bits = le32(p_ + pos_);
        float x;
        std::memcpy(&x, &bits, 4);
        value = double(x);
      } else {
        const quint64 bits = le64(p_ + pos_);
        double x;
        std::memcpy(&x, &bits, 8);
        value = x;
      }
      pos_ += f.size;
      return true;
    }
    case CdsValueKind::Bytes:
    case CdsValueKind::Text: {
      quint32 len = f.size;
      if (f.isVarying()) {
        if (!need(f.size, "a length prefix")) return false;
        const uchar* q = p_ + pos_;
        // The prefix width equals f.size, which cdsValueKind restricted to 1, 2 or 4.
        len = f.size == 1 ? q[0] : f.size == 2 ? le16(q) : le32(q);
        // The top bit of a 4-byte prefix marks a value left out of the packet, so it is never
        // taken as a length.
        if (f.size == 4 && (len & 0x80000000u))
          return fail(QStringLiteral("the value of %1 was not included in the packet")
                          .arg(fieldLabel(f.name)));
        pos_ += f.size;
      }
      if (!need(len, "a value")) return false;
      const char* q = reinterpret_cast<const char*>(p_ + pos_);
      pos_ += len;
      // Wide text is read as little-endian UTF-16 code units, so its byte count must be even.
      if (code == cds::Unicode && f.isVarying()) {
        if (len % 2) return fail(QStringLiteral("odd byte count in wide text"));
        QString s(len / 2, Qt::Uninitialized);
        for (quint32 i = 0; i < len / 2; ++i)
          s[i] = QChar(le16(reinterpret_cast<const uchar*>(q) + 2 * i));
        value = std::move(s);
      } else if (code == cds::ZString && f.isVarying() && len == 1 && q[0] == 0) {
        value = QByteArray(); // the empty string is stored as its terminating NUL
      } else {
        value = QByteArray(q, len);
      }
      return true;
    }
    case CdsValueKind::Rows: {
      quint32 count = 0;
      if (!u32(count, "a nested row count")) return false;
      // As with 4-byte length prefixes, the top bit of the count marks rows left out of the
      // packet.
      if (count & 0x80000000u)
        return fail(QStringLiteral("the rows of %1 were not included in the packet")
                        .arg(fieldLabel(f.name)));
      CdsRows rows;
      if (!readRows(f.nested, count, rows, depth + 1)) return false;
      value = std::move(rows);
      return true;
    }
    }
    // Reached only if the kind enum gains a value without a case here.
    return false;
  }
};

// Appends the header, the field definitions and the rows to out_ in a single pass; because write()
// moves out_ away, each instance serves one packet.
class BinaryWriter {
public:
  QByteArray write(const DataPacket& packet, QString* error) {
    if (!writeAll(packet)) {
      if (error) *error = error_;
      return {};
    }
    return std::move(out_);
  }

private:
  QByteArray out_;
  QString error_;

  // Keeps the first message only, matching the reader.
  bool fail(const QString& what) {
    if (error_.isEmpty()) error_ = what;
    return false;
  }

  // Packets that use a type code above 11 (a nested table among them) carry version 2; wide
  // strings and wide memos (codes 10 and 11) leave a packet at version 1.
  static bool needsVersion2(const CdsLevel& level) {
    // The check recurses, so a type code above 11 anywhere in a nested level also raises the
    // version.
    for (const CdsField& f : level.fields)
      if (f.code() > cds::Bytes || needsVersion2(f.nested)) return true;
    return false;
  }

  bool writeAll(const DataPacket& packet) {
    // Counts every descriptor at every nesting level, the same number readLevel consumes as its
    // quota.
    const int descriptors = packet.meta.descriptorCount();
    if (descriptors > 0xFFFF) return fail(QStringLiteral("more than 65535 field definitions"));
    if (packet.rows.size() > 0xFFFFFFFFu) return fail(QStringLiteral("too many rows"));
    out_.reserve(4096);
    put32(out_, cds::Magic);
    // The header fields go out in the order readAll reads them; the minor version is 0.
    put16(out_, needsVersion2(packet.meta) ? 2 : 1);
    put16(out_, 0);
    put32(out_, cds::HeaderSize);
    put16(out_, quint16(descriptors));
    put32(out_, quint32(packet.rows.size()));
    // Flags 3 = bit 1 (field definitions present) plus bit 2 (data offset valid).
    put32(out_, 3);
    put16(out_, 0); // data offset, set below
    if (!writeLevel(packet.meta, 0)) return false;
    // The header fields take 4+2+2+4+2+4+4 bytes, so the data offset sits at bytes 22 and 23,
    // patched low byte first.
    if (out_.size() <= 0xFFFF) {
      out_[22] = char(out_.size() & 0xFF);
      out_[23] = char(out_.size() >> 8);
    } else {
      // Byte 18 is the low byte of the flags; writing 1 there clears bit 2, so readers skip the
      // data offset check.
      out_[18] = 1; // the offset does not fit: readers walk the field definitions instead
    }
    return writeRows(packet.meta, packet.rows, 0);
  }

  // Names are stored with a one-byte length, hence 1 to 255 bytes.
  bool writeName(const QByteArray& name, const char* what) {
    if (name.isEmpty() || name.size() > 255)
      return fail(QStringLiteral("%1 \"%2\" must be 1 to 255 bytes long")
                      .arg(QLatin1String(what), fieldLabel(name)));
    out_.append(char(name.size()));
    out_.append(name);
    return true;
  }

  bool writeProperties(const std::vector<CdsProperty>& props) {
    if (props.size() > 0xFFFF) return fail(QStringLiteral("more than 65535 properties"));
    put16(out_, quint16(props.size()));
    for (const CdsProperty& p : props) {
      // The value must be exactly as long as its type word says. Example: a varying size-2 value
      // whose prefix says 5 but which holds 8 bytes is refused.
      const qint64 len = propertyValueLength(
          p.size, p.type, reinterpret_cast<const uchar*>(p.value.constData()), p.value.size());
      if (len != p.value.size())
        return fail(QStringLiteral("property %1 does not match its type").arg(fieldLabel(p.name)));
      if (!writeName(p.name, "property name")) return false;
      put16(out_, p.size);
      put16(out_, p.type);
      out_.append(p.value);
    }
    return true;
  }

  // The descriptors of a level, each nested one followed by its own level, then the level's
  // property block: the layout readLevel reads.
  bool writeLevel(const CdsLevel& level, int depth) {
    if (depth > cds::MaxDepth)
      return fail(QStringLiteral("nested tables deeper than %1 levels").arg(cds::MaxDepth));
    for (const CdsField& f : level.fields) {
      if (!cdsValueKind(f))
        return fail(QStringLiteral("field %1 has an unsupported type 0x%2")
                        .arg(fieldLabel(f.name))
                        .arg(f.type, 4, 16, QLatin1Char('0')));
      if (!writeName(f.name, "field name")) return false;
      // A nested field's size slot is recomputed from its level's descriptor count, so the stored
      // f.size is not used.
      put16(out_, f.isNested() ? quint16(f.nested.descriptorCount()) : f.size);
      put16(out_, f.type);
      put16(out_, f.attributes);
      if (!writeProperties(f.properties)) return false;
      if (f.isNested() && !writeLevel(f.nested, depth + 1)) return false;
    }
    return writeProperties(level.properties);
  }

  // Rows are written in the layout readRow reads: status, null flags, then the values of non-blank
  // fields.
  bool writeRows(const CdsLevel& level, const CdsRows& rows, int depth) {
    const size_t n = level.fields.size();
    for (const CdsRow& row : rows) {
      if (row.values.size() != n)
        return fail(
            QStringLiteral("a row has %1 values for %2 fields").arg(row.values.size()).arg(n));
      out_.append(char(row.status));
      const qsizetype bitsAt = out_.size();
      // The flag bytes start zeroed, and blank codes are ORed in as each field is visited.
      out_.append((n + 3) / 4, '\0');
      for (size_t k = 0; k < n; ++k) {
        if (const CdsBlank* b = std::get_if<CdsBlank>(&row.values[k])) {
          // A blank code must be nonzero and fit in two bits, because 0 in the flags means a value
          // follows.
          if (b->code == 0 || b->code > 3) return fail(QStringLiteral("invalid blank code"));
          out_[bitsAt + k / 4] = char(out_[bitsAt + k / 4] | (b->code << (2 * (k % 4))));
          continue;
        }
        if (!writeValue(level.fields[k], row.values[k], depth)) return false;
      }
    }
    return true;
  }

  bool wrongKind(const CdsField& f) {
    return fail(QStringLiteral("the value of %1 is of the wrong kind").arg(fieldLabel(f.name)));
  }

  // Varying values get a length prefix of f.size bytes; fixed ones are written at their exact
  // size.
  bool writeLengthAndBytes(const CdsField& f, const char* data, qint64 len) {
    if (f.isVarying()) {
      // The 4-byte limit leaves the top bit clear, since readers take that bit as "value not
      // included".
      const qint64 max = f.size == 1 ? 0xFF : f.size == 2 ? 0xFFFF : 0x7FFFFFFF;
      if (len > max)
        return fail(QStringLiteral("the value of %1 is too long (%2 bytes, at most %3)")
                        .arg(fieldLabel(f.name))
                        .arg(len)
                        .arg(max));
      putN(out_, quint64(len), f.size);
      out_.append(data, len);
      return true;
    }
    if (len > f.size)
      return fail(QStringLiteral("the value of %1 is longer than its %2 bytes")
                      .arg(fieldLabel(f.name))
                      .arg(f.size));
    out_.append(data, len);
    out_.append(f.size - len, '\0'); // fixed-size values are padded with NULs
    return true;
  }

  bool writeValue(const CdsField& f, const CdsValue& value, int depth) {
    switch (*cdsValueKind(f)) {
    case CdsValueKind::Integer: {
      const qint64* v = std::get_if<qint64>(&value);
      if (!v) return wrongKind(f);
      // Only the low f.size bytes of the value are written. Example: 300 in a one-byte field is
      // written as 0x2C.
      putN(out_, quint64(*v), f.size);
      return true;
    }
    case CdsValueKind::Double: {
      const double* v = std::get_if<double>(&value);
      if (!v) return wrongKind(f);
      if (f.size == 4) {
        // A 4-byte field receives the value narrowed to float, so precision can be lost.
        const float x = float(*v);
        quint32 bits;
        std::memcpy(&bits, &x, 4);
        put32(out_, bits);
      } else {
        quint64 bits;
        std::memcpy(&bits, v, 8);
        putN(out_, bits, 8);
      }
      return true;
    }
    case CdsValueKind::Bytes: {
      const QByteArray* v = std::get_if<QByteArray>(&value);
      if (!v) return wrongKind(f);
      if (v->isEmpty() && f.code() == cds::ZString && f.isVarying())
        return writeLengthAndBytes(f, "", 1); // empty 8-bit strings are stored as their NUL
      return writeLengthAndBytes(f, v->constData(), v->size());
    }
    case CdsValueKind::Text: {
      const QString* v = std::get_if<QString>(&value);
      if (!v) return wrongKind(f);
      // Each UTF-16 code unit becomes two bytes, low byte first, so the length written is twice
      // the character count.
      QByteArray utf16(v->size() * 2, Qt::Uninitialized);
      for (qsizetype i = 0; i < v->size(); ++i) {
        const char16_t c = (*v)[i].unicode();
        utf16[2 * i] = char(c & 0xFF);
        utf16[2 * i + 1] = char(c >> 8);
      }
      return writeLengthAndBytes(f, utf16.constData(), utf16.size());
    }
    case CdsValueKind::Rows: {
      const CdsRows* v = std::get_if<CdsRows>(&value);
      if (!v) return wrongKind(f);
      // The top bit of the count is reserved for "rows not included", so larger counts cannot be
      // stored.
      if (v->size() > 0x7FFFFFFFu) return fail(QStringLiteral("too many nested rows"));
      put32(out_, quint32(v->size()));
      // The count is written before the depth check; on failure the whole output is dropped
      // anyway.
      if (depth >= cds::MaxDepth)
        return fail(QStringLiteral("nested tables deeper than %1 levels").arg(cds::MaxDepth));
      return writeRows(f.nested, *v, depth + 1);
    }
    }
    return false;
  }
};

} // namespace

// A 2-byte unsigned property stored little-endian.
CdsProperty CdsProperty::uint16(const QByteArray& name, quint16 v) {
  QByteArray value;
  put16(value, v);
  return {name, 2, cds::UInt, value};
}

CdsProperty CdsProperty::int32(const QByteArray& name, qint32 v) {
  QByteArray value;
  put32(value, quint32(v));
  return {name, 4, cds::Int, value};
}

// A varying string with a 2-byte prefix that counts the trailing NUL. Example: "ab" gives prefix
// 3, then 'a', 'b', 0.
CdsProperty CdsProperty::string(const QByteArray& name, const QByteArray& text) {
  QByteArray value;
  put16(value, quint16(text.size() + 1));
  value.append(text);
  value.append('\0');
  return {name, 2, quint16(cds::ZString | cds::Varying), value};
}

// Array layout: a 4-byte count, then each element at the element size given in the property's
// size.
CdsProperty CdsProperty::uint16Array(const QByteArray& name, const QList<quint16>& values) {
  QByteArray value;
  put32(value, quint32(values.size()));
  for (quint16 v : values) put16(value, v);
  return {name, 2, quint16(cds::UInt | cds::ArrayFlag), value};
}

CdsProperty CdsProperty::uint32Array(const QByteArray& name, const QList<quint32>& values) {
  QByteArray value;
  put32(value, quint32(values.size()));
  for (quint32 v : values) put32(value, v);
  return {name, 4, quint16(cds::UInt | cds::ArrayFlag), value};
}

namespace {
bool isIntegerCode(quint16 code) {
  return code == cds::Int || code == cds::UInt || code == cds::Bool;
}
// Same extension rules as readValue: signed only when asked, and size 8 taken as raw bits.
qint64 readInteger(const uchar* p, quint16 size, bool sign) {
  switch (size) {
  case 1:
    return sign ? qint64(qint8(p[0])) : p[0];
  case 2:
    return sign ? qint64(qint16(le16(p))) : le16(p);
  case 4:
    return sign ? qint64(qint32(le32(p))) : le32(p);
  default:
    return qint64(le64(p));
  }
}
bool integerSize(quint16 size) {
  return size == 1 || size == 2 || size == 4 || size == 8;
}
} // namespace

// A fixed-size string whose size covers the text plus its NUL, flagged with IncludeDelta.
CdsProperty CdsProperty::fixedString(const QByteArray& name, const QByteArray& text) {
  return {name, quint16(text.size() + 1), quint16(cds::ZString | cds::IncludeDelta), text + '\0'};
}

// Only single integers whose value length equals their size qualify; only Int values are
// sign-extended.
std::optional<qint64> CdsProperty::toInteger() const {
  if ((type & (cds::Varying | cds::ArrayFlag)) || !isIntegerCode(type & cds::TypeMask) ||
      !integerSize(size) || value.size() != size)
    return std::nullopt;
  return readInteger(reinterpret_cast<const uchar*>(value.constData()), size,
                     (type & cds::TypeMask) == cds::Int);
}

// The byte count must match exactly. Example: count 2 with size 4 requires a 12-byte value.
std::optional<QList<qint64>> CdsProperty::toIntegerList() const {
  if (!(type & cds::ArrayFlag) || !isIntegerCode(type & cds::TypeMask) || !integerSize(size) ||
      value.size() < 4)
    return std::nullopt;
  const auto* p = reinterpret_cast<const uchar*>(value.constData());
  const quint32 count = le32(p);
  if (4 + qint64(count) * size != value.size()) return std::nullopt;
  QList<qint64> out;
  out.reserve(count);
  for (quint32 i = 0; i < count; ++i)
    out.append(readInteger(p + 4 + i * size, size, (type & cds::TypeMask) == cds::Int));
  return out;
}

// Varying strings skip their prefix. Both forms are cut at the first NUL, which also drops any
// fixed-size padding.
std::optional<QByteArray> CdsProperty::toString() const {
  if ((type & cds::ArrayFlag) || (type & cds::TypeMask) != cds::ZString) return std::nullopt;
  QByteArray text;
  if (type & cds::Varying) {
    if (!validPrefix(size) || value.size() < size) return std::nullopt;
    text = value.mid(size);
  } else {
    text = value; // a fixed-size string: the text, its NUL and any padding
  }
  if (const qsizetype nul = text.indexOf('\0'); nul >= 0) text.truncate(nul);
  return text;
}

// Linear search; the first property with this exact name wins.
const CdsProperty* CdsLevel::property(QByteArrayView name) const {
  for (const CdsProperty& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

// Matches either the short stored name or the full name from a FIELDNAME property.
int CdsLevel::indexOf(QByteArrayView fieldName) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == fieldName || fields[i].fullName() == fieldName) return int(i);
  return -1;
}

// Example: two plain fields and one nested table holding three plain fields give 2 + (1 + 3) = 6.
int CdsLevel::descriptorCount() const {
  int n = 0;
  for (const CdsField& f : fields) n += 1 + (f.isNested() ? f.nested.descriptorCount() : 0);
  return n;
}

const CdsProperty* CdsField::property(QByteArrayView name) const {
  for (const CdsProperty& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

// Falls back to the short name when FIELDNAME is absent, not a string, or empty.
QByteArray CdsField::fullName() const {
  const CdsProperty* p = property("FIELDNAME");
  const auto v = p ? p->toString() : std::nullopt;
  return v && !v->isEmpty() ? *v : name;
}

QString CdsField::displayName() const {
  return cdsNameText(fullName());
}

void CdsField::setName(const QByteArray& utf8) {
  // An earlier FIELDNAME is dropped first, so renaming to a short name leaves none behind.
  std::erase_if(properties, [](const CdsProperty& p) { return p.name == "FIELDNAME"; });
  if (utf8.size() <= cds::MaxShortName) {
    name = utf8;
    return;
  }
  // Back up over UTF-8 continuation bytes so that the stored name stays whole characters.
  qsizetype cut = cds::MaxShortName;
  while (cut > 0 && (uchar(utf8[cut]) & 0xC0) == 0x80) --cut;
  // If every byte before the cut is a continuation byte, the cut falls back to a plain byte-count
  // truncation.
  name = utf8.left(cut > 0 ? cut : cds::MaxShortName);
  // The untruncated name is kept in FIELDNAME, which fullName() prefers.
  properties.push_back(CdsProperty::fixedString("FIELDNAME", utf8));
}

int CdsField::width() const {
  const CdsProperty* p = property("WIDTH");
  const auto v = p ? p->toInteger() : std::nullopt;
  // Yields -1 when WIDTH is missing or is not a single integer.
  return v ? int(*v) : -1;
}

QByteArray CdsField::subtype() const {
  const CdsProperty* p = property("SUBTYPE");
  const auto v = p ? p->toString() : std::nullopt;
  return v ? *v : QByteArray();
}

// Decides how a field's values are held in memory. Arrays, pseudo fields, ADT, ARRAY and REF
// fields have no kind and are refused by both reader and writer; fixed-size types at an unexpected
// size fall back to raw bytes.
std::optional<CdsValueKind> cdsValueKind(const CdsField& f) {
  const quint16 code = f.code();
  if (f.type & cds::ArrayFlag) return std::nullopt;
  // Embedded tables are tested before the Pseudo flag, so a nested table is accepted even if that
  // flag is set.
  if (code == cds::EmbeddedTable) return CdsValueKind::Rows;
  if ((f.type & cds::Pseudo) || code == cds::Adt || code == cds::Array || code == cds::Reference)
    return std::nullopt;
  if (f.isVarying()) {
    if (!validPrefix(f.size)) return std::nullopt;
    return code == cds::Unicode ? CdsValueKind::Text : CdsValueKind::Bytes;
  }
  switch (code) {
  case cds::Int:
  case cds::UInt:
  case cds::Bool:
    return integerSize(f.size) ? CdsValueKind::Integer : CdsValueKind::Bytes;
  case cds::Date:
  case cds::Time:
    return f.size == 4 ? CdsValueKind::Integer : CdsValueKind::Bytes;
  case cds::Float:
  case cds::Timestamp:
    return f.size == 8 ? CdsValueKind::Double : CdsValueKind::Bytes;
  case cds::Single:
    return f.size == 4 ? CdsValueKind::Double : CdsValueKind::Bytes;
  default:
    return CdsValueKind::Bytes; // kept as the raw bytes of its fixed size
  }
}

// The reader borrows the bytes only for the duration of this call.
std::optional<DataPacket> readCdsBinary(QByteArrayView bytes, QString* error) {
  return BinaryReader(bytes).read(error);
}

// Picks the form by the first significant byte: '<' selects the XML reader, anything else the
// binary one, which rejects a wrong signature.
std::optional<DataPacket> readDataPacket(QByteArrayView bytes, QString* error) {
  qsizetype i = 0;
  // The XML form starts with "<" after optional white space or a byte-order mark.
  if (bytes.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < bytes.size() &&
         (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
    ++i;
  if (i < bytes.size() && bytes[i] == '<') return readCdsXml(bytes, error);
  return readCdsBinary(bytes, error);
}

std::optional<DataPacket> readDataPacketFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // An unreadable file reports the path together with the device error text.
  return readDataPacket(file.readAll(), error);
}

QByteArray writeCdsBinary(const DataPacket& packet, QString* error) {
  return BinaryWriter().write(packet, error);
}

namespace {

// Drops original and deleted versions, clears every status, and turns "not changed" blanks into
// nulls, recursing into nested rows.
void clearLevel(CdsRows& rows) {
  // Nested levels: keep the current row versions, read "not changed" as null.
  std::erase_if(
      rows, [](const CdsRow& r) { return r.status & (cds::StatusOriginal | cds::StatusDeleted); });
  for (CdsRow& r : rows) {
    r.status = 0;
    for (CdsValue& v : r.values) {
      if (auto* b = std::get_if<CdsBlank>(&v); b && b->code == cds::BlankNotChanged)
        b->code = cds::BlankNull;
      else if (auto* nested = std::get_if<CdsRows>(&v))
        clearLevel(*nested);
    }
  }
}

} // namespace

// CHANGE_LOG is a flat list of (row, previous row, action) triples with 1-based row numbers. The
// merge fills unchanged fields from older versions, keeps one current row per record, then removes
// the log. A packet without a log is left untouched and counts as success.
bool mergeChangeLog(DataPacket& packet, QString* error) {
  auto it = std::find_if(packet.meta.properties.begin(), packet.meta.properties.end(),
                         [](const CdsProperty& p) { return p.name == "CHANGE_LOG"; });
  if (it == packet.meta.properties.end()) return true;
  const auto log = it->toIntegerList();
  const qint64 n = qint64(packet.rows.size());
  if (!log || log->size() % 3) {
    if (error) *error = QStringLiteral("the change log is not a list of triples");
    return false;
  }
  // previous[r] = the row version that row r replaces, next[p] = the version that replaces p
  // (1-based row numbers, 0 for none).
  std::vector<qint64> previous(n + 1, 0), next(n + 1, 0);
  for (qsizetype i = 0; i < log->size(); i += 3) {
    const qint64 row = (*log)[i], prev = (*log)[i + 1], action = (*log)[i + 2];
    if (row < 1 || row > n || prev < 0 || prev > n) {
      if (error) *error = QStringLiteral("the change log names a row that does not exist");
      return false;
    }
    // Entries with action 2, entries with no previous row, and self-references link nothing.
    if (action != 2 && prev != 0 && prev != row) {
      previous[row] = prev;
      next[prev] = row;
    }
  }
  auto current = [&](qint64 r) {
    // A row is current when neither its original nor its deleted status bit is set.
    return !(packet.rows[r - 1].status & (cds::StatusOriginal | cds::StatusDeleted));
  };
  // Fill "not changed" fields from the version each row replaces, walking the chain back.
  for (qint64 r = 1; r <= n; ++r) {
    if (!current(r)) continue;
    CdsRow& row = packet.rows[r - 1];
    for (size_t k = 0; k < row.values.size(); ++k) {
      auto* b = std::get_if<CdsBlank>(&row.values[k]);
      if (!b || b->code != cds::BlankNotChanged) continue;
      // Stays null if the chain ends without any version holding a real value.
      CdsValue resolved = CdsBlank{cds::BlankNull};
      qint64 at = previous[r];
      // The step bound ends the walk even if the log links rows in a cycle.
      for (qint64 steps = 0; at > 0 && steps < n; ++steps) {
        const CdsRow& older = packet.rows[at - 1];
        // An older version with fewer values cannot supply this field, so the search stops there.
        if (k >= older.values.size()) break;
        const auto* vb = std::get_if<CdsBlank>(&older.values[k]);
        if (!vb || vb->code != cds::BlankNotChanged) {
          resolved = older.values[k];
          break;
        }
        at = previous[at];
      }
      row.values[k] = std::move(resolved);
    }
  }
  // The current version of an edited record takes the place of its first version.
  CdsRows merged;
  merged.reserve(packet.rows.size());
  std::vector<bool> taken(n + 1, false);
  for (qint64 r = 1; r <= n; ++r) {
    // Rows that replace another are skipped; each record is entered once, through the head of its
    // chain.
    if (previous[r] != 0) continue; // reached through its first version
    qint64 at = r;
    // Follows the chain forward to its current version; a chain with no current version adds no
    // row.
    for (qint64 steps = 0; at > 0 && !current(at) && steps < n; ++steps) at = next[at];
    // taken keeps a row from being added twice when two chains end on the same version.
    if (at > 0 && current(at) && !taken[at]) {
      taken[at] = true;
      merged.push_back(std::move(packet.rows[at - 1]));
    }
  }
  packet.rows = std::move(merged);
  // `it` remains valid here because the property list has not changed since it was found.
  packet.meta.properties.erase(it);
  clearLevel(packet.rows);
  return true;
}

qint64 cdsDayFromDate(QDate date) {
  // A fixed offset converts between Qt's Julian day numbers and the packet's day count;
  // cdsDateFromDay applies the inverse.
  return date.toJulianDay() - 1721425;
}
QDate cdsDateFromDay(qint64 day) {
  return QDate::fromJulianDay(day + 1721425);
}
QTime cdsTimeFromMs(qint64 ms) {
  // Values outside one day's milliseconds give a null QTime instead of wrapping.
  return ms >= 0 && ms < 86400000 ? QTime::fromMSecsSinceStartOfDay(int(ms)) : QTime();
}
qint64 cdsMsFromTime(QTime time) {
  return time.msecsSinceStartOfDay();
}

double cdsTimestampFromDateTime(const QDateTime& dt) {
  // Milliseconds as day count × 86,400,000 plus the time of day. Example: day 2 at 00:00:01 gives
  // 172,801,000.
  return double(cdsDayFromDate(dt.date())) * 86400000.0 + double(dt.time().msecsSinceStartOfDay());
}

QDateTime cdsDateTimeFromTimestamp(double ms) {
  // Negative values, NaN and values at or above 1e18 give an invalid QDateTime; the result is
  // always in UTC.
  if (!(ms >= 0 && ms < 1e18)) return QDateTime();
  const qint64 whole = qint64(ms);
  const qint64 day = whole / 86400000;
  return QDateTime(cdsDateFromDay(day), QTime::fromMSecsSinceStartOfDay(int(whole % 86400000)),
                   Qt::UTC);
}

QString cdsNameText(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                QStringConverter::Flag::ConvertInitialBom);
  QString text = utf8(bytes);
  // Bytes that are not valid UTF-8 are decoded as CP1252 instead; a leading byte-order mark is
  // converted rather than skipped.
  return utf8.hasError() ? fromCp1252(bytes.data(), bytes.size()) : text;
}

// Only the type code is named; flag bits are masked off, and unknown codes come out as "TYPE"
// followed by the number.
QString cdsTypeName(quint16 type) {
  switch (type & cds::TypeMask) {
  case cds::Unknown:
    return QStringLiteral("UNKNOWN");
  case cds::Int:
    return QStringLiteral("INT");
  case cds::UInt:
    return QStringLiteral("UINT");
  case cds::Bool:
    return QStringLiteral("BOOL");
  case cds::Float:
    return QStringLiteral("FLOATIEEE");
  case cds::Bcd:
    return QStringLiteral("BCD");
  case cds::Date:
    return QStringLiteral("DATE");
  case cds::Time:
    return QStringLiteral("TIME");
  case cds::Timestamp:
    return QStringLiteral("TIMESTAMP");
  case cds::ZString:
    return QStringLiteral("ZSTRING");
  case cds::Unicode:
    return QStringLiteral("UNICODE");
  case cds::Bytes:
    return QStringLiteral("BYTES");
  case cds::Adt:
    return QStringLiteral("ADT");
  case cds::Array:
    return QStringLiteral("ARRAY");
  case cds::EmbeddedTable:
    return QStringLiteral("EMBEDDEDTBL");
  case cds::Reference:
    return QStringLiteral("REF");
  case cds::BigDecimal:
    return QStringLiteral("BIGDECIMAL");
  case cds::SqlDateTime:
    return QStringLiteral("DATETIME");
  case cds::FmtBcd:
    return QStringLiteral("FMTBCD");
  case cds::Single:
    return QStringLiteral("SINGLE");
  case cds::DateTimeOffset:
    return QStringLiteral("DATETIMEOFFSET");
  default:
    return QStringLiteral("TYPE%1").arg(type & cds::TypeMask);
  }
}

} // namespace velmora::packet
