#include "FrmMain.h"

#include "AppContext.h"
#include "MainLayout.h"
#include "Navigation.h"
#include "PageView.h"
#include "Settings.h"
#include "SplitterBar.h"
#include "Startup.h"
#include "notes/NotePane.h"
#include "output/FileMenu.h"
#include "platform/DataControl.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "search/FindArea.h"
#include "search/HeadersIndex.h"
#include "search/QueryFilter.h"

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

namespace orv {

namespace {

QString withoutAmpersand(QString caption)
{
    return caption.remove(u'&');
}

template <typename W> W *place(W *widget, const QString &name, double left, double top, double width, double height)
{
    widget->setObjectName(name);
    widget->setGeometry(twips::toPixels(left, top, width, height));
    return widget;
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

FrmMain::FrmMain(AppContext &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(u"frmMain"_qs);
    setWindowTitle(u"Orvane"_qs);
    buildControls();
    buildMenus();
    m_pageView = std::make_unique<PageView>(ctx, cursor(), this, txtMain, txtFind, txtNote);
    m_notePane = std::make_unique<NotePane>(*this);
    m_layout = std::make_unique<MainLayout>(*this);
    m_navigation = std::make_unique<Navigation>(*this);
    m_findArea = std::make_unique<FindArea>(*this);
    m_headers = std::make_unique<HeadersIndex>(*this);
    m_queryFilter = std::make_unique<QueryFilter>(*this);
    m_fileMenu = std::make_unique<FileMenu>(*this);
    datMain->setErrorHandler(
        [this](const QString &message) { m_ctx.messages.show(MsgIcon::Exclamation, kTitle, message); });
    qApp->installEventFilter(this);
}

FrmMain::~FrmMain()
{
    qApp->removeEventFilter(this);
}

DataCursor &FrmMain::cursor() const
{
    return datMain->cursor();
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
    txtNote->setPlainText(u"Enter Your Note Here\n"_qs);

    famTextToLookFor =
        place(frame(m_client, QString(), tr("Text to look for")), u"famTextToLookFor"_qs, 0, 2205, 3510, 1095);
    // The find box gives up a little width so that the option captions are not cut off.
    txtFind = place(new QLineEdit(famTextToLookFor), u"txtFind"_qs, 120, 225, 1815, 315);
    txtFind->setAccessibleName(tr("Text to look for"));
    optFind[0] = place(new QRadioButton(tr("Whole Word"), famTextToLookFor), u"optFind(0)"_qs, 1980, 180, 1470, 240);
    optFind[1] = place(new QRadioButton(tr("Any Part"), famTextToLookFor), u"optFind(1)"_qs, 1980, 420, 1470, 240);
    optFind[0]->setAccessibleName(tr("Whole Word"));
    optFind[1]->setAccessibleName(tr("Any Part"));
    optFind[1]->setChecked(true);
    const QString findCaptions[4] = {tr("&Next"), tr("&Previous"), tr("&First"), tr("&Last")};
    const int findLefts[4] = {120, 870, 1860, 2640};
    const int findWidths[4] = {720, 960, 750, 750};
    for (int i = 0; i < 4; ++i) {
        cmdFind[size_t(i)] = place(button(famTextToLookFor, findCaptions[i]), u"cmdFind(%1)"_qs.arg(i), findLefts[i],
                                   675, findWidths[i], 330);
    }

    famMove = place(frame(m_client, QString(), tr("Moving between pages")), u"famMove"_qs, 3570, 2205, 3045, 1095);
    datMain = place(new DataControl(tr("Click to move around"), famMove), u"datMain"_qs, 120, 250, 2790, 300);
    hsbMain = place(new QScrollBar(Qt::Horizontal, famMove), u"hsbMain"_qs, 120, 735, 2790, 255);
    hsbMain->setAccessibleName(tr("Page of the printed book"));
    hsbMain->setPageStep(5);
    hsbMain->setRange(1, 412);
    hsbMain->setValue(1);

    famQuery = place(frame(m_client, QString(), tr("Query")), u"famQuery"_qs, 6720, 2205, 1110, 1095);
    cmdQuery[0] = place(button(famQuery, tr("&Query")), u"cmdQuery(0)"_qs, 90, 255, 930, 330);
    cmdQuery[1] = place(button(famQuery, tr("&UnQuery")), u"cmdQuery(1)"_qs, 90, 645, 930, 330);

    // Wide enough for the longest headings ("SECOND PERIOD") to show whole in the list.
    famGoTo = place(frame(m_client, QString(), tr("To Section...")), u"famGoTo"_qs, 7920, 2205, 2205, 1095);
    cmbGoto = place(new QComboBox(famGoTo), u"cmbGoto"_qs, 120, 255, 1965, 315);
    cmbGoto->setEditable(false);
    cmbGoto->setAccessibleName(tr("To Section..."));
    cmdGoTo = place(button(famGoTo, tr("&Headers")), u"cmdGoTo"_qs, 90, 645, 975, 330);

    cmdLocate = place(button(m_client, tr("LOCATE")), u"cmdLocate"_qs, 5460, 1680, 1380, 330);
    cmdLocate->setFocusPolicy(Qt::NoFocus);
    cmdLocate->setVisible(false);
}

void FrmMain::buildMenus()
{
    struct Entry {
        int index;
        QString caption;
        QKeySequence shortcut;
    };
    const auto fill = [this](QMenu *menu, QAction **slots, const QString &name, std::initializer_list<Entry> entries) {
        for (const Entry &e : entries) {
            QAction *action = nullptr;
            if (e.caption == u"-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(e.caption);
                action->setShortcut(e.shortcut);
            }
            action->setObjectName(u"%1(%2)"_qs.arg(name).arg(e.index));
            slots[e.index] = action;
        }
    };
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"menuBar"_qs);

    mnuFileMenu = bar->addMenu(tr("&File"));
    mnuFileMenu->setObjectName(u"mnuFile"_qs);
    fill(mnuFileMenu, mnuFile.data(), u"mnuFile"_qs,
         {{0, tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P)},
          {1, u"-"_qs, {}},
          {2, tr("&Export to Text File"), QKeySequence(Qt::CTRL | Qt::Key_T)},
          {3, u"-"_qs, {}},
          {4, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X)}});

