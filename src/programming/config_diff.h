// Field-level difference of two installations: every field whose value differs, and every
// record present on one side only, as (main-window page, table, record, field, left value,
// right value), in page and table order. By default only what the panel holds is compared:
// fields a send carries to the panel. Customer data, notes, the event log and the other fields
// no section codec encodes are compared only when asked for.
#pragma once

#include "model/datamodule.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::programming {

inline constexpr int kMainPageCount = 19;
// The page that shows the panel's event log.
inline constexpr int kEventLogPage = 15;

// The captions of the main window's pages by index, as stored and exchanged (the comparison's
// JSON names pages by them); shownPageName() is the caption as the person reads it.
const QString& mainPageName(int page);
QString shownPageName(int page);

// The page (0..18) a field of a table is edited on: the first page that shows the field, or,
// for a field no page shows, the first page that shows its table.
int pageOfField(model::Ds table, int field);

// Whether a send carries the field to the panel: false for the customer data, the notes, the
// event log, keys the tables only use to order their records, and every other field that no
// section codec encodes (an explicit list, checked against the codecs by the tests).
bool panelHolds(model::Ds table, int field);

// Whether the panel sets the field itself: the radio device types it has enrolled and the
// levels and supervision it measures. Such fields are not held in the sense above (a send
// never decides them), and a comparison with the panel takes the PC side's value from the
// installation.
bool panelSets(model::Ds table, int field);

struct FieldDifference {
  int page = 0;      // main-window page index
  model::Ds table{}; // the table (its name: model::datasetDef(table).name)
  QString record;    // the record's _ID, nested records after their parents' ("3/2"); "" for
                     // the installation's own row
  int field = -1;    // -1: the record is present on one side only
  QJsonValue left;   // the value on each side (null for a null field); for a record present
  QJsonValue right;  // on one side only: "presente" and "assente"
};

struct DiffOptions {
  bool allFields = false; // compare the fields the panel does not hold too
};

// The differences between two installations (master rows, of the same or of different
// catalogues). The installation numbers (the master rows' _ID) are never compared.
std::vector<FieldDifference> diffInstallations(const engine::Row& left, const engine::Row& right,
                                               const DiffOptions& options = {});

// Every field-level difference (all fields) between two installation packets
// (model::installationToBytes), as an array of differenceJson objects: what a shared catalogue's
// audit trail keeps with each save (model::InstallationDiffer). Bytes that are not a packet give
// an empty array.
QJsonArray packetDifferences(const QByteArray& before, const QByteArray& after);

// Texts of one difference: page caption, table name, record, field name ("" for a whole
// record), left and right values as a person reads them (texts unquoted, controls escaped).
// A value of a difference on one line: `yes`/`no` for flags, numbers in full, texts with their
// non-printing characters shown.
QString differenceValueText(const QJsonValue& v, const QString& yes, const QString& no);
QStringList differenceTexts(const FieldDifference& d);
// The difference as a JSON object with the keys page, table, record, field, left, right.
QJsonValue differenceJson(const FieldDifference& d);

// A deep copy of a row with all its nested rows, on its own (not in any row set).
engine::RowPtr cloneRows(const engine::Row& row);
// A copy of one installation (a master row with all its nested rows) added to a data module
// with that module's next installation number, as its current installation: the scratch copy
// a panel is read into. Returns the number.
int copyInstallation(const engine::Row& installation, model::DataModule& into);

} // namespace velmora::programming
