/*
 * Runs the installation catalogue window: a grid of installations, edit boxes and memos bound to
 * the current installation's fields, and buttons that create, delete or open an installation in
 * the main editor window. It works in two modes. With the catalogue file, grid rows are the master
 * table's rows and choosing a row moves the master cursor. After setStore gives it a store, the
 * grid lists the store's summary rows (filtered by the search box) and the tables hold at most one
 * installation, loadedKey_, read by loadInstallation only when it is opened. The stage together
 * with hasInstallations feeds catalogueButtons and updateButtons, and with a shared catalogue
 * takeHold and releaseHold keep a check-out on the loaded installation.
 */
#include "catalogue_window.h"

#include "catalogue_model.h"
#include "model_picker.h"

#include "gui/common/grid_style.h"
#include "gui/common/placement.h"
#include "gui/common/version.h"
#include "gui/common/wait_window.h"
#include "gui/editor/main_window.h"
#include "gui/editor/page_strip.h"
#include "gui/editor/view_profile.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/team_catalogue.h"
#include "programming/image_store.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::gui::catalogue {

namespace fv = model::f::Velmora;

// Translates under the "CatalogueWindow" context, so the message constants used below
// (kWaitCreate, kSelectModel and the rest) go through this one helper.
QString shownMessage(const char* message) {
  return QCoreApplication::translate("CatalogueWindow", message);
}

// A blank or whitespace-only customer picks the wording with the number alone. Otherwise the name
// is trimmed: customer "  Rossi " with number 7 asks about "Rossi" (n. 7).
QString deleteQuestion(const QString& customer, int number) {
  if (customer.trimmed().isEmpty())
    return QCoreApplication::translate("CatalogueWindow",
                                       "Eliminare la configurazione n. %1 (senza nome cliente)?")
        .arg(number);
  return QCoreApplication::translate("CatalogueWindow",
                                     "Eliminare la configurazione di \"%1\" (n. %2)?")
      .arg(customer.trimmed())
      .arg(number);
}

// Caption, a space, the version, three spaces, the customer in parentheses, two spaces, then the
// model. Customer "Rossi" and model "X" give "<caption> <version>   (Rossi)  X". openInstallation
// appends "[*]".
QString mainWindowTitle(const QString& customer, const QString& model) {
  return QString::fromLatin1(gui::kProgramCaption) + QLatin1Char(' ') + gui::versionText() +
         QStringLiteral("   (") + customer + QStringLiteral(")  ") + model;
}

namespace {

// Hover-row colours: silver background with navy text.
const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);

// Paints read-only cells in the inactive-border colour, editable ones in white, and the row
// under the pointer in silver with navy text (bold where the cell is editable); the selected
// or focused cell keeps the standard selection colours.
class CatalogueDelegate : public QStyledItemDelegate {
public:
  CatalogueDelegate(const CatalogueWindow& window, QObject* parent)
      : QStyledItemDelegate(parent), window_(window) {}

  // Works on a copy filled by initStyleOption, so the model's text and font are already in it
  // before any colour changes. Colours are replaced only when the cell is neither selected nor
  // focused, which leaves the style's selection look untouched. The hover row comes from the
  // window, and setHoverRow repaints the viewport whenever it changes.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const bool selected = o.state & QStyle::State_Selected;
    const bool focused = o.state & QStyle::State_HasFocus;
    const bool editable = CatalogueModel::isEditable(index.column());
    if (!selected && !focused) {
      // Black text unless the row is under the pointer.
      QColor background, text = Qt::black;
      if (index.row() == window_.hoverRow()) {
        background = kSilver;
        text = kNavy;
        if (editable) o.font.setBold(true);
      } else {
        // Editable cells are white. Read-only cells take the palette's inactive Button colour.
        background =
            editable ? QColor(Qt::white) : o.palette.color(QPalette::Inactive, QPalette::Button);
      }
      o.backgroundBrush = background;
      o.palette.setColor(QPalette::Text, text);
      o.palette.setColor(QPalette::WindowText, text);
    }
    const QWidget* widget = o.widget;
    // Uses the view's own style when the option carries a widget, else the application style.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
  }

private:
  // Held by reference. The delegate is parented to the grid, which lives inside this window, so it
  // goes away with the window.
  const CatalogueWindow& window_;
};

QLabel* caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  return l;
}

// Scales the standard icon to the style's small-icon size. The label is fixed at 4 pixels wider
// than the icon, so each icon column has the same width.
QLabel* picture(QStyle::StandardPixmap which, QWidget* parent) {
  auto* l = new QLabel(parent);
  const int size = parent->style()->pixelMetric(QStyle::PM_SmallIconSize);
  l->setPixmap(parent->style()->standardIcon(which).pixmap(size, size));
  l->setFixedWidth(size + 4);
  return l;
}

} // namespace

