/*
 * Turns a ReportDocument into printed pages, and formats dates and times in the current locale for
 * report texts. The Layout class walks the document's blocks in order, keeping a running vertical
 * position `y_` and measuring text with font metrics bound to the output device. Instead of
 * painting, it records drawing operations into one list per page. paintReport then sets an A4
 * portrait page, runs the layout and replays each page's operations with a painter. Painting only
 * starts once the page count is known, so every page gets its optional warning line at the top and
 * a footer naming the total page count.
 */
#include "report_document.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora::report {

namespace {

// The language's short date format with the year in full ("dd/MM/yy" becomes "dd/MM/yyyy").
QString dateFormat() {
  QString f = QLocale().dateFormat(QLocale::ShortFormat);
  // A format that already holds "yyyy" is left alone; otherwise each "yy" is widened, so
  // "dd/MM/yy" becomes "dd/MM/yyyy".
  if (!f.contains(QLatin1String("yyyy"))) f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return f;
}

// The language's long time (with seconds) without its time zone.
QString timeFormat() {
  QString f = QLocale().timeFormat(QLocale::LongFormat);
  // Removing every 't' drops the time zone field from the long format; trimmed() then removes the
  // blank that stood before it.
  f.remove(QLatin1Char('t'));
  return f.trimmed();
}

} // namespace

QString dateText(QDate date) {
  return QLocale().toString(date, dateFormat());
}

QString timeText(QTime time) {
  return QLocale().toString(time, timeFormat());
}

QString dateTimeText(const QDateTime& when) {
  return QLocale().toString(when, dateFormat() + u' ' + timeFormat());
}

QString dayText(QDate date) {
  // The short date without its year and the separator next to it.
  static const QRegularExpression year(QStringLiteral("[^dMy]*y+[^dMy]*"));
  QString f = QLocale().dateFormat(QLocale::ShortFormat);
  // The pattern takes the year together with the separators around it, for example "/yyyy" in
  // "dd/MM/yyyy" or "yyyy-" in "yyyy-MM-dd".
  const QRegularExpressionMatch m = year.match(f);
  if (m.hasMatch()) {
    const bool atEnd = m.capturedEnd() == f.size(), atStart = m.capturedStart() == 0;
    QString sep = m.captured();
    sep.remove(QLatin1Char('y'));
    // At either end of the format, the year and its separators go entirely, so "dd/MM/yyyy"
    // becomes "dd/MM". In the middle, one separator character is kept so the two remaining fields
    // stay apart: "MM/yy/dd" becomes "MM/dd".
    f.replace(m.capturedStart(), m.capturedLength(), atEnd || atStart ? QString() : sep.left(1));
  }
  return QLocale().toString(date, f);
}

namespace {

// What is drawn on a page, collected while laying out so that every footer can name the
// number of pages.
struct Op {
  // Text draws `text` in `rect` with font role `font` and `flags`. Line joins the rect's top-left
  // and bottom-right corners. Fill paints the rect in `color`. Frame outlines it.
  enum class Kind { Text, Line, Fill, Frame };
  Kind kind = Kind::Text;
  QRectF rect;
  QString text;
  int font = 0;
  int flags = 0;
  QColor color = Qt::black;
};

// Indexes into the Layout's font, metrics and width-cache arrays. FontCount is the array size, not
// a role.
enum FontRole { Body, Cell, CellBold, Heading, Subheading, Title, Small, FontCount };

const QColor kHeaderFill(225, 231, 242);
const QColor kRule(120, 120, 120);
const QColor kWarning(170, 0, 0);
// Alarms, faults, arming, other.
const QColor kBarColours[] = {QColor(200, 40, 40), QColor(230, 150, 20), QColor(40, 110, 190),
                              QColor(140, 140, 140)};

// Layout is used once per call: the constructor opens the first page, and run() lays out every
// block. Until then, pages() holds only that empty first page.
class Layout {
public:
  Layout(QPagedPaintDevice& device, const ReportDocument& doc) : doc_(doc), device_(device) {
    const QString family = QStringLiteral("DejaVu Sans");
    auto font = [&](double points, bool bold) {
      QFont f(family);
      f.setPointSizeF(points);
      f.setBold(bold);
      return f;
    };
    fonts_[Body] = font(9.5, false);
    fonts_[Cell] = font(7.5, false);
    fonts_[CellBold] = font(7.5, true);
    fonts_[Heading] = font(14, true);
    fonts_[Subheading] = font(10.5, true);
    fonts_[Title] = font(20, true);
    fonts_[Small] = font(7.5, false);
    for (int i = 0; i < FontCount; ++i)
      metrics_[i] = std::make_unique<QFontMetricsF>(fonts_[i], &device_);
    width_ = device_.width();
    const double line = metrics_[Small]->height();
    // With a warning, two Small lines are kept free at the top of each page for it. Below
    // `bottom_`, 2.2 Small lines are kept for the footer rule and text.
    top_ = doc_.warning.isEmpty() ? 0 : line * 2;
    bottom_ = device_.height() - line * 2.2;
    pad_ = metrics_[Cell]->averageCharWidth() * 0.6;
    newPage();
  }

