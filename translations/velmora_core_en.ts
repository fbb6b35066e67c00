<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CatalogueFile</name>
    <message>
        <source>%1 fields where %2 were expected</source>
        <translation>%1 fields where %2 were expected</translation>
    </message>
    <message>
        <source>field %1 is %2, expected %3</source>
        <translation>field %1 is %2, expected %3</translation>
    </message>
    <message>
        <source>field %1 has another type or size</source>
        <translation>field %1 has another type or size</translation>
    </message>
    <message>
        <source>%1: a row has %2 values</source>
        <translation>%1: a row has %2 values</translation>
    </message>
    <message>
        <source>%1.%2 holds no rows</source>
        <translation>%1.%2 holds no rows</translation>
    </message>
    <message>
        <source>%1.%2 holds a value of another type</source>
        <translation>%1.%2 holds a value of another type</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>the file could not be written (%1)</translation>
    </message>
    <message>
        <source>a value of %1 is too long</source>
        <translation>a value of %1 is too long</translation>
    </message>
    <message>
        <source>%1 has too many fields</source>
        <translation>%1 has too many fields</translation>
    </message>
    <message>
        <source>%1 rows announced in %2, the file is too short for them</source>
        <translation>%1 rows announced in %2, the file is too short for them</translation>
    </message>
    <message>
        <source>the catalogue is too large to open: %1 rows</source>
        <translation>the catalogue is too large to open: %1 rows</translation>
    </message>
    <message>
        <source>the rows of %1 are not in the file</source>
        <translation>the rows of %1 are not in the file</translation>
    </message>
    <message>
        <source>%1 (at byte %2)</source>
        <translation>%1 (at byte %2)</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>the file could not be read (%1)</translation>
    </message>
    <message>
        <source>unexpected size of %1</source>
        <translation>unexpected size of %1</translation>
    </message>
    <message>
        <source>the value of %1 is not in the file</source>
        <translation>the value of %1 is not in the file</translation>
    </message>
    <message>
        <source>odd byte count in %1</source>
        <translation>odd byte count in %1</translation>
    </message>
    <message>
        <source>%1 bytes follow the last row</source>
        <translation>%1 bytes follow the last row</translation>
    </message>
    <message>
        <source>%1: not a plain file (a pipe, a device or a folder)</source>
        <translation>%1: not a plain file (a pipe, a device or a folder)</translation>
    </message>
    <message>
        <source>%1: the file could not be written (%2)</source>
        <translation>%1: the file could not be written (%2)</translation>
    </message>
    <message>
        <source>the catalogue is too large to save: it could not be opened again (%1 installations; delete rows or installations)</source>
        <translation>the catalogue is too large to save: it could not be opened again (%1 installations; delete rows or installations)</translation>
    </message>
</context>
<context>
    <name>CatalogueLock</name>
    <message>
        <source>cannot lock the catalogue: %1 is an empty directory that cannot be removed (%2)</source>
        <translation>cannot lock the catalogue: %1 is an empty directory that cannot be removed (%2)</translation>
    </message>
    <message>
        <source>cannot lock the catalogue: %1 is a directory, not a lock file; move it away</source>
        <translation>cannot lock the catalogue: %1 is a directory, not a lock file; move it away</translation>
    </message>
    <message>
        <source>cannot lock the catalogue: %1 is not a lock file; move it away</source>
        <translation>cannot lock the catalogue: %1 is not a lock file; move it away</translation>
    </message>
    <message>
        <source>cannot take over the abandoned lock file %1: %2</source>
        <translation>cannot take over the abandoned lock file %1: %2</translation>
    </message>
    <message>
        <source>removed the empty directory %1 that stood where the lock file goes</source>
        <translation>removed the empty directory %1 that stood where the lock file goes</translation>
    </message>
    <message>
        <source>Rimossa la cartella vuota %1, che occupava il posto del file di blocco.</source>
        <translation>Removed the empty directory %1 that stood where the lock file goes.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>un altro programma</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>left by %1 before the computer restarted</source>
        <translation>left by %1 before the computer restarted</translation>
    </message>
    <message>
        <source>lasciato da %1 prima del riavvio del computer</source>
        <translation>left by %1 before the computer restarted</translation>
    </message>
    <message>
        <source>left by %1, whose process number now belongs to another program</source>
        <translation>left by %1, whose process number now belongs to another program</translation>
    </message>
    <message>
        <source>lasciato da %1, il cui numero di processo appartiene ora a un altro programma</source>
        <translation>left by %1, whose process number now belongs to another program</translation>
    </message>
    <message>
        <source>left by %1, which is no longer running</source>
        <translation>left by %1, which is no longer running</translation>
    </message>
    <message>
        <source>lasciato da %1, che non è più in esecuzione</source>
        <translation>left by %1, which is no longer running</translation>
    </message>
    <message>
        <source>%1, last written %2 ago</source>
        <translation>%1, last written %2 ago</translation>
    </message>
    <message>
        <source>vuoto</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>illeggibile</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>senza numero di processo</source>
        <translation>no process number in it</translation>
    </message>
    <message>
        <source>%1, scritto %2 fa</source>
        <translation>%1, last written %2 ago</translation>
    </message>
    <message>
        <source>took over the lock file %1: %2</source>
        <translation>took over the lock file %1: %2</translation>
    </message>
    <message>
        <source>Ripreso il file di blocco abbandonato %1: %2.</source>
        <translation>Took over the abandoned lock file %1: %2.</translation>
    </message>
    <message>
        <source>catalogue in use by %1 (pid %2)</source>
        <translation>catalogue in use by %1 (pid %2)</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> on %1</translation>
    </message>
    <message>
        <source>catalogue in use by another program (lock file %1: %2, last written %3 ago)</source>
        <translation>catalogue in use by another program (lock file %1: %2, last written %3 ago)</translation>
    </message>
    <message>
        <source>changing</source>
        <translation>changing</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: permission denied</source>
        <translation>cannot create the lock file %1: permission denied</translation>
    </message>
    <message>
        <source>cannot create the lock file %1</source>
        <translation>cannot create the lock file %1</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>unreadable (%1)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>no process number in it</source>
        <translation>no process number in it</translation>
    </message>
</context>
<context>
    <name>CatalogueMessages</name>
    <message>
        <source>the working catalogue named in %1 cannot be read; nothing was changed (move it away to start a new one)</source>
        <translation>the working catalogue named in %1 cannot be read; nothing was changed (move it away to start a new one)</translation>
    </message>
    <message>
        <source>The file is already in the directory </source>
        <translation>The file is already in the directory </translation>
    </message>
    <message>
        <source> Will not be moved </source>
        <translation> and will not be moved </translation>
    </message>
    <message>
        <source>Error could not copy the file to the directory </source>
        <translation>Error: could not copy the file to the directory </translation>
    </message>
    <message>
        <source>Incompatible database... delete or rename prevision file *.cds</source>
        <translation>Incompatible database... delete or rename the previous *.cds file</translation>
    </message>
    <message>
        <source>Il catalogo non corrisponde alle tabelle presenti</source>
        <translation>The catalogue does not match the tables present</translation>
    </message>
