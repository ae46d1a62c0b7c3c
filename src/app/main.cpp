// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "access/AccessFile.h"
#include "app/Translations.h"
#include "widgets/EndRequests.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(u"orvane"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
}

QString oneLine(const QString &reason)
{
    return QString(reason).replace(u"\r\n\r\n"_qs, u" "_qs).replace(u"\r\n"_qs, u" "_qs);
}

// orvane --convert OLD NEW: the conversion a reader asks for, no window. libmdb still runs in a
// child, so a file that crashes it gets a reason too.
int convertCommand(const QStringList &files)
{
    const QString &jet = files[0];
    if (orv::access::formatOf(jet) == orv::access::Format::None) {
        std::fprintf(stderr, "orvane: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "%1 is not a book in the Access (Jet) format.").arg(jet)));
        return 1;
    }
    if (const std::optional<QString> problem =
            orv::access::convertInChild(QCoreApplication::applicationFilePath(), jet, files[1])) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(QCoreApplication::translate("CommandLine", "cannot convert %1: %2").arg(jet, oneLine(*problem))));
        return 1;
    }
    return 0;
}

// The child that convertInChild starts: the reason, if any, on the last line of stderr, in UTF-8
// as the parent reads it, and in the reader's language (the child has the parent's locale).
int convertChild(const QStringList &files)
{
    if (const std::optional<QString> problem = orv::access::convertHere(files[0], files[1])) {
        std::fprintf(stderr, "orvane: %s\n", QString(*problem).replace(u"\r\n"_qs, u"\\n"_qs).toUtf8().constData());
        return 1;
    }
    return 0;
}

// The command line is read before any window system is touched, so --help, --version and
// --convert work without a display. A conversion ends the program here, with its exit code.
QString bookFromCommandLine(int argc, char *argv[], std::optional<int> &exitCode)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    // --help, the conversion's messages and the converting child's reasons in the reader's
    // language; under English or C nothing is loaded.
    const orv::Translations translations(QLocale::system());
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Orvane Study Tool: read, search and annotate the book Orvane.") +
                                     u"\n\n" + orv::PlacesAndKeys());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"book"_qs, QCoreApplication::translate("CommandLine", "The book database to open (default: orv.mdb, searched for)."),
                                 u"[book]"_qs);
    const QCommandLineOption convert(
        u"convert"_qs, QCoreApplication::translate("CommandLine", "Convert OLD.mdb, a book in the Access (Jet) format, into NEW.mdb, a book of "
                                                "this program's own form, and end; OLD.mdb stays as it is, "
                                                "NEW.mdb must not exist yet."));
    parser.addOption(convert);
    QCommandLineOption child(QString::fromLatin1(orv::access::kChildOption));
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(child);
    // The window system's and the widgets' own options (--help-all names some) are left for
    // QApplication, which reads them from the same command line; single-dash words such as
    // "-platform" are such options, not runs of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char16_t *name : {u"platform", u"platformpluginpath", u"platformtheme", u"plugin", u"qwindowgeometry",
                                 u"qwindowicon", u"qwindowtitle", u"session", u"display", u"geometry", u"title",
                                 u"icon", u"name", u"visual", u"style", u"stylesheet"}) {
        QCommandLineOption option(QString::fromUtf16(name), QString(), u"value"_qs);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char16_t *name : {u"reverse", u"widgetcount", u"sync", u"nograb", u"dograb", u"testability"}) {
        QCommandLineOption option(QString::fromUtf16(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.process(app);
    const QStringList books = parser.positionalArguments();
    if (parser.isSet(convert) || parser.isSet(child)) {
        if (books.size() != 2) {
            std::fprintf(stderr, "orvane: %s\n\n",
                         qPrintable(QCoreApplication::translate("CommandLine", "--convert takes two files, OLD.mdb and NEW.mdb")));
            parser.showHelp(2);
        }
        exitCode = parser.isSet(child) ? convertChild(books) : convertCommand(books);
        return {};
    }
    if (books.size() > 1) {
        std::fprintf(
            stderr, "%s\n\n",
            qPrintable(u"orvane: "_qs + QCoreApplication::translate("CommandLine", "one book at most, but %n were given: %1", nullptr,
                                                                              int(books.size()))
                                                      .arg(books.join(u' '))));
        parser.showHelp(2);
    }
    return books.value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    std::optional<int> exitCode;
    const QString book = bookFromCommandLine(argc, argv, exitCode);
    if (exitCode) {
        return *exitCode;
    }
    // Taken before QApplication removes the options it knows, -style among them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QApplication app(argc, argv);
    nameApplication();
    // The language of LANG, LC_ALL or LC_MESSAGES, for the program's windows and Qt's dialogs.
    const orv::Translations translations(QLocale::system());
    // No display name: the window system would append it to every window title.
    orv::SetDesktopIdentity();
    if (!orv::StyleChosenByReader(arguments)) {
        QApplication::setStyle(u"Fusion"_qs);
    }
    // A logout, a shutdown, kill or Ctrl+C ends the program as File, Exit does.
    orv::EndRequests endRequests;
    return orv::StartMain(book, {}, &endRequests);
}
