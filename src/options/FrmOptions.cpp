// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmOptions.h"

#include "core/AppContext.h"
#include "core/Settings.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Deactivate.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Lets the reader try out display settings on a working copy, WorkSettings, before they take
// effect. Load centres the dialog and has SetControls copy the current preferences; the combo box
// and the font and colour choosers then change only that copy, and FormatSample shows the look of
// it in the sample box. OK hands the whole copy to the preferences in one call, while Cancel, or
// turning to another window of the program, leaves them untouched. Load has to run before the
// dialog is used, because the constructor fills in no current values.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, double left, double top, double width,
                    double height)
{
    auto *b = placeTwips(new QPushButton(caption, parent), name, left, top, width, height);
    b->setAccessibleName(QString(caption).remove(u'&'));
    return b;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, double left, double top, double width,
                 double height)
{
    auto *box = placeTwips(new QGroupBox(caption, parent), name, left, top, width, height);
    box->setAccessibleName(caption);
    return box;
}

// Colours are kept as plain red, green and blue, as they are stored.
QColor opaque(const QColor &color)
{
    // Building from the QRgb value ignores alpha, so a half-transparent pick keeps its red, green
    // and blue and becomes fully opaque.
    return QColor(color.rgb());
}

} // namespace

int WholePoints(double points)
{
    const double below = std::floor(points);
    const double rest = points - below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return int(below) + 1;
    }
    return int(below);
}

// The window flags ask for a title but no close button, so the dialog is left through its own
// buttons, Esc or deactivation.
FrmOptions::FrmOptions(AppContext &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_app(app)
{
    setObjectName(u"frmoptions"_qs);
    setWindowTitle(tr("Options"));
    setModal(false);
    setFixedSize(twips::toPixels(5475), twips::toPixels(2310));

    famGeneral = frame(this, u"famGeneral"_qs, tr("General settings"), 120, 60, 2475, 1575);
    const QString sectionsCaption = tr("# of sections to display per page");
    Label1 = placeTwips(new QLabel(sectionsCaption, famGeneral), u"Label1"_qs, 120, 300, 2235, 495);
    Label1->setWordWrap(true);
    cboParagraphsPerPage = placeTwips(new QComboBox(famGeneral), u"cboParagraphsPerPage"_qs, 120, 900, 975, 315);
    cboParagraphsPerPage->setEditable(false);
    // The item for n sections stands at index n - 1; SetControls and cboParagraphsPerPageClick
    // both rely on this, so the list must start at 1 and have no gaps.
    for (int n = 1; n <= 10; ++n) {
        cboParagraphsPerPage->addItem(QString::number(n));
    }
    cboParagraphsPerPage->setAccessibleName(sectionsCaption);
    Label1->setBuddy(cboParagraphsPerPage);

    famFont = frame(this, u"famFont"_qs, tr("Display font"), 2715, 60, 2640, 1575);
    txtSample = placeTwips(new QLineEdit(tr("Sample"), famFont), u"txtSample"_qs, 120, 300, 1200, 1155);
    txtSample->setAlignment(Qt::AlignCenter);
    txtSample->setAccessibleName(tr("Sample"));
    cmdChangeFont = button(famFont, u"cmdChangeFont"_qs, tr("&Font"), 1425, 300, 1095, 345);
    cmdColor = button(famFont, u"cmdColor"_qs, tr("Text C&olor"), 1425, 705, 1095, 345);
    cmdBackColor = button(famFont, u"cmdBackColor"_qs, tr("Back C&olor"), 1425, 1110, 1095, 345);

    cmdOptions[0] = button(this, u"cmdOptions(0)"_qs, tr("&Ok"), 3045, 1800, 1095, 375);
    cmdOptions[1] = button(this, u"cmdOptions(1)"_qs, tr("&Cancel"), 4260, 1800, 1095, 375);
    cmdOptions[0]->setDefault(true);

    // Connected after the list is filled, because adding the first item to an empty combo box
    // selects it and would call the handler.
    connect(cboParagraphsPerPage, &QComboBox::currentIndexChanged, this, &FrmOptions::cboParagraphsPerPageClick);
    connect(cmdChangeFont, &QPushButton::clicked, this, &FrmOptions::cmdChangeFontClick);
    connect(cmdColor, &QPushButton::clicked, this, &FrmOptions::cmdColorClick);
    connect(cmdBackColor, &QPushButton::clicked, this, &FrmOptions::cmdBackColorClick);
    for (int i = 0; i < 2; ++i) {
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptionsClick(i); });
    }
    // Turning to another window of ours leaves everything as it was, as Cancel does.
    new CloseOnDeactivate(this, m_app.messages, [this] { cmdOptionsClick(1); });
}

void FrmOptions::Load()
{
    CenterForm(this);
    SetControls();
}

void FrmOptions::SetControls()
{
    // Copied before the index is set, since a change of index comes straight back through
    // cboParagraphsPerPageClick and writes to WorkSettings. With 5 sections, index 4 is selected
    // and the handler stores 5 again.
    WorkSettings = m_app.prefs.get();
    cboParagraphsPerPage->setCurrentIndex(WorkSettings.ParagraphsPerPage - 1);
    FormatSample();
}

void FrmOptions::FormatSample()
{
    WorkSettings.applyTo(txtSample);
}

void FrmOptions::cboParagraphsPerPageClick(int index)
{
    // No item selected (the list being refilled) is no choice.
    if (index >= 0) {
        WorkSettings.ParagraphsPerPage = index + 1;
    }
}

void FrmOptions::cmdChangeFontClick()
{
    // The chooser opens on the working choice, so a second visit starts from the font picked in
    // the first even though OK has not been clicked.
    QFont initial(WorkSettings.FontName, WorkSettings.FontSize);
    initial.setBold(WorkSettings.FontBold);
    initial.setItalic(WorkSettings.FontItalic);
    const std::optional<QFont> chosen = m_app.dialogs.font(initial);
    if (!chosen) {
        return;
    }
    const double points = chosen->pointSizeF();
    // A font sized in pixels has no point size; it keeps the size it had.
    if (points > 0) {
        // Rounded first and clamped after, so the stored size is a whole number within the two
        // limits whatever the chooser returns.
        WorkSettings.FontSize = std::clamp(WholePoints(points), kSmallestFontSize, kLargestFontSize);
    }
    WorkSettings.FontName = chosen->family();
    WorkSettings.FontBold = chosen->bold();
    WorkSettings.FontItalic = chosen->italic();
    FormatSample();
}

void FrmOptions::cmdColorClick()
{
    // A cancelled chooser returns no colour, and both the working copy and the sample stay as they
    // are.
    if (const std::optional<QColor> chosen = m_app.dialogs.color(WorkSettings.ForeColor)) {
        WorkSettings.ForeColor = opaque(*chosen);
        FormatSample();
    }
}

void FrmOptions::cmdBackColorClick()
{
    if (const std::optional<QColor> chosen = m_app.dialogs.color(WorkSettings.BackColor)) {
        WorkSettings.BackColor = opaque(*chosen);
        FormatSample();
    }
}

void FrmOptions::cmdOptionsClick(int index)
{
    if (index == 0) {
        // One change: the page and note panes, the page and the menu's check mark follow it.
        m_app.prefs.set(WorkSettings);
        accept();
    } else {
        // Edits live on only in WorkSettings, which SetControls overwrites from the preferences at
        // the next Load.
        reject();
    }
}

} // namespace orv
