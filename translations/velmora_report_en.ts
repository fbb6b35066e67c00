<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>FieldCaptions</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>CODICE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>TIPOLOGIA UTENTE</source>
        <translation>USER TYPE</translation>
    </message>
    <message>
        <source>ABILITA</source>
        <translation>ENABLED</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>AREE TOTALI</source>
        <translation>TOTAL AREAS</translation>
    </message>
    <message>
        <source>TIPO INGRESSO</source>
        <translation>INPUT TYPE</translation>
    </message>
    <message>
        <source>FUNZIONE</source>
        <translation>FUNCTION</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIREN</translation>
    </message>
    <message>
        <source>IMPULSI</source>
        <translation>PULSES</translation>
    </message>
    <message>
        <source>TEMPO INGRESSO</source>
        <translation>ENTRY TIME</translation>
    </message>
    <message>
        <source>CONTATTO</source>
        <translation>CONTACT</translation>
    </message>
    <message>
        <source>CICLI ESCLUSIONE</source>
        <translation>BYPASS CYCLES</translation>
    </message>
    <message>
        <source>BUZZER TASTIERA</source>
        <translation>KEYPAD BUZZER</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>BLOCCO ESCLUSIONE</source>
        <translation>BYPASS LOCK</translation>
    </message>
    <message>
        <source>AUTOESCLUSIONE</source>
        <translation>AUTO-BYPASS</translation>
    </message>
    <message>
        <source>REINCLUSIONE</source>
        <translation>REINSTATE</translation>
    </message>
    <message>
        <source>TASTO M1</source>
        <translation>M1 KEY</translation>
    </message>
    <message>
        <source>TASTO M2</source>
        <translation>M2 KEY</translation>
    </message>
    <message>
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <source>AND/OR</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <source>INADATTAMENTO</source>
        <translation>NON-ADAPTATION</translation>
    </message>
    <message>
        <source>COD. TEMPO</source>
        <translation>TIME CODE</translation>
    </message>
    <message>
        <source>COD. IMPULSI</source>
        <translation>PULSE CODE</translation>
    </message>
    <message>
        <source>COD. SIRENA</source>
        <translation>SIREN CODE</translation>
    </message>
    <message>
        <source>USCITA COLLEGATA</source>
        <translation>LINKED OUTPUT</translation>
    </message>
    <message>
        <source>NOME USCITA</source>
        <translation>OUTPUT NAME</translation>
    </message>
    <message>
        <source>N° USCITA</source>
        <translation>OUTPUT No.</translation>
    </message>
    <message>
        <source>UTENTE ASSOCIATO</source>
        <translation>LINKED USER</translation>
    </message>
    <message>
        <source>N° UTENTE</source>
        <translation>USER No.</translation>
    </message>
    <message>
        <source>TELEFONO ASSOCIATO</source>
        <translation>LINKED PHONE</translation>
    </message>
    <message>
        <source>AREE ABILITATE</source>
        <translation>ENABLED AREAS</translation>
    </message>
    <message>
        <source>ALLARME</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>RIPRISTINO</source>
        <translation>RESTORE</translation>
    </message>
    <message>
        <source>ESCLUSIONE</source>
        <translation>BYPASS</translation>
    </message>
    <message>
        <source>INSERIMENTO</source>
        <translation>ARMING</translation>
    </message>
    <message>
        <source>DISINSERIMENTO</source>
        <translation>DISARMING</translation>
    </message>
    <message>
        <source>FUNZIONE USCITA</source>
        <translation>OUTPUT FUNCTION</translation>
    </message>
    <message>
        <source>POLARITA&apos;</source>
        <translation>POLARITY</translation>
    </message>
    <message>
        <source>AUTORESET</source>
        <translation>AUTORESET</translation>
    </message>
    <message>
        <source>CONDIZIONE DI FUNZIONAMENTO</source>
        <translation>OPERATING CONDITION</translation>
    </message>
    <message>
        <source>TELEFONI ABILITATI</source>
        <translation>ENABLED PHONES</translation>
    </message>
    <message>
        <source>DURATA IMPULSO</source>
        <translation>PULSE DURATION</translation>
    </message>
    <message>
        <source>RITARDO IMPULSO</source>
        <translation>PULSE DELAY</translation>
    </message>
    <message>
        <source>PREFISSO PSTN</source>
        <translation>PSTN PREFIX</translation>
    </message>
    <message>
        <source>PREFISSO GSM</source>
        <translation>GSM PREFIX</translation>
    </message>
    <message>
        <source>TELEFONO</source>
        <translation>PHONE</translation>
    </message>
    <message>
        <source>TIPO CHIAMATA</source>
        <translation>CALL TYPE</translation>
    </message>
    <message>
        <source>CONFERMA RISPOSTA</source>
        <translation>ANSWER CONFIRM</translation>
    </message>
    <message>
        <source>ACCESSO DIRETTO</source>
        <translation>DIRECT ACCESS</translation>
    </message>
    <message>
        <source>RESET AUTOMATICO</source>
        <translation>AUTOMATIC RESET</translation>
    </message>
    <message>
        <source>TELEPROGRAMMAZIONE</source>
        <translation>REMOTE PROGRAMMING</translation>
    </message>
    <message>
        <source>RETE</source>
        <translation>NETWORK</translation>
    </message>
    <message>
        <source>USCITA M1</source>
        <translation>M1 OUTPUT</translation>
    </message>
    <message>
        <source>USCITA M2</source>
        <translation>M2 OUTPUT</translation>
    </message>
    <message>
        <source>N° USCITA M1</source>
        <translation>M1 OUTPUT No.</translation>
    </message>
    <message>
        <source>N° USCITA M2</source>
        <translation>M2 OUTPUT No.</translation>
    </message>
    <message>
        <source>TEMPO USCITA</source>
        <translation>EXIT TIME</translation>
    </message>
    <message>
        <source>PREDEFINITA</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>ESPANSIONE</source>
        <translation>EXPANSION</translation>
    </message>
    <message>
        <source>DISPOSITIVO</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>N° INGRESSI</source>
        <translation>No. OF INPUTS</translation>
    </message>
    <message>
        <source>SEGNALE</source>
        <translation>SIGNAL</translation>
    </message>
    <message>
        <source>BATTERIA</source>
        <translation>BATTERY</translation>
    </message>
    <message>
        <source>SUPERVISIONE</source>
        <translation>SUPERVISION</translation>
    </message>
    <message>
        <source>SEGNALE ISTANTANEO</source>
        <translation>INSTANT SIGNAL</translation>
    </message>
    <message>
        <source>ID RADIO</source>
        <translation>RADIO ID</translation>
    </message>
    <message>
        <source>CODICE CID</source>
        <translation>CID CODE</translation>
    </message>
    <message>
        <source>4+2</source>
        <translation>4+2</translation>
    </message>
    <message>
        <source>PROTOCOLLO</source>
        <translation>PROTOCOL</translation>
    </message>
    <message>
        <source>ORA</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>DAL (gg/mm)</source>
        <translation>FROM (dd/mm)</translation>
    </message>
    <message>
        <source>AL (gg/mm)</source>
        <translation>TO (dd/mm)</translation>
    </message>
    <message>
        <source>ETICHETTA</source>
        <translation>LABEL</translation>
    </message>
    <message>
        <source>ADATTAMENTO</source>
        <translation>ADAPTATION</translation>
    </message>
    <message>
        <source>VALORE</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>RISERVA</source>
        <translation>SPARE</translation>
    </message>
    <message>
        <source>RISERVA (TESTO)</source>
        <translation>SPARE (TEXT)</translation>
    </message>
    <message>
        <source>RISERVA (NUMERO)</source>
        <translation>SPARE (NUMBER)</translation>
    </message>
    <message>
        <source>LUNGHEZZA CODICI</source>
        <translation>CODE LENGTH</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>INSTALLER CODE</translation>
    </message>
    <message>
        <source>CODICE RESET CHIAMATE</source>
        <translation>CALL RESET CODE</translation>
    </message>
    <message>
        <source>TEMPO SIRENA (sec.)</source>
        <translation>SIREN TIME (sec.)</translation>
    </message>
    <message>
        <source>PAUSA SIRENA (sec.)</source>
        <translation>SIREN PAUSE (sec.)</translation>
    </message>
    <message>
        <source>CICLI SIRENA</source>
        <translation>SIREN CYCLES</translation>
    </message>
    <message>
        <source>SIRENA IN TASTIERA</source>
        <translation>SIREN ON KEYPAD</translation>
    </message>
    <message>
        <source>DURATA SQUILLO</source>
        <translation>CHIRP DURATION</translation>
    </message>
    <message>
        <source>TAMPER CENTRALE</source>
        <translation>PANEL TAMPER</translation>
    </message>
    <message>
        <source>TAMPER LINEA</source>
        <translation>LINE TAMPER</translation>
    </message>
    <message>
        <source>TIPO TAMPER LINEA</source>
        <translation>LINE TAMPER TYPE</translation>
    </message>
    <message>
        <source>TAMPER PERIFERICHE</source>
        <translation>PERIPHERAL TAMPER</translation>
    </message>
    <message>
        <source>CONFORMITA&apos; EN50131</source>
        <translation>EN50131 COMPLIANCE</translation>
    </message>
    <message>
        <source>TEMPO INGRESSO (sec.)</source>
        <translation>ENTRY TIME (sec.)</translation>
    </message>
    <message>
        <source>RITARDO MANCANZA RETE (min.)</source>
        <translation>MAINS FAILURE DELAY (min.)</translation>
    </message>
    <message>
        <source>CICLI AUTOESCLUSIONE</source>
        <translation>AUTO-BYPASS CYCLES</translation>
    </message>
    <message>
        <source>INSERIMENTO RAPIDO</source>
        <translation>QUICK ARMING</translation>
    </message>
    <message>
        <source>VISUALIZZA STATO IMPIANTO</source>
        <translation>SHOW SYSTEM STATUS</translation>
    </message>
    <message>
        <source>VISUALIZZA ZONE</source>
        <translation>SHOW ZONES</translation>
    </message>
    <message>
        <source>MANUTENZIONE</source>
        <translation>MAINTENANCE</translation>
    </message>
    <message>
        <source>RICARICA BATTERIA</source>
        <translation>BATTERY CHARGING</translation>
    </message>
    <message>
        <source>INSERIMENTO VISIVO</source>
        <translation>VISUAL ARMING</translation>
    </message>
    <message>
        <source>INSERIMENTO SONORO</source>
        <translation>AUDIBLE ARMING</translation>
    </message>
    <message>
        <source>MEMORIA VISIVA</source>
        <translation>VISUAL MEMORY</translation>
    </message>
    <message>
        <source>MEMORIA SONORA</source>
        <translation>AUDIBLE MEMORY</translation>
    </message>
    <message>
        <source>TEST IN VITA</source>
        <translation>PERIODIC TEST</translation>
    </message>
    <message>
        <source>OGNI (giorni)</source>
        <translation>EVERY (days)</translation>
    </message>
    <message>
        <source>OGNI (ore)</source>
        <translation>EVERY (hours)</translation>
    </message>
    <message>
        <source>OGNI (minuti)</source>
        <translation>EVERY (minutes)</translation>
    </message>
    <message>
        <source>PRIMO INVIO (ora)</source>
        <translation>FIRST SEND (hour)</translation>
    </message>
    <message>
        <source>PRIMO INVIO (minuti)</source>
        <translation>FIRST SEND (minutes)</translation>
    </message>
    <message>
        <source>APPRENDIMENTO</source>
        <translation>LEARNING</translation>
    </message>
    <message>
        <source>SATURAZIONE RADIO</source>
        <translation>RADIO SATURATION</translation>
    </message>
    <message>
        <source>DISTURBO RADIO</source>
        <translation>RADIO INTERFERENCE</translation>
    </message>
    <message>
        <source>ORA LEGALE</source>
        <translation>DAYLIGHT SAVING</translation>
    </message>
    <message>
        <source>NUMERO TENTATIVI</source>
        <translation>ATTEMPTS</translation>
    </message>
    <message>
        <source>PAUSA TRA TENTATIVI (sec.)</source>
        <translation>PAUSE BETWEEN ATTEMPTS (sec.)</translation>
    </message>
    <message>
        <source>RIPETIZIONI MESSAGGIO</source>
        <translation>MESSAGE REPEATS</translation>
    </message>
    <message>
        <source>ATTESA RISPOSTA (sec.)</source>
        <translation>ANSWER WAIT (sec.)</translation>
    </message>
    <message>
        <source>SQUILLI</source>
        <translation>RINGS</translation>
    </message>
    <message>
        <source>RITARDO (sec.)</source>
        <translation>DELAY (sec.)</translation>
    </message>
    <message>
        <source>ACCETTA CHIAMATE</source>
        <translation>ACCEPT CALLS</translation>
    </message>
    <message>
        <source>SQUILLO PASSANTE</source>
        <translation>RING-THROUGH</translation>
    </message>
    <message>
        <source>VIVA VOCE</source>
        <translation>HANDS-FREE</translation>
    </message>
    <message>
        <source>AMPIEZZA IMPULSO</source>
        <translation>PULSE WIDTH</translation>
    </message>
    <message>
        <source>RIPRISTINO ZONE</source>
        <translation>ZONE RESTORE</translation>
    </message>
    <message>
        <source>RITARDO RIPRISTINO</source>
        <translation>RESTORE DELAY</translation>
    </message>
    <message>
        <source>MANCANZA RETE 230V</source>
        <translation>MAINS FAILURE 230V</translation>
    </message>
    <message>
        <source>BATTERIA BASSA</source>
        <translation>LOW BATTERY</translation>
    </message>
    <message>
        <source>GUASTO GSM</source>
        <translation>GSM FAULT</translation>
    </message>
    <message>
        <source>MANCANZA LINEA PSTN</source>
        <translation>PSTN LINE FAILURE</translation>
    </message>
    <message>
        <source>GUASTO INTERCONNESSIONE</source>
        <translation>INTERCONNECTION FAULT</translation>
    </message>
    <message>
        <source>NO ATTIVITA&apos; RADIO</source>
        <translation>NO RADIO ACTIVITY</translation>
    </message>
    <message>
        <source>PREAVVISO (min.)</source>
        <translation>PRE-WARNING (min.)</translation>
    </message>
    <message>
        <source>NOTIFICHE PSTN</source>
        <translation>PSTN NOTIFICATIONS</translation>
    </message>
    <message>
        <source>CONTROLLO LINEA</source>
        <translation>LINE CHECK</translation>
    </message>
    <message>
        <source>CONTROLLO RING-BACK</source>
        <translation>RING-BACK CHECK</translation>
    </message>
    <message>
        <source>PAUSA RING-BACK</source>
        <translation>RING-BACK PAUSE</translation>
    </message>
    <message>
        <source>CONTROLLO TONO DI LINEA</source>
        <translation>DIAL TONE CHECK</translation>
    </message>
    <message>
        <source>SQUILLI SALTO SEGRETERIA</source>
        <translation>ANSWERPHONE BYPASS RINGS</translation>
    </message>
    <message>
        <source>AMPIEZZA DTMF</source>
        <translation>DTMF LEVEL</translation>
    </message>
    <message>
        <source>RITARDO CHIAMATA</source>
        <translation>CALL DELAY</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VOCE</source>
        <translation>VOICE PRIORITY</translation>
    </message>
    <message>
        <source>PRIORITA&apos; CONTACT ID</source>
        <translation>CONTACT ID PRIORITY</translation>
    </message>
    <message>
        <source>INDIRIZZO IP</source>
        <translation>IP ADDRESS</translation>
    </message>
    <message>
        <source>SUBNET MASK</source>
        <translation>SUBNET MASK</translation>
    </message>
    <message>
        <source>GATEWAY</source>
        <translation>GATEWAY</translation>
    </message>
    <message>
        <source>DNS PRIMARIO</source>
        <translation>PRIMARY DNS</translation>
    </message>
    <message>
        <source>DNS SECONDARIO</source>
        <translation>SECONDARY DNS</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>NOME CLOUD</source>
        <translation>CLOUD NAME</translation>
    </message>
    <message>
        <source>CLOUD ABILITATO</source>
        <translation>CLOUD ENABLED</translation>
    </message>
    <message>
        <source>URL 1</source>
        <translation>URL 1</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>URL 3</source>
        <translation>URL 3</translation>
    </message>
    <message>
        <source>TOKEN</source>
        <translation>TOKEN</translation>
    </message>
    <message>
        <source>NOME UTENTE</source>
        <translation>USER NAME</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>NOTIFICA INSERIMENTI</source>
        <translation>ARMING NOTIFICATION</translation>
    </message>
    <message>
        <source>NOTIFICA UTENTI</source>
        <translation>USER NOTIFICATION</translation>
    </message>
    <message>
        <source>NOTIFICA ALLARMI</source>
        <translation>ALARM NOTIFICATION</translation>
    </message>
    <message>
        <source>NOME UTENTE APN</source>
        <translation>APN USER NAME</translation>
    </message>
    <message>
        <source>PASSWORD APN</source>
        <translation>APN PASSWORD</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>GPRS ABILITATO</source>
        <translation>GPRS ENABLED</translation>
    </message>
    <message>
        <source>INDIRIZZO REMOTO 1</source>
        <translation>REMOTE ADDRESS 1</translation>
    </message>
    <message>
        <source>PORTA REMOTA 1</source>
        <translation>REMOTE PORT 1</translation>
    </message>
    <message>
        <source>INDIRIZZO REMOTO 2</source>
        <translation>REMOTE ADDRESS 2</translation>
    </message>
    <message>
        <source>PORTA REMOTA 2</source>
        <translation>REMOTE PORT 2</translation>
    </message>
    <message>
        <source>NUMERO SMS</source>
        <translation>SMS NUMBER</translation>
    </message>
    <message>
        <source>TIMEOUT SESSIONE (sec.)</source>
        <translation>SESSION TIMEOUT (sec.)</translation>
    </message>
    <message>
        <source>INDIRIZZO VIGILANZA</source>
        <translation>MONITORING ADDRESS</translation>
    </message>
    <message>
        <source>PORTA VIGILANZA</source>
        <translation>MONITORING PORT</translation>
    </message>
    <message>
        <source>TIMEOUT VIGILANZA (sec.)</source>
        <translation>MONITORING TIMEOUT (sec.)</translation>
    </message>
    <message>
        <source>ID VIGILANZA</source>
        <translation>MONITORING ID</translation>
    </message>
    <message>
        <source>PROTOCOLLO IP 1</source>
        <translation>IP PROTOCOL 1</translation>
    </message>
    <message>
        <source>PROTOCOLLO IP 2</source>
        <translation>IP PROTOCOL 2</translation>
    </message>
    <message>
        <source>RETE CELLULARE</source>
        <translation>CELLULAR NETWORK</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 1</source>
        <translation>PRIORITY 1</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 2</source>
        <translation>PRIORITY 2</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 3</source>
        <translation>PRIORITY 3</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 4</source>
        <translation>PRIORITY 4</translation>
    </message>
    <message>
        <source>CODIFICA CONTACT ID IP</source>
        <translation>CONTACT ID IP ENCODING</translation>
    </message>
    <message>
        <source>NOME SISTEMA</source>
        <translation>SYSTEM NAME</translation>
    </message>
    <message>
        <source>CONNESSIONE SOFTWARE</source>
        <translation>SOFTWARE CONNECTION</translation>
    </message>
    <message>
        <source>UTENTE</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>SENSIBILITA&apos;</source>
        <translation>SENSITIVITY</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>RISVEGLIO</source>
        <translation>WAKE-UP</translation>
    </message>
    <message>
        <source>COMMUTATORE</source>
        <translation>SWITCH</translation>
    </message>
    <message>
        <source>PANICO ON</source>
        <translation>PANIC ON</translation>
    </message>
    <message>
        <source>PANICO OFF</source>
        <translation>PANIC OFF</translation>
    </message>
    <message>
        <source>MODO TEST</source>
        <translation>TEST MODE</translation>
    </message>
    <message>
        <source>BUZZER</source>
        <translation>BUZZER</translation>
    </message>
    <message>
        <source>DOPPIO IMPULSO</source>
        <translation>DOUBLE PULSE</translation>
    </message>
    <message>
        <source>TAMPER</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>SUONO USCITA</source>
        <translation>EXIT SOUND</translation>
    </message>
    <message>
        <source>SUONO INGRESSO</source>
        <translation>ENTRY SOUND</translation>
    </message>
    <message>
        <source>SUONO TASTI</source>
        <translation>KEY SOUND</translation>
    </message>
    <message>
        <source>SUONO RFID</source>
        <translation>RFID SOUND</translation>
    </message>
    <message>
        <source>AREA %1</source>
        <translation>AREA %1</translation>
    </message>
    <message>
        <source>GRUPPO %1</source>
        <translation>GROUP %1</translation>
    </message>
    <message>
        <source>MESSAGGIO %1</source>
        <translation>MESSAGE %1</translation>
    </message>
    <message>
        <source>TEL. %1</source>
        <translation>TEL. %1</translation>
    </message>
    <message>
        <source>EVENTO %1</source>
        <translation>EVENT %1</translation>
    </message>
    <message>
        <source>SUONO %1</source>
        <translation>SOUND %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>FESTIVO %1</source>
        <translation>HOLIDAY %1</translation>
    </message>
    <message>
        <source>SCENARIO %1</source>
        <translation>SCENARIO %1</translation>
    </message>
    <message>
        <source>INGRESSO %1</source>
        <translation>INPUT %1</translation>
    </message>
    <message>
        <source>STATO IN %1</source>
        <translation>IN %1 STATUS</translation>
    </message>
    <message>
        <source>ZONA ASSOCIATA %1</source>
        <translation>LINKED ZONE %1</translation>
    </message>
    <message>
        <source>N° MESSAGGIO %1</source>
        <translation>MESSAGE No. %1</translation>
    </message>
    <message>
        <source>RISERVA %1</source>
        <translation>SPARE %1</translation>
    </message>
    <message>
        <source>CODICE IMPIANTO %1</source>
        <translation>ACCOUNT CODE %1</translation>
    </message>
    <message>
        <source>USCITA TASTO %1</source>
        <translation>KEY %1 OUTPUT</translation>
    </message>
    <message>
        <source>MODO USCITA %1</source>
        <translation>OUTPUT MODE %1</translation>
    </message>
    <message>
        <source>MODO PROGRAMMA %1</source>
        <translation>PROGRAM MODE %1</translation>
    </message>
    <message>
        <source>T%1 AREA %2</source>
        <translation>T%1 AREA %2</translation>
    </message>
    <message>
        <source>T%1 LED %2</source>
        <translation>T%1 LED %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 — Installazione N° %2</source>
        <translation>%1 — Installation No. %2</translation>
    </message>
    <message>
        <source>(cliente senza nome)</source>
        <translation>(unnamed customer)</translation>
    </message>
    <message>
        <source>Programmazione completa</source>
        <translation>Full programming</translation>
    </message>
    <message>
        <source>Impianto</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Indirizzo</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>non rilevata</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>Versione firmware</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Versione hardware</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Installazione N°</source>
        <translation>Installation No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Installatore</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>ETICHETTA</source>
        <translation>LABEL</translation>
    </message>
    <message>
        <source>VOCABOLI</source>
        <translation>WORDS</translation>
    </message>
    <message>
        <source>Impostazione</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Dove</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>(record)</source>
        <translation>(record)</translation>
    </message>
    <message>
        <source>La programmazione coincide con quella di un impianto nuovo dello stesso modello.</source>
        <translation>The programming is the same as that of a new installation of the same model.</translation>
    </message>
    <message>
        <source>Registro eventi dal %1 al %2</source>
        <translation>Event log from %1 to %2</translation>
    </message>
    <message>
        <source>Eventi per giorno</source>
        <translation>Events per day</translation>
    </message>
    <message>
        <source>Allarmi</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Anomalie</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Inserimenti / disinserimenti</source>
        <translation>Arming / disarming</translation>
    </message>
    <message>
        <source>Altri</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Argomento</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Nessun evento nel periodo.</source>
        <translation>No events in the period.</translation>
    </message>
    <message>
        <source>Rapporto di installazione</source>
        <translation>Installation report</translation>
    </message>
    <message>
        <source>ATTENZIONE: documento con i codici di accesso dell&apos;impianto in chiaro - conservare in luogo sicuro</source>
        <translation>WARNING: this document shows the installation&apos;s access codes in clear - keep it in a safe place</translation>
    </message>
    <message>
        <source>Solo programmazione diversa dal default</source>
        <translation>Only programming that differs from the default</translation>
    </message>
