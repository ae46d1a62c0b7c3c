#include "ReaderGuide.h"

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

namespace orv {

namespace {

const QString kGuideInData = u"orvane/guide.html"_qs;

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
    // Links within the page move in it; a link out of it goes to the desktop's browser.
    txtGuide->setOpenExternalLinks(true);
    txtGuide->setSource(QUrl::fromLocalFile(file));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    resize(twips::toPixels(9000), twips::toPixels(9600));
    CenterForm(this);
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
                                tr("The reader's guide is not installed. It is looked for as %1 in the data "
                                   "folders: %2.")
                                    .arg(kGuideInData, QStandardPaths::standardLocations(
                                                           QStandardPaths::GenericDataLocation)
                                                           .join(u", "_qs)));
        return;
    }
    showOnce(m_frm, [&] { return new FrmGuide(file, m_ctx.window); });
}

} // namespace orv
