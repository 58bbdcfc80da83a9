// ColorToolButton: the palette menu, the colour bar drawn into each image's framed box, and the
// colour a host receives after re-applying and clearing (what it shares with ColorPushButton is
// in tst_colorpalettebuttons).

#include "colortesting.h"
#include "menutesting.h"
#include "testutil.h"
#include "translationtesting.h"

#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>

#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

namespace {

// The size of the formatting pictures. Icons are requested at exactly this size, so a pixel of the
// button's image has the same coordinates as in the source picture.
const QRect ImageRect(0, 0, 28, 20);

// Brings both sides of a comparison to one format, since QImage treats images of different formats
// as unequal. Premultiplying also turns each fully transparent pixel into zero, whatever colour it
// held.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Takes the picture from the icon rather than from the painted button, so the style's frame and
// background play no part. The size passed is that of the pictures, not the button's iconSize().
QImage buttonImage(const ColorToolButton &button)
{
    return premultiplied(button.icon().pixmap(ImageRect.size()).toImage());
}

// Opens the button's menu as the arrow does and clicks the entry `text` in it.
void pickFromMenu(ColorToolButton &button, const QString &text)
{
    // The click has to be arranged first: showMenu() returns only once the menu has closed.
    TestUtil::whenMenuShownClick(text);
    button.showMenu();
}

} // namespace

// The tests watch the button through the pixels of its icon, the actions of its menu and its two
// signals: colorPicked for a pick or a re-applied colour, colorChanged for a stored colour that
// differs. Tests that use the mouse or the keyboard show a window and wait for it first; the
// others examine a button that is not shown.
class TestColorToolButton : public QObject
{
    Q_OBJECT

private slots:
    void newButton();
    void constructors_data();
    void constructors();
    void colorBarSitsInTheBox_data();
    void colorBarSitsInTheBox();
    void unknownIconKind();
    void clickReappliesTheColor();
    void keyboardOpensThePalette_data();
    void keyboardOpensThePalette();
    void clickFocusesOutsideAToolBar_data();
    void clickFocusesOutsideAToolBar();
    void clearShowsTheBox();
    void commandTextsAreTranslated();
};

void TestColorToolButton::newButton()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and leaves the parent's children. In the
    // other order the parent would try to delete an object on the stack.
    ColorToolButton button(&parent);
    QCOMPARE(button.color(), QColor(Qt::black));
    // This mode splits the button into a main part and an arrow, which the click tests below
    // depend on.
    QCOMPARE(button.popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button.iconSize(), QSize(30, 30));
    QVERIFY(button.autoFillBackground());
    QVERIFY(!button.isCheckable());

    QMenu *menu = button.menu();
    QVERIFY(menu);
    QCOMPARE(menu->parent(), &button);
    QCOMPARE(TestUtil::actionsText(menu->actions()),
             QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                            "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                            "Light Gray|-|Custom Color|-|Clear"));
    QVERIFY(menu->defaultAction());
    // The default entry matches the initial colour, black.
    QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Black"));
    for (const QAction *action : menu->actions()) {
        QVERIFY(!action->isCheckable());
        if (!action->isSeparator())
            QCOMPARE(action->parent(), &button);
    }

    // The text-colour image with a black bar.
    QImage expected = premultiplied(QImage(QStringLiteral(":/formatting/text-color")));
    // The painter is a temporary that ends with this statement, so the image is finished before it
    // is compared. The bar covers columns 3 to 7 and rows 1 to 18.
    QPainter(&expected).fillRect(QRect(3, 1, 5, 18), Qt::black);
    QCOMPARE(buttonImage(button), expected);
}

void TestColorToolButton::constructors_data()
{
    // The number of constructor arguments, by which the test selects the overload to call.
    QTest::addColumn<int>("arguments");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("parent only") << 1 << QStringLiteral(":/formatting/text-color") << QSize(30, 30);
    QTest::newRow("icon") << 2 << QStringLiteral(":/formatting/fill-color") << QSize(30, 30);
    QTest::newRow("icon and size")
        << 3 << QStringLiteral(":/formatting/line-color") << QSize(16, 16);
}

