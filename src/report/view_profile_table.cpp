/*
 * Builds the view profile once, on first use, as a static list of element names, each paired with
 * eight states, one per panel model, and answers lookups against it. Names are composed as
 * QStrings and kept as UTF-8 in a static byte-array store. The rows point into that store, so
 * their name pointers stay valid for the rest of the program. viewProfile hands out the whole
 * list, and profileState scans it in order and takes the first row whose name matches.
 */
#include "view_profile_table.h"

#include <QByteArray>

#include <vector>

namespace velmora::report {

// For grid "DBGridPhone" and field "_Tel" this gives "column:DBGridPhone._Tel", the form the
// column rows below are stored and looked up under.
QString columnElement(const char* grid, const char* field) {
  return QStringLiteral("column:%1.%2").arg(QLatin1StringView(grid), QLatin1StringView(field));
}

namespace {

using S = ElementState;
// Two-letter aliases keep each state array lined up as eight columns, one per model, so a model's
// column can be read down the table.
constexpr S Sh = S::Show, Hi = S::Hide, On = S::On, Of = S::Off, No = S::Unchanged;

// State patterns shared by several rows, models 0..7.
constexpr std::array<S, 8> kAll = {Sh, Sh, Sh, Sh, Sh, Sh, Sh, Sh};
constexpr std::array<S, 8> kNone = {Hi, Hi, Hi, Hi, Hi, Hi, Hi, Hi};
constexpr std::array<S, 8> kNot7 = {Sh, Sh, Sh, Sh, Sh, Sh, Sh, Hi};
constexpr std::array<S, 8> kNot0 = {Hi, Sh, Sh, Sh, Sh, Sh, Sh, Sh};
constexpr std::array<S, 8> kPstn = {Hi, Sh, Sh, Sh, Sh, Sh, Sh, Hi};
constexpr std::array<S, 8> kRuska = {Sh, Hi, Hi, Hi, Sh, Sh, Sh, Sh};      // not TALVI
constexpr std::array<S, 8> kRuskaKeep0 = {No, Hi, Hi, Hi, Sh, Sh, Sh, Sh}; // not TALVI, 0 as was
constexpr std::array<S, 8> kEightAreas = {Sh, Hi, Hi, Sh, Hi, Hi, Sh, Sh}; // 8-area models
constexpr std::array<S, 8> kEightAreasKeep0 = {No, Hi, Hi, Sh, Hi, Hi, Sh, Sh};
constexpr std::array<S, 8> kVivaVoce = {Sh, Hi, Hi, Hi, Sh, Sh, Sh, Hi};

const std::vector<ProfileRow>& rows() {
  // The lambda runs only on the first call, and every later call returns the same vector.
  static const std::vector<ProfileRow> table = [] {
    std::vector<ProfileRow> t;
    static std::vector<QByteArray> names; // keeps composed names alive
    // Each name is copied into the static store first, and the row takes the store's bytes, not
    // the temporary QString's.
    auto add = [&t](const QString& name, std::array<S, 8> states) {
      names.push_back(name.toUtf8());
      t.push_back({names.back().constData(), states});
    };
    // Reserving 128 names keeps the store from reallocating while the 70 rows below are added.
    names.reserve(128);
    auto column = [&add](const char* grid, const char* field, std::array<S, 8> states) {
      add(columnElement(grid, field), states);
    };
    add(QStringLiteral("tab:433Mhz"), kNot7);  // status page
    add(QStringLiteral("tab:433 Mhz"), kNot7); // radio page
    add(QStringLiteral("tab:PRIORITA' VETTORI"), kNot7);
    add(QStringLiteral("tab:PSTN"), kPstn);
    add(QStringLiteral("tab:EVENTI CID"), kNot0);
    add(QStringLiteral("tab:Parametri"), kAll); // phones page
    add(QStringLiteral("group:ADDRESS"), kAll);
    add(QStringLiteral("group:VIVA VOCE"), kVivaVoce);
    column(kGridContactID, "_PrefixPSTN", kNot7);
    column(kGridContactID, "_PrefixGSM", kNot7);
    for (const char* f : {"_Tel2", "_Tel3", "_Tel4", "_Tel5", "_Tel6", "_Tel7", "_Tel8"})
      column(kGridContactIDEventi, f, kNone);
    column(kGridPhone, "_PrefixPSTN", kNot7);
    column(kGridPhone, "_PrefixGSM", kNot7);
    // Only model 0 is told to show this column; every other model leaves it as it already was.
    column(kGridPhone, "_Tel", {Sh, No, No, No, No, No, No, No});
    column(kGridPhone, "_ConfermaRisposta", kRuska);
    column(kGridPhone, "_AccessoDiretto", kRuska);
    column(kGridPhone, "_ResetAutomatico", {No, Sh, Sh, Sh, Sh, Sh, Sh, Sh});
    column(kGridPhone, "_TelProg", kRuskaKeep0);
    add(QStringLiteral("group:CODICE RESET CHIAMATE"), kRuskaKeep0);
    column(kGridIngressiFunzioni, "_AttSirIngresso", {Sh, Hi, Sh, Sh, Sh, Sh, Sh, Sh});
    column(kGridIngressiFunzioni, "_AutoEx", kNot0);
    add(QStringLiteral("widget:PanelCablaggio"), kNot0); // inputs wiring pictures
    add(QStringLiteral("widget:SplitterCablaggio"), kNot0);
    for (const char* f : {"_Pz5", "_Pz6", "_Pz7", "_Pz8"}) column(kGridUtenti, f, kEightAreas);
    for (const char* f : {"_Pz5", "_Pz6", "_Pz7", "_Pz8"})
      column(kGridIngressiOnOff, f, kEightAreas);
    // This gives eight names, "check:_Sqk_Local_Pz5" to "_Pz8" and then the same four for
    // "Remote".
    for (const char* where : {"Local", "Remote"})
      for (int area = 5; area <= 8; ++area)
        add(QStringLiteral("check:_Sqk_%1_Pz%2").arg(QLatin1StringView(where)).arg(area),
            kEightAreas);
    for (int group = 1; group <= 4; ++group) // area groups of the 868 MHz "PARZIALI" box
      add(QStringLiteral("widget:GroupParziali868_%1").arg(group), kEightAreas);
    // Accounts 5 to 8 each add an edit and its label, both with model 0 left unchanged.
    for (int account = 5; account <= 8; ++account) {
      add(QStringLiteral("edit:_ContactID_IDImp%1").arg(account), kEightAreasKeep0);
      add(QStringLiteral("label:_ContactID_IDImp%1").arg(account), kEightAreasKeep0);
    }
    // These rows use On and Off, not Show and Hide, so they set whether the element is enabled.
    add(QStringLiteral("check:_AccettaChiamate"), {On, Of, Of, Of, Of, Of, Of, Of});
    add(QStringLiteral("check:_SquilloPassante"), {On, Of, Of, Of, Of, Of, Of, Of});
    add(QStringLiteral("check:_VivaVoce"), {On, No, No, No, No, No, No, No});
    add(QStringLiteral("group:MANCANZA LINEA PSTN TEST"), kPstn);
    add(QStringLiteral("check:_VisualizzaZone"), {On, On, On, On, On, On, On, On});
    add(QStringLiteral("check:_IDC_RitardoRipristino"), {Of, On, On, On, On, On, On, On});
    add(QStringLiteral("group:Priorita voce"), kNone);
    add(QStringLiteral("group:Priorita' CONTACT ID"), kNone);
    add(QStringLiteral("group:Salto segreteria"), kRuska);
    add(QStringLiteral("widget:GroupParametriSistemaCID"), kAll);
    add(QStringLiteral("group:LUNGHEZZA CODICI"), kNot0);
    add(QStringLiteral("group:SQUILLI ALLA RISPOSTA"), kRuskaKeep0);
    add(QStringLiteral("group:RITARDO TRA EVENTI"), kRuskaKeep0);
    return t;
  }();
  return table;
}

} // namespace

std::span<const ProfileRow> viewProfile() {
  return rows();
}

ElementState profileState(QStringView element, int model) {
  // An out-of-range model such as -1 or 8 reads column 0, so the index always stays within the
  // eight states.
  if (model < 0 || model > 7) model = 0;
  // Rows are compared in table order, so if two rows named the same element, the earlier one would
  // win.
  for (const ProfileRow& row : rows())
    if (element == QLatin1StringView(row.element)) return row.states[model];
  // An element with no row is left as the window already has it.
  return ElementState::Unchanged;
}

} // namespace velmora::report
