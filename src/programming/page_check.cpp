/*
 * Implements the page checks. PageRecord keeps the last answer of each page read and sorts each
 * written page into acknowledged or unacknowledged by its last attempt. readAgreement settles each
 * page by comparing a read with the known image or with the read just before it, and it tallies
 * reads per page. writtenMismatches, decodedChanges and sameConfiguration compare pages
 * afterwards: against the read-back, against the tables as decoding changes them, or against the
 * stored image.
 */
#include "page_check.h"

#include "codec_system.h"

#include <tuple>

namespace velmora::programming {

namespace {
QByteArray bytesOf(std::span<const quint8, kPageBytes> answer) {
  return QByteArray(reinterpret_cast<const char*>(answer.data()), kPageBytes);
}
} // namespace

void PageRecord::pageRead(int command, int page, std::span<const quint8, kPageBytes> answer) {
  // A later read of the same page replaces the earlier answer.
  reads_[{command, page}] = bytesOf(answer);
}

void PageRecord::pageWritten(int command, int page, QByteArrayView payload, bool accepted) {
  const PageKey key{command, page};
  // The key always ends up in exactly one of written_ and unacknowledged_, decided by its latest
  // attempt.
  if (accepted) {
    written_[key] = payload.toByteArray();
    unacknowledged_.erase(key);
  } else {
    // A write that went unanswered may have reached the panel; a later acknowledged attempt
    // of the same page settles it.
    written_.erase(key);
    unacknowledged_.insert(key);
  }
}

void PageRecord::clear() {
  reads_.clear();
  written_.clear();
  unacknowledged_.clear();
}

readAgreement::readAgreement(PageMap known, int maxReads)
    : known_(std::move(known)), maxReads_(maxReads) {}

void readAgreement::pageRead(int command, int page, std::span<const quint8, kPageBytes> answer) {
  const PageKey key{command, page};
  const QByteArray bytes = bytesOf(answer);
  ++reads_;
  if (agreed_.count(key)) return; // a page read again after agreeing keeps its agreed bytes
  // Reads are counted only until the page agrees.
  const int n = ++counts_[key];
  // A first read can agree only with the known image: if known holds X for (5,0) and the first
  // read gives X, the page is settled after one read.
  if (n == 1) {
    auto k = known_.find(key);
    if (k != known_.end() && k->second == bytes) {
      agreed_[key] = bytes;
      return;
    }
  } else if (auto l = last_.find(key); l != last_.end() && l->second == bytes) {
    agreed_[key] = bytes;
    last_.erase(l);
    return;
  }
  // A read that does not agree becomes the bytes the next read must match.
  last_[key] = bytes;
}

std::set<PageKey> readAgreement::unsettled() const {
  std::set<PageKey> keys;
  for (const auto& [key, bytes] : last_) keys.insert(key);
  return keys;
}

int readAgreement::readOnce() const {
  int n = 0;
  // Every key in last_ was counted before it was stored there, so at() finds it.
  for (const auto& [key, bytes] : last_) n += counts_.at(key) == 1;
  return n;
}

std::set<PageKey> readAgreement::exhausted() const {
  std::set<PageKey> keys;
  for (const auto& [key, bytes] : last_)
    if (counts_.at(key) >= maxReads_) keys.insert(key);
  return keys;
}

QList<PageMismatch> writtenMismatches(const PageMap& written, const PageMap& readBack) {
  QList<PageMismatch> out;
  // A payload longer than the answer counts its extra bytes as differing: a 10-byte payload
  // differing only at byte 3 gives offsets {3}.
  for (const auto& [key, payload] : written) {
    auto r = readBack.find(key);
    if (r == readBack.end()) {
      out.append({key, {}});
      continue;
    }
    QList<int> offsets;
    for (int i = 0; i < payload.size(); ++i)
      if (i >= r->second.size() || payload[i] != r->second[i]) offsets.append(i);
    if (!offsets.isEmpty()) out.append({key, offsets});
  }
  return out;
}

namespace {

using Snapshot = std::map<std::tuple<QString, int, QString>, QString>;

void addRow(Snapshot& snap, const engine::DataSet& t) {
  const engine::DatasetDef& def = t.def();
  // Rows are keyed by the key field when the table has one, otherwise by record number. Nested
  // fields are skipped.
  const int key = def.keyField >= 0 ? t.asInt(def.keyField) : t.recNo();
  for (int i = 0; i < def.fieldCount; ++i) {
    if (def.fields[i].type == engine::FieldType::Nested) continue;
    snap[{t.name(), key, QString::fromLatin1(def.fields[i].name)}] = t.asString(i);
  }
}

Snapshot snapshot(model::DataModule& dm, const std::vector<model::Ds>& tables) {
  Snapshot snap;
  for (model::Ds d : tables) {
    engine::DataSet& t = dm[d];
    if (d == model::Ds::Velmora) { // the open installation only
      if (t.recNo() > 0) addRow(snap, t);
      continue;
    }
    // A cloned cursor walks the table, so the table's own current record does not move.
    const std::unique_ptr<engine::DataSet> c = t.cloneCursor();
    for (c->first(); !c->eof(); c->next()) addRow(snap, *c);
  }
  return snap;
}

} // namespace

QList<FieldChange> decodedChanges(Dispatcher& dispatcher, int command, const PageMap& pages) {
  QList<FieldChange> out;
  const CommandInfo* info = commandInfo(command);
  SectionCodec* codec = dispatcher.codecs().find(command);
  // Returns an empty list for an unknown command, a command without a codec, or a page that is
  // missing or not 64 bytes long.
  if (!info || !codec) return out;
  const std::vector<model::Ds> tables = codec->tables();
  const Snapshot before = snapshot(dispatcher.dm(), tables);
  for (int p = 0; p < info->pages; ++p) {
    auto it = pages.find({command, p});
    if (it == pages.end() || it->second.size() != kPageBytes) return out;
    dispatcher.decodePage(command, p,
                          std::span<const quint8, kPageBytes>(
                              reinterpret_cast<const quint8*>(it->second.constData()), kPageBytes));
  }
  const Snapshot after = snapshot(dispatcher.dm(), tables);
  // Only keys present after decoding are compared, and a row that is new gets an empty old value.
  for (const auto& [key, value] : after) {
    auto b = before.find(key);
    const QString old = b == before.end() ? QString() : b->second;
    if (old != value)
      out.append({std::get<0>(key), std::get<1>(key), std::get<2>(key), old, value});
  }
  return out;
}

bool sameConfiguration(const PageKey& key, QByteArrayView payload, QByteArrayView image) {
  if (image.size() < payload.size()) return false;
  // Only page 0 of the clock command skips the clock bytes. Their length comes from the size of
  // what panelClockBytes returns.
  const bool clockPage = key == PageKey{kClockCommand, 0};
  const qsizetype clockEnd =
      kClockOffset + qsizetype(std::tuple_size_v<decltype(panelClockBytes(QDateTime()))>);
  for (qsizetype i = 0; i < payload.size(); ++i) {
    if (clockPage && i >= kClockOffset && i < clockEnd) continue;
    if (payload[i] != image[i]) return false;
  }
  return true;
}

QString sectionName(int command) {
  const CommandInfo* info = commandInfo(command);
  // An unknown command gives the number with empty parentheses.
  return QStringLiteral("%1 (%2)").arg(command).arg(info ? sectionTitle(*info) : QString());
}

} // namespace velmora::programming
