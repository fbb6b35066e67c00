// velmora-cli diff: the field-level difference of an installation with another installation (of
// the same catalogue or of another one) or with what the panel holds. The panel is read into a
// copy of the installation held only in memory, by the comparison of the panel session the
// desktop program uses too (session/panel_session.h); the catalogue is opened for reading and
// never written, whatever happens to the read.
#include "answer_watch.h"
#include "catalogue_access.h"
#include "command.h"
#include "interrupt.h"
#include "link_options.h"
#include "prompt.h"
#include "team_access.h"

#include "engine/printable.h"
#include "model/catalogue.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "programming/checked_transfer.h"
#include "programming/panel_compare.h"
#include "session/panel_session.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace velmora::cli {

namespace {

using namespace programming;

// Nothing was compared: no such installation, or the panel could not be read to the end. Status
// 1 means "different" here, as for diff(1), so these get a status of their own.
constexpr int kExitNotCompared = 4;

// Messages go to standard error; the question about a panel of another model is answered by
// --accept-other-model or on the terminal.
class DiffPrompter final : public model::Prompter {
public:
  // Keeps a reference to io, so the Io object must outlive the prompter; in diff both live on the
  // same stack frame.
  DiffPrompter(Io& io, bool acceptOtherModel) : io_(io), accept_(acceptOtherModel) {}
  // Information and warnings go to standard error, leaving standard output for the list of
  // differences.
  void information(const QString& text) override { io_.err << terminalText(text) << "\n"; }
  void warning(const QString& text) override { io_.err << terminalText(text) << "\n"; }
  // Only the model question is recognised, by exact text match with modelQuestion(). With
  // --accept-other-model it is echoed with the translated answer line "--accept-other-model: s"
  // and taken as yes without asking. Any other question is asked on the terminal, naming the
  // option only for the model question, and only Answer::Yes counts as yes.
  bool question(const QString& text) override {
    const bool model = text == modelQuestion();
    if (model && accept_) {
      io_.err << terminalText(text) << "\n"
              << QCoreApplication::translate("CliPrompt", "%1: s")
                     .arg(QStringLiteral("--accept-other-model"))
              << "\n";
      return true;
    }
    return cli::ask(io_, text, QString(),
                    model ? QStringLiteral("--accept-other-model") : QString()) == Answer::Yes;
  }
  // Text input is always declined, so nothing asked here can be answered by typing.
  std::optional<QString> textInput(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }

private:
  Io& io_;
  bool accept_;
};

// Progress lines with --verbose; the end message of a failed read always.
class DiffView final : public link::TransferView {
public:
  DiffView(Io& io, bool verbose) : io_(io), verbose_(verbose) {}
  void addProgressLine(const QString& line, bool) override {
    if (verbose_) io_.err << line << "\n";
  }
  // A failed transfer's message is shown always, a successful one only with --verbose; the flush
  // makes it appear before whatever diff writes next.
  void transferEnded(link::TransferOutcome outcome, const QString& message) override {
    if (outcome != link::TransferOutcome::Success || verbose_)
      io_.err << terminalText(message) << "\n";
    io_.err.flush();
  }

private:
  Io& io_;
  bool verbose_;
};

// The installation numbered `number` (or at position `record`) of a catalogue: its master row.
const engine::Row* installationRow(model::DataModule& dm, long long number, long long record,
                                   Io& io, const QString& side) {
  // --record is taken as given; a number above INT_MAX cannot be an installation and gives an
  // empty list. For example, number 3 held at records 2 and 9 gives two positions and the "not
  // unique" message, and a number nowhere gives none and "no installation".
  const QList<int> at = record >= 0        ? QList<int>{int(record)}
                        : number > INT_MAX ? QList<int>{}
                                           : model::installationPositions(dm, int(number));
  // A separate cursor is moved, so the master's own position, which holds the left side when dm is
  // the first catalogue, stays put.
  const auto cursor = dm.master().cloneCursor();
  // Record positions are 1-based and must lie within recordCount; --record 0 or a position past
  // the end gives "no record".
  if (at.size() != 1 || at.first() < 1 || at.first() > cursor->recordCount()) {
    io.err << "diff: " << side << ": "
           << (at.size() > 1 ? QCoreApplication::translate(
                                   "CliData", "installation number %1 is not unique in the "
                                              "catalogue")
                                   .arg(number)
               : record >= 0
                   ? QCoreApplication::translate("CliData", "no record %1").arg(record)
                   : QCoreApplication::translate("CliData", "no installation %1").arg(number))
           << "\n";
    return nullptr;
  }
  cursor->setRecNo(at.first());
  return cursor->currentRow();
}

// Prints differences as a JSON array, or as six columns: page, table, record, field, left and
// right.
void printDifferences(Io& io, const std::vector<FieldDifference>& list, bool json) {
  if (json) {
    QJsonArray a;
    for (const FieldDifference& d : list) a.append(differenceJson(d));
    io.out << QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Indented));
    return;
  }
  std::vector<QStringList> rows;
  // Column widths start at zero and grow to the longest text of each column over all rows, so the
  // whole list has to be gathered before any line is printed.
  std::array<qsizetype, 6> width{};
  for (const FieldDifference& d : list) {
    rows.push_back(differenceTexts(d));
    // A record present on one side only shows "-" for its field.
    if (rows.back()[3].isEmpty()) rows.back()[3] = QStringLiteral("-");
    if (rows.back()[2].isEmpty()) rows.back()[2] = QStringLiteral("-");
    for (int c = 0; c < 6; ++c)
      width[size_t(c)] = std::max(width[size_t(c)], rows.back()[c].size());
  }
  for (const QStringList& r : rows) {
    QString line;
    // Only the first five columns are padded and followed by two spaces; the last one is printed
    // as is, so no line gets trailing blanks. For example, fields "A" and "Longer" give a field
    // column six characters wide.
    for (int c = 0; c < 5; ++c) line += r[c].leftJustified(width[size_t(c)]) + QStringLiteral("  ");
    io.out << line + r[5] << "\n";
  }
}

