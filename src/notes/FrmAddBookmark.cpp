// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmAddBookmark.h"

#include "Bookmarks.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

// Takes a description from the reader in a modeless dialog and passes it to Bookmarks::Add, which
// does the checking, reads the section from the main cursor and fills the slot. Load follows
// construction and replaces the plain title with one made from the section current at that moment.
// Since the main window stays usable, OK bookmarks the section current when it is clicked.
FrmAddBookmark::FrmAddBookmark(Bookmarks &bookmarks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_bookmarks(bookmarks)
{
    setObjectName(u"frmAddBookMark"_qs);
    setWindowTitle(tr("Add Bookmark"));
    setModal(false);
    setFixedSize(twips::toPixels(5970), twips::toPixels(1545));

    const QString frameCaption = tr("Describe your bookmark");
    famAddBookMark = placeTwips(new QGroupBox(frameCaption, this), u"famAddBookMark"_qs, 120, 60, 5730, 840);
    famAddBookMark->setAccessibleName(frameCaption);
    txtAddBookMark = placeTwips(new QLineEdit(famAddBookMark), u"txtAddBookMark"_qs, 120, 360, 5490, 345);
    txtAddBookMark->setAccessibleName(frameCaption);

    const QString captions[2] = {tr("&Ok"), tr("&Cancel")};
    const int lefts[2] = {3360, 4650};
    for (int i = 0; i < 2; ++i) {
        auto *b =
            placeTwips(new QPushButton(captions[i], this), u"cmdAddBookMark(%1)"_qs.arg(i), lefts[i], 1020, 1200, 375);
        // The ampersand only marks the shortcut key, so a screen reader is given "Ok" for "&Ok".
        b->setAccessibleName(QString(captions[i]).remove(u'&'));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAddBookMarkClick(i); });
        cmdAddBookMark[size_t(i)] = b;
    }
    cmdAddBookMark[0]->setDefault(true);
    txtAddBookMark->setFocus();
}

void FrmAddBookmark::Load()
{
    CenterForm(this);
    setWindowTitle(m_bookmarks.addCaption());
}

void FrmAddBookmark::cmdAddBookMarkClick(int index)
{
    // When Add returns false, as for an empty description, the dialog stays open with the typed
    // text.
    if (index == 1) {
        close();
    } else if (index == 0 && m_bookmarks.Add(txtAddBookMark->text())) {
        close();
    }
}

} // namespace orv
