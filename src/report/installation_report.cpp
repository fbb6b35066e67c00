/*
 * Builds the installation report as a ReportDocument from the installation's data, then paints it
 * on a paged device or into a PDF file. installationReport selects the panel model, and a Builder
 * writes the cover first. Next it writes either every page as the page descriptions lay it out,
 * with its grids and boxes, or only the fields that differ from a new installation of the same
 * model. An optional event log with a daily chart comes last. Sub-pages, boxes, grid columns and
 * controls are checked against the model's profile, so what the profile hides stays out, and
 * access codes are masked unless the options ask for them.
 */
#include "installation_report.h"

#include "captions.h"
#include "page_descriptions.h"
#include "view_profile_table.h"

#include "engine/filter.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "model/schema_data.h"
#include "model/valuelists.h"
#include "programming/config_diff.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPdfWriter>

#include <array>
#include <map>

namespace velmora::report {

namespace {

using model::DataModule;
using model::Ds;
namespace fm = model::f::Velmora;

// The words of a flag, in the current language.
QString yesText() {
  // Translated on each call, so flag words follow the language in use when the report is built.
  return QCoreApplication::translate("InstallationReport", "Sì");
}
QString noText() {
  return QCoreApplication::translate("InstallationReport", "No");
}

// The codes a report prints as "••••" unless asked for them.
bool isCode(Ds table, QStringView field) {
  // Only these fields count as codes. In every other table nothing is masked.
  if (table == Ds::Utenti) return field == u"_Codice";
  if (table == Ds::Velmora)
    return field == u"_PswInstallatore" || field == u"_PswTeleGestione" || field == u"_PswReset";
  return false;
}

// Whether the profile of `model` lets an element be seen; `hiddenAtStart` for elements the
// window hides until the profile shows them.
bool shown(const QString& element, int model, bool hiddenAtStart = false) {
  // An element the profile neither shows nor hides keeps its default: it is seen, unless the
  // window starts with it hidden.
  switch (profileState(element, model)) {
  case ElementState::Hide:
    return false;
  case ElementState::Show:
    return true;
  default:
    return !hiddenAtStart;
  }
}

// How the cells of one field are worded: value-list texts for numbers that stand for an item,
// Sì/No for flags, codes hidden unless asked for.
struct Wording {
  // wording() fills these for a grid column or a box control. The defaults (an integer, no items,
  // not a code) are what changedOnly keeps for a field that no page describes.
  engine::FieldType type = engine::FieldType::Integer;
  QStringList items; // byPosition only
  // The stored number that stands for items[0]: with firstValue 1, a stored 3 picks items[2].
  int firstValue = 0;
  bool byPosition = false;
  bool listed = false; // a drop-down's value: a value-list item, shown in the current language
  bool code = false;