    mnuEditMenu = bar->addMenu(tr("&Edit"));
    mnuEditMenu->setObjectName(u"mnuEdit"_qs);
    fill(mnuEditMenu, mnuEdit.data(), u"mnuEdit"_qs, {{0, tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)}});

    mnuViewMenu = bar->addMenu(tr("&View"));
    mnuViewMenu->setObjectName(u"mnuView"_qs);
    fill(mnuViewMenu, mnuView.data(), u"mnuView"_qs,
         {{0, tr("&This text in new window..."), QKeySequence(Qt::CTRL | Qt::Key_N)},
          {1, tr("&Headers Index..."), QKeySequence(Qt::CTRL | Qt::Key_H)},
          {2, tr("&Note Window"), {}},
          {3, u"-"_qs, {}}});
    mnuView[2]->setCheckable(true);
    mnuParaMenu = mnuViewMenu->addMenu(tr("&Sections per page"));
    mnuParaMenu->setObjectName(u"mnuPara"_qs);
    mnuView[4] = mnuParaMenu->menuAction();
    mnuView[4]->setObjectName(u"mnuView(4)"_qs);
    for (int n = 1; n <= 10; ++n) {
        QAction *a = mnuParaMenu->addAction(QString::number(n));
        // Shift+F10 is the context-menu key, so entry 10 takes Shift+F11.
        a->setShortcut(QKeySequence(Qt::SHIFT | (n < 10 ? Qt::Key(Qt::Key_F1 + n - 1) : Qt::Key_F11)));
        a->setCheckable(true);
        a->setObjectName(u"mnuPara(%1)"_qs.arg(n));
        mnuPara[size_t(n)] = a;
    }
    mnuFontMenu = mnuViewMenu->addMenu(tr("&Font Size"));
    mnuFontMenu->setObjectName(u"mnuFont"_qs);
    mnuView[5] = mnuFontMenu->menuAction();
    mnuView[5]->setObjectName(u"mnuView(5)"_qs);
    fill(mnuFontMenu, mnuFont.data(), u"mnuFont"_qs,
         {{0, tr("&Small"), {}},
          {1, tr("&Medium"), {}},
          {2, tr("&Large"), {}},
          {3, tr("&Extra Large"), {}},
          {4, tr("&Really too large"), {}}});
    for (QAction *a : mnuFont) {
        a->setCheckable(true);
    }

    mnuToolsMenu = bar->addMenu(tr("&Tools"));
    mnuToolsMenu->setObjectName(u"mnuTools"_qs);
    fill(mnuToolsMenu, mnuTools.data(), u"mnuTools"_qs,
         {{1, tr("&Options..."), QKeySequence(Qt::CTRL | Qt::Key_O)},
          {2, u"-"_qs, {}},
          {3, tr("&Find Your Note..."), QKeySequence(Qt::CTRL | Qt::Key_Y)},
          {4, tr("&Goto Page..."), QKeySequence(Qt::Key_F5)},
          {5, u"-"_qs, {}},
          {6, tr("&Feast Preparation Wizard..."), {}}});

    mnuBookMarkMenu = bar->addMenu(tr("&BookMark"));
    mnuBookMarkMenu->setObjectName(u"mnuBookMark"_qs);
    fill(mnuBookMarkMenu, mnuBookMark.data(), u"mnuBookMark"_qs,
         {{0, tr("&Add Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_A)},
          {1, tr("&Edit/Remove BookMarks"), {}},
          {2, u"-"_qs, {}}});
    for (int i = 3; i < 12; ++i) {
        QAction *a = mnuBookMarkMenu->addAction(QString());
        a->setObjectName(u"mnuBookMark(%1)"_qs.arg(i));
        a->setVisible(false);
        mnuBookMark[size_t(i)] = a;
    }

    mnuHelpMenu = bar->addMenu(tr("&Help"));
    mnuHelpMenu->setObjectName(u"mnuHelp"_qs);
    fill(mnuHelpMenu, mnuHelp.data(), u"mnuHelp"_qs, {{0, tr("&About..."), {}}});

    // Entries whose windows are not part of this program yet stay visible but unavailable.
    for (QAction *a : {mnuFile[0], mnuFile[2], mnuEdit[0], mnuView[0], mnuTools[1], mnuTools[3], mnuTools[4],
                       mnuTools[6], mnuBookMark[0], mnuBookMark[1], mnuHelp[0]}) {
        a->setEnabled(false);
    }
    for (QMenu *menu : findChildren<QMenu *>()) {
        menu->menuAction()->setObjectName(menu->menuAction()->objectName().isEmpty()
                                              ? menu->objectName() + u"Title"
                                              : menu->menuAction()->objectName());
    }
    for (QAction *a : findChildren<QAction *>()) {
        a->setStatusTip(QString());
        if (!a->isSeparator()) {
            a->setToolTip(withoutAmpersand(a->text()));
        }
    }
}

bool FrmMain::Load(const QString &commandLineBook, QWidget *splash)
{
    AppState &st = m_ctx.state;
    InitTables(st);
    const std::optional<QString> book = LoadDataBase(commandLineBook, m_ctx.messages);
    if (!book) {
        return false;
    }
    m_bookPath = *book;
    cursor().setDatabaseName(m_bookPath);
    for (int i = 1; i <= kSectionHeadings; ++i) {
        cmbGoto->addItem(st.SectionHeadings[size_t(i)]);
    }
    st.gSuppressGoto = true;
    cmbGoto->setCurrentIndex(0);
    st.gSuppressGoto = false;
    st.gSettings.NoteHeight = 700;
    mnuView[2]->setChecked(st.gSettings.ViewNote == -1);
    hsbMain->setRange(1, 412);
    mnuPara[size_t(st.gSettings.ParagraphsPerPage)]->setChecked(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(int(area.width() * 0.98), int(area.height() * 0.95));
        move(area.topLeft());
    }
    m_pageView->ApplyDisplayFont(false);
    if (splash) {
        splash->close();
    }
    return true;
}

bool FrmMain::OpenBook()
{
    if (const std::optional<QString> problem = BookProblem(m_bookPath)) {
        m_ctx.messages.show(MsgIcon::Critical, kTitle, *problem);
        return false;
    }
    cursor().setRecordSource(u"tblMain"_qs);
    try {
        cursor().refresh();
    } catch (const CursorError &e) {
        m_ctx.messages.show(MsgIcon::Critical, kTitle,
                            e.bookUnavailable() ? e.message() : NotABookMessage(m_bookPath, e.message()));
        return false;
    }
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
    // The note typed last is written before the program ends.
    if (cursor().isOpen() && !m_notePane->saveBeforeExit()) {
        event->ignore();
        return;
    }
    QString error;
    if (!SaveSettings(m_ctx.state, m_ctx.store, &error)) {
        m_ctx.messages.show(MsgIcon::Exclamation, kTitle, u"Your settings could not be saved.\r\n\r\n" + error);
    }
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
