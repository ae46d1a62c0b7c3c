// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmTempWindow.h"

#include "CopyText.h"
#include "core/AppContext.h"
#include "core/FeatureContext.h"
#include "core/PageText.h"
#include "core/PageView.h"
#include "widgets/Messages.h"
#include "widgets/Windows.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace orv {

FrmTempWindow::FrmTempWindow(const FeatureContext &ctx)
    : QDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(ctx)
{
    setObjectName(u"frmTempWindow"_qs);
    setWindowTitle(tr("Temporary Window"));
    setModal(false);
    // The text box at its size, and room under it for the row of buttons.
    setFixedSize(twips::toPixels(7815), twips::toPixels(5130));

    txtTempWindow = placeTwips(new QPlainTextEdit(this), u"txtTempWindow"_qs, 0, 0, 7815, 4575);
    txtTempWindow->setAccessibleName(tr("Temporary text"));
    txtTempWindow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons; Ctrl+Tab types a tab (the event filter).
    txtTempWindow->setTabChangesFocus(true);
    txtTempWindow->installEventFilter(this);

    // From left to right Copy, Select All, Close; created in that order for the tab order.
    const QString captions[3] = {tr("Cl&ose"), tr("&Copy"), tr("Select &All")};
    const int lefts[3] = {4395, 1965, 3180};
    for (int i : {1, 2, 0}) {
        auto *b = placeTwips(new QPushButton(captions[i], this), u"cmdTemp(%1)"_qs.arg(i), lefts[i], 4665, 1095, 375);
        b->setAccessibleName(QString(captions[i]).remove(u'&'));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdTempClick(i); });
        cmdTemp[size_t(i)] = b;
    }
    cmdTemp[1]->setDefault(true);

    ScreenSetup(ctx);
}

void FrmTempWindow::ScreenSetup(const FeatureContext &ctx)
{
    CenterForm(this);
    // The reader's font; the colours stay the platform's.
    const DisplaySettings &s = ctx.app.prefs.get();
    txtTempWindow->setFont(s.fontFrom(txtTempWindow->font()));
    txtTempWindow->setPlainText(ctx.page.page().widgetText());
}

void FrmTempWindow::cmdTempClick(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1: {
        // Counted as the page counts, a line end being two characters.
        PageText shown;
        shown.setWidgetText(txtTempWindow->toPlainText());
        const QTextCursor c = txtTempWindow->textCursor();
        const int start = shown.fromWidget(c.selectionStart());
        const int length = shown.fromWidget(c.selectionEnd()) - start;
        if (length < 2) {
            m_ctx.app.messages.show(MsgIcon::Information, kTitle, tr("Please highlight some test first"));
            return;
        }
        PutOnClipboard(shown.text().mid(start, length));
        break;
    }
    case 2:
        txtTempWindow->setFocus();
        txtTempWindow->selectAll();
        break;
    default:
        break;
    }
}

bool FrmTempWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the text runs the default button, Copy, as in a dialog; it adds no line.
    if (watched == txtTempWindow && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            cmdTemp[1]->click();
            return true;
        }
        if (key->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
            txtTempWindow->insertPlainText(u"\t"_qs);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
