// The yardsticks for the reader's start: an empty Qt main window, shown and painted once; with
// --text, the same window showing one line of text (which brings up the font system, as any
// window with words in it must).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    QMainWindow window;
    if (argc > 1 && qstrcmp(argv[1], "--text") == 0) {
        window.setCentralWidget(new QLabel(u"Orvane"_qs));
    }
    window.resize(1000, 700);
    window.show();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
