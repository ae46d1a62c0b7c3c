<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessCopy</name>
    <message>
        <source>ID %1, page %2</source>
        <translation>ID %1, Seite %2</translation>
    </message>
    <message>
        <source>The notes could not be brought over into the copy %1.</source>
        <translation>Die Notizen konnten nicht in die Kopie %1 übernommen werden.</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>its table %1 goes round in a circle.</source>
        <translation>ihre Tabelle %1 verweist im Kreis auf sich selbst.</translation>
    </message>
    <message>
        <source>a row of its table %1 cannot be found.</source>
        <translation>eine Zeile ihrer Tabelle %1 ist nicht auffindbar.</translation>
    </message>
    <message>
        <source>a row of its table %1 cannot be read.</source>
        <translation>eine Zeile ihrer Tabelle %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>a memo of its table %1 is longer than the file.</source>
        <translation>ein Memo ihrer Tabelle %1 ist länger als die Datei.</translation>
    </message>
    <message>
        <source>the long text of a row of its table %1 cannot be found.</source>
        <translation>der lange Text einer Zeile ihrer Tabelle %1 ist nicht auffindbar.</translation>
    </message>
    <message numerus="yes">
        <source>The file is damaged or cut short: its table %1 should hold %n rows, but only %2 can be read.</source>
        <translation>
            <numerusform>Die Datei ist beschädigt oder unvollständig: Ihre Tabelle %1 sollte %n Zeile enthalten, doch nur %2 lassen sich lesen.</numerusform>
            <numerusform>Die Datei ist beschädigt oder unvollständig: Ihre Tabelle %1 sollte %n Zeilen enthalten, doch nur %2 lassen sich lesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written: %1</source>
        <translation>Die Kopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>It is not a Jet (Access) database.</source>
        <translation>Sie ist keine Jet-Datenbank (Access).</translation>
    </message>
    <message>
        <source>It was made by a later version of Access than this program reads (Access 97 to 2003).</source>
        <translation>Sie wurde mit einer neueren Access-Version erstellt, als dieses Programm lesen kann (Access 97 bis 2003).</translation>
    </message>
    <message>
        <source>The file is cut short: it ends in the middle of page %1.</source>
        <translation>Die Datei ist unvollständig: Sie endet mitten in Seite %1.</translation>
    </message>
    <message>
        <source>It is protected by a password. Remove the password in Access (or save a copy without one) and try again.</source>
        <translation>Sie ist durch ein Kennwort geschützt. Entfernen Sie das Kennwort in Access (oder speichern Sie eine Kopie ohne Kennwort) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The library that reads Access books (libmdb, of the Debian package libmdb3) is not installed.</source>
        <translation>Die Bibliothek, die Access-Bücher liest (libmdb aus dem Debian-Paket libmdb3), ist nicht installiert.</translation>
    </message>
    <message>
        <source>its first page cannot be read.</source>
        <translation>ihre erste Seite kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>its list of tables cannot be read.</source>
        <translation>ihre Liste der Tabellen kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It has no table %1.</source>
        <translation>Sie hat keine Tabelle %1.</translation>
    </message>
    <message>
        <source>the definition of its table %1 cannot be read.</source>
        <translation>die Definition ihrer Tabelle %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>its table %1 has more columns than a Jet table can.</source>
        <translation>ihre Tabelle %1 hat mehr Spalten, als eine Jet-Tabelle haben kann.</translation>
    </message>
    <message>
        <source>its table %1 names a column twice.</source>
        <translation>ihre Tabelle %1 nennt eine Spalte zweimal.</translation>
    </message>
    <message>
        <source>whole numbers</source>
        <translation>ganze Zahlen</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation>Ihre Tabelle tblMain hat kein Feld %1.</translation>
    </message>
    <message>
        <source>The field %1 of its table tblMain holds %2, where the book has %3.</source>
        <translation>Das Feld %1 ihrer Tabelle tblMain enthält %2, wo das Buch %3 hat.</translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation>Ihre Tabelle tblMain enthält keine Abschnitte.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation>Öffnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read. Try again when nothing else is writing it.</source>
        <translation>Die Datei wurde geändert, während sie gelesen wurde. Versuchen Sie es erneut, wenn nichts anderes mehr in sie schreibt.</translation>
    </message>
    <message>
        <source>There is already a file %1; it is left as it is.</source>
        <translation>Es gibt bereits eine Datei %1; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The copy cannot be written in %1: %2</source>
        <translation>Die Kopie kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The converter could not be started: %1</source>
        <translation>Das Umwandlungsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>reading it did not come to an end.</source>
        <translation>das Lesen kam nicht zu einem Ende.</translation>
    </message>
    <message>
        <source>reading it stopped the converter.</source>
        <translation>das Lesen hat das Umwandlungsprogramm abstürzen lassen.</translation>
    </message>
    <message>
        <source>the converter gave up on it.</source>
        <translation>das Umwandlungsprogramm hat aufgegeben.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2</source>
        <translation>Die Kopie konnte nicht %1 genannt werden: %2</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>The notes changed in the Access file were brought over into the copy.</source>
        <translation>Die in der Access-Datei geänderten Notizen wurden in die Kopie übernommen.</translation>
    </message>
    <message>
        <source>This book is in the Access format. Make a copy of it that this program can read and write? Your file stays as it is.</source>
        <translation>Dieses Buch liegt im Access-Format vor. Soll eine Kopie angelegt werden, die dieses Programm lesen und beschreiben kann? Ihre Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The Access file %1 has changed since the copy this program reads was made from it.<byte value="xd"/>
