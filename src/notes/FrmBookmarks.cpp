// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmBookmarks.h"

#include "core/AppContext.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace orv {

namespace {

// Columns of a row, left to right, and the rows' pitch, in twips inside the frame.
// The section column is wide enough for the longest headings ("FOURTH PERIOD") in bold.
constexpr double kSectionLeft = 120, kSectionWidth = 1740;
constexpr double kPageLeft = 1920, kPageWidth = 600;
constexpr double kTextLeft = 2580, kTextWidth = 3720;
constexpr double kClearLeft = 6390, kClearWidth = 900;
constexpr double kFirstRowTop = 540, kRowPitch = 405, kRowHeight = 315;
constexpr QColor kFrameGrey(0xC0, 0xC0, 0xC0);

} // namespace

FrmBookmarks::FrmBookmarks(BookmarkSlots &bookmarks, MessageService &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_bookmarks(bookmarks), m_messages(messages)
{
    setObjectName(u"frmBookMark"_qs);
    setWindowTitle(tr("Bookmarks"));
    setModal(false);
    setFixedSize(twips::toPixels(7740), twips::toPixels(5130));

    const QString frameCaption = tr("Edit/Remove your bookmark");
    famBookMark = placeTwips(new QGroupBox(frameCaption, this), u"famBookMark"_qs, 120, 60, 7500, 4350);
    famBookMark->setAccessibleName(frameCaption);
    // The grey ground takes the dark text it was made for, whatever the desktop's palette: its
    // caption and the labels on it would be light on grey under a dark one.
    QPalette grey = famBookMark->palette();
    grey.setColor(QPalette::Window, kFrameGrey);
    grey.setColor(QPalette::WindowText, Qt::black);
    famBookMark->setPalette(grey);
    famBookMark->setAutoFillBackground(true);

    const QString titles[3] = {tr("Section"), tr("Page"), tr("Description:")};
    const double titleLefts[3] = {kSectionLeft, kPageLeft, kTextLeft};
    const double titleWidths[3] = {kSectionWidth, kPageWidth, kTextWidth};
    for (int i = 0; i < 3; ++i) {
        lblTitleSection[size_t(i)] = placeTwips(new QLabel(titles[i], famBookMark), u"lblTitleSection(%1)"_qs.arg(i),
                                                titleLefts[i], 270, titleWidths[i], 240);
    }

    QFont sectionFont(u"MS Sans Serif"_qs);
    sectionFont.setPointSizeF(8.25);
    sectionFont.setBold(true);
    // The red names stand on the frame's own grey, not on the style's shade of it.
    QPalette red = famBookMark->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));

    // Made row by row, so the tab order runs along each row and then down.
    for (int r = 0; r < kUsableBookmarks; ++r) {
        const auto i = size_t(r);
        const double top = kFirstRowTop + kRowPitch * r;
        const QString row = QString::number(r + 1);
        lblSection[i] = placeTwips(new QLabel(famBookMark), u"lblSection(%1)"_qs.arg(r), kSectionLeft, top,
                                   kSectionWidth, kRowHeight);
        lblSection[i]->setFont(sectionFont);
        lblSection[i]->setPalette(red);
        lblSection[i]->setAutoFillBackground(true);
        Label1[i] =
            placeTwips(new QLabel(famBookMark), u"Label1(%1)"_qs.arg(r), kPageLeft, top, kPageWidth, kRowHeight);
        txtBookmark[i] = placeTwips(new QLineEdit(famBookMark), u"txtBookmark(%1)"_qs.arg(r), kTextLeft, top,
                                    kTextWidth, kRowHeight);
        txtBookmark[i]->setAccessibleName(tr("Description, row %1").arg(row));
        cmdClear[i] = placeTwips(new QPushButton(tr("Clear"), famBookMark), u"cmdClear(%1)"_qs.arg(r), kClearLeft, top,
                                 kClearWidth, kRowHeight);
        cmdClear[i]->setAccessibleName(tr("Clear, row %1").arg(row));
        connect(cmdClear[i], &QPushButton::clicked, this, [this, r] { cmdClearClick(r); });
    }
    for (int n = 0; n < int(txtID.size()); ++n) {
        txtID[size_t(n)] = placeTwips(new QLabel(this), u"txtID(%1)"_qs.arg(n), 120, 4470, 600, 240);
        txtID[size_t(n)]->setVisible(false);
    }

    const QString captions[2] = {tr("&Cancel"), tr("&Ok")};
    const int lefts[2] = {6405, 5070};
    // OK first in the tab order, as it stands first.
    for (int i : {1, 0}) {
        auto *b =
            placeTwips(new QPushButton(captions[i], this), u"cmdBookmark(%1)"_qs.arg(i), lefts[i], 4560, 1215, 375);
        b->setAccessibleName(QString(captions[i]).remove(u'&'));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdBookmarkClick(i); });
        cmdBookmark[size_t(i)] = b;
    }
    cmdBookmark[1]->setDefault(true);

    connect(&m_bookmarks, &BookmarkSlots::added, this, &FrmBookmarks::takeIn);
}

