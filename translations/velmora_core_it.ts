<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CatalogueFile</name>
    <message>
        <source>%1 fields where %2 were expected</source>
        <translation>%1 campi dove ne erano attesi %2</translation>
    </message>
    <message>
        <source>field %1 is %2, expected %3</source>
        <translation>il campo %1 è %2, atteso %3</translation>
    </message>
    <message>
        <source>field %1 has another type or size</source>
        <translation>il campo %1 ha un altro tipo o un&apos;altra dimensione</translation>
    </message>
    <message>
        <source>%1: a row has %2 values</source>
        <translation>%1: una riga ha %2 valori</translation>
    </message>
    <message>
        <source>%1.%2 holds no rows</source>
        <translation>%1.%2 non contiene righe</translation>
    </message>
    <message>
        <source>%1.%2 holds a value of another type</source>
        <translation>%1.%2 contiene un valore di un altro tipo</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>impossibile scrivere il file (%1)</translation>
    </message>
    <message>
        <source>a value of %1 is too long</source>
        <translation>un valore di %1 è troppo lungo</translation>
    </message>
    <message>
        <source>%1 has too many fields</source>
        <translation>%1 ha troppi campi</translation>
    </message>
    <message>
        <source>%1 rows announced in %2, the file is too short for them</source>
        <translation>%1 righe annunciate in %2, il file è troppo corto per contenerle</translation>
    </message>
    <message>
        <source>the catalogue is too large to open: %1 rows</source>
        <translation>il catalogo è troppo grande per essere aperto: %1 righe</translation>
    </message>
    <message>
        <source>the rows of %1 are not in the file</source>
        <translation>le righe di %1 non sono nel file</translation>
    </message>
    <message>
        <source>%1 (at byte %2)</source>
        <translation>%1 (al byte %2)</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>il file finisce troppo presto</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>impossibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>unexpected size of %1</source>
        <translation>dimensione inattesa di %1</translation>
    </message>
    <message>
        <source>the value of %1 is not in the file</source>
        <translation>il valore di %1 non è nel file</translation>
    </message>
    <message>
        <source>odd byte count in %1</source>
        <translation>numero dispari di byte in %1</translation>
    </message>
    <message>
        <source>%1 bytes follow the last row</source>
        <translation>%1 byte dopo l&apos;ultima riga</translation>
    </message>
    <message>
        <source>%1: not a plain file (a pipe, a device or a folder)</source>
        <translation>%1: non è un file normale (una pipe, un dispositivo o una cartella)</translation>
    </message>
    <message>
        <source>%1: the file could not be written (%2)</source>
        <translation>%1: impossibile scrivere il file (%2)</translation>
    </message>
    <message>
        <source>the catalogue is too large to save: it could not be opened again (%1 installations; delete rows or installations)</source>
        <translation>il catalogo è troppo grande per essere salvato: non potrebbe essere riaperto (%1 impianti; eliminare righe o impianti)</translation>
    </message>
</context>
<context>
    <name>CatalogueLock</name>
    <message>
        <source>cannot lock the catalogue: %1 is an empty directory that cannot be removed (%2)</source>
        <translation>impossibile bloccare il catalogo: %1 è una cartella vuota che non si può rimuovere (%2)</translation>
    </message>
    <message>
        <source>cannot lock the catalogue: %1 is a directory, not a lock file; move it away</source>
        <translation>impossibile bloccare il catalogo: %1 è una cartella, non un file di blocco; spostarla altrove</translation>
    </message>
    <message>
        <source>cannot lock the catalogue: %1 is not a lock file; move it away</source>
        <translation>impossibile bloccare il catalogo: %1 non è un file di blocco; spostarlo altrove</translation>
    </message>
    <message>
        <source>cannot take over the abandoned lock file %1: %2</source>
        <translation>impossibile riprendere il file di blocco abbandonato %1: %2</translation>
    </message>
    <message>
        <source>removed the empty directory %1 that stood where the lock file goes</source>
        <translation>rimossa la cartella vuota %1, che occupava il posto del file di blocco</translation>
    </message>
    <message>
        <source>Rimossa la cartella vuota %1, che occupava il posto del file di blocco.</source>
        <translation>Rimossa la cartella vuota %1, che occupava il posto del file di blocco.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>un altro programma</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>left by %1 before the computer restarted</source>
        <translation>lasciato da %1 prima del riavvio del computer</translation>
    </message>
    <message>
        <source>lasciato da %1 prima del riavvio del computer</source>
        <translation>lasciato da %1 prima del riavvio del computer</translation>
    </message>
    <message>
        <source>left by %1, whose process number now belongs to another program</source>
        <translation>lasciato da %1, il cui numero di processo appartiene ora a un altro programma</translation>
    </message>
    <message>
        <source>lasciato da %1, il cui numero di processo appartiene ora a un altro programma</source>
        <translation>lasciato da %1, il cui numero di processo appartiene ora a un altro programma</translation>
    </message>
    <message>
        <source>left by %1, which is no longer running</source>
        <translation>lasciato da %1, che non è più in esecuzione</translation>
    </message>
    <message>
        <source>lasciato da %1, che non è più in esecuzione</source>
        <translation>lasciato da %1, che non è più in esecuzione</translation>
    </message>
    <message>
        <source>%1, last written %2 ago</source>
        <translation>%1, scritto %2 fa</translation>
    </message>
    <message>
        <source>vuoto</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>illeggibile</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>senza numero di processo</source>
        <translation>senza numero di processo</translation>
    </message>
    <message>
        <source>%1, scritto %2 fa</source>
        <translation>%1, scritto %2 fa</translation>
    </message>
    <message>
        <source>took over the lock file %1: %2</source>
        <translation>ripreso il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>Ripreso il file di blocco abbandonato %1: %2.</source>
        <translation>Ripreso il file di blocco abbandonato %1: %2.</translation>
    </message>
    <message>
        <source>catalogue in use by %1 (pid %2)</source>
        <translation>catalogo in uso da %1 (pid %2)</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> su %1</translation>
    </message>
    <message>
        <source>catalogue in use by another program (lock file %1: %2, last written %3 ago)</source>
        <translation>catalogo in uso da parte di un altro programma (file di blocco %1: %2, scritto %3 fa)</translation>
    </message>
    <message>
        <source>changing</source>
        <translation>in modifica</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: permission denied</source>
        <translation>impossibile creare il file di blocco %1: permesso negato</translation>
    </message>
    <message>
        <source>cannot create the lock file %1</source>
        <translation>impossibile creare il file di blocco %1</translation>
    </message>
    <message>
        <source>unreadable (%1)</source>
        <translation>illeggibile (%1)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>no process number in it</source>
        <translation>senza numero di processo</translation>
    </message>
</context>
<context>
    <name>CatalogueMessages</name>
    <message>
        <source>the working catalogue named in %1 cannot be read; nothing was changed (move it away to start a new one)</source>
        <translation>il catalogo di lavoro indicato in %1 non è leggibile; nulla è stato cambiato (spostarlo altrove per iniziarne uno nuovo)</translation>
    </message>
    <message>
        <source>The file is already in the directory </source>
        <translation>Il file è già nella cartella </translation>
    </message>
    <message>
        <source> Will not be moved </source>
        <translation>: non verrà spostato </translation>
    </message>
    <message>
        <source>Error could not copy the file to the directory </source>
        <translation>Errore: impossibile copiare il file nella cartella </translation>
    </message>
    <message>
        <source>Incompatible database... delete or rename prevision file *.cds</source>
        <translation>Database incompatibile... eliminare o rinominare il file *.cds precedente</translation>
    </message>
    <message>
        <source>Il catalogo non corrisponde alle tabelle presenti</source>
        <translation>Il catalogo non corrisponde alle tabelle presenti</translation>
    </message>