void TestColorToolButton::constructors()
{
    QFETCH(int, arguments);
    QFETCH(QString, image);
    QFETCH(QSize, iconSize);
    QWidget parent;
    // Allocated on the heap because each row calls a different constructor; the parent deletes the
    // button. Any count other than 1 or 2 takes the last branch.
    ColorToolButton *button =
        arguments == 1   ? new ColorToolButton(&parent)
        : arguments == 2 ? new ColorToolButton(ColorToolButton::FillColor, &parent)
                         : new ColorToolButton(ColorToolButton::LineColor, QSize(16, 16), &parent);
    QCOMPARE(button->parent(), &parent);
    QCOMPARE(button->iconSize(), iconSize);
    QCOMPARE(button->color(), QColor(Qt::black));
    // Outside the bar the icon is the image itself.
    const QImage source = premultiplied(QImage(image));
    const QImage shown = buttonImage(*button);
    // Both sample points miss the bar of all three pictures: the bars start at column 2 or later
    // and end at column 8 or earlier.
    QCOMPARE(shown.pixel(0, 0), source.pixel(0, 0));
    QCOMPARE(shown.pixel(20, 10), source.pixel(20, 10));
    QVERIFY(TestUtil::menuEntry(button->menu(), QStringLiteral("Clear")));
}

void TestColorToolButton::colorBarSitsInTheBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("image");
    // The first column inside the box. For the fill picture it is 2, so the bar takes columns 2 to
    // 6 and the frame stands in columns 1 and 7.
    QTest::addColumn<int>("barLeft");
    QTest::newRow("fill") << int(ColorToolButton::FillColor)
                          << QStringLiteral(":/formatting/fill-color") << 2;
    QTest::newRow("line") << int(ColorToolButton::LineColor)
                          << QStringLiteral(":/formatting/line-color") << 4;
    QTest::newRow("text") << int(ColorToolButton::TextColor)
                          << QStringLiteral(":/formatting/text-color") << 3;
}