// Builds the menus, search row, grid, boxes, memos and buttons in that order, then wires the
// signals. It ends with refresh and the Browsing stage, so the controls start out matching the
// data. All referenced objects (data module, catalogue, main window, picker, prompter) are kept by
// reference and must outlive the window. The window flags keep it on top with a title and close
// button only.
CatalogueWindow::CatalogueWindow(model::DataModule& dm, model::Catalogue& catalogue,
                                 gui::editor::MainWindow& main, ModelPicker& picker,
                                 model::Prompter& prompter, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      dm_(dm), catalogue_(catalogue), main_(main), picker_(picker), prompter_(prompter) {
  setObjectName(QStringLiteral("Form_Anagrafica"));
  setMinimumHeight(240);

  QMenu* file = menuBar()->addMenu(tr("&File"));
  import_ = file->addAction(tr("&Importa DB"));
  import_->setObjectName(QStringLiteral("ImportaDB"));
  export_ = file->addAction(tr("&Esporta DB"));
  export_->setObjectName(QStringLiteral("EsportaDB"));
  newCatalogue_ = file->addAction(tr("&nuova config."));
  newCatalogue_->setObjectName(QStringLiteral("NuovaConfig"));
  connect(import_, &QAction::triggered, this, &CatalogueWindow::importCatalogue);
  connect(export_, &QAction::triggered, this, &CatalogueWindow::exportCatalogue);
  connect(newCatalogue_, &QAction::triggered, this, &CatalogueWindow::newCatalogue);
  // The store is chosen here too: an empty catalogue shows no main window and its menus.
  file->addSeparator();
  // Re-emitted as storeRequested. The choice of store is made outside this window.
  QAction* store = file->addAction(tr("&Archivio installazioni…"));
  store->setObjectName(QStringLiteral("ActionArchivioAnagrafica"));
  connect(store, &QAction::triggered, this, &CatalogueWindow::storeRequested);

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 6, 6, 6);

  // The search over a store's summary rows (customer, phone, address, model); hidden with the
  // catalogue file, whose installations are all in the grid.
  searchRow_ = new QWidget(central);
  {
    auto* row = new QHBoxLayout(searchRow_);
    row->setContentsMargins(0, 0, 0, 4);
    row->addWidget(picture(QStyle::SP_FileDialogContentsView, searchRow_));
    row->addWidget(caption(tr("Cerca (cliente, telefono, indirizzo, modello)"), searchRow_));
    search_ = new QLineEdit(searchRow_);
    search_->setObjectName(QStringLiteral("EditCerca"));
    search_->setClearButtonEnabled(true);
    row->addWidget(search_, 1);
    count_ = new QLabel(searchRow_);
    count_->setObjectName(QStringLiteral("LabelConteggio"));
    row->addWidget(count_);
    // Each keystroke queries the store again through relist, keeping the current key where it is
    // still listed.
    connect(search_, &QLineEdit::textChanged, this, [this] { relist(); });
  }
  // Stays hidden until setStore is given a store.
  searchRow_->hide();
  outer->addWidget(searchRow_);

  gridSplitter_ = new QSplitter(Qt::Vertical, central);
  gridSplitter_->setObjectName(QStringLiteral("Splitter1"));
  gridSplitter_->setChildrenCollapsible(false);

  model_ = new CatalogueModel(dm_, this);
  grid_ = new QTableView(gridSplitter_);
  grid_->setObjectName(QStringLiteral("DBGrid1"));
  grid_->setModel(model_);
  // An edit made in a grid cell is read back into the boxes.
  connect(model_, &CatalogueModel::edited, this, [this] { loadBoxes(); });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // An invalid index or a closed catalogue gives nothing to show.
            if (!current.isValid() || !catalogue_.isOpen()) return;
            // In store mode a grid row is only a summary; the tables change only when the
            // installation is opened, so only the boxes and buttons follow.
            if (store_) {
              loadBoxes();
              updateButtons();
              return;
            }
            // Grid rows are 0-based and record numbers 1-based: row 0 is recNo 1. The cursor is
            // moved only when it is elsewhere.
            if (dm_.master().recNo() != current.row() + 1) dm_.master().setRecNo(current.row() + 1);
            loadBoxes();
          });
  grid_->setItemDelegate(new CatalogueDelegate(*this, grid_));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Single cells are selected, not whole rows. The current index still carries the row that the
  // handler above uses.
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Double-click, the edit key or typing starts editing a cell the model lets through.
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->setShowGrid(true);
  // Tracking is needed on both the view and its viewport so MouseMove arrives with no button held.
  // The viewport filter turns it into the hover row and the cursor shape.
  grid_->setMouseTracking(true);
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  // Return opens the installation of the current row, as "OK" does.
  grid_->installEventFilter(this);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  grid_->horizontalHeader()->setStretchLastSection(false);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setFixedWidth(20);
  gui::styleGrid(grid_);
  grid_->setWordWrap(false);
  // Row height is the font's line height plus 8 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
  // Widths by content, shared out to the grid's width and given back down to each column's
  // minimum when the window is narrow.
  {
    const QFontMetrics fm(grid_->font());
    // Measured sample texts plus padding, in the order of the Column enum: customer, phone,
    // password, system, model.
    const int widths[CatalogueModel::ColumnCount] = {
        fm.horizontalAdvance(QStringLiteral("Ferrari Costruzioni Srl")) + 16,
        fm.horizontalAdvance(CatalogueModel::tr("Telefono Telegestione")) + 16,
        fm.horizontalAdvance(QStringLiteral("000000")) + 24,
        fm.horizontalAdvance(CatalogueModel::tr("Sistema")) + 16,
        fm.horizontalAdvance(QStringLiteral("MODEL RUSKA D")) + 16};
    // A preferred width is never below its column's minimum. If the "000000" sample plus 24 came
    // out narrower than the "_PswTeleGestione" minimum, the minimum is used.
    QList<int> preferred, minimum;
    for (int c = 0; c < CatalogueModel::ColumnCount; ++c) {
      minimum << minimumColumnWidth(c);
      preferred << std::max(minimum.back(), widths[c]);
      grid_->setColumnWidth(c, preferred.back());
    }
    // The fitter keeps both lists. fitColumns calls it on show, resize and splitter moves.
    columns_ = new gui::ColumnFitter(grid_, preferred, minimum);
  }
  gridSplitter_->addWidget(grid_);

  auto* lower = new QWidget(gridSplitter_);
  auto* lowerLayout = new QHBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 4, 0, 0);

  editGroup_ = new QWidget(lower);
  editGroup_->setObjectName(QStringLiteral("GroupEdit"));
  auto* form = new QGridLayout(editGroup_);
  form->setContentsMargins(0, 0, 0, 0);
  name_ = new QLineEdit(editGroup_);
  name_->setObjectName(QStringLiteral("EditNomeCliente"));
  name_->setMaxLength(30);
  password_ = new QLineEdit(editGroup_);
  password_->setObjectName(QStringLiteral("EditPswTeleGestione"));
  // At most six digits. The validator also accepts an empty box, since {0,6} allows zero digits.
  password_->setMaxLength(6);
  password_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), password_));
  phone_ = new QLineEdit(editGroup_);
  phone_->setObjectName(QStringLiteral("EditTelTelegestione"));
  phone_->setMaxLength(30);
  // Texts are marked with QT_TR_NOOP and translated with tr when the captions are made.
  const struct {
    QStyle::StandardPixmap icon;
    const char* text;
    QLineEdit* box;
  } boxes[] = {{QStyle::SP_FileDialogInfoView, QT_TR_NOOP("Nome Cliente"), name_},
               {QStyle::SP_DialogApplyButton, QT_TR_NOOP("Password Telegestione"), password_},
               {QStyle::SP_DriveNetIcon, QT_TR_NOOP("Telefono Telegestione"), phone_}};
  int row = 0;
  // Each box takes two layout rows, with its caption above and the icon spanning both rows at the
  // bottom. The three boxes fill rows 0 to 5.
  for (const auto& b : boxes) {
    form->addWidget(picture(b.icon, editGroup_), row, 0, 2, 1, Qt::AlignBottom);
    form->addWidget(caption(tr(b.text), editGroup_), row, 1);
    form->addWidget(b.box, row + 1, 1);
    row += 2;
  }
  // Row 6 takes the spare height, so the boxes stay at the top.
  form->setRowStretch(row, 1);
  form->setColumnMinimumWidth(1, 180);
  lowerLayout->addWidget(editGroup_, 0);

  memoGroup_ = new QWidget(lower);
  memoGroup_->setObjectName(QStringLiteral("GroupMemo"));
  auto* memoLayout = new QVBoxLayout(memoGroup_);
  memoLayout->setContentsMargins(0, 0, 0, 0);
  memoSplitter_ = new QSplitter(Qt::Horizontal, memoGroup_);
  memoSplitter_->setObjectName(QStringLiteral("Splitter2"));
  memoSplitter_->setChildrenCollapsible(false);
  // Each pane is a caption over a memo inside the horizontal splitter. Tab moves focus rather than
  // inserting a tab, so the tab order set below holds through the memos.
  auto memoPane = [this](const QString& title, const QString& name) {
    auto* pane = new QWidget(memoSplitter_);
    auto* v = new QVBoxLayout(pane);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(caption(title, pane));
    auto* memo = new QPlainTextEdit(pane);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    v->addWidget(memo, 1);
    memoSplitter_->addWidget(pane);
    return memo;
  };
  address_ = memoPane(tr("Indirizzo Cliente"), QStringLiteral("MemoIndirizzoCliente"));
  note_ = memoPane(tr("Nota"), QStringLiteral("MemoNota"));
  memoLayout->addWidget(memoSplitter_);
  lowerLayout->addWidget(memoGroup_, 1);
  gridSplitter_->addWidget(lower);
  // The grid gets three parts of the height for every two of the boxes and memos.
  gridSplitter_->setStretchFactor(0, 3);
  gridSplitter_->setStretchFactor(1, 2);
  outer->addWidget(gridSplitter_, 1);

  auto* buttons = new QHBoxLayout;
  new_ = new QPushButton(tr("NUOVO"), central);
  new_->setObjectName(QStringLiteral("BtnNuovo"));
  delete_ = new QPushButton(tr("CANCELLA"), central);
  delete_->setObjectName(QStringLiteral("BtnCancella"));
  ok_ = new QPushButton(tr("OK"), central);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  // Shared minimum width for the three main buttons.
  for (QPushButton* b : {new_, delete_, ok_}) {
    b->setMinimumWidth(90);
    // Return presses the button that has the keyboard, as Space does (outside dialogs a
    // button takes only Space unless told).
    b->setAutoDefault(true);
  }
  // A shared catalogue's: the versions of an installation, and releasing another's hold.
  history_ = new QPushButton(tr("Storico"), central);
  history_->setObjectName(QStringLiteral("BtnStorico"));
  history_->hide();
  unlock_ = new QPushButton(tr("Sblocca"), central);
  unlock_->setObjectName(QStringLiteral("BtnSblocca"));
  unlock_->hide();
  for (QPushButton* b : {history_, unlock_}) b->setAutoDefault(true);
  buttons->addWidget(new_);
  buttons->addWidget(delete_);
  buttons->addWidget(history_);
  buttons->addWidget(unlock_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  outer->addLayout(buttons);
  setCentralWidget(central);
  // The keyboard goes through the window in reading order: the list, the boxes, the buttons.
  QWidget* order[] = {grid_, name_,   password_, phone_,  address_, note_,
                      new_,  delete_, history_,  unlock_, ok_};
  // Chains each widget to the next one in the array.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  gui::keepOnScreen(this);

  connect(new_, &QPushButton::clicked, this, &CatalogueWindow::newInstallation);
  connect(delete_, &QPushButton::clicked, this, &CatalogueWindow::deleteInstallation);
  connect(ok_, &QPushButton::clicked, this, [this] { openInstallation(); });
  connect(history_, &QPushButton::clicked, this, [this] {
    // With no current summary the key is 0 and nothing is emitted.
    if (const qint64 key = currentKey()) emit historyRequested(key);
  });
  connect(unlock_, &QPushButton::clicked, this, &CatalogueWindow::unlockCurrent);
  // The picker reports back here. pickerOk re-enters newInstallation once a model is chosen.
  connect(&picker_, &ModelPicker::okClicked, this, &CatalogueWindow::pickerOk);
  connect(&picker_, &ModelPicker::cancelClicked, this, &CatalogueWindow::pickerCancel);

  // The boxes write into the current installation; Enter posts it.
  connect(name_, &QLineEdit::textEdited, this, [this] { clearNameHighlight(); });
  const std::pair<QLineEdit*, int> bound[] = {
      {name_, fv::NomeCliente}, {password_, fv::PswTeleGestione}, {phone_, fv::TelTelegestione}};
  // Return writes and posts. Leaving the box writes without posting. Return is followed by
  // editingFinished, and that second write finds the value unchanged, so it sets nothing.
  for (const auto& [box, field] : bound) {
    connect(box, &QLineEdit::returnPressed, this,
            [this, box = box, field = field] { writeBox(field, box->text(), true); });
    connect(box, &QLineEdit::editingFinished, this,
            [this, box = box, field = field] { writeBox(field, box->text(), false); });
  }
  // textChanged also fires on setPlainText in loadBoxes. The loading_ flag makes those writes
  // return at once.
  connect(address_, &QPlainTextEdit::textChanged, this,
          [this] { writeBox(fv::IndirizzoCliente, address_->toPlainText(), false); });
  connect(note_, &QPlainTextEdit::textChanged, this,
          [this] { writeBox(fv::Nota, note_->toPlainText(), false); });

  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double-click on a read-only cell sends the keyboard to the name box. On the editable
    // column it opens the cell editor instead.
    if (hasInstallations() && !CatalogueModel::isEditable(index.column())) name_->setFocus();
  });
  // Moving either splitter changes the grid's width, so the columns are shared out again.
  connect(gridSplitter_, &QSplitter::splitterMoved, this, [this] { fitColumns(); });
  connect(memoSplitter_, &QSplitter::splitterMoved, this, [this] { fitColumns(); });

  resize(780, 520);
  refresh();
  // Creation: with installations everything is usable; an empty catalogue leaves only "NUOVO".
  setStage(CatalogueStage::Browsing);
}

