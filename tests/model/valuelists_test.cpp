// Value lists of coded fields: sizes, positions, pairing of names and codes, look-up rules.
#include "model/datamodule.h"
#include "model/valuelists.h"

#include "model/qt_print.h"

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Each case pins a list's size and the item found at one position, so an item inserted or dropped
// before that position moves the checked text and fails the case. Lists checked at several
// positions, such as the ring-back pauses at 9, 10, 45 and 99, also catch a change in where the
// text switches form: "900 msec." at 9 becomes "1 Sec." at 10.
TEST(ValueLists, SizesAndLandmarkPositions) {
  struct Case {
    const char* what;
    const ValueList& list;
    int size, pos;
    const char* item;
  };
  const Case cases[] = {
      {"input functions", lists::inputFunctions().names, 12, 7, "On/Off"},
      {"input function codes", lists::inputFunctions().codes, 12, 11, "F"},
      {"input types", lists::inputTypes().names, 23, 3, "Radio"},
      {"input types", lists::inputTypes().names, 23, 16, "2Z-4k7-8k2"},
      {"input type codes", lists::inputTypes().codes, 23, 22, "22"},
      {"no doubling", lists::inputTypesNoDoubling(), 16, 15, "3B-2k2-1k-4k7"},
      {"radio only", lists::radioOnlyInputTypes(), 2, 1, "Radio"},
      {"siren codes", lists::sirenChoices().codes, 3, 2, "2"},
      {"pulses", lists::alarmPulseCounts(), 100, 99, "100"},
      {"entry times", lists::entryTimes(), 241, 240, "240"},
      {"exclusion cycles", lists::exclusionCycles(), 11, 0, "0"},
      {"contact codes", lists::contactKinds().codes, 2, 1, "O"},
      {"call types", lists::callTypes(), 4, 3, "Voce + SMS"},
      {"output functions", lists::outputFunctionsAll().names, 33, 19,
       "Tentativo di accesso non consentito"},
      {"conditions", lists::outputConditionsAll().names, 12, 3, "Almeno una Area"},
      {"polarity codes", lists::polarity().codes, 2, 1, "1"},
      {"enable", lists::enableChoices(), 3, 2, "NON ASSEGNATO"},
      {"activation", lists::activationChoices(), 3, 0, "DISATTIVA"},
      {"priorities", lists::vectorPriorities(), 4, 2, "GSM con PSTN in backup"},
      {"weekdays", lists::weekdays(), 7, 3, "Mercoledì"},
      {"4+2 events", lists::fourPlusTwoEvents(), 15, 14, "RIPRISTINO ALLARME PANICO"},
      {"user types", lists::userTypes(), 8, 3, "Master"},
      {"ring-back pauses", lists::ringBackPauses(), 100, 45, "4,5 Sec."},
      {"ring-back pauses", lists::ringBackPauses(), 100, 10, "1 Sec."},
      {"ring-back pauses", lists::ringBackPauses(), 100, 9, "900 msec."},
      {"ring-back pauses", lists::ringBackPauses(), 100, 99, "9,9 Sec."},
      {"call delays", lists::callDelays(), 10, 9, "9 Sec."},
      {"contact-id events", lists::contactIdSystemEvents().names, 28, 27, "INSERIMENTO FALLITO"},
      {"contact-id codes", lists::contactIdSystemEvents().codes, 28, 18, "122"},
      {"system events", lists::systemEvents(), 23, 22, "SMS ECHO"},
      {"433 types", lists::radio433DeviceTypes(), 10, 7, "LIRA-7 PAD"},
      {"radio inputs", lists::radioInputNames(), 24, 23, "Contatto esterno"},
      {"vocabulary", lists::defaultVocabulary(), 187, 106, "AREA_1"},
      {"vocabulary", lists::defaultVocabulary(), 187, 186, "ZERO"},
      {"custom vocabulary", lists::customVocabulary(), 187, 30, "PERSONALIZZABILE"},
      {"custom vocabulary", lists::customVocabulary(), 187, 31, "ACCECAMENTO"},
      {"custom vocabulary", lists::customVocabulary(), 187, 186, "ZERO"},
  };
  // Every failure carries the case label, and the item check also carries the position, so cases
  // that test one list at several positions, such as the vocabulary at 106 and 186, can be told
  // apart.
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.size(), c.size) << c.what;
    // The expected text goes through fromUtf8 because some items, such as "Mercoledì", hold
    // non-ASCII characters.
    EXPECT_EQ(c.list.at(c.pos), QString::fromUtf8(c.item)) << c.what << " " << c.pos;
  }
  // The thirty words the custom vocabulary gives up are gone from it, the others kept.
  for (const char* w : {"ACQUA", "VELOCE", "RIPRISTINO"})
    EXPECT_FALSE(lists::customVocabulary().contains(QString::fromLatin1(w))) << w;
  // Words outside the given-up thirty must survive, including AREA_8 next to the AREA_1 checked at
  // position 106.
  for (const char* w : {"ACCESO", "VOLUMETRICO", "AREA_8"})
    EXPECT_TRUE(lists::customVocabulary().contains(QString::fromLatin1(w))) << w;
}

