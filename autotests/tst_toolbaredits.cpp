// The working copy of the "Customize Toolbars" dialog, driven without the dialog: sequences of
// edits and the toolbars the manager holds once they are applied.

#include "toolbardialogtesting.h"
#include "toolbarmanager/toolbaredits.h"

using namespace ToolBarDialogTesting;
using KIV::Common::Widgets::ToolBarManager::ToolBarEdits;
using KIV::Common::Widgets::ToolBarManager::ToolBarItem;

namespace {

// Runs short text scripts of edits on a ToolBarEdits copy and compares both the copy and the
// manager with one-line descriptions of their toolbars. Each test makes its own host, so it starts
// from the same default toolbars; run() turns one step into one call and finds toolbars by the
// name they have in the copy at that moment. The rule behind the scripts is that the manager stays
// as it is until apply(), after which copy and manager agree. Further tests cover which toolbar
// owns the widget action, how names are compared, and a copy whose manager has lost toolbars or
// was never given.
ToolBarItem *itemNamed(const ToolBarEdits &edits, const QString &name)
{
    for (ToolBarItem *item : edits.toolBars()) {
        if (item->toolBarName == name)
            return item;
    }
    // Null stands for a name that was never there as well as for a toolbar removed from the copy;
    // run() counts on this to refuse steps on removed toolbars.
    return nullptr;
}

// The listed toolbars as the manager text shows them: "Title=New|-|Open", sorted, ';' between.
QString editsText(const ToolBarEdits &edits)
{
    QStringList parts;
    for (const ToolBarItem *item : edits.toolBars()) {
        QStringList actions;
        // A null action is a separator and is written as "-". A toolbar without actions still
        // appears, as "Mine=".
        for (const QAction *action : item->actions)
            actions << (action ? action->text() : QStringLiteral("-"));
        parts << item->toolBarName + QLatin1Char('=') + actions.join(QLatin1Char('|'));
    }
    // Sorting makes the text independent of the order in which the toolbars are listed, so tests
    // that care about the order have to check it themselves.
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

// Runs one step of a script on `edits`: "insert <toolbar> <row> <action or ->", "removeAt
// <toolbar> <row>", "move <toolbar> <row> <target>", "create <name>", "remove <toolbar>",
// "rename <toolbar> <name>", "defaults", "apply". Toolbar and action names have no blanks.
// False, with a note, when the step was refused.
bool run(ToolBarEdits &edits, const Host &host, const QString &step)
{
    // Splitting always gives at least one word, so at(0) is valid; the later words are read with
    // value(), which yields an empty string where a step is too short.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.at(0);
    // Looked up afresh for each step, so after "rename Mine Yours" a script has to say Yours.
    const auto toolBar = [&](int i) { return itemNamed(edits, words.value(i)); };
    const auto row = [&](int i) { return words.value(i).toInt(); };
    if (verb == QLatin1String("insert")) {
        // Null is passed on purpose for "-", as that is how the edits are told to insert a
        // separator.
        QAction *action =
            words.value(3) == QLatin1String("-") ? nullptr : host.action(words.value(3));
        // The widget action is kept in a member of the host, so its name is resolved here when the
        // lookup by name gives nothing.
        if (!action && words.value(3) == QLatin1String("Zoom"))
            action = host.zoom;
        // insert() reports nothing back, so a toolbar that is not listed has to be turned into a
        // refusal before the call.
        if (!toolBar(1))
            return false;
        edits.insert(toolBar(1), row(2), action);
        return true;
    }
    // No check for a missing toolbar here: the null pointer is handed on, and the answer of
    // removeAt() decides, as it does for move and remove below.
    if (verb == QLatin1String("removeAt"))
        return edits.removeAt(toolBar(1), row(2));
    if (verb == QLatin1String("move"))
        return edits.move(toolBar(1), row(2), row(3));
    // A new toolbar is returned as its item, and null means that none was made.
    if (verb == QLatin1String("create"))
        return edits.create(words.value(1)) != nullptr;
    if (verb == QLatin1String("remove"))
        return edits.remove(toolBar(1));
    if (verb == QLatin1String("rename")) {
        if (!toolBar(1))
            return false;
        edits.rename(toolBar(1), words.value(2));
        return true;
    }
    if (verb == QLatin1String("defaults")) {
        edits.restoreDefaults();
        return true;
    }
    if (verb == QLatin1String("apply")) {
        edits.apply();
        return true;
    }
    // A misspelt verb counts as refused, so it fails the test unless the case expects a refusal at
    // that place.
    qWarning("unknown step %s", qPrintable(step));
    return false;
}

// A script of steps, ';' between.
QStringList steps(const char *text)
{
    // An empty text would give one empty step and not none, which is why cases without steps use
    // an empty QStringList.
    return QString::fromLatin1(text).split(QLatin1Char(';'));
}

// What the manager holds on a fresh host, and so the expected result of each case whose edits
// cancel out or are refused.
const QString DefaultText = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save");

} // namespace

// Most cases are scripts in data functions; the tests written out by hand cover what a script
// cannot express, such as toolbars deleted from the manager directly.
class TestToolBarEdits : public QObject
{
    Q_OBJECT

private slots:
    void copiesTheManager();
    void apply_data();
    void apply();
    void widgetActionOwner_data();
    void widgetActionOwner();
    void names_data();
    void names();
    void leavesAloneWhatTheManagerDropped();
    void withoutManager();
};

void TestToolBarEdits::copiesTheManager()
{
    const std::unique_ptr<Host> host = makeHost();
    // Retitled before the copy is made, to show that the copy takes its names from the window
    // titles the toolbars have at that moment.
    host->file->setWindowTitle(QStringLiteral("Files"));
    const ToolBarEdits edits(host->manager);
    QCOMPARE(edits.manager(), host->manager);
    QCOMPARE(editsText(edits), QStringLiteral("Edit=Cut|Copy|Paste|Zoom;Files=New|Open|-|Save"));
    // In the manager's order.
    QCOMPARE(edits.toolBars().size(), 2);
    // Each item points to the real toolbar it was copied from, which is compared by address.
    QCOMPARE(edits.toolBars().at(0)->toolBar, host->manager->getToolBars().at(0));
    QCOMPARE(edits.toolBars().at(1)->toolBar, host->manager->getToolBars().at(1));
    // A new title does not stop a toolbar from being a default one.
    QVERIFY(edits.isDefault(itemNamed(edits, QStringLiteral("Files"))));
    QVERIFY(edits.isWidgetAction(host->zoom));
    QVERIFY(!edits.isWidgetAction(host->action(QStringLiteral("Cut"))));
    // Lists contain null for separators, so the question must be answerable for null as well.
    QVERIFY(!edits.isWidgetAction(nullptr));
    QCOMPARE(edits.owner(host->zoom), itemNamed(edits, QStringLiteral("Edit")));
    QVERIFY(!edits.differsFromManager());
}

// Each script runs on the default toolbars. Indexes in `refused` count the steps from 0, and
// `differs` is asked after the last step but before the final apply.
void TestToolBarEdits::apply_data()
{
    QTest::addColumn<QStringList>("steps");
    // The steps that must be refused (by index); the others must be taken.
    QTest::addColumn<QList<int>>("refused");
    // Whether the edits differ from the manager before the last apply.
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QString>("applied");

    QTest::newRow("nothing") << QStringList() << QList<int>() << false << DefaultText;
    QTest::newRow("insert an action")
        << steps("insert File 0 Cut") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=Cut|New|Open|-|Save");
    QTest::newRow("insert a separator at the end")
        << steps("insert File 4 -") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save|-");
    // File and Edit hold four entries each, so 99 is cut down to 4 and Find becomes the fifth.
    QTest::newRow("insert beyond the end lands at the end")
        << steps("insert Edit 99 Find") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom|Find;File=New|Open|-|Save");
    QTest::newRow("remove an action")
        << steps("removeAt File 2") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|Save");
    // Valid rows are 0 to 3; the steps try the first row past the end and a negative one, and with
    // both refused the copy still equals the manager.
    QTest::newRow("remove outside the list")
        << steps("removeAt File 4;removeAt File -1") << QList<int>({0, 1}) << false << DefaultText;
    // The target is the row the entry has afterwards: New goes from 0 to 3, which is the last
    // place, and the others move up by one.
    QTest::newRow("move down") << steps("move File 0 3") << QList<int>() << true
                               << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=Open|-|Save|New");
    QTest::newRow("move up") << steps("move Edit 3 0") << QList<int>() << true
                             << QStringLiteral("Edit=Zoom|Cut|Copy|Paste;File=New|Open|-|Save");
    // Refused in turn are a move onto its own row, a target past the last row, and a source that
    // does not exist.
    QTest::newRow("move nowhere") << steps("move File 1 1;move File 0 4;move File 4 0")
                                  << QList<int>({0, 1, 2}) << false << DefaultText;
    // The comparison with the manager goes by content and not by history, so an edit that was
    // undone by hand leaves no difference.
    QTest::newRow("edited back") << steps("insert File 0 Cut;removeAt File 0") << QList<int>()
                                 << false << DefaultText;
    // Putting Zoom on File takes it off Edit in the same step, because a widget cannot stand on
    // two toolbars.
    QTest::newRow("a widget action moves to the toolbar it is put on")
        << steps("insert File 0 Zoom") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste;File=Zoom|New|Open|-|Save");
    QTest::newRow("a widget action taken off and put back elsewhere")
        << steps("removeAt Edit 3;insert File 1 Zoom") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste;File=New|Zoom|Open|-|Save");
    QTest::newRow("a new toolbar")
        << steps("create Mine;insert Mine 0 Find;insert Mine 1 -") << QList<int>() << true
        << DefaultText + QStringLiteral(";Mine=Find|-");
    // Mine gets no actions and is made all the same, which "Mine=" in the result shows.
    QTest::newRow("new toolbars are made in their order")
        << steps("create Mine;create Other;insert Other 0 New") << QList<int>() << true
        << DefaultText + QStringLiteral(";Mine=;Other=New");
    QTest::newRow("a new toolbar takes the widget action")
        << steps("create Mine;insert Mine 0 Zoom") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste;File=New|Open|-|Save;Mine=Zoom");
    // Removing Mine does not hand Zoom back to Edit; the action is then on no toolbar, so the copy
    // still differs although the set of toolbars is the old one.
    QTest::newRow("a new toolbar removed again")
        << steps("create Mine;insert Mine 0 Zoom;remove Mine") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste;File=New|Open|-|Save");
    QTest::newRow("a new toolbar renamed") << steps("create Mine;rename Mine Yours") << QList<int>()
                                           << true << DefaultText + QStringLiteral(";Yours=");
    // Default toolbars can be renamed and edited but not removed, so this single step is refused.
    QTest::newRow("a default toolbar stays")
        << steps("remove File") << QList<int>({0}) << false << DefaultText;
    QTest::newRow("a default toolbar renamed")
        << steps("rename File Files") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;Files=New|Open|-|Save");
    // The apply in the middle makes Mine a real toolbar, so its removal is a difference until the
    // last apply deletes it.
    QTest::newRow("an applied toolbar removed")
        << steps("create Mine;insert Mine 0 Find;apply;remove Mine") << QList<int>() << true
        << DefaultText;
    QTest::newRow("an applied toolbar edited")
        << steps("create Mine;apply;insert Mine 0 Find;rename Mine Yours") << QList<int>() << true
        << DefaultText + QStringLiteral(";Yours=Find");
    // After the removal Mine is no longer listed, so steps 3 and 4, counted from 0, find no
    // toolbar to work on.
    QTest::newRow("a removed toolbar is not edited")
        << steps("create Mine;apply;remove Mine;insert Mine 0 Find;rename Mine Yours")
        << QList<int>({3, 4}) << true << DefaultText;
    // The defaults discard everything done so far: the manager was never touched and still has its
    // default toolbars, so no difference remains.
    QTest::newRow("defaults")
        << steps("insert File 0 Cut;removeAt Edit 0;create Mine;insert Mine 0 Zoom;defaults")
        << QList<int>() << false << DefaultText;
    // Here the manager already has Mine with Zoom on it, so going back to the defaults is itself a
    // change that waits to be applied.
    QTest::newRow("defaults remove applied toolbars")
        << steps("create Mine;insert Mine 0 Zoom;apply;defaults") << QList<int>() << true
        << DefaultText;
    QTest::newRow("edits after the defaults")
        << steps("defaults;insert File 0 Find") << QList<int>() << true
        << QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=Find|New|Open|-|Save");
}

void TestToolBarEdits::apply()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, refused);
    QFETCH(bool, differs);
    QFETCH(QString, applied);

    const std::unique_ptr<Host> host = makeHost();
    ToolBarEdits edits(host->manager);
    // Holds what the manager should show at each point of the script; only an "apply" step may
    // change it.
    QString expected = DefaultText;
    for (int i = 0; i < steps.size(); ++i) {
        QCOMPARE(run(edits, *host, steps.at(i)), !refused.contains(i));
        // Nothing reaches the manager before Apply.
        if (steps.at(i) == QLatin1String("apply"))
            expected = managerText(host->manager);
        // Checked after each step, so an edit that reaches the manager too early is caught at the
        // step that caused it.
        QCOMPARE(managerText(host->manager), expected);
    }
    // Has to be asked before the final apply, which makes the two equal.
    QCOMPARE(edits.differsFromManager(), differs);
    const QString before = editsText(edits);
    edits.apply();
    QCOMPARE(managerText(host->manager), applied);
    // The copy is what the manager holds now, and stays usable.
    QCOMPARE(editsText(edits), before);
    QCOMPARE(edits.differsFromManager(), false);
    // A second copy, made from the manager as it is now, shows that the first one matches the real
    // toolbars and not just its own memory of them.
    QCOMPARE(editsText(ToolBarEdits(host->manager)), before);
}

