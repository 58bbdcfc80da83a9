/*
 * Drives ToolBarManager through real main windows and checks what it reports, what its toolbars
 * show and the exact bytes it saves. `Host` and `LayoutHost` build a window with named actions and
 * toolbars and hand these to a manager; the tests then change the layout and compare compact texts
 * such as "New|-|Save" from the manager's lists and from the widgets. Stored states are written as
 * hex text, turned into bytes by `hex()` and `str()`, and given to `restoreState()` or straight to
 * `ToolBarState::fromBytes()`. Since the expected bytes are spelled out by hand, a change of the
 * stored format shows up here even if writer and reader still agree with each other.
 */
#include "toolbartesting.h"

#include "toolbarmanager/toolbarstate.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using KIV::Common::Widgets::ToolBarManager::StoredToolBar;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;
using KIV::Common::Widgets::ToolBarManager::ToolBarState;
using TestUtil::actionNamed;
using TestUtil::actionsText;
using TestUtil::toolBarText;

namespace {

// What the manager reports of the mistakes these tests make on purpose.
const char NullAction[] = "ToolBarManager::addAction: null action; nothing registered";
// QTest::ignoreMessage() compares the whole text, and a test fails if the announced message does
// not arrive. The wording here and in the manager therefore has to change together, down to the
// punctuation.
const char UnknownAction[] =
    "ToolBarManager::removeAction: the action is not registered; nothing changes";
const char ManagedAlready[] =
    "ToolBarManager::addDefaultToolBar: the toolbar is managed already; it stays as it is";
const char NotDefault[] =
    "ToolBarManager::removeDefaultToolBar: not a default toolbar; nothing changes";
const char NotManaged[] = "ToolBarManager::setToolBar: not a managed toolbar; nothing changes";
const char NotCustom[] =
    "ToolBarManager::deleteToolBar: not a custom toolbar of the manager; nothing is deleted";
const char NoReset[] = "ToolBarManager::resetToolBar: not a default toolbar; nothing changes";
const char NoWindow[] =
    "ToolBarManager: no main window given; the manager makes no custom toolbars";
// Expected for arrays that must leave the layout untouched. An empty array is refused as well, but
// without this message.
const char Refused[] =
    "ToolBarManager::restoreState: not a toolbar state, or cut off or damaged; nothing changes";
// Expected when `restoreState()` returns false although it has changed the default toolbars,
// unlike the refusal above, after which nothing differs.
const char DefaultsOnly[] = "ToolBarManager::restoreState: the custom toolbars' part is damaged; "
                            "only the default toolbars were restored";

// A widget action subclass with a meta-object of its own: an ordinary action to the manager.
class OwnWidgetAction : public QWidgetAction
{
    Q_OBJECT
public:
    using QWidgetAction::QWidgetAction;
};

// A subclass without Q_OBJECT still reports the class name "QWidgetAction".
class PlainWidgetAction : public QWidgetAction
{
public:
    using QWidgetAction::QWidgetAction;
};

// The actions of `owner` named in "New|-|Open", a "-" standing for a separator.
QList<QAction *> namedList(const QObject *owner, const QString &names)
{
    // Returns one entry per name, in the given order, with a null pointer for each "-". That is
    // the form `setToolBar()` takes, so "New|-|Open" becomes New, null, Open.
    QList<QAction *> result;
    // Splitting an empty string yields one empty name, not zero names, so without this return an
    // empty text would ask for an action called "" instead of giving an empty list.
    if (names.isEmpty())
        return result;
    for (const QString &name : names.split(QLatin1Char('|')))
        result << (name == QLatin1String("-") ? nullptr : actionNamed(owner, name));
    return result;
}

// A host as the manager meets it: a main window with actions, a "File" toolbar
// (New|Open|-|Save) and an "Edit" toolbar (Cut|Copy|Paste) handed over as default toolbars, and
// "Find" registered on its own.
struct Host
{
    // The toolbars are filled before they are handed over, because `addDefaultToolBar()` takes
    // what the toolbar shows at that moment as its default list. Seven actions end up registered:
    // three from "File", three from "Edit", and Find.
    Host()
        : window(TestUtil::mainWindowWithActions({QStringLiteral("New"), QStringLiteral("Open"),
                                                  QStringLiteral("Save"), QStringLiteral("Cut"),
                                                  QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                  QStringLiteral("Find")}))
    {
        // Title and object name differ on purpose of the checks: `describe()` prints both, and a
        // stored state refers to the toolbar as "fileToolBar", not as "File".
        file = window->addToolBar(QStringLiteral("File"));
        file->setObjectName(QStringLiteral("fileToolBar"));
        file->addAction(action("New"));
        file->addAction(action("Open"));
        file->addSeparator();
        file->addAction(action("Save"));
        edit = window->addToolBar(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("editToolBar"));
        edit->addAction(action("Cut"));
        edit->addAction(action("Copy"));
        edit->addAction(action("Paste"));

        // The window is the manager's parent and deletes it, so the fixture never deletes the
        // manager itself.
        manager = new ToolBarManager(window.get());
        manager->addDefaultToolBar(file, QStringLiteral("File"));
        manager->addDefaultToolBar(edit, QStringLiteral("Edit"));
        // Find is registered but stands on neither toolbar, which gives the tests an action that
        // is known to the manager and still free to be placed. Its category "Search" differs from
        // its text, so the two cannot be mixed up.
        manager->addAction(action("Find"), QStringLiteral("Search"));
    }

    // Looks the action up at each call instead of keeping pointers, as some tests delete actions
    // while the host lives on.
    QAction *action(const char *name) const
    {
        return actionNamed(window.get(), QString::fromLatin1(name));
    }

    QList<QAction *> list(const QString &names) const { return namedList(window.get(), names); }

    // Every managed toolbar as "objectName:title=managed list/widget", sorted.
    QString describe() const
    {
        // Each part holds the manager's own list before the slash and the widget's contents after
        // it, for example "fileToolBar:File=New|Open|-|Save/New|Open|-|Save". If the two ever
        // drift apart, the text shows it.
        QStringList parts;
        for (QToolBar *toolBar : manager->getToolBars())
            parts << toolBar->objectName() + QLatin1Char(':') + toolBar->windowTitle() +
                         QLatin1Char('=') + actionsText(manager->actions(toolBar)) +
                         QLatin1Char('/') + toolBarText(toolBar);
        // Sorting makes the text independent of the order of `getToolBars()`. Tests that care
        // about the order have to compare that list directly.
        parts.sort();
        return parts.join(QLatin1Char(';'));
    }

    // The window owns the toolbars, the actions and the manager; the raw pointers below are
    // borrowed. Tests may delete a toolbar early, since nothing here touches these pointers on
    // destruction.
    std::unique_ptr<QMainWindow> window;
    QToolBar *file = nullptr;
    QToolBar *edit = nullptr;
    ToolBarManager *manager = nullptr;
};

// Bytes written as hex digits, spaces ignored.
QByteArray hex(const QByteArray &digits)
{
    // Spaces can stand anywhere, so records can be glued together freely: "FE 00000001" gives the
    // five bytes FE 00 00 00 01. The replacement works on a copy because the argument is const.
    return QByteArray::fromHex(QByteArray(digits).replace(' ', ""));
}

// The hex digits of a stored non-null string: its byte length, then UTF-16 big-endian.
QByteArray str(const char *text)
{
    // "Find" has four UTF-16 units, so the length is 8 and the digits read 00000008 0046 0069 006e
    // 0064. An empty text gives 00000000, a string that is empty but not null; a null string is
    // written out as FFFFFFFF by the tests themselves.
    const QString string = QString::fromUtf8(text);
    QByteArray digits = QByteArray::number(string.size() * 2, 16).rightJustified(8, '0');
    // Each UTF-16 unit needs exactly four digits. Without the padding "F" would give 46 instead of
    // 0046, and the bytes would no longer match the length in front of them.
    for (const QChar c : string)
        digits += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    // The spaces around the digits only keep the joined text readable; `hex()` drops them again.
    return ' ' + digits + ' ';
}

// A host that adopts the toolbars "file" (New|Open|-|Save), "edit" (Cut|Copy|Paste) and "view"
// (Find), registers Find on its own, and builds a layout from steps such as "adopt file; create
// Mine Find|-|Open". The toolbars are allocated so that their pointer order is the reverse of
// their adoption order.
struct LayoutHost
{
    // Reads the steps only to learn which toolbars will be adopted, and builds and fills those
    // widgets. Nothing is handed to the manager as a toolbar until `run()` carries the steps out,
    // so the same text must be passed to both.
    explicit LayoutHost(const QString &steps)
        : window(TestUtil::mainWindowWithActions({QStringLiteral("New"), QStringLiteral("Open"),
                                                  QStringLiteral("Save"), QStringLiteral("Cut"),
                                                  QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                  QStringLiteral("Find")}))
        , manager(new ToolBarManager(window.get()))
    {
        QStringList adopted;
        for (const QStringList &step : split(steps)) {
            // A toolbar that is removed and adopted again is the same widget, so a repeated name
            // must not produce a second one. The list keeps the order of first mention.
            if (step.at(0) == QLatin1String("adopt") && !adopted.contains(step.at(1)))
                adopted << step.at(1);
        }
        // All the toolbars are allocated before one of them gets a name, because their addresses
        // must be known before they can be dealt out.
        std::vector<QToolBar *> allocated;
        for (int i = 0; i < adopted.size(); ++i)
            allocated.push_back(new QToolBar(window.get()));
        // The toolbar adopted first gets the highest address. With "adopt view; adopt file; adopt
        // edit" a manager that went by pointer value would list Edit, File, View and so fail the
        // check for View, File, Edit. std::greater is used since it orders unrelated pointers
        // reliably, which a plain comparison need not do.
        std::sort(allocated.begin(), allocated.end(), std::greater<QToolBar *>());
        // The contents by object name. A name in an "adopt" step that is missing here would give
        // an empty toolbar.
        const QHash<QString, QString> contents = {
            {QStringLiteral("file"), QStringLiteral("New|Open|-|Save")},
            {QStringLiteral("edit"), QStringLiteral("Cut|Copy|Paste")},
            {QStringLiteral("view"), QStringLiteral("Find")}};
        for (int i = 0; i < adopted.size(); ++i) {
            QToolBar *toolBar = allocated[size_t(i)];
            const QString &name = adopted.at(i);
            toolBar->setObjectName(name);
            // "file" becomes the title "File". The object name stays in lower case, so the
            // expected bytes show which of the two was stored.
            toolBar->setWindowTitle(name.at(0).toUpper() + name.mid(1));
            for (QAction *action : list(contents.value(name))) {
                // A null entry stands for a separator, which the toolbar has to make itself.
                if (action != nullptr)
                    toolBar->addAction(action);
                else
                    toolBar->addSeparator();
            }
            window->addToolBar(toolBar);
            toolBars.insert(name, toolBar);
        }
        // Registered whether or not "view" is adopted, since `setToolBar()` drops actions the
        // manager does not know: "create Mine Find|-|Open" would otherwise lose Find. It also
        // comes before the adoption of "view", so its category is "Search".
        manager->addAction(actionNamed(window.get(), QStringLiteral("Find")),
                           QStringLiteral("Search"));
    }

