<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BookCopy</name>
    <message>
        <source>The notes changed in the Access file were brought over into the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed only in the Access file: taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed only in the copy: kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed in both: both texts kept, the copy&apos;s first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This book is in the Access format. Make a copy of it that this program can read and write? Your file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Access file %1 has changed since the copy this program reads was made from it.<byte value="xd"/>
<byte value="xd"/>
Bring the notes changed there over into the copy? No note is lost: where a note was changed in both, both texts are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be brought over from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is opened as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sections of the Access file %1 differ from the copy&apos;s (sections were added, removed or changed), so no notes were brought over. The copy is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeastOutput</name>
    <message>
        <source>The Writings could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>Open a book file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the demo book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own, or start with the demo book that came with the program (a copy of it is made for you, so that your notes can be kept).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a book file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book (*.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>it came out incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the job.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with its usual settings, and will not save them over that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only nine bookmarks are kept. Another window of the program added bookmarks meanwhile, so these bookmarks added here were not kept:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
The folder %2 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
There is no file of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places searched:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a book database that this program can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes cannot be saved in the book %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can go on reading; the notes are shown but cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book %1 is damaged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes saved in it so far are kept. Make a copy of the book before you write more notes in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
You do not have permission to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no table tblMain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::About</name>
    <message>
        <source>Reader&apos;s &amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader&apos;s Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::BookSession</name>
    <message>
        <source>The book database %1 is in use by another program, which keeps it locked. Try again when that program has finished with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book database %1 has been moved, deleted or replaced since this program opened it, so nothing can be saved in it. Start the program again to open the book where it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book database has no table named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section to write to is no longer in the book file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book database is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::Bookmarks</name>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::CopyText</name>
    <message>
        <source>Please highlight some text first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::DataControl</name>
    <message>
        <source>First section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FindArea</name>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmAbout</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmAddBookmark</name>
    <message>
        <source>Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmBookmarks</name>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmFeast</name>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;Local Spiritual Assembly of the Zentharis of London&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The community name could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only %n Writtings were found, while you requested%1<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmFeastSelect</name>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 headers can be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmGoto</name>
    <message>
        <source>Go to page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmGuide</name>
    <message>
        <source>Reader&apos;s Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmHeaders</name>
    <message>
        <source>All Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Headers from your &apos;Query&apos; (%n displayed)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmMain</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Note Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving between pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of the printed book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more notes contain the text: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::FrmQuery</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND or OR before term %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join of terms %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, term %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Displaying Query: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmTempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please highlight some test first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::Navigation</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::NotePane</name>
    <message>
        <source>The note of this section was changed elsewhere (in another window or by another program) after it was shown here. Nothing was overwritten: the note now holds the other text and, on a line of its own after it, yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes cannot be saved: the book is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes cannot be saved in this book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note could not be saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the change to this note? Choose No to keep it in the note pane; the page then stays where it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageExport</name>
    <message>
        <source>Save current page as text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PagePrint</name>
    <message>
        <source>The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageView</name>
    <message>
        <source>WARNING: You requested more than 32,000 characters, which is more than can be displayed. This output has been truncated to 31500 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Section: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pp.%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more text found with your attributes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::QueryStatus</name>
    <message>
        <source>in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n section. UnQuery shows the whole book again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::ReaderGuide</name>
    <message>
        <source>The reader&apos;s guide is not installed. It is looked for as %1 in the data folders: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
