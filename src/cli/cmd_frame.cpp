// Frame diagnostics for support staff: build the frame of a request, and decode a captured
// frame into its trace lines with the verdict on its checksum and end bytes.
#include "command.h"

#include "link/exchange.h"
#include "link/frame.h"

namespace velmora::cli {

namespace {

// Hex digits with any blanks, commas or colons between bytes; false on anything else.
bool parseHex(const QString& text, QByteArray* out) {
  // Returns false on any character other than hex digits and separators, and on an odd digit
  // count: "0a:1" fails, while "0a:1b" gives two bytes. Text with only separators gives an empty
  // payload and true, and out is left untouched on failure.
  QByteArray digits;
  for (QChar c : text) {
    if (c.isSpace() || c == u',' || c == u':') continue;
    if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F) return false;
    digits += char(c.unicode());
  }
  if (digits.size() % 2) return false;
  *out = QByteArray::fromHex(digits);
  return true;
}

// Prints sixteen bytes per line, the last one shorter: a 263-byte envelope prints 16 full lines
// and one of 7 bytes.
void printHexLines(QTextStream& out, const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); i += 16)
    out << link::toHex(QByteArrayView(bytes).sliced(i, std::min<qsizetype>(16, bytes.size() - i)))
        << "\n";
}

// Trace lines carry each byte also as a character: control characters would drive the
// terminal, so they are shown as "." here.
QString printable(QString line) {
  // Both the C0 controls with DEL and the C1 range 0x80 to 0x9F are replaced.
  for (QChar& c : line)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = u'.';
  return line;
}

// Checks the options in a fixed order, exiting with 2 at the first fault, then builds the request
// frame. Without --cloud it prints the frame on one hex line; with --cloud it wraps the frame in
// an envelope and prints that in 16-byte lines, followed by the envelope's 16-bit sum.
int runFrame(const QStringList& argv, Io& io) {
  Args args(argv);
  const bool cloud = args.flag("--cloud");
  bool okCommand = true, okPage = true;
  // The -1 default makes a missing --command fail the range check below.
  const long long command = args.integer("--command", -1, &okCommand);
  const long long page = args.integer("--page", 0, &okPage);
  // --write is both the mode and its payload: its presence makes a write request, and its value is
  // the hex to carry.
  const bool write = args.has("--write");
  const QString writeHex = args.value("--write");
  const QString dataHex = args.value("--data", "00");
  // The message names the first fault in this order: the option error, the leftover error, then
  // the first positional argument.
  if (!args.error().isEmpty() || !args.leftoverError().isEmpty() || !args.positional().isEmpty()) {
    io.err << "frame: "
           << (args.error().isEmpty()
                   ? args.leftoverError().isEmpty()
                         ? QCoreApplication::translate("CliUsage", "unexpected argument %1")
                               .arg(args.positional().value(0))
                         : args.leftoverError()
                   : args.error())
           << "\n";
    return 2;
  }
  if (command < 0 || command > 0xFFFF) {
    io.err << QCoreApplication::translate("CliData",
                                          "frame: --command needs a command number (0..62)")
           << "\n";
    return 2;
  }
  // The page must fit in 7 bits; verdict reads it back from the same byte masked with 0x7F.
  if (page < 0 || page > 127) {
    io.err << QCoreApplication::translate("CliData",
                                          "frame: --page needs a page number from 0 to 127")
           << "\n";
    return 2;
  }
  if (write && args.has("--data")) {
    io.err << QCoreApplication::translate("CliData", "frame: give either --write or --data")
           << "\n";
    return 2;
  }
  QByteArray payload;
  if (!parseHex(write ? writeHex : dataHex, &payload)) {
    io.err << QCoreApplication::translate("CliData", "frame: the payload must be hex bytes")
           << "\n";
    return 2;
  }
  const int limit = cloud ? link::kMaxEnvelopePayload : link::kMaxFramePayload;
  if (payload.size() > limit) {
    io.err
        << QCoreApplication::translate("CliData", "frame: at most %1 payload bytes fit").arg(limit)
        << "\n";
    return 2;
  }
  const QByteArray frame = link::buildFrame(int(command), int(page), write, payload);
  if (!cloud) {
    io.out << link::toHex(frame) << "\n";
    return 0;
  }
  const QByteArray envelope = link::buildEnvelope(frame);
  printHexLines(io.out, envelope);
  // The sum prints as four uppercase hex digits, zero-padded, so a sum of 0x3A prints as 003A.
  io.out
      << "sum: "
      << QStringLiteral("%1").arg(link::checksumWord(envelope), 4, 16, QLatin1Char('0')).toUpper()
      << "\n";
  return 0;
}