    // Runs the steps; with `hostOnly` only those a host does on every start (adopt, remove).
    void run(const QString &steps, bool hostOnly)
    {
        // The steps run strictly in the order of the text, and that order decides the order of the
        // saved records and the numbers in the generated names.
        for (const QStringList &step : split(steps)) {
            const QString &verb = step.at(0);
            const QString &name = step.at(1);
            if (verb == QLatin1String("adopt")) {
                // The category is the same for each toolbar because these tests look at layouts
                // and bytes, not at categories.
                manager->addDefaultToolBar(toolBars.value(name), QStringLiteral("Main"));
            } else if (verb == QLatin1String("remove")) {
                manager->removeDefaultToolBar(toolBars.value(name));
            } else if (hostOnly) {
                // Steps a user would take are left out here, so that their result can come from
                // the restored state alone.
                continue;
            } else if (verb == QLatin1String("create")) {
                // `createToolBar()` gives an empty toolbar, so its actions are set in a second
                // call. The hash key is the title, as the object name is generated by the manager.
                toolBars.insert(name, manager->createToolBar(name));
                // A step without a third word yields an empty text and thus an empty list, because
                // `value()` does not fail on a missing index.
                manager->setToolBar(toolBars.value(name), list(step.value(2)));
            } else if (verb == QLatin1String("set")) {
                manager->setToolBar(toolBars.value(name), list(step.value(2)));
            } else if (verb == QLatin1String("delete")) {
                // `take()` removes the entry before the toolbar is deleted, so the hash keeps no
                // pointer to a dead widget.
                manager->deleteToolBar(toolBars.take(name));
            }
        }
    }

    QList<QAction *> list(const QString &names) const { return namedList(window.get(), names); }

    // Every managed toolbar as "objectName:title=New|Open|-|Save" (what it shows), sorted.
    QString layout() const
    {
        // Shows what the widgets contain and leaves out the manager's lists, unlike
        // `Host::describe()`. The result is sorted, so the order of the toolbars needs a check of
        // its own.
        QStringList parts;
        for (QToolBar *toolBar : manager->getToolBars())
            parts << toolBar->objectName() + QLatin1Char(':') + toolBar->windowTitle() +
                         QLatin1Char('=') + toolBarText(toolBar);
        parts.sort();
        return parts.join(QLatin1Char(';'));
    }

    // Cuts "adopt file; create Mine Find|-|Open" into [adopt, file] and [create, Mine,
    // Find|-|Open]. Steps are parted by "; " and words by one space, so names and titles used in
    // the steps cannot contain spaces.
    static QList<QStringList> split(const QString &steps)
    {
        QList<QStringList> result;
        for (const QString &step : steps.split(QStringLiteral("; ")))
            result << step.split(QLatin1Char(' '));
        return result;
    }

    std::unique_ptr<QMainWindow> window;
    // Deleted by the window, its parent, like the manager of `Host`.
    ToolBarManager *manager = nullptr;
    // Default toolbars by object name, custom ones by title.
    QHash<QString, QToolBar *> toolBars;
};

} // namespace

// Qt Test runs the private slots in the order of declaration; a slot ending in "_data" supplies
// the rows for the slot of the same name without the ending. The windows, managers and parsed
// states are local to the slots, so a test finds no layout left over from another one.
class TestToolBarManager : public QObject
{
    Q_OBJECT
private slots:
    void registry();
    void widgetActionKind_data();
    void widgetActionKind();
    void addCategory();
    void removeAction();
    void categoryOrder();

    void addDefaultToolBar();
    void setToolBar_data();
    void setToolBar();
    void setToolBarKeepsCurrentList();
    void setToolBarDeletesSeparators();
    void widgetActionMoves();
    void createToolBarNumbers();
    void createToolBarWithoutWindow();
    void deleteToolBar();
    void resets();
    void removeDefaultToolBar();
    void extensionButtons_data();
    void extensionButtons();

    void deletedBehindTheManager();

    void stateBytes_data();
    void stateBytes();
    void stateNamesByTextAndTitle();
    void stateRoundTrip();
    void stateOrder_data();
    void stateOrder();
    void restoreCustomToolBars();
    void restoreKeepsRecordOrder();
    void restoreSkipsUnknownNames();
    void restoreCustomRecordOnDefaultToolBar();
    void restoreRecordsNamingOneToolBar_data();
    void restoreRecordsNamingOneToolBar();
    void restoreRejects_data();
    void restoreRejects();
    void restoreRejectsEveryTruncation();
    void restoreWrongSecondMarker();
    void restoreLenientForms_data();
    void restoreLenientForms();
    void parseState_data();
    void parseState();
    void parseEveryTruncation();
};

// Covers the registry of actions and categories: who owns the manager, what happens on repeated,
// null, separator and unnamed input, and what the queries give for things they do not know.
void TestToolBarManager::registry()
{
    Host host;
    QAction *find = host.action("Find");
    QCOMPARE(host.manager->mainWindow(), host.window.get());
    QCOMPARE(host.manager->parent(), host.window.get());

    // A second registration neither moves nor repeats the action.
    host.manager->addAction(find, QStringLiteral("Edit"));
    QCOMPARE(host.manager->actionCategory(find), QStringLiteral("Search"));
    QCOMPARE(actionsText(host.manager->categoryActions(QStringLiteral("Search"))),
             QStringLiteral("Find"));
    // The category named in the repeated call gains nothing: "Edit" still holds its own three
    // actions, without Find.
    QCOMPARE(actionsText(host.manager->categoryActions(QStringLiteral("Edit"))),
             QStringLiteral("Cut|Copy|Paste"));

    // Separators and null are not registered.
    QAction separator(host.window.get());
    // This action is on the stack and a child of the window. It is declared after `host` and so
    // destroyed before it, leaving the window's list of children; in the other order the window
    // would delete an object it must not delete.
    separator.setSeparator(true);
    host.manager->addAction(&separator, QStringLiteral("Other"));
    // The expected message has to be announced before the call that causes it. One announcement
    // covers one message.
    QTest::ignoreMessage(QtWarningMsg, NullAction);
    host.manager->addAction(nullptr, QStringLiteral("Other"));
    QVERIFY(!host.manager->hasCategory(QStringLiteral("Other")));
    QVERIFY(!host.manager->actions().contains(&separator));
    // Three from "File", three from "Edit" and Find; neither the separator nor the null pointer
    // has added to the count.
    QCOMPARE(host.manager->actions().size(), 7);

    // An empty category name is a category like any other.
    QAction loose(QStringLiteral("Loose"), host.window.get());
    // The action goes out of scope while it is still registered and the manager still lives, so
    // the end of this test also runs the manager's handling of a deleted action.
    host.manager->addAction(&loose, QString());
    QVERIFY(host.manager->hasCategory(QString()));
    QCOMPARE(host.manager->categoryActions(QString()), QList<QAction *>{&loose});

    // An unregistered action reports an empty category. As the empty name is now a real category
    // too, this result alone does not tell whether an action is registered.
    QCOMPARE(host.manager->actionCategory(&separator), QString());
    QVERIFY(host.manager->categoryActions(QStringLiteral("Nope")).isEmpty());
    // Unknown categories and a null toolbar give empty lists, so callers may loop over the result
    // without a check.
    QVERIFY(host.manager->actions(nullptr).isEmpty());
}

// `kind` is the number the switch in `widgetActionKind()` turns into an object, as the rows cannot
// create the actions before there is a window.
void TestToolBarManager::widgetActionKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("expected");
    QTest::newRow("QWidgetAction") << 0 << true << true;
    QTest::newRow("subclass without meta-object") << 1 << true << true;
    QTest::newRow("subclass with meta-object") << 2 << true << false;
    QTest::newRow("QAction") << 3 << true << false;
    // The same class as in the first row, but the answer is false: `isWidgetAction()` speaks for
    // registered actions only.
    QTest::newRow("unregistered QWidgetAction") << 0 << false << false;
}

void TestToolBarManager::widgetActionKind()
{
    QFETCH(int, kind);
    QFETCH(bool, registered);
    QFETCH(bool, expected);
    // The window comes first so that the manager, its child, is destroyed before it. The other
    // order would let the window delete an object on the stack.
    QMainWindow window;
    ToolBarManager manager(&window);
    QAction *action = nullptr;
    switch (kind) {
    case 0:
        action = new QWidgetAction(&window);
        break;
    case 1:
        // Without Q_OBJECT the class shares the meta-object of its base, so a check by class name
        // cannot tell the two apart, and the expected answer is the same as for the base.
        action = new PlainWidgetAction(&window);
        break;
    case 2:
        // With Q_OBJECT the class reports its own name. It can still be cast to QWidgetAction, so
        // a test by cast would give true where false is expected.
        action = new OwnWidgetAction(&window);
        break;
    default:
        action = new QAction(&window);
        break;
    }
    if (registered)
        manager.addAction(action, QStringLiteral("Widgets"));
    QCOMPARE(manager.isWidgetAction(action), expected);
}

// A category can exist with no actions if it is added by name, but one that becomes empty through
// the removal of an action disappears. This test holds both sides of that rule.
void TestToolBarManager::addCategory()
{
    Host host;
    host.manager->addCategory(QStringLiteral("Empty"));
    QVERIFY(host.manager->hasCategory(QStringLiteral("Empty")));
    QVERIFY(host.manager->categoryActions(QStringLiteral("Empty")).isEmpty());

    // Emptying a category keeps its actions registered under it.
    host.manager->addCategory(QStringLiteral("Edit"));
    // Adding a name that exists already clears its list. The list of a category and the category
    // an action reports can therefore differ from here on.
    QVERIFY(host.manager->categoryActions(QStringLiteral("Edit")).isEmpty());
    QCOMPARE(host.manager->actionCategory(host.action("Cut")), QStringLiteral("Edit"));
    QVERIFY(host.manager->actions().contains(host.action("Cut")));

    // Removing an action of the emptied category leaves it empty, and so removes it.
    host.manager->removeAction(host.action("Cut"));
    // The list was empty before the removal and is empty after it, so the removal need not take
    // the last entry out for the category to go; finding the list empty is enough.
    QVERIFY(!host.manager->hasCategory(QStringLiteral("Edit")));
}

