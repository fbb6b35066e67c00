<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Demo</name>
    <message>
        <source>Versione demo, password: %1</source>
        <translation>Demo version, password: %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Velmora: programmazione centrali</source>
        <translation>Velmora: alarm panel programming</translation>
    </message>
    <message>
        <source>Demo mode: a temporary catalogue of every model and the simulated panel.</source>
        <translation>Demo mode: a temporary catalogue of every model and the simulated panel.</translation>
    </message>
    <message>
        <source>Keep settings and working files in &lt;dir&gt;.</source>
        <translation>Keep settings and working files in &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Render every window into PNG files in &lt;dir&gt;.</source>
        <translation>Render every window into PNG files in &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Leave once the password dialog is shown, printing how long it took.</source>
        <translation>Leave once the password dialog is shown, printing how long it took.</translation>
    </message>
    <message>
        <source>The language of the windows: it or en.</source>
        <translation>The language of the windows: it or en.</translation>
    </message>
    <message>
        <source>velmora: cannot prepare the demo folder: %1</source>
        <translation>velmora: cannot prepare the demo folder: %1</translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <source>pdftoppm (poppler-utils) could not draw page %1 of the report</source>
        <translation>pdftoppm (poppler-utils) could not draw page %1 of the report</translation>
    </message>
    <message>
        <source>cannot prepare the demo folder: %1</source>
        <translation>cannot prepare the demo folder: %1</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...</source>
        <translation>PLEASE WAIT...</translation>
    </message>
    <message>
        <source>ATTENDERE
CONFIGURAZIONE IN CORSO...</source>
        <translation>PLEASE WAIT
CREATING THE CONFIGURATION...</translation>
    </message>
    <message>
        <source>the demo session did not start</source>
        <translation>the demo session did not start</translation>
    </message>
    <message>
        <source>some screenshots could not be written</source>
        <translation>some screenshots could not be written</translation>
    </message>
</context>
<context>
    <name>velmora::app::Program</name>
    <message>
        <source>CARTELLA DIMOSTRATIVA</source>
        <translation>DEMO FOLDER</translation>
    </message>
</context>
<context>
    <name>velmora::app::Workspace</name>
    <message>
        <source>Impossibile salvare il catalogo<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Cannot save the catalogue<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>un altro programma</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>%1 (processo %2)</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>%1 (processo %2 su %3)</source>
        <translation>%1 (process %2 on %3)</translation>
    </message>
    <message>
        <source>Il catalogo<byte value="xd"/>
%1<byte value="xd"/>
è già aperto da %2.<byte value="xd"/>
Chiudere l&apos;altro programma e riprovare.</source>
        <translation>The catalogue<byte value="xd"/>
%1<byte value="xd"/>
is already open in %2.<byte value="xd"/>
Close the other program and try again.</translation>
    </message>
    <message>
        <source>CATALOGO</source>
        <translation>CATALOGUE</translation>
    </message>
    <message>
        <source>FINESTRE</source>
        <translation>WINDOWS</translation>
    </message>
    <message>
        <source>PAGINE</source>
        <translation>PAGES</translation>
    </message>
    <message>
        <source>ANAGRAFICA</source>
        <translation>CUSTOMERS</translation>
    </message>
    <message>
        <source>Impossibile creare il file di lavoro in %1</source>
        <translation>Cannot create the working file in %1</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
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
        <translation>The chosen language will be used from the next start of the program.</translation>
    </message>
    <message>
        <source>La copia di ripristino<byte value="xd"/>
%1<byte value="xd"/>
non può essere letta: %2</source>
        <translation>The recovery copy<byte value="xd"/>
%1<byte value="xd"/>
cannot be read: %2</translation>
    </message>
    <message>
        <source>Ripristina le modifiche non salvate di %1 del %2?</source>
        <translation>Restore the unsaved changes of %1 from %2?</translation>
    </message>
    <message>
        <source>Modifiche ripristinate</source>
        <translation>Restored changes</translation>
    </message>
    <message>
        <source>Valore salvato</source>
        <translation>Saved value</translation>
    </message>
    <message>
        <source>Valore ripristinato</source>
        <translation>Restored value</translation>
    </message>
    <message>
        <source>&amp;Archivio installazioni…</source>
        <translation>&amp;Installation store…</translation>
    </message>
    <message>
        <source>L&apos;archivio scelto sarà usato dal prossimo avvio del programma.</source>
        <translation>The chosen store is used from the next start of the program.</translation>
    </message>
    <message>
        <source>L&apos;archivio installazioni<byte value="xd"/>
%1<byte value="xd"/>
non può essere aperto: %2<byte value="xd"/>
Si usa il file del catalogo.</source>
        <translation>The installation store<byte value="xd"/>
%1<byte value="xd"/>
cannot be opened: %2<byte value="xd"/>
The catalogue file is used.</translation>
    </message>
    <message>
        <source>un altro utente</source>
        <translation>another user</translation>
    </message>
    <message>
        <source>(ora sconosciuta)</source>
        <translation>(time unknown)</translation>
    </message>
    <message>
        <source>Le modifiche non sono state salvate: restano nella finestra.</source>
        <translation>The changes were not saved: they are still in the window.</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; è stata eliminata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Salvare le tue modifiche come nuova configurazione?</source>
        <translation>The configuration of &quot;%1&quot; was deleted by %2 on %3 after you opened it.<byte value="xd"/>
