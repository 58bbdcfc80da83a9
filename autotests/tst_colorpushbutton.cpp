// ColorPushButton: the palette menu opened by pressing, the swatch icon and colorChanged().

#include "colortesting.h"
#include "menutesting.h"
#include "testutil.h"
#include "translationtesting.h"

#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>

#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

QImage swatchImage(const ColorPushButton &button)
{
    return TestUtil::iconImage(button.icon(), QSize(20, 20));
}

// Presses the button, which opens its menu, and clicks the entry `text`.
void pickFromMenu(ColorPushButton &button, const QString &text)
{
    TestUtil::whenMenuShownClick(text);
    QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace

class TestColorPushButton : public QObject
{
    Q_OBJECT

private slots:
    void newButton();
    void pickingFromTheMenu_data();
    void pickingFromTheMenu();
    void defaultEntryIsTheColor_data();
    void defaultEntryIsTheColor();
    void paletteOpensAtTheColor_data();
    void paletteOpensAtTheColor();
    void setColorEmitsEveryTime();
    void customColor_data();
    void customColor();
    void customColorOpensAtTheColor_data();
    void customColorOpensAtTheColor();
    void menuSlotWithoutAction();
    void alphaChannel_data();
    void alphaChannel();
    void commandTextIsTranslated();
};

void TestColorPushButton::newButton()
{
    QWidget parent;
    ColorPushButton button(&parent);
    QCOMPARE(button.getColor(), QColor(Qt::black));
    QCOMPARE(button.iconSize(), QSize(20, 20));
    QVERIFY(button.autoFillBackground());
    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(button), Qt::black, ColorTestUtil::frameOf(&button)));

    QMenu *menu = button.menu();
    QVERIFY(menu);
    QCOMPARE(menu->parent(), &button);
    QCOMPARE(TestUtil::actionsText(menu->actions()),
             QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                            "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                            "Light Gray|-|Custom Color"));
    QVERIFY(menu->defaultAction());
    QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Black"));
    for (const QAction *action : menu->actions()) {
        QVERIFY(!action->isCheckable());
        if (!action->isSeparator())
            QCOMPARE(action->parent(), &button);
    }
}

void TestColorPushButton::pickingFromTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("dark blue") << QStringLiteral("Dark Blue") << QColor(Qt::darkBlue);
    QTest::newRow("light gray") << QStringLiteral("Light Gray") << QColor(Qt::lightGray);
}

void TestColorPushButton::pickingFromTheMenu()
{
    QFETCH(QString, entry);
    QFETCH(QColor, expected);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorPushButton::colorChanged);

    pickFromMenu(*button, entry);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(button->getColor(), expected);
    QCOMPARE(button->iconSize(), QSize(20, 20));
    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(*button), expected, ColorTestUtil::frameOf(button)));
    QCOMPARE(button->menu()->defaultAction()->text(), entry);
}

void TestColorPushButton::defaultEntryIsTheColor_data()
{
    QTest::addColumn<QString>("how");   // "set", "pick" from the menu or "paste"
    QTest::addColumn<QString>("value"); // a colour as text, or the entry picked
    QTest::addColumn<QString>("bold");  // the menu's default entry; empty for none
    const QString none;
    QTest::newRow("set, palette colour")
        << QStringLiteral("set") << QStringLiteral("#ff0000") << QStringLiteral("Red");
    QTest::newRow("set, other colour")
        << QStringLiteral("set") << QStringLiteral("#123456") << none;
    QTest::newRow("set, translucent palette colour")
        << QStringLiteral("set") << QStringLiteral("#80ff0000") << none;
    QTest::newRow("picked") << QStringLiteral("pick") << QStringLiteral("Dark Cyan")
                            << QStringLiteral("Dark Cyan");
    QTest::newRow("pasted, palette colour")
        << QStringLiteral("paste") << QStringLiteral("lime") << QStringLiteral("Green");
    QTest::newRow("pasted, other colour")
        << QStringLiteral("paste") << QStringLiteral("#654321") << none;
}

// The palette entry in bold is the button's colour, whichever way the colour came.
void TestColorPushButton::defaultEntryIsTheColor()
{
    QFETCH(QString, how);
    QFETCH(QString, value);
    QFETCH(QString, bold);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    button->setColor(Qt::blue);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->menu()->defaultAction()->text(), QStringLiteral("Blue"));

    if (how == QLatin1String("set")) {
        button->setColor(QColor(value));
    } else if (how == QLatin1String("pick")) {
        pickFromMenu(*button, value);
    } else {
        button->setFocus();
        QGuiApplication::clipboard()->setText(value);
        QTest::keySequence(button, QKeySequence::Paste);
        QCOMPARE(button->getColor(), QColor(value));
    }

    QAction *shown = button->menu()->defaultAction();
    QCOMPARE(shown ? shown->text() : QString(), bold);
}

void TestColorPushButton::paletteOpensAtTheColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("current");
    QTest::newRow("palette colour") << QColor(Qt::darkRed) << QStringLiteral("Dark Red");
    QTest::newRow("other colour") << QColor(1, 2, 3) << QString();
}

