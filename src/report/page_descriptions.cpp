/*
 * Describes, once per run, every page of the main window that the report prints: each page index
 * gets a PaneDesc of sub-pages and blocks, where a block is a grid of columns over one dataset, a
 * group of field controls, a link between two grids, or a named special block placed in a row.
 * Choice lists are ItemsFn closures that take the DataModule, so lists that hang on installation
 * data are computed when the report calls them, while fixed lists are captured when the pages are
 * built. Field names composed at run time are kept in static byte arrays because the descriptions
 * receive them as `const char*`. pageDescriptions builds the whole vector on its first call and
 * hands back that same vector afterwards.
 */
#include "page_descriptions.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/valuelists.h"

#include <QCoreApplication>

// The descriptions are aggregates whose members have defaults; most name only a few.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace velmora::report {

using model::DataModule;
using model::Ds;
namespace lists = model::lists;

// Stays outside the anonymous namespace so other report code can ask for the same number texts
// that the `numbers` lists use; it only forwards to lists::numberTexts.
QStringList numberItems(int lo, int hi) {
  return lists::numberTexts(lo, hi);
}

namespace {

// ---- Item lists

ItemsFn fixed(QStringList items) {
  // The list is moved into the closure once and copied out on every call, and the DataModule is
  // ignored, so the texts are fixed when the pages are built.
  return [items = std::move(items)](DataModule&) { return items; };
}
// Unlike `names`, this calls numberItems once, at build time, and every later call returns that
// stored list.
ItemsFn numbers(int lo, int hi) {
  return fixed(numberItems(lo, hi));
}
// Only the function pointer is stored, so the value list is fetched at each call and shows
// whatever it holds at that moment, not what it held at build time.
ItemsFn names(const model::ValueList& (*list)()) {
  return [list](DataModule&) { return list().items(); };
}
// Coded lists are reduced to their `names` part here; only these texts reach the report cell.
ItemsFn codedNames(const model::CodedList& (*list)()) {
  return [list](DataModule&) { return list().names.items(); };
}
ItemsFn messages() {
  // Rebuilt at every opening, so words edited on the vocabulary page show at once.
  return [](DataModule& dm) {
    // The rebuild from the installation's Messaggi dataset must come first, because messageList()
    // is read straight after it and would otherwise hand back the texts of the previous build.
    lists::rebuildMessageList(dm[Ds::Messaggi]);
    return lists::messageList().items();
  };
}
// The list hangs on the system type read from `dm` at each call, so the same column shows
// different function texts for different models of panel.
ItemsFn outputFunctions() {
  return
      [](DataModule& dm) { return lists::outputFunctions(model::getSystemType(dm)).names.items(); };
}
// Chosen the same way as outputFunctions: by the system type of `dm` at the moment of the call.
ItemsFn outputConditions() {
  return [](DataModule& dm) {
    return lists::outputConditions(model::getSystemType(dm)).names.items();
  };
}
// The `_Nome` of every row of a table, in record order.
ItemsFn rowNames(Ds table, int nameField, bool emptyFirst) {
  // Everything is captured by value, so the closure stays valid after rowNames returns. With
  // `emptyFirst` and a table of 3 rows the list has 4 items, and row i sits at item i + 1.
  return [=](DataModule& dm) {
    QStringList out;
    if (emptyFirst) out << QString();
    // A dataset without rows yields only the optional empty item, not an error.
    if (engine::RowSet* rows = dm[table].rows())
      for (size_t i = 0; i < rows->size(); ++i) {
        const engine::Value v = rows->at(i)->get(nameField);
        // A name that does not hold a string still adds an empty item, so the positions of the
        // items keep matching the record order.
        out << (std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString());
      }
    return out;
  };
}
// The radio zones an input association of a radio device can name (the grid's rules offer
// them with the device's input names).
ItemsFn radioZones() {
  // The empty first item comes before the zone names, so a radio input with no zone can still show
  // a blank.
  return rowNames(Ds::ZoneRadio, model::f::ZoneRadio::Nome, true);
}
ItemsFn hexBytes() {
  return fixed(lists::hexByteTexts());
}
ItemsFn tenthsOfSecond(int tenths) {
  return fixed(lists::tenthsTexts(tenths));
}
ItemsFn adaptationSteps() {
  return fixed(lists::adaptationTexts());
}

// ---- Columns and controls

ColumnDesc C(const char* field, int width = 0) {
  // Plain editable column; a width of 0 is whatever ColumnDesc makes of it.
  return ColumnDesc{field, width};
}
// Same as C but flagged read-only, for fields such as `_ID` that the pages only show.
ColumnDesc RO(const char* field, int width = 0) {
  ColumnDesc c{field, width};
  c.readOnly = true;
  return c;
}
// A column with a choice list. `byPosition` is stored as passed; FR always passes true for radio
// buttons, and most callers here leave it false.
ColumnDesc CH(const char* field, ItemsFn items, int width = 0, bool byPosition = false) {
  ColumnDesc c{field, width};
  c.items = std::move(items);
  c.byPosition = byPosition;
  return c;
}
// Message words: a choice over the vocabulary list, 110 wide, with `indexField` naming the
// companion field that holds the word's vocabulary index.
ColumnDesc MSG(const char* field, const char* indexField) {
  ColumnDesc c = CH(field, messages(), 110);
  c.indexField = indexField;
  return c;
}
// Composes the name and keeps its bytes in a static vector for the whole run, because callers
// store only the `const char*`. For example, name("_Msg", 3) gives "_Msg3". Every call adds a new
// entry, even for a name already made.
const char* name(const char* prefix, int i) {
  static std::vector<QByteArray> keep;
  keep.reserve(1024);
  keep.push_back(QByteArray(prefix) + QByteArray::number(i));
  return keep.back().constData();
}

// The message words the panel keeps, every model alike: four per input and per output, one
// per area and per group. The tables have room for more (`_Msg5`, and `_Msg2` .. `_Msg4` of
// areas and groups), but those never reach the panel: their columns would always stay "-".
constexpr int kInputMessages = 4;
constexpr int kOutputMessages = 4;
constexpr int kAreaMessages = 1;
constexpr int kGroupMessages = 1;

// The message cells `_Msg1` .. `_Msg<count>`, each with its vocabulary index.
void addMessages(std::vector<ColumnDesc>& cols, int count) {
  // With a count of 4 this adds `_Msg1`/`_IMsg1` through `_Msg4`/`_IMsg4`; with 1, only
  // `_Msg1`/`_IMsg1`.
  for (int i = 1; i <= count; ++i) cols.push_back(MSG(name("_Msg", i), name("_IMsg", i)));
}

// The area cells `_Pz1` .. `_Pz8`.
void addAreas(std::vector<ColumnDesc>& cols) {
  // Each of the eight cells is 55 wide and carries its number 1..8 in `area`.
  for (int a = 1; a <= 8; ++a) {
    ColumnDesc c{name("_Pz", a), 55};
    c.area = a;
    cols.push_back(c);
  }
}
// Keeps its own static store, apart from name(), for the same reason: the column holds only the
// pointer. For example, ("_Grp", 1, 4, 70) adds `_Grp1` .. `_Grp4`, each 70 wide; when `to` is
// below `from` nothing is added.
void addRun(std::vector<ColumnDesc>& cols, const char* prefix, int from, int to, int width = 0) {
  static std::vector<QByteArray> keep; // field names composed here live as long as the table
  for (int i = from; i <= to; ++i) {
    keep.push_back(QByteArray(prefix) + QByteArray::number(i));
    cols.push_back(C(keep.back().constData(), width));
  }
}

// A control of the default kind for one field of one dataset.
ControlDesc F(Ds t, const char* field) {
  return ControlDesc{t, field};
}
// A control of kind Choice; `byPosition` is passed on as given. The network page sets it for the
// protocol and coding lists.
ControlDesc FC(Ds t, const char* field, ItemsFn items, bool byPosition = false) {
  ControlDesc c{t, field, ControlKind::Choice, std::move(items), byPosition};
  return c;
}
// Radio buttons stand for positions, so their texts are only shown: in the current language.
ControlDesc FR(Ds t, const char* field, QStringList items) {
  // The stored items are the untranslated source texts. They are looked up in "PageChoices" at
  // each call, so a change of language shows at the next report, and a text with no translation
  // comes back as it stands.
  ItemsFn shown = [items = std::move(items)](DataModule&) {
    QStringList out;
    for (const QString& item : items)
      out << QCoreApplication::translate("PageChoices", item.toUtf8().constData());
    return out;
  };
  // Radio controls are always built with `byPosition` true.
  ControlDesc c{t, field, ControlKind::Radio, std::move(shown), true};
  return c;
}

// Takes the grid by value and returns the copy with its caption set; the caption stays a
// translation key until shownCaption is called.
GridDesc titled(GridDesc g, const char* caption) {
  g.caption = caption;
  return g;
}
// `row` places the block on the page: blocks with the same row sit side by side, and a higher row
// comes below. Pages pass 0 to 3.
BlockDesc grid(GridDesc g, int row = 0) {
  return BlockDesc{std::move(g), row};
}
BlockDesc group(GroupDesc g, int row = 0) {
  return BlockDesc{std::move(g), row};
}
BlockDesc link(LinkDesc l, int row = 0) {
  return BlockDesc{std::move(l), row};
}
BlockDesc special(const char* kind, int row = 0) {
  return BlockDesc{SpecialDesc{kind}, row};
}

// The first two columns of most grids: a read-only `_ID` 40 wide and `_Nome`, read-only unless
// `nameEditable`.
std::vector<ColumnDesc> idName(bool nameEditable = false, int nameWidth = 150) {
  return {RO("_ID", 40), nameEditable ? C("_Nome", nameWidth) : RO("_Nome", nameWidth)};
}

// ---- Pages

PaneDesc users() {
  // The user code sits in a plain editable column; whether it is printed in clear is left to the
  // report options.
  std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 150), C("_Codice", 80),
                                  CH("_TipolUtenti", names(lists::userTypes), 150)};
  addAreas(cols);
  addRun(cols, "_Grp", 1, 4, 70);
  // QT_TRANSLATE_NOOP only marks the caption for translation; shownCaption translates it when the
  // report is drawn.
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "UTENTI")};
  p.blocks.push_back(grid({"DBGridUtenti", Ds::Utenti, cols}));
  // Two radio positions whose texts are patterns of the code length; they go through translation
  // like any other radio text.
  p.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "LUNGHEZZA CODICI"),
       {FR(Ds::ParVari, "_Lunghezza_codici", {QStringLiteral("xxxxxx"), QStringLiteral("xxxx")})}},
      1));
  // Taken from the Velmora dataset rather than from ParVari, like the other single-installation
  // codes.
  p.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "CODICE TECNICO"), {F(Ds::Velmora, "_PswInstallatore")}},
      1));
  return p;
}

