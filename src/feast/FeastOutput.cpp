// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeastOutput.h"

#include "core/AppContext.h"
#include "core/SaveText.h"
#include "core/TextHelpers.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"
#include "widgets/PrintSheet.h"

#include <QCoreApplication>
#include <QPrinter>

namespace orv {

namespace {

const QString kCrLf = u"\r\n"_qs;

} // namespace

// The roman heading loses its outer spaces before it is joined to the body by two spaces, while
// the body goes in as it stands. A null value gives an empty string and leaves the rest of the
// layout unchanged.
QString FeastWriting(const QString &community, const QString &feast, const QVariant &roman, const QVariant &body,
                     const QVariant &page)
{
    return community + u"  -  The Feast of " + feast + kCrLf + kCrLf + TrimSpaces(roman.toString()) + u"  " +
           body.toString() + kCrLf + kCrLf + u"Orvane" + u" p." + page.toString();
}

QString FeastProgrammeText(const QStringList &writings)
{
    QString text;
    for (const QString &writing : writings) {
        // The last writing gets its page-break line too, so two writings give two break lines; an
        // empty list gives an empty text.
        text += writing + kCrLf + kCrLf + kFeastPageBreak + kCrLf + kCrLf;
    }
    return text;
}

bool PrintFeastWritings(AppContext &app, const QStringList &writings)
{
    QPrinter printer(QPrinter::HighResolution);
    // False stands for a cancelled dialog as well as a failed print, but only the failure shows a
    // message.
    if (!app.dialogs.print(printer)) {
        return false;
    }
    PrintSheet sheet(printer);
    bool ok = true;
    for (const QString &writing : writings) {
        if (!sheet.PrintText(writing)) {
            ok = false;
            break;
        }
    }
    // finish() stands on the left of && so that it runs even after a page has failed; with the
    // operands swapped, a failure would skip it. Either kind of failure then leads to the one
    // message below.
    ok = sheet.finish() && ok;
    if (!ok) {
        app.messages.show(MsgIcon::Exclamation, kTitle,
                          QCoreApplication::translate("FeastOutput", "The Writings could not be printed.") + u"\r\n\r\n" +
                              sheet.errorString());
    }
    return ok;
}

bool SaveFeastWritings(AppContext &app, const QStringList &writings)
{
    const std::optional<QString> path = AskSaveTextPath(app, QCoreApplication::translate("FeastOutput", "Save Feast Writings"));
    // The path is tested first, so without one nothing is written and no closing message appears.
    if (!path || !SaveTextFile(app, *path, FeastProgrammeText(writings))) {
        return false;
    }
    app.messages.show(MsgIcon::Information, kTitle,
                      QCoreApplication::translate("FeastOutput",
                                                  "Done. Now exit this program and go to your copy of Microsoft Word, "
                                                  "or Lotus Word Pro, or WordPerfect etc. and load the file: "
                                                  "\r\n\r\n%1 to edit it.")
                          .arg(*path));
    return true;
}

} // namespace orv
