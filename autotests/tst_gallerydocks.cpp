// The gallery's docks as its user meets them: the "Docks" menu with each dock's shortcut and the
// hover and slide options, the docks collapsing when a page's field is clicked, and the window
// layout kept in the settings, where a damaged one gives way to the default layout.

#include "pinnabledocks.h"

#include "gallerywindow.h"

#include <QAccessible>
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cctype>
#include <memory>

using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;
using namespace DockTest;

namespace {

PinnableDockWidget *dockNamed(const QMainWindow &window, const char *name)
{
    return window.findChild<PinnableDockWidget *>(QLatin1String(name));
}

// The docks as "outlineDock=hidden propertiesDock=shown,pinned ..." in a fixed order.
QString docksText(const QMainWindow &window)
{
    QStringList parts;
    for (const char *name : {"outlineDock", "propertiesDock", "logDock"}) {
        PinnableDockWidget *dock = dockNamed(window, name);
        QString text = dockText(dock);
        // A button on no side toolbar shows nowhere.
        if (!buttonOf(dock)->parentWidget())
            text.remove(QStringLiteral(",checked"));
        parts << QLatin1String(name) + QLatin1Char('=') + text;
    }
    return parts.join(QLatin1Char(' '));
}

QMenu *docksMenu(const QMainWindow &window)
{
    for (QAction *action : window.menuBar()->actions())
        if (action->text() == QLatin1String("&Docks"))
            return action->menu();
    return nullptr;
}

} // namespace

class TestGalleryDocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void docksMenu();
    void openedDockFocusesItsFirstControl_data();
    void openedDockFocusesItsFirstControl();
    void clickIntoAPageFieldCollapsesTheDocks();
    void layoutKeptInSettings();
    void expandingKeepsTheWindowSize_data();
    void expandingKeepsTheWindowSize();
    void floatingDockComesBackAboveTheWindow();
    void damagedSettingsGiveTheDefaultLayout_data();
    void damagedSettingsGiveTheDefaultLayout();

private:
    QTemporaryDir settingsDir;
};

void TestGalleryDocks::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("gallerydocks"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
}

void TestGalleryDocks::init()
{
    QSettings().clear();
}

// Each dock with its shortcut, then the two options, which act on the window.
void TestGalleryDocks::docksMenu()
{
    Gallery::GalleryWindow window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu *menu = ::docksMenu(window);
    QVERIFY(menu);
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        QString entry = action->text();
        if (!action->shortcut().isEmpty())
            entry += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
        if (action->isCheckable())
            entry += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        entries << entry;
    }
    QCOMPARE(entries.join(QLatin1Char('|')),
             QStringLiteral("Outline\tAlt+1 [ ]|Properties\tAlt+2 [ ]|Log\tAlt+3 [ ]|-|"
                            "Expand on &Hover [ ]|&Slide Open and Closed [x]"));

    // Alt+2 opens Properties, whose entry is then checked.
    QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
    settle();
    PinnableDockWidget *properties = dockNamed(window, "propertiesDock");
    QCOMPARE(dockText(properties), QStringLiteral("shown,checked"));
    QVERIFY(menu->actions().at(1)->isChecked());
    QVERIFY(properties->isAncestorOf(QApplication::focusWidget()));

    QVERIFY(!window.isExpandOnHover());
    menu->actions().at(4)->trigger();
    QVERIFY(window.isExpandOnHover());
    QCOMPARE(window.animationDuration(), 150);
    menu->actions().at(5)->trigger();
    QCOMPARE(window.animationDuration(), 0);
}

void TestGalleryDocks::openedDockFocusesItsFirstControl_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Alt+2") << "alt+2";
    QTest::newRow("side button") << "button";
    QTest::newRow("Alt+2, pinned") << "pinned";
}

// The Properties dock, opened by its shortcut or its side button, gives the focus to its first
// control, "Enabled", as a screen reader then announces it: no Tab needed to reach it.
void TestGalleryDocks::openedDockFocusesItsFirstControl()
{
    QFETCH(QString, way);
    QAccessible::setActive(true);
    Gallery::GalleryWindow window(false);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PinnableDockWidget *properties = dockNamed(window, "propertiesDock");
    if (way == QLatin1String("pinned")) {
        properties->expandAction()->trigger();
        settle();
        QTest::mouseClick(titleButton(properties, 1), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(properties, 3), Qt::LeftButton);
        settle();
        QVERIFY(properties->isPinned() && !properties->isVisible());
    }
    QWidget *start = QApplication::focusWidget();
    QVERIFY(start && !properties->isAncestorOf(start));

    if (way == QLatin1String("button"))
        QTest::mouseClick(buttonOf(properties), Qt::LeftButton);
    else
        QTest::keyClick(start, Qt::Key_2, Qt::AltModifier);
    settle();
    QVERIFY(properties->isVisible());
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now && properties->isAncestorOf(now));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(now);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Enabled"));
    QVERIFY(spoken->state().focusable && spoken->state().focused);
    // Space works it at once.
    const bool checked = spoken->state().checked;
    QTest::keyClick(now, Qt::Key_Space);
    QCOMPARE(bool(spoken->state().checked), !checked);
}

