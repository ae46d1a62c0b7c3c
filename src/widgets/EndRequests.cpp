// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndRequests.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace orv {

namespace {

// Turns end signals into the Qt signal requested(). The handler writes one byte to a pipe, the
// notifier wakes the event loop, and readPipe() empties the pipe and emits; the session's
// commitDataRequest emits directly. The pipe and the saved handlers belong to the process, so one
// object at a time can use them.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing: it writes the signal's number to this pipe, and the
// main thread's event loop reads it.
int g_pipe[2] = {-1, -1};
struct sigaction g_previous[std::size(kSignals)];

extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // The pipe does not block: when it is full the byte is lost, but those already waiting still
    // bring a request.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    // The interrupted code may be about to read errno, so write() must not leave its own value
    // there.
    errno = saved;
}

} // namespace

EndRequests::EndRequests(QObject *parent) : QObject(parent)
{
    // An open read end doubles as the mark that another instance lives.
    if (g_pipe[0] >= 0) {
        throw std::logic_error("EndRequests: only one at a time");
    }
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe the signals keep their usual effect.
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::readPipe);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &action, &g_previous[i]);
    }
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { Q_EMIT requested(); });
    }
}

EndRequests::~EndRequests()
{
    if (g_pipe[0] < 0) {
        return;
    }
    // The old handlers return before the pipe closes, so that no later signal writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &g_previous[i], nullptr);
    }
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void EndRequests::readPipe()
{
    unsigned char bytes[16];
    bool any = false;
    // Emptied fully, or the notifier would fire again; SIGTERM and SIGINT waiting together give
    // one requested().
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        any = true;
    }
    if (any) {
        Q_EMIT requested();
    }
}

void closeTopLevelWindow(const QString &objectName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible()) {
            window->close();
        }
    }
}

} // namespace orv
