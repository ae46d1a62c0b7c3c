// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader's guide: one page of help, installed with the program, shown in a window of its own
// with F1 and from the About box.

#include "core/FeatureContext.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace orv {

// Where the guide is installed, in the locale's language where there is one, else in English;
// empty when it is not installed.
QString InstalledGuide(const QLocale &locale = QLocale());

class FrmGuide : public QWidget {
    Q_OBJECT

public:
    FrmGuide(const QString &file, QWidget *parent);

private:
    QTextBrowser *txtGuide = nullptr;

protected:
    // Escape closes it, as it closes a dialog.
    void keyPressEvent(QKeyEvent *event) override;
    // A palette changed while it is open colours it anew.
    void changeEvent(QEvent *event) override;

private:
    // The colours of the table's frame and header and of the links, taken from the palette.
    void colourFromPalette();
};

class ReaderGuide : public QObject {
    Q_OBJECT

public:
    explicit ReaderGuide(const FeatureContext &ctx);

    // Opens the guide, or brings it to the front; tells the reader when it is not installed.
    void show();
    FrmGuide *window() const { return m_frm; }

private:
    FeatureContext m_ctx;
    QPointer<FrmGuide> m_frm;
};

} // namespace orv
