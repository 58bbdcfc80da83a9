// The views of the "Customize Toolbars" dialog, in the dialog on a real main window and manager:
// drags between the actions tree and the toolbar's list, their keys, and how they draw entries.

#include "toolbardialogtesting.h"

using namespace ToolBarDialogTesting;

// Opens the dialog on a real window, puts its views into a known state through a Driver, sends
// them one key press or one drag, and compares what they then hold with text. In that text the
// current entry stands in square brackets and a separator is spelled out. The key and drop tests
// get their cases from data functions, build a fresh Session for each, check the list first and
// then press Ok to see what reached the toolbars. The other tests compare rendered pixels, or the
// names given to screen readers, with the texts the entries store.
class TestToolBarDialogViews : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void drops_data();
    void drops();
    void dropIndicator();
    void mnemonicsDrawnAsInMenus();
    void viewsNamedAfterTheirGroups_data();
    void viewsNamedAfterTheirGroups();
    void entriesSpokenAsDrawn();
};

// Each case starts from the File toolbar's four entries, with `row` current in the list. An empty
// `entry` leaves the tree's current entry as it is, and `view` decides which of the two views
// receives the key.
void TestToolBarDialogViews::keys_data()
{
    QTest::addColumn<int>("row");       // current entry of the action list
    QTest::addColumn<QString>("entry"); // current entry of the tree
    QTest::addColumn<QString>("view");  // the view that gets the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");

    // Serves as the expected text of cases that change nothing, so it fits only those that end
    // with row 0 current.
    const QString original = QStringLiteral("[New]|Open|<SEPARATOR>|Save");
    // Row 1 is Open; once it is gone the separator slides up into row 1 and becomes the current
    // entry, so repeated presses go on down the list.
    QTest::newRow("Delete removes")
        << 1 << QString() << QStringLiteral("list") << int(Qt::Key_Delete) << int(Qt::NoModifier)
        << QStringLiteral("New|[<SEPARATOR>]|Save");
    // The separator on row 2 changes places with Open on row 1, and the current entry travels with
    // what was moved.
    QTest::newRow("Ctrl+Up moves up")
        << 2 << QString() << QStringLiteral("list") << int(Qt::Key_Up) << int(Qt::ControlModifier)
        << QStringLiteral("New|[<SEPARATOR>]|Open|Save");
    QTest::newRow("Ctrl+Down moves down")
        << 0 << QString() << QStringLiteral("list") << int(Qt::Key_Down) << int(Qt::ControlModifier)
        << QStringLiteral("Open|[New]|<SEPARATOR>|Save");
    // Row 0 has nothing above it: the key must neither wrap the entry round to the end nor move
    // the current entry.
    QTest::newRow("Ctrl+Up on the first: nothing")
        << 0 << QString() << QStringLiteral("list") << int(Qt::Key_Up) << int(Qt::ControlModifier)
        << original;
    // The current entry goes from row 1 to row 0, which gives the same text as `original`; the
    // order must stay, since only Ctrl makes Up a move.
    QTest::newRow("Up alone only moves the current entry")
        << 1 << QString() << QStringLiteral("list") << int(Qt::Key_Up) << int(Qt::NoModifier)
        << original;
    // Added entries go directly after the list's current one: with New on row 0 current, Cut lands
    // on row 1 and becomes current itself.
    QTest::newRow("Return adds") << 0 << QStringLiteral("Cut") << QStringLiteral("tree")
                                 << int(Qt::Key_Return) << int(Qt::NoModifier)
                                 << QStringLiteral("New|[Cut]|Open|<SEPARATOR>|Save");
    // A separator may be added although the toolbar has one already. The last row, 3, is current,
    // so the new one lands on row 4. Keypad Enter is a key of its own and carries the keypad
    // modifier, so it needs a case apart from Return.
    QTest::newRow("keypad Enter adds a separator")
        << 3 << QStringLiteral("<SEPARATOR>") << QStringLiteral("tree") << int(Qt::Key_Enter)
        << int(Qt::KeypadModifier) << QStringLiteral("New|Open|<SEPARATOR>|Save|[<SEPARATOR>]");
    QTest::newRow("Insert adds") << 1 << QStringLiteral("Find") << QStringLiteral("tree")
                                 << int(Qt::Key_Insert) << int(Qt::NoModifier)
                                 << QStringLiteral("New|Open|[Find]|<SEPARATOR>|Save");
    // A category is no action, so there is nothing to add, and the key must not fall through to
    // the dialog's buttons either; keys() checks that the dialog is still open.
    QTest::newRow("Return on a category: nothing")
        << 0 << QStringLiteral("Edit") << QStringLiteral("tree") << int(Qt::Key_Return)
        << int(Qt::NoModifier) << original;
}

