/*
 * Applies a panel model's view profile to the main window's element registry in three steps: each
 * profile row puts its element into the state listed for that model, then a fixed list of width
 * rules copies a comparable column's width onto each shown column it names, and last the
 * vocabulary grid's word column gets a title by model. The width rules are built on first use and
 * kept for the life of the process.
 */
#include "view_profile.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include <vector>

namespace velmora::gui::editor {

namespace {

// A column shown again takes the width of a comparable column.
struct WidthRule {
  QString column, like;
};

const std::vector<WidthRule>& widthRules() {
  // A function-local static initialised by a lambda, so the list is built once, on the first call,
  // and every later call returns the same vector.
  static const std::vector<WidthRule> rules = [] {
    std::vector<WidthRule> r;
    r.push_back({columnElement(kGridIngressiFunzioni, "_AttSirIngresso"),
                 columnElement(kGridIngressiFunzioni, "_TipoIngresso")});
    r.push_back({columnElement(kGridIngressiFunzioni, "_AutoEx"),
                 columnElement(kGridIngressiFunzioni, "_BloccoEx")});
    // Each of the columns _Pz5 to _Pz8 gets two rules: in the Utenti grid it takes the width of
    // Utenti's _Pz4, and in the IngressiOnOff grid it takes the width of Utenti's _Pz2.
    for (const char* f : {"_Pz5", "_Pz6", "_Pz7", "_Pz8"}) {
      r.push_back({columnElement(kGridUtenti, f), columnElement(kGridUtenti, "_Pz4")});
      r.push_back({columnElement(kGridIngressiOnOff, f), columnElement(kGridUtenti, "_Pz2")});
    }
    return r;
  }();
  return rules;
}

} // namespace

void applyViewProfile(ElementRegistry& registry, int model) {
  // Folding out-of-range models into 0 means row.states is only ever indexed with 0..7.
  if (model < 0 || model > 7) model = 0;
  for (const ProfileRow& row : viewProfile())
    registry.apply(QLatin1StringView(row.element), row.states[model]);

  for (const WidthRule& rule : widthRules()) {
    int column = 0, likeColumn = 0;
    QTableView* grid = registry.columnGrid(rule.column, &column);
    QTableView* likeGrid = registry.columnGrid(rule.like, &likeColumn);
    // A rule is skipped when either column is not found in the registry, or when its column is
    // hidden, so hidden columns keep the width they had.
    if (!grid || !likeGrid || grid->isColumnHidden(column)) continue;
    grid->setColumnWidth(column, likeGrid->columnWidth(likeColumn));
  }

  // The vocabulary grid's word column is titled by family; model 0 leaves it as it was.
  int column = 0;
  if (QTableView* grid = registry.columnGrid(columnElement(kGridMessaggi, "_Messaggio"), &column);
      grid && grid->model() && model != 0) {
    // Models 1 to 3 get the label title and models 4 to 7 the vocabulary title.
    const QString title =
        model <= 3 ? QCoreApplication::translate("ViewProfile", "ETICHETTA")
                   : QCoreApplication::translate("ViewProfile",
                                                 "VOCABOLI (Primi 30 Messaggi Personalizzabili)");
    grid->model()->setHeaderData(column, Qt::Horizontal, title);
  }
}

} // namespace velmora::gui::editor
