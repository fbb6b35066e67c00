// The panel's event log (command 50): up to 1001 records of 9 bytes, read 63 bytes a page, and
// rebuilt into CDSet_Log with its texts: the event, its argument named from the configuration
// loaded at the time of reading, the category and the unread mark.
#pragma once

#include "section_codec.h"

#include "model/datamodule.h"

#include <QString>

#include <memory>
#include <span>

namespace velmora::programming {

inline constexpr int kLogCommand = 50;
inline constexpr int kLogPages = 143;
inline constexpr int kLogPageBytes = 63; // of the 64 answer bytes; the last is not used
inline constexpr int kLogRecordBytes = 9;
inline constexpr int kLogRecordsPerPage = kLogPageBytes / kLogRecordBytes;
inline constexpr int kLogBufferBytes = kLogPages * kLogPageBytes;     // 9009
inline constexpr int kLogRecords = kLogBufferBytes / kLogRecordBytes; // 1001
inline constexpr int kEventTextCount = 126;

// Texts of the log, stored as they are; the event log page shows their "EventText" translation.
inline const QString kEndOfLogText =
    QStringLiteral(QT_TRANSLATE_NOOP("EventText", "----------- FINE EVENTI ----------"));
inline const QString kNoArgumentText = QStringLiteral("---");
inline const QString kUnreadText = QStringLiteral(QT_TRANSLATE_NOOP("EventText", "NON LETTO"));

// The event text of an id (0 and ids past the table: empty).
QString eventText(int id);
// The category text of a category number (bits 0..6 of the record's last byte).
QString categoryText(int category);
// The argument text of an event id and argument, named from the loaded configuration; empty
// when the argument names nothing there.
QString eventArgumentText(model::DataModule& dm, int id, int arg);

// Rebuilds CDSet_Log of the current installation from a whole log buffer. A record at exactly
// 00:00:00 gets second 1 in the buffer (and in its date and time); the first record whose
// bytes are not a date and time ends the log and is not kept.
void decodeEventLog(model::DataModule& dm, std::span<quint8, kLogBufferBytes> buffer);

// The codec of command 50, with a buffer of its own that lives as long as the codec.
std::unique_ptr<SectionCodec> makeEventLogCodec();

} // namespace velmora::programming