CatalogueWindow::~CatalogueWindow() = default;

// Floors given to the column fitter. Customer 40 pixels, phone and password the width of their
// field-name samples plus 4, and 16 for the rest.
int CatalogueWindow::minimumColumnWidth(int column) const {
  const QFontMetrics fm(grid_->font());
  switch (column) {
  case CatalogueModel::NomeCliente:
    return 40;
  case CatalogueModel::Telefono:
    return fm.horizontalAdvance(QStringLiteral("_TelTelegestione")) + 4;
  case CatalogueModel::Password:
    return fm.horizontalAdvance(QStringLiteral("_PswTeleGestione")) + 4;
  default:
    return 16;
  }
}

void CatalogueWindow::fitColumns() {
  columns_->fit();
}

// In store mode this counts the listed summaries, which the search may have filtered. With the
// file it needs an open catalogue and a non-empty master table.
bool CatalogueWindow::hasInstallations() const {
  if (store_) return !summaries_.isEmpty();
  return catalogue_.isOpen() && !dm_.master().isEmpty();
}

// Null with the catalogue file or with no current row. The pointer goes into summaries_ and stops
// being valid once relist replaces that list.
const model::InstallationSummary* CatalogueWindow::currentSummary() const {
  const int row = grid_->currentIndex().row();
  return store_ && row >= 0 && row < summaries_.size() ? &summaries_.at(row) : nullptr;
}

