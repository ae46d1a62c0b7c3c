/*
 * Gives tests typed access to dialog controls without opening up the dialogs' private members. A
 * test calls ui() with a dialog pointer; overload resolution on the dialog's type picks the
 * matching struct, whose constructor finds each control by name through control() and controls().
 * The structs are snapshots of pointers that own nothing, so they must not be used after the
 * dialog is destroyed, which for a dialog with WA_DeleteOnClose follows its closing.
 */
#pragma once

// The controls of each dialog, found by their object names as the reader's tools find them;
// the dialogs keep their members to themselves.

#include "TestSupport.h"
#include "about/FrmAbout.h"
#include "feast/FrmFeast.h"
#include "feast/FrmFeastSelect.h"
#include "notes/FrmAddBookmark.h"
#include "notes/FrmBookmarks.h"
#include "options/FrmOptions.h"
#include "output/FrmTempWindow.h"
#include "search/FrmGoto.h"
#include "search/FrmHeaders.h"
#include "search/FrmNoteSearch.h"
#include "search/FrmQuery.h"

#include <array>

// Forward declarations suffice for the pointer members; code that calls methods on a control has
// to include that widget's own header.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orv {
class DataControl;
}

namespace orv::test {

// The control of window with this object name; the test ends at once when there is none.
QWidget *findControl(const QWidget *window, const QString &name, const QMetaObject &type);
// W must be a complete QWidget subclass with its own Q_OBJECT; without the macro, staticMetaObject
// would be the base class's and the check would accept any widget of that base.
template <typename W> W *control(const QWidget *window, const QString &name)
{
    // The static cast relies on findControl() having already checked the type against W and having
    // ended the test if nothing fitted.
    return static_cast<W *>(findControl(window, name, W::staticMetaObject));
}
// The controls name(0) to name(N - 1) of a control array.
template <typename W, size_t N> std::array<W *, N> controls(const QWidget *window, const QString &name)
{
    std::array<W *, N> all{};
    for (size_t i = 0; i < N; ++i) {
        // Builds the indexed object name: for cmdQuery and N = 3 these are cmdQuery(0),
        // cmdQuery(1) and cmdQuery(2). Indices start at 0 and may have no gaps below N.
        all[i] = control<W>(window, name + u'(' + QString::number(i) + u')');
    }
    return all;
}

struct AboutControls {
    explicit AboutControls(const QWidget *window);

    QLabel *lblTitle;
    QLabel *lblVersion;
    QLineEdit *txtVersion;
    QLabel *lblBookFile;
    QLineEdit *txtBookFile;
    QLabel *lblSettingsFile;
    QLineEdit *txtSettingsFile;
    QPushButton *cmdClose;
};
// Needs the exact dialog type: a plain QWidget pointer matches none of the ui() overloads. A null
// dialog pointer ends the test in findControl().
inline AboutControls ui(const FrmAbout *window)
{
    return AboutControls(window);
}

struct FeastControls {
    explicit FeastControls(const QWidget *window);

    QLabel *lblStep;
    QLabel *lblStepNumber;
    DataControl *datFeast;
    // Sized by the dialog's own constant, so a changed step count carries over here without an
    // edit.
    std::array<QGroupBox *, FrmFeast::kSteps> famFeast;
    std::array<QLabel *, FrmFeast::kSteps> lblPrompt;
    QPlainTextEdit *txtCommunityName;
    QComboBox *cmbFeastname;
    QComboBox *cmbNumber;
    QLineEdit *txtConcept;
    std::array<QPushButton *, 4> cmdNext;
    std::array<QPushButton *, 4> cmdPrevious;
    std::array<QPushButton *, 2> cmdOutput;
    QPushButton *cmdcancel;
};
inline FeastControls ui(const FrmFeast *window)
{
    return FeastControls(window);
}

struct FeastSelectControls {
    explicit FeastSelectControls(const QWidget *window);

    QGroupBox *famFeast;
    QListWidget *lstFeast;
    std::array<QPushButton *, 2> cmdFeastSelect;
};
inline FeastSelectControls ui(const FrmFeastSelect *window)
{
    return FeastSelectControls(window);
}

struct AddBookmarkControls {
    explicit AddBookmarkControls(const QWidget *window);

