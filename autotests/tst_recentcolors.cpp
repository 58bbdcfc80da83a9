// The colours chosen lately: the list a host reads and restores, how dialog picks, drops and
// pastes in any colour control fill it, and the row "Recent" the palette menus show of it when
// the host turns it on.

#include "colortesting.h"
#include "menutesting.h"
#include "testutil.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>

#include <QClipboard>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Writes each colour as #AARRGGBB, so that two colours differing only in opacity stay apart:
// QColor(255, 0, 0, 128) becomes "#80ff0000". An invalid colour gives the word "invalid", so one
// that slips into the list shows in the comparison, and an empty list gives an empty string.
QString names(const QList<QColor> &colors)
{
    QStringList parts;
    for (const QColor &color : colors)
        parts << (color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid"));
    return parts.join(QLatin1Char('|'));
}

// QVERIFY2 returns only from this helper when the drop is not taken: the failure is recorded, but
// the calling test goes on with its next line.
void dropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QVERIFY2(ColorTestUtil::dropOnto(target, &data).dropped, qPrintable(text));
}

// The recent row of an open menu: its swatch buttons that show, in order.
QList<QToolButton *> recentSwatches(const QMenu *menu)
{
    // The first action that carries a widget is taken for the row. Entries without one, such as
    // palette colours and separators, are passed over.
    for (QAction *action : menu->actions()) {
        auto *row = qobject_cast<QWidgetAction *>(action);
        if (row == nullptr || row->defaultWidget() == nullptr)
            continue;
        QList<QToolButton *> shown;
        // Asks isHidden() and not isVisible(): most tests never open the menu, and a child of a
        // window that is not shown counts as not visible even when nobody has hidden it.
        for (QToolButton *button : row->defaultWidget()->findChildren<QToolButton *>())
            if (!button->isHidden())
                shown << button;
        return shown;
    }
    return {};
}

// Uses the accessible names, which carry the opacity as a percentage, and not the icons. A menu
// without a row and a row without shown swatches both give an empty string, which is why tests
// compare with QString() to say that nothing is offered.
QString swatchNames(const QMenu *menu)
{
    QStringList parts;
    for (const QToolButton *button : recentSwatches(menu))
        parts << button->accessibleName();
    if (parts.isEmpty())
        return QString();
    return parts.join(QLatin1Char('|'));
}

// Emits aboutToShow as opening the menu does, so that the row follows the list.
void prepare(QMenu *menu)
{
    // Signals are public in C++, so the test can emit one for the menu. Nothing pops up, so no
    // event loop starts and the menu needs no window on the screen.
    Q_EMIT menu->aboutToShow();
}

// Seventeen entries in the order of the menus. The tests add what a consumer puts behind them,
// with "-" for a separator. The order matters elsewhere too: everyWayOfChoosingCounts() triggers
// the entry at index 3, which is Dark Red.
const QString PaletteMenu = QStringLiteral(
    "Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|Dark Cyan|Magenta|"
    "Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|Light Gray");

} // namespace

// The list and its switch are reached through static functions of ColorRowMenu and belong to no
// single menu, so what one test sets would still be there for the next. init() and cleanup()
// therefore reset both around each test.
class TestRecentColors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offByDefault();
    void hostSetsAndReads_data();
    void hostSetsAndReads();
    void newestFirstOnceAndCapped();
    void everyWayOfChoosingCounts();
    void sharedBetweenControls();
    void rowAfterTheEntries_data();
    void rowAfterTheEntries();
    void pickingARecentColor_data();
    void pickingARecentColor();
    void keyboardReachesTheRow();
    void disabledRowMenu();
    void rowFollowsTheSwitch();
};

// Qt Test calls this before each test function and again before each data row, so every row starts
// with an empty list and the switch off.
void TestRecentColors::init()
{
    TestUtil::movePointerAway();
    ColorRowMenu::setRecentColors({});
    ColorRowMenu::setRecentColorsShown(false);
}

// Runs after a failed test as well, so a test that returns early from a failed check leaves
// neither colours nor the switch behind.
void TestRecentColors::cleanup()
{
    init();
}

