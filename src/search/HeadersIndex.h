#pragma once

// Opens the headers index window over the main cursor.

#include <QObject>
#include <QPointer>

namespace orv {

class FrmMain;
class FrmHeaders;

class HeadersIndex : public QObject {
    Q_OBJECT

public:
    explicit HeadersIndex(FrmMain &form);
    ~HeadersIndex() override;

    // Shows a freshly built list, modeless.
    void show();
    FrmHeaders *window() const;

private:
    FrmMain &m_form;
    QPointer<FrmHeaders> m_window;
};

} // namespace orv