void FrmBookmarks::Load()
{
    CenterForm(this);
    SetupScreen();
}

void FrmBookmarks::SetupScreen()
{
    bool any = false;
    for (int r = 0; r < kUsableBookmarks; ++r) {
        if (m_bookmarks.isInEditor(r)) {
            showRow(r, m_bookmarks.at(r));
            any = true;
        } else {
            const auto i = size_t(r);
            m_inUse[i] = false;
            lblSection[i]->setVisible(false);
            Label1[i]->setVisible(false);
            txtBookmark[i]->setVisible(false);
            cmdClear[i]->setVisible(false);
        }
    }
    if (!any) {
        m_messages.show(MsgIcon::Information, kTitle,
                        tr(" There are no Bookmarks to edit/remove. Please add at least one."));
    }
}

void FrmBookmarks::showRow(int row, const Bookmark &bookmark)
{
    const auto i = size_t(row);
    m_inUse[i] = true;
    txtBookmark[i]->setText(bookmark.text);
    lblSection[i]->setText(bookmark.section);
    Label1[i]->setText(bookmark.page);
    txtID[i]->setText(bookmark.id);
    // A screen reader hears which column and row a value stands in, not "1" alone; Tab to the
    // description tells which bookmark it is.
    const QString number = QString::number(row + 1);
    lblSection[i]->setAccessibleName(tr("Section, row %1: %2").arg(number, bookmark.section.trimmed()));
    Label1[i]->setAccessibleName(tr("Page, row %1: %2").arg(number, bookmark.page));
    txtBookmark[i]->setAccessibleDescription(tr("%1, page %2").arg(bookmark.section.trimmed(), bookmark.page));
    lblSection[i]->setVisible(true);
    Label1[i]->setVisible(true);
    txtBookmark[i]->setVisible(true);
    cmdClear[i]->setVisible(true);
}

void FrmBookmarks::cmdClearClick(int row)
{
    if (row < 0 || row >= kUsableBookmarks) {
        return;
    }
    const auto i = size_t(row);
    m_inUse[i] = false;
    txtBookmark[i]->clear();
    txtBookmark[i]->setVisible(false);
    cmdClear[i]->setVisible(false);
    lblSection[i]->clear();
    Label1[i]->clear();
    txtID[i]->clear();
    // Empty, they show nothing and have nothing to say.
    lblSection[i]->setVisible(false);
    Label1[i]->setVisible(false);
}

void FrmBookmarks::cmdBookmarkClick(int index)
{
    if (index == 0) {
        close();
        return;
    }
    if (index != 1) {
        return;
    }
    // Rows are read from the dialog, never from the slots, so the packing loses no row.
    std::vector<Bookmark> kept;
    for (int r = 0; r < kUsableBookmarks; ++r) {
        const auto i = size_t(r);
        if (!txtBookmark[i]->text().isEmpty()) {
            kept.push_back({txtBookmark[i]->text(), lblSection[i]->text(), Label1[i]->text(),
                            DecimalText(LeadingNumber(txtID[i]->text()))});
        }
    }
    m_bookmarks.pack(kept);
    close();
}

bool FrmBookmarks::isFree(int row) const
{
    return !m_inUse[size_t(row)] || txtBookmark[size_t(row)]->text().isEmpty();
}

int FrmBookmarks::rowFor(int slot) const
{
    // The slot's own row keeps the rows in the menu's order; else the first row not in use;
    // else one that OK would drop.
    if (slot >= 0 && slot < kUsableBookmarks && isFree(slot)) {
        return slot;
    }
    for (int r = 0; r < kUsableBookmarks; ++r) {
        if (!m_inUse[size_t(r)]) {
            return r;
        }
    }
    for (int r = 0; r < kUsableBookmarks; ++r) {
        if (isFree(r)) {
            return r;
        }
    }
    return -1;
}

bool FrmBookmarks::hasRoom() const
{
    return rowFor(-1) >= 0;
}

void FrmBookmarks::takeIn(int slot)
{
    const int row = rowFor(slot);
    if (row >= 0) {
        showRow(row, m_bookmarks.at(slot));
    }
}

void FrmBookmarks::keyPressEvent(QKeyEvent *event)
{
    // Esc does not cancel this dialog; only its Cancel button and close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orv