// Off by default: the menus are as they always were, whatever the list holds.
void TestRecentColors::offByDefault()
{
    QVERIFY(!ColorRowMenu::isRecentColorsShown());
    // With one colour in the list a row would have something to show, so its absence below comes
    // from the switch and not from an empty list.
    ColorRowMenu::setRecentColors({QColor(1, 2, 3)});
    QWidget parent;
    ColorRowMenu rowMenu(false, &parent);
    ColorToolButton toolButton(&parent);
    ColorPushButton pushButton(&parent);
    // The loop runs over a braced list, whose elements must all have one type. The cast turns the
    // ColorRowMenu pointer into the QMenu pointer the other two already are.
    for (QMenu *menu : {static_cast<QMenu *>(&rowMenu), toolButton.menu(), pushButton.menu()})
        prepare(menu);
    QCOMPARE(TestUtil::actionsText(rowMenu.actions()), PaletteMenu);
    // Only the tool button has the entry Clear, after a second separator; the push button ends
    // with Custom Color. A recent row would add a further separator and an entry behind these
    // texts.
    QCOMPARE(TestUtil::actionsText(toolButton.menu()->actions()),
             PaletteMenu + QStringLiteral("|-|Custom Color|-|Clear"));
    QCOMPARE(TestUtil::actionsText(pushButton.menu()->actions()),
             PaletteMenu + QStringLiteral("|-|Custom Color"));
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#ff010203"));
}

void TestRecentColors::hostSetsAndReads_data()
{
    QTest::addColumn<QList<QColor>>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << QList<QColor>() << QString();
    QTest::newRow("as given") << QList<QColor>{QColor(1, 2, 3), QColor(255, 0, 0, 128)}
                              << QStringLiteral("#ff010203|#80ff0000");
    // Invalid colours are dropped wherever they stand, here before and after the valid one, and
    // the rest keeps its order.
    QTest::newRow("invalid dropped")
        << QList<QColor>{QColor(), QColor(1, 2, 3), QColor()} << QStringLiteral("#ff010203");
    // QColor's == also compares the colour model, so the HSV form of the first colour is not equal
    // to it there. It must count as a repeat all the same, and the first occurrence keeps its
    // place.
    QTest::newRow("repeats dropped")
        << QList<QColor>{QColor(1, 2, 3), QColor(4, 5, 6), QColor(1, 2, 3).toHsv()}
        << QStringLiteral("#ff010203|#ff040506");
    // Ten different greys, from (1, 1, 1) to (10, 10, 10). The list is cut at its end, so the
    // first eight stay and the last two go.
    QList<QColor> ten;
    for (int i = 1; i <= 10; ++i)
        ten << QColor(i, i, i);
    QTest::newRow("cut after eight")
        << ten
        << QStringLiteral("#ff010101|#ff020202|#ff030303|#ff040404|#ff050505|#ff060606|"
                          "#ff070707|#ff080808");
    // Twelve colours, the first of them invalid. Dropping comes before cutting: (9, 9, 9) and the
    // greys 1 to 7 make eight. Cutting to eight first would keep the invalid colour, (9, 9, 9) and
    // the greys 1 to 6, and only seven would be left after dropping.
    QList<QColor> mixed{QColor(), QColor(9, 9, 9)};
    mixed << ten;
    QTest::newRow("cut after dropping") << mixed
                                        << QStringLiteral("#ff090909|#ff010101|#ff020202|"
                                                          "#ff030303|#ff040404|#ff050505|"
                                                          "#ff060606|#ff070707");
}

void TestRecentColors::hostSetsAndReads()
{
    QFETCH(QList<QColor>, given);
    QFETCH(QString, kept);
    ColorRowMenu::setRecentColors(given);
    QCOMPARE(names(ColorRowMenu::recentColors()), kept);
    // Shown or not, the list stays.
    ColorRowMenu::setRecentColorsShown(true);
    QVERIFY(ColorRowMenu::isRecentColorsShown());
    QCOMPARE(names(ColorRowMenu::recentColors()), kept);
}

