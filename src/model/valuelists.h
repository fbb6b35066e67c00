// The value lists of coded fields: the texts the configuration stores and the codes the panel
// understands, matched by position. Positions are 0-based; -1 means "not found".
//
// Every list is built once on first use and never changes afterwards, except the message list
// (messageList()), which follows the vocabulary of the open installation.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace velmora::engine {
class DataSet;
} // namespace velmora::engine

namespace velmora::model {

using engine::DataSet;

class ValueList {
public:
  ValueList() = default;
  ValueList(std::initializer_list<const char*> utf8Items);
  explicit ValueList(QStringList items) : items_(std::move(items)) {}

  int size() const { return static_cast<int>(items_.size()); }
  const QStringList& items() const { return items_; }
  // Position of the first item equal to text; letter case is ignored unless cs says otherwise.
  int indexOf(QStringView text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
  bool contains(QStringView text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
    return indexOf(text, cs) >= 0;
  }
  // The item at a position; an empty text outside the list.
  QString at(int pos) const { return pos >= 0 && pos < size() ? items_[pos] : QString(); }

private:
  QStringList items_;
};

// A names list and its codes list, matched by position. Where a list has no codes of its own
// the codes are the positions' decimal texts.
// The text a person reads for a value-list item: its translation in the running language
// (context "ValueList"). What is stored, compared and exchanged is always the item itself, so
// lists give items to the tables and the panel, and shownItem() of them to the eye.
QString shownItem(const QString& item);

struct CodedList {
  ValueList names;
  ValueList codes;

  int indexOfName(QStringView name, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
    return names.indexOf(name, cs);
  }
  int indexOfCode(QStringView code, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
    return codes.indexOf(code, cs);
  }
  // The code of a name, or an empty text when the name is not in the list (or has no code).
  QString codeOf(QStringView name, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
    return codes.at(names.indexOf(name, cs));
  }
  // The name of a code, or an empty text when the code is not in the list (or has no name).
  QString nameOf(QStringView code, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
    return names.at(codes.indexOf(code, cs));
  }
};

namespace lists {

// ---- Inputs
const CodedList& inputFunctions();       // 12 names, codes "-", "A", ... "F"
const CodedList& inputTypes();           // 23 wiring types, codes "0" .. "22"
const ValueList& inputTypesNoDoubling(); // the first 16 wiring types
const ValueList& radioOnlyInputTypes();  // "Non Configurato", "Radio"
const CodedList& sirenChoices();         // "Interna", "Esterna", "Tutte" / "I", "E", "2"
const ValueList& alarmPulseCounts();     // "1" .. "100"
const ValueList& entryTimes();           // "0" .. "240"
const ValueList& exclusionCycles();      // "0" .. "10"
const CodedList& contactKinds();         // "N.C.", "N.O." / "C", "O"
// "-", "SMS", "Voce", "Voce + SMS". The panel side compares these texts exactly.
const ValueList& callTypes();

// ---- Outputs
// The master sequence every output function list is cut from (33 names and codes).
const CodedList& outputFunctionsAll();
// The output functions of a system type 1..7; an empty list for any other type.
const CodedList& outputFunctions(int systemType);
// The operating conditions the editor offers for a system type: four areas for types 1, 2, 4
// and 5 (eight names; the codes list keeps all twelve codes), eight areas for 3, 6 and 7. An
// empty list for any other type.
const CodedList& outputConditions(int systemType);
// The twelve conditions with their codes, as the output condition section uses them.
const CodedList& outputConditionsAll();
const CodedList& polarity(); // "NORMALE", "INVERTITA" / "0", "1"

// ---- Other lists
const ValueList& enableChoices();       // "DISABILITA", "ABILITA", "NON ASSEGNATO"
const ValueList& activationChoices();   // "DISATTIVA", "ATTIVA", "NON ASSEGNATO"
const ValueList& expansionInputKinds(); // "Normalmente chiuso", "Bilanciato"
const ValueList& vectorPriorities();    // "Solo PSTN" ... "Solo GSM" (call routing)
const ValueList& weekdays();            // "Domenica" .. "Sabato"
const ValueList& fourPlusTwoEvents();   // the 15 4+2 event names (also the FPT rows)
const ValueList& userTypes();           // "Non Configurato" ... "Codice vacanza"
const ValueList& ringBackPauses();      // "0", "100 msec." ... "9,9 Sec." (100 items)
const ValueList& callDelays();          // "0", "1 Sec." ... "9 Sec."
// The 28 Contact-ID system events, with their Contact-ID event codes.
const CodedList& contactIdSystemEvents();
const ValueList& systemEvents();        // the 23 system events
const ValueList& radio433DeviceTypes(); // "----", "LIRA-1" ... "Device sconosciuto"
const ValueList& radioInputNames();     // the 24 names of radio device inputs

// ---- Lists the editor offers for plain numbers and times (and the value checks accept)
QStringList numberTexts(int lo, int hi); // "lo" ... "hi"
QStringList hexByteTexts();              // "00" ... "FF"
QStringList tenthsTexts(int tenths);     // "0", "100 msec." ... "1 Sec.", "1,1 Sec." ...
QStringList adaptationTexts();           // "200", "190" ... "-200"

// ---- Vocabularies (187 words each, "-" first)
const ValueList& defaultVocabulary();
// The vocabulary whose words 1 to 30 are free text ("PERSONALIZZABILE").
const ValueList& customVocabulary();

// The message list offered by the message columns: the default vocabulary until it is rebuilt
// from an installation's vocabulary table.
const ValueList& messageList();
// Rebuilds the message list from the `_Messaggio` values of the vocabulary table, in record
// order. The table's current row is kept.
void rebuildMessageList(DataSet& messaggi);
void resetMessageList();

} // namespace lists

} // namespace velmora::model
