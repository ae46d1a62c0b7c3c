// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The note pane: bound to the main cursor's "note" field, so the note of the first section on the
// page is shown and saved when the cursor moves on. It never stays the empty string once the
// mouse has passed over it or the focus has left it, and the note typed last is written before
// the main window closes. A note being typed is also written a moment after the reader stops
// typing, so that a crash or a power cut loses at most that moment. In a book that cannot be
// written the pane shows the notes read-only and says why.

#include "core/FeatureContext.h"
#include "core/MainControls.h"
#include "storage/DataCursor.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace orv {

class TextFieldBinding;

class NotePane : public QObject {
    Q_OBJECT

public:
    // How long after the last keystroke the pending note is written.
    static constexpr std::chrono::milliseconds kAutoSaveDelay{2000};

    NotePane(const FeatureContext &ctx, const NoteControls &controls);
    ~NotePane() override;

    void setAutoSaveDelay(std::chrono::milliseconds delay) { m_autoSave.setInterval(delay); }

    TextFieldBinding &binding() const { return *m_binding; }
    // Writes a note still pending when the program ends. False when it could not be written and
    // the reader chose to keep it (the program then stays open).
    bool saveBeforeExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void replaceEmptyNote();
    bool onWriteFailed(const QString &reason);
    void autoSave();
    void showWhetherNotesCanBeSaved();
    void colourPlaceholder();

    FeatureContext m_ctx;
    NoteControls m_ui;
    std::unique_ptr<TextFieldBinding> m_binding;
    QTimer m_autoSave;
    // The row the pending text was typed in; the timer writes to no other.
    std::optional<DataCursor::Bookmark> m_typedRow;
    bool m_autoSaving = false;
    bool m_discardedByReader = false;
};

} // namespace orv
