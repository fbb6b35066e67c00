<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CliCatalogue</name>
    <message>
        <source>(--wait SECONDS waits for it to be free)</source>
        <translation>(--wait SECONDS attende che si liberi)</translation>
    </message>
    <message>
        <source>the working catalogue needs the program password: give --password TEXT or set %1 (no terminal to ask it on)</source>
        <translation>il catalogo di lavoro richiede la password del programma: indicare --password TEXT o impostare %1 (nessun terminale su cui chiederla)</translation>
    </message>
    <message>
        <source>Immettere la password: </source>
        <translation>Immettere la password: </translation>
    </message>
    <message>
        <source>%1: no such catalogue file</source>
        <translation>%1: file di catalogo inesistente</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>cannot write a new working catalogue in %1</source>
        <translation>impossibile scrivere un nuovo catalogo di lavoro in %1</translation>
    </message>
    <message>
        <source>no record %1 (the catalogue holds %2 installations)</source>
        <translation>nessun record %1 (il catalogo contiene %2 impianti)</translation>
    </message>
    <message>
        <source>no installation %1 (velmora-cli list shows the numbers)</source>
        <translation>nessun impianto %1 (velmora-cli list mostra i numeri)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3 in place of --installation</source>
        <translation>il numero d&apos;impianto %1 non è univoco in questo catalogo: lo hanno tutti gli impianti alle posizioni %2; sceglierne uno con %3 al posto di --installation</translation>
    </message>
    <message>
        <source>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3</source>
        <translation>il numero d&apos;impianto %1 non è univoco in questo catalogo: lo hanno tutti gli impianti alle posizioni %2; sceglierne uno con %3</translation>
    </message>
    <message>
        <source>installation %1 (%2, %3)</source>
        <translation>impianto %1 (%2, %3)</translation>
    </message>
    <message>
        <source>no customer name</source>
        <translation>senza nome cliente</translation>
    </message>
    <message>
        <source>Eliminare la configurazione selezionata?</source>
        <translation>Eliminare la configurazione selezionata?</translation>
    </message>
    <message>
        <source>warning: installation number %1 is repeated; reach each with %2</source>
        <translation>attenzione: il numero d&apos;impianto %1 è ripetuto; raggiungere ciascuno con %2</translation>
    </message>
    <message>
        <source>nothing deleted</source>
        <translation>nulla eliminato</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>eliminato %1</translation>
    </message>
    <message>
        <source>import: works on the working catalogue (no --catalogue)</source>
        <translation>import: agisce sul catalogo di lavoro (senza --catalogue)</translation>
    </message>
    <message>
        <source>export: works on the working catalogue (no --catalogue)</source>
        <translation>export: agisce sul catalogo di lavoro (senza --catalogue)</translation>
    </message>
    <message>
        <source>export: cannot copy %1 to %2</source>
        <translation>export: impossibile copiare %1 in %2</translation>
    </message>
</context>
<context>
    <name>CliData</name>
    <message>
        <source>installation number %1 is not unique in the catalogue</source>
        <translation>il numero d&apos;impianto %1 non è univoco nel catalogo</translation>
    </message>
    <message>
        <source>no record %1</source>
        <translation>nessun record %1</translation>
    </message>
    <message>
        <source>no installation %1</source>
        <translation>nessun impianto %1</translation>
    </message>
    <message>
        <source>diff: %1 (velmora-cli diff --help)</source>
        <translation>diff: %1 (velmora-cli diff --help)</translation>
    </message>
    <message>
        <source>diff: the installation could not be put in the form a read gives: %1</source>
        <translation>diff: impossibile portare l&apos;impianto nella forma data da una lettura: %1</translation>
    </message>
    <message>
        <source>diff: the read could not start</source>
        <translation>diff: impossibile avviare la lettura</translation>
    </message>
    <message>
        <source>diff: interrupted; nothing was compared, the catalogue is as it was</source>
        <translation>diff: interrotto; nulla è stato confrontato, il catalogo è com&apos;era</translation>
    </message>
    <message>
        <source>diff: the panel was not read to the end; nothing was compared</source>
        <translation>diff: la centrale non è stata letta fino in fondo; nulla è stato confrontato</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>attenzione: %1</translation>
    </message>
    <message>
        <source>frame: --command needs a command number (0..62)</source>
        <translation>frame: --command richiede un numero di comando (0..62)</translation>
    </message>
    <message>
        <source>frame: --page needs a page number from 0 to 127</source>
        <translation>frame: --page richiede un numero di pagina da 0 a 127</translation>
    </message>
    <message>
        <source>frame: give either --write or --data</source>
        <translation>frame: indicare --write oppure --data</translation>
    </message>
    <message>
        <source>frame: the payload must be hex bytes</source>
        <translation>frame: il contenuto deve essere in byte esadecimali</translation>
    </message>
    <message>
        <source>frame: at most %1 payload bytes fit</source>
        <translation>frame: entrano al massimo %1 byte di contenuto</translation>
    </message>
    <message>
        <source>trace: give the captured bytes as hex</source>
        <translation>trace: indicare i byte catturati in esadecimale</translation>
    </message>
    <message>
        <source>import-json: taken from a new installation: %1</source>
        <translation>import-json: preso da un nuovo impianto: %1</translation>
    </message>
    <message>
        <source>%1 is reached with --record %2</source>
        <translation>%1 si raggiunge con --record %2</translation>
    </message>
    <message>
        <source>no record %1 in %2</source>
        <translation>nessun record %1 in %2</translation>
    </message>
    <message>
        <source>get: no field %1 in %2</source>
        <translation>get: nessun campo %1 in %2</translation>
    </message>
    <message>
        <source>set: no field %1 in %2</source>
        <translation>set: nessun campo %1 in %2</translation>
    </message>
    <message>
        <source>set: %1._ID cannot be changed</source>
        <translation>set: %1._ID non si può modificare</translation>
    </message>
    <message>
        <source>report: %1 (velmora-cli report --help)</source>
        <translation>report: %1 (velmora-cli report --help)</translation>
    </message>
