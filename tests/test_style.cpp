// The program's style draws as Fusion does, pixel for pixel, without Qt's image plugins and
// without waking Qt's thread pool.

#include "widgets/PngFile.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using namespace orv;

namespace {

bool imagePluginLoaded()
{
    QFile maps(u"/proc/self/maps"_qs);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats/libq");
}

// The widget drawn alone into an image, at the given device pixel ratio, over the given colour.
QImage drawn(QWidget &widget, qreal ratio = 1.0, QColor under = Qt::white)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(under);
    widget.render(&image);
    return image;
}

} // namespace

class TestStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: a plugin once loaded, or a thread of the pool once started, stays.
    void startsWithoutPluginsOrThreads();
    void drawsAsFusion_data();
    void drawsAsFusion();
    void drawsAsFusionMovedByHalfAPixel();
    void readsPngAsQtDoes_data();
    void readsPngAsQtDoes();
    void menuBarArrowIsFusions();
};

void TestStyle::startsWithoutPluginsOrThreads()
{
    QVERIFY(!imagePluginLoaded());
    const auto threads = [] { return QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const qsizetype before = threads();
    // As the program makes its window: the style first, then the controls.
    QApplication::setStyle(new ProgramStyle);
    {
        QWidget window;
        window.resize(800, 700);
        auto *bar = new QMenuBar(&window);
        bar->addMenu(u"&File"_qs);
        auto *page = new QGroupBox(&window);
        page->setGeometry(0, 25, 784, 661);
        // Long enough for its scroll bar.
        (new QPlainTextEdit(u"The page\n"_qs.repeated(200), page))->setGeometry(6, 6, 772, 560);
        auto *box = new QGroupBox(u"Text to look for"_qs, &window);
        box->setGeometry(10, 600, 300, 80);
        // The navigator's scroll bar, lying down.
        auto *across = new QScrollBar(Qt::Horizontal, &window);
        across->setGeometry(330, 650, 186, 17);
        drawn(window);
    }
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    QVERIFY(!imagePluginLoaded());
    QCOMPARE(threads(), before);
    // Had Qt looked the frame up under another key, it would have read the file itself.
    QImageReader(u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_qs).read();
    QVERIFY(imagePluginLoaded());
}

void TestStyle::drawsAsFusion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    // Frames tall enough to be drawn in bands, the last one cut short, and a small one drawn at once.
    QTest::newRow("page frame, no title") << u"frame"_qs << QSize(784, 661) << 1.0;
    QTest::newRow("page frame over a text box") << u"frame with text"_qs << QSize(784, 661) << 1.0;
    QTest::newRow("titled frame") << u"titled"_qs << QSize(300, 241) << 1.0;
    QTest::newRow("checkable frame") << u"checkable"_qs << QSize(300, 200) << 1.0;
    QTest::newRow("small titled frame") << u"titled"_qs << QSize(234, 30) << 1.0;
    QTest::newRow("frame at twice the pixels") << u"titled"_qs << QSize(300, 241) << 2.0;
    // Scroll bars long enough to be drawn in bands, at the top, midway, at the end, disabled and with
    // a long handle, upright and lying down (the handle midway crosses a band's edge, where a band
    // cut short would draw its outline's first corner twice); a short one and one at twice the
    // pixels drawn at once.
    QTest::newRow("page scroll bar at the top") << u"bar 0"_qs << QSize(16, 661) << 1.0;
    QTest::newRow("page scroll bar midway") << u"bar 400"_qs << QSize(16, 661) << 1.0;
    QTest::newRow("page scroll bar at the end") << u"bar 1000"_qs << QSize(16, 661) << 1.0;
    QTest::newRow("disabled scroll bar") << u"bar disabled"_qs << QSize(14, 300) << 1.0;
    QTest::newRow("scroll bar with a long handle") << u"bar long"_qs << QSize(16, 400) << 1.0;
    QTest::newRow("short scroll bar") << u"bar 500"_qs << QSize(16, 60) << 1.0;
    QTest::newRow("scroll bar at twice the pixels") << u"bar 200"_qs << QSize(16, 661) << 2.0;
    QTest::newRow("navigator's scroll bar at the start") << u"across 0"_qs << QSize(186, 17) << 1.0;
    QTest::newRow("navigator's scroll bar midway") << u"across 500"_qs << QSize(186, 17) << 1.0;
    QTest::newRow("navigator's scroll bar at the end") << u"across 1000"_qs << QSize(186, 17) << 1.0;
    QTest::newRow("long horizontal scroll bar") << u"across 300"_qs << QSize(661, 17) << 1.0;
    QTest::newRow("disabled horizontal scroll bar") << u"across disabled"_qs << QSize(186, 17) << 1.0;
    QTest::newRow("short horizontal scroll bar") << u"across 500"_qs << QSize(60, 17) << 1.0;
}

