// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The five-step Feast preparation wizard: community, Feast, number of writings, theme, output.
// It searches on a cursor of its own over the book, so the main window's page never moves.

#include "core/FeatureContext.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

class DataControl;
class DataCursor;
class FrmFeastSelect;

// The last step's buttons, by their index in the control array cmdOutput.
enum class OutputButton { Print = 0, SaveToDisk = 1 };

class FrmFeast : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSteps = 5;

    explicit FrmFeast(const FeatureContext &ctx);
    ~FrmFeast() override;

    // Opens the feast cursor on the whole book and shows step 1 with the saved community name,
    // the coming Feast, five writings and no theme.
    void Load();
    // Shows the frame of the current step.
    void SetStep();
    void cmdNextClick(int index);
    void cmdPreviousClick(int index);
    void cmdcancelClick();
    void cmdOutputClick(OutputButton index);
    // Searches the theme on the feast cursor; true when the choice of writings may open.
    bool FindFeastWrittings();

    // Called by the selection window's OK with the writings chosen: the wizard goes to the output.
    void selectionConfirmed(const QStringList &writings);
    // Called by either button of the selection window before it acts.
    void clearWritings() { gFeastWritings.clear(); }

    int step() const { return m_step; }
    // The community name as the reader typed it, line ends CR LF.
    QString communityName() const;
    QString feastName() const;
    DataCursor &feastCursor() const { return *m_feastCursor; }
    FrmFeastSelect *selectWindow() const;
    const FeatureContext &context() const { return m_ctx; }

    // The writings of the choice confirmed last, one programme page each.
    QStringList gFeastWritings;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void widenToText();
    void showSelection();
    void setStepNumber(int step);
    // Back to the whole book after a search that found nothing or failed.
    void wholeBook();

    // The controls, named as their object names.
    QLabel *lblStep = nullptr;
    QLabel *lblStepNumber = nullptr;
    DataControl *datFeast = nullptr;
    std::array<QGroupBox *, kSteps> famFeast{};
    std::array<QLabel *, kSteps> lblPrompt{};
    QPlainTextEdit *txtCommunityName = nullptr;
    QComboBox *cmbFeastname = nullptr;
    QComboBox *cmbNumber = nullptr;
    QLineEdit *txtConcept = nullptr;
    std::array<QPushButton *, 4> cmdNext{};
    std::array<QPushButton *, 4> cmdPrevious{};
    std::array<QPushButton *, 2> cmdOutput{};
    QPushButton *cmdcancel = nullptr;

    FeatureContext m_ctx;
    std::unique_ptr<DataCursor> m_feastCursor;
    QPointer<FrmFeastSelect> m_select;
    int m_step = 1;
};

} // namespace orv