</context>
<context>
    <name>CliFiles</name>
    <message>
        <source>the catalogue</source>
        <translation>il catalogo</translation>
    </message>
    <message>
        <source>the catalogue&apos;s lock</source>
        <translation>il blocco del catalogo</translation>
    </message>
    <message>
        <source>the catalogue&apos;s panel image file</source>
        <translation>il file dell&apos;immagine della centrale del catalogo</translation>
    </message>
    <message>
        <source>the catalogue&apos;s recovery copy</source>
        <translation>la copia di ripristino del catalogo</translation>
    </message>
    <message>
        <source>%1 is %2 (%3): give another output file</source>
        <translation>%1 è %2 (%3): indicare un altro file di uscita</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>%1: no free name for %2</source>
        <translation>%1: nessun nome libero per %2</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1: is a pipe, not a file</source>
        <translation>%1: è una pipe, non un file</translation>
    </message>
    <message>
        <source>%1: is a device or a socket, not a file</source>
        <translation>%1: è un dispositivo o un socket, non un file</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>append an installation of panel model N to the catalogue and save; prints its number</source>
        <translation>aggiunge al catalogo un impianto con centrale modello N e salva; stampa il suo numero</translation>
    </message>
    <message>
        <source>options:
  --model N          panel model: 1-3 MODEL TALVI A-C, 4-7 MODEL RUSKA A-D
  --customer NAME    the customer name (_NomeCliente)
  --catalogue FILE   a catalogue file (made when missing) instead of the working catalogue
  --password TEXT    the program password, for the working catalogue (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
The new installation&apos;s number is one no other installation of the catalogue has; it is
what --installation takes in every command.

example:
  velmora-cli new --model 3 --customer &quot;Rossi Mario&quot; --catalogue impianti.cds</source>
        <translation>opzioni:
  --model N          modello di centrale: 1-3 MODEL TALVI A-C, 4-7 MODEL RUSKA A-D
  --customer NAME    il nome del cliente (_NomeCliente)
  --catalogue FILE   un file di catalogo (creato se manca) al posto del catalogo di lavoro
  --password TEXT    la password del programma, per il catalogo di lavoro (o VELMORA_PASSWORD)
  --wait SECONDS     attende fino a SECONDS un catalogo tenuto da un altro programma (default 0)
Il numero del nuovo impianto è uno che nessun altro impianto del catalogo ha; è quello
che --installation accetta in ogni comando.

esempio:
  velmora-cli new --model 3 --customer &quot;Rossi Mario&quot; --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>one line per installation: number, customer name, panel model</source>
        <translation>una riga per impianto: numero, nome del cliente, modello di centrale</translation>
    </message>
    <message>
        <source>options:
  --json             a JSON array of {_ID, record, _NomeCliente, _TipoCentrale}
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
record is the installation&apos;s position in the file (--record N).

example:
  velmora-cli list --json --catalogue impianti.cds</source>
        <translation>opzioni:
  --json             un array JSON di {_ID, record, _NomeCliente, _TipoCentrale}
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
record è la posizione dell&apos;impianto nel file (--record N).

esempio:
  velmora-cli list --json --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>delete an installation with all its tables, after asking</source>
        <translation>elimina un impianto con tutte le sue tabelle, dopo averlo chiesto</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file, for a catalogue whose
                     numbers repeat
  --yes              delete without asking (needed when there is no terminal)
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
Prints the installation it deleted. The other installations keep their numbers.

example:
  velmora-cli delete --installation 2 --yes --catalogue impianti.cds</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --record N         l&apos;impianto alla posizione N del file, per un catalogo i cui
                     numeri si ripetono
  --yes              elimina senza chiedere (necessario quando non c&apos;è un terminale)
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --wait SECONDS     attende fino a SECONDS un catalogo tenuto da un altro programma (default 0)
Stampa l&apos;impianto eliminato. Gli altri impianti mantengono i loro numeri.

esempio:
  velmora-cli delete --installation 2 --yes --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>make FILE the working catalogue (copied into the program folder)</source>
        <translation>rende FILE il catalogo di lavoro (copiato nella cartella del programma)</translation>
    </message>
    <message>
        <source>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds
Prints the path of the working catalogue afterwards.

example:
  velmora-cli import /media/usb/clienti.cds</source>
        <translation>opzioni:
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --wait SECONDS     attende fino a SECONDS un catalogo tenuto da un altro programma
Stampa poi il percorso del catalogo di lavoro.

esempio:
  velmora-cli import /media/usb/clienti.cds</translation>
    </message>
    <message>
        <source>copy the working catalogue file to FILE(.cds)</source>
        <translation>copia il file del catalogo di lavoro in FILE(.cds)</translation>
    </message>
    <message>
        <source>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
The copy is of the file as last saved.

example:
  velmora-cli export /media/usb/clienti</source>
        <translation>opzioni:
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
La copia è del file come salvato l&apos;ultima volta.

esempio:
  velmora-cli export /media/usb/clienti</translation>
    </message>
    <message>
        <source>usage: velmora-cli %1 %2

%3
</source>
        <translation>uso: velmora-cli %1 %2

%3
</translation>
    </message>
    <message>
        <source>print any data packet (.cds or its XML form) as JSON; --merge resolves a change log to the current rows</source>
        <translation>stampa un pacchetto dati (.cds o la sua forma XML) come JSON; --merge risolve il registro delle modifiche nelle righe attuali</translation>
    </message>
    <message>
        <source>options:
  --merge     apply the packet&apos;s change log and print the current rows
  --compact   one line of JSON instead of indented JSON

example:
  velmora-cli cds-dump --merge impianti.cds</source>
        <translation>opzioni:
  --merge     applica il registro delle modifiche del pacchetto e stampa le righe attuali
  --compact   una riga di JSON invece di JSON indentato

esempio:
  velmora-cli cds-dump --merge impianti.cds</translation>
    </message>
    <message>
        <source>list the fields in which an installation differs from another one or from the panel</source>
        <translation>elenca i campi in cui un impianto differisce da un altro o dalla centrale</translation>
    </message>
    <message>
        <source>options:
  --installation K     the installation numbered K (the left side, &quot;PC&quot;)
  --record N           the installation at position N of the file instead
  --catalogue FILE     a catalogue file instead of the working catalogue
  --password TEXT      the program password (or VELMORA_PASSWORD; asked when missing)
  --with-installation J  compare with installation J (the right side)
  --with-catalogue FILE  ... of this catalogue file (default: the same catalogue)
  --with-panel         compare with what the panel holds: the panel is read into a
                       copy of the installation kept in memory; the catalogue is never
                       written
  --page N             read only the sections of main-window page N (0-18 but 13, 15)
                       (every page is read until two reads agree, or one equals the
                       panel&apos;s image from the last transfer)
  --accept-other-model go on when the panel is another model than the installation&apos;s
  --verbose            one progress line per page of the read
  --json               a JSON array of objects with the keys page, table, record, field,
                       left, right
  --all-fields         compare the fields the panel does not hold too (customer data,
                       notes, event log) and what the panel sets itself (enrolled
                       radio device types, signal and battery levels)
</source>
        <translation>opzioni:
  --installation K     l&apos;impianto numero K (il lato sinistro, &quot;PC&quot;)
  --record N           invece l&apos;impianto alla posizione N del file
  --catalogue FILE     un file di catalogo al posto del catalogo di lavoro
  --password TEXT      la password del programma (o VELMORA_PASSWORD; chiesta se manca)
  --with-installation J  confronta con l&apos;impianto J (il lato destro)
  --with-catalogue FILE  ... di questo file di catalogo (default: lo stesso catalogo)
  --with-panel         confronta con ciò che la centrale contiene: la centrale è letta in
                       una copia dell&apos;impianto tenuta in memoria; il catalogo non è mai
                       scritto
  --page N             legge solo le sezioni della pagina N della finestra principale
                       (0-18 tranne 13, 15) (ogni pagina è letta finché due letture
                       concordano, o una è uguale all&apos;immagine dell&apos;ultimo trasferimento)
  --accept-other-model prosegue quando la centrale è di un modello diverso dall&apos;impianto
  --verbose            una riga di avanzamento per ogni pagina letta
  --json               un array JSON di oggetti con le chiavi page, table, record, field,
                       left, right
  --all-fields         confronta anche i campi che la centrale non contiene (dati del
                       cliente, note, registro eventi) e ciò che la centrale imposta da sé
                       (tipi dei dispositivi radio appresi, livelli di segnale e batteria)
</translation>
    </message>
    <message>
        <source>One line per difference: page, table, record (_ID, nested records after their
parents: 3/2; &quot;-&quot; for the installation&apos;s own fields), field, left value, right
value, in page and table order. A record present on one side only has &quot;-&quot; for its
field and the values presente/assente.
Exit status 0: no difference; 1: differences listed; 4: nothing was compared (no
such installation, or the panel could not be read to the end).
</source>
        <translation>Una riga per differenza: pagina, tabella, record (_ID, i record annidati dopo i
loro padri: 3/2; &quot;-&quot; per i campi dell&apos;impianto stesso), campo, valore sinistro, valore
destro, in ordine di pagina e tabella. Un record presente da un solo lato ha &quot;-&quot; come
campo e i valori presente/assente.
Stato d&apos;uscita 0: nessuna differenza; 1: differenze elencate; 4: nulla è stato
confrontato (impianto inesistente, o la centrale non è stata letta fino in fondo).
</translation>
    </message>
    <message>
        <source>
example:
  </source>
        <translation>
esempio:
  </translation>
    </message>
    <message>
        <source>print a new installation of panel model N (1-7), or an installation of the catalogue, as JSON, or the rows of one of its tables</source>
        <translation>stampa come JSON un nuovo impianto con centrale modello N (1-7), o un impianto del catalogo, o le righe di una sua tabella</translation>
    </message>
    <message>
        <source>options:
  --new-model N      a new installation of panel model N, with every default
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --table NAME       only the rows of one table (CDSet_Ingressi, or its field _Ingressi)

example:
  velmora-cli dump --installation 1 --catalogue impianti.cds --table CDSet_Ingressi</source>
        <translation>opzioni:
  --new-model N      un nuovo impianto con centrale modello N, con tutti i valori predefiniti
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --record N         l&apos;impianto alla posizione N del file
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --table NAME       solo le righe di una tabella (CDSet_Ingressi, o il suo campo _Ingressi)

esempio:
  velmora-cli dump --installation 1 --catalogue impianti.cds --table CDSet_Ingressi</translation>
    </message>
    <message>
        <source>print a request frame in hex (--cloud: its envelope)</source>
        <translation>stampa una trama di richiesta in esadecimale (--cloud: la sua busta)</translation>
    </message>
    <message>
        <source>options:
  --command C   the command number
  --page P      the page number, 0 to 127
  --write HEX   a write request carrying these bytes
  --data HEX    a read request carrying these bytes (default 00)
  --cloud       the 263-byte cloud envelope and its sum

example:
  velmora-cli frame --command 2 --page 1</source>
        <translation>opzioni:
  --command C   il numero del comando
  --page P      il numero della pagina, da 0 a 127
  --write HEX   una richiesta di scrittura con questi byte
  --data HEX    una richiesta di lettura con questi byte (default 00)
  --cloud       la busta cloud di 263 byte e la sua somma

esempio:
  velmora-cli frame --command 2 --page 1</translation>
    </message>
    <message>
        <source>trace a captured frame or envelope and check it</source>
        <translation>analizza una trama o una busta catturata e la verifica</translation>
    </message>
    <message>
        <source>HEX is the captured bytes, with blanks, commas or colons between them if wished.

example:
  velmora-cli trace 02 00 01 00 00 00 03 03</source>
        <translation>HEX sono i byte catturati, separati a piacere da spazi, virgole o due punti.

esempio:
  velmora-cli trace 02 00 01 00 00 00 03 03</translation>
    </message>
    <message>
        <source>write an installation with every table as JSON (to FILE, or standard output)</source>
        <translation>scrive un impianto con tutte le tabelle come JSON (in FILE, o sullo standard output)</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  -o, --output FILE  write the JSON to FILE

example:
  velmora-cli export-json --installation 3 --catalogue impianti.cds -o rossi.json</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --record N         l&apos;impianto alla posizione N del file
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  -o, --output FILE  scrive il JSON in FILE

esempio:
  velmora-cli export-json --installation 3 --catalogue impianti.cds -o rossi.json</translation>
    </message>
    <message>
        <source>add the installation of a JSON file (as export-json writes it) with the next number; the file is checked whole before anything changes</source>
        <translation>aggiunge l&apos;impianto di un file JSON (come lo scrive export-json) con il numero successivo; il file è verificato per intero prima di cambiare qualcosa</translation>
    </message>
    <message>
        <source>options:
  --catalogue FILE   a catalogue file (made when missing) instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait that long for a catalogue another program is writing
  --partial          take the tables and rows the file lacks from a new installation

A file that is not a whole installation is refused with the JSON path of its first fault,
for example CDSet_Ingressi[12]._TipoIngresso (rows count from 0). Values are checked as
the window&apos;s editors check them; the file must name its panel model (_TipoCentrale).

example:
  velmora-cli import-json rossi.json --catalogue impianti.cds</source>
        <translation>opzioni:
  --catalogue FILE   un file di catalogo (creato se manca) al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --wait SECONDS     attende tanto un catalogo che un altro programma sta scrivendo
  --partial          prende da un nuovo impianto le tabelle e le righe che mancano nel file

Un file che non è un impianto completo è rifiutato con il percorso JSON del primo errore,
per esempio CDSet_Ingressi[12]._TipoIngresso (righe contate da 0). I valori sono
verificati come nei campi della finestra; il file deve indicare il modello di centrale
(_TipoCentrale).

esempio:
  velmora-cli import-json rossi.json --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>duplicate an installation as a new one with the next number</source>
        <translation>duplica un impianto in uno nuovo con il numero successivo</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --customer NAME    the customer name of the copy (else the original&apos;s)
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait that long for a catalogue another program is writing

example:
  velmora-cli copy --installation 3 --customer &quot;Bianchi Srl&quot; --catalogue impianti.cds</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --record N         l&apos;impianto alla posizione N del file
  --customer NAME    il nome del cliente della copia (altrimenti quello dell&apos;originale)
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --wait SECONDS     attende tanto un catalogo che un altro programma sta scrivendo

esempio:
  velmora-cli copy --installation 3 --customer &quot;Bianchi Srl&quot; --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>print a table, a record or a field of an installation as JSON</source>
        <translation>stampa come JSON una tabella, un record o un campo di un impianto</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --table NAME       the table (CDSet_Utenti, or CDSet_Velmora for the installation)
  --record ID        the record with that _ID; for a nested table the _IDs from the top,
                     for example 2/5 for output 2&apos;s input link 5; without
                     --installation the path starts with the installation&apos;s position
                     in the file (record in list --json): --record 3/2, or --record 3
                     for CDSet_Velmora
  --field NAME       only that field of the record
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)

