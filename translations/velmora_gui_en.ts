<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CatalogueWindow</name>
    <message>
        <source>Eliminare la configurazione n. %1 (senza nome cliente)?</source>
        <translation>Delete configuration no. %1 (no customer name)?</translation>
    </message>
    <message>
        <source>Eliminare la configurazione di &quot;%1&quot; (n. %2)?</source>
        <translation>Delete the configuration of &quot;%1&quot; (no. %2)?</translation>
    </message>
    <message>
        <source>Non ci sono configurazioni attive</source>
        <translation>There are no active configurations</translation>
    </message>
    <message>
        <source>Vuoi uscire da programma?</source>
        <translation>Do you want to exit the program?</translation>
    </message>
    <message>
        <source>ATTENDERE
CONFIGURAZIONE IN CORSO...</source>
        <translation>PLEASE WAIT
CONFIGURATION IN PROGRESS...</translation>
    </message>
    <message>
        <source>ATTENDERE
Eliminazione della Configurazione in corso...</source>
        <translation>PLEASE WAIT
Deleting the configuration...</translation>
    </message>
    <message>
        <source>Selezionare tipo centrale</source>
        <translation>Select the panel type</translation>
    </message>
</context>
<context>
    <name>CellRules</name>
    <message>
        <source>Attenzione modificare questo campo in modo errato,<byte value="xd"/>può causare problemi di mal funzionamento relativi al collegamento di rete<byte value="xd"/>vuoi procedere comunque ?</source>
        <translation>Warning: setting this field wrongly<byte value="xd"/>can cause network connection faults.<byte value="xd"/>Do you want to continue?</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Al massimo %1 caratteri; solo i caratteri ammessi dal campo</source>
        <translation>At most %1 characters; only the characters the field accepts</translation>
    </message>
    <message>
        <source>Carattere non ammesso in questo campo</source>
        <translation>Character not allowed in this field</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>REMOTE MANAGEMENT</source>
        <translation>REMOTE MANAGEMENT</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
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
        <translation>Page</translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation>Table</translation>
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
        <source>Valore PC</source>
        <translation>PC value</translation>
    </message>
    <message>
        <source>Valore centrale</source>
        <translation>Panel value</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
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
        <translation>change to %1</translation>
    </message>
    <message>
        <source>Nessun dato da modificare</source>
        <translation>No data to change</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>SCHEMA DI COLLEGAMENTO: %1</source>
        <translation>WIRING DIAGRAM: %1</translation>
    </message>
    <message>
        <source>ORA PC</source>
        <translation>PC TIME</translation>
    </message>
    <message>
        <source>Ora Corrente</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>PARZIALI</source>
        <translation>PARTIAL SETS</translation>
    </message>
    <message>
        <source>TASTO T%1</source>
        <translation>KEY T%1</translation>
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
        <translation>PORT</translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <source>CONNESSO</source>
        <translation>CONNECTED</translation>
    </message>
    <message>
        <source>DISCONNESSO</source>
        <translation>DISCONNECTED</translation>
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
        <translation>LABEL</translation>
    </message>
    <message>
        <source>VOCABOLI (Primi 30 Messaggi Personalizzabili)</source>
        <translation>WORDS (First 30 Customisable Messages)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::CatalogueModel</name>
    <message>
        <source>Nome Cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation>Remote management phone</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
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
        <translation>&amp;Import DB</translation>
    </message>
    <message>
        <source>&amp;Esporta DB</source>
        <translation>&amp;Export DB</translation>
    </message>
    <message>
        <source>&amp;nuova config.</source>
        <translation>&amp;New config.</translation>
    </message>
    <message>
        <source>Nome Cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Password Telegestione</source>
        <translation>Remote management password</translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation>Remote management phone</translation>
    </message>
    <message>
        <source>Indirizzo Cliente</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>NUOVO</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ATTENZIONE: %1</source>
        <translation>WARNING: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cerca (cliente, telefono, indirizzo, modello)</source>
        <translation>Search (customer, phone, address, model)</translation>
    </message>
    <message>
        <source>Configurazioni: %1</source>
        <translation>Configurations: %1</translation>
    </message>
    <message>
        <source>Storico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Sblocca</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Profilo %1: la configurazione si può solo consultare.</source>
        <translation>Profile %1: the configuration can only be viewed.</translation>
    </message>
    <message>
        <source>Portata fuori sede da %1: si modifica fuori sede e torna con &quot;Riporta in sede&quot;.</source>
        <translation>Taken off site by %1: it is edited off site and comes back with &quot;Bring back to the office&quot;.</translation>
    </message>
    <message>
        <source>Configurazione non modificabile: %1</source>
        <translation>Configuration cannot be edited: %1</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; non è bloccata.</source>
        <translation>The configuration of &quot;%1&quot; is not held.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Sbloccare la configurazione di &quot;%2&quot;? Le modifiche non salvate di %3 non potranno più essere salvate.</source>
        <translation>%1<byte value="xd"/>
