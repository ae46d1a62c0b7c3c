// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookFiles.h"

#include "storage/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/fsuid.h>
#include <unistd.h>

namespace orv::test {

// Gives storage tests private XDG folders, book files to read, and file permission checks that
// bind root too. TempHome saves the environment and the current directory before redirecting both,
// and its destructor puts them back, so it has to exist before the tested code looks up its paths.
// simpleSections() makes rows that writeBook() stores through SQLite, and noteInFile() reads a
// note back over a connection of its own.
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
        // qgetenv() gives a null array for an unset variable but an empty one for a variable set
        // to nothing, so the two are restored differently.
        if (m_old[i].isNull()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], m_old[i]);
        }
    }
    // m_dir deletes its folder only after this body ends, when the process has already left it.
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
    // SQLite would open an existing file, and CREATE TABLE would then fail on the old table.
    QFile::remove(path);
    sql::Database db(path, sql::Database::Mode::Create);
    db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
    db.exec("BEGIN");
    sql::Statement st(db, "INSERT INTO tblMain (ID, page, body, note, roman) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const Section &s : sections) {
        // SQLite takes no new bindings on a stepped statement until it is reset.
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
        // The fourth value lands in roman, so note stays Null. With perPage 2, section 2 is on
        // page 1 and section 3 on (3 - 1) / 2 + 1 = 2.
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
    // A missing row and a Null note give the same invalid QVariant.
    if (!st.step() || st.isNull(0)) {
        return QVariant();
    }
    return st.string(0);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AsOrdinaryUser::AsOrdinaryUser()
{
    if (geteuid() == 0) {
        // Only the file system uid changes: the effective uid stays 0, so the destructor's test
        // still holds.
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