</context>
<context>
    <name>PageCaptions</name>
    <message>
        <source>UTENTI</source>
        <translation>USERS</translation>
    </message>
    <message>
        <source>LUNGHEZZA CODICI</source>
        <translation>CODE LENGTH</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>INSTALLER CODE</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>Etichetta e Messaggi</source>
        <translation>Label and Messages</translation>
    </message>
    <message>
        <source>Funzioni/Tipo</source>
        <translation>Functions/Type</translation>
    </message>
    <message>
        <source>Telefoni</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Ingressi ON/OFF</source>
        <translation>Inputs ON/OFF</translation>
    </message>
    <message>
        <source>Adattamento</source>
        <translation>Adaptation</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>Etichette e Messaggi</source>
        <translation>Labels and Messages</translation>
    </message>
    <message>
        <source>Funzioni/Condizione di funzionamento</source>
        <translation>Functions/Operating condition</translation>
    </message>
    <message>
        <source>Assegna Telefoni</source>
        <translation>Assign Phones</translation>
    </message>
    <message>
        <source>Associazioni</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>ASSOCIAZIONI INGRESSI</source>
        <translation>INPUT LINKS</translation>
    </message>
    <message>
        <source>ASSOCIAZIONI UTENTI</source>
        <translation>USER LINKS</translation>
    </message>
    <message>
        <source>PERIFERICHE</source>
        <translation>PERIPHERALS</translation>
    </message>
    <message>
        <source>Espansioni</source>
        <translation>Expansions</translation>
    </message>
    <message>
        <source>ESPANSIONI INGRESSI</source>
        <translation>INPUT EXPANSIONS</translation>
    </message>
    <message>
        <source>ESPANSIONI USCITE</source>
        <translation>OUTPUT EXPANSIONS</translation>
    </message>
    <message>
        <source>ESPANSIONI RADIO</source>
        <translation>RADIO EXPANSIONS</translation>
    </message>
    <message>
        <source>ESPANSIONI IP</source>
        <translation>IP EXPANSIONS</translation>
    </message>
    <message>
        <source>ESPANSIONI GSM</source>
        <translation>GSM EXPANSIONS</translation>
    </message>
    <message>
        <source>Tastiere/Prese</source>
        <translation>Keypads/Readers</translation>
    </message>
    <message>
        <source>TASTIERE</source>
        <translation>KEYPADS</translation>
    </message>
    <message>
        <source>PRESE</source>
        <translation>READERS</translation>
    </message>
    <message>
        <source>LED DELLA PRESA</source>
        <translation>READER LEDS</translation>
    </message>
    <message>
        <source>TELEFONI</source>
        <translation>PHONES</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>TENTATIVI DI CHIAMATA</source>
        <translation>CALL ATTEMPTS</translation>
    </message>
    <message>
        <source>SQUILLI ALLA RISPOSTA</source>
        <translation>RINGS TO ANSWER</translation>
    </message>
    <message>
        <source>RITARDO TRA EVENTI</source>
        <translation>DELAY BETWEEN EVENTS</translation>
    </message>
    <message>
        <source>VIVA VOCE</source>
        <translation>HANDS-FREE</translation>
    </message>
    <message>
        <source>CODICE RESET CHIAMATE</source>
        <translation>CALL RESET CODE</translation>
    </message>
    <message>
        <source>PARAMETRI VARI</source>
        <translation>MISC. PARAMETERS</translation>
    </message>
    <message>
        <source>TAMPER</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIREN</translation>
    </message>
    <message>
        <source>SEGNALAZIONI</source>
        <translation>INDICATIONS</translation>
    </message>
    <message>
        <source>SQUILLO LOCALE</source>
        <translation>LOCAL CHIRP</translation>
    </message>
    <message>
        <source>SQUILLO REMOTO</source>
        <translation>REMOTE CHIRP</translation>
    </message>
    <message>
        <source>EN50131</source>
        <translation>EN50131</translation>
    </message>
    <message>
        <source>COMUNICATORE</source>
        <translation>COMMUNICATOR</translation>
    </message>
    <message>
        <source>TEST IN VITA</source>
        <translation>PERIODIC TEST</translation>
    </message>
    <message>
        <source>WIRELESS</source>
        <translation>WIRELESS</translation>
    </message>
    <message>
        <source>DATA/ORA</source>
        <translation>DATE/TIME</translation>
    </message>
    <message>
        <source>AREE</source>
        <translation>AREAS</translation>
    </message>
    <message>
        <source>ZONE DELL&apos;AREA</source>
        <translation>AREA ZONES</translation>
    </message>
    <message>
        <source>GRUPPI</source>
        <translation>GROUPS</translation>
    </message>
    <message>
        <source>AREE DEL GRUPPO</source>
        <translation>GROUP AREAS</translation>
    </message>
    <message>
        <source>433 Mhz</source>
        <translation>433 MHz</translation>
    </message>
    <message>
        <source>868 Mhz</source>
        <translation>868 MHz</translation>
    </message>
    <message>
        <source>TELECOMANDI</source>
        <translation>REMOTE CONTROLS</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIRENS</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DEVICES</translation>
    </message>
    <message>
        <source>TASTIERE RADIO</source>
        <translation>RADIO KEYPADS</translation>
    </message>
    <message>
        <source>SCENARI DELLA TASTIERA</source>
        <translation>KEYPAD SCENARIOS</translation>
    </message>
    <message>
        <source>OPZIONI</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>USCITE E PROGRAMMI</source>
        <translation>OUTPUTS AND PROGRAMS</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LEDS</translation>
    </message>
    <message>
        <source>EVENTI DI SISTEMA</source>
        <translation>SYSTEM EVENTS</translation>
    </message>
    <message>
        <source>ADEMCO</source>
        <translation>ADEMCO</translation>
    </message>
    <message>
        <source>CODICI IMPIANTO\TEL</source>
        <translation>ACCOUNT CODES\TEL</translation>
    </message>
    <message>
        <source>CODICI IMPIANTO</source>
        <translation>ACCOUNT CODES</translation>
    </message>
    <message>
        <source>EVENTI CID</source>
        <translation>CID EVENTS</translation>
    </message>
    <message>
        <source>CODICI 4+2</source>
        <translation>4+2 CODES</translation>
    </message>
    <message>
        <source>CODICI ZONE</source>
        <translation>ZONE CODES</translation>
    </message>
    <message>
        <source>CODICI UTENTI</source>
        <translation>USER CODES</translation>
    </message>
    <message>
        <source>CODICI EVENTI</source>
        <translation>EVENT CODES</translation>
    </message>
    <message>
        <source>PARAMETRI</source>
        <translation>PARAMETERS</translation>
    </message>
    <message>
        <source>PARAMETRI CONTACT ID</source>
        <translation>CONTACT ID PARAMETERS</translation>
    </message>
    <message>
        <source>PARAMETRI DI SISTEMA</source>
        <translation>SYSTEM PARAMETERS</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TIMERS</translation>
    </message>
    <message>
        <source>GIORNI</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>FASCE ORARIE DEL GIORNO</source>
        <translation>TIME BANDS OF THE DAY</translation>
    </message>
    <message>
        <source>FESTIVI</source>
        <translation>HOLIDAYS</translation>
    </message>
    <message>
        <source>PREAVVISO</source>
        <translation>PRE-WARNING</translation>
    </message>
    <message>
        <source>UTENTI DELLA FASCIA</source>
        <translation>USERS OF THE BAND</translation>
    </message>
    <message>
        <source>AREE DELLA FASCIA</source>
        <translation>AREAS OF THE BAND</translation>
    </message>
    <message>
        <source>USCITE DELLA FASCIA</source>
        <translation>OUTPUTS OF THE BAND</translation>
    </message>
    <message>
        <source>BLOCCO INSERIMENTO</source>
        <translation>ARMING BLOCK</translation>
    </message>
    <message>
        <source>PSTN</source>
        <translation>PSTN</translation>
    </message>
    <message>
        <source>MANCANZA LINEA PSTN TEST</source>
        <translation>PSTN LINE FAILURE TEST</translation>
    </message>
    <message>
        <source>RING-BACK</source>
        <translation>RING-BACK</translation>
    </message>
    <message>
        <source>Salto segreteria</source>
        <translation>Answerphone bypass</translation>
    </message>
    <message>
        <source>CHIAMATA</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>PARAMETRI DI RETE</source>
        <translation>NETWORK PARAMETERS</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>VIGILANZA</source>
        <translation>MONITORING</translation>
    </message>
    <message>
        <source>NOTIFICHE</source>
        <translation>NOTIFICATIONS</translation>
    </message>
    <message>
        <source>CLOUD MANAGEMENT</source>
        <translation>CLOUD MANAGEMENT</translation>
    </message>
    <message>
        <source>EDITA VOCABOLI</source>
        <translation>EDIT VOCABULARY</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VETTORI</source>
        <translation>CHANNEL PRIORITIES</translation>
    </message>
    <message>
        <source>Priorita voce</source>
        <translation>Voice priority</translation>
    </message>
    <message>
        <source>Priorita&apos; CONTACT ID</source>
        <translation>CONTACT ID priority</translation>
    </message>
</context>
<context>
    <name>PageChoices</name>
    <message>
        <source>NORMALE</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>RAPIDA</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>APPRENDIMENTO MANUALE</source>
        <translation>MANUAL LEARNING</translation>
    </message>
    <message>
        <source>AUTOAPPRENDIMENTO</source>
        <translation>AUTO-LEARNING</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>(parte %1 di %2)</source>
        <translation>(part %1 of %2)</translation>
    </message>
    <message>
        <source>Data ____________   Firma ______________________</source>
        <translation>Date ____________   Signature __________________</translation>
    </message>
    <message>
        <source>Pagina %1 di %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