</context>
<context>
    <name>CatalogueStore</name>
    <message>
        <source>Conflitto: l&apos;installazione %1 è stata eliminata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</source>
        <translation>Conflict: installation %1 was deleted by %2 on %3 after it was opened; the changes were not saved and stay open.</translation>
    </message>
    <message>
        <source>Conflitto: l&apos;installazione %1 è stata salvata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</source>
        <translation>Conflict: installation %1 was saved by %2 on %3 after it was opened; the changes were not saved and stay open.</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è raggiungibile: %2. Le modifiche non sono state salvate e restano aperte.</source>
        <translation>The store %1 cannot be reached: %2. The changes were not saved and stay open.</translation>
    </message>
    <message>
        <source>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: %3</source>
        <translation>Installation %1 of the store %2 cannot be read: %3</translation>
    </message>
    <message>
        <source>L&apos;installazione non può essere scritta: %1</source>
        <translation>The installation cannot be written: %1</translation>
    </message>
    <message>
        <source>Indirizzo dell&apos;archivio non valido (%1): %2</source>
        <translation>Invalid store address (%1): %2</translation>
    </message>
    <message>
        <source>manca il nome del database</source>
        <translation>the database name is missing</translation>
    </message>
    <message>
        <source>Il catalogo %1 non è aperto</source>
        <translation>The catalogue %1 is not open</translation>
    </message>
    <message>
        <source>Il catalogo %1 non esiste</source>
        <translation>The catalogue %1 does not exist</translation>
    </message>
    <message>
        <source>Il catalogo %1 non può essere creato: %2</source>
        <translation>The catalogue %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Il catalogo %1 non è leggibile: %2</source>
        <translation>The catalogue %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Nessuna installazione con chiave %1 in %2</source>
        <translation>No installation with key %1 in %2</translation>
    </message>
    <message>
        <source>il file non c&apos;è più</source>
        <translation>the file is no longer there</translation>
    </message>
    <message>
        <source>Il driver %1 di Qt SQL non è installato: l&apos;archivio %2 non può essere aperto</source>
        <translation>The Qt SQL driver %1 is not installed: the store %2 cannot be opened</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è raggiungibile: %2</source>
        <translation>The store %1 cannot be reached: %2</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è aperto</source>
        <translation>The store %1 is not open</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non esiste</source>
        <translation>The store %1 does not exist</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è stato scritto da una versione più recente del programma (schema %2, questa versione legge fino allo schema %3)</source>
        <translation>The store %1 was written by a newer version of the program (schema %2; this version reads up to schema %3)</translation>
    </message>
    <message>
        <source>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: dati compressi non validi</source>
        <translation>Installation %1 of the store %2 cannot be read: invalid compressed data</translation>
    </message>
    <message>
        <source>Il catalogo %1 è in uso da %2%3</source>
        <translation>The catalogue %1 is in use by %2%3</translation>
    </message>
    <message>
        <source> dal %1</source>
        <translation> since %1</translation>
    </message>
    <message>
        <source>L&apos;installazione con chiave %1 non ha una versione %2</source>
        <translation>The installation with key %1 has no version %2</translation>
    </message>
    <message>
        <source>La versione %1 dell&apos;installazione non è leggibile</source>
        <translation>Version %1 of the installation cannot be read</translation>
    </message>
    <message>
        <source>L&apos;installazione con chiave %1 non è in uso fuori sede dall&apos;operatore %2</source>
        <translation>The installation with key %1 is not taken out of the office by operator %2</translation>
    </message>
    <message>
        <source> Le modifiche non sono state salvate e restano aperte.</source>
        <translation> The changes were not saved and stay open.</translation>
    </message>
    <message>
        <source>Operazione non consentita all&apos;operatore %1 (profilo %2): %3.%4</source>
        <translation>Operation not allowed to operator %1 (profile %2): %3.%4</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 deve essere creato o aggiornato dall&apos;amministratore del database dell&apos;ufficio (un utente che può creare ruoli); l&apos;utente %2 non può farlo</source>
        <translation>The store %1 must be created or upgraded by the office&apos;s database administrator (a user who may create roles); user %2 may not do it</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non accetta l&apos;operatore %2: nome o password non validi</source>
        <translation>The store %1 does not accept operator %2: wrong name or password</translation>
    </message>
</context>
<context>
    <name>CheckedTransfer</name>
    <message>
        <source>%1 page %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>no image of the panel is known: receive everything or send everything verified first; nothing sent</source>
        <translation>no image of the panel is known: receive everything or send everything verified first; nothing sent</translation>
    </message>
    <message>
        <source>checking %1 pages against the panel&apos;s image</source>
        <translation>checking %1 pages against the panel&apos;s image</translation>
    </message>
    <message>
        <source>pages that changed (command:page): </source>
        <translation>pages that changed (command:page): </translation>
    </message>
    <message>
        <source>no two reads of these pages agreed: %1; nothing sent</source>
        <translation>no two reads of these pages agreed: %1; nothing sent</translation>
    </message>
    <message>
        <source>the panel holds otherwise than its image: </source>
        <translation>the panel holds otherwise than its image: </translation>
    </message>
    <message>
        <source>the panel does not hold what was last read from it; receive first; nothing sent</source>
        <translation>the panel does not hold what was last read from it; receive first; nothing sent</translation>
    </message>
    <message>
        <source>not verified: the send did not end well</source>
        <translation>not verified: the send did not end well</translation>
    </message>
    <message>
        <source>no two reads of these pages agreed: %1; nothing taken into the installation</source>
        <translation>no two reads of these pages agreed: %1; nothing taken into the installation</translation>
    </message>
    <message>
        <source>verify: reading %1 pages again</source>
        <translation>verify: reading %1 pages again</translation>
    </message>
    <message>
        <source>, %1 of them because their reads differ</source>
        <translation>, %1 of them because their reads differ</translation>
    </message>
    <message>
        <source>the pages of %1 could not be decoded</source>
        <translation>the pages of %1 could not be decoded</translation>
    </message>
    <message>
        <source>verified: %1 pages in %2 reads</source>
        <translation>verified: %1 pages in %2 reads</translation>
    </message>
    <message>
        <source>not verified, a send does not write them: </source>
        <translation>not verified, a send does not write them: </translation>
    </message>
    <message>
        <source>verified: %1 pages read back as sent</source>
        <translation>verified: %1 pages read back as sent</translation>
    </message>
    <message>
        <source>differs after the send: %1 page %2, %3 %4</source>
        <translation>differs after the send: %1 page %2, %3 %4</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>  %1: %2 %3 %4: sent &quot;%5&quot;, the panel holds &quot;%6&quot;</source>
        <translation>  %1: %2 %3 %4: sent &quot;%5&quot;, the panel holds &quot;%6&quot;</translation>
    </message>
    <message>
        <source>the panel does not hold what was sent</source>
        <translation>the panel does not hold what was sent</translation>
    </message>
</context>
<context>
    <name>CloudLink</name>
    <message>
        <source>no closing ] in &quot;%1&quot;</source>
        <translation>no closing ] in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not HOST[:PORT]</source>
        <translation>&quot;%1&quot; is not HOST[:PORT]</translation>
    </message>
    <message>
        <source>no host in &quot;%1&quot;</source>
        <translation>no host in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>port &quot;%1&quot; is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>Inserire i dati relativi alla centrale</source>
        <translation>Enter the panel&apos;s details</translation>
    </message>
    <message>
        <source>disconnected !!!!</source>
        <translation>disconnected!</translation>
    </message>
    <message>
        <source>Cannot read the certificate authority file %1</source>
        <translation>Cannot read the certificate authority file %1</translation>
    </message>
    <message>
        <source>TLS is not available on this machine</source>
        <translation>TLS is not available on this machine</translation>
    </message>
    <message>
        <source>no answer from %1:%2 in time</source>
        <translation>no answer from %1:%2 in time</translation>
    </message>
    <message>
        <source>connection closed by the relay</source>
        <translation>connection closed by the relay</translation>
    </message>
    <message>
        <source>The relay&apos;s certificate was refused: </source>
        <translation>The relay&apos;s certificate was refused: </translation>
    </message>
    <message>
        <source>handshake refused: </source>
        <translation>handshake refused: </translation>
    </message>
    <message>
        <source>the relay closed the connection</source>
        <translation>the relay closed the connection</translation>
    </message>
    <message>
        <source>WebSocket protocol error: </source>
        <translation>WebSocket protocol error: </translation>
    </message>
    <message>
        <source>no match handshake...La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</source>
        <translation>handshake failed...The panel does not answer!<byte value="xd"/>
Try again...<byte value="xd"/>
if the problem persists check that the panel is connected to the network<byte value="xd"/>
Check that you are connected to the cloud</translation>
    </message>
    <message>
        <source>System offline</source>
        <translation>System offline</translation>
    </message>
    <message>
        <source>Connection time out to cloud expired...!!
<byte value="xd"/>Please reconnect to the cloud before you update the data</source>
        <translation>Connection to the cloud timed out!
