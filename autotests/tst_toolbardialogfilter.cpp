// The filter of the "Customize Toolbars" dialog's actions tree and the keys of its field, typed
// into the dialog on a real main window and manager.

#include "toolbardialogtesting.h"

using namespace ToolBarDialogTesting;

// Types into the filter field above the actions tree and compares the tree, written out as text,
// with what should remain visible. In that text "|" separates top-level entries, a category's
// actions follow its colon, brackets mark the current entry and "(folded)" a closed category. The
// tests cover which entries match, where the current entry goes, which keys lead from the field to
// the tree and how the field is cleared. Filtering is a matter of view: toolbars in the manager
// must stay as they were.
class TestToolBarDialogFilter : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void filterKeys();
    void filterLeadsToFirstMatch_data();
    void filterLeadsToFirstMatch();
    void clearButton();
};

void TestToolBarDialogFilter::filter_data()
{
    // An empty `select` or `fold` skips that preparation, and the separator is then the current
    // entry.
    QTest::addColumn<QString>("select"); // entry made current first
    QTest::addColumn<QString>("fold");   // category folded first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("visible");

    QTest::newRow("one word, any case, mnemonic left out")
        << QString() << QString() << QStringLiteral("SAV")
        << QStringLiteral("[<SEPARATOR>]|File:S&ave");
    QTest::newRow("every word, in any order")
        << QString() << QString() << QStringLiteral("special  paste")
        << QStringLiteral("[<SEPARATOR>]|Edit:Paste &Special");
    QTest::newRow("a word that matches nothing hides everything")
        << QString() << QString() << QStringLiteral("paste zoom")
        << QStringLiteral("[<SEPARATOR>]");
    // The three words are "d", "&" and "r". They match "Find & Replace", the text as a user sees
    // it; in "Paste &Special" the ampersand only marks the mnemonic and does not count.
    QTest::newRow("a doubled ampersand is one")
        << QString() << QString() << QStringLiteral("d & r")
        << QStringLiteral("[<SEPARATOR>]|Edit:Find && Replace");
    // The letter "o" occurs in Copy, Open and Zoom. Cut disappears, so the current entry moves to
    // Copy, the first of them in tree order.
    QTest::newRow("current entry hidden: the first visible action")
        << QStringLiteral("Cut") << QString() << QStringLiteral("o")
        << QStringLiteral("<SEPARATOR>|Edit:[Copy]|File:Open|View:Zoom");
    QTest::newRow("current entry visible: it stays")
        << QStringLiteral("Open") << QString() << QStringLiteral("o")
        << QStringLiteral("<SEPARATOR>|Edit:Copy|File:[Open]|View:Zoom");
    // The current entry can also be a category. Empty has no action that could match, so it
    // vanishes and Zoom becomes current.
    QTest::newRow("current category hidden")
        << QStringLiteral("Empty") << QString() << QStringLiteral("zoom")
        << QStringLiteral("<SEPARATOR>|View:[Zoom]");
    // The separator entry is not subject to the filter, so there is still an entry to make current
    // when no action matches.
    QTest::newRow("nothing visible: the separator")
        << QStringLiteral("Cut") << QString() << QStringLiteral("xyz")
        << QStringLiteral("[<SEPARATOR>]");
    QTest::newRow("a folded category with a match opens")
        << QString() << QStringLiteral("File") << QStringLiteral("open")
        << QStringLiteral("[<SEPARATOR>]|File:Open");
    // Three blanks contain no word to look for, so even the folded File and the category without
    // actions stay as they were.
    QTest::newRow("blanks only: no filter")
        << QString() << QStringLiteral("File") << QStringLiteral("   ")
        << QStringLiteral("[<SEPARATOR>]|Edit:Cut,Copy,Paste &Special,Find && Replace|Empty|"
                          "File(folded)|View:Zoom");
}