  // Boolean fields read Sì or No before the null check, so a null or non-bool value in a flag
  // prints No rather than a blank.
  QString text(const engine::Value& v, bool withCodes) const {
    if (type == engine::FieldType::Boolean)
      return std::holds_alternative<bool>(v) && std::get<bool>(v) ? yesText() : noText();
    if (engine::isNull(v)) return QString();
    // A number outside the item list, such as 7 against three items, is not an error: it falls
    // through and prints as the plain number.
    if (byPosition && std::holds_alternative<qint32>(v)) {
      const int pos = std::get<qint32>(v) - firstValue;
      if (pos >= 0 && pos < items.size()) return model::shownItem(items[pos]);
    }
    // Dates and times for the eye, in the language's formats.
    if (const auto* d = std::get_if<QDate>(&v)) return dateText(*d);
    if (const auto* t = std::get_if<QTime>(&v)) return timeText(*t);
    if (const auto* dt = std::get_if<QDateTime>(&v))
      return type == engine::FieldType::Date ? dateText(dt->date()) : dateTimeText(*dt);
    QString s = engine::valueText(type, v);
    // An empty code stays empty, so a blank field does not look masked.
    if (code && !withCodes && !s.isEmpty()) return kHiddenCode;
    return listed ? model::shownItem(s) : s;
  }
  // The same wording for the JSON values of a difference list. Here a code is masked before any
  // other wording, whatever its value. Only strings of a listed field go through the value-list
  // texts; numbers pick an item only by position.
  QString text(const QJsonValue& v, bool withCodes) const {
    if (type == engine::FieldType::Boolean) return v.toBool() ? yesText() : noText();
    if (v.isNull() || v.isUndefined()) return QString();
    if (code && !withCodes) return kHiddenCode;
    if (v.isDouble()) {
      const int pos = v.toInt() - firstValue;
      if (byPosition && pos >= 0 && pos < items.size()) return model::shownItem(items[pos]);
    }
    const QString s = programming::differenceValueText(v, yesText(), noText());
    return listed && v.isString() ? model::shownItem(s) : s;
  }
};

// items(dm) runs once, here, so every row of a grid is worded with the list as it stood when the
// column was set up. Wording by position needs an items function; without one the value prints as
// it is.
Wording wording(DataModule& dm, Ds table, int field, const ItemsFn& items, bool byPosition,
                int firstValue) {
  const engine::DatasetDef& def = model::datasetDef(table);
  Wording w;
  w.type = def.fields[field].type;
  w.byPosition = byPosition && items;
  if (w.byPosition) w.items = items(dm);
  w.firstValue = firstValue;
  w.listed = bool(items);
  w.code = isCode(table, QString::fromLatin1(def.fields[field].name));
  return w;
}

class Builder {
public:
  // model_ is read once, at construction. It drives every profile check and the message-grid
  // header for the whole report.
  Builder(DataModule& dm, const ReportOptions& o, ReportDocument& doc)
      : dm_(dm), o_(o), doc_(doc), model_(model::getSystemType(dm)) {}

  void cover();
  void allPages();
  void changedOnly();
  void eventLog();

private:
  void pane(const PaneDesc& p, bool top);
  void blocks(const std::vector<BlockDesc>& list);
  void grid(const GridDesc& g, const QString& title);
  void group(const GroupDesc& g);
  // Every row of a table in the installation, parents' rows in order.
  std::vector<const engine::Row*> rowsOf(Ds table) const;
  // Empty when the master has no current row or the field is null, so the cover shows a blank
  // rather than failing.
  QString masterText(int field) const {
    const engine::Row* row = dm_.master().currentRow();
    if (!row) return QString();
    const engine::Value v = row->get(field);
    return engine::isNull(v)
               ? QString()
               : engine::valueText(model::datasetDef(Ds::Velmora).fields[field].type, v);
  }