example:
  velmora-cli get --installation 1 --table CDSet_Utenti --record 2 --field _Nome</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --table NAME       la tabella (CDSet_Utenti, o CDSet_Velmora per l&apos;impianto)
  --record ID        il record con quell&apos;_ID; per una tabella annidata gli _ID dall&apos;alto,
                     per esempio 2/5 per il collegamento ingresso 5 dell&apos;uscita 2; senza
                     --installation il percorso inizia con la posizione dell&apos;impianto
                     nel file (record in list --json): --record 3/2, o --record 3
                     per CDSet_Velmora
  --field NAME       solo quel campo del record
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)

esempio:
  velmora-cli get --installation 1 --table CDSet_Utenti --record 2 --field _Nome</translation>
    </message>
    <message>
        <source>change fields of a record through the editor&apos;s field rules, then save once</source>
        <translation>modifica campi di un record con le regole dei campi dell&apos;editor, poi salva una volta</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --table NAME       the table (CDSet_Velmora for the installation&apos;s own fields)
  --record ID        the record with that _ID (for nested tables the _IDs from the top);
                     without --installation, the installation&apos;s position first (3/2)
  --field F --value V  a change; several pairs apply in order
  --yes, --no        the answer to the field rules&apos; questions
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait that long for a catalogue another program is writing

A value the field refuses (size, mask, range, list of choices) ends the command with
nothing saved; _ID cannot be changed. The panel rules of the window&apos;s grids apply: a
cell the window keeps closed for the record is refused, an input type that pairs zones
sets the paired inputs too, a device model or a radio input association fills the
fields that go with it, keypad and key reader flags enable or clear their row.

example:
  velmora-cli set --installation 1 --table CDSet_Utenti --record 2 --field _Nome \
      --value &quot;MARIO ROSSI&quot;</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --table NAME       la tabella (CDSet_Velmora per i campi dell&apos;impianto stesso)
  --record ID        il record con quell&apos;_ID (per le tabelle annidate gli _ID dall&apos;alto);
                     senza --installation, prima la posizione dell&apos;impianto (3/2)
  --field F --value V  una modifica; più coppie si applicano in ordine
  --yes, --no        la risposta alle domande delle regole dei campi
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --wait SECONDS     attende tanto un catalogo che un altro programma sta scrivendo

Un valore che il campo rifiuta (dimensione, maschera, intervallo, elenco di scelte)
termina il comando senza salvare nulla; _ID non si può modificare. Valgono le regole
della centrale delle griglie della finestra: una cella che la finestra tiene chiusa per
il record è rifiutata, un tipo d&apos;ingresso che accoppia zone imposta anche gli ingressi
accoppiati, un modello di dispositivo o un&apos;associazione d&apos;ingresso radio compila i campi
collegati, i flag di tastiera e lettore di chiavi abilitano o azzerano la loro riga.

esempio:
  velmora-cli set --installation 1 --table CDSet_Utenti --record 2 --field _Nome \
      --value &quot;MARIO ROSSI&quot;</translation>
    </message>
    <message>
        <source>write the installation report (cover, every page, signatures) as a PDF file</source>
        <translation>scrive il rapporto dell&apos;impianto (copertina, ogni pagina, firme) come file PDF</translation>
    </message>
    <message>
        <source>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --changed-only     only what differs from a new installation of the same model
  --with-codes       print the user, installer and remote-management codes (otherwise
                     ••••); every page then says so
  --log FROM TO      the event log of these days (YYYY-MM-DD), with a chart per day
  -o, --output FILE  the PDF file to write

