// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "ReadFile.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace orv {

namespace {

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimSpaces(QStringView text)
{
    while (!text.isEmpty() && isSpaceOrTab(text.front())) {
        text = text.mid(1);
    }
    while (!text.isEmpty() && isSpaceOrTab(text.back())) {
        text.chop(1);
    }
    return text;
}

// A line of text: valid UTF-8 without control characters other than tabs. Anything else in the
// file is not ours to keep.
std::optional<QString> textLine(const QByteArray &line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(line);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    for (QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F) {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<QString> sectionName(QStringView line)
{
    if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
        return trimSpaces(line.mid(1, line.size() - 2)).toString();
    }
    return std::nullopt;
}

bool isComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'#');
}

// The value as read: the rest of the line without the spaces around it. A value in double quotes
// is one the program wrote that way (edge spaces, quotes, line breaks); inside them \r, \n, \t, \",
// \\ and \xHH stand for what they name, and any other backslash is itself. A value without quotes
// is taken exactly as it stands, so a hand-edited back\slash stays what it is.
QString valueFrom(QStringView raw)
{
    QStringView value = trimSpaces(raw);
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"') {
        return value.toString();
    }
    value = value.mid(1, value.size() - 2);
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (value[i + 1].unicode()) {
        case u'r':
            text += u'\r';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'"':
        case u'\\':
            text += value[i + 1];
            break;
        case u'x': {
            bool ok = false;
            const int code = i + 3 < value.size() ? value.mid(i + 2, 2).toInt(&ok, 16) : -1;
            if (!ok || code < 0) {
                text += c;
                continue;
            }
            text += QChar(code);
            i += 3;
            continue;
        }
        default:
            text += c;
            continue;
        }
        ++i;
    }
    return text;
}

// The value as written, so that valueFrom() gives it back unchanged, always on one line.
QString valueText(const QString &value)
{
    const bool spaced = !value.isEmpty() && (isSpaceOrTab(value.front()) || isSpaceOrTab(value.back()));
    const bool quoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    const bool control = std::any_of(value.begin(), value.end(),
                                     [](QChar c) { return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F; });
    if (!spaced && !quoted && !control) {
        return value;
    }
    QString text = u"\""_qs;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\r':
            text += u"\\r";
            break;
        case u'\n':
            text += u"\\n";
            break;
        case u'\t':
            text += u"\\t";
            break;
        case u'"':
            text += u"\\\"";
            break;
        case u'\\':
            text += u"\\\\";
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                text += u"\\x" + QString::number(c.unicode(), 16).rightJustified(2, u'0');
            } else {
                text += c;
            }
            break;
        }
    }
    return text + u'"';
}

// An exclusive lock on the settings' folder, held while this object lives; the kernel lets it go
// if the program dies, and nothing is left behind in the folder. Where it cannot be taken (a file
// system without such locks) the save goes on without: the file is still replaced whole.
class FolderLock {
public:
    explicit FolderLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd;
};

} // namespace

SettingsStore::SettingsStore(const QString &filePath, const QString &section) : m_path(filePath), m_section(section)
{
    RegularFile file(m_path);
    if (!file.opened()) {
        // A file that is there but may not be read is not a first run: its settings are the
        // reader's, and must not be replaced by the defaults.
        if (file.error() != ENOENT && file.error() != ENOTDIR) {
            m_readError = qt_error_string(file.error());
            m_problem = ReadProblem::Unreadable;
        }
        return;
    }
    if (!file.isRegular()) {
        if (!S_ISDIR(file.status().st_mode)) {
            m_problem = ReadProblem::NotRegular;
            m_readError = QCoreApplication::translate("SettingsStore", "it is not a regular file");
        }
        return;
    }
    if (file.status().st_size > kLargestFile) {
        m_problem = ReadProblem::TooLarge;
        m_readError = QCoreApplication::translate("SettingsStore", "it is larger than 1 MiB");
        return;
    }
    const std::optional<QByteArray> content = file.readAll(kLargestFile);
    if (!content) {
        m_problem = file.error() ? ReadProblem::Unreadable : ReadProblem::TooLarge;
        m_readError = file.error() ? qt_error_string(file.error()) : QCoreApplication::translate("SettingsStore", "it is larger than 1 MiB");
        return;
    }
    parse(*content);
    m_asRead = m_entries;
}

