// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: the program's name, and what a reader needs to find their way around it: the
// version, the book file in use and the settings file.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class MessageService;

class FrmAbout : public QDialog {
    Q_OBJECT

public:
    FrmAbout(MessageService &messages, QWidget *parent);

    // Centres the box and fills it in.
    void Load(const QString &version, const QString &bookFile, const QString &settingsFile);

private:
    // The controls, named as their object names.
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLineEdit *txtVersion = nullptr;
    QLabel *lblBookFile = nullptr;
    QLineEdit *txtBookFile = nullptr;
    QLabel *lblSettingsFile = nullptr;
    QLineEdit *txtSettingsFile = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace orv
