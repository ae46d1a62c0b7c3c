// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a private X server, its window's properties read back with xprop.
#pragma once

#include "BookFiles.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orv::test {

class ProgramOnXServer {
public:
    ProgramOnXServer();
    // Ends the program, then the server.
    ~ProgramOnXServer();

    // What this machine lacks for it (Xvfb, xprop), for a QSKIP; empty when it has both.
    QString missing() const;
    // Starts the server, then the program on a book of these sections.
    bool start(const QString &program, const std::vector<Section> &sections);
    // Waits up to 20 s until the window of that caption has the first property named; shown is
    // xprop's last answer. False if it never had it.
    bool properties(const QString &caption, const QStringList &names, QString &shown);

private:
    TempHome m_home;
    QString m_xvfb;
    QString m_xprop;
    QString m_display;
    QProcess m_server;
    QProcess m_program;
};

} // namespace orv::test