example:
  velmora-cli report --installation 3 --catalogue impianti.cds --changed-only -o rossi.pdf</source>
        <translation>opzioni:
  --installation K   l&apos;impianto numero K (come lo stampa list)
  --record N         l&apos;impianto alla posizione N del file
  --catalogue FILE   un file di catalogo al posto del catalogo di lavoro
  --password TEXT    la password del programma (o VELMORA_PASSWORD)
  --changed-only     solo ciò che differisce da un nuovo impianto dello stesso modello
  --with-codes       stampa i codici utente, installatore e di teleassistenza (altrimenti
                     ••••); ogni pagina lo indica
  --log FROM TO      il registro eventi di questi giorni (AAAA-MM-GG), con un grafico al giorno
  -o, --output FILE  il file PDF da scrivere

esempio:
  velmora-cli report --installation 3 --catalogue impianti.cds --changed-only -o rossi.pdf</translation>
    </message>
    <message>
        <source>print the configuration schema as JSON (datasets and fields in stored order)</source>
        <translation>stampa lo schema della configurazione come JSON (tabelle e campi nell&apos;ordine memorizzato)</translation>
    </message>
    <message>
        <source>example:
  velmora-cli schema &gt; schema.json</source>
        <translation>esempio:
  velmora-cli schema &gt; schema.json</translation>
    </message>
    <message>
        <source>  --installation K     the installation numbered K (as list prints it)
  --record N           the installation at position N of the file, for a catalogue whose
                       numbers repeat
  --catalogue FILE     a catalogue file instead of the working catalogue
  --password TEXT      the program password (or VELMORA_PASSWORD; asked when missing)
  --accept-other-model go on when the panel is another model than the installation&apos;s
                       (without a terminal the question is otherwise refused)
  --verbose            one progress line per page even on a terminal
</source>
        <translation>  --installation K     l&apos;impianto numero K (come lo stampa list)
  --record N           l&apos;impianto alla posizione N del file, per un catalogo i cui
                       numeri si ripetono
  --catalogue FILE     un file di catalogo al posto del catalogo di lavoro
  --password TEXT      la password del programma (o VELMORA_PASSWORD; chiesta se manca)
  --accept-other-model prosegue quando la centrale è di un modello diverso dall&apos;impianto
                       (senza terminale la domanda è altrimenti rifiutata)
  --verbose            una riga di avanzamento per pagina anche su un terminale
</translation>
    </message>
    <message>
        <source>  --wait SECONDS       wait up to SECONDS for a catalogue another program holds (default 0)
</source>
        <translation>  --wait SECONDS       attende fino a SECONDS un catalogo tenuto da un altro programma (default 0)
</translation>
    </message>
    <message>
        <source>Ctrl-C ends the transfer after the current page (status 130); a second Ctrl-C ends at once.
</source>
        <translation>Ctrl-C termina il trasferimento dopo la pagina in corso (stato 130); un secondo Ctrl-C termina subito.
</translation>
    </message>
    <message>
        <source>options:
</source>
        <translation>opzioni:
</translation>
    </message>
    <message>
        <source>receive everything (asking first) or one main-window page from the panel, then save</source>
        <translation>riceve dalla centrale tutto (chiedendo prima) o una pagina della finestra principale, poi salva</translation>
    </message>
    <message>
        <source>  --all                everything (asks before overwriting the installation)
  --page N             one main-window page (0-18 but 13 and 15)
  --no-verify          read every page once (the checksum lets most damage through);
                       by default every page is read until two reads agree (or a read
                       equals the panel&apos;s image from the last transfer) and only agreed
                       pages are written into the installation (--verify: the same)
  --yes | --no         answer the overwrite question
  --output FILE        where to write a copy if the catalogue cannot be saved
</source>
        <translation>  --all                tutto (chiede prima di sovrascrivere l&apos;impianto)
  --page N             una pagina della finestra principale (0-18 tranne 13 e 15)
  --no-verify          legge ogni pagina una volta (il checksum lascia passare gran parte
                       dei danni); di default ogni pagina è letta finché due letture
                       concordano (o una lettura è uguale all&apos;immagine della centrale
                       dell&apos;ultimo trasferimento) e solo le pagine concordi sono scritte
                       nell&apos;impianto (--verify: lo stesso)
  --yes | --no         risponde alla domanda di sovrascrittura
  --output FILE        dove scrivere una copia se il catalogo non si può salvare
</translation>
    </message>
    <message>
        <source>Nothing is saved unless the transfer succeeds; the catalogue stays locked meanwhile.
When the save fails (a full disk), the catalogue with what was received is written to
the --output file, or else to the system&apos;s temporary folder.
</source>
        <translation>Nulla è salvato se il trasferimento non riesce; nel frattempo il catalogo resta bloccato.
Se il salvataggio non riesce (disco pieno), il catalogo con quanto ricevuto è scritto nel
file di --output, altrimenti nella cartella temporanea del sistema.
</translation>
    </message>
    <message>
        <source>send everything or one main-window page to the panel</source>
        <translation>invia alla centrale tutto o una pagina della finestra principale</translation>
    </message>
    <message>
        <source>  --all                everything
  --page N             one main-window page (0-18 but 13 and 15)
  --verify             read back every page written and compare; a
                       page that differs is named and the status is 1
  --changed            with --all: send only the pages that differ
                       from the panel&apos;s image kept from the last
                       full receive or verified send, after reading a
                       few pages to check the panel still holds it
</source>
        <translation>  --all                tutto
  --page N             una pagina della finestra principale (0-18 tranne 13 e 15)
  --verify             rilegge ogni pagina scritta e confronta; una
                       pagina diversa è indicata e lo stato è 1
  --changed            con --all: invia solo le pagine che differiscono
                       dall&apos;immagine della centrale tenuta dall&apos;ultima
                       ricezione completa o invio verificato, dopo aver letto
                       alcune pagine per controllare che la centrale la contenga ancora
</translation>
    </message>
    <message>
        <source>An interrupted send lists the sections already written. The panel&apos;s
image is kept in the file beside the catalogue (CATALOGUE.pages); a
send holds the catalogue meanwhile.
</source>
        <translation>Un invio interrotto elenca le sezioni già scritte. L&apos;immagine della
centrale è tenuta nel file accanto al catalogo (CATALOGO.pages); nel
frattempo un invio tiene il catalogo.
</translation>
    </message>
    <message>
        <source>read the panel&apos;s event log into the installation (and a CSV file)</source>
        <translation>legge il registro eventi della centrale nell&apos;impianto (e in un file CSV)</translation>
    </message>
    <message>
        <source>  --csv FILE           also write the log as a CSV file
</source>
        <translation>  --csv FILE           scrive anche il registro come file CSV
</translation>
    </message>
    <message>
        <source>Prints the log as a table; saves the catalogue.
</source>
        <translation>Stampa il registro come tabella; salva il catalogo.
</translation>
    </message>
    <message>
        <source>print the panel&apos;s live status, repeatedly with --watch until Ctrl-C</source>
        <translation>stampa lo stato in tempo reale della centrale, ripetuto con --watch fino a Ctrl-C</translation>
    </message>
    <message>
        <source>  --watch              read the status again and again; Ctrl-C ends it (status 0)
  --count N            with --watch: stop after N reads
  --json               the decoded status as one JSON object per read
</source>
        <translation>  --watch              legge lo stato di continuo; Ctrl-C lo termina (stato 0)
  --count N            con --watch: si ferma dopo N letture
  --json               lo stato decodificato come un oggetto JSON per lettura
</translation>
    </message>
    <message>
        <source>run command N (0-62) alone after the log-in, reading or writing</source>
        <translation>esegue da solo il comando N (0-62) dopo l&apos;accesso, in lettura o scrittura</translation>
    </message>
    <message>
        <source>  N                    the command number, first
  --receive | --send   the direction
</source>
        <translation>  N                    il numero del comando, per primo
  --receive | --send   la direzione
</translation>
    </message>
    <message>
        <source>  --serial PORT       the serial device the panel is on (/dev/ttyUSB0, a pseudo-terminal)
  --baud N            line speed, 19200 (the default) or 115200
  --fast              the same as --baud 115200
  --timeout MS        serial answer time-out, 50 to 600 ms (default 180)
  --adaptive          adjust the time-out after every exchange
  --cloud HOST[:PORT] reach the panel through the cloud relay over TLS
  --uid UID           the panel identifier on the relay (default: the installation&apos;s)
  --ca FILE           an extra certificate authority for the relay
  --interval SECONDS  cloud answer time-out, 1 to 10 seconds (default 5)
