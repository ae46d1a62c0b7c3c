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
#include <QIcon>
#include <QThreadPool>

namespace orv {

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(u"org.orvane.StudyTool"_qs);
    // The theme's icon when the desktop has one of that name (the package installs it), else our own.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(u"org.orvane.StudyTool"_qs, QIcon(u":/orvane/org.orvane.StudyTool.png"_qs)));
}

bool StyleChosenByReader(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        return true;
    }
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--") {
            break;
        }
        for (const char16_t *form : {u"-style", u"--style"}) {
            const QString option = QString::fromUtf16(form);
            if (argument == option || argument.startsWith(option + u'=')) {
                return true;
            }
        }
    }
    return false;
}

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