</context>
<context>
    <name>CatalogueStore</name>
    <message>
        <source>Conflitto: l&apos;installazione %1 è stata eliminata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</source>
        <translation>Conflitto: l&apos;installazione %1 è stata eliminata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</translation>
    </message>
    <message>
        <source>Conflitto: l&apos;installazione %1 è stata salvata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</source>
        <translation>Conflitto: l&apos;installazione %1 è stata salvata da %2 il %3 dopo essere stata aperta; le modifiche non sono state salvate e restano aperte.</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è raggiungibile: %2. Le modifiche non sono state salvate e restano aperte.</source>
        <translation>L&apos;archivio %1 non è raggiungibile: %2. Le modifiche non sono state salvate e restano aperte.</translation>
    </message>
    <message>
        <source>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: %3</source>
        <translation>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: %3</translation>
    </message>
    <message>
        <source>L&apos;installazione non può essere scritta: %1</source>
        <translation>L&apos;installazione non può essere scritta: %1</translation>
    </message>
    <message>
        <source>Indirizzo dell&apos;archivio non valido (%1): %2</source>
        <translation>Indirizzo dell&apos;archivio non valido (%1): %2</translation>
    </message>
    <message>
        <source>manca il nome del database</source>
        <translation>manca il nome del database</translation>
    </message>
    <message>
        <source>Il catalogo %1 non è aperto</source>
        <translation>Il catalogo %1 non è aperto</translation>
    </message>
    <message>
        <source>Il catalogo %1 non esiste</source>
        <translation>Il catalogo %1 non esiste</translation>
    </message>
    <message>
        <source>Il catalogo %1 non può essere creato: %2</source>
        <translation>Il catalogo %1 non può essere creato: %2</translation>
    </message>
    <message>
        <source>Il catalogo %1 non è leggibile: %2</source>
        <translation>Il catalogo %1 non è leggibile: %2</translation>
    </message>
    <message>
        <source>Nessuna installazione con chiave %1 in %2</source>
        <translation>Nessuna installazione con chiave %1 in %2</translation>
    </message>
    <message>
        <source>il file non c&apos;è più</source>
        <translation>il file non c&apos;è più</translation>
    </message>
    <message>
        <source>Il driver %1 di Qt SQL non è installato: l&apos;archivio %2 non può essere aperto</source>
        <translation>Il driver %1 di Qt SQL non è installato: l&apos;archivio %2 non può essere aperto</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è raggiungibile: %2</source>
        <translation>L&apos;archivio %1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non è aperto</source>
        <translation>L&apos;archivio %1 non è aperto</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non esiste</source>
        <translation>L&apos;archivio %1 non esiste</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è stato scritto da una versione più recente del programma (schema %2, questa versione legge fino allo schema %3)</source>
        <translation>L&apos;archivio %1 è stato scritto da una versione più recente del programma (schema %2, questa versione legge fino allo schema %3)</translation>
    </message>
    <message>
        <source>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: dati compressi non validi</source>
        <translation>L&apos;installazione %1 dell&apos;archivio %2 non è leggibile: dati compressi non validi</translation>
    </message>
    <message>
        <source>Il catalogo %1 è in uso da %2%3</source>
        <translation>Il catalogo %1 è in uso da %2%3</translation>
    </message>
    <message>
        <source> dal %1</source>
        <translation> dal %1</translation>
    </message>
    <message>
        <source>L&apos;installazione con chiave %1 non ha una versione %2</source>
        <translation>L&apos;installazione con chiave %1 non ha una versione %2</translation>
    </message>
    <message>
        <source>La versione %1 dell&apos;installazione non è leggibile</source>
        <translation>La versione %1 dell&apos;installazione non è leggibile</translation>
    </message>
    <message>
        <source>L&apos;installazione con chiave %1 non è in uso fuori sede dall&apos;operatore %2</source>
        <translation>L&apos;installazione con chiave %1 non è in uso fuori sede dall&apos;operatore %2</translation>
    </message>
    <message>
        <source> Le modifiche non sono state salvate e restano aperte.</source>
        <translation> Le modifiche non sono state salvate e restano aperte.</translation>
    </message>
    <message>
        <source>Operazione non consentita all&apos;operatore %1 (profilo %2): %3.%4</source>
        <translation>Operazione non consentita all&apos;operatore %1 (profilo %2): %3.%4</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 deve essere creato o aggiornato dall&apos;amministratore del database dell&apos;ufficio (un utente che può creare ruoli); l&apos;utente %2 non può farlo</source>
        <translation>L&apos;archivio %1 deve essere creato o aggiornato dall&apos;amministratore del database dell&apos;ufficio (un utente che può creare ruoli); l&apos;utente %2 non può farlo</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non accetta l&apos;operatore %2: nome o password non validi</source>
        <translation>L&apos;archivio %1 non accetta l&apos;operatore %2: nome o password non validi</translation>
    </message>
</context>
<context>
    <name>CheckedTransfer</name>
    <message>
        <source>%1 page %2</source>
        <translation>%1 pagina %2</translation>
    </message>
    <message>
        <source>no image of the panel is known: receive everything or send everything verified first; nothing sent</source>
        <translation>nessuna immagine nota della centrale: prima ricevere tutto o inviare tutto con verifica; niente inviato</translation>
    </message>
    <message>
        <source>checking %1 pages against the panel&apos;s image</source>
        <translation>controllo di %1 pagine con l&apos;immagine della centrale</translation>
    </message>
    <message>
        <source>pages that changed (command:page): </source>
        <translation>pagine cambiate (comando:pagina): </translation>
    </message>
    <message>
        <source>no two reads of these pages agreed: %1; nothing sent</source>
        <translation>nessuna coppia di letture concorde per queste pagine: %1; niente inviato</translation>
    </message>
    <message>
        <source>the panel holds otherwise than its image: </source>
        <translation>la centrale contiene altro rispetto alla sua immagine: </translation>
    </message>
    <message>
        <source>the panel does not hold what was last read from it; receive first; nothing sent</source>
        <translation>la centrale non contiene quanto letto l&apos;ultima volta; prima ricevere; niente inviato</translation>
    </message>
    <message>
        <source>not verified: the send did not end well</source>
        <translation>non verificato: l&apos;invio non si è concluso bene</translation>
    </message>
    <message>
        <source>no two reads of these pages agreed: %1; nothing taken into the installation</source>
        <translation>nessuna coppia di letture concorde per queste pagine: %1; niente preso nell&apos;impianto</translation>
    </message>
    <message>
        <source>verify: reading %1 pages again</source>
        <translation>verifica: nuova lettura di %1 pagine</translation>
    </message>
    <message>
        <source>, %1 of them because their reads differ</source>
        <translation>, %1 perché le letture differiscono</translation>
    </message>
    <message>
        <source>the pages of %1 could not be decoded</source>
        <translation>le pagine di %1 non sono decodificabili</translation>
    </message>
    <message>
        <source>verified: %1 pages in %2 reads</source>
        <translation>verificato: %1 pagine in %2 letture</translation>
    </message>
    <message>
        <source>not verified, a send does not write them: </source>
        <translation>non verificate, un invio non le scrive: </translation>
    </message>
    <message>
        <source>verified: %1 pages read back as sent</source>
        <translation>verificato: %1 pagine rilette come inviate</translation>
    </message>
    <message>
        <source>differs after the send: %1 page %2, %3 %4</source>
        <translation>diversa dopo l&apos;invio: %1 pagina %2, %3 %4</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>  %1: %2 %3 %4: sent &quot;%5&quot;, the panel holds &quot;%6&quot;</source>
        <translation>  %1: %2 %3 %4: inviato &quot;%5&quot;, la centrale contiene &quot;%6&quot;</translation>
    </message>
    <message>
        <source>the panel does not hold what was sent</source>
        <translation>la centrale non contiene quanto inviato</translation>
    </message>
</context>
<context>
    <name>CloudLink</name>
    <message>
        <source>no closing ] in &quot;%1&quot;</source>
        <translation>manca la ] di chiusura in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not HOST[:PORT]</source>
        <translation>&quot;%1&quot; non è HOST[:PORTA]</translation>
    </message>
    <message>
        <source>no host in &quot;%1&quot;</source>
        <translation>nessun host in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>la porta &quot;%1&quot; non è un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>Inserire i dati relativi alla centrale</source>
        <translation>Inserire i dati relativi alla centrale</translation>
    </message>
    <message>
        <source>disconnected !!!!</source>
        <translation>disconnesso !!!!</translation>
    </message>
    <message>
        <source>Cannot read the certificate authority file %1</source>
        <translation>Impossibile leggere il file dell&apos;autorità di certificazione %1</translation>
    </message>
    <message>
        <source>TLS is not available on this machine</source>
        <translation>TLS non è disponibile su questo computer</translation>
    </message>
    <message>
        <source>no answer from %1:%2 in time</source>
        <translation>nessuna risposta da %1:%2 in tempo</translation>
    </message>
    <message>
        <source>connection closed by the relay</source>
        <translation>connessione chiusa dal relay</translation>
    </message>
    <message>
        <source>The relay&apos;s certificate was refused: </source>
        <translation>Il certificato del relay è stato rifiutato: </translation>
    </message>
    <message>
        <source>handshake refused: </source>
        <translation>handshake rifiutato: </translation>
    </message>
    <message>
        <source>the relay closed the connection</source>
        <translation>il relay ha chiuso la connessione</translation>
    </message>
    <message>
        <source>WebSocket protocol error: </source>
        <translation>errore del protocollo WebSocket: </translation>
    </message>
    <message>
        <source>no match handshake...La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</source>
        <translation>handshake non riuscito...La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</translation>
    </message>
    <message>
        <source>System offline</source>
        <translation>Sistema non in linea</translation>
    </message>
    <message>
        <source>Connection time out to cloud expired...!!
<byte value="xd"/>Please reconnect to the cloud before you update the data</source>
        <translation>Tempo di connessione al cloud scaduto...!!