</source>
        <translation>  --serial PORT       il dispositivo seriale della centrale (/dev/ttyUSB0, uno pseudo-terminale)
  --baud N            velocità di linea, 19200 (il default) o 115200
  --fast              lo stesso di --baud 115200
  --timeout MS        tempo massimo di risposta seriale, da 50 a 600 ms (default 180)
  --adaptive          adatta il tempo massimo dopo ogni scambio
  --cloud HOST[:PORT] raggiunge la centrale tramite il relay cloud su TLS
  --uid UID           l&apos;identificativo della centrale sul relay (default: quello dell&apos;impianto)
  --ca FILE           un&apos;autorità di certificazione in più per il relay
  --interval SECONDS  tempo massimo di risposta cloud, da 1 a 10 secondi (default 5)
</translation>
    </message>
    <message>
        <source>--password TEXT stays readable by every user of this machine in the process list for as
long as the command runs: prefer the VELMORA_PASSWORD environment variable or the prompt.
</source>
        <translation>--password TEXT resta leggibile da ogni utente di questa macchina nell&apos;elenco dei processi
finché il comando è in esecuzione: preferire la variabile d&apos;ambiente VELMORA_PASSWORD o la
richiesta a terminale.
</translation>
    </message>
    <message>
        <source>exit status (the same for every command):
  0    success
  1    the operation ran and failed (the panel did not answer or refused, no such
       installation, a question was answered no)
  2    usage error: unknown command or option, missing or bad value; nothing was done
  3    file or lock error: missing, unreadable or unwritable file, catalogue in use,
       serial port that cannot be opened
  4    diff only (where 1 means &quot;different&quot;): nothing was compared
  130  interrupted with Ctrl-C
Results go to standard output; progress, questions, warnings and errors to standard error.
</source>
        <translation>stato d&apos;uscita (lo stesso per ogni comando):
  0    successo
  1    l&apos;operazione è stata eseguita e non è riuscita (la centrale non ha risposto o ha
       rifiutato, impianto inesistente, risposta no a una domanda)
  2    errore d&apos;uso: comando od opzione sconosciuti, valore mancante o errato; nulla è stato fatto
  3    errore di file o di blocco: file mancante, illeggibile o non scrivibile, catalogo in
       uso, porta seriale che non si può aprire
  4    solo diff (dove 1 significa &quot;diversi&quot;): nulla è stato confrontato
  130  interrotto con Ctrl-C
I risultati vanno sullo standard output; avanzamento, domande, avvisi ed errori sullo
standard error.
</translation>
    </message>
    <message>
        <source>usage: velmora-cli COMMAND [options]
       velmora-cli help COMMAND | COMMAND --help   the usage of one command
       velmora-cli --version

Options take their value as --name VALUE or --name=VALUE.
</source>
        <translation>uso: velmora-cli COMANDO [opzioni]
     velmora-cli help COMANDO | COMANDO --help   l&apos;uso di un comando
     velmora-cli --version

Le opzioni prendono il valore come --nome VALORE o --nome=VALORE.
</translation>
    </message>
    <message>
        <source>  --lang it|en   the language of the messages (otherwise LANG; Italian unless it names English)
</source>
        <translation>  --lang it|en   la lingua dei messaggi (altrimenti LANG; italiano se non indica l&apos;inglese)
</translation>
    </message>
    <message>
        <source>
commands:
</source>
        <translation>
comandi:
</translation>
    </message>
    <message>
        <source>
The catalogue is a file given with --catalogue FILE, or the working catalogue of the
desktop program, opened with the program password (--password, the VELMORA_PASSWORD
environment variable, or asked without echo).
</source>
        <translation>
Il catalogo è un file indicato con --catalogue FILE, o il catalogo di lavoro del
programma desktop, aperto con la password del programma (--password, la variabile
d&apos;ambiente VELMORA_PASSWORD, o chiesta senza eco).
</translation>
    </message>
    <message>
        <source>velmora-cli: standard output: %1</source>
        <translation>velmora-cli: standard output: %1</translation>
    </message>
    <message>
        <source>velmora-cli: --lang: it or en, not &quot;%1&quot;</source>
        <translation>velmora-cli: --lang: it o en, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>velmora-cli: no command &quot;%1&quot; (see velmora-cli --help)</source>
        <translation>velmora-cli: nessun comando &quot;%1&quot; (vedere velmora-cli --help)</translation>
    </message>
    <message>
        <source>velmora-cli: unknown command &quot;%1&quot; (see velmora-cli --help)</source>
        <translation>velmora-cli: comando sconosciuto &quot;%1&quot; (vedere velmora-cli --help)</translation>
    </message>
    <message>
        <source>velmora-cli %1: not enough memory to finish</source>
        <translation>velmora-cli %1: memoria insufficiente per finire</translation>
    </message>
    <message>
        <source>copy a whole catalogue between a catalogue file, a SQLite file and a PostgreSQL database</source>
        <translation>copia un intero catalogo tra un file di catalogo, un file SQLite e un database PostgreSQL</translation>
    </message>
    <message>
        <source>a STORE is a catalogue file (.cds), a SQLite file (.sqlite) or a PostgreSQL address
postgresql://user@host:port/database (?host=/socket/dir for a Unix socket); the password
comes from PGPASSFILE or ~/.pgpass, never from the address on a shared machine.
options:
  --from STORE       the catalogue to copy
  --to STORE         an empty catalogue (made when missing) that receives every installation
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
Every installation keeps its data packet byte for byte; prints the count and the rate.
Every command&apos;s --catalogue takes the same STORE.

example:
  velmora-cli store copy --from impianti.cds --to impianti.sqlite</source>
        <translation>un ARCHIVIO è un file di catalogo (.cds), un file SQLite (.sqlite) o un indirizzo PostgreSQL
postgresql://utente@host:porta/database (?host=/cartella/socket per un socket Unix); la password
viene da PGPASSFILE o da ~/.pgpass, mai dall&apos;indirizzo su un computer condiviso.
opzioni:
  --from ARCHIVIO    il catalogo da copiare
  --to ARCHIVIO      un catalogo vuoto (creato se manca) che riceve ogni installazione
  --wait SECONDI     attende fino a SECONDI un catalogo tenuto da un altro programma (predefinito 0)
Ogni installazione conserva il suo pacchetto di dati byte per byte; stampa il numero e la velocità.
L&apos;opzione --catalogue di ogni comando accetta lo stesso ARCHIVIO.