PaneDesc inputs() {
  // Four grids over the same Ingressi dataset, each showing other columns, plus one adaptation
  // grid.
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "ZONE")};
  {
    std::vector<ColumnDesc> cols = idName(true);
    addMessages(cols, kInputMessages);
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Etichetta e Messaggi"),
                          {grid({"DBGridIngressiEtichette", Ds::Ingressi, cols})}});
  }
  {
    std::vector<ColumnDesc> cols = idName();
    cols.push_back(CH("_TipoIngresso", codedNames(lists::inputTypes), 150));
    cols.push_back(CH("_FuncIngresso", codedNames(lists::inputFunctions), 170));
    cols.push_back(CH("_AttSirIngresso", codedNames(lists::sirenChoices), 80));
    cols.push_back(CH("_ImpulsiIngresso", names(lists::alarmPulseCounts), 70));
    cols.push_back(CH("_TimeInIngresso", names(lists::entryTimes), 80));
    cols.push_back(CH("_TipoNc", codedNames(lists::contactKinds), 70));
    cols.push_back(CH("_CicliEsclusione", names(lists::exclusionCycles), 80));
    for (const char* f : {"_BuzzTast", "_Test", "_BloccoEx", "_AutoEx", "_Reinclusion"})
      cols.push_back(C(f, 70));
    for (const char* f : {"_InadZona", "_TimeIn", "_Impulsi"}) cols.push_back(C(f, 70));
    cols.push_back(C("_AttSir", 70));
    PaneDesc sub{QT_TRANSLATE_NOOP("PageCaptions", "Funzioni/Tipo"),
                 {grid({"DBGridIngressiFunzioni", Ds::Ingressi, cols})}};
    // A named special block in row 1, under the functions grid.
    sub.blocks.push_back(special("PanelCablaggio", 1));
    p.subPages.push_back(sub);
  }
  {
    std::vector<ColumnDesc> cols = idName();
    for (int i = 1; i <= 8; ++i)
      cols.push_back(CH(name("_TipoChiamataTel", i), names(lists::callTypes), 80));
    cols.push_back(C("_AssTel", 70));
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Telefoni"),
                          {grid({"DBGridIngressiTelefoni", Ds::Ingressi, cols})}});
  }
  {
    std::vector<ColumnDesc> cols = idName();
    cols.push_back(RO("_FuncIngresso", 150));
    cols.push_back(C("_EnablePzX", 80));
    addAreas(cols);
    // The user choice has no empty first item, unlike the output choices of the keypads;
    // `_LinkUserID` beside it is only shown.
    cols.push_back(CH("_LinkUser", rowNames(Ds::Utenti, model::f::Utenti::Nome, false), 130));
    cols.push_back(RO("_LinkUserID", 60));
    for (const char* f : {"_OnOff", "_M1Key", "_M2Key", "_LinkOut"}) cols.push_back(C(f, 70));
    cols.push_back(C("_AndOr", 60));
    cols.push_back(C("_LinkOutID", 60));
    cols.push_back(C("_LinkOutName", 120));
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Ingressi ON/OFF"),
                          {grid({"DBGridIngressiOnOff", Ds::Ingressi, cols})}});
  }
  // The only grid on this page over Adattamento; just `_Adattamento` can be chosen, from the fixed
  // adaptation texts.
  p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Adattamento"),
                        {grid({"DBGridAdattamento",
                               Ds::Adattamento,
                               {RO("_ID", 40), RO("_Nome", 150),
                                CH("_Adattamento", adaptationSteps(), 100), RO("_View", 100)}})}});
  return p;
}

