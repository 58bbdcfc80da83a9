// The "Toolbars" menu on a real main window: entries, marks, toggling and the dialog it opens.

#include "testutil.h"
#include "toolbartesting.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;
using KIV::Common::Widgets::ToolBarManager::ToolBarMenu;

namespace {

struct Host
{
    std::unique_ptr<QMainWindow> window =
        TestUtil::mainWindowWithActions({QStringLiteral("New"), QStringLiteral("Cut")});
    ToolBarManager *manager = new ToolBarManager(window.get());
    QToolBar *file = window->addToolBar(QStringLiteral("File"));
    QToolBar *edit = window->addToolBar(QStringLiteral("Edit"));

    Host()
    {
        file->setObjectName(QStringLiteral("fileToolBar"));
        file->addAction(TestUtil::actionNamed(window.get(), QStringLiteral("New")));
        edit->setObjectName(QStringLiteral("editToolBar"));
        edit->addAction(TestUtil::actionNamed(window.get(), QStringLiteral("Cut")));
        manager->addDefaultToolBar(file, QStringLiteral("File"));
        manager->addDefaultToolBar(edit, QStringLiteral("Edit"));
        window->show();
    }
};

// Opens the menu as a popup and returns its entries as "File*|Edit|-|Configure Toolbars...",
// '*' marking a checked entry; the menu stays open.
QString openMenu(QMenu *menu)
{
    menu->popup(QPoint(0, 0));
    QStringList parts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            parts << QStringLiteral("-");
        else
            parts << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
    }
    return parts.join(QLatin1Char('|'));
}

// What the menu should list for the manager's toolbars, followed by its fixed tail.
QString expectedMenu(const ToolBarManager *manager)
{
    QStringList parts;
    for (const QToolBar *toolBar : manager->getToolBars())
        parts << toolBar->windowTitle() + (toolBar->isVisible() ? QStringLiteral("*") : QString());
    parts << QStringLiteral("-") << QStringLiteral("Configure Toolbars...");
    return parts.join(QLatin1Char('|'));
}

int visibleCount(const ToolBarManager *manager)
{
    int count = 0;
    for (const QToolBar *toolBar : manager->getToolBars())
        count += toolBar->isVisible() ? 1 : 0;
    return count;
}

// Chooses an entry of the open menu with the mouse.
void choose(QMenu *menu, const QString &text)
{
    QVERIFY2(TestUtil::clickMenuEntry(menu, text), qPrintable(text));
}

} // namespace

class TestToolBarMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void fixedTexts();
    void disabledMenu();
    void toggling();
    void order();
    void staleEntries();
    void configureToolBars();
    void titlesAsShown_data();
    void titlesAsShown();
    void configureReturnsAtOnce();
    void configureEntryAsMenuItem_data();
    void configureEntryAsMenuItem();
    void withoutManager();
};

void TestToolBarMenu::entries()
{
    Host host;
    ToolBarMenu menu(host.manager, false, host.window.get());
    QCOMPARE(menu.title(), QStringLiteral("Toolbars"));
    QCOMPARE(menu.parentWidget(), host.window.get());
    QVERIFY(menu.actions().isEmpty()); // built when it opens

    // Both toolbars are shown, so both entries carry the mark, in the manager's order.
    const QString text = openMenu(&menu);
    QCOMPARE(text, QStringLiteral("File*|Edit*|-|Configure Toolbars..."));
    QCOMPARE(text, expectedMenu(host.manager));
    for (QAction *action : menu.actions()) {
        QVERIFY(action->isEnabled());
        QCOMPARE(action->parent(), &menu);
        if (!action->isSeparator() && action->text() != QLatin1String("Configure Toolbars..."))
            QVERIFY(action->isCheckable());
    }
    menu.hide();

    // Every opening rebuilds: the entries of the last build are gone, a new toolbar shows.
    QPointer<QAction> old = menu.actions().first();
    host.manager->createToolBar(QStringLiteral("Mine"));
    host.edit->hide(); // hidden by the host, not through the menu
    QTRY_VERIFY(host.manager->getToolBars().size() == 3 && visibleCount(host.manager) == 2);
    const QString rebuilt = openMenu(&menu);
    QVERIFY(!old);
    QCOMPARE(rebuilt, expectedMenu(host.manager));
    QCOMPARE(rebuilt.split(QLatin1Char('|')).size(), 5);
    QVERIFY(rebuilt.contains(QLatin1String("Mine*")));
    QVERIFY(rebuilt.split(QLatin1Char('|')).contains(QStringLiteral("Edit")));
    menu.hide();

    // A manager without toolbars gives the tail only.
    ToolBarManager empty(host.window.get());
    ToolBarMenu bare(&empty, false, host.window.get());
    QCOMPARE(openMenu(&bare), QStringLiteral("-|Configure Toolbars..."));
    bare.hide();
}

