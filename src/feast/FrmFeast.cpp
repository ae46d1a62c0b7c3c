// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmFeast.h"

#include "FeastCalendar.h"
#include "FeastOutput.h"
#include "FrmFeastSelect.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/PageText.h"
#include "core/TextHelpers.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "files/SettingsStore.h"
#include "widgets/WaitCursor.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Frames out of sight stand here.
constexpr int kAway = -20000;
// The place of the current step's frame, in twips like kAway; SetStep() converts both to pixels
// when it moves the frames.
constexpr int kFrameLeft = 1000;
constexpr int kFrameTop = 105;

// Builds the object name of one element of a control array: "cmdNext" and 2 give "cmdNext(2)".
QString indexed(const QString &name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

// A number with the place of its sign: a space before a positive number.
QString signedNumber(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

// Gives every wizard button the same size, 1065 by 435 twips, which widenToText() may enlarge
// later. The accessible name is passed separately because captions can carry arrows and the & of a
// shortcut.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QString &accessible,
                    double left, double top)
{
    auto *b = placeTwips(new QPushButton(caption, parent), name, left, top, 1065, 435);
    b->setAccessibleName(accessible);
    // Enter and Esc do nothing by themselves in the wizard: no button is a default one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

// Builds the controls but leaves the lists empty and every frame at kAway; Load() must follow
// before the window is shown. The cursor is created in the initialiser list because
// buildControls() binds the data bar to it.
FrmFeast::FrmFeast(const FeatureContext &ctx)
    : QDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_ctx(ctx), m_feastCursor(std::make_unique<DataCursor>())
{
    setObjectName(u"frmFeast"_qs);
    setWindowTitle(tr("19-Day Feast Preparation Wizard"));
    setModal(false);
    setFixedSize(twips::toPixels(4365), twips::toPixels(2310));
    buildControls();
}

FrmFeast::~FrmFeast()
{
    // The list reads the feast cursor; it goes first.
    delete m_select;
}

void FrmFeast::buildControls()
{
    QFont stepFont(u"MS Sans Serif"_qs);
    stepFont.setPointSizeF(13.5);
    const auto stepLabel = [&](const QString &name, const QString &text, double top) {
        auto *label = placeTwips(new QLabel(text, this), name, 105, top, 855, 435);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(stepFont);
        // A longer word of another language takes a smaller size rather than being cut.
        for (QFont smaller = stepFont; label->sizeHint().width() > label->width() && smaller.pointSizeF() > 8;) {
            // Goes down half a point at a time from 13.5 and stops at 8 even if the text is still
            // too wide.
            smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
            label->setFont(smaller);
        }
        // A label normally lets its parent show through; without this the blue background set
        // below would not be painted.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        label->setAccessibleName(text);
        return label;
    };
    lblStep = stepLabel(u"lblStep"_qs, tr("Step"), 210);
    lblStepNumber = stepLabel(u"lblStepNumber"_qs, tr("%1 of %2").arg(1).arg(kSteps), 630);

    // QT_TR_NOOP only marks the strings for translation. The tr() calls in the loop below
    // translate them each time a wizard is built, which a static array of finished translations
    // would not do.
    static const char *const captions[kSteps] = {QT_TR_NOOP("Community Name"), QT_TR_NOOP("Feast Name"),
                                                 QT_TR_NOOP("How Many Writings to Use"),
                                                 QT_TR_NOOP("Topic for this Feast"), QT_TR_NOOP("Output")};
    static const char *const prompts[kSteps] = {
        QT_TR_NOOP("Please enter the name of the Assembly administering this Feast. eg 'Local Spiritual Assembly "
                   "of the Zentharis of London'"),
        QT_TR_NOOP("Please choose the name of the Feast."),
        QT_TR_NOOP("How many Writings would you like to use? You will be able to change this later if you wish."),
        QT_TR_NOOP("Enter ONE word describing a theme for the Writings to be selected. eg 'unity'"),
        QT_TR_NOOP("How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as "
                   "it gives you more control.")};
    for (int i = 0; i < kSteps; ++i) {
        const QString caption = tr(captions[i]);
        // Frame i belongs to step i + 1, the relation SetStep() relies on. The frame is the parent
        // of its step's controls, so moving or hiding it takes them along.
        famFeast[size_t(i)] =
            placeTwips(new QGroupBox(caption, this), indexed(u"famFeast"_qs, i), kAway, kFrameTop, 3270, 2115);
        famFeast[size_t(i)]->setAccessibleName(caption);
        // The output step's buttons stand higher, so its text has less room.
        const double promptHeight = i == 4 ? 810 : 690;
        auto *prompt = placeTwips(new QLabel(tr(prompts[i]), famFeast[size_t(i)]), indexed(u"lblPrompt"_qs, i), 105,
                                  225, 3060, promptHeight);
        prompt->setWordWrap(true);
        prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblPrompt[size_t(i)] = prompt;
    }
    for (int i = 0; i < 4; ++i) {
        cmdNext[size_t(i)] =
            button(famFeast[size_t(i)], indexed(u"cmdNext"_qs, i), tr(">> &Next"), tr("Next"), 1995, 1575);
        connect(cmdNext[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdNextClick(i); });
        // Button i stands in frame i + 1 and leads back to frame i. For example, cmdPrevious(0)
        // stands on step 2 and returns to step 1.
        cmdPrevious[size_t(i)] = button(famFeast[size_t(i) + 1], indexed(u"cmdPrevious"_qs, i), tr("<< Previous"),
                                        tr("Previous"), 840, 1575);
        connect(cmdPrevious[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPreviousClick(i); });
    }

    txtCommunityName = placeTwips(new QPlainTextEdit(famFeast[0]), u"txtCommunityName"_qs, 105, 945, 2955, 540);
    txtCommunityName->setAccessibleName(tr("Community Name"));
    // Without this, Tab would type a tab character into the name instead of moving on to the Next
    // button.
    txtCommunityName->setTabChangesFocus(true);

    cmbFeastname = placeTwips(new QComboBox(famFeast[1]), u"cmbFeastname"_qs, 630, 945, 2430, 315);
    cmbFeastname->setAccessibleName(tr("Feast Name"));
    cmbFeastname->setEditable(false);

    cmbNumber = placeTwips(new QComboBox(famFeast[2]), u"cmbNumber"_qs, 840, 945, 1380, 315);
    cmbNumber->setAccessibleName(tr("How Many Writings to Use"));
    cmbNumber->setEditable(false);

    txtConcept = placeTwips(new QLineEdit(famFeast[3]), u"txtConcept"_qs, 210, 945, 2850, 330);
    txtConcept->setAccessibleName(tr("Topic for this Feast"));

    cmdOutput[0] = button(famFeast[4], u"cmdOutput(0)"_qs, tr("&Print"), tr("Print"), 840, 1050);
    cmdOutput[1] = button(famFeast[4], u"cmdOutput(1)"_qs, tr("&Save to Disk"), tr("Save to Disk"), 1995, 1050);
    for (int i = 0; i < 2; ++i) {
        // The array index is cast straight to OutputButton, so the order of the two buttons must
        // agree with the values of that enum.
        connect(cmdOutput[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOutputClick(OutputButton(i)); });
    }
    cmdcancel = button(famFeast[4], u"cmdcancel"_qs, tr("&Cancel"), tr("Cancel"), 1995, 1575);
    connect(cmdcancel, &QPushButton::clicked, this, &FrmFeast::cmdcancelClick);

    // Each step's control, then its buttons from left to right.
    QWidget *const order[] = {txtCommunityName, cmdNext[0],     cmbFeastname,   cmdPrevious[0], cmdNext[1],
                                    cmbNumber,        cmdPrevious[1], cmdNext[2],     txtConcept,     cmdPrevious[2],
                                    cmdNext[3],       cmdOutput[0],   cmdOutput[1],   cmdPrevious[3], cmdcancel};
    // Each call links only two neighbours, so the pairs must be set in sequence to form the whole
    // chain. Controls in hidden frames are passed over, which keeps Tab within the current step.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    datFeast = placeTwips(new DataControl(*m_feastCursor, QString(), this), u"datFeast"_qs, 0, 1890, 1140, 330);
    datFeast->setAccessibleName(tr("Sections found"));
    // The bar moves a cursor that nothing in the wizard shows: Tab goes round the step alone.
    for (QWidget *b : {datFeast->firstButton(), datFeast->previousButton(), datFeast->nextButton(),
                       datFeast->lastButton()}) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    // An error raised while the reader uses the bar arrives here; refreshes made by the wizard
    // itself are caught where they are called.
    datFeast->setErrorHandler([this](const CursorError &e) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    });

    // Comes last because findChildren() returns only what already exists, though at every depth,
    // so it reaches the buttons inside the frames. A push button added after this loop would not
    // answer Enter.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->installEventFilter(this);
    }
}

