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
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QThreadPool>

namespace orv {

QString PlacesAndKeys()
{
    QString text = u"Without a book named, orv.mdb is looked for in these places, the first found is read:\n"
                   u"  the book chosen at the first start (BookPath in the settings), then\n"_qs;
    QStringList shown;
    for (const QString &place : BookCandidates(QString())) {
        const QString full = QDir::toNativeSeparators(QFileInfo(place).absoluteFilePath());
        if (!shown.contains(full)) {
            shown << full;
            text += u"  " + full + u'\n';
        }
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    text += u"\nSettings and bookmarks: " + QDir::toNativeSeparators(SettingsStore::defaultPath(u"orv"_qs)) +
            u"\nCache (can be deleted): " + QDir::toNativeSeparators(QDir(cache).filePath(u"orv"_qs)) +
            u"\nData (the demo book's copy, Access copies): " + QDir::toNativeSeparators(QDir(data).filePath(u"orv"_qs)) +
            u"\n\nKeys besides the menus' own:\n"
            u"  PageDown, PageUp    scroll the page; at its end or top, the next or previous view page\n"
            u"  Ctrl+Home, Ctrl+End the first, the last page (in the page)\n"
            u"  Ctrl+F              the find box\n"
            u"  F3 or Ctrl+G        find next; Ctrl+Shift+G find previous\n"
            u"  Ctrl+Plus, Ctrl+Minus, Ctrl+wheel  the next larger or smaller Font Size entry\n"
            u"  F11                 full screen and back\n"
            u"  F1                  the reader's guide";
    return text;
}

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(u"org.orvane.StudyTool"_qs);
    // The picture the package installs for the menu entry, built into the program.
    // Window systems take the sizes a task bar shows, 256 pixels being more than some accept.
    const QPixmap picture(u":/orvane/org.orvane.StudyTool.png"_qs);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        icon.addPixmap(picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QGuiApplication::setWindowIcon(icon);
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
