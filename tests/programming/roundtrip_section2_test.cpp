// Commands 29..62 against the simulated panel, for every panel model: a configuration sent,
// received into a fresh installation and sent again gives the panel the same bytes, and the
// page sequence of a full receive and send is the command catalogue's.
#include "rig.h"

#include "engine/localeformat.h"
#include "link/frame.h"
#include "programming/codec_system.h"
#include "programming/scheduler.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace f = model::f;

namespace {

// Only the codec groups of commands 29..62 are registered; `Panel(model, true)` registers every
// section's codecs instead.
void registerSection2(CodecRegistry& r) {
  registerSystemCodecs(r);
  registerContactIdCodecs(r);
  registerRadio433Codecs(r);
  registerTimerCodecs(r);
  registerEventLogCodecs(r);
  registerNetworkCodecs(r);
  registerMessageCodecs(r);
  registerRadio868Codecs(r);
  registerRadio868ParamCodecs(r);
}

struct Panel : Rig {
  // Built after `Rig`'s members, so it drives the rig's dispatcher and prompter and reports to its
  // view.
  TransferScheduler scheduler{dispatcher, prompter, &view};
  explicit Panel(int model, bool everySection = false) : Rig(model) {
    if (everySection)
      registerSectionCodecs(codecs);
    else
      registerSection2(codecs);
  }
  int run(int code, int direction) {
    if (!scheduler.resendCommand(code, direction)) return -1;
    // At most 5000 ticks; unlike the section-one helper, the end state is returned even if the
    // scheduler is still active.
    for (int i = 0; i < 5000 && scheduler.active(); ++i) scheduler.tick();
    return scheduler.lastEndState();
  }
  // Each frame the simulated link has sent since the rig was built becomes "command/page", with
  // "w" when the top bit of the first command byte is set; e.g. command byte 29 and first command
  // byte 0x82 give "29/2w".
  QStringList requests() const {
    QStringList out;
    for (const QByteArray& fr : simLink.sent()) {
      const int c = quint8(fr[link::kOffCommand2]);
      out << QStringLiteral("%1/%2%3")
                 .arg(c)
                 .arg(quint8(fr[link::kOffCommand1]) & 0x7F)
                 .arg(quint8(fr[link::kOffCommand1]) & 0x80 ? "w" : "");
    }
    return out;
  }
  // Writes every record of a table through `each(table, n)`.
  template <class Each> void forEach(Ds ds, Each&& each) {
    engine::DataSet& t = dm[ds];
    for (int n = 1; n <= t.recordCount(); ++n) {
      t.setRecNo(n);
      t.edit();
      each(t, n);
      t.post();
    }
  }
};

// Values unlike the defaults in every section of commands 29..62.
void vary(Panel& p) {
  // Master fields are set from inside a single edit.
  engine::DataSet& m = p.dm.master();
  m.edit();
  m.setString(f::Velmora::ContactID_IDImp3, QStringLiteral("12A+"));
  m.setString(f::Velmora::PSTN_VoicePriority, QStringLiteral("Solo GSM"));
  m.setString(f::Velmora::PSTN_PauseRingB, QStringLiteral("2,5 Sec."));
  m.setInt(f::Velmora::PSTN_AmpDTMF, 77);
  m.setString(f::Velmora::Net_LocalIPAddress, QStringLiteral("10.1.2.3"));
  m.setString(f::Velmora::Net_CloudName, QStringLiteral("relay.example:443"));
  m.setBool(f::Velmora::Net_Cloud_Enable, true);
  m.setString(f::Velmora::Net_GPRS_SetNetwork, QStringLiteral("2G"));
  m.setString(f::Velmora::Net_GPRS_APN, QStringLiteral("internet.example"));
  m.setString(f::Velmora::Net_GPRS_MonitorPort, QStringLiteral("9000"));
  m.setString(f::Velmora::Net_GPRS_RemoteAddress2, QStringLiteral("10.9.9.9"));
  m.setInt(f::Velmora::Net_GPRS_IP1Proto, 3);
  m.setInt(f::Velmora::Net_Priority2, 4);
  m.setInt(f::Velmora::Timer_TempoPreavviso, 12);
  m.post();
  p.forEach(Ds::ParVari, [](engine::DataSet& t, int) {
    t.setInt(f::ParVari::PausaSirena, 77);
    t.setString(f::ParVari::TipoTamperLinea, QStringLiteral("Bilanciato"));
    t.setString(f::ParVari::Sqk_Time, QStringLiteral("1,5 Sec."));
    t.setBool(f::ParVari::Sqk_Local_Pz3, true);
    t.setBool(f::ParVari::MemVisiva, true);
    t.setInt(f::ParVari::NumTentativiChiamate, 5);
    t.setInt(f::ParVari::IDC_AmpImpulso, 9);
    t.setBool(f::ParVari::IDC_RitardoRipristino, true);
  });
  p.forEach(Ds::Phone, [](engine::DataSet& t, int n) {
    // Record 2 gets "+392222"; `TelProg` is on for records 1, 4, 7 and so on, `AccessoDiretto` for
    // odd records.
    t.setString(f::Phone::Tel, QStringLiteral("+39%1").arg(n * 1111));
    t.setString(f::Phone::PrefixGSM, QString::number(n));
    t.setBool(f::Phone::TelProg, n % 3 == 1);
    t.setBool(f::Phone::AccessoDiretto, n % 2);
  });
  p.forEach(Ds::Eventi_Sistema, [](engine::DataSet& t, int n) {
    // Each record sets one of its eight telephone fields, chosen by n % 8, so record 9 sets the
    // second.
    t.setString(f::Eventi_Sistema::Tel1 + n % 8, QStringLiteral("Voce + SMS"));
  });
  p.forEach(Ds::ContactID, [](engine::DataSet& t, int n) {
    t.setString(f::ContactID::Tel, QStringLiteral("06%1").arg(n));
    t.setBool(f::ContactID::FPT_Enable, n % 2);
    t.setString(f::ContactID::FPT_Cod, QStringLiteral("SIA FSK"));
  });
  p.forEach(Ds::ContactID_Eventi, [](engine::DataSet& t, int n) {
    t.setString(f::ContactID_Eventi::CodiceIDC, QString::number(100 + n));
    t.setBool(f::ContactID_Eventi::Tel1 + n % 8, true);
  });
  p.forEach(Ds::Utenti, [](engine::DataSet& t, int n) {
    // Two-digit, zero-padded lowercase hex: record 10 gives "0a".
    t.setString(f::Utenti::FPT_Dis, QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')));
  });
  p.forEach(Ds::FPT, [](engine::DataSet& t, int n) {
    // Record 1 gives "a1"; every value is at least 0xA1, so it is always two digits.
    t.setString(f::FPT::Code, QStringLiteral("%1").arg(n + 0xA0, 2, 16));
  });
  p.forEach(Ds::DeviceRadio, [](engine::DataSet& t, int n) {
    t.setString(f::DeviceRadio::Nome, QStringLiteral("DEV %1").arg(n));
    t.setInt(f::DeviceRadio::In1 + n % 5, n);
  });
  p.forEach(Ds::DeviceRadio800, [&p](engine::DataSet& t, int n) {
    t.setString(f::DeviceRadio800::Nome, QStringLiteral("NOVA %1").arg(n));
    // Record 120 gets "ID119640", the value checked after the receive.
    t.setString(f::DeviceRadio800::ID_Radio, QStringLiteral("ID%1").arg(n * 997));
    t.setInt(f::DeviceRadio800::In1 + n % 5, n % 64);
    t.setInt(f::DeviceRadio800::RemCrt_User, n);
    t.setBool(f::DeviceRadio800::RemCrt_T3P1 + n % 8, n % 3);
    t.setBool(f::DeviceRadio800::RemCrt_Tamper, n % 2);
    // The radio device is posted so the Scenary record can be edited, and `edit()` is called again
    // at the end for the post in `forEach`.
    t.post();
    engine::DataSet& s = p.dm[Ds::Scenary];
    // Only one of the first three flags is set on the second scenario; the fourth is left alone.
    if (s.recordCount() >= 2) {
      s.setRecNo(2);
      s.edit();
      s.setBool(f::Scenary::Scenary1 + n % 3, true); // the fourth flag is not carried for all
      s.post();
    }
    t.edit();
  });
  p.forEach(Ds::Messaggi, [](engine::DataSet& t, int n) {
    // Only messages numbered above 100 are renamed.
    if (n > 100) t.setString(f::Messaggi::Messaggio, QStringLiteral("PAROLA %1").arg(n));
  });
  engine::DataSet& day = p.dm[Ds::Time_Day];
  // Each day's timers are walked with that day current; day 1's timer 2 gets "03:14", and each
  // timer's user, area and output rows are set while it is current.
  for (int d = 1; d <= day.recordCount(); ++d) {
    day.setRecNo(d);
    p.forEach(Ds::Time_Timers, [&](engine::DataSet& t, int b) {
      t.setString(f::Time_Timers::Ora, QStringLiteral("%1:%2")
                                           .arg(d + b, 2, 10, QLatin1Char('0'))
                                           .arg(b * 7, 2, 10, QLatin1Char('0')));
      t.setBool(f::Time_Timers::DataEscusione1 + (d + b) % 8, true);
      t.post();
      p.forEach(Ds::Time_Utenti, [&](engine::DataSet& u, int n) {
        u.setString(f::Time_Utenti::OnOff,
                    (n + d + b) % 3 ? QStringLiteral("ABILITA") : QStringLiteral("DISABILITA"));
      });
      p.forEach(Ds::Time_Parziali, [&](engine::DataSet& a, int n) {
        a.setString(f::Time_Parziali::OnOff,
                    (n + b) % 2 ? QStringLiteral("ATTIVA") : QStringLiteral("DISATTIVA"));
      });
      p.forEach(Ds::Time_Uscite, [&](engine::DataSet& o, int n) {
        o.setString(f::Time_Uscite::OnOff,
                    (n + d) % 2 ? QStringLiteral("ATTIVA") : QStringLiteral("NON ASSEGNATO"));
      });
      t.edit();
    });
  }
  p.forEach(Ds::Time_Esclusione_Data, [](engine::DataSet& t, int n) {
    t.setString(f::Time_Esclusione_Data::Data1, QStringLiteral("%1/0%2").arg(10 + n).arg(n));
  });
}

// The requests a transfer of commands `from`..`to` should make, one "c/p" per page with "w" when
// writing; command 50 is always left out, and on a write so is each command whose rule is not
// `Writes`.
QStringList catalogue(int from, int to, bool write) {
  QStringList out;
  for (int c = from; c <= to; ++c) {
    const CommandInfo& info = *commandInfo(c);
    if (c == 50 || (write && info.write != WriteRule::Writes)) continue;
    for (int p = 0; p < info.pages; ++p)
      out << QStringLiteral("%1/%2%3").arg(c).arg(p).arg(write ? "w" : "");
  }
  return out;
}

} // namespace

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, SentThenReceivedGivesThePanelTheSameBytes) {
  const int modelNo = GetParam();
  // Fixed separators and a fixed panel clock give both sends the same date and time bytes.
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  panelClockSource().now = [] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0)); };

  Panel a(modelNo);
  vary(a);
  ASSERT_EQ(a.run(kSendAll, kWrite), kEndMarker) << a.view.endMessage.toStdString();
  // The first eight requests are the "0/0" and "1/0".."1/6" head that the full-transfer test
  // spells out.
  EXPECT_EQ(a.requests().mid(8), catalogue(29, 62, true));

  Panel b(modelNo);
  for (int c = 2; c <= 62; ++c)
    for (int p = 0; p < commandInfo(c)->pages; ++p) b.panel.setPage(c, p, a.panel.page(c, p));
  ASSERT_EQ(b.run(kReceiveAll, kRead), kEndMarker) << b.view.endMessage.toStdString();
  EXPECT_EQ(b.requests().mid(8), catalogue(2, 62, false));
  EXPECT_EQ(b.dm.master().asString(f::Velmora::Net_GPRS_APN), QStringLiteral("internet.example"));
  // Checks a value from near the end of the radio device table: record 120 as set by `vary`.
  b.dm[Ds::DeviceRadio800].setRecNo(120);
  EXPECT_EQ(b.dm[Ds::DeviceRadio800].asString(f::DeviceRadio800::ID_Radio),
            QStringLiteral("ID119640"));

  // Sent again from the received configuration onto blank pages: the same bytes.
  for (int c = 29; c <= 62; ++c)
    for (int p = 0; p < commandInfo(c)->pages; ++p) b.panel.setPage(c, p, QByteArray(64, '\0'));
  ASSERT_EQ(b.run(kSendAll, kWrite), kEndMarker);
  for (int c = 29; c <= 62; ++c) {
    if (commandInfo(c)->write != WriteRule::Writes) continue;
    for (int p = 0; p < commandInfo(c)->pages; ++p)
      EXPECT_EQ(b.panel.page(c, p).toHex().toStdString(), a.panel.page(c, p).toHex().toStdString())
          << "model " << modelNo << " command " << c << " page " << p;
  }
  panelClockSource() = {};
}

