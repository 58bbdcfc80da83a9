// BrushStyleComboBox, ArrowStyleComboBox, their delegates and drawArrow: the drawn samples. Items,
// delegates and values are checked with every picker's in tst_pickers, the setters in
// tst_valuewidgets.

#include "pickertesting.h"
#include "testutil.h"

#include <controls/pickers/arrowdelegate.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/brushstyledelegate.h>

#include <QListView>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

namespace {

// Both have full alpha, as does an ARGB32 image filled with opaque white, so a pixel can be
// compared with them as one whole value. A blended grey equals neither.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// Draws one arrow of size 12 on white through the delegate itself, with no combo or list involved.
// This gives the tests a reference image for what the row delegate paints.
QImage arrowImage(QSize box, ArrowStyle style)
{
    // Declared before the delegate so that it is destroyed after it. The delegate then leaves its
    // parent's child list first; in the other order the parent would try to delete an object on
    // the stack.
    QWidget parent;
    ArrowDelegate delegate(&parent);
    // A painter needs an image with real pixels, so an empty box gets a 20x20 canvas. drawArrow
    // still receives the empty box itself.
    QImage image(box.isEmpty() ? QSize(20, 20) : box, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.drawArrow(&painter, QRect(QPoint(0, 0), box), 12.0, style);
    return image;
}

// Whether a black pixel lies within one pixel of `point`.
bool blackNear(const QImage &image, QPointF point)
{
    // Fractional head corners may land on a neighbouring pixel after rasterising. (34.608, 4)
    // rounds to (35, 4), so the search covers x 34 to 36 and y 3 to 5.
    const QPoint centre = point.toPoint();
    return !TestUtil::colorBounds(image, Black, QRect(centre - QPoint(1, 1), QSize(3, 3))).isNull();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name. The class has no fields: each test builds its own widgets, so none
// depends on another having run first.
class TestBrushArrowPickers : public QObject
{
    Q_OBJECT

private slots:
    void drawArrow_data();
    void drawArrow();
    void drawArrowNoArrowLeavesPainter();
    void drawArrowNarrowBoxes_data();
    void drawArrowNarrowBoxes();
    void arrowSamples();
    void closedArrowFollowsChanges_data();
    void closedArrowFollowsChanges();
    void brushSamples();
    void closedBrushFollowsChanges_data();
    void closedBrushFollowsChanges();
    void selectedRowShowsSample();
};

// Columns: the box, the style, the drawn pixels' bounds, points that must be black (shaft,
// tip, head corners) and points that must stay white.
void TestBrushArrowPickers::drawArrow_data()
{
    QTest::addColumn<QSize>("box");
    // The style travels as int and is cast back in the test, so the enum needs no metatype
    // registration.
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QVector<QPointF>>("black");
    QTest::addColumn<QVector<QPointF>>("white");

    // 50 x 20: shaft (5, 10) to (45, 10), head corners (34.6, 4) and (34.6, 16).
    const QPointF p1(45 - 10.392, 4);
    // With arrow size 12, 10.392 is 12 × cos 30° and 6 is 12 × sin 30°. The corners therefore lie
    // 10.392 behind the tip at x 45 and 6 above and below the shaft at y 10.
    const QPointF p2(45 - 10.392, 16);
    // 41 columns starting at 5 end at 45, the tip. The white point (34, 7) lies between the two
    // head corners and proves that the back of the head is open.
    QTest::newRow("line 50x20") << QSize(50, 20) << int(LineArrow) << QRect(5, 3, 41, 14)
                                << QVector<QPointF>{{5, 10}, {38, 10}, {45, 10}, p1, p2}
                                << QVector<QPointF>{{4, 10}, {46, 10}, {40, 8}, {34, 10.0 - 3}};
    // Here (34, 7) and (34, 13) must be black, since an edge closes the back of the head. (38, 10)
    // must be white because the shaft stops at that edge and does not cross the interior.
    QTest::newRow("hollow 50x20") << QSize(50, 20) << int(HollowArrow) << QRect(5, 4, 41, 12)
                                  << QVector<QPointF>{{5, 10}, {30, 10}, {45, 10}, p1,
                                                      p2,      {34, 7},  {34, 13}}
                                  << QVector<QPointF>{{4, 10}, {38, 10}, {40, 9}, {40, 11}};
    // (40, 8) and (37, 12) lie inside the head. At x 40, 5 before the tip, the head reaches only
    // about 2.9 from the shaft, so (40, 5) and (40, 15) are outside it.
    QTest::newRow("filled 50x20") << QSize(50, 20) << int(FilledArrow) << QRect(5, 4, 41, 12)
                                  << QVector<QPointF>{{5, 10}, {38, 10}, {45, 10}, p1,
                                                      p2,      {40, 8},  {37, 12}}
                                  << QVector<QPointF>{{4, 10}, {46, 10}, {40, 5}, {40, 15}};
    // The tip follows the box width, the shaft its half height.
    QTest::newRow("filled 100x31") << QSize(100, 31) << int(FilledArrow) << QRect(5, 9, 91, 12)
                                   << QVector<QPointF>{{5, 15}, {95, 15}, {84.6, 9}, {84.6, 21}}
                                   << QVector<QPointF>{{96, 15}, {60, 14}};
}

void TestBrushArrowPickers::drawArrow()
{
    QFETCH(QSize, box);
    QFETCH(int, style);
    QFETCH(QRect, bounds);
    QFETCH(QVector<QPointF>, black);
    QFETCH(QVector<QPointF>, white);

    const QImage image = arrowImage(box, static_cast<ArrowStyle>(style));
    QCOMPARE(TestUtil::colorBounds(image, Black), bounds);
    for (const QPointF &point : black) {
        // Points with whole coordinates must match on that very pixel; only fractional ones, such
        // as the head corners, get the one-pixel tolerance.
        const bool exact = point == point.toPoint();
        QVERIFY2(exact ? image.pixel(point.toPoint()) == Black : blackNear(image, point),
                 qPrintable(QStringLiteral("black at %1, %2").arg(point.x()).arg(point.y())));
    }
    for (const QPointF &point : white)
        QVERIFY2(image.pixel(point.toPoint()) == White,
                 qPrintable(QStringLiteral("white at %1, %2").arg(point.x()).arg(point.y())));
}

void TestBrushArrowPickers::drawArrowNoArrowLeavesPainter()
{
    QWidget parent;
    ArrowDelegate delegate(&parent);
    QImage image(50, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Two colours that differ from each other and from the drawn black, so a pen or brush left
    // behind by drawArrow shows up in the checks below.
    painter.setPen(Qt::red);
    painter.setBrush(Qt::green);
    delegate.drawArrow(&painter, QRect(0, 0, 50, 20), 12.0, NoArrow);
    QCOMPARE(painter.pen().color(), QColor(Qt::red));
    QCOMPARE(painter.brush().color(), QColor(Qt::green));
    delegate.drawArrow(&painter, QRect(0, 0, 50, 20), 12.0, FilledArrow);
    // Other styles restore what they change.
    QCOMPARE(painter.pen().color(), QColor(Qt::red));
    QCOMPARE(painter.brush().color(), QColor(Qt::green));
    painter.end();

    QImage untouched(50, 20, QImage::Format_ARGB32);
    untouched.fill(Qt::white);
    QImage none(50, 20, QImage::Format_ARGB32);
    none.fill(Qt::white);
    QPainter second(&none);
    delegate.drawArrow(&second, QRect(0, 0, 50, 20), 12.0, NoArrow);
    // 9 is none of the styles drawn in these tests; such a value must leave the image as blank as
    // NoArrow does.
    delegate.drawArrow(&second, QRect(0, 0, 50, 20), 12.0, static_cast<ArrowStyle>(9));
    second.end();
    QCOMPARE(none, untouched);
}

// Boxes too narrow for a head: 15 pixels puts the head's reference point on the tip, so only
// the shaft is drawn; narrower boxes must not fail either.
void TestBrushArrowPickers::drawArrowNarrowBoxes_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("bounds");

    for (int style : {int(LineArrow), int(HollowArrow), int(FilledArrow)}) {
        // The shaft runs from x 5 to 15 - 5 = 10, which is 6 pixels, at y 20 / 2 = 10. In the 15x1
        // row the same halving gives y 0.
        QTest::addRow("15x20 style %d", style) << QSize(15, 20) << style << QRect(5, 10, 6, 1);
        QTest::addRow("15x1 style %d", style) << QSize(15, 1) << style << QRect(5, 0, 6, 1);
        // A null rectangle here means that no exact bounds are asked for, not that nothing may be
        // drawn: at width 14 the end at x 9 is less than a head's length from the start at x 5.
        QTest::addRow("14x20 style %d", style) << QSize(14, 20) << style << QRect();
        QTest::addRow("0x0 style %d", style) << QSize(0, 0) << style << QRect();
    }
}

void TestBrushArrowPickers::drawArrowNarrowBoxes()
{
    QFETCH(QSize, box);
    QFETCH(int, style);
    QFETCH(QRect, bounds);

    const QImage image = arrowImage(box, static_cast<ArrowStyle>(style));
    // Rows with null bounds skip the exact comparison and go on to the check below.
    if (!bounds.isNull())
        QCOMPARE(TestUtil::colorBounds(image, Black), bounds);
    // Whatever is drawn stays finite: no pixels from a head thrown off by a zero length.
    const QRect drawn = TestUtil::colorBounds(image, Black);
    QVERIFY(drawn.isNull() || image.rect().contains(drawn));
}

// The list rows and the closed combo draw the arrow the same way, the closed combo into its
// edit field.
void TestBrushArrowPickers::arrowSamples()
{
    QListView view;
    ArrowStyleComboBox combo;
    // Row 3 must paint FilledArrow. Comparing the whole image also covers the white background and
    // rules out any item text beside the arrow.
    const QImage row =
        TestUtil::paintItem(combo.itemDelegate(), TestUtil::itemOption(&view, QSize(50, 20), false),
                            combo.model()->index(3, 0));
    QCOMPARE(row, arrowImage(QSize(50, 20), FilledArrow));

    // "No Arrow" shows its text and no arrow.
    const QImage noArrow = TestUtil::paintItem(combo.itemDelegate(),
                                               TestUtil::itemOption(&view, QSize(120, 20), false),
                                               combo.model()->index(0, 0));
    const QRect text = TestUtil::colorBounds(noArrow, Black);
    QVERIFY(!text.isNull());
    // An arrow in this 120 pixel wide row would run on to x 115, so the black pixels have to end
    // about where the text does. The extra 10 pixels leave room for the margin before the text.
    QVERIFY(text.right() < view.fontMetrics().horizontalAdvance(QStringLiteral("No Arrow")) + 10);

    combo.resize(120, 26);
    combo.setArrowStyle(FilledArrow);
    const QImage closed = TestUtil::render(&combo);
    const QRect field = TestUtil::editField(&combo);
    // Same halving as in the list rows, but offset by the field's top, because the edit field does
    // not start at the combo's origin.
    const int shaftY = field.top() + field.height() / 2;
    const QRect drawn = TestUtil::colorBounds(closed, Black);
    // These offsets repeat the 50x20 row inside the field: 5 from the left, the tip at width - 5,
    // and rows from 6 above the shaft to 5 below it, as 4 to 15 lie around 10.
    QCOMPARE(drawn.left(), field.left() + 5);
    QCOMPARE(drawn.right(), field.left() + field.width() - 5);
    QCOMPARE(closed.pixel(field.left() + 5, shaftY), Black);
    QCOMPARE(drawn.top(), shaftY - 6);
    QCOMPARE(drawn.bottom(), shaftY + 5);

    // A host that installs its own list delegate keeps the closed combo's sample.
    combo.setItemDelegate(new QStyledItemDelegate(&combo));
    QCOMPARE(TestUtil::render(&combo), closed);
}

void TestBrushArrowPickers::closedArrowFollowsChanges_data()
{
    QTest::addColumn<QString>("change");

    // Each name serves as both the row's tag and its value, and the test picks its action by
    // comparing that string. A name added here needs its own branch in apply, or it falls into the
    // last one and runs as a height change.
    for (const char *change :
         {"arrow", "no arrow", "item text", "font", "palette", "width", "height"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The closed combo keeps its drawn arrow and laid-out text between paints; every change that
// alters them shows at the next paint.
void TestBrushArrowPickers::closedArrowFollowsChanges()
{
    QFETCH(QString, change);

    // Builds a new combo on every call and hands ownership to the caller. Only "arrow" starts with
    // an arrow, to test going from one arrow to another; the rest start with NoArrow, so that the
    // text is on show when the text, font, palette or size changes.
    const auto make = [&change] {
        auto combo = std::make_unique<ArrowStyleComboBox>();
        combo->resize(120, 26);
        combo->setItemText(0, QStringLiteral("None here"));
        combo->setArrowStyle(change == QLatin1String("arrow") ? HollowArrow : NoArrow);
        return combo;
    };
    const auto apply = [&change](ArrowStyleComboBox &combo) {
        if (change == QLatin1String("arrow")) {
            combo.setArrowStyle(FilledArrow);
        } else if (change == QLatin1String("no arrow")) {
            combo.setArrowStyle(LineArrow);
        } else if (change == QLatin1String("item text")) {
            combo.setItemText(0, QStringLiteral("Other"));
        } else if (change == QLatin1String("font")) {
            QFont font = combo.font();
            font.setPixelSize(20);
            combo.setFont(font);
        } else if (change == QLatin1String("palette")) {
            QPalette palette = combo.palette();
            // Both text roles turn red, so the change is visible whichever of the two the label is
            // drawn with.
            palette.setColor(QPalette::ButtonText, Qt::red);
            palette.setColor(QPalette::WindowText, Qt::red);
            combo.setPalette(palette);
        } else if (change == QLatin1String("width")) {
            combo.resize(90, 26);
        } else {
            combo.resize(120, 40);
        }
    };
    const TestUtil::ChangeImages images = TestUtil::imagesAroundChange(make, apply);
    // Guards the next comparison: if the change altered nothing visible, a stale image would pass
    // there too.
    QVERIFY(images.after != images.before);
    QCOMPARE(images.after, images.fresh);
}

void TestBrushArrowPickers::brushSamples()
{
    QListView view;
    BrushStyleComboBox combo;
    // The 80x25 row less 2 pixels on each side: 80 - 4 = 76 and 25 - 4 = 21.
    const QRect inset(2, 2, 76, 21);
    // Starts at 1 because row 0 is "No Brush", which shows text. The row number is cast to
    // Qt::BrushStyle below, so the items must stay in the order of that enum's values.
    for (int row = 1; row < combo.count(); ++row) {
        const QImage image = TestUtil::paintItem(combo.itemDelegate(),
                                                 TestUtil::itemOption(&view, QSize(80, 25), false),
                                                 combo.model()->index(row, 0));
        const QRect drawn = TestUtil::colorBounds(image, Black);
        // Contained, not equal: a sparse pattern need not touch the edges of its area. The solid
        // row after the loop checks the exact extent.
        QVERIFY2(!drawn.isNull() && inset.contains(drawn), qPrintable(QString::number(row)));
        // The pattern is the brush's own.
        QImage expected(80, 25, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        // Patterns are anchored to the painter's origin, not to the filled rectangle. Filling at
        // the same offset in an image of the same size keeps them in phase, which the
        // pixel-for-pixel comparison needs.
        painter.fillRect(inset, QBrush(Qt::black, static_cast<Qt::BrushStyle>(row)));
        painter.end();
        QCOMPARE(image, expected);
    }
    const QImage solid =
        TestUtil::paintItem(combo.itemDelegate(), TestUtil::itemOption(&view, QSize(80, 25), false),
                            combo.model()->index(1, 0));
    QCOMPARE(TestUtil::colorBounds(solid, Black), inset);

    // The closed combo fills its whole edit field; "No Brush" shows only its text.
    combo.resize(120, 26);
    combo.setBrushStyle(Qt::SolidPattern);
    const QRect field = TestUtil::editField(&combo);
    QCOMPARE(TestUtil::colorBounds(TestUtil::render(&combo), Black), field);
    combo.setBrushStyle(Qt::NoBrush);
    const QRect text = TestUtil::colorBounds(TestUtil::render(&combo), Black);
    QVERIFY(!text.isNull());
    QVERIFY(text.width() <= combo.fontMetrics().horizontalAdvance(QStringLiteral("No Brush")));
}

// The highlighted row keeps its sample over the selection colour.
void TestBrushArrowPickers::closedBrushFollowsChanges_data()
{
    QTest::addColumn<QString>("change");

    for (const char *change : {"brush", "no brush", "item text", "width", "height"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The closed combo keeps its filled sample and laid-out text between paints; every change that
// alters them shows at the next paint.
void TestBrushArrowPickers::closedBrushFollowsChanges()
{
    QFETCH(QString, change);

    const auto make = [&change] {
        auto combo = std::make_unique<BrushStyleComboBox>();
        combo->resize(120, 26);
        // The item's text is visible only without a brush, so the text change has to start from
        // NoBrush. The other changes start from a pattern, which makes a new brush or size
        // visible.
        combo->setBrushStyle(change == QLatin1String("item text") ? Qt::NoBrush
                                                                  : Qt::Dense4Pattern);
        return combo;
    };
    const auto apply = [&change](BrushStyleComboBox &combo) {
        if (change == QLatin1String("brush"))
            combo.setBrushStyle(Qt::CrossPattern);
        else if (change == QLatin1String("no brush"))
            combo.setBrushStyle(Qt::NoBrush);
        else if (change == QLatin1String("item text"))
            combo.setItemText(0, QStringLiteral("Empty"));
        else if (change == QLatin1String("width"))
            combo.resize(90, 26);
        else
            combo.resize(120, 40);
    };
    // Calls for combos through make and changes them through apply, so the two lambdas must not
    // rely on state left by an earlier call.
    const TestUtil::ChangeImages images = TestUtil::imagesAroundChange(make, apply);
    QVERIFY(images.after != images.before);
    QCOMPARE(images.after, images.fresh);
}

void TestBrushArrowPickers::selectedRowShowsSample()
{
    QListView view;
    const QRgb highlight = view.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // Samples on the selected row take the highlighted text colour, as its text would.
    const QRgb ink = view.palette().color(QPalette::Active, QPalette::HighlightedText).rgb();

    BrushStyleComboBox brush;
    QImage image =
        TestUtil::paintItem(brush.itemDelegate(), TestUtil::itemOption(&view, QSize(80, 25), true),
                            brush.model()->index(1, 0));
    // The first and last pixels lie outside the sample, which covers x 2 to 77 and y 2 to 22, so
    // they must show the selection colour.
    QCOMPARE(image.pixel(0, 0), highlight);
    QCOMPARE(image.pixel(79, 24), highlight);
    QCOMPARE(TestUtil::colorBounds(image, ink), QRect(2, 2, 76, 21));

    ArrowStyleComboBox arrow;
    image =
        TestUtil::paintItem(arrow.itemDelegate(), TestUtil::itemOption(&view, QSize(50, 20), true),
                            arrow.model()->index(2, 0));
    // (20, 3) is just above the arrow, whose top row is y 4. The bounds below equal those of the
    // 50x20 hollow and filled rows, so selection changes the colours and not the geometry.
    QCOMPARE(image.pixel(20, 3), highlight);
    QCOMPARE(TestUtil::colorBounds(image, ink), QRect(5, 4, 41, 12));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestBrushArrowPickers)
#include "tst_brusharrowpickers.moc"
