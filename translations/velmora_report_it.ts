<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FieldCaptions</name>
    <message>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>CODICE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>TIPOLOGIA UTENTE</source>
        <translation>TIPOLOGIA UTENTE</translation>
    </message>
    <message>
        <source>ABILITA</source>
        <translation>ABILITA</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>AREE TOTALI</source>
        <translation>AREE TOTALI</translation>
    </message>
    <message>
        <source>TIPO INGRESSO</source>
        <translation>TIPO INGRESSO</translation>
    </message>
    <message>
        <source>FUNZIONE</source>
        <translation>FUNZIONE</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIRENA</translation>
    </message>
    <message>
        <source>IMPULSI</source>
        <translation>IMPULSI</translation>
    </message>
    <message>
        <source>TEMPO INGRESSO</source>
        <translation>TEMPO INGRESSO</translation>
    </message>
    <message>
        <source>CONTATTO</source>
        <translation>CONTATTO</translation>
    </message>
    <message>
        <source>CICLI ESCLUSIONE</source>
        <translation>CICLI ESCLUSIONE</translation>
    </message>
    <message>
        <source>BUZZER TASTIERA</source>
        <translation>BUZZER TASTIERA</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>BLOCCO ESCLUSIONE</source>
        <translation>BLOCCO ESCLUSIONE</translation>
    </message>
    <message>
        <source>AUTOESCLUSIONE</source>
        <translation>AUTOESCLUSIONE</translation>
    </message>
    <message>
        <source>REINCLUSIONE</source>
        <translation>REINCLUSIONE</translation>
    </message>
    <message>
        <source>TASTO M1</source>
        <translation>TASTO M1</translation>
    </message>
    <message>
        <source>TASTO M2</source>
        <translation>TASTO M2</translation>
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
        <translation>INADATTAMENTO</translation>
    </message>
    <message>
        <source>COD. TEMPO</source>
        <translation>COD. TEMPO</translation>
    </message>
    <message>
        <source>COD. IMPULSI</source>
        <translation>COD. IMPULSI</translation>
    </message>
    <message>
        <source>COD. SIRENA</source>
        <translation>COD. SIRENA</translation>
    </message>
    <message>
        <source>USCITA COLLEGATA</source>
        <translation>USCITA COLLEGATA</translation>
    </message>
    <message>
        <source>NOME USCITA</source>
        <translation>NOME USCITA</translation>
    </message>
    <message>
        <source>N° USCITA</source>
        <translation>N° USCITA</translation>
    </message>
    <message>
        <source>UTENTE ASSOCIATO</source>
        <translation>UTENTE ASSOCIATO</translation>
    </message>
    <message>
        <source>N° UTENTE</source>
        <translation>N° UTENTE</translation>
    </message>
    <message>
        <source>TELEFONO ASSOCIATO</source>
        <translation>TELEFONO ASSOCIATO</translation>
    </message>
    <message>
        <source>AREE ABILITATE</source>
        <translation>AREE ABILITATE</translation>
    </message>
    <message>
        <source>ALLARME</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>RIPRISTINO</source>
        <translation>RIPRISTINO</translation>
    </message>
    <message>
        <source>ESCLUSIONE</source>
        <translation>ESCLUSIONE</translation>
    </message>
    <message>
        <source>INSERIMENTO</source>
        <translation>INSERIMENTO</translation>
    </message>
    <message>
        <source>DISINSERIMENTO</source>
        <translation>DISINSERIMENTO</translation>
    </message>
    <message>
        <source>FUNZIONE USCITA</source>
        <translation>FUNZIONE USCITA</translation>
    </message>
    <message>
        <source>POLARITA&apos;</source>
        <translation>POLARITA&apos;</translation>
    </message>
    <message>
        <source>AUTORESET</source>
        <translation>AUTORESET</translation>
    </message>
    <message>
        <source>CONDIZIONE DI FUNZIONAMENTO</source>
        <translation>CONDIZIONE DI FUNZIONAMENTO</translation>
    </message>
    <message>
        <source>TELEFONI ABILITATI</source>
        <translation>TELEFONI ABILITATI</translation>
    </message>
    <message>
        <source>DURATA IMPULSO</source>
        <translation>DURATA IMPULSO</translation>
    </message>
    <message>
        <source>RITARDO IMPULSO</source>
        <translation>RITARDO IMPULSO</translation>
    </message>
    <message>
        <source>PREFISSO PSTN</source>
        <translation>PREFISSO PSTN</translation>
    </message>
    <message>
        <source>PREFISSO GSM</source>
        <translation>PREFISSO GSM</translation>
    </message>
    <message>
        <source>TELEFONO</source>
        <translation>TELEFONO</translation>
    </message>
    <message>
        <source>TIPO CHIAMATA</source>
        <translation>TIPO CHIAMATA</translation>
    </message>
    <message>
        <source>CONFERMA RISPOSTA</source>
        <translation>CONFERMA RISPOSTA</translation>
    </message>
    <message>
        <source>ACCESSO DIRETTO</source>
        <translation>ACCESSO DIRETTO</translation>
    </message>
    <message>
        <source>RESET AUTOMATICO</source>
        <translation>RESET AUTOMATICO</translation>
    </message>
    <message>
        <source>TELEPROGRAMMAZIONE</source>
        <translation>TELEPROGRAMMAZIONE</translation>
    </message>
    <message>
        <source>RETE</source>
        <translation>RETE</translation>
    </message>
    <message>
        <source>USCITA M1</source>
        <translation>USCITA M1</translation>
    </message>
    <message>
        <source>USCITA M2</source>
        <translation>USCITA M2</translation>
    </message>
    <message>
        <source>N° USCITA M1</source>
        <translation>N° USCITA M1</translation>
    </message>
    <message>
        <source>N° USCITA M2</source>
        <translation>N° USCITA M2</translation>
    </message>
    <message>
        <source>TEMPO USCITA</source>
        <translation>TEMPO USCITA</translation>
    </message>
    <message>
        <source>PREDEFINITA</source>
        <translation>PREDEFINITA</translation>
    </message>
    <message>
        <source>ESPANSIONE</source>
        <translation>ESPANSIONE</translation>
    </message>
    <message>
        <source>DISPOSITIVO</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>N° INGRESSI</source>
        <translation>N° INGRESSI</translation>
    </message>
    <message>
        <source>SEGNALE</source>
        <translation>SEGNALE</translation>
    </message>
    <message>
        <source>BATTERIA</source>
        <translation>BATTERIA</translation>
    </message>
    <message>
        <source>SUPERVISIONE</source>
        <translation>SUPERVISIONE</translation>
    </message>
    <message>
        <source>SEGNALE ISTANTANEO</source>
        <translation>SEGNALE ISTANTANEO</translation>
    </message>
    <message>
        <source>ID RADIO</source>
        <translation>ID RADIO</translation>
    </message>
    <message>
        <source>CODICE CID</source>
        <translation>CODICE CID</translation>
    </message>
    <message>
        <source>4+2</source>
        <translation>4+2</translation>
    </message>
    <message>
        <source>PROTOCOLLO</source>
        <translation>PROTOCOLLO</translation>
    </message>
    <message>
        <source>ORA</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>DAL (gg/mm)</source>
        <translation>DAL (gg/mm)</translation>
    </message>
    <message>
        <source>AL (gg/mm)</source>
        <translation>AL (gg/mm)</translation>
    </message>
    <message>
        <source>ETICHETTA</source>
        <translation>ETICHETTA</translation>
    </message>
    <message>
        <source>ADATTAMENTO</source>
        <translation>ADATTAMENTO</translation>
    </message>
    <message>
        <source>VALORE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>RISERVA</source>
        <translation>RISERVA</translation>
    </message>
    <message>
        <source>RISERVA (TESTO)</source>
        <translation>RISERVA (TESTO)</translation>
    </message>
    <message>
        <source>RISERVA (NUMERO)</source>
        <translation>RISERVA (NUMERO)</translation>
    </message>
    <message>
        <source>LUNGHEZZA CODICI</source>
        <translation>LUNGHEZZA CODICI</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>CODICE TECNICO</translation>
    </message>
    <message>
        <source>CODICE RESET CHIAMATE</source>
        <translation>CODICE RESET CHIAMATE</translation>
    </message>
    <message>
        <source>TEMPO SIRENA (sec.)</source>
        <translation>TEMPO SIRENA (sec.)</translation>
    </message>
    <message>
        <source>PAUSA SIRENA (sec.)</source>
        <translation>PAUSA SIRENA (sec.)</translation>
    </message>
    <message>
        <source>CICLI SIRENA</source>
        <translation>CICLI SIRENA</translation>
    </message>
    <message>
        <source>SIRENA IN TASTIERA</source>
        <translation>SIRENA IN TASTIERA</translation>
    </message>
    <message>
        <source>DURATA SQUILLO</source>
        <translation>DURATA SQUILLO</translation>
    </message>
    <message>
        <source>TAMPER CENTRALE</source>
        <translation>TAMPER CENTRALE</translation>
    </message>
    <message>
        <source>TAMPER LINEA</source>
        <translation>TAMPER LINEA</translation>
    </message>
    <message>
        <source>TIPO TAMPER LINEA</source>
        <translation>TIPO TAMPER LINEA</translation>
    </message>
    <message>
        <source>TAMPER PERIFERICHE</source>
        <translation>TAMPER PERIFERICHE</translation>
    </message>
    <message>
        <source>CONFORMITA&apos; EN50131</source>
        <translation>CONFORMITA&apos; EN50131</translation>
    </message>
    <message>
        <source>TEMPO INGRESSO (sec.)</source>
        <translation>TEMPO INGRESSO (sec.)</translation>
    </message>
    <message>
        <source>RITARDO MANCANZA RETE (min.)</source>
        <translation>RITARDO MANCANZA RETE (min.)</translation>
    </message>
    <message>
        <source>CICLI AUTOESCLUSIONE</source>
        <translation>CICLI AUTOESCLUSIONE</translation>
    </message>
    <message>
        <source>INSERIMENTO RAPIDO</source>
        <translation>INSERIMENTO RAPIDO</translation>
    </message>
    <message>
        <source>VISUALIZZA STATO IMPIANTO</source>
        <translation>VISUALIZZA STATO IMPIANTO</translation>
    </message>
    <message>
        <source>VISUALIZZA ZONE</source>
        <translation>VISUALIZZA ZONE</translation>
    </message>
    <message>
        <source>MANUTENZIONE</source>
        <translation>MANUTENZIONE</translation>
    </message>
    <message>
        <source>RICARICA BATTERIA</source>
        <translation>RICARICA BATTERIA</translation>
    </message>
    <message>
        <source>INSERIMENTO VISIVO</source>
        <translation>INSERIMENTO VISIVO</translation>
    </message>
    <message>
        <source>INSERIMENTO SONORO</source>
        <translation>INSERIMENTO SONORO</translation>
    </message>
    <message>
        <source>MEMORIA VISIVA</source>
        <translation>MEMORIA VISIVA</translation>
    </message>
    <message>
        <source>MEMORIA SONORA</source>
        <translation>MEMORIA SONORA</translation>
    </message>
    <message>
        <source>TEST IN VITA</source>
        <translation>TEST IN VITA</translation>
    </message>
    <message>
        <source>OGNI (giorni)</source>
        <translation>OGNI (giorni)</translation>
    </message>
    <message>
        <source>OGNI (ore)</source>
        <translation>OGNI (ore)</translation>
    </message>
    <message>
        <source>OGNI (minuti)</source>
        <translation>OGNI (minuti)</translation>
    </message>
    <message>
        <source>PRIMO INVIO (ora)</source>
        <translation>PRIMO INVIO (ora)</translation>
    </message>
    <message>
        <source>PRIMO INVIO (minuti)</source>
        <translation>PRIMO INVIO (minuti)</translation>
    </message>
    <message>
        <source>APPRENDIMENTO</source>
        <translation>APPRENDIMENTO</translation>
    </message>
    <message>
        <source>SATURAZIONE RADIO</source>
        <translation>SATURAZIONE RADIO</translation>
    </message>
    <message>
        <source>DISTURBO RADIO</source>
        <translation>DISTURBO RADIO</translation>
    </message>
    <message>
        <source>ORA LEGALE</source>
        <translation>ORA LEGALE</translation>
    </message>
    <message>
        <source>NUMERO TENTATIVI</source>
        <translation>NUMERO TENTATIVI</translation>
    </message>
    <message>
        <source>PAUSA TRA TENTATIVI (sec.)</source>
        <translation>PAUSA TRA TENTATIVI (sec.)</translation>
    </message>
    <message>
        <source>RIPETIZIONI MESSAGGIO</source>
        <translation>RIPETIZIONI MESSAGGIO</translation>
    </message>
    <message>
        <source>ATTESA RISPOSTA (sec.)</source>
        <translation>ATTESA RISPOSTA (sec.)</translation>
    </message>
    <message>
        <source>SQUILLI</source>
        <translation>SQUILLI</translation>
    </message>
    <message>
        <source>RITARDO (sec.)</source>
        <translation>RITARDO (sec.)</translation>
    </message>
    <message>
        <source>ACCETTA CHIAMATE</source>
        <translation>ACCETTA CHIAMATE</translation>
    </message>
    <message>
        <source>SQUILLO PASSANTE</source>
        <translation>SQUILLO PASSANTE</translation>
    </message>
    <message>
        <source>VIVA VOCE</source>
        <translation>VIVA VOCE</translation>
    </message>
    <message>
        <source>AMPIEZZA IMPULSO</source>
        <translation>AMPIEZZA IMPULSO</translation>
    </message>
    <message>
        <source>RIPRISTINO ZONE</source>
        <translation>RIPRISTINO ZONE</translation>
    </message>
    <message>
        <source>RITARDO RIPRISTINO</source>
        <translation>RITARDO RIPRISTINO</translation>
    </message>
    <message>
        <source>MANCANZA RETE 230V</source>
        <translation>MANCANZA RETE 230V</translation>
    </message>
    <message>
        <source>BATTERIA BASSA</source>
        <translation>BATTERIA BASSA</translation>
    </message>
    <message>
        <source>GUASTO GSM</source>
        <translation>GUASTO GSM</translation>
    </message>
    <message>
        <source>MANCANZA LINEA PSTN</source>
        <translation>MANCANZA LINEA PSTN</translation>
    </message>
    <message>
        <source>GUASTO INTERCONNESSIONE</source>
        <translation>GUASTO INTERCONNESSIONE</translation>
    </message>
    <message>
        <source>NO ATTIVITA&apos; RADIO</source>
        <translation>NO ATTIVITA&apos; RADIO</translation>
    </message>
    <message>
        <source>PREAVVISO (min.)</source>
        <translation>PREAVVISO (min.)</translation>
    </message>
    <message>
        <source>NOTIFICHE PSTN</source>
        <translation>NOTIFICHE PSTN</translation>
    </message>
    <message>
        <source>CONTROLLO LINEA</source>
        <translation>CONTROLLO LINEA</translation>
    </message>
    <message>
        <source>CONTROLLO RING-BACK</source>
        <translation>CONTROLLO RING-BACK</translation>
    </message>
    <message>
        <source>PAUSA RING-BACK</source>
        <translation>PAUSA RING-BACK</translation>
    </message>
    <message>
        <source>CONTROLLO TONO DI LINEA</source>
        <translation>CONTROLLO TONO DI LINEA</translation>
    </message>
    <message>
        <source>SQUILLI SALTO SEGRETERIA</source>
        <translation>SQUILLI SALTO SEGRETERIA</translation>
    </message>
    <message>
        <source>AMPIEZZA DTMF</source>
        <translation>AMPIEZZA DTMF</translation>
    </message>
    <message>
        <source>RITARDO CHIAMATA</source>
        <translation>RITARDO CHIAMATA</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VOCE</source>
        <translation>PRIORITA&apos; VOCE</translation>
    </message>
    <message>
        <source>PRIORITA&apos; CONTACT ID</source>
        <translation>PRIORITA&apos; CONTACT ID</translation>
    </message>
    <message>
        <source>INDIRIZZO IP</source>
        <translation>INDIRIZZO IP</translation>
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
        <translation>DNS PRIMARIO</translation>
    </message>
    <message>
        <source>DNS SECONDARIO</source>
        <translation>DNS SECONDARIO</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>NOME CLOUD</source>
        <translation>NOME CLOUD</translation>
    </message>
    <message>
        <source>CLOUD ABILITATO</source>
        <translation>CLOUD ABILITATO</translation>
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
        <translation>NOME UTENTE</translation>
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
        <translation>NOTIFICA INSERIMENTI</translation>
    </message>
    <message>
        <source>NOTIFICA UTENTI</source>
        <translation>NOTIFICA UTENTI</translation>
    </message>
    <message>
        <source>NOTIFICA ALLARMI</source>
        <translation>NOTIFICA ALLARMI</translation>
    </message>
    <message>
        <source>NOME UTENTE APN</source>
        <translation>NOME UTENTE APN</translation>
    </message>
    <message>
        <source>PASSWORD APN</source>
        <translation>PASSWORD APN</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>GPRS ABILITATO</source>
        <translation>GPRS ABILITATO</translation>
    </message>
    <message>
        <source>INDIRIZZO REMOTO 1</source>
        <translation>INDIRIZZO REMOTO 1</translation>
    </message>
    <message>
        <source>PORTA REMOTA 1</source>
        <translation>PORTA REMOTA 1</translation>
    </message>
    <message>
        <source>INDIRIZZO REMOTO 2</source>
        <translation>INDIRIZZO REMOTO 2</translation>
    </message>
    <message>
        <source>PORTA REMOTA 2</source>
        <translation>PORTA REMOTA 2</translation>
    </message>
    <message>
        <source>NUMERO SMS</source>
        <translation>NUMERO SMS</translation>
    </message>
    <message>
        <source>TIMEOUT SESSIONE (sec.)</source>
        <translation>TIMEOUT SESSIONE (sec.)</translation>
    </message>
    <message>
        <source>INDIRIZZO VIGILANZA</source>
        <translation>INDIRIZZO VIGILANZA</translation>
    </message>
    <message>
        <source>PORTA VIGILANZA</source>
        <translation>PORTA VIGILANZA</translation>
    </message>
    <message>
        <source>TIMEOUT VIGILANZA (sec.)</source>
        <translation>TIMEOUT VIGILANZA (sec.)</translation>
    </message>
    <message>
        <source>ID VIGILANZA</source>
        <translation>ID VIGILANZA</translation>
    </message>
    <message>
        <source>PROTOCOLLO IP 1</source>
        <translation>PROTOCOLLO IP 1</translation>
    </message>
    <message>
        <source>PROTOCOLLO IP 2</source>
        <translation>PROTOCOLLO IP 2</translation>
    </message>
    <message>
        <source>RETE CELLULARE</source>
        <translation>RETE CELLULARE</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 1</source>
        <translation>PRIORITA&apos; 1</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 2</source>
        <translation>PRIORITA&apos; 2</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 3</source>
        <translation>PRIORITA&apos; 3</translation>
    </message>
    <message>
        <source>PRIORITA&apos; 4</source>
        <translation>PRIORITA&apos; 4</translation>
    </message>
    <message>
        <source>CODIFICA CONTACT ID IP</source>
        <translation>CODIFICA CONTACT ID IP</translation>
    </message>
    <message>
        <source>NOME SISTEMA</source>
        <translation>NOME SISTEMA</translation>
    </message>
    <message>
        <source>CONNESSIONE SOFTWARE</source>
        <translation>CONNESSIONE SOFTWARE</translation>
    </message>
    <message>
        <source>UTENTE</source>
        <translation>UTENTE</translation>
    </message>
    <message>
        <source>SENSIBILITA&apos;</source>
        <translation>SENSIBILITA&apos;</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>RISVEGLIO</source>
        <translation>RISVEGLIO</translation>
    </message>
    <message>
        <source>COMMUTATORE</source>
        <translation>COMMUTATORE</translation>
    </message>
    <message>
        <source>PANICO ON</source>
        <translation>PANICO ON</translation>
    </message>
    <message>
        <source>PANICO OFF</source>
        <translation>PANICO OFF</translation>
    </message>
    <message>
        <source>MODO TEST</source>
        <translation>MODO TEST</translation>
    </message>
    <message>
        <source>BUZZER</source>
        <translation>BUZZER</translation>
    </message>
    <message>
        <source>DOPPIO IMPULSO</source>
        <translation>DOPPIO IMPULSO</translation>
    </message>
    <message>
        <source>TAMPER</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>SUONO USCITA</source>
        <translation>SUONO USCITA</translation>
    </message>
    <message>
        <source>SUONO INGRESSO</source>
        <translation>SUONO INGRESSO</translation>
    </message>
    <message>
        <source>SUONO TASTI</source>
        <translation>SUONO TASTI</translation>
    </message>
    <message>
        <source>SUONO RFID</source>
        <translation>SUONO RFID</translation>
    </message>
    <message>
        <source>AREA %1</source>
        <translation>AREA %1</translation>
    </message>
    <message>
        <source>GRUPPO %1</source>
        <translation>GRUPPO %1</translation>
    </message>
    <message>
        <source>MESSAGGIO %1</source>
        <translation>MESSAGGIO %1</translation>
    </message>
    <message>
        <source>TEL. %1</source>
        <translation>TEL. %1</translation>
    </message>
    <message>
        <source>EVENTO %1</source>
        <translation>EVENTO %1</translation>
    </message>
    <message>
        <source>SUONO %1</source>
        <translation>SUONO %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>FESTIVO %1</source>
        <translation>FESTIVO %1</translation>
    </message>
    <message>
        <source>SCENARIO %1</source>
        <translation>SCENARIO %1</translation>
    </message>
    <message>
        <source>INGRESSO %1</source>
        <translation>INGRESSO %1</translation>
    </message>
    <message>
        <source>STATO IN %1</source>
        <translation>STATO IN %1</translation>
    </message>
    <message>
        <source>ZONA ASSOCIATA %1</source>
        <translation>ZONA ASSOCIATA %1</translation>
    </message>
    <message>
        <source>N° MESSAGGIO %1</source>
        <translation>N° MESSAGGIO %1</translation>
    </message>
    <message>
        <source>RISERVA %1</source>
        <translation>RISERVA %1</translation>
    </message>
    <message>
        <source>CODICE IMPIANTO %1</source>
        <translation>CODICE IMPIANTO %1</translation>
    </message>
    <message>
        <source>USCITA TASTO %1</source>
        <translation>USCITA TASTO %1</translation>
    </message>
    <message>
        <source>MODO USCITA %1</source>
        <translation>MODO USCITA %1</translation>
    </message>
    <message>
        <source>MODO PROGRAMMA %1</source>
        <translation>MODO PROGRAMMA %1</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 — Installazione N° %2</source>
        <translation>%1 — Installazione N° %2</translation>
    </message>
    <message>
        <source>(cliente senza nome)</source>
        <translation>(cliente senza nome)</translation>
    </message>
    <message>
        <source>Programmazione completa</source>
        <translation>Programmazione completa</translation>
    </message>
    <message>
        <source>Impianto</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Indirizzo</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>non rilevata</source>
        <translation>non rilevata</translation>
    </message>
    <message>
        <source>Versione firmware</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Versione hardware</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Installazione N°</source>
        <translation>Installazione N°</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Installatore</source>
        <translation>Installatore</translation>
    </message>
    <message>
        <source>ETICHETTA</source>
        <translation>ETICHETTA</translation>
    </message>
    <message>
        <source>VOCABOLI</source>
        <translation>VOCABOLI</translation>
    </message>
    <message>
        <source>Impostazione</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Dove</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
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
        <translation>La programmazione coincide con quella di un impianto nuovo dello stesso modello.</translation>
    </message>
    <message>
        <source>Registro eventi dal %1 al %2</source>
        <translation>Registro eventi dal %1 al %2</translation>
    </message>
    <message>
        <source>Eventi per giorno</source>
        <translation>Eventi per giorno</translation>
    </message>
    <message>
        <source>Allarmi</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Anomalie</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Inserimenti / disinserimenti</source>
        <translation>Inserimenti / disinserimenti</translation>
    </message>
    <message>
        <source>Altri</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Argomento</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Nessun evento nel periodo.</source>
        <translation>Nessun evento nel periodo.</translation>
    </message>
    <message>
        <source>Rapporto di installazione</source>
        <translation>Rapporto di installazione</translation>
    </message>
    <message>
        <source>ATTENZIONE: documento con i codici di accesso dell&apos;impianto in chiaro - conservare in luogo sicuro</source>
        <translation>ATTENZIONE: documento con i codici di accesso dell&apos;impianto in chiaro - conservare in luogo sicuro</translation>
    </message>
    <message>
        <source>Solo programmazione diversa dal default</source>
        <translation>Solo programmazione diversa dal default</translation>
    </message>