<byte value="xd"/>Please reconnect to the cloud before you update the data</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: Field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <source>%1: no parent row to add a row to</source>
        <translation>%1: no parent row to add a row to</translation>
    </message>
    <message>
        <source>%1: Cannot perform this operation on an empty dataset</source>
        <translation>%1: Cannot perform this operation on an empty dataset</translation>
    </message>
    <message>
        <source>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</translation>
    </message>
    <message>
        <source>%1 is not a valid value for field &apos;%2&apos;</source>
        <translation>%1 is not a valid value for field &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 value for field &apos;%3&apos;</source>
        <translation>&apos;%1&apos; is not a valid %2 value for field &apos;%3&apos;</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>integer</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>boolean</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>date and time</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; is a nested table</source>
        <translation>Field &apos;%1&apos; is a nested table</translation>
    </message>
    <message>
        <source>%1: no field %2</source>
        <translation>%1: no field %2</translation>
    </message>
    <message>
        <source>%1: no row to write to</source>
        <translation>%1: no row to write to</translation>
    </message>
    <message>
        <source>%1: cannot order by nested table %2</source>
        <translation>%1: cannot order by nested table %2</translation>
    </message>
    <message>
        <source>%1: Index &apos;%2&apos; not found</source>
        <translation>%1: Index &apos;%2&apos; not found</translation>
    </message>
    <message>
        <source>No panel model %1</source>
        <translation>No panel model %1</translation>
    </message>
</context>
<context>
    <name>EventText</name>
    <message>
        <source>Inserimento</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Disinserimento</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Guasto Batteria</source>
        <translation>Battery Fault</translation>
    </message>
    <message>
        <source>Guasto Mancanza 230V</source>
        <translation>230V Mains Failure</translation>
    </message>
    <message>
        <source>Ripristino 230V</source>
        <translation>230V Restored</translation>
    </message>
    <message>
        <source>Guasto GSM</source>
        <translation>GSM Fault</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Accesso</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Allarme Panico</source>
        <translation>Panic Alarm</translation>
    </message>
    <message>
        <source>Reset Chiamate</source>
        <translation>Call Reset</translation>
    </message>
    <message>
        <source>Operazione Con Telecomando</source>
        <translation>Remote Control Operation</translation>
    </message>
    <message>
        <source>Tamper Centrale</source>
        <translation>Panel Tamper</translation>
    </message>
    <message>
        <source>Allarme Rapina</source>
        <translation>Hold-up Alarm</translation>
    </message>
    <message>
        <source>Manomissione Tastiera</source>
        <translation>Keypad Tamper</translation>
    </message>
    <message>
        <source>Guasto Espans.Ingressi</source>
        <translation>Input Exp. Fault</translation>
    </message>
    <message>
        <source>Cortocircuito</source>
        <translation>Short Circuit</translation>
    </message>
    <message>
        <source>Tagliocavi</source>
        <translation>Cable Cut</translation>
    </message>
    <message>
        <source>Guasto Inseritore</source>
        <translation>Key Reader Fault</translation>
    </message>
    <message>
        <source>Allarme Test</source>
        <translation>Test Alarm</translation>
    </message>
    <message>
        <source>Programmazione Chiave Per</source>
        <translation>Key Programmed For</translation>
    </message>
    <message>
        <source>Cancellazione Chiavi Per</source>
        <translation>Keys Deleted For</translation>
    </message>
    <message>
        <source>Tamper Di Linea</source>
        <translation>Line Tamper</translation>
    </message>
    <message>
        <source>Esclusione per avaria</source>
        <translation>Bypass for Fault</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Tastiera</source>
        <translation>Keypad Tamper Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Inseritore</source>
        <translation>Key Reader Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Ingressi</source>
        <translation>Input Expansion Fault Bypass</translation>
    </message>
    <message>
        <source>Accesso Via DTMF</source>
        <translation>Access via DTMF</translation>
    </message>
    <message>
        <source>Accesso Via SMS</source>
        <translation>Access via SMS</translation>
    </message>
    <message>
        <source>Accesso Da Inseritore</source>
        <translation>Access from Key Reader</translation>
    </message>
    <message>
        <source>Guasto Espans.Uscite</source>
        <translation>Output Exp. Fault</translation>
    </message>
    <message>
        <source>Manomissione Espans.Radio</source>
        <translation>Radio Exp. Tamper</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Uscite</source>
        <translation>Output Expansion Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Espansione Radio</source>
        <translation>Radio Expansion Tamper Bypass</translation>
    </message>
    <message>
        <source>Esclusione</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Inserimento Forzato</source>
        <translation>Forced Arming</translation>
    </message>
    <message>
        <source>Accesso Tecnico Da PC</source>
        <translation>Technician Access from PC</translation>
    </message>
    <message>
        <source>Accesso Da PC</source>
        <translation>Access from PC</translation>
    </message>
    <message>
        <source>Blocco per Codici non Validi</source>
        <translation>Lockout for Invalid Codes</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Mancanza Rete</source>
        <translation>Forced Arming with Mains Failure</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Batteria Bassa</source>
        <translation>Forced Arming with Low Battery</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Centrale</source>
        <translation>Forced Arming with Panel Tamper</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Di Linea</source>
        <translation>Forced Arming with Line Tamper</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Periferiche</source>
        <translation>Forced Arming with Peripheral Tamper</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con  Mancanza GSM</source>
        <translation>Forced Arming with GSM Failure</translation>
    </message>
    <message>
        <source>Disturbo Radio Espansione</source>
        <translation>Expansion Radio Interference</translation>
    </message>
    <message>
        <source>Saturazione Radio Espansione</source>
        <translation>Expansion Radio Jamming</translation>
    </message>
    <message>
        <source>Batteria Radio bassa</source>
        <translation>Radio Battery Low</translation>
    </message>
    <message>
        <source>Mancata supervisione Radio</source>
        <translation>Radio Supervision Lost</translation>
    </message>
    <message>
        <source>Tamper Dispositivo Radio</source>
        <translation>Radio Device Tamper</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Dispositivo Radio</source>
        <translation>Radio Device Tamper Bypass</translation>
    </message>
    <message>
        <source>Timer Automatico</source>
        <translation>Automatic Timer</translation>
    </message>
    <message>
        <source>Attivazione Remota</source>
        <translation>Remote Activation</translation>
    </message>
    <message>
        <source>Disattivazione Remota</source>
        <translation>Remote Deactivation</translation>
    </message>
    <message>
        <source>Blocco Codice Per</source>
        <translation>Code Locked For</translation>
    </message>
    <message>
        <source>Sblocco Codice Per</source>
        <translation>Code Unlocked For</translation>
    </message>
    <message>
        <source>Tentato Accesso Con Codice Bloccato</source>
        <translation>Access Attempt with Locked Code</translation>
    </message>
    <message>
        <source>Inserimento rapido</source>
        <translation>Quick Arming</translation>
    </message>
    <message>
        <source>Chiamata Vocale Fallita</source>
        <translation>Voice Call Failed</translation>
    </message>
    <message>
        <source>Chiamata ContactID Fallita</source>
        <translation>Contact ID Call Failed</translation>
    </message>
    <message>
        <source>Panico Antiaggressione</source>
        <translation>Duress Panic</translation>
    </message>
    <message>
        <source>Apertura ingreso tecnologico</source>
        <translation>Technical Input Opened</translation>
    </message>
    <message>
        <source>Attivazione Sirena</source>
        <translation>Siren Activated</translation>
    </message>
    <message>
        <source>Tacitazione Sirena</source>
        <translation>Siren Silenced</translation>
    </message>
    <message>
        <source>Esclusione Sirena Per Superamento Cicli</source>
        <translation>Siren Bypassed after Max Cycles</translation>
    </message>
    <message>
        <source>Restart Centrale</source>
        <translation>Panel Restart</translation>
    </message>
    <message>
        <source>Reset Codici Utente</source>
        <translation>User Codes Reset</translation>
    </message>
    <message>
        <source>Reset Configurazione</source>
        <translation>Configuration Reset</translation>
    </message>
    <message>
        <source>Reset Memoria Eventi</source>
        <translation>Event Log Reset</translation>
    </message>
    <message>
        <source>Mancanza Linea Telefonica</source>
        <translation>Phone Line Failure</translation>
    </message>
    <message>
        <source>Ripristino Linea Telefonica</source>
        <translation>Phone Line Restored</translation>
    </message>
    <message>
        <source>Guasto Linea Telefonica</source>
        <translation>Phone Line Fault</translation>
    </message>
    <message>
        <source>Forzato inserimento in assenza PSTN</source>
        <translation>Forced Arming without PSTN</translation>
    </message>
    <message>
        <source>Mascheramento</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Guasto Tastiera</source>
        <translation>Keypad Fault</translation>
    </message>
    <message>
        <source>Guasto Espansione Radio</source>
        <translation>Radio Expansion Fault</translation>
    </message>
    <message>
        <source>Guasto</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Guasto Interconnessione</source>
        <translation>Forced Arming with Interconnection Fault</translation>
    </message>
    <message>
        <source>Codice Non Valido Tastiera</source>
        <translation>Invalid Code at Keypad</translation>
    </message>
    <message>
        <source>Chiave Non Valida Su Inseritore</source>
        <translation>Invalid Key at Key Reader</translation>
    </message>
    <message>
        <source>Fallito Inserimento</source>
        <translation>Arming Failed</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto 220V</source>
        <translation>Arming Failed: 220V Fault</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Batteria</source>
        <translation>Arming Failed: Battery Fault</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Sistema</source>
        <translation>Arming Failed: System Tamper</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Linea</source>
        <translation>Arming Failed: Line Tamper</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Periferica</source>
        <translation>Arming Failed: Peripheral Tamper</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Gsm</source>
        <translation>Arming Failed: GSM Fault</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Pstn</source>
        <translation>Arming Failed: PSTN Fault</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Connessione</source>
        <translation>Arming Failed: Connection Fault</translation>
    </message>
    <message>
        <source>Fallito Inserimento Zona Non Pronta</source>
        <translation>Arming Failed: Input Not Ready</translation>
    </message>
    <message>
        <source>Inserimento Concluso</source>
        <translation>Arming Completed</translation>
    </message>
    <message>
        <source>Reinclusione</source>
        <translation>Bypass Removed</translation>
    </message>
    <message>
        <source>Esclusione Tamper Centrale</source>
        <translation>Panel Tamper Bypass</translation>
    </message>
    <message>
        <source>Esclusione Tamper AP</source>
        <translation>AP Tamper Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Tastiera</source>
        <translation>Keypad Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Radio</source>
        <translation>Radio Expansion Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Batteria</source>
        <translation>Battery Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Mancanza 230V</source>
        <translation>230V Mains Failure Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto Linea Telefonica</source>
        <translation>Phone Line Fault Bypass</translation>
    </message>
    <message>
        <source>Esclusione Guasto GSM</source>
        <translation>GSM Fault Bypass</translation>
    </message>
    <message>
        <source>Accesso Da Internet</source>
        <translation>Access from Internet</translation>
    </message>
    <message>
        <source>Assenza Comunicazione Espansione IP</source>
        <translation>No Communication with IP Expansion</translation>
    </message>
    <message>
        <source>Manomissione espansione uscite</source>
        <translation>Output expansion tamper</translation>
    </message>
    <message>
        <source>Esclusione manomissione espansione uscite</source>
        <translation>Output expansion tamper bypass</translation>
    </message>
    <message>
        <source>Manomissione espansione ingressi</source>
        <translation>Input expansion tamper</translation>
    </message>
    <message>
        <source>Esclusione manomissione espansione ingressi</source>
        <translation>Input expansion tamper bypass</translation>
    </message>
    <message>
        <source>Attivazione Rapida</source>
        <translation>Quick Activation</translation>
    </message>
    <message>
        <source>Disattivazione Rapida</source>
        <translation>Quick Deactivation</translation>
    </message>
    <message>
        <source>Fallita Chiamata Backup Al Telefono Num.</source>
        <translation>Backup Call Failed to Phone No.</translation>
    </message>
    <message>
        <source>Accesso Tecnico Da Internet</source>
        <translation>Technician Access from Internet</translation>
    </message>
    <message>
        <source>Guasto Data Network SIM</source>
        <translation>SIM Data Network Fault</translation>
    </message>
    <message>
        <source>Esclusione guasto Data Network SIM</source>
        <translation>SIM Data Network fault bypass</translation>
    </message>
    <message>
        <source>Fallito CONTACT ID Indirizzo IP:</source>
        <translation>CONTACT ID Failed, IP Address:</translation>
    </message>
    <message>
        <source>Cavo di rete LAN Scollegato:</source>
        <translation>LAN Cable Disconnected:</translation>
    </message>
    <message>
        <source>Ripristino cavo di rete LAN:</source>
        <translation>LAN Cable Restored:</translation>
    </message>
    <message>
        <source>Fallito inserimento per inattività radio:</source>
        <translation>Arming failed, radio inactivity:</translation>
    </message>
    <message>
        <source>Inserimento forzato inattività radio:</source>
        <translation>Forced arming, radio inactivity:</translation>
    </message>
    <message>
        <source>Fallito inserimento per mancato risveglio Radio</source>
        <translation>Arming failed, Radio did not wake up</translation>
    </message>
    <message>
        <source>Isolamento:</source>
        <translation>Isolation:</translation>
    </message>
    <message>
        <source>Aggiunto codice utente</source>
        <translation>User code added</translation>
    </message>
    <message>
        <source>Rimosso codice utente:</source>
        <translation>User code removed:</translation>
    </message>
    <message>
        <source>Modificato codice utente:</source>
        <translation>User code changed:</translation>
    </message>
    <message>
        <source>Saturazione Radio Locale:</source>
        <translation>Local Radio Jamming:</translation>
    </message>
    <message>
        <source>Manipolazione inseritore:</source>
        <translation>Key reader tampering:</translation>
    </message>
    <message>
        <source>Esclusione Guasto Manipolazione inseritore:</source>
        <translation>Key reader tampering bypass:</translation>
    </message>
    <message>
        <source>INSERIMENTO / DISINSERIMENTO</source>
        <translation>ARMING / DISARMING</translation>
    </message>
    <message>
        <source>ALLARMI</source>
        <translation>ALARMS</translation>
    </message>
    <message>
        <source>ANOMALIE</source>
        <translation>FAULTS</translation>
    </message>
    <message>
        <source>IDENTIFICAZIONE</source>
        <translation>IDENTIFICATION</translation>
    </message>
    <message>
        <source>CATEGORIA SCONOSCIUTA</source>
        <translation>UNKNOWN CATEGORY</translation>
    </message>
    <message>
        <source>----------- FINE EVENTI ----------</source>
        <translation>----------- END OF EVENTS ----------</translation>
    </message>
    <message>
        <source>NON LETTO</source>
        <translation>NOT READ</translation>
    </message>