// An empty `owner` means that the widget action stands on no toolbar in the copy.
void TestToolBarEdits::widgetActionOwner_data()
{
    QTest::addColumn<QStringList>("steps");
    // The toolbar the widget action stands on in the copy, empty for none.
    QTest::addColumn<QString>("owner");

    QTest::newRow("as copied") << QStringList() << QStringLiteral("Edit");
    QTest::newRow("taken off") << steps("removeAt Edit 3") << QString();
    QTest::newRow("put on another") << steps("insert File 0 Zoom") << QStringLiteral("File");
    QTest::newRow("moved within") << steps("move Edit 3 0") << QStringLiteral("Edit");
    // The action goes with the toolbar that is removed and does not return to Edit, where it came
    // from; only the defaults in the next case bring it back there.
    QTest::newRow("its new toolbar removed")
        << steps("create Mine;insert Mine 0 Zoom;remove Mine") << QString();
    QTest::newRow("back with the defaults")
        << steps("create Mine;insert Mine 0 Zoom;defaults") << QStringLiteral("Edit");
}

void TestToolBarEdits::widgetActionOwner()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, owner);

    const std::unique_ptr<Host> host = makeHost();
    ToolBarEdits edits(host->manager);
    // No refusals are foreseen in these scripts, so a step that is not taken fails the test and is
    // named in the message. The const view keeps the loop from detaching the list.
    for (const QString &step : std::as_const(steps))
        QVERIFY2(run(edits, *host, step), qPrintable(step));
    ToolBarItem *item = edits.owner(host->zoom);
    // No owner becomes an empty name, which is how the data column writes it.
    QCOMPARE(item ? item->toolBarName : QString(), owner);
    // It stands on one toolbar at most, the owner.
    int standsOn = 0;
    // Counts the action in the lists themselves, so that owner() is checked against what the
    // toolbars contain and not only against an expected name.
    for (const ToolBarItem *listed : edits.toolBars()) {
        const auto count = listed->actions.count(host->zoom);
        QVERIFY(count <= 1);
        standsOn += int(count);
        if (count)
            QCOMPARE(listed, item);
    }
    QCOMPARE(standsOn, item ? 1 : 0);
}