// Most of a page is widgets that take the focus on a click; the docks collapse all the same.
void TestGalleryDocks::clickIntoAPageFieldCollapsesTheDocks()
{
    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(QStringLiteral("Controls")));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PinnableDockWidget *outline = dockNamed(window, "outlineDock");
    PinnableDockWidget *properties = dockNamed(window, "propertiesDock");
    QTest::mouseClick(buttonOf(outline), Qt::LeftButton);
    QTest::mouseClick(buttonOf(properties), Qt::LeftButton);
    settle();
    QCOMPARE(docksText(window), QStringLiteral("outlineDock=shown,checked "
                                               "propertiesDock=shown,checked logDock=hidden"));

    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("pageStack"));
    QLineEdit *field = stack->currentWidget()->findChild<QLineEdit *>();
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    settle();
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(docksText(window),
             QStringLiteral("outlineDock=hidden propertiesDock=hidden logDock=hidden"));
}

// Closing the window keeps its layout; the next gallery comes back as it was left.
void TestGalleryDocks::layoutKeptInSettings()
{
    QString left;
    int widened = 0;
    {
        Gallery::GalleryWindow window(true);
        // Room beside the widest page for a wider dock; the next window gets the same size.
        window.resize(1800, 900);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PinnableDockWidget *outline = dockNamed(window, "outlineDock");
        PinnableDockWidget *properties = dockNamed(window, "propertiesDock");
        PinnableDockWidget *log = dockNamed(window, "logDock");
        outline->expandAction()->trigger();
        settle();
        const int initial = outline->width();
        window.resizeDocks({outline}, {initial + 60}, Qt::Horizontal);
        settle();
        // As far as the window lets it.
        widened = outline->width();
        QVERIFY(widened > initial);
        QTest::mouseClick(buttonOf(outline), Qt::LeftButton);
        QTest::mouseClick(buttonOf(log), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(log, 1), Qt::LeftButton);
        QTest::mouseClick(buttonOf(properties), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(properties, 3), Qt::LeftButton);
        settle();
        ::docksMenu(window)->actions().at(4)->trigger();
        left = docksText(window);
        QCOMPARE(left, QStringLiteral("outlineDock=hidden propertiesDock=hidden,closed "
                                      "logDock=shown,pinned"));
        window.close();
    }
    QVERIFY(!QSettings().value(Gallery::GalleryWindow::layoutKey()).toByteArray().isEmpty());
    QVERIFY(!QSettings().contains(QStringLiteral("window/state")));

    Gallery::GalleryWindow window(true);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    settle();
    QCOMPARE(docksText(window), left);
    QVERIFY(window.isExpandOnHover());
    PinnableDockWidget *outline = dockNamed(window, "outlineDock");
    outline->expandAction()->trigger();
    settle();
    QCOMPARE(outline->width(), widened);
    // The closed dock opens again from the menu.
    ::docksMenu(window)->actions().at(1)->trigger();
    settle();
    QCOMPARE(dockText(dockNamed(window, "propertiesDock")), QStringLiteral("shown,checked"));
}

void TestGalleryDocks::expandingKeepsTheWindowSize_data()
{
    QTest::addColumn<QString>("dock");
    QTest::addColumn<int>("key");
    QTest::newRow("Outline") << "outlineDock" << int(Qt::Key_1);
    QTest::newRow("Properties") << "propertiesDock" << int(Qt::Key_2);
    QTest::newRow("Log") << "logDock" << int(Qt::Key_3);
}

// Each dock opens in the room of the page, which scrolls when it gets narrower than its
// controls: the window never grows, and the page list keeps its width.
void TestGalleryDocks::expandingKeepsTheWindowSize()
{
    QFETCH(QString, dock);
    QFETCH(int, key);

    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(QStringLiteral("Controls")));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    settle();
    const QSize size = window.size();
    QWidget *pageList = window.findChild<QWidget *>(QStringLiteral("pageList"));
    const QSize listSize = pageList->size();
    PinnableDockWidget *opened = dockNamed(window, qPrintable(dock));
    for (const QString &how : {QStringLiteral("button"), QStringLiteral("keyboard")}) {
        if (how == QLatin1String("button"))
            QTest::mouseClick(buttonOf(opened), Qt::LeftButton);
        else
            QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        settle();
        QCOMPARE(how + QLatin1Char(' ') + dockText(opened), how + QStringLiteral(" shown,checked"));
        QCOMPARE(window.size(), size);
        // The page scrolls: the dock has all the room its panel needs.
        const QWidget *panel = opened->widget();
        QVERIFY2(panel->width() >= panel->minimumSizeHint().width() &&
                     panel->height() >= panel->minimumSizeHint().height(),
                 qPrintable(how));
        QTest::mouseClick(buttonOf(opened), Qt::LeftButton);
        settle();
        QCOMPARE(how + QLatin1Char(' ') + dockText(opened), how + QStringLiteral(" hidden"));
        QCOMPARE(window.size(), size);
        QCOMPARE(pageList->size(), listSize);
    }
}