<byte value="xd"/>Riconnettersi al cloud prima di aggiornare i dati</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnessione</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: campo &apos;%2&apos; non trovato</translation>
    </message>
    <message>
        <source>%1: no parent row to add a row to</source>
        <translation>%1: nessuna riga madre a cui aggiungere una riga</translation>
    </message>
    <message>
        <source>%1: Cannot perform this operation on an empty dataset</source>
        <translation>%1: operazione impossibile su una tabella vuota</translation>
    </message>
    <message>
        <source>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>%1 non è un valore valido per il campo &apos;%2&apos;. L&apos;intervallo ammesso va da %3 a %4</translation>
    </message>
    <message>
        <source>%1 is not a valid value for field &apos;%2&apos;</source>
        <translation>%1 non è un valore valido per il campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 value for field &apos;%3&apos;</source>
        <translation>&apos;%1&apos; non è un valore %2 valido per il campo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>intero</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>booleano</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>time</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>data e ora</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; is a nested table</source>
        <translation>Il campo &apos;%1&apos; è una tabella annidata</translation>
    </message>
    <message>
        <source>%1: no field %2</source>
        <translation>%1: nessun campo %2</translation>
    </message>
    <message>
        <source>%1: no row to write to</source>
        <translation>%1: nessuna riga in cui scrivere</translation>
    </message>
    <message>
        <source>%1: cannot order by nested table %2</source>
        <translation>%1: impossibile ordinare per la tabella annidata %2</translation>
    </message>
    <message>
        <source>%1: Index &apos;%2&apos; not found</source>
        <translation>%1: indice &apos;%2&apos; non trovato</translation>
    </message>
    <message>
        <source>No panel model %1</source>
        <translation>Nessun modello di centrale %1</translation>
    </message>
