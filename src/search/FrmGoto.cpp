// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmGoto.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "widgets/KeepInFront.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

FrmGoto::FrmGoto(const FeatureContext &ctx)
    : FrontDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                  ctx.app.messages),
      m_ctx(ctx)
{
    setObjectName(u"frmGoto"_qs);
    setWindowTitle(tr("Go to page..."));
    setFixedSize(twips::toPixels(2580), twips::toPixels(1230));

    cmbPage = placeTwips(new QComboBox(this), u"cmbPage"_qs, 630, 210, 1275, 315);
    cmbPage->setEditable(true);
    // The typed number is read, never kept as a new entry of the list.
    cmbPage->setInsertPolicy(QComboBox::NoInsert);
    // What the reader types is what is read: no entry of the list is filled in behind the caret.
    cmbPage->setCompleter(nullptr);
    cmbPage->setAccessibleName(tr("Page number"));
    cmbPage->lineEdit()->setAccessibleName(tr("Page number"));
    cmbPage->lineEdit()->installEventFilter(this);
    // A screen reader names a combo box by its value and speaks its label beside it; the box has
    // no caption on screen, so its label is one only the screen reader hears.
    auto *label = new QLabel(tr("Page number"), this);
    label->setObjectName(u"lblPage"_qs);
    label->setBuddy(cmbPage);
    label->hide();

    const QString captions[2] = {tr("&Go!"), tr("&Cancel")};
    const int lefts[2] = {210, 1365};
    for (int i = 0; i < 2; ++i) {
        auto *b = placeTwips(new QPushButton(captions[i], this), u"cmdGoto(%1)"_qs.arg(i), lefts[i], 735, 1065, 435);
        b->setAccessibleName(QString(captions[i]).remove(u'&'));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdGotoClick(i); });
        cmdGoto[size_t(i)] = b;
    }
    // Go answers Enter in the page box; a focused button answers it itself.
    cmdGoto[0]->setDefault(true);
}

FrmGoto::~FrmGoto() = default;

void FrmGoto::Load()
{
    CenterForm(this);
    cmbPage->clear();
    QStringList pages;
    pages.reserve(kLastPage - kFirstPage + 1);
    for (int page = kFirstPage; page <= kLastPage; ++page) {
        pages << QString::number(page);
    }
    cmbPage->addItems(pages);
    cmbPage->setCurrentIndex(0);
    focusPage();
}

double FrmGoto::PageNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
        }
        return i - from;
    };
    qsizetype count = digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        count += digits();
    }
    if (count == 0) {
        return 0;
    }
    // The digits and one point, read in the C locale whatever the reader's locale is.
    return text.mid(start, i - start).toDouble();
}

void FrmGoto::cmdGotoClick(int index)
{
    if (index == 0) {
        go();
    } else if (index == 1) {
        cancel();
    }
}

void FrmGoto::go()
{
    const double page = PageNumber(cmbPage->currentText());
    // Our own message box and the redrawn page take the front for a moment; neither is the
    // reader leaving the dialog.
    const KeepInFrontPause ownWork(&keeper());
    if (!(page >= kFirstPage && page <= kLastPage)) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                tr("Please enter or choose a number between %1 and %2").arg(kFirstPage).arg(kLastPage));
        activateWindow();
        focusPage();
        return;
    }
    m_ctx.book.seekPage(page);
    close();
    m_ctx.window->activateWindow();
}

void FrmGoto::cancel()
{
    const KeepInFrontPause ownWork(&keeper());
    m_ctx.app.state.gSeekingPage = false;
    close();
    m_ctx.window->activateWindow();
}

void FrmGoto::focusPage()
{
    // As the list's edit field does on the platform it came from: focus selects the text, so
    // a number typed replaces it.
    cmbPage->setFocus();
    cmbPage->lineEdit()->selectAll();
}

void FrmGoto::reject()
{
    cancel();
}

void FrmGoto::closeEvent(QCloseEvent *event)
{
    // The close box is a Cancel; closing is final, the dialog's handler would reject() first.
    m_ctx.app.state.gSeekingPage = false;
    event->accept();
}

bool FrmGoto::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbPage->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The combo box would take Enter for itself; in this dialog it runs Go.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            go();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