<byte value="xd"/>
Bring the notes changed there over into the copy? No note is lost: where a note was changed in both, both texts are kept.</source>
        <translation>Die Access-Datei %1 wurde geändert, seit die Kopie, die dieses Programm liest, aus ihr angelegt wurde.<byte value="xd"/>
<byte value="xd"/>
Sollen die dort geänderten Notizen in die Kopie übernommen werden? Keine Notiz geht verloren: Wo eine Notiz in beiden geändert wurde, bleiben beide Texte erhalten.</translation>
    </message>
    <message>
        <source>The notes could not be brought over from %1.</source>
        <translation>Die Notizen konnten nicht aus %1 übernommen werden.</translation>
    </message>
    <message>
        <source>The copy is opened as it was.</source>
        <translation>Die Kopie wird unverändert geöffnet.</translation>
    </message>
    <message>
        <source>The sections of the Access file %1 differ from the copy&apos;s (sections were added, removed or changed), so no notes were brought over. The copy is kept as it is.</source>
        <translation>Die Abschnitte der Access-Datei %1 weichen von denen der Kopie ab (Abschnitte wurden hinzugefügt, entfernt oder geändert), daher wurden keine Notizen übernommen. Die Kopie bleibt unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n changed only in the Access file: taken.</source>
        <translation>
            <numerusform>%n nur in der Access-Datei geändert: übernommen.</numerusform>
            <numerusform>%n nur in der Access-Datei geändert: übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed only in the copy: kept.</source>
        <translation>
            <numerusform>%n nur in der Kopie geändert: behalten.</numerusform>
            <numerusform>%n nur in der Kopie geändert: behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in both: both texts kept, the copy&apos;s first.</source>
        <translation>
            <numerusform>%n in beiden geändert: beide Texte behalten, der der Kopie zuerst.</numerusform>
            <numerusform>%n in beiden geändert: beide Texte behalten, der der Kopie zuerst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not changed.</source>
        <translation>
            <numerusform>%n nicht geändert.</numerusform>
            <numerusform>%n nicht geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <translation>
            <numerusform>; und %n weiterer</numerusform>
            <numerusform>; und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sections differ between the Access file and the copy (added, removed or changed): their notes were not brought over, and the copy keeps its own text of them: %1.</source>
        <translation>
            <numerusform>%n Abschnitt unterscheidet sich zwischen der Access-Datei und der Kopie (hinzugefügt, entfernt oder geändert): Seine Notiz wurde nicht übernommen, und die Kopie behält ihren eigenen Text davon: %1.</numerusform>
            <numerusform>%n Abschnitte unterscheiden sich zwischen der Access-Datei und der Kopie (hinzugefügt, entfernt oder geändert): Ihre Notizen wurden nicht übernommen, und die Kopie behält ihren eigenen Text davon: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy of the Access file %1 that this program reads is kept there. The Access file is left as it is.</source>
        <translation>Dort wird die Kopie der Access-Datei %1 aufbewahrt, die dieses Programm liest. Die Access-Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The copy %1 that this program reads in place of the Access file %2 is empty (it was cut short, perhaps by a full disk). It is made again from the Access file now; the notes written in this program were kept in that copy and cannot be brought back.</source>
        <translation>Die Kopie %1, die dieses Programm anstelle der Access-Datei %2 liest, ist leer (sie wurde abgeschnitten, vielleicht weil der Datenträger voll war). Sie wird jetzt neu aus der Access-Datei angelegt; die in diesem Programm geschriebenen Notizen standen in dieser Kopie und lassen sich nicht wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Without a book named, orv.mdb is looked for in these places, the first found is read:</source>
        <translation>Ist kein Buch angegeben, wird orv.mdb an diesen Orten gesucht; das zuerst gefundene wird gelesen:</translation>
    </message>
    <message>
        <source>the book chosen at the first start (BookPath in the settings), then</source>
        <translation>das beim ersten Start gewählte Buch (BookPath in den Einstellungen), dann</translation>
    </message>
    <message>
        <source>Settings and bookmarks: %1</source>
        <translation>Einstellungen und Lesezeichen: %1</translation>
    </message>
    <message>
        <source>Cache (can be deleted): %1</source>
        <translation>Zwischenspeicher (darf gelöscht werden): %1</translation>
    </message>
    <message>
        <source>Data (the demo book&apos;s copy, Access copies): %1</source>
        <translation>Daten (Kopie des Beispielbuchs, Access-Kopien): %1</translation>
    </message>
    <message>
        <source>A book in the Access format is read through a copy of it made once in %1; the notes you write are kept in that copy, and it is found again when the Access file is moved or renamed.</source>
        <translation>Ein Buch im Access-Format wird über eine Kopie gelesen, die einmalig in %1 angelegt wird; Ihre Notizen werden in dieser Kopie gespeichert, und sie wird wiedergefunden, wenn die Access-Datei verschoben oder umbenannt wird.</translation>
    </message>
    <message>
        <source>Keys besides the menus&apos; own:
  PageDown, PageUp    scroll the page; at its end or top, the next or previous view page
  Ctrl+Home, Ctrl+End the first, the last page (in the page)
  Ctrl+F              the find box
  F3 or Ctrl+G        find next; Ctrl+Shift+G find previous
  Ctrl+Plus, Ctrl+Minus, Ctrl+wheel  the next larger or smaller Font Size entry
  F11                 full screen and back
  F1                  the reader&apos;s guide</source>
        <translation>Tasten neben denen der Menüs:
  Bild ab, Bild auf   die Seite rollen; an ihrem Ende oder Anfang die nächste oder vorige Ansichtsseite
  Strg+Pos1, Strg+Ende die erste, die letzte Seite (in der Seite)
  Strg+F              das Suchfeld
  F3 oder Strg+G      weitersuchen; Strg+Umschalt+G rückwärts suchen
  Strg+Plus, Strg+Minus, Strg+Mausrad  der nächstgrößere oder -kleinere Eintrag der Schriftgröße
  F11                 Vollbild und zurück
  F1                  das Leserhandbuch</translation>
    </message>
    <message>
        <source>%1 is not a book in the Access (Jet) format.</source>
        <translation>%1 ist kein Buch im Access-Format (Jet).</translation>
    </message>
    <message>
        <source>cannot convert %1: %2</source>
        <translation>%1 kann nicht umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>Orvane Study Tool: read, search and annotate the book Orvane.</source>
        <translation>Orvane Studienhilfe: das Buch Orvane lesen, durchsuchen und mit Notizen versehen.</translation>
    </message>
    <message>
        <source>The book database to open (default: orv.mdb, searched for).</source>
        <translation>Die zu öffnende Buchdatenbank (Vorgabe: orv.mdb, wird gesucht).</translation>
    </message>
    <message>
        <source>Convert OLD.mdb, a book in the Access (Jet) format, into NEW.mdb, a book of this program&apos;s own form, and end; OLD.mdb stays as it is, NEW.mdb must not exist yet.</source>
        <translation>OLD.mdb, ein Buch im Access-Format (Jet), in NEW.mdb umwandeln, ein Buch im eigenen Format dieses Programms, und beenden; OLD.mdb bleibt unverändert, NEW.mdb darf noch nicht vorhanden sein.</translation>
    </message>
    <message>
        <source>--convert takes two files, OLD.mdb and NEW.mdb</source>
        <translation>--convert erwartet zwei Dateien, OLD.mdb und NEW.mdb</translation>
    </message>
    <message numerus="yes">
        <source>one book at most, but %n were given: %1</source>
        <translation>
            <numerusform>höchstens ein Buch, aber %n wurde angegeben: %1</numerusform>
            <numerusform>höchstens ein Buch, aber %n wurden angegeben: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CursorErrors</name>
    <message>
        <source>The database %1 is locked by another program.</source>
        <translation>Die Datenbank %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The database %1 has been moved, deleted or replaced since it was opened.</source>
        <translation>Die Datenbank %1 wurde verschoben, gelöscht oder ersetzt, seit sie geöffnet wurde.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The database has no table named &quot;%1&quot;.</source>
        <translation>Die Datenbank hat keine Tabelle namens „%1“.</translation>
    </message>
    <message>
        <source>The table has no field named &quot;%1&quot;.</source>
        <translation>Die Tabelle hat kein Feld namens „%1“.</translation>
    </message>
    <message>
        <source>There is no current row.</source>
        <translation>Es gibt keine aktuelle Zeile.</translation>
    </message>
    <message>
        <source>The row to write to is no longer in the database %1.</source>
        <translation>Die zu beschreibende Zeile ist nicht mehr in der Datenbank %1 vorhanden.</translation>
    </message>
    <message>
        <source>The bookmark is not valid.</source>
        <translation>Die Position ist nicht gültig.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>FeastOutput</name>
    <message>
        <source>The Writings could not be printed.</source>
        <translation>Die Schriften konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation>Schriften für das Fest speichern</translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation>Fertig. Beenden Sie nun dieses Programm, öffnen Sie Ihre Textverarbeitung (etwa Microsoft Word, Lotus Word Pro oder WordPerfect) und laden Sie dort die Datei <byte value="xd"/>
