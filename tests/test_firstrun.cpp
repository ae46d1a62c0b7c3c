// SPDX-License-Identifier: GPL-3.0-or-later
// A start without a book: the choices offered after the missing-book message, the demo book's
// copy, and the book path kept for the next start.

#include "TestSupport.h"
#include "core/FirstRun.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/DataControl.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace orv;
using namespace orv::test;

namespace {

const QString kOpen = u"Open a book file..."_qs;
const QString kDemo = u"Use the demo book"_qs;
const QString kQuit = u"Quit"_qs;

// The demo book as the package installs it, in the first shared data folder.
QString installDemo(const TempHome &home)
{
    const QString demo = home.path(u"shared1/orvane/demo/orv.mdb"_qs);
    QDir().mkpath(QFileInfo(demo).absolutePath());
    writeBook(demo, simpleSections(6, 2));
    QFile::setPermissions(demo, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return demo;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The settings file of a reader who opened the book at path at an earlier start.
void keepBookPath(const TempHome &home, const QString &path)
{
    writeFile(home.configFile(), QString(u"[Settings]\nBookPath=" + path + u'\n').toUtf8());
}

// A start as the program makes it with no book named: the settings read, then the book looked
// for and opened (load), then the window on it (open).
struct Start {
    explicit Start(TempHome &home) : h(QString(), home) { LoadSettings(h.ctx->state, h.ctx->prefs, *h.store); }
    bool load() { return h.openBook(); }
    bool open() { return load() && h.showWindow(); }
    std::vector<ShownMessage> choiceBoxes() const
    {
        std::vector<ShownMessage> boxes;
        for (const ShownMessage &m : h.messages.shown) {
            if (!m.choices.isEmpty()) {
                boxes.push_back(m);
            }
        }
        return boxes;
    }
    MainHarness h;
};

} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After the missing-book message, the box with the ways on; the demo only when installed.
    void theChoicesOffered_data()
    {
        QTest::addColumn<bool>("demoInstalled");
        QTest::addColumn<QStringList>("buttons");
        QTest::addRow("demo installed") << true << QStringList{kOpen, kDemo, kQuit};
        QTest::addRow("no demo") << false << QStringList{kOpen, kQuit};
    }

    void theChoicesOffered()
    {
        QFETCH(bool, demoInstalled);
        QFETCH(QStringList, buttons);
        TempHome home;
        if (demoInstalled) {
            installDemo(home);
        }
        Start start(home);
        start.h.messages.choiceAnswers = {kQuit};
        QVERIFY(!start.load());
        QVERIFY(!topLevel<FrmMain>(u"frmMain"_qs));
        const auto &shown = start.h.messages.shown;
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].icon, MsgIcon::Critical);
        QVERIFY(shown[0].text.startsWith(
            u"Unable to find: orv.mdb\r\n\r\nPlease make sure it is in the same directory as this program."_qs));
        QCOMPARE(shown[1].title, u"Orvane"_qs);
        QCOMPARE(shown[1].choices, buttons);
        QCOMPARE(start.h.dialogs.calls, 0);
    }

    // The box closed without a choice is Quit.
    void closingTheBoxQuits()
    {
        TempHome home;
        installDemo(home);
        Start start(home);
        QVERIFY(!start.load());
        QCOMPARE(start.choiceBoxes().size(), size_t(1));
        QVERIFY(!QFile::exists(DemoCopyPath()));
    }

    void openABookFile()
    {
        TempHome home;
        const QString mine = home.path(u"books/my book.mdb"_qs);
        QDir().mkpath(home.path(u"books"_qs));
        writeBook(mine, simpleSections(4));
        {
            Start start(home);
            // Cancel in the dialog brings the box back.
            start.h.messages.choiceAnswers = {kOpen, kOpen};
            start.h.dialogs.openAnswers = {std::nullopt, mine};
            QVERIFY(start.open());
            QCOMPARE(start.choiceBoxes().size(), size_t(2));
            QCOMPARE(start.h.dialogs.openRequests.size(), size_t(2));
            QCOMPARE(start.h.dialogs.openRequests[0].filter, u"Book (*.mdb)"_qs);
            QCOMPARE(start.h.dialogs.openRequests[0].folder, QDir::homePath());
            QCOMPARE(start.h.form->book().path(), mine);
            QCOMPARE(start.h.form->cursor().field(u"body").toString(), u"Section 1 body."_qs);
            start.h.form->close();
        }
        // Copied nowhere: the path is kept, and the next start opens it at once, before the
        // usual places (a book there now too).
        QVERIFY(QDir(home.path(u"data"_qs)).isEmpty());
        QVERIFY(QString::fromUtf8(fileBytes(home.configFile())).contains(u"BookPath=" + mine));
        writeBook(home.path(u"cwd/orv.mdb"_qs), simpleSections(2));
        Start next(home);
        QVERIFY(next.open());
        QVERIFY(next.h.messages.shown.empty());
        QCOMPARE(next.h.form->book().path(), mine);
    }

    // A kept book that no longer opens is named with the reason, never passed over: then the
    // choice, offering the book of the usual places by its path where there is one (never the
    // kept one itself), else the demo.
    void aKeptBookThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QString>("kept");    // relative to the home
        QTest::addColumn<QString>("content"); // "gone", "letter" or "no sections"
        QTest::addColumn<QString>("usual");   // a good book there, relative to the home; empty: none
        QTest::addColumn<bool>("demoInstalled");
        QTest::addColumn<QString>("reason"); // after the path; %1 the home
        QTest::addRow("gone with its folder, a book in the usual places")
            << u"usb/orv.mdb"_qs << u"gone"_qs << u"data/orv/orv.mdb"_qs << true
            << u"Unable to find: %1/usb/orv.mdb\r\n\r\nThe folder %1/usb does not exist."_qs;
        QTest::addRow("gone from its folder, the demo installed")
            << u"books/orv.mdb"_qs << u"gone"_qs << QString() << true
            << u"Unable to find: %1/books/orv.mdb\r\n\r\nThere is no file of that name."_qs;
        QTest::addRow("overwritten by a letter, a book in the current folder")
            << u"books/orv.mdb"_qs << u"letter"_qs << u"cwd/orv.mdb"_qs << false
            << u"The file %1/books/orv.mdb is not a book database that this program can read.\r\n\r\n"_qs;
        QTest::addRow("emptied, nothing else")
            << u"books/orv.mdb"_qs << u"no sections"_qs << QString() << false
            << u"The file %1/books/orv.mdb is not a book database that this program can read.\r\n\r\n"
               u"Its table tblMain holds no sections."_qs;
        QTest::addRow("the usual place's own book, overwritten")
            << u"data/orv/orv.mdb"_qs << u"letter"_qs << QString() << false
            << u"The file %1/data/orv/orv.mdb is not a book database that this program can read.\r\n\r\n"_qs;
    }

    void aKeptBookThatCannotBeOpenedIsNamed()
    {
        QFETCH(QString, kept);
        QFETCH(QString, content);
        QFETCH(QString, usual);
        QFETCH(bool, demoInstalled);
        QFETCH(QString, reason);
        TempHome home;
        const QString keptPath = home.path(kept);
        QDir().mkpath(home.path(u"books"_qs));
        if (content == u"letter") {
            writeFile(keptPath, "Dear reader, this is a letter.\n");
        } else if (content == u"no sections") {
            sql::Database db(keptPath, sql::Database::Mode::Create);
            db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
        }
        if (!usual.isEmpty()) {
            QDir().mkpath(QFileInfo(home.path(usual)).absolutePath());
            writeBook(home.path(usual), simpleSections(3));
        }
        if (demoInstalled) {
            installDemo(home);
        }
        keepBookPath(home, keptPath);
        Start start(home);
        start.h.messages.choiceAnswers = {kQuit};
        QVERIFY(!start.load());
        const auto &shown = start.h.messages.shown;
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[0].title, u"Orvane"_qs);
        const QString told = u"The book you chose at an earlier start cannot be opened.\r\n\r\n" + reason.arg(home.path());
        QVERIFY2(shown[0].text.startsWith(told), qPrintable(shown[0].text));
        QStringList buttons{kOpen};
        if (!usual.isEmpty()) {
            buttons << u"Use " + home.path(usual);
        } else if (demoInstalled) {
            buttons << kDemo;
        }
        buttons << kQuit;
        QCOMPARE(shown[1].choices, buttons);
        QVERIFY(!topLevel<FrmMain>(u"frmMain"_qs));
    }

    // The book of the usual places chosen instead is the book from then on.
    void theUsualBookChosenInstead()
    {
        TempHome home;
        const QString usual = home.path(u"data/orv/orv.mdb"_qs);
        QDir().mkpath(home.path(u"data/orv"_qs));
        writeBook(usual, simpleSections(3));
        keepBookPath(home, home.path(u"usb/orv.mdb"_qs));
        {
            Start start(home);
            start.h.messages.choiceAnswers = {u"Use " + usual};
            QVERIFY(start.open());
            QCOMPARE(start.h.messages.shown.size(), size_t(2));
            QCOMPARE(start.h.form->book().path(), usual);
            QCOMPARE(ui(*start.h.form).txtMain->toPlainText().left(15), u"Section 1 body."_qs);
            start.h.form->close();
        }
        QVERIFY(!QString::fromUtf8(fileBytes(home.configFile())).contains(u"usb"_qs));
        Start next(home);
        QVERIFY(next.open());
        QVERIFY(next.h.messages.shown.empty());
        QCOMPARE(next.h.form->book().path(), usual);
    }

    // A file chosen in the open dialog that is not a book is named with its reason, and the
    // choice comes back, at a first start as after a kept book that is gone.
    void aChosenFileThatIsNotABookAsksAgain_data()
    {
        QTest::addColumn<bool>("keptGone");
        QTest::addRow("first start") << false;
        QTest::addRow("the kept book gone") << true;
    }

    void aChosenFileThatIsNotABookAsksAgain()
    {
        QFETCH(bool, keptGone);
        TempHome home;
        const QString letter = home.path(u"books/letter.mdb"_qs);
        const QString mine = home.path(u"books/mine.mdb"_qs);
        QDir().mkpath(home.path(u"books"_qs));
        writeFile(letter, "Dear reader, this is a letter.\n");
        writeBook(mine, simpleSections(4));
        if (keptGone) {
            keepBookPath(home, home.path(u"usb/orv.mdb"_qs));
        }
        {
            Start start(home);
            start.h.messages.choiceAnswers = {kOpen, kOpen};
            start.h.dialogs.openAnswers = {letter, mine};
            QVERIFY(start.open());
            const auto &shown = start.h.messages.shown;
            QCOMPARE(shown.size(), size_t(4)); // why there is no book, the choice, the letter, the choice
            QCOMPARE(shown[2].icon, MsgIcon::Exclamation);
            QVERIFY2(shown[2].text.startsWith(u"The file " + letter +
                                              u" is not a book database that this program can read.\r\n\r\n"),
                     qPrintable(shown[2].text));
            QCOMPARE(shown[3].choices, shown[1].choices);
            QCOMPARE(start.h.form->book().path(), mine);
            QCOMPARE(fileBytes(letter), QByteArray("Dear reader, this is a letter.\n"));
            start.h.form->close();
        }
        QVERIFY(QString::fromUtf8(fileBytes(home.configFile())).contains(u"BookPath=" + mine));
    }

    // The demo is copied where notes can be kept and opened there; the installed one is only read.
    void useTheDemoBook()
    {
        TempHome home;
        const QString demo = installDemo(home);
        const QByteArray installed = fileBytes(demo);
        {
            Start start(home);
            start.h.messages.choiceAnswers = {kDemo};
            QVERIFY(start.open());
            const QString copy = home.path(u"data/orv/orv.mdb"_qs);
            QCOMPARE(DemoCopyPath(), copy);
            QCOMPARE(start.h.form->book().path(), copy);
            QVERIFY(!start.h.form->cursor().isReadOnly());
            QVERIFY(start.h.messages.shown.size() == 2); // the missing book, the choice
            const MainWidgets w = ui(*start.h.form);
            w.txtNote->selectAll();
            QTest::keyClicks(w.txtNote, u"kept in the copy"_qs);
            w.datMain->nextButton()->click();
            QCOMPARE(noteInFile(copy, 1).toString(), u"kept in the copy"_qs);
            start.h.form->close();
        }
        QCOMPARE(fileBytes(demo), installed);
        // The copy is an ordinary book of the first place: the next start opens it, no question.
        Start next(home);
        QVERIFY(next.open());
        QVERIFY(next.h.messages.shown.empty());
        QCOMPARE(next.h.form->book().path(), home.path(u"data/orv/orv.mdb"_qs));
        QVERIFY(!QString::fromUtf8(fileBytes(home.configFile())).contains(u"BookPath"_qs));
    }

    // A file that appeared at the copy's place while the box was up is the reader's: it stays.
    void theDemoNeverGoesOverAFile()
    {
        TempHome home;
        installDemo(home);
        const QString place = home.path(u"data/orv/orv.mdb"_qs);
        Start start(home);
        start.h.messages.onShow = [&](const ShownMessage &m) {
            if (!m.choices.isEmpty() && !QFile::exists(place)) {
                QDir().mkpath(QFileInfo(place).absolutePath());
                QFile file(place);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("the reader's own");
            }
        };
        start.h.messages.choiceAnswers = {kDemo, kQuit};
        QVERIFY(!start.load());
        QCOMPARE(fileBytes(place), QByteArray("the reader's own"));
        const auto &shown = start.h.messages.shown;
        QCOMPARE(shown.size(), size_t(4)); // missing, choice, refusal, choice again
        QCOMPARE(shown[2].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[2].text, u"There is already a file at " + place + u"; it was left as it is.");
        QCOMPARE(QDir(home.path(u"data/orv"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList{u"orv.mdb"_qs});
    }

    void copyToNewFile()
    {
        TempHome home;
        const QString source = home.path(u"source.mdb"_qs);
        writeBook(source, simpleSections(2));
        QString error;
        // Into folders that are not there yet.
        QVERIFY2(CopyToNewFile(source, home.path(u"a/b/new.mdb"_qs), &error), qPrintable(error));
        QCOMPARE(fileBytes(home.path(u"a/b/new.mdb"_qs)), fileBytes(source));
        QVERIFY(QFileInfo(home.path(u"a/b/new.mdb"_qs)).isWritable());
        // Never over a file, nor through a link to one.
        QVERIFY(!CopyToNewFile(source, home.path(u"a/b/new.mdb"_qs), &error));
        QVERIFY(QFile::link(home.path(u"elsewhere"_qs), home.path(u"a/b/link.mdb"_qs)));
        QVERIFY(!CopyToNewFile(source, home.path(u"a/b/link.mdb"_qs), &error));
        QVERIFY(!QFile::exists(home.path(u"elsewhere"_qs)));
        // A source that cannot be read leaves nothing behind.
        QVERIFY(!CopyToNewFile(home.path(u"missing.mdb"_qs), home.path(u"a/b/other.mdb"_qs), &error));
        QVERIFY(error.contains(u"cannot be read"_qs));
        QCOMPARE(QDir(home.path(u"a/b"_qs)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{u"link.mdb"_qs, u"new.mdb"_qs}));
    }
};

QTEST_MAIN(TestFirstRun)
#include "test_firstrun.moc"