// Removing an action must reach every place that holds it: the widgets, the current lists, the
// stored default lists and the categories. Each of these is checked on its own, because missing
// one would leave a toolbar that changes back on a reset or a restore.
void TestToolBarManager::removeAction()
{
    Host host;
    QAction *open = host.action("Open");
    // Puts Open on a second toolbar, between two separators, so that the removal has to work on
    // both toolbars at once.
    host.manager->setToolBar(host.edit, host.list(QStringLiteral("Cut|-|Open|-|Copy")));
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Cut|-|Open|-|Copy"));

    host.manager->removeAction(open);
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|-|Save"));
    QCOMPARE(actionsText(host.manager->actions(host.file)), QStringLiteral("New|-|Save"));
    // The separators around the removed action stay and are not merged, so "Cut|-|Open|-|Copy"
    // becomes "Cut|-|-|Copy".
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Cut|-|-|Copy"));
    QCOMPARE(actionsText(host.manager->actions(host.edit)), QStringLiteral("Cut|-|-|Copy"));
    // The default list has lost Open as well. Without this the reset below would put an action
    // back that the manager no longer knows.
    QCOMPARE(actionsText(host.manager->getDefaultToolBars().value(host.file)),
             QStringLiteral("New|-|Save"));
    QVERIFY(!host.manager->actions().contains(open));
    QCOMPARE(host.manager->actionCategory(open), QString());
    QCOMPARE(actionsText(host.manager->categoryActions(QStringLiteral("File"))),
             QStringLiteral("New|Save"));

    // A reset does not bring it back; the action itself lives on.
    host.manager->resetToolBar(host.file);
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|-|Save"));
    QCOMPARE(open->text(), QStringLiteral("Open"));

    // The last action of a category takes the category with it.
    host.manager->removeAction(host.action("Find"));
    QVERIFY(!host.manager->hasCategory(QStringLiteral("Search")));
    // The remaining names come sorted, not in the order in which the toolbars were adopted, which
    // was "File" first.
    QCOMPARE(host.manager->categories(),
             (QStringList{QStringLiteral("Edit"), QStringLiteral("File")}));

    QTest::ignoreMessage(QtWarningMsg, UnknownAction);
    host.manager->removeAction(open);
    // A second announcement, since the first one was used up by the call above. A null action
    // gives the same message as an unknown one.
    QTest::ignoreMessage(QtWarningMsg, UnknownAction);
    host.manager->removeAction(nullptr);
    // Seven at the start, less Open and Find; the two refused calls have changed nothing.
    QCOMPARE(host.manager->actions().size(), 5);
}

// Categories are sorted by character code and with regard to case: B and Z come before the
// underscore, which comes before a and b. A sort by the rules of a language would differ, and the
// order would then depend on the user's locale.
void TestToolBarManager::categoryOrder()
{
    QMainWindow window;
    ToolBarManager manager(&window);
    for (const char *name : {"beta", "Zulu", "alpha", "Beta", "_x"}) {
        auto *action = new QAction(QString::fromLatin1(name), &window);
        manager.addAction(action, QString::fromLatin1(name));
    }
    QCOMPARE(manager.categories().join(QLatin1Char(',')),
             QStringLiteral("Beta,Zulu,_x,alpha,beta"));
}

// Adopting a toolbar reads its contents once: the actions are registered, the list is kept as the
// default, and the widget itself stays as the host built it.
void TestToolBarManager::addDefaultToolBar()
{
    Host host;
    QCOMPARE(actionsText(host.manager->actions(host.file)), QStringLiteral("New|Open|-|Save"));
    // The separator is part of the toolbar's list but not of the category, so the category has one
    // entry less.
    QCOMPARE(actionsText(host.manager->categoryActions(QStringLiteral("File"))),
             QStringLiteral("New|Open|Save"));
    QCOMPARE(host.manager->getDefaultToolBars().value(host.file),
             host.list(QStringLiteral("New|Open|-|Save")));
    QVERIFY(host.manager->isDefaultToolBar(host.file));
    QVERIFY(!host.manager->isDefaultToolBar(nullptr));

    // Compared as a list, in the order of adoption, and not as a set.
    QCOMPARE(host.manager->getToolBars(), (QList<QToolBar *>{host.file, host.edit}));

    // Actions registered before keep their category; the host's separator stays on the widget.
    QToolBar *third = host.window->addToolBar(QStringLiteral("Third"));
    third->addAction(host.action("Find"));
    // Kept to check below that the toolbar still holds this very object, and not a new separator
    // in the same place.
    QAction *separator = third->addSeparator();
    third->addAction(host.action("New"));
    host.manager->addDefaultToolBar(third, QStringLiteral("Third"));
    QCOMPARE(host.manager->actionCategory(host.action("Find")), QStringLiteral("Search"));
    // Find and New were both registered before, so "Third" would have no action to hold, and the
    // category is not made.
    QVERIFY(!host.manager->hasCategory(QStringLiteral("Third")));
    QCOMPARE(actionsText(host.manager->actions(third)), QStringLiteral("Find|-|New"));
    QCOMPARE(third->actions().at(1), separator);

    // A second hand-over is ignored.
    host.manager->setToolBar(third, host.list(QStringLiteral("Find")));
    QTest::ignoreMessage(QtWarningMsg, ManagedAlready);
    host.manager->addDefaultToolBar(third, QStringLiteral("Other"));
    QCOMPARE(actionsText(host.manager->getDefaultToolBars().value(third)),
             QStringLiteral("Find|-|New"));
    QVERIFY(!host.manager->hasCategory(QStringLiteral("Other")));
}

// Each row gives the list passed in and the list that must result. Separators are kept as given,
// even doubled, at the end or alone.
void TestToolBarManager::setToolBar_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reorder") << "Save|-|New"
                             << "Save|-|New";
    QTest::newRow("other toolbar's actions") << "Cut|Find|-|-"
                                             << "Cut|Find|-|-";
    // A toolbar shows an action once, so the second Open is dropped, and so is the action the
    // manager does not know. What remains is "Open|-": the separator stays although nothing
    // follows it any more.
    QTest::newRow("repeat and unregistered") << "Open|-|Open|Unregistered"
                                             << "Open|-";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only separators") << "-|-"
                                     << "-|-";
}

// After a change three sources must agree: the list for one toolbar, the entry in the list of all
// toolbars, and the widget.
void TestToolBarManager::setToolBar()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    Host host;
    // Created after the fixture and never registered. It is a child of the window, so `list()`
    // finds it and passes it on, and leaving it out is up to the manager.
    auto *unregistered = new QAction(QStringLiteral("Unregistered"), host.window.get());
    unregistered->setObjectName(QStringLiteral("Unregistered"));
    QList<QAction *> list = host.list(given);
    host.manager->setToolBar(host.file, list);
    QCOMPARE(actionsText(host.manager->actions(host.file)), expected);
    QCOMPARE(toolBarText(host.file), expected);
    // `toolBarsActions()` has to follow a change at once, like `actions()`.
    QCOMPARE(actionsText(host.manager->toolBarsActions().value(host.file)), expected);
    // Another toolbar that shares actions keeps them.
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Cut|Copy|Paste"));

    // Unmanaged and null toolbars are left alone.
    QToolBar loose;
    // This toolbar shows an action the manager knows, but was never adopted. Knowing the action
    // must not be enough for the manager to touch the toolbar.
    loose.addAction(host.action("New"));
    QTest::ignoreMessage(QtWarningMsg, NotManaged);
    host.manager->setToolBar(&loose, list);
    QTest::ignoreMessage(QtWarningMsg, NotManaged);
    host.manager->setToolBar(nullptr, list);
    QCOMPARE(toolBarText(&loose), QStringLiteral("New"));
}

// Setting the list a toolbar already has must leave its objects alone.
void TestToolBarManager::setToolBarKeepsCurrentList()
{
    Host host;
    host.manager->setToolBar(host.file, host.list(QStringLiteral("New|-|Save")));
    // These are pointers, and the separator's is the telling one: rebuilding the toolbar would
    // give an equal text but a new separator object, and the comparison would fail.
    const QList<QAction *> before = host.file->actions();
    host.manager->setToolBar(host.file, host.list(QStringLiteral("New|-|Save")));
    QCOMPARE(host.file->actions(), before);
}

// Separators have no other user, so a toolbar that is rebuilt has to delete the old ones;
// otherwise each change would leave some behind on the window or toolbar.
void TestToolBarManager::setToolBarDeletesSeparators()
{
    Host host;
    // Index 2 in "New|Open|-|Save". This separator was made by the host through addSeparator(),
    // not by the manager.
    QPointer<QAction> hostSeparator = host.file->actions().at(2);
    QVERIFY(hostSeparator->isSeparator());
    host.manager->setToolBar(host.file, host.list(QStringLiteral("New|-|Open")));
    // QPointer becomes null when its object is destroyed. No event loop runs between the call and
    // this check, so a deletion put off with deleteLater() would not pass.
    QVERIFY(hostSeparator.isNull());
    // Index 1 in "New|-|Open", this time a separator the manager has made. Both kinds must be
    // deleted.
    QPointer<QAction> ownSeparator = host.file->actions().at(1);
    host.manager->setToolBar(host.file, host.list(QStringLiteral("New|Open")));
    QVERIFY(ownSeparator.isNull());
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open"));
}

void TestToolBarManager::widgetActionMoves()
{
    // The widget stands on one toolbar only: whichever toolbar receives the action shows it and
    // the one that showed it lets it go, in both directions.
    Host host;
    // A QWidgetAction with a default widget has one widget to show, and Qt does not copy it for a
    // second toolbar. This is why the manager has to take the action off one toolbar before
    // another can show it.
    auto *zoom = new QWidgetAction(host.window.get());
    zoom->setObjectName(QStringLiteral("zoom"));
    auto *label = new QLabel(QStringLiteral("100%"));
    zoom->setDefaultWidget(label);
    host.manager->addAction(zoom, QStringLiteral("View"));
    QToolBar *view = host.window->addToolBar(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("viewToolBar"));
    host.manager->addDefaultToolBar(view, QStringLiteral("View"));
    // The first move in the loop starts from here: "File" has to hold the action before it can
    // lose it.
    host.manager->setToolBar(host.file, host.list(QStringLiteral("New|zoom")));
    // The window must be on screen, because the checks below ask whether the label is really
    // visible.
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));

    struct Move
    {
        QToolBar *from;
        QToolBar *to;
    };
    // There, back and there again. The second and third moves start from a toolbar that got the
    // widget from the manager, not from the setup, and after the loop "View" holds it.
    for (const Move &move : {Move{host.file, view}, Move{view, host.file}, Move{host.file, view}}) {
        // The action is added to the current list, so each toolbar keeps its other contents:
        // "File" goes from "New|zoom" to "New" and back.
        QList<QAction *> target = host.manager->actions(move.to);
        target.append(zoom);
        host.manager->setToolBar(move.to, target);
        // The same label must stand on the new toolbar, not a button made in its place.
        QCOMPARE(move.to->widgetForAction(zoom), label);
        QCOMPARE(label->parentWidget(), move.to);
        // Waits for the event loop, as a widget that changes its parent is hidden and shown again
        // only once the toolbar has laid itself out.
        QTRY_VERIFY(label->isVisible());
        QVERIFY(move.to->actions().contains(zoom));
        QVERIFY(host.manager->actions(move.to).contains(zoom));
        QVERIFY(!move.from->actions().contains(zoom));
        QVERIFY(!host.manager->actions(move.from).contains(zoom));
        // The old toolbar must have let go of the widget as well as of the action; otherwise it
        // could hide or delete a label that now stands elsewhere.
        QCOMPARE(move.from->widgetForAction(zoom), nullptr);
    }
    // Clearing the toolbar that holds it, then giving it to another, still moves the widget.
    host.manager->setToolBar(view, QList<QAction *>());
    // From here no toolbar shows the label. The next call must still find the widget alive and
    // able to be shown.
    QVERIFY(!view->actions().contains(zoom));
    host.manager->setToolBar(host.edit, host.list(QStringLiteral("Cut|zoom")));
    QCOMPARE(host.edit->widgetForAction(zoom), label);
    // "File" gave the action up in the last round and must not have got it back.
    QCOMPARE(toolBarText(host.file), QStringLiteral("New"));
}

