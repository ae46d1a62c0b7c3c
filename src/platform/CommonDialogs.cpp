#include "CommonDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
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
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter);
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
    // Our own dialog, so that it looks the same everywhere and its effects section can go:
    // colour, underline and strikeout are no part of a display font here. With no filter it
    // lists every font the screen and the printer can use.
    QFontDialog dialog(initial, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (!box->findChildren<QCheckBox *>().isEmpty()) {
            box->hide();
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QFont chosen = dialog.selectedFont();
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    return chosen;
}

} // namespace orv
