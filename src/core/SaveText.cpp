// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveText.h"

#include "AppContext.h"
#include "Startup.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"
#include "files/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

std::optional<QString> AskSaveTextPath(AppContext &ctx, const QString &title)
{
    // A documents folder that was never made would open the dialog one level up, with the
    // folder's name filled in as the file's; the home folder is the place then.
    // The last name is offered where it was saved, so that Enter writes the same file again.
    QString folder = ctx.state.gLastSaveFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const std::optional<QString> chosen =
        ctx.dialogs.saveFile(title, QCoreApplication::translate("SaveText", "Text File (*.txt)"), folder, ctx.state.gLastSaveName);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo file(*chosen);
    ctx.state.gLastSaveName = file.fileName();
    ctx.state.gLastSaveFolder = file.absolutePath();
    if (FileExists(*chosen) && ctx.messages.show(MsgIcon::Question, kTitle,
                                                 QCoreApplication::translate("SaveText", "File Exists. Overwrite it?"),
                                                 MsgButtons::YesNo) != MsgAnswer::Yes) {
        return std::nullopt;
    }
    return chosen;
}

bool SaveTextFile(AppContext &ctx, const QString &path, const QString &text)
{
    QString error;
    if (WriteTextFile(path, text, &error)) {
        return true;
    }
    ctx.messages.show(MsgIcon::Exclamation, kTitle, CouldNotWriteMessage(path, error));
    return false;
}

} // namespace orv
