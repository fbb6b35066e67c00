// Stands between the exchange and a serial link so that an answer is only ever taken for the
// request it belongs to. The serial exchange does not compare an answer's command and page with
// its request, and a link keeps bytes it has not handed out: an answer that arrives after its
// exchange gave up would otherwise become the next exchange's answer and be stored under the
// wrong page. So, before a request that follows an exchange that did not end with a whole,
// well-formed answer, whatever the line still holds is discarded; and a
// complete, well-formed page answer whose command or page differ from the request (or that
// answers a page write, which the panel acknowledges with a short answer) is dropped while the
// exchange keeps waiting for its own answer.
//
// Limits: short answers carry no command, so a late acknowledgement that arrives after the
// next request went out cannot be told apart; event-log pages all travel as page 0, so a late
// event-log page that arrives after the next request went out cannot be either. Both are
// cleared by the discard before the following request.
#pragma once

#include "link/link.h"

namespace velmora::programming {

class AnswerGuardLink final : public link::ForwardingLink {
public:
  using ForwardingLink::ForwardingLink;

  // Bytes discarded before requests, and answers dropped for belonging to another request.
  int discardedBytes() const { return discarded_; }
  int droppedAnswers() const { return dropped_; }

  qint64 send(const char* data, qint64 size) override;
  int receive(char* buffer, int maxBytes, int gapMs, link::ReceiveEnd end) override;

private:
  bool foreign(const quint8* frame, int count) const;

  bool settled_ = false; // the last answer handed out was a whole, well-formed frame
  bool haveRequest_ = false;
  bool requestWrite_ = false;
  int requestCommand_ = 0;
  int requestPage_ = 0;
  int discarded_ = 0;
  int dropped_ = 0;
};

} // namespace velmora::programming
