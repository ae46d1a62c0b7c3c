// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A data-bound cursor over one table of a SQLite file: record source, Refresh, the Moves and
// Finds, EOF/BOF, NoMatch, Bookmark and field values. Every change of the current row raises
// reposition() synchronously, inside the operation that caused it.

#include "CursorTypes.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orv {

struct CursorState;

// Something tied to the current row, such as a bound text box. The cursor asks it before it leaves
// a row and tells it when it has arrived at one.
class RowBinding {
public:
    virtual ~RowBinding() = default;
    // Save pending edits of the current row. False keeps the cursor where it is.
    virtual bool leavingRow() = 0;
    virtual void arrivedAtRow() = 0;
};

class DataCursor : public QObject {
    Q_OBJECT

public:
    using Bookmark = qint64;

    explicit DataCursor(QObject *parent = nullptr);
    ~DataCursor() override;

    void setDatabaseName(const QString &path);
    // Where what is read of a whole table is kept for the next run (see SnapshotCache); empty,
    // the default, keeps nothing.
    void setCacheFolder(const QString &folder);
    // What the cursor read of the book is kept in that folder on a thread of its own, waited for
    // when the cursor goes. These wait until it is kept, or give up what is not kept yet (what
    // is given up leaves nothing behind, and the next run reads the book again).
    void finishKeeping();
    void giveUpKeeping();
    // Starts reading what is kept of the open table's present state on threads of its own, so
    // that the first find takes it from memory; a write by anyone before then makes it serve
    // nothing. With checkLater the entries are opened and mapped, and their checks wait for a
    // second call (or for a search, which checks what it needs itself).
    void readAhead(bool checkLater = false) noexcept;
    QString databaseName() const { return m_databaseName; }
    void setRecordSource(const QString &source) { m_recordSource = source; }
    QString recordSource() const { return m_recordSource; }

    // Opens the file when needed and runs the record source; the first row becomes current.
    // Throws CursorError (file not readable, unknown table, bad criteria) with the cursor unchanged.
    // False, with nothing changed, when a binding refused to let go of the current row.
    bool refresh();
    bool isOpen() const;
    // Open but nothing can be written: the file or its folder is read-only. The reason is in the
    // reader's words, empty when the book can be written.
    bool isReadOnly() const;
    QString readOnlyReason() const;
    QStringList fieldNames() const;

    bool isEOF() const;
    bool isBOF() const;
    bool hasCurrentRow() const { return !isEOF() && !isBOF(); }
    bool noMatch() const { return m_noMatch; }
    // Both read every row of the source the first time they are asked.
    int recordCount() const;
    // 0-based place of the current row in the record source; -1 before the first row.
    int position() const;
    // Whether the current row is the last or the first of the source; cheap at any size.
    bool isLastRow() const;
    bool isFirstRow() const;

    // Each returns false when a binding refused to let go of the current row.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();

    // Throw CursorError for criteria that cannot be used, before anything moves.
    bool findFirst(const QString &criteria);
    bool findLast(const QString &criteria);
    bool findNext(const QString &criteria);
    bool findPrevious(const QString &criteria);

    Bookmark bookmark() const; // throws CursorError without a current row
    bool setBookmark(Bookmark mark);

    // The current row's value, a null QVariant for Null. Names ignore case. Throws CursorError.
    QVariant field(QStringView name) const;
    // Where readRows() starts: the current row, or the first row of the source.
    enum class From { Current, First };
    // The named fields of up to count rows, in the cursor's order from the current or the first
    // row (of an applied criteria's rows only), each value as field() gives it, but a text cut to
    // its first maxTextChars UTF-16 characters (never half a pair) when that is not negative: one
    // list a row, the fields in the order named. Nothing moves, so no binding hears of it and no
    // reposition() is raised. Throws CursorError as field() does: an unknown name, no row to start
    // from, a file that cannot be read.
    std::vector<QVariantList> readRows(From from, int count, const QStringList &names, int maxTextChars = -1) const;
    // Writes one field of the current row to the file at once. Throws CursorError.
    void setField(QStringView name, const QVariant &value);
    // The same, but only over expected, what the field held when it was last seen. When it holds
    // something else by then (written elsewhere meanwhile), merge turns that into the value
    // written instead, so that neither is lost; without a merge the value is written anyway.
    // The look and the write are one write transaction. Throws CursorError.
    using Written = WrittenValue;
    using Merge = ValueMerge;
    Written setFieldOver(QStringView name, const QVariant &expected, const QVariant &value, const Merge &merge);

    void addBinding(RowBinding *binding);
    void removeBinding(RowBinding *binding);
    // Asks the bindings to save pending edits; false when one refused.
    bool commitPending();

Q_SIGNALS:
    void reposition();

private:
    enum class Direction { First, Last, Next, Previous };
    bool find(Direction direction, const QString &criteria);
    bool move(Direction direction);
    bool moveTo(int position);
    bool walkTo(Direction step);
    // The index of the field name of the current row; throws CursorError.
    int currentColumn(QStringView name) const;
    void materialize() const;
    Written write(QStringView name, const QVariant &value, const QVariant *expected, const Merge &merge);
    void arrive();

    std::unique_ptr<CursorState> d;
    QString m_databaseName;
    QString m_recordSource;
    bool m_noMatch = false;
};

} // namespace orv