<byte value="xd"/>
%1, um sie zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>FieldWrite</name>
    <message>
        <source>It is on a disk that is read-only.</source>
        <translation>Sie liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder it is in, %1, is read-only, and saving needs to make a new file in it.</source>
        <translation>Ihr Ordner %1 ist schreibgeschützt, und zum Speichern muss darin eine neue Datei angelegt werden.</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>Open a book file...</source>
        <translation>Buchdatei öffnen...</translation>
    </message>
    <message>
        <source>Use the demo book</source>
        <translation>Das Demobuch verwenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own.</source>
        <translation>Orvane braucht zum Start sein Buch. Sie können eine eigene Buchdatei öffnen.</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own, or start with the demo book that came with the program (a copy of it is made for you, so that your notes can be kept).</source>
        <translation>Orvane braucht zum Start sein Buch. Sie können eine eigene Buchdatei öffnen oder mit dem Demobuch beginnen, das dem Programm beiliegt (davon wird für Sie eine Kopie angelegt, damit Ihre Notizen gespeichert werden können).</translation>
    </message>
    <message>
        <source>Open a book file</source>
        <translation>Buchdatei öffnen</translation>
    </message>
    <message>
        <source>Book (*.mdb)</source>
        <translation>Buch (*.mdb)</translation>
    </message>
    <message>
        <source>The demo book %1 cannot be read.</source>
        <translation>Das Beispielbuch %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is already a file at %1; it was left as it is.</source>
        <translation>Unter %1 gibt es bereits eine Datei; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The demo book cannot be copied to %1.</source>
        <translation>Das Beispielbuch kann nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own, or use the book found in the usual places.</source>
        <translation>Orvane braucht zum Start sein Buch. Sie können eine eigene Buchdatei öffnen oder das Buch verwenden, das an den üblichen Orten gefunden wurde.</translation>
    </message>
