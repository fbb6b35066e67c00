// Codecs of the event log section.
#include "eventlog.h"

#include "model/fields.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora::programming {

namespace f = model::f;
using model::Ds;

namespace {

// The event texts as stored in the log (and written to its CSV export); the event log page
// shows their translation from the "EventText" context.
const char* const kEventTexts[kEventTextCount] = {
#include "eventlog_texts.inc"
};

// Says what an event's argument byte refers to, as chosen by argKind from the event ID.
enum class ArgKind {
  End,
  Area,
  Zone,
  User,
  Keypad, // keypads and key readers: the number itself
  ExpInput,
  ExpOutput,
  ExpRadio,
  RadioDevice,
  Output,
  Phone,
  ContactIdIp,
  None,
};

// Event IDs not listed carry no argument. ID 0, ID 53 and any ID past the text table mark the end
// of the log.
ArgKind argKind(int id) {
  switch (id) {
  case 1:
  case 2:
  case 36:
  case 81:
  case 91:
    return ArgKind::Area;
  case 3:
  case 10:
  case 14:
  case 17:
  case 18:
  case 20:
  case 24:
  case 35:
  case 62:
  case 74:
  case 77:
  case 90:
  case 92:
  case 119:
    return ArgKind::Zone;
  case 9:
  case 12:
  case 21:
  case 22:
  case 28:
  case 29:
  case 30:
  case 38:
  case 55:
  case 56:
  case 57:
  case 110:
  case 120:
  case 121:
  case 122:
    return ArgKind::User;
  case 15:
  case 25:
  case 75:
  case 79:
  case 95: // keypads
  case 19:
  case 26:
  case 80:
  case 124:
  case 125: // key readers
    return ArgKind::Keypad;
  case 16:
  case 27:
  case 105:
  case 106:
    return ArgKind::ExpInput;
  case 31:
  case 33:
  case 103:
  case 104:
    return ArgKind::ExpOutput;
  case 32:
  case 34:
  case 46:
  case 47:
  case 76:
  case 96:
    return ArgKind::ExpRadio;
  case 48:
  case 49:
  case 50:
  case 51:
  case 52:
  case 116:
  case 117:
  case 118:
    return ArgKind::RadioDevice;
  case 54:
  case 107:
  case 108:
  case 109:
    return ArgKind::Output;
  case 59:
  case 60:
    return ArgKind::Phone;
  case 113:
    return ArgKind::ContactIdIp;
  default:
    return id == 0 || id == 53 || id >= kEventTextCount ? ArgKind::End : ArgKind::None;
  }
}

// Record n (1-based, in key order, unfiltered) of a table, or nullptr. The lookups use their
// own cursors, so the tables' current records stay where the editor left them.
std::unique_ptr<engine::DataSet> recordOf(model::DataModule& dm, Ds ds, int n) {
  auto c = dm[ds].cloneCursor();
  // The cursor is unfiltered, so record n counts over the whole table whatever filter the editor
  // has set.
  c->setFiltered(false);
  // An argument of 0, or one past the last record, gives nullptr, which each caller turns into an
  // empty text.
  if (n < 1 || n > c->recordCount()) return nullptr;
  c->setRecNo(n);
  return c;
}

// Shows an input as "name (m1 m2 m3 m4)", with its message words separated by single spaces.
QString withMessages(const engine::DataSet& t, std::initializer_list<int> msgs) {
  QString s = t.asString(f::Ingressi::Nome) + QStringLiteral(" (");
  bool first = true;
  for (int m : msgs) {
    if (!first) s += u' ';
    s += t.asString(m);
    first = false;
  }
  return s + u')';
}

// Gathers the log pages into buffer_ and decodes them all at once, when enough end records are
// seen or the last page arrives.
class EventLogCodec final : public SectionCodec {
public:
  int command() const override { return kLogCommand; }
  std::vector<Ds> tables() const override {
    return {Ds::Log,       Ds::Parziali, Ds::Utenti,      Ds::Ingressi,       Ds::Uscite,
            Ds::Tastiere,  Ds::Prese,    Ds::DeviceRadio, Ds::DeviceRadio800, Ds::ExpIngressi,
            Ds::ExpUscite, Ds::ExpRadio, Ds::Phone};
  }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> answer) override {
    if (page < 0 || page >= kLogPages)
      throw SectionError(QStringLiteral("event log page %1 out of range").arg(page).toStdString());
    // Page p lands at p * kLogPageBytes, and earlier pages stay in buffer_ between calls, so the
    // final decode sees every page received so far.
    quint8* at = buffer_.data() + page * kLogPageBytes;
    std::memcpy(at, answer.data(), kLogPageBytes);
    // A record whose first byte, the event ID, is 0 counts as an end record.
    int ends = 0;
    for (int r = 0; r < kLogRecordsPerPage; ++r)
      if (at[r * kLogRecordBytes] == 0) ++ends;
    // Before the last page, a page with fewer than two end records waits for more pages. Two or
    // more, or the last page itself, finish the section.
    if (page != kLogPages - 1 && ends < 2) return;
    ctx.sectionEnded = true;
    decodeEventLog(ctx.dm, buffer_);
  }
  void encode(SectionContext&, int, std::span<quint8>) override {
    // Encoding always fails because this section is only read.
    throw SectionError("the event log is never written");
  }

private:
  std::array<quint8, kLogBufferBytes> buffer_{};
};

} // namespace

