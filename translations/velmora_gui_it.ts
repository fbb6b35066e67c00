<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CatalogueWindow</name>
    <message>
        <source>Eliminare la configurazione n. %1 (senza nome cliente)?</source>
        <translation>Eliminare la configurazione n. %1 (senza nome cliente)?</translation>
    </message>
    <message>
        <source>Eliminare la configurazione di &quot;%1&quot; (n. %2)?</source>
        <translation>Eliminare la configurazione di &quot;%1&quot; (n. %2)?</translation>
    </message>
    <message>
        <source>Non ci sono configurazioni attive</source>
        <translation>Non ci sono configurazioni attive</translation>
    </message>
    <message>
        <source>Vuoi uscire da programma?</source>
        <translation>Vuoi uscire dal programma?</translation>
    </message>
    <message>
        <source>ATTENDERE
CONFIGURAZIONE IN CORSO...</source>
        <translation>ATTENDERE
CONFIGURAZIONE IN CORSO...</translation>
    </message>
    <message>
        <source>ATTENDERE
Eliminazione della Configurazione in corso...</source>
        <translation>ATTENDERE
Eliminazione della configurazione in corso...</translation>
    </message>
    <message>
        <source>Selezionare tipo centrale</source>
        <translation>Selezionare tipo centrale</translation>
    </message>
</context>
<context>
    <name>CellRules</name>
    <message>
        <source>Attenzione modificare questo campo in modo errato,<byte value="xd"/>può causare problemi di mal funzionamento relativi al collegamento di rete<byte value="xd"/>vuoi procedere comunque ?</source>
        <translation>Attenzione: modificare questo campo in modo errato<byte value="xd"/>può causare problemi di malfunzionamento del collegamento di rete.<byte value="xd"/>Vuoi procedere comunque?</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Al massimo %1 caratteri; solo i caratteri ammessi dal campo</source>
        <translation>Al massimo %1 caratteri; solo i caratteri ammessi dal campo</translation>
    </message>
    <message>
        <source>Carattere non ammesso in questo campo</source>
        <translation>Carattere non ammesso in questo campo</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>REMOTE MANAGEMENT</source>
        <translation>TELEGESTIONE</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
</context>
<context>
    <name>DifferenceWindow</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation>Tabella</translation>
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
        <source>Valore PC</source>
        <translation>Valore PC</translation>
    </message>
    <message>
        <source>Valore centrale</source>
        <translation>Valore centrale</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(record)</source>
        <translation>(record)</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>modifica di %1</source>
        <translation>modifica di %1</translation>
    </message>
    <message>
        <source>Nessun dato da modificare</source>
        <translation>Nessun dato da modificare</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>SCHEMA DI COLLEGAMENTO: %1</source>
        <translation>SCHEMA DI COLLEGAMENTO: %1</translation>
    </message>
    <message>
        <source>ORA PC</source>
        <translation>ORA PC</translation>
    </message>
    <message>
        <source>Ora Corrente</source>
        <translation>Ora Corrente</translation>
    </message>
    <message>
        <source>PARZIALI</source>
        <translation>PARZIALI</translation>
    </message>
    <message>
        <source>TASTO T%1</source>
        <translation>TASTO T%1</translation>
    </message>
    <message>
        <source>AREA %1</source>
        <translation>AREA %1</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <source>CONNESSO</source>
        <translation>CONNESSO</translation>
    </message>
    <message>
        <source>DISCONNESSO</source>
        <translation>DISCONNESSO</translation>
    </message>
    <message>
        <source>ID:%1</source>
        <translation>ID:%1</translation>
    </message>