PaneDesc outputs() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "USCITE")};
  {
    std::vector<ColumnDesc> cols = idName(true);
    addMessages(cols, kOutputMessages);
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Etichette e Messaggi"),
                          {grid({"DBGridUsciteEtichette", Ds::Uscite, cols})}});
  }
  {
    std::vector<ColumnDesc> cols = idName();
    // Both choice lists are chosen by the installation's system type when the column is filled,
    // not when the page is built.
    cols.push_back(CH("_FunzioneUscita", outputFunctions(), 190));
    cols.push_back(CH("_CondFunzionamento", outputConditions(), 190));
    cols.push_back(CH("_Polarita", codedNames(lists::polarity), 90));
    cols.push_back(C("_AutoReset", 80));
    cols.push_back(C("_PulseDuration", 100));
    cols.push_back(C("_PulseDelay", 100));
    cols.push_back(RO("_UtenteAssociato", 120));
    cols.push_back(RO("_M1Key", 70));
    cols.push_back(RO("_M2Key", 70));
    cols.push_back(C("_Enable", 60));
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Funzioni/Condizione di funzionamento"),
                          {grid({"DBGridUsciteFunzioni", Ds::Uscite, cols})}});
  }
  {
    std::vector<ColumnDesc> cols = idName();
    cols.push_back(RO("_EnableAssociaTelx", 90));
    // Adds `_AssociaTel1` .. `_AssociaTel8`, each 55 wide.
    addRun(cols, "_AssociaTel", 1, 8, 55);
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "Assegna Telefoni"),
                          {grid({"DBGridUsciteTelefoni", Ds::Uscite, cols})}});
  }
  {
    PaneDesc sub{QT_TRANSLATE_NOOP("PageCaptions", "Associazioni")};
    // The output whose associations the two panels beside it show.
    sub.blocks.push_back(grid(titled({"DBGridUsciteAssociazioni", Ds::Uscite, idName(false, 110)},
                                     QT_TRANSLATE_NOOP("PageCaptions", "USCITE"))));
    // A link block pairs a candidate grid of inputs with the InLink grid; the users link below
    // follows the same shape.
    sub.blocks.push_back(
        link({QT_TRANSLATE_NOOP("PageCaptions", "ASSOCIAZIONI INGRESSI"),
              {"DBGridCandidatiIngressi", Ds::Ingressi, idName(false, 110)},
              {"DBGridInLink", Ds::InLink, {RO("_ID", 40), RO("_Nome", 110), C("_Enable", 60)}}}));
    sub.blocks.push_back(link(
        {QT_TRANSLATE_NOOP("PageCaptions", "ASSOCIAZIONI UTENTI"),
         {"DBGridCandidatiUtenti", Ds::Utenti, idName(false, 110)},
         {"DBGridUserLink", Ds::UserLink, {RO("_ID", 40), RO("_Nome", 110), C("_Enable", 60)}}}));
    p.subPages.push_back(sub);
  }
  return p;
}

