// LineStyleComboBox, LineWeightComboBox and their delegates: drawn samples and popup. Items,
// delegates and values are checked with every picker's in tst_pickers, the setters in
// tst_valuewidgets.

#include "pickertesting.h"
#include "testutil.h"

#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/linestyledelegate.h>
#include <controls/pickers/lineweightcombobox.h>
#include <controls/pickers/lineweightdelegate.h>

#include <QAbstractItemView>
#include <QListView>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

const QRgb Black = qRgb(0, 0, 0);

// The pixels a solid horizontal line of pen width `width` from (x1, y) to (x2, y) covers with
// the pen's square caps.
QRect lineBounds(int x1, int x2, int y, int width)
{
    return QRect(x1 - width / 2, y - width / 2, x2 - x1 + width, width);
}

// The closed combo as shown, at a fixed size.
QImage shown(QComboBox *combo)
{
    combo->resize(200, 26);
    return TestUtil::render(combo);
}

} // namespace

class TestLinePickers : public QObject
{
    Q_OBJECT

private slots:
    void noWeightDrawsNoLine();
    void closedLineStyle_data();
    void closedLineStyle();
    void closedLineWeight_data();
    void closedLineWeight();
    void closedLineStyleFollowsChanges_data();
    void closedLineStyleFollowsChanges();
    void delegateLines();
    void selectedRowShowsSample();
    void popupWidth_data();
    void popupWidth();
};

// Without a current item the weight reads 0 (checked with every picker's in tst_pickers), and
// there is nothing to draw: no hairline for the missing weight.
void TestLinePickers::noWeightDrawsNoLine()
{
    LineWeightComboBox weight;
    weight.clear();
    const QImage image = shown(&weight);
    const QRect field = TestUtil::editField(&weight);
    QVERIFY(TestUtil::colorBounds(image, Black, QRect(field.left() + 10, 8, field.width() - 10, 5))
                .isNull());
}

void TestLinePickers::closedLineStyle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << QStringLiteral("None");
    QTest::newRow("solid") << 1 << QStringLiteral("Solid");
    QTest::newRow("dash") << 2 << QStringLiteral("Dash");
    QTest::newRow("dot") << 3 << QStringLiteral("Dot");
    QTest::newRow("dash dot") << 4 << QStringLiteral("Dash Dot");
    QTest::newRow("dash dot dot") << 5 << QStringLiteral("Dash Dot Dot");
}

