// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the page to PDF and reading it back, exporting it as a text file, copying from it and
// the temporary window, all through the real main window.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "output/FrmTempWindow.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "widgets/PrintSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <sys/fsuid.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;

namespace {

// The main window's copy command is expected to show this when fewer than two characters are
// selected. The whole text is compared, so any change of wording shows up in the copy test.
const QString kHighlight = u"Please highlight some text first"_qs;

// Failure of any kind ends as a warning and a null string, which callers see as empty output:
// pdfPages() then gives -1, pdfLines() and pdfWords() an empty list.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished() also returns false when the program could not be started or ran longer
    // than 30 seconds; the exit code is looked at only after it has finished.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return QString();
    }
    // QProcess gathers the output while waiting, so even long output can be read in one piece
    // here.
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    // The multiline option lets ^ match at the start of each line, since pdfinfo prints other
    // fields before "Pages:".
    const QRegularExpressionMatch m = QRegularExpression(u"^Pages:\\s+(\\d+)"_qs, QRegularExpression::MultilineOption)
                                          .match(run(u"pdfinfo"_qs, {pdf}));
    // -1 can be no real count, so a missing or unreadable PDF fails a comparison instead of
    // passing for an empty document.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The lines of text on one page of the PDF, empty lines left out.
QStringList pdfLines(const QString &pdf, int page = 1)
{
    // First and last page are the same, which limits the output to one page; the final "-" sends
    // the text to standard output, where run() picks it up.
    const QString text =
        run(u"pdftotext"_qs, {u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page), pdf, u"-"_qs});
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        // pdftotext closes a page with a form feed after the last line end. The split makes that a
        // piece of its own, which must not count as a line.
        if (!line.trimmed().isEmpty() && line != u"\f") {
            lines << line.trimmed();
        }
    }
    return lines;
}

// One word as pdftotext -bbox reports it. pdfWords() fills these in the order of the tool's
// output, which the tests take as reading order.
struct Word {
    QString text;
    QRectF box;    // points, from the top left of the page
    int sheet = 1; // the PDF page it is on, from 1
};

// One pattern matches either the start of a page or a whole word, so a single pass meets both in
// document order. The number of page tags met so far is the word's sheet: page, word, word, page,
// word gives sheets 1, 1, 2.
std::vector<Word> pdfWords(const QString &pdf)
{
    const QString html = run(u"pdftotext"_qs, {u"-bbox"_qs, pdf, u"-"_qs});
    // Static, so the pattern is compiled once. The word's text is taken as it stands in the
    // markup: an ampersand would come back as its entity, so tests that compare words should keep
    // to text without markup characters.
    static const QRegularExpression word(u"<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                         u"yMax=\"([\\d.]+)\">([^<]*)</word>"_qs);
    std::vector<Word> words;
    int sheet = 0;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        // For a page tag the five captured groups are empty, so it has to be dealt with before any
        // coordinate is read.
        if (m.captured(0) == u"<page ") {
            ++sheet;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(topLeft, bottomRight), sheet});
    }
    return words;
}

// Every sheet of the PDF, as its lines.
std::vector<QStringList> pdfSheets(const QString &pdf)
{
    std::vector<QStringList> sheets;
    // With a page count of -1 the loop does not run and the result is empty, so a failed print
    // differs from any expected list of sheets.
    for (int page = 1; page <= pdfPages(pdf); ++page) {
        sheets.push_back(pdfLines(pdf, page));
    }
    return sheets;
}

// Where the text goes on a PDF page, in points: the printable area less the margin.
QRectF pdfBox()
{
    // The page layout is that of a QPrinter with nothing but the PDF format set. The positions
    // hold as long as the program prints to PDF with the same paper and margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The margin constant is in twentieths of a point: a value of 1440, for example, would be 72
    // points.
    const double margin = PrintSheet::kMargin / 20.0;
    return printer.pageLayout().paintRect(QPageLayout::Point).adjusted(margin, margin, -margin, -margin);
}

// The lines of the print's font that fill the page from top to bottom.
int linesPerSheet()
{
    // Works out from the font's own metrics how many lines fit, so the rows of
    // sheetsOfAPage_data() sit exactly at the sheet's limit whatever the paper size or the
    // installed face.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QFont font(u"Arial"_qs);
    font.setPointSizeF(PrintSheet::kFontPoints);
    font.setBold(true);
    // The font is tied to the printer, so its height comes in printer pixels and must be scaled to
    // points before it is set against pdfBox(). At 1200 dots per inch, 210 pixels are 210 * 72 /
    // 1200 = 12.6 points.
    const double line = QFontMetricsF(QFont(font, &printer)).height() * 72.0 / printer.resolution();
    // Rounded down: a line that would fit only in part does not count.
    return int(pdfBox().height() / line);
}

// Opening for writing empties a file that already exists. A short write counts as a failure, and
// the file is closed when the function returns, so callers can read it straight away.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Looks through all top-level widgets of the application instead of asking the main window, so a
// window left over from an earlier command is noticed too. Null means none visible or more than
// one, and callers test for it before using the result.
FrmTempWindow *tempWindow()
{
    FrmTempWindow *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"frmTempWindow" && w->isVisible()) {
            if (found) {
                return nullptr; // more than one
            }
            found = qobject_cast<FrmTempWindow *>(w);
        }
    }
    return found;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Two book pages on one view page; accented letters; a note in the first section.
std::vector<Section> pagesTwelveAndThirteen(const QVariant &note = QVariant())
{
    // Each entry has the ID, the book page, the text, the heading and, for the first, the note.
    // The first four share a heading and make up the view page of kPageTwelve; the fifth has
    // another heading and belongs to the next one.
    return {{1, 12, u"Café über naïve, first."_qs, u"FORWARD"_qs, note},
            {2, 12, u"Second on twelve."_qs, u"FORWARD"_qs},
            {3, 13, u"Third, on thirteen."_qs, u"FORWARD"_qs},
            {4, 13, u"Fourth."_qs, u"FORWARD"_qs},
            {5, 13, u"Fifth, on the next view page."_qs, u"FIRST PERIOD"_qs}};
}

