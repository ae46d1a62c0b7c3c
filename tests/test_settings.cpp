// SPDX-License-Identifier: GPL-3.0-or-later
// The settings: defaults, the round trip through the file, keys in any case, bad numbers.

#include "TestSupport.h"
#include "core/DisplayPrefs.h"
#include "core/Settings.h"

#include <QDir>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

// The folder is made first because QFile::open creates a file but no folders. QVERIFY returns
// without a value, so a helper that uses it has to be void.
void writeIni(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Counts the lines whose text before the first equals sign is the key in any case, over all
// sections: with FontSize both "fontsize=14" and "FONTSIZE=16" count. A name with a space before
// the equals sign does not match. A file that can't be opened gives -1, so it is not mistaken for
// one without the key.
int countKeys(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    int count = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line.left(line.indexOf('=')));
        count += name.compare(key, Qt::CaseInsensitive) == 0 ? 1 : 0;
    }
    return count;
}

// One window of the program, as far as its settings go: read at its start, saved at its exit.
struct Window {
    // Loading runs in the constructor body, when store, state and prefs are all built. To act out
    // two windows side by side, build both before either exits; a Window built after an exit reads
    // what that exit saved.
    explicit Window(const QString &path) : store(path, u"Settings"_qs) { LoadSettings(state, prefs, store); }
    // Saves what the window holds now. The texts of bookmarks that found no room go into dropped
    // when the caller passes a list. The error text goes to the test log, since the caller sees
    // only false.
    bool exit(QStringList *dropped = nullptr)
    {
        QString error;
        const bool saved = SaveSettings(state, prefs.get(), store, &error, dropped);
        if (!saved) {
            qWarning("%s", qPrintable(error));
        }
        return saved;
    }
    void setFont(const QString &name)
    {
        // prefs takes the settings as a whole, so the change starts from the current ones; a fresh
        // DisplaySettings would reset the other fields.
        DisplaySettings s = prefs.get();
        s.FontName = name;
        prefs.set(s);
    }
    // A filled slot gets section H1, page 1 and ID 1, the same values bookmarksMergeAsOneList
    // writes into its file for "Old". Setting "Old" again therefore leaves slot 0 as it was read.
    // An empty text gives the ID -1 and stands for a removed bookmark.
    void setBookmark(int slot, const QString &text)
    {
        state.BookmarkText[size_t(slot)] = text;
        state.BookmarkSection[size_t(slot)] = u"H1"_qs;
        state.BookmarkPage[size_t(slot)] = u"1"_qs;
        state.BookmarkID[size_t(slot)] = text.isEmpty() ? u"-1"_qs : u"1"_qs;
    }
    SettingsStore store;
    AppState state;
    DisplayPrefs prefs;
};

// Reads the file through a Window that never exits, so looking at the bookmarks doesn't save
// anything. It covers slots 0 to 8, the nine that can hold a merged bookmark.
QStringList bookmarkTexts(const QString &path)
{
    const Window w(path);
    QStringList texts;
    for (int n = 0; n < 9; ++n) {
        texts << w.state.BookmarkText[size_t(n)];
    }
    // Only the empty slots at the end are cut. A gap between two bookmarks stays in the list as an
    // empty text, so a comparison would show it.
    while (!texts.isEmpty() && texts.back().isEmpty()) {
        texts.removeLast();
    }
    return texts;
}

} // namespace