Unlock the configuration of &quot;%2&quot;? The unsaved changes of %3 can no longer be saved.</translation>
    </message>
    <message>
        <source>&amp;Archivio installazioni…</source>
        <translation>&amp;Installation store…</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::HistoryWindow</name>
    <message>
        <source>Storico di &quot;%1&quot;</source>
        <translation>History of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Una versione: cosa ha cambiato (Differenze) o il ripristino; due (Ctrl+clic): le differenze tra loro.</source>
        <translation>One version: what it changed (Differences) or restoring it; two (Ctrl+click): the differences between them.</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Azione</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Differenze</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Ripristina questa versione</source>
        <translation>Restore this version</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>La versione %1 non può essere letta: %2</source>
        <translation>Version %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Differenze tra la versione %1 e la versione %2</source>
        <translation>Differences between version %1 and version %2</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::LoginDialog</name>
    <message>
        <source>Accesso all&apos;archivio installazioni</source>
        <translation>Log in to the installation store</translation>
    </message>
    <message>
        <source>Archivio: %1</source>
        <translation>Store: %1</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Accedi</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Scrivere il nome dell&apos;operatore.</source>
        <translation>Enter the operator name.</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::ModelPicker</name>
    <message>
        <source>Tipo centrale</source>
        <translation>Panel type</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Enter the operator name.</translation>
    </message>
    <message>
        <source>Scrivere la password.</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>Le due password non coincidono.</source>
        <translation>The two passwords differ.</translation>
    </message>
    <message>
        <source>Nuovo operatore</source>
        <translation>New operator</translation>
    </message>
    <message>
        <source>Password di %1</source>
        <translation>Password of %1</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Profilo</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ripeti password</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Operatori</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Aggiungi…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Rimuovi</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Cambia password…</source>
        <translation>Change password…</translation>
    </message>
    <message>
        <source>Cambia profilo…</source>
        <translation>Change profile…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Profilo di %1</source>
        <translation>Profile of %1</translation>
    </message>
    <message>
        <source>Rimuovere l&apos;operatore &quot;%1&quot;? Non potrà più accedere all&apos;archivio.</source>
        <translation>Remove the operator &quot;%1&quot;? They will no longer be able to log in to the store.</translation>
    </message>
    <message>
        <source>Password di &quot;%1&quot; cambiata.</source>
        <translation>Password of &quot;%1&quot; changed.</translation>
    </message>
    <message>
        <source>Profilo dell&apos;operatore %1:</source>
        <translation>Profile of operator %1:</translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::StoreDialog</name>
    <message>
        <source>Archivio installazioni</source>
        <translation>Installation store</translation>
    </message>
    <message>
        <source>File del catalogo del programma (.cds)</source>
        <translation>The program&apos;s catalogue file (.cds)</translation>
    </message>
    <message>
        <source>Archivio SQLite su questo PC (.sqlite)</source>
        <translation>SQLite store on this PC (.sqlite)</translation>
    </message>
    <message>
        <source>Archivio PostgreSQL dell&apos;ufficio</source>
        <translation>The office&apos;s PostgreSQL store</translation>
    </message>
    <message>
        <source>impianti.sqlite</source>
        <translation>installations.sqlite</translation>
    </message>
    <message>
        <source>Sfoglia…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>La password del server non viene salvata: il programma la chiede quando serve, oppure la legge dal file delle password di PostgreSQL (~/.pgpass o PGPASSFILE).
L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</source>
        <translation>The server&apos;s password is not stored: the program asks for it when needed, or reads it from PostgreSQL&apos;s password file (~/.pgpass or PGPASSFILE).
