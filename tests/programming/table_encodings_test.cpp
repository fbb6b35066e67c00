// Input/output references by name and the radio input names.
#include "programming/table_encodings.h"

#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;
namespace f = velmora::model::f;

namespace {

// Moves the table's current row to recNo, then edits, sets the string field and posts, so the row
// stays on recNo afterwards.
void rename(engine::DataSet& t, int field, int recNo, const QString& name) {
  t.setRecNo(recNo);
  t.edit();
  t.setString(field, name);
  t.post();
}

} // namespace

TEST(TableEncodings, GetValM1M2) {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  model::installRules(dm, prompter);
  model::addDataSet(dm, 3);
  engine::DataSet& in = dm[model::Ds::Ingressi];
  engine::DataSet& out = dm[model::Ds::Uscite];
  // "Porta" names inputs 3 and 5 and output 2, while "Finestra" names only input 4; the lookups
  // below expect 0x82 and 4 for these.
  rename(in, f::Ingressi::Nome, 3, QStringLiteral("Porta"));
  rename(in, f::Ingressi::Nome, 5, QStringLiteral("Porta"));
  rename(out, f::Uscite::Nome, 2, QStringLiteral("Porta"));
  rename(in, f::Ingressi::Nome, 4, QStringLiteral("Finestra"));
  // Parks both tables on rows no lookup touches, so the last checks can tell whether GetValM1M2
  // moved them.
  in.setRecNo(6);
  out.setRecNo(1);

  EXPECT_EQ(GetValM1M2(dm, QStringLiteral("Porta")), 0x82);
  EXPECT_EQ(GetValM1M2(dm, QStringLiteral("Finestra")), 4);
  // A name that differs only in letter case, like one nobody has, yields 0.
  EXPECT_EQ(GetValM1M2(dm, QStringLiteral("finestra")), 0) << "names compare exactly";
  EXPECT_EQ(GetValM1M2(dm, QStringLiteral("Nessuno")), 0);
  EXPECT_EQ(in.recNo(), 6) << "the tables' current rows do not move";
  EXPECT_EQ(out.recNo(), 1);
}

TEST(TableEncodings, RadioInputNames) {
  // The third argument, when given, comes back for a first argument of 9 or of 0.
  EXPECT_EQ(associatedInputName(5, 1), QStringLiteral("Inerziale/vibrazione"));
  EXPECT_EQ(associatedInputName(1, 0), QStringLiteral("Reed"));
  EXPECT_EQ(associatedInputName(9, 0, QStringLiteral("prima")), QStringLiteral("prima"));
  EXPECT_EQ(associatedInputName(0, 0, QStringLiteral("prima")), QStringLiteral("prima"));
  // The 800 variant gives 5 and 6 the same name, matches the plain variant at 4, gives 9 the name
  // the plain one gives 5, and returns an empty string for 8 or a second argument past its list.
  EXPECT_EQ(associatedInputName800(5, 0), associatedInputName800(6, 0));
  EXPECT_EQ(associatedInputName800(4, 0), associatedInputName(4, 0));
  EXPECT_EQ(associatedInputName800(9, 1), associatedInputName(5, 1));
  EXPECT_EQ(associatedInputName800(8, 0), QString());
  EXPECT_EQ(associatedInputName800(7, 5), QString()) << "past the end of the list";
}