esempio:
  velmora-cli store copy --from impianti.cds --to impianti.sqlite</translation>
    </message>
    <message>
        <source>  --with-version B     in un archivio condiviso (--catalogue postgresql://...):
                       confronta con la versione B dell&apos;installazione (history
                       elenca le versioni)
  --version A          ... la versione A invece dell&apos;installazione com&apos;è ora
</source>
        <translation>  --with-version B     in un archivio condiviso (--catalogue postgresql://...):
                       confronta con la versione B dell&apos;installazione (history
                       elenca le versioni)
  --version A          ... la versione A invece dell&apos;installazione com&apos;è ora
</translation>
    </message>
    <message>
        <source>le versioni di un&apos;installazione in un archivio condiviso, dalla più recente</source>
        <translation>le versioni di un&apos;installazione in un archivio condiviso, dalla più recente</translation>
    </message>
    <message>
        <source>opzioni:
  --installation K   l&apos;installazione numero K (come la stampa list)
  --catalogue ADDR   l&apos;archivio condiviso: postgresql://operatore@server/database
                     (?host=/cartella/socket per un socket Unix)
  --json             un array JSON di {version, time, operator, action}
Una riga per versione: versione, ora locale, operatore, azione (creazione, salvataggio,
ripristino, rientro). La password dell&apos;operatore viene da PGPASSFILE o ~/.pgpass,
oppure è chiesta sul terminale; --password non vale per un archivio condiviso.
diff --version A --with-version B mostra le differenze fra due versioni.

esempio:
  velmora-cli history --installation 3 --catalogue postgresql://anna@ufficio/impianti</source>
        <translation>opzioni:
  --installation K   l&apos;installazione numero K (come la stampa list)
  --catalogue ADDR   l&apos;archivio condiviso: postgresql://operatore@server/database
                     (?host=/cartella/socket per un socket Unix)
  --json             un array JSON di {version, time, operator, action}
Una riga per versione: versione, ora locale, operatore, azione (creazione, salvataggio,
ripristino, rientro). La password dell&apos;operatore viene da PGPASSFILE o ~/.pgpass,
oppure è chiesta sul terminale; --password non vale per un archivio condiviso.
diff --version A --with-version B mostra le differenze fra due versioni.

esempio:
  velmora-cli history --installation 3 --catalogue postgresql://anna@ufficio/impianti</translation>
    </message>
    <message>
        <source>gli operatori di un archivio condiviso e i loro profili</source>
        <translation>gli operatori di un archivio condiviso e i loro profili</translation>
    </message>
    <message>
        <source>azioni:
  add NAME --profile PROFILE   crea l&apos;operatore NAME con il profilo Amministratore,
                               Tecnico o Consultazione
  remove NAME                  elimina l&apos;operatore NAME
  password [NAME]              cambia la password di NAME (senza NAME: la propria)
  profile NAME --profile PROFILE  cambia il profilo di NAME
  list [--json]                un operatore per riga: nome e profilo; --json: un array
                               JSON di {name, profile, canLogIn}
opzioni:
  --catalogue ADDR   l&apos;archivio condiviso: postgresql://operatore@server/database
                     (?host=/cartella/socket per un socket Unix)
Creare, eliminare e cambiare profilo spetta a un Amministratore: il server rifiuta gli
altri (stato 1, con il motivo). La password nuova è chiesta due volte sul terminale,
oppure è letta come una riga dallo standard input quando non è un terminale; al server
arriva solo la sua verifica SCRAM, mai la password. La password di chi accede viene da
PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale; --password non vale.

esempio:
  velmora-cli operator add marco --profile Tecnico --catalogue postgresql://anna@ufficio/impianti</source>
        <translation>azioni:
  add NAME --profile PROFILE   crea l&apos;operatore NAME con il profilo Amministratore,
                               Tecnico o Consultazione
  remove NAME                  elimina l&apos;operatore NAME
  password [NAME]              cambia la password di NAME (senza NAME: la propria)
  profile NAME --profile PROFILE  cambia il profilo di NAME
  list [--json]                un operatore per riga: nome e profilo; --json: un array
                               JSON di {name, profile, canLogIn}
opzioni:
  --catalogue ADDR   l&apos;archivio condiviso: postgresql://operatore@server/database
                     (?host=/cartella/socket per un socket Unix)
Creare, eliminare e cambiare profilo spetta a un Amministratore: il server rifiuta gli
altri (stato 1, con il motivo). La password nuova è chiesta due volte sul terminale,
oppure è letta come una riga dallo standard input quando non è un terminale; al server
arriva solo la sua verifica SCRAM, mai la password. La password di chi accede viene da
PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale; --password non vale.

esempio:
  velmora-cli operator add marco --profile Tecnico --catalogue postgresql://anna@ufficio/impianti</translation>
    </message>
    <message>
        <source>Un archivio condiviso (--catalogue postgresql://operatore@server/database) si apre
come operatore: la password viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul
terminale; --password non vale.
</source>
        <translation>Un archivio condiviso (--catalogue postgresql://operatore@server/database) si apre
come operatore: la password viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul
terminale; --password non vale.
</translation>
    </message>
</context>
<context>
    <name>CliPrompt</name>
    <message>
        <source>no terminal to answer this question: taken as no</source>
        <translation>nessun terminale per rispondere alla domanda: vale come no</translation>
    </message>
    <message>
        <source>no terminal to answer this question: %1 answers it</source>
        <translation>nessun terminale per rispondere alla domanda: risponde %1</translation>
    </message>
    <message>
        <source>[s/n] </source>
        <translation>[s/n] </translation>
    </message>
    <message>
        <source>%1: s</source>
        <translation>%1: s</translation>
    </message>
</context>
<context>
    <name>CliStore</name>
    <message>
        <source>nessuna installazione in posizione %1 (l&apos;archivio ne contiene %2)</source>
        <translation>nessuna installazione in posizione %1 (l&apos;archivio ne contiene %2)</translation>
    </message>
    <message>
        <source>indicare l&apos;archivio di partenza con --from e quello di arrivo con --to</source>
        <translation>indicare l&apos;archivio di partenza con --from e quello di arrivo con --to</translation>
    </message>
    <message>
        <source>l&apos;archivio %1 contiene già %2 installazioni: la copia va fatta in un archivio vuoto</source>
        <translation>l&apos;archivio %1 contiene già %2 installazioni: la copia va fatta in un archivio vuoto</translation>
    </message>
    <message>
        <source>%1 installazioni copiate da %2 a %3 in %4 s (%5 installazioni al secondo)</source>
        <translation>%1 installazioni copiate da %2 a %3 in %4 s (%5 installazioni al secondo)</translation>
    </message>
    <message>
        <source>velmora-cli store copy --from ARCHIVIO --to ARCHIVIO</source>
        <translation>velmora-cli store copy --from ARCHIVIO --to ARCHIVIO</translation>
    </message>
</context>
<context>
    <name>CliTeam</name>
    <message>
        <source>installazione %1: %2</source>
        <translation>installazione %1: %2</translation>
    </message>
    <message>
        <source>attenzione: il registro dell&apos;archivio non ha preso nota dell&apos;operazione: %1</source>
        <translation>attenzione: il registro dell&apos;archivio non ha preso nota dell&apos;operazione: %1</translation>
    </message>
    <message>
        <source>indicare --with-installation J, --with-panel o --with-version B</source>
        <translation>indicare --with-installation J, --with-panel o --with-version B</translation>
    </message>
    <message>
        <source>--version A va con --with-version B</source>
        <translation>--version A va con --with-version B</translation>
    </message>
    <message>
        <source>--with-version confronta due versioni della stessa installazione: senza --with-catalogue né --page</source>
        <translation>--with-version confronta due versioni della stessa installazione: senza --with-catalogue né --page</translation>
    </message>
    <message>
        <source>diff: --with-version vale solo per un archivio condiviso (--catalogue postgresql://...)</source>
        <translation>diff: --with-version vale solo per un archivio condiviso (--catalogue postgresql://...)</translation>
    </message>
    <message>
        <source>versione %1: %2</source>
        <translation>versione %1: %2</translation>
    </message>
    <message>
        <source>history: %1 (velmora-cli history --help)</source>
        <translation>history: %1 (velmora-cli history --help)</translation>
    </message>
    <message>
        <source>operator: %1 (velmora-cli operator --help)</source>
        <translation>operator: %1 (velmora-cli operator --help)</translation>
    </message>
    <message>
        <source>(non può accedere)</source>
        <translation>(non può accedere)</translation>
    </message>
    <message>
        <source>indicare add, remove, password, list o profile</source>
        <translation>indicare add, remove, password, list o profile</translation>
    </message>
    <message>
        <source>manca il nome dell&apos;operatore</source>
        <translation>manca il nome dell&apos;operatore</translation>
    </message>
    <message>
        <source>indicare --profile Amministratore|Tecnico|Consultazione</source>
        <translation>indicare --profile Amministratore|Tecnico|Consultazione</translation>
    </message>
    <message>
        <source>--profile va con add e profile</source>
        <translation>--profile va con add e profile</translation>
    </message>
    <message>
        <source>profilo &quot;%1&quot; sconosciuto: Amministratore, Tecnico o Consultazione</source>
        <translation>profilo &quot;%1&quot; sconosciuto: Amministratore, Tecnico o Consultazione</translation>
    </message>
    <message>
        <source>--json va con list</source>
        <translation>--json va con list</translation>
    </message>
    <message>
        <source>operatore %1 eliminato</source>
        <translation>operatore %1 eliminato</translation>
    </message>
    <message>
        <source>operatore %1: profilo %2</source>
        <translation>operatore %1: profilo %2</translation>
    </message>
    <message>
        <source>operatore %1 creato con il profilo %2</source>
        <translation>operatore %1 creato con il profilo %2</translation>
    </message>
    <message>
        <source>password dell&apos;operatore %1 cambiata</source>
        <translation>password dell&apos;operatore %1 cambiata</translation>
    </message>
    <message>
        <source>--password non vale per un archivio PostgreSQL: la password dell&apos;operatore viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale</source>
        <translation>--password non vale per un archivio PostgreSQL: la password dell&apos;operatore viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale</translation>
    </message>
    <message>
        <source>l&apos;indirizzo dell&apos;archivio non deve contenere la password (ogni utente di questo computer legge la riga di comando): metterla in PGPASSFILE o ~/.pgpass, oppure lasciare che sia chiesta sul terminale</source>
        <translation>l&apos;indirizzo dell&apos;archivio non deve contenere la password (ogni utente di questo computer legge la riga di comando): metterla in PGPASSFILE o ~/.pgpass, oppure lasciare che sia chiesta sul terminale</translation>
    </message>
    <message>
        <source>il server chiede la password di %1: metterla in PGPASSFILE o ~/.pgpass, oppure dare il comando da un terminale</source>
        <translation>il server chiede la password di %1: metterla in PGPASSFILE o ~/.pgpass, oppure dare il comando da un terminale</translation>
    </message>
    <message>
        <source>Password per %1: </source>
        <translation>Password per %1: </translation>
    </message>
    <message>
        <source>nessuna password: l&apos;archivio non è aperto</source>
        <translation>nessuna password: l&apos;archivio non è aperto</translation>
    </message>
    <message>
        <source>Nuova password per %1: </source>
        <translation>Nuova password per %1: </translation>
    </message>
    <message>
        <source>Ripetere la password: </source>
        <translation>Ripetere la password: </translation>
    </message>
    <message>
        <source>nessuna password: nulla è cambiato</source>
        <translation>nessuna password: nulla è cambiato</translation>
    </message>
    <message>
        <source>le due password non coincidono: nulla è cambiato</source>
        <translation>le due password non coincidono: nulla è cambiato</translation>
    </message>
    <message>
        <source>nessuna password sullo standard input (una riga): nulla è cambiato</source>
        <translation>nessuna password sullo standard input (una riga): nulla è cambiato</translation>
    </message>
    <message>
        <source>la password non può essere vuota: nulla è cambiato</source>
        <translation>la password non può essere vuota: nulla è cambiato</translation>
    </message>
    <message>
        <source>indicare l&apos;archivio condiviso con --catalogue postgresql://operatore@server/database</source>
        <translation>indicare l&apos;archivio condiviso con --catalogue postgresql://operatore@server/database</translation>
    </message>
    <message>
        <source>indicare l&apos;installazione con --installation K</source>
        <translation>indicare l&apos;installazione con --installation K</translation>
    </message>
    <message>
        <source>%1 non è un archivio condiviso: operatori e versioni sono solo negli archivi PostgreSQL</source>
        <translation>%1 non è un archivio condiviso: operatori e versioni sono solo negli archivi PostgreSQL</translation>
    </message>
    <message>
        <source>nessuna installazione %1 (velmora-cli list mostra i numeri)</source>
        <translation>nessuna installazione %1 (velmora-cli list mostra i numeri)</translation>
    </message>
    <message>
        <source>il numero %1 è di più installazioni dell&apos;archivio</source>
        <translation>il numero %1 è di più installazioni dell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>CliTransfer</name>
    <message>
        <source>the panel refused the remote-management code (answer %1)</source>
        <translation>la centrale ha rifiutato il codice di teleassistenza (risposta %1)</translation>
    </message>
    <message>
        <source>the panel granted limited access only (answer %1)</source>
        <translation>la centrale ha concesso solo un accesso limitato (risposta %1)</translation>
    </message>
    <message>
        <source>a user is at the panel&apos;s keypad (answer %1)</source>
        <translation>un utente è alla tastiera della centrale (risposta %1)</translation>
    </message>
    <message>
        <source>remote management is not enabled on the panel (answer %1)</source>
        <translation>la teleassistenza non è abilitata sulla centrale (risposta %1)</translation>
    </message>
    <message>
        <source>the panel found the log-in data invalid (answer %1)</source>
        <translation>la centrale ha trovato non validi i dati di accesso (risposta %1)</translation>
    </message>
    <message>
        <source>the panel refused the log-in (answer %1)</source>
        <translation>la centrale ha rifiutato l&apos;accesso (risposta %1)</translation>
    </message>
    <message>
        <source>the panel refused %1 (answer 0x%2%3)%4</source>
        <translation>la centrale ha rifiutato %1 (risposta 0x%2%3)%4</translation>
    </message>
    <message>
        <source>command %1</source>
        <translation>il comando %1</translation>
    </message>
    <message>
        <source>a request</source>
        <translation>una richiesta</translation>
    </message>
    <message>
        <source>: busy or access denied</source>
        <translation>: occupata o accesso negato</translation>
    </message>
    <message>
        <source>, %1 times</source>
        <translation>, %1 volte</translation>
    </message>
    <message>
        <source>no answer at all came through the relay within the interval (%1 request)</source>
        <translation>nessuna risposta è giunta dal relay entro l&apos;intervallo (%1 richiesta)</translation>
    </message>
    <message>
        <source>no answer at all came through the relay within the interval (%1 requests)</source>
        <translation>nessuna risposta è giunta dal relay entro l&apos;intervallo (%1 richieste)</translation>
    </message>
    <message>
        <source>no byte at all came from the panel within the time-out (%1 request)</source>
        <translation>nessun byte è giunto dalla centrale entro il tempo massimo (%1 richiesta)</translation>
    </message>
    <message>
        <source>no byte at all came from the panel within the time-out (%1 requests)</source>
        <translation>nessun byte è giunto dalla centrale entro il tempo massimo (%1 richieste)</translation>
    </message>
    <message>
        <source>%1 of %2 requests got no answer in time</source>
        <translation>%1 di %2 richieste senza risposta in tempo</translation>
    </message>
    <message>
        <source>%1 answer with a wrong checksum</source>
        <translation>%1 risposta con checksum errato</translation>
    </message>
    <message>
        <source>%1 answers with a wrong checksum</source>
        <translation>%1 risposte con checksum errato</translation>
    </message>
    <message>
        <source>%1 incomplete or malformed answer</source>
        <translation>%1 risposta incompleta o malformata</translation>
    </message>
    <message>
        <source>%1 incomplete or malformed answers</source>
        <translation>%1 risposte incomplete o malformate</translation>
    </message>
    <message>
        <source>seen: %1</source>
        <translation>rilevato: %1</translation>
    </message>
    <message>
        <source>panel type %1</source>
        <translation>centrale di tipo %1</translation>
    </message>
    <message>
        <source>%1: page %2 of %3, %4 elapsed</source>
        <translation>%1: pagina %2 di %3, trascorso %4</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, mancano %1</translation>
    </message>
    <message>
        <source>%1: %2 (velmora-cli %1 --help)</source>
        <translation>%1: %2 (velmora-cli %1 --help)</translation>
    </message>
    <message>
        <source>the panel is %1, the installation is %2</source>
        <translation>la centrale è %1, l&apos;impianto è %2</translation>
    </message>
    <message>
        <source>%1: no transfer for request %2</source>
        <translation>%1: nessun trasferimento per la richiesta %2</translation>
    </message>
    <message>
        <source>noisy line: %1 damaged answer refused, and the checksum lets most damage through; --verify checks the data</source>
        <translation>linea disturbata: %1 risposta danneggiata rifiutata, e il checksum lascia passare gran parte dei danni; --verify controlla i dati</translation>
    </message>
    <message>
        <source>noisy line: %1 damaged answers refused, and the checksum lets most damage through; --verify checks the data</source>
        <translation>linea disturbata: %1 risposte danneggiate rifiutate, e il checksum lascia passare gran parte dei danni; --verify controlla i dati</translation>
    </message>
    <message>
        <source>%1: %2; taken as no image</source>
        <translation>%1: %2; considerato senza immagine</translation>
    </message>
    <message>
        <source>%1: %2; the stored image may be out of date: send --all before the next --changed</source>
        <translation>%1: %2; l&apos;immagine memorizzata può non essere aggiornata: eseguire send --all prima del prossimo --changed</translation>
    </message>
    <message>
        <source>%1: interrupted after %2 of %3 pages</source>
        <translation>%1: interrotto dopo %2 di %3 pagine</translation>
    </message>
    <message>
        <source>%1; nothing saved, the catalogue is as it was</source>
        <translation>%1; nulla salvato, il catalogo è com&apos;era</translation>
    </message>
    <message>
        <source>%1; nothing was written to the panel</source>
        <translation>%1; nulla è stato scritto nella centrale</translation>
    </message>
    <message>
        <source>sections already written to the panel: %1</source>
        <translation>sezioni già scritte nella centrale: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>partly written: %1, %2 of %3 pages</source>
        <translation>scritta in parte: %1, %2 di %3 pagine</translation>
    </message>
    <message>
        <source>model mismatch: %1 (not accepted)</source>
        <translation>modello diverso: %1 (non accettato)</translation>
    </message>
    <message>
        <source>model mismatch: %1</source>
        <translation>modello diverso: %1</translation>
    </message>
    <message>
        <source>not sent, no section codec yet: commands %1</source>
        <translation>non inviati, manca ancora la codifica della sezione: comandi %1</translation>
    </message>
    <message>
        <source>nothing differs from the panel&apos;s image; nothing sent</source>
        <translation>nulla differisce dall&apos;immagine della centrale; nulla inviato</translation>
    </message>
    <message>
        <source>catalogue saved: %1</source>
        <translation>catalogo salvato: %1</translation>
    </message>
    <message>
        <source>the panel&apos;s configuration was received but not saved</source>
        <translation>la configurazione della centrale è stata ricevuta ma non salvata</translation>
    </message>
    <message>
        <source>a copy of the catalogue with it was written to %1</source>
        <translation>una copia del catalogo che la contiene è stata scritta in %1</translation>
    </message>
    <message>
        <source>no copy could be written either: %1</source>
        <translation>non è stato possibile scrivere nemmeno una copia: %1</translation>
    </message>
    <message>
        <source>give --all or --page N</source>
        <translation>indicare --all o --page N</translation>
    </message>
    <message>
        <source>page %1 has no transfer</source>
        <translation>la pagina %1 non ha trasferimento</translation>
    </message>
    <message>
        <source>give --verify or --no-verify, not both</source>
        <translation>indicare --verify o --no-verify, non entrambi</translation>
    </message>
    <message>
        <source>give --yes or --no, not both</source>
        <translation>indicare --yes o --no, non entrambi</translation>
    </message>
    <message>
        <source>overwrites %1</source>
        <translation>sovrascrive %1</translation>
    </message>
    <message>
        <source>--changed goes with --all</source>
        <translation>--changed va con --all</translation>
    </message>
    <message>
        <source>send: no image of the panel of %1 is known; receive everything (receive --all) or send with --all --verify first. Nothing sent</source>
        <translation>send: nessuna immagine nota della centrale di %1; prima ricevere tutto (receive --all) o inviare con --all --verify. Nulla inviato</translation>
    </message>
    <message>
        <source>--count N (1 or more) goes with --watch</source>
        <translation>--count N (1 o più) va con --watch</translation>
    </message>
    <message>
        <source>test-command: give the command number first</source>
        <translation>test-command: indicare per primo il numero di comando</translation>
    </message>
    <message>
        <source>give --receive or --send</source>
        <translation>indicare --receive o --send</translation>
    </message>
    <message>
        <source>
velmora-cli: interrupting after the current page (Ctrl-C again ends at once)
</source>
        <translation>
velmora-cli: interruzione dopo la pagina in corso (un altro Ctrl-C termina subito)
</translation>
    </message>
    <message>
        <source>
velmora-cli: interrupted
</source>
        <translation>
velmora-cli: interrotto
</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>give --installation K or --record N, not both</source>
        <translation>indicare --installation K o --record N, non entrambi</translation>
    </message>
    <message>
        <source>give --installation K (the number list prints)</source>
        <translation>indicare --installation K (il numero che stampa list)</translation>
    </message>
    <message>
        <source>--wait takes 0 to 86400 seconds, not %1</source>
        <translation>--wait accetta da 0 a 86400 secondi, non %1</translation>
    </message>
    <message>
        <source>--password opens the working catalogue: give it or --catalogue</source>
        <translation>--password apre il catalogo di lavoro: indicare questa o --catalogue</translation>
    </message>
    <message>
        <source>--model takes a panel model from 1 to 7</source>
        <translation>--model accetta un modello di centrale da 1 a 7</translation>
    </message>
    <message>
        <source>the customer name is longer than %1 characters</source>
        <translation>il nome del cliente supera %1 caratteri</translation>
    </message>
    <message>
        <source>--page and the link options go with --with-panel</source>
        <translation>--page e le opzioni di collegamento vanno con --with-panel</translation>
    </message>
    <message>
        <source>--with-catalogue goes with --with-installation</source>
        <translation>--with-catalogue va con --with-installation</translation>
    </message>
    <message>
        <source>page %1 has no transfer</source>
        <translation>la pagina %1 non ha trasferimento</translation>
    </message>
    <message>
        <source>--with-installation needs an installation number</source>
        <translation>--with-installation richiede un numero d&apos;impianto</translation>
    </message>
    <message>
        <source>give --new-model N or --installation K</source>
        <translation>indicare --new-model N o --installation K</translation>
    </message>
    <message>
        <source>--new-model takes a panel model from 1 to 7, not %1</source>
        <translation>--new-model accetta un modello di centrale da 1 a 7, non %1</translation>
    </message>
    <message>
        <source>no table %1</source>
        <translation>nessuna tabella %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>give --installation K</source>
        <translation>indicare --installation K</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>serve un nome di file</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>opzione %1 indicata due volte</translation>
    </message>
    <message>
        <source>give --table NAME</source>
        <translation>indicare --table NAME</translation>
    </message>
    <message>
        <source>give --record ID (the record&apos;s _ID)</source>
        <translation>indicare --record ID (l&apos;_ID del record)</translation>
    </message>
    <message>
        <source>every --field F must be followed by --value V</source>
        <translation>ogni --field F deve essere seguito da --value V</translation>
    </message>
    <message>
        <source>give --field F --value V</source>
        <translation>indicare --field F --value V</translation>
    </message>
    <message>
        <source>give --yes or --no, not both</source>
        <translation>indicare --yes o --no, non entrambi</translation>
    </message>
    <message>
        <source>--log needs two days, FROM and TO</source>
        <translation>--log richiede due giorni, FROM e TO</translation>
    </message>
    <message>
        <source>--log: %1 %2: days are YYYY-MM-DD or DD/MM/YYYY</source>
        <translation>--log: %1 %2: i giorni sono AAAA-MM-GG o GG/MM/AAAA</translation>
    </message>
    <message>
        <source>--log: the first day comes after the second</source>
        <translation>--log: il primo giorno viene dopo il secondo</translation>
    </message>
    <message>
        <source>give -o FILE.pdf</source>
        <translation>indicare -o FILE.pdf</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>non accetta argomenti</translation>
    </message>
    <message>
        <source>give --serial or --cloud, not both</source>
        <translation>indicare --serial o --cloud, non entrambi</translation>
    </message>
    <message>
        <source>--interval takes 1 to 10 seconds, not %1</source>
        <translation>--interval accetta da 1 a 10 secondi, non %1</translation>
    </message>
    <message>
        <source>give --baud or --fast, not both</source>
        <translation>indicare --baud o --fast, non entrambi</translation>
    </message>
    <message>
        <source>--baud takes %1 or %2, not %3</source>
        <translation>--baud accetta %1 o %2, non %3</translation>
    </message>
    <message>
        <source>--timeout takes %1 to %2 ms, not %3</source>
        <translation>--timeout accetta da %1 a %2 ms, non %3</translation>
    </message>
    <message>
        <source>give the link: %1</source>
        <translation>indicare il collegamento: %1</translation>
    </message>
    <message>
        <source>option %1 needs a number, not &quot;%2&quot;</source>
        <translation>l&apos;opzione %1 richiede un numero, non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>missing argument</source>
        <translation>argomento mancante</translation>
    </message>
</context>
</TS>
