// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window over a book that start-up opened. It owns, names and places its controls and
// lays them out; every tool attaches to it from outside: it hands each feature a FeatureContext
// and the few controls that feature serves (MainControls.h), and knows no feature itself.

#include "MainControls.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace orv {

struct AppContext;
struct FeatureContext;
class BookSession;
class DamageCheck;
class DataControl;
class DataCursor;
class MainActions;
class MainLayout;
class Navigation;
class PageView;
class QueryStatus;

class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    // book is open (OpenBookAtStart) and outlives the window.
    FrmMain(AppContext &ctx, BookSession &book, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The window's Load: runs before the first show, and closes the splash at its end.
    void Load(QWidget *splash = nullptr);
    // Once the window is shown: draws the first page of the book, then starts the work that waits
    // for it. False (reader told) when the book could not be read just now.
    bool ShowFirstPage();

    AppContext &context() const { return m_ctx; }
    DataCursor &cursor() const;
    BookSession &book() const { return m_book; }
    MainActions &actions() const { return *m_actions; }
    PageView &pageView() const { return *m_pageView; }
    // The check for damage started by ShowFirstPage; null before.
    DamageCheck *damageCheck() const { return m_damageCheck.get(); }
    QueryStatus &queryStatus() const { return *m_queryStatus; }
    // What the window's features are handed.
    FeatureContext featureContext() const;
    FindControls findControls() const;
    QueryControls queryControls() const;
    HeadersControls headersControls() const;
    NoteControls noteControls() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();

    AppContext &m_ctx;
    BookSession &m_book;
    MainActions *m_actions = nullptr;

    // Controls, named as the program's documentation names them.
    QWidget *m_client = nullptr;
    QGroupBox *famPage = nullptr;
    QPlainTextEdit *txtMain = nullptr;
    SplitterBar *cmdBar = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QGroupBox *famTextToLookFor = nullptr;
    QLineEdit *txtFind = nullptr;
    std::array<QRadioButton *, 2> optFind{};
    std::array<QPushButton *, 4> cmdFind{};
    QGroupBox *famMove = nullptr;
    DataControl *datMain = nullptr;
    QScrollBar *hsbMain = nullptr;
    QGroupBox *famQuery = nullptr;
    std::array<QPushButton *, 2> cmdQuery{};
    QGroupBox *famGoTo = nullptr;
    QComboBox *cmbGoto = nullptr;
    QPushButton *cmdGoTo = nullptr;
    QPushButton *cmdLocate = nullptr;

    std::unique_ptr<PageView> m_pageView;
    std::unique_ptr<MainLayout> m_layout;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<DamageCheck> m_damageCheck;
    QueryStatus *m_queryStatus = nullptr;
};

} // namespace orv
