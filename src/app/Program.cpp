// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "Composition.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FrmMain.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "widgets/CommonDialogs.h"
#include "widgets/EndRequests.h"
#include "widgets/Messages.h"
#include "files/SettingsStore.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

#include <malloc.h>

namespace orv {

QString PlacesAndKeys()
{
    QString text = QCoreApplication::translate("CommandLine", "Without a book named, orv.mdb is looked for in these places, the first found is read:") +
                   u"\n  " + QCoreApplication::translate("CommandLine", "the book chosen at the first start (BookPath in the settings), then") + u'\n';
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
    text += u'\n' + QCoreApplication::translate("CommandLine", "Settings and bookmarks: %1").arg(QDir::toNativeSeparators(SettingsStore::defaultPath(u"orv"_qs))) +
            u'\n' + QCoreApplication::translate("CommandLine", "Cache (can be deleted): %1").arg(QDir::toNativeSeparators(QDir(cache).filePath(u"orv"_qs))) +
            u'\n' + QCoreApplication::translate("CommandLine", "Data (the demo book's copy, Access copies): %1").arg(QDir::toNativeSeparators(QDir(data).filePath(u"orv"_qs))) +
            u"\n\n" +
            QCoreApplication::translate("CommandLine", "A book in the Access format is read through a copy of it made once in %1; the notes you write are "
                                        "kept in that copy, and it is found again when the Access file is moved or renamed.")
                .arg(QDir::toNativeSeparators(QDir(data).filePath(u"orv/copies"_qs))) +
            u"\n\n" +
            QCoreApplication::translate("CommandLine", "Keys besides the menus' own:\n"
                                        "  PageDown, PageUp    scroll the page; at its end or top, the next or previous view page\n"
                                        "  Ctrl+Home, Ctrl+End the first, the last page (in the page)\n"
                                        "  Ctrl+F              the find box\n"
                                        "  F3 or Ctrl+G        find next; Ctrl+Shift+G find previous\n"
                                        "  Ctrl+Plus, Ctrl+Minus, Ctrl+wheel  the next larger or smaller Font Size entry\n"
                                        "  F11                 full screen and back\n"
                                        "  F1                  the reader's guide");
    return text;
}

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(u"org.orvane.StudyTool"_qs);
    // The picture the package installs for the menu entry, in the sizes a task bar shows (256
    // pixels being more than some window systems accept), each rendered at its size when the
    // program was built and kept as its RGBA bytes: scaling the large one down at every start
    // took 1.3 to 1.8 ms.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QFile file(u":/orvane/org.orvane.StudyTool-%1.rgba"_qs.arg(size));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.size() == qsizetype(size) * size * 4) {
            const QImage picture(reinterpret_cast<const uchar *>(bytes.constData()), size, size, size * 4,
                                 QImage::Format_RGBA8888);
            icon.addPixmap(QPixmap::fromImage(picture));
        }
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

namespace {

// The message boxes of the run. A box shown while the splash is up hides the splash first: the
// splash stays on top and would cover it. Once the reader's session asked the program to end
// before the main window took over, no further box is shown: each answers as if closed.
class RunMessages : public MessageService {
public:
    explicit RunMessages(MessageService &boxes) : m_boxes(boxes) {}

    void setSplash(QWidget *splash) { m_splash = splash; }
    void stopAsking() { m_ending = true; }

    bool isShowing() const override { return m_boxes.isShowing(); }
    MsgAnswer show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override
    {
        if (m_ending) {
            return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
        }
        hideSplash();
        return m_boxes.show(icon, title, text, buttons);
    }
    int choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons) override
    {
        if (m_ending) {
            return -1;
        }
        hideSplash();
        return m_boxes.choose(icon, title, text, buttons);
    }

private:
    void hideSplash()
    {
        if (m_splash && m_splash->isVisible()) {
            m_splash->hide();
        }
    }

    MessageService &m_boxes;
    QPointer<QWidget> m_splash;
    bool m_ending = false;
};

// Closes the boxes and dialogs start-up has up, innermost first, as their close boxes would.
void closeModalWindows()
{
    for (int n = 0; n < 16; ++n) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    }
}

} // namespace

int RunProgram(const QString &commandLineBook, MessageService &boxes, CommonDialogs &dialogs, EndRequests *ends,
               const std::function<void()> &afterFirstPage)
{
    RunMessages messages(boxes);
    SettingsStore store(SettingsStore::defaultPath(u"orv"_qs), u"Settings"_qs);
    AppContext ctx(messages, dialogs, store);
    InitTables(ctx.state);
    LoadSettings(ctx.state, ctx.prefs, store);
    AnnounceWindows();
    FrmSplash splash;
    messages.setSplash(&splash);

    // Until the event loop runs, an end cannot close the main window and be done: start-up's
    // boxes are closed, start-up stops at its next step and the program ends from there.
    bool running = false;
    bool ending = false;
    QObject guard;
    if (ends) {
        QObject::connect(ends, &EndRequests::requested, &guard, [&] {
            if (running) {
                closeTopLevelWindow(u"frmMain"_qs);
                return;
            }
            ending = true;
            messages.stopAsking();
            closeModalWindows();
        });
    }

    splash.show();
    QCoreApplication::processEvents();
    // The book is found, converted and opened before the window is made, so whatever stops the
    // start is said before any window but the splash is on screen.
    BookSession book(ctx.state, messages);
    if (!OpenBookAtStart(ctx, book, commandLineBook, &splash)) {
        if (!ending) {
            return 1;
        }
        // As File, Exit ends it: the settings saved where they were read (no box is shown now).
        SaveSettings(ctx.state, ctx.prefs.get(), store);
        return 0;
    }
    Composition composition(ctx, book);
    FrmMain &main = composition.form();
    // As File, Exit ends it: the settings saved where they were read.
    const auto endNow = [&main] {
        main.close();
        return 0;
    };
    if (ending) {
        return endNow();
    }
    main.Load(&splash);
    main.show();
    if (!main.ShowFirstPage()) {
        return ending ? endNow() : 1;
    }
    if (ending) {
        return endNow();
    }
    if (afterFirstPage) {
        afterFirstPage();
    }
    running = true;
    return QApplication::exec();
}

int StartMain(const QString &commandLineBook, const std::function<void()> &afterFirstPage, EndRequests *ends)
{
    // Qt's raster engine splits every fill taller than about a hundred rows into pieces for the
    // global thread pool and waits for them. Our fills are small, and waking a thread costs about
    // as much as a piece: with one thread per core the first page started seven threads (2 ms),
    // the end of the program joined them again (1 ms), and a full repaint of the main window took
    // 5.3 ms against 4.1 ms with two threads (4.4 ms with one). The program gives the pool no work
    // of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    // The large buffers a search or a read ahead uses for a moment go back to the system when
    // freed. Left to itself, malloc raises its threshold to the largest buffer freed, and then
    // keeps up to that much of every one freed after it: some ten megabytes on a large book.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QtMessageService messages;
    QtCommonDialogs dialogs;
    return RunProgram(commandLineBook, messages, dialogs, ends, afterFirstPage);
}

} // namespace orv
