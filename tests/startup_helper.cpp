// SPDX-License-Identifier: GPL-3.0-or-later
// Run by test_startup: the program's start-up as main() runs it, in this process's folders and
// current folder, with its boxes scripted. Prints every box shown, one to a line, percent-encoded,
// and the exit code; a first page shown ends the run as File, Exit would.

#include "TestSupport.h"
#include "app/Program.h"
#include "widgets/EndRequests.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>

#include <cstdio>

using namespace orv;
using namespace orv::test;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString book = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    const int code = RunProgram(book, messages, dialogs, nullptr, [] {
        QTimer::singleShot(0, [] { closeTopLevelWindow(u"frmMain"_qs); });
    });
    for (const ShownMessage &m : messages.shown) {
        std::printf("message %s\n", QUrl::toPercentEncoding(m.text).constData());
    }
    std::printf("code %d\n", code);
    std::fflush(stdout);
    return 0;
}