// The gallery started again shows a dock left floating in front of its window.
void TestGalleryDocks::floatingDockComesBackAboveTheWindow()
{
    {
        Gallery::GalleryWindow window(true);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PinnableDockWidget *outline = dockNamed(window, "outlineDock");
        QTest::mouseClick(buttonOf(outline), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(outline, 2), Qt::LeftButton);
        settle();
        QCOMPARE(dockText(outline), QStringLiteral("shown,floating,checked"));
        window.close();
    }

    Gallery::GalleryWindow window(true);
    PinnableDockWidget *outline = dockNamed(window, "outlineDock");
    // Whether the dock was raised since the window was shown.
    bool raised = false;
    struct Watcher : QObject
    {
        QObject *window = nullptr;
        bool *raised = nullptr;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == window && event->type() == QEvent::Show)
                *raised = false;
            else if (watched != window && event->type() == QEvent::ZOrderChange)
                *raised = true;
            return false;
        }
    } watcher;
    watcher.window = &window;
    watcher.raised = &raised;
    window.installEventFilter(&watcher);
    outline->installEventFilter(&watcher);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    settle();
    QCOMPARE(dockText(outline), QStringLiteral("shown,floating,checked"));
    QCOMPARE(outline->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(raised);
}

void TestGalleryDocks::damagedSettingsGiveTheDefaultLayout_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("a layout cut short") << "cut";
    QTest::newRow("a changed byte") << "flip";
    QTest::newRow("a text instead of a layout") << "text";
    QTest::newRow("QMainWindow's state of an older gallery") << "old state";
    QTest::newRow("the settings file cut in the layout") << "file cut";
    QTest::newRow("the settings file with a changed character") << "file flip";
}

// Whatever is wrong with the saved layout, the gallery starts with its default layout.
void TestGalleryDocks::damagedSettingsGiveTheDefaultLayout()
{
    QFETCH(QString, damage);

    QString defaults;
    {
        Gallery::GalleryWindow window(false);
        defaults = docksText(window);
    }
    {
        Gallery::GalleryWindow window(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PinnableDockWidget *properties = dockNamed(window, "propertiesDock");
        QTest::mouseClick(buttonOf(properties), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(properties, 1), Qt::LeftButton);
        QTest::mouseClick(titleButton(dockNamed(window, "logDock"), 3), Qt::LeftButton);
        settle();
        window.close();
    }
    const QString key = Gallery::GalleryWindow::layoutKey();
    const QByteArray layout = QSettings().value(key).toByteArray();
    QVERIFY(layout.size() > 100);
    {
        QSettings settings;
        if (damage == QLatin1String("cut")) {
            settings.setValue(key, layout.left(layout.size() / 2));
        } else if (damage == QLatin1String("flip")) {
            QByteArray changed = layout;
            changed[layout.size() / 3] = char(changed.at(layout.size() / 3) ^ 0x20);
            settings.setValue(key, changed);
        } else if (damage == QLatin1String("text")) {
            settings.setValue(key, QStringLiteral("not a layout"));
        } else if (damage == QLatin1String("old state")) {
            Gallery::GalleryWindow window(false);
            settings.setValue(key, window.saveState());
        }
    }
    if (damage.startsWith(QLatin1String("file"))) {
        QFile file(QSettings().fileName());
        // The time the settings saw when they last wrote the file.
        const QDateTime written = QFileInfo(file).lastModified();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const int at = text.indexOf("layout=");
        QVERIFY(at >= 0);
        if (damage == QLatin1String("file cut")) {
            text.truncate(at + 60);
        } else {
            // A digit inside the escaped bytes changed, as a stray edit or a disk error leaves
            // it. A digit, because the hex digits of the escapes read alike in either case: a
            // letter changed to its other case may leave the bytes as they were.
            const int lineEnd = text.indexOf('\n', at);
            const int end = lineEnd < 0 ? int(text.size()) : lineEnd;
            int inside = at + 40;
            while (inside < end && !std::isdigit(static_cast<unsigned char>(text.at(inside))))
                ++inside;
            QVERIFY(inside < end);
            text[inside] = text.at(inside) == '0' ? '1' : '0';
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        // Written later than the settings last read it, as by an earlier run: QSettings reads
        // a file again only when its size or time changed, and a changed character keeps the
        // size. The bytes go out before the time is set, or closing the file would write them
        // and give it the present time, which the coarse file clock may make equal to the one
        // the settings saw.
        QVERIFY(file.flush());
        const QDateTime later = written.addSecs(10);
        QVERIFY(file.setFileTime(later, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(file).lastModified(), later);
    }

    // The window reports the layout it refuses.
    QTest::ignoreMessage(QtWarningMsg, "EnhancedMainWindow::restoreLayout: not a saved layout, or "
                                       "cut off or damaged; nothing changes");
    Gallery::GalleryWindow window(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QCOMPARE(docksText(window), defaults);
    QCOMPARE(sidesText(window), QStringLiteral("Left:Outline Right:Properties Bottom:Log"));
}

QTEST_MAIN(TestGalleryDocks)
#include "tst_gallerydocks.moc"