// Sends one key to one view and checks three things in turn: the dialog is still open, the list
// shows the expected order and current entry, and Ok carries the same order to the real toolbar.
void TestToolBarDialogViews::keys()
{
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QString, view);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    Session s;
    Driver &d = s.driver;
    // The toolbar is selected before the row, because `row` counts the entries of File's list.
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(row);
    if (!entry.isEmpty())
        d.selectTreeEntry(entry);
    // The tree and the list are unrelated pointer types, so both branches are cast to QWidget to
    // give the conditional one type.
    QWidget *target = view == QLatin1String("tree") ? static_cast<QWidget *>(d.tree())
                                                    : static_cast<QWidget *>(d.actions());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QDialog answers an unhandled Return or Enter by pressing its default button, so a view that
    // let the key through could close the dialog here.
    QVERIFY(s.dialog->isVisible());
    QCOMPARE(listText(d.actions()), expected);
    // The toolbar's text is derived from the list's: "New|[Cut]|Open|<SEPARATOR>|Save" becomes
    // "New|Cut|Open|-|Save". The brackets go because a toolbar has no current entry.
    QString applied = expected;
    applied.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    applied.replace(QStringLiteral("<SEPARATOR>"), QStringLiteral("-"));
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(TestUtil::toolBarText(s.host->file), applied);
}

