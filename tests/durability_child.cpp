// SPDX-License-Identifier: GPL-3.0-or-later
// The durability test's child: opens a book and writes notes to it through the real cursor and
// note binding, one section after another as page turns would, and saves the settings every few
// turns. It says on stdout what it is about to save and what it saved, and runs until killed.
//
//   durability_child BOOK SETTINGS FIRST_SEQ

#include "DurabilityNotes.h"
#include "storage/DataCursor.h"
#include "files/SettingsStore.h"
#include "widgets/TextFieldBinding.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>

using namespace orv;
using namespace orv::test::durability;

namespace {

void say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: durability_child BOOK SETTINGS FIRST_SEQ\n", stderr);
        return 2;
    }
    DataCursor cursor;
    QPlainTextEdit edit;
    TextFieldBinding binding(cursor, &edit, u"note"_qs);
    binding.setWriteFailedHandler([](const CursorError &why) {
        std::fprintf(stderr, "a note could not be saved: %s\n", qPrintable(why.message()));
        std::exit(3);
        return false;
    });
    SettingsStore store(args[2], u"Settings"_qs);
    try {
        cursor.setDatabaseName(args[1]);
        cursor.setRecordSource(u"tblMain"_qs);
        cursor.refresh();
    } catch (const CursorError &e) {
        std::fprintf(stderr, "cannot open the book: %s\n", qPrintable(e.message()));
        return 3;
    }
    say(u"ready"_qs);

    for (qint64 seq = args[3].toLongLong();; ++seq) {
        const qint64 id = cursor.field(u"ID").toLongLong();
        edit.setPlainText(noteText(id, seq));
        say(u"saving %1 %2"_qs.arg(id).arg(seq));
        const bool moved = cursor.position() + 1 < cursor.recordCount() ? cursor.moveNext() : cursor.moveFirst();
        if (!moved) {
            std::fputs("the cursor did not move\n", stderr);
            return 3;
        }
        say(u"saved %1 %2"_qs.arg(id).arg(seq));

        if (seq % 4 == 0) {
            const QString value = settingsText(seq);
            for (const QString &key : settingsKeys()) {
                store.write(key, value);
            }
            say(u"settings-saving %1"_qs.arg(seq));
            QString error;
            if (!store.save(&error)) {
                std::fprintf(stderr, "the settings could not be saved: %s\n", qPrintable(error));
                return 3;
            }
            say(u"settings-saved %1"_qs.arg(seq));
        }
    }
}
