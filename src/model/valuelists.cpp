/*
 * Builds every list of choices the configuration's editors offer, each as a function-local static
 * made on its first call and then handed out by const reference. A CodedList pairs shown names
 * with codes that sit at the same positions. Several lists are derived from others: the output
 * functions and conditions are cut per system type from master lists, and the custom vocabulary is
 * made from the default one minus thirty words. The message list is the one list that changes: it
 * starts as the default vocabulary, is replaced by rebuildMessageList from a table's rows, and
 * goes back with resetMessageList. Names marked with QT_TRANSLATE_NOOP under the "ValueList"
 * context stay as Italian source text, and shownItem translates them only for display.
 */
#include "valuelists.h"

#include "engine/dataset.h"
#include "engine/filter.h"
#include "fields.h"

#include <QCoreApplication>

#include <array>

namespace velmora::model {

using engine::DataSet;
using engine::FieldType;
using engine::RowSet;
using engine::valueText;

// Each literal is read as UTF-8, so accented items such as "Lunedì" or "Mercoledì" keep their
// letters. Reserving the full count first means the loop appends without growing the list again.
ValueList::ValueList(std::initializer_list<const char*> utf8Items) {
  items_.reserve(static_cast<qsizetype>(utf8Items.size()));
  for (const char* s : utf8Items) items_.append(QString::fromUtf8(s));
}

// A linear scan that returns the first position whose item compares equal under `cs`. In a list
// with repeats (radioInputNames holds "Reed" three times) the earliest position always wins. An
// empty list, or a text that is not present, gives -1.
int ValueList::indexOf(QStringView text, Qt::CaseSensitivity cs) const {
  for (qsizetype i = 0; i < items_.size(); ++i)
    if (QStringView(items_[i]).compare(text, cs) == 0) return static_cast<int>(i);
  return -1;
}

// An empty item comes back as it is, with no lookup. Any other item is looked up under the
// "ValueList" context, the same context the lists mark with QT_TRANSLATE_NOOP. An item with no
// translation comes back as its source text, which is what happens to unmarked items such as
// "No-EOL" or "AREA 1".
QString shownItem(const QString& item) {
  if (item.isEmpty()) return item;
  return QCoreApplication::translate("ValueList", item.toUtf8().constData());
}

namespace lists {

namespace {

// "first" .. "last" as decimal texts.
ValueList numbers(int first, int last) {
  // Both ends are included, so numbers(0, 22) gives the 23 texts "0" to "22". When `first` is
  // greater than `last` the list is empty.
  QStringList l;
  for (int i = first; i <= last; ++i) l << QString::number(i);
  return ValueList(std::move(l));
}

// The members of a master list at the given positions, in that order.
CodedList cut(const CodedList& all, std::initializer_list<std::pair<int, int>> spans) {
  // Spans are inclusive and are taken in the order given. Names and codes are read from the same
  // position, which keeps each name paired with its code. Every position has to lie inside the
  // master list. Example: {0, 11}, {13, 24}, {25, 28} gives 12 + 12 + 4 = 28 pairs and leaves out
  // position 12.
  QStringList names, codes;
  for (auto [lo, hi] : spans)
    for (int p = lo; p <= hi; ++p) {
      names << all.names.at(p);
      codes << all.codes.at(p);
    }
  return {ValueList(std::move(names)), ValueList(std::move(codes))};
}

// One shared empty list, returned for system types that have no list. Callers therefore always get
// a valid reference, but it holds no items.
const CodedList& emptyCoded() {
  static const CodedList l;
  return l;
}

// The words that the custom vocabulary gives up for its thirty free-text words.
const ValueList& wordsReplacedByCustom() {
  // Each of these thirty words appears exactly once in defaultVocabulary. Because of that,
  // dropping them in customVocabulary frees exactly as many places as the thirty free-text slots
  // it adds.
  static const ValueList l{"ACQUA",          "ALIMENTAZIONE", "AMMINISTRAZIONE",
                           "ARRESTO",        "BASSA",         "COMUNICAZIONE",
                           "DEPOSITO",       "ERRORE",        "EST",
                           "FUSIBILI",       "LABORATORIO",   "LINEA",
                           "MODULO",         "NORD",          "NUMERO",
                           "OVEST",          "PALESTRA",      "PARCHEGGIO",
                           "PERIODICO",      "POMPA",         "PRODUZIONE",
                           "RAFFREDDAMENTO", "RECINZIONE",    "RIMESSA",
                           "RIPRISTINO",     "SOCCORSO",      "SUD",
                           "SUPERVISIONE",   "TECNICO",       "VELOCE"};
  return l;
}

// The only list here that can change. It is filled from defaultVocabulary on its first use, and
// after that only rebuildMessageList and resetMessageList replace its contents.
ValueList& currentMessageList() {
  static ValueList l = defaultVocabulary();
  return l;
}

} // namespace

// Twelve names and twelve one-character codes. The name at position i is stored as the code at
// position i, so the two lists must be edited together.
const CodedList& inputFunctions() {
  static const CodedList l{
      {QT_TRANSLATE_NOOP("ValueList", "Panico silenzioso 24h"),
       QT_TRANSLATE_NOOP("ValueList", "Allarme istantaneo"),
       QT_TRANSLATE_NOOP("ValueList", "Rapina"), QT_TRANSLATE_NOOP("ValueList", "Percorso"),
       QT_TRANSLATE_NOOP("ValueList", "Allarme 24h"),
       QT_TRANSLATE_NOOP("ValueList", "Entrata uscita"),
       QT_TRANSLATE_NOOP("ValueList", "Panico ad impianto inserito"),
       QT_TRANSLATE_NOOP("ValueList", "On/Off"), QT_TRANSLATE_NOOP("ValueList", "Solo ON"),
       QT_TRANSLATE_NOOP("ValueList", "Solo OFF"), QT_TRANSLATE_NOOP("ValueList", "Tecnologico"),
       QT_TRANSLATE_NOOP("ValueList", "Guasto")},
      {"-", "A", "R", "P", "H", "E", "S", "O", "Z", "Y", "T", "F"}};
  return l;
}

// 23 names whose codes come from numbers(0, 22), so each name's position is also its code as a
// text. Names without a QT_TRANSLATE_NOOP mark are shown as written in every language.
const CodedList& inputTypes() {
  static const CodedList l{{QT_TRANSLATE_NOOP("ValueList", "Non Configurato"),
                            "No-EOL",
                            QT_TRANSLATE_NOOP("ValueList", "Switch Alarm/Inerziale"),
                            QT_TRANSLATE_NOOP("ValueList", "Radio"),
                            "1B-1K",
                            "1B-2k2",
                            "1B-3k3",
                            "1B-3k9",
                            "1B-4k7",
                            "1B-6k8",
                            "1B-8k2",
                            "2B-4k7-2k2",
                            "2B-6k8-3k3",
                            "2B-2k2-1k",
                            "2B-6k8-6k8",
                            "3B-2k2-1k-4k7",
                            "2Z-4k7-8k2",
                            "2Z-4k7-2k2",
                            "2Z-3k9-6k8",
                            "2Z-T-3k9-6k8-3k9",
                            "2Z-T-4k7-8k2-2k2",
                            "2Z-T-4k7-2k2-1k",
                            "3Z-4k7-2k2-1k"},
                           numbers(0, 22)};
  return l;
}

// The first 16 names of inputTypes, from "Non Configurato" to "3B-2k2-1k-4k7", which leaves out
// the seven "2Z" types. Because this is a prefix, position i here is still code i of inputTypes.
const ValueList& inputTypesNoDoubling() {
  static const ValueList l(inputTypes().names.items().mid(0, 16));
  return l;
}

// Here "Radio" is at position 1, while in inputTypes it is at position 3. A position in this list
// is therefore not an inputTypes code, and the name has to be matched instead.
const ValueList& radioOnlyInputTypes() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "Non Configurato"),
                           QT_TRANSLATE_NOOP("ValueList", "Radio")};
  return l;
}

