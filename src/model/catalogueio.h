// The catalogue in its file form: the whole table tree (every installation with its nested
// tables) as one data packet, and back.
#pragma once

#include "datamodule.h"
#include "packet/packet.h"

#include <QFileDevice>

namespace velmora::model {

using packet::CdsLevel;
using packet::DataPacket;

// The field descriptors the catalogue file carries: the schema's fields in stored order.
const CdsLevel& catalogueLevel();

// Checks that a packet's field definitions are exactly the schema's (names, types, sizes,
// order, nesting); sets a text naming the first difference.
bool matchesCatalogueSchema(const CdsLevel& level, QString* error = nullptr);

// Every installation of the data module as a packet (pending edits are posted first).
DataPacket catalogueToPacket(DataModule& dm);

// Replaces the data module's installations with the packet's rows, without running field
// rules. Refuses a packet of another structure; the tables are then left as they were.
bool catalogueFromPacket(DataModule& dm, DataPacket packet, QString* error = nullptr);

// Reads a catalogue from the bytes of a data packet (binary or XML form); the tables are left as
// they were when it fails.
bool catalogueFromBytes(DataModule& dm, QByteArrayView bytes, QString* error = nullptr);

// One installation (master row and every nested table) as the binary packet of a catalogue that
// holds it alone: the bytes a catalogue file of that one installation has. Empty on failure.
QByteArray installationToBytes(const engine::Row& installation, QString* error = nullptr);

// Reads the packet of one installation (as installationToBytes writes it) through the catalogue
// reader; nullptr with a reason when the bytes are not a catalogue of exactly one installation.
engine::RowPtr installationFromBytes(QByteArrayView bytes, QString* error = nullptr);

// Reads a catalogue file (binary or XML packet). On any failure the tables are left as they
// were and error names the cause.
bool loadCatalogueFile(DataModule& dm, const QString& path, QString* error = nullptr);

// Writes the catalogue in the binary form: to a temporary file beside `path`, flushed, then
// renamed over it, so a failed write leaves the previous file whole. The file is readable and
// writable by the user alone (it holds the panels' codes), whatever the umask.
bool saveCatalogueFile(DataModule& dm, const QString& path, QString* error = nullptr);

// Makes an open file (a QSaveFile's temporary file before anything is written to it) readable
// and writable by its owner alone. A file system without modes (a FAT stick) is left as it is.
void keepPrivate(QFileDevice& file);

} // namespace velmora::model
