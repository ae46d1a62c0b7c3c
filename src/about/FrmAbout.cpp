// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmAbout.h"

#include "widgets/Deactivate.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace orv {

namespace {

// A caption and, under it, a value the reader can select and copy but not change.
QLineEdit *addField(QWidget *parent, QLabel *&label, const QString &name, const QString &caption, double top)
{
    // The caption takes 240 twips and the field 300 below it, so a pair starting at 960 ends at
    // 1500, which leaves 120 before the next pair at 1620. The label goes back to the caller
    // through the reference, the field as the result.
    label = placeTwips(new QLabel(caption, parent), u"lbl" + name, 240, top, 4350, 240);
    auto *field = placeTwips(new QLineEdit(parent), u"txt" + name, 240, top + 240, 4350, 300);
    field->setReadOnly(true);
    field->setAccessibleName(caption);
    label->setBuddy(field);
    return field;
}

void fill(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setToolTip(text);
    // setText leaves the cursor at the end, which would scroll a long path to its tail. Going back
    // to 0 shows its beginning, and the tooltip holds the whole of it.
    field->setCursorPosition(0);
}

} // namespace

FrmAbout::FrmAbout(MessageService &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmAbout"_qs);
    setWindowTitle(tr("About..."));
    setModal(false);
    // The size is fixed because the controls are placed at absolute positions, with no layout to
    // move them. Close ends at 3675 + 1095 = 4770 of the 4830 width.
    setFixedSize(twips::toPixels(4830), twips::toPixels(3855));

    lblTitle = placeTwips(new QLabel(this), u"lblTitle"_qs, 420, 0, 4080, 840);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont font(u"Times New Roman"_qs);
    font.setPointSizeF(15.75);
    lblTitle->setFont(font);
    // The blue title on the light face it was made for, the style's own, also under a dark
    // desktop palette, where it would stand on a near-black ground.
    QPalette palette = lblTitle->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::Window, style()->standardPalette().color(QPalette::Window));
    lblTitle->setPalette(palette);
    // A label leaves its background to its parent by default, so without this the Window colour
    // set above would not be painted.
    lblTitle->setAutoFillBackground(true);

    txtVersion = addField(this, lblVersion, u"Version"_qs, tr("Version"), 960);
    txtBookFile = addField(this, lblBookFile, u"BookFile"_qs, tr("Book file"), 1620);
    txtSettingsFile = addField(this, lblSettingsFile, u"SettingsFile"_qs, tr("Settings file"), 2280);

    cmdClose = placeTwips(new QPushButton(tr("&Close"), this), u"cmdClose"_qs, 3675, 3360, 1095, 375);
    cmdClose->setAccessibleName(tr("Close"));
    cmdClose->setDefault(true);
    // Leaving by the button takes the same way out as Esc: reject().
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    new CloseOnDeactivate(this, messages, [this] { reject(); });
}

void FrmAbout::Load(const QString &version, const QString &bookFile, const QString &settingsFile)
{
    // The constructor leaves the title and the fields empty; this fills them and may be called
    // again, as each value replaces the last.
    CenterForm(this);
    const QString title = u"Orvane" + QStringLiteral(": ") + tr("Study Tool");
    lblTitle->setText(title);
    lblTitle->setAccessibleName(title);
    fill(txtVersion, version);
    fill(txtBookFile, QDir::toNativeSeparators(bookFile));
    fill(txtSettingsFile, QDir::toNativeSeparators(settingsFile));
    // The read-only fields take the focus too, so it is given to Close explicitly.
    cmdClose->setFocus();
}

} // namespace orv