// Every test makes its own TempHome, so no settings file carries over from one test to the next.
// Where saved values are checked, they are read back through a newly built store or Window, which
// compares what reached the file and not what was still in memory.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No file is written beforehand, so every value checked here has to come from LoadSettings and
    // the defaults of the types. Other tests lean on these defaults: a change to one of them may
    // need new values there too.
    void firstRunDefaults()
    {
        TempHome home;
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState state;
        DisplayPrefs prefs;
        LoadSettings(state, prefs, store);
        const DisplaySettings &s = prefs.get();
        QCOMPARE(s.FontName, u"Times New Roman"_qs);
        QCOMPARE(s.FontSize, 12);
        QCOMPARE(s.FontBold, false);
        QCOMPARE(s.FontItalic, false);
        QCOMPARE(s.ForeColor, QColor(255, 255, 255));
        QCOMPARE(s.BackColor, QColor(0, 0, 255));
        QCOMPARE(s.ParagraphsPerPage, 4);
        QCOMPARE(s.ViewNote, true);
        // The default name ends in a space, which is why trailing spaces must survive a save.
        QCOMPARE(state.gCommunityName, u"The Local Spiritual Assembly of the Zentharis of "_qs);
        for (const QString &text : state.BookmarkText) {
            QVERIFY(text.isEmpty());
        }
    }

    // The font, colours, page length and note view all differ from the defaults in
    // firstRunDefaults. A key that was not saved, or not read, would come back as its default and
    // fail the comparison.
    void roundTrip()
    {
        TempHome home;
        AppState written;
        DisplaySettings s;
        s.FontName = u"Liberation Sans"_qs;
        s.FontSize = 17;
        s.FontBold = true;
        s.FontItalic = true;
        s.ParagraphsPerPage = 10;
        s.ForeColor = QColor(255, 0, 0);
        s.BackColor = QColor(0, 0, 0);
        s.NoteHeight = 1234;
        s.ViewNote = false;
        // The name holds a letter beyond ASCII, an equals sign, quotes, a semicolon and a space at
        // the end, all of which an ini reader could take for syntax or trim away.
        written.gCommunityName = u"The Assembly of Ölvik = \"north\"; "_qs;
        written.BookmarkText[3] = u"A place, with a comma"_qs;
        written.BookmarkPage[3] = u"212"_qs;
        written.BookmarkID[9] = u"2301"_qs;
        {
            // The writing store ends with this block, so the one below starts from the file alone.
            SettingsStore store(home.configFile(), u"Settings"_qs);
            QVERIFY(SaveSettings(written, s, store));
        }
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState read;
        DisplayPrefs prefs;
        LoadSettings(read, prefs, store);
        QVERIFY(prefs.get() == s);
        // A colour is stored as one decimal number with red in the lowest byte: (255, 0, 0) gives
        // 255, and (0, 255, 0) gives 255 * 256 = 65280, as keysInAnyCase expects.
        QCOMPARE(store.read(u"ForeColor", QString()), u"255"_qs);
        QCOMPARE(read.gCommunityName, written.gCommunityName);
        QCOMPARE(read.BookmarkText, written.BookmarkText);
        QCOMPARE(read.BookmarkPage, written.BookmarkPage);
        QCOMPARE(read.BookmarkID, written.BookmarkID);
        // The two flags are stored in different forms, ViewNote as a word and FontBold as a number
        // with -1 for true. Changing either form would change what existing files mean.
        QCOMPARE(store.read(u"ViewNote", QString()), u"False"_qs);
        QCOMPARE(store.read(u"FontBold", QString()), u"-1"_qs);
        // Nothing but the settings file is left in its folder.
        QCOMPARE(QDir(QFileInfo(home.configFile()).absolutePath()).entryList(QDir::Files), QStringList{u"orv.ini"_qs});
    }

    // The file spells its keys in capitals or small letters while the program asks in mixed case.
    // Reading must find them, and saving must reuse the entry instead of adding a second one
    // beside it.
    void keysInAnyCase()
    {
        TempHome home;
        writeIni(home.configFile(), "[Settings]\nFORECOLOR=255\ncommunityname=Our Assembly\nviewnote=false\n"
                                    "bookmarktext0=First mark\n");
        AppState state;
        DisplayPrefs prefs;
        {
            SettingsStore store(home.configFile(), u"Settings"_qs);
            LoadSettings(state, prefs, store);
            QCOMPARE(prefs.get().ForeColor, QColor(255, 0, 0));
            QCOMPARE(state.gCommunityName, u"Our Assembly"_qs);
            QCOMPARE(prefs.get().ViewNote, false);
            QCOMPARE(state.BookmarkText[0], u"First mark"_qs);
            DisplaySettings s = prefs.get();
            // A changed value makes the save write to the key that stands in the file as
            // FORECOLOR. Had it added a ForeColor line, the count below would be 2.
            s.ForeColor = QColor(0, 255, 0);
            QVERIFY(SaveSettings(state, s, store));
        }
        // One entry per key, whatever case it was first written in.
        QCOMPARE(countKeys(home.configFile(), u"ForeColor"_qs), 1);
        QCOMPARE(countKeys(home.configFile(), u"CommunityName"_qs), 1);
        SettingsStore again(home.configFile(), u"Settings"_qs);
        QCOMPARE(again.read(u"forecolor", QString()), u"65280"_qs);
    }

    // Each row is the only setting in its file. A value that is no number, or is out of range,
    // must give the default; it is not pulled to the nearest allowed value, so 99999 reads as 12
    // and not as the largest size.
    void badValuesReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("font size word") << QByteArray("FontSize=large");
        QTest::addRow("font size too big") << QByteArray("FontSize=99999");
        QTest::addRow("font size zero") << QByteArray("FontSize=0");
        QTest::addRow("font size largest number") << QByteArray("FontSize=32767");
        QTest::addRow("font size past the dialog's") << QByteArray("FontSize=513");
        QTest::addRow("font size negative") << QByteArray("FontSize=-12");
        // 11 is one past 10, which roundTrip saves and reads back as a valid number of sections.
        QTest::addRow("sections per page out of range") << QByteArray("ParagraphsPerPage=11");
        QTest::addRow("sections per page word") << QByteArray("ParagraphsPerPage=four");
        QTest::addRow("colour word") << QByteArray("BackColor=blue");
        QTest::addRow("view note word") << QByteArray("ViewNote=perhaps");
    }

    void badValuesReadAsDefaults()
    {
        QFETCH(QByteArray, line);
        TempHome home;
        writeIni(home.configFile(), "[Settings]\n" + line + "\n");
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState state;
        DisplayPrefs prefs;
        LoadSettings(state, prefs, store);
        // The whole struct is compared, so a bad line may not disturb the other settings either.
        QVERIFY(prefs.get() == DisplaySettings());
    }

    // Each row has the raw line as typed, the key to ask for and the text expected back. Some keys
    // differ in case from the line, so the lookup is tested along with the value.
    void handEditedValuesReadWhole_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addRow("comma") << QByteArray("CommunityName=The Assembly of Springfield, Ohio") << u"Communityname"_qs
                               << u"The Assembly of Springfield, Ohio"_qs;
        QTest::addRow("comma in a font name")
            << QByteArray("FontName=Liberation Serif, Bold") << u"FontName"_qs << u"Liberation Serif, Bold"_qs;
        QTest::addRow("semicolon") << QByteArray("BookMarkText0=Chapter one; the start") << u"BookMarkText0"_qs
                                   << u"Chapter one; the start"_qs;
        QTest::addRow("backslash") << QByteArray("BookMarkText1=back\\slash") << u"BookMarkText1"_qs
                                   << u"back\\slash"_qs;
        // These quotes stand inside the value and don't wrap it, so they are part of the text. In
        // the row "quoted to keep its spaces" they enclose the whole value and are taken off.
        QTest::addRow("hash, equals and inner quotes") << QByteArray("BookMarkSection2=#1 = \"first\" % 100")
                                                       << u"BookMarkSection2"_qs << u"#1 = \"first\" % 100"_qs;
        // Unquoted spaces on either side of the value are trimmed: "  212 " reads as "212".
        QTest::addRow("spaces around the equals sign")
            << QByteArray("BookMarkPage3 =  212 ") << u"BookMarkPage3"_qs << u"212"_qs;
        QTest::addRow("quoted to keep its spaces")
            << QByteArray("BookMarkText4=\" a mark \"") << u"BookMarkText4"_qs << u" a mark "_qs;
        // The line ends in a carriage return and the test adds the line feed, which makes a CR LF
        // ending. The carriage return must not become part of the name.
        QTest::addRow("letters beyond ASCII and CR LF")
            << QByteArray("CommunityName=\xc3\x96lvik, Norr\xc3\xa5\r") << u"Communityname"_qs << u"Ölvik, Norrå"_qs;
    }

    // A value typed into the file by hand is one text, read whole and written back the same.
    void handEditedValuesReadWhole()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TempHome home;
        // The comment line above the section must not hinder reading, and the FontSize line below
        // shows that an odd value does not swallow the entry after it.
        writeIni(home.configFile(), "; kept by hand\n[Settings]\n" + line + "\nFontSize=14\n");
        AppState state;
        DisplayPrefs prefs;
        {
            SettingsStore store(home.configFile(), u"Settings"_qs);
            // The fallback "absent" tells a key that was not found from one that is there with an
            // empty value.
            QCOMPARE(store.read(key, u"absent"_qs), value);
            LoadSettings(state, prefs, store);
            QCOMPARE(prefs.get().FontSize, 14);
            // Nothing was changed since loading, so this save must leave the meaning of the
            // hand-typed line as it was, however it is written out.
            QVERIFY(SaveSettings(state, prefs.get(), store));
        }
        SettingsStore again(home.configFile(), u"Settings"_qs);
        QCOMPARE(again.read(key, u"absent"_qs), value);
        // The other values are compared as well, since a badly written entry could damage its
        // neighbours while its own key still read correctly.
        AppState reread;
        DisplayPrefs rereadPrefs;
        LoadSettings(reread, rereadPrefs, again);
        QCOMPARE(rereadPrefs.get().FontName, prefs.get().FontName);
        QCOMPARE(reread.gCommunityName, state.gCommunityName);
        QCOMPARE(reread.BookmarkText, state.BookmarkText);
        QCOMPARE(reread.BookmarkSection, state.BookmarkSection);
        QCOMPARE(reread.BookmarkPage, state.BookmarkPage);
    }

    // These values go in through the program, so the writer has to produce something its own
    // reader turns back into the same text, whatever marks the value contains.
    void writtenValuesReadBackTheSame_data()
    {
        QTest::addColumn<QString>("value");
        // An empty community name must come back empty. It may not be taken for a missing key,
        // which would bring the default name back.
        QTest::addRow("empty") << QString();
        QTest::addRow("one space") << u" "_qs;
        QTest::addRow("trailing space") << u"The Local Spiritual Assembly of the Zentharis of "_qs;
        QTest::addRow("leading tab") << u"\tindented"_qs;
        // The quotes belong to the value here. Written bare, they would be taken off on reading as
        // the marks of a quoted value.
        QTest::addRow("wrapped in quotes") << u"\"north\""_qs;
        QTest::addRow("quotes and spaces") << u" \"a\" "_qs;
        QTest::addRow("one quote") << u"\""_qs;
        QTest::addRow("backslashes") << u"\\\\server\\share\\"_qs;
        QTest::addRow("comment signs") << u";#; x"_qs;
        QTest::addRow("brackets") << u"[Settings]"_qs;
        QTest::addRow("equals") << u"a=b==c"_qs;
        QTest::addRow("percent and unicode") << u"100% Ölvik \u2014 \U0001F4D6"_qs;
        // An entry takes one line of the file, so a raw line break would cut the value short and
        // leave its rest as a line of its own. CR LF, a lone LF and a lone CR must each come back
        // as they were.
        QTest::addRow("line breaks") << u"London\r\nNorth\nand\rmore"_qs;
        // The \\n in this literal is a backslash and the letter n, not a line break. The reader
        // has to tell the two apart, or the value would come back broken over two lines.
        QTest::addRow("spaces and backslashes") << u" a\\b\\n "_qs;
        // The text is "\r\n\"" with its outer quotes, so it looks like a value that is already
        // quoted and escaped. It must be kept character by character and not decoded once too
        // often.
        QTest::addRow("escapes in quotes") << u"\"\\r\\n\\\"\""_qs;
    }

    void writtenValuesReadBackTheSame()
    {
        QFETCH(QString, value);
        TempHome home;
        AppState written;
        // The same value goes into three keys, so the rule is checked for bookmark texts, bookmark
        // sections and the community name alike.
        written.BookmarkText[0] = value;
        written.BookmarkSection[0] = value;
        written.gCommunityName = value;
        {
            SettingsStore store(home.configFile(), u"Settings"_qs);
            QVERIFY(SaveSettings(written, DisplaySettings(), store));
        }
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState read;
        DisplayPrefs readPrefs;
        LoadSettings(read, readPrefs, store);
        QCOMPARE(read.BookmarkText[0], value);
        QCOMPARE(read.BookmarkSection[0], value);
        QCOMPARE(read.gCommunityName, value);
        // The slot next to the one written stays empty, so nothing has spilled over into another
        // key.
        QCOMPARE(read.BookmarkText[1], QString());
    }

    // Of 14, 10 and 16 in the Settings section the last one, 16, counts. The 9 stands later still,
    // but in another section, and must not be picked up.
    void lastOfKeysDifferingInCaseWins()
    {
        TempHome home;
        writeIni(home.configFile(), "[Settings]\nfontsize=14\nFontSize=10\nFONTSIZE=16\nbackcolor=255\n"
                                    "[Other]\nFontSize=9\n");
        {
            SettingsStore store(home.configFile(), u"Settings"_qs);
            AppState state;
            DisplayPrefs prefs;
            LoadSettings(state, prefs, store);
            QCOMPARE(prefs.get().FontSize, 16);
            QCOMPARE(prefs.get().BackColor, QColor(255, 0, 0));
            QVERIFY(SaveSettings(state, prefs.get(), store));
        }
        // The three spellings in Settings have become one entry. The line in Other makes the
        // second, and the check below shows that a save keeps sections that are not its own.
        QCOMPARE(countKeys(home.configFile(), u"FontSize"_qs), 2); // ours and the other section's
        SettingsStore again(home.configFile(), u"Settings"_qs);
        QCOMPARE(again.read(u"FONTSIZE", QString()), u"16"_qs);
        SettingsStore other(home.configFile(), u"Other"_qs);
        QCOMPARE(other.read(u"fontsize", QString()), u"9"_qs);
    }

    void junkFileIsReplacedAtExit()
    {
        TempHome home;
        QByteArray junk;
        for (int i = 0; i < 4096; ++i) {
            // A fixed formula gives the same mix of bytes on every run, so a failure can be
            // repeated.
            junk += char((i * 7919 + i / 13) % 256);
        }
        // The length is given because the text contains a zero byte, at which a plain C string
        // would end: 15 bytes up to \x01 and 11 after it make 26. The literal is split because the
        // F of FontSize is a hex digit and would otherwise be read as part of \x01.
        junk += QByteArray("\n[Settings\x00\xff]\n\x01"
                           "FontSize=\xfe\n",
                           26);
        writeIni(home.configFile(), junk);
        const QString book = home.path(u"orv.mdb"_qs);
        writeBook(book, simpleSections(2));
        {
            MainHarness h(book, home);
            LoadSettings(h.ctx->state, h.ctx->prefs, *h.store);
            // The size entry in the junk is a single stray byte, so the default must stand.
            QCOMPARE(h.ctx->prefs.get().FontSize, 12);
            QVERIFY(h.start());
            DisplaySettings display = h.ctx->prefs.get();
            display.ParagraphsPerPage = 6;
            h.ctx->prefs.set(display);
            // The test calls no save itself: closing the window has to write the 6 that is read
            // back below.
            h.form->close();
            QVERIFY(!h.form->isVisible());
            // Junk is passed over without a message, unlike a file that can't be read at all,
            // which unreadableFileIsNotWrittenOver expects to be reported.
            QVERIFY2(h.messages.shown.empty(), qPrintable(h.messages.texts().join(u'|')));
        }
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState state;
        DisplayPrefs prefs;
        LoadSettings(state, prefs, store);
        QCOMPARE(prefs.get().ParagraphsPerPage, 6);
        QFile file(home.configFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // None of the old bytes may be carried into the new file, which has to begin with its
        // section and not with leftovers.
        QVERIFY(!text.contains('\0'));
        QVERIFY(!text.contains('\xff'));
        QVERIFY(text.startsWith("[Settings]\n"));
    }

    // Two windows read the one file at their start; the second to end must not undo what the
    // first saved.
    void secondExitKeepsTheFirstExitsChanges()
    {
        TempHome home;
        writeIni(home.configFile(), "[Settings]\nFontName=Arial\nParagraphsPerPage=4\nCommunityName=Ours\n");
        Window first(home.configFile());
        // Built before the first one exits, so it holds the old values, among them 4 sections per
        // page.
        Window second(home.configFile());
        DisplaySettings s = first.prefs.get();
        s.ParagraphsPerPage = 6;
        first.prefs.set(s);
        first.setFont(u"Courier"_qs);
        first.setBookmark(0, u"First's"_qs);
        second.setFont(u"Times"_qs);
        second.state.gCommunityName = u"Theirs"_qs;
        QVERIFY(first.exit());
        // The second window still has 4 sections per page, which it never changed. If it wrote out
        // everything it holds, the 6 just saved by the first would be lost, so only what changed
        // since its start may go over the file.
        QVERIFY(second.exit());
        const Window after(home.configFile());
        QCOMPARE(after.prefs.get().ParagraphsPerPage, 6);   // changed by the first alone
        QCOMPARE(after.prefs.get().FontName, u"Times"_qs);  // changed by both: the later exit wins
        QCOMPARE(after.state.gCommunityName, u"Theirs"_qs); // changed by the second alone
        QCOMPARE(bookmarkTexts(home.configFile()), QStringList{u"First's"_qs});
    }

    // With no file yet, a key neither window had read is written only by the window that changed
    // it: the later exit's defaults do not go over the earlier exit's change.
    void firstRunBesideASecondWindow()
    {
        TempHome home;
        // The test means something only without a file: neither window may have read a value for
        // any key.
        QVERIFY(!QFileInfo::exists(home.configFile()));
        Window first(home.configFile());
        Window second(home.configFile());
        DisplaySettings s = first.prefs.get();
        s.FontSize = 16;
        first.prefs.set(s);
        second.state.gCommunityName = u"Theirs"_qs;
        QVERIFY(first.exit());
        // The second window holds the default size of 12 without having read it from anywhere.
        // Comparing with the file at its start is not enough here; an unchanged default has to be
        // left out, so that the 16 stays.
        QVERIFY(second.exit());
        const Window after(home.configFile());
        QCOMPARE(after.prefs.get().FontSize, 16);
        QCOMPARE(after.state.gCommunityName, u"Theirs"_qs);
        QCOMPARE(countKeys(home.configFile(), u"FontSize"_qs), 1);
    }

    // The settings folder and the file in it may be the reader's own links (a dotfiles
    // repository): a save goes through both and leaves them links.
    void readersOwnLinksAreFollowed()
    {
        TempHome home;
        const QString dotfiles = home.path(u"dotfiles"_qs);
        QVERIFY(QDir().mkpath(dotfiles + u"/orv"_qs));
        writeIni(dotfiles + u"/orv/kept.ini"_qs, "[Settings]\nFontName=Arial\n");
        // Only the parent folder is made. The settings folder itself must not exist yet, because
        // the next link takes its name.
        QVERIFY(QDir().mkpath(home.path(u"config"_qs)));
        const QString folder = QFileInfo(home.configFile()).absolutePath();
        QVERIFY(QFile::link(dotfiles + u"/orv"_qs, folder));
        // The path runs through the folder link, so this second link is created inside the
        // dotfiles folder, and its relative target is looked up there, next to kept.ini.
        QVERIFY(QFile::link(u"kept.ini"_qs, home.configFile())); // relative, as such links often are
        Window w(home.configFile());
        QCOMPARE(w.prefs.get().FontName, u"Arial"_qs);
        w.setFont(u"Courier"_qs);
        QVERIFY(w.exit());
        QVERIFY(QFileInfo(folder).isSymLink());
        // A save that puts a new file in place under the link's own name would leave a plain file
        // here and the reader's real one unchanged. The next check therefore reads kept.ini by its
        // direct path.
        QVERIFY(QFileInfo(home.configFile()).isSymLink());
        QCOMPARE(SettingsStore(dotfiles + u"/orv/kept.ini"_qs, u"Settings"_qs).read(u"FontName", QString()),
                 u"Courier"_qs);
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // noticed. The orv.ini in the list is the link.
        QCOMPARE(QDir(dotfiles + u"/orv"_qs).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"kept.ini"_qs, u"orv.ini"_qs})); // nothing left on the way
    }

    // The bookmarks are one list: what either window added stays, what one removed stays removed.
    void bookmarksMergeAsOneList_data()
    {
        QTest::addColumn<QStringList>("firstSlots");  // the first window's slots at its exit
        QTest::addColumn<QStringList>("secondSlots"); // the second's, exiting later
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("dropped");
        // Both start with "Old" in slot 0.
        QTest::addRow("each adds one") << QStringList{u"Old"_qs, u"A"_qs} << QStringList{u"Old"_qs, u"B"_qs}
                                       << QStringList{u"Old"_qs, u"A"_qs, u"B"_qs} << QStringList();
        // A list with one empty text clears slot 0. The second window still has "Old" from its
        // start, but not having changed it, it must not bring it back.
        QTest::addRow("first removes, second adds")
            << QStringList{QString()} << QStringList{u"Old"_qs, u"B"_qs} << QStringList{u"B"_qs} << QStringList();
        QTest::addRow("first adds, second removes")
            << QStringList{u"Old"_qs, u"A"_qs} << QStringList{QString()} << QStringList{u"A"_qs} << QStringList();
        // Slots 1 and 2 were empty at the start and are set to empty again. That is no removal, so
        // the "A" the first window put into slot 1 has to stay.
        QTest::addRow("first adds, second only tidies its empty slots")
            << QStringList{u"Old"_qs, u"A"_qs} << QStringList{u"Old"_qs, QString(), QString()}
            << QStringList{u"Old"_qs, u"A"_qs} << QStringList();
        // "Old" and the five from the first window fill six of the nine places. Three are left for
        // B1 to B3, and B4 and B5 are reported as dropped.
        QTest::addRow("past nine the later exit's are dropped")
            << QStringList{u"Old"_qs, u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs}
            << QStringList{u"Old"_qs, u"B1"_qs, u"B2"_qs, u"B3"_qs, u"B4"_qs, u"B5"_qs}
            << QStringList{u"Old"_qs, u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs, u"B1"_qs, u"B2"_qs, u"B3"_qs}
            << QStringList{u"B4"_qs, u"B5"_qs};
    }

    void bookmarksMergeAsOneList()
    {
        QFETCH(QStringList, firstSlots);
        QFETCH(QStringList, secondSlots);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, dropped);
        TempHome home;
        writeIni(home.configFile(), "[Settings]\nBookMarkText0=Old\nBookMarkSection0=H1\nBookMarkPage0=1\n"
                                    "BookMarkID0=1\n");
        Window first(home.configFile());
        Window second(home.configFile());
        // Slots past the end of the list are not touched and keep what the window read at its
        // start.
        for (int n = 0; n < firstSlots.size(); ++n) {
            first.setBookmark(n, firstSlots[n]);
        }
        for (int n = 0; n < secondSlots.size(); ++n) {
            second.setBookmark(n, secondSlots[n]);
        }
        QStringList firstDropped;
        QStringList secondDropped;
        QVERIFY(first.exit(&firstDropped));
        QVERIFY(second.exit(&secondDropped));
        // At the first exit the file holds only "Old", and none of the rows has more than six
        // bookmarks in the first window, so it always has room.
        QCOMPARE(firstDropped, QStringList());
        QCOMPARE(secondDropped, dropped);
        QCOMPARE(bookmarkTexts(home.configFile()), kept);
    }

    // A file that is there but may not be read holds the reader's settings: the run says so at
    // its start, goes on with the defaults and leaves the file alone at its exit.
    void unreadableFileIsNotWrittenOver()
    {
        TempHome home;
        const QString book = home.path(u"orv.mdb"_qs);
        writeBook(book, simpleSections(2));
        const QByteArray old = "[Settings]\nFontName=Courier\nParagraphsPerPage=6\n";
        writeIni(home.configFile(), old);
        // The folders are opened to everyone for listing and entering, as the file is about to be
        // opened as another user. Without that the refusal could come from a folder, and the test
        // would not be about the file.
        for (const QString &folder : {home.path(), home.path(u"config"_qs), home.path(u"config/orv"_qs)}) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
        }
        // The owner may write but nobody may read. Permissions alone would thus not stop the
        // owner's save at exit; the program has to hold back by itself.
        QVERIFY(QFile::setPermissions(home.configFile(), QFileDevice::WriteOwner | QFileDevice::WriteUser));
        std::unique_ptr<MainHarness> h;
        {
            const AsOrdinaryUser user; // root reads any file
            // The harness is built while the test acts as an ordinary user, as this is when the
            // file must be refused. A pointer holds it because it has to outlive this block.
            h = std::make_unique<MainHarness>(book, home);
        }
        LoadSettings(h->ctx->state, h->ctx->prefs, *h->store);
        QVERIFY(h->start());
        // The file says 6, so getting the default shows that nothing was taken from it.
        QCOMPARE(h->ctx->prefs.get().ParagraphsPerPage, DisplaySettings().ParagraphsPerPage);
        QCOMPARE(h->messages.texts(),
                 QStringList{u"The settings file " + home.configFile() +
                             u" could not be read: Permission denied\r\n\r\nThe program starts with its usual "
                             u"settings, and will not save them over that file."});
        QCOMPARE(h->messages.shown[0].icon, MsgIcon::Exclamation);
        h->form->close();
        // Still the one message from the start: the close skips the save without a second report.
        QCOMPARE(h->messages.shown.size(), size_t(1));
        QCOMPARE(fileBytes(home.configFile()), old);
    }

    void unwritableFileIsReported()
    {
        TempHome home;
        // A folder in the file's place makes the write fail for every user. Taking away
        // permissions would not do, because root passes over them.
        QDir().mkpath(home.configFile()); // a folder where the file should be
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState state;
        QString error;
        QVERIFY(!SaveSettings(state, DisplaySettings(), store, &error));
        QCOMPARE(error, u"Is a directory"_qs);
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
