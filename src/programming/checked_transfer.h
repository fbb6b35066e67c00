// A receive or send that checks what it moves, run as passes of the transfer scheduler:
//  - a verified receive reads every page, then reads again the pages not yet agreed (two
//    consecutive equal reads, or one read equal to the panel image of an earlier transfer)
//    until all agree or one has been read as often as allowed; only then are the agreed pages
//    decoded into the tables;
//  - a send with `changed` first reads a handful of pages (those it is about to write and a few
//    others spread over the panel's memory, each until two reads agree or one equals the image)
//    and stops when one differs from the panel image: an image of another panel, or one the
//    panel has moved away from, must never hide a difference. It then writes only the pages
//    whose bytes, built from the tables, differ from the image (the log-in and the status
//    first, as in any send);
//  - a verified send then reads back every page it wrote (a page that reads back otherwise is
//    read up to twice more: the line may have damaged the read) and names those that differ.
// Plain transfers run through it too, so that the image is kept up to date: a receive lays what
// it read over the image, a verified send what it read back. A page written and not read back
// may not be in the panel (a panel can acknowledge a write and keep its old contents), so it is
// dropped from the image and counts as changed for the next changed send.
//
// The caller runs each pass (the command line from a loop, the window through its transfer
// driver), sets nothing on the scheduler or dispatcher itself, and hands the end state of each
// pass to passEnded. Between passes the success end message of the scheduler is the caller's to
// hold back: the transfer has succeeded only when finished() and succeeded() say so.
#pragma once

#include "image_store.h"
#include "page_check.h"
#include "scheduler.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <set>

namespace velmora::programming {

class CheckedTransfer {
  Q_DECLARE_TR_FUNCTIONS(CheckedTransfer)

public:
  struct Options {
    bool verify = false;
    bool changed = false;     // a send: only the pages that differ from `known`
    bool fieldDetail = false; // name the fields of a page that reads back otherwise (decodes
                              // the panel's bytes into the tables: only where they are not kept)
    int maxReads = 6;         // reads of one page in a verified receive
  };
  struct Pass {
    int code = 0;
    int direction = kRead;
    std::optional<std::set<PageKey>> pages; // the pages to run; all when empty
  };

  // `code`: a request code (kReceiveAll, kSendAll or a main-window page); `known`: the panel
  // image of an earlier transfer of this installation, when there is one.
  CheckedTransfer(Dispatcher& dispatcher, TransferScheduler& scheduler, int code, int direction,
                  Options options, std::optional<PageMap> known);
  ~CheckedTransfer();
  CheckedTransfer(const CheckedTransfer&) = delete;
  CheckedTransfer& operator=(const CheckedTransfer&) = delete;

  // The first pass, or nothing when there is nothing to run (see finished()).
  std::optional<Pass> begin();
  // A pass ended in `endState`: the next pass, or nothing when the transfer is over.
  std::optional<Pass> passEnded(int endState);

  // The transfer was stopped half-way (Ctrl-C, a closed window): what the panel was seen to
  // hold so far is kept in seen(), and the transfer is over.
  void abandon();

  int direction() const { return direction_; }
  bool finished() const { return finished_; }
  bool succeeded() const { return finished_ && failure_.isEmpty() && endState_ == kEndMarker; }
  // The end state of the pass that failed, or kEndMarker (also when the check itself failed).
  int endState() const { return endState_; }
  // Whether anything went to the panel.
  bool ran() const { return ran_; }
  // What the check found, for a caller that words it itself.
  enum class Problem {
    None,
    NoImage,    // a changed send without an image of the panel
    NotAgreed,  // pages whose reads never agreed (problemPages)
    NotDecoded, // agreed pages a codec refused (problemPages: the first)
    Differs,    // pages that read back otherwise than sent (problemPages)
    Stale,      // a changed send: pages the panel holds otherwise than the image (problemPages);
                // nothing was sent
  };
  Problem problem() const { return problem_; }
  const std::set<PageKey>& problemPages() const { return problemPages_; }
  // Pages agreed (a verified receive) or read back as sent (a verified send), and the pages
  // read in all by a verified receive.
  int pagesVerified() const { return verified_; }
  int reads() const { return agreement_.reads(); }
  // The pages a changed send found different from the image.
  const std::set<PageKey>& changed() const { return changed_; }
  // A changed send that found the panel holding the image and nothing to write.
  bool nothingToSend() const { return nothingToSend_; }

  // What the check has to say (one line each), in order; and why it failed, when it did.
  const QStringList& lines() const { return lines_; }
  const QString& failure() const { return failure_; }
  // The pages the panel is known to hold after the transfer, to lay over the stored image
  // (mergedImage), and whether the transfer saw enough of the panel to make a new image.
  const PageRecord& seen() const { return seen_; }
  bool makesImage() const { return makesImage_; }

  // The pages of the request whose bytes built from the tables differ from `image` (the panel's
  // clock left out): what a send with `changed` writes.
  static std::set<PageKey> changedPages(Dispatcher& dispatcher, TransferScheduler& scheduler,
                                        int code, const PageMap& image);
  // The pages a changed send reads before writing: those of `changed` the image holds, and
  // `spread` more of the image's pages a send writes, spread evenly over them (the panel's
  // clock page left out, as it moves by itself).
  static std::set<PageKey> pagesToCheck(Dispatcher& dispatcher, TransferScheduler& scheduler,
                                        int code, const PageMap& image,
                                        const std::set<PageKey>& changed, int spread = 4);

private:
  enum class Phase { Idle, Reading, Checking, Writing, ReadingBack, Done };
  std::optional<Pass> finish(int endState, const QString& failure = {},
                             Problem problem = Problem::None, std::set<PageKey> pages = {});
  std::optional<Pass> afterReads();
  std::optional<Pass> afterCheck();
  std::optional<Pass> startWriting();
  void keepSent();
  std::optional<Pass> startReadBack();
  std::optional<Pass> afterReadBack();
  Pass pass(std::optional<std::set<PageKey>> pages, int direction);
  void observe(PageObserver* observer, bool decode);

  Dispatcher& d_;
  TransferScheduler& s_;
  int code_;
  int direction_;
  Options o_;
  std::optional<PageMap> known_;
  Phase phase_ = Phase::Idle;
  readAgreement agreement_;
  std::set<PageKey> toCheck_; // a changed send: the pages read before writing
  PageRecord record_;         // plain transfers and the writes of a send
  PageRecord back_;           // the current read-back pass
  PageMap readBack_;          // every page read back, its last read
  std::set<PageKey> pending_;
  int readBackPasses_ = 0;
  bool finished_ = false;
  bool ran_ = false;
  int endState_ = kEndMarker;
  QStringList lines_;
  QString failure_;
  PageRecord seen_;
  bool makesImage_ = false;
  Problem problem_ = Problem::None;
  std::set<PageKey> problemPages_;
  std::set<PageKey> changed_;
  int verified_ = 0;
  bool nothingToSend_ = false;
};

} // namespace velmora::programming