    QGroupBox *famAddBookMark;
    QLineEdit *txtAddBookMark;
    std::array<QPushButton *, 2> cmdAddBookMark;
};
inline AddBookmarkControls ui(const FrmAddBookmark *window)
{
    return AddBookmarkControls(window);
}

// Entries with the same index in the kUsableBookmarks arrays come from controls with the same
// number in their names, so lblSection[2] is lblSection(2) and cmdClear[2] is cmdClear(2).
struct BookmarksControls {
    explicit BookmarksControls(const QWidget *window);

    QGroupBox *famBookMark;
    std::array<QLabel *, 3> lblTitleSection;
    std::array<QLabel *, kUsableBookmarks> lblSection;
    std::array<QLabel *, kUsableBookmarks> Label1;
    std::array<QLineEdit *, kUsableBookmarks> txtBookmark;
    std::array<QPushButton *, kUsableBookmarks> cmdClear;
    std::array<QLabel *, 12> txtID;
    std::array<QPushButton *, 2> cmdBookmark;
};
inline BookmarksControls ui(const FrmBookmarks *window)
{
    return BookmarksControls(window);
}

struct OptionsControls {
    explicit OptionsControls(const QWidget *window);

    QGroupBox *famGeneral;
    QLabel *Label1;
    QComboBox *cboParagraphsPerPage;
    QGroupBox *famFont;
    QLineEdit *txtSample;
    QPushButton *cmdChangeFont;
    QPushButton *cmdColor;
    QPushButton *cmdBackColor;
    // Position equals the number in the object name, so cmdOptions[1] is the button named
    // cmdOptions(1).
    std::array<QPushButton *, 2> cmdOptions;
};
inline OptionsControls ui(const FrmOptions *window)
{
    return OptionsControls(window);
}

struct TempWindowControls {
    explicit TempWindowControls(const QWidget *window);

    QPlainTextEdit *txtTempWindow;
    std::array<QPushButton *, 3> cmdTemp;
};
inline TempWindowControls ui(const FrmTempWindow *window)
{
    return TempWindowControls(window);
}

struct GotoControls {
    explicit GotoControls(const QWidget *window);

    QComboBox *cmbPage;
    std::array<QPushButton *, 2> cmdGoto;
};
inline GotoControls ui(const FrmGoto *window)
{
    return GotoControls(window);
}

// Inside orv::test this name hides the HeadersControls that HeadersIndex takes, which holds main
// window controls; a test that needs both has to qualify the other.
struct HeadersControls {
    explicit HeadersControls(const QWidget *window);

    QGroupBox *famList;
    QListWidget *lstAll;
    QPushButton *cmdOk;
    QPushButton *cmdAll;
};
inline HeadersControls ui(const FrmHeaders *window)
{
    return HeadersControls(window);
}

struct NoteSearchControls {
    explicit NoteSearchControls(const QWidget *window);

    QLabel *lblNoteSearch;
    QLineEdit *txtNoteSearch;
    std::array<QPushButton *, 4> cmdNoteSearch;
};
inline NoteSearchControls ui(const FrmNoteSearch *window)
{
    return NoteSearchControls(window);
}

// Holds the controls of the query dialog; the QueryControls passed to QueryFilter is a different
// type, with the main window's buttons.
struct QueryControls {
    explicit QueryControls(const QWidget *window);

    QGroupBox *famQuery;
    QCheckBox *chkHeader;
    std::array<QLineEdit *, kQueryBoxes> txtQuery;
    // One fewer than the text boxes, so the index must stay below kQueryBoxes - 1, that is 0 to 5
    // for seven boxes.
    std::array<QComboBox *, kQueryBoxes - 1> cboAndOr;
    std::array<QPushButton *, 3> cmdQuery;
};
// Each call searches the dialog again, so a test that has the dialog reopened should call this
// anew with the new pointer.
inline QueryControls ui(const FrmQuery *window)
{
    return QueryControls(window);
}

} // namespace orv::test
