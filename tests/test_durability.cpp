// SPDX-License-Identifier: GPL-3.0-or-later
// Kill -9 at any moment loses nothing that was reported saved: a child process writes notes
// through the real cursor and note binding, and settings through the settings store, and says
// what it saved; this test kills it with SIGKILL at random moments, many times, some of them in
// the middle of a save, and after each kill checks the book and the settings file.

#include "DurabilityNotes.h"
#include "TestSupport.h"
#include "files/SettingsStore.h"
#include "storage/Sqlite.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <map>
#include <random>
#include <thread>

using namespace orv;
using namespace orv::test;
using namespace orv::test::durability;

namespace {

constexpr int kKills = 60;
constexpr int kSections = 12;

struct Progress {
    std::map<qint64, qint64> savedNote; // by section ID: the seq last reported saved
    qint64 savedSettings = -1;          // the seq of the settings last reported saved
    int killsInNoteSave = 0;            // "saving" said, "saved" not yet
    int killsInSettingsSave = 0;
    int notesSaved = 0;
};

// Reads the child's lines as they come; kill() ends it at once.
class Child {
public:
    Child(const QString &book, const QString &settings, qint64 firstSeq)
    {
        m_process.setProgram(QStringLiteral(DURABILITY_CHILD));
        m_process.setArguments({book, settings, QString::number(firstSeq)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }

    // The next whole line, or an empty string when none came within the time.
    QString nextLine(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            const int left = ms - int(timer.elapsed());
            if (left <= 0 || !m_process.waitForReadyRead(left)) {
                return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed() : QString();
            }
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool killedBySignal() const { return m_process.exitStatus() == QProcess::CrashExit; }

    // Lines written before the kill that were not read yet.
    QStringList rest()
    {
        QStringList lines;
        while (m_process.canReadLine()) {
            lines << QString::fromUtf8(m_process.readLine()).trimmed();
        }
        return lines;
    }

private:
    QProcess m_process;
};

void record(const QString &line, Progress &p, QString &inFlight)
{
    const QStringList parts = line.split(u' ');
    if (parts.value(0) == u"saving" || parts.value(0) == u"settings-saving") {
        inFlight = parts.value(0);
    } else if (parts.value(0) == u"saved") {
        p.savedNote[parts.value(1).toLongLong()] = parts.value(2).toLongLong();
        ++p.notesSaved;
        inFlight.clear();
    } else if (parts.value(0) == u"settings-saved") {
        p.savedSettings = parts.value(1).toLongLong();
        inFlight.clear();
    }
}

// The book after a kill: whole, and holding each note reported saved or a later one, each a
// note the child wrote in full.
QString bookProblem(const QString &path, const Progress &p)
{
    sql::Database db(path, sql::Database::Mode::ReadWrite); // rolls back what a kill left half done
    sql::Statement check(db, "PRAGMA integrity_check");
    if (!check.step() || check.string(0) != u"ok") {
        return u"integrity_check: " + check.string(0);
    }
    sql::Statement notes(db, "SELECT ID, note FROM tblMain");
    static const QRegularExpression head(u"^note id=(\\d+) seq=(\\d+) "_qs);
    std::map<qint64, QString> inBook;
    while (notes.step()) {
        inBook[notes.integer(0)] = notes.isNull(1) ? QString() : notes.string(1);
    }
    for (const auto &[id, seq] : p.savedNote) {
        const QString note = inBook[id];
        const QRegularExpressionMatch m = head.match(note);
        if (!m.hasMatch() || m.captured(1).toLongLong() != id) {
            return u"section %1 lost its note (seq %2 was saved): %3"_qs.arg(id).arg(seq).arg(note.left(60));
        }
        const qint64 found = m.captured(2).toLongLong();
        if (found < seq) {
            return u"section %1 holds seq %2, but seq %3 was reported saved"_qs.arg(id).arg(found).arg(seq);
        }
        if (note != noteText(id, found)) {
            return u"section %1 holds a broken note for seq %2"_qs.arg(id).arg(found);
        }
    }
    return QString();
}

// The settings file after a kill: one whole save, the one reported last or a later one.
QString settingsProblem(const QString &path, const Progress &p)
{
    if (!QFile::exists(path)) {
        return p.savedSettings < 0 ? QString() : u"the settings file is gone"_qs;
    }
    const SettingsStore store(path, u"Settings"_qs);
    const QString first = store.read(u"Communityname", QString());
    static const QRegularExpression head(u"^settings (\\d+) "_qs);
    const QRegularExpressionMatch m = head.match(first);
    if (!m.hasMatch()) {
        return u"the settings file holds no whole save: " + first.left(60);
    }
    const qint64 n = m.captured(1).toLongLong();
    if (n < p.savedSettings) {
        return u"the settings file holds save %1, but save %2 was reported"_qs.arg(n).arg(p.savedSettings);
    }
    for (const QString &key : settingsKeys()) {
        if (store.read(key, QString()) != settingsText(n)) {
            return u"the settings file mixes saves: %1 differs from save %2"_qs.arg(key).arg(n);
        }
    }
    return QString();
}

} // namespace

class TestDurability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killNineLosesNothing();
    void leftoversOfAKilledSaveDoNotHoldUpTheNext();
};

void TestDurability::killNineLosesNothing()
{
    QTemporaryDir dir;
    const QString book = dir.filePath(u"orv.mdb"_qs);
    const QString settings = dir.filePath(u"config/orv/orv.ini"_qs);
    writeBook(book, simpleSections(kSections));

    const unsigned seed = qEnvironmentVariableIsSet("ORVANE_DURABILITY_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("ORVANE_DURABILITY_SEED"))
                              : std::random_device()();
    qInfo("seed %u (ORVANE_DURABILITY_SEED repeats a run)", seed);
    std::mt19937 random(seed);

    Progress p;
    QElapsedTimer total;
    total.start();
    for (int kill = 0; kill < kKills; ++kill) {
        Child child(book, settings, qint64(kill + 1) * 1'000'000);
        QCOMPARE(child.nextLine(10000), u"ready"_qs);
        QString inFlight;
        // A third of the kills come right as a note save starts, a third as a settings save
        // starts, the rest after a random time.
        const int mode = int(random() % 3);
        const bool atSave = mode != 0;
        const QString awaited = mode == 1 ? u"saving "_qs : u"settings-saving "_qs;
        const int saves = int(random() % (mode == 1 ? 16 : 4));
        const int ms = int(random() % 80);
        QElapsedTimer timer;
        timer.start();
        int started = 0;
        while (true) {
            const QString line = child.nextLine(atSave ? 5000 : std::max(1, ms - int(timer.elapsed())));
            if (!line.isEmpty()) {
                record(line, p, inFlight);
                started += line.startsWith(awaited) ? 1 : 0;
            }
            if (atSave ? started > saves : timer.elapsed() >= ms) {
                break;
            }
            QVERIFY2(!line.isEmpty() || !atSave, "the child stopped writing");
        }
        if (atSave) {
            // Somewhere inside the save, not only at its start; a settings save takes well under a
            // millisecond.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (mode == 1 ? 3000 : 150)));
        }
        child.kill();
        QVERIFY2(child.killedBySignal(), "the child ended before it was killed");
        for (const QString &line : child.rest()) {
            record(line, p, inFlight);
        }
        p.killsInNoteSave += inFlight == u"saving" ? 1 : 0;
        p.killsInSettingsSave += inFlight == u"settings-saving" ? 1 : 0;

        const QString bookFault = bookProblem(book, p);
        QVERIFY2(bookFault.isEmpty(), qPrintable(u"after kill %1: %2"_qs.arg(kill + 1).arg(bookFault)));
        const QString settingsFault = settingsProblem(settings, p);
        QVERIFY2(settingsFault.isEmpty(), qPrintable(u"after kill %1: %2"_qs.arg(kill + 1).arg(settingsFault)));
    }
    qInfo("%d kills in %lld ms: %d notes reported saved, %d kills during a note save, %d during a settings save",
          kKills, total.elapsed(), p.notesSaved, p.killsInNoteSave, p.killsInSettingsSave);
    // The kills must have hit saves at all, or they prove little.
    QVERIFY(p.killsInNoteSave >= 5);
    QVERIFY(p.killsInSettingsSave >= 5);
    QVERIFY(p.notesSaved >= kKills);
    QVERIFY(p.savedSettings >= 0);
}

void TestDurability::leftoversOfAKilledSaveDoNotHoldUpTheNext()
{
    // A run killed inside a save can leave a half-written new file beside the old one (and older
    // versions left an empty lock file); neither may stop or stall the next save.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"orv.ini"_qs);
    for (const QString &name : {u"orv.ini.lock"_qs, u"orv.ini.aB3dE9"_qs}) {
        QFile leftover(dir.filePath(name));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write(name == u"orv.ini.lock" ? QByteArray() : QByteArray("[Settings]\nFontNa"));
    }
    SettingsStore store(path, u"Settings"_qs);
    store.write(u"FontName"_qs, u"Liberation Serif"_qs);
    QElapsedTimer timer;
    timer.start();
    QString error;
    QVERIFY2(store.save(&error), qPrintable(error));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(u"the save took %1 ms"_qs.arg(timer.elapsed())));
    QCOMPARE(SettingsStore(path, u"Settings"_qs).read(u"fontname", QString()), u"Liberation Serif"_qs);
}

QTEST_GUILESS_MAIN(TestDurability)
#include "test_durability.moc"