</context>
<context>
    <name>GuideAccessible</name>
    <message>
        <source>level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>%1 rows, %2 columns</source>
        <translation>%1 Zeilen, %2 Spalten</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>JetEval</name>
    <message>
        <source>The table has no field named &quot;%1&quot;.</source>
        <translation>Die Tabelle hat kein Feld namens „%1“.</translation>
    </message>
    <message>
        <source>Data types do not match: the field &quot;%1&quot; holds numbers, so it cannot be compared with the text &quot;%2&quot;.</source>
        <translation>Die Datentypen passen nicht zusammen: Das Feld „%1“ enthält Zahlen und kann daher nicht mit dem Text „%2“ verglichen werden.</translation>
    </message>
</context>
<context>
    <name>JetLike</name>
    <message>
        <source>The text cannot be used as a search pattern: %1</source>
        <translation>Der Text kann nicht als Suchmuster verwendet werden: %1</translation>
    </message>
    <message>
        <source>the range &quot;%1-%2&quot; in brackets runs backwards.</source>
        <translation>der Bereich „%1-%2“ in eckigen Klammern läuft rückwärts.</translation>
    </message>
    <message>
        <source>a &quot;[&quot; has no closing &quot;]&quot;.</source>
        <translation>zu einem „[“ fehlt das schließende „]“.</translation>
    </message>