// For system types 1 to 7, each case gives the expected list size and whether three marker names
// are present. Type 1 has 28 functions and no internal siren. Type 7 has 31 and no phone-line
// failure. Only types 3, 6 and 7 reach AREA 5.
TEST(ValueLists, OutputFunctionsPerSystemType) {
  struct Case {
    int type, size;
    bool siren, phoneLine, area5;
  };
  for (const Case& c : {Case{1, 28, false, true, false}, Case{2, 29, true, true, false},
                        Case{3, 33, true, true, true}, Case{4, 29, true, true, false},
                        Case{5, 29, true, true, false}, Case{6, 33, true, true, true},
                        Case{7, 31, false, false, true}}) {
    const CodedList& l = lists::outputFunctions(c.type);
    EXPECT_EQ(l.names.size(), c.size) << c.type;
    // For output functions, names and codes always have the same length, unlike the condition
    // lists below.
    EXPECT_EQ(l.codes.size(), c.size) << c.type;
    EXPECT_EQ(l.names.contains(u"Sirena interna"), c.siren) << c.type;
    EXPECT_EQ(l.names.contains(u"Mancanza linea telefonica"), c.phoneLine) << c.type;
    EXPECT_EQ(l.names.contains(u"AREA 5"), c.area5) << c.type;
    // Every member keeps the code it has in the master sequence.
    for (int i = 0; i < l.names.size(); ++i)
      EXPECT_EQ(lists::outputFunctionsAll().codeOf(l.names.at(i)), l.codes.at(i));
  }
  // In type 7's shorter list, names sit at positions other than their master positions, while
  // their codes stay as in the master sequence.
  EXPECT_EQ(lists::outputFunctions(7).names.at(12), "No Supervisione Radio");
  // Types outside 1 to 7 give an empty list. Looking up a name in one gives an empty code, not a
  // failure.
  EXPECT_EQ(lists::outputFunctions(0).names.size(), 0);
  EXPECT_EQ(lists::outputFunctions(8).codeOf(u"Pilot"), "");
  // A text from another model's list is not found in this one.
  EXPECT_EQ(lists::outputFunctions(1).indexOfName(u"AREA 8"), -1);
  // An unknown code gives an empty name rather than an error.
  EXPECT_EQ(lists::outputFunctions(1).nameOf(u"X"), "");
}

// For types 1, 2, 4 and 5, the names stop at 8 while the codes run to 12. So codeOf("AREA 4")
// gives "4", but nameOf("5") finds no name.
TEST(ValueLists, ConditionListsPerSystemType) {
  for (int type : {1, 2, 4, 5}) {
    const CodedList& l = lists::outputConditions(type);
    EXPECT_EQ(l.names.size(), 8);
    EXPECT_EQ(l.codes.size(), 12);
    EXPECT_EQ(l.codeOf(u"AREA 4"), "4");
    EXPECT_EQ(l.nameOf(u"5"), ""); // a code without a name
  }
  // Types 3, 6 and 7 name all twelve conditions, so code "8" reaches "AREA 8".
  for (int type : {3, 6, 7}) {
    EXPECT_EQ(lists::outputConditions(type).names.size(), 12);
    EXPECT_EQ(lists::outputConditions(type).nameOf(u"8"), "AREA 8");
  }
  EXPECT_EQ(lists::outputConditions(0).names.size(), 0);
}

// Look-ups by code and by name ignore case, but they match the whole text. A prefix such as "Solo
// O" is not found.
TEST(ValueLists, LookUpsIgnoreCaseUnlessAskedNotTo) {
  const CodedList& fn = lists::inputFunctions();
  EXPECT_EQ(fn.nameOf(u"a"), "Allarme istantaneo");
  EXPECT_EQ(fn.codeOf(u"ALLARME ISTANTANEO"), "A");
  EXPECT_EQ(fn.indexOfName(u"solo on"), 8);
  EXPECT_EQ(fn.indexOfName(u"Solo O"), -1);
  EXPECT_EQ(lists::polarity().indexOfName(u"invertita"), 1);
  // When asked to be case-sensitive, "voce" is not found. "Voce" matches position 2 exactly, not
  // the "Voce + SMS" at position 3.
  EXPECT_EQ(lists::callTypes().indexOf(u"voce", Qt::CaseSensitive), -1);
  EXPECT_EQ(lists::callTypes().indexOf(u"Voce", Qt::CaseSensitive), 2);
  EXPECT_EQ(lists::sirenChoices().nameOf(u"e"), "Esterna");
  // Reading past either end gives an empty string: 23 is one past the last input type, and -1 is
  // before the first.
  EXPECT_EQ(lists::inputTypes().names.at(23), "");
  EXPECT_EQ(lists::inputTypes().names.at(-1), "");
}

TEST(ValueLists, MessageListFollowsTheVocabularyTable) {
  // A master record is posted before any word rows are added to the Messaggi set.
  DataModule dm;
  dm.master().append();
  dm.master().setInt(0, 1);
  dm.master().post();
  DataSet& words = dm[Ds::Messaggi];
  for (int i : {2, 0, 1}) { // stored in index order whatever the order of creation
    words.append();
    words.setInt(f::Messaggi::ID, i);
    words.setString(f::Messaggi::Messaggio, QStringLiteral("W%1").arg(i));
    words.post();
  }
  // The cursor is left on record 2 before the rebuild, so the check below shows the rebuild puts
  // it back.
  words.setRecNo(2);
  lists::rebuildMessageList(words);
  // IDs were created in the order 2, 0, 1, but the list comes out as W0, W1, W2.
  EXPECT_EQ(lists::messageList().items(), QStringList({"W0", "W1", "W2"}));
  EXPECT_EQ(words.recNo(), 2);
  // The reset restores a list of 187 entries, the same size as the default vocabulary.
  lists::resetMessageList();
  EXPECT_EQ(lists::messageList().size(), 187);
}

} // namespace
