// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The query dialog: up to seven terms joined by AND and OR restrict the main cursor to the
// sections whose body holds them.

#include "core/FeatureContext.h"

#include "widgets/FrontDialog.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orv {

class HeadersIndex;

inline constexpr int kQueryBoxes = 7;

// The dialog's buttons, by their index in its control array cmdQuery.
enum class QueryDialogButton { OK = 0, ClearForm = 1, Cancel = 2 };
// Whether a query's result is told in a box, or cleared away because the headers index lists it.
enum class FoundCount { Show, Clear };

class FrmQuery : public FrontDialog {
    Q_OBJECT

public:
    // findBox takes the first term of a query that ran; headers lists what a query found.
    FrmQuery(const FeatureContext &ctx, QLineEdit *findBox, HeadersIndex &headers);
    ~FrmQuery() override;

    // Centres the dialog and fills it from the kept terms, every connective on "AND".
    void Load();
    // Keeps the terms for the next opening; runs on every close.
    void Unload();

    void cmdQueryClick(QueryDialogButton index);
    void txtQueryGotFocus(int index);

    // The SELECT for the terms; nothing (reader told) when the first box is empty.
    std::optional<QString> MakeSQLString();
    void DisplaySQLResults();
    void ShowNumberFound(FoundCount choice);

Q_SIGNALS:
    // Another window of the program became active: the dialog is to close and open again.
    void leftBehind();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void cameBehind() override;

private:
    void clearForm();
    void cancel();

    // The controls, named as their object names.
    QGroupBox *famQuery = nullptr;
    QCheckBox *chkHeader = nullptr;
    std::array<QLineEdit *, kQueryBoxes> txtQuery{};
    std::array<QComboBox *, kQueryBoxes - 1> cboAndOr{};
    std::array<QPushButton *, 3> cmdQuery{};

    FeatureContext m_ctx;
    QLineEdit *m_findBox;
    HeadersIndex &m_headers;
};

} // namespace orv