void SettingsStore::parse(QByteArray content)
{
    if (content.startsWith("\xEF\xBB\xBF")) {
        content.remove(0, 3);
    }
    enum class Where { Before, Ours, After };
    Where where = Where::Before;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const std::optional<QString> text = textLine(line);
        if (!text) {
            continue;
        }
        const QStringView trimmed = trimSpaces(*text);
        const qsizetype equals = text->indexOf(u'=');
        const bool isEntry = equals > 0 && !trimSpaces(QStringView(*text).left(equals)).isEmpty();
        if (const std::optional<QString> name = sectionName(trimmed)) {
            if (name->compare(m_section, Qt::CaseInsensitive) == 0) {
                where = Where::Ours;
                m_hasSection = true;
                continue;
            }
            where = m_hasSection ? Where::After : Where::Before;
            QByteArray &kept = where == Where::After ? m_after : m_before;
            if (!kept.isEmpty()) {
                kept += '\n'; // blank lines are dropped; one goes before each section
            }
        } else if (where == Where::Ours) {
            if (isEntry && !isComment(trimmed)) {
                const QString key = trimSpaces(QStringView(*text).left(equals)).toString();
                m_entries[key.toCaseFolded()] = Entry{key, valueFrom(QStringView(*text).mid(equals + 1))};
            }
            continue;
        } else if (trimmed.isEmpty() || (!isComment(trimmed) && !isEntry)) {
            continue;
        }
        (where == Where::After ? m_after : m_before) += line + '\n';
    }
}

QString SettingsStore::defaultPath(const QString &application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(application + u'/' + application + u".ini");
}

QString SettingsStore::read(QStringView key, const QString &defaultValue) const
{
    const auto it = m_entries.find(key.toString().toCaseFolded());
    return it == m_entries.end() ? defaultValue : it->second.value;
}

bool SettingsStore::contains(QStringView key) const
{
    return m_entries.count(key.toString().toCaseFolded()) != 0;
}

void SettingsStore::write(const QString &key, const QString &value)
{
    m_entries[key.toCaseFolded()] = Entry{key, value};
}

QString SettingsStore::readAtStart(QStringView key, const QString &defaultValue) const
{
    const auto it = m_asRead.find(key.toString().toCaseFolded());
    return it == m_asRead.end() ? defaultValue : it->second.value;
}

SettingsStore SettingsStore::asRead() const
{
    SettingsStore store = *this;
    store.m_entries = m_asRead;
    return store;
}

bool SettingsStore::changedSinceRead(const QString &folded, const Entry &entry) const
{
    const auto it = m_asRead.find(folded);
    return it == m_asRead.end() || it->second.value != entry.value;
}

QByteArray SettingsStore::content() const
{
    QByteArray content = m_before;
    if (!content.isEmpty()) {
        content += '\n';
    }
    content += '[' + m_section.toUtf8() + "]\n";
    for (const auto &[folded, entry] : m_entries) {
        content += entry.key.toUtf8() + '=' + valueText(entry.value).toUtf8() + '\n';
    }
    if (!m_after.isEmpty()) {
        content += '\n' + m_after;
    }
    return content;
}

bool SettingsStore::save(QString *errorText, const Merge &merge)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (errorText) {
            *errorText = QCoreApplication::translate("SettingsStore", "The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
        }
        return false;
    }
    // Another window of the program may have saved since this one read the file. Under the lock
    // the file is read again, and only what this run changed goes over it.
    const FolderLock lock(folder);
    SettingsStore onDisk(m_path, m_section);
    if (!onDisk.m_readError.isEmpty()) {
        if (errorText) {
            *errorText = onDisk.m_readError;
        }
        return false;
    }
    for (const auto &[folded, entry] : m_entries) {
        if (changedSinceRead(folded, entry)) {
            onDisk.m_entries[folded] = entry;
        }
    }
    if (merge) {
        merge(onDisk);
    }
    if (!WriteFileWhole(m_path, onDisk.content(), errorText)) {
        return false;
    }
    m_entries = onDisk.m_entries;
    m_asRead = m_entries;
    m_before = onDisk.m_before;
    m_after = onDisk.m_after;
    return true;
}

} // namespace orv
