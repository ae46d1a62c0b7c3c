// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing texts as sheets: each text starts on a sheet of its own, laid out as vector text on the
// printer's page (Arial 11.25 pt bold, word-wrapped, a small margin inside the printable area); a
// text that does not fit goes on to as many further sheets as it needs, the line that would cross
// the bottom edge starting the next one.

#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

namespace orv {

class PrintSheet {
public:
    // printer is set up as the print dialog left it (the printer or a PDF file, the copies).
    explicit PrintSheet(QPrinter &printer);
    ~PrintSheet();
    PrintSheet(const PrintSheet &) = delete;
    PrintSheet &operator=(const PrintSheet &) = delete;

    // The sheets for text (each once per copy asked for). False when the printer failed; errorString()
    // says why.
    bool PrintText(const QString &text);
    // Ends the job; false when the printer failed.
    bool finish();
    QString errorString() const { return m_error; }
    // Sheets drawn so far, copies included.
    int sheets() const { return m_sheets; }

    // The text's margin on each side inside the paper's printable area, in twips.
    static constexpr int kMargin = 105;
    static constexpr double kFontPoints = 11.25;

private:
    // Portrait, and the copies the dialog asked for when the printer cannot make them itself.
    void PreparePrinter();
    bool startSheet();
    // Every sheet of text; uncollated, each sheet as many times as the copies asked for.
    bool printSheets(const QString &text);
    // Removes the file being printed and gives the printer back the name it was given.
    void dropWritten();

    QPrinter &m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_copies = 1;      // copies drawn here; a printer that makes its own copies gets one
    bool m_collate = true; // whole sets one after another, as a printer collates
    QStringList m_printed; // the texts of the first set, for the further collated sets
    int m_sheets = 0;
    QString m_error;
    QString m_target;  // the file the reader chose, while the job goes to m_written beside it
    QString m_written;
};

} // namespace orv