// Compares the selected installation (left) with exactly one of these: another installation, a
// stored version of a shared catalogue, or the panel read into memory. Exit 0 means no difference,
// kExitFailed means differences were listed, and kExitNotCompared means nothing could be compared.
int diff(const QStringList& args, Io& io) {
  Args a(args);
  CatalogueAccess cat;
  cat.parse(a, false, true);
  const bool json = a.flag(QStringLiteral("--json"));
  const bool allFields = a.flag(QStringLiteral("--all-fields"));
  const bool verbose = a.flag(QStringLiteral("--verbose"));
  const bool acceptOtherModel = a.flag(QStringLiteral("--accept-other-model"));
  const bool withPanel = a.flag(QStringLiteral("--with-panel"));
  const bool withInstallation = a.has(QStringLiteral("--with-installation"));
  const long long other = a.integer(QStringLiteral("--with-installation"), -1);
  const QString otherFile = a.value(QStringLiteral("--with-catalogue"));
  const bool withVersion = a.has(QStringLiteral("--with-version"));
  const long long otherVersion = a.integer(QStringLiteral("--with-version"), -1);
  const bool oneVersion = a.has(QStringLiteral("--version"));
  const long long version = a.integer(QStringLiteral("--version"), -1);
  const bool onePage = a.has(QStringLiteral("--page"));
  const long long page = a.integer(QStringLiteral("--page"), -1);
  LinkOptions link;
  QString error = cat.error();
  // Exactly one mode must be chosen: for example --with-panel together with --with-installation 2
  // sums to 2 and is a usage error.
  if (error.isEmpty() && int(withPanel) + int(withInstallation) + int(withVersion) != 1)
    error = QCoreApplication::translate(
        "CliTeam", "indicare --with-installation J, --with-panel o --with-version B");
  if (error.isEmpty() && oneVersion && !withVersion)
    error = QCoreApplication::translate("CliTeam", "--version A va con --with-version B");
  if (error.isEmpty() && withVersion && (!otherFile.isEmpty() || onePage))
    error =
        QCoreApplication::translate("CliTeam", "--with-version confronta due versioni della stessa "
                                               "installazione: senza --with-catalogue né --page");
  if (error.isEmpty() && withInstallation &&
      (onePage || a.has(QStringLiteral("--serial")) || a.has(QStringLiteral("--cloud"))))
    error =
        QCoreApplication::translate("CliUsage", "--page and the link options go with --with-panel");
  if (error.isEmpty() && withPanel && !otherFile.isEmpty())
    error =
        QCoreApplication::translate("CliUsage", "--with-catalogue goes with --with-installation");
  // Link options are parsed only in panel mode; with --with-installation they were already refused
  // by the check above.
  if (error.isEmpty() && withPanel && !link.parse(a)) error = link.error();
  // The page is checked against PanelCompare::readable before anything is opened, so a page with
  // no transfer is a usage error rather than a failed read.
  if (error.isEmpty() && onePage && !PanelCompare::readable(int(page)))
    error = QCoreApplication::translate("CliUsage", "page %1 has no transfer").arg(page);
  // The parser's own errors come after the mode checks, so a wrong combination of modes is
  // reported first.
  if (error.isEmpty()) error = a.firstError();
  // An absent or negative number keeps the -1 default below zero and is refused here.
  if (error.isEmpty() && withInstallation && other < 0)
    error =
        QCoreApplication::translate("CliUsage", "--with-installation needs an installation number");
  if (!error.isEmpty()) {
    io.err
        << QCoreApplication::translate("CliData", "diff: %1 (velmora-cli diff --help)").arg(error)
        << "\n";
    return kExitUsage;
  }
  if (const int rc = cat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
  // A missing installation comes back as kExitFailed, which here would mean "differences"; it is
  // mapped to kExitNotCompared so status 1 keeps its diff(1) meaning.
  if (const int rc = cat.gotoSelected(io); rc != kExitOk)
    return rc == kExitFailed ? kExitNotCompared : rc;
  const engine::Row* left = cat.dm().master().currentRow();
  const DiffOptions options{.allFields = allFields};
  // The installation's key is what the shared catalogue's stored versions are looked up by.
  const qint64 key = cat.currentKey();

  if (withVersion) {
    // Two versions a shared catalogue keeps; without --version the left side is the
    // installation as the catalogue holds it now.
    model::TeamCatalogue* team = cat.team();
    if (!team) {
      io.err << QCoreApplication::translate(
                    "CliTeam", "diff: --with-version vale solo per un archivio condiviso "
                               "(--catalogue postgresql://...)")
             << "\n";
      return kExitUsage;
    }
    engine::RowPtr versions[2];
    // Without --version the first entry is -1 and is skipped, so versions[0] stays null and the
    // current row is used as the left side.
    const long long wanted[2] = {oneVersion ? version : -1, otherVersion};
    for (int side = 0; side < 2; ++side) {
      if (wanted[side] < 0) continue;
      const std::optional<QByteArray> packet = team->versionPacket(key, wanted[side]);
      QString why;
      // A missing packet and a packet that does not decode both end with kExitNotCompared, the
      // first naming the version and the catalogue's failure text, the second the decoding error.
      versions[side] = packet ? model::installationFromBytes(*packet, &why) : nullptr;
      if (!versions[side]) {
        io.err << "diff: "
               << (packet ? why
                          : QCoreApplication::translate("CliTeam", "versione %1: %2")
                                .arg(wanted[side])
                                .arg(team->failure().text))
               << "\n";
        return kExitNotCompared;
      }
    }
    const auto list = diffInstallations(versions[0] ? *versions[0] : *left, *versions[1], options);
    printDifferences(io, list, json);
    return list.empty() ? kExitOk : kExitFailed;
  }

  if (withInstallation) {
    // Another catalogue is opened for reading like the first.
    CatalogueAccess otherCat;
    if (!otherFile.isEmpty()) {
      // The second catalogue is parsed from a synthesised --catalogue option, so it goes through
      // the same checks and Read mode as the first.
      Args otherArgs({QStringLiteral("--catalogue"), otherFile});
      otherCat.parse(otherArgs, false, false);
      if (const int rc = otherCat.open(io, CatalogueAccess::Mode::Read); rc != kExitOk) return rc;
    }
    // Without --with-catalogue the right side comes from the same catalogue, through
    // installationRow's separate cursor.
    model::DataModule& dm = otherFile.isEmpty() ? cat.dm() : otherCat.dm();
    const engine::Row* right =
        installationRow(dm, other, -1, io, QStringLiteral("--with-installation"));
    if (!right) return kExitNotCompared;
    const auto list = diffInstallations(*left, *right, options);
    printDifferences(io, list, json);
    return list.empty() ? kExitOk : kExitFailed;
  }

  // The panel, read into a copy of the installation by the panel session, which waits on this
  // thread.
  DiffPrompter prompter(io, acceptOtherModel);
  DiffView view(io, verbose);
  // On a shared catalogue the comparison goes into the audit trail once the panel was asked.
  const auto reportComparison = [&](int status, int differences) {
    QJsonObject details =
        model::panelWorkDetails({onePage ? mainPageName(int(page)) : QStringLiteral("tutto")},
                                transferOutcome(status), status == kExitOk);
    if (status == kExitOk) details.insert(QStringLiteral("differenze"), differences);
    cat.report(io, QStringLiteral("confronto"), details);
  };
  // The session waits on this thread, so the polling loop below, with tick() and processEvents(),
  // is what drives the read forward.
  session::PanelSession panel(cat.dm(), session::PanelSession::Waits::OnCallingThread);
  // The catalogue path is handed over as a function, so the session reads it when it needs it.
  panel.setCatalogueFile([&cat] { return cat.path(); });
  panel.attach(prompter, &view);
  if (!panel.beginComparison()) return kExitNotCompared;
  PanelCompare& compare = *panel.comparison();
  // The model read from the in-memory copy is selected before the PC side is prepared, so that
  // side is built for the installation's model.
  const int type = model::getSystemType(compare.scratch());
  model::selectSystem(type);
  // Without --page the whole panel is read with kReceiveAll.
  const int code = onePage ? int(page) : kReceiveAll;
  // The PC side as a read gives it back, from a panel in memory of the installation's model.
  if (!panel.preparePcSide(code)) {
    io.err << QCoreApplication::translate(
                  "CliData", "diff: the installation could not be put in the form a read gives: %1")
                  .arg(terminalText(compare.error()))
           << "\n";
    return kExitNotCompared;
  }
  // A device error ends with kExitFile; any other link failure ends with kExitNotCompared.
  if (!link.attach(panel.exchange(), compare.scratch().master(), &prompter)) {
    io.err << "diff: " << link.error() << "\n";
    return link.deviceError() ? kExitFile : kExitNotCompared;
  }
  // A verified read, as a receive makes it (see PanelSession::makeComparisonRead).
  TransferScheduler& scheduler = compare.scheduler();
  const std::unique_ptr<CheckedTransfer> checked = panel.makeComparisonRead(code);
  CheckedTransfer& read = *checked;
  // Any earlier interrupt request is cleared, so only a Ctrl-C during this read stops it.
  interrupt::clear();
  qsizetype shown = 0;
  // begin() gives the first pass and passEnded() the next from the scheduler's last end state,
  // until it returns nothing; per the help, pages are read again until two reads agree or one
  // equals the stored panel image.
  for (std::optional<CheckedTransfer::Pass> pass = read.begin(); pass;
       pass = read.passEnded(scheduler.lastEndState())) {
    // shown carries over between passes, so each progress line of the checked read is printed
    // once, and only with --verbose.
    for (; shown < read.lines().size(); ++shown)
      if (verbose) io.err << engine::printable(read.lines()[shown]) << "\n";
    // A pass whose command cannot be sent ends the comparison before anything was compared.
    if (!scheduler.resendCommand(pass->code, pass->direction)) {
      io.err << QCoreApplication::translate("CliData", "diff: the read could not start") << "\n";
      return kExitNotCompared;
    }
    // One deferral object exists for each pass's polling loop and is destroyed when that pass
    // ends.
    interrupt::Deferred firstCtrlCWaitsForThePage;
    // processEvents lets the link deliver its data between scheduler ticks; the loop ends when the
    // scheduler is no longer active.
    while (scheduler.active()) {
      scheduler.tick();
      QCoreApplication::processEvents();
      if (interrupt::requested()) {
        // The read is abandoned and the link closed before reporting; the catalogue was opened for
        // reading only, so it needs no undo.
        read.abandon();
        if (panel.exchange().link()) panel.exchange().link()->close();
        io.err << QCoreApplication::translate(
                      "CliData",
                      "diff: interrupted; nothing was compared, the catalogue is as it was")
               << "\n";
        reportComparison(kExitInterrupted, 0);
        return kExitInterrupted;
      }
    }
  }
  if (!read.succeeded()) {
    // A failed read first shows what the link watch saw, then the checked read's own failure text,
    // then the fixed message.
    if (const QString seen = describeSeen(link.watch().seen()); !seen.isEmpty())
      io.err << QCoreApplication::translate("CliTransfer", "seen: %1").arg(seen) << "\n";
    if (!read.failure().isEmpty()) io.err << "diff: " << engine::printable(read.failure()) << "\n";
    io.err << QCoreApplication::translate(
                  "CliData", "diff: the panel was not read to the end; nothing was compared")
           << "\n";
    reportComparison(kExitNotCompared, 0);
    return kExitNotCompared;
  }
  // The left side is compared with the copy the panel read filled, and the count goes into the
  // audit record before the exit status is chosen.
  const auto list = compare.differences(*left, options);
  printDifferences(io, list, json);
  reportComparison(kExitOk, int(list.size()));
  return list.empty() ? kExitOk : kExitFailed;
}

} // namespace