// Generated object names carry the lowest number that is free among the managed toolbars. They
// matter because a saved state finds a toolbar again by its object name.
void TestToolBarManager::createToolBarNumbers()
{
    Host host;
    QToolBar *first = host.manager->createToolBar(QStringLiteral("Mine"));
    QToolBar *second = host.manager->createToolBar(QStringLiteral("Mine"));
    QCOMPARE(first->objectName(), QStringLiteral("_Custom_Toolbar_1"));
    QCOMPARE(second->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    // Two toolbars may share a title, as the object name tells them apart.
    QCOMPARE(first->windowTitle(), QStringLiteral("Mine"));
    QCOMPARE(first->parentWidget(), host.window.get());
    QCOMPARE(host.window->toolBarArea(first), Qt::TopToolBarArea);
    QVERIFY(host.manager->getToolBars().contains(first));
    QVERIFY(!host.manager->isDefaultToolBar(first));
    QVERIFY(host.manager->actions(first).isEmpty());

    // Number 1 becomes free while 2 is still in use, so the next toolbar fills the gap instead of
    // getting 3.
    host.manager->deleteToolBar(first);
    QCOMPARE(host.manager->createToolBar(QStringLiteral("Again"))->objectName(),
             QStringLiteral("_Custom_Toolbar_1"));

    // A default toolbar under a custom name takes that number.
    QMainWindow window;
    // A toolbar of the host that happens to use the generated pattern. Giving out the same name
    // again would leave two toolbars that a saved state cannot tell apart.
    QToolBar *hostBar = window.addToolBar(QStringLiteral("Host"));
    hostBar->setObjectName(QStringLiteral("_Custom_Toolbar_1"));
    ToolBarManager manager(&window);
    manager.addDefaultToolBar(hostBar, QStringLiteral("Host"));
    QCOMPARE(manager.createToolBar(QString())->objectName(), QStringLiteral("_Custom_Toolbar_2"));
}

// A manager without a window still has to answer calls: it makes no toolbars, saves an empty state
// and accepts a sound one.
void TestToolBarManager::createToolBarWithoutWindow()
{
    QTest::ignoreMessage(QtWarningMsg, NoWindow);
    ToolBarManager manager(nullptr);
    QCOMPARE(manager.createToolBar(QStringLiteral("Mine")), nullptr);
    QVERIFY(manager.getToolBars().isEmpty());
    // The shortest possible state, ten bytes: marker FE with a count of zero, then marker FD with
    // a count of zero.
    QCOMPARE(manager.saveState(), hex("FE 00000000 FD 00000000"));
    // Without a window a stored custom toolbar cannot be made; the record is dropped.
    QVERIFY(manager.restoreState(
        hex("FE 00000000 FD 00000001" + str("mine") + str("Mine") + "00000000")));
    // `restoreState()` has returned true here, so success means that the array was readable, not
    // that every record in it has become a toolbar.
    QVERIFY(manager.getToolBars().isEmpty());
}

// Deleting applies to custom toolbars only and takes the widget and its separators with it, but
// not the actions, which belong to the window.
void TestToolBarManager::deleteToolBar()
{
    Host host;
    QPointer<QToolBar> custom = host.manager->createToolBar(QStringLiteral("Mine"));
    host.manager->setToolBar(custom, host.list(QStringLiteral("New|-|Cut")));
    // Index 1 in "New|-|Cut", the separator made by the manager.
    QPointer<QAction> separator = custom->actions().at(1);
    host.manager->deleteToolBar(custom);
    QVERIFY(custom.isNull());
    QVERIFY(separator.isNull());
    QCOMPARE(host.manager->getToolBars().size(), 2);
    // The actions stay registered and on their default toolbars.
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));
    QCOMPARE(host.manager->actions().size(), 7);

    QTest::ignoreMessage(QtWarningMsg, NotCustom);
    // A default toolbar belongs to the host, so it must survive the call; the text of the toolbar
    // is checked below.
    host.manager->deleteToolBar(host.file);
    QTest::ignoreMessage(QtWarningMsg, NotCustom);
    host.manager->deleteToolBar(nullptr);
    // `describe()` joins the toolbars with semicolons, so one semicolon means that two toolbars
    // are left.
    QCOMPARE(host.describe().count(QLatin1Char(';')), 1);
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));
}

// Sets up a changed "File", a changed "Edit" and a custom toolbar, then resets one toolbar and
// after that all of them, to show how far each call reaches.
void TestToolBarManager::resets()
{
    Host host;
    QToolBar *custom = host.manager->createToolBar(QStringLiteral("Mine"));
    host.manager->setToolBar(custom, host.list(QStringLiteral("Find")));
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Save")));
    host.manager->setToolBar(host.edit, host.list(QStringLiteral("Paste|-|Cut")));

    QTest::ignoreMessage(QtWarningMsg, NoReset);
    // A custom toolbar has no default list to go back to, so the call is refused and the contents
    // stay.
    host.manager->resetToolBar(custom);
    QCOMPARE(toolBarText(custom), QStringLiteral("Find"));
    host.manager->resetToolBar(host.file);
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));
    // Resetting "File" must leave the other changed toolbar as it is.
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Paste|-|Cut"));

    // Watches the custom toolbar, as the plain pointer cannot be used to find out whether it was
    // deleted.
    QPointer<QToolBar> guard = custom;
    host.manager->createToolBar(QStringLiteral("Second"));
    host.manager->resetAllToolBars();
    QVERIFY(guard.isNull());
    // Both custom toolbars are gone and the two default ones remain: resetting all toolbars means
    // going back to what the host has handed over.
    QCOMPARE(host.manager->getToolBars().size(), 2);
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Cut|Copy|Paste"));
    QCOMPARE(actionsText(host.manager->actions(host.edit)), QStringLiteral("Cut|Copy|Paste"));
}

// The manager gives a toolbar back to the host: the widget returns to its default contents, and
// the manager forgets the toolbar together with the actions on its default list.
void TestToolBarManager::removeDefaultToolBar()
{
    Host host;
    QToolBar *custom = host.manager->createToolBar(QStringLiteral("Mine"));
    // Open belongs to the defaults of "File" and Cut to those of "Edit", so this toolbar must lose
    // the one and keep the other.
    host.manager->setToolBar(custom, host.list(QStringLiteral("Open|Cut")));
    // Find stands on the toolbar now but not on its default list. It must stay registered, which
    // shows that the default list decides and not the current one.
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Save|Find")));

    host.manager->removeDefaultToolBar(host.file);
    // The toolbar shows its default actions again although the manager has just unregistered them;
    // what is on the widget is the host's business from now on.
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));
    QVERIFY(!host.manager->getToolBars().contains(host.file));
    QVERIFY(!host.manager->isDefaultToolBar(host.file));
    QVERIFY(host.manager->actions(host.file).isEmpty());
    QVERIFY(!host.manager->actions().contains(host.action("Open")));
    // New, Open and Save were the whole category, so it goes with the last of them.
    QVERIFY(!host.manager->hasCategory(QStringLiteral("File")));
    // Its default actions leave the other toolbars too; the others stay.
    QCOMPARE(toolBarText(custom), QStringLiteral("Cut"));
    QVERIFY(host.manager->actions().contains(host.action("Find")));

    // It is an ordinary toolbar again: setToolBar no longer reaches it.
    QTest::ignoreMessage(QtWarningMsg, NotManaged);
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Cut")));
    QCOMPARE(toolBarText(host.file), QStringLiteral("New|Open|-|Save"));

    QTest::ignoreMessage(QtWarningMsg, NotDefault);
    // A custom toolbar is managed, but it was not handed over by the host, so it cannot be given
    // back in this way.
    host.manager->removeDefaultToolBar(custom);
    QVERIFY(host.manager->getToolBars().contains(custom));
}

void TestToolBarManager::deletedBehindTheManager()
{
    // A host that deletes actions and toolbars without telling the manager must not leave it
    // with dangling pointers.
    Host host;
    // The setup puts Open on a default and a custom toolbar and the widget action on "Edit", so
    // each deletion below has several places to clean up.
    QToolBar *custom = host.manager->createToolBar(QStringLiteral("Mine"));
    host.manager->setToolBar(custom, host.list(QStringLiteral("Open|-|Cut")));
    auto *zoom = new QWidgetAction(host.window.get());
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->setDefaultWidget(new QLabel(QStringLiteral("100%")));
    host.manager->addAction(zoom, QStringLiteral("View"));
    host.manager->setToolBar(host.edit, host.list(QStringLiteral("Cut|zoom")));

    // Deleted with plain `delete`, so the manager learns of it from the object's destruction alone
    // and must already have dropped the pointer when the next line runs.
    delete host.action("Open");
    delete zoom;
    // Seven from the host and the widget action make eight, less the two deleted ones.
    QCOMPARE(host.manager->actions().size(), 6);
    QCOMPARE(actionsText(host.manager->actions(host.file)), QStringLiteral("New|-|Save"));
    QCOMPARE(actionsText(host.manager->getDefaultToolBars().value(host.file)),
             QStringLiteral("New|-|Save"));
    // "Open|-|Cut" has lost its first entry; the separator stays, even at the start of the
    // toolbar.
    QCOMPARE(actionsText(host.manager->actions(custom)), QStringLiteral("-|Cut"));
    QVERIFY(!host.manager->hasCategory(QStringLiteral("View")));

    // Deleting the widget must also free its number, as the next toolbar made gets number 1 again.
    delete custom;
    QCOMPARE(host.manager->getToolBars().size(), 2);
    QCOMPARE(host.manager->createToolBar(QString())->objectName(),
             QStringLiteral("_Custom_Toolbar_1"));

    // The host's own separator on a default toolbar, deleted by the host.
    delete host.file->actions().at(1);
    // Rebuilding the toolbar must not try to delete the separator that is gone already.
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Save|New")));
    QCOMPARE(toolBarText(host.file), QStringLiteral("Save|New"));

    delete host.edit;
    // The default list of the deleted toolbar is gone too; a key left behind would be a dangling
    // pointer.
    QCOMPARE(host.manager->getDefaultToolBars().keys(), QList<QToolBar *>{host.file});
    // Deleting a toolbar does not unregister its actions, in contrast to `removeDefaultToolBar()`,
    // which does so.
    QVERIFY(host.manager->actions().contains(host.action("Cut")));
    host.manager->resetAllToolBars();
    // One toolbar is left of three. It goes back to its default list without Open, in the
    // manager's list and on the widget alike.
    QCOMPARE(host.describe(), QStringLiteral("fileToolBar:File=New|-|Save/New|-|Save"));

    // Saving walks over all toolbars and actions the manager still knows, so a dead pointer left
    // in its lists would be used here.
    const QByteArray state = host.manager->saveState();
    QVERIFY(host.manager->restoreState(state));
    QCOMPARE(host.manager->saveState(), state);

    // An action unregistered first and deleted later changes nothing more.
    QAction *find = host.action("Find");
    host.manager->removeAction(find);
    // Adds the category back, now empty, after the removal of its last action had taken it away.
    host.manager->addCategory(QStringLiteral("Search"));
    // If the manager still listened to this action, it would handle the deletion as a removal and
    // drop the empty category once more. The check below shows that `removeAction()` has ended
    // that link.
    delete find;
    QVERIFY(host.manager->hasCategory(QStringLiteral("Search")));
}

