// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmFeastSelect.h"

#include "FeastOutput.h"
#include "FrmFeast.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace orv {

namespace {

// Lists the sections found by the wizard's search and turns the lines the reader chooses into
// finished writings for the wizard. Filling the list walks the wizard's own cursor and keeps each
// section's ID under its row number; OK uses those IDs to find the sections again on that same
// cursor. The search must therefore have been run before the list is loaded, and the cursor must
// still reach those sections when OK is pressed.
constexpr int kBodyChars = 70;

} // namespace

// The wizard is also the Qt parent, so it deletes this window with itself.
FrmFeastSelect::FrmFeastSelect(FrmFeast &wizard)
    : QDialog(&wizard, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      m_wizard(wizard)
{
    setObjectName(u"frmFeastSelect"_qs);
    setWindowTitle(tr("Select those Writtings for your Feast"));
    setModal(false);
    setSizeGripEnabled(true);
    resize(twips::toPixels(7800), twips::toPixels(5010));

    const QString caption = tr("Click on those Writings you would like.");
    famFeast = placeTwips(new QGroupBox(caption, this), u"famFeast"_qs, 0, 105, 7770, 4335);
    famFeast->setAccessibleName(caption);
    lstFeast = placeTwips(new QListWidget(famFeast), u"lstFeast"_qs, 120, 240, 7560, 3960);
    lstFeast->setAccessibleName(caption);
    // Lines must stay in the order they were added, because a row number is used directly as an
    // index into FeastIDs.
    lstFeast->setSortingEnabled(false);
    lstFeast->setSelectionMode(QAbstractItemView::MultiSelection);

    cmdFeastSelect[1] = placeTwips(new QPushButton(tr("&Ok"), this), u"cmdFeastSelect(1)"_qs, 5250, 4515, 1170, 435);
    cmdFeastSelect[1]->setAccessibleName(tr("Ok"));
    cmdFeastSelect[1]->setDefault(true);
    cmdFeastSelect[0] =
        placeTwips(new QPushButton(tr("&Cancel"), this), u"cmdFeastSelect(0)"_qs, 6510, 4515, 1170, 435);
    cmdFeastSelect[0]->setAccessibleName(tr("Cancel"));
    for (int i = 0; i < 2; ++i) {
        connect(cmdFeastSelect[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdFeastSelectClick(i); });
    }
}

FrmFeastSelect::~FrmFeastSelect() = default;

QString FrmFeastSelect::listLine(const QVariant &page, const QVariant &body)
{
    // The dots are added whatever the body's length: page 12 with the body "Rejoice" gives "Page:
    // 12    Rejoice...".
    return tr("Page: %1").arg(TrimSpaces(page.toString())) + u"    " +
           LeftChars(TrimSpaces(body.toString()), kBodyChars) + u"...";
}

void FrmFeastSelect::Load()
{
    CenterForm(this);
    WaitCursor wait;
    SetupFeastSelect();
}

// Call it once per window: lines are appended to lstFeast, while the index into FeastIDs starts
// again at 0.
void FrmFeastSelect::SetupFeastSelect()
{
    DataCursor &cursor = m_wizard.feastCursor();
    int added = 0;
    try {
        cursor.moveFirst();
        while (!cursor.isEOF()) {
            lstFeast->addItem(listLine(cursor.field(BookSession::kPage), cursor.field(BookSession::kBody)));
            FeastIDs[size_t(added)] = cursor.field(BookSession::kId).toLongLong();
            ++added;
            // Tested after the store, so the 500th section goes into FeastIDs[499] and the loop
            // ends before index 500 is reached.
            if (added == kMaxLines) {
                setWindowTitle(tr("Only %1 headers can be shown").arg(kMaxLines));
                break;
            }
            cursor.moveNext();
        }
    } catch (const CursorError &e) {
        m_wizard.context().app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
    if (lstFeast->count() > 0) {
        // The first line has the keyboard's attention without being chosen.
        lstFeast->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
}

void FrmFeastSelect::cmdFeastSelectClick(int index)
{
    AppContext &app = m_wizard.context().app;
    // Runs before any check, so pressing OK with nothing chosen also drops the writings confirmed
    // earlier.
    m_wizard.clearWritings();
    if (index == 0) {
        close();
        return;
    }
    // The wizard's entries and cursor are read below; a wizard on its way out has none to give.
    if (!m_wizard.isVisible()) {
        close();
        return;
    }
    std::vector<int> rows;
    for (const QListWidgetItem *item : lstFeast->selectedItems()) {
        rows.push_back(lstFeast->row(item));
    }
    if (rows.empty()) {
        app.messages.show(MsgIcon::Information, kTitle, tr("Please select at least one item please."));
        return;
    }
    // selectedItems() promises no order; sorting puts the writings in list order, so rows 7 and 2
    // give 2, then 7.
    std::sort(rows.begin(), rows.end());
    DataCursor &cursor = m_wizard.feastCursor();
    // Collected locally, so a failure on a later section hands the wizard nothing and leaves this
    // window open.
    QStringList writings;
    try {
        for (int row : rows) {
            const qint64 id = FeastIDs[size_t(row)];
            if (!cursor.findFirst(BookSession::idIs(id)) || cursor.noMatch()) {
                throw CursorError(tr("The section with the ID %1 could not be found.").arg(id));
            }
            writings.append(FeastWriting(m_wizard.communityName(), m_wizard.feastName(),
                                         cursor.field(BookSession::kRoman), cursor.field(BookSession::kBody),
                                         cursor.field(BookSession::kPage)));
        }
    } catch (const CursorError &e) {
        app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
        return;
    }
    m_wizard.selectionConfirmed(writings);
    close();
}

// Escape arrives here and counts as Cancel, so the confirmed writings are cleared.
void FrmFeastSelect::reject()
{
    cmdFeastSelectClick(0);
}

// QDialog's own handler would call reject() on a visible window, which here clears the writings
// and calls close() again.
void FrmFeastSelect::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window without either button's work.
    event->accept();
}

} // namespace orv