</context>
<context>
    <name>FilterErrors</name>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>unexpected &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Filter expression &quot;%1&quot; cannot be used: %2</source>
        <translation>Filter expression &quot;%1&quot; cannot be used: %2</translation>
    </message>
    <message>
        <source>too deeply nested</source>
        <translation>too deeply nested</translation>
    </message>
    <message>
        <source>missing &quot;)&quot;</source>
        <translation>missing &quot;)&quot;</translation>
    </message>
    <message>
        <source>a comparison needs a field</source>
        <translation>a comparison needs a field</translation>
    </message>
    <message>
        <source>expected a comparison at &quot;%1&quot;</source>
        <translation>expected a comparison at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the expression ends too early</source>
        <translation>the expression ends too early</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>a quoted text is not closed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>missing &quot;]&quot;</source>
        <translation>missing &quot;]&quot;</translation>
    </message>
    <message>
        <source>%1 is a nested table</source>
        <translation>%1 is a nested table</translation>
    </message>
    <message>
        <source>no field named &quot;%1&quot;</source>
        <translation>no field named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>&quot;%1&quot; is not True or False</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>&quot;%1&quot; is not a date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>&quot;%1&quot; is not a time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time</source>
        <translation>&quot;%1&quot; is not a date and time</translation>
    </message>
</context>
<context>
    <name>ImageStore</name>
    <message>
        <source>not a panel image file</source>
        <translation>not a panel image file</translation>
    </message>
    <message>
        <source>panel image file of an unknown version</source>
        <translation>panel image file of an unknown version</translation>
    </message>
    <message>
        <source>panel image file cut short</source>
        <translation>panel image file cut short</translation>
    </message>
    <message>
        <source>panel image file with a bad installation number</source>
        <translation>panel image file with a bad installation number</translation>
    </message>
    <message>
        <source>panel image file with a page the panel does not have (command %1, page %2)</source>
        <translation>panel image file with a page the panel does not have (command %1, page %2)</translation>
    </message>
    <message>
        <source>panel image file with a page twice</source>
        <translation>panel image file with a page twice</translation>
    </message>
    <message>
        <source>panel image file with trailing bytes</source>
        <translation>panel image file with trailing bytes</translation>
    </message>
    <message>
        <source>%1: the panel image could not be written (%2)</source>
        <translation>%1: the panel image could not be written (%2)</translation>
    </message>
