// A start without a book: the choices offered after the missing-book message, the demo book's
// copy, and the book path kept for the next start.

#include "TestSupport.h"
#include "core/FirstRun.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"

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

// A start as the program makes it: the settings read, then the window's Load with no book named.
struct Start {
    explicit Start(TempHome &home) : h(QString(), home) { LoadSettings(h.ctx->state, h.ctx->prefs, *h.store); }
    bool load() { return h.form->Load(QString()); }
    bool open()
    {
        if (!load()) {
            return false;
        }
        h.form->show();
        return QTest::qWaitForWindowExposed(h.form) && h.form->OpenBook();
    }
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
        QVERIFY(!start.h.form->isVisible());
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

    // A kept path that no longer opens falls back to the usual places, and stays kept.
    void aDeadKeptPathFallsBack()
    {
        TempHome home;
        const QString gone = home.path(u"removable/orv.mdb"_qs);
        QDir().mkpath(home.path(u"config/orv"_qs));
        QFile settings(home.configFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QString(u"[Settings]\nBookPath=" + gone + u'\n').toUtf8());
        settings.close();
        {
            Start start(home);
            start.h.messages.choiceAnswers = {kQuit};
            QVERIFY(!start.load());
            // The kept path is the first place named.
            const QStringList lines = start.h.messages.shown[0].text.split(u"\r\n"_qs);
            const qsizetype places = lines.indexOf(u"Places searched:"_qs);
            QVERIFY2(places > 0, qPrintable(start.h.messages.shown[0].text));
            QCOMPARE(lines.value(places + 1), gone);
            QCOMPARE(lines.value(places + 2), home.path(u"data/orv/orv.mdb"_qs));
        }
        QDir().mkpath(home.path(u"shared2/orv"_qs));
        writeBook(home.path(u"shared2/orv/orv.mdb"_qs), simpleSections(3));
        Start start(home);
        QVERIFY(start.open());
        QVERIFY(start.h.messages.shown.empty());
        QCOMPARE(start.h.form->book().path(), home.path(u"shared2/orv/orv.mdb"_qs));
        start.h.form->close();
        QVERIFY(QString::fromUtf8(fileBytes(home.configFile())).contains(u"BookPath=" + gone));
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