QString eventText(int id) {
  // IDs outside the text table give an empty text.
  return id >= 0 && id < kEventTextCount ? QString::fromUtf8(kEventTexts[id]) : QString();
}

QString categoryText(int category) {
  // QT_TRANSLATE_NOOP only marks these texts for the "EventText" context; the untranslated text is
  // what is returned.
  switch (category) {
  case 0:
    return kEndOfLogText;
  case 1:
    return QStringLiteral(QT_TRANSLATE_NOOP("EventText", "INSERIMENTO / DISINSERIMENTO"));
  case 2:
    return QStringLiteral(QT_TRANSLATE_NOOP("EventText", "ALLARMI"));
  case 3:
    return QStringLiteral(QT_TRANSLATE_NOOP("EventText", "ANOMALIE"));
  case 4:
    return QStringLiteral(QT_TRANSLATE_NOOP("EventText", "IDENTIFICAZIONE"));
  default:
    return QStringLiteral(QT_TRANSLATE_NOOP("EventText", "CATEGORIA SCONOSCIUTA"));
  }
}

QString eventArgumentText(model::DataModule& dm, int id, int a) {
  switch (argKind(id)) {
  case ArgKind::End:
    return kEndOfLogText;
  case ArgKind::None:
    return kNoArgumentText;
  case ArgKind::Area: // areas count from 0
    // Area byte 0 is record 1, so the byte is shifted by one. Every other kind that looks up a
    // record uses the byte itself as the record number.
    if (auto t = recordOf(dm, Ds::Parziali, a + 1))
      return t->asString(f::Parziali::Nome) + QStringLiteral(" (") +
             t->asString(f::Parziali::Msg1) + u')';
    return {};
  case ArgKind::Zone:
    if (auto t = recordOf(dm, Ds::Ingressi, a))
      return withMessages(
          *t, {f::Ingressi::Msg1, f::Ingressi::Msg2, f::Ingressi::Msg3, f::Ingressi::Msg4});
    return {};
  case ArgKind::Output:
    if (auto t = recordOf(dm, Ds::Uscite, a))
      return t->asString(f::Uscite::Nome) + QStringLiteral(" (") + t->asString(f::Uscite::Msg1) +
             u' ' + t->asString(f::Uscite::Msg2) + u' ' + t->asString(f::Uscite::Msg3) + u' ' +
             t->asString(f::Uscite::Msg4) + u')';
    return {};
  case ArgKind::User:
    if (auto t = recordOf(dm, Ds::Utenti, a)) return t->asString(f::Utenti::Nome);
    return {};
  case ArgKind::Keypad:
    // Keypads and key readers up to 16 show their number; larger bytes show nothing.
    return a <= 16 ? QString::number(a) : QString();
  case ArgKind::ExpInput:
    if (auto t = recordOf(dm, Ds::ExpIngressi, a)) return t->asString(f::ExpIngressi::Nome);
    return {};
  case ArgKind::ExpOutput:
    if (auto t = recordOf(dm, Ds::ExpUscite, a)) return t->asString(f::ExpUscite::Nome);
    return {};
  case ArgKind::ExpRadio:
    if (auto t = recordOf(dm, Ds::ExpRadio, a)) return t->asString(f::ExpRadio::Nome);
    return {};
  case ArgKind::RadioDevice: {
    // A device number names a 433 MHz device and an 868 MHz one; both names are given.
    QString s;
    if (auto t = recordOf(dm, Ds::DeviceRadio, a)) s = t->asString(f::DeviceRadio::Nome);
    if (auto t = recordOf(dm, Ds::DeviceRadio800, a))
      s += u' ' + t->asString(f::DeviceRadio800::Nome);
    return s;
  }
  case ArgKind::Phone:
    if (auto t = recordOf(dm, Ds::Phone, a))
      return t->asString(f::Phone::Nome) + u' ' + t->asString(f::Phone::Tel);
    return {};
  case ArgKind::ContactIdIp:
    // An IP argument of 1 or 2 picks the first or second remote address of the installation.
    // Anything else, or no installation record, shows no argument.
    if (!dm.master().currentRow()) return kNoArgumentText;
    if (a == 1) return dm.master().asString(f::Velmora::Net_GPRS_RemoteAddress1);
    if (a == 2) return dm.master().asString(f::Velmora::Net_GPRS_RemoteAddress2);
    return kNoArgumentText;
  }
  return {};
}

