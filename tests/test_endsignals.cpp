// SPDX-License-Identifier: GPL-3.0-or-later
// Ending from outside: SIGTERM, SIGHUP and SIGINT end the program as File, Exit does, with the
// pending note and the settings saved and exit code 0; the real program is started on a book
// and sent each signal.

#include "TestSupport.h"
#include "widgets/EndRequests.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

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

// The process's processor time so far and whether it sleeps, from /proc.
bool sample(qint64 pid, qulonglong *ticks, bool *sleeping)
{
    QFile stat(u"/proc/%1/stat"_qs.arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return false;
    }
    *sleeping = fields[0] == "S";
    *ticks = fields[11].toULongLong() + fields[12].toULongLong(); // utime, stime
    return true;
}

// Waits until the process sleeps and has used no processor time for half a second: start-up has
// put up a box and waits for the reader.
bool waitsForTheReader(qint64 pid)
{
    qulonglong last = ~0ull;
    int still = 0;
    for (int n = 0; n < 300 && still < 5; ++n) {
        QTest::qWait(100);
        qulonglong ticks = 0;
        bool sleeping = false;
        if (!sample(pid, &ticks, &sleeping)) {
            return false;
        }
        still = sleeping && ticks == last ? still + 1 : 0;
        last = ticks;
    }
    return still >= 5;
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalEndsTheProgramAsExitDoes_data();
    void signalEndsTheProgramAsExitDoes();
    void signalSavesThePendingNote();
    void signalDuringAStartUpBoxEndsAsExitDoes_data();
    void signalDuringAStartUpBoxEndsAsExitDoes();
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

void TestEndSignals::signalDuringAStartUpBoxEndsAsExitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("box");
    for (const QString &box : {u"missing book"_qs, u"read-only notice"_qs, u"pipe as the book"_qs}) {
        QTest::addRow("SIGTERM, %s", qPrintable(box)) << int(SIGTERM) << box;
        QTest::addRow("SIGHUP, %s", qPrintable(box)) << int(SIGHUP) << box;
        QTest::addRow("SIGINT, %s", qPrintable(box)) << int(SIGINT) << box;
    }
}

// Before the main window is shown (the book named is not there, or a pipe named orv.mdb stands in
// the current folder) and after it (the book is read-only, and says so), the box start-up has up
// goes and the program ends with its settings saved, exit code 0.
void TestEndSignals::signalDuringAStartUpBoxEndsAsExitDoes()
{
    QFETCH(int, signal);
    QFETCH(QString, box);
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    if (box == u"read-only notice") {
        writeBook(book, simpleSections(3));
        // Read-only for its owner: also as root the program takes it as read-only.
        QVERIFY(QFile::setPermissions(book, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    QStringList arguments{book};
    if (box == u"pipe as the book") {
        QCOMPARE(::mkfifo("orv.mdb", 0600), 0); // in the current folder, one of the places searched
        arguments.clear();
    }

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(ORVANE_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (box == u"read-only notice") {
        QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(program.processId(), book), 30000);
    }
    QVERIFY(waitsForTheReader(program.processId()));
    QVERIFY(!QFile::exists(home.configFile()));

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    const bool ended = program.waitForFinished(15000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QSettings ini(home.configFile(), QSettings::IniFormat);
    QCOMPARE(ini.value(u"Settings/ParagraphsPerPage"_qs).toString(), u"4"_qs);
}

QTEST_MAIN(TestEndSignals)
#include "test_endsignals.moc"