</context>
<context>
    <name>JsonImport</name>
    <message>
        <source>unknown field</source>
        <translation>unknown field</translation>
    </message>
    <message>
        <source>expected an array of rows</source>
        <translation>expected an array of rows</translation>
    </message>
    <message>
        <source>%1 rows, more than the panel model allows (%2)</source>
        <translation>%1 rows, more than the panel model allows (%2)</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <source>a row without _ID</source>
        <translation>a row without _ID</translation>
    </message>
    <message>
        <source>%1 appears twice in this table</source>
        <translation>%1 appears twice in this table</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 is outside %2..%3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>text longer than %1 characters</source>
        <translation>text longer than %1 characters</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in this field</source>
        <translation>the character U+%1 cannot be stored in this field</translation>
    </message>
    <message>
        <source>a date YYYY-MM-DD</source>
        <translation>a date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a time HH:MM:SS</source>
        <translation>a time HH:MM:SS</translation>
    </message>
    <message>
        <source>a date-time YYYY-MM-DDTHH:MM:SS</source>
        <translation>a date-time YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>a value</translation>
    </message>
    <message>
        <source>: the key appears twice in one object</source>
        <translation>: the key appears twice in one object</translation>
    </message>
    <message>
        <source>%1: %2 rows where the panel model has %3 (give --partial to take the rest from a new installation)</source>
        <translation>%1: %2 rows where the panel model has %3 (give --partial to take the rest from a new installation)</translation>
    </message>
    <message>
        <source>%1: no row with _ID %2, which the panel model has</source>
        <translation>%1: no row with _ID %2, which the panel model has</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 rows</translation>
    </message>
    <message>
        <source>not valid JSON at offset %1: %2</source>
        <translation>not valid JSON at offset %1: %2</translation>
    </message>
    <message>
        <source>expected one installation: a JSON object</source>
        <translation>expected one installation: a JSON object</translation>
    </message>
    <message>
        <source>CDSet_Velmora._TipoCentrale: the panel model is missing</source>
        <translation>CDSet_Velmora._TipoCentrale: the panel model is missing</translation>
    </message>
    <message>
        <source>CDSet_Velmora._TipoCentrale: not a panel model</source>
        <translation>CDSet_Velmora._TipoCentrale: not a panel model</translation>
    </message>
</context>
<context>
    <name>LiveStatus</name>
    <message>
        <source>Tipo centrale: %1</source>
        <translation>Panel type: %1</translation>
    </message>
    <message>
        <source>Ingressi 1-64: </source>
        <translation>Inputs 1-64:  </translation>
    </message>
    <message>
        <source>Uscite 1-17:   </source>
        <translation>Outputs 1-17: </translation>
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
        <translation>PERIPHERAL TAMPER</translation>
    </message>
    <message>
        <source>MANCANZA 220Vac</source>
        <translation>220Vac MAINS FAILURE</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Operatore: </source>
        <translation>Operator: </translation>
    </message>
    <message>
        <source>Credito: </source>
        <translation>Credit: </translation>
    </message>
    <message>
        <source>GSM Signal: %1 %</source>
        <translation>GSM Signal: %1 %</translation>
    </message>
    <message>
        <source>BATTERIA: %1 %</source>
        <translation>BATTERY: %1 %</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIREN</translation>
    </message>
    <message>
        <source>SENSORE</source>
        <translation>SENSOR</translation>
    </message>
    <message>
        <source>TASTIERA</source>
        <translation>KEYPAD</translation>
    </message>
    <message>
        <source>TELECOMANDO</source>
        <translation>REMOTE CONTROL</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>UTENTI</source>
        <translation>USERS</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>INPUTS</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>PERIFERICHE</source>
        <translation>PERIPHERALS</translation>
    </message>
    <message>
        <source>TELEFONI</source>
        <translation>PHONES</translation>
    </message>
    <message>
        <source>PARAMETRI VARI</source>
        <translation>GENERAL SETTINGS</translation>
    </message>
    <message>
        <source>AREE</source>
        <translation>AREAS</translation>
    </message>
    <message>
        <source>GRUPPI</source>
        <translation>GROUPS</translation>
    </message>
    <message>
        <source>WIRELESS</source>
        <translation>WIRELESS</translation>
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
        <source>TIMERS</source>
        <translation>TIMERS</translation>
    </message>
    <message>
        <source>BLOCCO INSERIMENTO</source>
        <translation>ARMING LOCK</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>PSTN</source>
        <translation>PSTN</translation>
    </message>
    <message>
        <source>EVENTI</source>
        <translation>EVENTS</translation>
    </message>
    <message>
        <source>PARAMETRI DI RETE</source>
        <translation>NETWORK SETTINGS</translation>
    </message>
    <message>
        <source>EDITA VOCABOLI</source>
        <translation>EDIT WORDS</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VETTORI</source>
        <translation>CARRIER PRIORITY</translation>
    </message>
</context>
<context>
    <name>PanelRules</name>
    <message>
        <source>the input&apos;s function has no areas (_EnablePzX is off)</source>
        <translation>the input&apos;s function has no areas (_EnablePzX is off)</translation>
    </message>
    <message>
        <source>the output&apos;s function calls no phones (_EnableAssociaTelx is off)</source>
        <translation>the output&apos;s function calls no phones (_EnableAssociaTelx is off)</translation>
    </message>
    <message>
        <source>a device of type %1 has no input %2</source>
        <translation>a device of type %1 has no input %2</translation>
    </message>
    <message>
        <source>the panel fixes this event</source>
        <translation>the panel fixes this event</translation>
    </message>
    <message>
        <source>the input type was refused</source>
        <translation>the input type was refused</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; is not one of: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no radio zone of this device&apos;s input %2</source>
        <translation>&quot;%1&quot; names no radio zone of this device&apos;s input %2</translation>
    </message>
    <message>
        <source>keypad 1 is always enabled</source>
        <translation>keypad 1 is always enabled</translation>
    </message>
</context>
<context>
    <name>PanelSimulator</name>
    <message>
        <source>%1: %2 bytes, a memory image has %3</source>
        <translation>%1: %2 bytes, a memory image has %3</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>cannot make the link %1</translation>
    </message>
</context>
<context>
    <name>RuleWarnings</name>
    <message>
        <source>Attenzione più utenti hanno password identiche</source>
        <translation>Warning: several users have the same password</translation>
    </message>
    <message>
        <source>Attenzione uno o più utenti hanno Password identica<byte value="xd"/>
alla password Reset Chiamate o Password Installatore</source>
        <translation>Warning: one or more users have the same password<byte value="xd"/>
as the Call Reset password or the Installer password</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>Port owned by other process</source>
        <translation>Port owned by other process</translation>
    </message>
    <message>
        <source>Instance already in use</source>
        <translation>Instance already in use</translation>
    </message>
    <message>
        <source>Wrong parameter at call</source>
        <translation>Wrong parameter at call</translation>
    </message>
    <message>
        <source>Instance not yet connected</source>
        <translation>Instance not yet connected</translation>
    </message>
    <message>
        <source>No device answer detected</source>
        <translation>No device answer detected</translation>
    </message>
    <message>
        <source>Maximal buffer length exceeded</source>
        <translation>Maximal buffer length exceeded</translation>
    </message>
    <message>
        <source>Timeout during operation</source>
        <translation>Timeout during operation</translation>
    </message>
    <message>
        <source>Reading of data failed</source>
        <translation>Reading of data failed</translation>
    </message>
    <message>
        <source>Receive framing error</source>
        <translation>Receive framing error</translation>
    </message>
    <message>
        <source>Receive Overrun Error</source>
        <translation>Receive Overrun Error</translation>
    </message>
    <message>
        <source>Receive Queue overflow</source>
        <translation>Receive Queue overflow</translation>
    </message>
    <message>
        <source>Receive Parity Error</source>
        <translation>Receive Parity Error</translation>
    </message>
    <message>
        <source>Tranceive Queue is full</source>
        <translation>Transmit queue is full</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Unable to read %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>La cartella del programma non è scrivibile: le impostazioni sono ora in %1</source>
        <translation>The program&apos;s folder is not writable: the settings are now in %1</translation>
    </message>