</context>
<context>
    <name>ViewProfile</name>
    <message>
        <source>ETICHETTA</source>
        <translation>ETICHETTA</translation>
    </message>
    <message>
        <source>VOCABOLI (Primi 30 Messaggi Personalizzabili)</source>
        <translation>VOCABOLI (Primi 30 Messaggi Personalizzabili)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::CatalogueModel</name>
    <message>
        <source>Nome Cliente</source>
        <translation>Nome Cliente</translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation>Telefono Telegestione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::CatalogueWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Importa DB</source>
        <translation>&amp;Importa DB</translation>
    </message>
    <message>
        <source>&amp;Esporta DB</source>
        <translation>&amp;Esporta DB</translation>
    </message>
    <message>
        <source>&amp;nuova config.</source>
        <translation>&amp;nuova config.</translation>
    </message>
    <message>
        <source>Nome Cliente</source>
        <translation>Nome Cliente</translation>
    </message>
    <message>
        <source>Password Telegestione</source>
        <translation>Password Telegestione</translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation>Telefono Telegestione</translation>
    </message>
    <message>
        <source>Indirizzo Cliente</source>
        <translation>Indirizzo Cliente</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>NUOVO</source>
        <translation>NUOVO</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ATTENZIONE: %1</source>
        <translation>ATTENZIONE: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cerca (cliente, telefono, indirizzo, modello)</source>
        <translation>Cerca (cliente, telefono, indirizzo, modello)</translation>
    </message>
    <message>
        <source>Configurazioni: %1</source>
        <translation>Configurazioni: %1</translation>
    </message>
    <message>
        <source>Storico</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Sblocca</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Profilo %1: la configurazione si può solo consultare.</source>
        <translation>Profilo %1: la configurazione si può solo consultare.</translation>
    </message>
    <message>
        <source>Portata fuori sede da %1: si modifica fuori sede e torna con &quot;Riporta in sede&quot;.</source>
        <translation>Portata fuori sede da %1: si modifica fuori sede e torna con &quot;Riporta in sede&quot;.</translation>
    </message>
    <message>
        <source>Configurazione non modificabile: %1</source>
        <translation>Configurazione non modificabile: %1</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; non è bloccata.</source>
        <translation>La configurazione di &quot;%1&quot; non è bloccata.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Sbloccare la configurazione di &quot;%2&quot;? Le modifiche non salvate di %3 non potranno più essere salvate.</source>
        <translation>%1<byte value="xd"/>
Sbloccare la configurazione di &quot;%2&quot;? Le modifiche non salvate di %3 non potranno più essere salvate.</translation>
    </message>
    <message>
        <source>&amp;Archivio installazioni…</source>
        <translation>&amp;Archivio installazioni…</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::HistoryWindow</name>
    <message>
        <source>Storico di &quot;%1&quot;</source>
        <translation>Storico di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Una versione: cosa ha cambiato (Differenze) o il ripristino; due (Ctrl+clic): le differenze tra loro.</source>
        <translation>Una versione: cosa ha cambiato (Differenze) o il ripristino; due (Ctrl+clic): le differenze tra loro.</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Azione</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Differenze</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Ripristina questa versione</source>
        <translation>Ripristina questa versione</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>La versione %1 non può essere letta: %2</source>
        <translation>La versione %1 non può essere letta: %2</translation>
    </message>
    <message>
        <source>Differenze tra la versione %1 e la versione %2</source>
        <translation>Differenze tra la versione %1 e la versione %2</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::LoginDialog</name>
    <message>
        <source>Accesso all&apos;archivio installazioni</source>
        <translation>Accesso all&apos;archivio installazioni</translation>
    </message>
    <message>
        <source>Archivio: %1</source>
        <translation>Archivio: %1</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Accedi</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scrivere il nome dell&apos;operatore.</source>
        <translation>Scrivere il nome dell&apos;operatore.</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::ModelPicker</name>
    <message>
        <source>Tipo centrale</source>
        <translation>Tipo centrale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::OperatorsWindow</name>
    <message>
        <source>Scrivere il nome dell&apos;operatore.</source>
        <translation>Scrivere il nome dell&apos;operatore.</translation>
    </message>
    <message>
        <source>Scrivere la password.</source>
        <translation>Scrivere la password.</translation>
    </message>
    <message>
        <source>Le due password non coincidono.</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Nuovo operatore</source>
        <translation>Nuovo operatore</translation>
    </message>
    <message>
        <source>Password di %1</source>
        <translation>Password di %1</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Profilo</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ripeti password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Operatori</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Aggiungi…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cambia password…</source>
        <translation>Cambia password…</translation>
    </message>
    <message>
        <source>Cambia profilo…</source>
        <translation>Cambia profilo…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Profilo di %1</source>
        <translation>Profilo di %1</translation>
    </message>
    <message>
        <source>Rimuovere l&apos;operatore &quot;%1&quot;? Non potrà più accedere all&apos;archivio.</source>
        <translation>Rimuovere l&apos;operatore &quot;%1&quot;? Non potrà più accedere all&apos;archivio.</translation>
    </message>
    <message>
        <source>Password di &quot;%1&quot; cambiata.</source>
        <translation>Password di &quot;%1&quot; cambiata.</translation>
    </message>
    <message>
        <source>Profilo dell&apos;operatore %1:</source>
        <translation>Profilo dell&apos;operatore %1:</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::StoreDialog</name>
    <message>
        <source>Archivio installazioni</source>
        <translation>Archivio installazioni</translation>
    </message>
    <message>
        <source>File del catalogo del programma (.cds)</source>
        <translation>File del catalogo del programma (.cds)</translation>
    </message>
    <message>
        <source>Archivio SQLite su questo PC (.sqlite)</source>
        <translation>Archivio SQLite su questo PC (.sqlite)</translation>
    </message>
    <message>
        <source>Archivio PostgreSQL dell&apos;ufficio</source>
        <translation>Archivio PostgreSQL dell&apos;ufficio</translation>
    </message>
    <message>
        <source>impianti.sqlite</source>
        <translation>impianti.sqlite</translation>
    </message>
    <message>
        <source>Sfoglia…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>La password del server non viene salvata: il programma la chiede quando serve, oppure la legge dal file delle password di PostgreSQL (~/.pgpass o PGPASSFILE).