</context>
<context>
    <name>PageCaptions</name>
    <message>
        <source>UTENTI</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>LUNGHEZZA CODICI</source>
        <translation>LUNGHEZZA CODICI</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>CODICE TECNICO</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Etichetta e Messaggi</source>
        <translation>Etichetta e Messaggi</translation>
    </message>
    <message>
        <source>Funzioni/Tipo</source>
        <translation>Funzioni/Tipo</translation>
    </message>
    <message>
        <source>Telefoni</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Ingressi ON/OFF</source>
        <translation>Ingressi ON/OFF</translation>
    </message>
    <message>
        <source>Adattamento</source>
        <translation>Adattamento</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>Etichette e Messaggi</source>
        <translation>Etichette e Messaggi</translation>
    </message>
    <message>
        <source>Funzioni/Condizione di funzionamento</source>
        <translation>Funzioni/Condizione di funzionamento</translation>
    </message>
    <message>
        <source>Assegna Telefoni</source>
        <translation>Assegna Telefoni</translation>
    </message>
    <message>
        <source>Associazioni</source>
        <translation>Associazioni</translation>
    </message>
    <message>
        <source>ASSOCIAZIONI INGRESSI</source>
        <translation>ASSOCIAZIONI INGRESSI</translation>
    </message>
    <message>
        <source>ASSOCIAZIONI UTENTI</source>
        <translation>ASSOCIAZIONI UTENTI</translation>
    </message>
    <message>
        <source>PERIFERICHE</source>
        <translation>PERIFERICHE</translation>
    </message>
    <message>
        <source>Espansioni</source>
        <translation>Espansioni</translation>
    </message>
    <message>
        <source>ESPANSIONI INGRESSI</source>
        <translation>ESPANSIONI INGRESSI</translation>
    </message>
    <message>
        <source>ESPANSIONI USCITE</source>
        <translation>ESPANSIONI USCITE</translation>
    </message>
    <message>
        <source>ESPANSIONI RADIO</source>
        <translation>ESPANSIONI RADIO</translation>
    </message>
    <message>
        <source>ESPANSIONI IP</source>
        <translation>ESPANSIONI IP</translation>
    </message>
    <message>
        <source>ESPANSIONI GSM</source>
        <translation>ESPANSIONI GSM</translation>
    </message>
    <message>
        <source>Tastiere/Prese</source>
        <translation>Tastiere/Prese</translation>
    </message>
    <message>
        <source>TASTIERE</source>
        <translation>TASTIERE</translation>
    </message>
    <message>
        <source>PRESE</source>
        <translation>PRESE</translation>
    </message>
    <message>
        <source>LED DELLA PRESA</source>
        <translation>LED DELLA PRESA</translation>
    </message>
    <message>
        <source>TELEFONI</source>
        <translation>TELEFONI</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>TENTATIVI DI CHIAMATA</source>
        <translation>TENTATIVI DI CHIAMATA</translation>
    </message>
    <message>
        <source>SQUILLI ALLA RISPOSTA</source>
        <translation>SQUILLI ALLA RISPOSTA</translation>
    </message>
    <message>
        <source>RITARDO TRA EVENTI</source>
        <translation>RITARDO TRA EVENTI</translation>
    </message>
    <message>
        <source>VIVA VOCE</source>
        <translation>VIVA VOCE</translation>
    </message>
    <message>
        <source>CODICE RESET CHIAMATE</source>
        <translation>CODICE RESET CHIAMATE</translation>
    </message>
    <message>
        <source>PARAMETRI VARI</source>
        <translation>PARAMETRI VARI</translation>
    </message>
    <message>
        <source>TAMPER</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIRENA</translation>
    </message>
    <message>
        <source>SEGNALAZIONI</source>
        <translation>SEGNALAZIONI</translation>
    </message>
    <message>
        <source>SQUILLO LOCALE</source>
        <translation>SQUILLO LOCALE</translation>
    </message>
    <message>
        <source>SQUILLO REMOTO</source>
        <translation>SQUILLO REMOTO</translation>
    </message>
    <message>
        <source>EN50131</source>
        <translation>EN50131</translation>
    </message>
    <message>
        <source>COMUNICATORE</source>
        <translation>COMUNICATORE</translation>
    </message>
    <message>
        <source>TEST IN VITA</source>
        <translation>TEST IN VITA</translation>
    </message>
    <message>
        <source>WIRELESS</source>
        <translation>WIRELESS</translation>
    </message>
    <message>
        <source>DATA/ORA</source>
        <translation>DATA/ORA</translation>
    </message>
    <message>
        <source>AREE</source>
        <translation>AREE</translation>
    </message>
    <message>
        <source>ZONE DELL&apos;AREA</source>
        <translation>ZONE DELL&apos;AREA</translation>
    </message>
    <message>
        <source>GRUPPI</source>
        <translation>GRUPPI</translation>
    </message>
    <message>
        <source>AREE DEL GRUPPO</source>
        <translation>AREE DEL GRUPPO</translation>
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
        <translation>TELECOMANDI</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIRENE</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVI</translation>
    </message>
    <message>
        <source>TASTIERE RADIO</source>
        <translation>TASTIERE RADIO</translation>
    </message>
    <message>
        <source>SCENARI DELLA TASTIERA</source>
        <translation>SCENARI DELLA TASTIERA</translation>
    </message>
    <message>
        <source>OPZIONI</source>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>USCITE E PROGRAMMI</source>
        <translation>USCITE E PROGRAMMI</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>EVENTI DI SISTEMA</source>
        <translation>EVENTI DI SISTEMA</translation>
    </message>
    <message>
        <source>ADEMCO</source>
        <translation>ADEMCO</translation>
    </message>
    <message>
        <source>CODICI IMPIANTO\TEL</source>
        <translation>CODICI IMPIANTO\TEL</translation>
    </message>
    <message>
        <source>CODICI IMPIANTO</source>
        <translation>CODICI IMPIANTO</translation>
    </message>
    <message>
        <source>EVENTI CID</source>
        <translation>EVENTI CID</translation>
    </message>
    <message>
        <source>CODICI 4+2</source>
        <translation>CODICI 4+2</translation>
    </message>
    <message>
        <source>CODICI ZONE</source>
        <translation>CODICI ZONE</translation>
    </message>
    <message>
        <source>CODICI UTENTI</source>
        <translation>CODICI UTENTI</translation>
    </message>
    <message>
        <source>CODICI EVENTI</source>
        <translation>CODICI EVENTI</translation>
    </message>
    <message>
        <source>PARAMETRI</source>
        <translation>PARAMETRI</translation>
    </message>
    <message>
        <source>PARAMETRI CONTACT ID</source>
        <translation>PARAMETRI CONTACT ID</translation>
    </message>
    <message>
        <source>PARAMETRI DI SISTEMA</source>
        <translation>PARAMETRI DI SISTEMA</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TIMERS</translation>
    </message>
    <message>
        <source>GIORNI</source>
        <translation>GIORNI</translation>
    </message>
    <message>
        <source>FASCE ORARIE DEL GIORNO</source>
        <translation>FASCE ORARIE DEL GIORNO</translation>
    </message>
    <message>
        <source>FESTIVI</source>
        <translation>FESTIVI</translation>
    </message>
    <message>
        <source>PREAVVISO</source>
        <translation>PREAVVISO</translation>
    </message>
    <message>
        <source>UTENTI DELLA FASCIA</source>
        <translation>UTENTI DELLA FASCIA</translation>
    </message>
    <message>
        <source>AREE DELLA FASCIA</source>
        <translation>AREE DELLA FASCIA</translation>
    </message>
    <message>
        <source>USCITE DELLA FASCIA</source>
        <translation>USCITE DELLA FASCIA</translation>
    </message>
    <message>
        <source>BLOCCO INSERIMENTO</source>
        <translation>BLOCCO INSERIMENTO</translation>
    </message>
    <message>
        <source>PSTN</source>
        <translation>PSTN</translation>
    </message>
    <message>
        <source>MANCANZA LINEA PSTN TEST</source>
        <translation>MANCANZA LINEA PSTN TEST</translation>
    </message>
    <message>
        <source>RING-BACK</source>
        <translation>RING-BACK</translation>
    </message>
    <message>
        <source>Salto segreteria</source>
        <translation>Salto segreteria</translation>
    </message>
    <message>
        <source>CHIAMATA</source>
        <translation>CHIAMATA</translation>
    </message>
    <message>
        <source>PARAMETRI DI RETE</source>
        <translation>PARAMETRI DI RETE</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZI</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>VIGILANZA</source>
        <translation>VIGILANZA</translation>
    </message>
    <message>
        <source>NOTIFICHE</source>
        <translation>NOTIFICHE</translation>
    </message>
    <message>
        <source>CLOUD MANAGEMENT</source>
        <translation>CLOUD MANAGEMENT</translation>
    </message>
    <message>
        <source>EDITA VOCABOLI</source>
        <translation>EDITA VOCABOLI</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VETTORI</source>
        <translation>PRIORITA&apos; VETTORI</translation>
    </message>
    <message>
        <source>Priorita voce</source>
        <translation>Priorità voce</translation>
    </message>
    <message>
        <source>Priorita&apos; CONTACT ID</source>
        <translation>Priorità CONTACT ID</translation>
    </message>
</context>
<context>
    <name>PageChoices</name>
    <message>
        <source>NORMALE</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>RAPIDA</source>
        <translation>RAPIDA</translation>
    </message>
    <message>
        <source>APPRENDIMENTO MANUALE</source>
        <translation>APPRENDIMENTO MANUALE</translation>
    </message>
    <message>
        <source>AUTOAPPRENDIMENTO</source>
        <translation>AUTOAPPRENDIMENTO</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>(parte %1 di %2)</source>
        <translation>(parte %1 di %2)</translation>
    </message>
    <message>
        <source>Data ____________   Firma ______________________</source>
        <translation>Data ____________   Firma ______________________</translation>
    </message>
    <message>
        <source>Pagina %1 di %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
</TS>
