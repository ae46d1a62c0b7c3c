// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The options dialog: the display font, the text and background colours and the number of
// sections per page, tried on a sample and handed to the main window all at once with OK.

#include "core/DisplayPrefs.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

struct AppContext;

// A font size in whole points: to the nearest, a half going to the even neighbour.
int WholePoints(double points);

class FrmOptions : public QDialog {
    Q_OBJECT

public:
    FrmOptions(AppContext &app, QWidget *parent);

    // Centres the dialog and fills it from the display settings in use.
    void Load();
    void SetControls();
    void FormatSample();

    void cboParagraphsPerPageClick(int index);
    void cmdChangeFontClick();
    void cmdColorClick();
    void cmdBackColorClick();
    // 0 OK, 1 Cancel.
    void cmdOptionsClick(int index);

    // The settings being edited; only OK hands them on.
    DisplaySettings WorkSettings;

private:
    AppContext &m_app;

    // The controls, named as their object names.
    QGroupBox *famGeneral = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cboParagraphsPerPage = nullptr;
    QGroupBox *famFont = nullptr;
    QLineEdit *txtSample = nullptr;
    QPushButton *cmdChangeFont = nullptr;
    QPushButton *cmdColor = nullptr;
    QPushButton *cmdBackColor = nullptr;
    std::array<QPushButton *, 2> cmdOptions{};
};

} // namespace orv
