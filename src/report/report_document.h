// A printed document made of headings, paragraphs, tables, bar charts and a signature block,
// laid out on A4 portrait pages and painted onto any paged device (a PDF writer, a printer).
// Tables wider than the page are split into groups of columns, each group repeating the
// leading columns (the record number), so no column is ever cut; rows never run past the
// bottom edge, and the column titles are repeated on each new page. Every page gets a footer
// (a text and the page number) and, when set, a warning line at its top.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <vector>

class QPagedPaintDevice;

namespace velmora::report {

struct ReportTable {
  QString title; // over the table; "" for none
  QStringList headers;
  std::vector<QStringList> rows;
  int repeatColumns = 1; // leading columns repeated in every group of a split table
};

// Bars per day, one colour per class, stacked.
struct ReportChart {
  QString title;
  QStringList classes; // the legend, one per bar colour
  std::vector<QDate> days;
  std::vector<std::vector<int>> counts; // counts[day][class]
};

struct ReportBlock {
  enum class Kind { Title, Heading, Subheading, Paragraph, Table, Chart, Signatures, PageBreak };
  Kind kind = Kind::Paragraph;
  QString text; // Title, Heading, Subheading, Paragraph; Signatures: the two captions, "\n"
  ReportTable table;
  ReportChart chart;
};

struct ReportDocument {
  std::vector<ReportBlock> blocks;
  QString footer;  // the left side of every footer
  QString warning; // a line at the top of every page when not empty

  void title(const QString& text) { add(ReportBlock::Kind::Title, text); }
  void heading(const QString& text) { add(ReportBlock::Kind::Heading, text); }
  void subheading(const QString& text) { add(ReportBlock::Kind::Subheading, text); }
  void paragraph(const QString& text) { add(ReportBlock::Kind::Paragraph, text); }
  void pageBreak() { add(ReportBlock::Kind::PageBreak, QString()); }
  void signatures(const QString& left, const QString& right) {
    add(ReportBlock::Kind::Signatures, left + u'\n' + right);
  }
  void table(ReportTable t) {
    ReportBlock b;
    b.kind = ReportBlock::Kind::Table;
    b.table = std::move(t);
    blocks.push_back(std::move(b));
  }
  void chart(ReportChart c) {
    ReportBlock b;
    b.kind = ReportBlock::Kind::Chart;
    b.chart = std::move(c);
    blocks.push_back(std::move(b));
  }

private:
  void add(ReportBlock::Kind kind, const QString& text) {
    ReportBlock b;
    b.kind = kind;
    b.text = text;
    blocks.push_back(std::move(b));
  }
};

// Dates and times as the report prints them, in the current language's formats (QLocale()):
// a date with its year in full, a time to the second, both, a day of the month (no year).
QString dateText(QDate date);
QString timeText(QTime time);
QString dateTimeText(const QDateTime& when);
QString dayText(QDate date);

// Sets `device` to A4 portrait with its margins and paints the document onto it, one device
// page after another. Returns the number of pages.
int paintReport(const ReportDocument& doc, QPagedPaintDevice& device);

} // namespace velmora::report