</context>
<context>
    <name>EventText</name>
    <message>
        <source>Inserimento</source>
        <translation>Inserimento</translation>
    </message>
    <message>
        <source>Disinserimento</source>
        <translation>Disinserimento</translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Guasto Batteria</source>
        <translation>Guasto Batteria</translation>
    </message>
    <message>
        <source>Guasto Mancanza 230V</source>
        <translation>Guasto Mancanza 230V</translation>
    </message>
    <message>
        <source>Ripristino 230V</source>
        <translation>Ripristino 230V</translation>
    </message>
    <message>
        <source>Guasto GSM</source>
        <translation>Guasto GSM</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Accesso</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Allarme Panico</source>
        <translation>Allarme Panico</translation>
    </message>
    <message>
        <source>Reset Chiamate</source>
        <translation>Reset Chiamate</translation>
    </message>
    <message>
        <source>Operazione Con Telecomando</source>
        <translation>Operazione Con Telecomando</translation>
    </message>
    <message>
        <source>Tamper Centrale</source>
        <translation>Tamper Centrale</translation>
    </message>
    <message>
        <source>Allarme Rapina</source>
        <translation>Allarme Rapina</translation>
    </message>
    <message>
        <source>Manomissione Tastiera</source>
        <translation>Manomissione Tastiera</translation>
    </message>
    <message>
        <source>Guasto Espans.Ingressi</source>
        <translation>Guasto Espans.Ingressi</translation>
    </message>
    <message>
        <source>Cortocircuito</source>
        <translation>Cortocircuito</translation>
    </message>
    <message>
        <source>Tagliocavi</source>
        <translation>Tagliocavi</translation>
    </message>
    <message>
        <source>Guasto Inseritore</source>
        <translation>Guasto Inseritore</translation>
    </message>
    <message>
        <source>Allarme Test</source>
        <translation>Allarme Test</translation>
    </message>
    <message>
        <source>Programmazione Chiave Per</source>
        <translation>Programmazione Chiave Per</translation>
    </message>
    <message>
        <source>Cancellazione Chiavi Per</source>
        <translation>Cancellazione Chiavi Per</translation>
    </message>
    <message>
        <source>Tamper Di Linea</source>
        <translation>Tamper Di Linea</translation>
    </message>
    <message>
        <source>Esclusione per avaria</source>
        <translation>Esclusione per avaria</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Tastiera</source>
        <translation>Esclusione Manomissione Tastiera</translation>
    </message>
    <message>
        <source>Esclusione Guasto Inseritore</source>
        <translation>Esclusione Guasto Inseritore</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Ingressi</source>
        <translation>Esclusione Guasto Espansione Ingressi</translation>
    </message>
    <message>
        <source>Accesso Via DTMF</source>
        <translation>Accesso Via DTMF</translation>
    </message>
    <message>
        <source>Accesso Via SMS</source>
        <translation>Accesso Via SMS</translation>
    </message>
    <message>
        <source>Accesso Da Inseritore</source>
        <translation>Accesso Da Inseritore</translation>
    </message>
    <message>
        <source>Guasto Espans.Uscite</source>
        <translation>Guasto Espans.Uscite</translation>
    </message>
    <message>
        <source>Manomissione Espans.Radio</source>
        <translation>Manomissione Espans.Radio</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Uscite</source>
        <translation>Esclusione Guasto Espansione Uscite</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Espansione Radio</source>
        <translation>Esclusione Manomissione Espansione Radio</translation>
    </message>
    <message>
        <source>Esclusione</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Inserimento Forzato</source>
        <translation>Inserimento Forzato</translation>
    </message>
    <message>
        <source>Accesso Tecnico Da PC</source>
        <translation>Accesso Tecnico Da PC</translation>
    </message>
    <message>
        <source>Accesso Da PC</source>
        <translation>Accesso Da PC</translation>
    </message>
    <message>
        <source>Blocco per Codici non Validi</source>
        <translation>Blocco per Codici non Validi</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Mancanza Rete</source>
        <translation>Forzato Inserimento Con Mancanza Rete</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Batteria Bassa</source>
        <translation>Forzato Inserimento Con Batteria Bassa</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Centrale</source>
        <translation>Forzato Inserimento Con Tamper Centrale</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Di Linea</source>
        <translation>Forzato Inserimento Con Tamper Di Linea</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Tamper Periferiche</source>
        <translation>Forzato Inserimento Con Tamper Periferiche</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con  Mancanza GSM</source>
        <translation>Forzato Inserimento Con Mancanza GSM</translation>
    </message>
    <message>
        <source>Disturbo Radio Espansione</source>
        <translation>Disturbo Radio Espansione</translation>
    </message>
    <message>
        <source>Saturazione Radio Espansione</source>
        <translation>Saturazione Radio Espansione</translation>
    </message>
    <message>
        <source>Batteria Radio bassa</source>
        <translation>Batteria Radio bassa</translation>
    </message>
    <message>
        <source>Mancata supervisione Radio</source>
        <translation>Mancata supervisione Radio</translation>
    </message>
    <message>
        <source>Tamper Dispositivo Radio</source>
        <translation>Tamper Dispositivo Radio</translation>
    </message>
    <message>
        <source>Esclusione Manomissione Dispositivo Radio</source>
        <translation>Esclusione Manomissione Dispositivo Radio</translation>
    </message>
    <message>
        <source>Timer Automatico</source>
        <translation>Timer Automatico</translation>
    </message>
    <message>
        <source>Attivazione Remota</source>
        <translation>Attivazione Remota</translation>
    </message>
    <message>
        <source>Disattivazione Remota</source>
        <translation>Disattivazione Remota</translation>
    </message>
    <message>
        <source>Blocco Codice Per</source>
        <translation>Blocco Codice Per</translation>
    </message>
    <message>
        <source>Sblocco Codice Per</source>
        <translation>Sblocco Codice Per</translation>
    </message>
    <message>
        <source>Tentato Accesso Con Codice Bloccato</source>
        <translation>Tentato Accesso Con Codice Bloccato</translation>
    </message>
    <message>
        <source>Inserimento rapido</source>
        <translation>Inserimento rapido</translation>
    </message>
    <message>
        <source>Chiamata Vocale Fallita</source>
        <translation>Chiamata Vocale Fallita</translation>
    </message>
    <message>
        <source>Chiamata ContactID Fallita</source>
        <translation>Chiamata ContactID Fallita</translation>
    </message>
    <message>
        <source>Panico Antiaggressione</source>
        <translation>Panico Antiaggressione</translation>
    </message>
    <message>
        <source>Apertura ingreso tecnologico</source>
        <translation>Apertura ingresso tecnologico</translation>
    </message>
    <message>
        <source>Attivazione Sirena</source>
        <translation>Attivazione Sirena</translation>
    </message>
    <message>
        <source>Tacitazione Sirena</source>
        <translation>Tacitazione Sirena</translation>
    </message>
    <message>
        <source>Esclusione Sirena Per Superamento Cicli</source>
        <translation>Esclusione Sirena Per Superamento Cicli</translation>
    </message>
    <message>
        <source>Restart Centrale</source>
        <translation>Restart Centrale</translation>
    </message>
    <message>
        <source>Reset Codici Utente</source>
        <translation>Reset Codici Utente</translation>
    </message>
    <message>
        <source>Reset Configurazione</source>
        <translation>Reset Configurazione</translation>
    </message>
    <message>
        <source>Reset Memoria Eventi</source>
        <translation>Reset Memoria Eventi</translation>
    </message>
    <message>
        <source>Mancanza Linea Telefonica</source>
        <translation>Mancanza Linea Telefonica</translation>
    </message>
    <message>
        <source>Ripristino Linea Telefonica</source>
        <translation>Ripristino Linea Telefonica</translation>
    </message>
    <message>
        <source>Guasto Linea Telefonica</source>
        <translation>Guasto Linea Telefonica</translation>
    </message>
    <message>
        <source>Forzato inserimento in assenza PSTN</source>
        <translation>Forzato inserimento in assenza PSTN</translation>
    </message>
    <message>
        <source>Mascheramento</source>
        <translation>Mascheramento</translation>
    </message>
    <message>
        <source>Guasto Tastiera</source>
        <translation>Guasto Tastiera</translation>
    </message>
    <message>
        <source>Guasto Espansione Radio</source>
        <translation>Guasto Espansione Radio</translation>
    </message>
    <message>
        <source>Guasto</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Forzato Inserimento Con Guasto Interconnessione</source>
        <translation>Forzato Inserimento Con Guasto Interconnessione</translation>
    </message>
    <message>
        <source>Codice Non Valido Tastiera</source>
        <translation>Codice Non Valido Tastiera</translation>
    </message>
    <message>
        <source>Chiave Non Valida Su Inseritore</source>
        <translation>Chiave Non Valida Su Inseritore</translation>
    </message>
    <message>
        <source>Fallito Inserimento</source>
        <translation>Fallito Inserimento</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto 220V</source>
        <translation>Fallito Inserimento Guasto 220V</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Batteria</source>
        <translation>Fallito Inserimento Guasto Batteria</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Sistema</source>
        <translation>Fallito Inserimento Tamper Sistema</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Linea</source>
        <translation>Fallito Inserimento Tamper Linea</translation>
    </message>
    <message>
        <source>Fallito Inserimento Tamper Periferica</source>
        <translation>Fallito Inserimento Tamper Periferica</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Gsm</source>
        <translation>Fallito Inserimento Guasto Gsm</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Pstn</source>
        <translation>Fallito Inserimento Guasto Pstn</translation>
    </message>
    <message>
        <source>Fallito Inserimento Guasto Connessione</source>
        <translation>Fallito Inserimento Guasto Connessione</translation>
    </message>
    <message>
        <source>Fallito Inserimento Zona Non Pronta</source>
        <translation>Fallito Inserimento Zona Non Pronta</translation>
    </message>
    <message>
        <source>Inserimento Concluso</source>
        <translation>Inserimento Concluso</translation>
    </message>
    <message>
        <source>Reinclusione</source>
        <translation>Reinclusione</translation>
    </message>
    <message>
        <source>Esclusione Tamper Centrale</source>
        <translation>Esclusione Tamper Centrale</translation>
    </message>
    <message>
        <source>Esclusione Tamper AP</source>
        <translation>Esclusione Tamper AP</translation>
    </message>
    <message>
        <source>Esclusione Guasto Tastiera</source>
        <translation>Esclusione Guasto Tastiera</translation>
    </message>
    <message>
        <source>Esclusione Guasto Espansione Radio</source>
        <translation>Esclusione Guasto Espansione Radio</translation>
    </message>
    <message>
        <source>Esclusione Guasto Batteria</source>
        <translation>Esclusione Guasto Batteria</translation>
    </message>
    <message>
        <source>Esclusione Guasto Mancanza 230V</source>
        <translation>Esclusione Guasto Mancanza 230V</translation>
    </message>
    <message>
        <source>Esclusione Guasto Linea Telefonica</source>
        <translation>Esclusione Guasto Linea Telefonica</translation>
    </message>
    <message>
        <source>Esclusione Guasto GSM</source>
        <translation>Esclusione Guasto GSM</translation>
    </message>
    <message>
        <source>Accesso Da Internet</source>
        <translation>Accesso Da Internet</translation>
    </message>
    <message>
        <source>Assenza Comunicazione Espansione IP</source>
        <translation>Assenza Comunicazione Espansione IP</translation>
    </message>
    <message>
        <source>Manomissione espansione uscite</source>
        <translation>Manomissione espansione uscite</translation>
    </message>
    <message>
        <source>Esclusione manomissione espansione uscite</source>
        <translation>Esclusione manomissione espansione uscite</translation>
    </message>
    <message>
        <source>Manomissione espansione ingressi</source>
        <translation>Manomissione espansione ingressi</translation>
    </message>
    <message>
        <source>Esclusione manomissione espansione ingressi</source>
        <translation>Esclusione manomissione espansione ingressi</translation>
    </message>
    <message>
        <source>Attivazione Rapida</source>
        <translation>Attivazione Rapida</translation>
    </message>
    <message>
        <source>Disattivazione Rapida</source>
        <translation>Disattivazione Rapida</translation>
    </message>
    <message>
        <source>Fallita Chiamata Backup Al Telefono Num.</source>
        <translation>Fallita Chiamata Backup Al Telefono Num.</translation>
    </message>
    <message>
        <source>Accesso Tecnico Da Internet</source>
        <translation>Accesso Tecnico Da Internet</translation>
    </message>
    <message>
        <source>Guasto Data Network SIM</source>
        <translation>Guasto Data Network SIM</translation>
    </message>
    <message>
        <source>Esclusione guasto Data Network SIM</source>
        <translation>Esclusione guasto Data Network SIM</translation>
    </message>
    <message>
        <source>Fallito CONTACT ID Indirizzo IP:</source>
        <translation>Fallito CONTACT ID Indirizzo IP:</translation>
    </message>
    <message>
        <source>Cavo di rete LAN Scollegato:</source>
        <translation>Cavo di rete LAN Scollegato:</translation>
    </message>
    <message>
        <source>Ripristino cavo di rete LAN:</source>
        <translation>Ripristino cavo di rete LAN:</translation>
    </message>
    <message>
        <source>Fallito inserimento per inattività radio:</source>
        <translation>Fallito inserimento per inattività radio:</translation>
    </message>
    <message>
        <source>Inserimento forzato inattività radio:</source>
        <translation>Inserimento forzato inattività radio:</translation>
    </message>
    <message>
        <source>Fallito inserimento per mancato risveglio Radio</source>
        <translation>Fallito inserimento per mancato risveglio Radio</translation>
    </message>
    <message>
        <source>Isolamento:</source>
        <translation>Isolamento:</translation>
    </message>
    <message>
        <source>Aggiunto codice utente</source>
        <translation>Aggiunto codice utente</translation>
    </message>
    <message>
        <source>Rimosso codice utente:</source>
        <translation>Rimosso codice utente:</translation>
    </message>
    <message>
        <source>Modificato codice utente:</source>
        <translation>Modificato codice utente:</translation>
    </message>
    <message>
        <source>Saturazione Radio Locale:</source>
        <translation>Saturazione Radio Locale:</translation>
    </message>
    <message>
        <source>Manipolazione inseritore:</source>
        <translation>Manipolazione inseritore:</translation>
    </message>
    <message>
        <source>Esclusione Guasto Manipolazione inseritore:</source>
        <translation>Esclusione Guasto Manipolazione inseritore:</translation>
    </message>
    <message>
        <source>INSERIMENTO / DISINSERIMENTO</source>
        <translation>INSERIMENTO / DISINSERIMENTO</translation>
    </message>
    <message>
        <source>ALLARMI</source>
        <translation>ALLARMI</translation>
    </message>
    <message>
        <source>ANOMALIE</source>
        <translation>ANOMALIE</translation>
    </message>
    <message>
        <source>IDENTIFICAZIONE</source>
        <translation>IDENTIFICAZIONE</translation>
    </message>
    <message>
        <source>CATEGORIA SCONOSCIUTA</source>
        <translation>CATEGORIA SCONOSCIUTA</translation>
    </message>
    <message>
        <source>----------- FINE EVENTI ----------</source>
        <translation>----------- FINE EVENTI ----------</translation>
    </message>
    <message>
        <source>NON LETTO</source>
        <translation>NON LETTO</translation>
    </message>
</context>
<context>
    <name>FilterErrors</name>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; inatteso</translation>
    </message>
    <message>
        <source>Filter expression &quot;%1&quot; cannot be used: %2</source>
        <translation>L&apos;espressione di filtro &quot;%1&quot; non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>too deeply nested</source>
        <translation>troppi livelli annidati</translation>
    </message>
    <message>
        <source>missing &quot;)&quot;</source>
        <translation>manca &quot;)&quot;</translation>
    </message>
    <message>
        <source>a comparison needs a field</source>
        <translation>un confronto richiede un campo</translation>
    </message>
    <message>
        <source>expected a comparison at &quot;%1&quot;</source>
        <translation>atteso un confronto in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the expression ends too early</source>
        <translation>l&apos;espressione finisce troppo presto</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un testo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>missing &quot;]&quot;</source>
        <translation>manca &quot;]&quot;</translation>
    </message>
    <message>
        <source>%1 is a nested table</source>
        <translation>%1 è una tabella annidata</translation>
    </message>
    <message>
        <source>no field named &quot;%1&quot;</source>
        <translation>nessun campo di nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>&quot;%1&quot; non è True o False</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>&quot;%1&quot; non è una data</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>&quot;%1&quot; non è un&apos;ora</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time</source>
        <translation>&quot;%1&quot; non è una data e ora</translation>
    </message>
