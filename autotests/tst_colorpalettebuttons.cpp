// What ColorPushButton and ColorToolButton share, one row per button: the palette menu with its
// current colour in bold, "Custom Color", which of colorChanged() and colorPicked() each way of
// changing the colour sends, and the palette as a screen reader opens and picks from it.

#include "colortesting.h"
#include "menutesting.h"
#include "testutil.h"

#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>

#include <QAccessible>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// One palette button in a shown window, with spies on both of its signals.
class Subject
{
public:
    explicit Subject(const QString &name)
    {
        if (name == QLatin1String("ColorPushButton")) {
            auto *button = new ColorPushButton(&window);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            // Pressing the button opens its menu.
            open = [button] { QTest::mouseClick(button, Qt::LeftButton); };
            shows = [button](const QColor &c) {
                return button->iconSize() == QSize(20, 20) &&
                       ColorTestUtil::isSwatch(TestUtil::iconImage(button->icon(), QSize(20, 20)),
                                               c, ColorTestUtil::frameOf(button));
            };
            changed = QMetaMethod::fromSignal(&ColorPushButton::colorChanged);
            picked = QMetaMethod::fromSignal(&ColorPushButton::colorPicked);
        } else {
            auto *button = new ColorToolButton(&window);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            // As the arrow opens it.
            open = [button] { button->showMenu(); };
            shows = [button](const QColor &c) {
                const QImage image = button->icon()
                                         .pixmap(QSize(28, 20))
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                return TestUtil::isFilled(image, QRect(3, 1, 5, 18), c);
            };
            changed = QMetaMethod::fromSignal(&ColorToolButton::colorChanged);
            picked = QMetaMethod::fromSignal(&ColorToolButton::colorPicked);
        }
        menu = control->findChild<QMenu *>();
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Starts counting both signals afresh.
    void watch()
    {
        changes = std::make_unique<QSignalSpy>(control, changed);
        picks = std::make_unique<QSignalSpy>(control, picked);
    }

    // Opens the menu and clicks the entry `text` in it.
    void pickFromMenu(const QString &text)
    {
        TestUtil::whenMenuShownClick(text);
        open();
    }

    QImage iconImage() const
    {
        return static_cast<QAbstractButton *>(control)->icon().pixmap(QSize(28, 20)).toImage();
    }

    QString bold() const
    {
        const QAction *action = menu->defaultAction();
        return action ? action->text() : QString();
    }

    // "changes picks", each as "count:last colour".
    QString signalsSent() const
    {
        const auto text = [](const QSignalSpy &spy) {
            return QString::number(spy.count()) + QLatin1Char(':') +
                   (spy.isEmpty() ? QString()
                                  : spy.constLast().at(0).value<QColor>().name(QColor::HexArgb));
        };
        return text(*changes) + QLatin1Char(' ') + text(*picks);
    }

    QWidget window;
    QWidget *control = nullptr;
    QMenu *menu = nullptr;
    std::function<QColor()> color;
    std::function<void(const QColor &)> set;
    std::function<void()> open;
    std::function<bool(const QColor &)> shows;
    QMetaMethod changed;
    QMetaMethod picked;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> picks;
};

// A row named "<button>, <name>" whose first column is the button.
QTestData &buttonRow(const QString &button, const char *name)
{
    return QTest::newRow(qPrintable(button + QLatin1String(", ") + QLatin1String(name))) << button;
}

void addButtonRows(const std::function<void(const QString &button)> &rows)
{
    rows(QStringLiteral("ColorPushButton"));
    rows(QStringLiteral("ColorToolButton"));
}

} // namespace

class TestColorPaletteButtons : public QObject
{
    Q_OBJECT

private slots:
    void pickingFromTheMenu_data();
    void pickingFromTheMenu();
    void defaultEntryIsTheColor_data();
    void defaultEntryIsTheColor();
    void setColorSendsOnlyChanges_data();
    void setColorSendsOnlyChanges();
    void customColor_data();
    void customColor();
    void customColorOpensAtTheColor_data();
    void customColorOpensAtTheColor();
    void screenReaderOpensThePalette_data();
    void screenReaderOpensThePalette();
    void screenReaderPicksFromThePalette_data();
    void screenReaderPicksFromThePalette();
};

