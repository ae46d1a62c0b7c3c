// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixtures for the tests of the data side, which link no widgets: temporary XDG folders, small
// book files written with SQLite, and file access as an ordinary user.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

namespace orv::test {

// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_DATA_DIRS pointed into a fresh temporary folder, and
// the current directory moved there, for the life of the object.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path(const QString &relative = QString()) const;
    QString configFile() const; // the settings file the program uses

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    QByteArray m_old[4];
};

struct Section {
    qint64 id;
    qint64 page;
    QVariant body;
    QVariant roman = QString();
    QVariant note = QVariant();
};

// Writes a book file with exactly these rows, in this order.
void writeBook(const QString &path, const std::vector<Section> &sections);
// n sections "Section <i> body." on pages 1.., headings "H<i>", IDs 1..n.
std::vector<Section> simpleSections(int n, int perPage = 1);
// The generated demo book, made once per test run into the given folder.
QString demoBook(const QString &folder);

QVariant noteInFile(const QString &path, qint64 id);
// The whole content of a file (empty when it cannot be read).
QByteArray fileBytes(const QString &path);

// File access checked as an ordinary user (nobody) for the life of the object, so that a file or
// folder without write permission refuses a test run as root too.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
};

} // namespace orv::test
