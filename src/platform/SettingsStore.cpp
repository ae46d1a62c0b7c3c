#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (errorText) {
            *errorText = u"The folder %1 cannot be created."_qs.arg(QDir::toNativeSeparators(folder));
        }
        return false;
    }
    QSettings file(m_path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    // Drop every spelling of our keys first, so that the file keeps one entry per key.
    file.remove(m_section);
    file.beginGroup(m_section);
    for (const auto &[folded, entry] : m_entries) {
        file.setValue(entry.key, entry.value);
    }
    file.endGroup();
    file.sync();
    // FormatError only says that the old file had lines QSettings could not read; it still
    // writes the new one.
    if (file.status() == QSettings::AccessError) {
        if (errorText) {
            *errorText = u"The settings file %1 cannot be written."_qs.arg(QDir::toNativeSeparators(m_path));
        }
        return false;
    }
    return true;
}

} // namespace orv
