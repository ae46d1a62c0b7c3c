// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Feast programme: one page per chosen writing, printed each from a sheet of its own (on as
// many as it needs) or saved as a text file with a page-break line after every writing.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace orv {

struct AppContext;

// Marks where the reader puts a page break when editing the saved programme.
inline const QString kFeastPageBreak =
    u"---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------"_qs;

// One programme page: the heading naming the community and the Feast, the section's heading and
// text, and the source line with its page. Line ends are CR LF.
QString FeastWriting(const QString &community, const QString &feast, const QVariant &roman, const QVariant &body,
                     const QVariant &page);

// The saved file: every writing followed by an empty line, the page-break line and an empty line.
QString FeastProgrammeText(const QStringList &writings);

// Asks for the printer, then prints every writing from a sheet of its own, as one job. Nothing
// when the reader cancelled; a printer that fails is reported. Returns whether it printed.
bool PrintFeastWritings(AppContext &app, const QStringList &writings);

// Asks for a file and writes the programme to it; the closing message comes only after the whole
// file is written, and a file that could not be written is reported. Returns whether it wrote.
bool SaveFeastWritings(AppContext &app, const QStringList &writings);

} // namespace orv
