// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the large book: a seek to a page and the headers list from the middle of
// the book give what a plain walk over the rows gives.

#include "ScaleBook.h"
#include "TestSupport.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "storage/DataCursor.h"
#include "search/FrmHeaders.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace orv;
using namespace orv::test;
using namespace orv::test::scale;

// Each test starts a new window on the one book file, and the right answers come from m_ref, the
// plain arrays of row ids, pages and bodies kept beside that file. The tests only read the book,
// so they can run in any order.
class TestScaleWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here ends the run: QtTest skips the test functions once initTestCase has
        // failed.
        QVERIFY(m_big.write());
    }

    void seeks_data()
    {
        QTest::addColumn<double>("page");
        QTest::addColumn<qint64>("expectedPage"); // 0: nothing found, the cursor stays
        QTest::newRow("a page with sections") << 57.0 << qint64(57);
        // Page 113 is eight pages past 105, so the seek lands on it. From 102 it is eleven pages
        // on, one too many, and the cursor must stay.
        QTest::newRow("no sections: the next page within ten") << 105.0 << qint64(113);
        QTest::newRow("none within ten pages") << 101.0 << qint64(0);
        QTest::newRow("the eleventh page has some") << 102.0 << qint64(0);
        QTest::newRow("a fraction") << 12.5 << qint64(0);
    }

    void seeks()
    {
        QFETCH(double, page);
        QFETCH(qint64, expectedPage);
        TempHome home;
        MainHarness h(m_path, home);
        QVERIFY(h.start());
        DataCursor &cursor = h.form->book().cursor();
        const qint64 before = cursor.field(u"ID").toLongLong();
        const bool landed = h.form->book().seekPage(page);
        QCOMPARE(landed, expectedPage != 0);
        if (expectedPage == 0) {
            QCOMPARE(cursor.field(u"ID").toLongLong(), before);
            return;
        }
        int first = -1;
        // Stops at the first row of the expected page, since a seek must land on the page's first
        // section and not on a later one.
        for (int r = 0; r < m_ref.count() && first < 0; ++r) {
            first = m_ref.pages[size_t(r)] == expectedPage ? r : -1;
        }
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(first)]);
    }

    void headersFromTheMiddle()
    {
        TempHome home;
        MainHarness h(m_path, home);
        QVERIFY(h.start());
        const int mid = m_ref.count() / 2;
        h.form->book().cursor().findFirst(BookSession::idIs(m_ref.ids[size_t(mid)]));
        h.form->actions().headersIndex->trigger();
        FrmHeaders *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            w = w ? w : qobject_cast<FrmHeaders *>(top);
        }
        QVERIFY(w);
        auto *list = w->findChild<QListWidget *>(u"lstAll"_qs);
        QCOMPARE(list->count(), 500);
        // The 500 lines are the 500 rows from the middle on (the bodies are shorter than a line).
        for (int i = 0; i < 500; ++i) {
            const size_t r = size_t(mid + i);
            QCOMPARE(list->item(i)->text(), u" Page: %1  %2..."_qs.arg(m_ref.pages[r]).arg(m_ref.bodies[r].toString()));
        }
        list->setCurrentRow(499);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(h.form->book().cursor().field(u"ID").toLongLong(), m_ref.ids[size_t(mid + 499)]);
    }

private:
    BigBookFile m_big;
    // Both references bind to members of m_big, so m_big has to stay declared above them. Being
    // references, they show what the object holds after write().
    const QString &m_path = m_big.path;
    const Reference &m_ref = m_big.ref;
};

QTEST_MAIN(TestScaleWindow)
#include "test_scale_window.moc"