void TestStyle::drawsAsFusion()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const auto make = [&](QStyle *style) -> std::unique_ptr<QWidget> {
        if (kind.startsWith(u"bar") || kind.startsWith(u"across")) {
            auto bar = std::make_unique<QScrollBar>(kind.startsWith(u"bar") ? Qt::Vertical : Qt::Horizontal);
            const QString how = kind.section(u' ', 1);
            bar->setRange(0, 1000);
            bar->setPageStep(how == u"long" ? 2000 : 20);
            bar->setValue(how.toInt());
            bar->setEnabled(how != u"disabled");
            bar->setStyle(style);
            bar->resize(size);
            return bar;
        }
        auto box =
            std::make_unique<QGroupBox>(kind == u"frame" || kind == u"frame with text" ? QString() : u"Moving"_qs);
        box->setCheckable(kind == u"checkable");
        if (kind == u"frame with text") {
            auto *text = new QPlainTextEdit(u"The page"_qs, box.get());
            text->setGeometry(6, 6, size.width() - 12, size.height() - 100);
            text->setStyle(style);
        }
        box->setStyle(style);
        box->resize(size);
        return box;
    };
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_qs));
    ProgramStyle program;
    const auto theirs = make(fusion.get());
    const auto ours = make(&program);
    const QImage expected = drawn(*theirs, ratio);
    QCOMPARE(drawn(*ours, ratio), expected);
    // Over another colour too: what lies beneath shows as it would.
    QCOMPARE(drawn(*ours, ratio, Qt::darkCyan), drawn(*theirs, ratio, Qt::darkCyan));
    // And not all one colour: something was drawn.
    QVERIFY(expected.pixel(0, 0) != expected.pixel(expected.width() / 2, expected.height() / 2) ||
            expected.pixel(0, 0) != expected.pixel(expected.width() - 1, expected.height() - 1));
}

// A painter that moves what it draws by part of a pixel: the frame and the scroll bar are then
// drawn as Fusion draws them, not set in place from images.
void TestStyle::drawsAsFusionMovedByHalfAPixel()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_qs));
    ProgramStyle program;
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 1000);
    bar.setValue(300);
    bar.resize(16, 661);
    QGroupBox box;
    box.resize(784, 661);
    const auto drawn = [&](const QStyle &style) {
        QImage image(820, 700, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10.5, 20.5);
        QStyleOptionSlider slider;
        slider.initFrom(&bar);
        slider.orientation = Qt::Vertical;
        slider.maximum = 1000;
        slider.sliderPosition = slider.sliderValue = 300;
        slider.pageStep = 10;
        slider.subControls = QStyle::SC_All;
        style.drawComplexControl(QStyle::CC_ScrollBar, &slider, &painter, &bar);
        QStyleOption frame;
        frame.initFrom(&box);
        frame.rect.translate(20, 0);
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, &box);
        return image;
    };
    QCOMPARE(drawn(program), drawn(*fusion));
}

void TestStyle::readsPngAsQtDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("frame") << u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_qs;
    QTest::newRow("arrow") << u":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png"_qs;
    QTest::newRow("program icon") << QStringLiteral(ORV_APP_ICON);
}

void TestStyle::readsPngAsQtDoes()
{
    QFETCH(QString, path);
    QVERIFY(QFile::exists(path));
    const QImage ours = ReadPng(path);
    const QImage qts(path);
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32), qts.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(QPixmap::fromImage(ours).toImage(), QPixmap::fromImage(qts).toImage());

    QFile text(QFINDTESTDATA("test_style.cpp"));
    QVERIFY(text.exists());
    QVERIFY(ReadPng(text.fileName()).isNull());
    QVERIFY(ReadPng(u"/nonexistent/picture.png"_qs).isNull());
}

void TestStyle::menuBarArrowIsFusions()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_qs));
    ProgramStyle program;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = program.standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        QCOMPARE(ours.pixmap(16).toImage(), theirs.pixmap(16).toImage());
        QCOMPARE(ours.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
                 theirs.pixmap(QSize(32, 32), QIcon::Disabled).toImage());
    }
}

QTEST_MAIN(TestStyle)
#include "test_style.moc"
