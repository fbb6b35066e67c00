<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CliCatalogue</name>
    <message>
        <source>(--wait SECONDS waits for it to be free)</source>
        <translation>(--wait SECONDS waits for it to be free)</translation>
    </message>
    <message>
        <source>the working catalogue needs the program password: give --password TEXT or set %1 (no terminal to ask it on)</source>
        <translation>the working catalogue needs the program password: give --password TEXT or set %1 (no terminal to ask it on)</translation>
    </message>
    <message>
        <source>Immettere la password: </source>
        <translation>Enter the password: </translation>
    </message>
    <message>
        <source>%1: no such catalogue file</source>
        <translation>%1: no such catalogue file</translation>
    </message>
    <message>
        <source>Password errata</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>cannot write a new working catalogue in %1</source>
        <translation>cannot write a new working catalogue in %1</translation>
    </message>
    <message>
        <source>no record %1 (the catalogue holds %2 installations)</source>
        <translation>no record %1 (the catalogue holds %2 installations)</translation>
    </message>
    <message>
        <source>no installation %1 (velmora-cli list shows the numbers)</source>
        <translation>no installation %1 (velmora-cli list shows the numbers)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3 in place of --installation</source>
        <translation>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3 in place of --installation</translation>
    </message>
    <message>
        <source>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3</source>
        <translation>installation number %1 is not unique in this catalogue: the installations at positions %2 all have it; choose one with %3</translation>
    </message>
    <message>
        <source>installation %1 (%2, %3)</source>
        <translation>installation %1 (%2, %3)</translation>
    </message>
    <message>
        <source>no customer name</source>
        <translation>no customer name</translation>
    </message>
    <message>
        <source>Eliminare la configurazione selezionata?</source>
        <translation>Delete the selected configuration?</translation>
    </message>
    <message>
        <source>warning: installation number %1 is repeated; reach each with %2</source>
        <translation>warning: installation number %1 is repeated; reach each with %2</translation>
    </message>
    <message>
        <source>nothing deleted</source>
        <translation>nothing deleted</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>deleted %1</translation>
    </message>
    <message>
        <source>import: works on the working catalogue (no --catalogue)</source>
        <translation>import: works on the working catalogue (no --catalogue)</translation>
    </message>
    <message>
        <source>export: works on the working catalogue (no --catalogue)</source>
        <translation>export: works on the working catalogue (no --catalogue)</translation>
    </message>
    <message>
        <source>export: cannot copy %1 to %2</source>
        <translation>export: cannot copy %1 to %2</translation>
    </message>