</context>
<context>
    <name>TeamCatalogue</name>
    <message>
        <source>Amministratore</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Tecnico</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Consultazione</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>In uso da %1 su %2 dalle %3</source>
        <translation>In use by %1 on %2 since %3</translation>
    </message>
    <message>
        <source>Creazione</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Salvataggio</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Eliminazione</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Ripristino</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Blocco</source>
        <translation>Check-out</translation>
    </message>
    <message>
        <source>Sblocco</source>
        <translation>Check-in</translation>
    </message>
    <message>
        <source>Fuori sede</source>
        <translation>Out of the office</translation>
    </message>
    <message>
        <source>Rientro</source>
        <translation>Brought back</translation>
    </message>
    <message>
        <source>Ricezione</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Confronto</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Lettura eventi</source>
        <translation>Event log read</translation>
    </message>
    <message>
        <source>Operatore aggiunto</source>
        <translation>Operator added</translation>
    </message>
    <message>
        <source>Operatore eliminato</source>
        <translation>Operator removed</translation>
    </message>
    <message>
        <source>Password cambiata</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>Profilo cambiato</source>
        <translation>Profile changed</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>retry to send...</source>
        <translation>retry to send...</translation>
    </message>
    <message>
        <source>Vuoi Sovrascrivere la configurazione esistente ?</source>
        <translation>Overwrite the existing configuration?</translation>
    </message>
    <message>
        <source>ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE<byte value="xd"/>
DIFFERENTE DA QUELLA SELEZIONATA IN PRECEDENZA.<byte value="xd"/>
CONTINUARE COMUNQUE?</source>
        <translation>WARNING: THIS PANEL IS NOT<byte value="xd"/>
THE MODEL SELECTED BEFORE.<byte value="xd"/>
CONTINUE ANYWAY?</translation>
    </message>
    <message>
        <source>Numero di comando non valido: inserire un numero da 0 a 62</source>
        <translation>Invalid command number: enter a number from 0 to 62</translation>
    </message>
    <message>
        <source>Operazione conclusa con successo</source>
        <translation>Operation completed successfully</translation>
    </message>
    <message>
        <source>Attenzione utente in tastiera</source>
        <translation>Warning: a user is at the keypad</translation>
    </message>
    <message>
        <source>Dati non validi</source>
        <translation>Invalid data</translation>
    </message>
    <message>
        <source>Attenzione telegestione non abilitata<byte value="xd"/>
o accesso installatore non abilitato</source>
        <translation>Warning: remote management not enabled<byte value="xd"/>
or installer access not enabled</translation>
    </message>
    <message>
        <source>La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</source>
        <translation>The panel does not answer!<byte value="xd"/>
Try again...<byte value="xd"/>
if the problem persists check that the panel is connected to the network<byte value="xd"/>
Check that you are connected to the cloud</translation>
    </message>
    <message>
        <source>La centrale non risponde!!!<byte value="xd"/>
1) Controllare il collegamento seriale.<byte value="xd"/>
2) Aumentare il valore di timeout se necessario.<byte value="xd"/>
3) Abilitare la telegestione sulla centrale.<byte value="xd"/>
4) Assicurarsi di essere uscito dal menù della centrale.</source>
        <translation>The panel does not answer!<byte value="xd"/>
1) Check the serial connection.<byte value="xd"/>
2) Increase the time-out value if needed.<byte value="xd"/>
3) Enable remote management on the panel.<byte value="xd"/>
4) Make sure you have left the panel&apos;s menu.</translation>
    </message>
    <message>
        <source>Comunicazione interrotta<byte value="xd"/>
per Timeout!!!</source>
        <translation>Communication interrupted<byte value="xd"/>
by time-out!</translation>
    </message>
    <message>
        <source>Pacchetto dati non valido....</source>
        <translation>Invalid data packet...</translation>
    </message>
    <message>
        <source>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Le pagine concluse restano nella configurazione.</source>
        <translation>Transfer stopped by the user.<byte value="xd"/>
The pages completed stay in the configuration.</translation>
    </message>
    <message>
        <source>Non Applicabile</source>
        <translation>Not applicable</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Configuration: Periferal part:  </source>
        <translation>Configuration: peripherals, part:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Type part:  </source>
        <translation>Configuration: input types, part:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Function part:  </source>
        <translation>Configuration: input functions, part:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Partials part:  </source>
        <translation>Configuration: input areas, part:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs linked part:  </source>
        <translation>Configuration: linked outputs, part:  </translation>
    </message>
    <message>
        <source>Configuration: Phone associated part:  </source>
        <translation>Configuration: associated phones, part:  </translation>
    </message>
    <message>
        <source>Configuration: Message Inputs Part:  </source>
        <translation>Configuration: input messages, part:  </translation>
    </message>
    <message>
        <source>Configuration: Siren part:  </source>
        <translation>Configuration: siren, part:  </translation>
    </message>
    <message>
        <source>Configuration: TimeIn part:  </source>
        <translation>Configuration: entry times, part:  </translation>
    </message>
    <message>
        <source>Configuration: Autoesclusion Buzzer Test part:  </source>
        <translation>Configuration: auto-exclusion, buzzer and test, part:  </translation>
    </message>
    <message>
        <source>Configuration: Pulse Alarm part:  </source>
        <translation>Configuration: alarm pulses, part:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Function part:  </source>
        <translation>Configuration: output functions, part:  </translation>
    </message>
    <message>
        <source>Configuration: Pulse Duaration Outputs part::  </source>
        <translation>Configuration: output pulse duration, part:  </translation>
    </message>
    <message>
        <source>Configuration: Function Cond. Outputs part::  </source>
        <translation>Configuration: output operating conditions, part:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Phones Linked part::  </source>
        <translation>Configuration: phones linked to outputs, part:  </translation>
    </message>
    <message>
        <source>Configuration: Message Outputs Part:  </source>
        <translation>Configuration: output messages, part:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs User Link part:  </source>
        <translation>Configuration: users linked to outputs, part:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Zone Link part:  </source>
        <translation>Configuration: inputs linked to areas, part:  </translation>
    </message>
    <message>
        <source>Configuration: time out partial part:  </source>
        <translation>Configuration: area times, part:  </translation>
    </message>
    <message>
        <source>Configuration: Message partial part:  </source>
        <translation>Configuration: area messages, part:  </translation>
    </message>
    <message>
        <source>Configuration: Partial link part:  </source>
        <translation>Configuration: areas linked to groups, part:  </translation>
    </message>
    <message>
        <source>Configuration: Message Group part:  </source>
        <translation>Configuration: group messages, part:  </translation>
    </message>
    <message>
        <source>Configuration: User Name part:  </source>
        <translation>Configuration: user names, part:  </translation>
    </message>
    <message>
        <source>Configuration: User Partial linked part:  </source>
        <translation>Configuration: areas linked to users, part:  </translation>
    </message>
    <message>
        <source>Configuration: User Groups linked part:  </source>
        <translation>Configuration: groups linked to users, part:  </translation>
    </message>
    <message>
        <source>Configuration: User Privileges part:  </source>
        <translation>Configuration: user privileges, part:  </translation>
    </message>
    <message>
        <source>Configuration: User Code part:  </source>
        <translation>Configuration: user codes, part:  </translation>
    </message>
    <message>
        <source>Configuration: Varie Parameters part:  </source>
        <translation>Configuration: general parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Phone Numbers part:  </source>
        <translation>Configuration: phone numbers, part:  </translation>
    </message>
    <message>
        <source>Configuration: Option Numbers part:  </source>
        <translation>Configuration: number options, part:  </translation>
    </message>
    <message>
        <source>Configuration: System Events part:  </source>
        <translation>Configuration: system events, part:  </translation>
    </message>
    <message>
        <source>Configuration: Phone Numbers ContactID part:  </source>
        <translation>Configuration: Contact ID phone numbers, part:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters ContactID part:  </source>
        <translation>Configuration: Contact ID parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Events Code ContactID part:  </source>
        <translation>Configuration: Contact ID event codes, part:  </translation>
    </message>
    <message>
        <source>Configuration: Events Events Numbers Link part:  </source>
        <translation>Configuration: numbers linked to events, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Name part:  </source>
        <translation>Configuration: radio device names, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Type part:  </source>
        <translation>Configuration: radio device types, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Level part:  </source>
        <translation>Configuration: radio device levels, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio associated part:  </source>
        <translation>Configuration: radio device associations, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Supervision part:  </source>
        <translation>Configuration: radio device supervision, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer bands part:  </source>
        <translation>Configuration: timer bands, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Partials Link part:  </source>
        <translation>Configuration: areas linked to timers, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Users Link part:  </source>
        <translation>Configuration: users linked to timers, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Outputs Link part:  </source>
        <translation>Configuration: outputs linked to timers, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Holiday part:  </source>
        <translation>Configuration: timer holidays, part:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Holiday Link part:  </source>
        <translation>Configuration: holidays linked to timers, part:  </translation>
    </message>
    <message>
        <source>Configuration: PSTN part:  </source>
        <translation>Configuration: PSTN, part:  </translation>
    </message>
    <message>
        <source>Configuration: Contact ID (4+2) part:  </source>
        <translation>Configuration: Contact ID (4+2), part:  </translation>
    </message>
    <message>
        <source>Log Events Part:  </source>
        <translation>Event log, part:  </translation>
    </message>
    <message>
        <source>Configuration: Network Parameters part:  </source>
        <translation>Configuration: network parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Messages List part:  </source>
        <translation>Configuration: message list, part:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters GPRS part:  </source>
        <translation>Configuration: GPRS parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters CMS part:  </source>
        <translation>Configuration: CMS parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters CMS NET part:  </source>
        <translation>Configuration: CMS NET parameters, part:  </translation>
    </message>
    <message>
        <source>Configuration: Vector priority part:  </source>
        <translation>Configuration: carrier priority, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Name part:  </source>
        <translation>Configuration: radio 800 device names, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Type part:  </source>
        <translation>Configuration: radio 800 device types, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Level part:  </source>
        <translation>Configuration: radio 800 device levels, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 associated part:  </source>
        <translation>Configuration: radio 800 device associations, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 id part:  </source>
        <translation>Configuration: radio 800 device IDs, part:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Parameters part:  </source>
        <translation>Configuration: radio 800 device parameters, part:  </translation>
    </message>