// Newest first, a colour chosen again moves to the front, palette colours are not kept, and
// the list holds eight.
void TestRecentColors::newestFirstOnceAndCapped()
{
    QWidget window;
    auto *button = new ColorButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    dropText(button, QStringLiteral("#010101"));
    dropText(button, QStringLiteral("#020202"));
    // Opaque red is a palette colour and leaves no trace in the list. The next drop has the same
    // red at half opacity, which is no palette colour: 0.5 becomes the alpha 0x80, and the colour
    // is kept.
    dropText(button, QStringLiteral("red"));
    dropText(button, QStringLiteral("rgba(255, 0, 0, 0.5)"));
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#80ff0000|#ff020202|#ff010101"));

    // The oldest of the three comes to the front and is not listed twice, so the list still has
    // three colours.
    dropText(button, QStringLiteral("#010101"));
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#ff010101|#80ff0000|#ff020202"));

    // Seven new colours on top of three make ten, so the two at the end fall out: #ff020202 and
    // the translucent red. #ff010101 was the first one dropped but survives, because choosing it
    // again moved it in front of them.
    for (int i = 3; i <= 9; ++i)
        dropText(button, QColor(i, i, i).name());
    QCOMPARE(names(ColorRowMenu::recentColors()),
             QStringLiteral("#ff090909|#ff080808|#ff070707|#ff060606|#ff050505|#ff040404|"
                            "#ff030303|#ff010101"));
    // Setting a colour is the host's doing, not the user's choice.
    button->setColor(QColor(10, 10, 10));
    // The front is still the last colour dropped, (9, 9, 9), although the button now holds another
    // one.
    QCOMPARE(ColorRowMenu::recentColors().constFirst(), QColor(9, 9, 9));
}

// The colour dialog of each control, a drop and a paste all add; a cancelled dialog, a
// refused drop and a palette pick do not.
void TestRecentColors::everyWayOfChoosingCounts()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *button = new ColorButton(&window);
    auto *pushButton = new ColorPushButton(&window);
    auto *toolButton = new ColorToolButton(&window);
    auto *combo = new ColorComboBox(&window);
    for (QWidget *widget : {static_cast<QWidget *>(button), static_cast<QWidget *>(pushButton),
                            static_cast<QWidget *>(toolButton), static_cast<QWidget *>(combo)})
        layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Each answer is set up before the action that opens the dialog. The invalid colour in the
    // second answer stands for a cancelled dialog, so four dialogs leave three colours.
    TestUtil::answerColorDialog(QColor(1, 1, 1));
    QTest::mouseClick(button, Qt::LeftButton);
    TestUtil::answerColorDialog(QColor());
    QTest::mouseClick(button, Qt::LeftButton);
    TestUtil::answerColorDialog(QColor(2, 2, 2));
    // Called by name through the meta-object, which needs no C++ access to the method. The
    // compiler does not check the name: if it no longer matched, the colour would be missing from
    // the comparison below.
    QMetaObject::invokeMethod(pushButton, "customColorTriggered");
    TestUtil::answerColorDialog(QColor(3, 3, 3));
    QMetaObject::invokeMethod(toolButton, "customColorTriggered");
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#ff030303|#ff020202|#ff010101"));

    // A palette pick and a refused drop leave the list alone.
    toolButton->menu()->actions().at(3)->trigger();
    QMimeData refused;
    refused.setText(QStringLiteral("#040404"));
    // The combo box refuses as soon as the drag enters, which is what is checked here, and the
    // list must be the same as before.
    QVERIFY(!ColorTestUtil::dropOnto(combo, &refused).entered);
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#ff030303|#ff020202|#ff010101"));

    // The clipboard has to be filled and the button focused before the key sequence is sent. The
    // paste comes before the drop on the tool button, so #ff050505 ends up second.
    QGuiApplication::clipboard()->setText(QStringLiteral("#050505"));
    pushButton->setFocus();
    QTest::keySequence(pushButton, QKeySequence::Paste);
    dropText(toolButton, QStringLiteral("#060606"));
    QCOMPARE(names(ColorRowMenu::recentColors()),
             QStringLiteral("#ff060606|#ff050505|#ff030303|#ff020202|#ff010101"));
}