void TestToolBarDialogFilter::filter()
{
    QFETCH(QString, select);
    QFETCH(QString, fold);
    QFETCH(QString, typed);
    QFETCH(QString, visible);

    // Host and dialog are built by hand here, so that the changed texts and the empty category
    // exist before the dialog is given the manager.
    auto host = makeHost();
    host->action(QStringLiteral("Save"))->setText(QStringLiteral("S&ave"));
    host->action(QStringLiteral("Paste"))->setText(QStringLiteral("Paste &Special"));
    host->action(QStringLiteral("Find"))->setText(QStringLiteral("Find && Replace"));
    host->manager->addCategory(QStringLiteral("Empty"));
    // The dialog lives on the stack but has the host's window as its parent. Declared after
    // `host`, it is destroyed first; otherwise the window would delete it as a child.
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (!select.isEmpty())
        d.selectTreeEntry(select);
    if (!fold.isEmpty()) {
        d.selectTreeEntry(fold);
        QTest::keyClick(d.tree(), Qt::Key_Left);
        QVERIFY(!treeEntry(d.tree(), fold)->isExpanded());
        // Folding made the category current. Rows without a `select` expect to start from the
        // separator, so it is selected again.
        if (select.isEmpty())
            d.selectTreeEntry(QStringLiteral("<SEPARATOR>"));
    }
    const QString before = visibleTreeText(d.tree());

    auto *filter = d.widget<QLineEdit>("actionsFilterLineEdit");
    // The keys arrive one by one, so the filter also passes through the shorter texts: "paste
    // zoom" first narrows the tree to Paste and then hides it too.
    QTest::keyClicks(filter, typed);
    QCOMPARE(visibleTreeText(d.tree()), visible);
    QCOMPARE(filter->text(), typed);
    // Entries keep the actions' texts, ampersands and all.
    QCOMPARE(treeEntry(d.tree(), QStringLiteral("S&ave"))->text(0), QStringLiteral("S&ave"));

    // Clearing brings back every entry and every category's folding; the current entry is
    // one that was visible.
    const QString current = d.tree()->currentItem()->text(0);
    filter->selectAll();
    QTest::keyClick(filter, Qt::Key_Backspace);
    QString after = visibleTreeText(d.tree());
    QString expected = before;
    // The brackets are removed since the current entry may rightly differ: with Cut selected and
    // "o" typed, it was Cut before and is Copy afterwards. Everything else, folding included, must
    // be equal.
    QCOMPARE(after.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             expected.remove(QLatin1Char('[')).remove(QLatin1Char(']')));
    QCOMPARE(d.tree()->currentItem()->text(0), current);

    // The toolbars are not touched by filtering.
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste &Special|Zoom;File=New|Open|-|S&ave"));
}