void TestColorToolButton::colorBarSitsInTheBox()
{
    QFETCH(int, kind);
    QFETCH(QString, image);
    QFETCH(int, barLeft);
    QWidget parent;
    ColorToolButton button(ColorToolButton::Icon(kind), &parent);
    // Opaque, so the bar's pixels must equal this colour exactly, with no blending with the
    // picture beneath.
    const QColor orange(255, 128, 0);
    button.setColor(orange);
    QCOMPARE(button.color(), orange);

    const QImage source = premultiplied(QImage(image));
    // The bar positions hold only for pictures of this size, so a resized picture fails here
    // rather than in the pixel loop.
    QCOMPARE(source.size(), ImageRect.size());
    const QImage shown = buttonImage(button);
    QCOMPARE(shown.size(), ImageRect.size());
    const QRect bar(barLeft, 1, 5, 18);
    for (int y = 0; y < ImageRect.height(); ++y) {
        for (int x = 0; x < ImageRect.width(); ++x) {
            const QPoint point(x, y);
            // Checking the whole picture catches a bar that is too small as well as one that
            // spills over: inside it the colour is required, outside it the untouched source
            // pixel.
            const QRgb expected = bar.contains(point) ? orange.rgba() : source.pixel(point);
            QVERIFY2(shown.pixel(point) == expected,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // The bar exactly fills the box: its one-pixel frame stays drawn on all four sides.
    const QRect box = bar.adjusted(-1, -1, 1, 1);
    // For the line picture the bar starts at column 4, so the box spans columns 3 to 9 and the
    // full height of 20 rows.
    QCOMPARE(box, QRect(barLeft - 1, 0, 7, 20));
    // The loop above would also pass for a picture without a frame, so the frame's own pixels must
    // be opaque here. QRect's bottom() and right() are the last row and column inside it, hence
    // the <= in both loops.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QVERIFY(qAlpha(shown.pixel(box.left(), y)) == 255);
        QVERIFY(qAlpha(shown.pixel(box.right(), y)) == 255);
        QVERIFY(shown.pixel(box.left(), y) != orange.rgba());
    }
    for (int x = box.left(); x <= box.right(); ++x) {
        QVERIFY(qAlpha(shown.pixel(x, box.top())) == 255);
        QVERIFY(qAlpha(shown.pixel(x, box.bottom())) == 255);
    }
}

void TestColorToolButton::unknownIconKind()
{
    QWidget parent;
    // Must come before the constructor that prints the warning. The text has to match exactly, and
    // the test fails if the message does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         "ColorToolButton: unknown icon kind 3; the button shows no picture");
    ColorToolButton button(ColorToolButton::Icon(3), &parent);
    // Created before setColor(), so the single signal counted at the end also shows that setting
    // the colour from code is not reported as a pick.
    QSignalSpy spy(&button, &ColorToolButton::colorPicked);
    button.setColor(Qt::red);
    QCOMPARE(button.color(), QColor(Qt::red));

    const QImage shown = buttonImage(button);
    // The icon still yields an image of the usual size, only a fully transparent one.
    QCOMPARE(shown.size(), ImageRect.size());
    QVERIFY(TestUtil::isFilled(shown, shown.rect(), QColor(0, 0, 0, 0)));

    // Colours are still stored and emitted.
    QMenu *menu = button.menu();
    // Triggering the action is enough for a pick; the menu need not be open.
    TestUtil::menuEntry(menu, QStringLiteral("Green"))->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(Qt::green));
    QVERIFY(TestUtil::isFilled(buttonImage(button), ImageRect, QColor(0, 0, 0, 0)));
}

void TestColorToolButton::clickReappliesTheColor()
{
    QWidget window;
    auto *button = new ColorToolButton(&window);
    // Set before the spies exist, so this change is not counted.
    button->setColor(Qt::darkGreen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorToolButton::colorPicked);
    QSignalSpy changes(button, &ColorToolButton::colorChanged);

    // The main part, away from the arrow.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    // The second click shows that a repeated click is reported again, although the colour stays
    // the same and colorChanged remains silent.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(Qt::darkGreen));
    QCOMPARE(spy.at(1).at(0).value<QColor>(), QColor(Qt::darkGreen));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(button->color(), QColor(Qt::darkGreen));
}

void TestColorToolButton::keyboardOpensThePalette_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain integers and are cast back to Qt's types for the key
    // press.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("current"); // the palette's current entry as it opens
    QTest::addColumn<bool>("walk");       // in the palette: Down and Return, else Escape
    QTest::addColumn<QColor>("expected");
    // The expected number of colorPicked signals, not of changed colours: the Space row expects 1
    // although the colour stays dark green.
    QTest::addColumn<int>("changes");

    const QColor green(Qt::darkGreen);
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+Down") << green << int(Qt::Key_Down) << alt << true
                              << QStringLiteral("Dark Green") << false << green << 0;
    QTest::newRow("F4") << green << int(Qt::Key_F4) << 0 << true << QStringLiteral("Dark Green")
                        << false << green << 0;
    // Blue follows Dark Green in the palette, so one Down from the current entry reaches it and
    // Return picks it.
    QTest::newRow("F4, Down, Return")
        << green << int(Qt::Key_F4) << 0 << true << QStringLiteral("Dark Green") << true
        << QColor(Qt::blue) << 1;
    // No entry has this colour, so the palette opens without a current one and the expected text
    // is empty.
    QTest::newRow("colour outside the palette")
        << QColor(1, 2, 3) << int(Qt::Key_Down) << alt << true << QString() << false
        << QColor(1, 2, 3) << 0;
    // Space is a click on the main part.
    QTest::newRow("Space") << green << int(Qt::Key_Space) << 0 << false << QString() << false
                           << green << 1;
}