</context>
<context>
    <name>ImageStore</name>
    <message>
        <source>not a panel image file</source>
        <translation>non è un file immagine della centrale</translation>
    </message>
    <message>
        <source>panel image file of an unknown version</source>
        <translation>file immagine della centrale di versione sconosciuta</translation>
    </message>
    <message>
        <source>panel image file cut short</source>
        <translation>file immagine della centrale troncato</translation>
    </message>
    <message>
        <source>panel image file with a bad installation number</source>
        <translation>file immagine della centrale con un numero di impianto errato</translation>
    </message>
    <message>
        <source>panel image file with a page the panel does not have (command %1, page %2)</source>
        <translation>file immagine della centrale con una pagina che la centrale non ha (comando %1, pagina %2)</translation>
    </message>
    <message>
        <source>panel image file with a page twice</source>
        <translation>file immagine della centrale con una pagina ripetuta</translation>
    </message>
    <message>
        <source>panel image file with trailing bytes</source>
        <translation>file immagine della centrale con byte in eccesso</translation>
    </message>
    <message>
        <source>%1: the panel image could not be written (%2)</source>
        <translation>%1: impossibile scrivere l&apos;immagine della centrale (%2)</translation>
    </message>
</context>
<context>
    <name>JsonImport</name>
    <message>
        <source>unknown field</source>
        <translation>campo sconosciuto</translation>
    </message>
    <message>
        <source>expected an array of rows</source>
        <translation>atteso un array di righe</translation>
    </message>
    <message>
        <source>%1 rows, more than the panel model allows (%2)</source>
        <translation>%1 righe, più di quante ne ammetta il modello di centrale (%2)</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>atteso un oggetto</translation>
    </message>
    <message>
        <source>a row without _ID</source>
        <translation>una riga senza _ID</translation>
    </message>
    <message>
        <source>%1 appears twice in this table</source>
        <translation>%1 compare due volte in questa tabella</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>serve %1</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un intero</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 è fuori da %2..%3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <source>text longer than %1 characters</source>
        <translation>testo più lungo di %1 caratteri</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in this field</source>
        <translation>il carattere U+%1 non può essere memorizzato in questo campo</translation>
    </message>
    <message>
        <source>a date YYYY-MM-DD</source>
        <translation>una data AAAA-MM-GG</translation>
    </message>
    <message>
        <source>a time HH:MM:SS</source>
        <translation>un&apos;ora HH:MM:SS</translation>
    </message>
    <message>
        <source>a date-time YYYY-MM-DDTHH:MM:SS</source>
        <translation>una data e ora AAAA-MM-GGTHH:MM:SS</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <source>: the key appears twice in one object</source>
        <translation>: la chiave compare due volte in un oggetto</translation>
    </message>
    <message>
        <source>%1: %2 rows where the panel model has %3 (give --partial to take the rest from a new installation)</source>
        <translation>%1: %2 righe dove il modello di centrale ne ha %3 (usare --partial per prendere le altre da un nuovo impianto)</translation>
    </message>
    <message>
        <source>%1: no row with _ID %2, which the panel model has</source>
        <translation>%1: nessuna riga con _ID %2, che il modello di centrale prevede</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 righe</translation>
    </message>
    <message>
        <source>not valid JSON at offset %1: %2</source>
        <translation>JSON non valido alla posizione %1: %2</translation>
    </message>
    <message>
        <source>expected one installation: a JSON object</source>
        <translation>atteso un impianto: un oggetto JSON</translation>
    </message>
    <message>
        <source>CDSet_Velmora._TipoCentrale: the panel model is missing</source>
        <translation>CDSet_Velmora._TipoCentrale: manca il modello di centrale</translation>
    </message>
    <message>
        <source>CDSet_Velmora._TipoCentrale: not a panel model</source>
        <translation>CDSet_Velmora._TipoCentrale: non è un modello di centrale</translation>
    </message>
</context>
<context>
    <name>LiveStatus</name>
    <message>
        <source>Tipo centrale: %1</source>
        <translation>Tipo centrale: %1</translation>
    </message>
    <message>
        <source>Ingressi 1-64: </source>
        <translation>Ingressi 1-64: </translation>
    </message>
    <message>
        <source>Uscite 1-17:   </source>
        <translation>Uscite 1-17:   </translation>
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
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Operatore: </source>
        <translation>Operatore: </translation>
    </message>
    <message>
        <source>Credito: </source>
        <translation>Credito: </translation>
    </message>
    <message>
        <source>GSM Signal: %1 %</source>
        <translation>Segnale GSM: %1 %</translation>
    </message>
    <message>
        <source>BATTERIA: %1 %</source>
        <translation>BATTERIA: %1 %</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIRENA</translation>
    </message>
    <message>
        <source>SENSORE</source>
        <translation>SENSORE</translation>
    </message>
    <message>
        <source>TASTIERA</source>
        <translation>TASTIERA</translation>
    </message>
    <message>
        <source>TELECOMANDO</source>
        <translation>TELECOMANDO</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>UTENTI</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>USCITE</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>PERIFERICHE</source>
        <translation>PERIFERICHE</translation>
    </message>
    <message>
        <source>TELEFONI</source>
        <translation>TELEFONI</translation>
    </message>
    <message>
        <source>PARAMETRI VARI</source>
        <translation>PARAMETRI VARI</translation>
    </message>
    <message>
        <source>AREE</source>
        <translation>AREE</translation>
    </message>
    <message>
        <source>GRUPPI</source>
        <translation>GRUPPI</translation>
    </message>
    <message>
        <source>WIRELESS</source>
        <translation>WIRELESS</translation>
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
        <source>TIMERS</source>
        <translation>TIMERS</translation>
    </message>
    <message>
        <source>BLOCCO INSERIMENTO</source>
        <translation>BLOCCO INSERIMENTO</translation>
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
        <translation>EVENTI</translation>
    </message>
    <message>
        <source>PARAMETRI DI RETE</source>
        <translation>PARAMETRI DI RETE</translation>
    </message>
    <message>
        <source>EDITA VOCABOLI</source>
        <translation>EDITA VOCABOLI</translation>
    </message>
    <message>
        <source>PRIORITA&apos; VETTORI</source>
        <translation>PRIORITA&apos; VETTORI</translation>
    </message>
</context>
<context>
    <name>PanelRules</name>
    <message>
        <source>the input&apos;s function has no areas (_EnablePzX is off)</source>
        <translation>la funzione dell&apos;ingresso non ha aree (_EnablePzX è spento)</translation>
    </message>
    <message>
        <source>the output&apos;s function calls no phones (_EnableAssociaTelx is off)</source>
        <translation>la funzione dell&apos;uscita non chiama telefoni (_EnableAssociaTelx è spento)</translation>
    </message>
    <message>
        <source>a device of type %1 has no input %2</source>
        <translation>un dispositivo di tipo %1 non ha l&apos;ingresso %2</translation>
    </message>
    <message>
        <source>the panel fixes this event</source>
        <translation>questo evento è fissato dalla centrale</translation>
    </message>
    <message>
        <source>the input type was refused</source>
        <translation>il tipo di ingresso è stato rifiutato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; non è una delle scelte: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no radio zone of this device&apos;s input %2</source>
        <translation>&quot;%1&quot; non indica alcuna zona radio dell&apos;ingresso %2 di questo dispositivo</translation>
    </message>
    <message>
        <source>keypad 1 is always enabled</source>
        <translation>la tastiera 1 è sempre abilitata</translation>
    </message>
</context>
<context>
    <name>PanelSimulator</name>
    <message>
        <source>%1: %2 bytes, a memory image has %3</source>
        <translation>%1: %2 byte, un&apos;immagine della memoria ne ha %3</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>impossibile creare il collegamento %1</translation>
    </message>
</context>
<context>
    <name>RuleWarnings</name>
    <message>
        <source>Attenzione più utenti hanno password identiche</source>
        <translation>Attenzione più utenti hanno password identiche</translation>
    </message>
    <message>
        <source>Attenzione uno o più utenti hanno Password identica<byte value="xd"/>
alla password Reset Chiamate o Password Installatore</source>
        <translation>Attenzione uno o più utenti hanno Password identica<byte value="xd"/>