</context>
<context>
    <name>ValueFaults</name>
    <message>
        <source>%1 non è tra 0 e %2 (%3)</source>
        <translation>%1 is not between 0 and %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is outside 0..%2 (%3)</source>
        <translation>%1 is outside 0..%2 (%3)</translation>
    </message>
    <message>
        <source>Il valore deve essere tra %2 e %3 (non %1)</source>
        <translation>The value must be between %2 and %3 (not %1)</translation>
    </message>
    <message>
        <source>%1 is not one of %2..%3</source>
        <translation>%1 is not one of %2..%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è una delle scelte: %2</source>
        <translation>&quot;%1&quot; is not one of the choices: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; is not one of: %2</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not allowed in a code</source>
        <translation>the character &apos;%1&apos; is not allowed in a code</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not allowed here</source>
        <translation>the character &apos;%1&apos; is not allowed here</translation>
    </message>
    <message>
        <source>letters must be upper case</source>
        <translation>letters must be upper case</translation>
    </message>
    <message>
        <source>4 o di 6</source>
        <translation>4 or 6</translation>
    </message>
    <message>
        <source>Il codice deve essere di %1 cifre (solo numeri da 0 a 9)</source>
        <translation>The code must have %1 digits (only numbers 0 to 9)</translation>
    </message>
    <message>
        <source>a code has 4 or 6 digits</source>
        <translation>a code has 4 or 6 digits</translation>
    </message>
    <message>
        <source>a code has %1 digits</source>
        <translation>a code has %1 digits</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 is outside %2..%3</translation>
    </message>
    <message>
        <source>text longer than %1 characters</source>
        <translation>text longer than %1 characters</translation>
    </message>
    <message>
        <source>Il testo può avere al massimo %1 caratteri (ne ha %2)</source>
        <translation>The text can have at most %1 characters (it has %2)</translation>
    </message>
    <message>
        <source>Il carattere &apos;%1&apos; non è ammesso in questo campo</source>
        <translation>The character &apos;%1&apos; is not allowed in this field</translation>
    </message>
    <message>
        <source>Sono ammesse solo lettere maiuscole</source>
        <translation>Only upper-case letters are allowed</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer</source>
        <translation>%1 is not a 32-bit integer</translation>
    </message>
