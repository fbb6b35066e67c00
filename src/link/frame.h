// Panel frames: the framed message every exchange carries in each direction, its 7-bit
// checksum, the 263-byte envelope that wraps it on the cloud link, and the trace of a frame.
//
// Frame layout (n payload bytes, n + 7 bytes in all):
//   0 STX 0x02 | 1 ADDRESS 0x00 | 2 DATALENGTH n | 3 COMMAND1 (bit 7 write, bits 0..6 page)
//   4 COMMAND2 command | 5.. DATA | 5+n CHKSUM | 6+n ENDTX 0x03
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace velmora::link {

inline constexpr quint8 kStx = 0x02;
inline constexpr quint8 kEtx = 0x03;
inline constexpr quint8 kAddress = 0x00;
inline constexpr int kFrameOverhead = 7; // header 5 + checksum + end byte
inline constexpr int kMaxFramePayload = 255;
inline constexpr int kEnvelopeSize = 263;
inline constexpr int kMaxEnvelopePayload = 248; // the frame inside an envelope is at most 255 bytes
inline constexpr quint8 kWriteFlag = 0x80;

// Offsets inside a frame.
inline constexpr int kOffLength = 2;
inline constexpr int kOffCommand1 = 3;
inline constexpr int kOffCommand2 = 4;
inline constexpr int kOffData = 5;

// Trace directions.
inline constexpr int kTraceSent = 0;
inline constexpr int kTraceReceived = 255;

// 7-bit frame checksum of a whole frame of `count` bytes: covers the first count - 2 bytes (the
// checksum and end bytes are left out). `count` is taken as an 8-bit value, as the panel does;
// 0 when it is 2 or less. Reads at most `count` bytes.
quint8 checksumByte(const quint8* bytes, int count);
inline quint8 checksumByte(QByteArrayView frame) {
  return checksumByte(reinterpret_cast<const quint8*>(frame.data()), int(frame.size()));
}

// 16-bit sum (modulo 65536) of the first count - 3 bytes; 0 when count is 3 or less.
quint16 checksumWord(const quint8* bytes, int count);
inline quint16 checksumWord(QByteArrayView data) {
  return checksumWord(reinterpret_cast<const quint8*>(data.data()), int(data.size()));
}

// Builds a request frame. `command` is 0..62 (its high byte is OR-ed into COMMAND1, as the
// panel expects), `page` 0..127. Returns an empty array when the payload does not fit a frame
// (more than 255 bytes).
QByteArray buildFrame(int command, int page, bool write, QByteArrayView payload);

// Wraps a frame in the cloud envelope: header 02 00 FF 00 63, the frame, zero filling, the
// big-endian sum of offsets 0..259 and the end byte 0x03. Empty when the frame is longer than
// 255 bytes.
QByteArray buildEnvelope(QByteArrayView frame);

// Takes the frame out of a received envelope (from offset 5, DATALENGTH + 7 bytes). Empty when
// the envelope is too short to hold the frame it declares.
QByteArray frameFromEnvelope(QByteArrayView envelope);

// When `bytes` starts with a complete frame (DATALENGTH + 7 bytes, the last one 0x03), its
// length; otherwise 0. The serial read ends as soon as this is non-zero.
int completeFrameLength(const quint8* bytes, int count);

// The trace of one frame as the trace window shows it: a heading for direction 0 (sent) or
// 255 (received), one line per byte, and a closing line with the count. Count 0 gives the
// single "No byte receive" line.
QStringList stamp(const quint8* bytes, int count, int direction);
inline QStringList stamp(QByteArrayView bytes, int direction) {
  return stamp(reinterpret_cast<const quint8*>(bytes.data()), int(bytes.size()), direction);
}

// Two upper-case hex digits per byte, separated by blanks ("02 00 01 ...").
QString toHex(QByteArrayView bytes);

} // namespace velmora::link