void TestColorPaletteButtons::pickingFromTheMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QString>("sent");
    addButtonRows([](const QString &button) {
        const auto row = [&button](const char *name) -> QTestData & {
            return buttonRow(button, name);
        };
        row("dark blue") << QStringLiteral("Dark Blue") << QColor(Qt::darkBlue)
                         << QStringLiteral("1:#ff000080 1:#ff000080");
        row("white") << QStringLiteral("White") << QColor(Qt::white)
                     << QStringLiteral("1:#ffffffff 1:#ffffffff");
        row("light gray") << QStringLiteral("Light Gray") << QColor(Qt::lightGray)
                          << QStringLiteral("1:#ffc0c0c0 1:#ffc0c0c0");
        // Black is the colour it has: a pick, no change.
        row("black again") << QStringLiteral("Black") << QColor(Qt::black)
                           << QStringLiteral("0: 1:#ff000000");
    });
}

void TestColorPaletteButtons::pickingFromTheMenu()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QColor, expected);
    QFETCH(QString, sent);
    Subject subject(button);
    QVERIFY(subject.show());
    subject.watch();

    subject.pickFromMenu(entry);

    QCOMPARE(subject.signalsSent(), sent);
    QCOMPARE(subject.color(), expected);
    QVERIFY(subject.shows(expected));
    QCOMPARE(subject.bold(), entry);
}

void TestColorPaletteButtons::defaultEntryIsTheColor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");   // "set", "pick" from the menu or "paste"
    QTest::addColumn<QString>("value"); // a colour as text, or the entry picked
    QTest::addColumn<QString>("bold");  // the menu's default entry; empty for none
    addButtonRows([](const QString &button) {
        const auto row = [&button](const char *name) -> QTestData & {
            return buttonRow(button, name);
        };
        const QString none;
        row("set, palette colour")
            << QStringLiteral("set") << QStringLiteral("#ff0000") << QStringLiteral("Red");
        row("set, other colour") << QStringLiteral("set") << QStringLiteral("#123456") << none;
        row("set, translucent palette colour")
            << QStringLiteral("set") << QStringLiteral("#80ff0000") << none;
        row("picked") << QStringLiteral("pick") << QStringLiteral("Dark Cyan")
                      << QStringLiteral("Dark Cyan");
        if (button == QLatin1String("ColorToolButton"))
            row("cleared") << QStringLiteral("pick") << QStringLiteral("Clear") << none;
        row("pasted, palette colour")
            << QStringLiteral("paste") << QStringLiteral("lime") << QStringLiteral("Green");
        row("pasted, other colour") << QStringLiteral("paste") << QStringLiteral("#654321") << none;
    });
}

// The palette entry in bold is the button's colour, whichever way the colour came.
void TestColorPaletteButtons::defaultEntryIsTheColor()
{
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(QString, value);
    QFETCH(QString, bold);
    Subject subject(button);
    subject.set(Qt::blue);
    QVERIFY(subject.show());
    QCOMPARE(subject.bold(), QStringLiteral("Blue"));

    if (how == QLatin1String("set")) {
        subject.set(QColor(value));
    } else if (how == QLatin1String("pick")) {
        subject.pickFromMenu(value);
    } else {
        subject.control->setFocus();
        QGuiApplication::clipboard()->setText(value);
        QTest::keySequence(subject.control, QKeySequence::Paste);
        QCOMPARE(subject.color(), QColor(value));
    }

    QCOMPARE(subject.bold(), bold);
}

void TestColorPaletteButtons::setColorSendsOnlyChanges_data()
{
    QTest::addColumn<QString>("button");
    addButtonRows([](const QString &button) { QTest::newRow(qPrintable(button)) << button; });
}

// setColor() is no pick; the same colour twice is one change.
void TestColorPaletteButtons::setColorSendsOnlyChanges()
{
    QFETCH(QString, button);
    Subject subject(button);
    subject.watch();
    subject.set(Qt::red);
    subject.set(Qt::red);
    QCOMPARE(subject.signalsSent(), QStringLiteral("1:#ffff0000 0:"));
    QCOMPARE(subject.color(), QColor(Qt::red));
    QVERIFY(subject.shows(Qt::red));
    subject.set(QColor());
    QCOMPARE(subject.changes->count(), 2);
    QVERIFY(!subject.changes->constLast().at(0).value<QColor>().isValid());
    QCOMPARE(subject.picks->count(), 0);
    QVERIFY(!subject.color().isValid());
}

void TestColorPaletteButtons::customColor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("answer");
    addButtonRows([](const QString &button) {
        buttonRow(button, "accepted") << QColor(200, 100, 50);
        buttonRow(button, "cancelled") << QColor();
    });
}

