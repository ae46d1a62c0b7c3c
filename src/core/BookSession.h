// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The book open in the main window: its file, the main cursor over it, whether a query narrows
// it, and the criteria texts every tool uses to move the cursor. No tool writes a criteria text
// of its own. Start-up opens it before the window is made.

#include <QObject>
#include <QString>

#include <memory>

namespace orv {

struct AppState;
class CursorError;
class DataCursor;
class MessageService;

class BookSession : public QObject {
    Q_OBJECT

public:
    BookSession(AppState &state, MessageService &messages, QObject *parent = nullptr);
    ~BookSession() override;

    static inline const QString kTable = u"tblMain"_qs;
    static inline const QString kId = u"ID"_qs;
    static inline const QString kPage = u"page"_qs;
    static inline const QString kBody = u"body"_qs;
    static inline const QString kNote = u"note"_qs;
    static inline const QString kRoman = u"roman"_qs;

    // A failure of a cursor on the book in the reader's words.
    static QString readerMessage(const CursorError &e);
    // What the reader is told when another program keeps the book locked beyond a brief wait.
    static QString bookInUseMessage(const QString &path);

    DataCursor &cursor() const { return *m_cursor; }
    QString path() const { return m_path; }
    // Opens the main cursor on the whole book in the file at path, its first section current.
    // Throws CursorError, and then nothing is open.
    void open(const QString &path);

    // A query narrows the book whenever the record source is not the whole table.
    bool isQueryApplied() const;
    // The terms of the query in force as the reader typed them, joined by AND and OR.
    QString queryDescription() const { return m_queryDescription; }
    void setQueryDescription(const QString &terms);
    // Back to every section of the book, from the first. False (the reader told) when the
    // refresh failed; the note pane may also refuse to let go of its row, which returns false
    // without a word.
    bool backToWholeBook();
    // The same without asking the note pane first, for a cursor that is already leaving its rows
    // (a walk that failed, an empty result being replaced).
    bool reloadWholeBook();
    static bool reloadWholeBook(DataCursor &cursor, MessageService &messages);
    static bool isWholeBook(const DataCursor &cursor);

    // Criteria texts, with the reader's text inside its quotes doubled.
    static QString idIs(qint64 id);                 // ID = 12
    static QString pageIs(double page);             // page =12 (the go-to-page form)
    static QString pageIsSigned(int page);          // page = 12 (the scroll bar's form)
    static QString romanIs(const QString &heading); // ROMAN = 'CHAPTER I'
    static QString bodyLike(const QString &text);   // body like '*text*'
    static QString noteLike(const QString &text);   // note like '*text*'
    // A query term inside a double-quoted literal that matches anywhere in the body.
    static QString likeTermQuoted(const QString &term); // "*term*"
    // The record source of the sections whose body holds text anywhere, quotes doubled.
    static QString bodyLikeSource(const QString &text); // select * from tblMain where body like '*text*'

    // Shows the first section of the printed page page, or of the first page within ten after it
    // that has one; under a query only the query's sections count. signedForm picks the scroll
    // bar's criteria form. Returns whether a section was shown; when none was, the page on
    // screen stays. Errors of the find are not reported.
    bool seekPage(double page, bool signedForm = false);

Q_SIGNALS:
    void queryChanged();

private:
    // One find of the seek; false when the find could not run (or the note pane refused).
    bool seekOnce(const QString &criteria);

    std::unique_ptr<DataCursor> m_cursor;
    AppState &m_state;
    MessageService &m_messages;
    QString m_path;
    QString m_queryDescription;
};

} // namespace orv
