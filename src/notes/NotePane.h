#pragma once

// The note pane: bound to the main cursor's "note" field, so the note of the first section on the
// page is shown and saved when the cursor moves on. It never stays the empty string once the
// mouse has passed over it or the focus has left it, and the note typed last is written before
// the main window closes.

#include "core/FeatureContext.h"
#include "core/MainControls.h"

#include <QObject>

#include <memory>

namespace orv {

class TextFieldBinding;

class NotePane : public QObject {
    Q_OBJECT

public:
    NotePane(const FeatureContext &ctx, const NoteControls &controls);
    ~NotePane() override;

    TextFieldBinding &binding() const { return *m_binding; }
    // Writes a note still pending when the program ends. False when it could not be written and
    // the reader chose to keep it (the program then stays open).
    bool saveBeforeExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void replaceEmptyNote();
    bool onWriteFailed(const QString &reason);

    FeatureContext m_ctx;
    NoteControls m_ui;
    std::unique_ptr<TextFieldBinding> m_binding;
};

} // namespace orv
