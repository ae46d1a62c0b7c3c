// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Requests from outside to end the program: SIGTERM, SIGHUP and SIGINT (a logout or shutdown,
// kill, Ctrl+C in a terminal) and the desktop session's end. Left alone, the signals end the
// program at once and the pending note and the run's settings are lost; here each becomes
// requested() on the main thread, where the program can end as File, Exit ends it.

#include <QObject>

class QSocketNotifier;

namespace orv {

class EndRequests : public QObject {
    Q_OBJECT

public:
    // One at a time: it owns the process's handlers of the three signals while it lives.
    explicit EndRequests(QObject *parent = nullptr);
    ~EndRequests() override;

    EndRequests(const EndRequests &) = delete;
    EndRequests &operator=(const EndRequests &) = delete;

Q_SIGNALS:
    void requested();

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

// Closes the top-level window of that object name, as its close box would.
void closeTopLevelWindow(const QString &objectName);

} // namespace orv
