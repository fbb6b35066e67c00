// The captions of the main window's pages as rows of tabs that wrap to the window's width, in
// place of the page control's own single-row tab bar. With nineteen pages the single row does
// not fit a laptop screen, and its scroll buttons cannot be relied on: with the last page's tab
// hidden (a model without that page) Qt 6.4 greys both buttons and a click on a tab shifts the
// row so that the later tabs cannot be reached at all. Every page shown has its caption in
// view here, and a click opens it. Like a tab bar it is one stop of the Tab key, where Left and
// Right change page.
#pragma once

#include <QWidget>

#include <vector>

class QTabWidget;
class QToolButton;

namespace velmora::gui::editor {

class PageStrip final : public QWidget {
public:
  // Takes over from the tab bar of `pages` (which it hides) and follows its current page.
  explicit PageStrip(QTabWidget* pages, QWidget* parent = nullptr);

  // The tab of page `index`.
  QToolButton* tab(int index) const { return tabs_[size_t(index)]; }
  // Shows, enables and marks the tabs as the page control's tabs are (hidden, disabled,
  // current); called whenever a page's tab is shown or hidden.
  void follow();

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // Places the shown tabs in rows within `width`; returns the height they take. With `apply`
  // false only measures.
  int arrange(int width, bool apply) const;

  QTabWidget* pages_;
  std::vector<QToolButton*> tabs_;
};

} // namespace velmora::gui::editor