  const std::vector<std::vector<Op>>& pages() const { return pages_; }
  const QFont& font(int role) const { return fonts_[role]; }
  double pageWidth() const { return width_; }
  double pageHeight() const { return device_.height(); }

  void run() {
    for (const ReportBlock& b : doc_.blocks) {
      switch (b.kind) {
      case ReportBlock::Kind::Title:
        text(b.text, Title, metrics_[Title]->height() * 0.5);
        break;
      case ReportBlock::Kind::Heading:
        keep(metrics_[Heading]->height() + metrics_[Cell]->height() * 6);
        text(b.text, Heading, metrics_[Heading]->height() * 0.3, gap(Heading));
        rule();
        break;
      case ReportBlock::Kind::Subheading:
        keep(metrics_[Subheading]->height() + metrics_[Cell]->height() * 4);
        text(b.text, Subheading, metrics_[Subheading]->height() * 0.2, gap(Subheading) * 0.6);
        break;
      case ReportBlock::Kind::Paragraph:
        text(b.text, Body, metrics_[Body]->height() * 0.4);
        break;
      case ReportBlock::Kind::Table:
        table(b.table);
        break;
      case ReportBlock::Kind::Chart:
        chart(b.chart);
        break;
      case ReportBlock::Kind::Signatures:
        signatures(b.text.section(u'\n', 0, 0), b.text.section(u'\n', 1));
        break;
      case ReportBlock::Kind::PageBreak:
        newPage();
        break;
      }
    }
  }

private:
  // Space before a heading is added only when the page already holds something, so a heading at
  // the top of a page starts flush.
  double gap(int role) const { return y_ > top_ + 1 ? metrics_[role]->height() * 0.8 : 0; }

  void newPage() {
    pages_.emplace_back();
    y_ = top_;
  }
  // Starts a new page unless `height` still fits on this one (and this one is not empty).
  void keep(double height) {
    // Content is never moved off a page that is still empty. This stops an item taller than a
    // whole page from opening blank pages one after another.
    if (y_ + height > bottom_ && y_ > top_ + 1) newPage();
  }
  void add(Op op) { pages_.back().push_back(std::move(op)); }
  void addText(const QRectF& r, const QString& s, int font, int flags,
               const QColor& colour = Qt::black) {
    add({Op::Kind::Text, r, s, font, flags, colour});
  }

  // A paragraph in `role`, wrapped to the page width.
  void text(const QString& s, int role, double after, double before = 0) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Each line is measured and placed on its own, so a long text can break between lines. An
    // empty line still takes one line height.
    const QStringList lines = s.split(u'\n');
    if (y_ > top_ + 1) y_ += before;
    for (const QString& line : lines) {
      const double h =
          line.isEmpty()
              ? metrics_[role]->height()
              : metrics_[role]->boundingRect(QRectF(0, 0, width_, 1e9), flags, line).height();
      keep(h);
      addText(QRectF(0, y_, width_, h), line, role, flags);
      y_ += h;
    }
    y_ += after;
  }

  void rule() {
    add({Op::Kind::Line, QRectF(0, y_, width_, 0), {}, 0, 0, kRule});
    y_ += metrics_[Body]->height() * 0.4;
  }

  // The width a cell text needs on one line, and the width of its longest word.
  // Tables repeat the same few texts ("No", "Sì", "-") thousands of times: measured once each.
  double advance(const QString& s, int font) const {
    // There is one cache per font role, because the same string has a different width in each
    // font.
    auto& known = advances_[font];
    if (const auto it = known.constFind(s); it != known.constEnd()) return *it;
    const double w = metrics_[font]->horizontalAdvance(s);
    known.insert(s, w);
    return w;
  }
  double longestWord(const QString& s, int font) const {
    double w = 0;
    for (const QString& word : s.split(u' ', Qt::SkipEmptyParts))
      w = std::max(w, advance(word, font));
    return w;
  }

