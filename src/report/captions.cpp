#include "captions.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace velmora::report {

namespace {

const QHash<QString, QString>& table() {
  static const QHash<QString, QString> t = [] {
    QHash<QString, QString> c;
    auto add = [&c](const char* field, const char* caption) {
      c.insert(QString::fromLatin1(field).toLower(), QString::fromUtf8(caption));
    };
    add("_ID", "N°");
    add("_Nome", "NOME");
    add("_Codice", "CODICE");
    add("_TipolUtenti", "TIPOLOGIA UTENTE");
    add("_Enable", "ABILITA");
    add("_Enabled", "ABILITA");
    add("_Uscite", "USCITE");
    add("_ParzialeTot", "AREE TOTALI");
    add("_TipoIngresso", "TIPO INGRESSO");
    add("_FuncIngresso", "FUNZIONE");
    add("_AttSirIngresso", "SIRENA");
    add("_ImpulsiIngresso", "IMPULSI");
    add("_TimeInIngresso", "TEMPO INGRESSO");
    add("_TipoNc", "CONTATTO");
    add("_CicliEsclusione", "CICLI ESCLUSIONE");
    add("_BuzzTast", "BUZZER TASTIERA");
    add("_Test", "TEST");
    add("_BloccoEx", "BLOCCO ESCLUSIONE");
    add("_AutoEx", "AUTOESCLUSIONE");
    add("_Reinclusion", "REINCLUSIONE");
    add("_M1Key", "TASTO M1");
    add("_M2Key", "TASTO M2");
    add("_OnOff", "ON/OFF");
    add("_AndOr", "AND/OR");
    add("_InadZona", "INADATTAMENTO");
    add("_TimeIn", "COD. TEMPO");
    add("_Impulsi", "COD. IMPULSI");
    add("_AttSir", "COD. SIRENA");
    add("_LinkOut", "USCITA COLLEGATA");
    add("_LinkOutName", "NOME USCITA");
    add("_LinkOutID", "N° USCITA");
    add("_LinkUser", "UTENTE ASSOCIATO");
    add("_LinkUserID", "N° UTENTE");
    add("_AssTel", "TELEFONO ASSOCIATO");
    add("_EnablePzX", "AREE ABILITATE");
    add("_FPT_AllZona", "ALLARME");
    add("_FPT_RipAllZona", "RIPRISTINO");
    add("_FPT_CodEscZona", "ESCLUSIONE");
    add("_FPT_Ins", "INSERIMENTO");
    add("_FPT_Dis", "DISINSERIMENTO");
    add("_FunzioneUscita", "FUNZIONE USCITA");
    add("_Polarita", "POLARITA'");
    add("_AutoReset", "AUTORESET");
    add("_UtenteAssociato", "UTENTE ASSOCIATO");
    add("_CondFunzionamento", "CONDIZIONE DI FUNZIONAMENTO");
    add("_EnableAssociaTelx", "TELEFONI ABILITATI");
    add("_PulseDuration", "DURATA IMPULSO");
    add("_PulseDelay", "RITARDO IMPULSO");
    add("_PrefixPSTN", "PREFISSO PSTN");
    add("_PrefixGSM", "PREFISSO GSM");
    add("_Tel", "TELEFONO");
    add("_TipoChiamata", "TIPO CHIAMATA");
    add("_ConfermaRisposta", "CONFERMA RISPOSTA");
    add("_AccessoDiretto", "ACCESSO DIRETTO");
    add("_ResetAutomatico", "RESET AUTOMATICO");
    add("_TelProg", "TELEPROGRAMMAZIONE");
    add("_GSM_NetworkType", "RETE");
    add("_M1", "USCITA M1");
    add("_M2", "USCITA M2");
    add("_IdxM1", "N° USCITA M1");
    add("_IdxM2", "N° USCITA M2");
    add("_TempoUscita", "TEMPO USCITA");
    add("_default", "PREDEFINITA");
    add("_ExpNum", "ESPANSIONE");
    add("_NomeDevice", "DISPOSITIVO");
    add("_Tipo", "TIPO");
    add("_IngressiCount", "N° INGRESSI");
    add("_Segnale", "SEGNALE");
    add("_Batt", "BATTERIA");
    add("_Supervisione", "SUPERVISIONE");
    add("_SegnaleIstantaneo", "SEGNALE ISTANTANEO");
    add("_ID_Radio", "ID RADIO");
    add("_CodiceIDC", "CODICE CID");
    add("_FPT_Enable", "4+2");
    add("_FPT_Cod", "PROTOCOLLO");
    add("_Code", "CODICE");
    add("_Ora", "ORA");
    add("_Data", "DATA");
    add("_Data1", "DAL (gg/mm)");
    add("_Data2", "AL (gg/mm)");
    add("_Messaggio", "ETICHETTA");
    add("_Adattamento", "ADATTAMENTO");
    add("_View", "VALORE");
    add("_Spare", "RISERVA");
    add("_SpareBol", "RISERVA");
    add("_SpareStr", "RISERVA (TESTO)");
    add("_SpareInt", "RISERVA (NUMERO)");
    add("_Lunghezza_codici", "LUNGHEZZA CODICI");
    add("_PswInstallatore", "CODICE TECNICO");
    add("_PswReset", "CODICE RESET CHIAMATE");
    add("_TempoSirena", "TEMPO SIRENA (sec.)");
    add("_PausaSirena", "PAUSA SIRENA (sec.)");
    add("_CicliSirena", "CICLI SIRENA");
    add("_SirenaInTastiera", "SIRENA IN TASTIERA");
    add("_Sqk_Time", "DURATA SQUILLO");
    add("_TampeCentrale", "TAMPER CENTRALE");
    add("_TamperLinea", "TAMPER LINEA");
    add("_TipoTamperLinea", "TIPO TAMPER LINEA");
    add("_TamperPeriferiche", "TAMPER PERIFERICHE");
    add("_EN50131", "CONFORMITA' EN50131");
    add("_TempoIngresso", "TEMPO INGRESSO (sec.)");
    add("_TimeNo220", "RITARDO MANCANZA RETE (min.)");
    add("_CicliAutoesc", "CICLI AUTOESCLUSIONE");
    add("_InserimentoRapido", "INSERIMENTO RAPIDO");
    add("_VisualizzaStatoImp", "VISUALIZZA STATO IMPIANTO");
    add("_VisualizzaZone", "VISUALIZZA ZONE");
    add("_Manutenzione", "MANUTENZIONE");
    add("_RicaricaBatteria", "RICARICA BATTERIA");
    add("_InsVisivo", "INSERIMENTO VISIVO");
    add("_InsSonoro", "INSERIMENTO SONORO");
    add("_MemVisiva", "MEMORIA VISIVA");
    add("_MemSonora", "MEMORIA SONORA");
    add("_TestInVita", "TEST IN VITA");
    add("_LifeTestDay", "OGNI (giorni)");
    add("_LifeTestHour", "OGNI (ore)");
    add("_LifeTesMin", "OGNI (minuti)");
    add("_LifeTestHourStart", "PRIMO INVIO (ora)");
    add("_LifeTestMinStart", "PRIMO INVIO (minuti)");
    add("_TipoApprendimento", "APPRENDIMENTO");
    add("_SaturazioneRadio", "SATURAZIONE RADIO");
    add("_DisturboRadio", "DISTURBO RADIO");
    add("_Ora_legale", "ORA LEGALE");
    add("_NumTentativiChiamate", "NUMERO TENTATIVI");
    add("_TempoTentativiChiamate", "PAUSA TRA TENTATIVI (sec.)");
    add("_RipetizioneMessaggio", "RIPETIZIONI MESSAGGIO");
    add("_AttesaRisposta", "ATTESA RISPOSTA (sec.)");
    add("_SquilliRisposta", "SQUILLI");
    add("_DelayEventi", "RITARDO (sec.)");
    add("_AccettaChiamate", "ACCETTA CHIAMATE");
    add("_SquilloPassante", "SQUILLO PASSANTE");
    add("_VivaVoce", "VIVA VOCE");
    add("_IDC_AmpImpulso", "AMPIEZZA IMPULSO");
    add("_IDC_NumTentativi", "NUMERO TENTATIVI");
    add("_IDC_Attesa_Risposta", "ATTESA RISPOSTA (sec.)");
    add("_IDC_RipristinoZone", "RIPRISTINO ZONE");
    add("_IDC_RitardoRipristino", "RITARDO RIPRISTINO");
    add("_BLKNO220", "MANCANZA RETE 230V");
    add("_BLKbatteria", "BATTERIA BASSA");
    add("_BLKGSM", "GUASTO GSM");
    add("_BLKTamper", "TAMPER CENTRALE");
    add("_BLKTamperLinea", "TAMPER LINEA");
    add("_BLKTamperPeriferica", "TAMPER PERIFERICHE");
    add("_BLKPSTN", "MANCANZA LINEA PSTN");
    add("_BLKGuastoInterconnessione", "GUASTO INTERCONNESSIONE");
    add("_BLKNORadioActiv", "NO ATTIVITA' RADIO");
    add("_Timer_TempoPreavviso", "PREAVVISO (min.)");
    add("_PSTN_Notify", "NOTIFICHE PSTN");
    add("_PSTN_LineControl", "CONTROLLO LINEA");
    add("_PSTN_CtrlRingB", "CONTROLLO RING-BACK");
    add("_PSTN_PauseRingB", "PAUSA RING-BACK");
    add("_PSTN_DialtoneControl", "CONTROLLO TONO DI LINEA");
    add("_PSTN_SkypSegretery", "SQUILLI SALTO SEGRETERIA");
    add("_PSTN_AmpDTMF", "AMPIEZZA DTMF");
    add("_PSTN_CallDelay", "RITARDO CHIAMATA");
    add("_PSTN_VoicePriority", "PRIORITA' VOCE");
    add("_PSTN_ContactIdPriority", "PRIORITA' CONTACT ID");
    add("_Net_LocalIPAddress", "INDIRIZZO IP");
    add("_Net_LocalSubAddress", "SUBNET MASK");
    add("_Net_LocalGwAddress", "GATEWAY");
    add("_Net_DNS1", "DNS PRIMARIO");
    add("_Net_DNS2", "DNS SECONDARIO");
    add("_Net_DHCP", "DHCP");
    add("_Net_CloudName", "NOME CLOUD");
    add("_Net_Cloud_Enable", "CLOUD ABILITATO");
    add("_Net_URL1", "URL 1");
    add("_Net_URL2", "URL 2");
    add("_Net_URL3", "URL 3");
    add("_Net_Token", "TOKEN");
    add("_Net_UserName", "NOME UTENTE");
    add("_Net_PSW", "PASSWORD");
    add("_Net_IDCode", "UID");
    add("_NET_Notify_Ins", "NOTIFICA INSERIMENTI");
    add("_Net_Notify_Utenti", "NOTIFICA UTENTI");
    add("_Net_Notify_Allarmi", "NOTIFICA ALLARMI");
    add("_Net_GPRS_UserName", "NOME UTENTE APN");
    add("_Net_GPRS_PSW", "PASSWORD APN");
    add("_Net_GPRS_APN", "APN");
    add("_Net_GPRS_Enable", "GPRS ABILITATO");
    add("_Net_GPRS_RemoteAddress1", "INDIRIZZO REMOTO 1");
    add("_Net_GPRS_RemotePort1", "PORTA REMOTA 1");
    add("_Net_GPRS_RemoteAddress2", "INDIRIZZO REMOTO 2");
    add("_Net_GPRS_RemotePort2", "PORTA REMOTA 2");
    add("_Net_GPRS_SMS", "NUMERO SMS");
    add("_Net_GPRS_Session_Timeout", "TIMEOUT SESSIONE (sec.)");
    add("_Net_GPRS_MonitorAddress", "INDIRIZZO VIGILANZA");
    add("_Net_GPRS_MonitorPort", "PORTA VIGILANZA");
    add("_Net_GPRS_Monitor_Timeout", "TIMEOUT VIGILANZA (sec.)");
    add("_Net_GPRS_Monitor_ID", "ID VIGILANZA");
    add("_Net_GPRS_IP1Proto", "PROTOCOLLO IP 1");
    add("_Net_GPRS_IP2Proto", "PROTOCOLLO IP 2");
    add("_Net_GPRS_SetNetwork", "RETE CELLULARE");
    add("_Net_Priority1", "PRIORITA' 1");
    add("_Net_Priority2", "PRIORITA' 2");
    add("_Net_Priority3", "PRIORITA' 3");
    add("_Net_Priority4", "PRIORITA' 4");
    add("_Net_ADEMCO_Codifica", "CODIFICA CONTACT ID IP");
    add("_NomeSistema", "NOME SISTEMA");
    add("_ConnectSW", "CONNESSIONE SOFTWARE");
    add("_RemCrt_User", "UTENTE");
    add("_RemCrt_Sensibility", "SENSIBILITA'");
    add("_RemCrt_Led", "LED");
    add("_RemCrt_WakeUp", "RISVEGLIO");
    add("_RemCrt_Switch", "COMMUTATORE");
    add("_RemCrt_PanicOn", "PANICO ON");
    add("_RemCrt_PanicOff", "PANICO OFF");
    add("_RemCrt_TestMode", "MODO TEST");
    add("_RemCrt_Buzzer", "BUZZER");
    add("_RemCrt_DoubleImp", "DOPPIO IMPULSO");
    add("_RemCrt_Supervision", "SUPERVISIONE");
    add("_RemCrt_Tamper", "TAMPER");
    add("_RemCrt_Sound_Exit", "SUONO USCITA");
    add("_RemCrt_Sound_Input", "SUONO INGRESSO");
    add("_RemCrt_Sound_Key", "SUONO TASTI");
    add("_RemCrt_Sound_Rfid", "SUONO RFID");
    return c;
  }();
  return t;
}

// The caption of a field the tables above or its family name it; nullopt otherwise.
std::optional<QString> knownCaption(QStringView field) {
  const auto& t = table();
  const auto it = t.constFind(field.toString().toLower());
  if (it != t.constEnd()) return *it;
  // Numbered families: "_Pz3" "AREA 3", "_Msg2" "MESSAGGIO 2", "_Tel5" "TEL. 5" ...
  static const QRegularExpression numbered(QStringLiteral("^_?([A-Za-z_]+?)_?(\\d+)$"));
  const QRegularExpressionMatch m = numbered.match(field);
  if (m.hasMatch()) {
    static const QHash<QString, QString> families = {
        {QStringLiteral("pz"), QStringLiteral("AREA %1")},
        {QStringLiteral("grp"), QStringLiteral("GRUPPO %1")},
        {QStringLiteral("msg"), QStringLiteral("MESSAGGIO %1")},
        {QStringLiteral("tel"), QStringLiteral("TEL. %1")},
        {QStringLiteral("tipochiamatatel"), QStringLiteral("TEL. %1")},
        {QStringLiteral("associatel"), QStringLiteral("TEL. %1")},
        {QStringLiteral("ev"), QStringLiteral("EVENTO %1")},
        {QStringLiteral("sound"), QStringLiteral("SUONO %1")},
        {QStringLiteral("led"), QStringLiteral("LED %1")},
        {QStringLiteral("dataescusione"), QStringLiteral("FESTIVO %1")},
        {QStringLiteral("scenary"), QStringLiteral("SCENARIO %1")},
        {QStringLiteral("input"), QStringLiteral("INGRESSO %1")},
        {QStringLiteral("in"), QStringLiteral("STATO IN %1")},
        {QStringLiteral("inassociato"), QStringLiteral("ZONA ASSOCIATA %1")},
        {QStringLiteral("imsg"), QStringLiteral("N° MESSAGGIO %1")},
        {QStringLiteral("spare"), QStringLiteral("RISERVA %1")},
        {QStringLiteral("idimp"), QStringLiteral("CODICE IMPIANTO %1")},
        {QStringLiteral("contactid_idimp"), QStringLiteral("CODICE IMPIANTO %1")},
        {QStringLiteral("sqk_local_pz"), QStringLiteral("AREA %1")},
        {QStringLiteral("sqk_remote_pz"), QStringLiteral("AREA %1")},
        {QStringLiteral("remcrt_outt"), QStringLiteral("USCITA TASTO %1")},
        {QStringLiteral("remcrt_onoff_out"), QStringLiteral("MODO USCITA %1")},
        {QStringLiteral("remcrt_onoff_prg"), QStringLiteral("MODO PROGRAMMA %1")},
    };
    const auto f = families.constFind(m.captured(1).toLower());
    if (f != families.constEnd()) return f->arg(m.captured(2));
  }
  // Keys of the radio keypads: "_RemCrt_T2P5" "T2 AREA 5", "_RemCrt_T1_Led3" "T1 LED 3".
  static const QRegularExpression key(QStringLiteral("^_RemCrt_T(\\d)_?(P|Led)(\\d)$"));
  const QRegularExpressionMatch k = key.match(field);
  if (k.hasMatch())
    return QStringLiteral("T%1 %2 %3")
        .arg(k.captured(1),
             k.captured(2) == QLatin1String("P") ? QStringLiteral("AREA") : QStringLiteral("LED"),
             k.captured(3));
  return std::nullopt;
}

} // namespace

bool hasFieldCaption(QStringView field) {
  return knownCaption(field).has_value();
}

QString fieldCaption(QStringView field) {
  if (std::optional<QString> known = knownCaption(field)) return *known;
  QString s = field.toString();
  if (s.startsWith(QLatin1Char('_'))) s.remove(0, 1);
  return s.replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper();
}

} // namespace velmora::report
