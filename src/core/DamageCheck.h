// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of the book file for damage. It reads the whole file, so it waits until the first page
// has been on screen a moment and then runs beside the reader on a connection of its own; a damaged book is
// reported then, and nothing already saved in it is touched.

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace orv {

class MessageService;

class DamageCheck : public QObject {
    Q_OBJECT

public:
    // Starts a moment after page has been painted for the first time.
    DamageCheck(const QString &path, QWidget *page, MessageService &messages, QObject *parent = nullptr);
    // Stops a check still running.
    ~DamageCheck() override;

    bool isDone() const { return m_done; }

Q_SIGNALS:
    // damaged: the reader has been told.
    void finished(bool damaged);

private:
    void start();
    void report(const QString &problem);

    struct Worker;
    QString m_path;
    QWidget *m_page;
    MessageService &m_messages;
    std::unique_ptr<Worker> m_worker;
    bool m_done = false;
};

} // namespace orv