  DataModule& dm_;
  const ReportOptions& o_;
  ReportDocument& doc_;
  int model_;
  QString subheading_; // of the sub-page being printed
};

void Builder::cover() {
  const QString customer = masterText(fm::NomeCliente);
  const QString number = masterText(fm::ID);
  // An empty customer name is replaced by a placeholder, so the footer never starts with an empty
  // name.
  doc_.footer = QCoreApplication::translate("InstallationReport", "%1 — Installazione N° %2")
                    .arg(customer.isEmpty() ? QCoreApplication::translate("InstallationReport",
                                                                          "(cliente senza nome)")
                                            : customer,
                         number);
  // The codes warning is set on the document only when codes are printed in clear.
  if (o_.withCodes) doc_.warning = codesWarning();
  doc_.title(reportTitle());
  doc_.paragraph(o_.changedOnly ? changedOnlyTitle()
                                : QCoreApplication::translate("InstallationReport",
                                                              "Programmazione completa"));
  ReportTable t;
  t.headers = {QCoreApplication::translate("InstallationReport", "Impianto"), QString()};
  t.repeatColumns = 0;
  auto row = [&t](const QString& k, const QString& v) { t.rows.push_back({k, v}); };
  row(QCoreApplication::translate("InstallationReport", "Cliente"), customer);
  row(QCoreApplication::translate("InstallationReport", "Indirizzo"),
      masterText(fm::IndirizzoCliente));
  row(QCoreApplication::translate("InstallationReport", "Telefono"),
      masterText(fm::TelTelegestione));
  row(QCoreApplication::translate("InstallationReport", "Modello"), masterText(fm::TipoCentrale));
  const QString unknown = QCoreApplication::translate("InstallationReport", "non rilevata");
  // Firmware and hardware come from the options, not from the data, and read "non rilevata" when
  // the caller passes none.
  row(QCoreApplication::translate("InstallationReport", "Versione firmware"),
      o_.firmware.isEmpty() ? unknown : o_.firmware);
  row(QCoreApplication::translate("InstallationReport", "Versione hardware"),
      o_.hardware.isEmpty() ? unknown : o_.hardware);
  row(QCoreApplication::translate("InstallationReport", "Installazione N°"), number);
  row(QCoreApplication::translate("InstallationReport", "Data"), dateText(o_.date));
  doc_.table(std::move(t));
  if (const QString note = masterText(fm::Nota); !note.isEmpty()) {
    doc_.subheading(QCoreApplication::translate("InstallationReport", "Note"));
    doc_.paragraph(note);
  }
  doc_.signatures(QCoreApplication::translate("InstallationReport", "Installatore"),
                  QCoreApplication::translate("InstallationReport", "Cliente"));
  // The break keeps the cover on a page of its own; whatever the report holds next starts on a new
  // page.
  doc_.pageBreak();
}

void Builder::allPages() {
  for (const PageDesc& p : pageDescriptions()) {
    doc_.heading(programming::shownPageName(p.index));
    // Cleared for each page, so a box on this page is never compared with the last sub-page
    // caption of the page before.
    subheading_.clear();
    pane(p.pane, true);
  }
}

void Builder::pane(const PaneDesc& p, bool top) {
  if (!top) {
    // The top pane is never checked against the profile and prints no subheading. A sub-page the
    // profile hides is dropped together with everything under it, its own sub-pages included.
    if (!shown(QStringLiteral("tab:") + QLatin1StringView(p.caption), model_, p.hidden)) return;
    subheading_ = shownCaption(p.caption);
    doc_.subheading(subheading_);
  }
  // Blocks come first, then the sub-pages in order, then the blocks below them. subheading_ keeps
  // the caption of the sub-page printed last, which group() compares with its box title.
  blocks(p.blocks);
  for (const PaneDesc& sub : p.subPages) pane(sub, false);
  blocks(p.below);
}

void Builder::blocks(const std::vector<BlockDesc>& list) {
  for (const BlockDesc& b : list) {
    // A link block prints as its grid of links, titled with the link block's own caption.
    if (const auto* g = std::get_if<GridDesc>(&b.content))
      grid(*g, shownCaption(g->caption));
    else if (const auto* gr = std::get_if<GroupDesc>(&b.content))
      group(*gr);
    else if (const auto* l = std::get_if<LinkDesc>(&b.content))
      grid(l->links, shownCaption(l->caption));
  }
}

void Builder::grid(const GridDesc& g, const QString& title) {
  const engine::DatasetDef& def = model::datasetDef(g.table);
  const int areas = model::capacities().areas;
  struct Column {
    int field;
    Wording words;
  };
  std::vector<Column> columns;
  ReportTable t;
  t.title = title;
  for (const ColumnDesc& c : g.columns) {
    const int field = engine::findField(def, QString::fromLatin1(c.field));
    if (field < 0) continue;
    if (!shown(columnElement(g.name, c.field), model_)) continue;
    // Columns for areas the model lacks are dropped: with 4 areas, a column for area 6 goes. When
    // the capacity reads 0, no column is dropped for its area.
    if (c.area > areas && areas > 0) continue; // areas the model does not have
    columns.push_back({field, wording(dm_, g.table, field, c.items, c.byPosition, c.firstValue)});
    QString caption = fieldCaption(QString::fromLatin1(c.field));
    // In the message grid's "_Messaggio" column the header depends on the model: models 1 to 3
    // read ETICHETTA, higher ones VOCABOLI, and model 0 keeps the caption from fieldCaption.
    if (qstrcmp(g.name, kGridMessaggi) == 0 && qstrcmp(c.field, "_Messaggio") == 0 && model_ != 0)
      caption = model_ <= 3 ? QCoreApplication::translate("InstallationReport", "ETICHETTA")
                            : QCoreApplication::translate("InstallationReport", "VOCABOLI");
    t.headers << caption;
  }
  // A grid with no column left prints nothing, not even its title.
  if (columns.empty()) return;
  // One column repeats when the described grid starts with "_ID". The check is made on the
  // description's first column, whether or not that column was kept.
  t.repeatColumns = qstrcmp(g.columns.front().field, "_ID") == 0 ? 1 : 0;
  auto cells = [&](const engine::Row& row) {
    QStringList out;
    out.reserve(qsizetype(columns.size()));
    for (const Column& c : columns) out << c.words.text(row.get(c.field), o_.withCodes);
    return out;
  };
  // Tables whose parent is the master, and the master itself, take the flat path further down.
  if (def.parent > int(Ds::Velmora)) {
    // A table nested in another one's rows (the zones of each area): the window shows those of
    // the chosen parent row, the report those of every one, after a column naming the parent.
    const Ds parent = Ds(def.parent);
    const engine::DatasetDef& parentDef = model::datasetDef(parent);
    // Parent rows are named by their "_Nome" field, else by the key field. With neither, the name
    // column stays blank.
    int parentName = engine::findField(parentDef, u"_Nome");
    if (parentName < 0) parentName = parentDef.keyField;
    // The extra column is headed by the name of the page that shows the parent's naming field.
    t.headers.prepend(programming::shownPageName(programming::pageOfField(parent, parentName)));
    t.repeatColumns += 1;
    // Rows come parent by parent: two parents with 3 and 2 child rows give 5 rows, the first 3 led
    // by the first parent's name.
    for (const engine::Row* p : rowsOf(parent)) {
      const QString name =
          parentName >= 0 ? engine::valueText(parentDef.fields[parentName].type, p->get(parentName))
                          : QString();
      const engine::RowSet& rows = p->child(def.parentField);
      for (size_t i = 0; i < rows.size(); ++i) {
        t.rows.push_back(cells(*rows.at(i)));
        t.rows.back().prepend(name);
      }
    }
    doc_.table(std::move(t));
    return;
  }
  // A cloned cursor walks the table, with the grid's filter when it has one. A null row ends the
  // walk early.
  const auto cursor = dm_[g.table].cloneCursor();
  if (g.filter) {
    cursor->setFilter(QString::fromLatin1(g.filter));
    cursor->setFiltered(true);
  }
  for (cursor->first(); !cursor->eof(); cursor->next()) {
    const engine::Row* row = cursor->currentRow();
    if (!row) break;
    t.rows.push_back(cells(*row));
  }
  doc_.table(std::move(t));
}

std::vector<const engine::Row*> Builder::rowsOf(Ds table) const {
  // The master table stands for the installation itself: only its current row counts, and none at
  // all when it has no current row.
  if (table == Ds::Velmora) {
    const engine::Row* row = dm_.master().currentRow();
    return row ? std::vector<const engine::Row*>{row} : std::vector<const engine::Row*>{};
  }
  const engine::DatasetDef& def = model::datasetDef(table);
  std::vector<const engine::Row*> out;
  // Recursion climbs the parent chain to the master, then gathers child rows in parent order. A
  // table two levels down lists the children of the first parent row, then those of the second,
  // and so on.
  for (const engine::Row* p : rowsOf(Ds(def.parent))) {
    const engine::RowSet& rows = p->child(def.parentField);
    for (size_t i = 0; i < rows.size(); ++i) out.push_back(rows.at(i));
  }
  return out;
}

void Builder::group(const GroupDesc& g) {
  // A box the profile hides, or whose widget name it hides, prints nothing.
  if (!shown(QStringLiteral("group:") + QLatin1StringView(g.caption), model_, g.hidden)) return;
  const QString caption = shownCaption(g.caption);
  if (g.objectName &&
      !shown(QStringLiteral("widget:") + QLatin1StringView(g.objectName), model_, g.hidden))
    return;
  ReportTable t;
  // A box titled as its sub-page says it once.
  if (caption != subheading_) t.title = caption;
  t.headers = {QCoreApplication::translate("InstallationReport", "Impostazione"),
               QCoreApplication::translate("InstallationReport", "Valore")};
  t.repeatColumns = 0;
  for (const ControlDesc& c : g.controls) {
    const engine::DatasetDef& def = model::datasetDef(c.table);
    const int field = engine::findField(def, QString::fromLatin1(c.field));
    if (field < 0) continue;
    const QString name = QString::fromLatin1(c.field);
    // A control is left out when the profile hides either its check-box element or its edit
    // element.
    if (!shown(QStringLiteral("check:") + name, model_) ||
        !shown(QStringLiteral("edit:") + name, model_))
      continue;
    const auto cursor = dm_[c.table].cloneCursor();
    // For the master, the cloned cursor's current row is used. Any other table's control shows
    // that table's first row only.
    if (c.table != Ds::Velmora) cursor->first();
    const engine::Row* row = cursor->currentRow();
    const Wording w = wording(dm_, c.table, field, c.items, c.byPosition, c.firstValue);
    // A control whose row is missing still gets a line, with an empty value.
    t.rows.push_back({fieldCaption(name), row ? w.text(row->get(field), o_.withCodes) : QString()});
  }
  if (!t.rows.empty()) doc_.table(std::move(t));
}

// Where a field is shown on the pages, and how its values are worded there.
struct Place {
  // The sub-page and grid or box captions (source texts; nullptr: none).
  const char* pane = nullptr;
  // box holds the grid's or the box's caption. Each entry made by places() sets exactly one of
  // column and control.
  const char* box = nullptr;
  const ColumnDesc* column = nullptr;
  const ControlDesc* control = nullptr;
  const char* grid = nullptr; // the grid of `column`
};

using PlaceKey = std::pair<int, QString>;

const std::map<PlaceKey, Place>& places() {
  // Built once from the page descriptions. Each (table, field) pair points at the first place it
  // appears in page order, because try_emplace keeps an existing entry; a field shown in two grids
  // is placed and worded as in the first one.
  static const std::map<PlaceKey, Place> map = [] {
    std::map<PlaceKey, Place> m;
    auto walk = [&m](auto&& self, const PaneDesc& p, const char* pane) -> void {
      auto inBlocks = [&](const std::vector<BlockDesc>& list) {
        for (const BlockDesc& b : list) {
          auto addGrid = [&](const GridDesc& g, const char* caption) {
            for (const ColumnDesc& c : g.columns)
              m.try_emplace({int(g.table), QString::fromLatin1(c.field)},
                            Place{pane, caption, &c, nullptr, g.name});
          };
          if (const auto* g = std::get_if<GridDesc>(&b.content)) addGrid(*g, g->caption);
          if (const auto* l = std::get_if<LinkDesc>(&b.content)) addGrid(l->links, l->caption);
          if (const auto* gr = std::get_if<GroupDesc>(&b.content))
            for (const ControlDesc& c : gr->controls)
              m.try_emplace({int(c.table), QString::fromLatin1(c.field)},
                            Place{pane, gr->caption, nullptr, &c});
        }
      };
      inBlocks(p.blocks);
      // A sub-page passes its own caption down, so a field in nested sub-pages is placed under the
      // innermost one. Fields on a page's top pane get no pane caption.
      for (const PaneDesc& sub : p.subPages) self(self, sub, sub.caption);
      inBlocks(p.below);
    };
    for (const PageDesc& p : pageDescriptions()) walk(walk, p.pane, nullptr);
    return m;
  }();
  return map;
}

// "sub-page / box" as shown; "" when the field sits on the page itself, outside any box.
QString placeText(const Place& p) {
  QStringList parts;
  for (const char* caption : {p.pane, p.box})
    if (caption) parts << shownCaption(caption);
  // A sub-page and a box give "sub-page / box". If one is missing only the other is shown, and
  // with both missing the result is empty.
  return parts.join(QStringLiteral(" / "));
}

void Builder::changedOnly() {
  const engine::Row* installation = dm_.master().currentRow();
  if (!installation) return;
  // A new installation as every program makes one: with the field rules, whose cascades fill
  // some fields as the rows are made.
  DataModule fresh;
  // The rules' questions go to a recorder instead of to the user, so building the default
  // installation asks nothing.
  model::RecordingPrompter quiet;
  model::installRules(fresh, quiet);
  // A model out of range is replaced by 1, so an installation of unknown model is compared with a
  // model 1 default.
  const int panelModel = model_ >= 1 && model_ < model::kModelCount ? model_ : 1;
  model::addDataSet(fresh, panelModel);
  model::selectSystem(panelModel);
  // The left side is the installation and the right side the default; they fill the Valore and
  // Default columns.
  const auto list = programming::diffInstallations(*installation, *fresh.masterRows().at(0));
  // page and headed start at -1, so the first difference opens a page and its first shown row
  // prints the heading. printed counts only the rows actually added.
  int page = -1, headed = -1, printed = 0;
  ReportTable t;
  // Adds the table gathered for a page, if it has rows, and starts an empty one. A page whose
  // every difference is hidden therefore leaves neither a table nor a heading.
  auto flush = [&] {
    if (!t.rows.empty()) doc_.table(std::move(t));
    t = ReportTable();
  };
  // A page's heading comes with its first row shown.
  auto add = [&](QStringList row) {
    if (headed != page) {
      headed = page;
      doc_.heading(programming::shownPageName(page));
      t.headers = {QCoreApplication::translate("InstallationReport", "Dove"),
                   QCoreApplication::translate("InstallationReport", "N°"),
                   QCoreApplication::translate("InstallationReport", "Campo"),
                   QCoreApplication::translate("InstallationReport", "Valore"),
                   QCoreApplication::translate("InstallationReport", "Default")};
      t.repeatColumns = 0;
    }
    t.rows.push_back(std::move(row));
    ++printed;
  };
  for (const programming::FieldDifference& d : list) {
    if (d.page != page) {
      flush();
      page = d.page;
    }
    // A negative field marks a whole record present on one side only. It is placed by its table's
    // name, and its values print as raw text.
    if (d.field < 0) {
      add({QString::fromLatin1(model::datasetDef(d.table).name), d.record,
           QCoreApplication::translate("InstallationReport", "(record)"), d.left.toString(),
           d.right.toString()});
      continue;
    }
    const engine::DatasetDef& def = model::datasetDef(d.table);
    const QString name = QString::fromLatin1(def.fields[d.field].name);
    const auto it = places().find({int(d.table), name});
    Wording w;
    QString where = QString::fromLatin1(def.name);
    if (it != places().end()) {
      const Place& p = it->second;
      // What the model hides stays out here too.
      if (p.column && !shown(columnElement(p.grid, p.column->field), model_)) continue;
      if (p.control && (!shown(QStringLiteral("check:") + name, model_) ||
                        !shown(QStringLiteral("edit:") + name, model_)))
        continue;
      where = placeText(p);
      // A field placed directly on a page, outside any box, is located by the page's name.
      if (where.isEmpty()) where = programming::shownPageName(page);
      if (p.column)
        w = wording(dm_, d.table, d.field, p.column->items, p.column->byPosition,
                    p.column->firstValue);
      else
        w = wording(dm_, d.table, d.field, p.control->items, p.control->byPosition,
                    p.control->firstValue);
    } else {
      // A field that no page describes keeps plain wording, masked if it is a code, and is located
      // by its table's name.
      w.type = def.fields[d.field].type;
      w.code = isCode(d.table, name);
    }
    add({where, d.record, fieldCaption(name), w.text(d.left, o_.withCodes),
         w.text(d.right, o_.withCodes)});
  }
  flush();
  // When no row was printed, a heading and a sentence say the programming matches the default, so
  // the section is never left empty.
  if (printed == 0) {
    doc_.heading(changedOnlyTitle());
    doc_.paragraph(QCoreApplication::translate(
        "InstallationReport",
        "La programmazione coincide con quella di un impianto nuovo dello stesso modello."));
  }
}

void Builder::eventLog() {
  // Both dates are needed. Without either one the log is left out entirely, page break included.
  if (!o_.logFrom || !o_.logTo) return;
  const QDate from = *o_.logFrom, to = *o_.logTo;
  namespace fl = model::f::Log;
  doc_.pageBreak();
  doc_.heading(QCoreApplication::translate("InstallationReport", "Registro eventi dal %1 al %2")
                   .arg(dateText(from), dateText(to)));
  ReportChart chart;
  chart.title = QCoreApplication::translate("InstallationReport", "Eventi per giorno");
  chart.classes = {
      QCoreApplication::translate("InstallationReport", "Allarmi"),
      QCoreApplication::translate("InstallationReport", "Anomalie"),
      QCoreApplication::translate("InstallationReport", "Inserimenti / disinserimenti"),
      QCoreApplication::translate("InstallationReport", "Altri")};
  // One chart day per calendar day, both ends included, capped at 366. For example, 1 to 31 March
  // gives 31 days, and a reversed range gives 0 days and no events.
  const qint64 days = std::clamp<qint64>(from.daysTo(to) + 1, 0, 366);
  for (qint64 i = 0; i < days; ++i) {
    chart.days.push_back(from.addDays(i));
    chart.counts.push_back(std::vector<int>(4, 0));
  }
  ReportTable t;
  t.headers = {QCoreApplication::translate("InstallationReport", "Data e ora"),
               QCoreApplication::translate("InstallationReport", "Evento"),
               QCoreApplication::translate("InstallationReport", "Argomento"),
               QCoreApplication::translate("InstallationReport", "Categoria")};
  t.repeatColumns = 0;
  const auto cursor = dm_[Ds::Log].cloneCursor();
  for (cursor->first(); !cursor->eof(); cursor->next()) {
    const QDateTime when = cursor->asDateTime(fl::DataOra1);
    // Events outside the range are skipped. An event past the 366 charted days is still listed in
    // the table but not counted in the chart.
    if (!when.isValid() || when.date() < from || when.date() > to) continue;
    const qint64 day = from.daysTo(when.date());
    // Categories 2, 3 and 1 count in the chart's first, second and third classes; any other
    // category counts in the last.
    int kind = 3;
    switch (cursor->asInt(fl::Categoria)) {
    case 2:
      kind = 0;
      break;
    case 3:
      kind = 1;
      break;
    case 1:
      kind = 2;
      break;
    default:
      break;
    }
    if (day >= 0 && day < days) ++chart.counts[size_t(day)][size_t(kind)];
    t.rows.push_back({dateTimeText(when), cursor->asString(fl::IDEvento1),
                      cursor->asString(fl::Arg1), cursor->asString(fl::Categoria1)});
  }
  // The chart is added even when no event falls in the range.
  doc_.chart(std::move(chart));
  if (t.rows.empty())
    doc_.paragraph(QCoreApplication::translate("InstallationReport", "Nessun evento nel periodo."));
  else
    doc_.table(std::move(t));
}

} // namespace

QString reportTitle() {
  return QCoreApplication::translate("InstallationReport", "Rapporto di installazione");
}

QString codesWarning() {
  return QCoreApplication::translate("InstallationReport",
                                     "ATTENZIONE: documento con i codici di accesso dell'impianto "
                                     "in chiaro - conservare in luogo sicuro");
}

QString changedOnlyTitle() {
  return QCoreApplication::translate("InstallationReport",
                                     "Solo programmazione diversa dal default");
}

ReportDocument installationReport(DataModule& dm, const ReportOptions& options) {
  ReportDocument doc;
  Builder b(dm, options, doc);
  const int panelModel = model::getSystemType(dm);
  // The model is selected before building only when it is in range; otherwise the current
  // selection is left as it is.
  if (panelModel >= 1 && panelModel < model::kModelCount) model::selectSystem(panelModel);
  b.cover();
  if (options.changedOnly)
    b.changedOnly();
  else
    b.allPages();
  // The event log always comes last, after either body.
  b.eventLog();
  return doc;
}

int printReport(DataModule& dm, const ReportOptions& options, QPagedPaintDevice& device) {
  // Builds the document afresh on each call and returns whatever paintReport returns.
  return paintReport(installationReport(dm, options), device);
}

bool writeReportPdf(DataModule& dm, const ReportOptions& options, const QString& path,
                    QString* error) {
  const ReportDocument doc = installationReport(dm, options);
  QFile file(path);
  // Opening truncates any existing file. A failure reports the path together with the file's error
  // message.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  {
    // The writer lives only in this block, so it is destroyed, and finished writing, before the
    // flush and the error check below.
    QPdfWriter pdf(&file);
    pdf.setResolution(600);
    pdf.setCreator(QStringLiteral("Velmora"));
    // The PDF title is the report title followed by the footer, which holds the customer and the
    // installation number.
    pdf.setTitle(reportTitle() + QStringLiteral(" - ") + doc.footer);
    paintReport(doc, pdf);
  }
  // A write error during painting shows up here, through the file's error state, as well as a
  // failed flush.
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

} // namespace velmora::report
