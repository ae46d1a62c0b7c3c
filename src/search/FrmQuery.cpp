// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmQuery.h"

#include "FrmHeaders.h"
#include "HeadersIndex.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/PageView.h"
#include "core/TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/KeepInFront.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "widgets/Windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace orv {

// Turns the terms in the boxes into a SELECT, applies it to the main cursor and reports the
// result. An OK click goes through cmdQueryClick to DisplaySQLResults, which takes the statement
// from MakeSQLString, refreshes the shared cursor and then either opens the headers index or tells
// the count. The terms outlive the dialog in the application state: Load copies them into the
// boxes and Unload, called from closeEvent, writes them back. Load therefore has to run before the
// dialog closes, or the empty boxes of a new dialog would overwrite the kept terms.
FrmQuery::FrmQuery(const FeatureContext &ctx, QLineEdit *findBox, HeadersIndex &headers)
    : FrontDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, ctx.app.messages), m_ctx(ctx),
      m_findBox(findBox), m_headers(headers)
{
    setObjectName(u"frmQuery"_qs);
    setWindowTitle(tr("Query to view only certain paragraphs"));
    setFixedSize(twips::toPixels(6180), twips::toPixels(4155));

    const QString frameCaption = tr("Enter text(s) to search for");
    famQuery = placeTwips(new QGroupBox(frameCaption, this), u"famQuery"_qs, 0, 0, 6180, 4155);
    famQuery->setAccessibleName(frameCaption);

    // Created in tab order, top to bottom as they stand.
    const QString checkCaption = tr("View results in a header index (Like a list)");
    // As wide as the term boxes below it, so the whole caption shows in the platform font.
    chkHeader = placeTwips(new QCheckBox(checkCaption, famQuery), u"chkHeader"_qs, 1155, 315, 4695, 225);
    chkHeader->setAccessibleName(checkCaption);
    txtQuery[0] = placeTwips(new QLineEdit(famQuery), u"txtQuery(0)"_qs, 1155, 675, 4695, 285);
    for (int k = 1; k < kQueryBoxes; ++k) {
        // The rows after the first start at 1050 and step by 420, so k = 3 stands at 1050 + 420 *
        // 2 = 1890. The first term has nothing before it to join, which is why connective k - 1
        // belongs to term k.
        const double top = 1050 + 420 * (k - 1);
        QComboBox *combo = placeTwips(new QComboBox(famQuery), u"cboAndOr(%1)"_qs.arg(k - 1), 210, top, 855, 315);
        combo->addItems({u"AND"_qs, u"OR"_qs});
        combo->setEditable(false);
        combo->setAccessibleName(tr("AND or OR before term %1").arg(k + 1));
        // A screen reader names the box by its value, six times "AND"; its label tells them apart.
        auto *label = new QLabel(tr("Join of terms %1 and %2").arg(k).arg(k + 1), famQuery);
        label->setObjectName(u"lblAndOr(%1)"_qs.arg(k - 1));
        label->setBuddy(combo);
        label->hide();
        cboAndOr[size_t(k - 1)] = combo;
        txtQuery[size_t(k)] = placeTwips(new QLineEdit(famQuery), u"txtQuery(%1)"_qs.arg(k), 1155, top, 4695, 285);
    }
    for (int k = 0; k < kQueryBoxes; ++k) {
        txtQuery[size_t(k)]->setAccessibleName(tr("%1, term %2").arg(frameCaption).arg(k + 1));
        txtQuery[size_t(k)]->installEventFilter(this);
    }

    // The order has to match QueryDialogButton, because the loop index is cast to that enum when a
    // button is clicked.
    const QString captions[3] = {tr("&OK"), tr("Clear &Form"), tr("&Cancel")};
    const int lefts[3] = {2415, 3570, 4725};
    for (int i = 0; i < 3; ++i) {
        auto *b =
            placeTwips(new QPushButton(captions[i], famQuery), u"cmdQuery(%1)"_qs.arg(i), lefts[i], 3570, 1095, 375);
        // The ampersand only marks the shortcut letter, so "Clear &Form" is announced as "Clear
        // Form".
        b->setAccessibleName(QString(captions[i]).remove(u'&'));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdQueryClick(QueryDialogButton(i)); });
        cmdQuery[size_t(i)] = b;
    }
    cmdQuery[0]->setDefault(true);
}