// A state is marker FE, a count and one record per default toolbar, then marker FD, a count and
// one record per custom toolbar. Counts and lengths take four bytes, the highest first. A default
// record is the name, the item count and the items; a custom record has the title between name and
// count. `setup` selects the layout in `stateBytes()`.
void TestToolBarManager::stateBytes_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no toolbars") << 0 << hex("FE 00000000 FD 00000000");
    QTest::newRow("default toolbar, separator as null string")
        << 1
        << hex("FE 00000001" + str("bar") + "00000003" + str("a") + "FFFFFFFF" + str("b") +
               "FD 00000000");
    // The toolbar and the first action have no object name, so the title and the text are stored.
    // The second action has one, and "b" is stored instead of its text.
    QTest::newRow("default toolbar by title, action by text")
        << 2
        << hex("FE 00000001" + str("Tools") + "00000002" + str("Open") + str("b") + "FD 00000000");
    // Qt gives an action without object name and text a null text: it is stored like a
    // separator and comes back as one.
    QTest::newRow("action without names")
        << 3 << hex("FE 00000001" + str("bar") + "00000001 FFFFFFFF FD 00000000");
    QTest::newRow("custom toolbar") << 4
                                    << hex("FE 00000000 FD 00000001" + str("_Custom_Toolbar_1") +
                                           str("Mine") + "00000002" + str("a") + "FFFFFFFF");
    // Lengths count bytes: 0000000A is five characters of two bytes each, and 00000004 is two. The
    // characters lie outside ASCII to show that no byte is lost or converted.
    QTest::newRow("UTF-16 names")
        << 5
        << hex("FE 00000001 0000000A 0047 0072 00F6 00DF 0065 00000001 00000004 20AC 0031"
               " FD 00000000");
}

// Builds one small layout, compares the saved bytes with those in the row, then restores them into
// the same manager and saves again.
void TestToolBarManager::stateBytes()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, expected);

    QMainWindow window;
    ToolBarManager manager(&window);
    // The text differs from the object name, so the bytes show which of the two was taken.
    auto *a = new QAction(QStringLiteral("a text"), &window);
    a->setObjectName(QStringLiteral("a"));
    auto *b = new QAction(QStringLiteral("b text"), &window);
    b->setObjectName(QStringLiteral("b"));
    QToolBar *bar = window.addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("bar"));
    // Setup 0 has no case: the toolbar stands on the window but is not handed over, so it must not
    // appear in the state.
    switch (setup) {
    case 1:
        bar->addAction(a);
        bar->addSeparator();
        bar->addAction(b);
        manager.addDefaultToolBar(bar, QStringLiteral("C"));
        break;
    case 2:
        bar->setObjectName(QString());
        a->setObjectName(QString());
        a->setText(QStringLiteral("Open"));
        bar->addAction(a);
        bar->addAction(b);
        manager.addDefaultToolBar(bar, QStringLiteral("C"));
        break;
    case 3:
        // An action with neither object name nor text leaves nothing to find it by later.
        bar->addAction(new QAction(&window));
        manager.addDefaultToolBar(bar, QStringLiteral("C"));
        break;
    case 4:
        manager.addAction(a, QStringLiteral("C"));
        // The null entry is a separator at the end; it must be stored and counted like any other
        // item.
        manager.setToolBar(manager.createToolBar(QStringLiteral("Mine")), {a, nullptr});
        break;
    case 5:
        bar->setObjectName(QString::fromUtf8("Größe"));
        a->setObjectName(QString::fromUtf8("€1"));
        bar->addAction(a);
        manager.addDefaultToolBar(bar, QStringLiteral("C"));
        break;
    }
    const QByteArray state = manager.saveState();
    // Compared as hex text, so that a failure prints readable bytes.
    QCOMPARE(state.toHex(' '), expected.toHex(' '));

    QVERIFY(manager.restoreState(state));
    QCOMPARE(manager.saveState(), state);
    // The nameless action has become a separator on the toolbar. The saved bytes are still equal,
    // since both are stored as a null string, so only the widget shows the difference.
    if (setup == 3)
        QCOMPARE(toolBarText(bar), QStringLiteral("-"));
}

// The toolbar and its two actions have no object names, so the state can only contain "Tools",
// "Open" and "Save" as title and texts.
void TestToolBarManager::stateNamesByTextAndTitle()
{
    // Names fall back to window title and action text, and are found again by them.
    QMainWindow window;
    ToolBarManager manager(&window);
    auto *open = new QAction(QStringLiteral("Open"), &window);
    auto *save = new QAction(QStringLiteral("Save"), &window);
    QToolBar *bar = window.addToolBar(QStringLiteral("Tools"));
    bar->addAction(open);
    bar->addAction(save);
    manager.addDefaultToolBar(bar, QStringLiteral("File"));
    manager.setToolBar(bar, {save, nullptr, open});
    const QByteArray state = manager.saveState();

    manager.resetToolBar(bar);
    // The reset brings the default order back; without it the restore would have nothing to do and
    // would prove nothing.
    QCOMPARE(toolBarText(bar), QStringLiteral("Open|Save"));
    QVERIFY(manager.restoreState(state));
    QCOMPARE(toolBarText(bar), QStringLiteral("Save|-|Open"));

    // The object name, where there is one, wins over a title or text that says the same.
    auto *other = new QAction(QStringLiteral("Other"), &window);
    // Now "Save" is the object name of one action and the text of another. The stored name must
    // lead to the first of them, which shows as "Other" on the toolbar.
    other->setObjectName(QStringLiteral("Save"));
    manager.addAction(other, QStringLiteral("File"));
    QVERIFY(manager.restoreState(state));
    QCOMPARE(toolBarText(bar), QStringLiteral("Other|-|Open"));
}

// Saves in one window and restores in a second one built the same way, which is what happens
// between two runs of a program. Only the bytes and the expected text pass from one to the other.
void TestToolBarManager::stateRoundTrip()
{
    // Declared outside the block, since the first window must be gone before the second one is
    // built.
    QByteArray state;
    QString expected;
    {
        Host host;
        host.manager->setToolBar(host.file, host.list(QStringLiteral("Save|-|Find|New")));
        QToolBar *mine = host.manager->createToolBar(QStringLiteral("Mine"));
        host.manager->setToolBar(mine, host.list(QStringLiteral("Paste|-|-|Open")));
        host.manager->createToolBar(QStringLiteral("Empty"));
        QToolBar *renamed = host.manager->createToolBar(QStringLiteral("Renamed"));
        // The host may rename a custom toolbar. The state has to store the current object name,
        // and restoring has to create the toolbar under it.
        renamed->setObjectName(QStringLiteral("hostName"));
        state = host.manager->saveState();
        expected = host.describe();
    }
    // A custom toolbar without actions is stored too, and shows nothing on either side of the
    // slash.
    QCOMPARE(expected, QStringLiteral("_Custom_Toolbar_1:Mine=Paste|-|-|Open/Paste|-|-|Open;"
                                      "_Custom_Toolbar_2:Empty=/;"
                                      "editToolBar:Edit=Cut|Copy|Paste/Cut|Copy|Paste;"
                                      "fileToolBar:File=Save|-|Find|New/Save|-|Find|New;"
                                      "hostName:Renamed=/"));

    // The next run of the host builds the same window and restores the layout.
    Host next;
    QVERIFY(next.manager->restoreState(state));
    QCOMPARE(next.describe(), expected);
    // The custom toolbars must be real children of the new window and stand in its top area, not
    // merely be known to the manager.
    for (QToolBar *toolBar : next.manager->getToolBars()) {
        QCOMPARE(toolBar->parentWidget(), next.window.get());
        QCOMPARE(next.window->toolBarArea(toolBar), Qt::TopToolBarArea);
    }
    QCOMPARE(next.manager->saveState().toHex(' '), state.toHex(' '));
    // The custom toolbars that came from the state must not have been counted as default ones.
    QCOMPARE(next.manager->getDefaultToolBars().size(), 2);

    // A second restore into the restored window finds every toolbar and changes nothing.
    const QList<QToolBar *> toolBars = next.manager->getToolBars();
    QVERIFY(next.manager->restoreState(state));
    // Compares pointers, so a restore that deleted and rebuilt equal toolbars would fail.
    QCOMPARE(next.manager->getToolBars(), toolBars);
    QCOMPARE(next.describe(), expected);
}

