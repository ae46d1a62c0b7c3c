// SPDX-License-Identifier: GPL-3.0-or-later
// Run by test_writes: the real main window on the book given, one of the program's writers aimed
// at the target file, with the size of any file this process writes held under a limit (as a full
// disk would hold it) and SIGXFSZ ignored, so that a write past the limit fails as a write to a
// full disk does. Prints every message box shown, one to a line, percent-encoded, and whether the
// main window ended. With "unlimited" after the target, no limit is set.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/MainActions.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "feast/FrmFeast.h"
#include "feast/FrmFeastSelect.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace orv;
using namespace orv::test;

namespace {

constexpr rlim_t kLimit = 256;

bool limitFileSizes()
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = kLimit;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool wait(QWidget *w)
{
    return w && QTest::qWaitForWindowExposed(w);
}

// To the last step with the first listed writing chosen.
FrmFeast *wizardToLastStep(FrmMain &form)
{
    form.actions().feastWizard->trigger();
    auto *wizard = form.findChild<FrmFeast *>(u"frmFeast"_qs);
    if (!wait(wizard)) {
        return nullptr;
    }
    QTest::mouseClick(control<QPushButton>(wizard, "cmdNext(0)"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(wizard, "cmdNext(1)"), Qt::LeftButton);
    control<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(0);
    QTest::mouseClick(control<QPushButton>(wizard, "cmdNext(2)"), Qt::LeftButton);
    control<QLineEdit>(wizard, "txtConcept")->clear();
    QTest::keyClicks(control<QLineEdit>(wizard, "txtConcept"), u"unity"_qs);
    QTest::mouseClick(control<QPushButton>(wizard, "cmdNext(3)"), Qt::LeftButton);
    FrmFeastSelect *list = wizard->selectWindow();
    if (!wait(list) || control<QListWidget>(list, "lstFeast")->count() == 0) {
        return nullptr;
    }
    control<QListWidget>(list, "lstFeast")->item(0)->setSelected(true);
    QTest::mouseClick(control<QPushButton>(list, "cmdFeastSelect(1)"), Qt::LeftButton);
    return wizard->step() == 5 ? wizard : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4 && !(argc == 5 && qstrcmp(argv[4], "unlimited") == 0)) {
        std::fprintf(stderr, "usage: writefail_helper settings|export|print|feast BOOK TARGET [unlimited]\n");
        return 2;
    }
    const bool limited = argc == 4;
    const QString writer = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    // The settings of the caller's XDG folders, read as the program reads them.
    SettingsStore store(SettingsStore::defaultPath(u"orv"_qs), u"Settings"_qs);
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    AppContext ctx(messages, dialogs, store);
    InitTables(ctx.state);
    LoadSettings(ctx.state, ctx.prefs, store);
    BookSession book(ctx.state, messages);
    if (!OpenBookAtStart(ctx, book, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "the reader did not start\n");
        return 1;
    }
    Composition composition(ctx, book);
    FrmMain &form = composition.form();
    form.Load();
    if ((form.show(), !wait(&form)) || !form.ShowFirstPage()) {
        std::fprintf(stderr, "the reader did not start\n");
        return 1;
    }
    const auto limitFileSizes = [limited] { return !limited || ::limitFileSizes(); };
    const auto run = [&]() -> bool {
        if (writer == u"settings") {
            return limitFileSizes() && (form.close(), true);
        }
        if (writer == u"export") {
            dialogs.saveAnswers.push_back(target);
            messages.answers.push_back(MsgAnswer::Yes);
            return limitFileSizes() && (form.actions().exportText->trigger(), true);
        }
        if (writer == u"print") {
            dialogs.printAnswers.push_back(PrintChoice{target, 1});
            return limitFileSizes() && (form.actions().print->trigger(), true);
        }
        if (writer == u"feast") {
            // Through the steps before the limit: leaving the first one saves the community's name.
            FrmFeast *wizard = wizardToLastStep(form);
            if (!wizard) {
                return false;
            }
            messages.clear();
            dialogs.saveAnswers.push_back(target);
            messages.answers.push_back(MsgAnswer::Yes);
            return limitFileSizes() &&
                   (QTest::mouseClick(control<QPushButton>(wizard, "cmdOutput(1)"), Qt::LeftButton), true);
        }
        return false;
    };
    if (!run()) {
        std::fprintf(stderr, "the writer could not be started\n");
        return 1;
    }
    for (const ShownMessage &m : messages.shown) {
        std::printf("message %s\n", QUrl::toPercentEncoding(m.text).constData());
    }
    std::printf("ended %d\n", form.isVisible() ? 0 : 1);
    std::fflush(stdout);
    return 0;
}
