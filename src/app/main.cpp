#include "app/Program.h"
#include "platform/EndRequests.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(u"orvane"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
}

// The command line is read before any window system is touched, so --help and --version work
// without a display.
QString bookFromCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Orvane Study Tool: read, search and annotate the book Orvane."_qs);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"book"_qs, u"The book database to open (default: orv.mdb, searched for)."_qs,
                                 u"[book]"_qs);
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
    if (books.size() > 1) {
        std::fprintf(
            stderr, "%s\n\n",
            qPrintable(u"orvane: one book at most, but %1 were given: %2"_qs.arg(books.size()).arg(books.join(u' '))));
        parser.showHelp(2);
    }
    return books.value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    const QString book = bookFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    nameApplication();
    // No display name: the window system would append it to every window title.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    // A logout, a shutdown, kill or Ctrl+C ends the program as File, Exit does.
    orv::EndRequests endRequests;
    return orv::StartMain(book, {}, &endRequests);
}