// A target such as "list:upper:2" names half of an entry, and the drop lands in the gap on that
// side: before row 2 for the upper half, after it for the lower. Cases with `taken` false must
// leave both the list and the manager as they were.
void TestToolBarDialogViews::drops_data()
{
    QTest::addColumn<QString>("source"); // "tree:<entry>", "list:<row>", "other dialog", "text"
    QTest::addColumn<QString>("target"); // "list:<point>" (see listPoint) or "tree"
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("expected"); // the File toolbar's list afterwards
    QTest::addColumn<QString>("applied");  // the manager after Apply

    // drops() makes row 0 current before the drag, so a drop that is refused or changes nothing
    // must leave New in brackets.
    const QString unchanged = QStringLiteral("[New]|Open|<SEPARATOR>|Save");
    // The Edit toolbar's part, with its closing ';', is shared by the cases that leave Edit alone;
    // the Zoom case writes out its own because Edit loses an action there.
    const QString edit = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;");
    const QString original = edit + QStringLiteral("File=New|Open|-|Save");

    QTest::newRow("tree to the top") << QStringLiteral("tree:Cut") << QStringLiteral("list:upper:0")
                                     << true << QStringLiteral("[Cut]|New|Open|<SEPARATOR>|Save")
                                     << edit + QStringLiteral("File=Cut|New|Open|-|Save");
    // The lower half of row 1 and the upper half of row 2, in the next case, border on the same
    // gap, so both put the entry on row 2.
    QTest::newRow("tree to the lower half of an entry")
        << QStringLiteral("tree:Cut") << QStringLiteral("list:lower:1") << true
        << QStringLiteral("New|Open|[Cut]|<SEPARATOR>|Save")
        << edit + QStringLiteral("File=New|Open|Cut|-|Save");
    QTest::newRow("tree to the upper half of an entry")
        << QStringLiteral("tree:Find") << QStringLiteral("list:upper:2") << true
        << QStringLiteral("New|Open|[Find]|<SEPARATOR>|Save")
        << edit + QStringLiteral("File=New|Open|Find|-|Save");
    // The lower half of row 3 and the empty space below the list, in the next case, both mean the
    // end, so the entry becomes row 4.
    QTest::newRow("tree to the lower half of the last")
        << QStringLiteral("tree:Paste") << QStringLiteral("list:lower:3") << true
        << QStringLiteral("New|Open|<SEPARATOR>|Save|[Paste]")
        << edit + QStringLiteral("File=New|Open|-|Save|Paste");
    QTest::newRow("tree to below the last")
        << QStringLiteral("tree:Copy") << QStringLiteral("list:below") << true
        << QStringLiteral("New|Open|<SEPARATOR>|Save|[Copy]")
        << edit + QStringLiteral("File=New|Open|-|Save|Copy");
    QTest::newRow("separator") << QStringLiteral("tree:<SEPARATOR>")
                               << QStringLiteral("list:upper:1") << true
                               << QStringLiteral("New|[<SEPARATOR>]|Open|<SEPARATOR>|Save")
                               << edit + QStringLiteral("File=New|-|Open|-|Save");
    // Zoom is a widget action and can stand on one toolbar only. Dropping it on File therefore
    // also takes it off Edit, which shows in the applied text.
    QTest::newRow("widget action from another toolbar")
        << QStringLiteral("tree:Zoom") << QStringLiteral("list:lower:0") << true
        << QStringLiteral("New|[Zoom]|Open|<SEPARATOR>|Save")
        << QStringLiteral("Edit=Cut|Copy|Paste;File=New|Zoom|Open|-|Save");
    // Save is on File already, so dragging it in from the tree moves it from row 3 to row 0 and
    // does not add a second one.
    QTest::newRow("action of the toolbar moves")
        << QStringLiteral("tree:Save") << QStringLiteral("list:upper:0") << true
        << QStringLiteral("[Save]|New|Open|<SEPARATOR>")
        << edit + QStringLiteral("File=Save|New|Open|-");
    // Open is on row 1 and the lower half of row 0 borders on that very place. The drop counts as
    // taken though nothing moves, and the current entry stays on New.
    QTest::newRow("action of the toolbar onto its own place")
        << QStringLiteral("tree:Open") << QStringLiteral("list:lower:0") << true << unchanged
        << original;
    // The gap after row 2 is counted while New is still on row 0; with New taken out, the rows
    // behind it shift up, so New ends on row 2 and not on row 3.
    QTest::newRow("within the list, down")
        << QStringLiteral("list:0") << QStringLiteral("list:lower:2") << true
        << QStringLiteral("Open|<SEPARATOR>|[New]|Save")
        << edit + QStringLiteral("File=Open|-|New|Save");
    QTest::newRow("within the list, up")
        << QStringLiteral("list:3") << QStringLiteral("list:upper:1") << true
        << QStringLiteral("New|[Save]|Open|<SEPARATOR>")
        << edit + QStringLiteral("File=New|Save|Open|-");
    // The end is gap 4 while Open still stands in the list, which becomes row 3 once Open has left
    // row 1.
    QTest::newRow("within the list, to the end")
        << QStringLiteral("list:1") << QStringLiteral("list:below") << true
        << QStringLiteral("New|<SEPARATOR>|Save|[Open]")
        << edit + QStringLiteral("File=New|-|Save|Open");
    // The gap right after row 1 is where Open stands anyway, so the same shift of one has to come
    // out as no move at all.
    QTest::newRow("within the list, onto itself")
        << QStringLiteral("list:1") << QStringLiteral("list:lower:1") << true << unchanged
        << original;
    // Dropping a list entry on the tree removes it from the toolbar; as with the Delete key, the
    // entry that slides into row 1 becomes current.
    QTest::newRow("list to tree") << QStringLiteral("list:1") << QStringLiteral("tree") << true
                                  << QStringLiteral("New|[<SEPARATOR>]|Save")
                                  << edit + QStringLiteral("File=New|-|Save");
    // An entry from the tree is on no list it could be removed from, so the tree has no use for
    // it.
    QTest::newRow("tree onto the tree: refused")
        << QStringLiteral("tree:Cut") << QStringLiteral("tree") << false << unchanged << original;
    // Both dialogs show the same manager's actions, so an entry's text cannot tell them apart; the
    // drag has to be recognised by the dialog it comes from.
    QTest::newRow("another dialog's entry: refused")
        << QStringLiteral("other dialog") << QStringLiteral("list:upper:0") << false << unchanged
        << original;
    // Here the source is the other dialog's list. A drop on the tree means removal, so taking it
    // would act on this dialog for an entry it does not own.
    QTest::newRow("another dialog's entry onto the tree: refused")
        << QStringLiteral("other list") << QStringLiteral("tree") << false << unchanged << original;
    QTest::newRow("text from elsewhere: refused")
        << QStringLiteral("text") << QStringLiteral("list:upper:0") << false << unchanged
        << original;
    QTest::newRow("this dialog's format naming no entry: refused")
        << QStringLiteral("forged") << QStringLiteral("list:upper:0") << false << unchanged
        << original;
}

