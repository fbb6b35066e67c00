// The installation report read back from the PDF as a person (or a search) reads it: its text
// with pdftotext, and where the words sit on the page with pdftotext -bbox.
#include "report/installation_report.h"

#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "sim/event_log_sample.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using model::Ds;
namespace f = model::f;

// The largest model: the one with the most rows (every model has as many inputs).
int largestModel() {
  auto rows = [](int m) {
    const model::Capacities& c = *model::modelCapacities(m);
    return c.users + c.outputs + c.areas + c.inputExpansions + c.outputExpansions + c.devices433 +
           c.devices868 + c.keypads;
  };
  int best = 1;
  for (int m = 2; m < model::kModelCount; ++m)
    if (rows(m) > rows(best)) best = m;
  return best;
}

// The output of pdftotext: the text laid out in rows as on the page, or with `boxes` the words
// and their boxes as XHTML.
QString pdfText(const QString& pdf, bool boxes = false) {
  QProcess p;
  QStringList args;
  args << (boxes ? QStringLiteral("-bbox") : QStringLiteral("-layout"));
  args << pdf << QStringLiteral("-");
  p.start(QStringLiteral("pdftotext"), args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils, scripts/deps.sh) failed on " << pdf.toStdString()
                  << ": " << p.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A site made as every program makes one: with the field rules in place.
struct Site {
  model::DataModule dm;
  model::RecordingPrompter prompter;
  QTemporaryDir dir;
  explicit Site(int panelModel = largestModel()) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, panelModel);
  }

  void set(Ds table, int record, int field, const engine::Value& v) {
    engine::DataSet& t = table == Ds::Velmora ? dm.master() : dm[table];
    if (table != Ds::Velmora) t.setRecNo(record);
    t.edit();
    t.setValue(field, v);
    t.post();
  }
  // A configured site: a customer, every zone named, a user code, two value-list choices.
  void configure() {
    set(Ds::Velmora, 0, f::Velmora::NomeCliente, QStringLiteral("Mario Rossi"));
    set(Ds::Velmora, 0, f::Velmora::Net_GPRS_IP1Proto, qint32(1));
    set(Ds::Velmora, 0, f::Velmora::Net_ADEMCO_Codifica, qint32(2));
    set(Ds::Utenti, 1, f::Utenti::Codice, QStringLiteral("135790"));
    for (int i = 1; i <= dm[Ds::Ingressi].recordCount(); ++i)
      set(Ds::Ingressi, i, f::Ingressi::Nome, zoneName(i));
    // A zone of the last area, named in the rows themselves.
    engine::Row& installation = *dm.master().currentRow();
    const engine::RowSet& areas = installation.child(f::Velmora::Parziali);
    const engine::RowSet& zones = areas.at(areas.size() - 1)->child(f::Parziali::Zone);
    zones.at(1)->set(f::Zone::Nome, QStringLiteral("VETRINA NORD"));
  }
  static QString zoneName(int i) { return QStringLiteral("ZONA%1 CORRIDOIO PIANO TERRA").arg(i); }

  QString write(const report::ReportOptions& options, const QString& name = "r.pdf") {
    const QString path = dir.filePath(name);
    QString error;
    EXPECT_TRUE(report::writeReportPdf(dm, options, path, &error)) << error.toStdString();
    return path;
  }
};

TEST(Report, ConfiguredSiteReadsBackWithNamesAndValueListTexts) {
  Site site;
  site.configure();
  const QString text = pdfText(site.write({}));
  EXPECT_TRUE(text.contains(QStringLiteral("Mario Rossi")));
  EXPECT_TRUE(text.contains(QStringLiteral("Installatore")));
  for (int i = 1; i <= site.dm[Ds::Ingressi].recordCount(); ++i)
    EXPECT_TRUE(text.contains(Site::zoneName(i))) << "zone " << i;
  // The zones of every area, not only of the area the window has chosen.
  EXPECT_TRUE(text.contains(QStringLiteral("VETRINA NORD")));
  // Numbers that stand for a value-list item are printed as the item.
  EXPECT_TRUE(text.contains(QStringLiteral("UDP")));
  EXPECT_TRUE(text.contains(QStringLiteral("DC 09 SIA")));
  // Every footer names the customer and the page out of how many.
  const int pages = int(text.count(u'\f'));
  EXPECT_GT(pages, 5);
  EXPECT_EQ(text.count(QStringLiteral("Mario Rossi \u2014 Installazione")), pages);
  EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1 di %1").arg(pages)));
}

// What the model's view profile hides is not printed: the hands-free box appears only for the
// models that have it.
TEST(Report, WhatTheModelHidesIsLeftOut) {
  struct Case {
    int model;
    const char* text;
    bool shown;
  };
  for (const Case c :
       {Case{4, "VIVA VOCE", true}, Case{7, "VIVA VOCE", false}, Case{1, "VIVA VOCE", false}}) {
    Site site(c.model);
    EXPECT_EQ(pdfText(site.write({})).contains(QLatin1StringView(c.text)), c.shown)
        << "model " << c.model << ": " << c.text;
  }
}