// Marks every text it is asked for with its context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) + QLatin1Char(':') + QLatin1String(source);
    }
    bool isEmpty() const override { return false; }
};

void TestToolBarMenu::fixedTexts()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Host host;
    ToolBarMenu menu(host.manager, false, host.window.get());
    QCOMPARE(menu.title(), QStringLiteral("Toolbars"));
    QVERIFY(openMenu(&menu).endsWith(QLatin1String("|-|Configure Toolbars...")));
    // Spoken in the user's language all the same.
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(&menu);
    QAccessibleInterface *configure = shown->child(shown->childCount() - 1);
    QCOMPARE(
        configure->text(QAccessible::Name),
        QStringLiteral("KIV::Common::Widgets::ToolBarManager::ToolBarMenu:Configure Toolbars..."));
    menu.hide();
    QCoreApplication::removeTranslator(&translator);
}

void TestToolBarMenu::disabledMenu()
{
    Host host;
    ToolBarMenu menu(host.manager, true, host.window.get());
    QCOMPARE(openMenu(&menu), expectedMenu(host.manager));
    for (QAction *action : menu.actions())
        if (!action->isSeparator())
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    choose(&menu, QStringLiteral("File"));
    QVERIFY(host.file->isVisible());
    menu.hide();
}

void TestToolBarMenu::toggling()
{
    Host host;
    ToolBarMenu menu(host.manager, false, host.window.get());
    openMenu(&menu);
    choose(&menu, QStringLiteral("File"));
    QVERIFY(!host.file->isVisible());
    QVERIFY(host.edit->isVisible());
    QString text = openMenu(&menu);
    QVERIFY(!text.contains(QLatin1String("File*")));
    QVERIFY(text.contains(QLatin1String("Edit*")));

    choose(&menu, QStringLiteral("File"));
    QVERIFY(host.file->isVisible());
    QCOMPARE(openMenu(&menu), expectedMenu(host.manager));
    QVERIFY(openMenu(&menu).contains(QLatin1String("File*")));
    menu.hide();
}