// `layout` is sorted and tells what each toolbar shows; `order` is not sorted and tells where each
// one stands. Both are needed, because a wrong order would not change the first.
void TestToolBarManager::stateOrder_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("order"); // the titles getToolBars() lists, in its order

    // Written out in full, so that every build is held to the same bytes. A string is its byte
    // length and UTF-16 big-endian; FFFFFFFF is a separator.
    QTest::newRow("default toolbars in adoption order")
        << QStringLiteral("adopt view; adopt file; adopt edit; set file Save|-|New")
        << hex("FE 00000003"
               " 00000008 0076006900650077 00000001 00000008 00460069006E0064"
               " 00000008 00660069006C0065 00000003 00000008 0053006100760065 FFFFFFFF"
               " 00000006 004E00650077"
               " 00000008 0065006400690074 00000003 00000006 004300750074"
               " 00000008 0043006F00700079 0000000A 00500061007300740065"
               " FD 00000000")
        << QStringLiteral("edit:Edit=Cut|Copy|Paste;file:File=Save|-|New;view:View=Find")
        << QStringLiteral("View|File|Edit");
    // Scratch gets number 2 and is deleted, so Last takes that number again although Search
    // already has 3. The records must run 1, 3, 2: they follow the time of creation, not the
    // generated name. The length 00000022 is 34 bytes, for the 17 characters of such a name.
    QTest::newRow("custom toolbars in creation order, one deleted")
        << QStringLiteral("adopt file; adopt edit; create Mine Find|-|Open; create Scratch Cut;"
                          " create Search Paste|Find; delete Scratch; create Last -|Save")
        << hex("FE 00000002"
               " 00000008 00660069006C0065 00000004 00000006 004E00650077"
               " 00000008 004F00700065006E FFFFFFFF 00000008 0053006100760065"
               " 00000008 0065006400690074 00000003 00000006 004300750074"
               " 00000008 0043006F00700079 0000000A 00500061007300740065"
               " FD 00000003"
               " 00000022 005F0043007500730074006F006D005F0054006F006F006C006200610072005F0031"
               " 00000008 004D0069006E0065 00000003 00000008 00460069006E0064 FFFFFFFF"
               " 00000008 004F00700065006E"
               " 00000022 005F0043007500730074006F006D005F0054006F006F006C006200610072005F0033"
               " 0000000C 005300650061007200630068 00000002 0000000A 00500061007300740065"
               " 00000008 00460069006E0064"
               " 00000022 005F0043007500730074006F006D005F0054006F006F006C006200610072005F0032"
               " 00000008 004C006100730074 00000002 FFFFFFFF 00000008 0053006100760065")
        << QStringLiteral("_Custom_Toolbar_1:Mine=Find|-|Open;_Custom_Toolbar_2:Last=-|Save;"
                          "_Custom_Toolbar_3:Search=Paste|Find;edit:Edit=Cut|Copy|Paste;"
                          "file:File=New|Open|-|Save")
        << QStringLiteral("File|Edit|Mine|Search|Last");
    // Removing "file" gives up its place, and adopting it again puts it behind the other two. The
    // custom toolbar still comes after all the default ones, in the bytes and in the list.
    QTest::newRow("default toolbar adopted again comes last")
        << QStringLiteral("adopt file; adopt edit; adopt view; remove file; adopt file;"
                          " create Mine Cut|Save")
        << hex("FE 00000003"
               " 00000008 0065006400690074 00000003 00000006 004300750074"
               " 00000008 0043006F00700079 0000000A 00500061007300740065"
               " 00000008 0076006900650077 00000001 00000008 00460069006E0064"
               " 00000008 00660069006C0065 00000004 00000006 004E00650077"
               " 00000008 004F00700065006E FFFFFFFF 00000008 0053006100760065"
               " FD 00000001"
               " 00000022 005F0043007500730074006F006D005F0054006F006F006C006200610072005F0031"
               " 00000008 004D0069006E0065 00000002 00000006 004300750074"
               " 00000008 0053006100760065")
        << QStringLiteral("_Custom_Toolbar_1:Mine=Cut|Save;edit:Edit=Cut|Copy|Paste;"
                          "file:File=New|Open|-|Save;view:View=Find")
        << QStringLiteral("Edit|View|File|Mine");
}

void TestToolBarManager::stateOrder()
{
    // The records follow the order of adoption and creation, not where the toolbars happen to
    // lie in memory, so that one layout gives the same bytes on every run and every build.
    QFETCH(QString, steps);
    QFETCH(QByteArray, expected);
    QFETCH(QString, layout);
    QFETCH(QString, order);

    // getToolBars() lists the toolbars as the records are written, so that the "Toolbars" menu
    // is the same on every start.
    const auto titles = [](const ToolBarManager *manager) {
        // Left unsorted, in contrast to `LayoutHost::layout()`, because here the order is the
        // thing tested.
        QStringList parts;
        for (const QToolBar *toolBar : manager->getToolBars())
            parts << toolBar->windowTitle();
        return parts.join(QLatin1Char('|'));
    };
    // The constructor and `run()` get the same steps: the first builds the widgets, the second
    // adopts and changes them.
    LayoutHost host(steps);
    host.run(steps, false);
    QCOMPARE(host.layout(), layout);
    QCOMPARE(host.manager->saveState().toHex(' '), expected.toHex(' '));
    QCOMPARE(titles(host.manager), order);

    // The next start of the host adopts its toolbars alike and restores the stored bytes.
    LayoutHost next(steps);
    // Only "adopt" and "remove" are carried out, so custom toolbars and changed lists must come
    // from the restored bytes.
    next.run(steps, true);
    // Restores the bytes written out in the row rather than those saved above, so that the reader
    // is checked against the format and not against the writer.
    QVERIFY(next.manager->restoreState(expected));
    QCOMPARE(next.layout(), layout);
    QCOMPARE(next.manager->saveState().toHex(' '), expected.toHex(' '));
    QCOMPARE(titles(next.manager), order);
}

// Restoring goes through three cases for custom toolbars: one that exists is brought back to its
// stored title and list, one that is missing is made again, and one without a record is deleted.
void TestToolBarManager::restoreCustomToolBars()
{
    Host host;
    QPointer<QToolBar> kept = host.manager->createToolBar(QStringLiteral("Kept"));
    QToolBar *mine = host.manager->createToolBar(QStringLiteral("Mine"));
    host.manager->setToolBar(mine, host.list(QStringLiteral("Open|-|Cut")));
    host.manager->setToolBar(kept, host.list(QStringLiteral("Find")));
    const QByteArray state = host.manager->saveState();

    // After the state was written: one toolbar deleted, one changed, one new.
    host.manager->deleteToolBar(mine);
    host.manager->setToolBar(kept, host.list(QStringLiteral("New")));
    kept->setWindowTitle(QStringLiteral("Changed"));
    QPointer<QToolBar> added = host.manager->createToolBar(QStringLiteral("Added"));
    QCOMPARE(added->objectName(), QStringLiteral("_Custom_Toolbar_2"));
    // The new toolbar got number 2, the name under which "Mine" is stored. Without the new name
    // the record would find this toolbar and reuse it, instead of having to make one.
    added->setObjectName(QStringLiteral("added"));

    QVERIFY(host.manager->restoreState(state));
    QVERIFY(added.isNull());
    // The toolbar that still existed is reused: the same object gets its title and its actions
    // back.
    QVERIFY(!kept.isNull());
    QCOMPARE(kept->windowTitle(), QStringLiteral("Kept"));
    QCOMPARE(toolBarText(kept), QStringLiteral("Find"));
    QCOMPARE(host.describe(), QStringLiteral("_Custom_Toolbar_1:Kept=Find/Find;"
                                             "_Custom_Toolbar_2:Mine=Open|-|Cut/Open|-|Cut;"
                                             "editToolBar:Edit=Cut|Copy|Paste/Cut|Copy|Paste;"
                                             "fileToolBar:File=New|Open|-|Save/New|Open|-|Save"));
    QToolBar *back = nullptr;
    for (QToolBar *toolBar : host.manager->getToolBars()) {
        if (toolBar->windowTitle() == QLatin1String("Mine"))
            back = toolBar;
    }
    // The toolbar was made by the restore, so it has to be placed on the window and counted as
    // custom like one made by `createToolBar()`.
    QVERIFY(back != nullptr);
    QCOMPARE(host.window->toolBarArea(back), Qt::TopToolBarArea);
    QVERIFY(!host.manager->isDefaultToolBar(back));

    // A stored object name replaces the generated one.
    const QByteArray named =
        hex("FE 00000000 FD 00000001" + str("mySet") + str("My set") + "00000001" + str("Save"));
    // A state with no default records leaves the default toolbars as they are, while both custom
    // toolbars without a record are deleted and "mySet" is made.
    QVERIFY(host.manager->restoreState(named));
    QCOMPARE(host.describe(), QStringLiteral("editToolBar:Edit=Cut|Copy|Paste/Cut|Copy|Paste;"
                                             "fileToolBar:File=New|Open|-|Save/New|Open|-|Save;"
                                             "mySet:My set=Save/Save"));
}

void TestToolBarManager::restoreKeepsRecordOrder()
{
    // Custom toolbars take the order of the records that list them, whatever order they were
    // made in, and the next saved state lists them in that order.
    Host host;
    // The entries of a braced list are evaluated from left to right, so One, Two and Three get the
    // numbers 1, 2 and 3.
    const QList<QToolBar *> made = {host.manager->createToolBar(QStringLiteral("One")),
                                    host.manager->createToolBar(QStringLiteral("Two")),
                                    host.manager->createToolBar(QStringLiteral("Three"))};
    host.manager->setToolBar(made.at(0), host.list(QStringLiteral("Open")));
    host.manager->setToolBar(made.at(1), host.list(QStringLiteral("Cut")));
    host.manager->setToolBar(made.at(2), host.list(QStringLiteral("Find")));
    // The text is sorted by object name, so it must come out the same whatever order the records
    // have.
    const QString layout = host.describe();
    // Writes one custom record from what the toolbar shows at the moment. The item count is fixed
    // at one, so this works for toolbars with exactly one action, which is what the three have.
    const auto record = [](const QToolBar *toolBar) {
        const QString item = actionsText(toolBar->actions());
        return str(qPrintable(toolBar->objectName())) + str(qPrintable(toolBar->windowTitle())) +
               "00000001" + str(qPrintable(item));
    };
    // The restored arrays contain no default records, but a saved state lists each default
    // toolbar. This is the part to expect in front of the custom records.
    const QByteArray defaults = "FE 00000002" + str("fileToolBar") + "00000004" + str("New") +
                                str("Open") + "FFFFFFFF" + str("Save") + str("editToolBar") +
                                "00000003" + str("Cut") + str("Copy") + str("Paste");

    // Against pointer order, then along it: at least one of the two is not the order in which
    // the toolbars were made.
    QList<QToolBar *> order = made;
    // Descending addresses in the first round, ascending ones in the second after the reversal
    // below. A manager that sorted by address would fail in one of them.
    std::sort(order.begin(), order.end(), std::greater<QToolBar *>());
    for (int round = 0; round < 2; ++round) {
        QByteArray records;
        for (const QToolBar *toolBar : std::as_const(order))
            records += record(toolBar);
        QVERIFY(host.manager->restoreState(hex("FE 00000000 FD 00000003" + records)));
        QCOMPARE(host.describe(), layout);
        QCOMPARE(host.manager->saveState().toHex(' '),
                 hex(defaults + "FD 00000003" + records).toHex(' '));
        // The default toolbars come first and the custom ones follow in the order of the records,
        // with the same objects as before.
        QCOMPARE(host.manager->getToolBars(), QList<QToolBar *>({host.file, host.edit}) + order);
        std::reverse(order.begin(), order.end());
    }

    // A toolbar the array brings back takes its record's place, one it leaves out is deleted,
    // and a toolbar made afterwards comes last.
    const QByteArray records = str("_Custom_Toolbar_3") + str("Three") + "00000001" + str("Find") +
                               str("restored") + str("Restored") + "00000001" + str("Paste") +
                               str("_Custom_Toolbar_1") + str("One") + "00000001" + str("Open");
    QVERIFY(host.manager->restoreState(hex("FE 00000000 FD 00000003" + records)));
    QCOMPARE(host.manager->saveState().toHex(' '),
             hex(defaults + "FD 00000003" + records).toHex(' '));
    // Gets the free number 2 and still goes to the end: the expected bytes have four custom
    // records, the last one with no items.
    host.manager->createToolBar(QStringLiteral("Later"));
    QCOMPARE(host.manager->saveState().toHex(' '),
             hex(defaults + "FD 00000004" + records + str("_Custom_Toolbar_2") + str("Later") +
                 "00000000")
                 .toHex(' '));
}

