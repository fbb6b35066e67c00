/*
 * Exports the rows of the log table as semicolon-separated text and as a column-aligned text
 * table. Both walk the table through eachRecord, which visits each record from first to end with
 * controls disabled and returns to the current record afterwards, even when the row callback
 * throws. writeEventLogCsv builds the whole file in memory before anything reaches the disk.
 */
#include "eventlog_csv.h"

#include "engine/localeformat.h"
#include "model/fields.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <array>

namespace velmora::programming {

namespace fl = model::f::Log;

namespace {

// The header and every line are built from this one array, so captions and fields stay in the same
// columns.
constexpr std::array kCsvFields = {fl::ID,   fl::Categoria1, fl::IDEvento1,
                                   fl::Arg1, fl::Reading1,   fl::DataOra1};

QString captionOf(int field) {
  switch (field) {
  case fl::ID:
    return QStringLiteral("N°");
  case fl::Categoria1:
    return QStringLiteral("TIPOLOGIA EVENTO");
  case fl::IDEvento1:
    return QStringLiteral("DESCRIZIONE EVENTO");
  case fl::Arg1:
    return QStringLiteral("OGGETTO");
  case fl::Reading1:
    return QStringLiteral("LETTO");
  case fl::DataOra1:
    // With "/" as the locale's date separator this gives "DATA/ORA".
    return QStringLiteral("DATA") + engine::separators().date + QStringLiteral("ORA");
  default:
    return {};
  }
}

// Every field, the last one included, ends in ";", so a line of six fields carries six separators.
QString csvField(const QString& text) {
  return csvQuoted(text) + u';';
}

// Runs `row` on every visible record in the current order, the current record kept.
template <class Row> void eachRecord(engine::DataSet& log, Row&& row) {
  log.checkBrowseMode();
  const engine::Bookmark mark = log.bookmark();
  log.disableControls();
  try {
    // After an exception the table returns to its bookmark and gets its controls back, and the
    // exception is rethrown to the caller.
    for (log.first(); !log.eof(); log.next()) row();
  } catch (...) {
    if (!mark.isNull() && log.bookmarkValid(mark)) log.gotoBookmark(mark);
    log.enableControls();
    throw;
  }
  if (!mark.isNull() && log.bookmarkValid(mark)) log.gotoBookmark(mark);
  log.enableControls();
}

} // namespace

QString csvQuoted(QString text) {
  // For example a"b; becomes "a""b;": the quote is doubled and the whole field is wrapped in
  // quotes.
  if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
    text = u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
  return text;
}

QString eventLogCsvHeader() {
  QString s;
  for (int f : kCsvFields) s += captionOf(f) + u';';
  return s;
}

QByteArray eventLogCsv(engine::DataSet& log) {
  QString csv = eventLogCsvHeader() + QStringLiteral("\r\n");
  eachRecord(log, [&] {
    for (int f : kCsvFields) csv += csvField(log.asString(f));
    csv += QStringLiteral("\r\n");
  });
  return csv.toUtf8();
}

bool writeEventLogCsv(engine::DataSet& log, const QString& path, QString* error) {
  const QByteArray bytes = eventLogCsv(log);
  // Through a temporary file renamed over the target: a failed export (a full disk) leaves an
  // earlier file whole instead of cut. Unbuffered, so that a short write shows in write()'s
  // count instead of being lost in the final flush.
  QSaveFile file(path);
  // errno is cleared first so that an old value is never reported; when no call sets it,
  // QSaveFile's error text is used.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      file.write(bytes) != bytes.size() || !file.commit()) {
    if (error)
      *error = path + QStringLiteral(": ") +
               (errno ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString());
    // The temporary file is discarded, so the file at path stays as it was.
    file.cancelWriting();
    return false;
  }
  return true;
}

// Works in two passes: every row, the caption row included, is collected first, then each column
// is as wide as its longest text. Columns are separated by two spaces. The date comes second here,
// unlike in the CSV.
QString eventLogTable(engine::DataSet& log) {
  constexpr std::array kColumns = {fl::ID,        fl::DataOra1, fl::Categoria1,
                                   fl::IDEvento1, fl::Arg1,     fl::Reading1};
  std::vector<std::array<QString, kColumns.size()>> rows;
  std::array<QString, kColumns.size()> head;
  for (size_t c = 0; c < kColumns.size(); ++c) head[c] = captionOf(kColumns[c]);
  rows.push_back(head);
  eachRecord(log, [&] {
    std::array<QString, kColumns.size()> r;
    for (size_t c = 0; c < kColumns.size(); ++c) r[c] = log.asString(kColumns[c]);
    rows.push_back(r);
  });
  std::array<qsizetype, kColumns.size()> width{};
  for (const auto& r : rows)
    for (size_t c = 0; c < r.size(); ++c) width[c] = std::max(width[c], r[c].size());
  QString out;
  for (const auto& r : rows) {
    QString line;
    for (size_t c = 0; c < r.size(); ++c) {
      if (c) line += QStringLiteral("  ");
      // Every column but the last is padded, so lines carry no trailing spaces.
      line += c + 1 < r.size() ? r[c].leftJustified(width[c]) : r[c];
    }
    out += line + u'\n';
  }
  return out;
}

} // namespace velmora::programming
