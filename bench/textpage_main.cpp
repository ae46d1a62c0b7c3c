// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the reader's start: a minimal Qt program that shows the first page of the
// book (its first sections, read with SQLite) in the kind of widget the reader's page is, at the
// reader's window size, and ends once that page has been painted.
//
//   bench_textpage BOOK [SECTIONS]

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <sqlite3.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    const int sections = argc > 2 ? atoi(argv[2]) : 4;
    QString text;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        return 3;
    }
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM tblMain ORDER BY ID LIMIT ?", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, sections);
    while (sqlite3_step(st) == SQLITE_ROW) {
        text += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) + u"\n\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    QMainWindow window;
    auto *page = new QPlainTextEdit;
    page->setReadOnly(true);
    page->setPlainText(text);
    window.setCentralWidget(page);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        window.resize(int(screen->geometry().width() * 0.98), int(screen->geometry().height() * 0.95));
    }
    struct Painted : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
            return false;
        }
    } painted;
    page->viewport()->installEventFilter(&painted);
    window.show();
    return QApplication::exec();
}
