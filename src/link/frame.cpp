/*
 * Builds and inspects the panel's byte frames and the fixed-size cloud envelopes that carry them,
 * and formats frames for the trace window. A frame is a start byte, an address, DATALENGTH,
 * COMMAND1 and COMMAND2, then the payload, a 7-bit checksum and an end byte. buildFrame produces a
 * frame, completeFrameLength tells a reader when a whole frame has arrived, and checksumByte is
 * used to validate it. An envelope places one frame after a 5-byte header, pads with zeros and
 * ends with a 16-bit sum and the end byte.
 */
#include "frame.h"

#include "engine/cp1252.h"

#include <cstring>

namespace velmora::link {

quint8 checksumByte(const quint8* bytes, int count) {
  if (count < 0) return 0;
  const int n = (count & 0xFF) - 2; // the count travels as a byte
  unsigned s = 0;
  // Each step adds the byte, shifts left by one and wraps the carry into bit 0. For example, with
  // s = 0x80 and byte 0x80, 0x100 << 1 gives 0x200; bit 9 is set, so 0x201 results and s becomes
  // 0x01.
  for (int i = 0; i < n; ++i) {
    unsigned t = (s + bytes[i]) << 1; // 0..1020: bit 9 is the carry out of the 8-bit addition
    if (t & 0x200) t |= 1;
    s = t & 0xFF;
  }
  // Only 7 bits are kept, so the checksum byte is never above 0x7F.
  return quint8(s & 0x7F);
}

quint16 checksumWord(const quint8* bytes, int count) {
  unsigned sum = 0;
  // Leaves out the last three bytes (the two sum bytes and the end byte): over a 263-byte envelope
  // it adds bytes 0 to 259.
  for (int i = 0; i < count - 3; ++i) sum += bytes[i];
  return quint16(sum & 0xFFFF);
}

QByteArray buildFrame(int command, int page, bool write, QByteArrayView payload) {
  const qsizetype n = payload.size();
  if (n > kMaxFramePayload) return {};
  QByteArray frame(n + kFrameOverhead, Qt::Uninitialized);
  auto* f = reinterpret_cast<quint8*>(frame.data());
  f[0] = kStx;
  f[1] = kAddress;
  f[2] = quint8(n);
  // COMMAND1 ORs together the command's high bits, the write flag and the page, so overlapping
  // bits merge; COMMAND2 holds the command's low byte.
  f[3] = quint8(((command >> 8) | (write ? kWriteFlag : 0) | page) & 0xFF);
  f[4] = quint8(command & 0xFF);
  if (n) std::memcpy(f + kOffData, payload.data(), size_t(n));
  // The checksum and end slots are still uninitialized here; checksumByte stops two bytes short of
  // the count, so it never reads them.
  f[kOffData + n] = checksumByte(f, int(frame.size()));
  f[kOffData + n + 1] = kEtx;
  return frame;
}

QByteArray buildEnvelope(QByteArrayView frame) {
  if (frame.size() > kMaxFramePayload) return {};
  // Zero-filled, so after a short frame every byte up to the sum stays 0.
  QByteArray env(kEnvelopeSize, '\0');
  auto* e = reinterpret_cast<quint8*>(env.data());
  const quint8 header[5] = {0x02, 0x00, 0xFF, 0x00, 0x63};
  std::memcpy(e, header, sizeof header);
  if (!frame.isEmpty()) std::memcpy(e + 5, frame.data(), size_t(frame.size()));
  const quint16 sum = checksumWord(e, kEnvelopeSize);
  // The sum is stored high byte first.
  e[260] = quint8(sum >> 8);
  e[261] = quint8(sum & 0xFF);
  e[262] = kEtx;
  return env;
}

QByteArray frameFromEnvelope(QByteArrayView envelope) {
  if (envelope.size() < 8) return {};
  // Index 7 is the frame's DATALENGTH (offset 2 after the 5-byte header); the slice is that length
  // plus the frame overhead.
  const qsizetype len = quint8(envelope[7]) + kFrameOverhead;
  if (5 + len > envelope.size()) return {};
  return envelope.sliced(5, len).toByteArray();
}

int completeFrameLength(const quint8* bytes, int count) {
  if (count < kFrameOverhead) return 0;
  const int need = bytes[kOffLength] + kFrameOverhead;
  // 0 means the frame is not complete yet or does not end in the end byte; the checksum is not
  // checked here.
  if (count < need || bytes[need - 1] != kEtx) return 0;
  return need;
}

namespace {

const char* labelFor(int index, int count) {
  // The last two indexes are tested first, so in a 1-byte fragment index 0 is labelled ENDTX, and
  // in a 2-byte one it is labelled CHKSUM.
  if (index == count - 2) return "CHKSUM:         Array[";
  if (index == count - 1) return "ENDTX:            Array[";
  switch (index) {
  case 0:
    return "STX:                Array[";
  case 1:
    return "ADDRESS:       Array[";
  case 2:
    return "DATALENGTH: Array[";
  case 3:
    return "COMMAND1:   Array[";
  case 4:
    return "COMMAND2:   Array[";
  default:
    return "DATA:              Array[";
  }
}

QString byteLine(const quint8* bytes, int index, int count) {
  const quint8 b = bytes[index];
  // The byte is also shown as its Windows-1252 character.
  const char c = char(b);
  return QString::fromLatin1(labelFor(index, count)) + QString::number(index) +
         QStringLiteral("]   ") + QStringLiteral("Hex:  ") +
         QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper() +
         QStringLiteral("       Dec:  ") + QString::number(b) +
         (index == 0 ? QStringLiteral("         ascii: ") : QStringLiteral("         asci: ")) +
         engine::fromCp1252(&c, 1);
}

} // namespace

QStringList stamp(const quint8* bytes, int count, int direction) {
  QStringList lines;
  if (count <= 0) {
    lines << QStringLiteral("---------- No byte receive ------------");
    return lines;
  }
  // A direction other than sent or received gets no header line.
  if (direction == kTraceSent)
    lines << QStringLiteral(
        "------------------------------- TX ----------------------------------");
  else if (direction == kTraceReceived)
    lines << QStringLiteral(
        "------------------------------- RX ----------------------------------");
  // Every byte once, in order; the last two take the checksum and end labels. A received
  // fragment of one byte has only its end line (there is no byte before it to call checksum).
  for (int i = 0; i < count; ++i) lines << byteLine(bytes, i, count);
  lines << QStringLiteral("------  byte: ") + QString::number(count) + QStringLiteral("--------");
  return lines;
}

// Writes uppercase digit pairs separated by single spaces: 0x02, 0xAB gives "02 AB", and no bytes
// give an empty text.
QString toHex(QByteArrayView bytes) {
  static const char digits[] = "0123456789ABCDEF";
  QString out;
  out.reserve(bytes.size() * 3);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (i) out += QLatin1Char(' ');
    const quint8 b = quint8(bytes[i]);
    out += QLatin1Char(digits[b >> 4]);
    out += QLatin1Char(digits[b & 0xF]);
  }
  return out;
}

} // namespace velmora::link
