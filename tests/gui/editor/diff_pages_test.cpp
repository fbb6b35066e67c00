// The difference list names pages as the main window does: the page of each field is the first
// page that shows it, and the page names are the window's tab captions.
#include "window_rig.h"

#include "gui/editor/page_descriptions.h"
#include "model/schema_data.h"
#include "programming/config_diff.h"

#include <gtest/gtest.h>

#include <map>

using namespace velmora;
using namespace velmora::gui::editor;
using model::Ds;

namespace {

// Records, per (table, field) and per table, the page index that first shows it; emplace keeps the
// first insertion, so "first" holds only when pages are walked in ascending index order.
struct Shown {
  std::map<std::pair<int, int>, int> field; // (table, field) -> first page
  std::map<int, int> table;                 // table -> first page
  void add(int page, Ds table, const char* name) {
    const int f = engine::findField(model::datasetDef(table), QString::fromLatin1(name));
    // A column naming a field the schema lacks (findField below zero) places nothing, not even its
    // table.
    if (f < 0) return;
    field.emplace(std::pair{int(table), f}, page);
    this->table.emplace(int(table), page);
  }
  void grid(int page, const GridDesc& g) {
    for (const ColumnDesc& c : g.columns) {
      add(page, g.table, c.field);
      if (c.indexField) add(page, g.table, c.indexField);
    }
  }
  // Walks a page's own blocks, then its sub-pages recursively under the same page index, then the
  // blocks below; link blocks add both their candidate and link grids, and group controls add
  // fields of their own table.
  void pane(int page, const PaneDesc& p) {
    auto blocks = [&](const std::vector<BlockDesc>& list) {
      for (const BlockDesc& b : list) {
        if (const auto* g = std::get_if<GridDesc>(&b.content)) grid(page, *g);
        if (const auto* l = std::get_if<LinkDesc>(&b.content)) {
          grid(page, l->candidates);
          grid(page, l->links);
        }
        if (const auto* box = std::get_if<GroupDesc>(&b.content))
          for (const ControlDesc& c : box->controls) add(page, c.table, c.field);
      }
    };
    blocks(p.blocks);
    for (const PaneDesc& sub : p.subPages) pane(page, sub);
    blocks(p.below);
  }
};

} // namespace

TEST(DifferencePages, EachFieldIsPlacedOnTheFirstPageThatShowsIt) {
  std::vector<PageDesc> pages = pageDescriptions();
  // The sort is what makes emplace keep the lowest page index for a field shown on several pages.
  std::sort(pages.begin(), pages.end(), [](auto& a, auto& b) { return a.index < b.index; });
  Shown shown;
  for (const PageDesc& p : pages) shown.pane(p.index, p.pane);
  QStringList wrong;
  for (const auto& [key, page] : shown.field) {
    const Ds t = Ds(key.first);
    const int placed = programming::pageOfField(t, key.second);
    // Mismatches are gathered as brace entries with the dataset name minus its first six
    // characters, so every wrong field is listed in one failure.
    if (placed != page)
      wrong << QStringLiteral("{Ds::%1, \"%2\", %3}, (placed on %4)")
                   .arg(QString::fromLatin1(model::datasetDef(t).name).mid(6),
                        QString::fromLatin1(model::datasetDef(t).fields[key.second].name))
                   .arg(page)
                   .arg(placed);
  }
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
  // A field no page shows goes with the first page of its table.
  for (const auto& [table, page] : shown.table) {
    const engine::DatasetDef& def = model::datasetDef(Ds(table));
    for (int f = 0; f < def.fieldCount; ++f) {
      // Fields no page shows must fall to their table's first page; Ds::Velmora and Ds::ParVari
      // are exempt from this rule.
      if (shown.field.count({table, f}) || table == int(Ds::Velmora) || table == int(Ds::ParVari))
        continue;
      EXPECT_EQ(programming::pageOfField(Ds(table), f), page)
          << def.name << "." << def.fields[f].name;
    }
  }
}

TEST(DifferencePages, PageNamesAreTheWindowsTabCaptions) {
  test::WindowRig rig;
  auto* tabs = rig.w->findChild<QTabWidget*>(QStringLiteral("PageControl"));
  ASSERT_NE(tabs, nullptr);
  // Checking the count first makes an extra or missing tab fail here rather than as shifted
  // captions.
  ASSERT_EQ(tabs->count(), programming::kMainPageCount);
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_EQ(tabs->tabText(i), programming::mainPageName(i)) << "page " << i;
}