// Names nobody knows any more are left out one by one, and the rest of the state is still used.
// This lets a state survive a host that has dropped an action or a toolbar.
void TestToolBarManager::restoreSkipsUnknownNames()
{
    Host host;
    QPointer<QToolBar> custom = host.manager->createToolBar(QStringLiteral("Mine"));
    // The unknown toolbar comes first with an item of its own, so the reader has to step over a
    // whole record to reach the next one. Of the five items for "File" only "Ghost" is lost, which
    // leaves "Save|-|-|Paste".
    const QByteArray state = hex("FE 00000002" + str("noSuchToolBar") + "00000001" + str("New") +
                                 str("fileToolBar") + "00000005" + str("Save") + str("Ghost") +
                                 "00000000" + "FFFFFFFF" + str("Paste") + "FD 00000000");
    QVERIFY(host.manager->restoreState(state));
    // Empty and null strings are both separators.
    QCOMPARE(toolBarText(host.file), QStringLiteral("Save|-|-|Paste"));
    // A default toolbar without a record keeps its contents, whereas a custom one is deleted, as
    // the next check shows.
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Cut|Copy|Paste"));
    QVERIFY(custom.isNull());
}

// A record in the custom part may name a default toolbar. It is then applied to that toolbar,
// title included, which remains a default toolbar, and no custom one is made.
void TestToolBarManager::restoreCustomRecordOnDefaultToolBar()
{
    Host host;
    QPointer<QToolBar> custom = host.manager->createToolBar(QStringLiteral("Mine"));
    const QByteArray state = hex("FE 00000000 FD 00000001" + str("editToolBar") + str("Edited") +
                                 "00000002" + str("Find") + str("Cut"));
    QVERIFY(host.manager->restoreState(state));
    QCOMPARE(host.edit->windowTitle(), QStringLiteral("Edited"));
    QCOMPARE(toolBarText(host.edit), QStringLiteral("Find|Cut"));
    QVERIFY(host.manager->isDefaultToolBar(host.edit));
    QVERIFY(custom.isNull());
    QCOMPARE(host.manager->getToolBars().size(), 2);
}

// The name is put into two records of the same array. The rows differ in whether a toolbar of that
// name exists before the restore.
void TestToolBarManager::restoreRecordsNamingOneToolBar_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("a name of its own") << QByteArray("mine");
    // The name the toolbar made for the first record gets anyway.
    QTest::newRow("the generated name") << QByteArray("_Custom_Toolbar_1");
    QTest::newRow("a default toolbar's") << QByteArray("editToolBar");
}

// Two records with one name must end in one toolbar, or the next saved state would hold two that
// cannot be told apart.
void TestToolBarManager::restoreRecordsNamingOneToolBar()
{
    // A later record finds the toolbar that an earlier one of the same array made (or found):
    // the last record's title and actions win and no second toolbar is made.
    QFETCH(QByteArray, name);
    Host host;
    const QByteArray state =
        hex("FE 00000000 FD 00000002" + str(name) + str("First") + "00000001" + str("Open") +
            str(name) + str("Second") + "00000002" + str("Find") + str("Cut"));
    QVERIFY(host.manager->restoreState(state));
    // For the default toolbar's name the records change "Edit" itself; for the other names "Edit"
    // must look as it did.
    const QString edit = name == "editToolBar"
                             ? QStringLiteral("editToolBar:Second=Find|Cut/Find|Cut")
                             : QStringLiteral("editToolBar:Edit=Cut|Copy|Paste/Cut|Copy|Paste");
    const QString file = QStringLiteral("fileToolBar:File=New|Open|-|Save/New|Open|-|Save");
    const QString custom = QString::fromLatin1(name) + QStringLiteral(":Second=Find|Cut/Find|Cut");
    QStringList expected = {edit, file};
    if (name != "editToolBar")
        expected << custom;
    // `describe()` sorts its parts, so the expected ones are sorted in the same way before they
    // are joined.
    expected.sort();
    QCOMPARE(host.describe(), expected.join(QLatin1Char(';')));

    // Restoring it again finds everything and makes nothing new.
    const QList<QToolBar *> toolBars = host.manager->getToolBars();
    QVERIFY(host.manager->restoreState(state));
    // The same objects again: the restore neither makes a toolbar for the first record nor
    // replaces the one it finds.
    QCOMPARE(host.manager->getToolBars(), toolBars);
}

// Each row breaks the format at one place. Most counts and lengths here promise more than the
// array holds, so a reader has to go by the bytes that are left and not by the number it has read.
void TestToolBarManager::restoreRejects_data()
{
    QTest::addColumn<QByteArray>("state");
    // Hex text, not bytes: one default record that stops after the name, so each row goes on with
    // its own item count.
    const QByteArray file = "FE 00000001" + str("fileToolBar");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong first marker") << hex("FD 00000000 FD 00000000");
    QTest::newRow("first marker only") << hex("FE");
    QTest::newRow("huge default count") << hex("FE 7FFFFFFF FD 00000000");
    QTest::newRow("huge item count") << hex(file + "7FFFFFFF" + str("New") + "FD 00000000");
    // Three items are announced and two follow, so the third would have to come out of the marker
    // and the count of the custom part.
    QTest::newRow("item count beyond the end")
        << hex(file + "00000003" + str("New") + str("Open") + "FD 00000000");
    // An even length, so the only thing wrong with it is that the array ends long before.
    QTest::newRow("huge string length") << hex("FE 00000001 7FFFFFFE 0066 FD 00000000");
    // Three bytes cannot be a whole number of UTF-16 units, though the bytes themselves are there.
    QTest::newRow("odd string length") << hex(file + "00000001 00000003 004E00 FD 00000000");
    // The default part is complete and the array ends where the second marker should stand. This
    // is refused, unlike a marker that is present but wrong.
    QTest::newRow("second marker missing") << hex(file + "00000001" + str("Save"));
    QTest::newRow("huge custom count") << hex("FE 00000000 FD 7FFFFFFF");
    QTest::newRow("custom count beyond the end")
        << hex("FE 00000000 FD 00000002" + str("a") + str("A") + "00000000");
    QTest::newRow("custom title missing") << hex("FE 00000000 FD 00000001" + str("mine"));
    QTest::newRow("huge custom item count")
        << hex("FE 00000000 FD 00000001" + str("a") + str("A") + "40000000" + str("Save"));
}

// Compares the layout and the saved bytes before and after the refused restore.
void TestToolBarManager::restoreRejects()
{
    // A broken array is refused before anything changes.
    QFETCH(QByteArray, state);
    Host host;
    QToolBar *custom = host.manager->createToolBar(QStringLiteral("Mine"));
    // The layout differs from the defaults and has a custom toolbar, so a restore that changed
    // something before finding the mistake would be noticed, and so would a fall back to the
    // defaults.
    host.manager->setToolBar(custom, host.list(QStringLiteral("Find|-|Open")));
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Save")));
    const QString before = host.describe();
    const QByteArray saved = host.manager->saveState();

    // Reported, but for an empty array: nothing stored yet is no mistake.
    if (!state.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, Refused);
    QVERIFY(!host.manager->restoreState(state));
    QCOMPARE(host.describe(), before);
    // Also catches changes that `describe()` cannot show because it sorts, such as a new order of
    // the toolbars.
    QCOMPARE(host.manager->saveState(), saved);
}

// Tries each length from zero up to one byte short of the whole, so the array is cut inside
// counts, strings and markers and between records.
void TestToolBarManager::restoreRejectsEveryTruncation()
{
    Host host;
    host.manager->setToolBar(host.file, host.list(QStringLiteral("Save|-|Find")));
    host.manager->setToolBar(host.manager->createToolBar(QStringLiteral("Mine")),
                             host.list(QStringLiteral("Open|-|Cut")));
    // An empty toolbar comes last, so the array ends with an item count of zero; losing even one
    // byte of that count has to be noticed.
    host.manager->createToolBar(QStringLiteral("Empty"));
    const QByteArray state = host.manager->saveState();
    const QString stored = host.describe();

    // Sets up a different layout, so that each part of the stored one would show if it were
    // applied.
    host.manager->resetAllToolBars();
    host.manager->setToolBar(host.manager->createToolBar(QStringLiteral("Other")),
                             host.list(QStringLiteral("Paste")));
    const QString before = host.describe();
    for (int length = 0; length < state.size(); ++length) {
        // Length 0 is the empty array, which is refused without a message; announcing one would
        // fail the test.
        if (length > 0)
            QTest::ignoreMessage(QtWarningMsg, Refused);
        QVERIFY2(!host.manager->restoreState(state.left(length)),
                 qPrintable(QString::number(length)));
        QCOMPARE(host.describe(), before);
    }
    // The whole array is accepted at the end, which proves that the refusals came from the cuts
    // and not from the state itself.
    QVERIFY(host.manager->restoreState(state));
    QCOMPARE(host.describe(), stored);
}

void TestToolBarManager::restoreWrongSecondMarker()
{
    // An intact default section is applied even when the custom marker is wrong; the custom
    // toolbars stay as they are.
    Host host;
    QPointer<QToolBar> custom = host.manager->createToolBar(QStringLiteral("Mine"));
    host.manager->setToolBar(custom, host.list(QStringLiteral("Find")));
    // The second marker is FC instead of FD; everything before it is sound.
    const QByteArray state = hex("FE 00000001" + str("fileToolBar") + "00000002" + str("Cut") +
                                 str("New") + "FC 00000000");
    QTest::ignoreMessage(QtWarningMsg, DefaultsOnly);
    // False does not mean that nothing has changed: the next check finds the default toolbar
    // already restored.
    QVERIFY(!host.manager->restoreState(state));
    QCOMPARE(toolBarText(host.file), QStringLiteral("Cut|New"));
    QVERIFY(!custom.isNull());
    QCOMPARE(toolBarText(custom), QStringLiteral("Find"));
    // Two default toolbars and the custom one, which would have been deleted by a sound state
    // without custom records.
    QCOMPARE(host.manager->getToolBars().size(), 3);
}

// The expected texts contain no custom toolbar, because none of these arrays lists one.
void TestToolBarManager::restoreLenientForms_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("expected");
    const QString edit = QStringLiteral("editToolBar:Edit=Cut|Copy|Paste/Cut|Copy|Paste;");
    const QString file = QStringLiteral("fileToolBar:File=New|Open|-|Save/New|Open|-|Save");
    // FFFFFFF0 is -16 as a signed number. The record counts as one with no items, so the toolbar
    // is emptied rather than left as it was.
    QTest::newRow("negative item count")
        << hex("FE 00000001" + str("fileToolBar") + "FFFFFFF0 FD 00000000")
        << edit + QStringLiteral("fileToolBar:File=/");
    // 80000000 is the lowest signed 32-bit number. It means no records at all, so both default
    // toolbars stay as they are, in contrast to the row above.
    QTest::newRow("negative default count") << hex("FE 80000000 FD 00000000") << edit + file;
    QTest::newRow("negative custom count") << hex("FE 00000000 FD FFFFFFFF") << edit + file;
    QTest::newRow("bytes after the last record")
        << hex("FE 00000000 FD 00000000 DEADBEEF 00") << edit + file;
}

