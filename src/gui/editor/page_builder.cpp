/*
 * Builds the widgets of the main window's pages from the page descriptions and binds them to the
 * data module's tables. For each page, build puts a scroll area into the page container and fills
 * it through buildPane, which lays out blocks row by row and recurses into tab controls for
 * sub-pages. Grids get a DataSetTableModel over one dataset, with its cell rules, the window's
 * edit history and an optional row filter. Single controls are tied to their table through one
 * FieldBinding per table, which reruns every control's refresher when the table changes and turns
 * each edit into one undo step. Every widget is registered in the window's ElementRegistry under a
 * prefixed key ("edit:", "label:", "group:", "column:", "tab:", "widget:"). Once all pages exist,
 * followRules connects the widgets that depend on others by finding them by object name, and the
 * free functions at the end look up grids and the cloud endpoint fields the same way.
 */
#include "page_builder.h"

#include "captions.h"
#include "cell_delegates.h"
#include "cell_rules.h"
#include "gui/common/grid_style.h"
#include "gui/transfer/connection_dialog.h"
#include "main_window.h"
#include "page_descriptions.h"
#include "table_model.h"
#include "view_profile.h"

#include "model/datamodule.h"
#include "model/edit_history.h"
#include "model/models.h"
#include "model/panel_rules.h"
#include "model/schema_data.h"
#include "model/valuecheck.h"
#include "model/valuelists.h"
#include "programming/config_diff.h"
#include "programming/dispatcher.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <map>

namespace velmora::gui::editor {

using engine::DataError;
using engine::DataSet;
using engine::FieldType;
using engine::Value;
using model::DataModule;
using model::Ds;

namespace {

// Keeps the single-field controls of one table in step with its current row, and writes
// their edits into it (running the field's rule) and posts them.
class FieldBinding : public QObject, private engine::DataSetObserver {
public:
  // Parented to the window, so the binding lives as long as the window does. It observes the table
  // from construction until destruction, and every refresher it holds reruns on any change, record
  // move or scroll of that table.
  FieldBinding(DataSet& table, MainWindow& window)
      : QObject(&window), table_(table), window_(window) {
    table_.addObserver(this);
  }
  ~FieldBinding() override { table_.removeObserver(this); }

  DataSet& table() const { return table_; }
  // The new refresher runs at once, so a control shows the current row's value as soon as it is
  // built, before any table change arrives.
  void add(std::function<void()> refresh) {
    refreshers_.push_back(std::move(refresh));
    refreshers_.back()();
  }
  void refreshAll() {
    // While write is setting and posting a value, the table's own notifications would rerun every
    // refresher halfway through the write. They are skipped here, and write refreshes once when it
    // is done.
    if (writing_) return;
    for (auto& r : refreshers_) r();
  }
  // False when the table refused the value, or takes no edits while the panel is read or
  // written; the controls then show the stored one again. One undo step.
  bool write(int field, const Value& v, QWidget* from) {
    // A locked window refuses the edit and puts the stored values back into the controls, so the
    // control the installer touched does not keep a value the table never took.
    if (window_.editingLocked()) {
      refreshAll();
      return false;
    }
    // The undo step object spans the rest of this call: the value check, setValue and post form
    // one step titled "modifica di" with the field's caption.
    const model::EditHistory::Action step(
        &window_.history(),
        QCoreApplication::translate("PageBuilder", "modifica di %1")
            .arg(fieldCaption(QString::fromLatin1(table_.def().fields[field].name))));
    // Typed text the panel cannot hold is refused with its rule, never cut to fit.
    if (const QString* text = std::get_if<QString>(&v)) {
      // The table's def number less model::kDatasets is taken as its Ds for the text rule. An
      // empty result means the text fits the field.
      const QString why =
          model::textFault(static_cast<Ds>(table_.info().def - model::kDatasets), field, *text,
                           model::valueContextOf(window_.dataModule(), model::Wording::Window));
      if (!why.isEmpty()) {
        refreshAll();
        // The warning is queued on the event loop, so it is shown after the signal that called
        // write has returned, not from inside the control's own handler.
        QTimer::singleShot(0, &window_, [w = &window_, why] { w->prompter().warning(why); });
        return false;
      }
    }
    bool ok = true;
    writing_ = true;
    try {
      // An empty table has no record to write into. Throwing sends it down the same path as a
      // refused value: cancel, then a tooltip under the control.
      if (table_.isEmpty())
        throw DataError(QCoreApplication::translate("PageBuilder", "Nessun dato da modificare"));
      table_.setValue(field, v);
      table_.post();
    } catch (const DataError& e) {
      // cancel drops the half-set record, so the table keeps its stored value, and the refreshAll
      // below shows that value again.
      table_.cancel();
      ok = false;
      if (from) QToolTip::showText(from->mapToGlobal(QPoint(0, from->height())), e.message(), from);
    }
    writing_ = false;
    // writing_ is cleared first, otherwise refreshAll would return without doing anything. Every
    // control of the table then shows what the table now holds.
    refreshAll();
    return ok;
  }

private:
  // All three observer callbacks just resync the controls. The values are always read again from
  // the current row, so no change details are needed.
  void dataSetChanged(DataSet&) override { refreshAll(); }
  void recordChanged(DataSet&, int) override { refreshAll(); }
  void scrolled(DataSet&) override { refreshAll(); }

  DataSet& table_;
  MainWindow& window_;
  std::vector<std::function<void()>> refreshers_;
  bool writing_ = false;
};

// A bound text edit: Enter (or leaving it) writes, Escape shows the stored text again.
class BoundLineEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  // Set by makeControl. Without it, Escape is handled as an ordinary QLineEdit key.
  std::function<void()> revert;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Escape is taken only when revert is set: the typed text is dropped and the stored text comes
    // back, and Escape does not go on to the line edit.
    if (e->key() == Qt::Key_Escape && revert) {
      revert();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
};

// The editor a field's type calls for, as a grid cell (CellKind) or a single control
// (ControlKind): a check box for booleans, a number box for integers, date and time pickers,
// text for the rest.
template <typename Kind> Kind editorFor(FieldType type) {
  // Used for both CellKind and ControlKind, so both enums must have these five enumerators. For
  // example, FieldType::Integer gives Number in either one, and any type not listed here, such as
  // a string field, gives Text.
  switch (type) {
  case FieldType::Boolean:
    return Kind::Check;
  case FieldType::Integer:
    return Kind::Number;
  case FieldType::Date:
    return Kind::Date;
  case FieldType::Time:
    return Kind::Time;
  default:
    return Kind::Text;
  }
}

// Lives only for one buildPages call. It keeps what spans pages while building: the bindings per
// table, the grids with row filters, every tab control and the cloud group.
class Builder {
public:
  explicit Builder(MainWindow& w) : w_(w), dm_(w.dataModule()), reg_(w.elements()) {}