// Boxes write to the tables only when they show what the tables hold. With the file that is
// always. With a store it needs the current row to be the loaded installation (loadedKey_ not 0)
// and a current master row, so with nothing loaded the boxes show a summary and stay disabled.
bool CatalogueWindow::boxesEditTables() const {
  if (!store_) return true;
  const model::InstallationSummary* s = currentSummary();
  return s && loadedKey_ != 0 && s->key == loadedKey_ && dm_.master().currentRow();
}

void CatalogueWindow::setStore(model::CatalogueStore* store) {
  // The hold belongs to the previous store's installation and is released while team() still
  // reaches that store.
  releaseHold();
  store_ = store;
  history_->setVisible(team() != nullptr);
  unlock_->setVisible(team() && team()->isAdministrator());
  searchRow_->setVisible(store_ != nullptr);
  // The whole-file operations belong to the catalogue file; a store is copied with the
  // command line's "store copy".
  for (QAction* a : {import_, export_, newCatalogue_}) a->setEnabled(store_ == nullptr);
  // The previous store's key and version no longer name anything in the new one.
  loadedKey_ = 0;
  loadedVersion_ = 0;
  summaries_.clear();
  // The model keeps a pointer to the member list. relist only replaces the list's contents, so the
  // pointer stays valid.
  model_->setSummaries(store_ ? &summaries_ : nullptr, 0);
  if (store_) relist();
  updateButtons();
}

void CatalogueWindow::relist() {
  // Keeps the current summary's installation selected, or the loaded one when no row is current.
  relistAt(currentSummary() ? currentSummary()->key : loadedKey_);
}

void CatalogueWindow::relistAt(qint64 current) {
  if (!store_) return;
  // The trimmed search text filters the store's list. A failed listing is reported and shown as an
  // empty list.
  std::optional<QList<model::InstallationSummary>> rows = store_->list(search_->text().trimmed());
  if (!rows) {
    prompter_.warning(store_->error());
    rows.emplace();
  }
  summaries_ = std::move(*rows);
  model_->setSummaries(&summaries_, loadedKey_);
  count_->setText(tr("Configurazioni: %1").arg(summaries_.size()));
  // If the key is not listed, row 0 becomes current.
  int at = 0;
  for (int i = 0; i < summaries_.size(); ++i)
    if (summaries_.at(i).key == current) at = i;
  if (!summaries_.isEmpty()) {
    // Blocked so the currentRowChanged handler does not run here; boxes and buttons are refreshed
    // once below.
    QSignalBlocker block(grid_->selectionModel());
    const QModelIndex index = model_->index(at, CatalogueModel::NomeCliente);
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    grid_->scrollTo(index);
  }
  loadBoxes();
  updateButtons();
}

void CatalogueWindow::clearTables() {
  // Releases the hold first, while loadedKey_ still names the installation. The key is reset only
  // afterwards.
  releaseHold();
  setReadOnlyReason(QString());
  dm_.checkBrowseModeAll();
  // An empty data module gives empty master rows to replace the current ones.
  model::DataModule none;
  dm_.replaceMasterRows(none.masterRows());
  loadedKey_ = 0;
  loadedVersion_ = 0;
}

// Reads one installation and its version from the store. Failure is reported and leaves the tables
// as they were. On success the row becomes the only master row with the cursor on it, the key and
// version are recorded, a hold is attempted, and the grid is moved to it.
bool CatalogueWindow::loadInstallation(qint64 key) {
  if (!store_) return false;
  qint64 version = 0;
  engine::RowPtr row = store_->load(key, &version);
  if (!row) {
    prompter_.warning(store_->error());
    return false;
  }
  // The installation that goes out of the tables is checked in.
  if (key != loadedKey_) releaseHold();
  dm_.checkBrowseModeAll();
  model::DataModule one;
  // The row goes through a temporary data module's row set into dm_'s master table.
  one.masterRows().insert(std::move(row));
  dm_.replaceMasterRows(one.masterRows());
  dm_.master().first();
  loadedKey_ = key;
  loadedVersion_ = version;
  // Needs loadedKey_ already set, since takeHold checks that key out.
  takeHold();
  // What the tables hold is what the store holds: nothing to save.
  main_.markSaved();
  // The grid's current row is the installation loaded, shown even if the search hid it.
  relistAt(key);
  // If the search filter hid the loaded row, the search is cleared without its textChanged relist
  // and the list is built again, unfiltered.
  if (!currentSummary() || currentSummary()->key != key) {
    QSignalBlocker quiet(search_);
    search_->clear();
    relistAt(key);
  }
  return true;
}

