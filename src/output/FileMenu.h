#pragma once

// The File menu. Printing and export come with the print sheet; Exit closes the main window,
// which saves the settings.

#include <QObject>

namespace orv {

class FrmMain;

class FileMenu : public QObject {
    Q_OBJECT

public:
    explicit FileMenu(FrmMain &form);

    void mnuFileClick(int index);

private:
    FrmMain &m_form;
};

} // namespace orv