</context>
<context>
    <name>JetParse</name>
    <message>
        <source>The quoted text that starts with %1%2 has no closing %1.</source>
        <translation>Dem Text in Anführungszeichen, der mit %1%2 beginnt, fehlt das schließende %1.</translation>
    </message>
    <message>
        <source>The name that starts with &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Dem Namen, der mit „%1“ beginnt, fehlt das schließende „]“.</translation>
    </message>
    <message>
        <source>&quot;[]&quot; is not a name: put the field name between the brackets.</source>
        <translation>„[]“ ist kein Name: Schreiben Sie den Feldnamen zwischen die eckigen Klammern.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be used here.</source>
        <translation>Das Zeichen „%1“ ist hier nicht zulässig.</translation>
    </message>
    <message>
        <source>the end of the text</source>
        <translation>das Ende des Textes</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>der Text „%1“</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>Expected AND, OR or the end of the criteria, but found %1.</source>
        <translation>Erwartet wurde AND, OR oder das Ende der Kriterien, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected &quot;)&quot; or AND or OR, but found %1.</source>
        <translation>Erwartet wurde „)“, AND oder OR, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected a field name, but found %1.</source>
        <translation>Erwartet wurde ein Feldname, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected =, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;= or LIKE after the field &quot;%1&quot;, but found %2.</source>
        <translation>Nach dem Feld „%1“ wurde =, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;= oder LIKE erwartet, gefunden wurde aber %2.</translation>
    </message>
    <message>
        <source>Expected a quoted pattern after LIKE, but found %1.</source>
        <translation>Nach LIKE wurde ein Muster in Anführungszeichen erwartet, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected a value (a number, or text in quotes) after &quot;%1&quot;, but found %2.</source>
        <translation>Nach „%1“ wurde ein Wert erwartet (eine Zahl oder ein Text in Anführungszeichen), gefunden wurde aber %2.</translation>
    </message>
    <message>
        <source>The number %1 cannot be used.</source>
        <translation>Die Zahl %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The criteria are nested too deeply.</source>
        <translation>Die Kriterien sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>Expected a table name or &quot;SELECT * FROM&quot; a table, but found %1.</source>
        <translation>Erwartet wurde ein Tabellenname oder „SELECT * FROM“ mit einer Tabelle, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Only &quot;SELECT *&quot; can be used: expected &quot;*&quot; after SELECT, but found %1.</source>
        <translation>Nur „SELECT *“ ist möglich: Nach SELECT wurde „*“ erwartet, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected FROM after &quot;SELECT *&quot;, but found %1.</source>
        <translation>Nach „SELECT *“ wurde FROM erwartet, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected a table name after FROM, but found %1.</source>
        <translation>Nach FROM wurde ein Tabellenname erwartet, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected WHERE or the end of the record source, but found %1.</source>
        <translation>Erwartet wurde WHERE oder das Ende der Datenquelle, gefunden wurde aber %1.</translation>
    </message>
    <message>
        <source>Expected criteria after WHERE.</source>
        <translation>Nach WHERE wurden Kriterien erwartet.</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>it came out incomplete.</source>
        <translation>er ist unvollständig.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new sheet.</source>
        <translation>Der Drucker konnte kein neues Blatt beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the job.</source>
        <translation>Der Drucker konnte den Auftrag nicht abschließen.</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>Die Datei ist bereits vorhanden. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be read: </source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The program starts with its usual settings, and will not save them over that file.</source>
        <translation>Das Programm startet mit seinen üblichen Einstellungen und speichert sie nicht über diese Datei.</translation>
    </message>
    <message>
        <source>Only nine bookmarks are kept. Another window of the program added bookmarks meanwhile, so these bookmarks added here were not kept:</source>
        <translation>Es werden nur neun Lesezeichen gespeichert. Ein anderes Fenster des Programms hat inzwischen Lesezeichen hinzugefügt, daher wurden diese hier hinzugefügten Lesezeichen nicht gespeichert:</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file; the defaults are used and it is left as it is.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei; es gelten die Voreinstellungen, und sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB; the defaults are used and it is left as it is.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB; es gelten die Voreinstellungen, und sie bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation>Nicht gefunden: %1<byte value="xd"/>
<byte value="xd"/>
Bitte stellen Sie sicher, dass die Datei im selben Ordner wie dieses Programm liegt.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
It is a folder, not a file.</source>
        <translation>Öffnen nicht möglich: %1<byte value="xd"/>
<byte value="xd"/>
Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
The folder %2 does not exist.</source>
        <translation>Nicht gefunden: %1<byte value="xd"/>
<byte value="xd"/>
Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
There is no file of that name.</source>
        <translation>Nicht gefunden: %1<byte value="xd"/>
<byte value="xd"/>
Eine Datei dieses Namens gibt es nicht.</translation>
    </message>
    <message>
        <source>Places searched:</source>
        <translation>Durchsuchte Orte:</translation>
    </message>
    <message>
        <source>The file %1 is not a book database that this program can read.</source>
        <translation>Die Datei %1 ist keine Buchdatenbank, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>Notes cannot be saved in the book %1.</source>
        <translation>Im Buch %1 können keine Notizen gespeichert werden.</translation>
    </message>
    <message>
        <source>You can go on reading; the notes are shown but cannot be changed.</source>
        <translation>Sie können weiterlesen; die Notizen werden angezeigt, lassen sich aber nicht ändern.</translation>
    </message>
    <message>
        <source>The book %1 is damaged: </source>
        <translation>Das Buch %1 ist beschädigt: </translation>
    </message>
    <message>
        <source>The notes saved in it so far are kept. Make a copy of the book before you write more notes in it.</source>
        <translation>Die bisher darin gespeicherten Notizen bleiben erhalten. Legen Sie eine Kopie des Buches an, bevor Sie weitere Notizen hineinschreiben.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
You do not have permission to read it.</source>
        <translation>Öffnen nicht möglich: %1<byte value="xd"/>
<byte value="xd"/>
Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation>Öffnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>It has no table tblMain.</source>
        <translation>Sie hat keine Tabelle tblMain.</translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation>Ihre Tabelle tblMain hat kein Feld %1.</translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation>Ihre Tabelle tblMain enthält keine Abschnitte.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The book you chose at an earlier start cannot be opened.</source>
        <translation>Das Buch, das Sie bei einem früheren Start gewählt haben, kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>it is a link owned by another user.</source>
        <translation>sie ist eine Verknüpfung, die einem anderen Benutzer gehört.</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist.</source>
        <translation>sie ist eine Verknüpfung auf eine Datei, die nicht vorhanden ist.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>&quot;%1&quot; cannot be looked for.</source>
        <translation>Nach „%1“ kann nicht gesucht werden.</translation>
    </message>