// One list for the process: what one control takes, another one's menu offers.
void TestRecentColors::sharedBetweenControls()
{
    ColorRowMenu::setRecentColorsShown(true);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *pushButton = new ColorPushButton(&window);
    auto *toolButton = new ColorToolButton(&window);
    layout->addWidget(pushButton);
    layout->addWidget(toolButton);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // All three menus exist before the first colour is chosen. They can only show it because the
    // row is brought up to date each time prepare() announces the opening.
    ColorRowMenu rowMenu(false, &window);

    // One colour comes in by a drop on the push button, the other by a paste into the tool button.
    // The paste is the later one and stands first in all three menus, also in the row menu, which
    // took neither.
    dropText(pushButton, QStringLiteral("#336699"));
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(0, 0, 255, 0.25)"));
    toolButton->setFocus();
    QTest::keySequence(toolButton, QKeySequence::Paste);

    for (QMenu *menu : {toolButton->menu(), pushButton->menu(), static_cast<QMenu *>(&rowMenu)}) {
        prepare(menu);
        QCOMPARE(swatchNames(menu), QStringLiteral("#0000ff, 25 % opaque|#336699"));
    }
}

void TestRecentColors::rowAfterTheEntries_data()
{
    // "entries" is the menu's text without the row, and the test builds its other expectations
    // from it. "swatchSize" is the side of the square icons: 14 in the row menu, 20 in the menus
    // of the two buttons.
    QTest::addColumn<QString>("consumer");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("swatchSize");
    QTest::newRow("ColorRowMenu") << QStringLiteral("ColorRowMenu") << PaletteMenu << 14;
    QTest::newRow("ColorToolButton")
        << QStringLiteral("ColorToolButton")
        << PaletteMenu + QStringLiteral("|-|Custom Color|-|Clear") << 20;
    QTest::newRow("ColorPushButton") << QStringLiteral("ColorPushButton")
                                     << PaletteMenu + QStringLiteral("|-|Custom Color") << 20;
}

// Shown, the row follows the existing entries after a separator, newest first, each swatch
// named for a screen reader and drawn framed (over the checkerboard when translucent); with an
// empty list there is no row.
void TestRecentColors::rowAfterTheEntries()
{
    QFETCH(QString, consumer);
    QFETCH(QString, entries);
    QFETCH(int, swatchSize);
    ColorRowMenu::setRecentColorsShown(true);
    QWidget parent;
    ColorRowMenu rowMenu(false, &parent);
    ColorToolButton toolButton(&parent);
    ColorPushButton pushButton(&parent);
    QMenu *menu = consumer == QLatin1String("ColorRowMenu")      ? &rowMenu
                  : consumer == QLatin1String("ColorToolButton") ? toolButton.menu()
                                                                 : pushButton.menu();

    // The switch is on, but init() has emptied the list: neither the row nor its separator may
    // appear.
    prepare(menu);
    QCOMPARE(TestUtil::actionsText(menu->actions()), entries);

    ColorRowMenu::setRecentColors({QColor(255, 0, 0, 128), QColor(0x33, 0x66, 0x99)});
    prepare(menu);
    // The row's action has no text, so the joined string ends with the bar that follows the
    // separator.
    QCOMPARE(TestUtil::actionsText(menu->actions()), entries + QStringLiteral("|-|"));
    QCOMPARE(swatchNames(menu), QStringLiteral("#ff0000, 50 % opaque|#336699"));
    const QList<QToolButton *> swatches = recentSwatches(menu);
    for (QToolButton *swatch : swatches) {
        QCOMPARE(swatch->toolTip(), swatch->accessibleName());
        QCOMPARE(swatch->iconSize(), QSize(swatchSize, swatchSize));
    }
    // The frame colour is taken from the widget that holds the swatches, so the check follows the
    // palette in use and not a fixed colour.
    const QColor frame = ColorTestUtil::frameOf(swatches.at(0)->parentWidget());
    const QImage translucent =
        TestUtil::iconImage(swatches.at(0)->icon(), QSize(swatchSize, swatchSize));
    QVERIFY(ColorTestUtil::hasFrame(translucent, frame));
    // The translucent red lies over the two tones of the checkerboard, which gives two colours
    // inside the frame. An opaque colour would hide the board and leave one.
    QCOMPARE(ColorTestUtil::insideColors(translucent).size(), 2);
    QVERIFY(ColorTestUtil::isSwatch(
        TestUtil::iconImage(swatches.at(1)->icon(), QSize(swatchSize, swatchSize)),
        QColor(0x33, 0x66, 0x99), frame));
    // The unchecked cast relies on the comparisons above: the menu ends with an entry without
    // text, and the swatches were found in its row.
    auto *label = static_cast<QWidgetAction *>(menu->actions().constLast())
                      ->defaultWidget()
                      ->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Recent"));

    // Opened again after a host added an entry, the row stays last.
    menu->addAction(QStringLiteral("Host entry"));
    prepare(menu);
    QCOMPARE(TestUtil::actionsText(menu->actions()), entries + QStringLiteral("|Host entry|-|"));

    // Emptying the list takes the separator away along with the row and leaves the host's entry in
    // place.
    ColorRowMenu::setRecentColors({});
    prepare(menu);
    QCOMPARE(TestUtil::actionsText(menu->actions()), entries + QStringLiteral("|Host entry"));
}