The chosen store is used from the next start of the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Indicare il file SQLite.</source>
        <translation>Give the SQLite file.</translation>
    </message>
    <message>
        <source>Indicare l&apos;indirizzo del server PostgreSQL.</source>
        <translation>Give the PostgreSQL server&apos;s address.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo deve iniziare con postgresql://</source>
        <translation>The address must begin with postgresql://</translation>
    </message>
    <message>
        <source>Archivio SQLite</source>
        <translation>SQLite store</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::DataSetTableModel</name>
    <message>
        <source>&apos;%1&apos; non è una scelta valida</source>
        <translation>&apos;%1&apos; is not a valid choice</translation>
    </message>
    <message>
        <source>modifica di %1</source>
        <translation>change to %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::MainWindow</name>
    <message>
        <source>Nessuna immagine della centrale per questo impianto.<byte value="xd"/>
Eseguire prima &quot;Ricevi tutto&quot;, oppure &quot;Invia tutto&quot; con &quot;Verifica trasferimenti&quot;.<byte value="xd"/>
Nulla è stato inviato.</source>
        <translation>No panel image for this installation.<byte value="xd"/>
Run &quot;Receive all&quot; first, or &quot;Send all&quot; with &quot;Verify transfers&quot;.<byte value="xd"/>
Nothing was sent.</translation>
    </message>
    <message>
        <source>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Nessuna pagina è stata scritta nella configurazione.</source>
        <translation>Transfer stopped by the user.<byte value="xd"/>
No page was written into the configuration.</translation>
    </message>
    <message>
        <source>Ripristinare l&apos;ultimo salvataggio?<byte value="xd"/>
Le modifiche non salvate andranno perse.</source>
        <translation>Revert to the last save?<byte value="xd"/>
Unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Comunicazione con la centrale in corso: configurazione non modificabile</source>
        <translation>Communicating with the panel: the configuration cannot be changed</translation>
    </message>
    <message>
        <source>La centrale non contiene quanto letto l&apos;ultima volta: eseguire prima &quot;Ricevi tutto&quot;.</source>
        <translation>The panel does not hold what was last read: run &quot;Receive all&quot; first.</translation>
    </message>
    <message>
        <source>Nessuna differenza dall&apos;immagine della centrale: nulla è stato inviato.</source>
        <translation>No difference from the panel image: nothing was sent.</translation>
    </message>
    <message>
        <source>&amp;ANAGRAFICA</source>
        <translation>&amp;INSTALLATIONS</translation>
    </message>
    <message>
        <source>Salva eventi in &amp;csv file</source>
        <translation>Save events to &amp;CSV file</translation>
    </message>
    <message>
        <source>&amp;Importa configurazione JSON...</source>
        <translation>Import &amp;JSON configuration...</translation>
    </message>
    <message>
        <source>S&amp;tampa / Esporta PDF...</source>
        <translation>&amp;Print / Export PDF...</translation>
    </message>
    <message>
        <source>Rapporto dell&apos;impianto: anteprima, stampa, PDF</source>
        <translation>Installation report: preview, print, PDF</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>&amp;Ricevi tutto</source>
        <translation>&amp;Receive all</translation>
    </message>
    <message>
        <source>Ricevi tutto</source>
        <translation>Receive all</translation>
    </message>
    <message>
        <source>&amp;Invia tutto</source>
        <translation>&amp;Send all</translation>
    </message>
    <message>
        <source>Invia tutto</source>
        <translation>Send all</translation>
    </message>
    <message>
        <source>Ricevi &amp;Pagina</source>
        <translation>Receive &amp;page</translation>
    </message>
    <message>
        <source>Ricevi Pagina</source>
        <translation>Receive page</translation>
    </message>
    <message>
        <source>Invia P&amp;agina</source>
        <translation>Send p&amp;age</translation>
    </message>
    <message>
        <source>Invia Pagina</source>
        <translation>Send page</translation>
    </message>
    <message>
        <source>Invia &amp;modifiche</source>
        <translation>Send &amp;changes</translation>
    </message>
    <message>
        <source>Invia modifiche</source>
        <translation>Send changes</translation>
    </message>
    <message>
        <source>&amp;Verifica trasferimenti</source>
        <translation>&amp;Verify transfers</translation>
    </message>
    <message>
        <source>Verifica trasferimenti</source>
        <translation>Verify transfers</translation>
    </message>
    <message>
        <source>CONNETTI TEST</source>
        <translation>CONNECT TEST</translation>
    </message>
    <message>
        <source>Aggiorna &amp;Eventi</source>
        <translation>Refresh &amp;events</translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation>Refresh events</translation>
    </message>
    <message>
        <source>Vista eventi</source>
        <translation>Event view</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Ri&amp;pristina ultimo salvataggio</source>
        <translation>Re&amp;vert to last save</translation>
    </message>
    <message>
        <source>Ripristina ultimo salvataggio</source>
        <translation>Revert to last save</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Test ricevi</source>
        <translation>Test receive</translation>
    </message>
    <message>
        <source>Test invia</source>
        <translation>Test send</translation>
    </message>
    <message>
        <source>&amp;Confronta con centrale</source>
        <translation>C&amp;ompare with panel</translation>
    </message>
    <message>
        <source>Confronta con centrale</source>
        <translation>Compare with panel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Comunicazione</source>
        <translation>&amp;Communication</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>Strumenti</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Importa configurazione JSON</source>
        <translation>Import JSON configuration</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>Ricevi Pagina %1</source>
        <translation>Receive page %1</translation>
    </message>
    <message>
        <source>%1 pagina %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>Letture discordanti della centrale: nulla è stato ricevuto.</source>
        <translation>The panel reads disagree: nothing was received.</translation>
    </message>
    <message>
        <source>Dati non validi:</source>
        <translation>Invalid data:</translation>
    </message>
    <message>
        <source>La centrale non contiene quanto inviato:</source>
        <translation>The panel does not hold what was sent:</translation>
    </message>
    <message>
        <source>Nulla è stato inviato.</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine in %2 letture.</source>
        <translation>Data verified: %1 pages in %2 reads.</translation>
    </message>
    <message>
        <source>Dati verificati: 1 pagina riletta uguale a quella inviata.</source>
        <translation>Data verified: 1 page read back identical to the one sent.</translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine rilette uguali a quelle inviate.</source>
        <translation>Data verified: %1 pages read back identical to those sent.</translation>
    </message>
    <message>
        <source>Salvato alle %1</source>
        <translation>Saved at %1</translation>
    </message>
    <message>
        <source>Impossibile leggere il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Cannot read the catalogue<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Ripristinato l&apos;ultimo salvataggio</source>
        <translation>Reverted to the last save</translation>
    </message>
    <message>
        <source>&amp;Annulla %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Ripeti %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Test program</source>
        <translation>Test program</translation>
    </message>
    <message>
        <source>Digita numero di comando</source>
        <translation>Type the command number</translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation>Save events to CSV file</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Impossibile importare<byte value="xd"/>