</context>
<context>
    <name>CliData</name>
    <message>
        <source>installation number %1 is not unique in the catalogue</source>
        <translation>installation number %1 is not unique in the catalogue</translation>
    </message>
    <message>
        <source>no record %1</source>
        <translation>no record %1</translation>
    </message>
    <message>
        <source>no installation %1</source>
        <translation>no installation %1</translation>
    </message>
    <message>
        <source>diff: %1 (velmora-cli diff --help)</source>
        <translation>diff: %1 (velmora-cli diff --help)</translation>
    </message>
    <message>
        <source>diff: the installation could not be put in the form a read gives: %1</source>
        <translation>diff: the installation could not be put in the form a read gives: %1</translation>
    </message>
    <message>
        <source>diff: the read could not start</source>
        <translation>diff: the read could not start</translation>
    </message>
    <message>
        <source>diff: interrupted; nothing was compared, the catalogue is as it was</source>
        <translation>diff: interrupted; nothing was compared, the catalogue is as it was</translation>
    </message>
    <message>
        <source>diff: the panel was not read to the end; nothing was compared</source>
        <translation>diff: the panel was not read to the end; nothing was compared</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>frame: --command needs a command number (0..62)</source>
        <translation>frame: --command needs a command number (0..62)</translation>
    </message>
    <message>
        <source>frame: --page needs a page number from 0 to 127</source>
        <translation>frame: --page needs a page number from 0 to 127</translation>
    </message>
    <message>
        <source>frame: give either --write or --data</source>
        <translation>frame: give either --write or --data</translation>
    </message>
    <message>
        <source>frame: the payload must be hex bytes</source>
        <translation>frame: the payload must be hex bytes</translation>
    </message>
    <message>
        <source>frame: at most %1 payload bytes fit</source>
        <translation>frame: at most %1 payload bytes fit</translation>
    </message>
    <message>
        <source>trace: give the captured bytes as hex</source>
        <translation>trace: give the captured bytes as hex</translation>
    </message>
    <message>
        <source>import-json: taken from a new installation: %1</source>
        <translation>import-json: taken from a new installation: %1</translation>
    </message>
    <message>
        <source>%1 is reached with --record %2</source>
        <translation>%1 is reached with --record %2</translation>
    </message>
    <message>
        <source>no record %1 in %2</source>
        <translation>no record %1 in %2</translation>
    </message>
    <message>
        <source>get: no field %1 in %2</source>
        <translation>get: no field %1 in %2</translation>
    </message>
    <message>
        <source>set: no field %1 in %2</source>
        <translation>set: no field %1 in %2</translation>
    </message>
    <message>
        <source>set: %1._ID cannot be changed</source>
        <translation>set: %1._ID cannot be changed</translation>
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
        <translation>the catalogue</translation>
    </message>
    <message>
        <source>the catalogue&apos;s lock</source>
        <translation>the catalogue&apos;s lock</translation>
    </message>
    <message>
        <source>the catalogue&apos;s panel image file</source>
        <translation>the catalogue&apos;s panel image file</translation>
    </message>
    <message>
        <source>the catalogue&apos;s recovery copy</source>
        <translation>the catalogue&apos;s recovery copy</translation>
    </message>
    <message>
        <source>%1 is %2 (%3): give another output file</source>
        <translation>%1 is %2 (%3): give another output file</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>%1: no free name for %2</source>
        <translation>%1: no free name for %2</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: is a folder, not a file</translation>
    </message>
    <message>
        <source>%1: is a pipe, not a file</source>
        <translation>%1: is a pipe, not a file</translation>
    </message>
    <message>
        <source>%1: is a device or a socket, not a file</source>
        <translation>%1: is a device or a socket, not a file</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>append an installation of panel model N to the catalogue and save; prints its number</source>
        <translation>append an installation of panel model N to the catalogue and save; prints its number</translation>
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
        <translation>options:
  --model N          panel model: 1-3 MODEL TALVI A-C, 4-7 MODEL RUSKA A-D
  --customer NAME    the customer name (_NomeCliente)
  --catalogue FILE   a catalogue file (made when missing) instead of the working catalogue
  --password TEXT    the program password, for the working catalogue (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
The new installation&apos;s number is one no other installation of the catalogue has; it is
what --installation takes in every command.

example:
  velmora-cli new --model 3 --customer &quot;Rossi Mario&quot; --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>one line per installation: number, customer name, panel model</source>
        <translation>one line per installation: number, customer name, panel model</translation>
    </message>
    <message>
        <source>options:
  --json             a JSON array of {_ID, record, _NomeCliente, _TipoCentrale}
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
record is the installation&apos;s position in the file (--record N).

example:
  velmora-cli list --json --catalogue impianti.cds</source>
        <translation>options:
  --json             a JSON array of {_ID, record, _NomeCliente, _TipoCentrale}
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
record is the installation&apos;s position in the file (--record N).

example:
  velmora-cli list --json --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>delete an installation with all its tables, after asking</source>
        <translation>delete an installation with all its tables, after asking</translation>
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
        <translation>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file, for a catalogue whose
                     numbers repeat
  --yes              delete without asking (needed when there is no terminal)
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
Prints the installation it deleted. The other installations keep their numbers.

example:
  velmora-cli delete --installation 2 --yes --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>make FILE the working catalogue (copied into the program folder)</source>
        <translation>make FILE the working catalogue (copied into the program folder)</translation>
    </message>
    <message>
        <source>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds
Prints the path of the working catalogue afterwards.

example:
  velmora-cli import /media/usb/clienti.cds</source>
        <translation>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds
Prints the path of the working catalogue afterwards.

example:
  velmora-cli import /media/usb/clienti.cds</translation>
    </message>
    <message>
        <source>copy the working catalogue file to FILE(.cds)</source>
        <translation>copy the working catalogue file to FILE(.cds)</translation>
    </message>
    <message>
        <source>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
The copy is of the file as last saved.

example:
  velmora-cli export /media/usb/clienti</source>
        <translation>options:
  --password TEXT    the program password (or VELMORA_PASSWORD)
The copy is of the file as last saved.

example:
  velmora-cli export /media/usb/clienti</translation>
    </message>
    <message>
        <source>usage: velmora-cli %1 %2

%3
</source>
        <translation>usage: velmora-cli %1 %2

%3
</translation>
    </message>
    <message>
        <source>print any data packet (.cds or its XML form) as JSON; --merge resolves a change log to the current rows</source>
        <translation>print any data packet (.cds or its XML form) as JSON; --merge resolves a change log to the current rows</translation>
    </message>
    <message>
        <source>options:
  --merge     apply the packet&apos;s change log and print the current rows
  --compact   one line of JSON instead of indented JSON

example:
  velmora-cli cds-dump --merge impianti.cds</source>
        <translation>options:
  --merge     apply the packet&apos;s change log and print the current rows
  --compact   one line of JSON instead of indented JSON

example:
  velmora-cli cds-dump --merge impianti.cds</translation>
    </message>
    <message>
        <source>list the fields in which an installation differs from another one or from the panel</source>
        <translation>list the fields in which an installation differs from another one or from the panel</translation>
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
        <translation>options:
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
        <translation>One line per difference: page, table, record (_ID, nested records after their
parents: 3/2; &quot;-&quot; for the installation&apos;s own fields), field, left value, right
value, in page and table order. A record present on one side only has &quot;-&quot; for its
field and the values presente/assente.
Exit status 0: no difference; 1: differences listed; 4: nothing was compared (no
such installation, or the panel could not be read to the end).
</translation>
    </message>
    <message>
        <source>
example:
  </source>
        <translation>
example:
  </translation>
    </message>
    <message>
        <source>print a new installation of panel model N (1-7), or an installation of the catalogue, as JSON, or the rows of one of its tables</source>
        <translation>print a new installation of panel model N (1-7), or an installation of the catalogue, as JSON, or the rows of one of its tables</translation>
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
        <translation>options:
  --new-model N      a new installation of panel model N, with every default
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --table NAME       only the rows of one table (CDSet_Ingressi, or its field _Ingressi)

example:
  velmora-cli dump --installation 1 --catalogue impianti.cds --table CDSet_Ingressi</translation>
    </message>
    <message>
        <source>print a request frame in hex (--cloud: its envelope)</source>
        <translation>print a request frame in hex (--cloud: its envelope)</translation>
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
        <translation>options:
  --command C   the command number
  --page P      the page number, 0 to 127
  --write HEX   a write request carrying these bytes
  --data HEX    a read request carrying these bytes (default 00)
  --cloud       the 263-byte cloud envelope and its sum

example:
  velmora-cli frame --command 2 --page 1</translation>
    </message>
    <message>
        <source>trace a captured frame or envelope and check it</source>
        <translation>trace a captured frame or envelope and check it</translation>
    </message>
    <message>
        <source>HEX is the captured bytes, with blanks, commas or colons between them if wished.

example:
  velmora-cli trace 02 00 01 00 00 00 03 03</source>
        <translation>HEX is the captured bytes, with blanks, commas or colons between them if wished.

example:
  velmora-cli trace 02 00 01 00 00 00 03 03</translation>
    </message>
    <message>
        <source>write an installation with every table as JSON (to FILE, or standard output)</source>
        <translation>write an installation with every table as JSON (to FILE, or standard output)</translation>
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
        <translation>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  -o, --output FILE  write the JSON to FILE

example:
  velmora-cli export-json --installation 3 --catalogue impianti.cds -o rossi.json</translation>
    </message>
    <message>
        <source>add the installation of a JSON file (as export-json writes it) with the next number; the file is checked whole before anything changes</source>
        <translation>add the installation of a JSON file (as export-json writes it) with the next number; the file is checked whole before anything changes</translation>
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
        <translation>options:
  --catalogue FILE   a catalogue file (made when missing) instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait that long for a catalogue another program is writing
  --partial          take the tables and rows the file lacks from a new installation

A file that is not a whole installation is refused with the JSON path of its first fault,
for example CDSet_Ingressi[12]._TipoIngresso (rows count from 0). Values are checked as
the window&apos;s editors check them; the file must name its panel model (_TipoCentrale).

example:
  velmora-cli import-json rossi.json --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>duplicate an installation as a new one with the next number</source>
        <translation>duplicate an installation as a new one with the next number</translation>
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
        <translation>options:
  --installation K   the installation numbered K (as list prints it)
  --record N         the installation at position N of the file
  --customer NAME    the customer name of the copy (else the original&apos;s)
  --catalogue FILE   a catalogue file instead of the working catalogue
  --password TEXT    the program password (or VELMORA_PASSWORD)
  --wait SECONDS     wait that long for a catalogue another program is writing

example:
  velmora-cli copy --installation 3 --customer &quot;Bianchi Srl&quot; --catalogue impianti.cds</translation>
    </message>
    <message>
        <source>print a table, a record or a field of an installation as JSON</source>
        <translation>print a table, a record or a field of an installation as JSON</translation>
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
        <translation>options:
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
  velmora-cli get --installation 1 --table CDSet_Utenti --record 2 --field _Nome</translation>
    </message>
    <message>
        <source>change fields of a record through the editor&apos;s field rules, then save once</source>
        <translation>change fields of a record through the editor&apos;s field rules, then save once</translation>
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
        <translation>options:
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
      --value &quot;MARIO ROSSI&quot;</translation>
    </message>
    <message>
        <source>write the installation report (cover, every page, signatures) as a PDF file</source>
        <translation>write the installation report (cover, every page, signatures) as a PDF file</translation>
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
        <translation>options:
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
  velmora-cli report --installation 3 --catalogue impianti.cds --changed-only -o rossi.pdf</translation>
    </message>
    <message>
        <source>print the configuration schema as JSON (datasets and fields in stored order)</source>
        <translation>print the configuration schema as JSON (datasets and fields in stored order)</translation>
    </message>
    <message>
        <source>example:
  velmora-cli schema &gt; schema.json</source>
        <translation>example:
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
        <translation>  --installation K     the installation numbered K (as list prints it)
  --record N           the installation at position N of the file, for a catalogue whose
                       numbers repeat
  --catalogue FILE     a catalogue file instead of the working catalogue
  --password TEXT      the program password (or VELMORA_PASSWORD; asked when missing)
  --accept-other-model go on when the panel is another model than the installation&apos;s
                       (without a terminal the question is otherwise refused)
  --verbose            one progress line per page even on a terminal
</translation>
    </message>
    <message>
        <source>  --wait SECONDS       wait up to SECONDS for a catalogue another program holds (default 0)
</source>
        <translation>  --wait SECONDS       wait up to SECONDS for a catalogue another program holds (default 0)
</translation>
    </message>
    <message>
        <source>Ctrl-C ends the transfer after the current page (status 130); a second Ctrl-C ends at once.
</source>
        <translation>Ctrl-C ends the transfer after the current page (status 130); a second Ctrl-C ends at once.
</translation>
    </message>
    <message>
        <source>options:
</source>
        <translation>options:
</translation>
    </message>
    <message>
        <source>receive everything (asking first) or one main-window page from the panel, then save</source>
        <translation>receive everything (asking first) or one main-window page from the panel, then save</translation>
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
        <translation>  --all                everything (asks before overwriting the installation)
  --page N             one main-window page (0-18 but 13 and 15)
  --no-verify          read every page once (the checksum lets most damage through);
                       by default every page is read until two reads agree (or a read
                       equals the panel&apos;s image from the last transfer) and only agreed
                       pages are written into the installation (--verify: the same)
  --yes | --no         answer the overwrite question
  --output FILE        where to write a copy if the catalogue cannot be saved
</translation>
    </message>
    <message>
        <source>Nothing is saved unless the transfer succeeds; the catalogue stays locked meanwhile.
When the save fails (a full disk), the catalogue with what was received is written to
the --output file, or else to the system&apos;s temporary folder.
</source>
        <translation>Nothing is saved unless the transfer succeeds; the catalogue stays locked meanwhile.
When the save fails (a full disk), the catalogue with what was received is written to
the --output file, or else to the system&apos;s temporary folder.
</translation>
    </message>
    <message>
        <source>send everything or one main-window page to the panel</source>
        <translation>send everything or one main-window page to the panel</translation>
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
        <translation>  --all                everything
  --page N             one main-window page (0-18 but 13 and 15)
  --verify             read back every page written and compare; a
                       page that differs is named and the status is 1
  --changed            with --all: send only the pages that differ
                       from the panel&apos;s image kept from the last
                       full receive or verified send, after reading a
                       few pages to check the panel still holds it
</translation>
    </message>
    <message>
        <source>An interrupted send lists the sections already written. The panel&apos;s
image is kept in the file beside the catalogue (CATALOGUE.pages); a
send holds the catalogue meanwhile.
</source>
        <translation>An interrupted send lists the sections already written. The panel&apos;s
image is kept in the file beside the catalogue (CATALOGUE.pages); a
send holds the catalogue meanwhile.
</translation>
    </message>
    <message>
        <source>read the panel&apos;s event log into the installation (and a CSV file)</source>
        <translation>read the panel&apos;s event log into the installation (and a CSV file)</translation>
    </message>
    <message>
        <source>  --csv FILE           also write the log as a CSV file
</source>
        <translation>  --csv FILE           also write the log as a CSV file
</translation>
    </message>
    <message>
        <source>Prints the log as a table; saves the catalogue.
</source>
        <translation>Prints the log as a table; saves the catalogue.
</translation>
    </message>
    <message>
        <source>print the panel&apos;s live status, repeatedly with --watch until Ctrl-C</source>
        <translation>print the panel&apos;s live status, repeatedly with --watch until Ctrl-C</translation>
    </message>
    <message>
        <source>  --watch              read the status again and again; Ctrl-C ends it (status 0)
  --count N            with --watch: stop after N reads
  --json               the decoded status as one JSON object per read
</source>
        <translation>  --watch              read the status again and again; Ctrl-C ends it (status 0)
  --count N            with --watch: stop after N reads
  --json               the decoded status as one JSON object per read
</translation>
    </message>
    <message>
        <source>run command N (0-62) alone after the log-in, reading or writing</source>
        <translation>run command N (0-62) alone after the log-in, reading or writing</translation>
    </message>
    <message>
        <source>  N                    the command number, first
  --receive | --send   the direction
</source>
        <translation>  N                    the command number, first
  --receive | --send   the direction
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
        <translation>  --serial PORT       the serial device the panel is on (/dev/ttyUSB0, a pseudo-terminal)
  --baud N            line speed, 19200 (the default) or 115200
  --fast              the same as --baud 115200
  --timeout MS        serial answer time-out, 50 to 600 ms (default 180)
  --adaptive          adjust the time-out after every exchange
  --cloud HOST[:PORT] reach the panel through the cloud relay over TLS
  --uid UID           the panel identifier on the relay (default: the installation&apos;s)
  --ca FILE           an extra certificate authority for the relay
  --interval SECONDS  cloud answer time-out, 1 to 10 seconds (default 5)
</translation>
    </message>
    <message>
        <source>--password TEXT stays readable by every user of this machine in the process list for as
long as the command runs: prefer the VELMORA_PASSWORD environment variable or the prompt.
</source>
        <translation>--password TEXT stays readable by every user of this machine in the process list for as
long as the command runs: prefer the VELMORA_PASSWORD environment variable or the prompt.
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
        <translation>exit status (the same for every command):
  0    success
  1    the operation ran and failed (the panel did not answer or refused, no such
       installation, a question was answered no)
  2    usage error: unknown command or option, missing or bad value; nothing was done
  3    file or lock error: missing, unreadable or unwritable file, catalogue in use,
       serial port that cannot be opened
  4    diff only (where 1 means &quot;different&quot;): nothing was compared
  130  interrupted with Ctrl-C
Results go to standard output; progress, questions, warnings and errors to standard error.
</translation>
    </message>
    <message>
        <source>usage: velmora-cli COMMAND [options]
       velmora-cli help COMMAND | COMMAND --help   the usage of one command
       velmora-cli --version

Options take their value as --name VALUE or --name=VALUE.
</source>
        <translation>usage: velmora-cli COMMAND [options]
       velmora-cli help COMMAND | COMMAND --help   the usage of one command
       velmora-cli --version

Options take their value as --name VALUE or --name=VALUE.
</translation>
    </message>
    <message>
        <source>  --lang it|en   the language of the messages (otherwise LANG; Italian unless it names English)
</source>
        <translation>  --lang it|en   the language of the messages (otherwise LANG; Italian unless it names English)
</translation>
    </message>
    <message>
        <source>
commands:
</source>
        <translation>
commands:
</translation>
    </message>
    <message>
        <source>
The catalogue is a file given with --catalogue FILE, or the working catalogue of the
desktop program, opened with the program password (--password, the VELMORA_PASSWORD
environment variable, or asked without echo).
</source>
        <translation>
The catalogue is a file given with --catalogue FILE, or the working catalogue of the
desktop program, opened with the program password (--password, the VELMORA_PASSWORD
environment variable, or asked without echo).
</translation>
    </message>
    <message>
        <source>velmora-cli: standard output: %1</source>
        <translation>velmora-cli: standard output: %1</translation>
    </message>
    <message>
        <source>velmora-cli: --lang: it or en, not &quot;%1&quot;</source>
        <translation>velmora-cli: --lang: it or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>velmora-cli: no command &quot;%1&quot; (see velmora-cli --help)</source>
        <translation>velmora-cli: no command &quot;%1&quot; (see velmora-cli --help)</translation>
    </message>
    <message>
        <source>velmora-cli: unknown command &quot;%1&quot; (see velmora-cli --help)</source>
        <translation>velmora-cli: unknown command &quot;%1&quot; (see velmora-cli --help)</translation>
    </message>
    <message>
        <source>velmora-cli %1: not enough memory to finish</source>
        <translation>velmora-cli %1: not enough memory to finish</translation>
    </message>
    <message>
        <source>copy a whole catalogue between a catalogue file, a SQLite file and a PostgreSQL database</source>
        <translation>copy a whole catalogue between a catalogue file, a SQLite file and a PostgreSQL database</translation>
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
        <translation>a STORE is a catalogue file (.cds), a SQLite file (.sqlite) or a PostgreSQL address
postgresql://user@host:port/database (?host=/socket/dir for a Unix socket); the password
comes from PGPASSFILE or ~/.pgpass, never from the address on a shared machine.
options:
  --from STORE       the catalogue to copy
  --to STORE         an empty catalogue (made when missing) that receives every installation
  --wait SECONDS     wait up to SECONDS for a catalogue another program holds (default 0)
Every installation keeps its data packet byte for byte; prints the count and the rate.
Every command&apos;s --catalogue takes the same STORE.

example:
  velmora-cli store copy --from impianti.cds --to impianti.sqlite</translation>
    </message>
    <message>
        <source>  --with-version B     in un archivio condiviso (--catalogue postgresql://...):
                       confronta con la versione B dell&apos;installazione (history
                       elenca le versioni)
  --version A          ... la versione A invece dell&apos;installazione com&apos;è ora
</source>
        <translation>  --with-version B     in a shared catalogue (--catalogue postgresql://...):
                       compare with version B of the installation (history
                       lists the versions)
  --version A          ... version A instead of the installation as it is now
</translation>
    </message>
    <message>
        <source>le versioni di un&apos;installazione in un archivio condiviso, dalla più recente</source>
        <translation>the versions of an installation in a shared catalogue, newest first</translation>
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
        <translation>options:
  --installation K   the installation numbered K (as list prints it)
  --catalogue ADDR   the shared catalogue: postgresql://operator@server/database
                     (?host=/socket/folder for a Unix socket)
  --json             a JSON array of {version, time, operator, action}
One line per version: version, local time, operator, action (creation, save,
restore, return). The operator&apos;s password comes from PGPASSFILE or ~/.pgpass,
or is asked on the terminal; --password is not taken for a shared catalogue.
diff --version A --with-version B shows the differences between two versions.

example:
  velmora-cli history --installation 3 --catalogue postgresql://anna@ufficio/impianti</translation>
    </message>
    <message>
        <source>gli operatori di un archivio condiviso e i loro profili</source>
        <translation>the operators of a shared catalogue and their profiles</translation>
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
        <translation>actions:
  add NAME --profile PROFILE   create operator NAME with the profile Amministratore,
                               Tecnico or Consultazione
  remove NAME                  remove operator NAME
  password [NAME]              change the password of NAME (without NAME: your own)
  profile NAME --profile PROFILE  change the profile of NAME
  list [--json]                one operator per line: name and profile; --json: a JSON
                               array of {name, profile, canLogIn}
options:
  --catalogue ADDR   the shared catalogue: postgresql://operator@server/database
                     (?host=/socket/folder for a Unix socket)
Creating, removing and changing profiles is for an Amministratore: the server refuses
anyone else (status 1, with the reason). The new password is asked twice on the terminal,
or read as one line of standard input when that is not a terminal; only its SCRAM
verifier reaches the server, never the password. The password of whoever logs in comes
from PGPASSFILE or ~/.pgpass, or is asked on the terminal; --password is not taken.

example:
  velmora-cli operator add marco --profile Tecnico --catalogue postgresql://anna@ufficio/impianti</translation>
    </message>
    <message>
        <source>Un archivio condiviso (--catalogue postgresql://operatore@server/database) si apre
come operatore: la password viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul
terminale; --password non vale.
</source>
        <translation>A shared catalogue (--catalogue postgresql://operator@server/database) is opened as an
operator: the password comes from PGPASSFILE or ~/.pgpass, or is asked on the
terminal; --password is not taken.
</translation>
    </message>
</context>
<context>
    <name>CliPrompt</name>
    <message>
        <source>no terminal to answer this question: taken as no</source>
        <translation>no terminal to answer this question: taken as no</translation>
    </message>
    <message>
        <source>no terminal to answer this question: %1 answers it</source>
        <translation>no terminal to answer this question: %1 answers it</translation>
    </message>
    <message>
        <source>[s/n] </source>
        <translation>[y/n] </translation>
    </message>
    <message>
        <source>%1: s</source>
        <translation>%1: y</translation>
    </message>
</context>
<context>
    <name>CliStore</name>
    <message>
        <source>nessuna installazione in posizione %1 (l&apos;archivio ne contiene %2)</source>
        <translation>no installation at position %1 (the store holds %2)</translation>
    </message>
    <message>
        <source>indicare l&apos;archivio di partenza con --from e quello di arrivo con --to</source>
        <translation>give the source store with --from and the destination with --to</translation>
    </message>
    <message>
        <source>l&apos;archivio %1 contiene già %2 installazioni: la copia va fatta in un archivio vuoto</source>
        <translation>the store %1 already holds %2 installations: copy into an empty store</translation>
    </message>
    <message>
        <source>%1 installazioni copiate da %2 a %3 in %4 s (%5 installazioni al secondo)</source>
        <translation>%1 installations copied from %2 to %3 in %4 s (%5 installations per second)</translation>
    </message>
    <message>
        <source>velmora-cli store copy --from ARCHIVIO --to ARCHIVIO</source>
        <translation>velmora-cli store copy --from STORE --to STORE</translation>
    </message>
</context>
<context>
    <name>CliTeam</name>
    <message>
        <source>installazione %1: %2</source>
        <translation>installation %1: %2</translation>
    </message>
    <message>
        <source>attenzione: il registro dell&apos;archivio non ha preso nota dell&apos;operazione: %1</source>
        <translation>warning: the catalogue&apos;s audit trail did not record the operation: %1</translation>
    </message>
    <message>
        <source>indicare --with-installation J, --with-panel o --with-version B</source>
        <translation>give --with-installation J, --with-panel or --with-version B</translation>
    </message>
    <message>
        <source>--version A va con --with-version B</source>
        <translation>--version A goes with --with-version B</translation>
    </message>
    <message>
        <source>--with-version confronta due versioni della stessa installazione: senza --with-catalogue né --page</source>
        <translation>--with-version compares two versions of the same installation: without --with-catalogue or --page</translation>
    </message>
    <message>
        <source>diff: --with-version vale solo per un archivio condiviso (--catalogue postgresql://...)</source>
        <translation>diff: --with-version works only on a shared catalogue (--catalogue postgresql://...)</translation>
    </message>
    <message>
        <source>versione %1: %2</source>
        <translation>version %1: %2</translation>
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
        <translation>(cannot log in)</translation>
    </message>
    <message>
        <source>indicare add, remove, password, list o profile</source>
        <translation>give add, remove, password, list or profile</translation>
    </message>
    <message>
        <source>manca il nome dell&apos;operatore</source>
        <translation>the operator&apos;s name is missing</translation>
    </message>
    <message>
        <source>indicare --profile Amministratore|Tecnico|Consultazione</source>
        <translation>give --profile Amministratore|Tecnico|Consultazione</translation>
    </message>
    <message>
        <source>--profile va con add e profile</source>
        <translation>--profile goes with add and profile</translation>
    </message>
    <message>
        <source>profilo &quot;%1&quot; sconosciuto: Amministratore, Tecnico o Consultazione</source>
        <translation>unknown profile &quot;%1&quot;: Amministratore, Tecnico or Consultazione</translation>
    </message>
    <message>
        <source>--json va con list</source>
        <translation>--json goes with list</translation>
    </message>
    <message>
        <source>operatore %1 eliminato</source>
        <translation>operator %1 removed</translation>
    </message>
    <message>
        <source>operatore %1: profilo %2</source>
        <translation>operator %1: profile %2</translation>
    </message>
    <message>
        <source>operatore %1 creato con il profilo %2</source>
        <translation>operator %1 created with the profile %2</translation>
    </message>
    <message>
        <source>password dell&apos;operatore %1 cambiata</source>
        <translation>password of operator %1 changed</translation>
    </message>
    <message>
        <source>--password non vale per un archivio PostgreSQL: la password dell&apos;operatore viene da PGPASSFILE o ~/.pgpass, oppure è chiesta sul terminale</source>
        <translation>--password is not taken for a PostgreSQL catalogue: the operator&apos;s password comes from PGPASSFILE or ~/.pgpass, or is asked on the terminal</translation>
    </message>
    <message>
        <source>l&apos;indirizzo dell&apos;archivio non deve contenere la password (ogni utente di questo computer legge la riga di comando): metterla in PGPASSFILE o ~/.pgpass, oppure lasciare che sia chiesta sul terminale</source>
        <translation>the catalogue address must not hold the password (every user of this machine reads the command line): put it in PGPASSFILE or ~/.pgpass, or let it be asked on the terminal</translation>
    </message>
    <message>
        <source>il server chiede la password di %1: metterla in PGPASSFILE o ~/.pgpass, oppure dare il comando da un terminale</source>
        <translation>the server asks for the password of %1: put it in PGPASSFILE or ~/.pgpass, or run the command from a terminal</translation>
    </message>
    <message>
        <source>Password per %1: </source>
        <translation>Password for %1: </translation>
    </message>
    <message>
        <source>nessuna password: l&apos;archivio non è aperto</source>
        <translation>no password: the catalogue is not opened</translation>
    </message>
    <message>
        <source>Nuova password per %1: </source>
        <translation>New password for %1: </translation>
    </message>
    <message>
        <source>Ripetere la password: </source>
        <translation>Repeat the password: </translation>
    </message>
    <message>
        <source>nessuna password: nulla è cambiato</source>
        <translation>no password: nothing changed</translation>
    </message>
    <message>
        <source>le due password non coincidono: nulla è cambiato</source>
        <translation>the two passwords differ: nothing changed</translation>
    </message>
    <message>
        <source>nessuna password sullo standard input (una riga): nulla è cambiato</source>
        <translation>no password on standard input (one line): nothing changed</translation>
    </message>
    <message>
        <source>la password non può essere vuota: nulla è cambiato</source>
        <translation>the password cannot be empty: nothing changed</translation>
    </message>
    <message>
        <source>indicare l&apos;archivio condiviso con --catalogue postgresql://operatore@server/database</source>
        <translation>give the shared catalogue with --catalogue postgresql://operator@server/database</translation>
    </message>
    <message>
        <source>indicare l&apos;installazione con --installation K</source>
        <translation>give the installation with --installation K</translation>
    </message>
    <message>
        <source>%1 non è un archivio condiviso: operatori e versioni sono solo negli archivi PostgreSQL</source>
        <translation>%1 is not a shared catalogue: operators and versions are only in PostgreSQL catalogues</translation>
    </message>
    <message>
        <source>nessuna installazione %1 (velmora-cli list mostra i numeri)</source>
        <translation>no installation %1 (velmora-cli list shows the numbers)</translation>
    </message>
    <message>
        <source>il numero %1 è di più installazioni dell&apos;archivio</source>
        <translation>number %1 belongs to several installations of the catalogue</translation>
    </message>
</context>
<context>
    <name>CliTransfer</name>
    <message>
        <source>the panel refused the remote-management code (answer %1)</source>
        <translation>the panel refused the remote-management code (answer %1)</translation>
    </message>
    <message>
        <source>the panel granted limited access only (answer %1)</source>
        <translation>the panel granted limited access only (answer %1)</translation>
    </message>
    <message>
        <source>a user is at the panel&apos;s keypad (answer %1)</source>
        <translation>a user is at the panel&apos;s keypad (answer %1)</translation>
    </message>
    <message>
        <source>remote management is not enabled on the panel (answer %1)</source>
        <translation>remote management is not enabled on the panel (answer %1)</translation>
    </message>
    <message>
        <source>the panel found the log-in data invalid (answer %1)</source>
        <translation>the panel found the log-in data invalid (answer %1)</translation>
    </message>
    <message>
        <source>the panel refused the log-in (answer %1)</source>
        <translation>the panel refused the log-in (answer %1)</translation>
    </message>
    <message>
        <source>the panel refused %1 (answer 0x%2%3)%4</source>
        <translation>the panel refused %1 (answer 0x%2%3)%4</translation>
    </message>
    <message>
        <source>command %1</source>
        <translation>command %1</translation>
    </message>
    <message>
        <source>a request</source>
        <translation>a request</translation>
    </message>
    <message>
        <source>: busy or access denied</source>
        <translation>: busy or access denied</translation>
    </message>
    <message>
        <source>, %1 times</source>
        <translation>, %1 times</translation>
    </message>
    <message>
        <source>no answer at all came through the relay within the interval (%1 request)</source>
        <translation>no answer at all came through the relay within the interval (%1 request)</translation>
    </message>
    <message>
        <source>no answer at all came through the relay within the interval (%1 requests)</source>
        <translation>no answer at all came through the relay within the interval (%1 requests)</translation>
    </message>
    <message>
        <source>no byte at all came from the panel within the time-out (%1 request)</source>
        <translation>no byte at all came from the panel within the time-out (%1 request)</translation>
    </message>
    <message>
        <source>no byte at all came from the panel within the time-out (%1 requests)</source>
        <translation>no byte at all came from the panel within the time-out (%1 requests)</translation>
    </message>
    <message>
        <source>%1 of %2 requests got no answer in time</source>
        <translation>%1 of %2 requests got no answer in time</translation>
    </message>
    <message>
        <source>%1 answer with a wrong checksum</source>
        <translation>%1 answer with a wrong checksum</translation>
    </message>
    <message>
        <source>%1 answers with a wrong checksum</source>
        <translation>%1 answers with a wrong checksum</translation>
    </message>
    <message>
        <source>%1 incomplete or malformed answer</source>
        <translation>%1 incomplete or malformed answer</translation>
    </message>
    <message>
        <source>%1 incomplete or malformed answers</source>
        <translation>%1 incomplete or malformed answers</translation>
    </message>
    <message>
        <source>seen: %1</source>
        <translation>seen: %1</translation>
    </message>
    <message>
        <source>panel type %1</source>
        <translation>panel type %1</translation>
    </message>
    <message>
        <source>%1: page %2 of %3, %4 elapsed</source>
        <translation>%1: page %2 of %3, %4 elapsed</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 left</translation>
    </message>
    <message>
        <source>%1: %2 (velmora-cli %1 --help)</source>
        <translation>%1: %2 (velmora-cli %1 --help)</translation>
    </message>
    <message>
        <source>the panel is %1, the installation is %2</source>
        <translation>the panel is %1, the installation is %2</translation>
    </message>
    <message>
        <source>%1: no transfer for request %2</source>
        <translation>%1: no transfer for request %2</translation>
    </message>
    <message>
        <source>noisy line: %1 damaged answer refused, and the checksum lets most damage through; --verify checks the data</source>
        <translation>noisy line: %1 damaged answer refused, and the checksum lets most damage through; --verify checks the data</translation>
    </message>
    <message>
        <source>noisy line: %1 damaged answers refused, and the checksum lets most damage through; --verify checks the data</source>
        <translation>noisy line: %1 damaged answers refused, and the checksum lets most damage through; --verify checks the data</translation>
    </message>
    <message>
        <source>%1: %2; taken as no image</source>
        <translation>%1: %2; taken as no image</translation>
    </message>
    <message>
        <source>%1: %2; the stored image may be out of date: send --all before the next --changed</source>
        <translation>%1: %2; the stored image may be out of date: send --all before the next --changed</translation>
    </message>
    <message>
        <source>%1: interrupted after %2 of %3 pages</source>
        <translation>%1: interrupted after %2 of %3 pages</translation>
    </message>
    <message>
        <source>%1; nothing saved, the catalogue is as it was</source>
        <translation>%1; nothing saved, the catalogue is as it was</translation>
    </message>
    <message>
        <source>%1; nothing was written to the panel</source>
        <translation>%1; nothing was written to the panel</translation>
    </message>
    <message>
        <source>sections already written to the panel: %1</source>
        <translation>sections already written to the panel: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>partly written: %1, %2 of %3 pages</source>
        <translation>partly written: %1, %2 of %3 pages</translation>
    </message>
    <message>
        <source>model mismatch: %1 (not accepted)</source>
        <translation>model mismatch: %1 (not accepted)</translation>
    </message>
    <message>
        <source>model mismatch: %1</source>
        <translation>model mismatch: %1</translation>
    </message>
    <message>
        <source>not sent, no section codec yet: commands %1</source>
        <translation>not sent, no section codec yet: commands %1</translation>
    </message>
    <message>
        <source>nothing differs from the panel&apos;s image; nothing sent</source>
        <translation>nothing differs from the panel&apos;s image; nothing sent</translation>
    </message>
    <message>
        <source>catalogue saved: %1</source>
        <translation>catalogue saved: %1</translation>
    </message>
    <message>
        <source>the panel&apos;s configuration was received but not saved</source>
        <translation>the panel&apos;s configuration was received but not saved</translation>
    </message>
    <message>
        <source>a copy of the catalogue with it was written to %1</source>
        <translation>a copy of the catalogue with it was written to %1</translation>
    </message>
    <message>
        <source>no copy could be written either: %1</source>
        <translation>no copy could be written either: %1</translation>
    </message>
    <message>
        <source>give --all or --page N</source>
        <translation>give --all or --page N</translation>
    </message>
    <message>
        <source>page %1 has no transfer</source>
        <translation>page %1 has no transfer</translation>
    </message>
    <message>
        <source>give --verify or --no-verify, not both</source>
        <translation>give --verify or --no-verify, not both</translation>
    </message>
    <message>
        <source>give --yes or --no, not both</source>
        <translation>give --yes or --no, not both</translation>
    </message>
    <message>
        <source>overwrites %1</source>
        <translation>overwrites %1</translation>
    </message>
    <message>
        <source>--changed goes with --all</source>
        <translation>--changed goes with --all</translation>
    </message>
    <message>
        <source>send: no image of the panel of %1 is known; receive everything (receive --all) or send with --all --verify first. Nothing sent</source>
        <translation>send: no image of the panel of %1 is known; receive everything (receive --all) or send with --all --verify first. Nothing sent</translation>
    </message>
    <message>
        <source>--count N (1 or more) goes with --watch</source>
        <translation>--count N (1 or more) goes with --watch</translation>
    </message>
    <message>
        <source>test-command: give the command number first</source>
        <translation>test-command: give the command number first</translation>
    </message>
    <message>
        <source>give --receive or --send</source>
        <translation>give --receive or --send</translation>
    </message>
    <message>
        <source>
velmora-cli: interrupting after the current page (Ctrl-C again ends at once)
</source>
        <translation>
velmora-cli: interrupting after the current page (Ctrl-C again ends at once)
</translation>
    </message>
    <message>
        <source>
velmora-cli: interrupted
</source>
        <translation>
velmora-cli: interrupted
</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>give --installation K or --record N, not both</source>
        <translation>give --installation K or --record N, not both</translation>
    </message>
    <message>
        <source>give --installation K (the number list prints)</source>
        <translation>give --installation K (the number list prints)</translation>
    </message>
    <message>
        <source>--wait takes 0 to 86400 seconds, not %1</source>
        <translation>--wait takes 0 to 86400 seconds, not %1</translation>
    </message>
    <message>
        <source>--password opens the working catalogue: give it or --catalogue</source>
        <translation>--password opens the working catalogue: give it or --catalogue</translation>
    </message>
    <message>
        <source>--model takes a panel model from 1 to 7</source>
        <translation>--model takes a panel model from 1 to 7</translation>
    </message>
    <message>
        <source>the customer name is longer than %1 characters</source>
        <translation>the customer name is longer than %1 characters</translation>
    </message>
    <message>
        <source>--page and the link options go with --with-panel</source>
        <translation>--page and the link options go with --with-panel</translation>
    </message>
    <message>
        <source>--with-catalogue goes with --with-installation</source>
        <translation>--with-catalogue goes with --with-installation</translation>
    </message>
    <message>
        <source>page %1 has no transfer</source>
        <translation>page %1 has no transfer</translation>
    </message>
    <message>
        <source>--with-installation needs an installation number</source>
        <translation>--with-installation needs an installation number</translation>
    </message>
    <message>
        <source>give --new-model N or --installation K</source>
        <translation>give --new-model N or --installation K</translation>
    </message>
    <message>
        <source>--new-model takes a panel model from 1 to 7, not %1</source>
        <translation>--new-model takes a panel model from 1 to 7, not %1</translation>
    </message>
    <message>
        <source>no table %1</source>
        <translation>no table %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>give --installation K</source>
        <translation>give --installation K</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>needs a file name</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>give --table NAME</source>
        <translation>give --table NAME</translation>
    </message>
    <message>
        <source>give --record ID (the record&apos;s _ID)</source>
        <translation>give --record ID (the record&apos;s _ID)</translation>
    </message>
    <message>
        <source>every --field F must be followed by --value V</source>
        <translation>every --field F must be followed by --value V</translation>
    </message>
    <message>
        <source>give --field F --value V</source>
        <translation>give --field F --value V</translation>
    </message>
    <message>
        <source>give --yes or --no, not both</source>
        <translation>give --yes or --no, not both</translation>
    </message>
    <message>
        <source>--log needs two days, FROM and TO</source>
        <translation>--log needs two days, FROM and TO</translation>
    </message>
    <message>
        <source>--log: %1 %2: days are YYYY-MM-DD or DD/MM/YYYY</source>
        <translation>--log: %1 %2: days are YYYY-MM-DD or DD/MM/YYYY</translation>
    </message>
    <message>
        <source>--log: the first day comes after the second</source>
        <translation>--log: the first day comes after the second</translation>
    </message>
    <message>
        <source>give -o FILE.pdf</source>
        <translation>give -o FILE.pdf</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>takes no arguments</translation>
    </message>
    <message>
        <source>give --serial or --cloud, not both</source>
        <translation>give --serial or --cloud, not both</translation>
    </message>
    <message>
        <source>--interval takes 1 to 10 seconds, not %1</source>
        <translation>--interval takes 1 to 10 seconds, not %1</translation>
    </message>
    <message>
        <source>give --baud or --fast, not both</source>
        <translation>give --baud or --fast, not both</translation>
    </message>
    <message>
        <source>--baud takes %1 or %2, not %3</source>
        <translation>--baud takes %1 or %2, not %3</translation>
    </message>
    <message>
        <source>--timeout takes %1 to %2 ms, not %3</source>
        <translation>--timeout takes %1 to %2 ms, not %3</translation>
    </message>
    <message>
        <source>give the link: %1</source>
        <translation>give the link: %1</translation>
    </message>
    <message>
        <source>option %1 needs a number, not &quot;%2&quot;</source>
        <translation>option %1 needs a number, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>missing argument</source>
        <translation>missing argument</translation>
    </message>
</context>
</TS>
