// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader without a book may do instead of being sent away: open a book file of their own,
// start from the demo book that came with the program, or read the book found in the usual places.

#include <QString>

#include <optional>

namespace orv {

class CommonDialogs;
class MessageService;

// The demo book the package installs, read only; empty when there is none.
QString InstalledDemoBook();
// Where the reader's own copy of the demo goes, so that notes can be kept in it.
QString DemoCopyPath();
// Copies source to target unless something is there already. The copy appears whole or not at
// all; false (with the reason in the reader's words) when it was not made.
bool CopyToNewFile(const QString &source, const QString &target, QString *errorText);

struct FirstBook {
    QString path;
    // The reader picked the file where it lies: it is to be tried first at the next start.
    bool keepPath = false;
};

// Asks until the reader has a book or quits (nothing). A book found in the usual places is offered
// by its path in the demo's stead; demoBook empty: no demo to offer.
std::optional<FirstBook> ChooseFirstBook(MessageService &messages, CommonDialogs &dialogs, const QString &demoBook,
                                         const QString &foundBook = QString());

} // namespace orv
