/*
 * Turns one page of one command into an exchange request, then turns the exchange's result code
 * into a transfer result. beginPage picks the request by the command's kind (log-in, live status,
 * section or event log) and encodes a written section page from the tables; finishPage passes the
 * code to logInDone, liveStatusDone, the write result or readPageDone. logIn runs both steps
 * around a single transact. Codecs run inside guarded, which leaves their tables as it found them
 * even when a codec throws. connected_, sectionEnded_, status_ and the panel image carry state
 * from page to page.
 */
#include "dispatcher.h"

#include "model/fields.h"
#include "model/models.h"

#include <algorithm>
#include <cstring>

namespace velmora::programming {

namespace fv = model::f::Velmora;

namespace {
// A section page's result for an exchange code other than a good answer: not sent, worth
// another try, or failed.
quint8 sectionFailure(quint8 exchangeCode) {
  switch (exchangeCode) {
  case link::kResultNotSent:
    return kNotSent;
  case link::kResultNoAnswer:
    return kNoAnswer;
  default:
    return kFailed;
  }
}
} // namespace

// Only an accepted exchange looks at the answer byte: accepted with 0x01 gives kLimitedAccess and
// Access::Limited, and an unknown byte is a refusal reported as kNotSent. The other exchange codes
// give Access::None, so logInDone leaves the link state alone.
LogInOutcome logInOutcome(quint8 exchangeCode, quint8 answerByte) {
  switch (exchangeCode) {
  case link::kResultAccepted:
    switch (answerByte) {
    case 0x00:
      return {kDone, Access::Full};
    case 0x01:
      return {kLimitedAccess, Access::Limited};
    case 0x81:
      return {kUserAtKeypad, Access::Refused};
    case 0x82:
      return {kRemoteDisabled, Access::Refused};
    case 0x83:
      return {kInvalidData, Access::Refused};
    default:
      return {kNotSent, Access::Refused};
    }
  case link::kResultNotSent:
    return {kLogInNotSent, Access::None};
  case link::kResultStatus130:
    return {kRemoteDisabled, Access::None};
  case link::kResultNoAnswer:
    return {kNoAnswer, Access::None};
  default:
    return {kFailed, Access::None};
  }
}

// The buffer starts as six zeros and only the first six characters are copied, so "1234" fills
// four bytes and leaves two zeros, and a longer code is cut.
QByteArray logInPayload(const QString& code) {
  QByteArray p(6, '\0');
  for (int i = 0; i < std::min<int>(6, int(code.size())); ++i)
    p[i] = char(code[i].unicode() & 0xFF);
  return p;
}

Dispatcher::Dispatcher(model::DataModule& dm, link::Exchange& exchange, PanelImage& image,
                       const CodecRegistry& codecs)
    : dm_(dm), exchange_(exchange), image_(image), codecs_(codecs) {}

// The view is told on every call, even when the state does not change.
void Dispatcher::setConnected(bool on) {
  connected_ = on;
  if (view_)
    view_->linkStateChanged(on ? link::LinkState::Connected : link::LinkState::Disconnected);
}

// A writing command also needs a codec, looked up here by the command number passed in.
bool Dispatcher::sendable(int command) const {
  const CommandInfo* info = commandInfo(command);
  if (!info) return false;
  switch (info->write) {
  case WriteRule::NothingSent:
  case WriteRule::NotApplicable:
    return true;
  case WriteRule::SkippedOnWrite:
    return false;
  case WriteRule::Writes:
    break;
  }
  return codecs_.find(command) != nullptr;
}

// A fresh context is built for each codec run, with the system type read from the data module at
// that moment.
SectionContext Dispatcher::context() {
  SectionContext ctx{dm_, image_, prompter_, model::getSystemType(dm_)};
  ctx.computerClock = computerClock_;
  return ctx;
}

// For each of the codec's tables in turn, the table is put in browse mode, its bookmark is saved
// and its controls are disabled; then the work runs. After any exception, tables left outside
// browse mode are cancelled. In every case each saved table returns to its bookmark if that is
// still valid and gets its controls back. A failing gotoBookmark marks the run failed but does not
// stop the tables after it from being re-enabled. If an exception comes while tables are being
// saved, only the tables already saved are restored.
template <class Work> bool Dispatcher::guarded(const SectionCodec& codec, Work&& work) {
  struct Saved {
    engine::DataSet* table;
    engine::Bookmark mark;
  };
  std::vector<Saved> saved;
  bool ok = true;
  try {
    for (model::Ds d : codec.tables()) {
      engine::DataSet& t = dm_[d];
      t.checkBrowseMode();
      saved.push_back({&t, t.bookmark()});
      t.disableControls();
    }
    work();
    for (Saved& s : saved) s.table->checkBrowseMode();
  } catch (...) {
    ok = false;
    for (Saved& s : saved)
      if (s.table->state() != engine::DataSetState::Browse) s.table->cancel();
  }
  for (Saved& s : saved) {
    try {
      if (!s.mark.isNull() && s.table->bookmarkValid(s.mark)) s.table->gotoBookmark(s.mark);
    } catch (...) {
      ok = false;
    }
    s.table->enableControls();
  }
  return ok;
}

// A step that needs no exchange returns its preset result: kDone, or kFailed for a page that could
// not be built. Otherwise the outcome of transact goes through exchange_.finish, and the code it
// returns decides the result.
quint8 Dispatcher::logIn(int command, int page, int rw) {
  const PageExchange step = beginPage(command, page, rw);
  if (!step.exchange) return step.result;
  return finishPage(step, exchange_.finish(step.request, link::Exchange::transact(step.request)));
}

// An unknown command returns the default step: no exchange and result kDone. A log-in asked to
// write does the same.
PageExchange Dispatcher::beginPage(int command, int page, int rw) {
  PageExchange s;
  s.command = command;
  s.page = page;
  s.rw = rw;
  const CommandInfo* info = commandInfo(command);
  if (!info) return s;
  auto request = [&](int c, int p, QByteArrayView payload, bool write) {
    s.exchange = true;
    s.request = exchange_.prepare(c, p, payload, write);
  };
  switch (info->kind) {
  case CommandKind::LogIn:
    if (!rw) {
      // With no current master row the code is empty, so six zero bytes are sent.
      const QString code =
          dm_.master().currentRow() ? dm_.master().asString(fv::PswTeleGestione) : QString();
      request(0, 0, logInPayload(code), false);
    }
    return s;
  case CommandKind::LiveStatus:
    // Live status always sends command 1 with the page and one zero byte, whatever rw asks.
    request(1, page, QByteArray(1, '\0'), false);
    return s;
  case CommandKind::Section:
  case CommandKind::EventLog:
    break;
  }
  if (!rw) {
    // The event log carries its page number in the data byte and always asks for page 0.
    const bool eventLog = info->kind == CommandKind::EventLog;
    // Cleared before each read, so the flag only reports a decode that follows this request.
    sectionEnded_ = false;
    request(info->command, eventLog ? 0 : page, QByteArray(1, eventLog ? char(page) : '\0'), false);
    return s;
  }
  // A section that sends nothing on write ends with kDone and no exchange.
  if (info->write == WriteRule::NothingSent) return s;
  QByteArray payload;
  // A page that cannot be built from the tables is never written.
  if (!encodePage(command, page, &payload)) {
    s.result = kFailed;
    return s;
  }
  request(info->command, page, payload, true);
  // Kept so that finishPage can show the observer exactly what was sent.
  s.payload = payload;
  return s;
}

quint8 Dispatcher::finishPage(const PageExchange& step, quint8 exchangeCode) {
  if (!step.exchange) return step.result;
  // step.exchange is only set after commandInfo found the command in beginPage, so this lookup
  // does not come back null.
  const CommandInfo& info = *commandInfo(step.command);
  switch (info.kind) {
  case CommandKind::LogIn:
    return logInDone(exchangeCode);
  case CommandKind::LiveStatus:
    return liveStatusDone(step.page, exchangeCode);
  case CommandKind::Section:
  case CommandKind::EventLog:
    break;
  }
  if (step.rw) {
    const bool accepted = exchangeCode == link::kResultAccepted;
    if (observer_) observer_->pageWritten(step.command, step.page, step.payload, accepted);
    return accepted ? quint8(kDone) : sectionFailure(exchangeCode);
  }
  return readPageDone(info, step.page, exchangeCode);
}

// The first answer byte is read whatever the code, but logInOutcome only uses it for an accepted
// exchange. A refusal drops the link; Access::None leaves it as it was.
quint8 Dispatcher::logInDone(quint8 ex) {
  const LogInOutcome o = logInOutcome(ex, exchange_.answerArea()[0]);
  switch (o.access) {
  case Access::None:
    break;
  case Access::Full:
  case Access::Limited:
    setConnected(true);
    break;
  case Access::Refused:
    setConnected(false);
    break;
  }
  return o.result;
}

quint8 Dispatcher::liveStatusDone(int page, quint8 exchangeCode) {
  // Bit 7 of the code is masked off, so two codes that differ only there give the same result.
  const quint8 ex = exchangeCode & 0x7F;
  switch (ex) {
  case link::kResultAccepted:
    break;
  case link::kResultNotSent:
    return kNotSent;
  case link::kResultStatus129:
    return kUserAtKeypad;
  case link::kResultStatus130:
    return kRemoteDisabled;
  case link::kResultNoAnswer:
    return kNoAnswer;
  default:
    return kFailed;
  }
  // Each live status page goes into the image at its own index. Only the page kStatusPages - 1
  // triggers decoding, from whatever the image then holds in its first kStatusBytes, so the
  // earlier status pages must be read before it.
  if (page < 0 || page >= kImagePages) return kFailed;
  std::memcpy(image_.page(page).data(), exchange_.answerArea().data(), kPageBytes);
  if (page != kStatusPages - 1) return kDone;

  // The versions and the model go to the view with the scheduler's model check.
  status_ = decodeStatus(image_.bytes().first(kStatusBytes));
  setConnected(true);
  if (statusSink_) statusSink_->statusDecoded(status_);
  return kDone;
}

// The answer is copied out of the exchange's area before the observer sees it and before any
// decoding.
quint8 Dispatcher::readPageDone(const CommandInfo& info, int page, quint8 ex) {
  if (ex != link::kResultAccepted) return sectionFailure(ex);
  std::array<quint8, kPageBytes> answer;
  std::memcpy(answer.data(), exchange_.answerArea().data(), kPageBytes);
  if (observer_) observer_->pageRead(info.command, page, answer);
  if (!decodeReads_) {
    // With decoding off, sectionEnded() stays false, so it cannot end a read of a section early.
    sectionEnded_ = false;
    return kDone;
  }
  return decodeAnswer(info, page, answer);
}

// Only a section that writes, with a page in 0..pages-1, gets a payload. With system type 0 the
// buffer uses pageSizeNoModel bytes, otherwise pageSize. The codec fills a zeroed buffer, and
// *payload is left untouched when the codec fails.
bool Dispatcher::encodePage(int command, int page, QByteArray* payload) {
  const CommandInfo* info = commandInfo(command);
  if (!info || info->kind != CommandKind::Section || info->write != WriteRule::Writes || page < 0 ||
      page >= info->pages)
    return false;
  SectionCodec* codec = codecs_.find(info->command);
  if (!codec) return false;
  SectionContext ctx = context();
  QByteArray bytes(ctx.systemType == 0 ? info->pageSizeNoModel : info->pageSize, '\0');
  const bool built = guarded(*codec, [&] {
    codec->encode(ctx, page,
                  std::span<quint8>(reinterpret_cast<quint8*>(bytes.data()), bytes.size()));
  });
  if (built) *payload = bytes;
  return built;
}

// The event log is accepted here as well as the sections, so its pages can be decoded this way
// too.
quint8 Dispatcher::decodePage(int command, int page, std::span<const quint8, kPageBytes> answer) {
  const CommandInfo* info = commandInfo(command);
  if (!info || (info->kind != CommandKind::Section && info->kind != CommandKind::EventLog) ||
      page < 0 || page >= info->pages)
    return kFailed;
  return decodeAnswer(*info, page, answer);
}

// In a gathered section every page is copied into the image at its index, and the codec runs only
// on the last page. In a three-page section, pages 0 and 1 return kDone having been stored only,
// and page 2 decodes the whole section from the image. A command with no codec returns kDone with
// nothing decoded.
quint8 Dispatcher::decodeAnswer(const CommandInfo& info, int page,
                                std::span<const quint8, kPageBytes> answer) {
  if (info.gathered) {
    if (page < 0 || page >= kImagePages) return kFailed;
    std::memcpy(image_.page(page).data(), answer.data(), kPageBytes);
  }
  SectionCodec* codec = codecs_.find(info.command);
  if (!codec || (info.gathered && page != info.pages - 1)) return kDone;
  SectionContext ctx = context();
  if (!guarded(*codec, [&] { codec->decode(ctx, page, answer); })) return kFailed;
  // The end flag is taken only from a decode that succeeded.
  sectionEnded_ = ctx.sectionEnded;
  return kDone;
}

} // namespace velmora::programming
