<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <location filename="../cli/batch.cpp" line="+25"/>
        <source> (it holds U+FEFF, an invisible byte-order mark)</source>
        <translation> (er enthält U+FEFF, eine unsichtbare Bytereihenfolge-Markierung)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (it holds characters that do not show)</source>
        <translation> (er enthält Zeichen, die nicht zu sehen sind)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the column “%1” appears twice in the header row</source>
        <translation>die Spalte „%1“ kommt in der Kopfzeile zweimal vor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the column “%1” names no field of a button%2</source>
        <translation>die Spalte „%1“ benennt kein Feld eines Buttons%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header row has no column “%1” to name the files after</source>
        <translation>die Kopfzeile hat keine Spalte „%1“, nach der die Dateien benannt werden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 holds a line break, which no button file can hold</source>
        <translation>%1 enthält einen Zeilenumbruch, den keine Button-Datei aufnehmen kann</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type “%1” is none of one, cart, sub</source>
        <translation>type „%1“ ist keiner von one, cart, sub</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 gives no file name</source>
        <translation>%1 ergibt keinen Dateinamen</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../cli/batchrun.cpp" line="+50"/>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file has no header row</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1; skipped</source>
        <translation>%1; übersprungen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its file %1 is, on this folder&apos;s file system, the file of row %2, which was written</source>
        <translation>ihre Datei %1 ist auf dem Dateisystem dieses Ordners die Datei von Zeile %2, die geschrieben wurde</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+135"/>
        <source>could not save the file %1: %2</source>
        <translation>die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-128"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>die Stapelverarbeitung wurde abgebrochen: %1 Datei geschrieben; Zeile %2 und die Zeilen danach wurden nicht geschrieben</numerusform>
            <numerusform>die Stapelverarbeitung wurde abgebrochen: %1 Dateien geschrieben; Zeile %2 und die Zeilen danach wurden nicht geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>die Stapelverarbeitung wurde abgebrochen: %1 Datei geschrieben, doch ein Stromausfall kann sie noch zunichtemachen</numerusform>
            <numerusform>die Stapelverarbeitung wurde abgebrochen: %1 Dateien geschrieben, doch ein Stromausfall kann sie noch zunichtemachen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 checked: %3 with findings, %4 skipped</source>
        <translation>%1: %2 geprüft: %3 mit Befunden, %4 übersprungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2: %3, %4</source>
        <translation>%1: %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 file(s) written</source>
        <translation>
            <numerusform>%1 Datei geschrieben</numerusform>
            <numerusform>%1 Dateien geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 Zeile übersprungen</numerusform>
            <numerusform>%1 Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, the rows from %2 on not written</source>
        <translation>%1, die Zeilen ab %2 nicht geschrieben</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Checking %1</source>
        <translation>Prüfe %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the required field %1 is empty</source>
        <translation>das Pflichtfeld %1 ist leer</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Reading %1</source>
        <translation>Lese %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1: %2 temporäre Datei entfernt, die ein abgebrochener Lauf zurückgelassen hatte</numerusform>
            <numerusform>%1: %2 temporäre Dateien entfernt, die ein abgebrochener Lauf zurückgelassen hatte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: left as it is: its mark does not show that it is a batch&apos;s own folder; remove it yourself once no batch writes into %2</source>
        <translation>%1: unverändert gelassen: seine Markierung zeigt nicht, dass es ein Ordner der Stapelverarbeitung ist; entfernen Sie ihn selbst, sobald keine Stapelverarbeitung mehr in %2 schreibt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Writing button code files</source>
        <translation>Schreibe Button-Code-Dateien</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <location filename="../platform/batch/batchwriter.cpp" line="+42"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+113"/>
        <source>“%1” is not a name for a file in the folder</source>
        <translation>„%1“ ist kein Name für eine Datei im Ordner</translation>
    </message>
    <message>
        <location filename="../platform/batch/posix/batchstate.cpp" line="+87"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 bytes)</source>
        <translation>der Name ist länger, als das Dateisystem des Ordners erlaubt (%1 Bytes)</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+123"/>
        <source>a folder has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file has that name, and is left as it is</source>
        <translation>etwas, das keine gewöhnliche Datei ist, trägt diesen Namen und bleibt unverändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+6"/>
        <source>the folder&apos;s file system takes its name for the name of another file</source>
        <translation>das Dateisystem des Ordners hält ihren Namen für den Namen einer anderen Datei</translation>
    </message>
    <message>
        <location filename="../platform/batch/windows/batchstate.cpp" line="-125"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 characters)</source>
        <translation>der Name ist länger, als das Dateisystem des Ordners erlaubt (%1 Zeichen)</translation>
    </message>