FrmQuery::~FrmQuery() = default;

void FrmQuery::Load()
{
    CenterForm(this);
    const AppState &st = m_ctx.app.state;
    // Only the terms are kept between openings. The connectives and the check box start afresh
    // each time.
    for (QComboBox *combo : cboAndOr) {
        combo->setCurrentIndex(0);
    }
    for (int k = 0; k < kQueryBoxes; ++k) {
        txtQuery[size_t(k)]->setText(st.gQueryTexts[size_t(k)]);
    }
    chkHeader->setChecked(false);
    txtQuery[0]->setFocus();
}

// The terms are kept as they stand in the boxes, whether the query ran, failed or was cancelled.
void FrmQuery::Unload()
{
    AppState &st = m_ctx.app.state;
    for (int k = 0; k < kQueryBoxes; ++k) {
        st.gQueryTexts[size_t(k)] = txtQuery[size_t(k)]->text();
    }
}

void FrmQuery::cmdQueryClick(QueryDialogButton index)
{
    switch (index) {
    case QueryDialogButton::OK:
        DisplaySQLResults();
        break;
    case QueryDialogButton::ClearForm:
        clearForm();
        break;
    case QueryDialogButton::Cancel:
        cancel();
        break;
    }
}

// Selects the whole text, so that typing replaces the old term. An index outside the boxes is
// ignored.
void FrmQuery::txtQueryGotFocus(int index)
{
    if (index < 0 || index >= kQueryBoxes) {
        return;
    }
    QLineEdit *box = txtQuery[size_t(index)];
    box->setSelection(0, int(box->text().size()));
}

// Strings the terms together in box order without parentheses, so how AND and OR bind in a mixed
// query is left to whatever evaluates the statement.
std::optional<QString> FrmQuery::MakeSQLString()
{
    const QString first = txtQuery[0]->text();
    if (first.isEmpty()) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                tr("Please enter some text to look for in at least the first text box."));
        txtQuery[0]->setFocus();
        return std::nullopt;
    }
    QString sql = u"SELECT * FROM " + BookSession::kTable + u" WHERE " + BookSession::kBody + u" like " +
                  BookSession::likeTermQuoted(first);
    for (int k = 1; k < kQueryBoxes; ++k) {
        const QString term = txtQuery[size_t(k)]->text();
        if (term.isEmpty()) {
            // An empty box takes its own connective with it: "a", AND with an empty box, then OR
            // with "c" gives a OR c.
            continue;
        }
        sql += u' ' + cboAndOr[size_t(k - 1)]->currentText() + u" BODY LIKE " + BookSession::likeTermQuoted(term);
    }
    return sql;
}