Save your changes as a new configuration?</translation>
    </message>
    <message>
        <source>La configurazione di &quot;%1&quot; è stata salvata da %2 il %3 dopo che l&apos;hai aperta.<byte value="xd"/>
Le tue modifiche non sono state salvate e restano nella finestra.</source>
        <translation>The configuration of &quot;%1&quot; was saved by %2 on %3 after you opened it.<byte value="xd"/>
Your changes were not saved and are still in the window.</translation>
    </message>
    <message>
        <source>Valore in questa finestra</source>
        <translation>Value in this window</translation>
    </message>
    <message>
        <source>Salvare le tue modifiche come nuova versione, al posto di quella salvata da %1?</source>
        <translation>Save your changes as a new version, in place of the one saved by %1?</translation>
    </message>
    <message>
        <source>Ricaricare la configurazione salvata da %1? Le tue modifiche andranno perse.</source>
        <translation>Reload the configuration saved by %1? Your changes will be lost.</translation>
    </message>
    <message>
        <source>Ricaricata la configurazione salvata da %1.</source>
        <translation>Reloaded the configuration saved by %1.</translation>
    </message>
    <message>
        <source>Modifiche in conflitto con %1</source>
        <translation>Changes in conflict with %1</translation>
    </message>
    <message>
        <source>Operatore: %1 (%2)</source>
        <translation>Operator: %1 (%2)</translation>
    </message>
    <message>
        <source>accesso annullato</source>
        <translation>log-in cancelled</translation>
    </message>
    <message>
        <source>&amp;Storico…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>Porta &amp;fuori sede…</source>
        <translation>Take &amp;off site…</translation>
    </message>
    <message>
        <source>Porta fuori sede</source>
        <translation>Take off site</translation>
    </message>
    <message>
        <source>&amp;Riporta in sede…</source>
        <translation>&amp;Bring back to the office…</translation>
    </message>
    <message>
        <source>Riporta in sede</source>
        <translation>Bring back to the office</translation>
    </message>
    <message>
        <source>&amp;Operatori…</source>
        <translation>&amp;Operators…</translation>
    </message>
    <message>
        <source>Il profilo %1 non può ripristinare versioni.</source>
        <translation>The %1 profile cannot restore versions.</translation>
    </message>
    <message>
        <source>Ripristinare la versione %1 salvandola come nuova versione?</source>
        <translation>Restore version %1 by saving it as a new version?</translation>
    </message>
    <message>
        <source>Le modifiche non salvate andranno perse.</source>
        <translation>The unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Versione %1 ripristinata come versione %2</source>
        <translation>Version %1 restored as version %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Cannot write<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La configurazione è stata portata fuori sede in<byte value="xd"/>
%1<byte value="xd"/>
Resta bloccata a tuo nome finché non viene riportata in sede.</source>
        <translation>The configuration was taken off site to<byte value="xd"/>
%1<byte value="xd"/>
It stays held in your name until it is brought back to the office.</translation>
    </message>
    <message>
        <source>Impossibile leggere<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Cannot read<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La configurazione n. %1 non risulta portata fuori sede da %2.</source>
        <translation>Configuration no. %1 was not taken off site by %2.</translation>
    </message>
    <message>
        <source>La configurazione in sede è stata cambiata dopo che è stata portata fuori sede: il file non è stato riportato.<byte value="xd"/>
Le differenze tra la copia in sede e il file sono nella finestra delle differenze.</source>
        <translation>The office copy of the configuration was changed after it was taken off site: the file was not brought back.<byte value="xd"/>
The differences between the office copy and the file are in the difference window.</translation>
    </message>
    <message>
        <source>Differenze tra la copia in sede e il file riportato</source>
        <translation>Differences between the office copy and the file brought back</translation>
    </message>
    <message>
        <source>Copia in sede</source>
        <translation>Office copy</translation>
    </message>
    <message>
        <source>File riportato</source>
        <translation>File brought back</translation>
    </message>
    <message>
        <source>La configurazione è stata riportata in sede come versione %1.</source>
        <translation>The configuration was brought back to the office as version %1.</translation>
    </message>
    <message>
        <source>Trasferimento non registrato nell&apos;archivio: %1</source>
        <translation>Transfer not recorded in the store: %1</translation>
    </message>
</context>
<context>
    <name>velmora::gui::startup::PasswordDialog</name>
    <message>
        <source>Immettere la password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Cambia password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La password può contenere al massimo %1 caratteri, senza simboli speciali oltre l&apos;alfabeto latino.</source>
        <translation>The password can hold at most %1 characters, with no symbols beyond the Latin alphabet.</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Digitare la nuova password</source>
        <translation>Type the new password</translation>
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
        <translation>MODELS TALVI A, TALVI B, TALVI C
MODELS RUSKA A, RUSKA B, RUSKA C, RUSKA D</translation>
    </message>
    <message>
        <source>Programmazione delle centrali antintrusione</source>
        <translation>Intrusion alarm panel programming</translation>
    </message>
    <message>
        <source>Velmora - tutti i diritti riservati</source>
        <translation>Velmora - all rights reserved</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...</source>
        <translation>PLEASE WAIT...</translation>
    </message>
    <message>
        <source>ATTENDERE PREGO...  %1</source>
        <translation>PLEASE WAIT...  %1</translation>
    </message>
</context>
</TS>