void TestColorPaletteButtons::customColor()
{
    QFETCH(QString, button);
    QFETCH(QColor, answer);
    Subject subject(button);
    subject.set(Qt::darkRed);
    QVERIFY(subject.show());
    subject.watch();

    const auto dialogSeen = TestUtil::answerColorDialog(answer);
    subject.pickFromMenu(QStringLiteral("Custom Color"));
    // The dialog runs once the entry has fired and the menu has closed.
    QTRY_VERIFY(*dialogSeen);

    const QColor expected = answer.isValid() ? answer : QColor(Qt::darkRed);
    QCOMPARE(subject.signalsSent(), answer.isValid() ? QStringLiteral("1:#ffc86432 1:#ffc86432")
                                                     : QStringLiteral("0: 0:"));
    QCOMPARE(subject.color(), expected);
    QVERIFY(subject.shows(expected));
}

void TestColorPaletteButtons::customColorOpensAtTheColor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("opened");
    addButtonRows([](const QString &button) {
        const auto row = [&button](const char *name) -> QTestData & {
            return buttonRow(button, name);
        };
        row("palette colour") << false << QColor(Qt::lightGray) << QColor(Qt::lightGray);
        row("other colour") << false << QColor(200, 100, 50) << QColor(200, 100, 50);
        // Without its alpha channel the dialog shows the colour opaque; OK still keeps it as it
        // was. The tool button's dialog never has one.
        row("translucent, alpha off") << false << QColor(10, 20, 30, 100) << QColor(10, 20, 30);
        if (button == QLatin1String("ColorPushButton"))
            row("translucent, alpha on")
                << true << QColor(10, 20, 30, 100) << QColor(10, 20, 30, 100);
    });
}

// "Custom Color" starts at the button's colour, so OK without a change changes and sends nothing,
// not even a pick, and lists no recent colour.
void TestColorPaletteButtons::customColorOpensAtTheColor()
{
    QFETCH(QString, button);
    QFETCH(bool, alpha);
    QFETCH(QColor, color);
    QFETCH(QColor, opened);
    Subject subject(button);
    if (alpha)
        static_cast<ColorPushButton *>(subject.control)->setAlphaEnabled(true);
    subject.set(color);
    ColorRowMenu::setRecentColors({});
    QVERIFY(subject.show());
    const QImage before = subject.iconImage();
    subject.watch();

    const auto shown = TestUtil::acceptColorDialogAsOpened();
    subject.pickFromMenu(QStringLiteral("Custom Color"));
    QTRY_VERIFY(shown->isValid());

    QCOMPARE(shown->name(QColor::HexArgb), opened.name(QColor::HexArgb));
    QCOMPARE(subject.color().name(QColor::HexArgb), color.name(QColor::HexArgb));
    QCOMPARE(subject.signalsSent(), QStringLiteral("0: 0:"));
    QCOMPARE(subject.iconImage(), before);
    QVERIFY(ColorRowMenu::recentColors().isEmpty());
}

void TestColorPaletteButtons::screenReaderOpensThePalette_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("where");
    addButtonRows([](const QString &button) {
        buttonRow(button, "below") << QStringLiteral("below");
        buttonRow(button, "right to left") << QStringLiteral("right to left");
        buttonRow(button, "no room below") << QStringLiteral("above");
    });
    buttonRow(QStringLiteral("ColorToolButton"), "vertical toolbar") << QStringLiteral("beside");
}

