// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "AppContext.h"
#include "BookCopy.h"
#include "BookMessages.h"
#include "BookSession.h"
#include "FirstRun.h"
#include "Settings.h"
#include "files/ReadFile.h"
#include "files/SettingsStore.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

#include <cerrno>

namespace orv {

namespace {

const QString kBookFile = u"orv.mdb"_qs;

// Every measure is a whole-number fraction of size. For 309 x 121 pixels the middle is x = 154,
// the pages are 51 wide and 30 high from y = 75, and the spine runs from y = 80 to 110, inside the
// picture.
QPixmap splashArtwork(QSize size)
{
    QPixmap art(size);
    art.fill(Qt::white);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // An open book on a soft band of colour.
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0xE8, 0xF0, 0xFF));
    band.setColorAt(1, QColor(0xFF, 0xEE, 0xEE));
    p.fillRect(QRect(0, size.height() * 2 / 3, size.width(), size.height() / 3), band);
    const int cx = size.width() / 2;
    const int top = size.height() * 5 / 8;
    const int w = size.width() / 6;
    const int h = size.height() / 4;
    p.setPen(QPen(QColor(0x40, 0x40, 0x80), 2));
    p.setBrush(QColor(0xFA, 0xF6, 0xE8));
    // One outline serves both pages: side -1 mirrors it to the left of the spine, 1 to the right.
    // Both paths start and end at cx, so the pages meet there.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(cx, top + h / 6);
        page.quadTo(cx + side * w / 2, top - h / 6, cx + side * w, top);
        page.lineTo(cx + side * w, top + h);
        page.quadTo(cx + side * w / 2, top + h * 5 / 6, cx, top + h + h / 6);
        page.closeSubpath();
        p.drawPath(page);
    }
    p.drawLine(cx, top + h / 6, cx, top + h + h / 6);
    return art;
}

} // namespace

bool FileExists(const QString &path)
{
    if (path.isEmpty()) {
        return false;
    }
    // A pipe or a device counts as present, so that the reader is told it is not a book.
    const RegularFile file(path);
    if (!file.opened()) {
        return file.error() == EACCES || file.error() == EPERM;
    }
    return file.isRegular() || !S_ISDIR(file.status().st_mode);
}

QStringList BookCandidates(const QString &commandLineBook)
{
    if (!commandLineBook.isEmpty()) {
        return {commandLineBook};
    }
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    dataDirs.removeAll(home);
    const auto under = [&](const QString &folder) {
        QStringList names{QDir(home).filePath(folder + u"/orv/" + kBookFile)};
        for (const QString &dir : dataDirs) {
            names << QDir(dir).filePath(folder + u"/orv/" + kBookFile);
        }
        return names;
    };
    QStringList names{QDir(home).filePath(u"orv/" + kBookFile)};
    for (const QString &dir : dataDirs) {
        names << QDir(dir).filePath(u"orv/" + kBookFile);
    }
    names << kBookFile;
    names << QDir::currentPath().trimmed() + u'/' + kBookFile;
    names << QDir(QCoreApplication::applicationDirPath()).filePath(kBookFile);
    for (const QString &folder : {u"qnest"_qs, u"tolvik"_qs, u"vesperin"_qs}) {
        names << under(folder);
    }
    return names;
}

namespace {

// Why a book named by its path is not there, in the reader's words.
QString missingBookMessage(const QString &path)
{
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    if (info.isDir()) {
        return QCoreApplication::translate("Startup", "Unable to open: %1\r\n\r\nIt is a folder, not a file.").arg(name);
    }
    if (!info.absoluteDir().exists()) {
        return QCoreApplication::translate("Startup", "Unable to find: %1\r\n\r\nThe folder %2 does not exist.")
            .arg(name, QDir::toNativeSeparators(info.absolutePath()));
    }
    return QCoreApplication::translate("Startup", "Unable to find: %1\r\n\r\nThere is no file of that name.").arg(name);
}

} // namespace

