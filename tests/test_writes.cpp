// SPDX-License-Identifier: GPL-3.0-or-later
// Files written on a full disk: every writer of the program (the settings at exit, Export to Text
// File, the feast wizard's Save to Disk, printing to a PDF file) keeps the old file whole when the
// new one cannot be written, and says so. The disk is made "full" in a child process by a limit
// on the size of the files it writes. A link at the target is followed only where the kernel's
// protected_symlinks would follow it.

#include "TestSupport.h"
#include "files/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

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

ChildRun runWriter(const QString &writer, const QString &book, const QString &target, bool limited = true)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{writer, book, target};
    if (!limited) {
        arguments << u"unlimited"_qs;
    }
    child.start(QStringLiteral(ORV_WRITEFAIL_HELPER), arguments);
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
    return QDir(folder).entryList({u".new-*"_qs}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestWrites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void linkFollowedAsTheKernelWould_data();
    void linkFollowedAsTheKernelWould();
    void writersFollowOnlyTheirOwnLinks_data();
    void writersFollowOnlyTheirOwnLinks();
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

void TestWrites::linkFollowedAsTheKernelWould_data()
{
    QTest::addColumn<uint>("linkOwner");
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<bool>("followed");
    // The reader is uid 1000 throughout.
    QTest::addRow("another's link in a sticky folder all may write") << 2000u << 01777u << 0u << false;
    QTest::addRow("another's link in a sticky folder of a third user") << 2000u << 01777u << 3000u << false;
    QTest::addRow("the reader's own link there") << 1000u << 01777u << 0u << true;
    QTest::addRow("root's link there") << 0u << 01777u << 3000u << true;
    QTest::addRow("the folder owner's link there") << 3000u << 01777u << 3000u << true;
    QTest::addRow("another's link in a folder all may write, not sticky") << 2000u << 0777u << 0u << true;
    QTest::addRow("another's link in a sticky folder only its group writes") << 2000u << 01775u << 0u << true;
    QTest::addRow("another's link in an ordinary folder") << 2000u << 0755u << 2000u << true;
}

void TestWrites::linkFollowedAsTheKernelWould()
{
    QFETCH(uint, linkOwner);
    QFETCH(uint, folderMode);
    QFETCH(uint, folderOwner);
    QFETCH(bool, followed);
    QCOMPARE(MayFollowLink(linkOwner, 1000, S_IFDIR | folderMode, folderOwner), followed);
}

// Every writer, at a link: another user's in a sticky folder all may write is refused and what it
// leads to stays as it was; one leading nowhere makes nothing; the reader's own is followed and
// stays a link.
void TestWrites::writersFollowOnlyTheirOwnLinks_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file"); // empty: the settings file
    QTest::addColumn<QString>("link"); // planted, dangling or own
    QTest::addColumn<QString>("before");
    const QString printed = u"The page could not be printed.\r\n\r\n"_qs;
    for (const QString &link : {u"planted"_qs, u"dangling"_qs, u"own"_qs}) {
        QTest::addRow("settings, %s", qPrintable(link)) << "settings" << QString() << link << QString();
        QTest::addRow("export, %s", qPrintable(link)) << "export" << "page.txt" << link << QString();
        QTest::addRow("feast, %s", qPrintable(link)) << "feast" << "feast.txt" << link << QString();
        QTest::addRow("print, %s", qPrintable(link)) << "print" << "page.pdf" << link << printed;
    }
}

void TestWrites::writersFollowOnlyTheirOwnLinks()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QString, link);
    QFETCH(QString, before);
    if (link == u"planted" && ::geteuid() != 0) {
        QSKIP("A link of another user's can be made only as root (lchown).");
    }
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, longSections());
    const QString target = file.isEmpty() ? home.configFile() : home.path(u"shared/"_qs + file);
    const QString folder = QFileInfo(target).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString precious = home.path(u"precious.txt"_qs);
    const QByteArray old = "The reader's own words.\n";
    if (link == u"dangling") {
        QVERIFY(QFile::link(home.path(u"nowhere.txt"_qs), target));
    } else {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
        f.close();
        QVERIFY(QFile::link(precious, target));
    }
    if (link == u"planted") {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        QCOMPARE(::lchown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    }

    const ChildRun run = runWriter(writer, book, target, false);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFileInfo(target).isSymLink());
    QVERIFY(strays(folder).isEmpty());
    const QString failure = before + u"The file " + target + u" could not be written: it is a link " +
                            (link == u"dangling" ? u"to a file that does not exist."_qs
                                                 : u"owned by another user."_qs);
    if (link == u"own") {
        QVERIFY2(!run.messages.contains(failure), qPrintable(run.messages.join(u" | ")));
        QVERIFY(fileBytes(precious) != old);
        QVERIFY(!fileBytes(precious).isEmpty());
        return;
    }
    QVERIFY2(run.messages.count(failure) == 1, qPrintable(run.messages.join(u" | ")));
    if (link == u"dangling") {
        QVERIFY(!QFileInfo::exists(home.path(u"nowhere.txt"_qs)));
    } else {
        QCOMPARE(fileBytes(precious), old);
    }
}

QTEST_MAIN(TestWrites)
#include "test_writes.moc"