PaneDesc peripherals() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "PERIFERICHE")};
  // Every expansion grid has the same three columns, `_ID`, `_Nome` and `_Enable`, plus its own
  // caption.
  auto expansion = [](const char* grid, Ds t, const char* caption) {
    GridDesc g{grid, t, {RO("_ID", 40), C("_Nome", 150), C("_Enable", 60)}};
    g.caption = caption;
    return g;
  };
  PaneDesc exp{QT_TRANSLATE_NOOP("PageCaptions", "Espansioni")};
  exp.blocks.push_back(grid(expansion("DBGridExpIngressi", Ds::ExpIngressi,
                                      QT_TRANSLATE_NOOP("PageCaptions", "ESPANSIONI INGRESSI")),
                            0));
  exp.blocks.push_back(grid(expansion("DBGridExpUscite", Ds::ExpUscite,
                                      QT_TRANSLATE_NOOP("PageCaptions", "ESPANSIONI USCITE")),
                            0));
  exp.blocks.push_back(grid(expansion("DBGridExpRadio", Ds::ExpRadio,
                                      QT_TRANSLATE_NOOP("PageCaptions", "ESPANSIONI RADIO")),
                            1));
  exp.blocks.push_back(grid(
      expansion("DBGridExpIP", Ds::ExpIP, QT_TRANSLATE_NOOP("PageCaptions", "ESPANSIONI IP")), 1));
  {
    GridDesc gsm =
        expansion("DBGridExpGSM", Ds::ExpGSM, QT_TRANSLATE_NOOP("PageCaptions", "ESPANSIONI GSM"));
    // Only the GSM grid gets a fourth column, a fixed choice of three network types, and it sits
    // alone in row 2.
    gsm.columns.push_back(
        CH("_GSM_NetworkType",
           fixed({QStringLiteral("OFF"), QStringLiteral("RUSKAGPRS"), QStringLiteral("RUSKA3G")}),
           110));
    exp.blocks.push_back(grid(gsm, 2));
  }
  p.subPages.push_back(exp);

  PaneDesc keys{QT_TRANSLATE_NOOP("PageCaptions", "Tastiere/Prese")};
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 140), C("_Enable", 60)};
    addRun(cols, "_Sound", 1, 4, 70);
    // One list serves both `_M1` and `_M2`: the output names in record order, behind an empty
    // first item.
    const ItemsFn outs = rowNames(Ds::Uscite, model::f::Uscite::Nome, true);
    cols.push_back(CH("_M1", outs, 120));
    cols.push_back(CH("_M2", outs, 120));
    cols.push_back(RO("_IdxM1", 60));
    cols.push_back(RO("_IdxM2", 60));
    keys.blocks.push_back(grid(titled({"DBGridTastiere", Ds::Tastiere, cols},
                                      QT_TRANSLATE_NOOP("PageCaptions", "TASTIERE")),
                               0));
  }
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 140), C("_Enable", 60)};
    addRun(cols, "_Sound", 1, 3, 70);
    keys.blocks.push_back(grid(
        titled({"DBGridPrese", Ds::Prese, cols}, QT_TRANSLATE_NOOP("PageCaptions", "PRESE")), 1));
    std::vector<ColumnDesc> leds = {RO("_ID", 40), C("_Nome", 120), C("_Enable", 60)};
    addRun(leds, "_Led", 1, 5, 55);
    keys.blocks.push_back(grid(titled({"DBGridLeds", Ds::Leds, leds},
                                      QT_TRANSLATE_NOOP("PageCaptions", "LED DELLA PRESA")),
                               1));
  }
  p.subPages.push_back(keys);
  return p;
}

PaneDesc phones() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "TELEFONI")};
  std::vector<ColumnDesc> cols = {RO("_ID", 40),        C("_Nome", 130), C("_PrefixPSTN", 100),
                                  C("_PrefixGSM", 100), C("_Tel", 130),  C("_TipoChiamata", 90)};
  for (const char* f : {"_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico", "_TelProg"})
    cols.push_back(C(f, 90));
  // Sixteen event columns, `_Ev1` .. `_Ev16`, each 90 wide, after the ten fixed columns.
  addRun(cols, "_Ev", 1, 16, 90);
  p.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "Rubrica"), {grid({"DBGridPhone", Ds::Phone, cols})}});
  PaneDesc par{QT_TRANSLATE_NOOP("PageCaptions", "Parametri")};
  const Ds pv = Ds::ParVari;
  // Both counts choose from numberItems(0, 9); the two time fields beside them are plain controls.
  par.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "TENTATIVI DI CHIAMATA"),
             {FC(pv, "_NumTentativiChiamate", numbers(0, 9)), F(pv, "_TempoTentativiChiamate"),
              FC(pv, "_RipetizioneMessaggio", numbers(0, 9)), F(pv, "_AttesaRisposta")}},
            0));
  par.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "SQUILLI ALLA RISPOSTA"),
                              {FC(pv, "_SquilliRisposta", numbers(0, 10)),
                               F(pv, "_AccettaChiamate"), F(pv, "_SquilloPassante")}},
                             0));
  par.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "RITARDO TRA EVENTI"), {F(pv, "_DelayEventi")}}, 1));
  par.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "VIVA VOCE"), {F(pv, "_VivaVoce")}}, 1));
  par.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "CODICE RESET CHIAMATE"), {F(Ds::Velmora, "_PswReset")}},
      1));
  p.subPages.push_back(par);
  return p;
}

PaneDesc parameters() {
  const Ds pv = Ds::ParVari;
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI VARI")};
  p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "TAMPER"),
                        {group({QT_TRANSLATE_NOOP("PageCaptions", "TAMPER"),
                                {F(pv, "_TampeCentrale"), F(pv, "_TamperLinea"),
                                 F(pv, "_TipoTamperLinea"), F(pv, "_TamperPeriferiche")}})}});
  PaneDesc siren{QT_TRANSLATE_NOOP("PageCaptions", "SIRENA")};
  siren.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "SIRENA"),
             {F(pv, "_TempoSirena"), F(pv, "_PausaSirena"), FC(pv, "_CicliSirena", numbers(0, 32)),
              F(pv, "_SirenaInTastiera")}},
            0));
  siren.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "SEGNALAZIONI"),
                                {F(pv, "_InsVisivo"), F(pv, "_InsSonoro"), F(pv, "_MemVisiva"),
                                 F(pv, "_MemSonora"), FC(pv, "_Sqk_Time", tenthsOfSecond(20))}},
                               0));
  // The first letter picks both the caption and the field prefix, so the two groups give
  // `_Sqk_Local_Pz1` .. `_Sqk_Local_Pz8` and `_Sqk_Remote_Pz1` .. `_Sqk_Remote_Pz8`.
  for (const char* where : {"Local", "Remote"}) {
    GroupDesc g{where[0] == 'L' ? QT_TRANSLATE_NOOP("PageCaptions", "SQUILLO LOCALE")
                                : QT_TRANSLATE_NOOP("PageCaptions", "SQUILLO REMOTO"),
                {},
                4};
    for (int a = 1; a <= 8; ++a)
      g.controls.push_back(F(pv, name(where[0] == 'L' ? "_Sqk_Local_Pz" : "_Sqk_Remote_Pz", a)));
    siren.blocks.push_back(group(g, 1));
  }
  p.subPages.push_back(siren);
  // All controls read ParVari except `_TempoUscita`, which comes from the Velmora dataset.
  p.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "EN50131"),
       {group({QT_TRANSLATE_NOOP("PageCaptions", "EN50131"),
               {F(pv, "_EN50131"), F(pv, "_TempoIngresso"), F(pv, "_TimeNo220"),
                FC(pv, "_CicliAutoesc", numbers(0, 10)), F(pv, "_InserimentoRapido"),
                F(pv, "_VisualizzaStatoImp"), F(pv, "_VisualizzaZone"), F(pv, "_Manutenzione"),
                FR(pv, "_RicaricaBatteria",
                   {QStringLiteral(QT_TRANSLATE_NOOP("PageChoices", "NORMALE")),
                    QStringLiteral(QT_TRANSLATE_NOOP("PageChoices", "RAPIDA"))}),
                F(Ds::Velmora, "_TempoUscita")},
               2})}});
  p.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "COMUNICATORE"),
       {group({QT_TRANSLATE_NOOP("PageCaptions", "TEST IN VITA"),
               {F(pv, "_TestInVita"), FC(pv, "_LifeTestDay", numbers(0, 10)),
                FC(pv, "_LifeTestHour", numbers(0, 23)), F(pv, "_LifeTesMin"),
                FC(pv, "_LifeTestHourStart", numbers(0, 23)), F(pv, "_LifeTestMinStart")},
               2})}});
  p.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "WIRELESS"),
       {group({QT_TRANSLATE_NOOP("PageCaptions", "WIRELESS"),
               {FR(pv, "_TipoApprendimento",
                   {QStringLiteral(QT_TRANSLATE_NOOP("PageChoices", "APPRENDIMENTO MANUALE")),
                    QStringLiteral(QT_TRANSLATE_NOOP("PageChoices", "AUTOAPPRENDIMENTO"))}),
                F(pv, "_SaturazioneRadio"), F(pv, "_DisturboRadio")}})}});
  PaneDesc clock{QT_TRANSLATE_NOOP("PageCaptions", "DATA/ORA")};
  clock.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "DATA/ORA"),
                                {F(pv, "_Data"), F(pv, "_Ora"), F(pv, "_Ora_legale")}}));
  // The clock page ends with a named special block after its group.
  clock.blocks.push_back(special("Orologio"));
  p.subPages.push_back(clock);
  return p;
}