  // Pages are built in the order of pageDescriptions(). Each page's index picks both its container
  // and its caption.
  void build() {
    for (const PageDesc& page : pageDescriptions()) {
      // A page larger than the window scrolls instead of widening the window (site laptops
      // have 1366 x 768 screens).
      QWidget* page_ = w_.page(page.index);
      // Set before the pane is built, because makeGrid gives it to each grid's model as the
      // caption of that page's undo steps.
      pageCaption_ = programming::shownPageName(page.index);
      // The page container must already have a QVBoxLayout; the cast does not check it. Its
      // margins are zeroed so the scroll area fills the page.
      static_cast<QVBoxLayout*>(page_->layout())->setContentsMargins(0, 0, 0, 0);
      auto* scroll = new QScrollArea(page_);
      scroll->setObjectName(QStringLiteral("ScrollPage%1").arg(page.index));
      scroll->setWidgetResizable(true);
      scroll->setFrameShape(QFrame::NoFrame);
      auto* host = new QWidget(scroll);
      auto* layout = new QVBoxLayout(host);
      layout->setContentsMargins(4, 4, 4, 4);
      // The sub-page tab controls inside are named from this prefix. For example, page 5 gives
      // "PageControl5", its first sub-pages "PageControl5_0", "PageControl5_1", and their own
      // sub-pages "PageControl5_0_0".
      buildPane(page.pane, host, layout, QStringLiteral("PageControl%1").arg(page.index));
      scroll->setWidget(host);
      page_->layout()->addWidget(scroll);
    }
    // Runs only after every page exists, because it finds its widgets by object name anywhere in
    // the window.
    followRules();
    // A grid with a row filter sets it on its table whenever its sub-page comes into view
    // (and leaves it set), so the rest of the program sees the rows the installer sees.
    tabControls_.push_back(w_.pageControl());
    // The filter list is copied into the lambda because the Builder is a temporary that buildPages
    // destroys as soon as build returns.
    auto filters = filtered_;
    MainWindow* w = &w_;
    for (QTabWidget* tabs : tabControls_)
      QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [w, filters](int) {
        for (const auto& [view, f] : filters)
          if (view->isVisibleTo(w))
            static_cast<DataSetTableModel*>(view->model())->setRowFilter(f, true);
      });
  }

private:
  // Widgets that follow the cell rules: the call type titles of the inputs follow the phone
  // names, the 868 MHz parameter area shows only for a device type that has parameters, the
  // network fields ask before they are edited.
  void followRules() {
    // A change of the phone table makes the call grid recompute its column titles, across all its
    // columns.
    if (auto* calls = w_.findChild<QTableView*>(QStringLiteral("DBGridIngressiTelefoni"))) {
      auto* m = static_cast<DataSetTableModel*>(calls->model());
      binding(Ds::Phone)->add(
          [m] { emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1); });
    }
    // A hidden panel gives its room to the device grids above it, which then fill the page.
    std::vector<QWidget*> panels;
    for (const char* name :
         {"GroupOpzioni868", "GroupParziali868", "GroupUscite868", "GroupLed868"})
      if (auto* wdg = w_.findChild<QWidget*>(QString::fromLatin1(name))) panels.push_back(wdg);
    std::vector<QTableView*> deviceGrids;
    for (const char* name :
         {"DBGridTelecomandi", "DBGridSirene", "DBGridDevice", "DBGridTastiereRadio"})
      if (auto* v = w_.findChild<QTableView*>(QString::fromLatin1(name))) deviceGrids.push_back(v);
    // The 868 MHz panels are shown or hidden from the Tipo of the current radio device row. An
    // empty table counts as a type without parameters.
    FieldBinding* devices = binding(Ds::DeviceRadio800);
    devices->add([devices, panels, deviceGrids] {
      DataSet& t = devices->table();
      const bool on =
          !t.isEmpty() && model::radio868HasParameters(t.asInt(model::f::DeviceRadio800::Tipo));
      // The first panel stands for all of them. When its visibility already matches, or none of
      // the panels exist, nothing is done, so a record move that keeps the state costs nothing.
      if (panels.empty() || panels.front()->isVisibleTo(panels.front()->parentWidget()) == on)
        return;
      for (QWidget* p : panels) p->setVisible(on);
      // The grids shrink when the panels come: the chosen device stays in sight.
      for (QTableView* v : deviceGrids)
        QTimer::singleShot(0, v, [v] {
          if (v->currentIndex().isValid()) v->scrollTo(v->currentIndex());
        });
    });
    // The band area's title: the selected days, in the order they were selected.
    auto* days = w_.findChild<QTableView*>(QStringLiteral("DBGridTimeDay"));
    auto* title = w_.findChild<QLabel*>(QStringLiteral("LabelTitoloBanda"));
    if (days && title) {
      auto* m = static_cast<DataSetTableModel*>(days->model());
      // Shared by every call of the lambda, this list keeps the days in the order they were
      // selected. For example, selecting Tue and then Mon gives "Tue, Mon", although selectedRows
      // lists Mon first.
      auto order = std::make_shared<QList<engine::Bookmark>>();
      QObject::connect(
          days->selectionModel(), &QItemSelectionModel::selectionChanged, title,
          [days, m, title, order](const QItemSelection&, const QItemSelection&) {
            QList<engine::Bookmark> now;
            for (const QModelIndex& i : days->selectionModel()->selectedRows())
              now << m->bookmarkAt(i.row());
            // Days no longer selected are dropped, and newly selected ones are added at the end,
            // so earlier days keep their place.
            order->removeIf([&now](const engine::Bookmark& b) { return !now.contains(b); });
            for (const engine::Bookmark& b : now)
              if (!order->contains(b)) order->append(b);
            QStringList names;
            const int name = m->table().field(u"_Nome");
            for (const engine::Bookmark& b : *order) {
              const int row = m->rowOf(b);
              // A bookmark whose record is not among the grid's rows any more gives a negative row
              // and is left out of the title.
              if (row < 0) continue;
              const Value v = m->value(row, name);
              names << (std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString());
            }
            title->setText(dayBandTitle(names));
          });
    }
    // Only the two network fields get the guard. The filter object is parented to the edit, so it
    // goes away with it.
    for (const char* name : {"edit_Net_CloudName", "edit_Net_URL1"})
      if (auto* e = w_.findChild<QLineEdit*>(QString::fromLatin1(name)))
        e->installEventFilter(new NetworkFieldGuard(e));
  }

