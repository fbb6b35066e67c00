// Dataset and field index constants of the configuration schema (schema_data.cpp).
// Generated once from the schema table and checked against it by tests/model/schema_test.cpp;
// keep both in step when the schema changes.
#pragma once

namespace velmora::model {

// The datasets, in declaration order (the master table first).
enum class Ds : int {
  // The values count from 0 in this order, so Velmora is 0, Ingressi is 1 and Adattamento is 39.
  // DataModule turns a Ds into an index into its table array with static_cast<int>, so an entry
  // added or moved here shifts every later dataset.
  Velmora,
  Ingressi,
  Uscite,
  InLink,
  UserLink,
  Utenti,
  Programmi,
  Group,
  Partial,
  Log,
  Timer,
  ContactID,
  ContactID_Eventi,
  TimerProg,
  Phone,
  ExpIngressi,
  ExpUscite,
  ExpRadio,
  ExpGSM,
  ExpIP,
  Tastiere,
  Prese,
  Leds,
  ParVari,
  Parziali,
  Zone,
  DeviceRadio,
  DeviceRadio800,
  Scenary,
  ZoneRadio,
  Eventi_Sistema,
  Time_Day,
  Time_Timers,
  Time_Uscite,
  Time_Parziali,
  Time_Utenti,
  Time_Esclusione_Data,
  FPT,
  Messaggi,
  Adattamento,
};
// This must equal the number of Ds entries, 40 from Velmora to Adattamento. DataModule sizes its
// dataset array with it and indexes that array by a Ds.
inline constexpr int kDatasetCount = 40;

// Field positions per dataset: f::<Dataset>::<FieldName without its leading underscore>.
namespace f {
namespace Velmora {
// Each layout is a nameless unscoped enum, so f::Velmora::Nota (20) converts to int by itself and
// serves directly as a field position. kFieldCount comes last and gives the number of fields, 102
// for the master table. Every layout here starts with ID at 0.
enum : int {
  ID,
  // As a field position in the master row this is 1, the same number as Ds::Ingressi. The two
  // lists do not stay aligned: f::Velmora::Utenti is 3 while Ds::Utenti is 5.
  Ingressi,
  Uscite,
  Utenti,
  Programmi,
  Gruppi,
  Eventi,
  Timer,
  ContactID,
  ContactID_Event,
  TimerProg,
  Phone,
  Expin,
  ExpOut,
  ExpRadio,
  ExpGSM,
  ExpIP,
  Keyboard,
  Socket,
  IndirizzoCliente,
  Nota,
  ParametriVari,
  Parziali,
  RadioDevice,
  RadioDevice800,
  ZoneRadio,
  EventiSistema,
  TimeDay,
  Time_EscData,
  // In the master row this is position 29. Ds::FPT is 37 and f::FPT::Code is 2.
  FPT,
  Messaggi,
  IngAdattamento,
  TempoUscita,
  Timer_TempoPreavviso,
  Versione,
  IDCentrale,
  TipoCentrale,
  PswReset,
  PswInstallatore,
  PswTeleGestione,
  TelTelegestione,
  NomeSistema,
  NomeCliente,
  ConnectSW,
  PSTN_Notify,
  // These run from 8 down to 1: ContactID_IDImp8 is 45 and ContactID_IDImp1 is 52. In f::ContactID
  // the order is reversed and IDImp1 is 5.
  ContactID_IDImp8,
  ContactID_IDImp7,
  ContactID_IDImp6,
  ContactID_IDImp5,
  ContactID_IDImp4,
  ContactID_IDImp3,
  ContactID_IDImp2,
  ContactID_IDImp1,
  PSTN_LineControl,
  PSTN_VoicePriority,
  PSTN_ContactIdPriority,
  PSTN_CtrlRingB,
  PSTN_PauseRingB,
  PSTN_DialtoneControl,
  PSTN_SkypSegretery,
  PSTN_AmpDTMF,
  PSTN_CallDelay,
  Net_LocalIPAddress,
  Net_LocalSubAddress,
  Net_LocalGwAddress,
  Net_DNS1,
  Net_DNS2,
  Net_CloudName,
  Net_Cloud_Enable,
  Net_URL1,
  Net_URL2,
  Net_URL3,
  Net_Token,
  Net_DHCP,
  Net_UserName,
  Net_PSW,
  Net_IDCode,
  NET_Notify_Ins,
  Net_Notify_Utenti,
  Net_Notify_Allarmi,
  Net_GPRS_UserName,
  Net_GPRS_PSW,
  Net_GPRS_APN,
  Net_GPRS_Enable,
  Net_GPRS_RemoteAddress1,
  Net_GPRS_RemotePort1,
  Net_GPRS_RemoteAddress2,
  Net_GPRS_RemotePort2,
  Net_GPRS_SMS,
  Net_GPRS_Session_Timeout,
  Net_GPRS_MonitorAddress,
  Net_GPRS_MonitorPort,
  Net_GPRS_Monitor_Timeout,
  Net_GPRS_Monitor_ID,
  Net_GPRS_IP1Proto,
  Net_GPRS_IP2Proto,
  Net_GPRS_SetNetwork,
  Net_Priority1,
  Net_Priority2,
  Net_Priority3,
  Net_Priority4,
  Net_ADEMCO_Codifica,
  kFieldCount
};
}
namespace Ingressi {
enum : int {
  // Ingressi has 58 fields. The eight TipoChiamataTel entries take positions 33 to 40 and Pz1 to
  // Pz8 take 41 to 48.
  ID,
  Nome,
  Msg1,
  Msg2,
  Msg3,
  Msg4,
  Msg5,
  TipoIngresso,
  TipoNc,
  M1Key,
  M2Key,
  TimeInIngresso,
  TimeIn,
  FuncIngresso,
  Reinclusion,
  OnOff,
  AndOr,
  AutoEx,
  BloccoEx,
  InadZona,
  ImpulsiIngresso,
  CicliEsclusione,
  Impulsi,
  AttSir,
  AttSirIngresso,
  BuzzTast,
  Test,
  LinkOutID,
  LinkOutName,
  LinkOut,
  LinkUser,
  LinkUserID,
  AssTel,
  TipoChiamataTel1,
  TipoChiamataTel2,
  TipoChiamataTel3,
  TipoChiamataTel4,
  TipoChiamataTel5,
  TipoChiamataTel6,
  TipoChiamataTel7,
  TipoChiamataTel8,
  Pz1,
  Pz2,
  Pz3,
  Pz4,
  Pz5,
  Pz6,
  Pz7,
  Pz8,
  EnablePzX,
  IMsg1,
  IMsg2,
  IMsg3,
  IMsg4,
  IMsg5,
  FPT_AllZona,
  FPT_RipAllZona,
  FPT_CodEscZona,
  kFieldCount
};
}
namespace Uscite {
enum : int {
  ID,
  Nome,
  Msg1,
  // Positions follow the schema, not the numbers in the names: Msg3 is 3 and Msg2 is 4. Further
  // down, AssociaTel8 (21) comes before AssociaTel7 (22), so find these fields by name rather than
  // by adding to Msg1.
  Msg3,
  Msg2,
  Msg4,
  Msg5,
  FunzioneUscita,
  Polarita,
  AutoReset,
  UtenteAssociato,
  CondFunzionamento,
  M1Key,
  M2Key,
  Enable,
  AssociaTel1,
  AssociaTel2,
  AssociaTel3,
  AssociaTel4,
  AssociaTel5,
  AssociaTel6,
  AssociaTel8,
  AssociaTel7,
  EnableAssociaTelx,
  Uscita_Ingresso,
  Uscita_Utente,
  PulseDuration,
  PulseDelay,
  IMsg1,
  IMsg2,
  IMsg3,
  IMsg4,
  IMsg5,
  kFieldCount
};
}
namespace InLink {
// This layout has three fields, and UserLink has the same layout, yet they are separate datasets:
// Ds::InLink is 3 and Ds::UserLink is 4.
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace UserLink {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace Utenti {
enum : int {
  ID,
  Nome,
  Enable,
  TipolUtenti,
  Codice,
  Uscite,
  ParzialeTot,
  // Pz1 to Pz8 take positions 7 to 14 and Grp1 to Grp8 take 15 to 22, each block without gaps;
  // kFieldCount is 25.
  Pz1,
  Pz2,
  Pz3,
  Pz4,
  Pz5,
  Pz6,
  Pz7,
  Pz8,
  Grp1,
  Grp2,
  Grp3,
  Grp4,
  Grp5,
  Grp6,
  Grp7,
  Grp8,
  FPT_Ins,
  FPT_Dis,
  kFieldCount
};
}
namespace Programmi {
enum : int { ID, Nome, ZoneParziale, ZoneSlave, kFieldCount };
}
namespace Group {
enum : int {
  ID,
  Nome,
  Enable,
  Parzial,
  Msg1,
  Msg2,
  Msg3,
  Msg4,
  IMsg1,
  IMsg2,
  IMsg3,
  IMsg4,
  kFieldCount
};
}
namespace Partial {
enum : int { ID, Nome, Enable, default_, kFieldCount };
}
namespace Log {
enum : int {
  // Position 1 here is IDEvento, not Nome, and the same holds for Timer below, where it is
  // Inserimento; the log has 22 fields.
  ID,
  IDEvento,
  Arg,
  Ora,
  Min,
  Giorno,
  Mese,
  Anno,
  Reading,
  Sec,
  Categoria,
  Spare1,
  Spare2,
  Categoria1,
  IDEvento1,
  Arg1,
  Data1,
  Ora1,
  Reading1,
  DataOra1,
  ColorEvent,
  Log_ColorRowDate,
  kFieldCount
};
}
namespace Timer {
enum : int { ID, Inserimento, Disinserimento, Utenti_ins, Utenti_dis, kFieldCount };
}
namespace ContactID {
enum : int {
  ID,
  Nome,
  PrefixPSTN,
  PrefixGSM,
  Tel,
  IDImp1,
  IDImp2,
  IDImp3,
  IDImp4,
  IDImp5,
  IDImp6,
  IDImp7,
  IDImp8,
  FPT_Enable,
  FPT_Cod,
  kFieldCount
};
}
namespace ContactID_Eventi {
enum : int { ID, Nome, Tel1, Tel2, Tel3, Tel4, Tel5, Tel6, Tel7, Tel8, CodiceIDC, kFieldCount };
}
namespace TimerProg {
enum : int { ID, Data, Ora, Azione, kFieldCount };
}
namespace Phone {
enum : int {
  ID,
  Nome,
  PrefixPSTN,
  PrefixGSM,
  Tel,
  TipoChiamata,
  ConfermaRisposta,
  AccessoDiretto,
  ResetAutomatico,
  TelProg,
  Ev1,
  Ev2,
  Ev3,
  // Ev5 comes before Ev4 in the schema: Ev5 is 13 and Ev4 is 14. The other events follow their
  // numbers.
  Ev5,
  Ev4,
  Ev6,
  Ev7,
  Ev8,
  Ev9,
  Ev10,
  Ev11,
  Ev12,
  Ev13,
  Ev14,
  Ev15,
  Ev16,
  kFieldCount
};
}
namespace ExpIngressi {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace ExpUscite {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace ExpRadio {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace ExpGSM {
enum : int { ID, Nome, Enable, GSM_NetworkType, kFieldCount };
}
namespace ExpIP {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace Tastiere {
enum : int { ID, Nome, Enable, Sound1, Sound2, Sound3, Sound4, M1, M2, IdxM1, IdxM2, kFieldCount };
}
namespace Prese {
enum : int { ID, Nome, Enable, Sound1, Sound2, Sound3, Leds, kFieldCount };
}
namespace Leds {
enum : int { ID, Nome, Enable, Led1, Led2, Led3, Led4, Led5, kFieldCount };
}
namespace ParVari {
enum : int {
  ID,
  PausaSirena,
  TempoIngresso,
  TempoSirena,
  CicliSirena,
  TampeCentrale,
  TamperLinea,
  TipoTamperLinea,
  TamperPeriferiche,
  TestInVita,
  SquilliRisposta,
  DelayEventi,
  AccettaChiamate,
  SquilloPassante,
  TimeNo220,
  CicliAutoesc,
  Data,
  Ora,
  Ora_legale,
  InserimentoRapido,
  VivaVoce,
  NumTentativiChiamate,
  TempoTentativiChiamate,
  RipetizioneMessaggio,
  AttesaRisposta,
  IDC_AmpImpulso,
  IDC_NumTentativi,
  IDC_Attesa_Risposta,
  IDC_RipristinoZone,
  IDC_RitardoRipristino,
  EN50131,
  TipoApprendimento,
  SaturazioneRadio,
  VisualizzaStatoImp,
  VisualizzaZone,
  DisturboRadio,
  BLKNO220,
  BLKbatteria,
  BLKGSM,
  BLKTamper,
  BLKTamperLinea,
  BLKTamperPeriferica,
  BLKPSTN,
  BLKGuastoInterconnessione,
  BLKNORadioActiv,
  Manutenzione,
  SirenaInTastiera,
  RicaricaBatteria,
  Lunghezza_codici,
  Sqk_Time,
  // Sqk_Local_Pz1 is 50 and Sqk_Remote_Pz1 is 58, each followed by its seven others in order; the
  // whole layout has 75 fields.
  Sqk_Local_Pz1,
  Sqk_Local_Pz2,
  Sqk_Local_Pz3,
  Sqk_Local_Pz4,
  Sqk_Local_Pz5,
  Sqk_Local_Pz6,
  Sqk_Local_Pz7,
  Sqk_Local_Pz8,
  Sqk_Remote_Pz1,
  Sqk_Remote_Pz2,
  Sqk_Remote_Pz3,
  Sqk_Remote_Pz4,
  Sqk_Remote_Pz5,
  Sqk_Remote_Pz6,
  Sqk_Remote_Pz7,
  Sqk_Remote_Pz8,
  LifeTestHourStart,
  LifeTestMinStart,
  LifeTestDay,
  LifeTestHour,
  LifeTesMin,
  InsVisivo,
  InsSonoro,
  MemVisiva,
  MemSonora,
  kFieldCount
};
}
namespace Parziali {
enum : int {
  ID,
  Nome,
  Enable,
  Zone,
  TempoUscita,
  Msg1,
  Msg2,
  Msg3,
  Msg4,
  Msg5,
  IMsg1,
  IMsg2,
  IMsg3,
  IMsg4,
  IMsg5,
  kFieldCount
};
}
namespace Zone {
// This field is spelled Enabled, so f::Zone::Enable does not exist.
enum : int { ID, Nome, Enabled, kFieldCount };
}
namespace DeviceRadio {
enum : int {
  ID,
  Nome,
  ExpNum,
  NomeDevice,
  Tipo,
  IngressiCount,
  InAssociato1,
  InAssociato2,
  InAssociato3,
  InAssociato4,
  InAssociato5,
  Segnale,
  // Fields with the same name sit at different places in the two radio tables: Batt is 12 here but
  // 6 in DeviceRadio800, and Segnale is 11 here but 7 there.
  Batt,
  Supervisione,
  SegnaleIstantaneo,
  Spare1,
  Spare2,
  Spare3,
  Spare4,
  Input1,
  Input2,
  Input3,
  Input4,
  Input5,
  In1,
  In2,
  In3,
  In4,
  In5,
  kFieldCount
};
}
namespace DeviceRadio800 {
enum : int {
  ID,
  Nome,
  ExpNum,
  NomeDevice,
  Tipo,
  ID_Radio,
  Batt,
  Segnale,
  InAssociato1,
  InAssociato2,
  InAssociato3,
  InAssociato4,
  InAssociato5,
  Input1,
  Input2,
  Input3,
  Input4,
  Input5,
  In1,
  In2,
  In3,
  In4,
  In5,
  RemCrt_User,
  RemCrt_Sensibility,
  RemCrt_Led,
  RemCrt_WakeUp,
  RemCrt_Switch,
  RemCrt_PanicOn,
  RemCrt_PanicOff,
  RemCrt_TestMode,
  RemCrt_Buzzer,
  RemCrt_DoubleImp,
  // RemCrt_T1P1 is 33, and each block of eight follows straight on: T2P1 is 41, T3P1 is 49 and
  // T4P1 is 57. The layout has 100 fields.
  RemCrt_T1P1,
  RemCrt_T1P2,
  RemCrt_T1P3,
  RemCrt_T1P4,
  RemCrt_T1P5,
  RemCrt_T1P6,
  RemCrt_T1P7,
  RemCrt_T1P8,
  RemCrt_T2P1,
  RemCrt_T2P2,
  RemCrt_T2P3,
  RemCrt_T2P4,
  RemCrt_T2P5,
  RemCrt_T2P6,
  RemCrt_T2P7,
  RemCrt_T2P8,
  RemCrt_T3P1,
  RemCrt_T3P2,
  RemCrt_T3P3,
  RemCrt_T3P4,
  RemCrt_T3P5,
  RemCrt_T3P6,
  RemCrt_T3P7,
  RemCrt_T3P8,
  RemCrt_T4P1,
  RemCrt_T4P2,
  RemCrt_T4P3,
  RemCrt_T4P4,
  RemCrt_T4P5,
  RemCrt_T4P6,
  RemCrt_T4P7,
  RemCrt_T4P8,
  RemCrt_OutT1,
  RemCrt_OutT2,
  RemCrt_OutT3,
  RemCrt_OutT4,
  RemCrt_ONOFF_OUT1,
  RemCrt_ONOFF_OUT2,
  RemCrt_ONOFF_OUT3,
  RemCrt_ONOFF_OUT4,
  RemCrt_ONOFF_PRG1,
  RemCrt_ONOFF_PRG2,
  RemCrt_ONOFF_PRG3,
  RemCrt_ONOFF_PRG4,
  RemCrt_T1_Led1,
  RemCrt_T1_Led2,
  RemCrt_T1_Led3,
  RemCrt_T1_Led4,
  RemCrt_T2_Led1,
  RemCrt_T2_Led2,
  RemCrt_T2_Led3,
  RemCrt_T2_Led4,
  RemCrt_T3_Led1,
  RemCrt_T3_Led2,
  RemCrt_T3_Led3,
  RemCrt_T3_Led4,
  RemCrt_T4_Led1,
  RemCrt_T4_Led2,
  RemCrt_T4_Led3,
  RemCrt_T4_Led4,
  RemCrt_Supervision,
  RemCrt_Tamper,
  RemCrt_Sound_Exit,
  RemCrt_Sound_Input,
  RemCrt_Sound_Key,
  RemCrt_Sound_Rfid,
  Keyboard_Scenary,
  kFieldCount
};
}
namespace Scenary {
enum : int { ID, Nome, Enable, Scenary1, Scenary2, Scenary3, Scenary4, Scenary5, kFieldCount };
}
namespace ZoneRadio {
enum : int { ID, Nome, Enable, kFieldCount };
}
namespace Eventi_Sistema {
enum : int {
  ID,
  Nome,
  Tel1,
  Tel2,
  Tel3,
  Tel4,
  Tel5,
  Tel6,
  Tel7,
  Tel8,
  SpareBol,
  SpareStr,
  SpareInt,
  kFieldCount
};
}
namespace Time_Day {
enum : int { ID, Nome, TTimers, Spare, kFieldCount };
}
namespace Time_Timers {
enum : int {
  ID,
  Nome,
  Ora,
  DataEscusione1,
  DataEscusione2,
  DataEscusione3,
  DataEscusione4,
  DataEscusione5,
  DataEscusione6,
  DataEscusione7,
  DataEscusione8,
  TUscite,
  TParziali,
  TUtenti,
  kFieldCount
};
}
namespace Time_Uscite {
enum : int { ID, Nome, Enable, OnOff, Spare, kFieldCount };
}
namespace Time_Parziali {
enum : int { ID, Nome, Enable, OnOff, Spare, kFieldCount };
}
namespace Time_Utenti {
// Enable and Nome are in the opposite order from Time_Uscite and Time_Parziali: here Enable is 1
// and Nome is 2.
enum : int { ID, Enable, Nome, OnOff, Spare, kFieldCount };
}
namespace Time_Esclusione_Data {
enum : int { ID, Nome, Data, Data1, Data2, kFieldCount };
}
namespace FPT {
enum : int { ID, Nome, Code, kFieldCount };
}
namespace Messaggi {
enum : int { ID, Nome, Enable, Messaggio, kFieldCount };
}
namespace Adattamento {
// f::Adattamento::Adattamento is 2, a field position, while Ds::Adattamento is 39, the dataset.
enum : int { ID, Nome, Adattamento, View, kFieldCount };
}
} // namespace f

} // namespace velmora::model
