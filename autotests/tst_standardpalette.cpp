// The standard palette as each of its four consumers shows it: same names, colours and order
// everywhere, swatches of the consumer's size, names translated in the consumer's own context.

#include "colortesting.h"
#include "testutil.h"
#include "translationtesting.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>

#include <QAbstractItemView>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Entry i here belongs to entry i of PaletteColors, so both lists must change together. Tests also
// rely on fixed places: Black first, White at 1, Red at 2 and Light Gray last.
const QStringList PaletteNames = {
    QStringLiteral("Black"),     QStringLiteral("White"),       QStringLiteral("Red"),
    QStringLiteral("Dark Red"),  QStringLiteral("Green"),       QStringLiteral("Dark Green"),
    QStringLiteral("Blue"),      QStringLiteral("Dark Blue"),   QStringLiteral("Cyan"),
    QStringLiteral("Dark Cyan"), QStringLiteral("Magenta"),     QStringLiteral("Dark Magenta"),
    QStringLiteral("Yellow"),    QStringLiteral("Dark Yellow"), QStringLiteral("Gray"),
    QStringLiteral("Dark Gray"), QStringLiteral("Light Gray")};

const QList<Qt::GlobalColor> PaletteColors = {
    Qt::black,  Qt::white,      Qt::red,  Qt::darkRed,  Qt::green,    Qt::darkGreen,
    Qt::blue,   Qt::darkBlue,   Qt::cyan, Qt::darkCyan, Qt::magenta,  Qt::darkMagenta,
    Qt::yellow, Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray};

// What one consumer lists: names, colours (from item/action data) and swatch images.
struct Listing
{
    // The three lists run in parallel: index i is the same entry in each, because they are always
    // appended to together.
    QStringList names;
    QList<QVariant> colors;
    QList<QIcon> swatches;
};

// The four consumers live in one holder so that a test can build them all under one translator.
struct Consumers
{
    // Must stay the first member. Members are destroyed in reverse order, so the controls go first
    // and take themselves off the parent's child list. If the parent went first, it would delete
    // children that were never allocated with new.
    QWidget parent;
    ColorRowMenu rowMenu{false, &parent};
    ColorToolButton toolButton{&parent};
    ColorPushButton pushButton{&parent};
    ColorComboBox comboBox{&parent};

    // Reads a menu the way its user meets it, in action order, and leaves out whatever is not a
    // colour entry.
    static Listing ofMenu(const QMenu *menu)
    {
        Listing listing;
        for (const QAction *action : menu->actions()) {
            // An action without data carries no colour. Letting it through would shift all later
            // entries against PaletteNames and PaletteColors.
            if (action->isSeparator() || !action->data().isValid())
                continue;
            listing.names << action->text();
            listing.colors << action->data();
            listing.swatches << action->icon();
        }
        return listing;
    }

    // The frame colour comes from the consumer itself, for the two buttons from the button and not
    // from its menu. Any name other than the first three means the combo box, as in listing().
    QColor frame(const QString &consumer) const
    {
        if (consumer == QLatin1String("ColorRowMenu"))
            return ColorTestUtil::frameOf(&rowMenu);
        if (consumer == QLatin1String("ColorToolButton"))
            return ColorTestUtil::frameOf(&toolButton);
        if (consumer == QLatin1String("ColorPushButton"))
            return ColorTestUtil::frameOf(&pushButton);
        return ColorTestUtil::frameOf(&comboBox);
    }

    // Brings menus and combo box into one form, so that the tests can compare them with the same
    // expected lists. The row menu is itself the menu; the buttons hand out theirs through menu().
    Listing listing(const QString &consumer) const
    {
        if (consumer == QLatin1String("ColorRowMenu"))
            return ofMenu(&rowMenu);
        if (consumer == QLatin1String("ColorToolButton"))
            return ofMenu(toolButton.menu());
        if (consumer == QLatin1String("ColorPushButton"))
            return ofMenu(pushButton.menu());
        Listing listing;
        for (int i = 0; i < comboBox.count(); ++i) {
            listing.names << comboBox.itemText(i);
            // The combo box keeps the colour under Qt::UserRole, where a menu action keeps it in
            // data().
            listing.colors << comboBox.itemData(i, Qt::UserRole);
            listing.swatches << comboBox.itemIcon(i);
        }
        return listing;
    }
};

} // namespace