alla password Reset Chiamate o Password Installatore</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>Port owned by other process</source>
        <translation>Porta occupata da un altro processo</translation>
    </message>
    <message>
        <source>Instance already in use</source>
        <translation>Istanza già in uso</translation>
    </message>
    <message>
        <source>Wrong parameter at call</source>
        <translation>Parametro errato nella chiamata</translation>
    </message>
    <message>
        <source>Instance not yet connected</source>
        <translation>Istanza non ancora connessa</translation>
    </message>
    <message>
        <source>No device answer detected</source>
        <translation>Nessuna risposta dal dispositivo</translation>
    </message>
    <message>
        <source>Maximal buffer length exceeded</source>
        <translation>Superata la lunghezza massima del buffer</translation>
    </message>
    <message>
        <source>Timeout during operation</source>
        <translation>Tempo scaduto durante l&apos;operazione</translation>
    </message>
    <message>
        <source>Reading of data failed</source>
        <translation>Lettura dei dati fallita</translation>
    </message>
    <message>
        <source>Receive framing error</source>
        <translation>Errore di framing in ricezione</translation>
    </message>
    <message>
        <source>Receive Overrun Error</source>
        <translation>Errore di overrun in ricezione</translation>
    </message>
    <message>
        <source>Receive Queue overflow</source>
        <translation>Coda di ricezione piena</translation>
    </message>
    <message>
        <source>Receive Parity Error</source>
        <translation>Errore di parità in ricezione</translation>
    </message>
    <message>
        <source>Tranceive Queue is full</source>
        <translation>Coda di trasmissione piena</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>La cartella del programma non è scrivibile: le impostazioni sono ora in %1</source>
        <translation>La cartella del programma non è scrivibile: le impostazioni sono ora in %1</translation>
    </message>
</context>
<context>
    <name>TeamCatalogue</name>
    <message>
        <source>Amministratore</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Tecnico</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Consultazione</source>
        <translation>Consultazione</translation>
    </message>
    <message>
        <source>In uso da %1 su %2 dalle %3</source>
        <translation>In uso da %1 su %2 dalle %3</translation>
    </message>
    <message>
        <source>Creazione</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Salvataggio</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Eliminazione</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Ripristino</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Blocco</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Sblocco</source>
        <translation>Sblocco</translation>
    </message>
    <message>
        <source>Fuori sede</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Rientro</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>Ricezione</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Confronto</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Lettura eventi</source>
        <translation>Lettura eventi</translation>
    </message>
    <message>
        <source>Operatore aggiunto</source>
        <translation>Operatore aggiunto</translation>
    </message>
    <message>
        <source>Operatore eliminato</source>
        <translation>Operatore eliminato</translation>
    </message>
    <message>
        <source>Password cambiata</source>
        <translation>Password cambiata</translation>
    </message>
    <message>
        <source>Profilo cambiato</source>
        <translation>Profilo cambiato</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>retry to send...</source>
        <translation>nuovo tentativo di invio...</translation>
    </message>
    <message>
        <source>Vuoi Sovrascrivere la configurazione esistente ?</source>
        <translation>Vuoi Sovrascrivere la configurazione esistente ?</translation>
    </message>
    <message>
        <source>ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE<byte value="xd"/>
DIFFERENTE DA QUELLA SELEZIONATA IN PRECEDENZA.<byte value="xd"/>
CONTINUARE COMUNQUE?</source>
        <translation>ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE<byte value="xd"/>
DIFFERENTE DA QUELLA SELEZIONATA IN PRECEDENZA.<byte value="xd"/>
CONTINUARE COMUNQUE?</translation>
    </message>
    <message>
        <source>Numero di comando non valido: inserire un numero da 0 a 62</source>
        <translation>Numero di comando non valido: inserire un numero da 0 a 62</translation>
    </message>
    <message>
        <source>Operazione conclusa con successo</source>
        <translation>Operazione conclusa con successo</translation>
    </message>
    <message>
        <source>Attenzione utente in tastiera</source>
        <translation>Attenzione utente in tastiera</translation>
    </message>
    <message>
        <source>Dati non validi</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Attenzione telegestione non abilitata<byte value="xd"/>
o accesso installatore non abilitato</source>
        <translation>Attenzione telegestione non abilitata<byte value="xd"/>
o accesso installatore non abilitato</translation>
    </message>
    <message>
        <source>La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</source>
        <translation>La centrale non risponde!!!<byte value="xd"/>
Riprova...<byte value="xd"/>
se il problema persiste verificare che la centrale sia connessa alla rete<byte value="xd"/>
Verificare che si sia connessi al cloud</translation>
    </message>
    <message>
        <source>La centrale non risponde!!!<byte value="xd"/>
1) Controllare il collegamento seriale.<byte value="xd"/>
2) Aumentare il valore di timeout se necessario.<byte value="xd"/>
3) Abilitare la telegestione sulla centrale.<byte value="xd"/>
4) Assicurarsi di essere uscito dal menù della centrale.</source>
        <translation>La centrale non risponde!!!<byte value="xd"/>
1) Controllare il collegamento seriale.<byte value="xd"/>
2) Aumentare il valore di timeout se necessario.<byte value="xd"/>
3) Abilitare la telegestione sulla centrale.<byte value="xd"/>
4) Assicurarsi di essere uscito dal menù della centrale.</translation>
    </message>
    <message>
        <source>Comunicazione interrotta<byte value="xd"/>
per Timeout!!!</source>
        <translation>Comunicazione interrotta<byte value="xd"/>
per Timeout!!!</translation>
    </message>
    <message>
        <source>Pacchetto dati non valido....</source>
        <translation>Pacchetto dati non valido....</translation>
    </message>
    <message>
        <source>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Le pagine concluse restano nella configurazione.</source>
        <translation>Trasferimento interrotto dall&apos;utente.<byte value="xd"/>
Le pagine concluse restano nella configurazione.</translation>
    </message>
    <message>
        <source>Non Applicabile</source>
        <translation>Non Applicabile</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Configuration: Periferal part:  </source>
        <translation>Configurazione: periferiche, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Type part:  </source>
        <translation>Configurazione: tipo ingressi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Function part:  </source>
        <translation>Configurazione: funzione ingressi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Inputs Partials part:  </source>
        <translation>Configurazione: aree degli ingressi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs linked part:  </source>
        <translation>Configurazione: uscite collegate, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Phone associated part:  </source>
        <translation>Configurazione: telefoni associati, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Message Inputs Part:  </source>
        <translation>Configurazione: messaggi ingressi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Siren part:  </source>
        <translation>Configurazione: sirena, parte:  </translation>
    </message>
    <message>
        <source>Configuration: TimeIn part:  </source>
        <translation>Configurazione: tempi di ingresso, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Autoesclusion Buzzer Test part:  </source>
        <translation>Configurazione: autoesclusione, buzzer e test, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Pulse Alarm part:  </source>
        <translation>Configurazione: impulsi di allarme, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Function part:  </source>
        <translation>Configurazione: funzione uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Pulse Duaration Outputs part::  </source>
        <translation>Configurazione: durata impulso uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Function Cond. Outputs part::  </source>
        <translation>Configurazione: condizioni di funzionamento uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Phones Linked part::  </source>
        <translation>Configurazione: telefoni collegati alle uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Message Outputs Part:  </source>
        <translation>Configurazione: messaggi uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs User Link part:  </source>
        <translation>Configurazione: utenti collegati alle uscite, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Outputs Zone Link part:  </source>
        <translation>Configurazione: zone collegate alle aree, parte:  </translation>
    </message>
    <message>
        <source>Configuration: time out partial part:  </source>
        <translation>Configurazione: tempi delle aree, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Message partial part:  </source>
        <translation>Configurazione: messaggi aree, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Partial link part:  </source>
        <translation>Configurazione: aree collegate ai gruppi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Message Group part:  </source>
        <translation>Configurazione: messaggi gruppi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: User Name part:  </source>
        <translation>Configurazione: nomi utenti, parte:  </translation>
    </message>
    <message>
        <source>Configuration: User Partial linked part:  </source>
        <translation>Configurazione: aree collegate agli utenti, parte:  </translation>
    </message>
    <message>
        <source>Configuration: User Groups linked part:  </source>
        <translation>Configurazione: gruppi collegati agli utenti, parte:  </translation>
    </message>
    <message>
        <source>Configuration: User Privileges part:  </source>
        <translation>Configurazione: privilegi utenti, parte:  </translation>
    </message>
    <message>
        <source>Configuration: User Code part:  </source>
        <translation>Configurazione: codici utente, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Varie Parameters part:  </source>
        <translation>Configurazione: parametri vari, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Phone Numbers part:  </source>
        <translation>Configurazione: numeri di telefono, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Option Numbers part:  </source>
        <translation>Configurazione: opzioni dei numeri, parte:  </translation>
    </message>
    <message>
        <source>Configuration: System Events part:  </source>
        <translation>Configurazione: eventi di sistema, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Phone Numbers ContactID part:  </source>
        <translation>Configurazione: numeri di telefono Contact ID, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters ContactID part:  </source>
        <translation>Configurazione: parametri Contact ID, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Events Code ContactID part:  </source>
        <translation>Configurazione: codici eventi Contact ID, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Events Events Numbers Link part:  </source>
        <translation>Configurazione: numeri collegati agli eventi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Name part:  </source>
        <translation>Configurazione: nomi dispositivi radio, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Type part:  </source>
        <translation>Configurazione: tipo dispositivi radio, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Level part:  </source>
        <translation>Configurazione: livelli dispositivi radio, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio associated part:  </source>
        <translation>Configurazione: associazioni dispositivi radio, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio Supervision part:  </source>
        <translation>Configurazione: supervisione dispositivi radio, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer bands part:  </source>
        <translation>Configurazione: fasce orarie timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Partials Link part:  </source>
        <translation>Configurazione: aree collegate ai timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Users Link part:  </source>
        <translation>Configurazione: utenti collegati ai timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Outputs Link part:  </source>
        <translation>Configurazione: uscite collegate ai timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Holiday part:  </source>
        <translation>Configurazione: festività timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Timer Holiday Link part:  </source>
        <translation>Configurazione: festività collegate ai timer, parte:  </translation>
    </message>
    <message>
        <source>Configuration: PSTN part:  </source>
        <translation>Configurazione: PSTN, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Contact ID (4+2) part:  </source>
        <translation>Configurazione: Contact ID (4+2), parte:  </translation>
    </message>
    <message>
        <source>Log Events Part:  </source>
        <translation>Memoria eventi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Network Parameters part:  </source>
        <translation>Configurazione: parametri di rete, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Messages List part:  </source>
        <translation>Configurazione: elenco messaggi, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters GPRS part:  </source>
        <translation>Configurazione: parametri GPRS, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters CMS part:  </source>
        <translation>Configurazione: parametri CMS, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Parameters CMS NET part:  </source>
        <translation>Configurazione: parametri CMS NET, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Vector priority part:  </source>
        <translation>Configurazione: priorità vettori, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Name part:  </source>
        <translation>Configurazione: nomi dispositivi radio 800, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Type part:  </source>
        <translation>Configurazione: tipo dispositivi radio 800, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Level part:  </source>
        <translation>Configurazione: livelli dispositivi radio 800, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 associated part:  </source>
        <translation>Configurazione: associazioni dispositivi radio 800, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 id part:  </source>
        <translation>Configurazione: identificativi dispositivi radio 800, parte:  </translation>
    </message>
    <message>
        <source>Configuration: Device Radio 800 Parameters part:  </source>
        <translation>Configurazione: parametri dispositivi radio 800, parte:  </translation>
    </message>