void decodeEventLog(model::DataModule& dm, std::span<quint8, kLogBufferBytes> buffer) {
  namespace fl = f::Log;
  engine::DataSet& log = dm[Ds::Log];
  // The table leaves edit mode, drops its range and filter and is emptied, so it ends up holding
  // only what this buffer contains.
  log.checkBrowseMode();
  log.cancelRange();
  log.setFiltered(false);
  log.deleteAll();
  bool shade = false;
  int previousDay = 0;
  // Each record holds: byte 0 event ID, 1 argument, 2 hour, 3 minute, 4 day, 5 month, 6 year after
  // 2000, 7 second, and 8 the category in its low seven bits with the unread mark in the top bit.
  for (int i = 0; i < kLogRecords; ++i) {
    quint8* r = buffer.data() + i * kLogRecordBytes;
    if (!log.append()) throw SectionError("the event log table refused a record");
    const int id = r[0], arg = r[1];
    int category = r[8] & 0x7F;
    const bool unread = r[8] & 0x80;
    // ID is the record's position in the buffer, counted from 0.
    log.setInt(fl::ID, i);
    log.setInt(fl::IDEvento, id);
    log.setInt(fl::Arg, arg);
    log.setInt(fl::Ora, r[2]);
    log.setInt(fl::Min, r[3]);
    log.setInt(fl::Giorno, r[4]);
    log.setInt(fl::Mese, r[5]);
    log.setInt(fl::Anno, r[6]);
    log.setInt(fl::Sec, r[7]);
    log.setBool(fl::Reading, unread);
    const QString argText = eventArgumentText(dm, id, arg);
    // End records get category 0 whatever byte 8 holds, so they show the end-of-log text in both
    // the event and category columns.
    if (argKind(id) == ArgKind::End) category = 0;
    log.setInt(fl::Categoria, category);
    log.setString(fl::IDEvento1, argKind(id) == ArgKind::End ? kEndOfLogText : eventText(id));
    log.setString(fl::Arg1, argText);
    log.setString(fl::Reading1, unread ? kUnreadText : kNoArgumentText);
    log.setString(fl::Categoria1, categoryText(category));
    // A date-time at midnight would show as a date alone: the panel's log keeps it a second on.
    if (r[2] == 0 && r[3] == 0 && r[7] == 0) r[7] = 1;
    const QDate date(2000 + r[6], r[5], r[4]);
    const QTime time(r[2], r[3], r[7]);
    // An impossible date or time cancels the appended row and stops the decode. A record whose
    // day, month and year bytes are all 0 gives QDate(2000, 0, 0), which is invalid, so no later
    // record is read.
    if (!date.isValid() || !time.isValid()) {
      log.cancel();
      break;
    }
    log.setDateTime(fl::DataOra1, engine::makeDateTime(date, time));
    // The shade flips each time the day byte differs from the previous record's: days 5, 5, 6, 6,
    // 2 give on, on, off, off, on.
    if (r[4] != previousDay) shade = !shade;
    previousDay = r[4];
    log.setBool(fl::Log_ColorRowDate, shade);
    log.post();
  }
  // The log is left on its first record.
  log.first();
}

std::unique_ptr<SectionCodec> makeEventLogCodec() {
  return std::make_unique<EventLogCodec>();
}

void registerEventLogCodecs(CodecRegistry& r) {
  r.add(makeEventLogCodec());
}

} // namespace velmora::programming