L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</source>
        <translation>La password del server non viene salvata: il programma la chiede quando serve, oppure la legge dal file delle password di PostgreSQL (~/.pgpass o PGPASSFILE).
L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Indicare il file SQLite.</source>
        <translation>Indicare il file SQLite.</translation>
    </message>
    <message>
        <source>Indicare l&apos;indirizzo del server PostgreSQL.</source>
        <translation>Indicare l&apos;indirizzo del server PostgreSQL.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo deve iniziare con postgresql://</source>
        <translation>L&apos;indirizzo deve iniziare con postgresql://</translation>
    </message>
    <message>
        <source>Archivio SQLite</source>
        <translation>Archivio SQLite</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::DataSetTableModel</name>
    <message>
        <source>&apos;%1&apos; non è una scelta valida</source>
        <translation>&apos;%1&apos; non è una scelta valida</translation>
    </message>
    <message>
        <source>modifica di %1</source>
        <translation>modifica di %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::MainWindow</name>
    <message>
        <source>Nessuna immagine della centrale per questo impianto.<byte value="xd"/>
Eseguire prima &quot;Ricevi tutto&quot;, oppure &quot;Invia tutto&quot; con &quot;Verifica trasferimenti&quot;.<byte value="xd"/>
Nulla è stato inviato.</source>
        <translation>Nessuna immagine della centrale per questo impianto.<byte value="xd"/>
Eseguire prima &quot;Ricevi tutto&quot;, oppure &quot;Invia tutto&quot; con &quot;Verifica trasferimenti&quot;.<byte value="xd"/>
Nulla è stato inviato.</translation>
    </message>
    <message>
        <source>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Nessuna pagina è stata scritta nella configurazione.</source>
        <translation>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Nessuna pagina è stata scritta nella configurazione.</translation>
    </message>
    <message>
        <source>Ripristinare l&apos;ultimo salvataggio?<byte value="xd"/>
Le modifiche non salvate andranno perse.</source>
        <translation>Ripristinare l&apos;ultimo salvataggio?<byte value="xd"/>
