/*
 * Turns a data field's name into the caption shown over its grid column or beside its control. A
 * fixed table keyed by the lower-cased field name is tried first. Then come two patterns, one for
 * numbered families such as areas, messages or phones and one for the keys of radio keypads.
 * Caption texts are stored untranslated and translated at each lookup, so every call uses the
 * current language. fieldCaption falls back to the field's own name made readable when nothing
 * matches, and hasFieldCaption only reports whether something did.
 */
#include "captions.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace velmora::report {

namespace {

// Every caption text in this file is marked in the "FieldCaptions" context, and this is the one
// place that translates them. A text the loaded translation has no entry for comes back as its
// source text, so an untranslated caption still shows, in the source language.
QString shown(const char* caption) {
  return QCoreApplication::translate("FieldCaptions", caption);
}

// Field name (lower case) to its caption's source text.
const QHash<QString, const char*>& table() {
  // Built once, by the lambda, on the first call. The static's initialisation runs a single time
  // even if several threads reach it together. The hash holds pointers to the source literals
  // rather than translated strings, so a later change of language needs no rebuild: shown()
  // translates at lookup time.
  static const QHash<QString, const char*> t = [] {
    QHash<QString, const char*> c;
    // Each key is lower-cased, and so is the name being looked up, so the case of a name does not
    // matter: "_NET_Notify_Ins" and "_net_notify_ins" reach the same entry.
    auto add = [&c](const char* field, const char* caption) {
      // QHash::insert replaces an existing value. If two names differed only in case they would
      // share one key, and the caption added later would be the one kept.
      c.insert(QString::fromLatin1(field).toLower(), caption);
    };
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged.
    // Several fields share one source text (for example "_Enable" and "_Enabled", or "_Spare" and
    // "_SpareBol"), so they also share one translation.
    add("_ID", QT_TRANSLATE_NOOP("FieldCaptions", "N°"));
    add("_Nome", QT_TRANSLATE_NOOP("FieldCaptions", "NOME"));
    add("_Codice", QT_TRANSLATE_NOOP("FieldCaptions", "CODICE"));
    add("_TipolUtenti", QT_TRANSLATE_NOOP("FieldCaptions", "TIPOLOGIA UTENTE"));
    add("_Enable", QT_TRANSLATE_NOOP("FieldCaptions", "ABILITA"));
    add("_Enabled", QT_TRANSLATE_NOOP("FieldCaptions", "ABILITA"));
    add("_Uscite", QT_TRANSLATE_NOOP("FieldCaptions", "USCITE"));
    add("_ParzialeTot", QT_TRANSLATE_NOOP("FieldCaptions", "AREE TOTALI"));
    add("_TipoIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "TIPO INGRESSO"));
    add("_FuncIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "FUNZIONE"));
    add("_AttSirIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "SIRENA"));
    add("_ImpulsiIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "IMPULSI"));
    add("_TimeInIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "TEMPO INGRESSO"));
    add("_TipoNc", QT_TRANSLATE_NOOP("FieldCaptions", "CONTATTO"));
    add("_CicliEsclusione", QT_TRANSLATE_NOOP("FieldCaptions", "CICLI ESCLUSIONE"));
    add("_BuzzTast", QT_TRANSLATE_NOOP("FieldCaptions", "BUZZER TASTIERA"));
    add("_Test", QT_TRANSLATE_NOOP("FieldCaptions", "TEST"));
    add("_BloccoEx", QT_TRANSLATE_NOOP("FieldCaptions", "BLOCCO ESCLUSIONE"));
    add("_AutoEx", QT_TRANSLATE_NOOP("FieldCaptions", "AUTOESCLUSIONE"));
    add("_Reinclusion", QT_TRANSLATE_NOOP("FieldCaptions", "REINCLUSIONE"));
    add("_M1Key", QT_TRANSLATE_NOOP("FieldCaptions", "TASTO M1"));
    add("_M2Key", QT_TRANSLATE_NOOP("FieldCaptions", "TASTO M2"));
    add("_OnOff", QT_TRANSLATE_NOOP("FieldCaptions", "ON/OFF"));
    add("_AndOr", QT_TRANSLATE_NOOP("FieldCaptions", "AND/OR"));
    add("_InadZona", QT_TRANSLATE_NOOP("FieldCaptions", "INADATTAMENTO"));
    add("_TimeIn", QT_TRANSLATE_NOOP("FieldCaptions", "COD. TEMPO"));
    add("_Impulsi", QT_TRANSLATE_NOOP("FieldCaptions", "COD. IMPULSI"));
    add("_AttSir", QT_TRANSLATE_NOOP("FieldCaptions", "COD. SIRENA"));
    add("_LinkOut", QT_TRANSLATE_NOOP("FieldCaptions", "USCITA COLLEGATA"));
    add("_LinkOutName", QT_TRANSLATE_NOOP("FieldCaptions", "NOME USCITA"));
    add("_LinkOutID", QT_TRANSLATE_NOOP("FieldCaptions", "N° USCITA"));
    add("_LinkUser", QT_TRANSLATE_NOOP("FieldCaptions", "UTENTE ASSOCIATO"));
    add("_LinkUserID", QT_TRANSLATE_NOOP("FieldCaptions", "N° UTENTE"));
    add("_AssTel", QT_TRANSLATE_NOOP("FieldCaptions", "TELEFONO ASSOCIATO"));
    add("_EnablePzX", QT_TRANSLATE_NOOP("FieldCaptions", "AREE ABILITATE"));
    add("_FPT_AllZona", QT_TRANSLATE_NOOP("FieldCaptions", "ALLARME"));
    add("_FPT_RipAllZona", QT_TRANSLATE_NOOP("FieldCaptions", "RIPRISTINO"));
    add("_FPT_CodEscZona", QT_TRANSLATE_NOOP("FieldCaptions", "ESCLUSIONE"));
    add("_FPT_Ins", QT_TRANSLATE_NOOP("FieldCaptions", "INSERIMENTO"));
    add("_FPT_Dis", QT_TRANSLATE_NOOP("FieldCaptions", "DISINSERIMENTO"));
    add("_FunzioneUscita", QT_TRANSLATE_NOOP("FieldCaptions", "FUNZIONE USCITA"));
    add("_Polarita", QT_TRANSLATE_NOOP("FieldCaptions", "POLARITA'"));
    add("_AutoReset", QT_TRANSLATE_NOOP("FieldCaptions", "AUTORESET"));
    add("_UtenteAssociato", QT_TRANSLATE_NOOP("FieldCaptions", "UTENTE ASSOCIATO"));
    add("_CondFunzionamento", QT_TRANSLATE_NOOP("FieldCaptions", "CONDIZIONE DI FUNZIONAMENTO"));
    add("_EnableAssociaTelx", QT_TRANSLATE_NOOP("FieldCaptions", "TELEFONI ABILITATI"));
    add("_PulseDuration", QT_TRANSLATE_NOOP("FieldCaptions", "DURATA IMPULSO"));
    add("_PulseDelay", QT_TRANSLATE_NOOP("FieldCaptions", "RITARDO IMPULSO"));
    add("_PrefixPSTN", QT_TRANSLATE_NOOP("FieldCaptions", "PREFISSO PSTN"));
    add("_PrefixGSM", QT_TRANSLATE_NOOP("FieldCaptions", "PREFISSO GSM"));
    // Exact entries are found before any pattern is tried. "_Tel" on its own therefore takes this
    // caption, while "_Tel5", absent from this table, goes on to the "tel" family below and reads
    // "TEL. 5".
    add("_Tel", QT_TRANSLATE_NOOP("FieldCaptions", "TELEFONO"));
    add("_TipoChiamata", QT_TRANSLATE_NOOP("FieldCaptions", "TIPO CHIAMATA"));
    add("_ConfermaRisposta", QT_TRANSLATE_NOOP("FieldCaptions", "CONFERMA RISPOSTA"));
    add("_AccessoDiretto", QT_TRANSLATE_NOOP("FieldCaptions", "ACCESSO DIRETTO"));
    add("_ResetAutomatico", QT_TRANSLATE_NOOP("FieldCaptions", "RESET AUTOMATICO"));
    add("_TelProg", QT_TRANSLATE_NOOP("FieldCaptions", "TELEPROGRAMMAZIONE"));
    add("_GSM_NetworkType", QT_TRANSLATE_NOOP("FieldCaptions", "RETE"));
    // Names listed here that end in digits, such as "_M1", "_IdxM2", "_Data1" or "_Net_URL1", take
    // their caption from this table and never reach the numbered patterns.
    add("_M1", QT_TRANSLATE_NOOP("FieldCaptions", "USCITA M1"));
    add("_M2", QT_TRANSLATE_NOOP("FieldCaptions", "USCITA M2"));
    add("_IdxM1", QT_TRANSLATE_NOOP("FieldCaptions", "N° USCITA M1"));
    add("_IdxM2", QT_TRANSLATE_NOOP("FieldCaptions", "N° USCITA M2"));
    add("_TempoUscita", QT_TRANSLATE_NOOP("FieldCaptions", "TEMPO USCITA"));
    add("_default", QT_TRANSLATE_NOOP("FieldCaptions", "PREDEFINITA"));
    add("_ExpNum", QT_TRANSLATE_NOOP("FieldCaptions", "ESPANSIONE"));
    add("_NomeDevice", QT_TRANSLATE_NOOP("FieldCaptions", "DISPOSITIVO"));
    add("_Tipo", QT_TRANSLATE_NOOP("FieldCaptions", "TIPO"));
    add("_IngressiCount", QT_TRANSLATE_NOOP("FieldCaptions", "N° INGRESSI"));
    add("_Segnale", QT_TRANSLATE_NOOP("FieldCaptions", "SEGNALE"));
    add("_Batt", QT_TRANSLATE_NOOP("FieldCaptions", "BATTERIA"));
    add("_Supervisione", QT_TRANSLATE_NOOP("FieldCaptions", "SUPERVISIONE"));
    add("_SegnaleIstantaneo", QT_TRANSLATE_NOOP("FieldCaptions", "SEGNALE ISTANTANEO"));
    add("_ID_Radio", QT_TRANSLATE_NOOP("FieldCaptions", "ID RADIO"));
    add("_CodiceIDC", QT_TRANSLATE_NOOP("FieldCaptions", "CODICE CID"));
    add("_FPT_Enable", QT_TRANSLATE_NOOP("FieldCaptions", "4+2"));
    add("_FPT_Cod", QT_TRANSLATE_NOOP("FieldCaptions", "PROTOCOLLO"));
    add("_Code", QT_TRANSLATE_NOOP("FieldCaptions", "CODICE"));
    add("_Ora", QT_TRANSLATE_NOOP("FieldCaptions", "ORA"));
    add("_Data", QT_TRANSLATE_NOOP("FieldCaptions", "DATA"));
    add("_Data1", QT_TRANSLATE_NOOP("FieldCaptions", "DAL (gg/mm)"));
    add("_Data2", QT_TRANSLATE_NOOP("FieldCaptions", "AL (gg/mm)"));
    add("_Messaggio", QT_TRANSLATE_NOOP("FieldCaptions", "ETICHETTA"));
    add("_Adattamento", QT_TRANSLATE_NOOP("FieldCaptions", "ADATTAMENTO"));
    add("_View", QT_TRANSLATE_NOOP("FieldCaptions", "VALORE"));
    // "_Spare" on its own is captioned here, while numbered ones such as "_Spare3" are left to the
    // "spare" family, which adds the number.
    add("_Spare", QT_TRANSLATE_NOOP("FieldCaptions", "RISERVA"));
    add("_SpareBol", QT_TRANSLATE_NOOP("FieldCaptions", "RISERVA"));
    add("_SpareStr", QT_TRANSLATE_NOOP("FieldCaptions", "RISERVA (TESTO)"));
    add("_SpareInt", QT_TRANSLATE_NOOP("FieldCaptions", "RISERVA (NUMERO)"));
    add("_Lunghezza_codici", QT_TRANSLATE_NOOP("FieldCaptions", "LUNGHEZZA CODICI"));
    add("_PswInstallatore", QT_TRANSLATE_NOOP("FieldCaptions", "CODICE TECNICO"));
    add("_PswReset", QT_TRANSLATE_NOOP("FieldCaptions", "CODICE RESET CHIAMATE"));
    add("_TempoSirena", QT_TRANSLATE_NOOP("FieldCaptions", "TEMPO SIRENA (sec.)"));
    add("_PausaSirena", QT_TRANSLATE_NOOP("FieldCaptions", "PAUSA SIRENA (sec.)"));
    add("_CicliSirena", QT_TRANSLATE_NOOP("FieldCaptions", "CICLI SIRENA"));
    add("_SirenaInTastiera", QT_TRANSLATE_NOOP("FieldCaptions", "SIRENA IN TASTIERA"));
    add("_Sqk_Time", QT_TRANSLATE_NOOP("FieldCaptions", "DURATA SQUILLO"));
    add("_TampeCentrale", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER CENTRALE"));
    add("_TamperLinea", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER LINEA"));
    add("_TipoTamperLinea", QT_TRANSLATE_NOOP("FieldCaptions", "TIPO TAMPER LINEA"));
    add("_TamperPeriferiche", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER PERIFERICHE"));
    add("_EN50131", QT_TRANSLATE_NOOP("FieldCaptions", "CONFORMITA' EN50131"));
    add("_TempoIngresso", QT_TRANSLATE_NOOP("FieldCaptions", "TEMPO INGRESSO (sec.)"));
    add("_TimeNo220", QT_TRANSLATE_NOOP("FieldCaptions", "RITARDO MANCANZA RETE (min.)"));
    add("_CicliAutoesc", QT_TRANSLATE_NOOP("FieldCaptions", "CICLI AUTOESCLUSIONE"));
    add("_InserimentoRapido", QT_TRANSLATE_NOOP("FieldCaptions", "INSERIMENTO RAPIDO"));
    add("_VisualizzaStatoImp", QT_TRANSLATE_NOOP("FieldCaptions", "VISUALIZZA STATO IMPIANTO"));
    add("_VisualizzaZone", QT_TRANSLATE_NOOP("FieldCaptions", "VISUALIZZA ZONE"));
    add("_Manutenzione", QT_TRANSLATE_NOOP("FieldCaptions", "MANUTENZIONE"));
    add("_RicaricaBatteria", QT_TRANSLATE_NOOP("FieldCaptions", "RICARICA BATTERIA"));
    add("_InsVisivo", QT_TRANSLATE_NOOP("FieldCaptions", "INSERIMENTO VISIVO"));
    add("_InsSonoro", QT_TRANSLATE_NOOP("FieldCaptions", "INSERIMENTO SONORO"));
    add("_MemVisiva", QT_TRANSLATE_NOOP("FieldCaptions", "MEMORIA VISIVA"));
    add("_MemSonora", QT_TRANSLATE_NOOP("FieldCaptions", "MEMORIA SONORA"));
    add("_TestInVita", QT_TRANSLATE_NOOP("FieldCaptions", "TEST IN VITA"));
    add("_LifeTestDay", QT_TRANSLATE_NOOP("FieldCaptions", "OGNI (giorni)"));
    add("_LifeTestHour", QT_TRANSLATE_NOOP("FieldCaptions", "OGNI (ore)"));
    add("_LifeTesMin", QT_TRANSLATE_NOOP("FieldCaptions", "OGNI (minuti)"));
    add("_LifeTestHourStart", QT_TRANSLATE_NOOP("FieldCaptions", "PRIMO INVIO (ora)"));
    add("_LifeTestMinStart", QT_TRANSLATE_NOOP("FieldCaptions", "PRIMO INVIO (minuti)"));
    add("_TipoApprendimento", QT_TRANSLATE_NOOP("FieldCaptions", "APPRENDIMENTO"));
    add("_SaturazioneRadio", QT_TRANSLATE_NOOP("FieldCaptions", "SATURAZIONE RADIO"));
    add("_DisturboRadio", QT_TRANSLATE_NOOP("FieldCaptions", "DISTURBO RADIO"));
    add("_Ora_legale", QT_TRANSLATE_NOOP("FieldCaptions", "ORA LEGALE"));
    add("_NumTentativiChiamate", QT_TRANSLATE_NOOP("FieldCaptions", "NUMERO TENTATIVI"));
    add("_TempoTentativiChiamate",
        QT_TRANSLATE_NOOP("FieldCaptions", "PAUSA TRA TENTATIVI (sec.)"));
    add("_RipetizioneMessaggio", QT_TRANSLATE_NOOP("FieldCaptions", "RIPETIZIONI MESSAGGIO"));
    add("_AttesaRisposta", QT_TRANSLATE_NOOP("FieldCaptions", "ATTESA RISPOSTA (sec.)"));
    add("_SquilliRisposta", QT_TRANSLATE_NOOP("FieldCaptions", "SQUILLI"));
    add("_DelayEventi", QT_TRANSLATE_NOOP("FieldCaptions", "RITARDO (sec.)"));
    add("_AccettaChiamate", QT_TRANSLATE_NOOP("FieldCaptions", "ACCETTA CHIAMATE"));
    add("_SquilloPassante", QT_TRANSLATE_NOOP("FieldCaptions", "SQUILLO PASSANTE"));
    add("_VivaVoce", QT_TRANSLATE_NOOP("FieldCaptions", "VIVA VOCE"));
    add("_IDC_AmpImpulso", QT_TRANSLATE_NOOP("FieldCaptions", "AMPIEZZA IMPULSO"));
    add("_IDC_NumTentativi", QT_TRANSLATE_NOOP("FieldCaptions", "NUMERO TENTATIVI"));
    add("_IDC_Attesa_Risposta", QT_TRANSLATE_NOOP("FieldCaptions", "ATTESA RISPOSTA (sec.)"));
    add("_IDC_RipristinoZone", QT_TRANSLATE_NOOP("FieldCaptions", "RIPRISTINO ZONE"));
    add("_IDC_RitardoRipristino", QT_TRANSLATE_NOOP("FieldCaptions", "RITARDO RIPRISTINO"));
    add("_BLKNO220", QT_TRANSLATE_NOOP("FieldCaptions", "MANCANZA RETE 230V"));
    add("_BLKbatteria", QT_TRANSLATE_NOOP("FieldCaptions", "BATTERIA BASSA"));
    add("_BLKGSM", QT_TRANSLATE_NOOP("FieldCaptions", "GUASTO GSM"));
    add("_BLKTamper", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER CENTRALE"));
    add("_BLKTamperLinea", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER LINEA"));
    add("_BLKTamperPeriferica", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER PERIFERICHE"));
    add("_BLKPSTN", QT_TRANSLATE_NOOP("FieldCaptions", "MANCANZA LINEA PSTN"));
    add("_BLKGuastoInterconnessione",
        QT_TRANSLATE_NOOP("FieldCaptions", "GUASTO INTERCONNESSIONE"));
    add("_BLKNORadioActiv", QT_TRANSLATE_NOOP("FieldCaptions", "NO ATTIVITA' RADIO"));
    add("_Timer_TempoPreavviso", QT_TRANSLATE_NOOP("FieldCaptions", "PREAVVISO (min.)"));
    add("_PSTN_Notify", QT_TRANSLATE_NOOP("FieldCaptions", "NOTIFICHE PSTN"));
    add("_PSTN_LineControl", QT_TRANSLATE_NOOP("FieldCaptions", "CONTROLLO LINEA"));
    add("_PSTN_CtrlRingB", QT_TRANSLATE_NOOP("FieldCaptions", "CONTROLLO RING-BACK"));
    add("_PSTN_PauseRingB", QT_TRANSLATE_NOOP("FieldCaptions", "PAUSA RING-BACK"));
    add("_PSTN_DialtoneControl", QT_TRANSLATE_NOOP("FieldCaptions", "CONTROLLO TONO DI LINEA"));
    add("_PSTN_SkypSegretery", QT_TRANSLATE_NOOP("FieldCaptions", "SQUILLI SALTO SEGRETERIA"));
    add("_PSTN_AmpDTMF", QT_TRANSLATE_NOOP("FieldCaptions", "AMPIEZZA DTMF"));
    add("_PSTN_CallDelay", QT_TRANSLATE_NOOP("FieldCaptions", "RITARDO CHIAMATA"));
    add("_PSTN_VoicePriority", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' VOCE"));
    add("_PSTN_ContactIdPriority", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' CONTACT ID"));
    add("_Net_LocalIPAddress", QT_TRANSLATE_NOOP("FieldCaptions", "INDIRIZZO IP"));
    add("_Net_LocalSubAddress", QT_TRANSLATE_NOOP("FieldCaptions", "SUBNET MASK"));
    add("_Net_LocalGwAddress", QT_TRANSLATE_NOOP("FieldCaptions", "GATEWAY"));
    add("_Net_DNS1", QT_TRANSLATE_NOOP("FieldCaptions", "DNS PRIMARIO"));
    add("_Net_DNS2", QT_TRANSLATE_NOOP("FieldCaptions", "DNS SECONDARIO"));
    add("_Net_DHCP", QT_TRANSLATE_NOOP("FieldCaptions", "DHCP"));
    add("_Net_CloudName", QT_TRANSLATE_NOOP("FieldCaptions", "NOME CLOUD"));
    add("_Net_Cloud_Enable", QT_TRANSLATE_NOOP("FieldCaptions", "CLOUD ABILITATO"));
    add("_Net_URL1", QT_TRANSLATE_NOOP("FieldCaptions", "URL 1"));
    add("_Net_URL2", QT_TRANSLATE_NOOP("FieldCaptions", "URL 2"));
    add("_Net_URL3", QT_TRANSLATE_NOOP("FieldCaptions", "URL 3"));
    add("_Net_Token", QT_TRANSLATE_NOOP("FieldCaptions", "TOKEN"));
    add("_Net_UserName", QT_TRANSLATE_NOOP("FieldCaptions", "NOME UTENTE"));
    add("_Net_PSW", QT_TRANSLATE_NOOP("FieldCaptions", "PASSWORD"));
    add("_Net_IDCode", QT_TRANSLATE_NOOP("FieldCaptions", "UID"));
    add("_NET_Notify_Ins", QT_TRANSLATE_NOOP("FieldCaptions", "NOTIFICA INSERIMENTI"));
    add("_Net_Notify_Utenti", QT_TRANSLATE_NOOP("FieldCaptions", "NOTIFICA UTENTI"));
    add("_Net_Notify_Allarmi", QT_TRANSLATE_NOOP("FieldCaptions", "NOTIFICA ALLARMI"));
    add("_Net_GPRS_UserName", QT_TRANSLATE_NOOP("FieldCaptions", "NOME UTENTE APN"));
    add("_Net_GPRS_PSW", QT_TRANSLATE_NOOP("FieldCaptions", "PASSWORD APN"));
    add("_Net_GPRS_APN", QT_TRANSLATE_NOOP("FieldCaptions", "APN"));
    add("_Net_GPRS_Enable", QT_TRANSLATE_NOOP("FieldCaptions", "GPRS ABILITATO"));
    add("_Net_GPRS_RemoteAddress1", QT_TRANSLATE_NOOP("FieldCaptions", "INDIRIZZO REMOTO 1"));
    add("_Net_GPRS_RemotePort1", QT_TRANSLATE_NOOP("FieldCaptions", "PORTA REMOTA 1"));
    add("_Net_GPRS_RemoteAddress2", QT_TRANSLATE_NOOP("FieldCaptions", "INDIRIZZO REMOTO 2"));
    add("_Net_GPRS_RemotePort2", QT_TRANSLATE_NOOP("FieldCaptions", "PORTA REMOTA 2"));
    add("_Net_GPRS_SMS", QT_TRANSLATE_NOOP("FieldCaptions", "NUMERO SMS"));
    add("_Net_GPRS_Session_Timeout", QT_TRANSLATE_NOOP("FieldCaptions", "TIMEOUT SESSIONE (sec.)"));
    add("_Net_GPRS_MonitorAddress", QT_TRANSLATE_NOOP("FieldCaptions", "INDIRIZZO VIGILANZA"));
    add("_Net_GPRS_MonitorPort", QT_TRANSLATE_NOOP("FieldCaptions", "PORTA VIGILANZA"));
    add("_Net_GPRS_Monitor_Timeout",
        QT_TRANSLATE_NOOP("FieldCaptions", "TIMEOUT VIGILANZA (sec.)"));
    add("_Net_GPRS_Monitor_ID", QT_TRANSLATE_NOOP("FieldCaptions", "ID VIGILANZA"));
    add("_Net_GPRS_IP1Proto", QT_TRANSLATE_NOOP("FieldCaptions", "PROTOCOLLO IP 1"));
    add("_Net_GPRS_IP2Proto", QT_TRANSLATE_NOOP("FieldCaptions", "PROTOCOLLO IP 2"));
    add("_Net_GPRS_SetNetwork", QT_TRANSLATE_NOOP("FieldCaptions", "RETE CELLULARE"));
    add("_Net_Priority1", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' 1"));
    add("_Net_Priority2", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' 2"));
    add("_Net_Priority3", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' 3"));
    add("_Net_Priority4", QT_TRANSLATE_NOOP("FieldCaptions", "PRIORITA' 4"));
    add("_Net_ADEMCO_Codifica", QT_TRANSLATE_NOOP("FieldCaptions", "CODIFICA CONTACT ID IP"));
    add("_NomeSistema", QT_TRANSLATE_NOOP("FieldCaptions", "NOME SISTEMA"));
    add("_ConnectSW", QT_TRANSLATE_NOOP("FieldCaptions", "CONNESSIONE SOFTWARE"));
    add("_RemCrt_User", QT_TRANSLATE_NOOP("FieldCaptions", "UTENTE"));
    add("_RemCrt_Sensibility", QT_TRANSLATE_NOOP("FieldCaptions", "SENSIBILITA'"));
    add("_RemCrt_Led", QT_TRANSLATE_NOOP("FieldCaptions", "LED"));
    add("_RemCrt_WakeUp", QT_TRANSLATE_NOOP("FieldCaptions", "RISVEGLIO"));
    add("_RemCrt_Switch", QT_TRANSLATE_NOOP("FieldCaptions", "COMMUTATORE"));
    add("_RemCrt_PanicOn", QT_TRANSLATE_NOOP("FieldCaptions", "PANICO ON"));
    add("_RemCrt_PanicOff", QT_TRANSLATE_NOOP("FieldCaptions", "PANICO OFF"));
    add("_RemCrt_TestMode", QT_TRANSLATE_NOOP("FieldCaptions", "MODO TEST"));
    add("_RemCrt_Buzzer", QT_TRANSLATE_NOOP("FieldCaptions", "BUZZER"));
    add("_RemCrt_DoubleImp", QT_TRANSLATE_NOOP("FieldCaptions", "DOPPIO IMPULSO"));
    add("_RemCrt_Supervision", QT_TRANSLATE_NOOP("FieldCaptions", "SUPERVISIONE"));
    add("_RemCrt_Tamper", QT_TRANSLATE_NOOP("FieldCaptions", "TAMPER"));
    add("_RemCrt_Sound_Exit", QT_TRANSLATE_NOOP("FieldCaptions", "SUONO USCITA"));
    add("_RemCrt_Sound_Input", QT_TRANSLATE_NOOP("FieldCaptions", "SUONO INGRESSO"));
    add("_RemCrt_Sound_Key", QT_TRANSLATE_NOOP("FieldCaptions", "SUONO TASTI"));
    add("_RemCrt_Sound_Rfid", QT_TRANSLATE_NOOP("FieldCaptions", "SUONO RFID"));
    return c;
  }();
  return t;
}

// The caption of a field the tables above or its family name it; nullopt otherwise.
std::optional<QString> knownCaption(QStringView field) {
  // The order matters: table first, then numbered families, then keypad keys. A name found at an
  // earlier step never reaches a later one.
  const auto& t = table();
  // The view is copied into a lower-cased QString for the hash, matching the lower-cased keys
  // built by table().
  const auto it = t.constFind(field.toString().toLower());
  // Translated on each call, so the caption follows whatever language is current at that moment,
  // not the one loaded when the table was built.
  if (it != t.constEnd()) return shown(*it);
  // Numbered families: "_Pz3" "AREA 3", "_Msg2" "MESSAGGIO 2", "_Tel5" "TEL. 5" ...
  static const QRegularExpression numbered(QStringLiteral("^_?([A-Za-z_]+?)_?(\\d+)$"));
  // The optional underscore before the digits is outside the lazy letter group, so a trailing
  // separator is not part of the family name. "_Sqk_Local_Pz_2" gives family "Sqk_Local_Pz" and
  // number "2". The letter group cannot hold digits, so all the final digits go to the number. A
  // name with a digit in its middle, like "_RemCrt_T2P5", does not match at all.
  const QRegularExpressionMatch m = numbered.match(field);
  // The family is lower-cased before the lookup, so "_PZ3" and "_pz3" both reach "pz". A name can
  // match the pattern and still name no family, as "_Foo2" does.
  if (m.hasMatch()) {
    // Each text holds %1 for the number. Several families share one text, so unrelated fields read
    // alike: "_AssociaTel4" and "_TipoChiamataTel4" both become "TEL. 4", and "_Sqk_Remote_Pz1"
    // becomes "AREA 1".
    static const QHash<QString, const char*> families = {
        {QStringLiteral("pz"), QT_TRANSLATE_NOOP("FieldCaptions", "AREA %1")},
        {QStringLiteral("grp"), QT_TRANSLATE_NOOP("FieldCaptions", "GRUPPO %1")},
        {QStringLiteral("msg"), QT_TRANSLATE_NOOP("FieldCaptions", "MESSAGGIO %1")},
        {QStringLiteral("tel"), QT_TRANSLATE_NOOP("FieldCaptions", "TEL. %1")},
        {QStringLiteral("tipochiamatatel"), QT_TRANSLATE_NOOP("FieldCaptions", "TEL. %1")},
        {QStringLiteral("associatel"), QT_TRANSLATE_NOOP("FieldCaptions", "TEL. %1")},
        {QStringLiteral("ev"), QT_TRANSLATE_NOOP("FieldCaptions", "EVENTO %1")},
        {QStringLiteral("sound"), QT_TRANSLATE_NOOP("FieldCaptions", "SUONO %1")},
        {QStringLiteral("led"), QT_TRANSLATE_NOOP("FieldCaptions", "LED %1")},
        {QStringLiteral("dataescusione"), QT_TRANSLATE_NOOP("FieldCaptions", "FESTIVO %1")},
        {QStringLiteral("scenary"), QT_TRANSLATE_NOOP("FieldCaptions", "SCENARIO %1")},
        {QStringLiteral("input"), QT_TRANSLATE_NOOP("FieldCaptions", "INGRESSO %1")},
        {QStringLiteral("in"), QT_TRANSLATE_NOOP("FieldCaptions", "STATO IN %1")},
        {QStringLiteral("inassociato"), QT_TRANSLATE_NOOP("FieldCaptions", "ZONA ASSOCIATA %1")},
        {QStringLiteral("imsg"), QT_TRANSLATE_NOOP("FieldCaptions", "N° MESSAGGIO %1")},
        {QStringLiteral("spare"), QT_TRANSLATE_NOOP("FieldCaptions", "RISERVA %1")},
        {QStringLiteral("idimp"), QT_TRANSLATE_NOOP("FieldCaptions", "CODICE IMPIANTO %1")},
        {QStringLiteral("contactid_idimp"),
         QT_TRANSLATE_NOOP("FieldCaptions", "CODICE IMPIANTO %1")},
        {QStringLiteral("sqk_local_pz"), QT_TRANSLATE_NOOP("FieldCaptions", "AREA %1")},
        {QStringLiteral("sqk_remote_pz"), QT_TRANSLATE_NOOP("FieldCaptions", "AREA %1")},
        {QStringLiteral("remcrt_outt"), QT_TRANSLATE_NOOP("FieldCaptions", "USCITA TASTO %1")},
        {QStringLiteral("remcrt_onoff_out"), QT_TRANSLATE_NOOP("FieldCaptions", "MODO USCITA %1")},
        {QStringLiteral("remcrt_onoff_prg"),
         QT_TRANSLATE_NOOP("FieldCaptions", "MODO PROGRAMMA %1")},
    };
    // A name that matches the pattern but names no family is not rejected here. It falls through
    // to the keypad pattern and, failing that, to nullopt.
    const auto f = families.constFind(m.captured(1).toLower());
    // The number is inserted as the captured text, not as a parsed integer, so leading zeros stay:
    // "_Pz03" reads "AREA 03", while "_Msg12" reads "MESSAGGIO 12".
    if (f != families.constEnd()) return shown(*f).arg(m.captured(2));
  }
  // Keys of the radio keypads: "_RemCrt_T2P5" "T2 AREA 5", "_RemCrt_T1_Led3" "T1 LED 3".
  static const QRegularExpression key(QStringLiteral("^_RemCrt_T(\\d)_?(P|Led)(\\d)$"));
  // Each \d takes exactly one digit, so only keys and areas or LEDs 0 to 9 match. The pattern is
  // case-sensitive, so "_RemCrt_T10P2" or a lower-case "_remcrt_t1p2" gets no caption from it and
  // ends as unknown.
  const QRegularExpressionMatch k = key.match(field);
  // The captured letter picks the text: "P" for an area, "Led" for a LED. Both texts take the key
  // digit as %1 and the digit after the letter as %2, through the two-argument arg().
  // "_RemCrt_T1_Led3" thus reads "T1 LED 3".
  if (k.hasMatch())
    return (k.captured(2) == QLatin1String("P")
                ? shown(QT_TRANSLATE_NOOP("FieldCaptions", "T%1 AREA %2"))
                : shown(QT_TRANSLATE_NOOP("FieldCaptions", "T%1 LED %2")))
        .arg(k.captured(1), k.captured(3));
  // Only at this point is a field unknown. fieldCaption then makes its caption from the name, and
  // hasFieldCaption answers false.
  return std::nullopt;
}

} // namespace

// Runs the whole lookup, translation included, and keeps only whether it produced a caption. A
// name that would only get the readable-name fallback counts as having none.
bool hasFieldCaption(QStringView field) {
  return knownCaption(field).has_value();
}

QString fieldCaption(QStringView field) {
  // A caption from the table or a pattern is already translated. The fallback below is never
  // translated; it is only the field name reshaped.
  if (std::optional<QString> known = knownCaption(field)) return *known;
  QString s = field.toString();
  // Only one leading underscore is removed. The remaining underscores become spaces and the result
  // is upper-cased, so "_Foo_Bar" reads "FOO BAR" and "__x" reads " X".
  if (s.startsWith(QLatin1Char('_'))) s.remove(0, 1);
  return s.replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper();
}

} // namespace velmora::report