// Deleting gives a default value, which turns everything off while the question is asked. Browsing
// sets the first flag regardless and the other three only with installations. Created does the
// same but leaves the first flag off.
CatalogueButtons catalogueButtons(CatalogueStage stage, bool hasInstallations) {
  switch (stage) {
  case CatalogueStage::Browsing:
    return {true, hasInstallations, hasInstallations, hasInstallations};
  case CatalogueStage::Picking:
    // The boxes of the installation shown stay usable while a model is chosen.
    return {false, false, false, hasInstallations};
  case CatalogueStage::Deleting:
    return {};
  case CatalogueStage::Created:
    return {false, hasInstallations, hasInstallations, hasInstallations};
  }
  return {};
}

void CatalogueWindow::setStage(CatalogueStage stage) {
  stage_ = stage;
  updateButtons();
}

void CatalogueWindow::updateButtons() {
  // Stage and installations give the base flags. The profile of a shared catalogue and the hold
  // then narrow them.
  const CatalogueButtons b = catalogueButtons(stage_, hasInstallations());
  // A shared catalogue gives each profile its own rights: Consultazione makes nothing,
  // deleting is the Amministratore's; an installation held by another takes no edits.
  model::TeamCatalogue* shared = team();
  new_->setEnabled(b.newInstallation && (!shared || shared->canEdit()));
  delete_->setEnabled(b.deleteInstallation && (!shared || shared->isAdministrator()));
  ok_->setEnabled(b.open);
  // Boxes and memos are usable only when the stage allows, they show what the tables hold, and the
  // loaded installation is not read-only.
  const bool boxes = b.editBoxes && boxesEditTables() && !loadedReadOnly();
  editGroup_->setEnabled(boxes);
  memoGroup_->setEnabled(boxes);
  // History and unlock work only while browsing.
  history_->setEnabled(shared && hasInstallations() && stage_ == CatalogueStage::Browsing);
  unlock_->setEnabled(shared && shared->isAdministrator() && hasInstallations() &&
                      stage_ == CatalogueStage::Browsing);
}

model::TeamCatalogue* CatalogueWindow::team() const {
  return store_ ? store_->team() : nullptr;
}

qint64 CatalogueWindow::currentKey() const {
  const model::InstallationSummary* s = currentSummary();
  return s ? s->key : 0;
}

void CatalogueWindow::setReadOnlyReason(const QString& reason) {
  // Unchanged reasons return early, so accessChanged is emitted only on a real change.
  if (reason == readOnlyReason_) return;
  readOnlyReason_ = reason;
  updateButtons();
  emit accessChanged();
}

// Decides whether the loaded installation may be edited and records why not. With no team store or
// nothing loaded it is editable. A profile without edit rights makes it read-only. So does an
// off-site check-out by this same operator. A successful check-out sets holding_. If someone else
// holds it, their hold is shown. Any other failure is shown as the store's failure text.
void CatalogueWindow::takeHold() {
  // Cleared up front, so a failed attempt never counts as a hold to release later.
  holding_ = false;
  model::TeamCatalogue* shared = team();
  if (!shared || loadedKey_ == 0) {
    setReadOnlyReason(QString());
    return;
  }
  if (!shared->canEdit()) {
    setReadOnlyReason(tr("Profilo %1: la configurazione si può solo consultare.")
                          .arg(model::shownProfileName(shared->profile())));
    return;
  }
  // Taken out of the office by this operator: it comes back only through "Riporta in sede".
  const std::optional<model::CheckOut> now = shared->holder(loadedKey_);
  if (now && now->offSite && now->operatorName == shared->operatorName()) {
    setReadOnlyReason(tr("Portata fuori sede da %1: si modifica fuori sede e torna con "
                         "\"Riporta in sede\".")
                          .arg(now->operatorName));
    return;
  }
  model::CheckOut other;
  if (shared->checkOut(loadedKey_, &other)) {
    holding_ = true;
    setReadOnlyReason(QString());
    return;
  }
  // InUse with no operator name falls through to the generic failure text.
  if (shared->failure().kind == model::StoreFailure::Kind::InUse && !other.operatorName.isEmpty()) {
    setReadOnlyReason(model::inUseText(other));
    return;
  }
  // The server could not be asked: editing without a hold would be refused at the save.
  setReadOnlyReason(tr("Configurazione non modificabile: %1").arg(shared->failure().text));
}

// Does nothing unless this window checked the installation out. The flag is cleared before the
// server is asked, so a second call is harmless.
void CatalogueWindow::releaseHold() {
  if (!holding_) return;
  holding_ = false;
  model::TeamCatalogue* shared = team();
  if (!shared || loadedKey_ == 0) return;
  const std::optional<model::CheckOut> now = shared->holder(loadedKey_);
  // An installation taken out of the office stays held until it is brought back.
  if (now && now->offSite) return;
  shared->checkIn(loadedKey_);
}

// No check-in is made. The flag is dropped and a fresh check-out is attempted.
void CatalogueWindow::retakeHold() {
  if (loadedKey_ == 0) return;
  holding_ = false;
  takeHold();
}

