#pragma once

// Printing texts as sheets: each text comes out on one sheet of its own, laid out as vector text
// in the sheet's box (Arial 11.25 pt bold, word-wrapped), and what does not fit in the box is
// cut off rather than carried onto another sheet.

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace orv {

class PrintSheet {
public:
    // printer is set up as the print dialog left it (device or PDF file, copies).
    explicit PrintSheet(QPrinter &printer);
    ~PrintSheet();
    PrintSheet(const PrintSheet &) = delete;
    PrintSheet &operator=(const PrintSheet &) = delete;

    // One sheet for text. False when the printer failed; errorString() says why.
    bool PrintText(const QString &text);
    // Ends the job; false when the printer failed.
    bool finish();
    QString errorString() const { return m_error; }
    int sheets() const { return m_sheets; }

    // The text box on the sheet, in twips from the sheet's corner.
    static constexpr int kBoxLeft = 105;
    static constexpr int kBoxTop = 105;
    static constexpr int kBoxWidth = 11250;
    static constexpr int kBoxHeight = 8100;

private:
    // Portrait, the copies the dialog asked for.
    void PreparePrinter();

    QPrinter &m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_sheets = 0;
    QString m_error;
};

} // namespace orv