// Builds the drag data that `source` describes, drops it at the point `target` names, and checks
// the answer, this dialog's list, the other dialog's list and, after Ok, the toolbars. The drag is
// played with events, so no real pointer is involved.
void TestToolBarDialogViews::drops()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, taken);
    QFETCH(QString, expected);
    QFETCH(QString, applied);

    Session s;
    Driver &d = s.driver;
    s.dialog->resize(700, 560); // room below the last entry
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0);

    // A second dialog on the same manager: its entries look alike but are not this dialog's.
    ToolBarDialog other(s.host->window.get());
    other.setToolBarManager(s.host->manager);
    other.show();
    Driver o(&other);
    // The other dialog shows File too, which gives its list a row 1 to drag from and the known
    // count that is checked after the drop.
    o.selectToolBar(QStringLiteral("File"));

    std::unique_ptr<QMimeData> data;
    Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    if (source.startsWith(QLatin1String("tree:"))) {
        // Both prefixes, "tree:" and "list:", are five characters long, so mid(5) leaves the
        // entry's text in one case and the row number in the other.
        QTreeWidgetItem *entry = treeEntry(d.tree(), source.mid(5));
        QVERIFY(entry);
        data = dragData(d.tree(), treeIndex(d.tree(), entry));
    } else if (source.startsWith(QLatin1String("list:"))) {
        data = dragData(d.actions(), d.actions()->model()->index(source.mid(5).toInt(), 0));
    } else if (source == QLatin1String("other dialog")) {
        data = dragData(o.tree(), treeIndex(o.tree(), treeEntry(o.tree(), QStringLiteral("Cut"))));
    } else if (source == QLatin1String("other list")) {
        data = dragData(o.actions(), o.actions()->model()->index(1, 0));
    } else if (source == QLatin1String("text")) {
        data = std::make_unique<QMimeData>();
        // The text is that of a real action, so it must be refused for its format and not because
        // nothing matches it.
        data->setText(QStringLiteral("Cut"));
    } else if (source == QLatin1String("forged")) {
        // The format and the sender of a real drag, but an entry that does not exist.
        const std::unique_ptr<QMimeData> real =
            dragData(d.actions(), d.actions()->model()->index(0, 0));
        QByteArray bytes = real->data(real->formats().first());
        // Guards the index counted back from the end, which would reach outside a shorter array.
        QVERIFY(bytes.size() > 16);
        // An exclusive or with a nonzero value is sure to change the byte, so the data cannot by
        // chance still name the real entry.
        bytes[bytes.size() - 5] = char(bytes[bytes.size() - 5] ^ 0x5a); // the entry's address
        data = std::make_unique<QMimeData>();
        data->setData(real->formats().first(), bytes);
    }
    // A misspelt `source` matches no branch and leaves the pointer null, which stops the case
    // here.
    QVERIFY(data);

    // The tree, at the middle of its viewport, is the target unless the case names a point in the
    // list.
    QAbstractItemView *view = d.tree();
    QPoint point = d.tree()->viewport()->rect().center();
    if (target.startsWith(QLatin1String("list:"))) {
        view = d.actions();
        point = listPoint(d.actions(), target.mid(5));
    }
    // Only the raw pointer is handed over; `data` keeps the ownership and outlives the drop.
    QCOMPARE(dragAndDrop(view, point, data.get(), actions), taken);
    QCOMPARE(listText(d.actions()), expected);
    QCOMPARE(o.actions()->count(), 4); // the other dialog's copy is its own

    // The manager is compared for refused drops as well, so a change that the list did not show
    // would still come to light.
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(s.host->manager), applied);
}