// `free` is the name offered in place of `name`; it is `name` itself wherever that is not taken.
void TestToolBarEdits::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("free");

    QTest::newRow("unused") << QStringLiteral("View") << false << QStringLiteral("View");
    QTest::newRow("same") << QStringLiteral("File") << true << QStringLiteral("File 2");
    // Case is ignored when names are compared, but the suggestion keeps the spelling that was
    // asked for.
    QTest::newRow("other case") << QStringLiteral("fILE") << true << QStringLiteral("fILE 2");
    // Blanks around a name are ignored in the comparison yet kept in the suggestion: " File " with
    // " 2" added gives two blanks before the number.
    QTest::newRow("other blanks") << QStringLiteral(" File ") << true << QStringLiteral(" File  2");
    // names() has made both Mine and Mine 2, so the first number that is free is 3.
    QTest::newRow("a new one's") << QStringLiteral("Mine") << true << QStringLiteral("Mine 3");
    QTest::newRow("a removed one's") << QStringLiteral("Gone") << false << QStringLiteral("Gone");
}

void TestToolBarEdits::names()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(QString, free);

    const std::unique_ptr<Host> host = makeHost();
    ToolBarEdits edits(host->manager);
    edits.create(QStringLiteral("Mine"));
    edits.create(QStringLiteral("Mine 2"));
    // Created and removed at once, to show that a name is free again even before anything is
    // applied.
    QVERIFY(edits.remove(edits.create(QStringLiteral("Gone"))));
    QCOMPARE(edits.isNameTaken(name), taken);
    QCOMPARE(edits.freeName(name), free);
    // A toolbar does not take its own name from itself.
    ToolBarItem *file = itemNamed(edits, QStringLiteral("File"));
    // The second argument leaves one toolbar out of the comparison. Without it "file" would count
    // as taken by File, and a toolbar could not be renamed to another spelling of its own name.
    QVERIFY(!edits.isNameTaken(QStringLiteral("file"), file));
}

