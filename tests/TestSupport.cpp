#include "TestSupport.h"

#include "core/Settings.h"
#include "core/SplitterBar.h"
#include "platform/DataControl.h"
#include "platform/KeepInFront.h"
#include "platform/Sqlite.h"
#include "search/FrmQuery.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace orv::test {

MsgAnswer ScriptedMessages::show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons)
{
    shown.push_back({icon, title, text, buttons});
    if (onShow) {
        onShow(shown.back());
    }
    if (buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    if (answers.empty()) {
        return MsgAnswer::No;
    }
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedMessages::choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons)
{
    shown.push_back({icon, title, text, MsgButtons::Ok, buttons});
    if (onShow) {
        onShow(shown.back());
    }
    if (choiceAnswers.empty()) {
        return -1;
    }
    const QString answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    // A caption the box does not have is a fault of the test, not a closed box.
    if (!buttons.contains(answer)) {
        qFatal("no button \"%s\" in the box: %s", qPrintable(answer), qPrintable(buttons.join(u", ")));
    }
    return int(buttons.indexOf(answer));
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const ShownMessage &m : shown) {
        list << m.text;
    }
    return list;
}

namespace {

template <typename T> std::optional<T> take(std::deque<std::optional<T>> &queue)
{
    std::optional<T> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

} // namespace

bool ScriptedDialogs::print(QPrinter &printer)
{
    ++calls;
    const std::optional<PrintChoice> answer = take(printAnswers);
    if (!answer) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->pdfFile);
    printer.setCopyCount(answer->copies);
    return true;
}

std::optional<QString> ScriptedDialogs::saveFile(const QString &title, const QString &filter, const QString &folder,
                                                 const QString &fileName)
{
    ++calls;
    saveRequests.push_back({title, filter, folder, fileName});
    return take(saveAnswers);
}

std::optional<QString> ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &folder)
{
    ++calls;
    openRequests.push_back({title, filter, folder, QString()});
    return take(openAnswers);
}

std::optional<QColor> ScriptedDialogs::color(const QColor &initial)
{
    ++calls;
    colorsAsked.push_back(initial);
    return take(colorAnswers);
}

std::optional<QFont> ScriptedDialogs::font(const QFont &initial)
{
    ++calls;
    fontsAsked.push_back(initial);
    return take(fontAnswers);
}

TempHome::TempHome()
{
    static const char *const names[4] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CACHE_HOME"};
    for (int i = 0; i < 4; ++i) {
        m_old[i] = qgetenv(names[i]);
    }
    QDir(m_dir.path()).mkpath(u"config"_qs);
    QDir(m_dir.path()).mkpath(u"data"_qs);
    QDir(m_dir.path()).mkpath(u"shared1"_qs);
    QDir(m_dir.path()).mkpath(u"shared2"_qs);
    QDir(m_dir.path()).mkpath(u"cwd"_qs);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"config"_qs)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(u"data"_qs)));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path(u"shared1"_qs) + u':' + path(u"shared2"_qs)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(path(u"cache"_qs)));
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(path(u"cwd"_qs));
}

TempHome::~TempHome()
{
    static const char *const names[4] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CACHE_HOME"};
    for (int i = 0; i < 4; ++i) {
        if (m_old[i].isNull()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], m_old[i]);
        }
    }
    QDir::setCurrent(m_oldCwd);
}

QString TempHome::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(relative);
}

QString TempHome::configFile() const
{
    return path(u"config/orv/orv.ini"_qs);
}

namespace {

void bindVariant(sql::Statement &st, int index, const QVariant &value)
{
    if (value.isNull()) {
        st.bindNull(index);
    } else {
        st.bind(index, value.toString());
    }
}

} // namespace

void writeBook(const QString &path, const std::vector<Section> &sections)
{
    QFile::remove(path);
    sql::Database db(path, sql::Database::Mode::Create);
    db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
    db.exec("BEGIN");
    sql::Statement st(db, "INSERT INTO tblMain (ID, page, body, note, roman) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const Section &s : sections) {
        st.reset();
        st.bind(1, s.id);
        st.bind(2, s.page);
        bindVariant(st, 3, s.body);
        bindVariant(st, 4, s.note);
        bindVariant(st, 5, s.roman);
        st.step();
    }
    db.exec("COMMIT");
}

std::vector<Section> simpleSections(int n, int perPage)
{
    std::vector<Section> sections;
    for (int i = 1; i <= n; ++i) {
        sections.push_back({i, (i - 1) / perPage + 1, u"Section %1 body."_qs.arg(i), u"H%1"_qs.arg(i)});
    }
    return sections;
}

QString demoBook(const QString &folder)
{
    const QString path = QDir(folder).filePath(u"orv.mdb"_qs);
    if (!QFile::exists(path)) {
        QProcess tool;
        tool.start(QStringLiteral(ORV_MKBOOK), {path});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
            qFatal("orv-mkbook failed: %s", tool.readAllStandardError().constData());
        }
    }
    return path;
}

QVariant noteInFile(const QString &path, qint64 id)
{
    sql::Database db(path, sql::Database::Mode::ReadOnly);
    sql::Statement st(db, "SELECT note FROM tblMain WHERE ID = ?1");
    st.bind(1, id);
    if (!st.step() || st.isNull(0)) {
        return QVariant();
    }
    return st.string(0);
}

