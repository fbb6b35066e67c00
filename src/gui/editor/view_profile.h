// The view profile: which main-window elements each panel model shows, hides, enables or
// disables. Applied to the main window's element registry when an installation is opened.
#pragma once

#include "element_registry.h"

#include <QString>

#include <array>
#include <span>

namespace velmora::gui::editor {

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
  const char* element; // registry name
  // States for models 0..7; 0 is "no model recognised".
  std::array<ElementState, 8> states;
};

// Every row of the profile, in table order.
std::span<const ProfileRow> viewProfile();

// Applies the profile of `model` (0..7; anything else counts as 0) to `registry`, including
// the widths of columns shown again and the title of the vocabulary grid's word column.
void applyViewProfile(ElementRegistry& registry, int model);

} // namespace velmora::gui::editor
