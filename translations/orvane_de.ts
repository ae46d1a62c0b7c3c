<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>BookCopy</name>
    <message>
        <source>The notes changed in the Access file were brought over into the copy.</source>
        <translation>Die in der Access-Datei geänderten Notizen wurden in die Kopie übernommen.</translation>
    </message>
    <message>
        <source>%1 changed only in the Access file: taken.</source>
        <translation>%1 nur in der Access-Datei geändert: übernommen.</translation>
    </message>
    <message>
        <source>%1 changed only in the copy: kept.</source>
        <translation>%1 nur in der Kopie geändert: beibehalten.</translation>
    </message>
    <message>
        <source>%1 changed in both: both texts kept, the copy's first.</source>
        <translation>%1 in beiden geändert: beide Texte behalten, der der Kopie zuerst.</translation>
    </message>
    <message>
        <source>%1 not changed.</source>
        <translation>%1 unverändert.</translation>
    </message>
    <message>
        <source>This book is in the Access format. Make a copy of it that this program can read and write? Your file stays as it is.</source>
        <translation>Dieses Buch liegt im Access-Format vor. Soll eine Kopie angelegt werden, die dieses Programm lesen und beschreiben kann? Ihre Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The Access file %1 has changed since the copy this program reads was made from it.<byte value="xd" />
<byte value="xd" />
Bring the notes changed there over into the copy? No note is lost: where a note was changed in both, both texts are kept.</source>
        <translation>Die Access-Datei %1 wurde geändert, seit die Kopie, die dieses Programm liest, aus ihr angelegt wurde.<byte value="xd" />
<byte value="xd" />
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
        <source>The sections of the Access file %1 differ from the copy's (sections were added, removed or changed), so no notes were brought over. The copy is kept as it is.</source>
        <translation>Die Abschnitte der Access-Datei %1 weichen von denen der Kopie ab (Abschnitte wurden hinzugefügt, entfernt oder geändert), daher wurden keine Notizen übernommen. Die Kopie bleibt unverändert.</translation>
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
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd" />
<byte value="xd" />
%1 to edit it.</source>
        <translation>Fertig. Beenden Sie nun dieses Programm, öffnen Sie Ihre Textverarbeitung (etwa Microsoft Word, Lotus Word Pro oder WordPerfect) und laden Sie dort die Datei <byte value="xd" />
<byte value="xd" />
%1, um sie zu bearbeiten.</translation>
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
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
Please make sure it is in the same directory as this program.</source>
        <translation>Nicht gefunden: %1<byte value="xd" />
<byte value="xd" />
Bitte stellen Sie sicher, dass die Datei im selben Ordner wie dieses Programm liegt.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd" />
<byte value="xd" />
It is a folder, not a file.</source>
        <translation>Öffnen nicht möglich: %1<byte value="xd" />
<byte value="xd" />
Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
The folder %2 does not exist.</source>
        <translation>Nicht gefunden: %1<byte value="xd" />
<byte value="xd" />
Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
There is no file of that name.</source>
        <translation>Nicht gefunden: %1<byte value="xd" />
<byte value="xd" />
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
        <source>Unable to open: %1<byte value="xd" />
<byte value="xd" />
You do not have permission to read it.</source>
        <translation>Öffnen nicht möglich: %1<byte value="xd" />
<byte value="xd" />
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
</context>
<context>
    <name>orv::About</name>
    <message>
        <source>Reader's &amp;Guide</source>
        <translation>&amp;Leserhandbuch</translation>
    </message>
    <message>
        <source>Reader's Guide</source>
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
        <source>The book database has no table named "%1".</source>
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
        <source>Please enter a description for this section's bookmark.</source>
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
        <source>Section, row %1</source>
        <translation>Abschnitt, Zeile %1</translation>
    </message>
    <message>
        <source>Page, row %1</source>
        <translation>Seite, Zeile %1</translation>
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
        <source>Please enter the name of the Assembly administering this Feast. eg 'Local Spiritual Assembly of the Zentharis of London'</source>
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
        <source>Enter ONE word describing a theme for the Writings to be selected. eg 'unity'</source>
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
        <source>Only %n Writtings were found, while you requested %1<byte value="xd" />
<byte value="xd" />
Continue on?</source>
        <translation><numerusform>Es wurde nur %n Schrift gefunden, Sie hatten%1 gewünscht.<byte value="xd" />
<byte value="xd" />
Trotzdem fortfahren?</numerusform><numerusform>Es wurden nur %n Schriften gefunden, Sie hatten%1 gewünscht.<byte value="xd" />
<byte value="xd" />
Trotzdem fortfahren?</numerusform></translation>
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
        <source>Reader's Guide</source>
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
        <source>Headers from your 'Query' (%n displayed)</source>
        <translation><numerusform>Überschriften Ihrer Abfrage (%n angezeigt)</numerusform><numerusform>Überschriften Ihrer Abfrage (%n angezeigt)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation><numerusform>Alle Überschriften ab der aktuellen Seite (%n angezeigt)</numerusform><numerusform>Alle Überschriften ab der aktuellen Seite (%n angezeigt)</numerusform></translation>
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
        <source>Query Results:<byte value="xd" />
<byte value="xd" />
There were %n paragraph/sections found.<byte value="xd" />
<byte value="xd" />
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation><numerusform>Abfrageergebnis:<byte value="xd" />
<byte value="xd" />
Es wurde %n Absatz/Abschnitt gefunden.<byte value="xd" />
<byte value="xd" />
Eine übersichtliche Liste der Überschriften erhalten Sie im Menü ANSICHT unter ÜBERSCHRIFTENVERZEICHNIS.</numerusform><numerusform>Abfrageergebnis:<byte value="xd" />
<byte value="xd" />
Es wurden %n Absätze/Abschnitte gefunden.<byte value="xd" />
<byte value="xd" />
Eine übersichtliche Liste der Überschriften erhalten Sie im Menü ANSICHT unter ÜBERSCHRIFTENVERZEICHNIS.</numerusform></translation>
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
        <source>You can't use this tool in a query. Press the UnQuery button if need be.</source>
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
        <translation><numerusform>Abfrage: %1, %n Abschnitt. „Alles“ zeigt wieder das ganze Buch.</numerusform><numerusform>Abfrage: %1, %n Abschnitte. „Alles“ zeigt wieder das ganze Buch.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation><numerusform>Abfrage: %1, %n Abschnitt. „Alles“ zeigt wieder das ganze Buch.</numerusform><numerusform>Abfrage: %1, %n Abschnitte. „Alles“ zeigt wieder das ganze Buch.</numerusform></translation>
    </message>
</context>
<context>
    <name>orv::ReaderGuide</name>
    <message>
        <source>The reader's guide is not installed. It is looked for as %1 in the data folders: %2.</source>
        <translation>Das Leserhandbuch ist nicht installiert. Es wird als %1 in den Datenordnern gesucht: %2.</translation>
    </message>
</context>
</TS>