#include "Program.h"

#include "MainWindow.h"
#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/CommonDialogs.h"
#include "platform/EndRequests.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QThreadPool>

namespace orv {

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
    FrmSplash splash;
    messages.setSplash(&splash);
    MainWindow window(ctx);
    FrmMain &main = window.form();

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
    // As File, Exit ends it: the settings saved where they were read.
    const auto endNow = [&main] {
        main.close();
        return 0;
    };

    splash.show();
    QCoreApplication::processEvents();
    if (!main.Load(commandLineBook, &splash)) {
        return ending ? endNow() : 1;
    }
    if (ending) {
        return endNow();
    }
    main.show();
    if (!main.OpenBook()) {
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
    QtMessageService messages;
    QtCommonDialogs dialogs;
    return RunProgram(commandLineBook, messages, dialogs, ends, afterFirstPage);
}

} // namespace orv
