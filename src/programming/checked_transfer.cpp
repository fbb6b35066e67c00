/*
 * Runs one checked receive or send as a chain of scheduler passes, moving through phases. begin
 * picks the first pass from the direction and options, and passEnded picks each next one from the
 * current phase. Before each pass, observe points the dispatcher at agreement_, record_ or back_,
 * and pass limits the scheduler to the pass's pages. finish restores both settings and records the
 * outcome. seen_, the panel's known contents, is copied from record_ after a plain receive and
 * rebuilt by keepSent after a send.
 */
#include "checked_transfer.h"

#include "codec_system.h"

#include "model/models.h"

namespace velmora::programming {

namespace {

// Views only the first kPageBytes bytes, so the caller must pass a page at least that long.
std::span<const quint8, kPageBytes> pageSpan(const QByteArray& bytes) {
  return std::span<const quint8, kPageBytes>(reinterpret_cast<const quint8*>(bytes.constData()),
                                             kPageBytes);
}

// Names come out in the set's order, sorted by command and then by page. An empty set gives an
// empty string.
QString pageList(const std::set<PageKey>& keys) {
  QStringList pages;
  for (const PageKey& k : keys)
    pages << CheckedTransfer::tr("%1 page %2").arg(sectionName(k.first)).arg(k.second);
  return pages.join(QStringLiteral(", "));
}

} // namespace

// agreement_ is declared after known_, so by the time it is built it sees the image that was moved
// in.
CheckedTransfer::CheckedTransfer(Dispatcher& dispatcher, TransferScheduler& scheduler, int code,
                                 int direction, Options options, std::optional<PageMap> known)
    : d_(dispatcher), s_(scheduler), code_(code), direction_(direction), o_(options),
      known_(std::move(known)), agreement_(known_.value_or(PageMap{}), options.maxReads) {}

// A transfer destroyed mid-pass detaches its observer, because the dispatcher would otherwise keep
// a pointer to a member that is about to be destroyed.
CheckedTransfer::~CheckedTransfer() {
  if (phase_ != Phase::Idle && phase_ != Phase::Done) observe(nullptr, true);
  s_.setPageFilter({});
}

// The check phases pass reads undecoded, so unagreed bytes stay out of the tables. nullptr with
// decoding on restores a plain transfer.
void CheckedTransfer::observe(PageObserver* observer, bool decode) {
  d_.setPageObserver(observer);
  d_.setDecodeReads(decode);
}

CheckedTransfer::Pass CheckedTransfer::pass(std::optional<std::set<PageKey>> pages, int direction) {
  if (pages) {
    // The lambda holds a shared copy of the keys, so the filter stays valid after `pages` is moved
    // into the returned Pass.
    auto keys = std::make_shared<std::set<PageKey>>(*pages);
    s_.setPageFilter([keys](int c, int p) { return keys->count({c, p}) > 0; });
  } else {
    // No page set clears the filter, so the pass runs every page.
    s_.setPageFilter({});
  }
  // Set as soon as any pass is handed out, even one that only reads.
  ran_ = true;
  return {code_, direction, std::move(pages)};
}

namespace {

// Every page a send of the request writes, with its payload built from the tables.
template <class Visit>
void forEachSentPage(Dispatcher& dispatcher, TransferScheduler& scheduler, int code, Visit visit) {
  // Sections that need a known model are skipped while the system type is outside 1 to 7.
  const int system = model::getSystemType(dispatcher.dm());
  for (quint8 c : scheduler.queueFor(code)) {
    const CommandInfo* info = commandInfo(c);
    if (!info || info->kind != CommandKind::Section || !dispatcher.sendable(c) ||
        (info->needsKnownModel && (system < 1 || system > 7)))
      continue;
    for (int p = 0; p < info->pages; ++p) {
      QByteArray payload;
      // A page whose payload cannot be built is never visited, so it is neither compared nor
      // checked.
      if (dispatcher.encodePage(c, p, &payload)) visit(PageKey{c, p}, payload);
    }
  }
}

} // namespace

std::set<PageKey> CheckedTransfer::changedPages(Dispatcher& dispatcher,
                                                TransferScheduler& scheduler, int code,
                                                const PageMap& image) {
  std::set<PageKey> changed;
  forEachSentPage(dispatcher, scheduler, code, [&](const PageKey& key, const QByteArray& payload) {
    auto it = image.find(key);
    // A page the image lacks counts as changed, so it is always written.
    if (it == image.end() || !sameConfiguration(key, payload, it->second)) changed.insert(key);
  });
  return changed;
}

std::set<PageKey> CheckedTransfer::pagesToCheck(Dispatcher& dispatcher,
                                                TransferScheduler& scheduler, int code,
                                                const PageMap& image,
                                                const std::set<PageKey>& changed, int spread) {
  std::set<PageKey> pages;
  std::vector<PageKey> others;
  forEachSentPage(dispatcher, scheduler, code, [&](const PageKey& key, const QByteArray&) {
    if (!image.count(key)) return; // nothing to compare it with: it is sent anyway
    // Every changed page the image holds is checked. The clock page is kept out of the spread, as
    // it moves by itself.
    if (changed.count(key))
      pages.insert(key);
    else if (key != PageKey{kClockCommand, 0})
      others.push_back(key);
  });
  const size_t n = others.size();
  // The picks are spread evenly over others. With n=10 and spread=4 they are indices 2, 4, 6 and
  // 8. With n=2 they are 0, 0, 1 and 1, which the set collapses to two pages. An index never
  // reaches n.
  for (int i = 1; i <= spread && n > 0; ++i)
    pages.insert(others[n * size_t(i) / size_t(spread + 1)]);
  return pages;
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::begin() {
  // A receive makes one full read pass. Verified, it goes through agreement_ undecoded; plain,
  // through record_ with decoding on.
  if (direction_ == kRead) {
    phase_ = Phase::Reading;
    if (o_.verify)
      observe(&agreement_, false);
    else
      observe(&record_, true);
    return pass(std::nullopt, kRead);
  }
  if (!o_.changed) return startWriting();
  if (!known_) {
    phase_ = Phase::Done;
    return finish(kEndMarker,
                  tr("no image of the panel is known: receive everything or send "
                     "everything verified first; nothing sent"),
                  Problem::NoImage);
  }
  changed_ = changedPages(d_, s_, code_, *known_);
  toCheck_ = pagesToCheck(d_, s_, code_, *known_, changed_);
  // When nothing the image holds needs checking, writing starts without a check.
  if (toCheck_.empty()) return startWriting();
  // The image is trusted only once the panel is seen to hold it: read before anything is
  // written, each page until two reads agree or one equals the image.
  lines_ << tr("checking %1 pages against the panel's image").arg(toCheck_.size());
  phase_ = Phase::Checking;
  observe(&agreement_, false);
  return pass(toCheck_, kRead);
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::startWriting() {
  std::optional<std::set<PageKey>> pages;
  if (o_.changed) {
    if (changed_.empty()) {
      nothingToSend_ = true;
      return finish(kEndMarker);
    }
    pages = changed_;
    QStringList list;
    for (const PageKey& k : *pages) list << QStringLiteral("%1:%2").arg(k.first).arg(k.second);
    lines_ << tr("pages that changed (command:page): ") + list.join(u' ');
    // Added after the list is logged, so the status page is written without being reported as
    // changed.
    pages->insert({1, 0}); // the status is read as in any send: the panel's model is checked
  }
  phase_ = Phase::Writing;
  observe(&record_, true);
  return pass(std::move(pages), kWrite);
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::afterCheck() {
  // Only the pages this check chose count; other pages the agreement knows of are ignored.
  std::set<PageKey> unsettled;
  for (const PageKey& k : agreement_.unsettled())
    if (toCheck_.count(k)) unsettled.insert(k);
  if (!unsettled.empty()) {
    std::set<PageKey> bad;
    for (const PageKey& k : agreement_.exhausted())
      if (toCheck_.count(k)) bad.insert(k);
    if (!bad.empty())
      return finish(kEndMarker,
                    tr("no two reads of these pages agreed: %1; nothing sent").arg(pageList(bad)),
                    Problem::NotAgreed, bad);
    // No page has run out of reads yet, so only the unsettled ones are read again.
    return pass(unsettled, kRead);
  }
  // Only the bytes a send writes are compared: the rest of a short page is the panel's own.
  std::set<PageKey> stale;
  for (const PageKey& key : toCheck_) {
    auto read = agreement_.agreed().find(key);
    QByteArray payload;
    // A page is stale when it never agreed, when its payload cannot be built, or when the prefix a
    // send writes differs from the image.
    if (read == agreement_.agreed().end() || !d_.encodePage(key.first, key.second, &payload) ||
        !sameConfiguration(key, read->second.left(payload.size()), known_->at(key)))
      stale.insert(key);
  }
  if (!stale.empty()) {
    lines_ << tr("the panel holds otherwise than its image: ") + pageList(stale);
    return finish(kEndMarker,
                  tr("the panel does not hold what was last read from it; receive "
                     "first; nothing sent"),
                  Problem::Stale, stale);
  }
  // Detached here because startWriting attaches record_ for the writes.
  observe(nullptr, true);
  return startWriting();
}

// What a send leaves known of the panel: the pages read back as they read; the pages written
// and not read back, acknowledged or not, are dropped from the image.
void CheckedTransfer::keepSent() {
  // Rebuilt from empty on every call, so calling after the writes and again after the read-back
  // does not pile up. Pages read back are laid last, so their bytes replace the dropped entries.
  seen_.clear();
  const QByteArray none;
  for (const auto& [key, bytes] : record_.written())
    seen_.pageWritten(key.first, key.second, none, false);
  for (const PageKey& key : record_.unacknowledged())
    seen_.pageWritten(key.first, key.second, none, false);
  for (const auto& [key, bytes] : readBack_) seen_.pageRead(key.first, key.second, pageSpan(bytes));
}

// Always returns nothing, so callers can end with `return finish(...)`. A transfer already Done is
// already detached.
std::optional<CheckedTransfer::Pass> CheckedTransfer::finish(int endState, const QString& failure,
                                                             Problem problem,
                                                             std::set<PageKey> pages) {
  problem_ = problem;
  problemPages_ = std::move(pages);
  if (phase_ != Phase::Done) observe(nullptr, true);
  s_.setPageFilter({});
  phase_ = Phase::Done;
  finished_ = true;
  endState_ = endState;
  failure_ = failure;
  return std::nullopt;
}

void CheckedTransfer::abandon() {
  switch (phase_) {
  case Phase::Reading:
    // A plain receive keeps what it decoded so far.
    if (!o_.verify) seen_ = record_; // a verified receive knows nothing until pages agree
    break;
  case Phase::Writing:
    keepSent();
    break;
  case Phase::ReadingBack:
    // Reads of the interrupted read-back pass are kept before keepSent uses readBack_.
    for (const auto& [key, bytes] : back_.reads()) readBack_[key] = bytes;
    keepSent();
    break;
  case Phase::Checking: // nothing was written
  case Phase::Idle:
  case Phase::Done:
    return;
  }
  finish(kEndInterrupted);
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::passEnded(int endState) {
  switch (phase_) {
  case Phase::Idle:
  case Phase::Done:
    return std::nullopt;
  case Phase::Reading:
    if (!o_.verify) {
      seen_ = record_;
      // Only a full receive that ended at the marker may become a new image.
      makesImage_ = endState == kEndMarker && code_ == kReceiveAll;
      return finish(endState);
    }
    if (endState != kEndMarker) return finish(endState);
    return afterReads();
  case Phase::Checking:
    if (endState != kEndMarker) return finish(endState);
    return afterCheck();
  case Phase::Writing:
    keepSent();
    // A failed or unverified send ends here with what keepSent recorded.
    if (endState != kEndMarker || !o_.verify) {
      if (endState != kEndMarker && o_.verify)
        lines_ << tr("not verified: the send did not end well");
      return finish(endState);
    }
    return startReadBack();
  case Phase::ReadingBack:
    // Kept even when the pass failed, so a later keepSent still lays these reads over the image.
    for (const auto& [key, bytes] : back_.reads()) readBack_[key] = bytes;
    if (endState != kEndMarker) return finish(endState);
    return afterReadBack();
  }
  return std::nullopt;
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::afterReads() {
  const std::set<PageKey> unsettled = agreement_.unsettled();
  if (!unsettled.empty()) {
    if (const std::set<PageKey> bad = agreement_.exhausted(); !bad.empty())
      return finish(kEndMarker,
                    tr("no two reads of these pages agreed: %1; nothing taken into "
                       "the installation")
                        .arg(pageList(bad)),
                    Problem::NotAgreed, bad);
    // Unsettled pages read only once just need their second read. The rest were read twice and
    // differed: 5 unsettled with 3 read once gives 2.
    const int differ = int(unsettled.size()) - agreement_.readOnce();
    QString line = tr("verify: reading %1 pages again").arg(unsettled.size());
    if (differ > 0) line += tr(", %1 of them because their reads differ").arg(differ);
    lines_ << line;
    return pass(unsettled, kRead);
  }
  observe(nullptr, true);
  for (const auto& [key, bytes] : agreement_.agreed()) {
    // Stops at the first page a codec refuses. Pages decoded before it are already in the tables
    // and in seen_.
    if (d_.decodePage(key.first, key.second, pageSpan(bytes)) != kDone)
      return finish(kEndMarker,
                    tr("the pages of %1 could not be decoded").arg(sectionName(key.first)),
                    Problem::NotDecoded, {key});
    seen_.pageRead(key.first, key.second, pageSpan(bytes));
  }
  // Any exception from this is swallowed, so the count and the finish still follow.
  try {
    d_.dm().checkBrowseModeAll();
  } catch (...) {
  }
  verified_ = int(agreement_.agreed().size());
  lines_ << tr("verified: %1 pages in %2 reads").arg(verified_).arg(agreement_.reads());
  makesImage_ = code_ == kReceiveAll;
  return finish(kEndMarker);
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::startReadBack() {
  QStringList unchecked;
  for (quint8 c : s_.queueFor(code_)) {
    const CommandInfo* info = commandInfo(c);
    if (info && info->kind != CommandKind::LogIn && info->kind != CommandKind::LiveStatus &&
        (info->write != WriteRule::Writes || !d_.sendable(c)))
      unchecked << sectionName(c);
  }
  if (code_ == kSendAll) unchecked << sectionName(50);
  // This note is left out of a changed send.
  if (!unchecked.isEmpty() && !o_.changed)
    lines_ << tr("not verified, a send does not write them: ") +
                  unchecked.join(QStringLiteral(", "));
  for (const auto& [key, bytes] : record_.written()) pending_.insert(key);
  // A send that wrote nothing succeeds without a read-back.
  if (pending_.empty()) return finish(kEndMarker);
  phase_ = Phase::ReadingBack;
  observe(&back_, false);
  // Called with readBackPasses_ at 0, so no comparison runs and the first read-back pass starts.
  return afterReadBack();
}

std::optional<CheckedTransfer::Pass> CheckedTransfer::afterReadBack() {
  // From the second call on, pending_ shrinks to the pages whose latest read still differs from
  // what was written.
  if (readBackPasses_ > 0) {
    std::set<PageKey> still;
    for (const PageMismatch& m : writtenMismatches(record_.written(), back_.reads()))
      if (pending_.count(m.key)) still.insert(m.key);
    pending_ = std::move(still);
  }
  // There are at most three read-back passes: the first and two more. A page still differing after
  // the third is reported.
  if (!pending_.empty() && readBackPasses_ < 3) {
    ++readBackPasses_;
    // Cleared so each comparison sees only this pass's reads.
    back_.clear();
    return pass(pending_, kRead);
  }
  observe(nullptr, true);
  keepSent();
  if (pending_.empty()) {
    verified_ = int(record_.written().size());
    lines_ << tr("verified: %1 pages read back as sent").arg(verified_);
    makesImage_ = code_ == kSendAll;
    return finish(kEndMarker);
  }
  // Mismatches are worked out against readBack_, which holds the last read of each page across all
  // passes.
  for (const PageMismatch& m : writtenMismatches(record_.written(), readBack_)) {
    if (!pending_.count(m.key)) continue;
    lines_ << tr("differs after the send: %1 page %2, %3 %4")
                  .arg(sectionName(m.key.first))
                  .arg(m.key.second)
                  .arg(m.offsets.size())
                  .arg(m.offsets.size() == 1 ? tr("byte") : tr("bytes"));
  }
  if (o_.fieldDetail) {
    std::set<int> commands;
    for (const PageKey& k : pending_) commands.insert(k.first);
    for (int c : commands) {
      // The written pages are overlaid with the last reads, so decodedChanges sees the panel's
      // bytes wherever they were read back.
      PageMap pages = record_.written();
      for (const auto& [key, bytes] : readBack_) pages[key] = bytes;
      for (const FieldChange& f : decodedChanges(d_, c, pages))
        lines_ << tr("  %1: %2 %3 %4: sent \"%5\", the panel holds \"%6\"")
                      .arg(sectionName(c), f.table)
                      .arg(f.record)
                      .arg(f.field, f.tables, f.panel);
    }
  }
  return finish(kEndMarker, tr("the panel does not hold what was sent"), Problem::Differs,
                pending_);
}

} // namespace velmora::programming
