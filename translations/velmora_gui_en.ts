<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CatalogueWindow</name>
    <message>
        <source>Eliminare la configurazione n. %1 (senza nome cliente)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminare la configurazione di &quot;%1&quot; (n. %2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono configurazioni attive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi uscire da programma?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENDERE
CONFIGURAZIONE IN CORSO...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENDERE
Eliminazione della Configurazione in corso...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare tipo centrale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellRules</name>
    <message>
        <source>Attenzione modificare questo campo in modo errato,<byte value="xd"/>può causare problemi di mal funzionamento relativi al collegamento di rete<byte value="xd"/>vuoi procedere comunque ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al massimo %1 caratteri; solo i caratteri ammessi dal campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carattere non ammesso in questo campo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>REMOTE MANAGEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DifferenceWindow</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(record)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>modifica di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun dato da modificare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCHEMA DI COLLEGAMENTO: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORA PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora Corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARZIALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASTO T%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AREA %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <source>CONNESSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCONNESSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewProfile</name>
    <message>
        <source>ETICHETTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOCABOLI (Primi 30 Messaggi Personalizzabili)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::CatalogueModel</name>
    <message>
        <source>Nome Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modello</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::CatalogueWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importa DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Esporta DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nuova config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Telegestione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefono Telegestione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indirizzo Cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUOVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENZIONE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::catalogue::ModelPicker</name>
    <message>
        <source>Tipo centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::DataSetTableModel</name>
    <message>
        <source>&apos;%1&apos; non è una scelta valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modifica di %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::MainWindow</name>
    <message>
        <source>Nessuna immagine della centrale per questo impianto.<byte value="xd"/>
Eseguire prima &quot;Ricevi tutto&quot;, oppure &quot;Invia tutto&quot; con &quot;Verifica trasferimenti&quot;.<byte value="xd"/>
Nulla è stato inviato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Nessuna pagina è stata scritta nella configurazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristinare l&apos;ultimo salvataggio?<byte value="xd"/>
Le modifiche non salvate andranno perse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comunicazione con la centrale in corso: configurazione non modificabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La centrale non contiene quanto letto l&apos;ultima volta: eseguire prima &quot;Ricevi tutto&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna differenza dall&apos;immagine della centrale: nulla è stato inviato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ANAGRAFICA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva eventi in &amp;csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importa configurazione JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tampa / Esporta PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapporto dell&apos;impianto: anteprima, stampa, PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ricevi tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevi tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invia tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevi &amp;Pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevi Pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia P&amp;agina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia Pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia &amp;modifiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia modifiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verifica trasferimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifica trasferimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNETTI TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna &amp;Eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ri&amp;pristina ultimo salvataggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina ultimo salvataggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ricevi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test invia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confronta con centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confronta con centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comunicazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strumenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa configurazione JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevi Pagina %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pagina %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letture discordanti della centrale: nulla è stato ricevuto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati non validi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La centrale non contiene quanto inviato:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nulla è stato inviato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine in %2 letture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati verificati: 1 pagina riletta uguale a quella inviata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati verificati: %1 pagine rilette uguali a quelle inviate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvato alle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristinato l&apos;ultimo salvataggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annulla %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ripeti %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digita numero di comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile importare<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è un file di configurazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configurazione è di un altro modello di centrale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::editor::ReportDialog</name>
    <message>
        <source>Stampa / Esporta PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includi codici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anteprima e stampa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Esporta PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impianto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::eventlog::EventLogView</name>
    <message>
        <source>N°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIPOLOGIA EVENTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIZIONE EVENTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGGETTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA%1ORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LETTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca negli eventi mostrati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CERCA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTRA PER...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCELLA FILTRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attiva/Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna Eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva eventi in csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disattiva/Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTRA PER... %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTRO: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileCreateError error raised, with message : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::status::StatusView</name>
    <message>
        <source>SENSORI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELECOMANDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASTIERE RADIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATO CENTRALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INGRESSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAMPER CENTRALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAMPER LINEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAMPER PERIFERICA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANCANZA 220Vac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operatore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credito:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM Signal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  BATTERIA  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ConnectionDialog</name>
    <message>
        <source>Connessione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODICE TECNICO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODICE TELEGESTIONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME OUT:  %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERVAL TIME:  %1 sec.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::DifferenceWindow</name>
    <message>
        <source>Confronta con centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filtro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invia pagine selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia alla centrale le pagine delle righe selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ricevi pagine selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevi dalla centrale le pagine delle righe selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna differenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 differenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 di 1 differenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 di %2 differenze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::ProgressDialog</name>
    <message>
        <source>Totale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: pagina %2 di %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totale: pagina %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totale: pagina %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restano circa %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::gui::transfer::TraceWindow</name>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