PaneDesc areas() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "AREE")};
  std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 150), C("_Enable", 60),
                                  C("_TempoUscita", 90)};
  addMessages(cols, kAreaMessages);
  p.blocks.push_back(grid({"DBGridParziali", Ds::Parziali, cols}));
  // Links the inputs grid to the Zone table, whose flag column is `_Enabled`, not `_Enable` as
  // elsewhere.
  p.blocks.push_back(
      link({QT_TRANSLATE_NOOP("PageCaptions", "ZONE DELL'AREA"),
            {"DBGridAreeIngressi", Ds::Ingressi, idName()},
            {"DBGridZone", Ds::Zone, {RO("_ID", 40), RO("_Nome", 150), C("_Enabled", 60)}}},
           1));
  return p;
}

PaneDesc groups() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "GRUPPI")};
  std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 150), C("_Enable", 60)};
  addMessages(cols, kGroupMessages);
  p.blocks.push_back(grid({"DBGridGroup", Ds::Group, cols}));
  p.blocks.push_back(
      link({QT_TRANSLATE_NOOP("PageCaptions", "AREE DEL GRUPPO"),
            {"DBGridGruppiParziali", Ds::Parziali, idName()},
            {"DBGridPartial",
             Ds::Partial,
             {RO("_ID", 40), RO("_Nome", 150), C("_Enable", 60), C("_default", 80)}}},
           1));
  return p;
}

// A grid over DeviceRadio800 that shows only the rows `filter` lets through, with its own list of
// device names. Each call composes the `_Input`, `_InAssociato` and `_In` names afresh through
// name().
GridDesc radio868(const char* gridName, const char* filter, QStringList devices) {
  std::vector<ColumnDesc> cols = {
      RO("_ID", 40),   C("_Nome", 130),   CH("_NomeDevice", fixed(std::move(devices)), 100),
      RO("_Tipo", 50), RO("_ExpNum", 90), C("_ID_Radio", 100),
      RO("_Batt", 70), RO("_Segnale", 70)};
  for (int i = 1; i <= 5; ++i) cols.push_back(CH(name("_Input", i), radioZones(), 110));
  for (int i = 1; i <= 5; ++i) cols.push_back(C(name("_InAssociato", i), 70));
  for (int i = 1; i <= 5; ++i) cols.push_back(RO(name("_In", i), 60));
  return GridDesc{gridName, Ds::DeviceRadio800, cols, filter};
}

