// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the book database, and files that are not a book.

#include "TestSupport.h"
#include "XServer.h"
#include "app/Program.h"
#include "core/DamageCheck.h"
#include "core/FrmMain.h"
#include "core/Startup.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;

namespace {

// Makes the folders above the path first, because the places searched lie several levels below the
// temporary home, such as shared2/vesperin/orv. The book itself is a small one of three sections,
// enough for a start to succeed.
void touchBook(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBook(path, simpleSections(3));
}

// What one child run left behind. The defaults describe a run that never ended, so a caller checks
// ended before it reads code: -1 there is no exit code of the child.
struct StartRun {
    bool ended = false;
    int code = -1;
    QStringList messages;
    QString errors;
};

// The program (or its start-up in a child) started in this test's folders; one that does not end
// within the time is killed and counts as hung.
StartRun runChild(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.start(program, arguments);
    StartRun run;
    // The result is false for a child that could not be started as well as for one that ran out of
    // the 20 seconds, so both come back with ended unset.
    run.ended = child.waitForFinished(20000);
    if (!run.ended) {
        child.kill();
        // Waits again after the kill so that the child is gone before its QProcess is destroyed.
        child.waitForFinished();
        return run;
    }
    // The process's own exit code is only the starting value; a "code " line in the output
    // replaces it below. A program that prints no such line keeps this one.
    run.code = child.exitCode();
    run.errors = QString::fromLocal8Bit(child.readAllStandardError());
    // The child reports one item to a line. Texts are percent-encoded, so a box with line breaks
    // still fits on its line: "message a%0D%0Ab" loses its first 8 characters and decodes to a, CR
    // LF, b. Lines with neither prefix are ignored.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("message ")) {
            run.messages << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(8)));
        } else if (line.startsWith("code ")) {
            run.code = line.mid(5).toInt();
        }
    }
    return run;
}

} // namespace

