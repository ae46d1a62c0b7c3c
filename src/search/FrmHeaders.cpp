// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmHeaders.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/KeepInFront.h"
#include "widgets/LineList.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace orv {

namespace {

constexpr int kBodyChars = 70;
// What is read of each body for its line: enough unless it starts with a long run of spaces.
constexpr int kBodyStart = 128;

// Whether the line made from this start of a body is the line of the whole body: the body ended
// within it, or its first 70 characters after the leading spaces end before its last non-space.
bool lineIsKnown(const QString &start)
{
    if (start.size() < kBodyStart - 1) {
        return true;
    }
    qsizetype first = 0;
    while (first < start.size() && start[first] == u' ') {
        ++first;
    }
    for (qsizetype k = start.size() - 1; k >= first + kBodyChars - 1; --k) {
        if (start[k] != u' ') {
            return true;
        }
    }
    return false;
}

// Keeps the walk's flags set for its time, also when it ends in an error.
class WalkFlags {
public:
    explicit WalkFlags(AppState &st) : m_st(st)
    {
        m_st.gShowingPage = true;
        m_st.gSuppressGoto = true;
    }
    ~WalkFlags() { clear(); }
    void clearSuppressGoto() { m_st.gSuppressGoto = false; }
    void clear()
    {
        m_st.gSuppressGoto = false;
        m_st.gShowingPage = false;
    }
    WalkFlags(const WalkFlags &) = delete;
    WalkFlags &operator=(const WalkFlags &) = delete;

private:
    AppState &m_st;
};

} // namespace

FrmHeaders::FrmHeaders(const FeatureContext &ctx)
    : FrontDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                  ctx.app.messages),
      m_ctx(ctx)
{
    setObjectName(u"frmHeaders"_qs);
    setWindowTitle(tr("All Headers"));
    setFixedSize(twips::toPixels(8025), twips::toPixels(5010));

    const QString listCaption = tr("Double-Click the Paragraph to View");
    famList = placeTwips(new QGroupBox(listCaption, this), u"famList"_qs, 120, 120, 7770, 4335);
    famList->setAccessibleName(listCaption);
    lstAll = placeTwips(new LineList(famList), u"lstAll"_qs, 120, 240, 7560, 3960);
    lstAll->setAccessibleName(listCaption);
    lstAll->setSortingEnabled(false);
    lstAll->setSelectionMode(QAbstractItemView::SingleSelection);
    // Grown to the left so that its caption shows whole in the platform font.
    cmdOk = placeTwips(new QPushButton(tr("&Go to this text"), this), u"cmdOk"_qs, 4935, 4515, 1530, 375);
    cmdOk->setAccessibleName(tr("Go to this text"));
    cmdOk->setDefault(true);
    cmdAll = placeTwips(new QPushButton(tr("&Close"), this), u"cmdAll"_qs, 6615, 4515, 1215, 375);
    cmdAll->setAccessibleName(tr("Close"));

    connect(cmdOk, &QPushButton::clicked, this, &FrmHeaders::Jump);
    connect(cmdAll, &QPushButton::clicked, this, &FrmHeaders::cmdAllClick);
    connect(lstAll, &QListWidget::itemDoubleClicked, this, &FrmHeaders::Jump);
    lstAll->installEventFilter(this);
}

FrmHeaders::~FrmHeaders() = default;

QString FrmHeaders::headerLine(const QString &pageLabel, const QVariant &page, const QVariant &body)
{
    // One line per section: each line break within the characters shown becomes a space.
    QString start = LeftChars(TrimSpaces(body.toString()), kBodyChars);
    start.replace(u"\r\n"_qs, u" "_qs);
    for (QChar &c : start) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return pageLabel + page.toString() + u"  " + start + u"...";
}

void FrmHeaders::Load()
{
    WaitCursor wait;
    SetupScreen();
}

void FrmHeaders::SetupScreen()
{
    AppState &st = m_ctx.app.state;
    DataCursor &cursor = m_ctx.book.cursor();
    WalkFlags flags(st);
    CenterForm(this);
    QStringList lines;
    const QString pageLabel = tr(" Page: ");
    try {
        const DataCursor::Bookmark saved = cursor.bookmark();
        // The rows are read where they stand, without a move; a pending note is saved first, as
        // the first move to the next row would save it. A note that could not be saved, and that
        // the reader keeps, keeps the cursor on its row: the list holds that row alone.
        const bool noteSettled = cursor.setBookmark(saved);
        const bool fromFirst = noteSettled && m_ctx.book.isQueryApplied();
        const DataCursor::From from = fromFirst ? DataCursor::From::First : DataCursor::From::Current;
        const int wanted = noteSettled ? kMaxHeaders : 1;
        const QStringList fields{BookSession::kId, BookSession::kPage, BookSession::kBody};
        std::vector<QVariantList> rows = cursor.readRows(from, wanted, fields, kBodyStart);
        if (!std::all_of(rows.begin(), rows.end(),
                         [](const QVariantList &row) { return lineIsKnown(row[2].toString()); })) {
            rows = cursor.readRows(from, wanted, fields);
        }
        for (const QVariantList &row : rows) {
            // The ID is checked before its line goes in, so every line listed can be jumped to.
            const QVariant &id = row[0];
            bool ok = false;
            const qint64 value = id.toLongLong(&ok);
            if (id.isNull() || !ok) {
                throw CursorError(u"The section ID \"%1\" is not a number."_qs.arg(id.toString()));
            }
            HeaderIDs[size_t(lines.size())] = value;
            lines << headerLine(pageLabel, row[1], row[2]);
        }
        flags.clearSuppressGoto();
    } catch (const CursorError &) {
        lstAll->setLines(lines);
        flags.clear();
        m_ctx.book.reloadWholeBook();
        return;
    }
    lstAll->setLines(lines);
    const int count = int(lines.size());
    if (m_ctx.book.isQueryApplied()) {
        setWindowTitle(tr("Headers from your 'Query' (%n displayed)", nullptr, count));
    } else {
        setWindowTitle(tr("All headers from current page onward (%n displayed)", nullptr, count));
    }
    flags.clear();
    if (lstAll->count() > 0) {
        lstAll->setCurrentRow(0);
    }
}

void FrmHeaders::Jump()
{
    const int row = lstAll->currentRow();
    if (row < 0 || row >= kMaxHeaders || lstAll->selectedItems().isEmpty()) {
        return;
    }
    const KeepInFrontPause ownWork(&keeper());
    try {
        m_ctx.book.cursor().findFirst(BookSession::idIs(HeaderIDs[size_t(row)]));
    } catch (const CursorError &e) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
    close();
    m_ctx.window->activateWindow();
}

void FrmHeaders::cmdAllClick()
{
    close();
    m_ctx.window->activateWindow();
}

void FrmHeaders::reject()
{
    cmdAllClick();
}

void FrmHeaders::closeEvent(QCloseEvent *event)
{
    // Closing is final here; the dialog's own handler would turn it into a reject() first.
    event->accept();
}

bool FrmHeaders::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstAll && event->type() == QEvent::FocusIn) {
        m_enterPressed = false;
    }
    if (watched == lstAll && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The jump runs when the key comes up; the press must not also push the default button.
            // Only an Enter pressed here counts: the release of one that pushed a button or closed
            // a box elsewhere, just before this list took the focus, is not the reader's choice.
            if (event->type() == QEvent::KeyPress && !keyEvent->isAutoRepeat()) {
                m_enterPressed = true;
            } else if (event->type() == QEvent::KeyRelease && !keyEvent->isAutoRepeat() && m_enterPressed) {
                m_enterPressed = false;
                Jump();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
