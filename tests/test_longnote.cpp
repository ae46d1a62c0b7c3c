// SPDX-License-Identifier: GPL-3.0-or-later
// A note with a very long word shows without a freeze, and ordinary notes still wrap between
// words.

#include "TestSupport.h"
#include "storage/DataCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

using namespace orv;
using namespace orv::test;

namespace {

QTextOption::WrapMode wrapOf(const QPlainTextEdit *edit)
{
    return edit->document()->defaultTextOption().wrapMode();
}

} // namespace

class TestLongNote : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void megabyteWordShowsAtOnce();
    void wrappingFollowsTheText();
};

void TestLongNote::megabyteWordShowsAtOnce()
{
    const QString note(qsizetype(1) << 20, u'x');
    std::vector<Section> sections = simpleSections(3);
    sections[0].note = note;
    QElapsedTimer timer;
    timer.start();
    OpenedBook b(sections);
    QVERIFY(b.started);
    QPlainTextEdit *pane = ui(*b.h.form).txtNote;
    pane->repaint();
    QCOMPARE(pane->toPlainText(), note);
    QCOMPARE(wrapOf(pane), QTextOption::WrapAnywhere);
    b.h.form->cursor().moveNext();
    QCOMPARE(wrapOf(pane), QTextOption::WrapAtWordBoundaryOrAnywhere);
    b.h.form->cursor().movePrevious();
    pane->repaint();
    QCOMPARE(pane->toPlainText().size(), note.size());
    // Laid out word by word this took about a minute, each time.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(u"%1 ms"_qs.arg(timer.elapsed())));
}

void TestLongNote::wrappingFollowsTheText()
{
    OpenedBook b(simpleSections(2));
    QVERIFY(b.started);
    QPlainTextEdit *pane = ui(*b.h.form).txtNote;
    QTest::keyClicks(pane, u"Ordinary words wrap between words"_qs);
    QCOMPARE(wrapOf(pane), QTextOption::WrapAtWordBoundaryOrAnywhere);

    QApplication::clipboard()->setText(QString(3000, u'y'));
    pane->paste();
    QCOMPARE(wrapOf(pane), QTextOption::WrapAnywhere);

    pane->selectAll();
    QTest::keyClicks(pane, u"short again"_qs);
    QCOMPARE(wrapOf(pane), QTextOption::WrapAtWordBoundaryOrAnywhere);

    b.h.form->cursor().moveNext(); // the note pane's text is still what gets saved
    QCOMPARE(noteInFile(b.book, 1).toString(), u"short again"_qs);
}

QTEST_MAIN(TestLongNote)
#include "test_longnote.moc"