// Three names paired with the codes "I", "E" and "2".
const CodedList& sirenChoices() {
  static const CodedList l{{QT_TRANSLATE_NOOP("ValueList", "Interna"),
                            QT_TRANSLATE_NOOP("ValueList", "Esterna"),
                            QT_TRANSLATE_NOOP("ValueList", "Tutte")},
                           {"I", "E", "2"}};
  return l;
}

// 100 texts, "1" to "100", so position i holds the value i + 1.
const ValueList& alarmPulseCounts() {
  static const ValueList l = numbers(1, 100);
  return l;
}

// 241 texts, "0" to "240", so position equals value.
const ValueList& entryTimes() {
  static const ValueList l = numbers(0, 240);
  return l;
}

// 11 texts, "0" to "10", so position equals value.
const ValueList& exclusionCycles() {
  static const ValueList l = numbers(0, 10);
  return l;
}

// The names are the same in every language and are not marked for translation; they are paired
// with the codes "C" and "O".
const CodedList& contactKinds() {
  static const CodedList l{{"N.C.", "N.O."}, {"C", "O"}};
  return l;
}

// A plain list with no codes. "-" and "SMS" are not marked for translation, while the two voice
// choices are.
const ValueList& callTypes() {
  static const ValueList l{"-", "SMS", QT_TRANSLATE_NOOP("ValueList", "Voce"),
                           QT_TRANSLATE_NOOP("ValueList", "Voce + SMS")};
  return l;
}