PaneDesc wireless() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "WIRELESS")};
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40),     C("_Nome", 130),
                                    RO("_ExpNum", 90), RO("_NomeDevice", 130),
                                    RO("_Tipo", 50),   RO("_IngressiCount", 70)};
    for (int i = 1; i <= 5; ++i) cols.push_back(CH(name("_Input", i), radioZones(), 110));
    for (int i = 1; i <= 5; ++i) cols.push_back(C(name("_InAssociato", i), 70));
    for (const char* f : {"_Segnale", "_Batt", "_Supervisione", "_SegnaleIstantaneo"})
      cols.push_back(RO(f, 80));
    for (int i = 1; i <= 4; ++i) cols.push_back(RO(name("_Spare", i), 60));
    for (int i = 1; i <= 5; ++i) cols.push_back(RO(name("_In", i), 60));
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "433 Mhz"),
                          {grid({"DBGridDeviceRadio", Ds::DeviceRadio, cols})}});
  }
  PaneDesc r868{QT_TRANSLATE_NOOP("PageCaptions", "868 Mhz")};
  // An empty text used as the first device choice of every 868 grid.
  const QString none;
  // Each grid keeps two ranges of `_ID`: 1-20 and 61-80, 21-24 and 81-84, 25-56 and 85-116, 57-60
  // and 117-120. Together they cover 1 to 120 with no overlap, so each device row appears in
  // exactly one grid.
  r868.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "TELECOMANDI"),
       {grid(radio868("DBGridTelecomandi", "_ID >= 1 and _ID <= 20  or _ID >= 61 and _ID <= 80",
                      {none, QStringLiteral("NOVA-4")}))}});
  r868.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "SIRENE"),
       {grid(radio868("DBGridSirene", "_ID >= 21 and _ID <= 24 or _ID >= 81 and _ID <= 84",
                      {none, QStringLiteral("NOVA-8")}))}});
  r868.subPages.push_back(
      {QT_TRANSLATE_NOOP("PageCaptions", "DEVICE"),
       {grid(radio868("DBGridDevice", "_ID >= 25 and _ID <= 56 or _ID >= 85 and _ID <= 116",
                      {none, QStringLiteral("NOVA-1"), QStringLiteral("NOVA-2"),
                       QStringLiteral("NOVA-3"), QStringLiteral("NOVA-5"), QStringLiteral("NOVA-6"),
                       QStringLiteral("NOVA-7"), QStringLiteral("NOVA-9")}))}});
  {
    PaneDesc kp{QT_TRANSLATE_NOOP("PageCaptions", "TASTIERE RADIO")};
    kp.blocks.push_back(
        grid(radio868("DBGridTastiereRadio", "_ID >= 57 and _ID <= 60 or _ID >= 117 and _ID <= 120",
                      {none, QStringLiteral("NOVA-10")})));
    std::vector<ColumnDesc> sc = {RO("_ID", 40), RO("_Nome", 120), C("_Enable", 60)};
    addRun(sc, "_Scenary", 1, 5, 80);
    // The scenarios grid is built with no filter; its caption is given in the same aggregate
    // rather than through titled().
    kp.blocks.push_back(grid({"DBGridScenari", Ds::Scenary, sc, nullptr, 120,
                              QT_TRANSLATE_NOOP("PageCaptions", "SCENARI DELLA TASTIERA")},
                             1));
    r868.subPages.push_back(kp);
  }
  // The parameters of the device chosen in any of the four grids.
  const Ds d = Ds::DeviceRadio800;
  // These blocks go into `below` rather than `blocks`, so they belong to the 868 page as a whole
  // and not to any one of its four sub-pages.
  r868.below.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "OPZIONI"),
             {F(d, "_RemCrt_User"), FC(d, "_RemCrt_Sensibility", numbers(0, 15)),
              F(d, "_RemCrt_Led"), F(d, "_RemCrt_WakeUp"), FC(d, "_RemCrt_Switch", numbers(0, 32)),
              F(d, "_RemCrt_PanicOn"), F(d, "_RemCrt_PanicOff"), F(d, "_RemCrt_TestMode"),
              F(d, "_RemCrt_Buzzer"), F(d, "_RemCrt_DoubleImp"), F(d, "_RemCrt_Supervision"),
              F(d, "_RemCrt_Tamper"), F(d, "_RemCrt_Sound_Exit"), F(d, "_RemCrt_Sound_Input"),
              F(d, "_RemCrt_Sound_Key"), F(d, "_RemCrt_Sound_Rfid")},
             4,
             "GroupOpzioni868",
             false,
             true},
            0));
  r868.below.push_back(special("Parziali868", 1));
  {
    GroupDesc outs{
        QT_TRANSLATE_NOOP("PageCaptions", "USCITE E PROGRAMMI"), {}, 2, "GroupUscite868"};
    // Four `_RemCrt_OutT` controls, then four output and four program choices, twelve in all.
    for (int k = 1; k <= 4; ++k) outs.controls.push_back(F(d, name("_RemCrt_OutT", k)));
    for (int k = 1; k <= 4; ++k)
      outs.controls.push_back(FC(d, name("_RemCrt_ONOFF_OUT", k), numbers(0, 3)));
    for (int k = 1; k <= 4; ++k)
      outs.controls.push_back(FC(d, name("_RemCrt_ONOFF_PRG", k), numbers(0, 2)));
    r868.below.push_back(group(outs, 0));
    GroupDesc leds{QT_TRANSLATE_NOOP("PageCaptions", "LED"), {}, 4, "GroupLed868"};
    // Sixteen controls, `_RemCrt_T1_Led1` through `_RemCrt_T4_Led4`. The temporary prefix is
    // copied by name() before it is destroyed at the end of the statement.
    for (int k = 1; k <= 4; ++k)
      for (int l = 1; l <= 4; ++l)
        leds.controls.push_back(
            F(d, name((QByteArray("_RemCrt_T") + QByteArray::number(k) + "_Led").constData(), l)));
    r868.below.push_back(group(leds, 1));
  }
  p.subPages.push_back(r868);
  return p;
}

PaneDesc systemEvents() {
  std::vector<ColumnDesc> cols = {RO("_ID", 40), RO("_Nome", 260)};
  // How the event is reported to each phone: the call type texts.
  for (int i = 1; i <= 8; ++i) cols.push_back(CH(name("_Tel", i), names(lists::callTypes), 85));
  cols.push_back(C("_SpareBol", 70));
  cols.push_back(C("_SpareStr", 100));
  cols.push_back(C("_SpareInt", 70));
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "EVENTI DI SISTEMA")};
  p.blocks.push_back(grid({"DBGridEventiSistema", Ds::Eventi_Sistema, cols}));
  return p;
}