bool FrmFeast::eventFilter(QObject *watched, QEvent *event)
{
    // No button is a default one, so Enter in a text box does nothing; a focused button answers
    // Enter itself, as it does in every other window.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *b = qobject_cast<QPushButton *>(watched);
        // Enter on the numeric keypad carries KeypadModifier, so that flag is masked out before
        // the test. Enter with Shift, Ctrl or Alt does not match and takes the usual path.
        if (b && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            b->click();
            // Returning true ends the handling here, so the same key press does not reach the
            // button or the dialog afterwards.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters: the lists are filled before widenToText() measures them, and SetStep() shows
// the first frame before its text box gets the focus. Call it once for each window, since the
// entries are appended to the lists.
void FrmFeast::Load()
{
    CenterForm(this);
    m_feastCursor->setDatabaseName(m_ctx.book.path());
    m_feastCursor->setRecordSource(BookSession::kTable);
    // A book that cannot be read is reported, but loading goes on, so the steps still appear.
    // FindFeastWrittings() sets a new record source and refreshes again when a theme is searched.
    try {
        m_feastCursor->refresh();
    } catch (const CursorError &e) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
    m_step = 1;

    // PageText turns the stored name into the form the text box shows; communityName() makes the
    // same conversion in the other direction.
    PageText name;
    name.setText(m_ctx.app.state.gCommunityName);
    txtCommunityName->setPlainText(name.widgetText());
    txtCommunityName->moveCursor(QTextCursor::End);

    const AppState &st = m_ctx.app.state;
    // The names and dates are read from index 1, while list items count from 0. Feast i thus
    // becomes item i - 1, which is the numbering ComingFeast() returns.
    for (int i = 1; i <= kFeasts; ++i) {
        cmbFeastname->addItem(st.FeastNames[size_t(i)] + u" (" + st.FeastDates[size_t(i)] + u')');
    }
    for (int i = 1; i <= kFeasts; ++i) {
        cmbNumber->addItem(QString::number(i));
    }
    // Item 4 is the entry "5", so five writings are suggested at first.
    cmbNumber->setCurrentIndex(4);
    cmbFeastname->setCurrentIndex(ComingFeast(st, m_ctx.app.clock.today()));

    widenToText();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    SetStep();
    txtCommunityName->setFocus();
}

void FrmFeast::widenToText()
{
    // The layout was drawn for a smaller font than the platform's. A prompt that would not show
    // whole in its height gets wider, and so do the frames, the window and the community's name,
    // the buttons on the right keeping their place at the frame's edge; a list grows to its
    // longest entry, and a button to its caption (on the left towards the frame's edge, on the
    // right with the frame).
    int extra = 0;
    for (const QLabel *prompt : lblPrompt) {
        // Four times the drawn width is the widest the search considers. A prompt that fits
        // already, or that would not fit even at that width, asks for no extra room.
        int fits = prompt->width() * 4;
        if (prompt->heightForWidth(prompt->width()) <= prompt->height() ||
            prompt->heightForWidth(fits) > prompt->height()) {
            continue;
        }
        // Throughout the search the prompt is too tall at width cut and fits at width fits.
        // Halving the gap until they are neighbours leaves the smallest fitting width. From 200
        // and 800 the first try is 500; ending at 259 and 260 adds 60 pixels.
        int cut = prompt->width();
        while (fits - cut > 1) {
            const int middle = (cut + fits) / 2;
            (prompt->heightForWidth(middle) <= prompt->height() ? fits : cut) = middle;
        }
        extra = std::max(extra, fits - prompt->width());
    }
    // QRect::right() is the last pixel inside the rectangle, hence the 1. The prompts share one
    // left edge and width within their frames, so the first stands for all of them when the lists'
    // right ends are compared.
    const int textRight = lblPrompt[0]->geometry().right() + 1;
    for (const QComboBox *list : {cmbFeastname, cmbNumber}) {
        extra = std::max(extra, list->x() + list->sizeHint().width() - textRight);
    }
    // The & that marks a shortcut takes no room in the drawn caption, so it is removed before
    // measuring. The style's button margin and a frame on both sides are then added.
    const auto captionWidth = [](const QPushButton *b) {
        const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                            2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + margins;
    };
    std::vector<QPushButton *> left(cmdPrevious.begin(), cmdPrevious.end());
    left.push_back(cmdOutput[0]);
    std::vector<QPushButton *> right(cmdNext.begin(), cmdNext.end());
    right.push_back(cmdOutput[1]);
    right.push_back(cmdcancel);
    int rightGrowth = 0;
    for (const QPushButton *b : right) {
        rightGrowth = std::max(rightGrowth, captionWidth(b) - b->width());
    }
    // Counting the growth of the right-hand buttons in extra means each one fits into the room
    // gained on its right. None has to move its left edge towards the button beside it.
    extra = std::max(extra, rightGrowth);

    for (QPushButton *b : left) {
        const int grow = std::max(0, captionWidth(b) - b->width());
        // Moves the left edge by exactly the growth, so the right edge stays where it was. This
        // needs no wider frame and therefore happens before the early return.
        b->setGeometry(b->x() - grow, b->y(), b->width() + grow, b->height());
    }
    for (QPushButton *b : right) {
        const int width = std::max(b->width(), captionWidth(b));
        // Keeps the distance to the frame's right edge. A button at 133, 71 wide, whose caption
        // needs 80 while extra is 20, moves to 133 + 71 + 20 - 80 = 144; its right edge goes from
        // 204 to 224.
        b->setGeometry(b->x() + b->width() + extra - width, b->y(), width, b->height());
    }
    if (extra <= 0) {
        return;
    }
    // The constructor fixed the window's size, so a plain resize() would have no effect; the fixed
    // size itself must be replaced.
    setFixedSize(width() + extra, height());
    for (QGroupBox *frame : famFeast) {
        frame->resize(frame->width() + extra, frame->height());
    }
    for (QLabel *prompt : lblPrompt) {
        prompt->resize(prompt->width() + extra, prompt->height());
    }
    for (QComboBox *list : {cmbFeastname, cmbNumber}) {
        list->resize(std::max(list->width(), list->sizeHint().width()), list->height());
    }
    txtCommunityName->resize(txtCommunityName->width() + extra, txtCommunityName->height());
}

FrmFeastSelect *FrmFeast::selectWindow() const
{
    return m_select;
}

// Expects a step from 1 to kSteps and does not check it; both the frame and the control to focus
// are looked up at step - 1. SetStep() comes first so that the control is visible when it takes
// the focus.
void FrmFeast::setStepNumber(int step)
{
    m_step = step;
    SetStep();
    // The button pressed has just gone out of sight with its frame; the reader goes on in the
    // new step.
    QWidget *const first[kSteps] = {txtCommunityName, cmbFeastname, cmbNumber, txtConcept, cmdOutput[0]};
    first[m_step - 1]->setFocus();
}

// Hides every frame and then shows one, so exactly one is in view whichever step came before. Step
// 3, for example, shows famFeast[2]. It leaves the focus alone, which Load() and setStepNumber()
// set themselves.
void FrmFeast::SetStep()
{
    const QString number = tr("%1 of %2").arg(m_step).arg(kSteps);
    lblStepNumber->setText(number);
    lblStepNumber->setAccessibleName(number);
    for (QGroupBox *frame : famFeast) {
        frame->move(twips::toPixels(kAway), twips::toPixels(kFrameTop));
        // Out of sight is also out of reach of the keyboard and the screen reader.
        frame->hide();
    }
    QGroupBox *current = famFeast[size_t(m_step - 1)];
    current->move(twips::toPixels(kFrameLeft), twips::toPixels(kFrameTop));
    current->show();
}

QString FrmFeast::communityName() const
{
    PageText name;
    name.setWidgetText(txtCommunityName->toPlainText());
    return name.text();
}

// Returns the whole list entry, including the date in brackets that Load() added after the name.
QString FrmFeast::feastName() const
{
    return cmbFeastname->currentText();
}

// The first three buttons move straight on to step index + 2. The fourth starts the search instead
// and leaves the wizard on step 4; step 5 opens only through selectionConfirmed().
void FrmFeast::cmdNextClick(int index)
{
    switch (index) {
    case 0: {
        AppState &st = m_ctx.app.state;
        st.gCommunityName = communityName();
        m_ctx.app.store.write(u"Communityname"_qs, st.gCommunityName);
        QString error;
        // A failed save is reported but does not hold the reader back: the name is already in the
        // application state, and the wizard moves on to step 2.
        if (!m_ctx.app.store.save(&error)) {
            m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle,
                                    tr("The community name could not be saved.") + u"\r\n\r\n" + error);
        }
        setStepNumber(2);
        break;
    }
    case 1:
        setStepNumber(3);
        break;
    case 2:
        setStepNumber(4);
        break;
    case 3:
        // A theme made only of spaces counts as empty, because the search trims it the same way
        // before building its pattern.
        if (TrimSpaces(txtConcept->text()).isEmpty()) {
            m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                    tr("Please enter a concept or theme for this Feast."));
            txtConcept->setFocus();
            return;
        }
        if (FindFeastWrittings()) {
            showSelection();
        }
        break;
    default:
        break;
    }
}

