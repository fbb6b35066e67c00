<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Demo</name>
    <message>
        <source>Versione demo, password: %1</source>
        <translation>Versione demo, password: %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Velmora: programmazione centrali</source>
        <translation>Velmora: programmazione centrali</translation>
    </message>
    <message>
        <source>Demo mode: a temporary catalogue of every model and the simulated panel.</source>
        <translation>Modalità dimostrativa: un catalogo temporaneo di ogni modello e la centrale simulata.</translation>
    </message>
    <message>
        <source>Keep settings and working files in &lt;dir&gt;.</source>
        <translation>Impostazioni e file di lavoro nella cartella &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Render every window into PNG files in &lt;dir&gt;.</source>
        <translation>Disegna ogni finestra in file PNG nella cartella &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Leave once the password dialog is shown, printing how long it took.</source>
        <translation>Esce appena compare la richiesta della password, stampando quanto tempo è servito.</translation>
    </message>
    <message>
        <source>The language of the windows: it or en.</source>
        <translation>La lingua delle finestre: it o en.</translation>
    </message>
    <message>
        <source>velmora: cannot prepare the demo folder: %1</source>
        <translation>velmora: impossibile preparare la cartella dimostrativa: %1</translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <source>pdftoppm (poppler-utils) could not draw page %1 of the report</source>
        <translation>pdftoppm (poppler-utils) non è riuscito a disegnare la pagina %1 del rapporto</translation>
    </message>
    <message>
        <source>cannot prepare the demo folder: %1</source>
        <translation>impossibile preparare la cartella dimostrativa: %1</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...</source>
        <translation>ATTENDERE PREGO...</translation>
    </message>
    <message>
        <source>ATTENDERE
CONFIGURAZIONE IN CORSO...</source>
        <translation>ATTENDERE
CONFIGURAZIONE IN CORSO...</translation>
    </message>
    <message>
        <source>the demo session did not start</source>
        <translation>la sessione dimostrativa non è partita</translation>
    </message>
    <message>
        <source>some screenshots could not be written</source>
        <translation>alcune immagini non sono state scritte</translation>
    </message>
</context>
<context>
    <name>velmora::app::Program</name>
    <message>
        <source>CARTELLA DIMOSTRATIVA</source>
        <translation>CARTELLA DIMOSTRATIVA</translation>
    </message>
</context>
<context>
    <name>velmora::app::Workspace</name>
    <message>
        <source>Impossibile salvare il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Impossibile salvare il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>un altro programma</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>%1 (processo %2)</source>
        <translation>%1 (processo %2)</translation>
    </message>
    <message>
        <source>%1 (processo %2 su %3)</source>
        <translation>%1 (processo %2 su %3)</translation>
    </message>
    <message>
        <source>Il catalogo<byte value="xd"/>
%1<byte value="xd"/>
è già aperto da %2.<byte value="xd"/>
Chiudere l&apos;altro programma e riprovare.</source>
        <translation>Il catalogo<byte value="xd"/>
%1<byte value="xd"/>
è già aperto da %2.<byte value="xd"/>
Chiudere l&apos;altro programma e riprovare.</translation>
    </message>
    <message>
        <source>CATALOGO</source>
        <translation>CATALOGO</translation>
    </message>
    <message>
        <source>FINESTRE</source>
        <translation>FINESTRE</translation>
    </message>
    <message>
        <source>PAGINE</source>
        <translation>PAGINE</translation>
    </message>
    <message>
        <source>ANAGRAFICA</source>
        <translation>ANAGRAFICA</translation>
    </message>
    <message>
        <source>Impossibile creare il file di lavoro in %1</source>
        <translation>Impossibile creare il file di lavoro in %1</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>La lingua scelta sarà usata dal prossimo avvio del programma.</source>
        <translation>La lingua scelta sarà usata dal prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>La copia di ripristino<byte value="xd"/>
%1<byte value="xd"/>
non può essere letta: %2</source>
        <translation>La copia di ripristino<byte value="xd"/>
%1<byte value="xd"/>
non può essere letta: %2</translation>
    </message>
    <message>
        <source>Ripristina le modifiche non salvate di %1 del %2?</source>
        <translation>Ripristina le modifiche non salvate di %1 del %2?</translation>
    </message>
    <message>
        <source>Modifiche ripristinate</source>
        <translation>Modifiche ripristinate</translation>
    </message>
    <message>
        <source>Valore salvato</source>
        <translation>Valore salvato</translation>
    </message>
    <message>
        <source>Valore ripristinato</source>
        <translation>Valore ripristinato</translation>
    </message>
    <message>
        <source>&amp;Archivio installazioni…</source>
        <translation>&amp;Archivio installazioni…</translation>
    </message>
    <message>
        <source>L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</source>
        <translation>L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>L&apos;archivio installazioni<byte value="xd"/>
%1<byte value="xd"/>
non può essere aperto: %2<byte value="xd"/>
Si usa il file del catalogo.</source>
        <translation>L&apos;archivio installazioni<byte value="xd"/>