// The master list from which outputFunctions cuts its per-type lists: 33 names and 33 codes.
// Positions 25 to 32 are "AREA 1" to "AREA 8", with the codes "1" to "8". The spans in
// outputFunctions count on this order, so inserting an item here shifts every list cut from it.
const CodedList& outputFunctionsAll() {
  static const CodedList l{{QT_TRANSLATE_NOOP("ValueList", "Uscita Disabilitata"),
                            QT_TRANSLATE_NOOP("ValueList", "Codice User"),
                            QT_TRANSLATE_NOOP("ValueList", "Pilot"),
                            QT_TRANSLATE_NOOP("ValueList", "No GSM"),
                            QT_TRANSLATE_NOOP("ValueList", "Mancanza 230Vac"),
                            QT_TRANSLATE_NOOP("ValueList", "Batteria Bassa"),
                            QT_TRANSLATE_NOOP("ValueList", "Allarme"),
                            QT_TRANSLATE_NOOP("ValueList", "Memoria"),
                            QT_TRANSLATE_NOOP("ValueList", "Status"),
                            QT_TRANSLATE_NOOP("ValueList", "Ingresso"),
                            QT_TRANSLATE_NOOP("ValueList", "Impianto inserito"),
                            QT_TRANSLATE_NOOP("ValueList", "Impianto Disinserito"),
                            QT_TRANSLATE_NOOP("ValueList", "Sirena interna"),
                            QT_TRANSLATE_NOOP("ValueList", "No Supervisione Radio"),
                            QT_TRANSLATE_NOOP("ValueList", "Batt. Radio Bassa"),
                            QT_TRANSLATE_NOOP("ValueList", "Chime"),
                            QT_TRANSLATE_NOOP("ValueList", "Totale"),
                            QT_TRANSLATE_NOOP("ValueList", "Timer"),
                            QT_TRANSLATE_NOOP("ValueList", "Blocco Sistema"),
                            QT_TRANSLATE_NOOP("ValueList", "Tentativo di accesso non consentito"),
                            QT_TRANSLATE_NOOP("ValueList", "Memoria Sirena"),
                            QT_TRANSLATE_NOOP("ValueList", "Panico/Coercizione"),
                            QT_TRANSLATE_NOOP("ValueList", "Mancanza linea telefonica"),
                            QT_TRANSLATE_NOOP("ValueList", "Shortcut"),
                            QT_TRANSLATE_NOOP("ValueList", "Multi Funzione"),
                            "AREA 1",
                            "AREA 2",
                            "AREA 3",
                            "AREA 4",
                            "AREA 5",
                            "AREA 6",
                            "AREA 7",
                            "AREA 8"},
                           {"-", "U", "P", "G", "V", "B", "A", "M", "S", "I", "C",
                            "R", "X", "Y", "Z", "D", "O", "T", "L", "E", "F", "H",
                            "N", "Q", "W", "1", "2", "3", "4", "5", "6", "7", "8"}};
  return l;
}

// All seven per-type lists are built together on the first call, whatever the type asked for. The
// type then selects one of them.
const CodedList& outputFunctions(int systemType) {
  // Positions in the master sequence; 25..28 are AREA 1..4, 25..32 AREA 1..8.
  static const std::array<CodedList, 7> perType{
      cut(outputFunctionsAll(), {{0, 11}, {13, 24}, {25, 28}}),           // 1: 28 items
      cut(outputFunctionsAll(), {{0, 24}, {25, 28}}),                     // 2: 29
      cut(outputFunctionsAll(), {{0, 32}}),                               // 3: 33
      cut(outputFunctionsAll(), {{0, 24}, {25, 28}}),                     // 4: 29
      cut(outputFunctionsAll(), {{0, 24}, {25, 28}}),                     // 5: 29
      cut(outputFunctionsAll(), {{0, 32}}),                               // 6: 33
      cut(outputFunctionsAll(), {{0, 11}, {13, 21}, {23, 24}, {25, 32}}), // 7: 31
  };
  // Types 1 to 7 map to entries 0 to 6; any other type gets the empty list. For type 7 the spans
  // give 12 + 9 + 2 + 8 = 31 items, leaving out positions 12 and 22 of the master list.
  return systemType >= 1 && systemType <= 7 ? perType[systemType - 1] : emptyCoded();
}