std::optional<QString> LoadDataBase(const QString &commandLineBook, MessageService &messages)
{
    const QStringList candidates = BookCandidates(commandLineBook);
    for (const QString &candidate : candidates) {
        if (FileExists(candidate)) {
            return candidate;
        }
    }
    if (commandLineBook.isEmpty()) {
        messages.show(MsgIcon::Critical, kTitle,
                      QCoreApplication::translate("Startup", "Unable to find: %1\r\n\r\nPlease make sure it is in the same directory as "
                                                          "this program.")
                              .arg(kBookFile) +
                          PlacesSearched(candidates));
        return std::nullopt;
    }
    // The reader named the file, so say what is wrong with that name.
    messages.show(MsgIcon::Critical, kTitle, missingBookMessage(commandLineBook));
    return std::nullopt;
}

namespace {

// Converts the book found when it is in the Access format, checks it and opens it on book.
// Nothing when it is open; otherwise why not, in the reader's words, or an empty text when the
// reader has been told already (or declined the conversion).
std::optional<QString> openBook(AppContext &ctx, BookSession &book, const QString &found,
                                const std::function<void()> &makeWay)
{
    const std::optional<QString> path = BookToOpen(found, ctx.converter, ctx.messages, makeWay);
    if (!path) {
        return QString();
    }
    if (std::optional<QString> problem = BookProblem(*path)) {
        return problem;
    }
    try {
        book.open(*path);
    } catch (const CursorError &e) {
        return e.fileUnavailable() ? BookSession::readerMessage(e)
                                   : NotABookMessage(*path, BookSession::readerMessage(e));
    }
    return std::nullopt;
}

// The first book of the usual places other than the kept one; empty when there is none.
QString usualBookBesides(const QString &kept)
{
    const QString keptFull = QFileInfo(kept).absoluteFilePath();
    for (const QString &candidate : BookCandidates(QString())) {
        if (QFileInfo(candidate).absoluteFilePath() != keptFull && FileExists(candidate)) {
            return candidate;
        }
    }
    return QString();
}

// Offers the reader the ways on until a book is open or the reader quits. A file that cannot be
// opened is named with its reason, and the choice comes back.
bool chooseBook(AppContext &ctx, BookSession &book, QString found, const std::function<void()> &makeWay)
{
    makeWay();
    for (;;) {
        const std::optional<FirstBook> chosen = ChooseFirstBook(ctx.messages, ctx.dialogs, InstalledDemoBook(), found);
        if (!chosen) {
            return false;
        }
        const std::optional<QString> problem = openBook(ctx, book, chosen->path, makeWay);
        if (!problem) {
            // What the reader chose is the book from now on, as at the first start.
            ctx.state.BookPath = chosen->keepPath ? chosen->path : QString();
            return true;
        }
        if (!problem->isEmpty()) {
            ctx.messages.show(MsgIcon::Exclamation, kTitle, *problem);
        }
        if (chosen->path == found) {
            found.clear();
        }
    }
}

} // namespace

bool OpenBookAtStart(AppContext &ctx, BookSession &book, const QString &commandLineBook, QWidget *splash)
{
    const auto makeWay = [splash] {
        if (splash) {
            splash->hide();
        }
    };
    if (!ctx.store.wasRead()) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle, SettingsUnreadMessage(ctx.store));
    }
    RemoveLeftoverParts();
    const QString kept = ctx.state.BookPath;
    if (commandLineBook.isEmpty() && !kept.isEmpty()) {
        // The reader's notes are in the book they chose: one that cannot be opened is named, never
        // passed over for another.
        const std::optional<QString> problem =
            FileExists(kept) ? openBook(ctx, book, kept, makeWay) : missingBookMessage(kept);
        if (!problem) {
            return true;
        }
        if (!problem->isEmpty()) {
            ctx.messages.show(MsgIcon::Exclamation, kTitle, KeptBookMessage(*problem));
        }
        return chooseBook(ctx, book, usualBookBesides(kept), makeWay);
    }
    const std::optional<QString> found = LoadDataBase(commandLineBook, ctx.messages);
    if (!found) {
        return commandLineBook.isEmpty() && chooseBook(ctx, book, QString(), makeWay);
    }
    if (const std::optional<QString> problem = openBook(ctx, book, *found, makeWay)) {
        if (!problem->isEmpty()) {
            ctx.messages.show(MsgIcon::Critical, kTitle, *problem);
        }
        return false;
    }
    return true;
}