Le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>Comunicazione con la centrale in corso: configurazione non modificabile</source>
        <translation>Comunicazione con la centrale in corso: configurazione non modificabile</translation>
    </message>
    <message>
        <source>La centrale non contiene quanto letto l&apos;ultima volta: eseguire prima &quot;Ricevi tutto&quot;.</source>
        <translation>La centrale non contiene quanto letto l&apos;ultima volta: eseguire prima &quot;Ricevi tutto&quot;.</translation>
    </message>
    <message>
        <source>Nessuna differenza dall&apos;immagine della centrale: nulla è stato inviato.</source>
        <translation>Nessuna differenza dall&apos;immagine della centrale: nulla è stato inviato.</translation>
    </message>
    <message>
        <source>&amp;ANAGRAFICA</source>
        <translation>&amp;ANAGRAFICA</translation>
    </message>
    <message>
        <source>Salva eventi in &amp;csv file</source>
        <translation>Salva eventi in file &amp;csv</translation>
    </message>
    <message>
        <source>&amp;Importa configurazione JSON...</source>
        <translation>&amp;Importa configurazione JSON...</translation>
    </message>
    <message>
        <source>S&amp;tampa / Esporta PDF...</source>
        <translation>S&amp;tampa / Esporta PDF...</translation>
    </message>
    <message>
        <source>Rapporto dell&apos;impianto: anteprima, stampa, PDF</source>
        <translation>Rapporto dell&apos;impianto: anteprima, stampa, PDF</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Ricevi tutto</source>
        <translation>&amp;Ricevi tutto</translation>
    </message>
    <message>
        <source>Ricevi tutto</source>
        <translation>Ricevi tutto</translation>
    </message>
    <message>
        <source>&amp;Invia tutto</source>
        <translation>&amp;Invia tutto</translation>
    </message>
    <message>
        <source>Invia tutto</source>
        <translation>Invia tutto</translation>
    </message>
    <message>
        <source>Ricevi &amp;Pagina</source>
        <translation>Ricevi &amp;Pagina</translation>
    </message>
    <message>
        <source>Ricevi Pagina</source>
        <translation>Ricevi Pagina</translation>
    </message>
    <message>
        <source>Invia P&amp;agina</source>
        <translation>Invia P&amp;agina</translation>
    </message>
    <message>
        <source>Invia Pagina</source>
        <translation>Invia Pagina</translation>
    </message>
    <message>
        <source>Invia &amp;modifiche</source>
        <translation>Invia &amp;modifiche</translation>
    </message>
    <message>
        <source>Invia modifiche</source>
        <translation>Invia modifiche</translation>
    </message>
    <message>
        <source>&amp;Verifica trasferimenti</source>
        <translation>&amp;Verifica trasferimenti</translation>
    </message>
    <message>
        <source>Verifica trasferimenti</source>
        <translation>Verifica trasferimenti</translation>
    </message>
    <message>
        <source>CONNETTI TEST</source>
        <translation>CONNETTI TEST</translation>
    </message>
    <message>
        <source>Aggiorna &amp;Eventi</source>
        <translation>Aggiorna &amp;Eventi</translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation>Aggiorna Eventi</translation>
    </message>
    <message>
        <source>Vista eventi</source>
        <translation>Vista eventi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Ri&amp;pristina ultimo salvataggio</source>
        <translation>Ri&amp;pristina ultimo salvataggio</translation>
    </message>
    <message>
        <source>Ripristina ultimo salvataggio</source>
        <translation>Ripristina ultimo salvataggio</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Test ricevi</source>
        <translation>Test ricevi</translation>
    </message>
    <message>
        <source>Test invia</source>
        <translation>Test invia</translation>
    </message>
    <message>
        <source>&amp;Confronta con centrale</source>
        <translation>&amp;Confronta con centrale</translation>
    </message>
    <message>
        <source>Confronta con centrale</source>
        <translation>Confronta con centrale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Comunicazione</source>
        <translation>&amp;Comunicazione</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>Strumenti</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Importa configurazione JSON</source>
        <translation>Importa configurazione JSON</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Ricevi Pagina %1</source>
        <translation>Ricevi Pagina %1</translation>
    </message>
    <message>
        <source>%1 pagina %2</source>
        <translation>%1 pagina %2</translation>
    </message>
    <message>
        <source>Letture discordanti della centrale: nulla è stato ricevuto.</source>
        <translation>Letture discordanti della centrale: nulla è stato ricevuto.</translation>
    </message>
    <message>
        <source>Dati non validi:</source>
        <translation>Dati non validi:</translation>
    </message>
    <message>
        <source>La centrale non contiene quanto inviato:</source>
        <translation>La centrale non contiene quanto inviato:</translation>
    </message>
    <message>
        <source>Nulla è stato inviato.</source>
        <translation>Nulla è stato inviato.</translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine in %2 letture.</source>
        <translation>Dati verificati: %1 pagine in %2 letture.</translation>
    </message>
    <message>
        <source>Dati verificati: 1 pagina riletta uguale a quella inviata.</source>
        <translation>Dati verificati: 1 pagina riletta uguale a quella inviata.</translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine rilette uguali a quelle inviate.</source>
        <translation>Dati verificati: %1 pagine rilette uguali a quelle inviate.</translation>
    </message>
    <message>
        <source>Salvato alle %1</source>
        <translation>Salvato alle %1</translation>
    </message>
    <message>
        <source>Impossibile leggere il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Impossibile leggere il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Ripristinato l&apos;ultimo salvataggio</source>
        <translation>Ripristinato l&apos;ultimo salvataggio</translation>
    </message>
    <message>
        <source>&amp;Annulla %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Ripeti %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Test program</source>
        <translation>Programma di test</translation>
    </message>
    <message>
        <source>Digita numero di comando</source>
        <translation>Digita numero di comando</translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation>Salva eventi in file CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Impossibile importare<byte value="xd"/>
