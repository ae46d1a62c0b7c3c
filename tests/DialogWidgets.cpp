#include "DialogWidgets.h"

#include "widgets/DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orv::test {

QWidget *findControl(const QWidget *window, const QString &name, const QMetaObject &type)
{
    QWidget *found = nullptr;
    if (window) {
        for (QWidget *w : window->findChildren<QWidget *>(name)) {
            if (type.cast(w) && !found) {
                found = w;
            }
        }
    }
    if (!found) {
        qFatal("no control %s in %s", qPrintable(name), window ? qPrintable(window->objectName()) : "no window");
    }
    return found;
}

AboutControls::AboutControls(const QWidget *window)
    : lblTitle(control<QLabel>(window, u"lblTitle"_qs)), lblVersion(control<QLabel>(window, u"lblVersion"_qs)),
      txtVersion(control<QLineEdit>(window, u"txtVersion"_qs)), lblBookFile(control<QLabel>(window, u"lblBookFile"_qs)),
      txtBookFile(control<QLineEdit>(window, u"txtBookFile"_qs)),
      lblSettingsFile(control<QLabel>(window, u"lblSettingsFile"_qs)),
      txtSettingsFile(control<QLineEdit>(window, u"txtSettingsFile"_qs)),
      cmdClose(control<QPushButton>(window, u"cmdClose"_qs))
{
}

FeastControls::FeastControls(const QWidget *window)
    : lblStep(control<QLabel>(window, u"lblStep"_qs)), lblStepNumber(control<QLabel>(window, u"lblStepNumber"_qs)),
      datFeast(control<DataControl>(window, u"datFeast"_qs)),
      famFeast(controls<QGroupBox, FrmFeast::kSteps>(window, u"famFeast"_qs)),
      lblPrompt(controls<QLabel, FrmFeast::kSteps>(window, u"lblPrompt"_qs)),
      txtCommunityName(control<QPlainTextEdit>(window, u"txtCommunityName"_qs)),
      cmbFeastname(control<QComboBox>(window, u"cmbFeastname"_qs)),
      cmbNumber(control<QComboBox>(window, u"cmbNumber"_qs)), txtConcept(control<QLineEdit>(window, u"txtConcept"_qs)),
      cmdNext(controls<QPushButton, 4>(window, u"cmdNext"_qs)),
      cmdPrevious(controls<QPushButton, 4>(window, u"cmdPrevious"_qs)),
      cmdOutput(controls<QPushButton, 2>(window, u"cmdOutput"_qs)),
      cmdcancel(control<QPushButton>(window, u"cmdcancel"_qs))
{
}

FeastSelectControls::FeastSelectControls(const QWidget *window)
    : famFeast(control<QGroupBox>(window, u"famFeast"_qs)), lstFeast(control<QListWidget>(window, u"lstFeast"_qs)),
      cmdFeastSelect(controls<QPushButton, 2>(window, u"cmdFeastSelect"_qs))
{
}

AddBookmarkControls::AddBookmarkControls(const QWidget *window)
    : famAddBookMark(control<QGroupBox>(window, u"famAddBookMark"_qs)),
      txtAddBookMark(control<QLineEdit>(window, u"txtAddBookMark"_qs)),
      cmdAddBookMark(controls<QPushButton, 2>(window, u"cmdAddBookMark"_qs))
{
}

BookmarksControls::BookmarksControls(const QWidget *window)
    : famBookMark(control<QGroupBox>(window, u"famBookMark"_qs)),
      lblTitleSection(controls<QLabel, 3>(window, u"lblTitleSection"_qs)),
      lblSection(controls<QLabel, kUsableBookmarks>(window, u"lblSection"_qs)),
      Label1(controls<QLabel, kUsableBookmarks>(window, u"Label1"_qs)),
      txtBookmark(controls<QLineEdit, kUsableBookmarks>(window, u"txtBookmark"_qs)),
      cmdClear(controls<QPushButton, kUsableBookmarks>(window, u"cmdClear"_qs)),
      txtID(controls<QLabel, 12>(window, u"txtID"_qs)), cmdBookmark(controls<QPushButton, 2>(window, u"cmdBookmark"_qs))
{
}

OptionsControls::OptionsControls(const QWidget *window)
    : famGeneral(control<QGroupBox>(window, u"famGeneral"_qs)), Label1(control<QLabel>(window, u"Label1"_qs)),
      cboParagraphsPerPage(control<QComboBox>(window, u"cboParagraphsPerPage"_qs)),
      famFont(control<QGroupBox>(window, u"famFont"_qs)), txtSample(control<QLineEdit>(window, u"txtSample"_qs)),
      cmdChangeFont(control<QPushButton>(window, u"cmdChangeFont"_qs)),
      cmdColor(control<QPushButton>(window, u"cmdColor"_qs)),
      cmdBackColor(control<QPushButton>(window, u"cmdBackColor"_qs)),
      cmdOptions(controls<QPushButton, 2>(window, u"cmdOptions"_qs))
{
}

TempWindowControls::TempWindowControls(const QWidget *window)
    : txtTempWindow(control<QPlainTextEdit>(window, u"txtTempWindow"_qs)),
      cmdTemp(controls<QPushButton, 3>(window, u"cmdTemp"_qs))
{
}

GotoControls::GotoControls(const QWidget *window)
    : cmbPage(control<QComboBox>(window, u"cmbPage"_qs)), cmdGoto(controls<QPushButton, 2>(window, u"cmdGoto"_qs))
{
}

HeadersControls::HeadersControls(const QWidget *window)
    : famList(control<QGroupBox>(window, u"famList"_qs)), lstAll(control<QListWidget>(window, u"lstAll"_qs)),
      cmdOk(control<QPushButton>(window, u"cmdOk"_qs)), cmdAll(control<QPushButton>(window, u"cmdAll"_qs))
{
}

NoteSearchControls::NoteSearchControls(const QWidget *window)
    : lblNoteSearch(control<QLabel>(window, u"lblNoteSearch"_qs)),
      txtNoteSearch(control<QLineEdit>(window, u"txtNoteSearch"_qs)),
      cmdNoteSearch(controls<QPushButton, 4>(window, u"cmdNoteSearch"_qs))
{
}

QueryControls::QueryControls(const QWidget *window)
    : famQuery(control<QGroupBox>(window, u"famQuery"_qs)), chkHeader(control<QCheckBox>(window, u"chkHeader"_qs)),
      txtQuery(controls<QLineEdit, kQueryBoxes>(window, u"txtQuery"_qs)),
      cboAndOr(controls<QComboBox, kQueryBoxes - 1>(window, u"cboAndOr"_qs)),
      cmdQuery(controls<QPushButton, 3>(window, u"cmdQuery"_qs))
{
}

} // namespace orv::test
