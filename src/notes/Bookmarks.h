// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The BookMark menu: Add and Edit/Remove open their dialogs, and the entries below the separator,
// one per bookmark with a description, move the main cursor to the bookmarked section.

#include "BookmarkSlots.h"

#include <QObject>
#include <QPointer>

#include <array>

class QAction;
class QWidget;

namespace orv {

struct AppContext;
struct FeatureContext;
class BookSession;
class FrmAddBookmark;
class FrmBookmarks;
class MainActions;

// The BookMark menu's entries by their index in the control array mnuBookMark: Add, Edit/Remove,
// the separator, then the bookmarks, slot 0 at FirstBookmark.
enum class BookMarkEntry { Add = 0, EditRemove = 1, FirstBookmark = 3 };

constexpr BookMarkEntry bookmarkEntry(int slot)
{
    return BookMarkEntry(int(BookMarkEntry::FirstBookmark) + slot);
}

class Bookmarks : public QObject {
    Q_OBJECT

public:
    explicit Bookmarks(const FeatureContext &ctx);
    ~Bookmarks() override;

    // Puts the bookmarks with a description into the menu entries after the separator.
    void CreateMenu();
    // Add and Edit/Remove open their dialogs, a bookmark's entry goes to its section; anything
    // else does nothing.
    void mnuBookMarkClick(BookMarkEntry index);

    // The add dialog's caption, from the section current now.
    QString addCaption() const;
    // Add's OK: a bookmark with this description for the section current now. False (the reader
    // told) when none was added.
    bool Add(const QString &description);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goTo(int slot);

    AppContext &m_app;
    BookSession &m_book;
    MainActions &m_actions;
    QWidget *m_window;
    BookmarkSlots m_slots;
    std::array<QAction *, kUsableBookmarks> m_entries{};
    QPointer<FrmAddBookmark> m_add;
    QPointer<FrmBookmarks> m_edit;
};

} // namespace orv