</context>
<context>
    <name>ValueFaults</name>
    <message>
        <source>%1 non è tra 0 e %2 (%3)</source>
        <translation>%1 non è tra 0 e %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is outside 0..%2 (%3)</source>
        <translation>%1 è fuori da 0..%2 (%3)</translation>
    </message>
    <message>
        <source>Il valore deve essere tra %2 e %3 (non %1)</source>
        <translation>Il valore deve essere tra %2 e %3 (non %1)</translation>
    </message>
    <message>
        <source>%1 is not one of %2..%3</source>
        <translation>%1 non è tra %2..%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è una delle scelte: %2</source>
        <translation>&quot;%1&quot; non è una delle scelte: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; non è una delle scelte: %2</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not allowed in a code</source>
        <translation>il carattere &apos;%1&apos; non è ammesso in un codice</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not allowed here</source>
        <translation>il carattere &apos;%1&apos; non è ammesso qui</translation>
    </message>
    <message>
        <source>letters must be upper case</source>
        <translation>le lettere devono essere maiuscole</translation>
    </message>
    <message>
        <source>4 o di 6</source>
        <translation>4 o di 6</translation>
    </message>
    <message>
        <source>Il codice deve essere di %1 cifre (solo numeri da 0 a 9)</source>
        <translation>Il codice deve essere di %1 cifre (solo numeri da 0 a 9)</translation>
    </message>
    <message>
        <source>a code has 4 or 6 digits</source>
        <translation>un codice ha 4 o 6 cifre</translation>
    </message>
    <message>
        <source>a code has %1 digits</source>
        <translation>un codice ha %1 cifre</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 è fuori da %2..%3</translation>
    </message>
    <message>
        <source>text longer than %1 characters</source>
        <translation>testo più lungo di %1 caratteri</translation>
    </message>
    <message>
        <source>Il testo può avere al massimo %1 caratteri (ne ha %2)</source>
        <translation>Il testo può avere al massimo %1 caratteri (ne ha %2)</translation>
    </message>
    <message>
        <source>Il carattere &apos;%1&apos; non è ammesso in questo campo</source>
        <translation>Il carattere &apos;%1&apos; non è ammesso in questo campo</translation>
    </message>
    <message>
        <source>Sono ammesse solo lettere maiuscole</source>
        <translation>Sono ammesse solo lettere maiuscole</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer</source>
        <translation>%1 non è un intero a 32 bit</translation>
    </message>
