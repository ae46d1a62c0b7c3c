// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bookmarks.h"

#include "FrmAddBookmark.h"
#include "FrmBookmarks.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FeatureContext.h"
#include "core/MainActions.h"
#include "core/TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/Windows.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <cmath>

namespace orv {

namespace {

// A menu caption shows an ampersand the reader typed as itself, not as a shortcut mark.
QString literalCaption(QString caption)
{
    return caption.replace(u'&', u"&&"_qs);
}

} // namespace

Bookmarks::Bookmarks(const FeatureContext &ctx)
    : m_app(ctx.app), m_book(ctx.book), m_actions(ctx.actions), m_window(ctx.window), m_slots(ctx.app.state)
{
    QMenu *menu = m_actions.bookMarkMenu;
    const QList<QAction *> existing = menu->actions();
    const qsizetype after = existing.indexOf(m_actions.bookmarksSeparator);
    QAction *before = after >= 0 && after + 1 < existing.size() ? existing[after + 1] : nullptr;
    for (int k = 0; k < kUsableBookmarks; ++k) {
        auto *entry = new QAction(menu);
        entry->setObjectName(u"mnuBookMark(%1)"_qs.arg(int(bookmarkEntry(k))));
        entry->setVisible(false);
        menu->insertAction(before, entry);
        connect(entry, &QAction::triggered, this, [this, k] { mnuBookMarkClick(bookmarkEntry(k)); });
        m_entries[size_t(k)] = entry;
    }
    m_actions.serve(m_actions.addBookmark, this, [this] { mnuBookMarkClick(BookMarkEntry::Add); });
    m_actions.serve(m_actions.editBookmarks, this, [this] { mnuBookMarkClick(BookMarkEntry::EditRemove); });
    connect(&m_slots, &BookmarkSlots::changed, this, &Bookmarks::CreateMenu);
    qApp->installEventFilter(this);
    // The settings were read before the window was made.
    CreateMenu();
}

Bookmarks::~Bookmarks()
{
    qApp->removeEventFilter(this);
    // The dialogs work on these slots; they go first.
    delete m_add;
    delete m_edit;
}

bool Bookmarks::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+A adds a bookmark from anywhere in the main window, also from a text box that would
    // otherwise take it as Select All.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier && widget &&
            widget->window() == m_window) {
            key->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Bookmarks::CreateMenu()
{
    for (int k = 0; k < kUsableBookmarks; ++k) {
        QAction *entry = m_entries[size_t(k)];
        const bool listed = m_slots.isInMenu(k);
        entry->setText(listed ? literalCaption(m_slots.menuCaption(k)) : QString());
        entry->setToolTip(listed ? m_slots.menuCaption(k) : QString());
        entry->setVisible(listed);
    }
}

void Bookmarks::mnuBookMarkClick(BookMarkEntry index)
{
    const int slot = int(index) - int(BookMarkEntry::FirstBookmark);
    if (index == BookMarkEntry::Add) {
        showOnce(m_add, [this] {
            auto *dialog = new FrmAddBookmark(*this, m_window);
            dialog->Load();
            return dialog;
        });
    } else if (index == BookMarkEntry::EditRemove) {
        showOnce(m_edit, [this] {
            auto *dialog = new FrmBookmarks(m_slots, m_app.messages, m_window);
            dialog->Load();
            return dialog;
        });
    } else if (slot >= 0 && slot < kUsableBookmarks) {
        goTo(slot);
    }
}

void Bookmarks::goTo(int slot)
{
    // The ID is read as the edit dialog reads it. One that is not a whole number finds no
    // section, which the page reports as it reports any find that fails.
    const double value = LeadingNumber(m_slots.at(slot).id);
    const qint64 id = value == std::trunc(value) && std::abs(value) < 1e15 ? qint64(value) : 0;
    try {
        m_book.cursor().findFirst(BookSession::idIs(id));
    } catch (const CursorError &e) {
        m_app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
}

QString Bookmarks::addCaption() const
{
    QString section;
    QString page;
    try {
        const DataCursor &cursor = m_book.cursor();
        if (cursor.hasCurrentRow()) {
            section = TrimSpaces(cursor.field(BookSession::kRoman).toString());
            page = TrimSpaces(cursor.field(BookSession::kPage).toString());
        }
    } catch (const CursorError &) {
        // The caption then names no section; OK reports what is wrong.
    }
    return tr("Add BookMark to Section: %1, page %2").arg(section, page);
}

bool Bookmarks::Add(const QString &description)
{
    if (description.isEmpty()) {
        m_app.messages.show(MsgIcon::Information, kTitle,
                            tr("Please enter a description for this section's bookmark."));
        return false;
    }
    const int slot = m_slots.firstFree();
    // An open edit dialog rewrites the slots from its rows on OK, so the new bookmark needs a
    // row there too.
    if (slot < 0 || (m_edit && m_edit->isVisible() && !m_edit->hasRoom())) {
        m_app.messages.show(
            MsgIcon::Information, kTitle,
            tr("There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one."));
        return false;
    }
    Bookmark b;
    try {
        const DataCursor &cursor = m_book.cursor();
        if (!cursor.hasCurrentRow()) {
            return false;
        }
        const QVariant roman = cursor.field(BookSession::kRoman);
        b.text = TrimSpaces(description);
        b.page = cursor.field(BookSession::kPage).toString();
        b.section = roman.isNull() ? u" "_qs : TrimSpaces(roman.toString());
        b.id = cursor.field(BookSession::kId).toString();
    } catch (const CursorError &e) {
        m_app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
        return false;
    }
    m_slots.fill(slot, b);
    return true;
}

} // namespace orv