// Four fixed conditions, then "AREA 1" to "AREA 8" with the codes "1" to "8". This is 12 pairs in
// all.
const CodedList& outputConditionsAll() {
  static const CodedList l{{QT_TRANSLATE_NOOP("ValueList", "Solo ad impianto disinserito"),
                            QT_TRANSLATE_NOOP("ValueList", "Sempre"),
                            QT_TRANSLATE_NOOP("ValueList", "Totale"),
                            QT_TRANSLATE_NOOP("ValueList", "Almeno una Area"), "AREA 1", "AREA 2",
                            "AREA 3", "AREA 4", "AREA 5", "AREA 6", "AREA 7", "AREA 8"},
                           {"D", "X", "T", "A", "1", "2", "3", "4", "5", "6", "7", "8"}};
  return l;
}

const CodedList& outputConditions(int systemType) {
  // Keeps the first eight names, up to "AREA 4". The codes are taken from the master list, so each
  // shown name still has its code at the same position.
  static const CodedList fourAreas{ValueList(outputConditionsAll().names.items().mid(0, 8)),
                                   outputConditionsAll().codes};
  // Types 1, 2, 4 and 5 offer areas 1 to 4, and types 3, 6 and 7 offer all eight. This matches
  // outputFunctions, where only types 3, 6 and 7 include "AREA 5" to "AREA 8". Any other type gets
  // the empty list.
  switch (systemType) {
  case 1:
  case 2:
  case 4:
  case 5:
    return fourAreas;
  case 3:
  case 6:
  case 7:
    return outputConditionsAll();
  default:
    return emptyCoded();
  }
}

// Two names paired with the codes "0" and "1".
const CodedList& polarity() {
  static const CodedList l{
      {QT_TRANSLATE_NOOP("ValueList", "NORMALE"), QT_TRANSLATE_NOOP("ValueList", "INVERTITA")},
      {"0", "1"}};
  return l;
}

// Three choices with no codes; the third, "NON ASSEGNATO", also ends activationChoices.
const ValueList& enableChoices() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "DISABILITA"),
                           QT_TRANSLATE_NOOP("ValueList", "ABILITA"),
                           QT_TRANSLATE_NOOP("ValueList", "NON ASSEGNATO")};
  return l;
}

const ValueList& activationChoices() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "DISATTIVA"),
                           QT_TRANSLATE_NOOP("ValueList", "ATTIVA"),
                           QT_TRANSLATE_NOOP("ValueList", "NON ASSEGNATO")};
  return l;
}

const ValueList& expansionInputKinds() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "Normalmente chiuso"),
                           QT_TRANSLATE_NOOP("ValueList", "Bilanciato")};
  return l;
}

// Four choices, listed from PSTN only to GSM only.
const ValueList& vectorPriorities() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "Solo PSTN"),
                           QT_TRANSLATE_NOOP("ValueList", "PSTN con GSM in backup"),
                           QT_TRANSLATE_NOOP("ValueList", "GSM con PSTN in backup"),
                           QT_TRANSLATE_NOOP("ValueList", "Solo GSM")};
  return l;
}

// The week starts at position 0 with Sunday (Domenica).
const ValueList& weekdays() {
  static const ValueList l{
      QT_TRANSLATE_NOOP("ValueList", "Domenica"), QT_TRANSLATE_NOOP("ValueList", "Lunedì"),
      QT_TRANSLATE_NOOP("ValueList", "Martedì"),  QT_TRANSLATE_NOOP("ValueList", "Mercoledì"),
      QT_TRANSLATE_NOOP("ValueList", "Giovedì"),  QT_TRANSLATE_NOOP("ValueList", "Venerdì"),
      QT_TRANSLATE_NOOP("ValueList", "Sabato")};
  return l;
}

