// Ending from outside: SIGTERM, SIGHUP and SIGINT end the program as File, Exit does, with the
// pending note and the settings saved and exit code 0; the real program is started on a book
// and sent each signal.

#include "TestSupport.h"
#include "platform/EndRequests.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>

using namespace orv;
using namespace orv::test;

namespace {

// Whether the process holds the file open: the main cursor keeps the book open once it is up.
bool holdsOpen(qint64 pid, const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir fds(u"/proc/%1/fd"_qs.arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalEndsTheProgramAsExitDoes_data();
    void signalEndsTheProgramAsExitDoes();
    void signalSavesThePendingNote();
};

void TestEndSignals::signalEndsTheProgramAsExitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGHUP") << int(SIGHUP);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void TestEndSignals::signalEndsTheProgramAsExitDoes()
{
    QFETCH(int, signal);
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, simpleSections(3));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(ORVANE_PROGRAM), {book});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(program.processId(), book), 30000);
    QVERIFY(!QFile::exists(home.configFile()));

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QSettings ini(home.configFile(), QSettings::IniFormat);
    QCOMPARE(ini.value(u"Settings/NoteHeight"_qs).toString(), u"700"_qs);
    QCOMPARE(ini.value(u"Settings/ParagraphsPerPage"_qs).toString(), u"4"_qs);
}

void TestEndSignals::signalSavesThePendingNote()
{
    OpenedBook b(simpleSections(3));
    QVERIFY(b.started);
    EndRequests endRequests;
    connect(&endRequests, &EndRequests::requested, this, [] { closeTopLevelWindow(u"frmMain"_qs); });
    QTest::keyClicks(ui(*b.h.form).txtNote, u"Typed before the logout"_qs);
    QVERIFY(noteInFile(b.book, 1).isNull());

    QCOMPARE(::raise(SIGTERM), 0); // without the handler this would end the test here
    QTRY_VERIFY(!b.h.form->isVisible());
    QCOMPARE(noteInFile(b.book, 1).toString(), u"Typed before the logout"_qs);
    QVERIFY(QFile::exists(b.home.configFile()));
}

QTEST_MAIN(TestEndSignals)
#include "test_endsignals.moc"