  // A click on a network field that has the focus asks the warning question (until it is
  // answered Yes once); whatever the answer, the click goes on to the field.
  class NetworkFieldGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Only a press on a field that already has the focus asks the question, so the first click,
    // which gives it focus, goes through quietly. Returning false lets the press reach the field
    // whatever the answer.
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = static_cast<QWidget*>(o);
      if (e->type() == QEvent::MouseButtonPress && w->hasFocus())
        confirmNetworkFieldEdit(networkFieldAsker(w));
      return false;
    }
  };

  // One binding per table, made the first time a control of that table is built, and owned by the
  // window. All controls of one table share its observer and its writing_ guard.
  FieldBinding* binding(Ds table) {
    auto it = bindings_.find(table);
    if (it != bindings_.end()) return it->second;
    auto* b = new FieldBinding(dm_[table], w_);
    bindings_[table] = b;
    return b;
  }

  void buildPane(const PaneDesc& pane, QWidget* host, QVBoxLayout* layout,
                 const QString& tabsName) {
    // Blocks above the sub-pages are laid out first, then the tab control, then the blocks below.
    // The pane stretches when any of these holds a grid, a link or sub-pages.
    bool stretchy = addBlocks(pane.blocks, host, layout);
    if (!pane.subPages.empty()) {
      auto* tabs = new QTabWidget(host);
      tabs->setObjectName(tabsName);
      for (size_t i = 0; i < pane.subPages.size(); ++i) {
        const PaneDesc& sub = pane.subPages[i];
        auto* page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("%1_%2").arg(tabsName).arg(i));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(4, 4, 4, 4);
        const QString caption = QString::fromUtf8(sub.caption);
        tabs->addTab(page, shownCaption(sub.caption));
        // A sub-page named like a page ("WIRELESS") keeps the page's name free: it is
        // registered under its page's caption as well.
        QString element = QStringLiteral("tab:") + caption;
        // When "tab:<caption>" is already taken, for example by a main page of the same name, this
        // sub-page is registered only under "tab:<pane caption>/<caption>". With no pane caption
        // the key starts "tab:/".
        if (reg_.contains(element))
          element = QStringLiteral("tab:%1/%2")
                        .arg(pane.caption ? QString::fromUtf8(pane.caption) : QString(), caption);
        reg_.addTab(element, tabs, page);
        buildPane(sub, page, v, QStringLiteral("%1_%2_").arg(tabsName).arg(i));
        // A hidden sub-page is still built and registered; only its tab is hidden.
        if (sub.hidden) tabs->setTabVisible(static_cast<int>(i), false);
      }
      layout->addWidget(tabs, 1);
      tabControls_.push_back(tabs);
      stretchy = true;
    }
    stretchy = addBlocks(pane.below, host, layout) || stretchy;
    // A page of controls only keeps them at the top.
    if (!stretchy) layout->addStretch(1);
  }

  // True when some row holds a grid (and takes the spare height).
  bool addBlocks(const std::vector<BlockDesc>& blocks, QWidget* host, QVBoxLayout* layout) {
    bool anyStretchy = false;
    // The map orders rows by number ascending, and row numbers need not be contiguous. Blocks with
    // the same row keep their order in the description and sit side by side.
    std::map<int, std::vector<const BlockDesc*>> rows;
    for (const BlockDesc& b : blocks) rows[b.row].push_back(&b);
    for (const auto& [row, items] : rows) {
      auto* h = new QHBoxLayout;
      bool stretchy = false;
      for (const BlockDesc* b : items) {
        if (const auto* g = std::get_if<GridDesc>(&b->content)) {
          // A grid takes the stretch factor its description gives it. Groups and specials keep
          // their own width and sit at the top of the row.
          h->addWidget(makeTitledGrid(*g, host), g->stretch);
          stretchy = true;
        } else if (const auto* gr = std::get_if<GroupDesc>(&b->content)) {
          h->addWidget(makeGroup(*gr, host), 0, Qt::AlignTop);
        } else if (const auto* l = std::get_if<LinkDesc>(&b->content)) {
          h->addWidget(makeLink(*l, host), 1);
          stretchy = true;
        } else if (const auto* s = std::get_if<SpecialDesc>(&b->content)) {
          h->addWidget(makeSpecial(s->kind, host), 0, Qt::AlignTop);
        }
      }
      // A row with no grid or link gets a trailing stretch so its boxes stay left, and the row
      // takes no spare height.
      if (!stretchy) h->addStretch(1);
      layout->addLayout(h, stretchy ? 1 : 0);
      anyStretchy = anyStretchy || stretchy;
    }
    return anyStretchy;
  }

  // The width comes from the description or, when that is 0, from the field: Check 50, Number 60,
  // otherwise size times 7 kept between 60 and 220. A 20-character text gives 140 and a
  // 40-character one 220. The result is never narrower than the caption in bold plus 14.
  static int designedWidth(const ColumnDesc& c, const engine::FieldDef& fd, const QFontMetrics& fm,
                           const QString& caption) {
    int w = c.width;
    if (w == 0) {
      const CellKind kind = editorFor<CellKind>(fd.type);
      w = kind == CellKind::Check    ? 50
          : kind == CellKind::Number ? 60
                                     : std::clamp(fd.size * 7, 60, 220);
    }
    QFont bold = QApplication::font();
    bold.setBold(true);
    return std::max(w, QFontMetrics(bold).horizontalAdvance(caption) + 14) + 0 * fm.height();
  }

  // A grid, inside a box that carries its title when it has one.
  QWidget* makeTitledGrid(const GridDesc& g, QWidget* parent) {
    // A grid without a caption gets no box and is not registered under "group:".
    if (!g.caption) return makeGrid(g, parent);
    const QString caption = QString::fromUtf8(g.caption);
    auto* box = new QGroupBox(shownCaption(g.caption), parent);
    box->setObjectName(QStringLiteral("Group") + caption);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(makeGrid(g, box));
    reg_.addWidget(QStringLiteral("group:") + caption, box);
    return box;
  }

  // Each column comes from a field looked up by name in the table. Its caption is the field's
  // caption, and its editor is a choice list when the description gives items, otherwise the one
  // for the field's type.
  QTableView* makeGrid(const GridDesc& g, QWidget* parent) {
    DataSet& table = dm_[g.table];
    std::vector<GridColumn> cols;
    std::vector<int> widths;
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(g.name));
    for (const ColumnDesc& c : g.columns) {
      GridColumn col;
      col.field = table.field(QString::fromLatin1(c.field));
      const engine::FieldDef& fd = table.def().fields[col.field];
      col.name = QString::fromLatin1(fd.name);
      col.caption = fieldCaption(col.name);
      col.readOnly = c.readOnly;
      col.byPosition = c.byPosition;
      col.firstValue = c.firstValue;
      if (c.indexField) col.indexField = table.field(QString::fromLatin1(c.indexField));
      // The rule is checked each time it is asked, not at build time. A column for area 5 is
      // allowed only while the capacities report 5 or more areas.
      if (c.area > 0) col.allowed = [area = c.area] { return model::capacities().areas >= area; };
      if (c.items) {
        col.kind = CellKind::Choice;
        DataModule* dm = &dm_;
        // The items are fetched from the data module each time the cell asks for them, so they
        // follow the module's current contents.
        col.items = [dm, items = c.items] { return items(*dm); };
      } else {
        col.kind = editorFor<CellKind>(fd.type);
      }
      col.width = designedWidth(c, fd, view->fontMetrics(), col.caption);
      widths.push_back(col.width);
      cols.push_back(std::move(col));
    }
    auto* model = new DataSetTableModel(table, std::move(cols), view);
    model->setRules(cellRulesFor(dm_, g.table));
    // The grid's edits go into the window's undo history, labelled with the caption of the page
    // being built.
    model->setEditHistory(&w_.history(), pageCaption_);
    if (g.filter) {
      // The filter is set once at build time and recorded, so that build's tab-change handler sets
      // it again whenever the grid comes into view.
      model->setRowFilter(QString::fromLatin1(g.filter), false);
      filtered_.emplace_back(view, QString::fromLatin1(g.filter));
    }
    view->setModel(model);
    auto* delegate = new CellDelegate(view, model);
    view->setItemDelegate(delegate);
    gui::styleGrid(view);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts on a click of an already selected cell, a double click, the edit key or any
    // typed key.
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 8, and the row header is 20 pixels wide.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->verticalHeader()->setFixedWidth(20);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    if (g.minHeight) view->setMinimumHeight(g.minHeight);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
      view->setColumnWidth(c, widths[c]);
      // Each column is registered as "column:<grid name>.<field name>", which are the names the
      // view profiles use.
      reg_.addColumn(QStringLiteral("column:%1.%2").arg(view->objectName(), model->column(c).name),
                     view, c);
    }
    // The first column keeps its width; the others share the grid's spare width.
    QList<int> preferred(widths.begin(), widths.end());
    if (!preferred.isEmpty()) preferred[0] = 0;
    new gui::ColumnFitter(view, preferred);
    // Narrow grids keep every column readable; wide ones scroll sideways.
    int designed = 20 + view->verticalScrollBar()->sizeHint().width() + 4;
    for (int w : widths) designed += w + 1;
    view->setMinimumWidth(std::min(designed, 560));

    // A click on a coded cell shows its drop-down at once (CellDelegate).
    // Sort by a click on a column title.
    QObject::connect(
        view->horizontalHeader(), &QHeaderView::sectionClicked, view, [view, model](int section) {
          // After the model has sorted, a negative sort column means no sort is in place, and the
          // indicator is left as it was.
          model->sort(section);
          if (model->sortColumn() < 0) return;
          view->horizontalHeader()->setSortIndicatorShown(true);
          view->horizontalHeader()->setSortIndicator(model->sortColumn(), model->sortDescending()
                                                                              ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder);
        });
    // The view's current row and the table's current row follow each other.
    auto follow = [view, model](int row) {
      // The model reports rows that are not shown as negative, and those are ignored. Returning
      // when the view is already on the row stops the view and the model from setting each other
      // in a loop.
      if (row < 0) return;
      const QModelIndex cur = view->currentIndex();
      if (cur.isValid() && cur.row() == row) return;
      const QModelIndex to = model->index(row, cur.isValid() ? cur.column() : 0);
      // NoUpdate moves the current cell without touching the selection, so a multi-row selection
      // survives a move of the table's current row.
      view->selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
      view->scrollTo(to);
    };
    QObject::connect(model, &DataSetTableModel::currentRowMoved, view, follow);
    // After a reset the view's current index may no longer match, so it is moved back onto the
    // table's current row.
    QObject::connect(model, &QAbstractItemModel::modelReset, view,
                     [model, follow] { follow(model->currentRow()); });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [model](const QModelIndex& now) {
                       if (now.isValid()) model->setCurrentRow(now.row());
                     });
    // A refused value is said with its rule once the editor has closed (the cell keeps the
    // stored value).
    MainWindow* window = &w_;
    QObject::connect(
        model, &DataSetTableModel::writeRefused, view,
        [window](const QString& m) { window->prompter().warning(m); }, Qt::QueuedConnection);
    // The first sync, so the new grid shows the table's current row before any change arrives.
    follow(model->currentRow());
    return view;
  }

  // The created label comes back through `label`. Check boxes carry their caption themselves and
  // return none, so the caller must handle a null label.
  QWidget* makeControl(const ControlDesc& c, QWidget* parent, QLabel** label) {
    FieldBinding* b = binding(c.table);
    DataSet& table = b->table();
    const int field = table.field(QString::fromLatin1(c.field));
    const engine::FieldDef& fd = table.def().fields[field];
    const QString fieldName = QString::fromLatin1(fd.name);
    const QString caption = fieldCaption(fieldName);
    ControlKind kind = c.kind;
    // Auto is resolved from the field's type, so a Boolean field becomes a check box, an Integer a
    // number box, and so on.
    if (kind == ControlKind::Auto) {
      kind = editorFor<ControlKind>(fd.type);
    }
    *label = nullptr;
    QWidget* widget = nullptr;
    DataModule* dm = &dm_;
    switch (kind) {
    case ControlKind::Check: {
      auto* box = new QCheckBox(caption, parent);
      // Only the clicked signal writes. The refresher sets the box with its signals blocked, so
      // showing a value never writes it back.
      QObject::connect(box, &QCheckBox::clicked, box,
                       [b, field, box](bool on) { b->write(field, on, box); });
      b->add([b, field, box] {
        const QSignalBlocker block(box);
        box->setChecked(!b->table().isEmpty() && b->table().asBool(field));
      });
      // A check box returns here, so it is named "check<field>" and registered as "check:<field>",
      // not with the "edit" names used at the end of this function.
      reg_.addWidget(QStringLiteral("check:") + fieldName, box);
      box->setObjectName(QStringLiteral("check") + fieldName);
      box->setProperty(kEditsProperty, true);
      return box;
    }
    case ControlKind::Choice: {
      auto* combo = new QComboBox(parent);
      // Each item shown as the installer reads it; the item itself is what is written.
      const QStringList items = c.items(*dm);
      int wide = 0;
      for (const QString& s : items) {
        combo->addItem(model::shownItem(s), s);
        wide = std::max(wide, combo->fontMetrics().horizontalAdvance(model::shownItem(s)));
      }
      combo->view()->setMinimumWidth(wide + 40);
      const bool byPos = c.byPosition;
      const int first = c.firstValue;
      // activated fires only on the installer's choice. By position, the index plus first is
      // written: with first 1, the third item (index 2) writes 3. Otherwise the item's own string
      // is written, not its shown text.
      QObject::connect(combo, &QComboBox::activated, combo, [b, field, combo, byPos, first](int i) {
        if (byPos)
          b->write(field, static_cast<qint32>(i + first), combo);
        else
          b->write(field, combo->itemData(i).toString(), combo);
      });
      b->add([b, field, combo, byPos, first] {
        const QSignalBlocker block(combo);
        // An empty table leaves the combo with no current item.
        if (b->table().isEmpty()) return combo->setCurrentIndex(-1);
        // By position, the stored 3 with first 1 selects index 2. A stored string that matches no
        // item gives -1, a blank combo.
        combo->setCurrentIndex(byPos ? b->table().asInt(field) - first
                                     : combo->findData(b->table().asString(field)));
      });
      widget = combo;
      break;
    }
    case ControlKind::Radio: {
      auto* box = new QWidget(parent);
      auto* h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      auto* group = new QButtonGroup(box);
      const QStringList items = c.items(*dm);
      for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(model::shownItem(items[i]), box);
        // Button ids are the item positions 0 to n-1, which firstValue shifts into stored values
        // both ways.
        group->addButton(rb, i);
        h->addWidget(rb);
      }
      const int first = c.firstValue;
      QObject::connect(group, &QButtonGroup::idClicked, box, [b, field, box, first](int id) {
        b->write(field, static_cast<qint32>(id + first), box);
      });
      b->add([b, field, group, first] {
        const int id = b->table().isEmpty() ? -1 : b->table().asInt(field) - first;
        if (QAbstractButton* rb = group->button(id)) {
          const QSignalBlocker block(rb);
          rb->setChecked(true);
        }
      });
      widget = box;
      break;
    }
    case ControlKind::Number: {
      auto* spin = new QSpinBox(parent);
      // Without a range on the field, the box allows 0 to 99999.
      spin->setRange(fd.hasRange ? fd.rangeLo : 0, fd.hasRange ? fd.rangeHi : 99999);
      // With tracking off, typing "123" emits valueChanged once, when editing ends, not for 1, 12
      // and 123. Each arrow step still emits, and each one is a separate write.
      spin->setKeyboardTracking(false);
      QObject::connect(spin, &QSpinBox::valueChanged, spin,
                       [b, field, spin](int v) { b->write(field, static_cast<qint32>(v), spin); });
      b->add([b, field, spin] {
        const QSignalBlocker block(spin);
        spin->setValue(b->table().isEmpty() ? 0 : b->table().asInt(field));
      });
      widget = spin;
      break;
    }
    case ControlKind::Date: {
      auto* e = new QDateEdit(parent);
      e->setDisplayFormat(QStringLiteral("dd/MM/yyyy")); // numeric: no month names in English
      e->setCalendarPopup(true);
      // An empty date shows today; leaving it untouched writes nothing.
      QObject::connect(e, &QDateEdit::editingFinished, e, [b, field, e] {
        // startedEmpty holds the date shown for an empty stored date. When that shown date is
        // kept, the two QVariants are equal and nothing is written. When the stored date was valid
        // the property is an invalid QVariant, which never equals a date, so each editingFinished
        // writes.
        if (e->property("startedEmpty") != QVariant(e->date())) b->write(field, e->date(), e);
      });
      b->add([b, field, e] {
        const QSignalBlocker block(e);
        const QDate d = b->table().isEmpty() ? QDate() : b->table().asDate(field);
        e->setDate(d.isValid() ? d : QDate::currentDate());
        // The same rule as the date above, for the time: the property holds only the time put in
        // for an empty stored value.
        e->setProperty("startedEmpty", d.isValid() ? QVariant() : QVariant(e->date()));
      });
      widget = e;
      break;
    }
    case ControlKind::Time: {
      auto* e = new QTimeEdit(parent);
      e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
      // An empty time shows the time now; leaving it untouched writes nothing.
      QObject::connect(e, &QTimeEdit::editingFinished, e, [b, field, e] {
        if (e->property("startedEmpty") != QVariant(e->time())) b->write(field, e->time(), e);
      });
      b->add([b, field, e] {
        const QSignalBlocker block(e);
        const QTime t = b->table().isEmpty() ? QTime() : b->table().asTime(field);
        e->setTime(t.isValid() ? t : QTime::currentTime());
        e->setProperty("startedEmpty", t.isValid() ? QVariant() : QVariant(e->time()));
      });
      widget = e;
      break;
    }
    case ControlKind::Auto:
    case ControlKind::Text: {
      auto* e = new BoundLineEdit(parent);
      // The line edit stops at the field's size, so typing cannot go past the column. Text is
      // still checked by textFault when it is written.
      if (fd.size > 0) e->setMaxLength(fd.size);
      if (QValidator* v = validatorFor(fd, e)) e->setValidator(v);
      // The width allows for the field's size, kept between 6 and 24 average characters: a
      // 40-character field is as wide as 24 characters plus 16 pixels.
      e->setMinimumWidth(std::clamp(fd.size, 6, 24) * e->fontMetrics().averageCharWidth() + 16);
      auto refresh = [b, field, e] {
        if (e->hasFocus() && e->isModified()) return; // keep what the installer is typing
        const QSignalBlocker block(e);
        e->setText(b->table().isEmpty() ? QString() : b->table().asString(field));
        e->setModified(false);
      };
      // The modified flag is cleared first. Otherwise refresh, seeing a focused and modified edit,
      // would keep the typed text.
      e->revert = [e, refresh] {
        e->setModified(false);
        refresh();
      };
      QObject::connect(e, &QLineEdit::editingFinished, e, [b, field, e] {
        // editingFinished comes on Enter or when the focus leaves. Unless the text was typed since
        // the last refresh, nothing is written.
        if (e->isModified()) b->write(field, e->text(), e);
      });
      b->add(refresh);
      widget = e;
      break;
    }
    }
    // All other kinds are named "edit<field>" and registered as "edit:<field>", with their label
    // as "label:<field>". The property puts them under the edit lock.
    widget->setObjectName(QStringLiteral("edit") + fieldName);
    widget->setProperty(kEditsProperty, true);
    *label = new QLabel(caption, parent);
    (*label)->setBuddy(widget);
    reg_.addWidget(QStringLiteral("edit:") + fieldName, widget);
    reg_.addWidget(QStringLiteral("label:") + fieldName, *label);
    return widget;
  }

  QGroupBox* makeGroup(const GroupDesc& g, QWidget* parent) {
    auto* box = new QGroupBox(shownCaption(g.caption), parent);
    box->setObjectName(g.objectName ? QString::fromLatin1(g.objectName)
                                    : QStringLiteral("Group") + QString::fromUtf8(g.caption));
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const ControlDesc& c : g.controls) {
      QLabel* label = nullptr;
      QWidget* w = makeControl(c, box, &label);
      // Controls fill a grid of g.columns label and control pairs. With 2 columns, control 3 goes
      // to row 1, its label in grid column 2 and the control in column 3. A check box spans both
      // cells of its pair.
      const int row = i / g.columns, col = (i % g.columns) * 2;
      if (label) {
        grid->addWidget(label, row, col);
        grid->addWidget(w, row, col + 1);
      } else {
        grid->addWidget(w, row, col, 1, 2);
      }
      ++i;
    }
    // Registered under its caption always, and as "widget:<object name>" only when the description
    // names it.
    reg_.addWidget(QStringLiteral("group:") + QString::fromUtf8(g.caption), box);
    if (g.objectName)
      reg_.addWidget(QStringLiteral("widget:") + QString::fromLatin1(g.objectName), box);
    if (g.hidden) box->setVisible(false);
    // The title follows the current row of the first control's table. A _Nome of X with an _ID of
    // 3 gives "X  3". An empty name, an empty table or a table with no _Nome field gives back the
    // caption.
    if (g.titledByRow && !g.controls.empty()) {
      FieldBinding* b = binding(g.controls.front().table);
      const QString caption = shownCaption(g.caption);
      b->add([b, box, caption] {
        DataSet& t = b->table();
        const int nameField = t.fieldIndex(u"_Nome"), idField = t.fieldIndex(u"_ID");
        const QString name = t.isEmpty() || nameField < 0 ? QString() : t.asString(nameField);
        box->setTitle(name.isEmpty() ? caption : name + QStringLiteral("  ") + t.asString(idField));
      });
    }
    // The special "CloudEndpoint" box, which follows this group's visibility, can only do so when
    // this group was built before it.
    if (QString::fromUtf8(g.caption) == QLatin1String("CLOUD MANAGEMENT")) cloudGroup_ = box;
    return box;
  }

  QWidget* makeLink(const LinkDesc& l, QWidget* parent) {
    auto* box = new QGroupBox(shownCaption(l.caption), parent);
    box->setObjectName(QStringLiteral("Group") + QString::fromUtf8(l.caption));
    reg_.addWidget(QStringLiteral("group:") + QString::fromUtf8(l.caption), box);
    auto* h = new QHBoxLayout(box);
    QTableView* cand = makeGrid(l.candidates, box);
    QTableView* linked = makeGrid(l.links, box);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(QCoreApplication::translate("PageBuilder", "Aggiungi"), box);
    auto* remove = new QPushButton(QCoreApplication::translate("PageBuilder", "Remove"), box);
    add->setProperty(kEditsProperty, true);
    remove->setProperty(kEditsProperty, true);
    add->setObjectName(QStringLiteral("Aggiungi") + linked->objectName());
    remove->setObjectName(QStringLiteral("Remove") + linked->objectName());
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    h->addWidget(cand, 1);
    h->addLayout(buttons);
    h->addWidget(linked, 1);
    // Both buttons start disabled and are enabled only while their own grid has a selection.
    add->setEnabled(false);
    remove->setEnabled(false);
    auto* candModel = static_cast<DataSetTableModel*>(cand->model());
    auto* linkModel = static_cast<DataSetTableModel*>(linked->model());
    auto states = [cand, linked, add, remove] {
      add->setEnabled(cand->selectionModel()->hasSelection());
      remove->setEnabled(linked->selectionModel()->hasSelection());
    };
    QObject::connect(cand->selectionModel(), &QItemSelectionModel::selectionChanged, box, states);
    QObject::connect(linked->selectionModel(), &QItemSelectionModel::selectionChanged, box, states);
    QObject::connect(candModel, &QAbstractItemModel::modelReset, box, states);
    // Another output, area or group: both selections are dropped.
    QObject::connect(linkModel, &QAbstractItemModel::modelReset, box, [cand, linked, states] {
      cand->selectionModel()->clearSelection();
      linked->selectionModel()->clearSelection();
      states();
    });
    // "Aggiungi": every selected candidate not yet linked gets a link row with its number and
    // name; then the candidate selection is cleared.
    MainWindow* w = &w_;
    const QString stepCaption =
        QCoreApplication::translate("PageBuilder", "modifica di %1").arg(box->title());
    // Rows are sorted so links are added in the grid's order. Presence is a scan of every link row
    // comparing _ID. A failed append stops the loop; a DataError cancels the open record and skips
    // the rest, while links already posted stay within the same undo step.
    QObject::connect(add, &QPushButton::clicked, box, [w, stepCaption, cand, candModel, linkModel] {
      if (w->editingLocked()) return;
      const model::EditHistory::Action step(&w->history(), stepCaption);
      DataSet& links = linkModel->table();
      const int idField = candModel->table().field(u"_ID");
      const int nameField = candModel->table().field(u"_Nome");
      const int linkId = links.field(u"_ID");
      const int linkName = links.field(u"_Nome");
      QList<int> rows;
      for (const QModelIndex& i : cand->selectionModel()->selectedRows()) rows << i.row();
      std::sort(rows.begin(), rows.end());
      try {
        for (int r : rows) {
          const Value id = candModel->value(r, idField);
          const Value nm = candModel->value(r, nameField);
          bool present = false;
          if (engine::RowSet* set = links.rows())
            for (size_t k = 0; k < set->size() && !present; ++k)
              present = engine::compareValues(set->at(k)->get(linkId), id) == 0;
          if (present) continue;
          if (!links.append()) break;
          links.setValue(linkId, id);
          links.setValue(linkName, nm);
          links.post();
        }
      } catch (const DataError&) {
        links.cancel();
      }
      cand->selectionModel()->clearSelection();
    });
    QObject::connect(remove, &QPushButton::clicked, box, [w, stepCaption, linked, linkModel] {
      if (w->editingLocked()) return;
      const model::EditHistory::Action step(&w->history(), stepCaption);
      DataSet& links = linkModel->table();
      // Bookmarks are taken before anything is deleted, because each deletion shifts the row
      // numbers of the rows after it.
      std::vector<engine::Bookmark> marks;
      for (const QModelIndex& i : linked->selectionModel()->selectedRows())
        marks.push_back(linkModel->bookmarkAt(i.row()));
      try {
        for (const engine::Bookmark& m : marks)
          if (links.gotoBookmark(m)) links.deleteRecord();
      } catch (const DataError&) {
      }
      linked->selectionModel()->clearSelection();
    });
    return box;
  }

  // The kind is a name from the page descriptions. A kind not handled here gets an empty
  // placeholder widget, so the row layout still works.
  QWidget* makeSpecial(const QString& kind, QWidget* parent) {
    if (kind == QLatin1String("PanelCablaggio")) {
      auto* holder = new QWidget(parent);
      auto* v = new QVBoxLayout(holder);
      v->setContentsMargins(0, 0, 0, 0);
      auto* splitter = new QFrame(holder);
      splitter->setObjectName(QStringLiteral("SplitterCablaggio"));
      splitter->setFrameShape(QFrame::HLine);
      splitter->setFixedHeight(10);
      auto* panel = new QLabel(holder);
      panel->setObjectName(QStringLiteral("PanelCablaggio"));
      panel->setFrameShape(QFrame::StyledPanel);
      panel->setMinimumHeight(40);
      DataSet& inputs = dm_[Ds::Ingressi];
      const int type = inputs.field(u"_TipoIngresso");
      FieldBinding* b = binding(Ds::Ingressi);
      // The wiring panel's text follows the input type of the current row of the inputs table,
      // shown as the installer reads it. An empty table leaves the type blank.
      b->add([panel, &inputs, type] {
        panel->setText(
            QCoreApplication::translate("PageBuilder", "SCHEMA DI COLLEGAMENTO: %1")
                .arg(inputs.isEmpty() ? QString() : model::shownItem(inputs.asString(type))));
      });
      v->addWidget(splitter);
      v->addWidget(panel);
      reg_.addWidget(QStringLiteral("widget:PanelCablaggio"), panel);
      reg_.addWidget(QStringLiteral("widget:SplitterCablaggio"), splitter);
      return holder;
    }
    if (kind == QLatin1String("Orologio")) {
      // The PC clock, every second while shown. "Ora Corrente" ticked: a send sets the panel's
      // clock from the computer's, and the date and time beside it show the PC's without being
      // written into the tables (a write every second would mark the catalogue modified and
      // fill the undo history). Unticked: a send carries the date and time set there.
      auto* box = new QGroupBox(QCoreApplication::translate("PageBuilder", "ORA PC"), parent);
      auto* v = new QVBoxLayout(box);
      auto* label =
          new QLabel(QLocale().toString(QTime::currentTime(), QStringLiteral("HH:mm:ss")), box);
      label->setObjectName(QStringLiteral("LabelOraPC"));
      auto* now = new QCheckBox(QCoreApplication::translate("PageBuilder", "Ora Corrente"), box);
      now->setObjectName(QStringLiteral("CheckOraCorrente"));
      v->addWidget(label);
      v->addWidget(now);
      // The date and time edits are looked up among the parent's children, so they are found only
      // if they were built there before this box. Otherwise the check box drives only the
      // dispatcher and the clock label.
      auto* date = parent->findChild<QDateEdit*>(QStringLiteral("edit_Data"));
      auto* time = parent->findChild<QTimeEdit*>(QStringLiteral("edit_Ora"));
      FieldBinding* b = binding(Ds::ParVari);
      auto show = [box, label, now, date, time] {
        const QDateTime t = QDateTime::currentDateTime();
        label->setText(QLocale().toString(t.time(), QStringLiteral("HH:mm:ss")));
        if (!now->isChecked()) return;
        if (date) {
          const QSignalBlocker block(date);
          date->setDate(t.date());
        }
        if (time) {
          const QSignalBlocker block(time);
          time->setTime(t.time());
        }
      };
      // The session's dispatcher is told whether a send takes the computer's clock. The date and
      // time edits are disabled while it does.
      programming::Dispatcher* sender = &w_.session().dispatcher();
      QObject::connect(now, &QCheckBox::toggled, box, [sender, date, time, b, show](bool on) {
        sender->setComputerClock(on);
        if (date) date->setEnabled(!on);
        if (time) time->setEnabled(!on);
        if (on)
          show();
        else
          b->refreshAll(); // the stored date and time again
      });
      // Ticked at the start: the computer's clock is what a send sets unless told otherwise.
      now->setChecked(true);
      auto* timer = new QTimer(box);
      timer->setInterval(1000);
      QObject::connect(timer, &QTimer::timeout, box, [box, show] {
        // The timer runs always, but updates only while the box is visible.
        if (box->isVisible()) show();
      });
      timer->start();
      return box;
    }
    if (kind == QLatin1String("Parziali868")) {
      auto* box = new QGroupBox(QCoreApplication::translate("PageBuilder", "PARZIALI"), parent);
      box->setObjectName(QStringLiteral("GroupParziali868"));
      auto* h = new QHBoxLayout(box);
      // Each of the four keys has eight area check boxes. Key 2, area 6 binds the field
      // "_RemCrt_T2P6" and lands in the upper widget at row 0, column 1. Areas 1 to 4 sit directly
      // in the key's box, two by two.
      for (int key = 1; key <= 4; ++key) {
        auto* keyBox =
            new QGroupBox(QCoreApplication::translate("PageBuilder", "TASTO T%1").arg(key), box);
        auto* kv = new QGridLayout(keyBox);
        auto* upper = new QWidget(keyBox); // areas 5 to 8, shown on eight-area models
        upper->setObjectName(QStringLiteral("GroupParziali868_%1").arg(key));
        auto* uv = new QGridLayout(upper);
        uv->setContentsMargins(0, 0, 0, 0);
        for (int area = 1; area <= 8; ++area) {
          const QByteArray f =
              "_RemCrt_T" + QByteArray::number(key) + "P" + QByteArray::number(area);
          // The check box is built like any check-box control, so it writes through the device
          // table's binding. Its caption is then replaced by "AREA n".
          ControlDesc c{Ds::DeviceRadio800, f.constData(), ControlKind::Check, {}};
          QLabel* label = nullptr;
          QWidget* w = makeControl(c, area <= 4 ? keyBox : upper, &label);
          static_cast<QCheckBox*>(w)->setText(
              QCoreApplication::translate("PageBuilder", "AREA %1").arg(area));
          if (area <= 4)
            kv->addWidget(w, (area - 1) / 2, (area - 1) % 2);
          else
            uv->addWidget(w, (area - 5) / 2, (area - 5) % 2);
        }
        // The widget for areas 5 to 8 goes under the first four, spanning both columns. It is
        // registered so its visibility can be set by name.
        kv->addWidget(upper, 2, 0, 1, 2);
        reg_.addWidget(QStringLiteral("widget:GroupParziali868_%1").arg(key), upper);
        h->addWidget(keyBox);
      }
      reg_.addWidget(QStringLiteral("group:PARZIALI"), box);
      return box;
    }
    if (kind == QLatin1String("TitoloBanda")) {
      auto* label = new QLabel(parent);
      label->setObjectName(QStringLiteral("LabelTitoloBanda"));
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      reg_.addWidget(QStringLiteral("widget:LabelTitoloBanda"), label);
      return label;
    }
    if (kind == QLatin1String("CloudEndpoint")) {
      // The relay the connection dialog connects to; shown with the cloud group.
      auto* box = new QGroupBox(QCoreApplication::translate("PageBuilder", "SERVER"), parent);
      box->setObjectName(QStringLiteral("GroupServerCloud"));
      auto* form = new QFormLayout(box);
      auto* url = new QLineEdit(QString::fromLatin1(model::kCloudRelayHost), box);
      url->setObjectName(QStringLiteral("EditURL"));
      auto* port = new QLineEdit(QString::number(model::kCloudRelayPort), box);
      port->setObjectName(QStringLiteral("EditPORT"));
      // The port field takes only 1 to 65535, and cloudPort reads it back as a number.
      port->setValidator(new QIntValidator(1, 65535, port));
      form->addRow(QCoreApplication::translate("PageBuilder", "URL"), url);
      form->addRow(QCoreApplication::translate("PageBuilder", "PORT"), port);
      reg_.addWidget(QStringLiteral("edit:URL"), url);
      reg_.addWidget(QStringLiteral("edit:PORT"), port);
      if (cloudGroup_) {
        // isHidden, not isVisible, is used so the box starts in the same state as the group even
        // while their page is not shown.
        box->setVisible(!cloudGroup_->isHidden());
        cloudGroup_->installEventFilter(new VisibilityFollower(cloudGroup_, box));
      }
      return box;
    }
    return new QWidget(parent);
  }

  // Shows and hides a widget with another one.
  class VisibilityFollower : public QObject {
  public:
    VisibilityFollower(QObject* parent, QWidget* follower) : QObject(parent), follower_(follower) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
      // Only an explicit show or hide of the watched widget is passed on. The follower copies its
      // isHidden, and the event itself goes on unchanged.
      if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        follower_->setVisible(!static_cast<QWidget*>(o)->isHidden());
      return false;
    }

  private:
    QWidget* follower_;
  };

  MainWindow& w_;
  DataModule& dm_;
  ElementRegistry& reg_;
  QString pageCaption_; // of the page being built
  // Raw pointers: each binding is owned by the window as a QObject child and outlives the Builder.
  std::map<Ds, FieldBinding*> bindings_;
  std::vector<std::pair<QTableView*, QString>> filtered_;
  std::vector<QTabWidget*> tabControls_;
  QGroupBox* cloudGroup_ = nullptr;
};

} // namespace

// Every widget and binding made here is parented to the window, so nothing is lost when the
// temporary Builder goes away.
void buildPages(MainWindow& window) {
  Builder(window).build();
}

// Null when no grid has that object name, or when its model is not a DataSetTableModel.
DataSetTableModel* gridModel(MainWindow& window, const QString& gridName) {
  auto* view = window.findChild<QTableView*>(gridName);
  return view ? qobject_cast<DataSetTableModel*>(view->model()) : nullptr;
}

// Empty when the cloud endpoint box was not built; otherwise the field's text with surrounding
// spaces removed.
QString cloudHost(MainWindow& window) {
  auto* e = window.findChild<QLineEdit*>(QStringLiteral("EditURL"));
  return e ? e->text().trimmed() : QString();
}

// 0 when the field is missing, empty or not a number, since toInt gives 0 for text it cannot read.
int cloudPort(MainWindow& window) {
  auto* e = window.findChild<QLineEdit*>(QStringLiteral("EditPORT"));
  return e ? e->text().trimmed().toInt() : 0;
}

} // namespace velmora::gui::editor