// Asks whether to release another operator's hold on the current row's installation. A failed
// holder lookup is reported as an error, and a missing holder as "not locked". The question
// defaults to No.
void CatalogueWindow::unlockCurrent() {
  model::TeamCatalogue* shared = team();
  const model::InstallationSummary* s = currentSummary();
  if (!shared || !s) return;
  const qint64 key = s->key;
  const std::optional<model::CheckOut> now = shared->holder(key);
  if (!now) {
    if (shared->failure().kind != model::StoreFailure::Kind::None)
      prompter_.warning(shared->failure().text);
    else
      prompter_.information(tr("La configurazione di \"%1\" non è bloccata.").arg(s->customer));
    return;
  }
  if (!prompter_.ask(tr("%1\r\nSbloccare la configurazione di \"%2\"? Le modifiche non salvate "
                        "di %3 non potranno più essere salvate.")
                         .arg(model::inUseText(*now), s->customer, now->operatorName),
                     model::Answer::No))
    return;
  if (!shared->releaseCheckOut(key)) {
    prompter_.warning(shared->failure().text);
    return;
  }
  // Released under the installation in the tables: it can be taken for editing now.
  if (key == loadedKey_) retakeHold();
}

void CatalogueWindow::updateMainWindowVisibility() {
  // With a store the editor shows only once an installation is loaded. With the file it shows
  // whenever there are installations.
  main_.setVisible(store_ ? loadedKey_ != 0 : hasInstallations());
}

void CatalogueWindow::updateStatusPath() {
  main_.setWorkingFileText(catalogue_.workingPath());
}

// Brings the catalogue forward over a disabled main window. It takes the main window's title, or
// the program caption when that is empty, and rereads the data. openInstallation enables the main
// window again.
void CatalogueWindow::showCatalogue() {
  const QString title = main_.windowTitle();
  setWindowTitle(title.isEmpty() ? QString::fromLatin1(gui::kProgramCaption) : title);
  main_.setEnabled(false);
  refresh();
  updateButtons();
  // Centred on the main window, or on the screen while that is hidden; inside the screen.
  gui::fitOnScreen(this);
  gui::centreOn(this, main_.isVisible() ? &main_ : nullptr);
  show();
  raise();
  activateWindow();
  fitColumns();
}

void CatalogueWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  fitColumns();
}

void CatalogueWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitColumns();
}

// Store mode relists from the store. File mode reloads the model, selects the master's current
// record and fills the boxes.
void CatalogueWindow::refresh() {
  if (store_) {
    relist();
    return;
  }
  model_->reload();
  selectCurrentRow();
  loadBoxes();
}

void CatalogueWindow::selectCurrentRow() {
  // recNo is 1-based: record 3 selects grid row 2. A closed catalogue or recNo 0 leaves the
  // selection alone.
  const int recNo = catalogue_.isOpen() ? dm_.master().recNo() : 0;
  if (recNo <= 0) return;
  // Blocked so that selecting does not fire the handler that would move the cursor.
  QSignalBlocker block(grid_->selectionModel());
  const QModelIndex index = model_->index(recNo - 1, CatalogueModel::NomeCliente);
  grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  grid_->scrollTo(index);
}

void CatalogueWindow::loadBoxes() {
  // Set while filling, so the boxes' change signals reach writeBox and return without writing.
  loading_ = true;
  if (!boxesEditTables()) {
    // A store's installation not loaded: its summary.
    const model::InstallationSummary* s = currentSummary();
    // Summaries carry no note, so the note memo is emptied.
    name_->setText(s ? s->customer : QString());
    password_->setText(s ? s->remoteCode : QString());
    phone_->setText(s ? s->phone : QString());
    address_->setPlainText(s ? s->address : QString());
    note_->setPlainText(QString());
    loading_ = false;
    return;
  }
  engine::DataSet& m = dm_.master();
  // recNo 0 means no current record, and all boxes are emptied.
  const bool has = hasInstallations() && m.recNo() > 0;
  name_->setText(has ? m.asString(fv::NomeCliente) : QString());
  password_->setText(has ? m.asString(fv::PswTeleGestione) : QString());
  phone_->setText(has ? m.asString(fv::TelTelegestione) : QString());
  address_->setPlainText(has ? m.asString(fv::IndirizzoCliente) : QString());
  note_->setPlainText(has ? m.asString(fv::Nota) : QString());
  loading_ = false;
}

// Copies one box into the current installation's field. It does nothing while loading, with no
// installations, when the boxes do not edit the tables, when read-only, or with no current record.
// An unchanged value is not set again. Posting happens only on Return. A DataError is reported and
// the grid row is not refreshed.
void CatalogueWindow::writeBox(int field, const QString& text, bool post) {
  if (loading_ || !hasInstallations() || !boxesEditTables() || loadedReadOnly() ||
      dm_.master().recNo() <= 0)
    return;
  engine::DataSet& m = dm_.master();
  try {
    if (m.asString(field) != text) m.setString(field, text);
    if (post) m.post();
  } catch (const engine::DataError& e) {
    prompter_.warning(e.message());
    return;
  }
  // In store mode the loaded installation is the grid's current row, as boxesEditTables required.
  // With the file it is recNo minus 1.
  model_->rowChanged(store_ ? grid_->currentIndex().row() : m.recNo() - 1);
}

void CatalogueWindow::clearNameHighlight() {
  if (!nameHighlighted_) return;
  nameHighlighted_ = false;
  // A default palette removes the highlight that openInstallation puts on an empty name.
  name_->setPalette(QPalette());
}

void CatalogueWindow::setHoverRow(int row) {
  // Repaints the viewport only when the hover row changes.
  if (row == hoverRow_) return;
  hoverRow_ = row;
  grid_->viewport()->update();
}

// Opens the current installation on Return or Enter from the grid, and tracks the hovered row and
// cursor shape over the viewport.
bool CatalogueWindow::eventFilter(QObject* watched, QEvent* event) {
  // Keys of an open cell editor come here too when the editor does not take them.
  if (watched == grid_ && event->type() == QEvent::KeyPress &&
      QApplication::focusWidget() == grid_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad Enter carries KeypadModifier, which is masked off. Any other modifier lets the
    // key through. The key is consumed even when OK is disabled.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (ok_->isEnabled()) openInstallation();
      return true;
    }
  }
  if (watched == grid_->viewport()) {
    switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* me = static_cast<QMouseEvent*>(event);
      const QModelIndex index = grid_->indexAt(me->position().toPoint());
      setHoverRow(index.isValid() ? index.row() : -1);
      // Pointing hand over the editable column, forbidden sign elsewhere, including outside any
      // cell.
      grid_->viewport()->setCursor(index.isValid() && CatalogueModel::isEditable(index.column())
                                       ? Qt::PointingHandCursor
                                       : Qt::ForbiddenCursor);
      break;
    }
    case QEvent::Leave:
      setHoverRow(-1);
      break;
    default:
      break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- "NUOVO" and the model picker

