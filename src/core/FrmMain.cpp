// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmMain.h"

#include "AppContext.h"
#include "BookSession.h"
#include "DamageCheck.h"
#include "FeatureContext.h"
#include "FirstPaint.h"
#include "MainActions.h"
#include "MainLayout.h"
#include "Navigation.h"
#include "PageView.h"
#include "QueryStatus.h"
#include "Settings.h"
#include "SplitterBar.h"
#include "BookMessages.h"
#include "Startup.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace orv {

namespace {

QString withoutAmpersand(QString caption)
{
    return caption.remove(u'&');
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    return box;
}

QPushButton *button(QWidget *parent, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setAccessibleName(withoutAmpersand(caption));
    return b;
}

} // namespace

FrmMain::FrmMain(AppContext &ctx, BookSession &book, QWidget *parent)
    : QMainWindow(parent), m_ctx(ctx), m_book(book)
{
    setObjectName(u"frmMain"_qs);
    setWindowTitle(u"Orvane"_qs);
    buildControls();
    buildMenus();
    m_pageView = std::make_unique<PageView>(ctx, cursor(), this, txtMain, txtFind, txtNote);
    m_layout =
        std::make_unique<MainLayout>(featureContext(), LayoutControls{m_client, famPage, txtMain, cmdBar, txtNote,
                                                                      famTextToLookFor, famMove, famQuery, famGoTo});
    m_navigation =
        std::make_unique<Navigation>(featureContext(), NavigationControls{famMove, hsbMain, cmdLocate, cmbGoto, txtMain});
    m_queryStatus = new QueryStatus(m_book, this);
    datMain->setErrorHandler([this](const CursorError &e) {
        m_ctx.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    });
    qApp->installEventFilter(this);
}

FrmMain::~FrmMain()
{
    qApp->removeEventFilter(this);
}

DataCursor &FrmMain::cursor() const
{
    return m_book.cursor();
}

FeatureContext FrmMain::featureContext() const
{
    return FeatureContext{m_ctx, m_book, *m_pageView, *m_actions, const_cast<FrmMain *>(this)};
}

FindControls FrmMain::findControls() const
{
    return FindControls{txtFind, optFind, cmdFind};
}

QueryControls FrmMain::queryControls() const
{
    return QueryControls{cmdQuery, txtFind};
}

HeadersControls FrmMain::headersControls() const
{
    return HeadersControls{cmdGoTo};
}

NoteControls FrmMain::noteControls() const
{
    return NoteControls{txtNote, cmdBar};
}

void FrmMain::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(u"clientArea"_qs);
    setCentralWidget(m_client);

    famPage = frame(m_client, u"famPage"_qs, QString());
    famPage->setAccessibleName(tr("Page"));
    txtMain = new QPlainTextEdit(famPage);
    txtMain->setObjectName(u"txtMain"_qs);
    txtMain->setAccessibleName(tr("Page text"));
    txtMain->setReadOnly(true);
    txtMain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdBar = new SplitterBar(tr("Enter note here"), famPage);
    cmdBar->setObjectName(u"cmdBar"_qs);
    cmdBar->setAccessibleName(tr("Enter note here"));
    cmdBar->setFocusPolicy(Qt::NoFocus);
    cmdBar->setGeometry(0, 0, 100, twips::toPixels(195));
    txtNote = new QPlainTextEdit(famPage);
    txtNote->setObjectName(u"txtNote"_qs);
    txtNote->setAccessibleName(tr("Note"));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNote->setPlainText(tr("Enter Your Note Here") + u'\n');

    famTextToLookFor =
        placeTwips(frame(m_client, QString(), tr("Text to look for")), u"famTextToLookFor"_qs, 0, 2205, 3510, 1095);
    // The find box gives up a little width so that the option captions are not cut off.
    txtFind = placeTwips(new QLineEdit(famTextToLookFor), u"txtFind"_qs, 120, 225, 1815, 315);
    txtFind->setAccessibleName(tr("Text to look for"));
    optFind[0] =
        placeTwips(new QRadioButton(tr("Whole Word"), famTextToLookFor), u"optFind(0)"_qs, 1980, 180, 1470, 240);
    optFind[1] = placeTwips(new QRadioButton(tr("Any Part"), famTextToLookFor), u"optFind(1)"_qs, 1980, 420, 1470, 240);
    optFind[0]->setAccessibleName(tr("Whole Word"));
    optFind[1]->setAccessibleName(tr("Any Part"));
    optFind[1]->setChecked(true);
    const QString findCaptions[4] = {tr("&Next"), tr("&Previous"), tr("&First"), tr("&Last")};
    const int findLefts[4] = {120, 870, 1860, 2640};
    const int findWidths[4] = {720, 960, 750, 750};
    for (int i = 0; i < 4; ++i) {
        cmdFind[size_t(i)] = placeTwips(button(famTextToLookFor, findCaptions[i]), u"cmdFind(%1)"_qs.arg(i),
                                        findLefts[i], 675, findWidths[i], 330);
    }

    famMove = placeTwips(frame(m_client, QString(), tr("Moving between pages")), u"famMove"_qs, 3570, 2205, 3045, 1095);
    datMain =
        placeTwips(new DataControl(cursor(), tr("Click to move around"), famMove), u"datMain"_qs, 120, 250, 2790, 300);
    hsbMain = placeTwips(new QScrollBar(Qt::Horizontal, famMove), u"hsbMain"_qs, 120, 735, 2790, 255);
    hsbMain->setAccessibleName(tr("Page of the printed book"));
    hsbMain->setPageStep(5);
    hsbMain->setRange(1, 412);
    hsbMain->setValue(1);

    famQuery = placeTwips(frame(m_client, QString(), tr("Query")), u"famQuery"_qs, 6720, 2205, 1110, 1095);
    cmdQuery[0] = placeTwips(button(famQuery, tr("&Query")), u"cmdQuery(0)"_qs, 90, 255, 930, 330);
    cmdQuery[1] = placeTwips(button(famQuery, tr("&UnQuery")), u"cmdQuery(1)"_qs, 90, 645, 930, 330);

    // Wide enough for the longest headings ("SECOND PERIOD") to show whole in the list.
    famGoTo = placeTwips(frame(m_client, QString(), tr("To Section...")), u"famGoTo"_qs, 7920, 2205, 2205, 1095);
    cmbGoto = placeTwips(new QComboBox(famGoTo), u"cmbGoto"_qs, 120, 255, 1965, 315);
    cmbGoto->setEditable(false);
    cmbGoto->setAccessibleName(tr("To Section..."));
    cmdGoTo = placeTwips(button(famGoTo, tr("&Headers")), u"cmdGoTo"_qs, 90, 645, 975, 330);

    cmdLocate = placeTwips(button(m_client, tr("LOCATE")), u"cmdLocate"_qs, 5460, 1680, 1380, 330);
    cmdLocate->setFocusPolicy(Qt::NoFocus);
    cmdLocate->setVisible(false);
}

