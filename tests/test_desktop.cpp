// What the desktop sees of the program: the icon on its windows, the name that matches them to the
// menu entry, the style a reader chooses, and the reader's guide.

#include "TestSupport.h"
#include "XServer.h"
#include "about/ReaderGuide.h"
#include "app/Program.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace orv;
using namespace orv::test;

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void styleChosenByReader_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("chosen");
        QTest::addRow("nothing") << QStringList{u"orvane"_qs} << false;
        QTest::addRow("a book") << QStringList{u"orvane"_qs, u"book.mdb"_qs} << false;
        QTest::addRow("-style Windows") << QStringList{u"orvane"_qs, u"-style"_qs, u"Windows"_qs} << true;
        QTest::addRow("-style=Windows") << QStringList{u"orvane"_qs, u"-style=Windows"_qs} << true;
        QTest::addRow("--style Windows") << QStringList{u"orvane"_qs, u"--style"_qs, u"Windows"_qs} << true;
        QTest::addRow("--style=Windows") << QStringList{u"orvane"_qs, u"--style=Windows"_qs, u"b.mdb"_qs} << true;
        QTest::addRow("-stylesheet is another option")
            << QStringList{u"orvane"_qs, u"-stylesheet"_qs, u"a.qss"_qs} << false;
        QTest::addRow("a book called -style, after --") << QStringList{u"orvane"_qs, u"--"_qs, u"-style"_qs} << false;
        QTest::addRow("the program's own name") << QStringList{u"-style"_qs} << false;
    }

    void styleChosenByReader()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, chosen);
        QCOMPARE(StyleChosenByReader(arguments), chosen);
        qputenv("QT_STYLE_OVERRIDE", "Windows");
        QVERIFY(StyleChosenByReader(arguments));
        qunsetenv("QT_STYLE_OVERRIDE");
    }

    // Every window of the program carries its icon: the main window and those it opens.
    void iconOnEveryWindow()
    {
        QVERIFY(QApplication::windowIcon().isNull());
        SetDesktopIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.orvane.StudyTool"_qs);
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
        // Each size as the picture rendered at that size.
        for (int size : {16, 48, 128}) {
            const QImage rendered(u"%1/data/org.orvane.StudyTool-%2.png"_qs.arg(QStringLiteral(ORV_BUILD_DIR)).arg(size));
            QVERIFY(!rendered.isNull());
            QCOMPARE(QApplication::windowIcon().pixmap(size).toImage(), QPixmap::fromImage(rendered).toImage());
        }
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        form.actions().about->trigger();
        form.actions().options->trigger();
        form.actions().headersIndex->trigger();
        QTest::keyClick(&form, Qt::Key_F1);
        QStringList names;
        QTRY_VERIFY(topLevel<QWidget>(u"frmGuide"_qs) && topLevel<QWidget>(u"frmGuide"_qs)->isVisible());
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) {
                continue;
            }
            names << w->objectName();
            const QPixmap shown = w->windowIcon().pixmap(32, 32);
            QVERIFY2(!shown.isNull(), qPrintable(w->objectName()));
            QCOMPARE(shown.toImage(), QApplication::windowIcon().pixmap(32, 32).toImage());
        }
        for (const char16_t *name : {u"frmMain", u"frmAbout", u"frmoptions", u"frmHeaders", u"frmGuide"}) {
            QVERIFY2(names.contains(QString::fromUtf16(name)), qPrintable(names.join(u' ')));
        }
    }

    // The installed program's main window gives the window system its icon and the class that
    // matches it to the menu entry.
    void theProgramTellsTheWindowSystem()
    {
        ProgramOnXServer x;
        if (!x.missing().isEmpty()) {
            QSKIP(qPrintable(x.missing()));
        }
        QVERIFY(x.start(QStringLiteral(ORV_PROGRAM), simpleSections(3)));
        QString shown;
        QVERIFY2(x.properties(u"Orvane - Section: H1  pp.1-3"_qs, {u"_NET_WM_ICON"_qs, u"WM_CLASS"_qs}, shown),
                 qPrintable(shown));
        // The sizes a task bar and a window switcher show.
        QVERIFY2(shown.contains(u"Icon (32 x 32)"_qs), qPrintable(shown.left(300)));
        QVERIFY2(shown.contains(u"Icon (128 x 128)"_qs), qPrintable(shown.left(300)));
        QVERIFY2(shown.contains(u"WM_CLASS(STRING) = \"orvane\""_qs), qPrintable(shown.right(200)));
    }

    // F1, and the About box's button, open the installed guide in a window of the program.
    void readersGuide()
    {
        QVERIFY(!InstalledGuide().isEmpty());
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(ui(form).txtMain, Qt::Key_F1);
        QWidget *guide = nullptr;
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        QCOMPARE(guide->windowTitle(), u"Reader's Guide"_qs);
        auto *text = guide->findChild<QTextBrowser *>(u"txtGuide"_qs);
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(u"Where things are kept"_qs));
        QVERIFY(text->toPlainText().contains(u"Access-format book"_qs));
        QCOMPARE(text->source(), QUrl::fromLocalFile(InstalledGuide()));
        // A link inside the page moves in it.
        QVERIFY(text->toHtml().contains(u"#files"_qs));
        // Escape closes it.
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!topLevel<QWidget>(u"frmGuide"_qs) || !topLevel<QWidget>(u"frmGuide"_qs)->isVisible());

        form.actions().about->trigger();
        QWidget *about = nullptr;
        QTRY_VERIFY((about = topLevel<QWidget>(u"frmAbout"_qs)) && about->isVisible());
        auto *button = about->findChild<QPushButton *>(u"cmdGuide"_qs);
        QVERIFY(button);
        QVERIFY(captionFits(button));
        // In the box's free area: clear of the Close button and of the fields.
        const auto *close = about->findChild<QPushButton *>(u"cmdClose"_qs);
        QVERIFY(!button->geometry().intersects(close->geometry()));
        QVERIFY(button->geometry().right() < about->width());
        QVERIFY(button->geometry().bottom() < about->height());
        button->click();
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        QVERIFY(b.h.messages.shown.empty());
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
