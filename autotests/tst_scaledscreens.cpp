// Screens scaled above 100 % (the program runs at the ratio QT_SCALE_FACTOR gives it; CTest
// runs it at 200 % and at 150 %): the bundle's pictures come from their finer twins at their
// own size in device-independent pixels, and what the controls paint lands on device pixels. A
// line one pixel wide at 100 % is two device pixels wide at 200 % with no grey beside it, and
// blurs by one device pixel at most at 150 %.

#include "testutil.h"

#include "qtversion.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/formattingtoolbutton.h>
#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>

#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace KIV::Common::Widgets::Controls;
using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;

using WidgetFactory = std::function<QWidget *(QWidget *parent)>;
Q_DECLARE_METATYPE(WidgetFactory)

namespace {

// A table with a solid black border one pixel wide, for the HTML controls; the line of text
// keeps the border clear of the view's frame.
const QString TableHtml = QStringLiteral(
    "<p>Lines</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-style: "
    "solid; "
    "border-color: #000000; border-collapse: collapse;\"><tr><td>Cell</td><td>Two</td></tr>"
    "</table>");

QImage argb(const QImage &image)
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

// The widget as drawn, in device pixels.
QImage grabbed(QWidget *widget)
{
    return argb(widget->grab().toImage());
}

// Where the nearly opaque pixels of `picture` appear unchanged in `image` (each but for what
// the little it lets through of the background may change); (-1, -1) when nowhere.
QPoint placeOfPicture(const QImage &image, const QImage &picture)
{
    QVector<QPoint> solid;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 192)
                solid << QPoint(x, y);
    if (solid.size() < 10)
        return QPoint(-1, -1);
    auto matches = [&](QRgb shown, QRgb drawn) {
        const int slack = 255 - qAlpha(drawn) + 2;
        return qAbs(qRed(shown) - qRed(drawn)) <= slack &&
               qAbs(qGreen(shown) - qGreen(drawn)) <= slack &&
               qAbs(qBlue(shown) - qBlue(drawn)) <= slack;
    };
    for (int dy = 0; dy + picture.height() <= image.height(); ++dy) {
        for (int dx = 0; dx + picture.width() <= image.width(); ++dx) {
            bool all = true;
            for (const QPoint &p : std::as_const(solid)) {
                if (!matches(image.pixel(p.x() + dx, p.y() + dy), picture.pixel(p.x(), p.y()))) {
                    all = false;
                    break;
                }
            }
            if (all)
                return QPoint(dx, dy);
        }
    }
    return QPoint(-1, -1);
}

bool isInk(QRgb rgb)
{
    return qGray(rgb) < 64;
}

// Pixels of `image` darker than text ink's middle, and the grey ones between ink and paper.
struct InkCount
{
    int dark = 0;
    int grey = 0;
};

InkCount inkCount(const QImage &image)
{
    InkCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            count.dark += gray < 96 ? 1 : 0;
            count.grey += gray >= 96 && gray < 200 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestScaledScreens : public QObject
{
    Q_OBJECT

public:
    // As a host does before its application exists (needed on Qt 5 only).
    static void initMain() { KIV::Common::Widgets::QtVersion::useHighDpiScaling(); }

private slots:
    void initTestCase();
    void bundlePicturesByPath_data();
    void bundlePicturesByPath();
    void formattingButtons_data();
    void formattingButtons();
    void htmlLines_data();
    void htmlLines();
    void turnedSideButtonText();
    void colorSwatches_data();
    void colorSwatches();
    void closedPickerLines_data();
    void closedPickerLines();

private:
    qreal ratio = 1;
};

void TestScaledScreens::initTestCase()
{
    ratio = qApp->devicePixelRatio();
    QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TestUtil::movePointerAway();
}

void TestScaledScreens::bundlePicturesByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const char *name : {"bold", "italic", "underline", "strikethrough", "overbar",
                             "superscript", "subscript", "clear", "align-left", "align-center",
                             "align-right", "text-color", "fill-color", "line-color"})
        QTest::newRow(name) << QStringLiteral(":/formatting/") + QLatin1String(name)
                            << QSize(28, 20);
    const struct
    {
        const char *path;
        QSize size;
    } general[] = {
        {":/general/plus", QSize(27, 20)},          {":/general/minus", QSize(22, 22)},
        {":/general/delete", QSize(16, 16)},        {":/general/arrow-up", QSize(32, 32)},
        {":/general/arrow-down", QSize(32, 32)},    {":/general/arrow-left", QSize(32, 32)},
        {":/general/arrow-right", QSize(32, 32)},   {":/toolbarmanager/create", QSize(27, 20)},
        {":/toolbarmanager/delete", QSize(22, 22)}, {":/toolbarmanager/up", QSize(32, 32)},
        {":/toolbarmanager/down", QSize(32, 32)},   {":/toolbarmanager/add", QSize(32, 32)},
        {":/toolbarmanager/remove", QSize(32, 32)},
    };
    for (const auto &g : general)
        QTest::newRow(g.path) << QString::fromLatin1(g.path) << g.size;
}

