#pragma once

// The main window. It owns and places its controls; the behaviour of each tool lives with its
// subsystem (navigation and layout in core, the find area, query and headers in search, the note
// pane in notes, the File menu in output).

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

struct AppContext;
struct FeatureContext;
class BookSession;
class DataControl;
class DataCursor;
class FeastWizard;
class FileMenu;
class FindArea;
class HeadersIndex;
class MainActions;
class MainLayout;
class Navigation;
class NotePane;
class PageView;
class QueryFilter;
class SplitterBar;

class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The window's Load: runs before the first show. False when the book database was not found
    // (the reader has been told, and the program is to end).
    bool Load(const QString &commandLineBook = QString(), QWidget *splash = nullptr);
    // Opens the chosen book on the main cursor, which draws the first page. False (reader told)
    // when the file is not a book database that can be read.
    bool OpenBook();

    AppContext &context() const { return m_ctx; }
    DataCursor &cursor() const;
    BookSession &book() const { return *m_book; }
    MainActions &actions() const { return *m_actions; }
    // What the window's features are handed.
    FeatureContext featureContext() const;
    PageView &pageView() const { return *m_pageView; }
    MainLayout &layoutHandler() const { return *m_layout; }
    Navigation &navigation() const { return *m_navigation; }
    NotePane &notePane() const { return *m_notePane; }
    FindArea &findArea() const { return *m_findArea; }
    QueryFilter &queryFilter() const { return *m_queryFilter; }
    HeadersIndex &headersIndex() const { return *m_headers; }
    QWidget *clientArea() const { return m_client; }

    // Controls, named as the program's documentation names them.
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

    // Menus; an entry's index is its place in the menu, separators included.
    QMenu *mnuFileMenu = nullptr;
    std::array<QAction *, 5> mnuFile{};
    QMenu *mnuEditMenu = nullptr;
    std::array<QAction *, 1> mnuEdit{};
    QMenu *mnuViewMenu = nullptr;
    std::array<QAction *, 6> mnuView{};
    QMenu *mnuParaMenu = nullptr;
    std::array<QAction *, 11> mnuPara{}; // 1 to 10
    QMenu *mnuFontMenu = nullptr;
    std::array<QAction *, 5> mnuFont{};
    QMenu *mnuToolsMenu = nullptr;
    std::array<QAction *, 7> mnuTools{}; // 1 to 6
    QMenu *mnuBookMarkMenu = nullptr;
    std::array<QAction *, 12> mnuBookMark{};
    QMenu *mnuHelpMenu = nullptr;
    std::array<QAction *, 1> mnuHelp{};

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();

    AppContext &m_ctx;
    std::unique_ptr<DataCursor> m_cursor;
    std::unique_ptr<BookSession> m_book;
    MainActions *m_actions = nullptr;
    QWidget *m_client = nullptr;
    std::unique_ptr<PageView> m_pageView;
    std::unique_ptr<NotePane> m_notePane;
    std::unique_ptr<MainLayout> m_layout;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<FindArea> m_findArea;
    std::unique_ptr<QueryFilter> m_queryFilter;
    std::unique_ptr<HeadersIndex> m_headers;
    std::unique_ptr<FileMenu> m_fileMenu;
    std::unique_ptr<FeastWizard> m_feastWizard;
};

} // namespace orv
