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

class Bookmarks : public QObject {
    Q_OBJECT

public:
    explicit Bookmarks(const FeatureContext &ctx);
    ~Bookmarks() override;

    // Puts the bookmarks with a description into the menu entries after the separator.
    void CreateMenu();
    // 0 Add, 1 Edit/Remove, 3 to 11 the bookmark entries; anything else does nothing.
    void mnuBookMarkClick(int index);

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