// A host's QIcon(":/...") finds the twin by its name: at 200 % its pixmap is the twin itself.
void TestScaledScreens::bundlePicturesByPath()
{
    if (!qFuzzyCompare(ratio, 2.0))
        QSKIP("Qt picks \"@2x\" files by their name at 200 %");
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QPixmap pixmap = QIcon(path).pixmap(size);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(argb(pixmap.toImage()), argb(QImage(path + QStringLiteral("@2x"))));
}

void TestScaledScreens::formattingButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    using B = FormattingToolButton;
    const struct
    {
        B::Icon kind;
        const char *name;
    } kinds[] = {
        {B::AlignLeft, "align-left"},
        {B::AlignRight, "align-right"},
        {B::AlignCenter, "align-center"},
        {B::Bold, "bold"},
        {B::Clear, "clear"},
        {B::Italic, "italic"},
        {B::Overbar, "overbar"},
        {B::Strikethrough, "strikethrough"},
        {B::Subscript, "subscript"},
        {B::Superscript, "superscript"},
        {B::TextColor, "text-color"},
        {B::Underline, "underline"},
    };
    for (const auto &k : kinds)
        QTest::newRow(k.name) << int(k.kind)
                              << QStringLiteral(":/formatting/") + QLatin1String(k.name);
}

// The button shows its picture at 28 x 20 device-independent pixels, drawn from the twin in
// device pixels and placed on them unchanged (a blown-up 1x picture would match nowhere).
void TestScaledScreens::formattingButtons()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QWidget window;
    auto *button = new FormattingToolButton(FormattingToolButton::Icon(kind), &window);
    button->resize(button->sizeHint());
    window.resize(button->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPixmap pixmap = button->icon().pixmap(QSize(28, 20));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.size(), (QSizeF(28, 20) * ratio).toSize());
    const QImage picture = argb(pixmap.toImage());
    if (qFuzzyCompare(ratio, 2.0))
        QCOMPARE(picture, argb(QImage(path + QStringLiteral("@2x"))));

    const QImage image = grabbed(button);
    QCOMPARE(image.size(), (QSizeF(button->size()) * ratio).toSize());
    const QPoint place = placeOfPicture(image, picture);
    QVERIFY2(place.x() >= 0, "the picture is not shown pixel for pixel");
    // Centred in the button, as at 100 %.
    const QPoint centred =
        (QPointF(image.width() - picture.width(), image.height() - picture.height()) / 2).toPoint();
    QVERIFY2((place - centred).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2")
                            .arg(QString::number(place.x()), QString::number(place.y()))));
}

