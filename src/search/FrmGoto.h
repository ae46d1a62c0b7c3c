#pragma once

// The go-to-page dialog: a printed page chosen from the list or typed, and the main window shows
// the first section of it, or of the next page within ten that has one.

#include "core/FeatureContext.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

namespace orv {

class KeepInFront;

class FrmGoto : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 412;

    explicit FrmGoto(const FeatureContext &ctx);
    ~FrmGoto() override;

    // Centres the dialog and fills the list anew, "1" chosen.
    void Load();
    // 0 Go, 1 Cancel.
    void cmdGotoClick(int index);

    // The number at the start of text: leading blanks skipped, anything after the number
    // ignored, 0 when there is no number.
    static double PageNumber(const QString &text);

    KeepInFront &keeper() const { return *m_keeper; }

    QComboBox *cmbPage = nullptr;
    std::array<QPushButton *, 2> cmdGoto{};

Q_SIGNALS:
    // The reader went to another window of the program and this one came back in front.
    void keptInFront();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void go();
    void cancel();
    void focusPage();
    void cameBehind();

    FeatureContext m_ctx;
    KeepInFront *m_keeper = nullptr;
};

} // namespace orv
