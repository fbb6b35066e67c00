// Round trip through the simulated panel, for every model: an installation with every field of
// the peripheral, input, output, area, group and user sections changed from its default is
// sent with "Invia tutto"; a fresh installation of the same model then takes it back with
// "Ricevi tutto" and must hold the same values.
#include "section1_rig.h"

#include "model/fields.h"
#include "model/valuelists.h"
#include "programming/scheduler.h"
#include "programming/section_layout.h"

using namespace velmora;
using namespace velmora::programming;
using engine::DataSet;
using model::Ds;
namespace I = model::f::Ingressi;
namespace O = model::f::Uscite;
namespace U = model::f::Utenti;

namespace {

// Returns the end state of a single resend of `code` in `direction`, or -1 when the scheduler
// refuses the command or is still active after 20000 ticks, so a transfer that never finishes
// fails the test instead of hanging it.
int transfer(SectionRig& rig, int code, int direction) {
  // The data module's scheduler flags are reset to their default-constructed value, so each
  // transfer starts from the same flags whatever an earlier transfer on this rig left.
  rig.dm.schedulerFlags() = {};
  TransferScheduler scheduler{rig.dispatcher, rig.prompter, &rig.view};
  if (!scheduler.resendCommand(code, direction)) return -1;
  for (int i = 0; i < 20000 && scheduler.active(); ++i) scheduler.tick();
  return scheduler.active() ? -1 : scheduler.lastEndState();
}

// An item of `list` other than `current`, chosen by `k`.
QString otherThan(const QStringList& list, const QString& current, int k) {
  // The search starts at index `k` modulo the list size and wraps around, returning the first item
  // that differs; e.g. list {A, B, C}, current B, k = 4: index 1 gives B, index 2 gives C. An
  // empty list, or one holding only `current`, gives back `current`.
  for (int i = 0; i < list.size(); ++i) {
    const QString& c = list[(k + i) % list.size()];
    if (c != current) return c;
  }
  return current;
}

// Toggling makes each field differ from whatever value it had, without knowing the default.
void flipAll(DataSet& t, std::initializer_list<int> fields) {
  for (int f : fields) t.setBool(f, !t.asBool(f));
}

// The number and its text are set together from `layout::messageWord`, so the pair stays
// consistent when it is compared after the round trip.
void setMessage(DataSet& t, int numberField, int textField, int number, SectionRig& r) {
  t.setInt(numberField, number);
  t.setString(textField, layout::messageWord(r.dm, number));
}

// Replaces the details of the current record with links to these records of `target`.
void setLinks(SectionRig& r, Ds detail, Ds target, const std::vector<int>& targets,
              QString (*name)(const DataSet&) = nullptr) {
  // Every existing detail row is deleted first, so the links afterwards are exactly those appended
  // here.
  DataSet& d = r.dm[detail];
  d.deleteAll();
  const auto t = r.dm[target].cloneCursor();
  std::vector<int> done;
  for (int n : targets) {
    // Record numbers past the end of `target`, and repeats, add no link; e.g. a group whose number
    // equals the area count asks for {n, n} and gets one link.
    if (n > t->recordCount() || std::find(done.begin(), done.end(), n) != done.end()) continue;
    done.push_back(n);
    t->setRecNo(n);
    d.append();
    // Field 0 takes the target's field 0 and field 1 its name; these are the two values `dump`
    // prints for each detail row.
    d.setInt(0, t->asInt(0));
    d.setString(1, name ? name(*t) : t->asString(1));
    d.post();
  }
}

// The name of an input joined with its four message texts, separated by spaces; it names the zone
// links of the areas.
QString zoneName(const DataSet& in) {
  return in.asString(I::Nome) + ' ' + in.asString(I::Msg1) + ' ' + in.asString(I::Msg2) + ' ' +
         in.asString(I::Msg3) + ' ' + in.asString(I::Msg4);
}

// Every field the sections carry, changed from the fresh installation's value.
void changeEverything(SectionRig& r, int panelModel) {
  // Models 1 and 4 take four-character codes: code length 1 for them, 0 otherwise, and the user
  // codes and master passwords below follow the same choice.
  const bool four = panelModel == 1 || panelModel == 4;
  r.set(Ds::ParVari, 1, model::f::ParVari::Lunghezza_codici, four ? 1 : 0);

  // Peripherals first: switching expansions re-checks the inputs' wiring types.
  r.forEach(Ds::ExpGSM, [&](DataSet& t) {
    t.setString(model::f::ExpGSM::GSM_NetworkType, QStringLiteral("RUSKA3G"));
  });
  // Field 2 of every expansion record is toggled; `everything` reads back that same field.
  for (Ds d : {Ds::ExpIP, Ds::ExpIngressi, Ds::ExpUscite, Ds::ExpRadio})
    r.forEach(d, [](DataSet& t) { flipAll(t, {2}); });
  int k = 0;
  // `k` counts keypads from 1, so the third keypad shows the names of input 13 and output 3.
  r.forEach(Ds::Tastiere, [&](DataSet& t) {
    namespace T = model::f::Tastiere;
    flipAll(t, {T::Enable, T::Sound1, T::Sound2, T::Sound3, T::Sound4});
    ++k;
    t.setString(T::M1, r.text(Ds::Ingressi, 10 + k, I::Nome));
    t.setString(T::M2, r.text(Ds::Uscite, k, O::Nome));
  });
  r.forEach(Ds::Prese, [&](DataSet& t) {
    namespace P = model::f::Prese;
    flipAll(t, {P::Enable, P::Sound1, P::Sound2, P::Sound3});
    DataSet& leds = r.dm[Ds::Leds];
    int a = 0;
    for (leds.first(); !leds.eof(); leds.next(), ++a) {
      namespace L = model::f::Leds;
      // A pattern that differs per LED, area and reader.
      for (int l = 0; l < 4; ++l) leds.setBool(L::Led1 + l, (a + l + t.recNo()) % 3 != 0);
      leds.post();
    }
  });
  // Record 2 gets 10 * (2 + 3) = 50.
  r.forEach(Ds::Adattamento, [&](DataSet& t) {
    t.setInt(model::f::Adattamento::Adattamento, 10 * (t.recNo() + 3));
  });

  // Inputs; their linked users are named before the users are renamed (the user names come
  // after the input links in a transfer).
  const int users = r.dm[Ds::Utenti].recordCount();
  const auto& types = model::lists::inputTypes().names.items();
  const auto& functions = model::lists::inputFunctions().names.items();
  const QStringList calls = model::lists::callTypes().items();
  const auto& sirens = model::lists::sirenChoices().names.items();
  r.forEach(Ds::Ingressi, [&](DataSet& t) {
    const int n = t.recNo();
    t.setString(I::TipoIngresso, otherThan(types, t.asString(I::TipoIngresso), n));
    t.setString(I::FuncIngresso, otherThan(functions, t.asString(I::FuncIngresso), n));
    // Mixing the record number with the field index gives neighbouring inputs different zone
    // patterns.
    for (int f = I::Pz1; f <= I::Pz8; ++f) t.setBool(f, (n + f) % 3 == 0);
    for (int c = 0; c < 8; ++c)
      t.setString(I::TipoChiamataTel1 + c,
                  otherThan(calls, t.asString(I::TipoChiamataTel1 + c), n + c));
    // The number stays within 1..186; input 1's fourth message gets 1 + (4 + 3) % 186 = 8.
    for (int m = 0; m < 4; ++m) setMessage(t, I::IMsg1 + m, I::Msg1 + m, 1 + (n * 4 + m) % 186, r);
    t.setString(I::AttSirIngresso, otherThan(sirens, t.asString(I::AttSirIngresso), n));
    t.setInt(I::TimeInIngresso, 200 - n);
    t.setInt(I::CicliEsclusione, n % 11);
    t.setInt(I::ImpulsiIngresso, n + 2);
    flipAll(t, {I::BloccoEx, I::Test, I::BuzzTast, I::AutoEx, I::Reinclusion});
    t.setString(I::TipoNc, n % 2 ? QStringLiteral("N.O.") : QStringLiteral("N.C."));
    // Inputs cycle over the users: with 8 users, input 10 links user 1 + 10 % 8 = 3.
    const int user = 1 + n % users;
    // The users table is left on the chosen user while the link name is written; `LinkUserID` is
    // compared afterwards along with `LinkUser`.
    r.dm[Ds::Utenti].setRecNo(user);
    t.setString(I::LinkUser, r.text(Ds::Utenti, user, U::Nome)); // the rule takes the `_ID`
  });

  // Users.
  const QStringList kinds = model::lists::userTypes().items();
  r.forEach(Ds::Utenti, [&](DataSet& t) {
    const int n = t.recNo();
    // Every name carries characters outside ASCII, so the comparison covers their encoding in both
    // directions.
    t.setString(U::Nome, QStringLiteral("Ut\u00E8nte %1 \u00FF").arg(n));
    for (int f = U::Pz1; f <= U::Pz8; ++f) t.setBool(f, (n + f) % 2 == 0);
    flipAll(t, {U::Grp1, U::Grp2, U::Grp3, U::Grp4});
    t.setString(U::TipolUtenti, otherThan(kinds, t.asString(U::TipolUtenti), n));
    // `*` and `%` bind left to right before `+`, so the code is 100000 + (n * 7919) % 900000,
    // always six digits; user 3 gets 123757, or 1237-- on the four-character models.
    const QString digits = QStringLiteral("%1").arg(100000 + n * 7919 % 900000);
    t.setString(U::Codice, four ? digits.left(4) + QStringLiteral("--") : digits);
  });
  DataSet& m = r.dm.master();
  m.setString(model::f::Velmora::PswInstallatore,
              four ? QStringLiteral("5821") : QStringLiteral("582147"));
  m.setString(model::f::Velmora::PswReset,
              four ? QStringLiteral("3306") : QStringLiteral("330611"));
  m.post();

  // Outputs.
  const auto& functionsOfModel = model::lists::outputFunctions(panelModel).names.items();
  const auto& conditions = model::lists::outputConditionsAll().names.items();
  r.forEach(Ds::Uscite, [&](DataSet& t) {
    const int n = t.recNo();
    t.setString(O::FunzioneUscita, otherThan(functionsOfModel, t.asString(O::FunzioneUscita), n));
    t.setBool(O::AutoReset, !t.asBool(O::AutoReset));
    t.setString(O::PulseDuration, layout::durationText(3725 + 61 * n));
    t.setString(O::PulseDelay, layout::durationText(17 * 3600 + n));
    // With `k` 0 this always gives the other of the two polarity words.
    t.setString(O::Polarita, otherThan({"NORMALE", "INVERTITA"}, t.asString(O::Polarita), 0));
    t.setString(O::CondFunzionamento, otherThan(conditions, t.asString(O::CondFunzionamento), n));
    flipAll(t, {O::AssociaTel1, O::AssociaTel2, O::AssociaTel3, O::AssociaTel4, O::AssociaTel5,
                O::AssociaTel6, O::AssociaTel7, O::AssociaTel8});
    for (int m = 0; m < 4; ++m) {
      const int numberField[] = {O::IMsg1, O::IMsg2, O::IMsg3, O::IMsg4};
      const int textField[] = {O::Msg1, O::Msg2, O::Msg3, O::Msg4};
      // Output messages count down from 186, e.g. output 2's second message gets 183, away from
      // the low numbers the inputs start at.
      setMessage(t, numberField[m], textField[m], 186 - n - m, r);
    }
    // The output is posted before `setLinks` appends and posts its detail rows.
    t.post();
    // Output 1 links inputs 1, 3 and 64 and users 1, 2 and the last user.
    setLinks(r, Ds::InLink, Ds::Ingressi, {n, 2 * n + 1, 64});
    setLinks(r, Ds::UserLink, Ds::Utenti, {1, n + 1, users});
  });

  // Areas and groups.
  const int areas = r.dm[Ds::Parziali].recordCount();
  r.forEach(Ds::Parziali, [&](DataSet& t) {
    const int n = t.recNo();
    t.setInt(model::f::Parziali::TempoUscita, 100 + n);
    setMessage(t, model::f::Parziali::IMsg1, model::f::Parziali::Msg1, 50 + n, r);
    t.post();
    // Area n holds inputs n, 8 + n and 64 - n, named by `zoneName`.
    setLinks(r, Ds::Zone, Ds::Ingressi, {n, 8 + n, 64 - n}, zoneName);
  });
  r.forEach(Ds::Group, [&](DataSet& t) {
    const int n = t.recNo();
    setMessage(t, model::f::Group::IMsg1, model::f::Group::Msg1, 80 + n, r);
    t.post();
    setLinks(r, Ds::Partial, Ds::Parziali, {n, areas});
  });
}

// The values of these fields of every record, and of the detail records (`_ID`, `_Nome`).
QStringList dump(SectionRig& r, Ds table, std::vector<int> fields, Ds detail = Ds::Velmora) {
  // One line per record: table name, record number and a colon, each field followed by '|', then
  // `<id name>` for each detail row.
  QStringList out;
  DataSet& t = r.dm[table];
  for (t.first(); !t.eof(); t.next()) {
    QString line = t.name() + ' ' + QString::number(t.recNo()) + ':';
    for (int f : fields) line += t.asString(f) + '|';
    // `Ds::Velmora`, the default, stands for no detail table.
    if (detail != Ds::Velmora) {
      DataSet& d = r.dm[detail];
      for (d.first(); !d.eof(); d.next())
        line += QStringLiteral("<%1 %2>").arg(d.asInt(0)).arg(d.asString(1));
    }
    out << line;
  }
  return out;
}

QStringList everything(SectionRig& r) {
  // Inclusive range of consecutive field numbers; the field lists below rely on `Pz1`..`Pz8`, the
  // call types and `Enable`..`M2` being numbered consecutively.
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int f = from; f <= to; ++f) v.push_back(f);
    return v;
  };
  std::vector<int> in = {I::TipoIngresso,
                         I::FuncIngresso,
                         I::LinkUser,
                         I::LinkUserID,
                         I::AttSirIngresso,
                         I::TimeInIngresso,
                         I::CicliEsclusione,
                         I::BloccoEx,
                         I::Test,
                         I::BuzzTast,
                         I::AutoEx,
                         I::TipoNc,
                         I::Reinclusion,
                         I::ImpulsiIngresso,
                         I::IMsg1,
                         I::IMsg2,
                         I::IMsg3,
                         I::IMsg4,
                         I::Msg1,
                         I::Msg2,
                         I::Msg3,
                         I::Msg4};
  for (int f : range(I::Pz1, I::Pz8)) in.push_back(f);
  for (int f : range(I::TipoChiamataTel1, I::TipoChiamataTel8)) in.push_back(f);
  std::vector<int> out = {O::FunzioneUscita, O::AutoReset,   O::PulseDuration,
                          O::Polarita,       O::PulseDelay,  O::CondFunzionamento,
                          O::IMsg1,          O::IMsg2,       O::IMsg3,
                          O::IMsg4,          O::Msg1,        O::Msg2,
                          O::Msg3,           O::Msg4,        O::AssociaTel1,
                          O::AssociaTel2,    O::AssociaTel3, O::AssociaTel4,
                          O::AssociaTel5,    O::AssociaTel6, O::AssociaTel7,
                          O::AssociaTel8};
  std::vector<int> users = {U::Nome, U::TipolUtenti, U::Codice};
  for (int f : range(U::Pz1, U::Grp4)) users.push_back(f);
  namespace P = model::f::Parziali;
  namespace G = model::f::Group;
  namespace T = model::f::Tastiere;
  namespace V = model::f::Velmora;

  QStringList all;
  // The dumps' order fixes the line order, and the test compares sender and receiver line by line;
  // outputs are dumped twice, once with their input links and once with their user links.
  all << dump(r, Ds::Ingressi, in) << dump(r, Ds::Uscite, out, Ds::InLink)
      << dump(r, Ds::Uscite, {}, Ds::UserLink) << dump(r, Ds::Utenti, users)
      << dump(r, Ds::Parziali, {P::TempoUscita, P::IMsg1, P::Msg1}, Ds::Zone)
      << dump(r, Ds::Group, {G::IMsg1, G::Msg1}, Ds::Partial)
      << dump(r, Ds::Adattamento, {model::f::Adattamento::Adattamento})
      << dump(r, Ds::ExpGSM, {model::f::ExpGSM::GSM_NetworkType}) << dump(r, Ds::ExpIP, {2})
      << dump(r, Ds::ExpIngressi, {2}) << dump(r, Ds::ExpUscite, {2}) << dump(r, Ds::ExpRadio, {2})
      << dump(r, Ds::Tastiere, range(T::Enable, T::M2))
      << dump(r, Ds::ParVari, {model::f::ParVari::Lunghezza_codici})
      << dump(r, Ds::Velmora, {V::PswInstallatore, V::PswReset});
  DataSet& readers = r.dm[Ds::Prese];
  for (readers.first(); !readers.eof(); readers.next()) {
    namespace Pr = model::f::Prese;
    // Each reader line is followed by a dump of the Leds table taken while that reader is current.
    all << QStringLiteral("reader %1: %2 %3 %4 %5")
               .arg(readers.recNo())
               .arg(readers.asString(Pr::Enable), readers.asString(Pr::Sound1),
                    readers.asString(Pr::Sound2), readers.asString(Pr::Sound3));
    all << dump(r, Ds::Leds, range(model::f::Leds::Led1, model::f::Leds::Led4));
  }
  return all;
}

} // namespace