void TestScaledScreens::htmlLines_data()
{
    QTest::addColumn<WidgetFactory>("factory");
    auto listWith = [](QAbstractItemDelegate *(*makeDelegate)(QObject *)) {
        return WidgetFactory([makeDelegate](QWidget *parent) -> QWidget * {
            auto *view = new QListView(parent);
            auto *model = new QStandardItemModel(view);
            model->appendRow(new QStandardItem(TableHtml));
            view->setModel(model);
            view->setItemDelegate(makeDelegate(view));
            view->setFocusPolicy(Qt::NoFocus);
            QPalette palette = view->palette();
            palette.setColor(QPalette::Base, Qt::white);
            view->setPalette(palette);
            view->resize(220, 100);
            return view;
        });
    };
    QTest::newRow("HtmlDelegate") << listWith(
        [](QObject *parent) -> QAbstractItemDelegate * { return new HtmlDelegate(parent); });
    QTest::newRow("RichTextComboBoxDelegate")
        << listWith([](QObject *parent) -> QAbstractItemDelegate * {
               return new RichTextComboBoxDelegate(parent);
           });
    QTest::newRow("RichTextComboBox") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *combo = new RichTextComboBox(parent);
        combo->addItem(TableHtml);
        combo->resize(220, 90);
        return combo;
    });
}

// The table's top border, one pixel wide at 100 %, seen down each column across its middle.
void TestScaledScreens::htmlLines()
{
    QFETCH(WidgetFactory, factory);
    QWidget window;
    QWidget *widget = factory(&window);
    window.resize(widget->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grabbed(widget);

    // The first row with a long run of ink is the border.
    int top = -1, left = 0, right = 0;
    for (int y = 0; y < image.height() && top < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int end = x;
            while (end < image.width() && isInk(image.pixel(end, y)))
                ++end;
            if (end - x >= 40) {
                top = y;
                left = x;
                right = end;
                break;
            }
            x = end;
        }
    }
    QVERIFY2(top >= 4 && top + 8 < image.height(), "no border found");

    // Down each column of the border, away from the corners and the line between the cells.
    const int wholeWidth = int(std::floor(ratio));
    auto inkBelow = [&](int x) {
        int ink = 0;
        while (top + ink < image.height() && isInk(image.pixel(x, top + ink)))
            ++ink;
        return ink;
    };
    QVector<bool> nearUpright(image.width(), false);
    for (int x = left; x < right; ++x)
        if (inkBelow(x) > 2 * ratio + 1)
            for (int near = qMax(0, x - 3); near <= qMin(image.width() - 1, x + 3); ++near)
                nearUpright[near] = true;
    int columns = 0;
    for (int x = left + 4; x < right - 4; ++x) {
        if (nearUpright[x])
            continue;
        ++columns;
        const int ink = inkBelow(x);
        // Beside the line: the paper, or one device pixel of blur and then the paper.
        auto fringe = [&](int from, int step) {
            const QRgb paper = image.pixel(x, from + 3 * step);
            int grey = 0;
            for (int y = from; grey < 3 && qAbs(qGray(image.pixel(x, y)) - qGray(paper)) > 8;
                 y += step)
                ++grey;
            return grey;
        };
        const int above = fringe(top - 1, -1);
        const int below = fringe(top + ink, 1);
        const QString profile = QStringLiteral("column %1: %2 above, %3 ink, %4 below")
                                    .arg(QString::number(x), QString::number(above),
                                         QString::number(ink), QString::number(below));
        if (qFuzzyCompare(ratio, std::floor(ratio))) {
            QVERIFY2(ink == wholeWidth && above == 0 && below == 0, qPrintable(profile));
        } else {
            QVERIFY2(ink >= 1 && ink <= wholeWidth, qPrintable(profile));
            QVERIFY2(above <= 1 && below <= 1, qPrintable(profile));
        }
    }
    QVERIFY2(columns >= 20, qPrintable(QString::number(columns)));
}