TEST(Report, CodesOnlyWhenAskedAndThenWarnedOnEveryPage) {
  Site site;
  site.configure();
  struct Case {
    bool withCodes, changedOnly;
  };
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    report::ReportOptions o;
    o.withCodes = c.withCodes;
    o.changedOnly = c.changedOnly;
    const QString text = pdfText(site.write(o));
    const QString which =
        QStringLiteral("codes %1, changed only %2").arg(c.withCodes).arg(c.changedOnly);
    EXPECT_EQ(text.contains(QStringLiteral("135790")), c.withCodes) << which.toStdString();
    EXPECT_EQ(text.contains(report::kHiddenCode), !c.withCodes) << which.toStdString();
    const int pages = int(text.count(u'\f'));
    EXPECT_EQ(text.count(QStringLiteral("ATTENZIONE")), c.withCodes ? pages : 0)
        << which.toStdString();
  }
}

TEST(Report, ChangedOnlyOfANewSiteWithOneRenamedUserListsThatField) {
  Site site;
  site.set(Ds::Utenti, 3, f::Utenti::Nome, QStringLiteral("PORTINAIO"));
  report::ReportOptions o;
  o.changedOnly = true;
  const QString text = pdfText(site.write(o));
  EXPECT_TRUE(text.contains(report::changedOnlyTitle()));
  // One row: where, record, field, value, default; nothing of any other page.
  const QString rows = text.section(QStringLiteral("Default"), 1);
  EXPECT_TRUE(rows.contains(
      QRegularExpression(QStringLiteral("UTENTI\\s+3\\s+NOME\\s+PORTINAIO\\s+UTENTE N3"))))
      << rows.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("Default")), 1) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("ZONE")));
  // A new site unchanged says so.
  Site fresh;
  const QString none = pdfText(fresh.write(o));
  EXPECT_TRUE(none.contains(QStringLiteral("coincide"))) << none.toStdString();
}

// Words stay inside the printable width: the page less its 15 mm margins.
TEST(Report, NoWordRunsPastTheRightMargin) {
  Site site;
  site.configure();
  for (int i = 1; i <= 4; ++i) // overlong words in several columns
    site.set(Ds::Utenti, i, f::Utenti::Nome, QStringLiteral("X").repeated(30));
  report::ReportOptions o;
  o.withCodes = true;
  const QString boxes = pdfText(site.write(o), true);
  const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
  const double width = page.match(boxes).captured(1).toDouble();
  ASSERT_GT(width, 500);
  const double margin = 15 / 25.4 * 72;
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"));
  int words = 0;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    ++words;
    EXPECT_GE(m.captured(1).toDouble(), margin - 1) << m.captured(3).toStdString();
    EXPECT_LE(m.captured(2).toDouble(), width - margin + 1) << m.captured(3).toStdString();
  }
  EXPECT_GT(words, 1000);
}

TEST(Report, EventLogBetweenTwoDaysWithItsChart) {
  Site site;
  sim::loadSampleEventLog(site.dm);
  engine::DataSet& log = site.dm[Ds::Log];
  ASSERT_GT(log.recordCount(), 3);
  QDate first, last;
  for (log.first(); !log.eof(); log.next()) {
    const QDate d = log.asDateTime(f::Log::DataOra1).date();
    if (!first.isValid() || d < first) first = d;
    if (!last.isValid() || d > last) last = d;
  }
  report::ReportOptions o;
  o.logFrom = first;
  o.logTo = last;
  const QString text = pdfText(site.write(o));
  EXPECT_TRUE(text.contains(QStringLiteral("Eventi per giorno")));
  EXPECT_TRUE(text.contains(QStringLiteral("Allarmi")));
  EXPECT_TRUE(text.contains(first.toString(QStringLiteral("dd/MM/yyyy"))));
  // A period without events says so.
  o.logFrom = o.logTo = last.addYears(1);
  EXPECT_TRUE(pdfText(site.write(o)).contains(QStringLiteral("Nessun evento")));
}

// Dates and times follow the language's formats, the year always in full and the chart's day
// labels without it, wherever the locale puts the year.
TEST(Report, DatesAndTimesInTheLanguagesFormats) {
  const QLocale saved;
  const QDateTime when(QDate(2026, 1, 7), QTime(9, 5, 3));
  const struct {
    const char* locale;
    const char* date;
    const char* dateTime;
    const char* day;
  } cases[] = {
      {"it_IT", "07/01/2026", "07/01/2026 09:05:03", "07/01"},
      {"en_GB", "07/01/2026", "07/01/2026 09:05:03", "07/01"},
      {"en_US", "1/7/2026", "1/7/2026 9:05:03 AM", "1/7"},
      {"de_DE", "07.01.2026", "07.01.2026 09:05:03", "07.01"},
      {"sv_SE", "2026-01-07", "2026-01-07 09:05:03", "01-07"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(report::dateText(when.date()), QString::fromUtf8(c.date)) << c.locale;
    // Some releases of the locale data put a narrow no-break space before AM.
    EXPECT_EQ(report::dateTimeText(when).replace(QChar(0x202f), u' '),
              QString::fromUtf8(c.dateTime))
        << c.locale;
    EXPECT_EQ(report::dayText(when.date()), QString::fromUtf8(c.day)) << c.locale;
  }
  QLocale::setDefault(saved);
}

TEST(Report, UnwritableFileIsRefusedWithItsReason) {
  Site site;
  QString error;
  EXPECT_FALSE(report::writeReportPdf(site.dm, {}, site.dir.filePath("no/such/dir/r.pdf"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("r.pdf")));
}

} // namespace
