// ColorPushButton: the palette menu opened by pressing, the swatch icon and the alpha channel
// (what it shares with ColorToolButton is in tst_colorpalettebuttons).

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

// Uses 20x20, the button's icon size, so that no scaling blurs the swatch before its pixels are
// checked.
QImage swatchImage(const ColorPushButton &button)
{
    return TestUtil::iconImage(button.icon(), QSize(20, 20));
}

// Presses the button, which opens its menu, and clicks the entry `text`.
void pickFromMenu(ColorPushButton &button, const QString &text)
{
    // This must come first: QPushButton runs its menu in a nested event loop, so the click below
    // returns only after the menu has closed. Without a click already waiting, the test would hang
    // there.
    TestUtil::whenMenuShownClick(text);
    QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace

class TestColorPushButton : public QObject
{
    Q_OBJECT

private slots:
    void newButton();
    void paletteOpensAtTheColor_data();
    void paletteOpensAtTheColor();
    void transparentColorShowsTheCheckerboard();
    void alphaChannel_data();
    void alphaChannel();
    void commandTextIsTranslated();
};

void TestColorPushButton::newButton()
{
    QWidget parent;
    ColorPushButton button(&parent);
    QCOMPARE(button.color(), QColor(Qt::black));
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
    QCOMPARE(button->color(), color);
}

// A transparent colour shows the checkerboard behind it, never stale or transparent pixels.
void TestColorPushButton::transparentColorShowsTheCheckerboard()
{
    QWidget parent;
    ColorPushButton button(&parent);
    button.setColor(Qt::red);
    button.setColor(QColor(0, 0, 255, 0));
    QCOMPARE(button.iconSize(), QSize(20, 20));
    const QImage shown = swatchImage(button);
    QVERIFY(ColorTestUtil::hasFrame(shown, ColorTestUtil::frameOf(&button)));
    QCOMPARE(ColorTestUtil::insideColors(shown),
             (QSet<QRgb>{qRgb(255, 255, 255), qRgb(204, 204, 204)}));
}

void TestColorPushButton::commandTextIsTranslated()
{
    // The translators have to exist before the button, because the menu texts are already in place
    // once it is constructed. Being declared earlier, they also outlive it.
    TestUtil::ContextTranslator translator(
        "KIV::Common::Widgets::Controls::ColorPushButton",
        {{QStringLiteral("Custom Color"), QStringLiteral("Eigene Farbe")}});
    // A decoy: this translation of "Black" belongs to the context of another class, so it must not
    // show up in this menu.
    TestUtil::ContextTranslator other("KIV::Common::Widgets::Controls::ColorToolButton",
                                      {{QStringLiteral("Black"), QStringLiteral("Schwarz")}});
    QWidget parent;
    ColorPushButton button(&parent);
    const QString text = TestUtil::actionsText(button.menu()->actions());
    // Still the untranslated "Black", so the decoy had no effect, while the command at the end
    // uses the translation from the button's own context.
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

    // The dialog runs once the entry has fired and the menu has closed.
    QTRY_VERIFY(*seen);
    QCOMPARE(*alphaShown, enabled);
    QCOMPARE(button->color(), QColor(10, 20, 30, enabled ? 100 : 255));
}

QTEST_MAIN(TestColorPushButton)
#include "tst_colorpushbutton.moc"