// Each test builds its own widgets, so neither a translator nor a colour set in one row reaches
// the next.
class TestStandardPalette : public QObject
{
    Q_OBJECT

private slots:
    void everyConsumerListsThePalette_data();
    void everyConsumerListsThePalette();
    void translationStaysInItsContext_data();
    void translationStaysInItsContext();
    void paletteContextTranslatesEveryConsumer();
    void whiteShowsInTheOpenList_data();
    void whiteShowsInTheOpenList();
    void translucentColorsShowACheckerboard_data();
    void translucentColorsShowACheckerboard();
};

void TestStandardPalette::everyConsumerListsThePalette_data()
{
    QTest::addColumn<QString>("consumer");
    QTest::addColumn<int>("swatchSize");
    QTest::newRow("row menu") << QStringLiteral("ColorRowMenu") << 14;
    QTest::newRow("tool button") << QStringLiteral("ColorToolButton") << 20;
    QTest::newRow("push button") << QStringLiteral("ColorPushButton") << 20;
    QTest::newRow("combo box") << QStringLiteral("ColorComboBox") << 14;
}

void TestStandardPalette::everyConsumerListsThePalette()
{
    QFETCH(QString, consumer);
    QFETCH(int, swatchSize);
    Consumers consumers;
    const Listing listing = consumers.listing(consumer);

    QCOMPARE(listing.names, PaletteNames);
    // A failed QCOMPARE returns from the test, so this also keeps the at(i) calls in the loop
    // within range. The swatches are as many as the colours, since listing() appends both
    // together.
    QCOMPARE(listing.colors.size(), PaletteColors.size());
    for (int i = 0; i < PaletteColors.size(); ++i) {
        const QColor expected(PaletteColors.at(i));
        // The stored type is checked before the value because QVariant also converts a string to a
        // QColor, so value<QColor>() alone would accept a colour stored by its name.
        QCOMPARE(listing.colors.at(i).userType(), int(QMetaType::QColor));
        QCOMPARE(listing.colors.at(i).value<QColor>(), expected);
        // A square of exactly the colour, framed in the mid colour of the showing widget's
        // palette so that white and light colours stand out from the menu or list.
        // A menu draws its icons at the small icon size: a larger swatch comes with one of that
        // size, so that its frame is not blurred by scaling.
        const QIcon &swatch = listing.swatches.at(i);
        // Asked from the style, since the small icon size differs between styles. If it is 16, a
        // 20 pixel swatch must come in 20 and 16, while a 14 pixel one comes in 14 only. The
        // comparison also fixes the order, the consumer's own size first.
        const int small = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
        QList<QSize> sizes{QSize(swatchSize, swatchSize)};
        if (small < swatchSize)
            sizes << QSize(small, small);
        QCOMPARE(swatch.availableSizes(), sizes);
        for (const QSize &size : std::as_const(sizes)) {
            const QImage image = TestUtil::iconImage(swatch, size);
            QCOMPARE(image.size(), size);
            QVERIFY2(ColorTestUtil::isSwatch(image, expected, consumers.frame(consumer)),
                     qPrintable(listing.names[i]));
        }
    }
}

void TestStandardPalette::translationStaysInItsContext_data()
{
    QTest::addColumn<QString>("consumer");
    for (const char *consumer :
         {"ColorRowMenu", "ColorToolButton", "ColorPushButton", "ColorComboBox"})
        QTest::newRow(consumer) << QString::fromLatin1(consumer);
}

void TestStandardPalette::translationStaysInItsContext()
{
    QFETCH(QString, consumer);
    const QByteArray context = "KIV::Common::Widgets::Controls::" + consumer.toLatin1();
    // The context is the full class name, for example
    // KIV::Common::Widgets::Controls::ColorComboBox. The byte array is a variable declared before
    // the translator, so the pointer passed in stays valid for as long as the translator exists.
    TestUtil::ContextTranslator translator(
        context.constData(), {{QStringLiteral("Black"), QStringLiteral("Schwarz")},
                              {QStringLiteral("Light Gray"), QStringLiteral("Hellgrau")}});
    // Built after the translator, so that a name looked up in a constructor already finds the
    // translation.
    Consumers consumers;

    // Only the first and the last name have a translation, so the fifteen between them must stay
    // in English even in the translated consumer.
    QStringList translated = PaletteNames;
    translated.first() = QStringLiteral("Schwarz");
    translated.last() = QStringLiteral("Hellgrau");
    for (const char *other :
         {"ColorRowMenu", "ColorToolButton", "ColorPushButton", "ColorComboBox"}) {
        const QString name = QString::fromLatin1(other);
        // In the row for ColorComboBox, say, its list must begin with Schwarz while the other
        // three still begin with Black.
        QCOMPARE(consumers.listing(name).names, name == consumer ? translated : PaletteNames);
    }
    // Only the palette names are colour texts of the row menu; its title is fixed.
    QCOMPARE(consumers.rowMenu.title(), QStringLiteral("Color Rows"));
}

