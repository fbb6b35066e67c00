/*
 * Holds the fixed table of panel commands and the lookups over it. The constexpr catalogue is
 * checked at compile time to have each entry at the index of its command number. It is handed out
 * whole as a span or by number. Its progress texts are only marked for translation with
 * QT_TRANSLATE_NOOP and are translated when read. sectionTitle cuts a progress text down to the
 * section's name, and sectionOfProgressLine matches a line of the progress list back to the entry
 * whose translated text opens it.
 */
#include "commands.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velmora::programming {

namespace {

using K = CommandKind;
using W = WriteRule;

// Builds the common section entry: it writes, needs no known model, is not gathered unless asked,
// and uses the same page size with and without a panel model. For example, sec(13, text, 1, 34)
// gives one page of 34 bytes in both size fields; leaving the size out gives kPageBytes, 64.
constexpr CommandInfo sec(int c, const char* text, int pages, int size = kPageBytes,
                          bool gathered = false) {
  return {c, text, pages, size, size, K::Section, W::Writes, false, gathered};
}

// Entries must stay in command-number order, or the static_assert below stops the build. The
// entries written out in full are the ones sec cannot express. Command 11 has 32 bytes with no
// model against 64. Commands 38 and 58 send nothing. Commands 48 and 49 need a known model.
// Command 50 is the event log of 143 one-byte pages. Commands 0 and 1 have empty texts.
constexpr std::array<CommandInfo, kCommandCount> kCatalogue = {{
    {0, "", 1, 6, 6, K::LogIn, W::NotApplicable, false, false},
    {1, "", 7, 1, 1, K::LiveStatus, W::NotApplicable, false, true},
    sec(2, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Periferal part:  "), 2),
    sec(3, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Inputs Type part:  "), 1),
    sec(4, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Inputs Function part:  "), 1),
    sec(5, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Inputs Partials part:  "), 2, 64,
        true),
    sec(6, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Outputs linked part:  "), 3, 64,
        true),
    sec(7, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Phone associated part:  "), 8, 64,
        true),
    sec(8, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Message Inputs Part:  "), 8, 64,
        true),
    sec(9, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Siren part:  "), 1),
    sec(10, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: TimeIn part:  "), 2),
    {11, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Autoesclusion Buzzer Test part:  "),
     1, 64, 32, K::Section, W::Writes, false, false},
    sec(12, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Pulse Alarm part:  "), 1),
    sec(13, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Outputs Function part:  "), 1,
        34),
    sec(14,
        QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Pulse Duaration Outputs part::  "), 1,
        51),
    sec(15, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Function Cond. Outputs part::  "),
        1, 51),
    sec(16, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Outputs Phones Linked part::  "),
        1, 17),
    sec(17, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Message Outputs Part:  "), 3, 64,
        true),
    sec(18, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Outputs User Link part:  "), 3,
        64, true),
    sec(19, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Outputs Zone Link part:  "), 1,
        64, true),
    sec(20, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: time out partial part:  "), 1, 8),
    sec(21, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Message partial part:  "), 1),
    sec(22, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Partial link part:  "), 1, 4),
    sec(23, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Message Group part:  "), 1, 32),
    sec(24, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: User Name part:  "), 16, 64,
        true),
    sec(25, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: User Partial linked part:  "), 1),
    sec(26, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: User Groups linked part:  "), 1),
    sec(27, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: User Privileges part:  "), 1),
    sec(28, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: User Code part:  "), 11, 36),
    sec(29, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Varie Parameters part:  "), 1),
    sec(30, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Phone Numbers part:  "), 3, 64,
        true),
    sec(31, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Option Numbers part:  "), 1, 13),
    sec(32, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: System Events part:  "), 3, 64,
        true),
    sec(33, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Phone Numbers ContactID part:  "),
        3, 64, true),
    sec(34, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Parameters ContactID part:  "),
        9),
    sec(35, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Events Code ContactID part:  "),
        3, 64, true),
    sec(36,
        QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Events Events Numbers Link part:  "),
        2, 64, true),
    sec(37, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio Name part:  "), 16,
        64, true),
    {38, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio Type part:  "), 1, 64,
     64, K::Section, W::NothingSent, false, false},
    sec(39, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio Level part:  "), 1),
    sec(40, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio associated part:  "),
        8, 64, true),
    sec(41,
        QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio Supervision part:  "),
        1),
    sec(42, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer bands part:  "), 2, 56),
    sec(43, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer Partials Link part:  "), 7),
    sec(44, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer Users Link part:  "), 56),
    sec(45, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer Outputs Link part:  "), 56,
        17),
    sec(46, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer Holiday part:  "), 1),
    sec(47, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Timer Holiday Link part:  "), 1,
        56),
    {48, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: PSTN part:  "), 1, 64, 64,
     K::Section, W::Writes, true, false},
    {49, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Contact ID (4+2) part:  "), 7, 64,
     64, K::Section, W::Writes, true, false},
    {50, QT_TRANSLATE_NOOP("TransferProgress", "Log Events Part:  "), 143, 1, 1, K::EventLog,
     W::SkippedOnWrite, false, false},
    sec(51, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Network Parameters part:  "), 7),
    sec(52, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Messages List part:  "), 47, 64,
        true),
    sec(53, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Parameters GPRS part:  "), 4),
    sec(54, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Parameters CMS part:  "), 4),
    sec(55, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Parameters CMS NET part:  "), 6),
    sec(56, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Vector priority part:  "), 1),
    sec(57, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 Name part:  "),
        30, 64, true),
    {58, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 Type part:  "), 2,
     64, 64, K::Section, W::NothingSent, false, true},
    sec(59, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 Level part:  "),
        2, 64, true),
    sec(60,
        QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 associated part:  "),
        15, 64, true),
    sec(61, QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 id part:  "),
        30),
    sec(62,
        QT_TRANSLATE_NOOP("TransferProgress", "Configuration: Device Radio 800 Parameters part:  "),
        75, 64, true),
}};

// Runs at compile time only, through the static_assert; it returns false at the first entry whose
// command differs from its index.
constexpr bool indexedByCommand() {
  for (int i = 0; i < kCommandCount; ++i)
    if (kCatalogue[size_t(i)].command != i) return false;
  return true;
}
// commandInfo and sectionOfProgressLine rely on this: indexing the array by command number gives
// that command's entry.
static_assert(indexedByCommand(), "the catalogue is indexed by command number");

} // namespace

// The span refers to the static array, so it stays valid for the whole run and needs no copy.
std::span<const CommandInfo, kCommandCount> commandCatalogue() {
  return kCatalogue;
}

QString progressText(const CommandInfo& info) {
  // Commands 0 and 1 have an empty logText and get an empty QString without a translation lookup.
  // Callers such as sectionOfProgressLine use isEmpty to skip them.
  if (!*info.logText) return QString();
  // The context must be the one given to QT_TRANSLATE_NOOP in the catalogue; otherwise no
  // translation is found and the source text comes back as it is.
  return QCoreApplication::translate("TransferProgress", info.logText);
}

QString sectionTitle(const CommandInfo& info) {
  // Some texts end in "::  ", so blanks are trimmed first and then every trailing colon is
  // dropped. Trace for "Configuration: User Code part:  ": trimming gives "...part:", chopping
  // gives "Configuration: User Code part", the head cut gives "User Code part", and the " part"
  // chop gives "User Code".
  QString text = progressText(info).trimmed();
  while (text.endsWith(u':')) text.chop(1);
  // "Configuration: <name> part" in the source texts, "<Configuration>: <name>, <part>" in their
  // translations: the section's name lies between the head and the word for part.
  const qsizetype head = text.indexOf(QStringLiteral(": "));
  // A text with no ": " is kept whole from its start.
  if (head >= 0) text = text.mid(head + 2);
  // tail > 0 rather than >= 0, so a text that starts with ", " is not cut down to nothing. The
  // English " part" is removed only when no comma form is found.
  const qsizetype tail = text.lastIndexOf(QStringLiteral(", "));
  if (tail > 0)
    text.truncate(tail);
  else if (text.endsWith(QStringLiteral(" part"), Qt::CaseInsensitive))
    text.chop(5);
  // Trims the blank that the cuts can leave at either end.
  return text.trimmed();
}

// The catalogue is scanned in command order, and the first entry whose text opens the line wins.
// The regular expression is static, so it is compiled once. The rest of the line must be a page
// number, optionally followed by dots and "Ok"; for example, "Configuration: Siren part:  0
// ........Ok" leaves "0  ........Ok", which matches.
QString sectionOfProgressLine(const QString& line) {
  // "<text><page>", with "  ........Ok" after the last page of a section.
  static const QRegularExpression page(QStringLiteral("^\\d+(?:\\s*\\.+\\s*Ok)?\\s*$"));
  for (const CommandInfo& info : kCatalogue) {
    const QString text = progressText(info);
    // The page check also keeps a line from matching an entry whose text is only a prefix of a
    // longer line that is not a page line.
    if (!text.isEmpty() && line.startsWith(text) && page.match(line.mid(text.size())).hasMatch())
      return sectionTitle(info);
  }
  // Lines of log-in, live status, retries or anything else give an empty title.
  return QString();
}

const CommandInfo* commandInfo(int command) {
  // Rejects negative numbers and 63 or more, so the indexing below stays inside the array.
  if (command < 0 || command >= kCommandCount) return nullptr;
  return &kCatalogue[size_t(command)];
}

} // namespace velmora::programming