// These arrays must be accepted and fully applied, so the custom toolbar made here, which none of
// them lists, has to be gone.
void TestToolBarManager::restoreLenientForms()
{
    // Arrays the format allows: non-positive counts read as nothing, trailing bytes are not read.
    QFETCH(QByteArray, state);
    QFETCH(QString, expected);
    Host host;
    QPointer<QToolBar> custom = host.manager->createToolBar(QStringLiteral("Mine"));
    QVERIFY(host.manager->restoreState(state));
    QCOMPARE(host.describe(), expected);
    QVERIFY(custom.isNull());
}

namespace {

// A parsed state as "name/title=item|item;..." per part, "-" for a separator, "~" before a
// null string.
QString describeRecords(const QList<StoredToolBar> &records)
{
    // Keeps null and empty apart for names and titles, as a comparison of strings does not: two
    // strings are equal if one is null and the other empty.
    const auto text = [](const QString &string) {
        return string.isNull() ? QStringLiteral("~") : string;
    };
    QStringList parts;
    for (const StoredToolBar &record : records) {
        QStringList items;
        // For items the difference does not matter, since both kinds stand for a separator.
        for (const QString &item : record.items)
            items.append(item.isEmpty() ? QStringLiteral("-") : item);
        parts.append(text(record.name) + QLatin1Char('/') + text(record.title) + QLatin1Char('=') +
                     items.join(QLatin1Char('|')));
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace

// Tests the parser without a manager or widgets. The three results are passed as numbers, so the
// enum needs no registration as a type for test data.
void TestToolBarManager::parseState_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("parsed");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("customs");
    const int broken = int(ToolBarState::Parsed::Broken);
    const int defaultsOnly = int(ToolBarState::Parsed::DefaultsOnly);
    const int complete = int(ToolBarState::Parsed::Complete);
    const QByteArray file = "FE 00000001" + str("fileToolBar");
    // Hex text with the special strings in it: a null item, an empty item and a null title. They
    // come out as "-", "-" and "~".
    const QByteArray good = file + "00000003" + str("New") + "FFFFFFFF" + str("Save") +
                            "FD 00000002" + str("mine") + str("Mine") + "00000001" + str("") +
                            str("_Custom_Toolbar_2") + "FFFFFFFF 00000000";

    // The title of a default record is "~", because the format stores a title for custom toolbars
    // only.
    QTest::newRow("good") << hex(good) << complete << QStringLiteral("fileToolBar/~=New|-|Save")
                          << QStringLiteral("mine/Mine=-;_Custom_Toolbar_2/~=");
    QTest::newRow("nothing managed")
        << hex("FE 00000000 FD 00000000") << complete << QString() << QString();
    QTest::newRow("bytes after the custom part")
        << hex("FE 00000000 FD 00000000 DEADBEEF") << complete << QString() << QString();
    QTest::newRow("negative counts")
        << hex("FE 00000001" + str("fileToolBar") + "FFFFFFF0 FD 80000000") << complete
        << QStringLiteral("fileToolBar/~=") << QString();
    QTest::newRow("empty") << QByteArray() << broken << QString() << QString();
    QTest::newRow("bad first marker")
        << hex("FD 00000000 FD 00000000") << broken << QString() << QString();
    // Marker, count and string length take nine bytes, so twelve bytes end three bytes into the 22
    // of the name "fileToolBar".
    QTest::newRow("cut in the defaults") << hex(good).left(12) << broken << QString() << QString();
    QTest::newRow("cut before the custom marker")
        << hex(file + "00000001" + str("New")) << broken << QString() << QString();
    QTest::newRow("huge default count")
        << hex("FE 7FFFFFFF FD 00000000") << broken << QString() << QString();
    QTest::newRow("odd string length")
        << hex(file + "00000001 00000003 004E00 FD 00000000") << broken << QString() << QString();
    QTest::newRow("string beyond the end")
        << hex("FE 00000001 7FFFFFFE 0066 FD 00000000") << broken << QString() << QString();
    // The default part is read and kept for the partial restore.
    QTest::newRow("bad custom marker")
        << hex(file + "00000001" + str("New") + "FC 00000001" + str("mine")) << defaultsOnly
        << QStringLiteral("fileToolBar/~=New") << QString();
    // Cut or corrupt after a good custom marker: nothing is kept.
    QTest::newRow("custom part cut")
        << hex(file + "00000001" + str("New") + "FD 00000001" + str("mine")) << broken << QString()
        << QString();
    QTest::newRow("huge custom item count")
        << hex("FE 00000000 FD 00000001" + str("a") + str("A") + "40000000" + str("Save")) << broken
        << QString() << QString();
}

// `fromBytes()` both returns how far the state was usable and fills the value, and the two have to
// fit together.
void TestToolBarManager::parseState()
{
    QFETCH(QByteArray, state);
    QFETCH(int, parsed);
    QFETCH(QString, defaults);
    QFETCH(QString, customs);
    ToolBarState value;
    const StoredToolBar untouched{QStringLiteral("untouched"), QString(), {}};
    // The value is not empty before the call. If the state is broken, this record must still be
    // there; in the other cases it must be replaced, even by an empty list, or old toolbars would
    // mix with the parsed ones.
    value.customs.append(untouched);
    QCOMPARE(int(ToolBarState::fromBytes(state, &value)), parsed);
    if (parsed == int(ToolBarState::Parsed::Broken)) {
        QVERIFY(value.defaults.isEmpty());
        QCOMPARE(describeRecords(value.customs), QStringLiteral("untouched/~="));
        // A broken state has no records to compare, so the columns for them are not used.
        return;
    }
    QCOMPARE(describeRecords(value.defaults), defaults);
    QCOMPARE(describeRecords(value.customs), customs);
}

// Checks the same cuts as `restoreRejectsEveryTruncation()`, but at the parser, whose result tells
// a broken state from one with usable defaults.
void TestToolBarManager::parseEveryTruncation()
{
    // A saved state cut anywhere is broken; cut right after the default part, the custom marker
    // is missing, not wrong, so even the defaults are not kept.
    Host host;
    host.manager->setToolBar(host.manager->createToolBar(QStringLiteral("Mine")),
                             host.list(QStringLiteral("Find|-|Cut")));
    const QByteArray state = host.manager->saveState();
    ToolBarState value;
    // The whole state is parsed first, to be sure that the cuts are what breaks it below.
    QCOMPARE(int(ToolBarState::fromBytes(state, &value)), int(ToolBarState::Parsed::Complete));
    QCOMPARE(value.defaults.size(), 2);
    QCOMPARE(describeRecords(value.customs), QStringLiteral("_Custom_Toolbar_1/Mine=Find|-|Cut"));
    for (int size = 0; size < state.size(); ++size)
        QCOMPARE(int(ToolBarState::fromBytes(state.left(size), &value)),
                 int(ToolBarState::Parsed::Broken));
}

// Covers the ways a toolbar can come to the manager, and one that never does. In the row "seen"
// accessibility has asked about the button before the adoption; Qt keeps the interface it made
// then, so the manager has to get past that one.
void TestToolBarManager::extensionButtons_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<bool>("named");
    QTest::newRow("adopted") << "adopted" << true;
    QTest::newRow("adopted after a screen reader saw it") << "seen" << true;
    QTest::newRow("created") << "created" << true;
    QTest::newRow("not managed") << "other" << false;
}

// Qt's button for the tools that do not fit has neither text nor tool tip: on the manager's
// toolbars it is named, and spoken as the toggle it is where it expands the toolbar in place,
// pressing as it says. The host's other toolbars keep Qt's own.
void TestToolBarManager::extensionButtons()
{
    QFETCH(QString, toolBar);
    QFETCH(bool, named);
    // Turned on by hand, as no screen reader is connected to the test. The setting holds for the
    // whole process.
    QAccessible::setActive(true);
    QMainWindow window;
    // Made on the heap with the window as parent, so it is deleted together with the window at the
    // end of the test.
    auto *manager = new ToolBarManager(&window);
    QToolBar *bar = nullptr;
    if (toolBar == QLatin1String("created")) {
        bar = manager->createToolBar(QStringLiteral("Mine"));
    } else {
        bar = window.addToolBar(QStringLiteral("Host"));
        bar->setObjectName(QStringLiteral("host"));
        if (toolBar == QLatin1String("seen")) {
            // Qt's own object name for the button. The button exists from the start, even while
            // all the tools fit and it is hidden.
            auto *button = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(QAccessible::queryAccessibleInterface(button));
        }
        if (toolBar != QLatin1String("other"))
            manager->addDefaultToolBar(bar, QStringLiteral("Main"));
    }
    // More tools than fit, so that the button shows.
    for (int i = 0; i < 30; ++i)
        bar->addAction(QStringLiteral("Tool %1").arg(i));
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Looked up here for all the rows; the earlier lookup was made in one of them only.
    auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());

    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(more);
    QVERIFY(spoken);
    if (!named) {
        // On a toolbar that is not managed the button keeps its empty name, so the manager's
        // change does not reach all buttons of this kind.
        QVERIFY(spoken->text(QAccessible::Name).isEmpty());
        return;
    }
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("More Tools"));
    QCOMPARE(more->toolTip(), QStringLiteral("More Tools"));
    QAccessibleActionInterface *actions = spoken->actionInterface();
    QVERIFY(actions);
    QStringList names = actions->actionNames();
    // A set drops repeated entries, so equal sizes mean that no action is offered twice.
    QCOMPARE(names.size(), QSet<QString>(names.cbegin(), names.cend()).size());
    if (more->menu()) {
        // Where Qt shows the tools that do not fit in a menu (Qt 5 does so on main windows too):
        // a button with a menu, opened without waiting for the menu to close.
        QCOMPARE(spoken->role(), QAccessible::ButtonMenu);
        QVERIFY(spoken->state().hasPopup);
        QCOMPARE(names, QStringList(QAccessibleActionInterface::showMenuAction()));
        // The watcher is set up before the menu is asked for, and it closes the popup, so the test
        // does not stay behind an open menu.
        bool opened = false;
        TestUtil::whenPopupShown([&opened, more](QWidget *popup) {
            opened = popup == more->menu();
            popup->close();
        });
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        // Still false right after the call: the menu opens later, from the event loop. Opening it
        // directly would hold the caller until the user closes the menu.
        QVERIFY(!opened);
        QTRY_VERIFY(opened);
        // What follows is about a button that expands the toolbar in place, which has no menu.
        return;
    }
    QCOMPARE(spoken->role(), QAccessible::Button);
    QVERIFY(spoken->state().checkable);
    // The toolbar is not expanded yet; this is the state from which the press below starts.
    QVERIFY(!spoken->state().checked);
    QVERIFY(names.contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Waits, because the button may change after the call has returned.
    QTRY_VERIFY(more->isChecked());
    // The same interface object must report the new state, both as checked and as pressed.
    QVERIFY(spoken->state().checked && spoken->state().pressed);
    // The other action name has to work as well and undo what the press has done, which folds the
    // toolbar up again.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(!more->isChecked());
}

// Provides main() with an application object and runs the slots. The .moc file included after it
// is needed because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestToolBarManager)
#include "tst_toolbarmanager.moc"
