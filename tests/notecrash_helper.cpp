// SPDX-License-Identifier: GPL-3.0-or-later
// Run by test_notesaving: the real main window on the book given, a note typed into its note pane,
// then a wait past the pane's own delay. Prints "typed" and waits to be killed.

#include "TestSupport.h"
#include "notes/NotePane.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: notecrash_helper BOOK NOTE\n");
        return 2;
    }
    orv::test::TempHome home;
    orv::test::MainHarness h(QString::fromLocal8Bit(argv[1]), home);
    if (!h.start()) {
        std::fprintf(stderr, "the reader did not start\n");
        return 1;
    }
    QPlainTextEdit *note = orv::test::ui(*h.form).txtNote;
    note->setFocus();
    QTest::keyClicks(note, QString::fromLocal8Bit(argv[2]));
    // The delay the program ships with, and a second more.
    QTest::qWait(int(orv::NotePane::kAutoSaveDelay.count()) + 1000);
    for (const orv::test::ShownMessage &m : h.messages.shown) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    }
    std::printf("typed\n");
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
