// The dispatcher: runs one page of one command in one direction and reports a result to the
// transfer scheduler. Command 0 logs in, command 1 reads the live status, commands 2..62 read
// or write one page of their section through its codec (section_codec.h). It tells the transfer
// observer when the panel's link comes up or goes down.
#pragma once

#include "live_status.h"
#include "panel_image.h"
#include "section_codec.h"

#include "link/exchange.h"
#include "link/views.h"
#include "model/datamodule.h"
#include "model/prompter.h"

namespace velmora::programming {

// Results of LogIn.
inline constexpr quint8 kDone = 0;           // page exchanged (and decoded or stored)
inline constexpr quint8 kLimitedAccess = 1;  // log-in accepted without the transfer actions
inline constexpr quint8 kNotSent = 2;        // request not sent; a refused log-in
inline constexpr quint8 kLogInNotSent = 3;   // command 0: request not sent
inline constexpr quint8 kFailed = 6;         // unexpected exchange code, or a codec failure
inline constexpr quint8 kUserAtKeypad = 7;   // panel status: user at the keypad
inline constexpr quint8 kRemoteDisabled = 8; // panel status: remote management not enabled
inline constexpr quint8 kInvalidData = 9;    // panel status: invalid data
inline constexpr quint8 kNoAnswer = 10;      // no answer or a corrupt one: may be retried

// What a log-in answer grants.
enum class Access { None, Full, Limited, Refused };
struct LogInOutcome {
  quint8 result;
  Access access; // None: no answer to act on (exchange code other than 4)
};
// The log-in result of an exchange code and, for code 4, the answer's first byte.
LogInOutcome logInOutcome(quint8 exchangeCode, quint8 answerByte);

// The six log-in bytes of a remote-management code: the low byte of each character, zeros
// past the end of a shorter code.
QByteArray logInPayload(const QString& code);

// One page of one command split around its exchange (Dispatcher::beginPage): either the page
// needs no exchange and `result` is its result, or `request` is to be sent and its result goes
// through Dispatcher::finishPage.
struct PageExchange {
  bool exchange = false;
  QByteArray payload; // a written section page: what was sent
  quint8 result = kDone;
  link::ExchangeRequest request;
  int command = 0;
  int page = 0;
  int rw = 0;
};

// Sees every section page the dispatcher exchanges (commands 2..62): a page read with the 64
// bytes of its answer, a page written with its payload and whether the panel acknowledged it.
class PageObserver {
public:
  virtual ~PageObserver() = default;
  virtual void pageRead(int command, int page, std::span<const quint8, kPageBytes> answer) = 0;
  virtual void pageWritten(int command, int page, QByteArrayView payload, bool accepted) = 0;
};

class Dispatcher {
public:
  Dispatcher(model::DataModule& dm, link::Exchange& exchange, PanelImage& image,
             const CodecRegistry& codecs = sectionCodecs());

  void setPrompter(model::Prompter* prompter) { prompter_ = prompter; }
  // Told when the panel accepts or refuses the log-in and when its status comes in.
  void setView(link::TransferView* view) { view_ = view; }
  void setStatusSink(StatusSink* sink) { statusSink_ = sink; }
  // The observer of the section pages exchanged (nullptr: none).
  void setPageObserver(PageObserver* observer) { observer_ = observer; }
  // Whether a section page read is decoded into the tables (on by default). Off, a read only
  // reports the page to the observer: the tables and the panel image stay as they were, so the
  // pages can be checked first and decoded afterwards with decodePage.
  void setDecodeReads(bool on) { decodeReads_ = on; }
  bool decodeReads() const { return decodeReads_; }
  // Whether a send of command 29 sets the panel's clock from the computer's clock (the default)
  // or from the date and time of CDSet_ParVari (the editor's "Ora Corrente" unticked).
  void setComputerClock(bool on) { computerClock_ = on; }
  bool computerClock() const { return computerClock_; }
  // Builds the payload of one written section page from the tables, exactly as a send does
  // (a gathered section builds from page 0: encode its pages in order). False when a send
  // writes nothing for the page or it cannot be built.
  bool encodePage(int command, int page, QByteArray* payload);
  // Decodes the answer bytes of one section page into the tables exactly as reading that page
  // would (gathered sections: stored in the image, decoded after their last page). kDone, or
  // kFailed when the codec failed or the command is not a section.
  quint8 decodePage(int command, int page, std::span<const quint8, kPageBytes> answer);

  // One page of one command: rw 0 reads, 1 writes. A command outside 0..62 does nothing and
  // returns 0; so does the log-in asked to write.
  quint8 logIn(int command, int page, int rw);
  // LogIn in two steps around the exchange, for callers that wait for the panel elsewhere:
  // beginPage builds the request (encoding a written page from the tables), finishPage takes
  // the exchange's result code and decodes a read page into the tables.
  PageExchange beginPage(int command, int page, int rw);
  quint8 finishPage(const PageExchange& step, quint8 exchangeCode);

  // Whether a send can run the command: its pages can be built from the tables, or nothing is
  // sent for it (the read-only sections).
  bool sendable(int command) const;
  const CodecRegistry& codecs() const { return codecs_; }
  // Whether the codec of the page last read found the end of its section on that page.
  bool sectionEnded() const { return sectionEnded_; }

  // On from an accepted log-in or a decoded status until the transfer ends; every change is
  // reported to the view as the link state.
  bool connected() const { return connected_; }
  void setConnected(bool on);
  // Kept from the last decoded status.
  int panelType() const { return status_.panelType; }
  const PanelStatus& status() const { return status_; }

  PanelImage& image() { return image_; }
  model::DataModule& dm() { return dm_; }
  link::Exchange& exchange() { return exchange_; }

private:
  quint8 logInDone(quint8 exchangeCode);
  quint8 liveStatusDone(int page, quint8 exchangeCode);
  quint8 readPageDone(const CommandInfo& info, int page, quint8 exchangeCode);
  quint8 decodeAnswer(const CommandInfo& info, int page,
                      std::span<const quint8, kPageBytes> answer);
  // Runs `work` with the codec's tables handled around it; false when it failed.
  template <class Work> bool guarded(const SectionCodec& codec, Work&& work);
  SectionContext context();

  model::DataModule& dm_;
  link::Exchange& exchange_;
  PanelImage& image_;
  const CodecRegistry& codecs_;
  model::Prompter* prompter_ = nullptr;
  link::TransferView* view_ = nullptr;
  StatusSink* statusSink_ = nullptr;
  PageObserver* observer_ = nullptr;
  bool decodeReads_ = true;
  bool computerClock_ = true;
  bool connected_ = false;
  bool sectionEnded_ = false;
  PanelStatus status_;
};

} // namespace velmora::programming
