// The view profile as data: which main-window elements each panel model shows, hides, enables
// or disables, by element name. The main window applies it to its widgets; the report leaves
// out what a model hides.
#pragma once

#include <QString>

#include <array>
#include <span>

namespace velmora::report {

enum class ElementState { Show, Hide, On, Off, Unchanged };

// Grid object names that profile rows refer to (the pages create the grids with these names).
inline constexpr char kGridUtenti[] = "DBGridUtenti";                     // users grid
inline constexpr char kGridIngressiFunzioni[] = "DBGridIngressiFunzioni"; // inputs function grid
inline constexpr char kGridIngressiOnOff[] = "DBGridIngressiOnOff";       // inputs on/off grid
inline constexpr char kGridPhone[] = "DBGridPhone";                       // phone book grid
inline constexpr char kGridContactID[] = "DBGridContactID";               // Contact-ID phones grid
inline constexpr char kGridContactIDEventi[] = "DBGridContactIDEventi";   // Contact-ID events grid
inline constexpr char kGridMessaggi[] = "DBGridMessaggi";                 // vocabulary grid

// The element name of a grid column: "column:<grid>.<field>".
QString columnElement(const char* grid, const char* field);

struct ProfileRow {
  const char* element; // element name ("tab:PSTN", "column:DBGridUtenti._Pz5", ...)
  // States for models 0..7; 0 is "no model recognised".
  std::array<ElementState, 8> states;
};

// Every row of the profile, in table order.
std::span<const ProfileRow> viewProfile();

// The state the profile of `model` (0..7; anything else counts as 0) gives `element`:
// Unchanged when no row names it.
ElementState profileState(QStringView element, int model);

} // namespace velmora::report