// Fifteen event names, with no codes.
const ValueList& fourPlusTwoEvents() {
  static const ValueList l{QT_TRANSLATE_NOOP("ValueList", "MANCANZA RETE"),
                           QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO MANCANZA RETE"),
                           QT_TRANSLATE_NOOP("ValueList", "BATTERIA BASSA"),
                           QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO BATTERIA BASSA"),
                           QT_TRANSLATE_NOOP("ValueList", "SABOTAGGIO CENTRALE"),
                           QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO SABOTAGGIO CENTRALE"),
                           QT_TRANSLATE_NOOP("ValueList", "INSERIMENTO DA REMOTO"),
                           QT_TRANSLATE_NOOP("ValueList", "DISINSERIMENTO DA REMOTO"),
                           QT_TRANSLATE_NOOP("ValueList", "ALLARME RAPINA"),
                           QT_TRANSLATE_NOOP("ValueList", "LIFE TEST"),
                           QT_TRANSLATE_NOOP("ValueList", "INSERIMENTO DA INSERITORE"),
                           QT_TRANSLATE_NOOP("ValueList", "DISINSERIMENTO DA INSERITORE"),
                           QT_TRANSLATE_NOOP("ValueList", "FALLITO INSERIMENTO"),
                           QT_TRANSLATE_NOOP("ValueList", "ALLARME PANICO"),
                           QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO ALLARME PANICO")};
  return l;
}

// Eight user types, starting with "Non Configurato" at position 0.
const ValueList& userTypes() {
  static const ValueList l{
      QT_TRANSLATE_NOOP("ValueList", "Non Configurato"),
      QT_TRANSLATE_NOOP("ValueList", "Visualizza Solo lo stato impianto"),
      QT_TRANSLATE_NOOP("ValueList", "Modifica codici user e programma chiavi"),
      QT_TRANSLATE_NOOP("ValueList", "Master"),
      QT_TRANSLATE_NOOP("ValueList", "Utente Inserimento e Disinserimento"),
      QT_TRANSLATE_NOOP("ValueList", "Panico/Coercizione"),
      QT_TRANSLATE_NOOP("ValueList", "Utente attiva uscite"),
      QT_TRANSLATE_NOOP("ValueList", "Codice vacanza")};
  return l;
}

const ValueList& ringBackPauses() {
  // Builds the list once, in three runs. "0" comes first, then "100 msec." to "900 msec.", then
  // the whole tenths 10 to 99 shown as seconds. That makes 1 + 9 + 90 = 100 items, and position i
  // stands for i tenths of a second. For example, 23 gives "2,3 Sec.". The decimal comma is
  // written into the text and does not follow the locale. The texts are the same as
  // tenthsTexts(99).
  static const ValueList l = [] {
    QStringList items{QStringLiteral("0")};
    for (int ms = 100; ms <= 900; ms += 100) items << QStringLiteral("%1 msec.").arg(ms);
    for (int tenths = 10; tenths <= 99; ++tenths)
      items << (tenths % 10 == 0 ? QStringLiteral("%1 Sec.").arg(tenths / 10)
                                 : QStringLiteral("%1,%2 Sec.").arg(tenths / 10).arg(tenths % 10));
    return ValueList(std::move(items));
  }();
  return l;
}

const ValueList& callDelays() {
  // Ten texts: "0", then "1 Sec." to "9 Sec.". Position equals the number of seconds.
  static const ValueList l = [] {
    QStringList items{QStringLiteral("0")};
    for (int s = 1; s <= 9; ++s) items << QStringLiteral("%1 Sec.").arg(s);
    return ValueList(std::move(items));
  }();
  return l;
}

// 28 names, each paired by position with a three-digit code text. Both lists must keep the same
// length and order.
const CodedList& contactIdSystemEvents() {
  static const CodedList l{{QT_TRANSLATE_NOOP("ValueList", "SIRENA"),
                            QT_TRANSLATE_NOOP("ValueList", "TAMPER ZONA"),
                            QT_TRANSLATE_NOOP("ValueList", "MANCANZA RETE"),
                            QT_TRANSLATE_NOOP("ValueList", "BATTERIA BASSA"),
                            QT_TRANSLATE_NOOP("ValueList", "NO CAMPO GSM"),
                            QT_TRANSLATE_NOOP("ValueList", "ON/OFF IMPIANTO"),
                            QT_TRANSLATE_NOOP("ValueList", "ON/OFF DA REMOTO"),
                            QT_TRANSLATE_NOOP("ValueList", "ON/OFF DA TIMER"),
                            QT_TRANSLATE_NOOP("ValueList", "ESISTENZA IN VITA"),
                            QT_TRANSLATE_NOOP("ValueList", "DISTURBI RF"),
                            QT_TRANSLATE_NOOP("ValueList", "BATTERIA RADIO SCARICA"),
                            QT_TRANSLATE_NOOP("ValueList", "NO SUPERVISIONE RADIO"),
                            QT_TRANSLATE_NOOP("ValueList", "TAMPER DISPOSITIVO RADIO"),
                            QT_TRANSLATE_NOOP("ValueList", "TAMPER PERIFERICA"),
                            QT_TRANSLATE_NOOP("ValueList", "PROGRAMMAZIONE"),
                            QT_TRANSLATE_NOOP("ValueList", "RESTART SISTEMA"),
                            QT_TRANSLATE_NOOP("ValueList", "CODICE ERRATO"),
                            QT_TRANSLATE_NOOP("ValueList", "ESCLUSIONE ZONE"),
                            QT_TRANSLATE_NOOP("ValueList", "COERCIZIONE"),
                            QT_TRANSLATE_NOOP("ValueList", "PANICO"),
                            QT_TRANSLATE_NOOP("ValueList", "INGRESSO TECNOLOGICO"),
                            QT_TRANSLATE_NOOP("ValueList", "RESET EVENTI"),
                            QT_TRANSLATE_NOOP("ValueList", "RESET GENERALE"),
                            QT_TRANSLATE_NOOP("ValueList", "LINEA TELEFONICA"),
                            QT_TRANSLATE_NOOP("ValueList", "MASCHERAMENTO"),
                            QT_TRANSLATE_NOOP("ValueList", "GUASTO INTERCONNESSIONE"),
                            QT_TRANSLATE_NOOP("ValueList", "GUASTO INGRESSO"),
                            QT_TRANSLATE_NOOP("ValueList", "INSERIMENTO FALLITO")},
                           {"320", "137", "301", "309", "351", "401", "407", "403", "602", "344",
                            "384", "381", "383", "341", "627", "305", "461", "570", "122", "120",
                            "150", "621", "313", "352", "138", "143", "144", "453"}};
  return l;
}

// 23 event names, with no codes.
const ValueList& systemEvents() {
  static const ValueList l{
      QT_TRANSLATE_NOOP("ValueList", "MANCANZA AC"),
      QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO AC"),
      QT_TRANSLATE_NOOP("ValueList", "BATTERIA BASSA"),
      QT_TRANSLATE_NOOP("ValueList", "LIFE TEST"),
      QT_TRANSLATE_NOOP("ValueList", "NO RETE GSM"),
      QT_TRANSLATE_NOOP("ValueList", "MANOMISSIONE"),
      QT_TRANSLATE_NOOP("ValueList", "DISTURBI RADIO"),
      QT_TRANSLATE_NOOP("ValueList", "SATURAZIONE RADIO"),
      QT_TRANSLATE_NOOP("ValueList", "BATTERIA RADIO BASSA"),
      QT_TRANSLATE_NOOP("ValueList", "NO SUPERVISIONE RADIO"),
      QT_TRANSLATE_NOOP("ValueList", "TAMPER DISPOSITIVO RADIO"),
      QT_TRANSLATE_NOOP("ValueList", "TENTATO ACCESSO UTENTE NON ABILITATO"),
      QT_TRANSLATE_NOOP("ValueList", "BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI"),
      QT_TRANSLATE_NOOP("ValueList", "PANICO/COERCIZIONE"),
      QT_TRANSLATE_NOOP("ValueList", "MANCANZA LINEA TELEFONICA"),
      QT_TRANSLATE_NOOP("ValueList", "RIPRISTINO LINEA TELEFONICA"),
      QT_TRANSLATE_NOOP("ValueList", "GUASTO INTERCONNESSIONE"),
      QT_TRANSLATE_NOOP("ValueList", "INSERIMENTO FALLITO"),
      QT_TRANSLATE_NOOP("ValueList", "INSERIMENTO SISTEMA"),
      QT_TRANSLATE_NOOP("ValueList", "DISINSERIMENTO TOTALE"),
      QT_TRANSLATE_NOOP("ValueList", "DISINSERIMENTO AREA"),
      QT_TRANSLATE_NOOP("ValueList", "CREDITO SOTTO SOGLIA"),
      QT_TRANSLATE_NOOP("ValueList", "SMS ECHO")};
  return l;
}

// Ten items: "----" first, the eight device names, and "Device sconosciuto" last. Only that last
// item is marked for translation.
const ValueList& radio433DeviceTypes() {
  static const ValueList l{"----",   "LIRA-1",
                           "LIRA-2", "LIRA-3",
                           "LIRA-4", "LIRA-5",
                           "LIRA-6", "LIRA-7 PAD",
                           "LIRA-8", QT_TRANSLATE_NOOP("ValueList", "Device sconosciuto")};
  return l;
}

// 24 names, several of them repeated ("Reed", "PIR", "Contatto esterno", the keys). indexOf on a
// repeated name returns its first position, so the slot has to be read by position and cannot be
// found again from the name.
const ValueList& radioInputNames() {
  static const ValueList l{"Reed",
                           QT_TRANSLATE_NOOP("ValueList", "Contatto esterno"),
                           QT_TRANSLATE_NOOP("ValueList", "Switch Alarm"),
                           "Reed",
                           QT_TRANSLATE_NOOP("ValueList", "Contatto esterno"),
                           "PIR",
                           "PIR",
                           QT_TRANSLATE_NOOP("ValueList", "Contatto esterno"),
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 2"),
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 3"),
                           QT_TRANSLATE_NOOP("ValueList", "Disinserimento"),
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 1"),
                           QT_TRANSLATE_NOOP("ValueList", "Inserimento Totale"),
                           QT_TRANSLATE_NOOP("ValueList", "Sensore fumo"),
                           QT_TRANSLATE_NOOP("ValueList", "Inerziale/vibrazione"),
                           "Reed",
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 2"),
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 3"),
                           QT_TRANSLATE_NOOP("ValueList", "Disinserimento"),
                           QT_TRANSLATE_NOOP("ValueList", "Tasto 1"),
                           QT_TRANSLATE_NOOP("ValueList", "Inserimento Totale"),
                           "PIR",
                           QT_TRANSLATE_NOOP("ValueList", "Inerziale/vibrazione"),
                           QT_TRANSLATE_NOOP("ValueList", "Contatto esterno")};
  return l;
}

// "-" is first, and the words follow in alphabetical order, except that "AREA_1" to "AREA_8" sit
// after "PARZIALE". Callers must not assume the whole list is sorted. This list is also the
// starting content of the message list.
const ValueList& defaultVocabulary() {
  static const ValueList l{"-",
                           "ACCECAMENTO",
                           "ACCENSIONE",
                           "ACCESA",
                           "ACCESO",
                           "ACQUA",
                           "AGGRESSIONE",
                           "ALIMENTAZIONE",
                           "ALLAGAMENTO",
                           "ALLARME",
                           "ALTA",
                           "AMMINISTRAZIONE",
                           "ANDRONE",
                           "ANGOLO",
                           "APERTA",
                           "APERTO",
                           "APERTURA",
                           "AREA",
                           "ARRESTO",
                           "ASCENSORE",
                           "ATTICO",
                           "ATTIVA",
                           "ATTIVAZIONE",
                           "ATTIVO",
                           "BAGNO",
                           "BALCONE",
                           "BARRIERA",
                           "BASCULANTE",
                           "BASSA",
                           "BATTERIA",
                           "BLOCCO",
                           "BOX",
                           "CALDAIA",
                           "CAMERA",
                           "CAMERETTA",
                           "CANCELLETTO",
                           "CANCELLO",
                           "CANTINA",
                           "CENTRALE",
                           "CENTRO",
                           "CHIUSA",
                           "CHIUSO",
                           "CINQUE",
                           "COMUNICAZIONE",
                           "CONDIZIONATORE",
                           "CONGELATORE",
                           "CONTATTO",
                           "CORRIDOIO",
                           "CUCINA",
                           "DAVANTI",
                           "DEPOSITO",
                           "DESTRA",
                           "DIETRO",
                           "DISATTIVA",
                           "DISATTIVO",
                           "DISINSERITA",
                           "DUE",
                           "ENTRATA",
                           "ERRORE",
                           "EST",
                           "ESTERNO",
                           "FINESTRA",
                           "FUMO",
                           "FUSIBILI",
                           "GARAGE",
                           "GAS",
                           "GENERALE",
                           "GIARDINO",
                           "GIORNO",
                           "GRANDE",
                           "GRUPPO",
                           "GUASTA",
                           "GUASTO",
                           "ILLUMINAZIONE",
                           "INCENDIO",
                           "INERZIALE",
                           "INGRESSO",
                           "INSERITA",
                           "INTERNO",
                           "IRRIGAZIONE",
                           "LABORATORIO",
                           "LAVANDERIA",
                           "LINEA",
                           "LOCALE",
                           "LUCERNARIO",
                           "MAGAZZINO",
                           "MAGNETICO",
                           "MANOMISSIONE",
                           "MANSARDA",
                           "MASCHERAMENTO",
                           "MATRIMONIALE",
                           "MODULO",
                           "NEGOZIO",
                           "NORD",
                           "NOTTE",
                           "NOTTURNO",
                           "NOVE",
                           "NUMERO",
                           "OFFICINA",
                           "OK",
                           "OTTO",
                           "OVEST",
                           "PADRONALE",
                           "PALESTRA",
                           "PARCHEGGIO",
                           "PARZIALE",
                           "AREA_1",
                           "AREA_2",
                           "AREA_3",
                           "AREA_4",
                           "AREA_5",
                           "AREA_6",
                           "AREA_7",
                           "AREA_8",
                           "PAVIMENTO",
                           "PERIMETRALE",
                           "PERIODICO",
                           "PERSIANA",
                           "PIANO",
                           "PICCOLA",
                           "PICCOLO",
                           "PISCINA",
                           "POMPA",
                           "PORTA",
                           "PORTICO",
                           "PORTONE",
                           "PRINCIPALE",
                           "PRODUZIONE",
                           "QUATTRO",
                           "RADIO",
                           "RAFFREDDAMENTO",
                           "RAPINA",
                           "RECEPTION",
                           "RECINZIONE",
                           "RESET",
                           "RETE",
                           "RETRO",
                           "RIMESSA",
                           "RIPOSTIGLIO",
                           "RIPRISTINO",
                           "RISCALDAMENTO",
                           "SALA",
                           "SCALE",
                           "SECONDARIO",
                           "SEGRETERIA",
                           "SEI",
                           "SEMINTERRATO",
                           "SENSORE",
                           "SETTE",
                           "SINISTRA",
                           "SIRENA",
                           "SOCCORSO",
                           "SOFFITTA",
                           "SOGGIORNO",
                           "SOPPALCO",
                           "SOPRA",
                           "SOTTO",
                           "SPEGIMENTO",
                           "SPENTA",
                           "SPENTO",
                           "STANZA",
                           "STUDIO",
                           "SUD",
                           "SUPERVISIONE",
                           "TAMPER",
                           "TAPPARELLA",
                           "TASTIERA",
                           "TAVERNA",
                           "TECNICO",
                           "TELECAMERA",
                           "TEMPERATURA",
                           "TENDA",
                           "TERRA",
                           "TERRAZZA",
                           "TERRENO",
                           "TETTO",
                           "TOTALE",
                           "TRE",
                           "UFFICIO",
                           "UNO",
                           "USCITA",
                           "VELOCE",
                           "VERANDA",
                           "VETRATA",
                           "VETRINA",
                           "VOLUMETRICO",
                           "ZERO"};
  return l;
}

const ValueList& customVocabulary() {
  // Builds "-", then thirty "PERSONALIZZABILE" slots, then the default words after its "-", in the
  // default order. The thirty words of wordsReplacedByCustom are skipped, matched exactly with
  // case. Each of those words occurs once in the default list, so this list has the same length as
  // the default one.
  static const ValueList l = [] {
    QStringList items{QStringLiteral("-")};
    for (int i = 0; i < 30; ++i) items << QStringLiteral("PERSONALIZZABILE");
    const ValueList& left = wordsReplacedByCustom();
    for (const QString& w : defaultVocabulary().items().mid(1))
      if (!left.contains(w, Qt::CaseSensitive)) items << w;
    return ValueList(std::move(items));
  }();
  return l;
}

// The returned reference stays valid for the life of the program. Its contents, however, change
// whenever rebuildMessageList or resetMessageList runs, so a caller that keeps it sees the new
// words.
const ValueList& messageList() {
  return currentMessageList();
}

// Builds the message list from the stored rows of the given table, one word per row, taken from
// the Messaggio field as wide text. When the table has no row set, `words` stays empty and the
// message list becomes empty.
void rebuildMessageList(DataSet& messaggi) {
  QStringList words;
  if (RowSet* rows = messaggi.rows()) {
    // Record order is the table's index order; reading the stored rows keeps the cursor.
    words.reserve(static_cast<qsizetype>(rows->size()));
    for (size_t i = 0; i < rows->size(); ++i)
      words << valueText(FieldType::WideString, rows->at(i)->get(f::Messaggi::Messaggio));
  }
  // The whole list is replaced in a single assignment. Anyone holding the reference from
  // messageList sees the new words from then on.
  currentMessageList() = ValueList(std::move(words));
}

// Puts the message list back to the default vocabulary. It is the same content the list held
// before the first rebuild.
void resetMessageList() {
  currentMessageList() = defaultVocabulary();
}

// Unlike the static lists, this builds a new list on each call. Both ends are included, and when
// `lo` is greater than `hi` the result is empty.
QStringList numberTexts(int lo, int hi) {
  QStringList out;
  for (int i = lo; i <= hi; ++i) out << QString::number(i);
  return out;
}

// 256 texts, each zero-padded to two upper-case hex digits. For example, 10 gives "0A" and 255
// gives "FF".
QStringList hexByteTexts() {
  QStringList out;
  for (int i = 0; i < 256; ++i)
    out << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
  return out;
}

// Gives tenths + 1 texts, with position t standing for t tenths of a second. Values below 10 are
// shown in milliseconds and whole seconds drop the comma. For example, tenthsTexts(12) gives "0",
// "100 msec." to "900 msec.", "1 Sec.", "1,1 Sec.", "1,2 Sec.". A count of zero or less gives only
// "0".
QStringList tenthsTexts(int tenths) {
  QStringList out{QStringLiteral("0")};
  for (int t = 1; t <= tenths; ++t) {
    if (t < 10)
      out << QStringLiteral("%1 msec.").arg(t * 100);
    else if (t % 10 == 0)
      out << QStringLiteral("%1 Sec.").arg(t / 10);
    else
      out << QStringLiteral("%1,%2 Sec.").arg(t / 10).arg(t % 10);
  }
  return out;
}

// 41 texts, counting down from "200" to "-200" in steps of 10. The list starts at the largest
// value, so "0" falls at position 20.
QStringList adaptationTexts() {
  QStringList out;
  for (int v = 200; v >= -200; v -= 10) out << QString::number(v);
  return out;
}

} // namespace lists
} // namespace velmora::model
