// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform's common dialogs. Cancel is an empty result, never an error.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;

namespace orv {

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // The print dialog on printer. True when the reader chose to print; printer is then set up
    // as chosen (the printer or a PDF file, the copies).
    virtual bool print(QPrinter &printer) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &folder,
                                            const QString &fileName) = 0;
    // An existing file to open, the dialog starting in folder.
    virtual std::optional<QString> openFile(const QString &title, const QString &filter, const QString &folder) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    // Lists every font, with no effects section (colour, underline, strikeout).
    virtual std::optional<QFont> font(const QFont &initial) = 0;
};

class QtCommonDialogs : public CommonDialogs {
public:
    bool print(QPrinter &printer) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &folder,
                                    const QString &fileName) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &folder) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<QFont> font(const QFont &initial) override;
};

} // namespace orv