void FrmFeast::cmdPreviousClick(int index)
{
    // Button index stands on step index + 2, so index + 1 is the step before it: cmdPrevious(2)
    // goes from step 4 to step 3.
    setStepNumber(index + 1);
}

void FrmFeast::cmdcancelClick()
{
    close();
}

// Puts the cursor back on the whole table after a search that failed or found nothing, so the data
// bar is not left on that search's source.
void FrmFeast::wholeBook()
{
    m_feastCursor->setRecordSource(BookSession::kTable);
    try {
        m_feastCursor->refresh();
    } catch (const CursorError &e) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
}

// Returns true only when the cursor holds at least one matching section and the reader accepts any
// shortage. On false the wizard stays on step 4, and the reason has been shown or the reader has
// declined.
bool FrmFeast::FindFeastWrittings()
{
    // The open list was made from the rows about to be replaced; it gives way to the new search.
    if (m_select) {
        m_select->close();
        // Closing a window need not destroy it at once. Clearing the pointer makes showSelection()
        // build a new list from the new rows instead of finding the old one.
        m_select.clear();
    }
    {
        WaitCursor wait;
        m_feastCursor->setRecordSource(BookSession::bodyLikeSource(TrimSpaces(txtConcept->text())));
        try {
            m_feastCursor->refresh();
        } catch (const CursorError &e) {
            // A theme the search cannot use, such as an unclosed '['.
            m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
            wholeBook();
            txtConcept->setFocus();
            return false;
        }
    }
    // Being before the first row and after the last at the same time is how the cursor shows an
    // empty result.
    if (m_feastCursor->isEOF() && m_feastCursor->isBOF()) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                tr("Sorry, there were no sections containing your text."));
        wholeBook();
        txtConcept->setFocus();
        return false;
    }
    m_feastCursor->moveLast();
    // Entry 0 of the list is "1", so the position plus one is the number asked for: item 4 asks
    // for five writings.
    const int asked = cmbNumber->currentIndex() + 1;
    const int count = m_feastCursor->recordCount();
    if (count < asked) {
        // tr() puts count in place of %n, which lets a translation choose its plural form, and
        // arg() then fills %1. With 3 found and 5 asked, the question names both numbers.
        const QString question =
            tr("Only %n Writtings were found, while you requested %1\r\n\r\nContinue on?", nullptr, count)
                .arg(signedNumber(asked));
        if (m_ctx.app.messages.show(MsgIcon::Question, kTitle, question, MsgButtons::YesNo) != MsgAnswer::Yes) {
            return false;
        }
    }
    return true;
}