</context>
<context>
    <name>orv::About</name>
    <message>
        <source>Reader&apos;s &amp;Guide</source>
        <translation>&amp;Leserhandbuch</translation>
    </message>
    <message>
        <source>Reader&apos;s Guide</source>
        <translation>Leserhandbuch</translation>
    </message>
</context>
<context>
    <name>orv::BookSession</name>
    <message>
        <source>The book database %1 is in use by another program, which keeps it locked. Try again when that program has finished with it.</source>
        <translation>Die Buchdatenbank %1 wird von einem anderen Programm verwendet, das sie gesperrt hält. Versuchen Sie es erneut, wenn dieses Programm sie freigegeben hat.</translation>
    </message>
    <message>
        <source>The book database %1 has been moved, deleted or replaced since this program opened it, so nothing can be saved in it. Start the program again to open the book where it is now.</source>
        <translation>Die Buchdatenbank %1 wurde verschoben, gelöscht oder ersetzt, seit dieses Programm sie geöffnet hat; daher kann nichts darin gespeichert werden. Starten Sie das Programm neu, um das Buch an seinem jetzigen Ort zu öffnen.</translation>
    </message>
    <message>
        <source>The book database has no table named &quot;%1&quot;.</source>
        <translation>Die Buchdatenbank hat keine Tabelle namens „%1“.</translation>
    </message>
    <message>
        <source>The section to write to is no longer in the book file %1.</source>
        <translation>Der zu beschreibende Abschnitt ist nicht mehr in der Buchdatei %1 vorhanden.</translation>
    </message>
    <message>
        <source>The book database is not open.</source>
        <translation>Die Buchdatenbank ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>orv::Bookmarks</name>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation>Lesezeichen zu Abschnitt %1, Seite %2 hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation>Bitte geben Sie eine Beschreibung für das Lesezeichen dieses Abschnitts ein.</translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation>Für Ihre Lesezeichen ist kein Platz mehr frei. Löschen Sie eines über das Menü LESEZEICHEN.</translation>
    </message>
</context>
<context>
    <name>orv::CopyText</name>
    <message>
        <source>Please highlight some text first</source>
        <translation>Bitte markieren Sie zuerst einen Text</translation>
    </message>
</context>
<context>
    <name>orv::DataControl</name>
    <message>
        <source>First section</source>
        <translation>Erster Abschnitt</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Last section</source>
        <translation>Letzter Abschnitt</translation>
    </message>
</context>
<context>
    <name>orv::FindArea</name>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation>Bitte geben Sie zuerst einen Suchtext ein.</translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation>Es wurden keine weiteren Absätze mit Ihrem Suchtext gefunden.</translation>
    </message>
</context>
<context>
    <name>orv::FrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Book file</source>
        <translation>Buchdatei</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Study Tool</source>
        <translation>Studienhilfe</translation>
    </message>
</context>
<context>
    <name>orv::FrmAddBookmark</name>
    <message>
        <source>Add Bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Describe your bookmark</source>
        <translation>Beschreiben Sie Ihr Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orv::FrmBookmarks</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation>Lesezeichen bearbeiten/entfernen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Description, row %1</source>
        <translation>Beschreibung, Zeile %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear, row %1</source>
        <translation>Leeren, Zeile %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation> Es gibt keine Lesezeichen zum Bearbeiten/Entfernen. Bitte fügen Sie zuerst eines hinzu.</translation>
    </message>
    <message>
        <source>Section, row %1: %2</source>
        <translation>Abschnitt, Zeile %1: %2</translation>
    </message>
    <message>
        <source>Page, row %1: %2</source>
        <translation>Seite, Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, Seite %2</translation>
    </message>
</context>
<context>
    <name>orv::FrmFeast</name>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation>Assistent zur Vorbereitung des 19-Tage-Festes</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation>Name der Gemeinde</translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation>Name des Festes</translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation>Anzahl der Schriften</translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation>Thema dieses Festes</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;Local Spiritual Assembly of the Zentharis of London&apos;</source>
        <translation>Bitte geben Sie den Namen des Rates ein, der dieses Fest ausrichtet, z. B. „Örtlicher Geistiger Rat der Zentharis in London“.</translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation>Bitte wählen Sie den Namen des Festes.</translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation>Wie viele Schriften möchten Sie verwenden? Sie können das später noch ändern.</translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation>Geben Sie EIN Wort ein, das ein Thema für die auszuwählenden Schriften beschreibt, z. B. „Einheit“.</translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation>Wie möchten Sie die gewählten Schriften ausgeben? SPEICHERN wird dringend empfohlen, da Sie so mehr Gestaltungsfreiheit haben.</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation>&gt;&gt; &amp;Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save to Disk</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sections found</source>
        <translation>Gefundene Abschnitte</translation>
    </message>
    <message>
        <source>The community name could not be saved.</source>
        <translation>Der Name der Gemeinde konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation>Bitte geben Sie einen Gedanken oder ein Thema für dieses Fest ein.</translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation>Leider enthält kein Abschnitt Ihren Text.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n Writtings were found, while you requested %1<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation>
            <numerusform>Es wurde nur %n Schrift gefunden, Sie hatten%1 gewünscht.<byte value="xd"/>
