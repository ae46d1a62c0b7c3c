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
#include <QThreadPool>

namespace orv {

int StartMain(const QString &commandLineBook, const std::function<void()> &afterFirstPage)
{
    // Qt's raster engine splits every fill taller than about a hundred rows into pieces for the
    // global thread pool and waits for them. Our fills are small, and waking a thread costs about
    // as much as a piece: with one thread per core the first page started seven threads (2 ms),
    // the end of the program joined them again (1 ms), and a full repaint of the main window took
    // 5.3 ms against 4.1 ms with two threads (4.4 ms with one). The program gives the pool no work
    // of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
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