TEST(SectionRoundTrip, EveryModelGivesBackEveryField) {
  for (int panelModel = 1; panelModel <= 7; ++panelModel) {
    // Failures are labelled with the model number.
    SCOPED_TRACE(panelModel);
    SectionRig sender(panelModel);
    // The fresh values are kept to check that every line was really changed before sending.
    const QStringList fresh = everything(sender);
    changeEverything(sender, panelModel);
    const QStringList sent = everything(sender);
    ASSERT_EQ(transfer(sender, kSendAll, kWrite), kEndMarker);

    SectionRig receiver(panelModel);
    // The receiver's simulated panel gets a copy of each page of commands 2 onwards that the
    // sender wrote; commands 0 and 1 are not copied.
    for (int c = 2; c < kCommandCount; ++c)
      for (int p = 0; p < commandInfo(c)->pages; ++p)
        receiver.panel.setPage(c, p, sender.panel.page(c, p));
    ASSERT_EQ(transfer(receiver, kReceiveAll, kRead), kEndMarker);
    const QStringList received = everything(receiver);

    // Sizes are asserted first so the index loop below cannot go out of range.
    ASSERT_EQ(received.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(received[i], sent[i]);
      // The six-digit models keep the default code length.
      if (!sent[i].startsWith(QLatin1String("CDSet_ParVari"))) {
        EXPECT_NE(sent[i], fresh[i]) << "left at its default";
      }
    }
  }
}