  // The height of a cell of inner width `w`, and the flags it is drawn with.
  double cellHeight(const QString& s, int font, double w, int* flags) const {
    *flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Text that fits on one line uses a single line height and skips the more costly wrapped
    // measurement.
    if (s.isEmpty() || advance(s, font) <= w) return metrics_[font]->height();
    // A word wider than the column breaks anywhere rather than run into the next cell.
    if (longestWord(s, font) > w) *flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
    return metrics_[font]->boundingRect(QRectF(0, 0, w, 1e9), *flags, s).height();
  }

  void table(const ReportTable& t) {
    const int columns = int(t.headers.size());
    if (columns == 0) return;
    const double maxColumn = width_ * 0.45;
    const double minColumn = advance(QStringLiteral("000"), Cell) + 2 * pad_;
    std::vector<double> widths(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
      // The header may wrap at its blanks, so only its longest word sets a lower bound. Body cells
      // use their full one-line width. The result is clamped between the width of "000" and 45% of
      // the page: with a 500-unit page, no column is wider than 225.
      double w = longestWord(t.headers[c], CellBold);
      for (const QStringList& row : t.rows)
        if (c < row.size()) w = std::max(w, advance(row[c], Cell));
      widths[size_t(c)] = std::clamp(w + 2 * pad_, minColumn, maxColumn);
    }
    // Groups of columns that fit the page width, each starting with the repeated ones.
    const int repeat = std::clamp(t.repeatColumns, 0, columns - 1);
    double repeatWidth = 0;
    for (int c = 0; c < repeat; ++c) repeatWidth += widths[size_t(c)];
    auto split = [&](double limit) {
      std::vector<std::vector<int>> groups;
      for (int c = repeat; c < columns;) {
        std::vector<int> g;
        for (int r = 0; r < repeat; ++r) g.push_back(r);
        double used = repeatWidth;
        // Once the repeated columns are in, a group always takes one more column even if that
        // overflows `limit`. That column is squeezed later in tableGroup.
        while (c < columns && (g.size() == size_t(repeat) || used + widths[size_t(c)] <= limit)) {
          used += widths[size_t(c)];
          g.push_back(c++);
        }
        groups.push_back(std::move(g));
      }
      return groups;
    };
    // As few groups as the page width allows, then as even as can be: the narrowest limit
    // that still needs no more groups.
    std::vector<std::vector<int>> groups = split(width_);
    if (groups.size() > 1) {
      double lo = repeatWidth, hi = width_;
      // A bisection over 20 halvings between the width of the repeated columns and the page width.
      // `hi` only moves down while the group count stays at its minimum, so it ends at the
      // narrowest limit that still needs no more groups.
      for (int step = 0; step < 20; ++step) {
        const double mid = (lo + hi) / 2;
        (split(mid).size() <= groups.size() ? hi : lo) = mid;
      }
      groups = split(hi);
    }
    if (groups.empty()) groups.push_back({0});
    for (size_t i = 0; i < groups.size(); ++i) {
      QString title = t.title;
      // Split tables get a numbered suffix on their title, such as " (parte 2 di 3)", even if the
      // table itself has no title.
      if (groups.size() > 1)
        title = (title.isEmpty() ? QString() : title + QStringLiteral(" ")) +
                QCoreApplication::translate("ReportDocument", "(parte %1 di %2)")
                    .arg(i + 1)
                    .arg(groups.size());
      tableGroup(t, groups[i], widths, title);
    }
  }

