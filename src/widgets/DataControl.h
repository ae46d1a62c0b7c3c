// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The visible bar of a data cursor: a caption and buttons for the first, previous, next and
// last row, over a cursor that outlives it.

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace orv {

class CursorError;
class DataCursor;

class DataControl : public QWidget {
    Q_OBJECT

public:
    DataControl(DataCursor &cursor, const QString &caption, QWidget *parent = nullptr);

    DataCursor &cursor() const { return *m_cursor; }
    void setCaption(const QString &caption);
    // Reports what the cursor throws while the reader clicks the bar.
    void setErrorHandler(std::function<void(const CursorError &)> handler) { m_onError = std::move(handler); }

    QToolButton *firstButton() const { return m_first; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *lastButton() const { return m_last; }

private:
    void run(void (DataControl::*move)());
    void goFirst();
    void goPrevious();
    void goNext();
    void goLast();

    DataCursor *m_cursor = nullptr;
    QLabel *m_caption = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    std::function<void(const CursorError &)> m_onError;
};

} // namespace orv