// Tests of start-up, from the search for a book to the check for damage after the first page. They
// work at three levels: direct calls such as LoadDataBase and RunProgram with scripted boxes, a
// MainHarness that holds the form, and child processes where a hang or the real command line
// matters. A slot whose name ends in _data supplies the rows for the slot of the same name without
// it. Each test makes its own TempHome first, so no files carry over from one to the next.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The tests that lock a book rely on a short wait for the
    // lock: bookLockedByAnotherProgram gives the whole failed opening 1500 ms. The setting reaches
    // this process only, not the children.
    void initTestCase() { sql::Database::setBusyTimeout(300); }

    // Start-up's boxes come out from under the splash, which stays on top of every window.
    void splashIsHiddenBeforeAnyStartUpBox_data()
    {
        QTest::addColumn<QString>("book"); // relative to the home; empty: none named
        QTest::addColumn<bool>("unreadableSettings");
        QTest::addColumn<int>("boxes");
        QTest::addRow("the book named is missing") << u"missing.mdb"_qs << false << 1;
        QTest::addRow("no book anywhere") << QString() << false << 2; // not found, then the way on
        // The same missing book as in the first row; the settings add one box of their own, so 1 +
        // 1 = 2.
        QTest::addRow("settings that cannot be read") << u"missing.mdb"_qs << true << 2;
    }

    // Looks for a visible splash at the moment each box is shown, since by the time RunProgram
    // returns nothing of that order can be seen any more.
    void splashIsHiddenBeforeAnyStartUpBox()
    {
        QFETCH(QString, book);
        QFETCH(bool, unreadableSettings);
        QFETCH(int, boxes);
        TempHome home;
        // Optional, because only one row needs it and it must begin after the files are prepared.
        // Declared after home, it is also destroyed before home if a check returns early.
        std::optional<AsOrdinaryUser> user;
        if (unreadableSettings) {
            QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
            QFile settings(home.configFile());
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Settings]\nFontName=Courier\n");
            settings.close();
            // In Qt's flags each hex digit is one class: owner 7, user 7, group 5, others 5, which
            // is Unix mode 0755. Another user can then pass through every folder down to the
            // settings, and only the file itself refuses to be read.
            for (const QString &folder : {home.path(), home.path(u"config"_qs), home.path(u"config/orv"_qs)}) {
                QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
            }
            // Leaves the write bit alone, so the file exists but nobody except root can read it.
            // This has to follow the writing above and precede the change of user.
            QVERIFY(QFile::setPermissions(home.configFile(), QFileDevice::WriteOwner | QFileDevice::WriteUser));
            user.emplace();
        }
        ScriptedMessages messages;
        ScriptedDialogs dialogs;
        int underSplash = 0;
        // The hook adds one for each visible splash it finds, so a single box shown too early is
        // enough to make the sum non-zero.
        messages.onShow = [&underSplash](const ShownMessage &) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                underSplash += w->objectName() == u"frmSplash" && w->isVisible() ? 1 : 0;
            }
        };
        // A row without a book passes an empty name on as it is, instead of joining it to the
        // home's path, so that the search for a book takes place.
        const int code = RunProgram(book.isEmpty() ? QString() : home.path(book), messages, dialogs);
        user.reset();
        QCOMPARE(code, 1);
        // This count gives the next check its meaning: if no box were shown, the hook would never
        // run and underSplash would be 0 without proving anything.
        QCOMPARE(int(messages.shown.size()), boxes);
        QCOMPARE(underSplash, 0);
    }

    // What ends the start is said before the main window is on screen, as for a missing book.
    void fatalBoxesComeBeforeTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::addRow("a letter") << u"letter"_qs << u"is not a book database"_qs;
        QTest::addRow("no sections") << u"norows"_qs << u"holds no sections"_qs;
        QTest::addRow("locked by another program") << u"locked"_qs << u"is in use by another program"_qs;
    }

    // Each kind spoils the book in a different way, and all must end alike: exit code 1, one
    // critical box and no visible main window while it is up.
    void fatalBoxesComeBeforeTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        // Keeps the second connection, and with it the lock, alive until the test returns. Inside
        // the branch below it would be closed before RunProgram tried the book.
        std::optional<sql::Database> other;
        if (kind == u"letter") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("This is a letter, not a book.\n");
        } else if (kind == u"norows") {
            sql::Database db(path, sql::Database::Mode::Create);
            // All the fields are there and only the rows are absent, so the complaint must be
            // about sections and not about the table's form. The connection closes at the end of
            // this branch, before the book is opened again.
            db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
        } else {
            touchBook(path);
            other.emplace(path, sql::Database::Mode::ReadWrite);
            // In SQLite an exclusive transaction keeps other connections from reading until it
            // ends, so one in the same process can stand in for another program.
            other->exec("BEGIN EXCLUSIVE");
        }
        ScriptedMessages messages;
        ScriptedDialogs dialogs;
        int overWindow = 0;
        messages.onShow = [&overWindow](const ShownMessage &) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                overWindow += w->objectName() == u"frmMain" && w->isVisible() ? 1 : 0;
            }
        };
        QCOMPARE(RunProgram(path, messages, dialogs), 1);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Critical);
        QVERIFY2(messages.shown[0].text.contains(said), qPrintable(messages.shown[0].text));
        QCOMPARE(overWindow, 0);
    }

    void candidateOrder_data()
    {
        QTest::addColumn<QStringList>("present"); // relative to the temporary home
        QTest::addColumn<QString>("commandLine");
        // A bare orv.mdb here means that the book was found through the current folder and that
        // its name stays relative.
        QTest::addColumn<QString>("chosen"); // relative to the home, or as the cursor gets it

        QTest::addRow("data home beats the current folder")
            << QStringList{u"data/orv/orv.mdb"_qs, u"cwd/orv.mdb"_qs} << QString() << u"data/orv/orv.mdb"_qs;
        // The later folder is created first, so the result cannot come from the order in which the
        // files were made.
        QTest::addRow("shared data folders in their order")
            << QStringList{u"shared2/orv/orv.mdb"_qs, u"shared1/orv/orv.mdb"_qs} << QString()
            << u"shared1/orv/orv.mdb"_qs;
        QTest::addRow("current folder only: the relative name")
            << QStringList{u"cwd/orv.mdb"_qs} << QString() << u"orv.mdb"_qs;
        QTest::addRow("the last place of all")
            << QStringList{u"shared2/vesperin/orv/orv.mdb"_qs} << QString() << u"shared2/vesperin/orv/orv.mdb"_qs;
        // The tolvik copy is in the data home and the qnest copy only in the second shared folder.
        // The qnest copy still wins, so here the name decides and not the base folder.
        QTest::addRow("qnest before tolvik")
            << QStringList{u"data/tolvik/orv/orv.mdb"_qs, u"shared2/qnest/orv/orv.mdb"_qs} << QString()
            << u"shared2/qnest/orv/orv.mdb"_qs;
        QTest::addRow("the command line first")
            << QStringList{u"data/orv/orv.mdb"_qs, u"mine.mdb"_qs} << u"mine.mdb"_qs << u"mine.mdb"_qs;
    }

    // Creates the books of the row, asks for one, and expects exactly the path of the first place
    // in the order, without any box.
    void candidateOrder()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, commandLine);
        QFETCH(QString, chosen);
        TempHome home;
        for (const QString &p : present) {
            touchBook(home.path(p));
        }
        ScriptedMessages messages;
        const QString given = commandLine.isEmpty() ? QString() : home.path(commandLine);
        const std::optional<QString> found = LoadDataBase(given, messages);
        // A failed QVERIFY leaves the test, so the result is dereferenced below only when there is
        // one.
        QVERIFY(found);
        // Only the current folder's book is compared as a bare name; the others get the home's
        // path in front, as in home.path("data/orv/orv.mdb").
        const QString expected = chosen == u"orv.mdb" ? chosen : home.path(chosen);
        QCOMPARE(*found, expected);
        QVERIFY(messages.shown.empty());
    }

    void notFound()
    {
        TempHome home;
        ScriptedMessages messages;
        QVERIFY(!LoadDataBase(QString(), messages));
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Critical);
        QCOMPARE(messages.shown[0].title, u"Orvane"_qs);
        // The words as they always were, then each place searched on a line of its own.
        const QStringList places = BookCandidates(QString());
        // The expected text is built from the same list of candidates that the search uses, so the
        // two stay in step when a place is added.
        QStringList lines{u"Unable to find: orv.mdb"_qs, QString(),
                          u"Please make sure it is in the same directory as this program."_qs, QString(),
                          u"Places searched:"_qs};
        for (const QString &place : places) {
            const QString full = QFileInfo(place).absoluteFilePath();
            // Places are compared by full path and listed once. The relative orv.mdb becomes the
            // cwd path under the home, and a second candidate that resolves to that path adds no
            // line.
            if (!lines.contains(full)) {
                lines << full;
            }
        }
        QCOMPARE(messages.shown[0].text, lines.join(u"\r\n"_qs));
        // These three are spelled out because the text above is derived from the candidates: if
        // that list lost a place, the comparison alone would still pass.
        QVERIFY(lines.contains(home.path(u"data/orv/orv.mdb"_qs)));
        QVERIFY(lines.contains(home.path(u"cwd/orv.mdb"_qs)));
        QVERIFY(lines.contains(home.path(u"shared2/vesperin/orv/orv.mdb"_qs)));

        // The start ends before the main window is made.
        MainHarness h(home.path(u"missing.mdb"_qs), home);
        QVERIFY(!h.openBook());
        QVERIFY(!topLevel<FrmMain>(u"frmMain"_qs));
        QVERIFY(h.messages.shown[0].text.startsWith(u"Unable to find: "_qs));
    }

    void fileExists()
    {
        TempHome home;
        touchBook(home.path(u"book.mdb"_qs));
        QVERIFY(FileExists(home.path(u"book.mdb"_qs)));
        QVERIFY(!FileExists(home.path(u"nothing.mdb"_qs)));
        QVERIFY(!FileExists(home.path(u"no/such/folder/orv.mdb"_qs)));
        QVERIFY(!FileExists(home.path(u"cwd"_qs))); // a folder is not a book
        QVERIFY(!FileExists(QString()));
        // Root is not held back by permissions, so for root the file would still be readable and
        // the check would show nothing.
        if (::geteuid() != 0) {
            // A file that may not be read is still there.
            QFile::setPermissions(home.path(u"book.mdb"_qs), QFileDevice::Permissions());
            QVERIFY(FileExists(home.path(u"book.mdb"_qs)));
        }
    }

    void badDatabaseFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("jet file") << "jet";
        QTest::addRow("text file") << "text";
        QTest::addRow("empty file") << "empty";
        QTest::addRow("truncated book") << "truncated";
        QTest::addRow("no tblMain") << "notable";
        QTest::addRow("no roman field") << "nofield";
        QTest::addRow("no sections") << "norows";
    }

    // Writes one bad file for the row and opens it through the harness. Except for the jet file,
    // which is asked about first, each gets a single critical box that names the path.
    void badDatabaseFiles()
    {
        QFETCH(QString, kind);
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        QFile file(path);
        if (kind == u"jet") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given because the bytes include zeros, and without it the array would
            // end at the first one. It counts 4 bytes, the 15 letters and spaces of the text, and
            // 1 closing zero: 20.
            QByteArray header("\x00\x01\x00\x00Standard Jet DB\x00", 20);
            file.write(header + QByteArray(4096, '\x5a'));
        } else if (kind == u"text") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("This is a letter, not a book.\n");
        } else if (kind == u"empty") {
            // Opening for writing creates the file, and nothing is written, so it has 0 bytes.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == u"truncated") {
            QFile::copy(demoBook(home.path(u"data"_qs)), path);
            // ReadWrite keeps the copied contents, whereas WriteOnly alone would empty the file
            // before it could be cut. The first third stays, so the file still begins like a book
            // but lacks most of its pages.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 3));
        } else {
            sql::Database db(path, sql::Database::Mode::Create);
            if (kind == u"notable") {
                db.exec("CREATE TABLE other (x)");
            } else if (kind == u"norows") {
                db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
            } else {
                db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT)");
                // The row is there so that the absent roman field is the only thing wrong; an
                // empty table would also match the case of no sections.
                db.exec("INSERT INTO tblMain VALUES (1, 1, 'text', NULL)");
            }
        }
        // Puts the written bytes on disk before the harness reads them. For the kinds made through
        // the database the file was never opened, and this does nothing.
        file.close();

        MainHarness h(path, home);
        if (kind == u"jet") {
            // A file in the Access format is converted, once the reader agrees; this header names
            // no version this program reads.
            h.messages.answers = {MsgAnswer::Yes};
            QVERIFY(!h.openBook());
            // The scripted Yes answers the first box, and the refusal is the second. The checks
            // after this branch expect exactly one box, so the jet case returns before them.
            QCOMPARE(h.messages.shown.size(), size_t(2));
            QCOMPARE(h.messages.shown[1].icon, MsgIcon::Critical);
            QVERIFY2(h.messages.shown[1].text.contains(u"is not a book database"_qs) &&
                         h.messages.shown[1].text.contains(u"a later version of Access"_qs),
                     qPrintable(h.messages.shown[1].text));
            return;
        }
        QVERIFY(!h.openBook());
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
        QCOMPARE(h.messages.shown[0].icon, MsgIcon::Critical);
        QVERIFY2(h.messages.shown[0].text.contains(path), qPrintable(h.messages.shown[0].text));
        QVERIFY(h.messages.shown[0].text.contains(u"is not a book database"_qs));
    }

    // A damaged page in the middle of the book does not hold back the first page: the check runs
    // once the page has been painted, says what is wrong, and leaves the notes saved in the book.
    void damageIsReportedAfterTheFirstPage()
    {
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        QVERIFY(QFile::copy(demoBook(home.path(u"data"_qs)), path));
        {
            sql::Database db(path, sql::Database::Mode::ReadWrite);
            // The note goes to the section with the lowest rowid, the one whose note the form
            // shows after the start. The connection closes with this block, so SQLite is finished
            // with the file before its bytes are overwritten.
            db.exec("UPDATE tblMain SET note = 'saved before' WHERE rowid = (SELECT rowid FROM tblMain ORDER BY rowid LIMIT 1)");
        }
        {
            // The header and the table's description are sound; one page of sections is not.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 page = 4096;
            // More than 100 pages puts the middle well away from the pages at the front that the
            // start depends on.
            QVERIFY(file.size() > 100 * page);
            // The division drops the remainder, so the offset is always the start of a page:
            // 1000000 bytes give 244 pages, half is 122, and 122 * 4096 is 499712. The start of a
            // page is where SQLite keeps its own bookkeeping, so the damage is to the structure
            // and not just to a letter of the text.
            QVERIFY(file.seek(file.size() / page / 2 * page));
            file.write(QByteArray(64, '\xff'));
        }
        MainHarness h(path, home);
        QVERIFY(h.start());
        QVERIFY(h.messages.shown.empty());
        QVERIFY(h.form->damageCheck());
        // This has to be asked before anything below runs the event loop, or the check might
        // already have finished.
        QVERIFY(!h.form->damageCheck()->isDone()); // nothing before the page is on screen
        auto *page = h.form->findChild<QPlainTextEdit *>(u"txtMain"_qs);
        QVERIFY(!page->toPlainText().isEmpty());
        // The waiting macro runs the event loop between tries, which lets the window paint and the
        // check go ahead.
        QTRY_VERIFY_WITH_TIMEOUT(h.form->damageCheck()->isDone(), 20000);
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
        QCOMPARE(h.messages.shown[0].icon, MsgIcon::Exclamation);
        QVERIFY2(h.messages.shown[0].text.contains(u"is damaged"_qs), qPrintable(h.messages.shown[0].text));
        QVERIFY(h.messages.shown[0].text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(h.form->findChild<QPlainTextEdit *>(u"txtNote"_qs)->toPlainText(), u"saved before"_qs);
        // The form is closed before the book is read again, so whatever closing does to the file
        // is covered by the last check.
        h.form->close();
        sql::Database db(path, sql::Database::Mode::ReadOnly);
        sql::Statement note(db, "SELECT note FROM tblMain WHERE rowid = (SELECT rowid FROM tblMain ORDER BY rowid LIMIT 1)");
        QVERIFY(note.step());
        QCOMPARE(note.string(0), u"saved before"_qs);
    }

    // A sound book is checked too, and says nothing.
    void soundBookIsCheckedQuietly()
    {
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        QVERIFY(QFile::copy(demoBook(home.path(u"data"_qs)), path));
        MainHarness h(path, home);
        QVERIFY(h.start());
        // The spy is attached before the event loop runs, so it is in place when the check
        // reports.
        QSignalSpy done(h.form->damageCheck(), &DamageCheck::finished);
        // wait() sees only a signal that arrives while it is waiting. If the check had finished
        // earlier it would time out, and isDone() then settles the matter.
        QVERIFY(done.wait(20000) || h.form->damageCheck()->isDone());
        QVERIFY(h.form->damageCheck()->isDone());
        QVERIFY(h.messages.shown.empty());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");    // expected in standard output
        QTest::addColumn<QString>("errors"); // expected in standard error; empty: nothing there
        // Too many books end with code 2 and the usage text, while an unknown option ends with
        // code 1 and no usage text expected.
        QTest::addRow("two books") << QStringList{u"first.mdb"_qs, u"second.mdb"_qs} << 2 << u"Usage:"_qs
                                   << u"one book at most, but 2 were given: first.mdb second.mdb"_qs;
        QTest::addRow("three books") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << 2 << u"Usage:"_qs
                                     << u"but 3 were given: a b c"_qs;
        // The compiler joins the three adjacent literals into one, and the suffix on the last
        // applies to the whole string.
        QTest::addRow("Qt's -platform") << QStringList{u"-platform"_qs, u"offscreen"_qs, u"--version"_qs} << 0
                                        << u"orvane " ORVANE_VERSION ""_qs << QString();
        QTest::addRow("Qt's options in other forms")
            << QStringList{u"--platform=offscreen"_qs, u"-style"_qs, u"Fusion"_qs,   u"-reverse"_qs,
                           u"-qwindowtitle"_qs,        u"x"_qs,      u"--version"_qs}
            << 0 << u"orvane " ORVANE_VERSION ""_qs << QString();
        // Of the six arguments, offscreen and :0 belong to the options before them. Counted as
        // books they would make the message say 4 instead of 2.
        QTest::addRow("Qt options' values are not books")
            << QStringList{u"-platform"_qs, u"offscreen"_qs, u"-display"_qs, u":0"_qs, u"one.mdb"_qs, u"two.mdb"_qs}
            << 2 << u"Usage:"_qs << u"but 2 were given: one.mdb two.mdb"_qs;
        QTest::addRow("--help names the places, the folders and the keys")
            << QStringList{u"--help"_qs} << 0 << u"/orv/orv.mdb\n  "_qs << QString();
        QTest::addRow("--help, the cache folder") << QStringList{u"--help"_qs} << 0 << u"Cache (can be deleted): "_qs
                                                  << QString();
        QTest::addRow("--help, a key") << QStringList{u"--help"_qs} << 0 << u"F11                 full screen"_qs
                                       << QString();
        QTest::addRow("an unknown option")
            << QStringList{u"--colour"_qs, u"red"_qs} << 1 << QString() << u"Unknown option 'colour'"_qs;
    }

    // Runs the real program, because the exit code and the two output streams exist only for a
    // whole process.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, errors);
        QProcess program;
        program.start(QStringLiteral(ORV_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        // An exit code means something only after a normal end, so a crash is ruled out first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Every string contains the empty one, so a row without expected output is not checked
        // here. Standard error is stricter: an empty expectation there demands that nothing was
        // printed.
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        if (errors.isEmpty()) {
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        } else {
            QVERIFY2(stdErr.contains(errors), qPrintable(stdErr));
        }
    }

    // A pipe or a device at any path the program reads is never waited on: each place gets its
    // message at once, and a settings file that is no regular file (or is too large) is left as
    // it is at the exit.
    void pipesAndDevicesAreNotWaitedOn_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("message"); // the box's text, or the error line of --convert
        // The common end of four messages; each row puts its own beginning in front. %1 is filled
        // in later with the path the row is about, and a row without %1 is compared as it stands.
        const QString notABook = u" is not a book database that this program can read.\r\n\r\nIt is not a regular "
                                 u"file."_qs;
        const QString settings = u"The settings file %1 is not a regular file; the defaults are used and it is left "
                                 u"as it is."_qs;
        QTest::addRow("a pipe named orv.mdb in the current folder") << "cwd" << u"The file orv.mdb"_qs + notABook;
        QTest::addRow("a pipe on the command line") << "command line" << u"The file %1"_qs + notABook;
        QTest::addRow("a device on the command line") << "device" << u"The file /dev/zero"_qs + notABook;
        // A kept book is named as the one chosen at an earlier start, and the choice follows.
        QTest::addRow("a pipe as the kept book")
            << "BookPath" << u"The book you chose at an earlier start cannot be opened.\r\n\r\nThe file %1"_qs + notABook;
        QTest::addRow("a pipe as the settings file") << "orv.ini" << settings;
        QTest::addRow("the settings file a link to /dev/zero") << "orv.ini zero" << settings;
        QTest::addRow("a settings file of 2 MiB")
            << "orv.ini large"
            << u"The settings file %1 is larger than 1 MiB; the defaults are used and it is left as it is."_qs;
        QTest::addRow("--convert from a pipe") << "convert" << u"orvane: %1 is not a book in the Access (Jet) format."_qs;
    }

    // Every run is a child process, so that one stuck on a pipe can be killed after the time limit
    // instead of stopping the whole test program.
    void pipesAndDevicesAreNotWaitedOn()
    {
        QFETCH(QString, place);
        QFETCH(QString, message);
        TempHome home;
        const QString book = home.path(u"book.mdb"_qs);
        writeBook(book, simpleSections(3));
        const QString pipe = home.path(u"pipe.mdb"_qs);
        // Nothing ever opens this pipe for writing, so an ordinary open for reading would block
        // without end.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        // The default is a sound book, so in the settings rows only the settings file is out of
        // order. Rows about the book itself replace or clear this.
        QStringList arguments{book};
        QString named = pipe;
        if (place == u"cwd") {
            // The name is relative, so the pipe is made in the current folder, which the child
            // inherits. With no argument left the program has to search, and meets it there.
            QCOMPARE(::mkfifo("orv.mdb", 0600), 0);
            arguments.clear();
        } else if (place == u"command line") {
            arguments = QStringList{pipe};
        } else if (place == u"device") {
            arguments = QStringList{u"/dev/zero"_qs};
        } else if (place == u"BookPath") {
            QFile ini(home.configFile());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // The file object ends with this branch, which closes it and writes the line out
            // before the child starts.
            ini.write("[Settings]\nBookPath=" + QFile::encodeName(pipe) + '\n');
            arguments.clear();
        } else if (place == u"orv.ini") {
            QCOMPARE(::mkfifo(QFile::encodeName(home.configFile()).constData(), 0600), 0);
        } else if (place == u"orv.ini zero") {
            QVERIFY(QFile::link(u"/dev/zero"_qs, home.configFile()));
        } else if (place == u"orv.ini large") {
            QFile ini(home.configFile());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // 2 << 20 is 2097152 bytes of filler, so the file is over the limit of 1 MiB whatever
            // the short beginning adds.
            ini.write("[Settings]\nFontName=Arial\n" + QByteArray(2 << 20, ';'));
        }
        if (place.startsWith(u"orv.ini")) {
            named = home.configFile();
        }
        // Read for the large file only: the same call on the pipe would wait for a writer, and on
        // /dev/zero it would find no end.
        const QByteArray settingsBefore = place == u"orv.ini large" ? fileBytes(home.configFile()) : QByteArray();
        // Conversion is a command of the program itself and reports on standard error. The other
        // rows run the start-up helper, which prints the boxes as lines that runChild can collect.
        const StartRun run = place == u"convert"
                                 ? runChild(QStringLiteral(ORV_PROGRAM),
                                            {u"--convert"_qs, pipe, home.path(u"new.mdb"_qs)})
                                 : runChild(QStringLiteral(ORV_STARTUP_HELPER), arguments);
        QVERIFY2(run.ended, "the program hung");
        // arg() is used only where there is a place for it, since Qt warns about an argument that
        // has no marker.
        const QString expected = message.contains(u"%1") ? message.arg(named) : message;
        if (place == u"convert") {
            QCOMPARE(run.code, 1);
            QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
            // A refused conversion must not leave a target file behind.
            QVERIFY(!QFileInfo::exists(home.path(u"new.mdb"_qs)));
            return;
        }
        // The text need only be among the messages, because a kept book that fails is followed by
        // a further box with the choice.
        QVERIFY2(run.messages.contains(expected), qPrintable(run.messages.join(u" | ")));
        if (place.startsWith(u"orv.ini")) {
            QCOMPARE(run.messages.size(), 1);
            QCOMPARE(run.code, 0); // the book was read, with the defaults
            // lstat describes the link itself; stat would follow it to /dev/zero, and a link
            // replaced by something else could go unnoticed.
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(home.configFile()).constData(), &st), 0);
            if (place == u"orv.ini") {
                QVERIFY(S_ISFIFO(st.st_mode));
            } else if (place == u"orv.ini zero") {
                QVERIFY(S_ISLNK(st.st_mode));
            } else {
                QCOMPARE(fileBytes(home.configFile()), settingsBefore);
            }
        } else {
            QCOMPARE(run.code, 1);
        }
    }

    // The title the window system gets is the caption alone: nothing appended to it. Qt keeps
    // the caption as given in QWindow::title() and adds to it only on its way to the X server, so
    // the real program runs on a private X server and the title is read back from there.
    void windowTitleIsTheCaption()
    {
        ProgramOnXServer x;
        // missing() gives a text when something the test needs is not there, and that text becomes
        // the reason for the skip.
        if (!x.missing().isEmpty()) {
            QSKIP(qPrintable(x.missing()));
        }
        QVERIFY(x.start(QStringLiteral(ORV_PROGRAM), simpleSections(3)));
        const QString caption = u"Orvane - Section: H1  pp.1-3"_qs;
        QString shown;
        // On failure shown holds what can be said about it, so the same variable serves as result
        // and as diagnosis.
        QVERIFY2(x.properties(caption, {u"_NET_WM_NAME"_qs}, shown), qPrintable(shown));
        QCOMPARE(shown, QString(u"_NET_WM_NAME(UTF8_STRING) = \"" + caption + u'"'));
    }

    void bookFileProblems_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no such file") << "missing"
                                      << "There is no file of that name.";
        QTest::addRow("no such folder") << "nofolder"
                                        << "does not exist.";
        QTest::addRow("a folder") << "folder"
                                  << "It is a folder, not a file.";
        QTest::addRow("may not be read") << "unreadable"
                                         << "You do not have permission to read it.";
    }

    // A book named on the command line that cannot be opened gets the reason why.
    void bookFileProblems()
    {
        // Each kind makes the path fail for one reason only, and the box must end with exactly
        // that reason.
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempHome home;
        QString path = home.path(u"mine.mdb"_qs);
        if (kind == u"nofolder") {
            // Nothing creates the folder gone, so the path fails one level above the file.
            path = home.path(u"gone/mine.mdb"_qs);
        } else if (kind == u"folder") {
            // Makes a folder that bears the book's name.
            QDir().mkpath(path);
        } else if (kind == u"unreadable") {
            touchBook(path);
            // The folder is opened to other users, so the refusal comes from the book and not from
            // the way to it. The book itself then loses every permission.
            QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7755));
            QFile::setPermissions(path, QFileDevice::Permissions());
        }
        MainHarness h(path, home);
        {
            std::optional<AsOrdinaryUser> user; // root reads any file
            if (kind == u"unreadable") {
                user.emplace();
            }
            // Only the opening runs as the ordinary user; the block ends that before the results
            // are examined.
            QVERIFY(!h.openBook());
        }
        QCOMPARE(h.messages.shown.size(), size_t(1));
        const ShownMessage &m = h.messages.shown[0];
        QCOMPARE(m.title, u"Orvane"_qs);
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
        QVERIFY2(m.text.endsWith(reason), qPrintable(m.text));
        // The general text for a search that found nothing, and the one for a file of the wrong
        // kind, would both mislead here, so neither may appear.
        QVERIFY2(!m.text.contains(u"same directory"_qs), qPrintable(m.text));
        QVERIFY2(!m.text.contains(u"not a book database"_qs), qPrintable(m.text));
    }

    // Another program holds the book locked: after a brief wait it is named as in use.
    void bookLockedByAnotherProgram()
    {
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        touchBook(path);
        sql::Database other(path, sql::Database::Mode::ReadWrite);
        // The lock is held through the first opening and released by the ROLLBACK further down, so
        // one test covers both the refusal and the recovery.
        other.exec("BEGIN EXCLUSIVE");
        MainHarness h(path, home);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!h.openBook());
        // Together with the short wait set in initTestCase this bounds the delay: the book is
        // tried for a moment and then reported, not waited for.
        QVERIFY(clock.elapsed() < 1500);
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
        const QString text = h.messages.shown[0].text;
        QVERIFY2(text.contains(u"is in use by another program"_qs), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(!text.contains(u"not a book database"_qs), qPrintable(text));
        other.exec("ROLLBACK");
        // Drops the box from the first attempt; otherwise the last check would find it and fail
        // although the second start was quiet.
        h.messages.clear();
        // The same harness and path are used again, which shows that a refused opening leaves
        // nothing behind that stops the next one.
        QVERIFY(h.start());
        QVERIFY(h.messages.shown.empty());
    }
};

// Supplies main() with the application object that the widgets need. The class is declared in a
// source file, so the code moc generates for it is included directly after this.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