void TestToolBarMenu::order()
{
    // Default toolbars in the order they were adopted, then custom ones in the order they were
    // made, whatever their places in memory: the same menu on every start.
    QMainWindow window;
    auto *manager = new ToolBarManager(&window);
    std::vector<QToolBar *> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(new QToolBar(&window));
    std::sort(made.begin(), made.end(), std::greater<QToolBar *>());
    const char *const titles[] = {"Alpha", "Beta", "Gamma"};
    for (size_t i = 0; i < made.size(); ++i) {
        made[i]->setObjectName(QLatin1String(titles[i]));
        made[i]->setWindowTitle(QLatin1String(titles[i]));
        window.addToolBar(made[i]);
        manager->addDefaultToolBar(made[i], QStringLiteral("Main"));
    }
    QToolBar *delta = manager->createToolBar(QStringLiteral("Delta"));
    QToolBar *epsilon = manager->createToolBar(QStringLiteral("Epsilon"));
    // Restored with the custom records the other way round: they take the records' order.
    QByteArray swapped;
    {
        QDataStream out(&swapped, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint8(-2) << qint32(0) << qint8(-3) << qint32(2);
        for (const QToolBar *toolBar : {epsilon, delta})
            out << toolBar->objectName() << toolBar->windowTitle() << qint32(0);
    }
    QVERIFY(manager->restoreState(swapped));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ToolBarMenu menu(manager, false, &window);
    QCOMPARE(openMenu(&menu),
             QStringLiteral("Alpha*|Beta*|Gamma*|Epsilon*|Delta*|-|Configure Toolbars..."));
    // Each entry works its own toolbar.
    choose(&menu, QStringLiteral("Beta"));
    QVERIFY(!made[1]->isVisible());
    QCOMPARE(openMenu(&menu),
             QStringLiteral("Alpha*|Beta|Gamma*|Epsilon*|Delta*|-|Configure Toolbars..."));
    choose(&menu, QStringLiteral("Delta"));
    QVERIFY(!delta->isVisible());
    QVERIFY(epsilon->isVisible());
    QCOMPARE(openMenu(&menu),
             QStringLiteral("Alpha*|Beta|Gamma*|Epsilon*|Delta|-|Configure Toolbars..."));
    menu.hide();
}

void TestToolBarMenu::staleEntries()
{
    Host host;
    QToolBar *mine = host.manager->createToolBar(QStringLiteral("Mine"));
    ToolBarMenu menu(host.manager, false, host.window.get());
    openMenu(&menu);
    menu.hide();
    QAction *last = nullptr; // the entry with the highest index
    for (QAction *action : menu.actions())
        if (action->data().toInt() == 2 && action->isCheckable())
            last = action;
    QVERIFY(last);

    // The toolbar list got shorter since the menu was built: the entry does nothing.
    host.manager->deleteToolBar(mine);
    last->trigger();
    QVERIFY(host.file->isVisible() && host.edit->isVisible());
}

void TestToolBarMenu::configureToolBars()
{
    Host host;
    ToolBarMenu menu(host.manager, false, host.window.get());

    QPointer<ToolBarDialog> first;
    bool fresh = false;
    TestUtil::whenModalShown([&](QWidget *modal) {
        first = qobject_cast<ToolBarDialog *>(modal);
        if (!first) {
            modal->close();
            return;
        }
        QCOMPARE(first->parentWidget(), host.window.get());
        QVERIFY(first->isModal());
        fresh = first->findChild<QListWidget *>(QStringLiteral("toolbarsListWidget"))->count() == 2;
        // Make a custom toolbar and close with OK.
        QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("addToolbarButton")),
                          Qt::LeftButton);
        auto *box = first->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    openMenu(&menu);
    choose(&menu, QStringLiteral("Configure Toolbars..."));
    // The entry runs the dialog from the event loop. Once exec() has returned, the dialog is gone
    // and its work reached the manager.
    QTRY_VERIFY(fresh);
    QVERIFY(!first);
    QCOMPARE(host.manager->getToolBars().size(), 3);
    // The main window shows a toolbar added to it from its event loop.
    QTRY_COMPARE(visibleCount(host.manager), 3);
    const QString text = openMenu(&menu);
    QVERIFY2(text.contains(QLatin1String("Custom Toolbar*")), qPrintable(text));
    QCOMPARE(text, expectedMenu(host.manager));

    // A second use opens a new dialog, filled afresh (three toolbars now), and Cancel keeps all.
    int listed = 0;
    bool opened = false;
    TestUtil::whenModalShown([&](QWidget *modal) {
        opened = true;
        listed = modal->findChild<QListWidget *>(QStringLiteral("toolbarsListWidget"))->count();
        auto *box = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    choose(&menu, QStringLiteral("Configure Toolbars..."));
    QTRY_VERIFY(opened);
    QCOMPARE(listed, 3);
    QCOMPARE(host.manager->getToolBars().size(), 3);
    QVERIFY(host.window->findChildren<ToolBarDialog *>().isEmpty());
}

// The accessible entry of `menu` (open) that a screen reader speaks as `name`, or null.
static QAccessibleInterface *spokenEntry(QMenu *menu, const QString &name)
{
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; shown && i < shown->childCount(); ++i)
        if (QAccessibleInterface *entry = shown->child(i))
            if (entry->text(QAccessible::Name) == name)
                return entry;
    return nullptr;
}

void TestToolBarMenu::titlesAsShown_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Drawing";
    QTest::newRow("ampersand between words") << "Tools & Colours";
    QTest::newRow("ampersand before a letter") << "&Format";
    QTest::newRow("two ampersands") << "A&&B";
    QTest::newRow("last ampersand") << "Copy&";
}

// An entry shows and speaks the toolbar's title as the toolbar and the dialog show it: an
// ampersand in it is no mnemonic mark, and choosing the entry works its toolbar.
void TestToolBarMenu::titlesAsShown()
{
    QFETCH(QString, title);
    Host host;
    QToolBar *toolBar = host.manager->createToolBar(title);
    QTRY_VERIFY(toolBar->isVisible());
    ToolBarMenu menu(host.manager, false, host.window.get());
    openMenu(&menu);
    QAccessible::setActive(true);
    QAccessibleInterface *spoken = spokenEntry(&menu, title);
    QVERIFY2(spoken, qPrintable(title));
    QCOMPARE(spoken->role(), QAccessible::MenuItem);
    menu.hide();
    openMenu(&menu);
    QVERIFY(TestUtil::clickMenuEntry(&menu, menu.actions().at(2)->text()));
    QVERIFY(!toolBar->isVisible());
}

// Choosing "Configure Toolbars..." returns before the dialog runs (a screen reader waits for it
// to return), and the dialog then comes up.
void TestToolBarMenu::configureReturnsAtOnce()
{
    Host host;
    ToolBarMenu menu(host.manager, false, host.window.get());
    QAccessible::setActive(true);
    openMenu(&menu);
    QAccessibleInterface *configure = spokenEntry(&menu, QStringLiteral("Configure Toolbars..."));
    QVERIFY(configure);
    QVERIFY(configure->actionInterface());
    bool shown = false;
    TestUtil::whenModalShown([&shown](QWidget *modal) {
        shown = qobject_cast<ToolBarDialog *>(modal) != nullptr;
        modal->close();
    });
    configure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!shown);
    QVERIFY(host.window->findChildren<ToolBarDialog *>().isEmpty());
    QTRY_VERIFY(shown);
    QTRY_VERIFY(host.window->findChildren<ToolBarDialog *>().isEmpty());
}