%1</source>
        <translation>Impossibile importare<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Non è un file di configurazione.</source>
        <translation>Non è un file di configurazione.</translation>
    </message>
    <message>
        <source>La configurazione è di un altro modello di centrale.</source>
        <translation>La configurazione è di un altro modello di centrale.</translation>
    </message>
    <message>
        <source>Importa %1</source>
        <translation>Importa %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::ReportDialog</name>
    <message>
        <source>Stampa / Esporta PDF</source>
        <translation>Stampa / Esporta PDF</translation>
    </message>
    <message>
        <source>Includi codici</source>
        <translation>Includi codici</translation>
    </message>
    <message>
        <source>Registro eventi</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>&amp;Anteprima e stampa...</source>
        <translation>&amp;Anteprima e stampa...</translation>
    </message>
    <message>
        <source>&amp;Esporta PDF...</source>
        <translation>&amp;Esporta PDF...</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>impianto</source>
        <translation>impianto</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::eventlog::EventLogView</name>
    <message>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>TIPOLOGIA EVENTO</source>
        <translation>TIPOLOGIA EVENTO</translation>
    </message>
    <message>
        <source>DESCRIZIONE EVENTO</source>
        <translation>DESCRIZIONE EVENTO</translation>
    </message>
    <message>
        <source>OGGETTO</source>
        <translation>OGGETTO</translation>
    </message>
    <message>
        <source>DATA%1ORA</source>
        <translation>DATA%1ORA</translation>
    </message>
    <message>
        <source>LETTO</source>
        <translation>LETTO</translation>
    </message>
    <message>
        <source>Cerca negli eventi mostrati</source>
        <translation>Cerca negli eventi mostrati</translation>
    </message>
    <message>
        <source>CERCA:</source>
        <translation>CERCA:</translation>
    </message>
    <message>
        <source>FILTRI</source>
        <translation>FILTRI</translation>
    </message>
    <message>
        <source>FILTRA PER...</source>
        <translation>FILTRA PER...</translation>
    </message>
    <message>
        <source>CANCELLA FILTRO</source>
        <translation>CANCELLA FILTRO</translation>
    </message>
    <message>
        <source>Attiva/Selezione</source>
        <translation>Attiva/Selezione</translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation>Aggiorna Eventi</translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation>Salva eventi in file CSV</translation>
    </message>
    <message>
        <source>Disattiva/Selezione</source>
        <translation>Disattiva/Selezione</translation>
    </message>
    <message>
        <source>1 evento</source>
        <translation>1 evento</translation>
    </message>
    <message>
        <source>%1 eventi</source>
        <translation>%1 eventi</translation>
    </message>
    <message>
        <source>FILTRA PER... %1</source>
        <translation>FILTRA PER... %1</translation>
    </message>
    <message>
        <source>FILTRO: %1</source>
        <translation>FILTRO: %1</translation>
    </message>
    <message>
        <source>FileCreateError error raised, with message : %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>csv file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::status::StatusView</name>
    <message>
        <source>SENSORI</source>
        <translation>SENSORI</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIRENE</translation>
    </message>
    <message>
        <source>TELECOMANDI</source>
        <translation>TELECOMANDI</translation>
    </message>
    <message>
        <source>TASTIERE RADIO</source>
        <translation>TASTIERE RADIO</translation>
    </message>
    <message>
        <source>STATO CENTRALE</source>
        <translation>STATO CENTRALE</translation>
    </message>
    <message>
        <source>INGRESSI</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>USCITE</translation>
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
        <source>TAMPER PERIFERICA</source>
        <translation>TAMPER PERIFERICA</translation>
    </message>
    <message>
        <source>MANCANZA 220Vac</source>
        <translation>MANCANZA 220Vac</translation>
    </message>
    <message>
        <source>Operatore:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>Credito:</source>
        <translation>Credito:</translation>
    </message>
    <message>
        <source>GSM Signal:</source>
        <translation>Segnale GSM:</translation>
    </message>
    <message>
        <source>  BATTERIA  </source>
        <translation>  BATTERIA  </translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ConnectionDialog</name>
    <message>
        <source>Connessione</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>CODICE TECNICO</translation>
    </message>
    <message>
        <source>CODICE TELEGESTIONE</source>
        <translation>CODICE TELEGESTIONE</translation>
    </message>
    <message>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANC</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>TIME OUT:  %1 ms</source>
        <translation>TEMPO DI ATTESA:  %1 ms</translation>
    </message>
    <message>
        <source>INTERVAL TIME:  %1 sec.</source>
        <translation>INTERVALLO:  %1 sec.</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::DifferenceWindow</name>
    <message>
        <source>Confronta con centrale</source>
        <translation>Confronta con centrale</translation>
    </message>
    <message>
        <source>&amp;Filtro:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Invia pagine selezionate</source>
        <translation>&amp;Invia pagine selezionate</translation>
    </message>
    <message>
        <source>Invia alla centrale le pagine delle righe selezionate</source>
        <translation>Invia alla centrale le pagine delle righe selezionate</translation>
    </message>
    <message>
        <source>&amp;Ricevi pagine selezionate</source>
        <translation>&amp;Ricevi pagine selezionate</translation>
    </message>
    <message>
        <source>Ricevi dalla centrale le pagine delle righe selezionate</source>
        <translation>Ricevi dalla centrale le pagine delle righe selezionate</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Nessuna differenza</source>
        <translation>Nessuna differenza</translation>
    </message>
    <message>
        <source>1 differenza</source>
        <translation>1 differenza</translation>
    </message>
    <message>
        <source>%1 differenze</source>
        <translation>%1 differenze</translation>
    </message>
    <message>
        <source>%1 di 1 differenza</source>
        <translation>%1 di 1 differenza</translation>
    </message>
    <message>
        <source>%1 di %2 differenze</source>
        <translation>%1 di %2 differenze</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ProgressDialog</name>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sezione %1</source>
        <translation>Sezione %1</translation>
    </message>
    <message>
        <source>%1: pagina %2 di %3</source>
        <translation>%1: pagina %2 di %3</translation>
    </message>
    <message>
        <source>Totale: pagina %1 di %2</source>
        <translation>Totale: pagina %1 di %2</translation>
    </message>
    <message>
        <source>Totale: pagina %1</source>
        <translation>Totale: pagina %1</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>restano circa %1</source>
        <translation>restano circa %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::TraceWindow</name>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
</context>
</TS>
