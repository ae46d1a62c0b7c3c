#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace orv {

SettingsStore::SettingsStore(const QString &filePath, const QString &section) : m_path(filePath), m_section(section)
{
    QSettings file(m_path, QSettings::IniFormat);
    file.beginGroup(m_section);
    const QStringList keys = file.childKeys();
    for (const QString &key : keys) {
        m_entries[key.toCaseFolded()] = Entry{key, file.value(key).toString()};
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

void SettingsStore::write(const QString &key, const QString &value)
{
    m_entries[key.toCaseFolded()] = Entry{key, value};
}

bool SettingsStore::save(QString *errorText)
{
    const auto fail = [errorText](const QString &why) {
        if (errorText) {
            *errorText = why;
        }
        return false;
    };
    const QFileInfo target(m_path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder)) {
        return fail(u"The folder %1 cannot be created."_qs.arg(QDir::toNativeSeparators(folder)));
    }
    const QString cannotWrite = u"The settings file %1 cannot be written."_qs.arg(QDir::toNativeSeparators(m_path));

    // QSettings guards a file with "<file>.lock", and a run killed at the wrong moment leaves an
    // empty lock behind that stalls the next save for half a minute. So the new file is written
    // under a name of this process's own, then renamed over the old one: the old file stays
    // whole until the new one is complete. Leftovers of killed runs are cleared first.
    const QString prefix = target.fileName() + u".saving-";
    const QDir dir(folder);
    for (const QString &name : dir.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString rest = name.mid(prefix.size()).section(u'.', 0, 0);
        bool isPid = false;
        const qint64 pid = rest.toLongLong(&isPid);
        if (isPid && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
            QFile::remove(dir.filePath(name));
        }
    }
    const QString fresh = dir.filePath(prefix + QString::number(QCoreApplication::applicationPid()));
    QFile::remove(fresh);
    QFile::remove(fresh + u".lock");
    {
        const QSettings old(m_path, QSettings::IniFormat);
        QSettings file(fresh, QSettings::IniFormat);
        // Other sections of the file stay as they were; ours is written whole, in one spelling
        // per key.
        const QString ours = m_section + u'/';
        for (const QString &key : old.allKeys()) {
            // Compared as QSettings will write it: "/Settings//x" lands in our section too.
            if (!key.split(u'/', Qt::SkipEmptyParts).join(u'/').startsWith(ours)) {
                file.setValue(key, old.value(key));
            }
        }
        file.beginGroup(m_section);
        for (const auto &[folded, entry] : m_entries) {
            file.setValue(entry.key, entry.value);
        }
        file.endGroup();
        file.sync();
        if (file.status() != QSettings::NoError) {
            QFile::remove(fresh);
            return fail(cannotWrite);
        }
    }
    // With nothing to keep, QSettings writes no file at all; the saved state is an empty one.
    if (QFile empty(fresh); !empty.exists() && !empty.open(QIODevice::WriteOnly)) {
        return fail(cannotWrite);
    }
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_path).constData()) != 0) {
        QFile::remove(fresh);
        return fail(cannotWrite + u' ' + QString::fromLocal8Bit(std::strerror(errno)));
    }
    return true;
}

} // namespace orv