// Alt+Down and F4 open the palette at the current colour's entry, as they open a combo's list.
void TestColorToolButton::keyboardOpensThePalette()
{
    QFETCH(QColor, color);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QFETCH(QString, current);
    QFETCH(bool, walk);
    QFETCH(QColor, expected);
    QFETCH(int, changes);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new ColorToolButton(&window);
    layout->addWidget(button);
    // A second widget that can take the focus, so that finding it on the button at the end means
    // something.
    layout->addWidget(new QLineEdit(&window));
    button->setColor(color);
    window.show();
    window.activateWindow();
    // A widget has the focus only while its window is active, so the checks and the key press
    // below have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QSignalSpy spy(button, &ColorToolButton::colorPicked);

    QSignalSpy shows(button->menu(), &QMenu::aboutToShow);
    QString active;
    // Set up before the key press, which does not return while the palette is open, and kept in a
    // named object until the test ends. In the Space row no menu opens, so `active` stays empty as
    // that row expects.
    const TestUtil::WhenMenuOpens inMenu(button->menu(), [&active, walk](QMenu *menu) {
        if (menu->activeAction())
            active = menu->activeAction()->text();
        if (walk) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    // The palette runs its own event loop: the key returns once it has closed.
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(shows.count(), opens ? 1 : 0);
    QCOMPARE(active, current);
    QVERIFY(!button->menu()->isVisible());
    QCOMPARE(button->color(), expected);
    QCOMPARE(spy.count(), changes);
    // Retried while events are processed, since the focus may come back only after the key call
    // has returned.
    QTRY_VERIFY(button->hasFocus());
}

void TestColorToolButton::clickFocusesOutsideAToolBar_data()
{
    QTest::addColumn<bool>("inToolBar");
    QTest::newRow("in a form") << false;
    QTest::newRow("in a toolbar") << true;
}

// A click focuses the button, so that Ctrl+V reaches it; in a toolbar the focus stays in the text
// the toolbar's commands act on, as with Qt's own toolbar buttons.
void TestColorToolButton::clickFocusesOutsideAToolBar()
{
    QFETCH(bool, inToolBar);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new ColorToolButton(&window);
    if (inToolBar) {
        auto *toolBar = new QToolBar(&window);
        // The toolbar becomes the button's parent here, and the layout receives only the toolbar.
        toolBar->addWidget(button);
        layout->addWidget(toolBar);
    } else {
        layout->addWidget(button);
    }
    auto *text = new QTextEdit(&window);
    layout->addWidget(text);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The text starts with the focus, so the two rows end differently: in the form the focus moves
    // to the button, in the toolbar it stays here.
    text->setFocus(Qt::MouseFocusReason);
    QSignalSpy spy(button, &ColorToolButton::colorPicked);

    // The main part, through the window system as a user's click comes.
    const QPoint at = button->mapTo(&window, QPoint(4, button->height() / 2));
    // The event goes to the window, not straight to the button, so the point is given in window
    // coordinates.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);

    // Checked in both rows: where the focus stays in the text, this shows that the click did reach
    // the button.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QApplication::focusWidget(), inToolBar ? static_cast<QWidget *>(text) : button);
}

void TestColorToolButton::clearShowsTheBox()
{
    QWidget window;
    auto *button = new ColorToolButton(ColorToolButton::FillColor, &window);
    // Starting from red makes Clear a real change, so both signals are expected once.
    button->setColor(Qt::red);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorToolButton::colorPicked);
    QSignalSpy changes(button, &ColorToolButton::colorChanged);

    pickFromMenu(*button, QStringLiteral("Clear"));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(changes.count(), 1);
    const QColor cleared = spy.at(0).at(0).value<QColor>();
    // Clear reports a valid colour with alpha 0 rather than an invalid one, and the button stores
    // that same colour.
    QCOMPARE(cleared.alpha(), 0);
    QCOMPARE(cleared, QColor(Qt::transparent));
    QCOMPARE(button->color(), QColor(Qt::transparent));
    // A transparent bar leaves the image as drawn.
    QCOMPARE(buttonImage(*button),
             premultiplied(QImage(QStringLiteral(":/formatting/fill-color"))));
}

void TestColorToolButton::commandTextsAreTranslated()
{
    // Created before the button, so the translations are available when its menu is built. The
    // context is the full class name, and the colour names are looked up in it as well as the
    // commands.
    TestUtil::ContextTranslator translator(
        "KIV::Common::Widgets::Controls::ColorToolButton",
        {{QStringLiteral("Custom Color"), QStringLiteral("Eigene Farbe")},
         {QStringLiteral("Clear"), QStringLiteral("Keine")},
         {QStringLiteral("Blue"), QStringLiteral("Blau")}});
    QWidget parent;
    ColorToolButton button(&parent);
    const QString text = TestUtil::actionsText(button.menu()->actions());
    QVERIFY2(text.endsWith(QStringLiteral("|Light Gray|-|Eigene Farbe|-|Keine")), qPrintable(text));
    // Translations apply to whole texts: "Blue" becomes "Blau", while "Dark Blue" has no
    // translation here and keeps its source text.
    QVERIFY(text.contains(QStringLiteral("|Blau|Dark Blue|")));
}

QTEST_MAIN(TestColorToolButton)
#include "tst_colortoolbutton.moc"
