#pragma once

// Moving through the book without searching: the page scroll bar with its floating page button,
// the section list, the headers button and the sections-per-page menu.

#include <QObject>

namespace orv {

class FrmMain;

class Navigation : public QObject {
    Q_OBJECT

public:
    explicit Navigation(FrmMain &form);

    void hsbMainScroll(int value);
    void hsbMainChange(int value);
    void cmbGotoClick(int index);
    void mnuParaClick(int n);

private:
    FrmMain &m_form;
};

} // namespace orv