// The texts of the first four sections of pagesTwelveAndThirteen(), each followed by two line
// ends, the last one included. It must be kept in step with those sections.
const QString kPageTwelve = u"Café über naïve, first.\r\n\r\nSecond on twelve.\r\n\r\nThird, on thirteen.\r\n\r\n"
                            u"Fourth.\r\n\r\n"_qs;
// Expected both as the main window's title and as the first line of an exported file.
const QString kCaptionTwelve = u"Orvane - Section: FORWARD  pp.12-13"_qs;

} // namespace

// Each test that goes through the window opens its own book and main window with OpenedBook,
// queues the answers the dialogs will give, and only then triggers the command. Results are read
// afterwards from the file, the clipboard or the list of shown messages. The two tests of whole
// print jobs use PrintSheet directly, without a window. A method ending in _data supplies the rows
// for the test of the same name.
class TestOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip the remaining tests, so a missing tool is reported once
    // instead of as many puzzling PDF mismatches.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty(), "poppler-utils is needed");
    }

    // ---- Print

    void printsThePageAsOneSheet()
    {
        // The note is there to be left out: if it were printed, it would appear as a further line
        // in the comparison with pdfLines() below.
        OpenedBook b(pagesTwelveAndThirteen(u"A note that is not printed."_qs));
        QVERIFY(b.started);
        QCOMPARE(b.h.form->windowTitle(), kCaptionTwelve);
        const QString pdf = b.home.path(u"page.pdf"_qs);
        // The answer must be waiting before the key is pressed, because the command asks for it
        // while it runs. It holds the output file and the number of copies.
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf, 1});
        // Goes through the keyboard shortcut; the other print tests trigger the action itself.
        QTest::keyClick(b.h.form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(b.h.dialogs.calls, 1);
        QVERIFY(b.h.messages.shown.empty());
        QCOMPARE(pdfPages(pdf), 1);
        // The page as shown, then the first section's book page.
        QCOMPARE(pdfLines(pdf), QStringList({u"Café über naïve, first."_qs, u"Second on twelve."_qs,
                                             u"Third, on thirteen."_qs, u"Fourth."_qs, u"Orvane p.12"_qs}));

        // Arial bold (Liberation Sans, its metric twin, where Arial itself is not installed).
        const QStringList fonts = run(u"pdffonts"_qs, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        // pdffonts prints two heading lines, already dropped, so one remaining row means one font
        // for the whole sheet, page line included. The check also guards the use of fonts[0]
        // below.
        QCOMPARE(fonts.size(), 1);
        // An embedded subset carries a prefix, as in "ABCDEF+LiberationSans-Bold", so the pattern
        // allows for one. Bold is required with either face.
        QVERIFY2(QRegularExpression(u"^(\\w+\\+)?(Arial|LiberationSans)[-,]Bold(MT)? "_qs).match(fonts[0]).hasMatch(),
                 qPrintable(fonts[0]));
        // 11.25 pt: every word as tall as the face's ascent and descent at that size, and the
        // first at the box's corner.
        const std::vector<Word> words = pdfWords(pdf);
        // Four words in the first section, three each in the second and third, one in the fourth
        // and two in the page line: 4 + 3 + 3 + 1 + 2 = 13.
        QCOMPARE(words.size(), size_t(13));
        QCOMPARE(words[0].text, u"Café"_qs);
        QCOMPARE(words[1].text, u"über"_qs);
        for (const Word &w : words) {
            // 11.25 * 1.117 is about 12.57 points, and the height may differ from it by less than
            // 0.2. The page line's words are checked as well, so it must be in the same size.
            QVERIFY2(qAbs(w.box.height() - 11.25 * 1.117) < 0.2, qPrintable(QString::number(w.box.height())));
        }
        const QRectF box = pdfBox();
        QVERIFY2(qAbs(words[0].box.left() - box.left()) < 1.5, qPrintable(QString::number(words[0].box.left())));
        // The top may lie up to half a point above the box and less than three points below it.
        QVERIFY2(words[0].box.top() >= box.top() - 0.5 && words[0].box.top() < box.top() + 3,
                 qPrintable(QString::number(words[0].box.top())));
    }

    // Checks the flow of text across sheets word by word: nothing lost, repeated or out of order,
    // nothing outside the box, and no sheet broken off early.
    void aLongPageGoesOnToFurtherSheets()
    {
        // An unbroken run longer than a line, then numbered words for several sheets.
        QString body = QString(300, u'x');
        for (int i = 1; i <= 3000; ++i) {
            // Padding to four digits gives words such as w0007, all of the same length, and makes
            // the expected word easy to rebuild from its number. The leading space is where a line
            // may break.
            body += u" w%1"_qs.arg(i, 4, 10, QChar(u'0'));
        }
        OpenedBook b({{1, 7, body, u"H"_qs}, {2, 8, u"Next page."_qs, u"H"_qs}});
        QVERIFY(b.started);
        const QString pdf = b.home.path(u"long.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf, 1});
        b.h.form->actions().print->trigger();
        QVERIFY(b.h.messages.shown.empty());
        const int sheets = pdfPages(pdf);
        // At least three sheets are wanted, so that one of them both begins and ends at a break.
        // This also stops the test when the page count is -1, before it is used as a size below.
        QVERIFY2(sheets >= 3, qPrintable(QString::number(sheets)));

        const std::vector<Word> words = pdfWords(pdf);
        // Widened by half a point on every side to allow for rounding in the reported coordinates.
        const QRectF box = pdfBox().adjusted(-0.5, -0.5, 0.5, 0.5);
        // Holds the lowest edge of any word on each sheet. Sheets count from 1, hence the extra
        // entry; entry 0 stays unused.
        std::vector<double> bottoms(size_t(sheets) + 1, 0.0);
        int lastNumber = 0;
        int lastSheet = 1;
        // Hides the helper function run() for the rest of this test. pdfLines() and the other
        // helpers still call the function.
        QString run;
        for (const Word &w : words) {
            QVERIFY2(box.contains(w.box), qPrintable(w.text));
            // Sheet numbers may not go back from one word to the next. The upper bound also keeps
            // the index into bottoms valid.
            QVERIFY(w.sheet >= lastSheet && w.sheet <= sheets);
            lastSheet = w.sheet;
            bottoms[size_t(w.sheet)] = std::max(bottoms[size_t(w.sheet)], w.box.bottom());
            // The long run is broken over several lines, and each piece is reported as a word of
            // its own. The pieces are joined here and compared as a whole after the loop.
            if (w.text.startsWith(u'x')) {
                QCOMPARE(w.sheet, 1);
                run += w.text;
                continue;
            }
            // Tested before the comparison below, because the word after w3000 belongs to the page
            // line and carries no number.
            if (lastNumber == 3000) {
                break; // the page line
            }
            // Everything comes, in order, from sheet to sheet.
            QCOMPARE(w.text, u"w%1"_qs.arg(lastNumber + 1, 4, 10, QChar(u'0')));
            ++lastNumber;
        }
        QCOMPARE(run, QString(300, u'x')); // broken at the box's right edge, not lost
        // Needed besides the comparison in the loop: if the print stopped early, the loop would
        // simply run out of words without a failure.
        QCOMPARE(lastNumber, 3000);
        // Each sheet but the last is filled down to the box's bottom edge, less than a line short.
        for (int sheet = 1; sheet < sheets; ++sheet) {
            // The box was widened above, so the gap comes out half a point larger than to the true
            // edge. The limit of 11.25 * 1.2 = 13.5 points is about one line.
            const double gap = box.bottom() - bottoms[size_t(sheet)];
            QVERIFY2(gap < 11.25 * 1.2, qPrintable(u"sheet %1: %2"_qs.arg(sheet).arg(gap)));
        }
        // The page line ends the last sheet, and only that one.
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const QStringList lines = pdfLines(pdf, sheet);
            // Two truth values are compared, so the check works both ways: the last sheet must end
            // with the page line and no other sheet may.
            QCOMPARE(lines.last() == u"Orvane p.7", sheet == sheets);
            QCOMPARE(lines.join(u' ').contains(u"Orvane"_qs), sheet == sheets);
        }
    }

    // A page takes one sheet when it fits on the printer's page with its page line, and a second
    // only when not; the page line comes after the text, on the last sheet. (The demo's long page
    // is demoPageTwoHundred's.)
    void sheetsOfAPage_data()
    {
        // Either "demo" for the demo book or "lines" for a book made up by the test. For the demo
        // the number of lines is 0 and goes unused.
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines"); // numbered lines of a book of one page, when not the demo
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QStringList>("lastSheet"); // its last lines
        QTest::newRow("demo, first page") << u"demo"_qs << 1 << 0 << 1 << QStringList{u"Orvane p.1"_qs};
        // After the page's text (its last section's two line ends) come two line ends and the
        // page line: four lines more.
        const int fill = linesPerSheet();
        QTest::newRow("room for the page line")
            << u"lines"_qs << 7 << fill - 4 << 1 << QStringList{u"Line %1"_qs.arg(fill - 4), u"Orvane p.7"_qs};
        QTest::newRow("the text fills the sheet, the page line on a second")
            << u"lines"_qs << 7 << fill - 3 << 2 << QStringList{u"Orvane p.7"_qs};
        // Here the text alone takes every line, so the empty lines before the page line also fall
        // beyond the first sheet. pdfLines() leaves empty lines out, so the expected end of the
        // last sheet is the same.
        QTest::newRow("numbered lines fill the sheet") << u"lines"_qs << 7 << fill << 2 << QStringList{u"Orvane p.7"_qs};
    }

    void sheetsOfAPage()
    {
        QFETCH(QString, book);
        QFETCH(int, page);
        QFETCH(int, lines);
        QFETCH(int, sheets);
        QFETCH(QStringList, lastSheet);
        // Declared before the opened book so that it is destroyed after it: the folder must last
        // as long as the demo book in it is in use.
        QTemporaryDir books;
        QStringList numbered;
        for (int i = 1; i <= lines; ++i) {
            numbered << u"Line %1"_qs.arg(i);
        }
        const bool demo = book == u"demo";
        // The demo rows pass no sections and name the demo book in the Opening instead. The other
        // rows get a book with a single section, its lines joined with CR LF.
        OpenedBook b(demo ? std::vector<Section>() : std::vector<Section>{{1, page, numbered.join(u"\r\n"), u"H"_qs}},
                     demo ? Opening().withBook(demoBook(books.path())) : Opening());
        QVERIFY(b.started);
        QVERIFY(b.h.form->cursor().findFirst(u"page = %1"_qs.arg(page)));
        // Taken from the page view before printing, so the paper is compared with what the window
        // holds and not with the test's own copy of the text.
        const QString text = b.h.form->pageView().page().text();
        const QString pdf = b.home.path(u"page.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf, 1});
        b.h.form->actions().print->trigger();
        QVERIFY(b.h.messages.shown.empty());

        const std::vector<QStringList> printed = pdfSheets(pdf);
        QCOMPARE(int(printed.size()), sheets);
        QStringList all;
        for (size_t i = 0; i < printed.size(); ++i) {
            // A sheet with nothing but empty lines would give an empty list, so trailing line ends
            // that spill on to a blank sheet are caught here.
            QVERIFY(!printed[i].isEmpty());
            // The page line once, after the text, on the last sheet.
            QCOMPARE(printed[i].join(u' ').contains(u"Orvane p."_qs), i + 1 == printed.size());
            all += printed[i];
        }
        // Compares just the end of the last sheet, as many lines as the row gives, so the demo row
        // need not spell out the page's text.
        QCOMPARE(printed.back().mid(printed.back().size() - lastSheet.size()), lastSheet);
        // Everything of the page reaches the paper, line for line as laid out.
        QCOMPARE(all.join(u' ').simplified(), QString(text + u" Orvane p." + QString::number(page)).simplified());
        // The printed first page of the demo book, for the docs.
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty() && demo) {
            const QString copy = QDir(QFile::decodeName(dir)).filePath(u"printed-page-%1.pdf"_qs.arg(page));
            // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(copy);
            QVERIFY(QFile::copy(pdf, copy));
        }
    }

    // The demo book's page 200 does not fit one sheet: all of it reaches the paper.
    void demoPageTwoHundred()
    {
        QTemporaryDir books;
        OpenedBook b({}, Opening().withBook(demoBook(books.path())));
        QVERIFY(b.started);
        // The command prints the page the cursor stands on, so the move has to come before the
        // text is read and the print triggered.
        QVERIFY(b.h.form->cursor().findFirst(u"page = 200"_qs));
        const QString text = b.h.form->pageView().page().text();
        // Makes sure the demo page is still a long one; with a short page the checks of the sheet
        // break would prove nothing.
        QVERIFY(text.size() > 4000);
        const QString pdf = b.home.path(u"page200.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf, 1});
        b.h.form->actions().print->trigger();
        QVERIFY(b.h.messages.shown.empty());

        const std::vector<QStringList> sheets = pdfSheets(pdf);
        // Two sheets are the least; the exact number is left open, unlike in sheetsOfAPage().
        QVERIFY2(sheets.size() >= 2, qPrintable(QString::number(sheets.size())));
        QStringList printed;
        for (const QStringList &sheet : sheets) {
            QVERIFY(!sheet.isEmpty());
            printed += sheet;
        }
        QCOMPARE(printed.last(), u"Orvane p.200"_qs);
        // Line for line as laid out, the word at each break of sheets kept.
        QCOMPARE(printed.join(u' ').simplified(), QString(text + u" Orvane p.200").simplified());
        // The printed file for the reader's trial, when one is asked for.
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            const QString copy = QDir(QFile::decodeName(dir)).filePath(u"printed-page-200.pdf"_qs);
            QFile::remove(copy);
            QVERIFY(QFile::copy(pdf, copy));
        }
    }

    // Both halves use the same window, so the second print also shows that a cancelled one leaves
    // the command working.
    void printCopiesAndCancel()
    {
        OpenedBook b(simpleSections(3));
        QVERIFY(b.started);
        const QString cancelled = b.home.path(u"cancelled.pdf"_qs);
        // An empty answer stands for Cancel. The call count below shows that the dialog was really
        // asked.
        b.h.dialogs.printAnswers.push_back(std::nullopt);
        b.h.form->actions().print->trigger();
        QCOMPARE(b.h.dialogs.calls, 1);
        QVERIFY(!QFile::exists(cancelled));
        // A cancelled dialog hands over no file name, so the home folder is searched for a PDF of
        // any name.
        QVERIFY(QDir(b.home.path()).entryList({u"*.pdf"_qs}).isEmpty());
        QVERIFY(b.h.messages.shown.empty());

        // A PDF printer makes no copies of its own: each copy is a sheet of the file.
        const QString twice = b.home.path(u"twice.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{twice, 2});
        b.h.form->actions().print->trigger();
        QCOMPARE(pdfPages(twice), 2);
        const QStringList sheet = {u"Section 1 body."_qs, u"Section 2 body."_qs, u"Section 3 body."_qs,
                                   u"Orvane p.1"_qs};
        // Each copy is a complete print with its own page line, so both sheets must read the same.
        QCOMPARE(pdfLines(twice, 1), sheet);
        QCOMPARE(pdfLines(twice, 2), sheet);
        QVERIFY(b.h.messages.shown.empty());
    }

    void aPrintThatFailsIsReported()
    {
        OpenedBook b(simpleSections(2));
        QVERIFY(b.started);
        // The parent folder is not created, so the file cannot be opened for writing. The space in
        // the name shows that the path reaches the message whole.
        const QString pdf = b.home.path(u"no such folder/page.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf, 1});
        b.h.form->actions().print->trigger();
        QVERIFY(!QFile::exists(pdf));
        // Exactly one message is allowed, and the check keeps the access to the first entry valid.
        QCOMPARE(b.h.messages.shown.size(), size_t(1));
        const ShownMessage &m = b.h.messages.shown[0];
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.title, u"Orvane"_qs);
        // The message ends with the system's own wording for a missing folder, so this exact
        // comparison relies on system messages being in English.
        QCOMPARE(m.text, u"The page could not be printed.\r\n\r\nThe file " + QDir::toNativeSeparators(pdf) +
                             u" could not be written: No such file or directory");
    }

    void sheetsAndCollatedCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        // The text expected on each sheet, in the order of the paper. Its length is also the
        // expected number of sheets, copies included.
        QTest::addColumn<QStringList>("sheets");
        QTest::addRow("one copy") << 1 << true << QStringList{u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs};
        QTest::addRow("collated") << 2 << true << QStringList{u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs,
                                                              u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs};
        QTest::addRow("uncollated") << 2 << false << QStringList{u"Alpha"_qs, u"Alpha"_qs, u"Beta"_qs,
                                                                 u"Beta"_qs,  u"Gamma"_qs, u"Gamma"_qs};
    }

    // Several texts in one job, as the feast programme prints them: one sheet per text.
    void sheetsAndCollatedCopies()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QStringList, sheets);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"job.pdf"_qs);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // File name, copies and collation are all set before PrintSheet gets the printer, since
        // QPrinter refuses such changes once printing has begun.
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        {
            // Lives in a block of its own, so the print job is over and the object gone before the
            // PDF is read.
            PrintSheet sheet(printer);
            for (const QString &text : {u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs}) {
                QVERIFY(sheet.PrintText(text));
            }
            // Called explicitly so that its result can be checked; it comes before the count of
            // sheets is compared.
            QVERIFY(sheet.finish());
            // The count includes the copies: three texts printed twice make 6.
            QCOMPARE(sheet.sheets(), sheets.size());
        }
        QCOMPARE(pdfPages(pdf), sheets.size());
        for (int i = 0; i < sheets.size(); ++i) {
            QCOMPARE(pdfLines(pdf, i + 1), QStringList{sheets[i]});
        }
    }

    // A long text among others in one job: it takes the sheets it needs, the next text starts on a
    // sheet of its own, and copies repeat every sheet.
    void aLongTextInAJob()
    {
        QStringList numbered;
        for (int i = 1; i <= 80; ++i) {
            numbered << u"Line %1"_qs.arg(i);
        }
        const QStringList texts{u"Alpha"_qs, numbered.join(u"\r\n"), u"Gamma"_qs};
        QTemporaryDir dir;
        // Prints the three texts as one job and returns the sheets read back. An empty result
        // stands for any failure, including a count of sheets that differs from the PDF's, and
        // then fails the comparison at the call.
        const auto job = [&](int copies, bool collate) {
            // Copies and collation are part of the name, so each job has its own file: job-1-1,
            // job-2-1 and job-2-0.
            const QString pdf = dir.filePath(u"job-%1-%2.pdf"_qs.arg(copies).arg(collate));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
            PrintSheet sheet(printer);
            bool ok = true;
            for (const QString &text : texts) {
                // PrintText() stands first in the condition, so the later texts are still printed
                // after one has failed, while the failure is kept.
                ok = sheet.PrintText(text) && ok;
            }
            ok = sheet.finish() && ok;
            // The PrintSheet object still exists here, so finish() must have completed the file
            // for it to be readable. Putting this line before finish() would read an incomplete
            // PDF.
            return ok && sheet.sheets() == pdfPages(pdf) ? pdfSheets(pdf) : std::vector<QStringList>();
        };
        const std::vector<QStringList> once = job(1, true);
        // One sheet for Alpha, one for Gamma and at least two for the 80 lines.
        QVERIFY2(once.size() >= 4, qPrintable(QString::number(once.size())));
        QCOMPARE(once.front(), QStringList{u"Alpha"_qs});
        QCOMPARE(once.back(), QStringList{u"Gamma"_qs});
        QStringList middle;
        // Written as i + 1 < size() because the size is unsigned and subtracting from it could
        // wrap round. The loop takes the sheets between the first and the last, those of the long
        // text.
        for (size_t i = 1; i + 1 < once.size(); ++i) {
            middle += once[i];
        }
        // The 80 lines come back without gap or repeat, and without a page line: PrintText()
        // prints just the text it is given.
        QCOMPARE(middle, numbered);

        std::vector<QStringList> collated = once;
        collated.insert(collated.end(), once.begin(), once.end());
        // Collated copies repeat the whole job, so the second Alpha comes after the first Gamma.
        QCOMPARE(job(2, true), collated);
        std::vector<QStringList> uncollated;
        for (const QStringList &sheet : once) {
            uncollated.push_back(sheet);
            uncollated.push_back(sheet);
        }
        // Uncollated copies repeat sheet by sheet, also within the long text: Alpha, Alpha, its
        // first sheet twice, its second twice, and so on to Gamma, Gamma.
        QCOMPARE(job(2, false), uncollated);
    }

    // ---- Export

    void exportedFile_data()
    {
        QTest::addColumn<QVariant>("note");
        QTest::addColumn<QString>("expected");
        // The caption, an empty line, the page's text with its own closing line ends, and one line
        // end more. The rows differ in what follows this.
        const QString head = kCaptionTwelve + u"\r\n\r\n" + kPageTwelve + u"\r\n";
        QTest::addRow("no note") << QVariant() << head + u"\r\n";
        // A note of one character gives the same file as no note at all; two characters, as in the
        // next row, are the least that bring in the heading.
        QTest::addRow("one character") << QVariant(u" "_qs) << head + u"\r\n";
        QTest::addRow("two characters") << QVariant(u"ok"_qs) << head + u"Your Note:\r\nok\r\n";
        QTest::addRow("two lines") << QVariant(u"Première ligne\r\nzweite Zeile"_qs)
                                   << head + u"Your Note:\r\nPremière ligne\r\nzweite Zeile\r\n";
    }

    void exportedFile()
    {
        QFETCH(QVariant, note);
        QFETCH(QString, expected);
        OpenedBook b(pagesTwelveAndThirteen(note));
        QVERIFY(b.started);
        const QString path = b.home.path(u"page.txt"_qs);
        b.h.dialogs.saveAnswers.push_back(path);
        QTest::keyClick(b.h.form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(b.h.messages.shown.empty());
        const QByteArray bytes = fileBytes(path);
        // Compares the decoded text. fromUtf8() would drop a byte-order mark unnoticed, which is
        // why the raw bytes are checked as well.
        QCOMPARE(QString::fromUtf8(bytes), expected);
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the break, the b and e of "ber" would be read as part of \xbc.
        QVERIFY(bytes.contains("Caf\xc3\xa9 \xc3\xbc"
                               "ber na\xc3\xafve")); // UTF-8, no byte-order mark
        QVERIFY(bytes.startsWith("Orvane"));
        // Together with the next line this rules out single CRs and LFs: each of either must be
        // part of a CR LF pair.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    }

    // The steps run in one window on purpose, since the file name chosen in one export is what the
    // next dialog offers.
    void exportDialogAndAnswers()
    {
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        const QString expected = kCaptionTwelve + u"\r\n\r\n" + kPageTwelve + u"\r\n\r\n";

        // Cancel writes nothing and says nothing.
        b.h.dialogs.saveAnswers.push_back(std::nullopt);
        b.h.form->actions().exportText->trigger();
        QCOMPARE(b.h.dialogs.saveRequests.size(), size_t(1));
        // A reference into the list to which the next dialog adds its request, so it is used only
        // up to the next export.
        const SaveRequest &first = b.h.dialogs.saveRequests[0];
        QCOMPARE(first.title, u"Save current page as text"_qs);
        QCOMPARE(first.filter, u"Text File (*.txt)"_qs);
        QVERIFY(QFileInfo(first.folder).isDir());
        // Nothing has been saved yet, so no name is offered.
        QCOMPARE(first.fileName, QString());
        QVERIFY(b.h.messages.shown.empty());

        // A name typed without an extension is used as typed; the next dialog offers it.
        const QString bare = b.home.path(u"mypage"_qs);
        b.h.dialogs.saveAnswers.push_back(bare);
        b.h.form->actions().exportText->trigger();
        QCOMPARE(QString::fromUtf8(fileBytes(bare)), expected);
        QVERIFY(!QFile::exists(bare + u".txt"));
        QVERIFY(b.h.messages.shown.empty());

        // An existing file: No leaves it as it was.
        const QString existing = b.home.path(u"old.txt"_qs);
        // Longer than the export that replaces it later, so writing over it without emptying it
        // first would leave part of the old text at the end.
        const QByteArray old = QByteArray(5000, 'z') + "\r\nend of the old file\r\n";
        QVERIFY(writeBytes(existing, old));
        b.h.dialogs.saveAnswers.push_back(existing);
        // Answers the question about overwriting, which comes after the save dialog has returned
        // its file.
        b.h.messages.answers = {MsgAnswer::No};
        b.h.form->actions().exportText->trigger();
        // The name saved in the step before is offered, which shows that the window remembers it
        // from one export to the next.
        QCOMPARE(b.h.dialogs.saveRequests.back().fileName, u"mypage"_qs);
        QCOMPARE(b.h.messages.shown.size(), size_t(1));
        QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Question);
        QCOMPARE(b.h.messages.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(b.h.messages.shown[0].title, u"Orvane"_qs);
        QCOMPARE(b.h.messages.shown[0].text, u"File Exists. Overwrite it?"_qs);
        QCOMPARE(fileBytes(existing), old);

        // Yes replaces the whole file, however long it was.
        b.h.messages.clear();
        b.h.dialogs.saveAnswers.push_back(existing);
        b.h.messages.answers = {MsgAnswer::Yes};
        b.h.form->actions().exportText->trigger();
        QCOMPARE(b.h.messages.texts(), QStringList{u"File Exists. Overwrite it?"_qs});
        QCOMPARE(QString::fromUtf8(fileBytes(existing)), expected);
    }

    // Three exports in one window: the first saves, and the other two are cancelled and serve only
    // to show which folder and name the dialog starts with.
    void saveDialogReopensWhereItSaved()
    {
        // The name chosen last is offered again in the folder it was saved in, so that Enter in
        // the dialog writes the same file; a folder gone since gives the first folder back.
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        const QString folder = b.home.path(u"study/pages"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString saved = QDir(folder).filePath(u"page.txt"_qs);
        b.h.dialogs.saveAnswers.push_back(saved);
        b.h.form->actions().exportText->trigger();
        QVERIFY(QFile::exists(saved));
        // Copied, not referenced, because the list of requests grows with the later exports.
        const QString first = b.h.dialogs.saveRequests.at(0).folder;
        // Without this difference the checks below could not tell the saved folder from the one
        // offered at first.
        QVERIFY(first != folder);

        b.h.dialogs.saveAnswers.push_back(std::nullopt);
        b.h.form->actions().exportText->trigger();
        QCOMPARE(b.h.dialogs.saveRequests.back().folder, folder);
        QCOMPARE(b.h.dialogs.saveRequests.back().fileName, u"page.txt"_qs);

        // Removes the parent as well, so nothing of the remembered path is left.
        QVERIFY(QDir(b.home.path(u"study"_qs)).removeRecursively());
        b.h.dialogs.saveAnswers.push_back(std::nullopt);
        b.h.form->actions().exportText->trigger();
        QCOMPARE(b.h.dialogs.saveRequests.back().folder, first);
        // Only the folder falls back; the remembered name is still offered.
        QCOMPARE(b.h.dialogs.saveRequests.back().fileName, u"page.txt"_qs);
        QVERIFY(b.h.messages.shown.empty());
    }

    // Tries both an existing and a new file in a folder that may not be written to. Each must be
    // reported, the old file must stay as it was, and nothing may be left behind.
    void exportIntoAReadOnlyFolder()
    {
        OpenedBook b(pagesTwelveAndThirteen(u"my note"_qs));
        QVERIFY(b.started);
        const QString folder = b.home.path(u"locked"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString existing = QDir(folder).filePath(u"kept.txt"_qs);
        const QByteArray old = "what was there before\r\n";
        QVERIFY(writeBytes(existing, old));
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther;
        // The home folder must be open to other users for reading and passing through; otherwise
        // the export would fail there and not at the locked folder.
        QVERIFY(QFile::setPermissions(b.home.path(), QFile::permissions(b.home.path()) | readOnly));
        QVERIFY(QFile::setPermissions(folder, readOnly));
        b.h.dialogs.saveAnswers.push_back(existing);
        // Two files are queued but only one answer to a question, because just the first file
        // exists and asks about overwriting.
        b.h.dialogs.saveAnswers.push_back(QDir(folder).filePath(u"new.txt"_qs));
        b.h.messages.answers = {MsgAnswer::Yes};
        {
            // Permission bits do not hold root back, so the two exports run during this object's
            // lifetime. The block ends it before the permissions are restored.
            AsOrdinaryUser user;
            b.h.form->actions().exportText->trigger();
            b.h.form->actions().exportText->trigger();
        }
        // Comes before the checks, which return from the test on failure: the folder must be
        // writable again for the temporary home to be removed.
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);

        // The question about overwriting, the failure for the existing file and the failure for
        // the new one, in that order.
        QVERIFY2(b.h.messages.shown.size() == 3, qPrintable(b.h.messages.texts().join(u" | ")));
        QCOMPARE(b.h.messages.shown[0].text, u"File Exists. Overwrite it?"_qs);
        for (size_t i : {size_t(1), size_t(2)}) {
            const ShownMessage &m = b.h.messages.shown[i];
            QCOMPARE(m.icon, MsgIcon::Exclamation);
            QCOMPARE(m.title, u"Orvane"_qs);
            const QString file = QDir::toNativeSeparators(i == 1 ? existing : QDir(folder).filePath(u"new.txt"_qs));
            const QString lead = u"The file " + file + u" could not be written: ";
            // The system's reason after the lead is left open; it just has to be there.
            QVERIFY2(m.text.startsWith(lead) && m.text.size() > lead.size(), qPrintable(m.text));
        }
        QCOMPARE(fileBytes(existing), old);
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"kept.txt"_qs});
    }

    // ---- Copy

    void copyNeedsTwoCharacters_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied"); // empty: the message, the clipboard untouched
        // Position 3 is the é of "Café", so the three short rows take nothing, "é" and "é " from
        // the same place.
        QTest::addRow("nothing") << 3 << 0 << QString();
        QTest::addRow("one character") << 3 << 1 << QString();
        QTest::addRow("two characters") << 3 << 2 << u"é "_qs;
        // Over line ends the clipboard gets the platform's own line ends.
        QTest::addRow("over line ends") << 17 << 13 << u"first.\n\nSec"_qs;
    }

    void copyNeedsTwoCharacters()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        // A known text on the clipboard makes it possible to tell an untouched clipboard from one
        // that was emptied.
        QGuiApplication::clipboard()->setText(u"before"_qs);
        // Positions count CR and LF separately. In the last row 13 characters from 17 are "first."
        // (6), two CR LF pairs (4) and "Sec" (3), though the clipboard then holds 11.
        b.h.form->pageView().selectInPage(start, length);
        b.h.form->actions().copy->trigger();
        if (copied.isEmpty()) {
            QCOMPARE(b.h.messages.shown.size(), size_t(1));
            QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Information);
            QCOMPARE(b.h.messages.shown[0].title, u"Orvane"_qs);
            QCOMPARE(b.h.messages.shown[0].text, kHighlight);
            QCOMPARE(clipboardText(), u"before"_qs);
        } else {
            QVERIFY(b.h.messages.shown.empty());
            QCOMPARE(clipboardText(), copied);
        }
    }

    // The objects are found by these names at run time, so renaming a box in the form has to be
    // followed here.
    void ctrlCCopiesThePageFromAnyBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addRow("page text") << "txtMain";
        QTest::addRow("note pane") << "txtNote";
    }

    void ctrlCCopiesThePageFromAnyBox()
    {
        QFETCH(QString, box);
        OpenedBook b(pagesTwelveAndThirteen(u"note text"_qs));
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        ui(form).txtFind->setText(u"find text"_qs);
        form.activateWindow();
        // Focus and shortcuts work reliably only in the active window, so the test waits for that
        // before it sends keys.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget *target = form.findChild<QWidget *>(box);
        QVERIFY(target);
        target->setFocus();
        // The box has a selection of its own, which Ctrl+C does not take.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        // Made after Ctrl+A, because in the page text box that key changes the very selection the
        // page is copied from. Position 27 is past the 23 characters of the first section and two
        // CR LF pairs.
        form.pageView().selectInPage(27, 6);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), u"Second"_qs);
        QVERIFY2(b.h.messages.shown.empty(), qPrintable(b.h.messages.texts().join(u" | ")));
    }

    // ---- Temporary window

    void temporaryWindowIsASnapshot()
    {
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        // A copy is changed and handed back whole, so the settings not named here keep their
        // values. This happens before the window is opened, as it takes its font at that moment.
        DisplaySettings display = b.h.ctx->prefs.get();
        display.FontName = u"DejaVu Sans"_qs;
        display.FontSize = 14;
        display.FontBold = true;
        display.ForeColor = QColor(255, 255, 0);
        display.BackColor = QColor(128, 0, 0);
        b.h.ctx->prefs.set(display);
        QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
        FrmTempWindow *w = tempWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), u"Temporary Window"_qs);
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText(), ui(form).txtMain->toPlainText());
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->font().family(), u"DejaVu Sans"_qs);
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->font().pointSize(), 14);
        QVERIFY(control<QPlainTextEdit>(w, "txtTempWindow")->font().bold());
        QVERIFY(!control<QPlainTextEdit>(w, "txtTempWindow")->font().italic());
        // The platform's colours, not the reader's.
        const QPalette plain = QApplication::palette(control<QPlainTextEdit>(w, "txtTempWindow"));
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->palette().color(QPalette::Text),
                 plain.color(QPalette::Text));
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->palette().color(QPalette::Base),
                 plain.color(QPalette::Base));
        // Makes sure the reader's background really differs from the platform's, without which the
        // two comparisons above would prove little.
        QVERIFY(control<QPlainTextEdit>(w, "txtTempWindow")->palette().color(QPalette::Base) != display.BackColor);
        // Centred on the screen.
        const QPoint centre = w->screen()->geometry().center();
        // The sum of the horizontal and vertical distance must stay below 40 pixels, which leaves
        // some room for the window frame.
        QVERIFY2((w->frameGeometry().center() - centre).manhattanLength() < 40,
                 qPrintable(u"%1,%2"_qs.arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));
        // Names for the screen reader, and the buttons from left to right.
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->accessibleName(), u"Temporary text"_qs);
        QCOMPARE(control<QPushButton>(w, "cmdTemp(1)")->accessibleName(), u"Copy"_qs);
        QCOMPARE(control<QPushButton>(w, "cmdTemp(2)")->accessibleName(), u"Select All"_qs);
        QCOMPARE(control<QPushButton>(w, "cmdTemp(0)")->accessibleName(), u"Close"_qs);
        // The order on screen is Copy, Select All, Close, which is not the order of the indexes:
        // 1, 2, 0.
        QVERIFY(control<QPushButton>(w, "cmdTemp(1)")->x() < control<QPushButton>(w, "cmdTemp(2)")->x() &&
                control<QPushButton>(w, "cmdTemp(2)")->x() < control<QPushButton>(w, "cmdTemp(0)")->x());
        QVERIFY(control<QPushButton>(w, "cmdTemp(0)")->geometry().top() >=
                control<QPlainTextEdit>(w, "txtTempWindow")->geometry().bottom());
        // The Close button stands furthest right, so it is the one that would be cut off first if
        // the window were too narrow.
        QVERIFY(w->rect().contains(control<QPushButton>(w, "cmdTemp(0)")->geometry()));

        // The main window turns the page and stays usable; the snapshot stays.
        const QString snapshot = control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText();
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(form.cursor().field(u"ID").toInt(), 2);
        // The main text must have changed, otherwise an unchanged snapshot on the next line would
        // mean nothing.
        QVERIFY(ui(form).txtMain->toPlainText() != snapshot);
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText(), snapshot);
        // What is typed into it goes nowhere else.
        control<QPlainTextEdit>(w, "txtTempWindow")->moveCursor(QTextCursor::End);
        QTest::keyClicks(control<QPlainTextEdit>(w, "txtTempWindow"), u"typed here"_qs);
        QVERIFY(control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText().endsWith(u"typed here"_qs));
        QVERIFY(!form.pageView().page().text().contains(u"typed here"_qs));
        QVERIFY(!ui(form).txtNote->toPlainText().contains(u"typed here"_qs));
    }

    void temporaryWindowReopensAfresh()
    {
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        form.actions().newWindow->trigger();
        // A QPointer turns null when the window is deleted, which a plain pointer would not show.
        // It is tested right after the second command, so the old window has to be destroyed
        // before that command returns.
        QPointer<FrmTempWindow> first = tempWindow();
        QVERIFY(first);
        const QFont oldFont = control<QPlainTextEdit>(first, "txtTempWindow")->font();
        QCOMPARE(oldFont.family(), b.h.ctx->prefs.get().FontName);

        DisplaySettings display = b.h.ctx->prefs.get();
        display.FontName = u"DejaVu Sans Mono"_qs;
        display.FontSize = 20;
        display.FontItalic = true;
        b.h.ctx->prefs.set(display);
        QCOMPARE(control<QPlainTextEdit>(first, "txtTempWindow")->font(), oldFont); // the open window keeps its font

        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        form.actions().newWindow->trigger();
        QVERIFY(!first); // the old one is gone, not left beside the new one
        // tempWindow() gives null when two are visible, so this also confirms that only one is
        // open.
        FrmTempWindow *second = tempWindow();
        QVERIFY(second);
        QCOMPARE(control<QPlainTextEdit>(second, "txtTempWindow")->font().family(), u"DejaVu Sans Mono"_qs);
        QCOMPARE(control<QPlainTextEdit>(second, "txtTempWindow")->font().pointSize(), 20);
        QVERIFY(control<QPlainTextEdit>(second, "txtTempWindow")->font().italic());
        QCOMPARE(control<QPlainTextEdit>(second, "txtTempWindow")->toPlainText(),
                 ui(form).txtMain->toPlainText()); // the page of now
        QVERIFY(control<QPlainTextEdit>(second, "txtTempWindow")->toPlainText().startsWith(u"Second on twelve."_qs));
    }

    void temporaryWindowCopies()
    {
        OpenedBook b(pagesTwelveAndThirteen());
        QVERIFY(b.started);
        b.h.form->actions().newWindow->trigger();
        FrmTempWindow *w = tempWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        // The key presses and the check of the focused widget below need this window to be the
        // active one.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QGuiApplication::clipboard()->setText(u"before"_qs);

        // Nothing selected: Enter in the text runs Copy, which asks for a selection.
        control<QPlainTextEdit>(w, "txtTempWindow")->setFocus();
        const QString text = control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText();
        // The text box can be edited, so Enter would normally add a line. The checks below make
        // sure that it runs Copy instead.
        QTest::keyClick(control<QPlainTextEdit>(w, "txtTempWindow"), Qt::Key_Return);
        QCOMPARE(b.h.messages.texts(), QStringList{u"Please highlight some test first"_qs});
        QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(clipboardText(), u"before"_qs);
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText(), text); // no line added

        // Select All, then Enter: all of it on the clipboard.
        QTest::mouseClick(control<QPushButton>(w, "cmdTemp(2)"), Qt::LeftButton);
        // The click must leave the focus in the text and not on the button, or the next Enter
        // would not reach the text box.
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>(w, "txtTempWindow"));
        // Sizes are compared because selectedText() marks line breaks with a paragraph separator
        // where toPlainText() has a line feed; the number of characters is the same.
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->textCursor().selectedText().size(), text.size());
        // The keypad's Enter is a different key code from Return, which was used above, so both
        // are covered.
        QTest::keyClick(control<QPlainTextEdit>(w, "txtTempWindow"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clipboardText(), text);
        // Still the one message from the first attempt: copying with a selection adds none.
        QCOMPARE(b.h.messages.shown.size(), size_t(1));

        // Two characters with the Copy button.
        QTextCursor c = control<QPlainTextEdit>(w, "txtTempWindow")->textCursor();
        c.setPosition(6);
        // Positions 6 to 8 are the "be" of "über", whose ü stands at 5.
        c.setPosition(8, QTextCursor::KeepAnchor);
        control<QPlainTextEdit>(w, "txtTempWindow")->setTextCursor(c);
        QTest::mouseClick(control<QPushButton>(w, "cmdTemp(1)"), Qt::LeftButton);
        QCOMPARE(clipboardText(), u"be"_qs);
        QCOMPARE(control<QPlainTextEdit>(w, "txtTempWindow")->toPlainText(), text);
    }

    void temporaryWindowCloses_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("Close") << false;
        QTest::addRow("Esc") << true;
    }

    void temporaryWindowCloses()
    {
        QFETCH(bool, escape);
        OpenedBook b(simpleSections(2));
        QVERIFY(b.started);
        b.h.form->actions().newWindow->trigger();
        QPointer<FrmTempWindow> w = tempWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The key goes to the text box, which must not keep it for itself, and needs the window
        // active; the mouse click on the button does not.
        if (escape) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(control<QPlainTextEdit>(w, "txtTempWindow"), Qt::Key_Escape);
        } else {
            QTest::mouseClick(control<QPushButton>(w, "cmdTemp(0)"), Qt::LeftButton);
        }
        // Repeated until the window is gone, as it may be deleted only after control returns to
        // the event loop.
        QTRY_VERIFY(!w);
        // Closing the temporary window must leave the main window open.
        QVERIFY(b.h.form->isVisible());
    }
};

// Supplies main() with a QApplication and runs the test slots. The class is declared in a source
// file, so the code moc generates for it has to be included after it.
QTEST_MAIN(TestOutput)
#include "test_output.moc"
