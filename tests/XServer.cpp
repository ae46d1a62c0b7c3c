// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a private X server, its window's properties read back with xprop.
#include "XServer.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

namespace orv::test {

// Runs the program against a private Xvfb server and polls its window properties with xprop. The
// tool paths are looked up here, so missing() can be asked before start(), which must succeed
// before properties() is of use.
ProgramOnXServer::ProgramOnXServer()
    : m_xvfb(QStandardPaths::findExecutable(u"Xvfb"_qs)), m_xprop(QStandardPaths::findExecutable(u"xprop"_qs))
{
}

ProgramOnXServer::~ProgramOnXServer()
{
    // The program goes first, while its server is still up; each gets five seconds to end.
    for (QProcess *process : {&m_program, &m_server}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
}

QString ProgramOnXServer::missing() const
{
    return m_xvfb.isEmpty() || m_xprop.isEmpty() ? u"needs Xvfb and xprop (packages xvfb and x11-utils)"_qs
                                                 : QString();
}

bool ProgramOnXServer::start(const QString &program, const std::vector<Section> &sections)
{
    const QString book = m_home.path(u"orv.mdb"_qs);
    writeBook(book, sections);
    m_server.start(m_xvfb,
                   {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1280x1024x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    // With -displayfd 1 the server picks a free display and writes its number to stdout once
    // ready, so this line also signals readiness: "7" becomes ":7".
    if (!QTest::qWaitFor([&] { return m_server.canReadLine(); }, 20000)) {
        return false;
    }
    m_display = u':' + QString::fromLatin1(m_server.readLine().trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, m_display);
    // Overrides an inherited platform such as offscreen, which would open no X window.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    m_program.setProcessEnvironment(env);
    m_program.start(program, {book});
    return m_program.waitForStarted(20000);
}

bool ProgramOnXServer::properties(const QString &caption, const QStringList &names, QString &shown)
{
    const auto read = [&] {
        QProcess query;
        query.start(m_xprop, QStringList{u"-display"_qs, m_display, u"-name"_qs, caption} + names);
        query.waitForFinished(5000);
        shown = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        // xprop prints NAME(TYPE) for a property that is set, but no bracket after the name of one
        // not found.
        return query.exitCode() == 0 && shown.contains(names.value(0) + u'(');
    };
    return QTest::qWaitFor(read, 20000);
}

} // namespace orv::test
