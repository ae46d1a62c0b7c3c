// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared fixtures of the window tests: scripted message boxes and common dialogs, and a main
// window opened on a book (the book files and temporary folders are BookFiles.h's).

#include "BookFiles.h"
#include "app/Composition.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FrmMain.h"
#include "core/MainActions.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"
#include "files/SettingsStore.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QTemporaryDir>
#include <QVariant>

#include <array>
#include <deque>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {
class DataControl;
class SplitterBar;
} // namespace orv

namespace orv::test {

struct ShownMessage {
    MsgIcon icon;
    QString title;
    QString text;
    MsgButtons buttons;
    QStringList choices = {}; // the buttons of a box that asks for a choice
};

class ScriptedMessages : public MessageService {
public:
    bool isShowing() const override { return false; }
    MsgAnswer show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override;
    int choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons) override;

    QStringList texts() const;
    void clear() { shown.clear(); }

    std::vector<ShownMessage> shown;
    // Answers to Yes/No boxes, taken in order; an unscripted one is answered No.
    std::deque<MsgAnswer> answers;
    // Captions of the buttons pressed in boxes that ask for a choice, in order; an unscripted box
    // is closed without a choice.
    std::deque<QString> choiceAnswers;
    // Runs while a box is up, as if the reader acted before answering.
    std::function<void(const ShownMessage &)> onShow;
};

// What the reader picks in the print dialog: the sheets go to a PDF file.
struct PrintChoice {
    QString pdfFile;
    int copies = 1;
};

// What a save dialog was opened with.
struct SaveRequest {
    QString title;
    QString filter;
    QString folder;
    QString fileName;
};

class ScriptedDialogs : public CommonDialogs {
public:
    bool print(QPrinter &printer) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &folder,
                                    const QString &fileName) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &folder) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<QFont> font(const QFont &initial) override;

    std::deque<std::optional<PrintChoice>> printAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::vector<SaveRequest> openRequests; // fileName unused
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::vector<SaveRequest> saveRequests;
    // What the colour and font dialogs were opened on, in order.
    std::vector<QColor> colorsAsked;
    std::vector<QFont> fontsAsked;
    int calls = 0;
};

// The main window's controls and menu entries, found by their object names.
struct MainWidgets {
    explicit MainWidgets(const QWidget &form);

    QWidget *clientArea;
    QGroupBox *famPage;
    QPlainTextEdit *txtMain;
    SplitterBar *cmdBar;
    QPlainTextEdit *txtNote;
    QGroupBox *famTextToLookFor;
    QLineEdit *txtFind;
    std::array<QRadioButton *, 2> optFind;
    std::array<QPushButton *, 4> cmdFind;
    QGroupBox *famMove;
    DataControl *datMain;
    QScrollBar *hsbMain;
    QGroupBox *famQuery;
    std::array<QPushButton *, 2> cmdQuery;
    QGroupBox *famGoTo;
    QComboBox *cmbGoto;
    QPushButton *cmdGoTo;
    QPushButton *cmdLocate;

    QMenu *mnuViewMenu;
    std::array<QAction *, 6> mnuView; // separators included
    QMenu *mnuParaMenu;
    std::array<QAction *, 11> mnuPara; // 1 to 10
    QMenu *mnuFontMenu;
    std::array<QAction *, 5> mnuFont;
};
inline MainWidgets ui(const QWidget &form)
{
    return MainWidgets(form);
}

// Waits until no keep-in-front rule of any window is paused by our own work and what followed
// has been answered; false when that did not come within the usual wait.
bool keepersSettled();

// The visible top-level window of type W with this object name, or else the newest one.
template <typename W> W *topLevel(const QString &name)
{
    W *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<W *>(w);
        if (candidate && candidate->objectName() == name) {
            if (candidate->isVisible()) {
                return candidate;
            }
            found = candidate;
        }
    }
    return found;
}

class MainHarness;

// Applies a query of one term through the main window's Query button and the query dialog.
void applyQuery(MainHarness &h, const QString &term);

// The caption, with the button's margin on either side, fits in the button.
bool captionFits(const QPushButton *button);

// A widget as drawn in its window: its commonest colour (the ground), the one farthest from it
// (the text) and the contrast ratio between the two (1 to 21).
struct DrawnColours {
    QColor ground;
    QColor text;
    double contrast = 1;
};
DrawnColours drawnColours(const QWidget *widget);

// A dark desktop palette for the program, for the life of the object (light text on near-black).
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette &) = delete;
    DarkPalette &operator=(const DarkPalette &) = delete;

private:
    QPalette m_old;
};

// A main window on a book, with scripted boxes and dialogs and a settings store in a TempHome.
// The book is the one named on the command line; empty, the program looks for one itself.
class MainHarness {
public:
    explicit MainHarness(const QString &book, TempHome &home);
    ~MainHarness();
    // openBook, then showWindow; false if any step failed.
    bool start();
    // The start before the window: the book found and opened, as the program does it.
    bool openBook();
    // The window and its features made over the open book, loaded, shown, and its first page drawn.
    bool showWindow();

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppContext> ctx;
    std::unique_ptr<BookSession> session;
    // The window and every feature, made as the program makes them; null until showWindow.
    std::unique_ptr<Composition> composition;
    FrmMain *form = nullptr;
    QString book;
};

// How an OpenedBook starts; each field left empty keeps what the program does on its own.
struct Opening {
    QString settings;     // lines of the settings file's [Settings] group, read as the start reads them
    int perPage = 0;      // sections per page
    QSize size;           // the window's size once it is open
    QString existingBook; // a book file to open instead of writing one

    Opening &withSettings(const QString &lines) { return settings = lines, *this; }
    Opening &withPerPage(int n) { return perPage = n, *this; }
    Opening &withSize(QSize s) { return size = s, *this; }
    Opening &withBook(const QString &path) { return existingBook = path, *this; }
};

// A main window started on a new book made of these sections, in a TempHome of its own.
struct OpenedBook {
    explicit OpenedBook(const std::vector<Section> &sections, const Opening &opening = {});

    TempHome home;
    QString book;
    MainHarness h;
    bool started = false;
};

} // namespace orv::test
