#pragma once

// Bringing the program up: the places searched for the book database, the checks on the file
// found, the splash window and the start itself.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;

namespace orv {

class MessageService;

// Whether the file can be opened for reading; a file that is there but may not be read counts as
// present. A folder does not count.
bool FileExists(const QString &path);

// The places searched for orv.mdb, in order. A path given on the command line is the only one;
// otherwise the path kept from an earlier run, when there is one, comes first.
QStringList BookCandidates(const QString &commandLineBook, const QString &keptBook = QString());

// The first candidate that exists; otherwise tells the reader (naming the places searched) and
// returns nothing.
std::optional<QString> LoadDataBase(const QString &commandLineBook, MessageService &messages,
                                    const QString &keptBook = QString());

// The places, one a line, for the message of the missing book.
QString PlacesSearched(const QStringList &candidates);

// What keeps the file from being read as the book, in the reader's words; nothing for a good book.
// Damage inside the file is found later, by DamageCheck.
std::optional<QString> BookProblem(const QString &path);
QString NotABookMessage(const QString &path, const QString &reason);
// What the reader is told when the damage check, run after the first page, finds the book damaged.
QString DamagedBookMessage(const QString &path, const QString &detail);
// What the reader is told at start when notes cannot be saved in the book.
QString ReadOnlyBookMessage(const QString &path, const QString &reason);

class FrmSplash : public QWidget {
    Q_OBJECT

public:
    explicit FrmSplash(QWidget *parent = nullptr);
    QLabel *lblTitle = nullptr;
};

} // namespace orv
