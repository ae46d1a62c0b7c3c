// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bringing the program up: the places searched for the book database, the checks on the file
// found, the book opened before the main window is made, and the splash window.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;

namespace orv {

struct AppContext;
class BookSession;
class MessageService;

// Whether the file can be opened for reading; a file that is there but may not be read counts as
// present. A folder does not count.
bool FileExists(const QString &path);

// The places searched for orv.mdb, in order. A path given on the command line is the only one.
QStringList BookCandidates(const QString &commandLineBook);

// The first candidate that exists; otherwise tells the reader (naming the places searched) and
// returns nothing.
std::optional<QString> LoadDataBase(const QString &commandLineBook, MessageService &messages);

// Start-up's part before the main window: the book found (the one named on the command line, else
// the one the reader chose at an earlier start, else the first of the usual places, else the
// reader's choice), converted when it is in the Access format, and opened on book. False when
// there is no book to read (the reader was told why, or quit): the program is to end. The splash
// makes way for the first question.
bool OpenBookAtStart(AppContext &ctx, BookSession &book, const QString &commandLineBook, QWidget *splash = nullptr);

// The places, one a line, for the message of the missing book.
QString PlacesSearched(const QStringList &candidates);

// What keeps the file from being read as the book, in the reader's words; nothing for a good book.
// Damage inside the file is found later, by DamageCheck.
std::optional<QString> BookProblem(const QString &path);

class FrmSplash : public QWidget {
    Q_OBJECT

public:
    explicit FrmSplash(QWidget *parent = nullptr);
    QLabel *lblTitle = nullptr;
};

} // namespace orv