void CatalogueWindow::newInstallation() {
  // Two paths. If the picker already holds a valid model (1 to kModelCount − 1), the installation
  // is created here. Otherwise the picker is shown over a disabled window, and pickerOk calls back
  // in once a model is chosen. The main window stays hidden while this runs.
  if (!catalogue_.isOpen()) return;
  main_.hide();
  setStage(CatalogueStage::Picking);
  const int chosen = picker_.selectedModel();
  if (chosen >= 1 && chosen < model::kModelCount) {
    // A store keeps one installation in the tables: the one there is saved first.
    if (store_ && beforeReplacing && !beforeReplacing()) {
      picker_.clearSelection();
      setStage(CatalogueStage::Browsing);
      updateMainWindowVisibility();
      return;
    }
    // Paints the window before the wait window appears.
    repaint();
    gui::startWaiting(shownMessage(kWaitCreate), this, this);
    QString failure;
    try {
      // The tables are emptied so the new installation is the only row in them.
      if (store_) clearTables();
      model::addDataSet(dm_, chosen);
      // A number used before may have a panel image kept under it: not this installation's.
      if (store_) {
        // The new installation is in the store at once, so it is listed and can be saved.
        // Numbered after every installation of the store, as the file numbers after its own.
        int last = 0;
        // Numbered one past the highest number in the unfiltered list: numbers 3, 9 and 5 give 10.
        // If the listing fails, last stays 0 and the new number is 1.
        if (const auto all = store_->list())
          for (const model::InstallationSummary& s : *all) last = std::max(last, s.number);
        dm_.master().setInt(fv::ID, last + 1);
        dm_.master().post();
        qint64 key = 0, version = 0;
        // On success the new key and version become the loaded ones and a hold is taken. On
        // failure the tables are emptied again and the error is shown below.
        if (store_->create(*dm_.master().currentRow(), &key, &version)) {
          loadedKey_ = key;
          loadedVersion_ = version;
          takeHold();
          main_.markSaved();
        } else {
          failure = store_->error();
          clearTables();
        }
      } else if (!programming::forgetStoredImage(catalogue_.workingPath(),
                                                 dm_.master().asInt(model::f::Velmora::ID),
                                                 &failure)) {
        failure = tr("ATTENZIONE: %1").arg(failure);
      }
    } catch (const engine::DataError& e) {
      failure = e.message();
    }
    // Errors are collected and shown only after the wait window ends.
    gui::endWaiting();
    if (!failure.isEmpty()) prompter_.warning(failure);
    // Cleared so the next "NUOVO" opens the picker again.
    picker_.clearSelection();
    refresh();
  } else {
    // Waiting for the picker: this window is disabled until pickerOk or pickerCancel runs.
    setEnabled(false);
    picker_.centreOn(main_.isVisible() ? static_cast<QWidget*>(&main_) : this);
    picker_.show();
    picker_.raise();
    picker_.activateWindow();
    picker_.list()->setFocus();
  }
  updateButtons();
}

void CatalogueWindow::pickerOk() {
  // With no model chosen the picker stays open after the notice.
  const int chosen = picker_.selectedModel();
  if (chosen < 1) {
    prompter_.information(shownMessage(kSelectModel));
    return;
  }
  picker_.hide();
  // The picker now holds a model, so this call takes the creation branch.
  newInstallation();
  main_.show();
  setEnabled(true);
  setStage(CatalogueStage::Created);
  raise();
}

// Forgets the choice and re-enables the window. The editor shows only if there are installations.
void CatalogueWindow::pickerCancel() {
  picker_.clearSelection();
  setEnabled(true);
  // The edit boxes come back with the installations they show.
  setStage(CatalogueStage::Browsing);
  main_.setVisible(hasInstallations());
  picker_.hide();
  raise();
}

// ---- "CANCELLA"

void CatalogueWindow::deleteInstallation() {
  // Deleting turns every button off while the question is open.
  setStage(CatalogueStage::Deleting);
  if (!hasInstallations()) {
    prompter_.information(shownMessage(kNoInstallations));
    // Nothing left to delete: a new installation is the only way on.
    setStage(CatalogueStage::Browsing);
    return;
  }
  // A store deletes by key and version. The loaded installation uses the version read with the
  // tables, any other the version in its summary. Deleting the loaded one also empties the tables
  // and marks them saved.
  if (store_) {
    const model::InstallationSummary* s = currentSummary();
    if (s && prompter_.ask(deleteQuestion(s->customer, s->number), model::Answer::No)) {
      const bool loaded = s->key == loadedKey_;
      if (!store_->remove(s->key, loaded ? loadedVersion_ : s->version))
        prompter_.warning(store_->error());
      else if (loaded) {
        clearTables();
        main_.markSaved();
      }
      relist();
    }
    setStage(CatalogueStage::Browsing);
    updateMainWindowVisibility();
    grid_->setFocus();
    return;
  }
  const engine::DataSet& m = dm_.master();
  if (prompter_.ask(deleteQuestion(m.asString(fv::NomeCliente), m.asInt(fv::ID)),
                    model::Answer::No)) {
    main_.hide();
    gui::startWaiting(shownMessage(kWaitDelete), this, this);
    // The ID is read before the record is deleted, because the image is forgotten under it
    // afterwards.
    const int id = dm_.master().asInt(model::f::Velmora::ID);
    model::deleteMasterRecord(dm_);
    gui::endWaiting();
    // The panel image kept for the installation goes with it.
    QString error;
    if (!programming::forgetStoredImage(catalogue_.workingPath(), id, &error))
      prompter_.warning(error);
    refresh();
  }
  // Cancelled or done, a new installation can be made again.
  setStage(CatalogueStage::Browsing);
  main_.setVisible(hasInstallations());
  grid_->setFocus();
}

// ---- "OK": open the current installation