// Finds the drop line by comparing pictures: the list is rendered once before the drag and again
// while it hovers, and the rows of pixels that differ must lie close to the gap where the entry
// would land.
void TestToolBarDialogViews::dropIndicator()
{
    // A pointer resting over the list could light up an entry and add differences that have
    // nothing to do with the drag.
    TestUtil::movePointerAway();
    Session s;
    Driver &d = s.driver;
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0);
    QListWidget *list = d.actions();
    const std::unique_ptr<QMimeData> data =
        dragData(d.tree(), treeIndex(d.tree(), treeEntry(d.tree(), QStringLiteral("Cut"))));
    // Taken after the selection is set and before the first drag event, as it is the reference for
    // each later comparison, the one after leaving included.
    const QImage before = TestUtil::render(list->viewport());

    // The rows of the viewport that a drag held at `point` changes.
    const auto changedRows = [&](const QPoint &point) {
        // A drag starts with an enter event, so one goes ahead of the move. Both are sent to the
        // viewport and handled before sendEvent returns, so the picture that follows shows their
        // effect.
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        const QImage during = TestUtil::render(list->viewport());
        // Both stay at -1 when no pixel differs. The checks on the result then fail, as they ask
        // for a first row near the gap or of at least 0.
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < during.height(); ++y) {
            for (int x = 0; x < during.width(); ++x) {
                if (during.pixel(x, y) != before.pixel(x, y)) {
                    // `top` keeps the first row that differs while `bottom` follows to the last
                    // one: differences on rows 39 and 40 give (39, 40). One pixel settles a row,
                    // hence the break.
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        return std::make_pair(top, bottom);
    };

    // On the lower half of row 1: a line between rows 1 and 2, where the drop lands.
    const int between = list->visualItemRect(list->item(2)).top();
    auto rows = changedRows(listPoint(list, QStringLiteral("lower:1")));
    // Two pixels either way leave room for the line's thickness; shading the whole entry as a
    // target would go far beyond that.
    QVERIFY2(rows.first >= between - 2 && rows.second <= between + 2,
             qPrintable(
                 QStringLiteral("%1..%2 around %3").arg(rows.first).arg(rows.second).arg(between)));
    // On the upper half of row 0: above the first entry.
    rows = changedRows(listPoint(list, QStringLiteral("upper:0")));
    // The lower bound of 0 rules out the case in which nothing was drawn, which would otherwise
    // pass the upper one.
    QVERIFY(rows.first >= 0 && rows.second <= 2);

    // Leaving takes the line away again.
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    // The images must match exactly, so neither a remnant of the line nor a changed current entry
    // is tolerated.
    QCOMPARE(TestUtil::render(list->viewport()), before);
}

// Measures how wide each entry's text is drawn and compares it with a category whose plain name is
// what the entry should look like, so no font metrics have to be written down here.
void TestToolBarDialogViews::mnemonicsDrawnAsInMenus()
{
    TestUtil::movePointerAway();
    QMainWindow window;
    ToolBarManager manager(&window);
    auto *undo = new QAction(QStringLiteral("&Undo"), &window);
    undo->setObjectName(QStringLiteral("undo"));
    auto *both = new QAction(QStringLiteral("A&&B"), &window);
    both->setObjectName(QStringLiteral("both"));
    // Each category is named as its action is drawn, for the ink to be compared.
    manager.addAction(undo, QStringLiteral("Undo"));
    manager.addAction(both, QStringLiteral("A&B"));
    QToolBar *bar = window.addToolBar(QStringLiteral("Bar"));
    bar->setObjectName(QStringLiteral("bar"));
    // The order puts "A&&B" on row 0 and "&Undo" on row 1 of the toolbar's list, which the row
    // numbers at the end of the test rely on.
    bar->addAction(both);
    bar->addAction(undo);
    manager.addDefaultToolBar(bar, QStringLiteral("Undo"));
    window.show();
    ToolBarDialog dialog(&window);
    Driver d(&dialog);
    dialog.setToolBarManager(&manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The width of the ink an entry's row shows.
    const auto inkWidth = [](QAbstractItemView *view, const QRect &row) {
        // A width does not depend on where the ink begins, so a category and the action indented
        // below it can be compared directly.
        return TestUtil::darkBounds(TestUtil::render(view->viewport()), row).width();
    };
    QTreeWidget *tree = d.tree();
    // Entries are looked up by stored text, so "Undo" finds the category and "&Undo" the action,
    // although both should look the same.
    const auto treeInk = [&](const QString &text) {
        return inkWidth(tree, tree->visualItemRect(treeEntry(tree, text)));
    };
    const int plainUndo = treeInk(QStringLiteral("Undo"));
    const int plainBoth = treeInk(QStringLiteral("A&B"));
    // If nothing were drawn, all widths would be 0 and the comparisons below would hold without
    // proving anything.
    QVERIFY(plainUndo > 0 && plainBoth > 0);
    // No ampersand drawn: "&Undo" takes the room of "Undo" (an underline may reach a pixel
    // further), "A&&B" that of "A&B".
    QVERIFY2(qAbs(treeInk(QStringLiteral("&Undo")) - plainUndo) <= 2,
             qPrintable(QString::number(treeInk(QStringLiteral("&Undo")) - plainUndo)));
    QVERIFY(qAbs(treeInk(QStringLiteral("A&&B")) - plainBoth) <= 1);
    // Only the drawing drops the mark; the entry still stores the action's text as it is.
    QCOMPARE(treeEntry(tree, QStringLiteral("&Undo"))->text(0), QStringLiteral("&Undo"));

    // The same in the toolbar's list, row by row, with the other row current.
    QListWidget *list = d.actions();
    QCOMPARE(list->item(1)->text(), QStringLiteral("&Undo"));
    // The current row may be drawn in highlight colours that upset the search for dark pixels, so
    // the row being measured is never the current one. The widths to match come from the tree,
    // which presumes that both views use the same font.
    d.selectActionRow(0);
    QVERIFY(qAbs(inkWidth(list, list->visualItemRect(list->item(1))) - plainUndo) <= 2);
    d.selectActionRow(1);
    QVERIFY(qAbs(inkWidth(list, list->visualItemRect(list->item(0))) - plainBoth) <= 1);
}

namespace {

// The names a screen reader reads for the entries of a view (cells, tree and list items; not
// the hidden header), joined by '|'.
QString spokenEntries(QAbstractItemView *view)
{
    // A view without an accessible interface gives a null pointer; the loop's condition then ends
    // it at once and the result is an empty string, which fails a comparison with names.
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(view);
    QStringList names;
    for (int i = 0; shown && i < shown->childCount(); ++i) {
        QAccessibleInterface *entry = shown->child(i);
        if (!entry)
            continue;
        // Besides its entries a view may have other accessible children, such as header cells, and
        // these are filtered out by role. Three roles are let through because tables, trees and
        // lists each report their entries differently.
        const QAccessible::Role role = entry->role();
        if (role == QAccessible::Cell || role == QAccessible::TreeItem ||
            role == QAccessible::ListItem)
            names << entry->text(QAccessible::Name);
    }
    return names.join(QLatin1Char('|'));
}

} // namespace

void TestToolBarDialogViews::viewsNamedAfterTheirGroups_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

// Each view is named, for screen readers, after the group whose title labels it on screen, in
// the language the dialog shows; the group of the current toolbar's actions by its own title,
// not by that of the toolbars' group around it. The groups name the views as their labels.
void TestToolBarDialogViews::viewsNamedAfterTheirGroups()
{
    QFETCH(bool, german);
    // Declared outside the `if` and ahead of the session, so that the translation is there when
    // the dialog is built and goes only after the dialog is gone.
    std::unique_ptr<TestUtil::GermanTranslation> translation;
    if (german) {
        translation = std::make_unique<TestUtil::GermanTranslation>();
        // Without this check a missing translation would show up only at the end, as a wrong
        // title.
        QVERIFY(translation->loaded);
    }
    QAccessible::setActive(true);
    Session session;
    const Driver &d = session.driver;
    // The order matters: the group of the current toolbar's actions comes last, and the closing
    // comparison reads the last title.
    const std::pair<QWidget *, const char *> views[] = {
        {d.tree(), "actionsGroupBox"},
        {d.toolBars(), "toolbarsGroupBox"},
        {d.actions(), "currentToolbarGroupBox"},
    };
    QStringList titles;
    for (const auto &[view, groupName] : views) {
        auto *group = d.widget<QGroupBox>(groupName);
        QVERIFY(!group->title().isEmpty());
        titles << group->title();
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(view);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), group->title());
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(group);
        QCOMPARE(label->text(QAccessible::Name), group->title());
        // A group can have several relations, so a match found once is kept while the rest are
        // looked through.
        bool labels = false;
        for (const auto &relation : label->relations(QAccessible::Labelled))
            labels = labels || relation.first->object() == view;
        QVERIFY2(labels, groupName);
    }
    // Three different titles: no group speaks another's.
    titles.removeDuplicates();
    QCOMPARE(titles.size(), 3);
    // With three titles left, none was dropped as a duplicate, so the last one is still that of
    // the current toolbar's group.
    if (german)
        QCOMPARE(titles.last(), QStringLiteral("Aktionen der aktuellen Symbolleiste"));
    else
        QCOMPARE(titles.last(), QStringLiteral("Current Toolbar Actions"));
}

