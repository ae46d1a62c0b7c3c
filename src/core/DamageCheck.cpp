#include "DamageCheck.h"

#include "AppContext.h"
#include "Startup.h"
#include "platform/Messages.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QEvent>
#include <QTimer>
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

    // What is wrong with the file, empty when nothing is (or the check was stopped).
    QString run(const QString &path)
    {
        try {
            sql::Database db(path, sql::Database::Mode::ReadOnly);
            if (!attach(db.handle())) {
                return QString();
            }
            QString result;
            try {
                // The check visits every page once: a cache of a few pages serves it as well as
                // one the size of the file.
                db.exec("PRAGMA cache_size = -64");
                sql::Statement check(db, "PRAGMA quick_check(1)");
                result = check.step() ? check.string(0) : QString();
            } catch (const sql::Error &e) {
                result = e.isBusy() || e.code() == SQLITE_INTERRUPT ? QString() : e.message();
            }
            const bool wasStopped = !attach(nullptr);
            return wasStopped || result == u"ok" ? QString() : result;
        } catch (const sql::Error &e) {
            // Busy is no sign of damage; anything else the engine says on opening is.
            return e.isBusy() ? QString() : e.message();
        }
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
    m_page->installEventFilter(this);
}

DamageCheck::~DamageCheck() = default;

bool DamageCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Paint && !m_worker) {
        m_page->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &DamageCheck::start);
    }
    return QObject::eventFilter(watched, event);
}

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
