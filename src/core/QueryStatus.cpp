// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryStatus.h"

#include "BookSession.h"
#include "storage/DataCursor.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace orv {

QueryStatus::QueryStatus(BookSession &book, QMainWindow *window) : QObject(window), m_book(book), m_window(window)
{
    // Counting the sections reads the whole result: not inside the move that brought it.
    connect(&book.cursor(), &DataCursor::reposition, this, &QueryStatus::update, Qt::QueuedConnection);
    connect(&book, &BookSession::queryChanged, this, &QueryStatus::update, Qt::QueuedConnection);
}

QString QueryStatus::text() const
{
    if (!m_bar || m_bar->isHidden()) {
        return QString();
    }
    return m_bar->findChild<QLabel *>(u"lblQueryStatus"_qs)->text();
}

void QueryStatus::update()
{
    const bool applied = m_book.isQueryApplied() && m_book.cursor().isOpen();
    if (!applied) {
        if (m_bar) {
            m_bar->hide();
        }
        return;
    }
    if (!m_bar) {
        // Made on the first query, so that the window without one is laid out as it always was.
        m_bar = m_window->statusBar();
        m_bar->setObjectName(u"staQuery"_qs);
        m_bar->setSizeGripEnabled(false);
        auto *label = new QLabel(m_bar);
        label->setObjectName(u"lblQueryStatus"_qs);
        m_bar->addWidget(label, 1);
    }
    int count = 0;
    try {
        count = m_book.cursor().recordCount();
    } catch (const CursorError &) {
        // The book went away; the count comes with the next move that works.
    }
    const QString terms = m_book.queryDescription();
    const QString shown = terms.isEmpty() ? tr("in force") : terms;
    // Two texts, so English keeps its singular without a translation of its own.
    const QString line = count == 1 ? tr("Query: %1, %n section. UnQuery shows the whole book again.", nullptr, count)
                                          .arg(shown)
                                    : tr("Query: %1, %n sections. UnQuery shows the whole book again.", nullptr, count)
                                          .arg(shown);
    auto *label = m_bar->findChild<QLabel *>(u"lblQueryStatus"_qs);
    label->setText(line);
    label->setAccessibleName(line);
    m_bar->show();
}

} // namespace orv
