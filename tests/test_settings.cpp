// The settings: defaults, the round trip through the file, keys in any case, bad numbers.

#include "TestSupport.h"
#include "core/DisplayPrefs.h"
#include "core/Settings.h"

#include <QDir>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

void writeIni(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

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

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(state.gCommunityName, u"The Local Spiritual Assembly of the Zentharis of "_qs);
        for (const QString &text : state.BookmarkText) {
            QVERIFY(text.isEmpty());
        }
    }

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
        written.gCommunityName = u"The Assembly of Ölvik = \"north\"; "_qs;
        written.BookmarkText[3] = u"A place, with a comma"_qs;
        written.BookmarkPage[3] = u"212"_qs;
        written.BookmarkID[9] = u"2301"_qs;
        {
            SettingsStore store(home.configFile(), u"Settings"_qs);
            QVERIFY(SaveSettings(written, s, store));
        }
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState read;
        DisplayPrefs prefs;
        LoadSettings(read, prefs, store);
        QVERIFY(prefs.get() == s);
        QCOMPARE(store.read(u"ForeColor", QString()), u"255"_qs);
        QCOMPARE(read.gCommunityName, written.gCommunityName);
        QCOMPARE(read.BookmarkText, written.BookmarkText);
        QCOMPARE(read.BookmarkPage, written.BookmarkPage);
        QCOMPARE(read.BookmarkID, written.BookmarkID);
        QCOMPARE(store.read(u"ViewNote", QString()), u"False"_qs);
        QCOMPARE(store.read(u"FontBold", QString()), u"-1"_qs);
        // Nothing but the settings file is left in its folder.
        QCOMPARE(QDir(QFileInfo(home.configFile()).absolutePath()).entryList(QDir::Files), QStringList{u"orv.ini"_qs});
    }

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
            s.ForeColor = QColor(0, 255, 0);
            QVERIFY(SaveSettings(state, s, store));
        }
        // One entry per key, whatever case it was first written in.
        QCOMPARE(countKeys(home.configFile(), u"ForeColor"_qs), 1);
        QCOMPARE(countKeys(home.configFile(), u"CommunityName"_qs), 1);
        SettingsStore again(home.configFile(), u"Settings"_qs);
        QCOMPARE(again.read(u"forecolor", QString()), u"65280"_qs);
    }

    void badValuesReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("font size word") << QByteArray("FontSize=large");
        QTest::addRow("font size too big") << QByteArray("FontSize=99999");
        QTest::addRow("font size zero") << QByteArray("FontSize=0");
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
        QVERIFY(prefs.get() == DisplaySettings());
    }

    void unwritableFileIsReported()
    {
        TempHome home;
        QDir().mkpath(home.configFile()); // a folder where the file should be
        SettingsStore store(home.configFile(), u"Settings"_qs);
        AppState state;
        QString error;
        QVERIFY(!SaveSettings(state, DisplaySettings(), store, &error));
        QVERIFY(error.contains(u"orv.ini"_qs));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