// Entries are spoken as they are drawn: without mnemonic marks, the separator as a word; the
// entries keep the actions' texts.
void TestToolBarDialogViews::entriesSpokenAsDrawn()
{
    QAccessible::setActive(true);
    Session session;
    const Driver &d = session.driver;
    // Three forms of the mark are covered: at the start, inside the word, and doubled, where "Copy
    // && Keep" has to be spoken with a single ampersand.
    session.host->action(QStringLiteral("New"))->setText(QStringLiteral("&New"));
    session.host->action(QStringLiteral("Cut"))->setText(QStringLiteral("Cu&t"));
    session.host->action(QStringLiteral("Copy"))->setText(QStringLiteral("Copy && Keep"));
    // Shown again: the dialog fills from the actions as they are now.
    session.dialog->hide();
    session.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(session.dialog.get()));

    // (The tree lists its rows to screen readers once it has laid them out.)
    QTRY_COMPARE(spokenEntries(d.tree()),
                 QStringLiteral("Separator|Edit|Cut|Copy & Keep|Paste|Find|File|New|Open|Save|"
                                "View|Zoom"));
    // Found by its marked text, which shows that the spoken name is kept apart from the text the
    // entry stores.
    QCOMPARE(treeEntry(d.tree(), QStringLiteral("Cu&t"))->text(0), QStringLiteral("Cu&t"));
    d.selectToolBar(QStringLiteral("File"));
    QTRY_COMPARE(spokenEntries(d.actions()), QStringLiteral("New|Open|Separator|Save"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[&New]|Open|<SEPARATOR>|Save"));
    // An entry added from the tree, and a separator, speak so too.
    d.selectActionRow(3);
    d.add(QStringLiteral("Copy && Keep"));
    d.add(QStringLiteral("<SEPARATOR>"));
    QTRY_COMPARE(spokenEntries(d.actions()),
                 QStringLiteral("New|Open|Separator|Save|Copy & Keep|Separator"));
    QCOMPARE(spokenEntries(d.toolBars()), QStringLiteral("Edit|File"));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestToolBarDialogViews)
#include "tst_toolbardialogviews.moc"
