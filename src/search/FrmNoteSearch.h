// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The note search dialog: finds the sections whose note holds a text, first, next or previous
// from the page on screen, and selects the text in the note pane. It stays open in the top right
// corner of the screen, so the reader can edit the note found.

#include "core/FeatureContext.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class FrmNoteSearch : public QDialog {
    Q_OBJECT

public:
    explicit FrmNoteSearch(const FeatureContext &ctx);
    ~FrmNoteSearch() override;

    // Places the dialog at the top right corner of the screen.
    void Load();
    // 0 Find First, 1 Close, 2 Find Next, 3 Find Previous.
    void cmdNoteSearchClick(int index);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeTopRight();
    void widenToCaptions();
    void find(int index);
    void selectFound(const QString &text);

    // The controls, named as their object names.
    QLabel *lblNoteSearch = nullptr;
    QLineEdit *txtNoteSearch = nullptr;
    std::array<QPushButton *, 4> cmdNoteSearch{};

    FeatureContext m_ctx;
    bool m_placed = false;
};

} // namespace orv