void TestRecentColors::pickingARecentColor_data()
{
    QTest::addColumn<QString>("consumer");
    QTest::newRow("ColorRowMenu") << QStringLiteral("ColorRowMenu");
    QTest::newRow("ColorToolButton") << QStringLiteral("ColorToolButton");
    QTest::newRow("ColorPushButton") << QStringLiteral("ColorPushButton");
}

// A click on a recent swatch of the open menu acts as a click on a palette entry: the colour
// is taken, reported once, and the menu closes; the list stays as it was.
void TestRecentColors::pickingARecentColor()
{
    QFETCH(QString, consumer);
    ColorRowMenu::setRecentColorsShown(true);
    ColorRowMenu::setRecentColors({QColor(1, 2, 3), QColor(255, 0, 0, 128)});
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *toolButton = new ColorToolButton(&window);
    auto *pushButton = new ColorPushButton(&window);
    layout->addWidget(toolButton);
    layout->addWidget(pushButton);
    auto *rowMenu = new ColorRowMenu(false, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // All three consumers are watched in every data row, so that the sum at the end also proves
    // that the two not clicked stayed silent.
    QSignalSpy rowSpy(rowMenu, &ColorRowMenu::colorPicked);
    QSignalSpy toolSpy(toolButton, &ColorToolButton::colorPicked);
    QSignalSpy pushSpy(pushButton, &ColorPushButton::colorPicked);

    const QColor picked(255, 0, 0, 128);
    const auto click = [picked](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        const QList<QToolButton *> swatches = menu ? recentSwatches(menu) : QList<QToolButton *>();
        // Without the expected two swatches the menu is closed, since an open menu would keep
        // exec() from returning. The test then fails on the signal counts.
        if (swatches.size() != 2) {
            popup->close();
            return;
        }
        // The second swatch is the translucent one, so the checks also show that the alpha value
        // survives the pick.
        QTest::mouseClick(swatches.at(1), Qt::LeftButton);
    };
    // Has to be in place before the menu opens: exec() runs its own event loop and returns only
    // once the menu is closed.
    TestUtil::whenPopupShown(click);
    if (consumer == QLatin1String("ColorRowMenu"))
        rowMenu->exec(window.mapToGlobal(QPoint(0, 0)));
    else if (consumer == QLatin1String("ColorToolButton"))
        toolButton->showMenu();
    else
        pushButton->showMenu();

    // Gives the events still pending time to run, so the menu need not be gone the moment the call
    // above returns.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    if (consumer == QLatin1String("ColorRowMenu")) {
        QCOMPARE(rowSpy.count(), 1);
        QCOMPARE(rowSpy.at(0).at(0).value<QColor>(), picked);
    } else if (consumer == QLatin1String("ColorToolButton")) {
        QCOMPARE(toolSpy.count(), 1);
        QCOMPARE(toolSpy.at(0).at(0).value<QColor>(), picked);
        QCOMPARE(toolButton->color(), picked);
    } else {
        QCOMPARE(pushSpy.count(), 1);
        QCOMPARE(pushButton->color(), picked);
    }
    QCOMPARE(rowSpy.count() + toolSpy.count() + pushSpy.count(), 1);
    // The picked colour was second and stays second: unlike a drop, a pick from the row does not
    // move it to the front.
    QCOMPARE(names(ColorRowMenu::recentColors()), QStringLiteral("#ff010203|#80ff0000"));
}

