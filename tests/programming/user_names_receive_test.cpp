// A full receive from the simulated panel: the inputs' linked-user names come out as the panel
// names the users, although the input links are read before the user names.
#include "rig.h"

#include "model/fields.h"
#include "programming/scheduler.h"
#include "programming/section_codec.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;

namespace {

// The panel's name page of users 1 to 4 (16 bytes each, zeros after the name).
QByteArray namesPage(const QList<QByteArray>& names) {
  QByteArray page(64, '\0');
  for (qsizetype i = 0; i < names.size(); ++i) page.replace(16 * i, names[i].size(), names[i]);
  return page;
}

} // namespace

TEST(UserNamesReceive, InputsShowTheNamesTheirUsersGetFromThePanel) {
  Rig rig(3);
  registerSectionCodecs(rig.codecs);
  // Input 3 is linked to user 2, input 4 to user 1; every other input keeps its link.
  QByteArray links(64, '\0');
  links[2] = 2;
  links[3] = 1;
  rig.panel.setPage(5, 1, links);
  rig.panel.setPage(24, 0, namesPage({"ANNA", "MARIO ROSSI", "", "PORTIERE"}));
  rig.dm[model::Ds::Ingressi].setRecNo(20);

  TransferScheduler scheduler{rig.dispatcher, rig.prompter, &rig.view};
  ASSERT_TRUE(scheduler.resendCommand(kReceiveAll, kRead));
  for (int i = 0; i < 20000 && scheduler.active(); ++i) scheduler.tick();
  ASSERT_EQ(scheduler.lastEndState(), kEndMarker) << rig.view.endMessage.toStdString();

  namespace I = model::f::Ingressi;
  engine::DataSet& inputs = rig.dm[model::Ds::Ingressi];
  EXPECT_EQ(inputs.recNo(), 20);
  struct Expect {
    int input, user;
    const char* name;
  };
  for (const Expect& e : {Expect{3, 2, "MARIO ROSSI"}, Expect{4, 1, "ANNA"}, Expect{1, 1, "ANNA"},
                          Expect{64, 1, "ANNA"}}) {
    inputs.setRecNo(e.input);
    EXPECT_EQ(inputs.asInt(I::LinkUserID), e.user) << "input " << e.input;
    EXPECT_EQ(inputs.asString(I::LinkUser), QString::fromLatin1(e.name)) << "input " << e.input;
  }
  // The timer bands list the users under their received names too.
  rig.dm[model::Ds::Time_Day].setRecNo(7);
  rig.dm[model::Ds::Time_Timers].setRecNo(4);
  rig.dm[model::Ds::Time_Utenti].setRecNo(2);
  EXPECT_EQ(rig.dm[model::Ds::Time_Utenti].asString(model::f::Time_Utenti::Nome), "MARIO ROSSI");
}