// Sets what the frame's own bytes claim against what recomputing shows. It covers the checksum
// byte against the second-to-last byte, the start and end bytes, the declared and carried payload
// length, and the command and page. It ends with whether checkSerialAnswer accepts the bytes as an
// answer.
void verdict(QTextStream& out, const QByteArray& f) {
  const auto* b = reinterpret_cast<const quint8*>(f.constData());
  const int n = int(f.size());
  const quint8 sum = link::checksumByte(b, n);
  out << "CHKSUM Calcolato: " << QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper()
      << "\n";
  // The n >= guards keep short captures from indexing outside the buffer; a one-byte capture
  // reports the checksum as wrong.
  const bool sumOk = n >= 2 && b[n - 2] == sum;
  out << "checksum: " << (sumOk ? "valid" : "wrong") << "\n";
  out << "start byte: " << (n >= 1 && b[0] == link::kStx ? "valid" : "wrong") << "\n";
  out << "end byte: " << (n >= 1 && b[n - 1] == link::kEtx ? "valid" : "wrong") << "\n";
  if (n >= 3) {
    const int declared = b[link::kOffLength];
    // Carried bytes are the size less the frame overhead, never below zero; any size other than
    // declared plus overhead is marked as a mismatch.
    out << "length: " << declared << " payload bytes declared, "
        << std::max(0, n - link::kFrameOverhead) << " carried"
        << (declared + link::kFrameOverhead == n ? "" : " (mismatch)") << "\n";
  }
  if (n >= 5)
    out << "command: " << b[link::kOffCommand2] << ", page: " << (b[link::kOffCommand1] & 0x7F)
        << ((b[link::kOffCommand1] & link::kWriteFlag) ? ", write" : ", read") << "\n";
  const link::AnswerCheck check = link::checkSerialAnswer(b, n);
  if (check.accepted && check.shortAnswer) out << "short answer, status " << check.status << "\n";
  out << "as an answer: " << (check.accepted ? "accepted" : "rejected") << "\n";
}

// All arguments are joined with blanks before parsing, so the bytes may come as one argument or
// many. Arguments holding only separators parse to nothing and get no verdict.
int runTrace(const QStringList& argv, Io& io) {
  QByteArray bytes;
  if (argv.isEmpty() || !parseHex(argv.join(u' '), &bytes)) {
    io.err << QCoreApplication::translate("CliData", "trace: give the captured bytes as hex")
           << "\n";
    return 2;
  }
  // An envelope is recognised by its exact size and its fixed five-byte start. Its 16-bit sum,
  // stored high byte first at 260 and 261, and its end byte at 262 are checked before the inner
  // frame is taken out and traced like a bare capture.
  const bool envelope =
      bytes.size() == link::kEnvelopeSize && bytes.startsWith("\x02\x00\xFF\x00\x63");
  if (envelope) {
    const quint16 sum = link::checksumWord(bytes);
    const quint16 stored = quint16(quint8(bytes[260]) << 8 | quint8(bytes[261]));
    io.out << "envelope sum: " << (sum == stored ? "valid" : "wrong") << "\n";
    io.out << "envelope end byte: " << (quint8(bytes[262]) == link::kEtx ? "valid" : "wrong")
           << "\n";
    bytes = link::frameFromEnvelope(bytes);
  }
  // Trace lines are stamped as received, and their control characters are replaced before they
  // reach the terminal.
  for (const QString& line : link::stamp(bytes, link::kTraceReceived))
    io.out << printable(line) << "\n";
  if (!bytes.isEmpty()) verdict(io.out, bytes);
  return 0;
}

} // namespace

// Registers the command name, its usage line, the short and long help, and the handler.
VELMORA_CLI_COMMAND(
    "frame", "--command C --page P [--write HEX | --data HEX] [--cloud]",
    QCoreApplication::translate("CliHelp", "print a request frame in hex (--cloud: its envelope)"),
    QCoreApplication::translate("CliHelp",
                                "options:\n"
                                "  --command C   the command number\n"
                                "  --page P      the page number, 0 to 127\n"
                                "  --write HEX   a write request carrying these bytes\n"
                                "  --data HEX    a read request carrying these bytes (default 00)\n"
                                "  --cloud       the 263-byte cloud envelope and its sum\n\n"
                                "example:\n"
                                "  velmora-cli frame --command 2 --page 1"),
    runFrame);
VELMORA_CLI_COMMAND("trace", "HEX",
                    QCoreApplication::translate("CliHelp",
                                                "trace a captured frame or envelope and check it"),
                    QCoreApplication::translate(
                        "CliHelp",
                        "HEX is the captured bytes, with blanks, commas or colons between them "
                        "if wished.\n\n"
                        "example:\n"
                        "  velmora-cli trace 02 00 01 00 00 00 03 03"),
                    runTrace);

} // namespace velmora::cli