void TestToolBarDialogFilter::filterKeys()
{
    Session s;
    Driver &d = s.driver;
    // Keyboard focus and shortcuts need an active window, so the test waits for that before
    // sending keys.
    s.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.get()));
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0);
    auto *filter = d.widget<QLineEdit>("actionsFilterLineEdit");
    QVERIFY(!filter->hasFocus());

    // Ctrl+F (the platform's Find keys) reaches the filter from anywhere in the dialog.
    QTest::keySequence(d.actions(), QKeySequence(QKeySequence::Find));
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, QStringLiteral("pa"));
    QCOMPARE(visibleTreeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Paste"));

    // Enter in the filter neither closes the dialog nor adds anything: like Down, it moves to
    // the first match.
    QTest::keyClick(filter, Qt::Key_Return);
    QVERIFY(s.dialog->isVisible());
    QVERIFY(d.tree()->hasFocus());
    QCOMPARE(visibleTreeText(d.tree()), QStringLiteral("<SEPARATOR>|Edit:[Paste]"));
    QTest::keySequence(d.tree(), QKeySequence(QKeySequence::Find));
    QVERIFY(filter->hasFocus());
    // Coming back by the shortcut selects the old text, so that typing replaces it.
    QCOMPARE(filter->selectedText(), QStringLiteral("pa"));
    QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(d.tree()->hasFocus());

    // Enter in the tree adds the entry found and leaves the dialog open.
    QTest::keyClick(d.tree(), Qt::Key_Return);
    QVERIFY(s.dialog->isVisible());
    // Paste lands after New, the row made current at the start. The manager is still without it,
    // because adding changes just the dialog until Apply.
    QCOMPARE(listText(d.actions()), QStringLiteral("New|[Paste]|Open|<SEPARATOR>|Save"));
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

void TestToolBarDialogFilter::filterLeadsToFirstMatch_data()
{
    QTest::addColumn<QString>("select"); // tree entry made current first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected"); // the tree as shown afterwards, focused

    // Shared by the rows that type "o": whichever entry was current, the focus must land on Copy,
    // the first match.
    const QString found = QStringLiteral("<SEPARATOR>|Edit:[Copy]|File:Open|View:Zoom");
    // Typing alone leaves Open current, because it matches. Down must nevertheless go to Copy, not
    // stay on Open or step on to Zoom.
    QTest::newRow("Down, the current entry a later match")
        << QStringLiteral("Open") << QStringLiteral("o") << int(Qt::Key_Down) << int(Qt::NoModifier)
        << found;
    QTest::newRow("Return, the current entry a later match")
        << QStringLiteral("Zoom") << QStringLiteral("o") << int(Qt::Key_Return)
        << int(Qt::NoModifier) << found;
    QTest::newRow("keypad Enter, the current entry a later match")
        << QStringLiteral("Open") << QStringLiteral("o") << int(Qt::Key_Enter)
        << int(Qt::KeypadModifier) << found;
    QTest::newRow("the current entry hidden") << QStringLiteral("Cut") << QStringLiteral("o")
                                              << int(Qt::Key_Down) << int(Qt::NoModifier) << found;
    QTest::newRow("the separator current") << QStringLiteral("<SEPARATOR>") << QStringLiteral("o")
                                           << int(Qt::Key_Down) << int(Qt::NoModifier) << found;
    // The first match is already current, so the key must only move the focus and not go one entry
    // further.
    QTest::newRow("the first match current") << QStringLiteral("Copy") << QStringLiteral("o")
                                             << int(Qt::Key_Down) << int(Qt::NoModifier) << found;
    QTest::newRow("nothing matches: the separator")
        << QStringLiteral("Open") << QStringLiteral("xyz") << int(Qt::Key_Down)
        << int(Qt::NoModifier) << QStringLiteral("[<SEPARATOR>]");
    // With an empty field there is no first match to look for, so Open stays current and the key
    // just hands over the focus.
    QTest::newRow("no filter: the current entry")
        << QStringLiteral("Open") << QString() << int(Qt::Key_Down) << int(Qt::NoModifier)
        << QStringLiteral("<SEPARATOR>|Edit:Cut,Copy,Paste,Find|File:New,[Open],Save|View:Zoom");
}

void TestToolBarDialogFilter::filterLeadsToFirstMatch()
{
    QFETCH(QString, select);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    Session s;
    Driver &d = s.driver;
    s.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.get()));
    d.selectTreeEntry(select);
    auto *filter = d.widget<QLineEdit>("actionsFilterLineEdit");
    // The shortcut moves the focus without touching the tree's current entry, which the rows
    // depend on.
    QTest::keySequence(d.tree(), QKeySequence(QKeySequence::Find));
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, typed);
    QTest::keyClick(filter, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(s.dialog->isVisible());
    QVERIFY(d.tree()->hasFocus());
    QCOMPARE(visibleTreeText(d.tree()), expected);
}

// The filter's clear button says what it does, to screen readers too, and shows only while the
// filter holds text; pressing it shows every action again.
void TestToolBarDialogFilter::clearButton()
{
    // Turns accessibility on for the test, which would otherwise depend on whether a screen reader
    // is running.
    QAccessible::setActive(true);
    Session s;
    Driver &d = s.driver;
    auto *filter = d.widget<QLineEdit>("actionsFilterLineEdit");
    QToolButton *clear = nullptr;
    // The field's clear button is recognised by its default action, not by an object name or a
    // position.
    for (QToolButton *button : filter->findChildren<QToolButton *>())
        if (button->defaultAction())
            clear = button;
    QVERIFY(clear);
    QVERIFY(!clear->isVisible());
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(clear);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Clear filter"));
    QVERIFY(spoken->state().invisible);

    const QString all = visibleTreeText(d.tree());
    QTest::keyClicks(filter, QStringLiteral("pa"));
    // The button may appear or vanish with a delay, so its visibility is polled while events are
    // processed.
    QTRY_VERIFY(clear->isVisible());
    QVERIFY(!spoken->state().invisible);
    // Makes sure that the filter really hid something; without this, the comparison after the
    // press would prove nothing.
    QVERIFY(visibleTreeText(d.tree()) != all);
    // Presses the button through its accessible interface, the way a screen reader does, not with
    // a mouse click.
    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(filter->text().isEmpty());
    QCOMPARE(visibleTreeText(d.tree()), all);
    QTRY_VERIFY(!clear->isVisible());
}

QTEST_MAIN(TestToolBarDialogFilter)
#include "tst_toolbardialogfilter.moc"