// `Range(1, 8)` excludes 8, so models 1..7 run, named e.g. "Model3".
INSTANTIATE_TEST_SUITE_P(Models, RoundTrip, ::testing::Range(1, 8),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

TEST(FullTransfer, ReceiveAndSendEverythingRunTheCataloguePages) {
  Panel p(7, true);
  QStringList head{QStringLiteral("0/0")};
  // The head is "0/0" followed by "1/0".."1/6", eight requests.
  for (int i = 0; i < 7; ++i) head << QStringLiteral("1/%1").arg(i);
  ASSERT_EQ(p.run(kReceiveAll, kRead), kEndMarker) << p.view.endMessage.toStdString();
  EXPECT_EQ(p.requests(), head + catalogue(2, 62, false));
  EXPECT_EQ(p.scheduler.pagesExchanged(), 489);

  // The link keeps every frame sent, so the send's requests are those after this count.
  const qsizetype before = p.requests().size();
  ASSERT_EQ(p.run(kSendAll, kWrite), kEndMarker) << p.view.endMessage.toStdString();
  // Every page is run; the read-only types send nothing, the event log is never written.
  EXPECT_EQ(p.requests().mid(before), head + catalogue(2, 62, true));
  EXPECT_EQ(p.scheduler.pagesExchanged(), 489);
}