</context>
<context>
    <name>ValueList</name>
    <message>
        <source>Panico silenzioso 24h</source>
        <translation>Panico silenzioso 24h</translation>
    </message>
    <message>
        <source>Allarme istantaneo</source>
        <translation>Allarme istantaneo</translation>
    </message>
    <message>
        <source>Rapina</source>
        <translation>Rapina</translation>
    </message>
    <message>
        <source>Percorso</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Allarme 24h</source>
        <translation>Allarme 24h</translation>
    </message>
    <message>
        <source>Entrata uscita</source>
        <translation>Entrata uscita</translation>
    </message>
    <message>
        <source>Panico ad impianto inserito</source>
        <translation>Panico ad impianto inserito</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Solo ON</source>
        <translation>Solo ON</translation>
    </message>
    <message>
        <source>Solo OFF</source>
        <translation>Solo OFF</translation>
    </message>
    <message>
        <source>Tecnologico</source>
        <translation>Tecnologico</translation>
    </message>
    <message>
        <source>Guasto</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Non Configurato</source>
        <translation>Non Configurato</translation>
    </message>
    <message>
        <source>Switch Alarm/Inerziale</source>
        <translation>Switch Alarm/Inerziale</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Interna</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Esterna</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Tutte</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Voce + SMS</source>
        <translation>Voce + SMS</translation>
    </message>
    <message>
        <source>Uscita Disabilitata</source>
        <translation>Uscita Disabilitata</translation>
    </message>
    <message>
        <source>Codice User</source>
        <translation>Codice Utente</translation>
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
        <translation>Mancanza 230Vac</translation>
    </message>
    <message>
        <source>Batteria Bassa</source>
        <translation>Batteria Bassa</translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Memoria</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Ingresso</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Impianto inserito</source>
        <translation>Impianto inserito</translation>
    </message>
    <message>
        <source>Impianto Disinserito</source>
        <translation>Impianto Disinserito</translation>
    </message>
    <message>
        <source>Sirena interna</source>
        <translation>Sirena interna</translation>
    </message>
    <message>
        <source>No Supervisione Radio</source>
        <translation>No Supervisione Radio</translation>
    </message>
    <message>
        <source>Batt. Radio Bassa</source>
        <translation>Batt. Radio Bassa</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Chime</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Blocco Sistema</source>
        <translation>Blocco Sistema</translation>
    </message>
    <message>
        <source>Tentativo di accesso non consentito</source>
        <translation>Tentativo di accesso non consentito</translation>
    </message>
    <message>
        <source>Memoria Sirena</source>
        <translation>Memoria Sirena</translation>
    </message>
    <message>
        <source>Panico/Coercizione</source>
        <translation>Panico/Coercizione</translation>
    </message>
    <message>
        <source>Mancanza linea telefonica</source>
        <translation>Mancanza linea telefonica</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Multi Funzione</source>
        <translation>Multi Funzione</translation>
    </message>
    <message>
        <source>Solo ad impianto disinserito</source>
        <translation>Solo ad impianto disinserito</translation>
    </message>
    <message>
        <source>Sempre</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Almeno una Area</source>
        <translation>Almeno una Area</translation>
    </message>
    <message>
        <source>NORMALE</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>INVERTITA</source>
        <translation>INVERTITA</translation>
    </message>
    <message>
        <source>DISABILITA</source>
        <translation>DISABILITA</translation>
    </message>
    <message>
        <source>ABILITA</source>
        <translation>ABILITA</translation>
    </message>
    <message>
        <source>NON ASSEGNATO</source>
        <translation>NON ASSEGNATO</translation>
    </message>
    <message>
        <source>DISATTIVA</source>
        <translation>DISATTIVA</translation>
    </message>
    <message>
        <source>ATTIVA</source>
        <translation>ATTIVA</translation>
    </message>
    <message>
        <source>Normalmente chiuso</source>
        <translation>Normalmente chiuso</translation>
    </message>
    <message>
        <source>Bilanciato</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Solo PSTN</source>
        <translation>Solo PSTN</translation>
    </message>
    <message>
        <source>PSTN con GSM in backup</source>
        <translation>PSTN con GSM in backup</translation>
    </message>
    <message>
        <source>GSM con PSTN in backup</source>
        <translation>GSM con PSTN in backup</translation>
    </message>
    <message>
        <source>Solo GSM</source>
        <translation>Solo GSM</translation>
    </message>
    <message>
        <source>Domenica</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Lunedì</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Martedì</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Mercoledì</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Giovedì</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Venerdì</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Sabato</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>MANCANZA RETE</source>
        <translation>MANCANZA RETE</translation>
    </message>
    <message>
        <source>RIPRISTINO MANCANZA RETE</source>
        <translation>RIPRISTINO MANCANZA RETE</translation>
    </message>
    <message>
        <source>BATTERIA BASSA</source>
        <translation>BATTERIA BASSA</translation>
    </message>
    <message>
        <source>RIPRISTINO BATTERIA BASSA</source>
        <translation>RIPRISTINO BATTERIA BASSA</translation>
    </message>
    <message>
        <source>SABOTAGGIO CENTRALE</source>
        <translation>SABOTAGGIO CENTRALE</translation>
    </message>
    <message>
        <source>RIPRISTINO SABOTAGGIO CENTRALE</source>
        <translation>RIPRISTINO SABOTAGGIO CENTRALE</translation>
    </message>
    <message>
        <source>INSERIMENTO DA REMOTO</source>
        <translation>INSERIMENTO DA REMOTO</translation>
    </message>
    <message>
        <source>DISINSERIMENTO DA REMOTO</source>
        <translation>DISINSERIMENTO DA REMOTO</translation>
    </message>
    <message>
        <source>ALLARME RAPINA</source>
        <translation>ALLARME RAPINA</translation>
    </message>
    <message>
        <source>LIFE TEST</source>
        <translation>LIFE TEST</translation>
    </message>
    <message>
        <source>INSERIMENTO DA INSERITORE</source>
        <translation>INSERIMENTO DA INSERITORE</translation>
    </message>
    <message>
        <source>DISINSERIMENTO DA INSERITORE</source>
        <translation>DISINSERIMENTO DA INSERITORE</translation>
    </message>
    <message>
        <source>FALLITO INSERIMENTO</source>
        <translation>FALLITO INSERIMENTO</translation>
    </message>
    <message>
        <source>ALLARME PANICO</source>
        <translation>ALLARME PANICO</translation>
    </message>
    <message>
        <source>RIPRISTINO ALLARME PANICO</source>
        <translation>RIPRISTINO ALLARME PANICO</translation>
    </message>
    <message>
        <source>Visualizza Solo lo stato impianto</source>
        <translation>Visualizza Solo lo stato impianto</translation>
    </message>
    <message>
        <source>Modifica codici user e programma chiavi</source>
        <translation>Modifica codici utente e programma chiavi</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Utente Inserimento e Disinserimento</source>
        <translation>Utente Inserimento e Disinserimento</translation>
    </message>
    <message>
        <source>Utente attiva uscite</source>
        <translation>Utente attiva uscite</translation>
    </message>
    <message>
        <source>Codice vacanza</source>
        <translation>Codice vacanza</translation>
    </message>
    <message>
        <source>SIRENA</source>
        <translation>SIRENA</translation>
    </message>
    <message>
        <source>TAMPER ZONA</source>
        <translation>TAMPER ZONA</translation>
    </message>
    <message>
        <source>NO CAMPO GSM</source>
        <translation>NO CAMPO GSM</translation>
    </message>
    <message>
        <source>ON/OFF IMPIANTO</source>
        <translation>ON/OFF IMPIANTO</translation>
    </message>
    <message>
        <source>ON/OFF DA REMOTO</source>
        <translation>ON/OFF DA REMOTO</translation>
    </message>
    <message>
        <source>ON/OFF DA TIMER</source>
        <translation>ON/OFF DA TIMER</translation>
    </message>
    <message>
        <source>ESISTENZA IN VITA</source>
        <translation>ESISTENZA IN VITA</translation>
    </message>
    <message>
        <source>DISTURBI RF</source>
        <translation>DISTURBI RF</translation>
    </message>
    <message>
        <source>BATTERIA RADIO SCARICA</source>
        <translation>BATTERIA RADIO SCARICA</translation>
    </message>
    <message>
        <source>NO SUPERVISIONE RADIO</source>
        <translation>NO SUPERVISIONE RADIO</translation>
    </message>
    <message>
        <source>TAMPER DISPOSITIVO RADIO</source>
        <translation>TAMPER DISPOSITIVO RADIO</translation>
    </message>
    <message>
        <source>TAMPER PERIFERICA</source>
        <translation>TAMPER PERIFERICA</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMAZIONE</translation>
    </message>
    <message>
        <source>RESTART SISTEMA</source>
        <translation>RESTART SISTEMA</translation>
    </message>
    <message>
        <source>CODICE ERRATO</source>
        <translation>CODICE ERRATO</translation>
    </message>
    <message>
        <source>ESCLUSIONE ZONE</source>
        <translation>ESCLUSIONE ZONE</translation>
    </message>
    <message>
        <source>COERCIZIONE</source>
        <translation>COERCIZIONE</translation>
    </message>
    <message>
        <source>PANICO</source>
        <translation>PANICO</translation>
    </message>
    <message>
        <source>INGRESSO TECNOLOGICO</source>
        <translation>INGRESSO TECNOLOGICO</translation>
    </message>
    <message>
        <source>RESET EVENTI</source>
        <translation>RESET EVENTI</translation>
    </message>
    <message>
        <source>RESET GENERALE</source>
        <translation>RESET GENERALE</translation>
    </message>
    <message>
        <source>LINEA TELEFONICA</source>
        <translation>LINEA TELEFONICA</translation>
    </message>
    <message>
        <source>MASCHERAMENTO</source>
        <translation>MASCHERAMENTO</translation>
    </message>
    <message>
        <source>GUASTO INTERCONNESSIONE</source>
        <translation>GUASTO INTERCONNESSIONE</translation>
    </message>
    <message>
        <source>GUASTO INGRESSO</source>
        <translation>GUASTO INGRESSO</translation>
    </message>
    <message>
        <source>INSERIMENTO FALLITO</source>
        <translation>INSERIMENTO FALLITO</translation>
    </message>
    <message>
        <source>MANCANZA AC</source>
        <translation>MANCANZA AC</translation>
    </message>
    <message>
        <source>RIPRISTINO AC</source>
        <translation>RIPRISTINO AC</translation>
    </message>
    <message>
        <source>NO RETE GSM</source>
        <translation>NO RETE GSM</translation>
    </message>
    <message>
        <source>MANOMISSIONE</source>
        <translation>MANOMISSIONE</translation>
    </message>
    <message>
        <source>DISTURBI RADIO</source>
        <translation>DISTURBI RADIO</translation>
    </message>
    <message>
        <source>SATURAZIONE RADIO</source>
        <translation>SATURAZIONE RADIO</translation>
    </message>
    <message>
        <source>BATTERIA RADIO BASSA</source>
        <translation>BATTERIA RADIO BASSA</translation>
    </message>
    <message>
        <source>TENTATO ACCESSO UTENTE NON ABILITATO</source>
        <translation>TENTATO ACCESSO UTENTE NON ABILITATO</translation>
    </message>
    <message>
        <source>BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI</source>
        <translation>BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI</translation>
    </message>
    <message>
        <source>PANICO/COERCIZIONE</source>
        <translation>PANICO/COERCIZIONE</translation>
    </message>
    <message>
        <source>MANCANZA LINEA TELEFONICA</source>
        <translation>MANCANZA LINEA TELEFONICA</translation>
    </message>
    <message>
        <source>RIPRISTINO LINEA TELEFONICA</source>
        <translation>RIPRISTINO LINEA TELEFONICA</translation>
    </message>
    <message>
        <source>INSERIMENTO SISTEMA</source>
        <translation>INSERIMENTO SISTEMA</translation>
    </message>
    <message>
        <source>DISINSERIMENTO TOTALE</source>
        <translation>DISINSERIMENTO TOTALE</translation>
    </message>
    <message>
        <source>DISINSERIMENTO AREA</source>
        <translation>DISINSERIMENTO AREA</translation>
    </message>
    <message>
        <source>CREDITO SOTTO SOGLIA</source>
        <translation>CREDITO SOTTO SOGLIA</translation>
    </message>
    <message>
        <source>SMS ECHO</source>
        <translation>SMS ECHO</translation>
    </message>
    <message>
        <source>Device sconosciuto</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Contatto esterno</source>
        <translation>Contatto esterno</translation>
    </message>
    <message>
        <source>Switch Alarm</source>
        <translation>Switch Alarm</translation>
    </message>
    <message>
        <source>Tasto 2</source>
        <translation>Tasto 2</translation>
    </message>
    <message>
        <source>Tasto 3</source>
        <translation>Tasto 3</translation>
    </message>
    <message>
        <source>Disinserimento</source>
        <translation>Disinserimento</translation>
    </message>
    <message>
        <source>Tasto 1</source>
        <translation>Tasto 1</translation>
    </message>
    <message>
        <source>Inserimento Totale</source>
        <translation>Inserimento Totale</translation>
    </message>
    <message>
        <source>Sensore fumo</source>
        <translation>Sensore fumo</translation>
    </message>
    <message>
        <source>Inerziale/vibrazione</source>
        <translation>Inerziale/vibrazione</translation>
    </message>
</context>
</TS>
