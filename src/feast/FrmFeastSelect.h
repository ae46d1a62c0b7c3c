// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choice of writings: one line per section the wizard's search found (up to 500); the
// reader ticks the lines wanted and confirms.

#include <QDialog>

#include <array>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace orv {

class FrmFeast;

class FrmFeastSelect : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxLines = 500;

    explicit FrmFeastSelect(FrmFeast &wizard);
    ~FrmFeastSelect() override;

    // Centres the window and lists the rows of the feast cursor.
    void Load();
    // Fills lstFeast and FeastIDs from the feast cursor's rows.
    void SetupFeastSelect();
    // 1 (OK) builds the writings of the lines chosen; 0 (Cancel) drops the choice.
    void cmdFeastSelectClick(int index);

    // One line of the list for a section.
    static QString listLine(const QVariant &page, const QVariant &body);

    // The ID of the section on each line of lstFeast.
    std::array<qint64, kMaxLines> FeastIDs{};

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    FrmFeast &m_wizard;

    // The controls, named as their object names.
    QGroupBox *famFeast = nullptr;
    QListWidget *lstFeast = nullptr;
    std::array<QPushButton *, 2> cmdFeastSelect{};
};

} // namespace orv
