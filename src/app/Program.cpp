#include "Program.h"

#include "MainWindow.h"
#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QApplication>

namespace orv {

int StartMain(const QString &commandLineBook, const std::function<void()> &afterFirstPage)
{
    QtMessageService messages;
    QtCommonDialogs dialogs;
    SettingsStore store(SettingsStore::defaultPath(u"orv"_qs), u"Settings"_qs);
    AppContext ctx(messages, dialogs, store);
    InitTables(ctx.state);
    LoadSettings(ctx.state, ctx.prefs, store);
    FrmSplash splash;
    splash.show();
    QCoreApplication::processEvents();
    MainWindow window(ctx);
    FrmMain &main = window.form();
    if (!main.Load(commandLineBook, &splash)) {
        return 1;
    }
    main.show();
    if (!main.OpenBook()) {
        return 1;
    }
    if (afterFirstPage) {
        afterFirstPage();
    }
    return QApplication::exec();
}

} // namespace orv
