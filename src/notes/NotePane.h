#pragma once

// The note pane: bound to the main cursor's "note" field, so the note of the first section on the
// page is shown and saved when the cursor moves on. It never stays the empty string once the
// mouse has passed over it or the focus has left it.

#include <QObject>

#include <memory>

namespace orv {

class FrmMain;
class TextFieldBinding;

class NotePane : public QObject {
    Q_OBJECT

public:
    explicit NotePane(FrmMain &form);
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

    FrmMain &m_form;
    std::unique_ptr<TextFieldBinding> m_binding;
};

} // namespace orv
