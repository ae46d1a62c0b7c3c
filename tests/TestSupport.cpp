#include "TestSupport.h"

#include "platform/Sqlite.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTest>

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

std::optional<QString> ScriptedDialogs::saveFile(const QString &, const QString &, const QString &, const QString &)
{
    ++calls;
    return take(saveAnswers);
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
    static const char *const names[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    for (int i = 0; i < 3; ++i) {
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
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(path(u"cwd"_qs));
}

TempHome::~TempHome()
{
    static const char *const names[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    for (int i = 0; i < 3; ++i) {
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

MainHarness::MainHarness(const QString &bookPath, TempHome &home) : book(bookPath)
{
    store = std::make_unique<SettingsStore>(home.configFile(), u"Settings"_qs);
    ctx = std::make_unique<AppContext>(messages, dialogs, *store);
    form = std::make_unique<FrmMain>(*ctx);
}

MainHarness::~MainHarness() = default;

bool MainHarness::start()
{
    if (!form->Load(book)) {
        return false;
    }
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return false;
    }
    return form->OpenBook();
}

OpenedBook::OpenedBook(const std::vector<Section> &sections) : book(home.path(u"orv.mdb"_qs)), h(book, home)
{
    writeBook(book, sections);
    started = h.start();
}

} // namespace orv::test