QString PlacesSearched(const QStringList &candidates)
{
    // Each place once, as a full path, so that the reader knows where a book may go.
    QStringList shown;
    for (const QString &candidate : candidates) {
        const QString full = QDir::toNativeSeparators(QFileInfo(candidate).absoluteFilePath());
        if (!shown.contains(full)) {
            shown << full;
        }
    }
    return u"\r\n\r\n" + QCoreApplication::translate("Startup", "Places searched:") + u"\r\n" + shown.join(u"\r\n"_qs);
}

std::optional<QString> BookProblem(const QString &path)
{
    // A file that is there but may not be read counted as found; the engine would only say it
    // cannot open it.
    const RegularFile file(path);
    if (!file.opened()) {
        const int error = file.error();
        const QString name = QDir::toNativeSeparators(path);
        if (error == EACCES || error == EPERM) {
            return QCoreApplication::translate("Startup", "Unable to open: %1\r\n\r\nYou do not have permission to read it.").arg(name);
        }
        return QCoreApplication::translate("Startup", "Unable to open: %1").arg(name) + u"\r\n\r\n" + qt_error_string(error);
    }
    if (!file.isRegular()) {
        return NotABookMessage(path, QCoreApplication::translate("Startup", "It is not a regular file."));
    }
    try {
        sql::Database db(path, sql::Database::Mode::ReadOnly);
        sql::Statement table(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'tblMain' "
                                 "COLLATE NOCASE");
        if (!table.step()) {
            return NotABookMessage(path, QCoreApplication::translate("Startup", "It has no table tblMain."));
        }
        const QString name = table.string(0);
        sql::Statement info(db, QString(u"PRAGMA table_info(" + sql::quoteIdentifier(name) + u")"));
        QStringList fields;
        while (info.step()) {
            fields << info.string(1).toLower();
        }
        for (const char16_t *needed : {u"ID", u"page", u"body", u"note", u"roman"}) {
            if (!fields.contains(QString::fromUtf16(needed).toLower())) {
                return NotABookMessage(
                    path, QCoreApplication::translate("Startup", "Its table tblMain has no field %1.").arg(QString::fromUtf16(needed)));
            }
        }
        sql::Statement any(db, QString(u"SELECT 1 FROM " + sql::quoteIdentifier(name) + u" LIMIT 1"));
        if (!any.step()) {
            return NotABookMessage(path, QCoreApplication::translate("Startup", "Its table tblMain holds no sections."));
        }
    } catch (const sql::Error &e) {
        if (e.isBusy()) {
            return BookSession::bookInUseMessage(path);
        }
        return NotABookMessage(path, e.message());
    }
    return std::nullopt;
}

FrmSplash::FrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"frmSplash"_qs);
    // Keeps the splash from taking the keyboard focus when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(twips::toPixels(4635), twips::toPixels(1815));
    auto *picture = new QLabel(this);
    picture->setObjectName(u"picSplash"_qs);
    picture->setGeometry(rect());
    picture->setPixmap(splashArtwork(size()));
    lblTitle = new QLabel(picture);
    lblTitle->setObjectName(u"lblTitle"_qs);
    // The title takes the height from 1/8 to 5/8, which is where splashArtwork starts the book, so
    // the text stands on the white part.
    lblTitle->setGeometry(0, height() / 8, width(), height() / 2);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(u"MS Sans Serif"_qs, 18);
    lblTitle->setFont(font);
    QPalette palette = lblTitle->palette();
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0x80, 0x80)); // &H008080FF, red in the low byte
    lblTitle->setPalette(palette);
    CenterForm(this);
    lblTitle->setText(u"Orvane"_qs);
    lblTitle->setAccessibleName(u"Orvane"_qs);
}

} // namespace orv