</context>
<context>
    <name>ButtonCheck</name>
    <message>
        <location filename="../core/buttoncheck.cpp" line="+47"/>
        <source>“%1”</source>
        <extracomment>A value in quotation marks, as the language writes them.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 holds a NUL character, which ends the text early for many programs</source>
        <translation>%1 enthält ein NUL-Zeichen, bei dem viele Programme den Text vorzeitig enden lassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds U+FFFD, the mark of bytes in the button file that were not valid text</source>
        <translation>%1 enthält U+FFFD, das Zeichen für Bytes der Button-Datei, die kein gültiger Text waren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the placeholder %1 is still in place</source>
        <translation>der Platzhalter %1 steht noch da</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is none of D, W, M, Y</source>
        <translation>%1 ist keine der Angaben D, W, M, Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds “&amp;”, which a button movie takes for the start of the next variable</source>
        <translation>%1 enthält „&amp;“, das ein Button-Film für den Beginn der nächsten Variablen hält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “=”, which a button movie takes for the end of a variable&apos;s name</source>
        <translation>%1 enthält „=“, das ein Button-Film für das Ende eines Variablennamens hält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “%”, which a button movie takes for the start of an escape</source>
        <translation>%1 enthält „%“, das ein Button-Film für den Beginn einer Escape-Folge hält</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>required, but empty</source>
        <translation>Pflichtfeld, aber leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty, but %1 is %2</source>
        <translation>leer, obwohl %1 %2 ist</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../cli/commands.cpp" line="+52"/>
        <source>the required field %1 is empty; nothing was written</source>
        <translation>das Pflichtfeld %1 ist leer; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the button code</source>
        <translation>den Button-Code</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <location filename="../cli/csvreader.cpp" line="+177"/>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the row is longer than 1,048,576 characters</source>
        <translation>die Zeile ist länger als 1.048.576 Zeichen</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the row has more than %1 fields</source>
        <translation>die Zeile hat mehr als %1 Felder</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a quote inside a field that does not begin with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Felds</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 fields, but the header row has %2</source>
        <translation>%1 Felder, aber die Kopfzeile hat %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/errorreport.cpp" line="+35"/>
        <source>&amp;Continue</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../ui/failure.cpp" line="+18"/>
        <source>An unexpected error stopped the command.</source>
        <translation>Ein unerwarteter Fehler hat den Befehl abgebrochen.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../platform/files/fileerror.cpp" line="+58"/>
        <source>Could not read the file “%1”: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not read standard input: %1.</source>
        <translation>Die Standardeingabe konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the file “%1”: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the files in the folder “%1”: %2.</source>
        <translation>Die Dateien im Ordner „%1“ konnten nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not write into the folder “%1”: %2.</source>
        <translation>In den Ordner „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not make the folder “%1”: %2.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find the folder “%1”: %2.</source>
        <translation>Der Ordner „%1“ wurde nicht gefunden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open “%1”: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep the fingerprints of the rows&apos; file names in “%1”: %2.</source>
        <translation>Die Fingerabdrücke der Dateinamen der Zeilen konnten nicht in „%1“ abgelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep what the check found in “%1”: %2.</source>
        <translation>Die Befunde der Prüfung konnten nicht in „%1“ abgelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file “%1” was saved, but a power loss may still undo it: %2.</source>
        <translation>Die Datei „%1“ wurde gespeichert, doch ein Stromausfall kann das noch zunichtemachen: %2.</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../platform/files/posix/filewriter.cpp" line="+108"/>
        <source>nothing is reading from it</source>
        <translation>nichts liest daraus</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../platform/files/folders.cpp" line="+39"/>
        <source>the working folder no longer exists (%1)</source>
        <translation>der Arbeitsordner existiert nicht mehr (%1)</translation>
    </message>
