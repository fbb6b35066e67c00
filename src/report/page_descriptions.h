// The pages of the main window described as data: sub-pages, grids with their columns,
// single-field controls and group boxes. The page builder makes the widgets from these.
// Captions are kept as their source texts (marked for translation in the "PageCaptions"
// context); shownCaption() gives the text to show.
#pragma once

#include "model/fields.h"

#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace velmora::model {
class DataModule;
}

namespace velmora::report {

// The items of a drop-down, asked for when it opens (lists may depend on the model).
using ItemsFn = std::function<QStringList(model::DataModule&)>;

struct ColumnDesc {
  const char* field;
  int width = 0; // designed width; 0: from the field's type and size
  bool readOnly = false;
  ItemsFn items; // a drop-down column
  bool byPosition = false;
  int firstValue = 0;
  const char* indexField = nullptr; // receives the position of the chosen item
  int area = 0; // an area cell (1..8): editable only on models with that many areas
};

struct GridDesc {
  const char* name; // object name, also the registry's grid name
  model::Ds table;
  std::vector<ColumnDesc> columns;
  const char* filter = nullptr; // rows shown; set on the table when the sub-page is shown
  int minHeight = 0;
  // The title over the grid (a group box round it), where the page holds several grids that
  // would otherwise look alike; nullptr: none.
  const char* caption = nullptr;
  // Its share of the row's spare width; 0: no more than it needs (a narrow grid beside a wide
  // one).
  int stretch = 1;
};

enum class ControlKind { Auto, Check, Choice, Radio, Text, Number, Date, Time };

struct ControlDesc {
  model::Ds table;
  const char* field;
  ControlKind kind = ControlKind::Auto;
  ItemsFn items;
  bool byPosition = false;
  int firstValue = 0;
};

struct GroupDesc {
  const char* caption;
  std::vector<ControlDesc> controls;
  int columns = 1;                  // controls are laid out in this many columns
  const char* objectName = nullptr; // registered as "widget:<objectName>" when given
  bool hidden = false;
  // The box is titled by the current row of its controls' table: `_Nome`, two blanks, `_ID`.
  bool titledByRow = false;
};

// A link page block: a candidate grid, "Aggiungi" / "Remove", and the linked grid.
struct LinkDesc {
  const char* caption; // group box caption; nullptr: no box
  GridDesc candidates;
  GridDesc links;
};

// A plain widget the builder knows by name (the wiring picture panel, the clock label).
struct SpecialDesc {
  const char* kind;
};

struct BlockDesc {
  std::variant<GridDesc, GroupDesc, LinkDesc, SpecialDesc> content;
  int row = 0; // blocks of one row stand side by side; rows are stacked
};

struct PaneDesc {
  const char* caption; // sub-page caption (unused for a page)
  std::vector<BlockDesc> blocks;
  std::vector<PaneDesc> subPages; // shown in a page control under the blocks
  std::vector<BlockDesc> below;   // blocks under the sub-pages
  bool hidden = false;            // tab hidden at start-up
};

struct PageDesc {
  int index;
  PaneDesc pane;
};

// Every page the builder fills (all but 13 and 15).
const std::vector<PageDesc>& pageDescriptions();

// The captions above (of sub-pages, grids, boxes) are the source texts: element names of the
// view profile and object names are made from them, so they never change with the language.
// This is a caption as a person reads it, in the current language ("" for none).
QString shownCaption(const char* caption);

// The Italian caption of a field (captions.h), for code that describes controls.
QStringList numberItems(int lo, int hi);

} // namespace velmora::report
