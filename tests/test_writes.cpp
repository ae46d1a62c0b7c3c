// Files written on a full disk: every writer of the program (the settings at exit, Export to Text
// File, the feast wizard's Save to Disk, printing to a PDF file) keeps the old file whole when the
// new one cannot be written, and says so. The disk is made "full" in a child process by a limit
// on the size of the files it writes.

#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUrl>

using namespace orv;
using namespace orv::test;

namespace {

// Sections long enough that every writer's new file is well past the child's limit.
std::vector<Section> longSections()
{
    std::vector<Section> sections;
    for (int i = 1; i <= 6; ++i) {
        sections.push_back({i, i, u"Section %1 speaks of unity and of the community, at length. "_qs.arg(i).repeated(8),
                            u"CHAPTER %1"_qs.arg(i)});
    }
    return sections;
}

struct ChildRun {
    QStringList messages;
    bool ended = false;
    int exitCode = -1;
};

ChildRun runWriter(const QString &writer, const QString &book, const QString &target)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(ORV_WRITEFAIL_HELPER), {writer, book, target});
    ChildRun run;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitCode();
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("message ")) {
            run.messages << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(8)));
        } else if (line == "ended 1") {
            run.ended = true;
        }
    }
    return run;
}

// Files the writer made on the way and left behind.
QStringList strays(const QString &folder)
{
    return QDir(folder).entryList({u".~*"_qs}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestWrites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void TestWrites::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file"); // empty: the settings file
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("before"); // what the message says ahead of the file's name
    QTest::addRow("settings at exit") << "settings" << QString() << QByteArray("[Settings]\nFontName=Arial\n")
                                      << QString();
    QTest::addRow("export over an old file") << "export"
                                             << "page.txt" << QByteArray("The old export.\r\n") << QString();
    QTest::addRow("feast programme over an old file")
        << "feast"
        << "feast.txt" << QByteArray("The old programme.\r\n") << QString();
    QTest::addRow("print over an old PDF")
        << "print"
        << "page.pdf" << QByteArray("%PDF-1.4 the old sheet\n") << "The page could not be printed.\r\n\r\n";
}

void TestWrites::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    QFETCH(QString, before);
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, longSections());
    const QString target = file.isEmpty() ? home.configFile() : home.path(u"out/"_qs + file);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }

    const ChildRun run = runWriter(writer, book, target);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(target), old);
    const QString failure = before + u"The file " + target + u" could not be written: File too large";
    QVERIFY2(run.messages.count(failure) == 1, qPrintable(run.messages.join(u" | ")));
    for (const QString &m : run.messages) {
        QVERIFY2(m == failure || m == u"File Exists. Overwrite it?", qPrintable(m));
    }
    QVERIFY(strays(QFileInfo(target).absolutePath()).isEmpty());
    if (writer == u"settings") {
        QVERIFY(run.ended); // the program still ends
    }
}

QTEST_MAIN(TestWrites)
#include "test_writes.moc"
