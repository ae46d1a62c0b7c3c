// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>

namespace orv {

bool QtCommonDialogs::print(QPrinter &printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtCommonDialogs::saveFile(const QString &title, const QString &filter, const QString &folder,
                                                 const QString &fileName)
{
    const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
    // The program asks its own question before it replaces a file; the dialog asks none.
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<QString> QtCommonDialogs::openFile(const QString &title, const QString &filter, const QString &folder)
{
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<QColor> QtCommonDialogs::color(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<QFont> QtCommonDialogs::font(const QFont &initial)
{
    // A name the font list does not hold (one that fontconfig stands another font in for) would
    // leave the list on some other font; it opens on the font actually drawn instead.
    const QString drawn = QFontInfo(initial).family();
    const bool listed = QFontDatabase::hasFamily(initial.family());
    QFont start = initial;
    if (!listed) {
        start.setFamily(drawn);
    }
    // Our own dialog, so that it looks the same everywhere and its effects section can go:
    // colour, underline and strikeout are no part of a display font here. With no filter it
    // lists every font the screen and the printer can use.
    QFontDialog dialog(start, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (!box->findChildren<QCheckBox *>().isEmpty()) {
            // Its room stays, so the sample beside it keeps its height.
            QSizePolicy policy = box->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            box->setSizePolicy(policy);
            box->hide();
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QFont chosen = dialog.selectedFont();
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    // The font the dialog opened on keeps the name it was asked for.
    if (!listed && chosen.family() == drawn) {
        chosen.setFamily(initial.family());
    }
    return chosen;
}

} // namespace orv