void TestStandardPalette::paletteContextTranslatesEveryConsumer()
{
    // lupdate finds the names once, in the palette's context; a class's own translation wins.
    TestUtil::ContextTranslator shared("KIV::Common::Widgets::Controls::StandardPalette",
                                       {{QStringLiteral("Red"), QStringLiteral("Rot")}});
    // Both translators know "Red", each in its own context. The combo box has a choice between the
    // two, while the other three consumers can only find the palette's.
    TestUtil::ContextTranslator own("KIV::Common::Widgets::Controls::ColorComboBox",
                                    {{QStringLiteral("Red"), QStringLiteral("Rot (Liste)")}});
    Consumers consumers;
    QCOMPARE(consumers.listing(QStringLiteral("ColorRowMenu")).names.at(2), QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorToolButton")).names.at(2),
             QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorPushButton")).names.at(2),
             QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorComboBox")).names.at(2),
             QStringLiteral("Rot (Liste)"));
    // Neither translator has "Black", so the lookup must end at the source text and not at an
    // empty name.
    QCOMPARE(consumers.listing(QStringLiteral("ColorComboBox")).names.at(0),
             QStringLiteral("Black"));
}

void TestStandardPalette::whiteShowsInTheOpenList_data()
{
    QTest::addColumn<QString>("consumer");
    for (const char *consumer :
         {"ColorRowMenu", "ColorToolButton", "ColorPushButton", "ColorComboBox"})
        QTest::newRow(consumer) << QString::fromLatin1(consumer);
}

// As a user sees the open menu or list: the "White" entry shows a white square inside a crisp
// frame of the mid colour, not white on the white of the menu.
void TestStandardPalette::whiteShowsInTheOpenList()
{
    QFETCH(QString, consumer);
    // A pointer resting on the entry would highlight it and change the pixels that are examined
    // below.
    TestUtil::movePointerAway();
    Consumers consumers;
    // The popup is placed relative to this window, and the combo box, its child, becomes visible
    // along with it.
    consumers.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&consumers.parent));
    const QColor frame = consumers.frame(consumer);

    QImage shown;
    QRect entry;
    if (consumer == QLatin1String("ColorComboBox")) {
        consumers.comboBox.showPopup();
        QAbstractItemView *view = consumers.comboBox.view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        // visualRect() answers in viewport coordinates, so the viewport is rendered and not the
        // whole view. Otherwise the entry and the picture would be offset by the view's frame.
        entry = view->visualRect(view->model()->index(1, 0));
        shown = TestUtil::render(view->viewport());
        QCOMPARE(consumers.comboBox.itemText(1), QStringLiteral("White"));
    } else {
        QMenu *menu = consumer == QLatin1String("ColorRowMenu")      ? &consumers.rowMenu
                      : consumer == QLatin1String("ColorToolButton") ? consumers.toolButton.menu()
                                                                     : consumers.pushButton.menu();
        // popup() returns at once, where exec() would wait for the user and never let the test go
        // on.
        menu->popup(consumers.parent.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // White is expected as the second action, with no separator or other entry before it. The
        // comparison of its text guards that assumption.
        QAction *white = menu->actions().at(1);
        QCOMPARE(white->text(), QStringLiteral("White"));
        entry = menu->actionGeometry(white);
        shown = TestUtil::render(menu);
    }
    // The icon stands first in the entry: the leftmost column of frame pixels is its left edge,
    // the run of them down that column its height.
    const QRect framed = TestUtil::colorBounds(shown, frame.rgba(), entry);
    // Has to come before the loop below, which ends only because the left column of a non-null
    // result holds at least one frame pixel.
    QVERIFY(!framed.isNull());
    // The bounds cover all frame-coloured pixels of the entry, so their top may belong to
    // something further right. The loop goes down to the first such pixel in the left column
    // itself.
    int top = framed.top();
    while (shown.pixel(framed.left(), top) != frame.rgba())
        ++top;
    int size = 0;
    // Stops at the entry's lower edge, so that a frame colour continuing below cannot lengthen the
    // run. An unbroken 14 pixel swatch gives 14.
    while (top + size <= entry.bottom() && shown.pixel(framed.left(), top + size) == frame.rgba())
        ++size;
    // A lower limit and not an exact size, because the drawn size depends on consumer and style. A
    // broken left edge ends the run early and fails here.
    QVERIFY2(size >= 12, qPrintable(QString::number(size)));
    // The height found is used as the width too, so the cut-out is the whole icon only if the icon
    // is square.
    QVERIFY(ColorTestUtil::isSwatch(shown.copy(framed.left(), top, size, size), Qt::white, frame));
}