void FrmMain::buildMenus()
{
    menuBar()->setObjectName(u"menuBar"_qs);
    m_actions = new MainActions(menuBar(), this);
    // "&First" and "&Headers" share their letters with "&File" and "&Help", and Qt takes turns
    // between the two at each press. Alt+F and Alt+H open the menus, as on every desktop; the
    // buttons are still a Tab or a click away, and Ctrl+H opens the headers index too.
    for (const QAction *title : menuBar()->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(title->text());
        for (QAbstractButton *b : m_client->findChildren<QAbstractButton *>()) {
            if (!letter.isEmpty() && QKeySequence::mnemonic(b->text()) == letter) {
                b->setShortcut(QKeySequence());
            }
        }
    }
}

void FrmMain::Load(QWidget *splash)
{
    AppState &st = m_ctx.state;
    for (int i = 1; i <= kSectionHeadings; ++i) {
        cmbGoto->addItem(st.SectionHeadings[size_t(i)]);
    }
    st.gSuppressGoto = true;
    cmbGoto->setCurrentIndex(0);
    st.gSuppressGoto = false;
    // The note pane opens 700 twips high whatever height was saved; the height of this run is
    // what is saved at exit.
    DisplaySettings display = m_ctx.prefs.get();
    display.NoteHeight = 700;
    m_actions->noteWindow->setChecked(display.ViewNote);
    hsbMain->setRange(1, 412);
    m_actions->sectionsPerPage[size_t(display.ParagraphsPerPage)]->setChecked(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(int(area.width() * 0.98), int(area.height() * 0.95));
        move(area.topLeft());
    }
    {
        // Nothing is on the page yet: the panes take the display values, the page comes later.
        const QSignalBlocker quiet(&m_ctx.prefs);
        m_ctx.prefs.set(display);
    }
    m_pageView->ApplyDisplayFont(false);
    if (splash) {
        splash->close();
    }
}

bool FrmMain::ShowFirstPage()
{
    // The book was opened before the page view and the note pane listened to it: its first
    // section becomes current once more, and this time the page is drawn.
    try {
        cursor().moveFirst();
    } catch (const CursorError &e) {
        m_ctx.messages.show(MsgIcon::Critical, kTitle, BookSession::readerMessage(e));
        return false;
    }
    if (cursor().isReadOnly()) {
        m_ctx.messages.show(MsgIcon::Information, kTitle, ReadOnlyBookMessage(m_book.path(), cursor().readOnlyReason()));
    }
    // What earlier runs kept for searching is taken up from the start, beside the window's own
    // start: opened and mapped rather than copied, and checked once the first page is on screen
    // on cores nothing else wants. A search that comes sooner checks what it needs itself.
    cursor().readAhead(true);
    AfterFirstPaint(txtMain->viewport(), this, [this] { cursor().readAhead(); });
    // The check reads the whole file: it must not hold back the first page, whatever the size.
    m_damageCheck = std::make_unique<DamageCheck>(m_book.path(), txtMain->viewport(), m_ctx.messages);
    return true;
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_layout->Resize();
}

void FrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_layout->Resize();
    }
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    QString error;
    QStringList dropped;
    if (!SaveSettings(m_ctx.state, m_ctx.prefs.get(), m_ctx.store, &error, &dropped)) {
        m_ctx.messages.show(MsgIcon::Exclamation, kTitle, CouldNotWriteMessage(m_ctx.store.filePath(), error));
    } else if (!dropped.isEmpty()) {
        m_ctx.messages.show(MsgIcon::Exclamation, kTitle, BookmarksDroppedMessage(dropped));
    }
    // Lets the settings box, if one was shown, close before the windows go.
    QCoreApplication::processEvents();
    event->accept();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) {
            w->hide();
        }
    }
    QCoreApplication::quit();
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+X ends the program from anywhere in the window, also inside a text box that would
    // otherwise take it as Cut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier && widget && widget->window() == this) {
            key->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orv