  void tableGroup(const ReportTable& t, const std::vector<int>& cols,
                  const std::vector<double>& allWidths, const QString& title) {
    std::vector<double> widths;
    double total = 0;
    for (int c : cols) total += allWidths[size_t(c)];
    // A group narrower than the page keeps its widths; one wider (a single overlong column
    // after the repeated ones cannot be) is squeezed to fit.
    const double scale = total > width_ ? width_ / total : 1.0;
    for (int c : cols) widths.push_back(allWidths[size_t(c)] * scale);

    auto rowHeight = [&](const QStringList& cells, int font, std::vector<int>* flags) {
      double h = 0;
      flags->assign(cols.size(), 0);
      for (size_t i = 0; i < cols.size(); ++i) {
        const QString s = cols[i] < cells.size() ? cells[cols[i]] : QString();
        h = std::max(h, cellHeight(s, font, widths[i] - 2 * pad_, &(*flags)[i]));
      }
      // Half a pad goes above the text and half below, to match the offset used in drawRow.
      return h + pad_;
    };
    auto drawRow = [&](const QStringList& cells, int font, double h, const std::vector<int>& flags,
                       bool header) {
      double x = 0;
      if (header) add({Op::Kind::Fill, QRectF(0, y_, rowWidth(widths), h), {}, 0, 0, kHeaderFill});
      for (size_t i = 0; i < cols.size(); ++i) {
        const QString s = cols[i] < cells.size() ? cells[cols[i]] : QString();
        if (!s.isEmpty())
          addText(QRectF(x + pad_, y_ + pad_ / 2, widths[i] - 2 * pad_, h - pad_), s, font,
                  flags[i]);
        x += widths[i];
      }
      add({Op::Kind::Line, QRectF(0, y_ + h, rowWidth(widths), 0), {}, 0, 0, kRule});
      y_ += h;
    };

    std::vector<int> headerFlags;
    const double headerHeight = rowHeight(t.headers, CellBold, &headerFlags);
    const double titleHeight = title.isEmpty() ? 0 : metrics_[Subheading]->height() * 1.1;
    std::vector<int> flags;
    const double firstRow = t.rows.empty() ? 0 : rowHeight(t.rows.front(), Cell, &flags);
    // Before measuring space for the title, half a Cell line of space is added to `y_`.
    y_ += metrics_[Cell]->height() * 0.5;
    // The title, header and first row are moved to a new page together, so a header never stands
    // alone at the foot of a page.
    keep(titleHeight + headerHeight + firstRow);
    if (!title.isEmpty()) {
      addText(QRectF(0, y_, width_, titleHeight), title, Subheading,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
      y_ += titleHeight;
    }
    drawRow(t.headers, CellBold, headerHeight, headerFlags, true);
    for (const QStringList& row : t.rows) {
      const double h = rowHeight(row, Cell, &flags);
      // A row that does not fit starts a new page, and the header is repeated above it there.
      if (y_ + h > bottom_) {
        newPage();
        drawRow(t.headers, CellBold, headerHeight, headerFlags, true);
      }
      drawRow(row, Cell, h, flags, false);
    }
    y_ += metrics_[Cell]->height() * 0.5;
  }

  static double rowWidth(const std::vector<double>& widths) {
    double w = 0;
    for (double x : widths) w += x;
    return w;
  }

  // Stacked bars per day with a legend, the day under each bar and a scale on the left.
  void chart(const ReportChart& c) {
    const double line = metrics_[Small]->height();
    const double plotHeight = line * 12;
    const double titleHeight = metrics_[Subheading]->height() * 1.2;
    keep(titleHeight + plotHeight + line * 4);
    addText(QRectF(0, y_, width_, titleHeight), c.title, Subheading,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    y_ += titleHeight;
    // Legend.
    double x = 0;
    for (int k = 0; k < c.classes.size(); ++k) {
      add({Op::Kind::Fill,
           QRectF(x, y_ + line * 0.2, line * 0.7, line * 0.7),
           {},
           0,
           0,
           kBarColours[k % 4]});
      const double w = advance(c.classes[k], Small);
      addText(QRectF(x + line, y_, w + line, line), c.classes[k], Small,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
      x += line * 2.5 + w;
    }
    y_ += line * 1.5;
    // Starting at 1, the largest daily total is never zero, so bar heights are never divided by
    // zero, even when every count is zero.
    int most = 1;
    for (const std::vector<int>& day : c.counts) {
      int sum = 0;
      for (int n : day) sum += n;
      most = std::max(most, sum);
    }
    const QString mostText = QLocale().toString(most);
    // The scale column is as wide as its widest label (the largest total) plus one line of margin.
    const double scaleWidth = advance(mostText, Small) + line;
    const double plotLeft = scaleWidth, plotWidth = width_ - scaleWidth;
    const double base = y_ + plotHeight;
    add({Op::Kind::Line, QRectF(plotLeft, base, plotWidth, 0), {}, 0, 0, kRule});
    add({Op::Kind::Line, QRectF(plotLeft, y_, 0, plotHeight), {}, 0, 0, kRule});
    addText(QRectF(0, y_ - line / 2, scaleWidth - line / 3, line), mostText, Small,
            Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine);
    addText(QRectF(0, base - line / 2, scaleWidth - line / 3, line), QLocale().toString(0), Small,
            Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine);
    const size_t days = c.days.size();
    if (days > 0) {
      const double slot = plotWidth / double(days);
      // A bar takes up to 70% of its day's slot but never more than three lines, so a short period
      // does not produce very wide bars.
      const double bar = std::min(slot * 0.7, line * 3);
      // Day labels are thinned out so they never overlap.
      const double labelWidth = advance(dayText(QDate(2000, 12, 30)) + u' ', Small);
      const size_t every = std::max<size_t>(1, size_t(std::ceil(labelWidth / slot)));
      for (size_t d = 0; d < days; ++d) {
        const double bx = plotLeft + slot * double(d) + (slot - bar) / 2;
        double top = base;
        // `counts` needs an entry for each day. The classes of a day are stacked upward from the
        // base line in legend order, with colours repeating every four classes.
        for (size_t k = 0; k < c.counts[d].size(); ++k) {
          const double h = plotHeight * c.counts[d][k] / most;
          if (h <= 0) continue;
          top -= h;
          add({Op::Kind::Fill, QRectF(bx, top, bar, h), {}, 0, 0, kBarColours[k % 4]});
        }
        if (d % every == 0)
          addText(QRectF(plotLeft + slot * double(d) + slot / 2 - labelWidth / 2, base + line * 0.2,
                         labelWidth, line),
                  dayText(c.days[d]), Small, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine);
      }
    }
    // The vertical position is set just below the day labels, regardless of what was added above
    // it.
    y_ = base + line * 2;
  }

  void signatures(const QString& left, const QString& right) {
    const double line = metrics_[Body]->height();
    const double boxHeight = line * 6;
    keep(boxHeight + line);
    y_ += line;
    // The two boxes share the page width, with a gap of two Body lines between them.
    const double w = (width_ - line * 2) / 2;
    for (int i = 0; i < 2; ++i) {
      const double x = i == 0 ? 0 : w + line * 2;
      add({Op::Kind::Frame, QRectF(x, y_, w, boxHeight), {}, 0, 0, kRule});
      addText(QRectF(x + line / 2, y_ + line / 3, w - line, line), i == 0 ? left : right,
              Subheading, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
      addText(QRectF(x + line / 2, y_ + boxHeight - line * 1.4, w - line, line),
              QCoreApplication::translate("ReportDocument",
                                          "Data ____________   Firma ______________________"),
              Body, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    }
    y_ += boxHeight + line;
  }

  const ReportDocument& doc_;
  QPagedPaintDevice& device_;
  QFont fonts_[FontCount];
  std::unique_ptr<QFontMetricsF> metrics_[FontCount];
  mutable QHash<QString, double> advances_[FontCount];
  std::vector<std::vector<Op>> pages_;
  double width_ = 0, top_ = 0, bottom_ = 0, pad_ = 0, y_ = 0;
};

} // namespace

// Returns the number of pages painted. The page layout is set before the Layout is built, because
// the Layout reads the device's width and height for the page size and measures fonts against the
// device.
int paintReport(const ReportDocument& doc, QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 14, 15, 12), QPageLayout::Millimeter));
  QPainter painter(&device);
  Layout layout(device, doc);
  layout.run();
  const auto& pages = layout.pages();
  const int count = int(pages.size());
  const double width = layout.pageWidth(), height = layout.pageHeight();
  QFontMetricsF small(layout.font(Small), &device);
  for (int p = 0; p < count; ++p) {
    // The device starts on its first page, so a new page is requested only before the second and
    // later pages.
    if (p > 0) device.newPage();
    for (const Op& op : pages[size_t(p)]) {
      switch (op.kind) {
      case Op::Kind::Text:
        painter.setPen(op.color);
        painter.setFont(layout.font(op.font));
        painter.drawText(op.rect, op.flags, op.text);
        break;
      case Op::Kind::Line:
        // A pen width of 0 gives a cosmetic line, one device pixel wide at any scale.
        painter.setPen(QPen(op.color, 0));
        painter.drawLine(op.rect.topLeft(), op.rect.bottomRight());
        break;
      case Op::Kind::Fill:
        painter.fillRect(op.rect, op.color);
        break;
      case Op::Kind::Frame:
        painter.setPen(QPen(op.color, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(op.rect);
        break;
      }
    }
    painter.setFont(layout.font(Small));
    const double line = small.height();
    if (!doc.warning.isEmpty()) {
      painter.setPen(kWarning);
      painter.drawText(QRectF(0, 0, width, line * 1.5),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, doc.warning);
    }
    painter.setPen(QPen(kRule, 0));
    const double footer = height - line * 1.4;
    painter.drawLine(QPointF(0, footer - line * 0.3), QPointF(width, footer - line * 0.3));
    painter.setPen(Qt::black);
    const QString number =
        QCoreApplication::translate("ReportDocument", "Pagina %1 di %2").arg(p + 1).arg(count);
    // The footer text is cut with an ellipsis so it stops one line's width short of the
    // right-aligned page number.
    const double numberWidth = small.horizontalAdvance(number) + line;
    painter.drawText(QRectF(0, footer, width - numberWidth, line),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     small.elidedText(doc.footer, Qt::ElideRight, width - numberWidth));
    painter.drawText(QRectF(0, footer, width, line),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, number);
  }
  painter.end();
  return count;
}

} // namespace velmora::report