void TestStandardPalette::translucentColorsShowACheckerboard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("uniform");
    for (const char *control :
         {"ColorButton", "FontColorButton", "ColorPushButton", "ColorToolButton bar"}) {
        QTest::addRow("%s: translucent", control)
            << QString::fromLatin1(control) << QColor(255, 0, 0, 128) << false;
        QTest::addRow("%s: opaque", control)
            << QString::fromLatin1(control) << QColor(255, 0, 0) << true;
    }
    // With alpha 0 nothing of the red remains, but the two kinds of square must still show, so
    // this is not a uniform case.
    QTest::newRow("ColorButton: transparent")
        << QStringLiteral("ColorButton") << QColor(255, 0, 0, 0) << false;
}

// A translucent colour is drawn over a light and dark checkerboard, so that its pixels vary
// and each is the colour blended over one of the two squares; an opaque colour stays one flat
// colour.
void TestStandardPalette::translucentColorsShowACheckerboard()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(bool, uniform);
    QWidget parent;
    QImage image;
    QRect area;
    if (control == QLatin1String("ColorToolButton bar")) {
        ColorToolButton button(ColorToolButton::TextColor, &parent);
        button.setColor(color);
        image = TestUtil::iconImage(button.icon(), QSize(28, 20));
        // Columns 3 to 7 and rows 1 to 18 of the 28 by 20 picture, the part in which the colour is
        // examined. This branch checks no frame.
        area = QRect(3, 1, 5, 18);
    } else {
        // The button has a parent as well as this owner. The pointer is released at the end of the
        // block, before the parent goes, and a deleted child leaves its parent's list, so it is
        // deleted once.
        std::unique_ptr<QAbstractButton> button;
        int size = 16;
        if (control == QLatin1String("ColorButton")) {
            auto *colorButton = new ColorButton(&parent);
            colorButton->setColor(color);
            button.reset(colorButton);
        } else if (control == QLatin1String("FontColorButton")) {
            auto *colorButton = new FontColorButton(&parent);
            colorButton->setColor(color);
            button.reset(colorButton);
        } else {
            auto *pushButton = new ColorPushButton(&parent);
            pushButton->setColor(color);
            button.reset(pushButton);
            // The push button's icon is examined at 20 pixels, the other two at 16.
            size = 20;
        }
        image = TestUtil::iconImage(button->icon(), QSize(size, size));
        QVERIFY(ColorTestUtil::hasFrame(image, ColorTestUtil::frameOf(button.get())));
        // Leaves out the one pixel frame, which is not in the chosen colour: 16 by 16 becomes 14
        // by 14, and 20 by 20 becomes 18 by 18.
        area = image.rect().adjusted(1, 1, -1, -1);
    }
    const QImage inside = image.copy(area);
    // Collects the distinct pixel values, because the checks on single pixels cannot tell whether
    // both kinds of square occur.
    QSet<QRgb> seen;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            const QRgb pixel = inside.pixel(x, y);
            seen.insert(pixel);
            if (uniform) {
                QCOMPARE(pixel, color.rgba());
            } else {
                // Red with alpha 128 comes to about (255, 127, 127) over white and about (230,
                // 102, 102) over the grey of 204.
                QVERIFY2(ColorTestUtil::blendsTo(pixel, color, qRgb(255, 255, 255)) ||
                             ColorTestUtil::blendsTo(pixel, color, qRgb(204, 204, 204)),
                         qPrintable(QStringLiteral("pixel %1,%2: %3")
                                        .arg(QString::number(x), QString::number(y),
                                             QColor::fromRgba(pixel).name(QColor::HexArgb))));
            }
        }
    }
    // A colour blended over white alone would pass each pixel check but leave one value here. Two
    // values prove that both squares are present and that each is flat.
    QCOMPARE(seen.size(), uniform ? 1 : 2);
}

// As the test class is defined in this .cpp file, its moc output has to be included here, after
// the class.
QTEST_MAIN(TestStandardPalette)
#include "tst_standardpalette.moc"