// The list receives the wizard itself, whose cursor it reads, so it must not outlive the wizard;
// the destructor and closeEvent() both see to that.
void FrmFeast::showSelection()
{
    showOnce(m_select, [this] {
        auto *window = new FrmFeastSelect(*this);
        window->Load();
        return window;
    });
}

// Stores the writings before step 5 opens, because both output buttons read gFeastWritings. A
// later confirmation replaces the whole selection.
void FrmFeast::selectionConfirmed(const QStringList &writings)
{
    gFeastWritings = writings;
    setStepNumber(5);
}

void FrmFeast::closeEvent(QCloseEvent *event)
{
    // The list belongs to this wizard and its cursor; it closes with them.
    if (m_select) {
        m_select->close();
        m_select.clear();
    }
    // Accepts the event directly instead of calling the base class. QDialog::closeEvent() would
    // call reject(), which is empty here, and would then ignore the event because the window is
    // still visible, so the wizard could not be closed.
    event->accept();
}

void FrmFeast::reject()
{
    // Esc does nothing by itself in the wizard.
}

void FrmFeast::cmdOutputClick(OutputButton index)
{
    switch (index) {
    case OutputButton::Print:
        // Printing leaves the wizard open on step 5, so the same selection can be printed again or
        // saved afterwards.
        PrintFeastWritings(m_ctx.app, gFeastWritings);
        break;
    case OutputButton::SaveToDisk:
        SaveFeastWritings(m_ctx.app, gFeastWritings);
        close();
        break;
    }
}

} // namespace orv