%1<byte value="xd"/>
non può essere aperto: %2<byte value="xd"/>
Si usa il file del catalogo.</translation>
    </message>
    <message>
        <source>un altro utente</source>
        <translation>un altro utente</translation>
    </message>
    <message>
        <source>(ora sconosciuta)</source>
        <translation>(ora sconosciuta)</translation>
    </message>
    <message>
        <source>Le modifiche non sono state salvate: restano nella finestra.</source>
        <translation>Le modifiche non sono state salvate: restano nella finestra.</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; è stata eliminata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Salvare le tue modifiche come nuova configurazione?</source>
        <translation>La configurazione di &quot;%1&quot; è stata eliminata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Salvare le tue modifiche come nuova configurazione?</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; è stata salvata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Le tue modifiche non sono state salvate e restano nella finestra.</source>
        <translation>La configurazione di &quot;%1&quot; è stata salvata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Le tue modifiche non sono state salvate e restano nella finestra.</translation>
    </message>
    <message>
        <source>Valore in questa finestra</source>
        <translation>Valore in questa finestra</translation>
    </message>
    <message>
        <source>Salvare le tue modifiche come nuova versione, al posto di quella salvata da %1?</source>
        <translation>Salvare le tue modifiche come nuova versione, al posto di quella salvata da %1?</translation>
    </message>
    <message>
        <source>Ricaricare la configurazione salvata da %1? Le tue modifiche andranno perse.</source>
        <translation>Ricaricare la configurazione salvata da %1? Le tue modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Ricaricata la configurazione salvata da %1.</source>
        <translation>Ricaricata la configurazione salvata da %1.</translation>
    </message>
    <message>
        <source>Modifiche in conflitto con %1</source>
        <translation>Modifiche in conflitto con %1</translation>
    </message>
    <message>
        <source>Operatore: %1 (%2)</source>
        <translation>Operatore: %1 (%2)</translation>
    </message>
    <message>
        <source>accesso annullato</source>
        <translation>accesso annullato</translation>
    </message>
    <message>
        <source>&amp;Storico…</source>
        <translation>&amp;Storico…</translation>
    </message>
    <message>
        <source>Porta &amp;fuori sede…</source>
        <translation>Porta &amp;fuori sede…</translation>
    </message>
    <message>
        <source>Porta fuori sede</source>
        <translation>Porta fuori sede</translation>
    </message>
    <message>
        <source>&amp;Riporta in sede…</source>
        <translation>&amp;Riporta in sede…</translation>
    </message>
    <message>
        <source>Riporta in sede</source>
        <translation>Riporta in sede</translation>
    </message>
    <message>
        <source>&amp;Operatori…</source>
        <translation>&amp;Operatori…</translation>
    </message>
    <message>
        <source>Il profilo %1 non può ripristinare versioni.</source>
        <translation>Il profilo %1 non può ripristinare versioni.</translation>
    </message>
    <message>
        <source>Ripristinare la versione %1 salvandola come nuova versione?</source>
        <translation>Ripristinare la versione %1 salvandola come nuova versione?</translation>
    </message>
    <message>
        <source>Le modifiche non salvate andranno perse.</source>
        <translation>Le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>Versione %1 ripristinata come versione %2</source>
        <translation>Versione %1 ripristinata come versione %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Impossibile scrivere<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La configurazione è stata portata fuori sede in<byte value="xd"/>
%1<byte value="xd"/>
Resta bloccata a tuo nome finché non viene riportata in sede.</source>
        <translation>La configurazione è stata portata fuori sede in<byte value="xd"/>
%1<byte value="xd"/>
Resta bloccata a tuo nome finché non viene riportata in sede.</translation>
    </message>
    <message>
        <source>Impossibile leggere<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Impossibile leggere<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La configurazione n. %1 non risulta portata fuori sede da %2.</source>
        <translation>La configurazione n. %1 non risulta portata fuori sede da %2.</translation>
    </message>
    <message>
        <source>La configurazione in sede è stata cambiata dopo che è stata portata fuori sede: il file non è stato riportato.<byte value="xd"/>
Le differenze tra la copia in sede e il file sono nella finestra delle differenze.</source>
        <translation>La configurazione in sede è stata cambiata dopo che è stata portata fuori sede: il file non è stato riportato.<byte value="xd"/>
Le differenze tra la copia in sede e il file sono nella finestra delle differenze.</translation>
    </message>
    <message>
        <source>Differenze tra la copia in sede e il file riportato</source>
        <translation>Differenze tra la copia in sede e il file riportato</translation>
    </message>
    <message>
        <source>Copia in sede</source>
        <translation>Copia in sede</translation>
    </message>
    <message>
        <source>File riportato</source>
        <translation>File riportato</translation>
    </message>
    <message>
        <source>La configurazione è stata riportata in sede come versione %1.</source>
        <translation>La configurazione è stata riportata in sede come versione %1.</translation>
    </message>
    <message>
        <source>Trasferimento non registrato nell&apos;archivio: %1</source>
        <translation>Trasferimento non registrato nell&apos;archivio: %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::startup::PasswordDialog</name>
    <message>
        <source>Immettere la password</source>
        <translation>Immettere la password</translation>
    </message>
    <message>
        <source>Cambia password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>La password può contenere al massimo %1 caratteri, senza simboli speciali oltre l&apos;alfabeto latino.</source>
        <translation>La password può contenere al massimo %1 caratteri, senza simboli speciali oltre l&apos;alfabeto latino.</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Digitare la nuova password</source>
        <translation>Digitare la nuova password</translation>
    </message>
</context>
<context>
    <name>velmora::gui::startup::StartupWindow</name>
    <message>
        <source>Velmora Series</source>
        <translation>Velmora Series</translation>
    </message>
    <message>
        <source>MODEL TALVI A, TALVI B, TALVI C
MODEL RUSKA A, RUSKA B, RUSKA C, RUSKA D</source>
        <translation>MODELLI TALVI A, TALVI B, TALVI C
MODELLI RUSKA A, RUSKA B, RUSKA C, RUSKA D</translation>
    </message>
    <message>
        <source>Programmazione delle centrali antintrusione</source>
        <translation>Programmazione delle centrali antintrusione</translation>
    </message>
    <message>
        <source>Velmora - tutti i diritti riservati</source>
        <translation>Velmora - tutti i diritti riservati</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...</source>
        <translation>ATTENDERE PREGO...</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...  %1</source>
        <translation>ATTENDERE PREGO...  %1</translation>
    </message>
</context>
</TS>
