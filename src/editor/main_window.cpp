/*
 * Builds the main window as a tab widget with one empty page for each caption in kPageCaptions,
 * plus a row of labels in the status bar. Each page gets a vertical layout for the page builder to
 * fill, and each is registered in the element registry. Pages and labels are kept in fixed arrays
 * indexed like the caption table, so page(i) and the status panel numbers address them by
 * position. Status text calls with a panel number outside 0..8 are ignored.
 */
#include "main_window.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora::editor {

namespace {

// Page captions by index; the index is the page number of page transfers and of the event
// log's jumps.
const char* const kPageCaptions[MainWindow::kPageCount] = {"UTENTI",
                                                           "ZONE",
                                                           "USCITE",
                                                           "PERIFERICHE",
                                                           "TELEFONI",
                                                           "PARAMETRI VARI",
                                                           "AREE",
                                                           "GRUPPI",
                                                           "WIRELESS",
                                                           "EVENTI DI SISTEMA",
                                                           "ADEMCO",
                                                           "TIMERS",
                                                           "BLOCCO INSERIMENTO",
                                                           "TEST",
                                                           "PSTN",
                                                           "EVENTI",
                                                           "PARAMETRI DI RETE",
                                                           "EDITA VOCABOLI",
                                                           "PRIORITA' VETTORI"};

} // namespace

MainWindow::MainWindow(model::DataModule& dm, QWidget* parent) : QMainWindow(parent), dm_(dm) {
  setObjectName(QStringLiteral("Form6"));
  pageControl_ = new QTabWidget(this);
  pageControl_->setObjectName(QStringLiteral("PageControl"));
  // Tabs are added in caption order, so tab index i, pages_[i] and kPageCaptions[i] always refer
  // to the same page; code that jumps to or hides a page by number relies on this.
  for (int i = 0; i < kPageCount; ++i) {
    auto* page = new QWidget(pageControl_);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
    // A layout constructed with the page as parent becomes the page's layout, so the builder can
    // add widgets through page->layout().
    new QVBoxLayout(page);
    pages_[i] = page;
    const QString caption = QString::fromLatin1(kPageCaptions[i]);
    pageControl_->addTab(page, caption);
    // The registry key is "tab:" plus the caption, for example "tab:ZONE", and it is stored
    // together with the tab widget and the page.
    elements_.addTab(QStringLiteral("tab:") + caption, pageControl_, page);
  }
  // Index 14 is "PSTN" in the caption table. Hiding the tab keeps its page and index, so the
  // numbers of the later pages do not shift.
  pageControl_->setTabVisible(14, false); // PSTN: hidden until a model profile shows it
  setCentralWidget(pageControl_);

  for (int i = 0; i < kStatusPanels; ++i) {
    status_[i] = new QLabel(this);
    status_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // Only panel 8 gets stretch 1, so it takes whatever width the other eight panels leave.
    statusBar()->addWidget(status_[i], i == 8 ? 1 : 0);
  }
}

void MainWindow::setStatusText(int panel, const QString& text) {
  // Out-of-range panel numbers are silently ignored.
  if (panel >= 0 && panel < kStatusPanels) status_[panel]->setText(text);
}

QString MainWindow::statusText(int panel) const {
  // An out-of-range panel yields an empty string instead of indexing past the array.
  return panel >= 0 && panel < kStatusPanels ? status_[panel]->text() : QString();
}

} // namespace velmora::editor