</context>
<context>
    <name>HeldFiles</name>
    <message>
        <location filename="../platform/native/windows/heldfiles.cpp" line="+42"/>
        <source>another program has it open, and Windows replaces no open file (%1)</source>
        <translation>ein anderes Programm hat sie geöffnet, und Windows ersetzt keine geöffnete Datei (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../ui/listwords.cpp" line="+11"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Currency</source>
        <translation>Währung wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
</context>
<context>
    <name>NameClashes</name>
    <message>
        <location filename="../cli/nameclashes.cpp" line="+145"/>
        <source>its file %1 is also the file of row %2 on this folder&apos;s file system, which does not tell letter case apart</source>
        <translation>ihre Datei %1 ist auch die Datei von Zeile %2 auf dem Dateisystem dieses Ordners, das Groß- und Kleinschreibung nicht unterscheidet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file %1 is also the file of row %2</source>
        <translation>ihre Datei %1 ist auch die Datei von Zeile %2</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <location filename="../platform/native/windows/nativefile.cpp" line="+72"/>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <location filename="../platform/documents/posix/opendocument.cpp" line="+80"/>
        <source>the library is missing</source>
        <translation>die Bibliothek fehlt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the desktop&apos;s library for opening documents (GIO) could not be loaded: %1</source>
        <translation>die Bibliothek der Arbeitsumgebung zum Öffnen von Dokumenten (GIO) konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no application is set up to open files of its type, %1 (%2)</source>
        <translation>für Dateien dieses Typs, %1 (%2), ist keine Anwendung eingerichtet</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../platform/documents/windows/opendocument.cpp" line="+142"/>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <location filename="../platform/documents/windows/opendocument.cpp" line="-13"/>
        <source>no application is set up to open files of its type, %1</source>
        <translation>für Dateien dieses Typs, %1, ist keine Anwendung eingerichtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>files without an extension</source>
        <translation>Dateien ohne Endung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The application</source>
        <translation>Die Anwendung</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../cli/options.cpp" line="+27"/>
        <source>Usage: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
  or:  quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
  or:  quorvane-code --check [--stop TEXT] BUTTON.vok
  or:  quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</source>
        <extracomment>The command&apos;s forms: only &quot;Usage:&quot; and &quot;or:&quot; are words to translate; the rest is the command as it is typed.</extracomment>
        <translation>Aufruf: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
  oder: quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
  oder: quorvane-code --check [--stop TEXT] BUTTON.vok
  oder: quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard input), whose header row names the fields that the rows set (the names of the button settings, and type: one, cart or sub), every other field coming from the template. With --check, it lists what would make a broken button, and writes nothing; with --out-dir it also finds the names that the folder&apos;s file system would take for one (where it does not tell letter case apart), which otherwise only a batch that writes finds.</source>
        <translation>Schreibt den Button-Code von Quorvane-Button-Dateien: für einen Button die Bytes, die „Button erzeugen“ nach dem Laden von BUTTON.vok schreibt; mit --batch eine Button-Code-Datei je Zeile von PRODUCTS.csv (- für die Standardeingabe), deren Kopfzeile die Felder nennt, die die Zeilen setzen (die Namen der Button-Einstellungen, und type: one, cart oder sub); jedes andere Feld kommt aus der Vorlage. Mit --check listet es auf, was einen fehlerhaften Button ergäbe, und schreibt nichts; mit --out-dir findet es außerdem die Namen, die das Dateisystem des Ordners für einen halten würde (wo es Groß- und Kleinschreibung nicht unterscheidet), was sonst nur eine schreibende Stapelverarbeitung findet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Messages name the file and the row (or the button file&apos;s line) they are about, as in &quot;quorvane-code: products.csv:12: ...&quot;. On a terminal a long batch shows its progress, and every batch ends with a summary line.</source>
        <translation>Meldungen nennen die Datei und die Zeile (oder die Zeile der Button-Datei), um die es geht, wie in &quot;quorvane-code: products.csv:12: ...&quot;. Auf einem Terminal zeigt eine lange Stapelverarbeitung ihren Fortschritt, und jede Stapelverarbeitung endet mit einer Zusammenfassung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to 1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable by one sync each; a link there is replaced, never followed.</source>
        <translation>Eine Button-Datei wird bis zu 1 MiB vor dem Ende ihrer Zeile 27 gelesen; eine CSV-Zeile darf bis zu 1.048.576 Zeichen und 1024 Felder enthalten. Eine Stapelverarbeitung schreibt nur innerhalb von DIR, in Gruppen, die je ein Sync dauerhaft macht; ein Link dort wird ersetzt, nie verfolgt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>everything was written (or a check found nothing)</source>
        <translation>alles wurde geschrieben (oder eine Prüfung fand nichts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check found something, or a row was skipped</source>
        <translation>eine Prüfung fand etwas, oder eine Zeile wurde übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing was written: usage or file errors</source>
        <translation>nichts wurde geschrieben: Aufruf- oder Dateifehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a batch stopped after writing some of its files, or the files were written but their last sync failed: a power loss may still undo them</source>
        <translation>eine Stapelverarbeitung wurde abgebrochen, nachdem sie einige ihrer Dateien geschrieben hatte, oder die Dateien wurden geschrieben, doch ihr letztes Sync schlug fehl: ein Stromausfall kann sie noch zunichtemachen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes the button code of mug.vok to mug.txt.</source>
        <translation>Schreibt den Button-Code von mug.vok nach mug.txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes one button code file per row of products.csv into buttons/.</source>
        <translation>Schreibt je Zeile von products.csv eine Button-Code-Datei nach buttons/.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists, row by row, what would make a broken button; writes nothing.</source>
        <translation>Listet Zeile für Zeile auf, was einen fehlerhaften Button ergäbe; schreibt nichts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try &apos;quorvane-code --help&apos;.</source>
        <translation>Mehr dazu mit &apos;quorvane-code --help&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the button code to OUT, not to standard output (- is standard output).</source>
        <translation>Den Button-Code nach OUT statt in die Standardausgabe schreiben (- ist die Standardausgabe).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text of stop, which button files do not hold (default: Select).</source>
        <translation>Der Text von stop, den Button-Dateien nicht enthalten (Vorgabe: Select).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make one button per row of the CSV file PRODUCTS.csv (- for standard input).</source>
        <translation>Einen Button je Zeile der CSV-Datei PRODUCTS.csv erzeugen (- für die Standardeingabe).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file that a batch&apos;s rows start from.</source>
        <translation>Die Button-Datei, von der die Zeilen einer Stapelverarbeitung ausgehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder for a batch&apos;s button code files; with --check, the folder to check names for.</source>
        <translation>Der Ordner für die Button-Code-Dateien einer Stapelverarbeitung; mit --check der Ordner, für den Namen geprüft werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The column that names a batch&apos;s files (default: Product_ID).</source>
        <translation>Die Spalte, nach der die Dateien einer Stapelverarbeitung benannt werden (Vorgabe: Product_ID).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List what would make a broken button; write nothing.</source>
        <translation>Auflisten, was einen fehlerhaften Button ergäbe; nichts schreiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tell nothing but errors and findings.</source>
        <translation>Nur Fehler und Befunde melden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End a batch with its summary even where standard error is no terminal.</source>
        <translation>Eine Stapelverarbeitung auch dann mit ihrer Zusammenfassung beenden, wenn die Standardfehlerausgabe kein Terminal ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file of a single button.</source>
        <translation>Die Button-Datei eines einzelnen Buttons.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 needs a value (- is standard output)</source>
        <translation>--%1 braucht einen Wert (- ist die Standardausgabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--quiet and --verbose ask for opposite things</source>
        <translation>--quiet und --verbose verlangen Gegensätzliches</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a batch takes no BUTTON.vok; its template is --template</source>
        <translation>eine Stapelverarbeitung nimmt keine BUTTON.vok; ihre Vorlage ist --template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --template BUTTON.vok</source>
        <translation>eine Stapelverarbeitung braucht --template BUTTON.vok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --out-dir DIR</source>
        <translation>eine Stapelverarbeitung braucht --out-dir DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch writes into --out-dir, not -o</source>
        <translation>eine Stapelverarbeitung schreibt in --out-dir, nicht -o</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--template, --out-dir and --name-column belong to --batch</source>
        <translation>--template, --out-dir und --name-column gehören zu --batch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no button file given</source>
        <translation>keine Button-Datei angegeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one button file at a time</source>
        <translation>eine Button-Datei auf einmal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check writes nothing, so it takes no -o</source>
        <translation>--check schreibt nichts und nimmt daher kein -o</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../cli/progress.cpp" line="+65"/>
        <source>, done.</source>
        <translation>, fertig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, stopped.</source>
        <translation>, abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <location filename="../platform/files/readablefile.cpp" line="+33"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>RereadableFile</name>
    <message>
        <location filename="../platform/files/rereadablefile.cpp" line="+62"/>
        <location line="+26"/>
        <source>no temporary copy can be kept: %1</source>
        <translation>es kann keine temporäre Kopie abgelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>SectionRules</name>
    <message>
        <location filename="../core/sectionrules.cpp" line="+26"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Subscription Period</source>
        <translation>Abonnementzeitraum</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+5"/>
        <source>Trial Period</source>
        <translation>Testzeitraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Trial Period</source>
        <translation>Zweiter Testzeitraum</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <location filename="../cli/standardoutput.cpp" line="+26"/>
        <source>the write failed</source>
        <translation>das Schreiben schlug fehl</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>could not write %1 to standard output: %2</source>
        <translation>%1 konnte nicht in die Standardausgabe geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>could not write to standard output: %1</source>
        <translation>in die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+24"/>
        <source>Try &apos;quorvane --help&apos;.</source>
        <translation>Mehr dazu mit &apos;quorvane --help&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Defines payment buttons for a web shop and writes their button code. Given a button file, starts with it loaded, as File &gt; Load loads it.</source>
        <translation>Definiert Bezahl-Buttons für einen Webshop und schreibt ihren Button-Code. Mit einer Button-Datei startet es mit ihr geladen, wie Datei &gt; Laden sie lädt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A button file to start with.</source>
        <translation>Eine Button-Datei, mit der gestartet wird.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: quorvane [options] [BUTTON.vok]</source>
        <extracomment>Only &quot;Usage:&quot; and &quot;options&quot; are words to translate.</extracomment>
        <translation>Aufruf: quorvane [Optionen] [BUTTON.vok]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>one button file at a time</source>
        <translation>eine Button-Datei auf einmal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an empty file name names no file</source>
        <translation>ein leerer Dateiname benennt keine Datei</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <location filename="../platform/files/textreader.cpp" line="+146"/>
        <source>it holds more than 1 MiB before the end of line %1</source>
        <translation>sie enthält mehr als 1 MiB vor dem Ende von Zeile %1</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <location filename="../platform/native/windows/windowspaths.cpp" line="+23"/>
        <source>a file needs a name</source>
        <translation>eine Datei braucht einen Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow control characters in a name</source>
        <translation>Windows erlaubt keine Steuerzeichen in einem Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows does not allow “%1” in a name</source>
        <translation>Windows erlaubt „%1“ nicht in einem Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow a name that ends in a dot or a blank</source>
        <translation>Windows erlaubt keinen Namen, der auf einen Punkt oder ein Leerzeichen endet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows keeps the name “%1” for a device</source>
        <translation>Windows reserviert den Namen „%1“ für ein Gerät</translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message>
        <location filename="../ui/buttoncodewindow.cpp" line="+43"/>
        <source>Button Code</source>
        <translation>Button-Code</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Lines that Generate Button writes:</source>
        <translation>&amp;Zeilen, die „Button erzeugen“ schreibt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What the check finds:</source>
        <translation>&amp;Was die Prüfung findet:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Product Name, Price&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Generate Button writes nothing while %1 is empty.</source>
        <translation>
            <numerusform>„Button erzeugen“ schreibt nichts, solange %1 leer ist.</numerusform>
            <numerusform>„Button erzeugen“ schreibt nichts, solange %1 leer sind.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing: the button is sound.</source>
        <translation>Nichts: Der Button ist in Ordnung.</translation>
    </message>
</context>
<context>
    <name>test::Form1</name>
    <message>
        <location filename="../ui/form1_components.cpp" line="+60"/>
        <source>Quorvane Version %1</source>
        <translation>Quorvane Version %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type of Button</source>
        <translation>Art des Buttons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Information</source>
        <translation>Produktangaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Site Information</source>
        <translation>Angaben zu Ihrer Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Policies</source>
        <translation>Ihre Richtlinien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription Information</source>
        <translation>Abonnementangaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Subscription Period</source>
        <translation>Abonnementzeitraum</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Item</source>
        <translation>Ein Artikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Name:</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID:</source>
        <translation>Produkt-ID:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Amount of Tax:</source>
        <translation>Steuerbetrag:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to be able to sell more than one to a customer?</source>
        <translation>Möchten Sie einem Kunden mehr als ein Stück verkaufen können?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Address: </source>
        <translation>E-Mail-Adresse: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful Purchase URL: </source>
        <translation>URL nach erfolgreichem Kauf: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled Purchase URL:</source>
        <translation>URL nach abgebrochenem Kauf:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Style:</source>
        <translation>Seitenstil:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to collect shipping Addresses?</source>
        <translation>Möchten Sie Lieferadressen erfassen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to allow your customers to include a note?</source>
        <translation>Möchten Sie Ihren Kunden erlauben, eine Notiz beizufügen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How many trial periods do you want to offer in addition to the main subscription?</source>
        <translation>Wie viele Testzeiträume möchten Sie zusätzlich zum Hauptabonnement anbieten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want a recurring payment?</source>
        <translation>Möchten Sie eine wiederkehrende Zahlung?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If payment fails, should Tallyx try the charge again?</source>
        <translation>Soll Tallyx die Abbuchung erneut versuchen, wenn die Zahlung fehlschlägt?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Should payment stop after set time?</source>
        <translation>Soll die Zahlung nach einer festen Zeit enden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Using same frequency, how long?</source>
        <translation>Wie lange, in gleicher Häufigkeit?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days, Weeks, Years</source>
        <translation>Tage, Wochen, Jahre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate Button</source>
        <translation>Button erzeugen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Button Code</source>
        <translation>&amp;Button-Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Button Code</source>
        <translation>Button-Code speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Tallyx Button</source>
        <translation>Tallyx-Button öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tallyx Button(*.vok)</source>
        <translation>Tallyx-Button (*.vok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tallyx Buttons (*.vok)</source>
        <translation>Tallyx-Buttons (*.vok)</translation>
    </message>
</context>
<context>
    <name>test::about</name>
    <message>
        <location filename="../ui/about.cpp" line="+22"/>
        <source>about</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Quorvane developers. MIT License.</source>
        <translation>Copyright © 2026 Die Quorvane-Entwickler. MIT-Lizenz.</translation>
    </message>
</context>
</TS>