void TestToolBarMenu::configureEntryAsMenuItem_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("enabled") << false;
    QTest::newRow("disabled") << true;
}

// "Configure Toolbars..." is spoken as the menu's other entries are: a menu item of the menu,
// where the menu shows it, pressed unless the menu is disabled, and the press closes the menu.
void TestToolBarMenu::configureEntryAsMenuItem()
{
    QFETCH(bool, disabled);
    Host host;
    ToolBarMenu menu(host.manager, disabled, host.window.get());
    QAccessible::setActive(true);
    openMenu(&menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(&menu);
    QAccessibleInterface *configure = spokenEntry(&menu, QStringLiteral("Configure Toolbars..."));
    QVERIFY(configure);
    QAction *entry = menu.actions().constLast();
    QCOMPARE(configure->object(), entry);
    QCOMPARE(configure->role(), QAccessible::MenuItem);
    QCOMPARE(configure->parent(), shown);
    QCOMPARE(shown->indexOfChild(configure), menu.actions().size() - 1);
    QCOMPARE(configure->rect(), QRect(menu.mapToGlobal(menu.actionGeometry(entry).topLeft()),
                                      menu.actionGeometry(entry).size()));
    QVERIFY(!configure->rect().isEmpty());
    QCOMPARE(configure->state().disabled, disabled);
    QVERIFY(!configure->state().invisible);
    QCOMPARE(configure->actionInterface()->actionNames().isEmpty(), disabled);

    if (disabled) {
        configure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(menu.isVisible());
        menu.hide();
        return;
    }
    // Keyboard selection shows as focus.
    QVERIFY(!configure->state().focused);
    menu.setActiveAction(entry);
    QVERIFY(configure->state().focused);

    bool shownDialog = false;
    TestUtil::whenModalShown([&shownDialog](QWidget *modal) {
        shownDialog = qobject_cast<ToolBarDialog *>(modal) != nullptr;
        modal->close();
    });
    configure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(shownDialog);
    QVERIFY(!menu.isVisible());
    QVERIFY(configure->state().invisible);
}

// A menu made without a manager lists no toolbars, and its dialog has nothing to customize;
// both say so.
void TestToolBarMenu::withoutManager()
{
    QWidget parent;
    QTest::ignoreMessage(QtWarningMsg,
                         "ToolBarMenu: no ToolBarManager given; the menu lists no toolbars");
    ToolBarMenu menu(nullptr, false, &parent);
    QCOMPARE(openMenu(&menu), QStringLiteral("-|Configure Toolbars..."));
    menu.hide();

    bool shown = false;
    TestUtil::whenModalShown([&shown](QWidget *modal) {
        shown = qobject_cast<ToolBarDialog *>(modal) != nullptr;
        modal->close();
    });
    QTest::ignoreMessage(QtWarningMsg, "ToolBarDialog: shown without a ToolBarManager; there is "
                                       "nothing to customize");
    menu.configureToolBars();
    QVERIFY(shown);
}

QTEST_MAIN(TestToolBarMenu)
#include "tst_toolbarmenu.moc"