// Leaves two kinds of edit pending, changed actions on one toolbar and the removal of another, and
// then deletes both toolbars from the manager directly.
void TestToolBarEdits::leavesAloneWhatTheManagerDropped()
{
    const std::unique_ptr<Host> host = makeHost();
    QToolBar *mine = host->manager->createToolBar(QStringLiteral("Mine"));
    QToolBar *other = host->manager->createToolBar(QStringLiteral("Other"));
    host->manager->setToolBar(mine, {host->action(QStringLiteral("Find"))});
    // Copied only after both toolbars exist, so the edits refer to real toolbars and not to ones
    // still to be made.
    ToolBarEdits edits(host->manager);
    QVERIFY(run(edits, *host, QStringLiteral("insert Mine 0 New")));
    QVERIFY(run(edits, *host, QStringLiteral("remove Other")));
    QVERIFY(edits.differsFromManager());

    // Deleted behind the copy: the edits of those toolbars make no difference any more.
    host->manager->deleteToolBar(mine);
    host->manager->deleteToolBar(other);
    QVERIFY(!edits.differsFromManager());
    // Applying must neither touch the deleted toolbars nor make them again, so the manager is left
    // with its two default ones.
    edits.apply();
    QCOMPARE(managerText(host->manager), DefaultText);
}

void TestToolBarEdits::withoutManager()
{
    // Made without a manager, the copy must still answer each call: it lists nothing, differs from
    // nothing, and apply() simply returns.
    ToolBarEdits edits;
    QVERIFY(edits.toolBars().isEmpty());
    QVERIFY(!edits.differsFromManager());
    QVERIFY(edits.restoreDefaults().isEmpty());
    edits.apply(); // nothing to apply to
    // A null item is refused with false, which run() relies on when a script names a toolbar that
    // is not listed.
    QVERIFY(!edits.remove(nullptr));
}

QTEST_MAIN(TestToolBarEdits)
#include "tst_toolbaredits.moc"