<byte value="xd"/>
Trotzdem fortfahren?</numerusform>
            <numerusform>Es wurden nur %n Schriften gefunden, Sie hatten%1 gewünscht.<byte value="xd"/>
<byte value="xd"/>
Trotzdem fortfahren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmFeastSelect</name>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation>Schriften für Ihr Fest auswählen</translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation>Klicken Sie die gewünschten Schriften an.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Only %1 headers can be shown</source>
        <translation>Es können nur %1 Überschriften angezeigt werden</translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation>Bitte wählen Sie mindestens einen Eintrag aus.</translation>
    </message>
    <message>
        <source>The section with the ID %1 could not be found.</source>
        <translation>Der Abschnitt mit der ID %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>orv::FrmGoto</name>
    <message>
        <source>Go to page...</source>
        <translation>Gehe zu Seite...</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein oder wählen Sie eine aus</translation>
    </message>
</context>
<context>
    <name>orv::FrmGuide</name>
    <message>
        <source>Reader&apos;s Guide</source>
        <translation>Leserhandbuch</translation>
    </message>
</context>
<context>
    <name>orv::FrmHeaders</name>
    <message>
        <source>All Headers</source>
        <translation>Alle Überschriften</translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation>Doppelklicken Sie auf den Absatz, den Sie sehen möchten</translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation>&amp;Zu diesem Text</translation>
    </message>
    <message>
        <source>Go to this text</source>
        <translation>Zu diesem Text</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Headers from your &apos;Query&apos; (%n displayed)</source>
        <translation>
            <numerusform>Überschriften Ihrer Abfrage (%n angezeigt)</numerusform>
            <numerusform>Überschriften Ihrer Abfrage (%n angezeigt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation>
            <numerusform>Alle Überschriften ab der aktuellen Seite (%n angezeigt)</numerusform>
            <numerusform>Alle Überschriften ab der aktuellen Seite (%n angezeigt)</numerusform>
        </translation>
    </message>
    <message>
        <source> Page: </source>
        <translation> Seite: </translation>
    </message>
</context>
<context>
    <name>orv::FrmMain</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Text der Seite</translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation>Notiz hier eingeben</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Enter Your Note Here</source>
        <translation>Geben Sie hier Ihre Notiz ein</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation>Wortteil</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>Moving between pages</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation>Zum Blättern klicken</translation>
    </message>
    <message>
        <source>Page of the printed book</source>
        <translation>Seite des gedruckten Buches</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Abfrage</translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>To Section...</source>
        <translation>Zu Abschnitt...</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation>POSITION</translation>
    </message>
</context>
<context>
    <name>orv::FrmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation>Notizen durchsuchen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>&amp;Erste suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächste suchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Vorherige suchen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Please enter text to search for.</source>
        <translation>Bitte geben Sie einen Suchtext ein.</translation>
    </message>
    <message>
        <source>No more notes contain the text: </source>
        <translation>Keine weitere Notiz enthält den Text: </translation>
    </message>
</context>
<context>
    <name>orv::FrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation>Anzahl der Abschnitte pro Seite</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Schrift und Farben</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation>&amp;Textfarbe</translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation>&amp;Grund</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orv::FrmQuery</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation>Abfrage, um nur bestimmte Absätze anzuzeigen</translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation>Suchbegriff(e) eingeben</translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation>Ergebnisse als Überschriftenliste</translation>
    </message>
    <message>
        <source>AND or OR before term %1</source>
        <translation>AND oder OR vor Begriff %1</translation>
    </message>
    <message>
        <source>Join of terms %1 and %2</source>
        <translation>Verknüpfung der Begriffe %1 und %2</translation>
    </message>
    <message>
        <source>%1, term %2</source>
        <translation>%1, Begriff %2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation>Bitte geben Sie mindestens im ersten Feld einen Suchtext ein.</translation>
    </message>
    <message>
        <source>Error in Displaying Query: </source>
        <translation>Fehler beim Anzeigen der Abfrage: </translation>
    </message>
    <message numerus="yes">
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation>
            <numerusform>Abfrageergebnis:<byte value="xd"/>
<byte value="xd"/>
Es wurde %n Absatz/Abschnitt gefunden.<byte value="xd"/>
<byte value="xd"/>
Eine übersichtliche Liste der Überschriften erhalten Sie im Menü ANSICHT unter ÜBERSCHRIFTENVERZEICHNIS.</numerusform>
            <numerusform>Abfrageergebnis:<byte value="xd"/>
<byte value="xd"/>
Es wurden %n Absätze/Abschnitte gefunden.<byte value="xd"/>
<byte value="xd"/>
Eine übersichtliche Liste der Überschriften erhalten Sie im Menü ANSICHT unter ÜBERSCHRIFTENVERZEICHNIS.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmTempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation>Vorübergehendes Fenster</translation>
    </message>
    <message>
        <source>Temporary text</source>
        <translation>Vorübergehender Text</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>Please highlight some test first</source>
        <translation>Bitte markieren Sie zuerst einen Text</translation>
    </message>
</context>
<context>
    <name>orv::MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation>Als &amp;Textdatei exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation>Diesen &amp;Text in neuem Fenster...</translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation>Über&amp;schriftenverzeichnis...</translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation>&amp;Notizfenster</translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation>&amp;Abschnitte pro Seite</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation>&amp;Sehr groß</translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation>&amp;Viel zu groß</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation>&amp;Eigene Notiz suchen...</translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation>&amp;Gehe zu Seite...</translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation>&amp;Festvorbereitungs-Assistent...</translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation>Lesezeichen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation>Lesezeichen &amp;bearbeiten/entfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
</context>
<context>
    <name>orv::Navigation</name>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation>Bitte drücken Sie zuerst die Schaltfläche „Alles“, um wieder alle Absätze anzuzeigen, bevor Sie dieses Werkzeug benutzen.</translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation>Dieses Werkzeug ist während einer Abfrage nicht verfügbar. Drücken Sie gegebenenfalls die Schaltfläche „Alles“.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite%1</translation>
    </message>
</context>
<context>
    <name>orv::NotePane</name>
    <message>
        <source>The note of this section was changed elsewhere (in another window or by another program) after it was shown here. Nothing was overwritten: the note now holds the other text and, on a line of its own after it, yours.</source>
        <translation>Die Notiz dieses Abschnitts wurde anderswo (in einem anderen Fenster oder von einem anderen Programm) geändert, nachdem sie hier angezeigt wurde. Nichts wurde überschrieben: Die Notiz enthält jetzt den anderen Text und in einer eigenen Zeile danach den Ihren.</translation>
    </message>
    <message>
        <source>Notes cannot be saved: the book is read-only</source>
        <translation>Notizen können nicht gespeichert werden: Das Buch ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation>Notiz hier eingeben</translation>
    </message>
    <message>
        <source>Notes cannot be saved in this book.</source>
        <translation>In diesem Buch können keine Notizen gespeichert werden.</translation>
    </message>
    <message>
        <source>Your note could not be saved:</source>
        <translation>Ihre Notiz konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Discard the change to this note? Choose No to keep it in the note pane; the page then stays where it is.</source>
        <translation>Die Änderung an dieser Notiz verwerfen? Wählen Sie „Nein“, um sie im Notizbereich zu behalten; die Seite bleibt dann, wo sie ist.</translation>
    </message>
</context>
<context>
    <name>orv::PageExport</name>
    <message>
        <source>Save current page as text</source>
        <translation>Aktuelle Seite als Text speichern</translation>
    </message>
</context>
<context>
    <name>orv::PagePrint</name>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>orv::PageView</name>
    <message>
        <source>WARNING: You requested more than 32,000 characters, which is more than can be displayed. This output has been truncated to 31500 characters.</source>
        <translation>WARNUNG: Sie haben mehr als 32.000 Zeichen angefordert, mehr als angezeigt werden können. Die Ausgabe wurde auf 31.500 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source> - Section: %1</source>
        <translation> - Abschnitt: %1</translation>
    </message>
    <message>
        <source>p.%1</source>
        <translation>S. %1</translation>
    </message>
    <message>
        <source>pp.%1-%2</source>
        <translation>S. %1–%2</translation>
    </message>
    <message>
        <source>No more text found with your attributes.</source>
        <translation>Kein weiterer Text mit Ihren Angaben gefunden.</translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation>Kein Absatz enthält den gewählten Text. Versuchen Sie einen anderen oder kürzeren Text.</translation>
    </message>
</context>
<context>
    <name>orv::QueryStatus</name>
    <message>
        <source>in force</source>
        <translation>aktiv</translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n section. UnQuery shows the whole book again.</source>
        <translation>
            <numerusform>Abfrage: %1, %n Abschnitt. „Alles“ zeigt wieder das ganze Buch.</numerusform>
            <numerusform>Abfrage: %1, %n Abschnitte. „Alles“ zeigt wieder das ganze Buch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation>
            <numerusform>Abfrage: %1, %n Abschnitt. „Alles“ zeigt wieder das ganze Buch.</numerusform>
            <numerusform>Abfrage: %1, %n Abschnitte. „Alles“ zeigt wieder das ganze Buch.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::ReaderGuide</name>
    <message>
        <source>The reader&apos;s guide is not installed. It is looked for as %1 in the data folders: %2.</source>
        <translation>Das Leserhandbuch ist nicht installiert. Es wird als %1 in den Datenordnern gesucht: %2.</translation>
    </message>
</context>
</TS>