// The dialog closes only after the query ran. An empty first box, an unsaved note or an error
// leaves it open with its terms, ready to be corrected.
void FrmQuery::DisplaySQLResults()
{
    const std::optional<QString> sql = MakeSQLString();
    if (!sql) {
        return;
    }
    AppContext &ctx = m_ctx.app;
    DataCursor &cursor = m_ctx.book.cursor();
    // A note the reader chose to keep unsaved holds the cursor where it is; nothing is applied.
    if (!cursor.commitPending()) {
        return;
    }
    // Our own windows come and go below; none of that is the reader leaving the dialog.
    const KeepInFrontPause ownWork(&keeper());
    // The index window deletes itself when closed, so it is held by a guarded pointer and tested
    // again before it is raised.
    QPointer<FrmHeaders> headers;
    // Declared outside the try block so that the pause lasts through close() and the change of
    // active window at the end.
    std::optional<KeepInFrontPause> headersOwnWork;
    std::optional<WaitCursor> wait;

    const QString previousSource = cursor.recordSource();
    wait.emplace();
    try {
        cursor.setRecordSource(*sql);
        try {
            cursor.refresh();
        } catch (const CursorError &) {
            // The cursor refused the statement before it changed anything: what was applied
            // before stays applied.
            cursor.setRecordSource(previousSource);
            throw;
        }
        m_findBox->setText(txtQuery[0]->text());
        // Builds the description shown for the query from the text as typed, for example "a" OR
        // "b", skipping empty boxes as MakeSQLString does.
        QString terms = u'"' + txtQuery[0]->text() + u'"';
        for (int k = 1; k < kQueryBoxes; ++k) {
            if (!txtQuery[size_t(k)]->text().isEmpty()) {
                terms += u' ' + cboAndOr[size_t(k - 1)]->currentText() + u" \"" + txtQuery[size_t(k)]->text() + u'"';
            }
        }
        m_ctx.book.setQueryDescription(terms);
        if (chkHeader->isChecked()) {
            ShowNumberFound(FoundCount::Clear);
            m_headers.show();
            headers = m_headers.window();
            if (headers) {
                headersOwnWork.emplace(&headers->keeper());
            }
        } else {
            // The count is read with the cursor on the last row; moveFirst() below then puts it at
            // the start, whichever branch ran.
            cursor.moveLast();
            ShowNumberFound(FoundCount::Show);
        }
        // An empty result put the whole book back: its first page is shown again.
        if (!m_ctx.book.isQueryApplied()) {
            m_ctx.window->raise();
            m_ctx.window->activateWindow();
            m_ctx.window->repaint();
            m_ctx.page.WriteTextToScreen();
        }
        cursor.moveFirst();
    } catch (const CursorError &e) {
        // Ends the wait cursor before the message box opens, since the box waits for the reader.
        wait.reset();
        // A refused term is named as the reader typed it, not as it stands in the statement.
        QString reason = BookSession::readerMessage(e);
        for (const QLineEdit *box : txtQuery) {
            const std::optional<QString> refusal = PatternRefusal(box->text());
            // The first box with a refused pattern supplies the reason. If the file is
            // unavailable, that message stands even when a term would be refused too.
            if (refusal && !e.fileUnavailable()) {
                reason = *refusal;
                break;
            }
        }
        ctx.messages.show(MsgIcon::None, kTitle, tr("Error in Displaying Query: ") + u"\n\n" + reason);
        return;
    }
    // Deletion on close is deferred to the event loop, so the members used below are still valid
    // after this call.
    close();
    // The front goes to the headers index when it was opened, otherwise back to the book.
    if (headers && headers->isVisible()) {
        headers->raise();
        headers->activateWindow();
    } else {
        m_ctx.window->activateWindow();
    }
}

// Speaks only for a query that is applied. An empty result leaves none applied, so no count is
// told for it.
void FrmQuery::ShowNumberFound(FoundCount choice)
{
    const DataCursor &cursor = m_ctx.book.cursor();
    if (!m_ctx.book.isQueryApplied() || choice == FoundCount::Clear) {
        return;
    }
    m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                            tr("Query Results:\r\n\r\nThere were %n paragraph/sections found.\r\n\r\nTo see a "
                               "nice list of their headers choose the VIEW menu then the HEADERS INDEX option.",
                               nullptr, cursor.recordCount()));
}

// Index 1 is OR, whereas Load sets index 0, AND. The kept terms change only when the dialog closes
// and Unload stores the boxes.
void FrmQuery::clearForm()
{
    for (QLineEdit *box : txtQuery) {
        box->clear();
    }
    for (QComboBox *combo : cboAndOr) {
        combo->setCurrentIndex(1);
    }
}

// Leaves the cursor alone, so a query applied earlier stays in force. The pause keeps this change
// of window from counting as the dialog falling behind.
void FrmQuery::cancel()
{
    const KeepInFrontPause ownWork(&keeper());
    close();
    m_ctx.window->raise();
    m_ctx.window->activateWindow();
    m_ctx.window->setFocus();
}

// Escape arrives here and takes the same way out as the Cancel button.
void FrmQuery::reject()
{
    cancel();
}

void FrmQuery::closeEvent(QCloseEvent *event)
{
    // Closing is final here; the dialog's own handler would turn it into a reject() first.
    Unload();
    event->accept();
}

bool FrmQuery::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int k = 0; k < kQueryBoxes; ++k) {
            if (watched == txtQuery[size_t(k)]) {
                txtQueryGotFocus(k);
                break;
            }
        }
    }
    // The event is passed on after the selection is made, because the box still needs it for its
    // own focus handling.
    return QDialog::eventFilter(watched, event);
}

// Only reports the fact; QueryFilter listens, closes this dialog and opens a new one.
void FrmQuery::cameBehind()
{
    Q_EMIT leftBehind();
}

} // namespace orv