%1</source>
        <translation>Cannot import<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Non è un file di configurazione.</source>
        <translation>Not a configuration file.</translation>
    </message>
    <message>
        <source>La configurazione è di un altro modello di centrale.</source>
        <translation>The configuration is for another panel model.</translation>
    </message>
    <message>
        <source>Importa %1</source>
        <translation>Import %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::ReportDialog</name>
    <message>
        <source>Stampa / Esporta PDF</source>
        <translation>Print / Export PDF</translation>
    </message>
    <message>
        <source>Includi codici</source>
        <translation>Include codes</translation>
    </message>
    <message>
        <source>Registro eventi</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>To</translation>
    </message>
    <message>
        <source>&amp;Anteprima e stampa...</source>
        <translation>&amp;Preview and print...</translation>
    </message>
    <message>
        <source>&amp;Esporta PDF...</source>
        <translation>&amp;Export PDF...</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>impianto</source>
        <translation>installation</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::eventlog::EventLogView</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>TIPOLOGIA EVENTO</source>
        <translation>EVENT TYPE</translation>
    </message>
    <message>
        <source>DESCRIZIONE EVENTO</source>
        <translation>EVENT DESCRIPTION</translation>
    </message>
    <message>
        <source>OGGETTO</source>
        <translation>OBJECT</translation>
    </message>
    <message>
        <source>DATA%1ORA</source>
        <translation>DATE%1TIME</translation>
    </message>
    <message>
        <source>LETTO</source>
        <translation>READ</translation>
    </message>
    <message>
        <source>Cerca negli eventi mostrati</source>
        <translation>Search the events shown</translation>
    </message>
    <message>
        <source>CERCA:</source>
        <translation>SEARCH:</translation>
    </message>
    <message>
        <source>FILTRI</source>
        <translation>FILTERS</translation>
    </message>
    <message>
        <source>FILTRA PER...</source>
        <translation>FILTER BY...</translation>
    </message>
    <message>
        <source>CANCELLA FILTRO</source>
        <translation>CLEAR FILTER</translation>
    </message>
    <message>
        <source>Attiva/Selezione</source>
        <translation>Enable/Selection</translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation>Refresh events</translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation>Save events to CSV file</translation>
    </message>
    <message>
        <source>Disattiva/Selezione</source>
        <translation>Disable/Selection</translation>
    </message>
    <message>
        <source>1 evento</source>
        <translation>1 event</translation>
    </message>
    <message>
        <source>%1 eventi</source>
        <translation>%1 events</translation>
    </message>
    <message>
        <source>FILTRA PER... %1</source>
        <translation>FILTER BY... %1</translation>
    </message>
    <message>
        <source>FILTRO: %1</source>
        <translation>FILTER: %1</translation>
    </message>
    <message>
        <source>FileCreateError error raised, with message : %1</source>
        <translation>Cannot create the file: %1</translation>
    </message>
    <message>
        <source>csv file (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::gui::status::StatusView</name>
    <message>
        <source>SENSORI</source>
        <translation>SENSORS</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIRENS</translation>
    </message>
    <message>
        <source>TELECOMANDI</source>
        <translation>REMOTE CONTROLS</translation>
    </message>
    <message>
        <source>TASTIERE RADIO</source>
        <translation>RADIO KEYPADS</translation>
    </message>
    <message>
        <source>STATO CENTRALE</source>
        <translation>PANEL STATUS</translation>
    </message>
    <message>
        <source>INGRESSI</source>
        <translation>INPUTS</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>OUTPUTS</translation>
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
        <source>TAMPER PERIFERICA</source>
        <translation>DEVICE TAMPER</translation>
    </message>
    <message>
        <source>MANCANZA 220Vac</source>
        <translation>220Vac FAILURE</translation>
    </message>
    <message>
        <source>Operatore:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Credito:</source>
        <translation>Credit:</translation>
    </message>
    <message>
        <source>GSM Signal:</source>
        <translation>GSM signal:</translation>
    </message>
    <message>
        <source>  BATTERIA  </source>
        <translation>  BATTERY  </translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ConnectionDialog</name>
    <message>
        <source>Connessione</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation>INSTALLER CODE</translation>
    </message>
    <message>
        <source>CODICE TELEGESTIONE</source>
        <translation>REMOTE MANAGEMENT CODE</translation>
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
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>TIME OUT:  %1 ms</source>
        <translation>TIME OUT:  %1 ms</translation>
    </message>
    <message>
        <source>INTERVAL TIME:  %1 sec.</source>
        <translation>INTERVAL TIME:  %1 sec.</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::DifferenceWindow</name>
    <message>
        <source>Confronta con centrale</source>
        <translation>Compare with panel</translation>
    </message>
    <message>
        <source>&amp;Filtro:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Invia pagine selezionate</source>
        <translation>&amp;Send selected pages</translation>
    </message>
    <message>
        <source>Invia alla centrale le pagine delle righe selezionate</source>
        <translation>Send the pages of the selected rows to the panel</translation>
    </message>
    <message>
        <source>&amp;Ricevi pagine selezionate</source>
        <translation>&amp;Receive selected pages</translation>
    </message>
    <message>
        <source>Ricevi dalla centrale le pagine delle righe selezionate</source>
        <translation>Receive the pages of the selected rows from the panel</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nessuna differenza</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>1 differenza</source>
        <translation>1 difference</translation>
    </message>
    <message>
        <source>%1 differenze</source>
        <translation>%1 differences</translation>
    </message>
    <message>
        <source>%1 di 1 differenza</source>
        <translation>%1 of 1 difference</translation>
    </message>
    <message>
        <source>%1 di %2 differenze</source>
        <translation>%1 of %2 differences</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ProgressDialog</name>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sezione %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>%1: pagina %2 di %3</source>
        <translation>%1: page %2 of %3</translation>
    </message>
    <message>
        <source>Totale: pagina %1 di %2</source>
        <translation>Total: page %1 of %2</translation>
    </message>
    <message>
        <source>Totale: pagina %1</source>
        <translation>Total: page %1</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>restano circa %1</source>
        <translation>about %1 left</translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::TraceWindow</name>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
</context>
</TS>
