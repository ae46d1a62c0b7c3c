// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Binds a multi-line text box to one field of a cursor: each arrival at a row shows the row's
// value (empty for Null); a changed text is written to that row before the cursor leaves it, and
// only over the value that was shown: one written elsewhere meanwhile is kept before the new text.

#include "storage/DataCursor.h"

#include <QObject>

#include <functional>

class QPlainTextEdit;

namespace orv {

class TextFieldBinding : public QObject, public RowBinding {
    Q_OBJECT

public:
    // Called when a changed text cannot be written. True drops the change and lets the cursor
    // move; false keeps the text in the box and the cursor where it is.
    using WriteFailed = std::function<bool(const CursorError &why)>;

    TextFieldBinding(DataCursor &cursor, QPlainTextEdit *edit, const QString &field, QObject *parent = nullptr);
    ~TextFieldBinding() override;

    void setWriteFailedHandler(WriteFailed handler) { m_onWriteFailed = std::move(handler); }
    // Called after a save found that the row's value had been changed elsewhere since it was
    // shown: both texts were kept, that one first, and the box now shows them.
    void setChangedElsewhereHandler(std::function<void()> handler) { m_onChangedElsewhere = std::move(handler); }
    bool isChanged() const;
    // Writes a pending change now; false when it could not be written and was kept.
    bool save();
    // Shows the row's stored value again, dropping a pending change.
    void revert() { arrivedAtRow(); }

    bool leavingRow() override;
    void arrivedAtRow() override;

private:
    void show(const QString &text);

    DataCursor &m_cursor;
    QPlainTextEdit *m_edit;
    QString m_field;
    QString m_shown;  // the box's text when the row was shown or last saved
    QString m_stored; // the field's value then: a save writes only over it
    bool m_keptThisTurn = false;
    bool m_showingRow = false;
    // Bound to a cursor already on a row, the box holds nothing of that row until it arrives at
    // one: what it holds then is no edit to save.
    bool m_rowShown = false;
    WriteFailed m_onWriteFailed;
    std::function<void()> m_onChangedElsewhere;
};

} // namespace orv