PaneDesc contactId() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "ADEMCO")};
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 130), C("_PrefixPSTN", 100),
                                    C("_PrefixGSM", 100), C("_Tel", 130)};
    addRun(cols, "_IDImp", 1, 8, 70);
    cols.push_back(C("_FPT_Enable", 50));
    cols.push_back(CH("_FPT_Cod",
                      fixed({QStringLiteral("CONTACT ID"), QStringLiteral("ADEMCO(4+2)"),
                             QStringLiteral("SIA FSK")}),
                      110));
    PaneDesc sub{QT_TRANSLATE_NOOP("PageCaptions", "CODICI IMPIANTO\\TEL"),
                 {grid({"DBGridContactID", Ds::ContactID, cols})}};
    GroupDesc codes{QT_TRANSLATE_NOOP("PageCaptions", "CODICI IMPIANTO"), {}, 4};
    // `_ContactID_IDImp1` .. `_ContactID_IDImp8` from the Velmora dataset, shown as a group of
    // their own below the grid.
    for (int i = 1; i <= 8; ++i)
      codes.controls.push_back(F(Ds::Velmora, name("_ContactID_IDImp", i)));
    sub.blocks.push_back(group(codes, 1));
    p.subPages.push_back(sub);
  }
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40), RO("_Nome", 260)};
    addRun(cols, "_Tel", 1, 8, 55);
    // The code is chosen from numberItems(100, 999).
    cols.push_back(CH("_CodiceIDC", numbers(100, 999), 80));
    p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "EVENTI CID"),
                          {grid({"DBGridContactIDEventi", Ds::ContactID_Eventi, cols})}});
  }
  {
    PaneDesc sub{QT_TRANSLATE_NOOP("PageCaptions", "CODICI 4+2")};
    // Three grids over three datasets, each with hex byte choices built once from
    // lists::hexByteTexts.
    sub.blocks.push_back(grid(
        titled({"DBGridFPTIngressi",
                Ds::Ingressi,
                {RO("_ID", 40), RO("_Nome", 130), CH("_FPT_AllZona", hexBytes(), 90),
                 CH("_FPT_RipAllZona", hexBytes(), 90), CH("_FPT_CodEscZona", hexBytes(), 90)}},
               QT_TRANSLATE_NOOP("PageCaptions", "CODICI ZONE"))));
    sub.blocks.push_back(
        grid(titled({"DBGridFPTUtenti",
                     Ds::Utenti,
                     {RO("_ID", 40), RO("_Nome", 130), CH("_FPT_Ins", hexBytes(), 90),
                      CH("_FPT_Dis", hexBytes(), 90)}},
                    QT_TRANSLATE_NOOP("PageCaptions", "CODICI UTENTI"))));
    sub.blocks.push_back(grid(titled(
        {"DBGridFPT", Ds::FPT, {RO("_ID", 40), RO("_Nome", 190), CH("_Code", hexBytes(), 70)}},
        QT_TRANSLATE_NOOP("PageCaptions", "CODICI EVENTI"))));
    p.subPages.push_back(sub);
  }
  const Ds pv = Ds::ParVari;
  PaneDesc par{
      QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI"),
      {group({QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI CONTACT ID"),
              {FC(pv, "_IDC_AmpImpulso", numbers(0, 3)),
               FC(pv, "_IDC_NumTentativi", numbers(0, 10)), F(pv, "_IDC_Attesa_Risposta")}})}};
  // Of all the sub-pages in these descriptions, only this one is flagged hidden; the flag is set
  // here, whatever the model.
  par.hidden = true;
  p.subPages.push_back(par);
  p.subPages.push_back({QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI DI SISTEMA"),
                        {group({QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI DI SISTEMA"),
                                {F(pv, "_IDC_RipristinoZone"), F(pv, "_IDC_RitardoRipristino")},
                                1,
                                "GroupParametriSistemaCID"})}});
  return p;
}

PaneDesc timers() {
  // Six grids: the days of the week, the bands of the day chosen (switching time and the
  // holidays that suspend each band), the holiday dates, and what the band chosen switches
  // (users, areas, outputs). Each is titled so the page reads at a glance; the three of the
  // band sit under the band title, side by side.
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "TIMERS")};
  {
    GridDesc days =
        titled({"DBGridTimeDay", Ds::Time_Day, {RO("_ID", 40), RO("_Nome", 110), C("_Spare", 60)}},
               QT_TRANSLATE_NOOP("PageCaptions", "GIORNI"));
    days.stretch = 0; // the bands beside it take the width
    p.blocks.push_back(grid(days, 0));
  }
  {
    std::vector<ColumnDesc> cols = {RO("_ID", 40), C("_Nome", 110), C("_Ora", 70)};
    addRun(cols, "_DataEscusione", 1, 8, 70);
    p.blocks.push_back(grid(titled({"DBGridTimeTimers", Ds::Time_Timers, cols},
                                   QT_TRANSLATE_NOOP("PageCaptions", "FASCE ORARIE DEL GIORNO")),
                            0));
  }
  p.blocks.push_back(grid(
      titled({"DBGridEsclusioneData",
              Ds::Time_Esclusione_Data,
              {RO("_ID", 40), C("_Nome", 110), C("_Data", 100), C("_Data1", 80), C("_Data2", 80)}},
             QT_TRANSLATE_NOOP("PageCaptions", "FESTIVI")),
      1));
  p.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "PREAVVISO"),
                            {FC(Ds::Velmora, "_Timer_TempoPreavviso", numbers(0, 5))}},
                           1));
  // The three grids of the band share these columns and differ only in the dataset, the `_OnOff`
  // list and the caption.
  auto band = [](const char* gridName, Ds t, const model::ValueList& (*list)(),
                 const char* caption) {
    return titled({gridName,
                   t,
                   {RO("_ID", 40), RO("_Nome", 85), C("_Enable", 60),
                    CH("_OnOff", names(list), 125), C("_Spare", 60)}},
                  caption);
  };
  // The band area, titled by the days selected in the day grid.
  p.blocks.push_back(special("TitoloBanda", 2));
  p.blocks.push_back(grid(band("DBGridTimeUtenti", Ds::Time_Utenti, lists::enableChoices,
                               QT_TRANSLATE_NOOP("PageCaptions", "UTENTI DELLA FASCIA")),
                          3));
  p.blocks.push_back(grid(band("DBGridTimeParziali", Ds::Time_Parziali, lists::activationChoices,
                               QT_TRANSLATE_NOOP("PageCaptions", "AREE DELLA FASCIA")),
                          3));
  p.blocks.push_back(grid(band("DBGridTimeUscite", Ds::Time_Uscite, lists::activationChoices,
                               QT_TRANSLATE_NOOP("PageCaptions", "USCITE DELLA FASCIA")),
                          3));
  return p;
}

PaneDesc armingBlock() {
  const Ds pv = Ds::ParVari;
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "BLOCCO INSERIMENTO")};
  // Nine ParVari fields, all plain controls.
  p.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "BLOCCO INSERIMENTO"),
             {F(pv, "_BLKNO220"), F(pv, "_BLKbatteria"), F(pv, "_BLKGSM"), F(pv, "_BLKTamper"),
              F(pv, "_BLKTamperLinea"), F(pv, "_BLKTamperPeriferica"), F(pv, "_BLKPSTN"),
              F(pv, "_BLKGuastoInterconnessione"), F(pv, "_BLKNORadioActiv")},
             2}));
  return p;
}