</context>
<context>
    <name>ValueList</name>
    <message>
        <source>Panico silenzioso 24h</source>
        <translation>24h silent panic</translation>
    </message>
    <message>
        <source>Allarme istantaneo</source>
        <translation>Instant alarm</translation>
    </message>
    <message>
        <source>Rapina</source>
        <translation>Hold-up</translation>
    </message>
    <message>
        <source>Percorso</source>
        <translation>Follower</translation>
    </message>
    <message>
        <source>Allarme 24h</source>
        <translation>24h alarm</translation>
    </message>
    <message>
        <source>Entrata uscita</source>
        <translation>Entry/exit</translation>
    </message>
    <message>
        <source>Panico ad impianto inserito</source>
        <translation>Panic when armed</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Solo ON</source>
        <translation>ON only</translation>
    </message>
    <message>
        <source>Solo OFF</source>
        <translation>OFF only</translation>
    </message>
    <message>
        <source>Tecnologico</source>
        <translation>Technical</translation>
    </message>
    <message>
        <source>Guasto</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Non Configurato</source>
        <translation>Not configured</translation>
    </message>
    <message>
        <source>Switch Alarm/Inerziale</source>
        <translation>Switch Alarm/Inertial</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Interna</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Esterna</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Tutte</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Voce + SMS</source>
        <translation>Voice + SMS</translation>
    </message>
    <message>
        <source>Uscita Disabilitata</source>
        <translation>Output Disabled</translation>
    </message>
    <message>
        <source>Codice User</source>
        <translation>User Code</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>No GSM</source>
        <translation>No GSM</translation>
    </message>
    <message>
        <source>Mancanza 230Vac</source>
        <translation>230Vac Failure</translation>
    </message>
    <message>
        <source>Batteria Bassa</source>
        <translation>Low Battery</translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Memoria</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ingresso</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Impianto inserito</source>
        <translation>System armed</translation>
    </message>
    <message>
        <source>Impianto Disinserito</source>
        <translation>System Disarmed</translation>
    </message>
    <message>
        <source>Sirena interna</source>
        <translation>Internal siren</translation>
    </message>
    <message>
        <source>No Supervisione Radio</source>
        <translation>No Radio Supervision</translation>
    </message>
    <message>
        <source>Batt. Radio Bassa</source>
        <translation>Radio Batt. Low</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Chime</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Blocco Sistema</source>
        <translation>System Lockout</translation>
    </message>
    <message>
        <source>Tentativo di accesso non consentito</source>
        <translation>Unauthorised access attempt</translation>
    </message>
    <message>
        <source>Memoria Sirena</source>
        <translation>Siren Memory</translation>
    </message>
    <message>
        <source>Panico/Coercizione</source>
        <translation>Panic/Duress</translation>
    </message>
    <message>
        <source>Mancanza linea telefonica</source>
        <translation>Phone line failure</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Multi Funzione</source>
        <translation>Multi Function</translation>
    </message>
    <message>
        <source>Solo ad impianto disinserito</source>
        <translation>Only when disarmed</translation>
    </message>
    <message>
        <source>Sempre</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Almeno una Area</source>
        <translation>At least one Area</translation>
    </message>
    <message>
        <source>NORMALE</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>INVERTITA</source>
        <translation>INVERTED</translation>
    </message>
    <message>
        <source>DISABILITA</source>
        <translation>DISABLE</translation>
    </message>
    <message>
        <source>ABILITA</source>
        <translation>ENABLE</translation>
    </message>
    <message>
        <source>NON ASSEGNATO</source>
        <translation>NOT ASSIGNED</translation>
    </message>
    <message>
        <source>DISATTIVA</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>ATTIVA</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>Normalmente chiuso</source>
        <translation>Normally closed</translation>
    </message>
    <message>
        <source>Bilanciato</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Solo PSTN</source>
        <translation>PSTN only</translation>
    </message>
    <message>
        <source>PSTN con GSM in backup</source>
        <translation>PSTN with GSM backup</translation>
    </message>
    <message>
        <source>GSM con PSTN in backup</source>
        <translation>GSM with PSTN backup</translation>
    </message>
    <message>
        <source>Solo GSM</source>
        <translation>GSM only</translation>
    </message>
    <message>
        <source>Domenica</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Lunedì</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Martedì</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercoledì</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Giovedì</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Venerdì</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sabato</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>MANCANZA RETE</source>
        <translation>MAINS FAILURE</translation>
    </message>
    <message>
        <source>RIPRISTINO MANCANZA RETE</source>
        <translation>MAINS RESTORED</translation>
    </message>
    <message>
        <source>BATTERIA BASSA</source>
        <translation>LOW BATTERY</translation>
    </message>
    <message>
        <source>RIPRISTINO BATTERIA BASSA</source>
        <translation>LOW BATTERY RESTORED</translation>
    </message>
    <message>
        <source>SABOTAGGIO CENTRALE</source>
        <translation>PANEL TAMPER</translation>
    </message>
    <message>
        <source>RIPRISTINO SABOTAGGIO CENTRALE</source>
        <translation>PANEL TAMPER RESTORED</translation>
    </message>
    <message>
        <source>INSERIMENTO DA REMOTO</source>
        <translation>REMOTE ARMING</translation>
    </message>
    <message>
        <source>DISINSERIMENTO DA REMOTO</source>
        <translation>REMOTE DISARMING</translation>
    </message>
    <message>
        <source>ALLARME RAPINA</source>
        <translation>HOLD-UP ALARM</translation>
    </message>
    <message>
        <source>LIFE TEST</source>
        <translation>LIFE TEST</translation>
    </message>
    <message>
        <source>INSERIMENTO DA INSERITORE</source>
        <translation>ARMING FROM KEY READER</translation>
    </message>
    <message>
        <source>DISINSERIMENTO DA INSERITORE</source>
        <translation>DISARMING FROM KEY READER</translation>
    </message>
    <message>
        <source>FALLITO INSERIMENTO</source>
        <translation>ARMING FAILED</translation>
    </message>
    <message>
        <source>ALLARME PANICO</source>
        <translation>PANIC ALARM</translation>
    </message>
    <message>
        <source>RIPRISTINO ALLARME PANICO</source>
        <translation>PANIC ALARM RESTORED</translation>
    </message>
    <message>
        <source>Visualizza Solo lo stato impianto</source>
        <translation>View system status only</translation>
    </message>
    <message>
        <source>Modifica codici user e programma chiavi</source>
        <translation>Edit user codes and program keys</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Utente Inserimento e Disinserimento</source>
        <translation>Arming and Disarming user</translation>
    </message>
    <message>
        <source>Utente attiva uscite</source>
        <translation>Output activation user</translation>
    </message>
    <message>
        <source>Codice vacanza</source>
        <translation>Holiday code</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIREN</translation>
    </message>
    <message>
        <source>TAMPER ZONA</source>
        <translation>INPUT TAMPER</translation>
    </message>
    <message>
        <source>NO CAMPO GSM</source>
        <translation>NO GSM SIGNAL</translation>
    </message>
    <message>
        <source>ON/OFF IMPIANTO</source>
        <translation>SYSTEM ON/OFF</translation>
    </message>
    <message>
        <source>ON/OFF DA REMOTO</source>
        <translation>REMOTE ON/OFF</translation>
    </message>
    <message>
        <source>ON/OFF DA TIMER</source>
        <translation>TIMER ON/OFF</translation>
    </message>
    <message>
        <source>ESISTENZA IN VITA</source>
        <translation>KEEP-ALIVE</translation>
    </message>
    <message>
        <source>DISTURBI RF</source>
        <translation>RF INTERFERENCE</translation>
    </message>
    <message>
        <source>BATTERIA RADIO SCARICA</source>
        <translation>RADIO BATTERY FLAT</translation>
    </message>
    <message>
        <source>NO SUPERVISIONE RADIO</source>
        <translation>NO RADIO SUPERVISION</translation>
    </message>
    <message>
        <source>TAMPER DISPOSITIVO RADIO</source>
        <translation>RADIO DEVICE TAMPER</translation>
    </message>
    <message>
        <source>TAMPER PERIFERICA</source>
        <translation>PERIPHERAL TAMPER</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMING</translation>
    </message>
    <message>
        <source>RESTART SISTEMA</source>
        <translation>SYSTEM RESTART</translation>
    </message>
    <message>
        <source>CODICE ERRATO</source>
        <translation>WRONG CODE</translation>
    </message>
    <message>
        <source>ESCLUSIONE ZONE</source>
        <translation>INPUT BYPASS</translation>
    </message>
    <message>
        <source>COERCIZIONE</source>
        <translation>DURESS</translation>
    </message>
    <message>
        <source>PANICO</source>
        <translation>PANIC</translation>
    </message>
    <message>
        <source>INGRESSO TECNOLOGICO</source>
        <translation>TECHNICAL INPUT</translation>
    </message>
    <message>
        <source>RESET EVENTI</source>
        <translation>EVENTS RESET</translation>
    </message>
    <message>
        <source>RESET GENERALE</source>
        <translation>GENERAL RESET</translation>
    </message>
    <message>
        <source>LINEA TELEFONICA</source>
        <translation>PHONE LINE</translation>
    </message>
    <message>
        <source>MASCHERAMENTO</source>
        <translation>MASKING</translation>
    </message>
    <message>
        <source>GUASTO INTERCONNESSIONE</source>
        <translation>INTERCONNECTION FAULT</translation>
    </message>
    <message>
        <source>GUASTO INGRESSO</source>
        <translation>INPUT FAULT</translation>
    </message>
    <message>
        <source>INSERIMENTO FALLITO</source>
        <translation>ARMING FAILED</translation>
    </message>
    <message>
        <source>MANCANZA AC</source>
        <translation>AC FAILURE</translation>
    </message>
    <message>
        <source>RIPRISTINO AC</source>
        <translation>AC RESTORED</translation>
    </message>
    <message>
        <source>NO RETE GSM</source>
        <translation>NO GSM NETWORK</translation>
    </message>
    <message>
        <source>MANOMISSIONE</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>DISTURBI RADIO</source>
        <translation>RADIO INTERFERENCE</translation>
    </message>
    <message>
        <source>SATURAZIONE RADIO</source>
        <translation>RADIO JAMMING</translation>
    </message>
    <message>
        <source>BATTERIA RADIO BASSA</source>
        <translation>RADIO BATTERY LOW</translation>
    </message>
    <message>
        <source>TENTATO ACCESSO UTENTE NON ABILITATO</source>
        <translation>ACCESS ATTEMPT BY DISABLED USER</translation>
    </message>
    <message>
        <source>BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI</source>
        <translation>SYSTEM LOCKOUT AFTER TOO MANY INVALID CODES</translation>
    </message>
    <message>
        <source>PANICO/COERCIZIONE</source>
        <translation>PANIC/DURESS</translation>
    </message>
    <message>
        <source>MANCANZA LINEA TELEFONICA</source>
        <translation>PHONE LINE FAILURE</translation>
    </message>
    <message>
        <source>RIPRISTINO LINEA TELEFONICA</source>
        <translation>PHONE LINE RESTORED</translation>
    </message>
    <message>
        <source>INSERIMENTO SISTEMA</source>
        <translation>SYSTEM ARMING</translation>
    </message>
    <message>
        <source>DISINSERIMENTO TOTALE</source>
        <translation>TOTAL DISARMING</translation>
    </message>
    <message>
        <source>DISINSERIMENTO AREA</source>
        <translation>AREA DISARMING</translation>
    </message>
    <message>
        <source>CREDITO SOTTO SOGLIA</source>
        <translation>CREDIT BELOW THRESHOLD</translation>
    </message>
    <message>
        <source>SMS ECHO</source>
        <translation>SMS ECHO</translation>
    </message>
    <message>
        <source>Device sconosciuto</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>Contatto esterno</source>
        <translation>External contact</translation>
    </message>
    <message>
        <source>Switch Alarm</source>
        <translation>Switch Alarm</translation>
    </message>
    <message>
        <source>Tasto 2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>Tasto 3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>Disinserimento</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Tasto 1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>Inserimento Totale</source>
        <translation>Total Arm</translation>
    </message>
    <message>
        <source>Sensore fumo</source>
        <translation>Smoke sensor</translation>
    </message>
    <message>
        <source>Inerziale/vibrazione</source>
        <translation>Inertial/vibration</translation>
    </message>
</context>
</TS>
