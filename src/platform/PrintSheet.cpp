/*
 * Prints texts as sheets of one print job, each in a fixed box. The first PrintText starts the
 * painter, later ones begin a new page, and finish ends the job. An error message, once set, stays
 * and makes finish return false.
 */
#include "PrintSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace orv {

PrintSheet::PrintSheet(QPrinter &printer) : m_printer(printer) {}

PrintSheet::~PrintSheet()
{
    // The result is lost here; a caller who needs it calls finish first.
    finish();
}

void PrintSheet::PreparePrinter()
{
    m_printer.setPageOrientation(QPageLayout::Portrait);
}

bool PrintSheet::PrintText(const QString &text)
{
    if (!m_painter) {
        PreparePrinter();
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            m_error = QCoreApplication::translate("PrintSheet", "The printer could not be started.");
            return false;
        }
    } else if (!m_printer.newPage()) {
        m_error = QCoreApplication::translate("PrintSheet", "The printer could not start a new sheet.");
        return false;
    }
    // Twips on the paper: the sheet is laid out in inches whatever the printer's resolution.
    const double perTwip = m_printer.resolution() / 1440.0;
    // A twip is 1/1440 inch: at 600 dots per inch, 1440 twips become 600 units.
    const QRectF box(kBoxLeft * perTwip, kBoxTop * perTwip, kBoxWidth * perTwip, kBoxHeight * perTwip);
    QFont font(u"Arial"_qs);
    font.setPointSizeF(11.25);
    font.setBold(true);
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    m_painter->save();
    // Text too long for the box is cut off at its edge; restore lifts the clip again for the next
    // sheet.
    m_painter->setClipRect(box);
    // Line ends are CR LF in the program's texts; the painter breaks lines at LF alone.
    QString lines = text;
    lines.replace(u"\r\n"_qs, u"\n"_qs);
    m_painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines);
    m_painter->restore();
    ++m_sheets;
    return true;
}

bool PrintSheet::finish()
{
    if (!m_painter) {
        // Nothing was started, or the job has already ended, so repeated calls do no harm.
        return m_error.isEmpty();
    }
    const bool ok = m_painter->end();
    m_painter.reset();
    if (!ok && m_error.isEmpty()) {
        m_error = QCoreApplication::translate("PrintSheet", "The printer could not finish the job.");
    }
    return ok && m_error.isEmpty();
}

} // namespace orv
