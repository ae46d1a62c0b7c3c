// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintSheet.h"

#include "files/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/statvfs.h>

namespace orv {

namespace {

// Qt's PDF engine does not report a write that failed: a file cut short on a full disk ends its
// job as if it were whole. A whole file ends with "startxref", the offset of its cross-reference
// table and "%%EOF", and that offset leads to the table; bytes lost anywhere on the way move it.
bool isWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32) {
        return false;
    }
    const qint64 tail = std::min<qint64>(file.size(), 64);
    if (!file.seek(file.size() - tail)) {
        return false;
    }
    QByteArray end = file.read(tail).trimmed();
    if (!end.endsWith("%%EOF")) {
        return false;
    }
    end.chop(5);
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0) {
        return false;
    }
    bool ok = false;
    const qint64 offset = end.mid(at + 9).trimmed().toLongLong(&ok);
    return ok && offset > 0 && file.seek(offset) && file.read(4) == "xref";
}

// Why a file came out short, as near as can be told afterwards.
QString whyCutShort(const QString &path)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) == 0 && disk.f_bavail == 0) {
        return qt_error_string(ENOSPC);
    }
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        QFileInfo(path).size() >= qint64(limit.rlim_cur)) {
        return qt_error_string(EFBIG);
    }
    return QCoreApplication::translate("PrintSheet", "it came out incomplete.");
}

} // namespace

PrintSheet::PrintSheet(QPrinter &printer) : m_printer(printer) {}

PrintSheet::~PrintSheet()
{
    finish();
}

void PrintSheet::PreparePrinter()
{
    m_printer.setPageOrientation(QPageLayout::Portrait);
    // A printer that makes copies itself gets the job once; for a PDF file the copies are
    // sheets of their own.
    m_copies = m_printer.supportsMultipleCopies() ? 1 : std::max(1, m_printer.copyCount());
    m_collate = m_printer.collateCopies();
}

bool PrintSheet::startSheet()
{
    if (!m_painter) {
        PreparePrinter();
        // A file is printed beside the one asked for and put in its place once it is whole, so
        // that a job that fails leaves the old file as it was.
        m_target = m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
        if (!m_target.isEmpty()) {
            QString reason;
            m_written = NewFileBeside(m_target, &reason);
            if (m_written.isEmpty()) {
                m_error = CouldNotWriteMessage(m_target, reason);
                m_target.clear();
                return false;
            }
            m_printer.setOutputFileName(m_written);
        }
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            const QString file = m_target;
            dropWritten();
            m_error = file.isEmpty() ? QCoreApplication::translate("PrintSheet", "The printer could not be started.")
                                     : QCoreApplication::translate("PrintSheet", "The file %1 could not be written.")
                                           .arg(QDir::toNativeSeparators(file));
            return false;
        }
        return true;
    }
    if (!m_printer.newPage()) {
        m_error = QCoreApplication::translate("PrintSheet", "The printer could not start a new sheet.");
        return false;
    }
    return true;
}

namespace {

// A text laid out on the page, line by line, each line placed on the sheet it falls on.
class SheetText {
public:
    SheetText(const QString &text, QPrinter &printer)
    {
        // The whole printable area less the margin: a window's box of 7.8 by 5.6 inches left half
        // an A4 sheet empty, and a page of half a sheet of text went on to a second one.
        const double marginX = PrintSheet::kMargin * printer.logicalDpiX() / 1440.0;
        const double marginY = PrintSheet::kMargin * printer.logicalDpiY() / 1440.0;
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        m_box = QRectF(marginX, marginY, page.width() - 2 * marginX, page.height() - 2 * marginY);
        QFont font(u"Arial"_qs);
        font.setPointSizeF(PrintSheet::kFontPoints);
        font.setBold(true);
        m_font = QFont(font, &printer);

        // Line ends are CR LF in the program's texts. A word longer than the box breaks at its
        // edge, as in a text box.
        QString lines = text;
        lines.replace(u"\r\n"_qs, u"\n"_qs);
        lines.replace(u'\r', u'\n');
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

        // A line that would cross the bottom edge starts the next sheet, so every line reaches
        // the paper whole; the page line after the text goes on alone only when it does not fit.
        double y = 0;
        int sheet = 0;
        for (const QString &paragraph : lines.split(u'\n')) {
            auto &layout = m_paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, m_font, &printer));
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(m_box.width());
                if (y > 0 && y + line.height() > m_box.height()) {
                    ++sheet;
                    y = 0;
                }
                line.setPosition(QPointF(0, y));
                y += line.height();
                m_lines.push_back({layout.get(), line.lineNumber(), sheet});
            }
            layout->endLayout();
        }
        m_sheets = sheet + 1;
    }

    int sheets() const { return m_sheets; }

    void draw(QPainter &painter, int sheet) const
    {
        painter.save();
        painter.setClipRect(m_box);
        painter.setPen(Qt::black);
        painter.setFont(m_font);
        for (const Line &line : m_lines) {
            if (line.sheet == sheet) {
                line.layout->lineAt(line.number).draw(&painter, m_box.topLeft());
            }
        }
        painter.restore();
    }

private:
    struct Line {
        const QTextLayout *layout;
        int number;
        int sheet;
    };

    QRectF m_box;
    QFont m_font;
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    std::vector<Line> m_lines;
    int m_sheets = 1;
};

} // namespace

bool PrintSheet::printSheets(const QString &text)
{
    const SheetText laid(text, m_printer);
    for (int sheet = 0; sheet < laid.sheets(); ++sheet) {
        // Uncollated copies follow their sheet at once.
        for (int copy = 1;; ++copy) {
            if (!startSheet()) {
                return false;
            }
            laid.draw(*m_painter, sheet);
            ++m_sheets;
            if (m_collate || copy >= m_copies) {
                break;
            }
        }
    }
    return true;
}

bool PrintSheet::PrintText(const QString &text)
{
    // Collated sets come at the end of the job.
    if (!printSheets(text)) {
        return false;
    }
    if (m_collate && m_copies > 1) {
        m_printed.append(text);
    }
    return true;
}

void PrintSheet::dropWritten()
{
    if (m_target.isEmpty()) {
        return;
    }
    QFile::remove(m_written);
    m_printer.setOutputFileName(m_target);
    m_target.clear();
    m_written.clear();
}

bool PrintSheet::finish()
{
    if (!m_painter) {
        dropWritten();
        return m_error.isEmpty();
    }
    bool ok = m_error.isEmpty();
    // The further collated sets, each a whole run of the sheets printed.
    for (int set = 1; ok && set < m_copies && m_collate; ++set) {
        for (const QString &text : std::as_const(m_printed)) {
            if (!printSheets(text)) {
                ok = false;
                break;
            }
        }
    }
    m_printed.clear();
    if (!m_painter->end()) {
        ok = false;
        if (m_error.isEmpty()) {
            m_error = QCoreApplication::translate("PrintSheet", "The printer could not finish the job.");
        }
    }
    m_painter.reset();
    if (!m_target.isEmpty()) {
        const QString target = m_target;
        const QString written = m_written;
        m_printer.setOutputFileName(target);
        m_target.clear();
        m_written.clear();
        QString reason;
        if (!ok) {
            QFile::remove(written);
        } else if (!isWholePdf(written)) {
            reason = whyCutShort(written);
            QFile::remove(written);
        } else if (ReplaceWithFile(written, target, &reason)) {
            return true;
        }
        if (ok) {
            m_error = CouldNotWriteMessage(target, reason);
        }
        return false;
    }
    return ok;
}

} // namespace orv
