// Where the command line puts what it writes: files it must never write over, files that hold
// the panel's codes, input that is not a plain file, and standard output checked to its end.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace velmora::cli {

// Why `output` must not be written while `catalogue` is in use: it is the catalogue itself, its
// lock, its panel image or its recovery copy (the same file by any name: a link, "./", "..").
// Empty when it may be written, or when there is no catalogue file to compare with.
QString outputClash(const QString& output, const QString& catalogue);

// Writes `bytes` to `path` whole, readable and writable by the user alone whatever the umask: a
// plain file goes through a temporary file that is made private before anything is written to
// it and then renamed over the target; a device or pipe (/dev/stdout, /dev/full) is written
// directly. False with the system's reason in `error`.
bool writePrivateFile(const QString& path, const QByteArray& bytes, QString* error);

// Makes a file of a name nobody else can have chosen in advance: `folder`/`stem`-N`suffix`
// created new (never through an existing file or a symbolic link), mode 0600. The path, or an
// empty text with the system's reason in `error`.
QString createPrivateFile(const QString& folder, const QString& stem, const QString& suffix,
                          QString* error);

// Why `path` cannot be read as an input file (a pipe, a device, a folder), or empty for a plain
// file and for a name that does not exist (the caller says "no such file" in its own words).
// Reading a pipe would wait for a writer that may never come.
QString notPlainFile(const QString& path);

// Flushes standard output and says why it could not all be written (a full disk, a closed
// pipe), or empty when every byte went out.
QString flushStandardOutput(QTextStream& out);

} // namespace velmora::cli