// The side buttons' turned titles are drawn at the screen's resolution: as much dark ink and
// no more grey than the same title drawn level (a title drawn at 100 % and blown up would
// turn much of its ink grey).
void TestScaledScreens::turnedSideButtonText()
{
    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QLabel(QStringLiteral("Centre")));
    for (Qt::DockWidgetArea area :
         {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea}) {
        auto *panel = new QLabel(QStringLiteral("Panel"));
        panel->setWindowTitle(QStringLiteral("Outline"));
        QVERIFY(window.addPinnableWidget(panel, area));
    }
    window.resize(480, 360);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QToolButton *level = nullptr;
    QList<QToolButton *> turned;
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->text() != QLatin1String("Outline") || !button->isVisible())
            continue;
        if (button->width() > button->height())
            level = button;
        else
            turned << button;
    }
    QVERIFY(level);
    QCOMPARE(turned.size(), 2);

    const InkCount reference = inkCount(grabbed(level));
    QVERIFY2(reference.dark >= 50, qPrintable(QString::number(reference.dark)));
    for (QToolButton *button : std::as_const(turned)) {
        const QImage image = grabbed(button);
        QCOMPARE(image.size(), grabbed(level).size().transposed());
        const InkCount count = inkCount(image);
        const QString measured =
            QStringLiteral("turned %1 dark, %2 grey; level %3 dark, %4 grey")
                .arg(QString::number(count.dark), QString::number(count.grey),
                     QString::number(reference.dark), QString::number(reference.grey));
        QVERIFY2(qAbs(count.dark - reference.dark) * 100 <= reference.dark * 10,
                 qPrintable(measured));
        QVERIFY2(count.grey * 100 <= reference.grey * 120 + 1000, qPrintable(measured));
    }
}

void TestScaledScreens::colorSwatches_data()
{
    QTest::addColumn<WidgetFactory>("factory");
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<bool>("framed");
    QTest::newRow("ColorButton") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *button = new ColorButton(parent);
        button->setColor(Qt::red);
        return button;
    }) << QSize(14, 14) << true;
    QTest::newRow("ColorPushButton") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *button = new ColorPushButton(parent);
        button->setColor(Qt::red);
        button->resize(button->sizeHint());
        return button;
    }) << QSize(18, 18) << true;
    QTest::newRow("ColorComboBox") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *combo = new ColorComboBox(parent);
        combo->setColor(Qt::red);
        combo->resize(combo->sizeHint());
        return combo;
    }) << QSize(12, 12) << true;
    QTest::newRow("ColorToolButton") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *button = new ColorToolButton(ColorToolButton::FillColor, parent);
        button->setColor(Qt::red);
        button->resize(button->sizeHint());
        return button;
    }) << QSize(5, 18) << false;
}

