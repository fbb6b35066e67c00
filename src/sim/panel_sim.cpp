/*
 * Keeps the panel memory as one byte array holding every command's pages back to back, at offsets
 * computed once from the command catalogue, and answers request frames against it. answer() checks
 * a frame, decodes its command, direction and page, and returns a short status answer, a page
 * answer or nothing. respond() adds dropped answers, flipped bits and delays on top of that, using
 * a seeded generator. Framer cuts a raw byte stream into frames for answer().
 */
#include "panel_sim.h"

#include "link/frame.h"
#include "programming/commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <array>

namespace velmora::sim {

using programming::commandInfo;
using programming::CommandKind;
using programming::kPageBytes;

namespace {

// Start of each command's pages in the memory image, and the image size.
struct Layout {
  // start[c] is the offset of page 0 of command c, and start[kCommandCount] is the image size.
  // Offsets add up in catalogue order: a command that follows earlier commands with 3 pages in all
  // starts at 3 * kPageBytes.
  std::array<qsizetype, programming::kCommandCount + 1> start{};
  Layout() {
    qsizetype at = 0;
    for (const auto& c : programming::commandCatalogue()) {
      start[size_t(c.command)] = at;
      at += qsizetype(c.pages) * kPageBytes;
    }
    start[programming::kCommandCount] = at;
  }
};
const Layout& layout() {
  static const Layout l;
  return l;
}

QByteArray shortAnswer(quint8 status) {
  return link::buildFrame(0, 0, false, QByteArray(1, char(status)));
}

bool validFrame(QByteArrayView f) {
  const auto* b = reinterpret_cast<const quint8*>(f.data());
  const int n = int(f.size());
  // The size check comes first, so the header bytes read after it exist. The byte just before the
  // end byte must equal checksumByte of the whole frame.
  return n >= link::kFrameOverhead && b[0] == link::kStx && b[1] == link::kAddress &&
         b[link::kOffLength] + link::kFrameOverhead == n && b[n - 1] == link::kEtx &&
         link::checksumByte(b, n) == b[n - 2];
}

} // namespace

PanelSim::PanelSim(SimOptions options)
    : options_(std::move(options)), memory_(memorySize(), '\0'), rng_(options_.seed) {
  initialiseStatus();
}

qsizetype PanelSim::memorySize() {
  return layout().start[programming::kCommandCount];
}

qsizetype PanelSim::pageOffset(int command, int page) const {
  const auto* info = commandInfo(command);
  // Unknown commands and pages out of range give -1, which callers turn into an empty page, false
  // or a bad-request answer.
  if (!info || page < 0 || page >= info->pages) return -1;
  return layout().start[size_t(command)] + qsizetype(page) * kPageBytes;
}

void PanelSim::initialiseStatus() {
  // A panel with firmware and hardware versions and no radio devices learnt.
  const qsizetype s = pageOffset(1, 0);
  memory_.replace(s + 50, 4, "2.10");
  memory_.replace(s + 54, 4, "1.00");
  for (int i = 64; i < 128; ++i) memory_[s + i] = char(0xFF);
  setModel(options_.model);
}

void PanelSim::setModel(int model) {
  options_.model = model;
  memory_[pageOffset(1, 0) + 60] = char(model & 0x0F);
}

QByteArray PanelSim::page(int command, int page) const {
  const qsizetype at = pageOffset(command, page);
  return at < 0 ? QByteArray() : memory_.mid(at, kPageBytes);
}

bool PanelSim::setPage(int command, int page, QByteArrayView bytes) {
  const qsizetype at = pageOffset(command, page);
  if (at < 0) return false;
  // Longer input is cut to one page, and shorter input replaces only its own length. Unlike a
  // written request, this never calls the write hook.
  const qsizetype n = std::min<qsizetype>(bytes.size(), kPageBytes);
  memory_.replace(at, n, bytes.data(), n);
  return true;
}

QByteArray PanelSim::answer(QByteArrayView request) {
  // Every call is counted, valid or not. A rejected frame gets no answer at all.
  ++requests_;
  if (!validFrame(request)) {
    ++rejected_;
    if (log_) log_(QStringLiteral("rejected frame: ") + link::toHex(request));
    return {};
  }
  const auto* b = reinterpret_cast<const quint8*>(request.data());
  const int length = b[link::kOffLength];
  const QByteArrayView payload = request.sliced(link::kOffData, length);
  const int command = b[link::kOffCommand2]; // the high byte is 0 for every command in use
  const bool write = b[link::kOffCommand1] & link::kWriteFlag;
  // The page is the low 7 bits of the first command byte, and its top bit is the write flag.
  int pageNo = b[link::kOffCommand1] & 0x7F;
  const auto* info = commandInfo(command);
  // An event log request carries its page in the first data byte instead. With no data the page
  // becomes -1, which ends in a bad-request answer.
  if (info && info->kind == CommandKind::EventLog)
    pageNo = length > 0 ? quint8(payload[0]) : -1; // the page travels in the data byte

  if (log_)
    log_(QStringLiteral("command %1, page %2, %3")
             .arg(command)
             .arg(pageNo)
             .arg(write ? QStringLiteral("write") : QStringLiteral("read")));

  // Forced statuses are checked before the catalogue, so even an unknown command gets the chosen
  // status.
  if (auto it = options_.statusFor.find(command); it != options_.statusFor.end())
    return shortAnswer(it->second);
  if (!info) return shortAnswer(kStatusBadRequest);

  switch (info->kind) {
  case CommandKind::LogIn: {
    // The code is cut or zero-padded to six bytes and must equal the payload byte for byte. Code
    // "1234" expects 31 32 33 34 00 00, and a payload of any other length never matches.
    QByteArray code = options_.code.left(6);
    code.append(6 - code.size(), '\0');
    return shortAnswer(payload == QByteArrayView(code) ? kStatusOk : options_.refusal);
  }
  case CommandKind::LiveStatus:
  case CommandKind::EventLog:
  case CommandKind::Section:
    break;
  }
  const qsizetype at = pageOffset(command, pageNo);
  if (at < 0) return shortAnswer(kStatusBadRequest);
  // Only Section pages can be written. A write to any other kind falls through and is answered
  // like a read, with the current page.
  if (write && info->kind == CommandKind::Section) {
    if (length > kPageBytes) return shortAnswer(kStatusBadRequest);
    if (options_.ignoreWrites.count({command, pageNo})) {
      if (log_) log_(QStringLiteral("write ignored"));
      return shortAnswer(kStatusOk);
    }
    memory_.replace(at, length, payload.data(), length);
    if (onWrite_) onWrite_();
    return shortAnswer(kStatusOk);
  }
  // Event log answers carry page 0 in their header, and every page answer is a full kPageBytes
  // slice.
  return link::buildFrame(command, info->kind == CommandKind::EventLog ? 0 : pageNo, false,
                          QByteArrayView(memory_).sliced(at, kPageBytes));
}

Reply PanelSim::respond(QByteArrayView request) {
  Reply r;
  r.bytes = answer(request);
  // The drop draw is taken only when dropP is above zero, so one seed gives a different fault
  // sequence under different options.
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  if (options_.dropP > 0 && chance(rng_) < options_.dropP) {
    if (log_ && !r.bytes.isEmpty()) log_(QStringLiteral("dropped the answer"));
    r.bytes.clear();
  }
  if (!r.bytes.isEmpty() && options_.corruptP > 0 && chance(rng_) < options_.corruptP) {
    // One bit of one byte is flipped, both chosen uniformly, and only in answers that survived the
    // drop.
    std::uniform_int_distribution<qsizetype> at(0, r.bytes.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    const qsizetype i = at(rng_);
    r.bytes[i] = char(r.bytes[i] ^ (1 << bit(rng_)));
    if (log_) log_(QStringLiteral("corrupted answer byte %1").arg(i));
  }
  r.delayMs = options_.turnaroundMs + options_.delayMs;
  return r;
}

QByteArrayList PanelSim::Framer::feed(QByteArrayView bytes) {
  buffer_.append(bytes.data(), bytes.size());
  QByteArrayList frames;
  for (;;) {
    qsizetype skip = 0;
    while (skip < buffer_.size() && quint8(buffer_[skip]) != link::kStx) ++skip;
    if (skip) buffer_.remove(0, skip);
    // Three bytes are awaited before the length byte is read. An incomplete frame stays buffered
    // for the next call.
    if (buffer_.size() < 3) break;
    const qsizetype need = quint8(buffer_[link::kOffLength]) + link::kFrameOverhead;
    if (buffer_.size() < need) break;
    const QByteArray frame = buffer_.left(need);
    if (validFrame(frame)) {
      frames << frame;
      buffer_.remove(0, need);
    } else {
      // Not a frame after all: the panel ignores it and looks for the next start byte.
      ++rejected_;
      // Only the start byte is dropped, so a real frame that began inside the bogus one is still
      // found on the next pass.
      buffer_.remove(0, 1);
    }
  }
  return frames;
}

bool PanelSim::loadMemory(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  const QByteArray data = f.readAll();
  // The file must be exactly the size of the layout; otherwise it is refused and the current
  // memory is kept.
  if (data.size() != memorySize()) {
    if (error)
      *error = QCoreApplication::translate("PanelSimulator", "%1: %2 bytes, a memory image has %3")
                   .arg(path)
                   .arg(data.size())
                   .arg(memorySize());
    return false;
  }
  memory_ = data;
  setModel(options_.model);
  return true;
}

bool PanelSim::saveMemory(const QString& path, QString* error) const {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves the old file as it was.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(memory_) != memory_.size() || !f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

} // namespace velmora::sim
