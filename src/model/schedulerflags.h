// The flags a transfer scheduler leaves for the field rules of the configuration it exchanges.
// Each data module holds its own (DataModule::schedulerFlags): a copy of an installation read
// for a comparison has flags of its own and leaves the installation's alone.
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

} // namespace velmora::model
