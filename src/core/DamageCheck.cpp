// SPDX-License-Identifier: GPL-3.0-or-later
#include "DamageCheck.h"

#include "FirstPaint.h"

#include "AppContext.h"
#include "BookMessages.h"
#include "widgets/Messages.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace orv {

struct DamageCheck::Worker {
    std::mutex lock;
    sqlite3 *running = nullptr; // the check's connection while it runs
    bool stopped = false;
    std::thread thread;

    ~Worker()
    {
        {
            const std::lock_guard<std::mutex> hold(lock);
            stopped = true;
            if (running) {
                sqlite3_interrupt(running);
            }
        }
        if (thread.joinable()) {
            thread.join();
        }
    }

    // What is wrong with the file, empty when nothing is (or the check was stopped). The first
    // pass takes no lock, so that a note saved meanwhile never waits for it; a write during that
    // pass can make sound pages look wrong, so damage is only reported when a second pass, under
    // the ordinary shared lock, finds it too.
    QString run(const QString &path)
    {
        const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
        sqlite3 *unlocked = nullptr;
        const int opened = sqlite3_open_v2(uri.constData(), &unlocked, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        QString first;
        if (opened == SQLITE_OK) {
            first = check(unlocked);
        }
        sqlite3_close(unlocked);
        if (opened == SQLITE_OK && first.isEmpty()) {
            return QString();
        }
        try {
            sql::Database db(path, sql::Database::Mode::ReadOnly);
            return check(db.handle());
        } catch (const sql::Error &e) {
            // Busy is no sign of damage; anything else the engine says on opening is.
            return e.isBusy() ? QString() : e.message();
        }
    }

    QString check(sqlite3 *db)
    {
        if (!attach(db)) {
            return QString();
        }
        QString result;
        // The check visits every page once: a cache of a few pages serves it as well as one the
        // size of the file.
        sqlite3_exec(db, "PRAGMA cache_size = -64", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
        }
        if (rc == SQLITE_ROW) {
            result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        } else if (rc != SQLITE_BUSY && rc != SQLITE_INTERRUPT) {
            result = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        const bool wasStopped = !attach(nullptr);
        return wasStopped || result == u"ok" ? QString() : result;
    }

    // Sets the connection a stop interrupts; false once stopped.
    bool attach(sqlite3 *db)
    {
        const std::lock_guard<std::mutex> hold(lock);
        running = stopped ? nullptr : db;
        return !stopped;
    }
};

DamageCheck::DamageCheck(const QString &path, QWidget *page, MessageService &messages, QObject *parent)
    : QObject(parent), m_path(path), m_page(page), m_messages(messages)
{
    AfterFirstPaint(m_page, this, [this] { QTimer::singleShot(kWholeBookWorkAfterMs, this, [this] { start(); }); });
}

DamageCheck::~DamageCheck() = default;

void DamageCheck::start()
{
    m_worker = std::make_unique<Worker>();
    Worker *worker = m_worker.get();
    // This object stops and joins the worker before it goes, so it outlives the thread; a
    // report still queued when it goes is dropped with it.
    worker->thread = std::thread([this, worker, path = m_path] {
        const QString problem = worker->run(path);
        QMetaObject::invokeMethod(this, [this, problem] { report(problem); }, Qt::QueuedConnection);
    });
}

void DamageCheck::report(const QString &problem)
{
    m_done = true;
    if (!problem.isEmpty()) {
        m_messages.show(MsgIcon::Exclamation, kTitle, DamagedBookMessage(m_path, problem));
    }
    Q_EMIT finished(!problem.isEmpty());
}

} // namespace orv
