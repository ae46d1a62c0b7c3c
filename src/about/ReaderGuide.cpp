// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderGuide.h"

#include "GuideAccessible.h"
#include "core/AppContext.h"
#include "widgets/Messages.h"
#include "widgets/Windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString kGuideInData = u"orvane/guide.html"_qs;

// How far apart two colours stand to the eye, from 1 to 21 (the contrast ratio of the web's
// accessibility guidelines, which asks 4.5 of text).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette's link colour, made lighter on a dark ground or darker on a light one until it
// reads: a desktop's dark palette often keeps the light one's dark blue.
QColor readableOn(QColor colour, const QColor &ground)
{
    const bool darkGround = ground.lightnessF() < 0.5;
    for (int step = 0; step < 20 && contrast(colour, ground) < 4.5; ++step) {
        const float hue = colour.hslHueF(), saturation = colour.hslSaturationF();
        const float lightness = std::clamp(colour.lightnessF() + (darkGround ? 0.05f : -0.05f), 0.0f, 1.0f);
        colour = QColor::fromHslF(hue, saturation, lightness);
    }
    return colour;
}

QString installedFile(const QString &inData)
{
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, inData);
    if (!found.isEmpty()) {
        return found;
    }
    // A program installed under a prefix the data folders do not list, or run where it was built.
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/" + inData);
    return QFileInfo(beside).isFile() ? beside : QString();
}

} // namespace

QString InstalledGuide(const QLocale &locale)
{
    // The guide in the reader's languages, in their order (orvane/guide_de.html), else the English one.
    for (const QString &language : locale.uiLanguages()) {
        const QString code = language.section(u'-', 0, 0).toLower();
        if (code == u"en" || code == u"c") {
            break;
        }
        const QString found = installedFile(u"orvane/guide_" + code + u".html");
        if (!found.isEmpty()) {
            return found;
        }
    }
    return installedFile(kGuideInData);
}

FrmGuide::FrmGuide(const QString &file, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"frmGuide"_qs);
    setWindowTitle(tr("Reader's Guide"));
    txtGuide = new QTextBrowser(this);
    txtGuide->setObjectName(u"txtGuide"_qs);
    txtGuide->setAccessibleName(tr("Reader's Guide"));
    AnnounceGuideParts();
    // Links within the page move in it; a link out of it goes to the desktop's browser (Qt
    // hands it to QDesktopServices).
    txtGuide->setOpenExternalLinks(true);
    colourFromPalette();
    txtGuide->setSource(QUrl::fromLocalFile(file));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    resize(twips::toPixels(9000), twips::toPixels(9600));
    CenterForm(this);
}

void FrmGuide::colourFromPalette()
{
    // The page's own colours, not fixed ones: a header of light grey under the light text of a
    // dark palette cannot be read.
    const QPalette &p = palette();
    const QColor header = p.color(QPalette::Button);
    const QString css = u"td, th { border-color: %1; } th { background-color: %2; color: %3; } a { color: %4; }"_qs.arg(
        p.color(QPalette::Mid).name(), header.name(), readableOn(p.color(QPalette::ButtonText), header).name(),
        readableOn(p.color(QPalette::Link), p.color(QPalette::Base)).name());
    txtGuide->document()->setDefaultStyleSheet(css);
}

void FrmGuide::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && txtGuide) {
        colourFromPalette();
        txtGuide->reload();
    }
}

void FrmGuide::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

ReaderGuide::ReaderGuide(const FeatureContext &ctx) : m_ctx(ctx)
{
    // A key of the whole window, in no menu: the Help menu stays as it has always been.
    auto *key = new QAction(m_ctx.window);
    key->setObjectName(u"actGuide"_qs);
    key->setShortcut(QKeySequence(Qt::Key_F1));
    key->setShortcutContext(Qt::WindowShortcut);
    m_ctx.window->addAction(key);
    connect(key, &QAction::triggered, this, &ReaderGuide::show);
}

void ReaderGuide::show()
{
    const QString file = m_frm ? QString() : InstalledGuide();
    if (!m_frm && file.isEmpty()) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                tr("The reader's guide is not installed. It is looked for as %1 in the data folders: %2.")
                                    .arg(kGuideInData, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)
                                                           .join(u", "_qs)));
        return;
    }
    showOnce(m_frm, [&] { return new FrmGuide(file, m_ctx.window); });
}

} // namespace orv
