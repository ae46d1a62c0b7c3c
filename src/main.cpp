#include "core/Startup.h"
#include "platform/EndRequests.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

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
    parser.process(app);
    const QStringList books = parser.positionalArguments();
    if (books.size() > 1) {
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
    QApplication::setApplicationDisplayName(u"Orvane"_qs);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    // A logout, a shutdown, kill or Ctrl+C ends the program as File, Exit does.
    orv::EndRequests endRequests;
    QObject::connect(&endRequests, &orv::EndRequests::requested, &app, [] { orv::closeTopLevelWindow(u"frmMain"_qs); });
    return orv::StartMain(book);
}