PaneDesc pstn() {
  const Ds m = Ds::Velmora;
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "PSTN")};
  p.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "MANCANZA LINEA PSTN TEST"),
             {F(m, "_PSTN_LineControl"), F(m, "_PSTN_DialtoneControl"), F(m, "_PSTN_Notify")}},
            0));
  p.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "RING-BACK"),
             {F(m, "_PSTN_CtrlRingB"), FC(m, "_PSTN_PauseRingB", names(lists::ringBackPauses))}},
            0));
  p.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "Salto segreteria"),
                            {FC(m, "_PSTN_SkypSegretery", numbers(0, 10))}},
                           1));
  p.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "CHIAMATA"),
       {FC(m, "_PSTN_AmpDTMF", numbers(0, 1)), FC(m, "_PSTN_CallDelay", names(lists::callDelays))}},
      1));
  return p;
}

PaneDesc network() {
  const Ds m = Ds::Velmora;
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "PARAMETRI DI RETE")};
  p.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "ADDRESS"),
                            {F(m, "_Net_LocalIPAddress"), F(m, "_Net_LocalSubAddress"),
                             F(m, "_Net_LocalGwAddress"), F(m, "_Net_DNS1"), F(m, "_Net_DNS2"),
                             F(m, "_Net_DHCP"), F(m, "_NomeSistema"), F(m, "_ConnectSW")}},
                           0));
  p.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "GPRS"),
       {F(m, "_Net_GPRS_Enable"), F(m, "_Net_GPRS_APN"), F(m, "_Net_GPRS_UserName"),
        F(m, "_Net_GPRS_PSW"), F(m, "_Net_GPRS_RemoteAddress1"), F(m, "_Net_GPRS_RemotePort1"),
        FC(m, "_Net_GPRS_IP1Proto", fixed({QStringLiteral("TCP"), QStringLiteral("UDP")}), true),
        F(m, "_Net_GPRS_RemoteAddress2"), F(m, "_Net_GPRS_RemotePort2"),
        FC(m, "_Net_GPRS_IP2Proto", fixed({QStringLiteral("TCP"), QStringLiteral("UDP")}), true),
        F(m, "_Net_GPRS_SMS"), FC(m, "_Net_GPRS_Session_Timeout", numbers(20, 60)),
        FC(m, "_Net_GPRS_SetNetwork",
           fixed({QStringLiteral("AUTO"), QStringLiteral("2G"), QStringLiteral("3G")}))},
       2},
      0));
  p.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "VIGILANZA"),
                            {F(m, "_Net_GPRS_MonitorAddress"), F(m, "_Net_GPRS_MonitorPort"),
                             F(m, "_Net_GPRS_Monitor_Timeout"), F(m, "_Net_GPRS_Monitor_ID"),
                             FC(m, "_Net_ADEMCO_Codifica",
                                fixed({QStringLiteral("IT GPRS RX"), QStringLiteral("DC 09 CID"),
                                       QStringLiteral("DC 09 SIA")}),
                                true)}},
                           1));
  p.blocks.push_back(
      group({QT_TRANSLATE_NOOP("PageCaptions", "NOTIFICHE"),
             {F(m, "_NET_Notify_Ins"), F(m, "_Net_Notify_Utenti"), F(m, "_Net_Notify_Allarmi")}},
            1));
  GroupDesc cloud{QT_TRANSLATE_NOOP("PageCaptions", "CLOUD MANAGEMENT"),
                  {F(m, "_Net_Cloud_Enable"), F(m, "_Net_CloudName"), F(m, "_Net_URL1"),
                   F(m, "_Net_URL2"), F(m, "_Net_URL3"), F(m, "_Net_Token"), F(m, "_Net_UserName"),
                   F(m, "_Net_PSW"), F(m, "_Net_IDCode")},
                  2};
  // Only this group on the page is flagged hidden; the special block after it, in the same row, is
  // not.
  cloud.hidden = true;
  p.blocks.push_back(group(cloud, 2));
  p.blocks.push_back(special("CloudEndpoint", 2));
  return p;
}

PaneDesc vocabulary() {
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "EDITA VOCABOLI")};
  // This is the Messaggi table that messages() rebuilds its word list from, so words edited here
  // change the message columns on the other pages.
  p.blocks.push_back(
      grid({"DBGridMessaggi",
            Ds::Messaggi,
            {RO("_ID", 40), RO("_Nome", 120), C("_Messaggio", 330), C("_Enable", 60)}}));
  return p;
}

PaneDesc priorities() {
  const Ds m = Ds::Velmora;
  // One list is shared by the voice and Contact ID controls; the four vector priorities choose
  // from numberItems(0, 4).
  const ItemsFn routes = names(lists::vectorPriorities);
  PaneDesc p{QT_TRANSLATE_NOOP("PageCaptions", "PRIORITA' VETTORI")};
  GroupDesc vectors{QT_TRANSLATE_NOOP("PageCaptions", "PRIORITA' VETTORI"), {}, 2};
  for (int i = 1; i <= 4; ++i)
    vectors.controls.push_back(FC(m, name("_Net_Priority", i), numbers(0, 4)));
  p.blocks.push_back(group(vectors, 0));
  p.blocks.push_back(group(
      {QT_TRANSLATE_NOOP("PageCaptions", "Priorita voce"), {FC(m, "_PSTN_VoicePriority", routes)}},
      1));
  p.blocks.push_back(group({QT_TRANSLATE_NOOP("PageCaptions", "Priorita' CONTACT ID"),
                            {FC(m, "_PSTN_ContactIdPriority", routes)}},
                           1));
  return p;
}

} // namespace

// A null caption gives an empty string. Otherwise the key is translated in "PageCaptions", the
// context under which every caption here is marked.
QString shownCaption(const char* caption) {
  return caption ? QCoreApplication::translate("PageCaptions", caption) : QString();
}

const std::vector<PageDesc>& pageDescriptions() {
  // Built on the first call through a function-local static, so every page builder runs once per
  // run. Page numbers run from 0 to 18 but skip 13 and 15, giving 17 pages.
  static const std::vector<PageDesc> pages = {
      {0, users()},        {1, inputs()},       {2, outputs()},    {3, peripherals()},
      {4, phones()},       {5, parameters()},   {6, areas()},      {7, groups()},
      {8, wireless()},     {9, systemEvents()}, {10, contactId()}, {11, timers()},
      {12, armingBlock()}, {14, pstn()},        {16, network()},   {17, vocabulary()},
      {18, priorities()},
  };
  return pages;
}

} // namespace velmora::report