bool keepersSettled()
{
    const auto quiet = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            for (const KeepInFront *keeper : w->findChildren<KeepInFront *>()) {
                if (keeper->isPaused()) {
                    return false;
                }
            }
        }
        return true;
    };
    // An answer may open a window whose activation pauses a rule again: quiet twice in a row.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor(quiet)) {
            return false;
        }
    }
    QCoreApplication::processEvents();
    return quiet();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

template <typename T> T *named(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found) {
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

template <typename T, size_t N>
std::array<T *, N> namedArray(const QObject *parent, const QString &stem, size_t from = 0)
{
    std::array<T *, N> found{};
    for (size_t i = from; i < N; ++i) {
        found[i] = named<T>(parent, stem + u'(' + QString::number(i) + u')');
    }
    return found;
}

} // namespace

MainWidgets::MainWidgets(const QWidget &form)
    // The controls are looked for in the client area, so a dialog's control of the same name
    // (the query dialog has its own famQuery and cmdQuery) is never taken for the window's.
    : clientArea(named<QWidget>(&form, u"clientArea"_qs)), famPage(named<QGroupBox>(clientArea, u"famPage"_qs)),
      txtMain(named<QPlainTextEdit>(clientArea, u"txtMain"_qs)), cmdBar(named<SplitterBar>(clientArea, u"cmdBar"_qs)),
      txtNote(named<QPlainTextEdit>(clientArea, u"txtNote"_qs)),
      famTextToLookFor(named<QGroupBox>(clientArea, u"famTextToLookFor"_qs)),
      txtFind(named<QLineEdit>(clientArea, u"txtFind"_qs)),
      optFind(namedArray<QRadioButton, 2>(clientArea, u"optFind"_qs)),
      cmdFind(namedArray<QPushButton, 4>(clientArea, u"cmdFind"_qs)),
      famMove(named<QGroupBox>(clientArea, u"famMove"_qs)), datMain(named<DataControl>(clientArea, u"datMain"_qs)),
      hsbMain(named<QScrollBar>(clientArea, u"hsbMain"_qs)), famQuery(named<QGroupBox>(clientArea, u"famQuery"_qs)),
      cmdQuery(namedArray<QPushButton, 2>(clientArea, u"cmdQuery"_qs)),
      famGoTo(named<QGroupBox>(clientArea, u"famGoTo"_qs)), cmbGoto(named<QComboBox>(clientArea, u"cmbGoto"_qs)),
      cmdGoTo(named<QPushButton>(clientArea, u"cmdGoTo"_qs)),
      cmdLocate(named<QPushButton>(clientArea, u"cmdLocate"_qs)), mnuViewMenu(named<QMenu>(&form, u"mnuView"_qs)),
      mnuView(namedArray<QAction, 6>(&form, u"mnuView"_qs)), mnuParaMenu(named<QMenu>(&form, u"mnuPara"_qs)),
      mnuPara(namedArray<QAction, 11>(&form, u"mnuPara"_qs, 1)), mnuFontMenu(named<QMenu>(&form, u"mnuFont"_qs)),
      mnuFont(namedArray<QAction, 5>(&form, u"mnuFont"_qs))
{
}

MainHarness::MainHarness(const QString &bookPath, TempHome &home) : book(bookPath)
{
    store = std::make_unique<SettingsStore>(home.configFile(), u"Settings"_qs);
    ctx = std::make_unique<AppContext>(messages, dialogs, *store);
    window = std::make_unique<MainWindow>(*ctx);
    form = &window->form();
}

MainHarness::~MainHarness() = default;

bool MainHarness::start()
{
    if (!form->Load(book)) {
        return false;
    }
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) {
        return false;
    }
    return form->OpenBook();
}

namespace {

// Writes what must be on disk before the window is made; returns the book's path.
QString prepare(const TempHome &home, const std::vector<Section> &sections, const Opening &opening)
{
    if (!opening.settings.isEmpty()) {
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        QFile file(home.configFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qFatal("cannot write %s", qPrintable(home.configFile()));
        }
        file.write(u"[Settings]\n"_qs.append(opening.settings).toUtf8());
    }
    if (!opening.existingBook.isEmpty()) {
        return opening.existingBook;
    }
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, sections);
    return book;
}

} // namespace

OpenedBook::OpenedBook(const std::vector<Section> &sections, const Opening &opening)
    : book(prepare(home, sections, opening)), h(book, home)
{
    if (!opening.settings.isEmpty()) {
        LoadSettings(h.ctx->state, h.ctx->prefs, *h.store);
    }
    if (opening.perPage > 0) {
        DisplaySettings display = h.ctx->prefs.get();
        display.ParagraphsPerPage = opening.perPage;
        h.ctx->prefs.set(display);
    }
    started = h.start();
    if (started && opening.size.isValid()) {
        h.form->resize(opening.size);
        started = QTest::qWaitFor([this, &opening] { return h.form->size() == opening.size; });
    }
}

void applyQuery(MainHarness &h, const QString &term)
{
    ui(*h.form).cmdQuery[0]->click();
    FrmQuery *dialog = topLevel<FrmQuery>(u"frmQuery"_qs);
    QVERIFY(dialog);
    QTest::keyClicks(dialog->txtQuery[0], term);
    dialog->cmdQuery[0]->click();
}

bool captionFits(const QPushButton *button)
{
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + margin <= button->width();
}

AsOrdinaryUser::AsOrdinaryUser()
{
    if (geteuid() == 0) {
        setfsuid(65534);
    }
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (geteuid() == 0) {
        setfsuid(0);
    }
}

} // namespace orv::test
