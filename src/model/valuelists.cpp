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

ValueList::ValueList(std::initializer_list<const char*> utf8Items) {
  items_.reserve(static_cast<qsizetype>(utf8Items.size()));
  for (const char* s : utf8Items) items_.append(QString::fromUtf8(s));
}

int ValueList::indexOf(QStringView text, Qt::CaseSensitivity cs) const {
  for (qsizetype i = 0; i < items_.size(); ++i)
    if (QStringView(items_[i]).compare(text, cs) == 0) return static_cast<int>(i);
  return -1;
}

QString shownItem(const QString& item) {
  if (item.isEmpty()) return item;
  return QCoreApplication::translate("ValueList", item.toUtf8().constData());
}

namespace lists {

namespace {

// "first" .. "last" as decimal texts.
ValueList numbers(int first, int last) {
  QStringList l;
  for (int i = first; i <= last; ++i) l << QString::number(i);
  return ValueList(std::move(l));
}

// The members of a master list at the given positions, in that order.
CodedList cut(const CodedList& all, std::initializer_list<std::pair<int, int>> spans) {
  QStringList names, codes;
  for (auto [lo, hi] : spans)
    for (int p = lo; p <= hi; ++p) {
      names << all.names.at(p);
      codes << all.codes.at(p);
    }
  return {ValueList(std::move(names)), ValueList(std::move(codes))};
}

const CodedList& emptyCoded() {
  static const CodedList l;
  return l;
}

// The words that the custom vocabulary gives up for its thirty free-text words.
const ValueList& wordsReplacedByCustom() {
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

ValueList& currentMessageList() {
  static ValueList l = defaultVocabulary();
  return l;
}

} // namespace

const CodedList& inputFunctions() {
  static const CodedList l{{"Panico silenzioso 24h", "Allarme istantaneo", "Rapina", "Percorso",
                            "Allarme 24h", "Entrata uscita", "Panico ad impianto inserito",
                            "On/Off", "Solo ON", "Solo OFF", "Tecnologico", "Guasto"},
                           {"-", "A", "R", "P", "H", "E", "S", "O", "Z", "Y", "T", "F"}};
  return l;
}

const CodedList& inputTypes() {
  static const CodedList l{{"Non Configurato",
                            "No-EOL",
                            "Switch Alarm/Inerziale",
                            "Radio",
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

const ValueList& inputTypesNoDoubling() {
  static const ValueList l(inputTypes().names.items().mid(0, 16));
  return l;
}

const ValueList& radioOnlyInputTypes() {
  static const ValueList l{"Non Configurato", "Radio"};
  return l;
}

const CodedList& sirenChoices() {
  static const CodedList l{{"Interna", "Esterna", "Tutte"}, {"I", "E", "2"}};
  return l;
}

const ValueList& alarmPulseCounts() {
  static const ValueList l = numbers(1, 100);
  return l;
}

const ValueList& entryTimes() {
  static const ValueList l = numbers(0, 240);
  return l;
}

const ValueList& exclusionCycles() {
  static const ValueList l = numbers(0, 10);
  return l;
}

const CodedList& contactKinds() {
  static const CodedList l{{"N.C.", "N.O."}, {"C", "O"}};
  return l;
}

const ValueList& callTypes() {
  static const ValueList l{"-", "SMS", "Voce", "Voce + SMS"};
  return l;
}

const CodedList& outputFunctionsAll() {
  static const CodedList l{{"Uscita Disabilitata",
                            "Codice User",
                            "Pilot",
                            "No GSM",
                            "Mancanza 230Vac",
                            "Batteria Bassa",
                            "Allarme",
                            "Memoria",
                            "Status",
                            "Ingresso",
                            "Impianto inserito",
                            "Impianto Disinserito",
                            "Sirena interna",
                            "No Supervisione Radio",
                            "Batt. Radio Bassa",
                            "Chime",
                            "Totale",
                            "Timer",
                            "Blocco Sistema",
                            "Tentativo di accesso non consentito",
                            "Memoria Sirena",
                            "Panico/Coercizione",
                            "Mancanza linea telefonica",
                            "Shortcut",
                            "Multi Funzione",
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
  return systemType >= 1 && systemType <= 7 ? perType[systemType - 1] : emptyCoded();
}

const CodedList& outputConditionsAll() {
  static const CodedList l{{"Solo ad impianto disinserito", "Sempre", "Totale", "Almeno una Area",
                            "AREA 1", "AREA 2", "AREA 3", "AREA 4", "AREA 5", "AREA 6", "AREA 7",
                            "AREA 8"},
                           {"D", "X", "T", "A", "1", "2", "3", "4", "5", "6", "7", "8"}};
  return l;
}

const CodedList& outputConditions(int systemType) {
  static const CodedList fourAreas{ValueList(outputConditionsAll().names.items().mid(0, 8)),
                                   outputConditionsAll().codes};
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

const CodedList& polarity() {
  static const CodedList l{{"NORMALE", "INVERTITA"}, {"0", "1"}};
  return l;
}

const ValueList& enableChoices() {
  static const ValueList l{"DISABILITA", "ABILITA", "NON ASSEGNATO"};
  return l;
}

const ValueList& activationChoices() {
  static const ValueList l{"DISATTIVA", "ATTIVA", "NON ASSEGNATO"};
  return l;
}

const ValueList& expansionInputKinds() {
  static const ValueList l{"Normalmente chiuso", "Bilanciato"};
  return l;
}

const ValueList& vectorPriorities() {
  static const ValueList l{"Solo PSTN", "PSTN con GSM in backup", "GSM con PSTN in backup",
                           "Solo GSM"};
  return l;
}

const ValueList& weekdays() {
  static const ValueList l{"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                           "Giovedì",  "Venerdì", "Sabato"};
  return l;
}

const ValueList& fourPlusTwoEvents() {
  static const ValueList l{"MANCANZA RETE",
                           "RIPRISTINO MANCANZA RETE",
                           "BATTERIA BASSA",
                           "RIPRISTINO BATTERIA BASSA",
                           "SABOTAGGIO CENTRALE",
                           "RIPRISTINO SABOTAGGIO CENTRALE",
                           "INSERIMENTO DA REMOTO",
                           "DISINSERIMENTO DA REMOTO",
                           "ALLARME RAPINA",
                           "LIFE TEST",
                           "INSERIMENTO DA INSERITORE",
                           "DISINSERIMENTO DA INSERITORE",
                           "FALLITO INSERIMENTO",
                           "ALLARME PANICO",
                           "RIPRISTINO ALLARME PANICO"};
  return l;
}

const ValueList& userTypes() {
  static const ValueList l{"Non Configurato",
                           "Visualizza Solo lo stato impianto",
                           "Modifica codici user e programma chiavi",
                           "Master",
                           "Utente Inserimento e Disinserimento",
                           "Panico/Coercizione",
                           "Utente attiva uscite",
                           "Codice vacanza"};
  return l;
}

const ValueList& ringBackPauses() {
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
  static const ValueList l = [] {
    QStringList items{QStringLiteral("0")};
    for (int s = 1; s <= 9; ++s) items << QStringLiteral("%1 Sec.").arg(s);
    return ValueList(std::move(items));
  }();
  return l;
}

const CodedList& contactIdSystemEvents() {
  static const CodedList l{{"SIRENA",
                            "TAMPER ZONA",
                            "MANCANZA RETE",
                            "BATTERIA BASSA",
                            "NO CAMPO GSM",
                            "ON/OFF IMPIANTO",
                            "ON/OFF DA REMOTO",
                            "ON/OFF DA TIMER",
                            "ESISTENZA IN VITA",
                            "DISTURBI RF",
                            "BATTERIA RADIO SCARICA",
                            "NO SUPERVISIONE RADIO",
                            "TAMPER DISPOSITIVO RADIO",
                            "TAMPER PERIFERICA",
                            "PROGRAMMAZIONE",
                            "RESTART SISTEMA",
                            "CODICE ERRATO",
                            "ESCLUSIONE ZONE",
                            "COERCIZIONE",
                            "PANICO",
                            "INGRESSO TECNOLOGICO",
                            "RESET EVENTI",
                            "RESET GENERALE",
                            "LINEA TELEFONICA",
                            "MASCHERAMENTO",
                            "GUASTO INTERCONNESSIONE",
                            "GUASTO INGRESSO",
                            "INSERIMENTO FALLITO"},
                           {"320", "137", "301", "309", "351", "401", "407", "403", "602", "344",
                            "384", "381", "383", "341", "627", "305", "461", "570", "122", "120",
                            "150", "621", "313", "352", "138", "143", "144", "453"}};
  return l;
}

const ValueList& systemEvents() {
  static const ValueList l{"MANCANZA AC",
                           "RIPRISTINO AC",
                           "BATTERIA BASSA",
                           "LIFE TEST",
                           "NO RETE GSM",
                           "MANOMISSIONE",
                           "DISTURBI RADIO",
                           "SATURAZIONE RADIO",
                           "BATTERIA RADIO BASSA",
                           "NO SUPERVISIONE RADIO",
                           "TAMPER DISPOSITIVO RADIO",
                           "TENTATO ACCESSO UTENTE NON ABILITATO",
                           "BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI",
                           "PANICO/COERCIZIONE",
                           "MANCANZA LINEA TELEFONICA",
                           "RIPRISTINO LINEA TELEFONICA",
                           "GUASTO INTERCONNESSIONE",
                           "INSERIMENTO FALLITO",
                           "INSERIMENTO SISTEMA",
                           "DISINSERIMENTO TOTALE",
                           "DISINSERIMENTO AREA",
                           "CREDITO SOTTO SOGLIA",
                           "SMS ECHO"};
  return l;
}

const ValueList& radio433DeviceTypes() {
  static const ValueList l{"----",   "LIRA-1", "LIRA-2",     "LIRA-3", "LIRA-4",
                           "LIRA-5", "LIRA-6", "LIRA-7 PAD", "LIRA-8", "Device sconosciuto"};
  return l;
}

const ValueList& radioInputNames() {
  static const ValueList l{"Reed",
                           "Contatto esterno",
                           "Switch Alarm",
                           "Reed",
                           "Contatto esterno",
                           "PIR",
                           "PIR",
                           "Contatto esterno",
                           "Tasto 2",
                           "Tasto 3",
                           "Disinserimento",
                           "Tasto 1",
                           "Inserimento Totale",
                           "Sensore fumo",
                           "Inerziale/vibrazione",
                           "Reed",
                           "Tasto 2",
                           "Tasto 3",
                           "Disinserimento",
                           "Tasto 1",
                           "Inserimento Totale",
                           "PIR",
                           "Inerziale/vibrazione",
                           "Contatto esterno"};
  return l;
}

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

const ValueList& messageList() {
  return currentMessageList();
}

void rebuildMessageList(DataSet& messaggi) {
  QStringList words;
  if (RowSet* rows = messaggi.rows()) {
    // Record order is the table's index order; reading the stored rows keeps the cursor.
    words.reserve(static_cast<qsizetype>(rows->size()));
    for (size_t i = 0; i < rows->size(); ++i)
      words << valueText(FieldType::WideString, rows->at(i)->get(f::Messaggi::Messaggio));
  }
  currentMessageList() = ValueList(std::move(words));
}

void resetMessageList() {
  currentMessageList() = defaultVocabulary();
}

QStringList numberTexts(int lo, int hi) {
  QStringList out;
  for (int i = lo; i <= hi; ++i) out << QString::number(i);
  return out;
}

QStringList hexByteTexts() {
  QStringList out;
  for (int i = 0; i < 256; ++i)
    out << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
  return out;
}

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

QStringList adaptationTexts() {
  QStringList out;
  for (int v = 200; v >= -200; v -= 10) out << QString::number(v);
  return out;
}

} // namespace lists
} // namespace velmora::model
