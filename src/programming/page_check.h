// Checking pages exchanged with the panel against each other: what a transfer read and wrote
// page by page (PageRecord), the agreement of repeated reads of the same pages (readAgreement),
// and a written page against the same page read back (writtenMismatches).
//
// The checksum of a panel answer is seven bits wide and misses most single-bit errors, so one
// read of a page proves little. Two reads that agree do: a random corruption does not repeat
// itself, nor does it reproduce the bytes of an earlier transfer.
#pragma once

#include "dispatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <set>
#include <utility>

namespace velmora::programming {

// A page of a command: (command, page).
using PageKey = std::pair<int, int>;
// Pages with their bytes, in command and page order.
using PageMap = std::map<PageKey, QByteArray>;

// Records the section pages a transfer reads and writes (the dispatcher's page observer).
class PageRecord final : public PageObserver {
public:
  void pageRead(int command, int page, std::span<const quint8, kPageBytes> answer) override;
  void pageWritten(int command, int page, QByteArrayView payload, bool accepted) override;

  // The last answer of every page read (64 bytes).
  const PageMap& reads() const { return reads_; }
  // The payload of every page the panel acknowledged.
  const PageMap& written() const { return written_; }
  // Pages whose write was not acknowledged (the last attempt of each): the panel may or may
  // not hold them.
  const std::set<PageKey>& unacknowledged() const { return unacknowledged_; }
  void clear();

private:
  PageMap reads_;
  PageMap written_;
  std::set<PageKey> unacknowledged_;
};

// The reads of a verified receive. A page is agreed when two consecutive reads of it give the
// same bytes, or when its one read equals the page as an earlier transfer left it (`known`).
// Every page may be read at most `maxReads` times; one that has not agreed by then has failed.
class readAgreement final : public PageObserver {
public:
  explicit readAgreement(PageMap known = {}, int maxReads = 6);

  void pageRead(int command, int page, std::span<const quint8, kPageBytes> answer) override;
  void pageWritten(int, int, QByteArrayView, bool) override {}

  // Pages read and not agreed yet (those to read again), in order.
  std::set<PageKey> unsettled() const;
  // Unsettled pages read `maxReads` times already: the verification cannot settle them.
  std::set<PageKey> exhausted() const;
  // The agreed pages with their bytes.
  const PageMap& agreed() const { return agreed_; }
  // Pages read so far, in all.
  int reads() const { return reads_; }
  // Unsettled pages read only once so far.
  int readOnce() const;

private:
  PageMap known_;
  int maxReads_;
  PageMap agreed_;
  PageMap last_;                  // unsettled pages: their last read
  std::map<PageKey, int> counts_; // reads of each page
  int reads_ = 0;
};

// A written page that reads back otherwise: the offsets (into the written payload) of the
// bytes that differ, or an empty list when the page was not read back at all.
struct PageMismatch {
  PageKey key;
  QList<int> offsets;
};
// Compares every written page with the page read back: the payload's bytes against the first
// bytes of the answer (a page answer has 64 bytes, a written page may be shorter).
QList<PageMismatch> writtenMismatches(const PageMap& written, const PageMap& readBack);

// A field whose value decoding the pages read back would change: the tables' value and what
// the panel holds.
struct FieldChange {
  QString table;
  int record = 0; // the record's `_ID` (key field)
  QString field;
  QString tables;
  QString panel;
};
// Decodes the pages of one command read back from the panel (every page of the command, in
// order) into the tables and lists the fields that changed. The tables keep the panel's values
// afterwards: call it only where they are not saved (a send never saves the catalogue).
QList<FieldChange> decodedChanges(Dispatcher& dispatcher, int command, const PageMap& pages);

// Whether a page built from the tables carries what the panel's image holds: the payload
// against the first bytes of the image page. The panel's clock, which every send of command 29
// sets anew, is left out of the comparison: it alone is no reason to send the page.
bool sameConfiguration(const PageKey& key, QByteArrayView payload, QByteArrayView image);

// "24 (User Name part)": a command with its section's name.
QString sectionName(int command);

} // namespace velmora::programming