bool CatalogueWindow::openInstallation() {
  // With a store, another installation is loaded first, after beforeReplacing agrees when one is
  // already loaded. The same installation is read again when it was read-only and has no unsaved
  // changes.
  if (store_) {
    // The installation is read from the store when it is opened, not before.
    const model::InstallationSummary* s = currentSummary();
    if (!s) return false;
    if (s->key != loadedKey_) {
      const qint64 key = s->key;
      if (loadedKey_ != 0 && beforeReplacing && !beforeReplacing()) return false;
      if (!loadInstallation(key)) return false;
    } else if (loadedReadOnly() && !main_.modified()) {
      // Opened again while someone else held it: read again (they may have saved since) and
      // taken for editing when they let go of it.
      if (!loadInstallation(s->key)) return false;
    }
  }
  // Store or file, there must be a current record to open.
  if (!hasInstallations() || dm_.master().recNo() <= 0) return false;
  engine::DataSet& m = dm_.master();
  // What is typed in the boxes belongs to the installation being opened.
  writeBox(fv::NomeCliente, name_->text(), false);
  if (m.asString(fv::NomeCliente).isEmpty()) {
    name_->setFocus();
    QPalette pal = name_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::Text, pal.color(QPalette::HighlightedText));
    name_->setPalette(pal);
    nameHighlighted_ = true;
    name_->repaint();
    return false;
  }
  m.checkBrowseMode();
  // The system type picks the view profile and the system selected below.
  const int system = model::getSystemType(dm_);
  gui::editor::applyViewProfile(main_.elements(), system);
  // The editor always opens on its first page.
  main_.pageControl()->setCurrentIndex(0);
  // The Contact-ID page opens on its first tab.
  if (QWidget* page = main_.page(10))
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) tabs->setCurrentIndex(0);
  model::selectSystem(system);

  // Hides the catalogue and hands the keyboard to an enabled, raised main window.
  hide();
  main_.setEnabled(true);
  // "[*]": the "*" of unsaved changes goes there.
  main_.setWindowTitle(mainWindowTitle(m.asString(fv::NomeCliente), m.asString(fv::TipoCentrale)) +
                       QStringLiteral("[*]"));
  main_.show();
  main_.raise();
  main_.activateWindow();
  // The keyboard starts on the page captions (Left and Right change page, Tab goes on).
  if (!main_.isAncestorOf(QApplication::focusWidget())) main_.pageStrip()->setFocus();
  // The next page transfer carrying the message list section sends it again.
  dm_.schedulerFlags().messagesList = false;
  setStage(CatalogueStage::Browsing);
  emit installationOpened(system);
  return true;
}

void CatalogueWindow::closeEvent(QCloseEvent* event) {
  // Selects the loaded installation's row again. setCurrentIndex is not blocked here, so the
  // row-change handler refills the boxes.
  if (store_ && loadedKey_ != 0) {
    // Back to the installation in the tables.
    for (int i = 0; i < summaries_.size(); ++i)
      if (summaries_.at(i).key == loadedKey_)
        grid_->setCurrentIndex(model_->index(i, CatalogueModel::NomeCliente));
  }
  // Closing with a named current installation opens it instead of closing.
  if (hasInstallations() && dm_.master().recNo() > 0 &&
      !dm_.master().asString(fv::NomeCliente).isEmpty()) {
    event->ignore();
    openInstallation();
    return;
  }
  // The event is always ignored. Leaving the program goes through exitRequested after
  // confirmation.
  event->ignore();
  if (prompter_.question(shownMessage(kConfirmExit))) emit exitRequested();
}

// ---- File menu

void CatalogueWindow::importCatalogue() {
  // Leaves editing on the current record before the file is replaced.
  if (catalogue_.isOpen()) dm_.master().checkBrowseMode();
  QString chosen;
  // chooseImportFile, when set, replaces the file dialog. beforeImport may refuse the chosen file.
  if (chooseImportFile) {
    chosen = chooseImportFile();
  } else {
    chosen = QFileDialog::getOpenFileName(
        this, tr("Import"), QDir(catalogue_.folder()).filePath(QStringLiteral("*.cds")),
        QStringLiteral("*.cds"));
  }
  if (!chosen.isEmpty() && (!beforeImport || beforeImport(chosen))) {
    QStringList messages;
    main_.hide();
    // Each message from the import is shown in turn. catalogueReplaced is emitted whether or not
    // the import succeeded, and workingPathChanged only on success.
    const bool ok = catalogue_.importFile(chosen, &messages);
    for (const QString& text : messages) prompter_.information(text);
    refresh();
    emit catalogueReplaced();
    if (ok) emit workingPathChanged(catalogue_.workingPath());
    setStage(CatalogueStage::Browsing);
    updateMainWindowVisibility();
  }
  // Updated even when the import was cancelled.
  updateStatusPath();
}

void CatalogueWindow::exportCatalogue() {
  // Does nothing when the working file is missing from disk. An empty target means the dialog was
  // cancelled.
  if (!QFileInfo::exists(catalogue_.workingPath())) return;
  QString target;
  if (chooseExportFile) {
    target = chooseExportFile();
  } else {
    target = QFileDialog::getSaveFileName(
        this, tr("Export"),
        QDir(catalogue_.folder()).filePath(QFileInfo(catalogue_.workingPath()).fileName()),
        QStringLiteral("*.cds"));
  }
  if (target.isEmpty()) return;
  catalogue_.exportTo(target);
}

void CatalogueWindow::newCatalogue() {
  QString target;
  // The export chooser hook also names the new catalogue file.
  if (chooseExportFile) {
    target = chooseExportFile();
  } else {
    target = QFileDialog::getSaveFileName(
        this, tr("Export"), QDir(catalogue_.folder()).filePath(QStringLiteral("*.cds")),
        QStringLiteral("*.cds"));
  }
  if (target.isEmpty()) return;
  main_.hide();
  if (catalogue_.isOpen()) dm_.master().checkBrowseMode();
  QString error;
  // On failure the error is shown and catalogueReplaced is not emitted. The grid is refreshed
  // either way.
  if (!catalogue_.newCatalogue(target, &error))
    prompter_.warning(error);
  else
    emit catalogueReplaced();
  refresh();
  setStage(CatalogueStage::Browsing);
  updateStatusPath();
  grid_->setFocus();
}

} // namespace velmora::gui::catalogue
