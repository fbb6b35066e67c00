// Process-wide flags of the transfer scheduler that the field rules read or clear.
#pragma once

namespace velmora::model {

struct SchedulerFlags {
  // Set after each page of a transfer that succeeded, cleared at every end of a transfer.
  // While it is set, user codes arriving from the panel raise no duplicate-code warnings.
  bool busy = false;
  // Set once the message list section has been exchanged with the panel; while it is set,
  // page transfers leave that section out. Editing a vocabulary word clears it.
  bool messagesList = false;
};

inline SchedulerFlags& schedulerFlags() {
  static SchedulerFlags flags;
  return flags;
}

} // namespace velmora::model