VELMORA_CLI_COMMAND(
    "diff",
    CatalogueAccess::usage(true, false) +
        QStringLiteral(" (--with-installation J [--with-catalogue FILE] | [--version A] "
                       "--with-version B | --with-panel (") +
        LinkOptions::usage() +
        QStringLiteral(") [--page N] [--accept-other-model] [--verbose]) [--json] [--all-fields]"),
    QCoreApplication::translate(
        "CliHelp",
        "list the fields in which an installation differs from another one or from the panel"),
    QCoreApplication::translate(
        "CliHelp",
        "options:\n"
        "  --installation K     the installation numbered K (the left side, \"PC\")\n"
        "  --record N           the installation at position N of the file instead\n"
        "  --catalogue FILE     a catalogue file instead of the working catalogue\n"
        "  --password TEXT      the program password (or VELMORA_PASSWORD; asked when missing)\n"
        "  --with-installation J  compare with installation J (the right side)\n"
        "  --with-catalogue FILE  ... of this catalogue file (default: the same catalogue)\n"
        "  --with-panel         compare with what the panel holds: the panel is read into a\n"
        "                       copy of the installation kept in memory; the catalogue is never\n"
        "                       written\n"
        "  --page N             read only the sections of main-window page N (0-18 but 13, 15)\n"
        "                       (every page is read until two reads agree, or one equals the\n"
        "                       panel's image from the last transfer)\n"
        "  --accept-other-model go on when the panel is another model than the installation's\n"
        "  --verbose            one progress line per page of the read\n"
        "  --json               a JSON array of objects with the keys page, table, record, field,\n"
        "                       left, right\n"
        "  --all-fields         compare the fields the panel does not hold too (customer data,\n"
        "                       notes, event log) and what the panel sets itself (enrolled\n"
        "                       radio device types, signal and battery levels)\n") +
        QCoreApplication::translate(
            "CliHelp",
            "  --with-version B     in un archivio condiviso (--catalogue postgresql://...):\n"
            "                       confronta con la versione B dell'installazione (history\n"
            "                       elenca le versioni)\n"
            "  --version A          ... la versione A invece dell'installazione com'è ora\n") +
        LinkOptions::help() +
        QCoreApplication::translate(
            "CliHelp",
            "One line per difference: page, table, record (_ID, nested records after their\n"
            "parents: 3/2; \"-\" for the installation's own fields), field, left value, right\n"
            "value, in page and table order. A record present on one side only has \"-\" for its\n"
            "field and the values presente/assente.\n"
            "Exit status 0: no difference; 1: differences listed; 4: nothing was compared (no\n"
            "such installation, or the panel could not be read to the end).\n") +
        QCoreApplication::translate("CliHelp", "\nexample:\n  ") +
        QStringLiteral("velmora-cli diff --installation 1 --catalogue impianti.cds --with-panel "
                       "--serial /dev/ttyUSB0 --baud 115200"),
    diff);

} // namespace velmora::cli