// The swatch (or the tool button's colour bar) is filled on device pixels: exactly its size at
// the screen's scale, with no blend of its colour around it, inside a frame as wide as one pixel
// of the scale (at 150 % one or two device pixels, nothing blended between).
void TestScaledScreens::colorSwatches()
{
    QFETCH(WidgetFactory, factory);
    QFETCH(QSize, inside);
    QFETCH(bool, framed);
    QWidget window;
    QWidget *widget = factory(&window);
    window.resize(widget->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grabbed(widget);

    const QRgb red = qRgb(255, 0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == red)
                box |= QRect(x, y, 1, 1);
    QVERIFY2(!box.isEmpty(), "no swatch shown");
    const QString found = QStringLiteral("colour at %1,%2 %3x%4")
                              .arg(QString::number(box.x()), QString::number(box.y()),
                                   QString::number(box.width()), QString::number(box.height()));
    const QSizeF expected = QSizeF(inside) * ratio;
    QVERIFY2(qAbs(box.width() - expected.width()) <= 1 &&
                 qAbs(box.height() - expected.height()) <= 1,
             qPrintable(found));
    if (qFuzzyCompare(ratio, std::floor(ratio)))
        QCOMPARE(box.size(), expected.toSize());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY2(image.pixel(x, y) == red, qPrintable(found));
    // No reddish blend around it.
    auto reddish = [&](int x, int y) {
        const QRgb rgb = image.pixel(x, y);
        return qRed(rgb) > qGreen(rgb) + 40 && qRed(rgb) > qBlue(rgb) + 40;
    };
    for (int x = box.left(); x <= box.right(); ++x)
        QVERIFY2(!reddish(x, box.top() - 1) && !reddish(x, box.bottom() + 1), qPrintable(found));
    for (int y = box.top(); y <= box.bottom(); ++y)
        QVERIFY2(!reddish(box.left() - 1, y) && !reddish(box.right() + 1, y), qPrintable(found));
    if (!framed)
        return;

    // Up from the middle of the swatch and left from its middle: the frame, then what is behind.
    const QRgb frame = widget->palette().color(QPalette::Mid).rgb();
    auto frameWidth = [&](QPoint from, QPoint step) {
        int width = 0;
        for (QPoint p = from; image.rect().contains(p) && image.pixel(p) == frame; p += step)
            ++width;
        return width;
    };
    const int wholeWidth = int(std::floor(ratio));
    for (int width : {frameWidth(QPoint(box.center().x(), box.top() - 1), QPoint(0, -1)),
                      frameWidth(QPoint(box.left() - 1, box.center().y()), QPoint(-1, 0)),
                      frameWidth(QPoint(box.center().x(), box.bottom() + 1), QPoint(0, 1)),
                      frameWidth(QPoint(box.right() + 1, box.center().y()), QPoint(1, 0))}) {
        const QString profile = found + QStringLiteral(", frame %1").arg(width);
        if (qFuzzyCompare(ratio, std::floor(ratio)))
            QVERIFY2(width == wholeWidth, qPrintable(profile));
        else
            QVERIFY2(width >= 1 && width <= wholeWidth + 1, qPrintable(profile));
    }
}

void TestScaledScreens::closedPickerLines_data()
{
    QTest::addColumn<WidgetFactory>("factory");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("LineWeightComboBox 1 pt") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *combo = new LineWeightComboBox(parent);
        combo->setCurrentIndex(0);
        return combo;
    }) << 1;
    QTest::newRow("LineStyleComboBox solid") << WidgetFactory([](QWidget *parent) -> QWidget * {
        auto *combo = new LineStyleComboBox(parent);
        combo->setCurrentIndex(1);
        return combo;
    }) << 2;
}

// A closed picker's line, `lineWidth` pixels wide at 100 %, is that many pixels of the scale
// wide, with no grey beside it (at 150 % one device pixel of blur at most); drawn again from the
// kept pixels, it is the same.
void TestScaledScreens::closedPickerLines()
{
    QFETCH(WidgetFactory, factory);
    QFETCH(int, lineWidth);
    QWidget window;
    QWidget *widget = factory(&window);
    widget->resize(200, 26);
    window.resize(widget->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grabbed(widget);
    QCOMPARE(grabbed(widget), image);

    // Down a column near the line's right end, past the text and clear of the arrow.
    const int x = int(150 * ratio);
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        if (isInk(image.pixel(x, y)))
            top = y;
    QVERIFY2(top > 2, "no line found");
    int ink = 0;
    while (top + ink < image.height() && isInk(image.pixel(x, top + ink)))
        ++ink;
    auto fringe = [&](int from, int step) {
        const QRgb paper = image.pixel(x, from + 3 * step);
        int grey = 0;
        for (int y = from; grey < 3 && qAbs(qGray(image.pixel(x, y)) - qGray(paper)) > 8; y += step)
            ++grey;
        return grey;
    };
    const int above = fringe(top - 1, -1);
    const int below = fringe(top + ink, 1);
    const QString profile =
        QStringLiteral("%1 above, %2 ink, %3 below")
            .arg(QString::number(above), QString::number(ink), QString::number(below));
    const qreal expected = lineWidth * ratio;
    if (qFuzzyCompare(ratio, std::floor(ratio))) {
        QVERIFY2(ink == int(expected) && above == 0 && below == 0, qPrintable(profile));
    } else {
        QVERIFY2(ink >= int(std::floor(expected)) - 1 && ink <= int(std::ceil(expected)),
                 qPrintable(profile));
        QVERIFY2(above <= 1 && below <= 1, qPrintable(profile));
    }
}

QTEST_MAIN(TestScaledScreens)
#include "tst_scaledscreens.moc"