// From the keyboard: the arrow keys reach the row and move along its swatches, Return picks the
// one with the focus.
void TestRecentColors::keyboardReachesTheRow()
{
    ColorRowMenu::setRecentColorsShown(true);
    ColorRowMenu::setRecentColors({QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9)});
    QWidget window;
    auto *pushButton = new ColorPushButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(pushButton, &ColorPushButton::colorPicked);

    // The handler holds its own share of the list, so the list stays valid even if the handler
    // outlives this function.
    auto focused = std::make_shared<QStringList>();
    TestUtil::whenPopupShown([focused](QWidget *popup) {
        // Up from the top wraps to the last entry: the row.
        QTest::keyClick(popup, Qt::Key_Up);
        *focused << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName()
                                                 : QString());
        // QTest sends a key to exactly the widget it is given, so the test looks up the focus
        // again before each key. Without a focus widget the menu itself gets the key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
        QTest::keyClick(target, Qt::Key_Right);
        *focused << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName()
                                                 : QString());
        target = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
        QTest::keyClick(target, Qt::Key_Return);
        // Return should have closed the menu. If it is still open, closing it lets the test go on
        // to the comparisons below and fail there.
        if (QApplication::activePopupWidget() == popup)
            popup->close();
    });
    pushButton->showMenu();

    // Up lands on the first swatch and Right moves to the second, so Return picks (4, 5, 6).
    QCOMPARE(*focused, (QStringList{QStringLiteral("#010203"), QStringLiteral("#040506")}));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(pushButton->color(), QColor(4, 5, 6));
}

// The first constructor argument, true here and false in the other tests, makes the menu one that
// cannot be picked from. Its row still shows the colours, but the swatches are disabled.
void TestRecentColors::disabledRowMenu()
{
    ColorRowMenu::setRecentColorsShown(true);
    ColorRowMenu::setRecentColors({QColor(1, 2, 3)});
    QWidget parent;
    ColorRowMenu menu(true, &parent);
    prepare(&menu);
    const QList<QToolButton *> swatches = recentSwatches(&menu);
    QCOMPARE(swatches.size(), 1);
    QVERIFY(!swatches.at(0)->isEnabled());
    QSignalSpy spy(&menu, &ColorRowMenu::colorPicked);
    // click() does nothing on a disabled button, so no signal may arrive.
    swatches.at(0)->click();
    QCOMPARE(spy.count(), 0);
}

// The switch takes effect the next time a menu opens, also in menus made before.
void TestRecentColors::rowFollowsTheSwitch()
{
    ColorRowMenu::setRecentColors({QColor(1, 2, 3)});
    QWidget parent;
    // The button and its menu are made while the switch is off. The same menu has to gain the row
    // and lose it again later.
    ColorToolButton button(&parent);
    prepare(button.menu());
    QCOMPARE(swatchNames(button.menu()), QString());
    ColorRowMenu::setRecentColorsShown(true);
    prepare(button.menu());
    QCOMPARE(swatchNames(button.menu()), QStringLiteral("#010203"));
    ColorRowMenu::setRecentColorsShown(false);
    prepare(button.menu());
    QCOMPARE(swatchNames(button.menu()), QString());
    // With the switch off again the separator has gone too: nothing follows the last entry.
    QVERIFY(TestUtil::actionsText(button.menu()->actions()).endsWith(QStringLiteral("|Clear")));
}

// Supplies main() with a QApplication, which widgets need, and runs the slots in the order they
// are declared.
QTEST_MAIN(TestRecentColors)
#include "tst_recentcolors.moc"