void TestLinePickers::closedLineStyleFollowsChanges_data()
{
    QTest::addColumn<QString>("change");

    for (const char *change : {"style", "item text", "font", "palette", "width", "direction"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The closed combo keeps its laid-out text and drawn line between paints; every change that
// alters them shows at the next paint.
void TestLinePickers::closedLineStyleFollowsChanges()
{
    QFETCH(QString, change);

    const auto make = [] {
        auto combo = std::make_unique<LineStyleComboBox>();
        combo->resize(200, 26);
        combo->setCurrentIndex(2);
        return combo;
    };
    const auto apply = [&change](LineStyleComboBox &combo) {
        if (change == QLatin1String("style")) {
            combo.setLineStyle(Qt::DashDotDotLine);
        } else if (change == QLatin1String("item text")) {
            combo.setCurrentIndex(0);
            combo.setItemText(0, QStringLiteral("Nothing at all"));
        } else if (change == QLatin1String("font")) {
            QFont font = combo.font();
            font.setPixelSize(20);
            combo.setFont(font);
        } else if (change == QLatin1String("palette")) {
            QPalette palette = combo.palette();
            palette.setColor(QPalette::ButtonText, Qt::red);
            palette.setColor(QPalette::WindowText, Qt::red);
            combo.setPalette(palette);
        } else if (change == QLatin1String("width")) {
            combo.resize(120, 26);
        } else {
            combo.setLayoutDirection(Qt::RightToLeft);
        }
    };
    const TestUtil::ChangeImages images = TestUtil::imagesAroundChange(make, apply);
    QVERIFY(images.after != images.before);
    QCOMPARE(images.after, images.fresh);
}

// The line starts 10 pixels after the shown text's width, at y 10 of the widget, and runs to
// the edit field's width, 2 pixels thick, in the item's pen style.
void TestLinePickers::closedLineStyle()
{
    QFETCH(int, index);
    QFETCH(QString, text);

    LineStyleComboBox combo;
    combo.setCurrentIndex(index);
    const QImage image = shown(&combo);
    const QRect field = TestUtil::editField(&combo);
    const int x1 = combo.fontMetrics().horizontalAdvance(text) + 10;
    const int x2 = field.width();
    // Right of the text's end, only the line can be black.
    const QRect lineArea(x1 - 1, 0, image.width() - x1 + 1, image.height());
    const QRect drawn = TestUtil::colorBounds(image, Black, lineArea);

    const auto style = static_cast<Qt::PenStyle>(index);
    if (style == Qt::NoPen) {
        QVERIFY2(drawn.isNull(), "no line for \"None\"");
        return;
    }
    QImage expected(image.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QPen pen(style);
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawLine(x1, 10, x2, 10);
    }
    const QRect expectedBounds = TestUtil::colorBounds(expected, Black);
    QCOMPARE(drawn.left(), lineBounds(x1, x2, 10, 2).left());
    QCOMPARE(drawn.top(), 9);
    QCOMPARE(drawn.bottom(), 10);
    QCOMPARE(drawn.right(), expectedBounds.right());
    // The dash pattern is the pen style's own.
    for (int x = lineArea.left(); x <= lineArea.right(); ++x)
        QVERIFY2((image.pixel(x, 10) == Black) == (expected.pixel(x, 10) == Black),
                 qPrintable(QStringLiteral("x = %1").arg(x)));
}

void TestLinePickers::closedLineWeight_data()
{
    QTest::addColumn<int>("weight");
    for (int weight = 1; weight <= 6; ++weight)
        QTest::addRow("%d pt", weight) << weight;
}

void TestLinePickers::closedLineWeight()
{
    QFETCH(int, weight);

    LineWeightComboBox combo;
    combo.setLineWeight(weight);
    const QImage image = shown(&combo);
    const QRect field = TestUtil::editField(&combo);
    const int x1 =
        combo.fontMetrics().horizontalAdvance(QString::number(weight) + QStringLiteral(" pt")) + 10;
    const QRect lineArea(x1 - weight, 0, image.width() - x1 + weight, image.height());
    QCOMPARE(TestUtil::colorBounds(image, Black, lineArea),
             lineBounds(x1, field.width(), 10, weight));
}

// Each row's line: style rows from x 5 to width - 5, weight rows from the text buffer width
// ("1 pt" plus 10) to width - 5, at y 10 of the row, as thick as the row's weight.
void TestLinePickers::delegateLines()
{
    QListView view;
    const QSize size(120, 20);

    LineStyleComboBox styleCombo;
    auto *styleDelegate = styleCombo.itemDelegate();
    for (int row = 1; row < styleCombo.count(); ++row) {
        const QImage image =
            TestUtil::paintItem(styleDelegate, TestUtil::itemOption(&view, size, false),
                                styleCombo.model()->index(row, 0));
        const QRect drawn = TestUtil::colorBounds(image, Black);
        QCOMPARE(drawn.left(), 4);
        QCOMPARE(drawn.top(), 9);
        QCOMPARE(drawn.bottom(), 10);
        QVERIFY2(drawn.right() <= 115, qPrintable(QString::number(row)));
    }
    QCOMPARE(TestUtil::colorBounds(TestUtil::paintItem(styleDelegate,
                                                       TestUtil::itemOption(&view, size, false),
                                                       styleCombo.model()->index(1, 0)),
                                   Black),
             lineBounds(5, 115, 10, 2));

    LineWeightComboBox weightCombo;
    const int buffer = weightCombo.fontMetrics().horizontalAdvance(QStringLiteral("1 pt")) + 10;
    for (int row = 0; row < weightCombo.count(); ++row) {
        const int weight = row + 1;
        const QImage image = TestUtil::paintItem(weightCombo.itemDelegate(),
                                                 TestUtil::itemOption(&view, size, false),
                                                 weightCombo.model()->index(row, 0));
        // Left of the buffer is the item's text; the line is all that lies right of it.
        const QRect lineArea(buffer - weight / 2, 0, size.width() - buffer + weight / 2,
                             size.height());
        QCOMPARE(TestUtil::colorBounds(image, Black, lineArea),
                 lineBounds(buffer, size.width() - 5, 10, weight));
        QVERIFY2(!TestUtil::colorBounds(image, Black, QRect(0, 0, buffer - 6, 20)).isNull(),
                 "the item text is drawn left of the line");
    }

    // A delegate on its own starts its lines at the buffer it was given.
    LineWeightDelegate delegate;
    delegate.setTextBufferWidth(50);
    const QImage image = TestUtil::paintItem(&delegate, TestUtil::itemOption(&view, size, false),
                                             weightCombo.model()->index(1, 0));
    QCOMPARE(TestUtil::colorBounds(image, Black, QRect(49, 0, 71, 20)), lineBounds(50, 115, 10, 2));
}

// The highlighted row of an open list is the one the user is about to pick: it shows the
// selection colour and still its sample.
void TestLinePickers::selectedRowShowsSample()
{
    {
        // In the open list.
        QWidget window;
        auto *combo = new LineStyleComboBox(&window);
        combo->setFixedWidth(160);
        combo->setCurrentIndex(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->view()->currentIndex().row(), 2);
        const QRect row = combo->view()->visualRect(combo->view()->currentIndex());
        const QImage list = TestUtil::render(combo->view()->viewport());
        const QImage image = list.copy(row);
        const QImage plainRow = list.copy(combo->view()->visualRect(combo->model()->index(1, 0)));
        // Selection colour on the highlighted row (the style may shade it), base on the others.
        QCOMPARE(plainRow.pixel(row.width() / 2, 3),
                 combo->view()->palette().color(QPalette::Base).rgb());
        QVERIFY(image.pixel(row.width() / 2, 3) != plainRow.pixel(row.width() / 2, 3));
        QVERIFY(qBlue(image.pixel(row.width() / 2, 3)) > qRed(image.pixel(row.width() / 2, 3)));
        // The sample takes the highlighted text colour (white here, shaded with the row), as
        // the text of the row would.
        QRect light;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) >= 200)
                    light |= QRect(x, y, 1, 1);
        QCOMPARE(light.top(), 9);
        QCOMPARE(light.left(), 4);
        QCOMPARE(light.height(), 2);
        combo->hidePopup();
    }

    QListView view;
    const QSize size(120, 20);
    const QRgb highlight = view.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb highlightedText =
        view.palette().color(QPalette::Active, QPalette::HighlightedText).rgb();

    LineStyleComboBox styleCombo;
    QImage image =
        TestUtil::paintItem(styleCombo.itemDelegate(), TestUtil::itemOption(&view, size, true),
                            styleCombo.model()->index(1, 0));
    QCOMPARE(image.pixel(60, 3), highlight);
    QCOMPARE(TestUtil::colorBounds(image, highlightedText), lineBounds(5, 115, 10, 2));

    LineWeightComboBox weightCombo;
    image = TestUtil::paintItem(weightCombo.itemDelegate(), TestUtil::itemOption(&view, size, true),
                                weightCombo.model()->index(3, 0));
    QCOMPARE(image.pixel(60, 2), highlight);
    const int buffer = weightCombo.fontMetrics().horizontalAdvance(QStringLiteral("1 pt")) + 10;
    QCOMPARE(
        TestUtil::colorBounds(image, highlightedText, QRect(buffer - 2, 0, 120 - buffer + 2, 20)),
        lineBounds(buffer, 115, 10, 4));
    // The text takes the highlighted text colour too, drawn over the highlight.
    QVERIFY(!TestUtil::colorBounds(image, highlightedText, QRect(0, 0, buffer - 6, 20)).isNull());
}

void TestLinePickers::popupWidth_data()
{
    QTest::addColumn<QString>("picker");
    QTest::newRow("line style") << QStringLiteral("style");
    QTest::newRow("line weight") << QStringLiteral("weight");
    QTest::newRow("brush") << QStringLiteral("brush");
}

// A narrow combo's list is at least 80 pixels wide, and still as wide as the combo once the
// combo is widened.
void TestLinePickers::popupWidth()
{
    QFETCH(QString, picker);

    QWidget window;
    QComboBox *combo = nullptr;
    if (picker == QLatin1String("style"))
        combo = new LineStyleComboBox(&window);
    else if (picker == QLatin1String("weight"))
        combo = new LineWeightComboBox(&window);
    else
        combo = new BrushStyleComboBox(&window);
    combo->setMinimumWidth(0);
    combo->setFixedWidth(60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY2(combo->view()->width() >= 80, qPrintable(QString::number(combo->view()->width())));
    combo->hidePopup();
    QTRY_VERIFY(!combo->view()->isVisible());

    combo->setFixedWidth(200);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY2(combo->view()->window()->width() >= 200,
             qPrintable(QString::number(combo->view()->window()->width())));
    combo->hidePopup();
}

QTEST_MAIN(TestLinePickers)
#include "tst_linepickers.moc"
