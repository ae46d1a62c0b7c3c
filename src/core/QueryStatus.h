// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The line at the foot of the main window that says which query narrows the book and how many
// sections it left, shown only while one is in force.

#include <QObject>

class QMainWindow;
class QStatusBar;

namespace orv {

class BookSession;

class QueryStatus : public QObject {
    Q_OBJECT

public:
    QueryStatus(BookSession &book, QMainWindow *window);

    // The line as shown; empty while no query is in force.
    QString text() const;

private:
    void update();

    BookSession &m_book;
    QMainWindow *m_window;
    QStatusBar *m_bar = nullptr;
};

} // namespace orv
