// The reader's real start, ended as soon as the first page has been drawn and painted.

#include "app/Program.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    const QString book = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return orv::StartMain(book, [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
}
