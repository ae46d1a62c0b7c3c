#include "PrintSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace orv {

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
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            const QString file = m_printer.outputFileName();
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

void PrintSheet::drawSheet(const QString &text)
{
    // Twips on the paper: the sheet is laid out in inches whatever the printer's resolution.
    const double perTwipX = m_printer.logicalDpiX() / 1440.0;
    const double perTwipY = m_printer.logicalDpiY() / 1440.0;
    const QRectF box(kBoxLeft * perTwipX, kBoxTop * perTwipY, kBoxWidth * perTwipX, kBoxHeight * perTwipY);
    QFont font(u"Arial"_qs);
    font.setPointSizeF(kFontPoints);
    font.setBold(true);
    const QFont printerFont(font, &m_printer);

    // Line ends are CR LF in the program's texts. A word longer than the box breaks at its edge,
    // as in a text box.
    QString lines = text;
    lines.replace(u"\r\n"_qs, u"\n"_qs);
    lines.replace(u'\r', u'\n');
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    m_painter->save();
    m_painter->setClipRect(box);
    m_painter->setPen(Qt::black);
    m_painter->setFont(printerFont);
    // Only whole lines reach the paper: the first line that would cross the box's bottom edge
    // and everything after it are cut.
    double y = 0;
    bool full = false;
    for (const QString &paragraph : lines.split(u'\n')) {
        QTextLayout layout(paragraph, printerFont, &m_printer);
        layout.setTextOption(option);
        layout.beginLayout();
        int fitting = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            if (y + line.height() > box.height()) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++fitting;
        }
        layout.endLayout();
        for (int i = 0; i < fitting; ++i) {
            layout.lineAt(i).draw(m_painter.get(), box.topLeft());
        }
        if (full) {
            break;
        }
    }
    m_painter->restore();
    ++m_sheets;
}

bool PrintSheet::PrintText(const QString &text)
{
    // Uncollated copies follow their sheet at once; collated sets come at the end of the job.
    for (int copy = 1;; ++copy) {
        if (!startSheet()) {
            return false;
        }
        drawSheet(text);
        if (m_collate || copy >= m_copies) {
            break;
        }
    }
    if (m_collate && m_copies > 1) {
        m_printed.append(text);
    }
    return true;
}

bool PrintSheet::finish()
{
    if (!m_painter) {
        return m_error.isEmpty();
    }
    bool ok = m_error.isEmpty();
    // The further collated sets, each a whole run of the sheets printed.
    for (int set = 1; ok && set < m_copies && m_collate; ++set) {
        for (const QString &text : std::as_const(m_printed)) {
            if (!startSheet()) {
                ok = false;
                break;
            }
            drawSheet(text);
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
    return ok;
}

} // namespace orv