// Space opens the palette with the current colour's entry current, so the keyboard starts there.
void TestColorPushButton::paletteOpensAtTheColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, current);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    button->setColor(color);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy shows(button->menu(), &QMenu::aboutToShow);

    QString active;
    const TestUtil::WhenMenuOpens inMenu(button->menu(), [&active](QMenu *menu) {
        if (menu->activeAction())
            active = menu->activeAction()->text();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // The menu runs its own event loop: the key returns once it has closed.
    QTest::keyClick(button, Qt::Key_Space);

    QCOMPARE(shows.count(), 1);
    QCOMPARE(active, current);
    QCOMPARE(button->getColor(), color);
}

void TestColorPushButton::setColorEmitsEveryTime()
{
    QWidget parent;
    ColorPushButton button(&parent);
    QSignalSpy spy(&button, &ColorPushButton::colorChanged);
    button.setColor(Qt::red);
    button.setColor(Qt::red);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(button.getColor(), QColor(Qt::red));
    QCOMPARE(button.iconSize(), QSize(20, 20));

    // A transparent colour shows the checkerboard behind it, never stale or transparent pixels.
    button.setColor(QColor(0, 0, 255, 0));
    QCOMPARE(spy.count(), 3);
    const QImage shown = swatchImage(button);
    QVERIFY(ColorTestUtil::hasFrame(shown, ColorTestUtil::frameOf(&button)));
    QCOMPARE(ColorTestUtil::insideColors(shown),
             (QSet<QRgb>{qRgb(255, 255, 255), qRgb(204, 204, 204)}));
}

void TestColorPushButton::customColor_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::newRow("accepted") << QColor(200, 100, 50);
    QTest::newRow("cancelled") << QColor();
}

void TestColorPushButton::customColor()
{
    QFETCH(QColor, answer);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    button->setColor(Qt::darkRed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorPushButton::colorChanged);

    const auto dialogSeen = TestUtil::answerColorDialog(answer);
    pickFromMenu(*button, QStringLiteral("Custom Color"));
    QVERIFY(*dialogSeen);

    const QColor expected = answer.isValid() ? answer : QColor(Qt::darkRed);
    QCOMPARE(spy.count(), answer.isValid() ? 1 : 0);
    QCOMPARE(button->getColor(), expected);
    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(*button), expected, ColorTestUtil::frameOf(button)));
}

void TestColorPushButton::customColorOpensAtTheColor_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("opened");
    QTest::newRow("palette colour") << false << QColor(Qt::lightGray) << QColor(Qt::lightGray);
    QTest::newRow("other colour") << false << QColor(200, 100, 50) << QColor(200, 100, 50);
    QTest::newRow("translucent, alpha on")
        << true << QColor(10, 20, 30, 100) << QColor(10, 20, 30, 100);
    // Without its alpha channel the dialog shows the colour opaque; OK still keeps it as it was.
    QTest::newRow("translucent, alpha off")
        << false << QColor(10, 20, 30, 100) << QColor(10, 20, 30);
}

// "Custom Color" starts at the button's colour, so OK without a change changes and sends nothing.
void TestColorPushButton::customColorOpensAtTheColor()
{
    QFETCH(bool, alpha);
    QFETCH(QColor, color);
    QFETCH(QColor, opened);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    button->setAlphaEnabled(alpha);
    button->setColor(color);
    ColorRowMenu::setRecentColors({});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorPushButton::colorChanged);

    const auto shown = TestUtil::acceptColorDialogAsOpened();
    pickFromMenu(*button, QStringLiteral("Custom Color"));

    QCOMPARE(shown->name(QColor::HexArgb), opened.name(QColor::HexArgb));
    QCOMPARE(button->getColor().name(QColor::HexArgb), color.name(QColor::HexArgb));
    QCOMPARE(spy.count(), 0);
    QVERIFY(ColorRowMenu::recentColors().isEmpty());
}

void TestColorPushButton::menuSlotWithoutAction()
{
    QWidget parent;
    ColorPushButton button(&parent);
    QSignalSpy spy(&button, &ColorPushButton::colorChanged);
    QTest::ignoreMessage(QtWarningMsg, "ColorPushButton::menuColorChanged: not called by a colour "
                                       "action; the colour stays");
    button.menuColorChanged();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.getColor(), QColor(Qt::black));
}

void TestColorPushButton::commandTextIsTranslated()
{
    TestUtil::ContextTranslator translator(
        "KIV::Common::Widgets::Controls::ColorPushButton",
        {{QStringLiteral("Custom Color"), QStringLiteral("Eigene Farbe")}});
    TestUtil::ContextTranslator other("KIV::Common::Widgets::Controls::ColorToolButton",
                                      {{QStringLiteral("Black"), QStringLiteral("Schwarz")}});
    QWidget parent;
    ColorPushButton button(&parent);
    const QString text = TestUtil::actionsText(button.menu()->actions());
    QVERIFY2(text.startsWith(QStringLiteral("Black|")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("|Light Gray|-|Eigene Farbe")), qPrintable(text));
}

void TestColorPushButton::alphaChannel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("off, as by default") << false;
    QTest::newRow("on") << true;
}

// With alpha enabled the colour dialog shows its alpha channel and a translucent pick keeps its
// alpha; by default the dialog has none and picks are opaque.
void TestColorPushButton::alphaChannel()
{
    QFETCH(bool, enabled);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    QVERIFY(!button->isAlphaEnabled());
    button->setAlphaEnabled(enabled);
    QCOMPARE(button->isAlphaEnabled(), enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto alphaShown = std::make_shared<bool>(false);
    const auto seen = TestUtil::answerColorDialog(QColor(10, 20, 30, 100), alphaShown);
    pickFromMenu(*button, QStringLiteral("Custom Color"));

    QVERIFY(*seen);
    QCOMPARE(*alphaShown, enabled);
    QCOMPARE(button->getColor(), QColor(10, 20, 30, enabled ? 100 : 255));
}

QTEST_MAIN(TestColorPushButton)
#include "tst_colorpushbutton.moc"