// A screen reader opens the palette exactly where the button opens it itself, and its call
// returns with the palette open: below the button at its left edge (at its right edge right to
// left), above the button when there is no room below, beside a tool button on a vertical
// toolbar. The button shows pressed while the palette is open.
void TestColorPaletteButtons::screenReaderOpensThePalette()
{
    QFETCH(QString, button);
    QFETCH(QString, where);
    ColorRowMenu::setRecentColors({});
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    QAbstractButton *control = nullptr;
    if (button == QLatin1String("ColorPushButton"))
        control = new ColorPushButton;
    else
        control = new ColorToolButton;
    if (where == QLatin1String("beside")) {
        auto *toolBar = new QToolBar(&window);
        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        toolBar->addWidget(control);
    } else {
        auto *layout = new QVBoxLayout(window.centralWidget());
        if (where == QLatin1String("above"))
            layout->addStretch(1);
        layout->addWidget(control);
        if (where != QLatin1String("above"))
            layout->addStretch(1);
    }
    if (where == QLatin1String("right to left"))
        window.setLayoutDirection(Qt::RightToLeft);
    // Near the top of the screen, or reaching down to its bottom.
    const QRect screen = window.screen()->availableGeometry();
    const bool atTheBottom = where == QLatin1String("above");
    window.setGeometry(screen.left() + 100, screen.top() + (atTheBottom ? 200 : 20), 400,
                       atTheBottom ? screen.height() - 200 : 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu *menu = control->findChild<QMenu *>();
    QVERIFY(menu);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(ColorTestUtil::returnsAtOnce(iface, QAccessibleActionInterface::showMenuAction()));
    QVERIFY(menu->isVisible());
    QVERIFY(control->isDown());
    const QRect opened = menu->geometry();
    const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY(screen.contains(opened));
    // Where the screen has the room: Qt 5's offscreen screen is too low for the tool button's
    // palette to fit below or above it.
    const bool roomBelow = at.bottom() + opened.height() < screen.bottom();
    const bool roomAbove = at.top() - opened.height() >= screen.top();
    const auto touches = [](int edge, int other) { return qAbs(edge - other) <= 1; };
    if (roomBelow && where == QLatin1String("below")) {
        QVERIFY(touches(opened.top(), at.bottom() + 1));
        QCOMPARE(opened.left(), at.left());
    } else if (roomBelow && where == QLatin1String("right to left")) {
        QVERIFY(touches(opened.top(), at.bottom() + 1));
        QVERIFY(touches(opened.right(), at.right()));
    } else if (roomAbove && where == QLatin1String("above")) {
        QVERIFY(touches(opened.bottom(), at.top() - 1));
        QCOMPARE(opened.left(), at.left());
    } else if (where == QLatin1String("beside")) {
        QVERIFY(touches(opened.left(), at.right() + 1));
        QVERIFY(touches(opened.top(), at.top()));
    }
    menu->close();
    QVERIFY(!control->isDown());

    // Where the button opens it itself: exactly there when it fits on the screen; a palette
    // taller than the room on either side keeps on the screen in its own way.
    auto ownPlace = std::make_shared<QRect>();
    TestUtil::whenPopupShown([ownPlace](QWidget *popup) {
        *ownPlace = popup->geometry();
        popup->close();
    });
    if (auto *push = qobject_cast<QPushButton *>(control))
        push->showMenu();
    else
        static_cast<QToolButton *>(control)->showMenu();
    QCOMPARE(ownPlace->size(), opened.size());
    QCOMPARE(ownPlace->left(), opened.left());
    if (roomBelow || roomAbove || where == QLatin1String("beside"))
        QCOMPARE(ownPlace->top(), opened.top());
}

void TestColorPaletteButtons::screenReaderPicksFromThePalette_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    addButtonRows([](const QString &button) {
        buttonRow(button, "palette colour")
            << QStringLiteral("Dark Blue") << QStringLiteral("1:#ff000080 1:#ff000080");
        buttonRow(button, "custom colour")
            << QStringLiteral("Custom Color") << QStringLiteral("1:#ffc86432 1:#ffc86432");
        if (button == QLatin1String("ColorToolButton"))
            buttonRow(button, "clear")
                << QStringLiteral("Clear") << QStringLiteral("1:#00000000 1:#00000000");
    });
}

// A screen reader presses an entry of the open palette: its call returns at once ("Custom Color"
// opens the colour dialog after it), the palette closes as a pick from it closes it, and the
// pick is made.
void TestColorPaletteButtons::screenReaderPicksFromThePalette()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    ColorRowMenu::setRecentColors({});
    Subject subject(button);
    QVERIFY(subject.show());
    subject.watch();
    auto *control = static_cast<QAbstractButton *>(subject.control);
    QVERIFY(ColorTestUtil::returnsAtOnce(QAccessible::queryAccessibleInterface(control),
                                         QAccessibleActionInterface::showMenuAction()));
    QVERIFY(subject.menu->isVisible());

    QAccessibleInterface *palette = QAccessible::queryAccessibleInterface(subject.menu);
    QAccessibleInterface *item = nullptr;
    for (int i = 0; i < palette->childCount() && item == nullptr; ++i)
        if (palette->child(i)->text(QAccessible::Name) == entry)
            item = palette->child(i);
    QVERIFY(item);
    const bool dialog = entry == QLatin1String("Custom Color");
    const auto dialogSeen =
        dialog ? TestUtil::answerColorDialog(QColor(200, 100, 50)) : std::make_shared<bool>();
    QVERIFY(ColorTestUtil::returnsAtOnce(item, QAccessibleActionInterface::pressAction()));
    QVERIFY(!subject.menu->isVisible());
    QVERIFY(!control->isDown());
    if (dialog) {
        QVERIFY(!*dialogSeen);
        QTRY_VERIFY(*dialogSeen);
    }
    QCOMPARE(subject.signalsSent(), sent);
}

QTEST_MAIN(TestColorPaletteButtons)
#include "tst_colorpalettebuttons.moc"
