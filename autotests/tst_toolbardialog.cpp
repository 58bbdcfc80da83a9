// The "Customize Toolbars" dialog, driven through its widgets on a real main window and manager:
// its form, its edits, drags and keys, and how it hands them to the manager.

#include "toolbardialogtesting.h"

#include <algorithm>

using namespace ToolBarDialogTesting;

// Drives the dialog as a user would and compares what shows, and what the manager holds, as short
// texts. A slot ending in _data fills the table for the slot it is named after, which Qt Test then
// runs once per row. The usual path is to build a host window with its manager, show the dialog,
// edit through the driver, and read both sides: edits stay in the dialog's working lists until
// Apply or OK hands them to the manager. The class has no data members, so no test can lean on
// what another one left behind.
class TestToolBarDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void translations();
    void withoutManager();
    void fillsFromManager();
    void buttonStates_data();
    void buttonStates();
    void addActions_data();
    void addActions();
    void widgetActionStandsOnOneToolBar();
    void removeActions_data();
    void removeActions();
    void moveActions_data();
    void moveActions();
    void newToolBars();
    void newToolBarsKeepTheirOrder();
    void newToolBarNames_data();
    void newToolBarNames();
    void editedEntryInSight_data();
    void editedEntryInSight();
    void renameInPlace();
    void renameToTakenName_data();
    void renameToTakenName();
    void takenNameLeftByOk();
    void removeToolBars();
    void applyWithoutChange();
    void closing_data();
    void closing();
    void restoreDefaults();
    void restoreDefaultsMovesWidgetAction();
    void setToolBarManager();
    void showAgainRefills();
    void focusOnShowing_data();
    void focusOnShowing();
    void managerThatCannotCreate();
    void toolBarDeletedBehindTheDialog();
    void applyState_data();
    void applyState();
    void centredOnParent();
};

// The widgets a user tabs through, in order, before the buttons of the dialog's button box.
const QStringList TabOrder = {QStringLiteral("actionsFilterLineEdit"),
                              QStringLiteral("actionsTreeWidget"),
                              QStringLiteral("addToolbarButton"),
                              QStringLiteral("removeToolbarButton"),
                              QStringLiteral("renameToolbarButton"),
                              QStringLiteral("toolbarsListWidget"),
                              QStringLiteral("moveActionUpButton"),
                              QStringLiteral("removeActionbutton"),
                              QStringLiteral("addActionButton"),
                              QStringLiteral("moveActionDownButton"),
                              QStringLiteral("currentToolbarActionsListWidget")};

// Uses a dialog with neither parent nor manager, since the form itself is under test. Properties
// are read first; places on the screen are compared after showing, when the layouts have given the
// widgets their geometry.
void TestToolBarDialog::form()
{
    ToolBarDialog dialog;
    Driver d(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("toolbarDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Toolbars"));

    QCOMPARE(d.widget<QGroupBox>("actionsGroupBox")->title(), QStringLiteral("Actions"));
    QCOMPARE(d.widget<QGroupBox>("toolbarsGroupBox")->title(), QStringLiteral("Toolbars"));
    QCOMPARE(d.widget<QGroupBox>("currentToolbarGroupBox")->title(),
             QStringLiteral("Current Toolbar Actions"));
    QCOMPARE(d.tree()->columnCount(), 1);
    // The header is hidden, so this text is no label for users. translations() expects the same
    // bare "1" under a translator that marks what it translates: the text does not pass through
    // translation.
    QCOMPARE(d.tree()->headerItem()->text(0), QStringLiteral("1"));
    QVERIFY(d.tree()->header()->isHidden());
    QVERIFY(!d.tree()->rootIsDecorated());

    // Where the pieces stand, as a user sees them: actions on the left, the toolbars on the
    // right, the buttons below both; the filter over the tree; the toolbar buttons in a row over
    // the toolbars, the current toolbar's actions below them.
    QTest::ignoreMessage(QtWarningMsg, NoManagerMessage);
    // The warning is announced before show() because it comes out while the dialog is being shown.
    // ignoreMessage() also makes the test fail if the announced message does not come, so this
    // checks the warning as well.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Maps a widget into the dialog's coordinates. The pieces sit in different group boxes, each
    // with an origin of its own, so their own geometries could not be compared. QRect::right() is
    // left + width - 1: a widget at 10 with width 20 ends at 29, and a neighbour starting at 30
    // still passes the strict comparisons below.
    const auto rect = [&dialog](const QWidget *widget) {
        return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    };
    // Checks the parent chain, which geometry alone would not show: a widget can lie over a group
    // box without belonging to it.
    const auto inside = [](const QWidget *owner, const QWidget *child) {
        return owner->isAncestorOf(child);
    };
    auto *actionsBox = d.widget<QGroupBox>("actionsGroupBox");
    auto *toolBarsBox = d.widget<QGroupBox>("toolbarsGroupBox");
    auto *currentBox = d.widget<QGroupBox>("currentToolbarGroupBox");
    auto *box = d.widget<QDialogButtonBox>("buttonBox");
    auto *filter = d.widget<QLineEdit>("actionsFilterLineEdit");
    QVERIFY(rect(actionsBox).right() < rect(toolBarsBox).left());
    QVERIFY(rect(actionsBox).bottom() < rect(box).top());
    QVERIFY(rect(toolBarsBox).bottom() < rect(box).top());
    QVERIFY(inside(actionsBox, filter) && inside(actionsBox, d.tree()));
    QVERIFY(rect(filter).bottom() < rect(d.tree()).top());
    const char *const toolBarButtons[] = {"addToolbarButton", "removeToolbarButton",
                                          "renameToolbarButton"};
    // Each button must stand above the list and to the right of the one before it. The first has
    // no predecessor, hence the guard on i before the index i - 1 is used.
    for (int i = 0; i < 3; ++i) {
        auto *button = d.widget<QPushButton>(toolBarButtons[i]);
        QVERIFY2(inside(toolBarsBox, button), toolBarButtons[i]);
        QVERIFY2(rect(button).bottom() < rect(d.toolBars()).top(), toolBarButtons[i]);
        if (i > 0)
            QVERIFY2(rect(d.widget<QPushButton>(toolBarButtons[i - 1])).right() <
                         rect(button).left(),
                     toolBarButtons[i]);
    }
    QVERIFY(inside(toolBarsBox, d.toolBars()) && inside(toolBarsBox, currentBox));
    QVERIFY(rect(d.toolBars()).bottom() < rect(currentBox).top());
    QVERIFY(inside(currentBox, d.actions()));
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filter actions"));
    QVERIFY(filter->isClearButtonEnabled());
    QVERIFY(!filter->accessibleName().isEmpty());
    // The toolbar's list shows icons as small as the tree does, whatever sizes they come in.
    const int small = dialog.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, d.tree());
    // The expected size is asked from the running style instead of being written as a number, so
    // the check holds whatever the style's small icon size is.
    QCOMPARE(d.actions()->iconSize(), QSize(small, small));

    // The tool buttons, top to bottom beside the current toolbar's actions, with their texts,
    // tips and icons.
    QList<QToolButton *> columnButtons = currentBox->findChildren<QToolButton *>();
    // findChildren() returns the buttons in the order of the object tree, which says nothing about
    // where they stand. Sorting by the top edge makes the list below read as the column does on
    // the screen.
    std::sort(columnButtons.begin(), columnButtons.end(),
              [&rect](const QToolButton *one, const QToolButton *other) {
                  return rect(one).top() < rect(other).top();
              });
    QStringList tools;
    for (const QToolButton *tool : std::as_const(columnButtons)) {
        // Name, text and tip go into one string per button, so a single comparison covers the
        // order and the wording and a failure shows which button differs.
        tools << tool->objectName() + QLatin1Char('/') + tool->text() + QLatin1Char('/') +
                     tool->toolTip();
        QVERIFY(!tool->icon().isNull());
        QVERIFY(rect(tool).right() < rect(d.actions()).left());
    }
    // Object names are matched letter for letter, so the small b in "removeActionbutton" must be
    // kept here, in TabOrder and wherever the driver looks the button up.
    QCOMPARE(tools, QStringList({QStringLiteral("moveActionUpButton/Up/Move action up"),
                                 QStringLiteral("removeActionbutton/<-/Remove action from toolbar"),
                                 QStringLiteral("addActionButton/->/Add action to toolbar"),
                                 QStringLiteral("moveActionDownButton/Down/Move action down")}));

    // Tab goes through the pieces as they stand, left to right and top to bottom, and then
    // through the buttons below (in the order the style lays them out).
    QStringList chain;
    QStringList boxButtons;
    QWidget *widget = &dialog;
    // The focus chain is a ring through the dialog and its widgets, so the walk starts at the
    // dialog and ends when it is back there. It has to be a do-while loop, as start and end are
    // the same widget; a continue jumps to the condition, so skipped widgets cannot keep the loop
    // from ending.
    do {
        widget = widget->nextInFocusChain();
        // The ring also holds widgets that Tab does not stop at, and the dialog itself, which is
        // no ancestor of itself; both are passed over. Whether a widget is enabled is not asked:
        // without a manager the edit buttons are disabled, yet they keep their place in the order.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !dialog.isAncestorOf(widget))
            continue;
        // The button box's own buttons are collected apart, because their order depends on the
        // style and is compared sorted.
        if (box->isAncestorOf(widget)) {
            // The standard buttons have no names of their own.
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            boxButtons << (widget->objectName().isEmpty() && button ? button->text()
                                                                    : widget->objectName());
        } else {
            // Once a button of the box has come up, no other widget may follow: the box has to be
            // the last stop of the Tab order.
            QVERIFY2(boxButtons.isEmpty(), qPrintable(widget->objectName()));
            chain << widget->objectName();
        }
    } while (widget != &dialog);
    QCOMPARE(chain, TabOrder);
    // Sorting goes by character code, capitals before small letters, so the standard buttons'
    // texts come before the two object names.
    boxButtons.sort();
    QCOMPARE(boxButtons,
             QStringList({QStringLiteral("Apply"), QStringLiteral("Cancel"), QStringLiteral("OK"),
                          QStringLiteral("Restore Defaults"), QStringLiteral("exportButton"),
                          QStringLiteral("importButton")}));

    // The icons are the bundle's own pictures.
    const auto sameIcon = [](const QIcon &icon, const char *path) {
        // QIcon has no comparison, so both icons are drawn at 16 by 16 pixels and the images are
        // compared.
        return icon.pixmap(16, 16).toImage() == QIcon(QLatin1String(path)).pixmap(16, 16).toImage();
    };
    QVERIFY(sameIcon(d.widget<QPushButton>("addToolbarButton")->icon(), ":/toolbarmanager/create"));
    QVERIFY(
        sameIcon(d.widget<QPushButton>("removeToolbarButton")->icon(), ":/toolbarmanager/delete"));
    QVERIFY(sameIcon(d.widget<QToolButton>("moveActionUpButton")->icon(), ":/toolbarmanager/up"));
    QVERIFY(
        sameIcon(d.widget<QToolButton>("moveActionDownButton")->icon(), ":/toolbarmanager/down"));
    QVERIFY(
        sameIcon(d.widget<QToolButton>("removeActionbutton")->icon(), ":/toolbarmanager/remove"));
    QVERIFY(sameIcon(d.widget<QToolButton>("addActionButton")->icon(), ":/toolbarmanager/add"));

    // The icon-only buttons say what they do to screen readers and on hovering.
    for (const char *name : {"addToolbarButton", "removeToolbarButton"}) {
        auto *button = d.widget<QPushButton>(name);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(!button->toolTip().isEmpty());
    }
    QCOMPARE(d.widget<QPushButton>("renameToolbarButton")->text(), QStringLiteral("Rename"));
    // Every button has a tool tip and a name for screen readers (its text where it has one).
    for (const char *name : {"addToolbarButton", "removeToolbarButton", "renameToolbarButton",
                             "moveActionUpButton", "removeActionbutton", "addActionButton",
                             "moveActionDownButton", "exportButton", "importButton"}) {
        auto *button = d.widget<QAbstractButton>(name);
        // The name is asked through the accessibility interface, because accessibleName() is empty
        // for a button that relies on its text. The interface falls back on that text, which is
        // what a screen reader gets.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), name);
        QVERIFY2(!button->toolTip().isEmpty(), name);
    }
    QCOMPARE(d.widget<QPushButton>("renameToolbarButton")->accessibleName(),
             QStringLiteral("Rename toolbar"));

    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Apply |
                                         QDialogButtonBox::RestoreDefaults);
    // Export and import act within the dialog, beside the standard buttons.
    QCOMPARE(d.widget<QPushButton>("exportButton")->text(), QStringLiteral("&Export..."));
    QCOMPARE(d.widget<QPushButton>("importButton")->text(), QStringLiteral("&Import..."));
    // A button with ActionRole neither accepts nor rejects the dialog, so pressing Export or
    // Import does not close it by way of the button box.
    for (const char *name : {"exportButton", "importButton"})
        QCOMPARE(box->buttonRole(d.widget<QPushButton>(name)), QDialogButtonBox::ActionRole);
    // Four standard buttons and the two added ones: a button added to the box later has to be
    // counted here and named in the Tab order check above.
    QCOMPARE(box->buttons().size(), 6);
}

// Marks every text it is asked for with its context.
class MarkingTranslator : public QTranslator
{
public:
    // Returns context and source joined by a colon, for example "toolbarDialog:Actions". A text
    // that was never handed to translation shows up bare, and one looked up in the wrong context
    // shows the wrong prefix. The disambiguation and the number are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) + QLatin1Char(':') + QLatin1String(source);
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // returns false and sends no language change. Saying false here makes this one count like a
    // translator with a loaded file.
    bool isEmpty() const override { return false; }
};

// Works in two halves: the marking translator shows which context each text is looked up in, then
// the German translation shows that real texts arrive, including those put together at run time
// such as numbered names and the refusal message.
void TestToolBarDialog::translations()
{
    MarkingTranslator translator;
    // Installed before the dialog is built, so that texts set during construction pass through it
    // as well.
    QCoreApplication::installTranslator(&translator);
    auto host = makeHost();
    // The dialog is a child of the host's window, which would delete it on its own destruction. It
    // is declared after the host so that it goes first; the other order would delete it twice. The
    // tests with a dialog on the stack depend on the same order.
    auto dialog = std::make_unique<ToolBarDialog>(host->window.get());
    Driver d(dialog.get());
    dialog->setToolBarManager(host->manager);
    dialog->show();

    // Two contexts are in use: "toolbarDialog" for the texts of the form, and this qualified class
    // name for the separator entry, the export and import buttons and the name of a new toolbar. A
    // translation has to provide its texts under the matching one.
    const QString own = QStringLiteral("KIV::Common::Widgets::ToolBarManager::ToolBarDialog:");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("toolbarDialog:Customize Toolbars"));
    QCOMPARE(d.widget<QGroupBox>("actionsGroupBox")->title(),
             QStringLiteral("toolbarDialog:Actions"));
    QCOMPARE(d.widget<QToolButton>("addActionButton")->toolTip(),
             QStringLiteral("toolbarDialog:Add action to toolbar"));
    // Only the part before the first colon is compared, so this checks that the name is translated
    // in the form's context and leaves its wording open.
    QCOMPARE(
        d.widget<QPushButton>("addToolbarButton")->accessibleName().section(QLatin1Char(':'), 0, 0),
        QStringLiteral("toolbarDialog"));
    QCOMPARE(d.tree()->headerItem()->text(0), QStringLiteral("1"));
    QCOMPARE(d.tree()->topLevelItem(0)->text(0), own + QStringLiteral("<SEPARATOR>"));
    QCOMPARE(d.widget<QLineEdit>("actionsFilterLineEdit")->placeholderText(),
             QStringLiteral("toolbarDialog:Filter actions"));
    QCOMPARE(d.widget<QPushButton>("exportButton")->text(), own + QStringLiteral("&Export..."));
    QCOMPARE(d.widget<QPushButton>("importButton")->text(), own + QStringLiteral("&Import..."));
    d.click("addToolbarButton");
    QCOMPARE(d.toolBars()->currentItem()->text(), own + QStringLiteral("Custom Toolbar"));
    // Taken out again so that the German dialog below gets no marked texts. If a comparison above
    // fails, the function returns before this line and the translator's destructor removes it
    // instead.
    QCoreApplication::removeTranslator(&translator);

    // The library's German translation has the filter and the export and import buttons.
    TestUtil::GermanTranslation german;
    // Without this check a translation that failed to load would show only as a row of puzzling
    // English texts in the comparisons below.
    QVERIFY(german.loaded);
    ToolBarDialog translated(host->window.get());
    Driver g(&translated);
    QCOMPARE(g.widget<QLineEdit>("actionsFilterLineEdit")->placeholderText(),
             QStringLiteral("Aktionen filtern"));
    QCOMPARE(g.widget<QPushButton>("exportButton")->text(), QStringLiteral("&Exportieren..."));
    QCOMPARE(g.widget<QPushButton>("importButton")->text(), QStringLiteral("&Importieren..."));

    // A second new toolbar is numbered in the translated name, and a rename to a name in use is
    // refused in German.
    translated.setToolBarManager(host->manager);
    translated.show();
    QVERIFY(QTest::qWaitForWindowExposed(&translated));
    // The first toolbar gets the plain translated name, the second the same name with a 2. Return
    // accepts the offered name, and the wait runs the event loop until the view has given up its
    // editor, so the next click starts with none open.
    for (int i = 0; i < 2; ++i) {
        g.click("addToolbarButton");
        QTest::keyClick(g.editor(), Qt::Key_Return);
        QTRY_VERIFY(!g.editor());
    }
    QCOMPARE(g.toolBars()->currentItem()->text(),
             QStringLiteral("Benutzerdefinierte Symbolleiste 2"));
    g.click("renameToolbarButton");
    // "Edit" is the title of one of the host's own toolbars, so this name is taken in the German
    // run too.
    g.typeName(QStringLiteral("Edit"));
    // Committing the name does not bring the message at once; it comes from the event loop, so
    // pending events are run before looking for the box.
    QCoreApplication::processEvents();
    QMessageBox *box = g.message();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Symbolleiste umbenennen"));
    QCOMPARE(box->text(), QString::fromUtf8("Eine Symbolleiste namens „Edit“ gibt es bereits. "
                                            "Wählen Sie einen anderen Namen."));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!g.message());
    QCOMPARE(g.toolBars()->currentItem()->text(),
             QStringLiteral("Benutzerdefinierte Symbolleiste 2"));
}

// The host has a manager here, but the dialog is not told of it. Nothing the user presses may then
// reach that manager, and OK still has to close the dialog as accepted.
void TestToolBarDialog::withoutManager()
{
    auto host = makeHost();
    const QString before = managerText(host->manager);
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    // The text has seven places, in the order new, remove, rename, up, down, left, right. An
    // enabled button shows its word, a disabled one a dash.
    QCOMPARE(d.buttons(), QStringLiteral("- - - - - - -"));

    QTest::ignoreMessage(QtWarningMsg, NoManagerMessage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(d.tree()->topLevelItemCount(), 0);
    QCOMPARE(d.toolBars()->count(), 0);
    QCOMPARE(d.buttons(), QStringLiteral("- - - - - - -"));
    d.click(QDialogButtonBox::RestoreDefaults);
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(host->manager), before);
    d.click(QDialogButtonBox::Ok);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Compares the filled dialog with a manager that holds an empty category and a custom toolbar
// besides the defaults, and checks at the end that showing and selecting have changed nothing in
// the manager.
void TestToolBarDialog::fillsFromManager()
{
    auto host = makeHost();
    // A category without actions must still get its entry in the tree. It is added last on purpose
    // of the order check below, where it stands between Edit and File.
    host->manager->addCategory(QStringLiteral("Empty"));
    QToolBar *custom = host->manager->createToolBar(QStringLiteral("Mine"));
    // A null pointer in the list stands for a separator: this toolbar reads "Find|-" in the
    // manager's text and "Find|<SEPARATOR>" in the dialog.
    host->manager->setToolBar(custom, {host->action(QStringLiteral("Find")), nullptr});

    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    QCOMPARE(d.tree()->topLevelItemCount(), 0); // filled on showing, not before
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The separator comes first, then the categories by name, wherever they were added. The
    // actions within a category are not sorted: Cut stands before Copy, and Find last.
    QCOMPARE(treeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Cut,Copy,Paste,Find|Empty|"
                                                "File:New,Open,Save|View:Zoom"));
    // Starts at 1 because entry 0 is the separator, which is no category and has no children to
    // show.
    for (int i = 1; i < d.tree()->topLevelItemCount(); ++i)
        QVERIFY(d.tree()->topLevelItem(i)->isExpanded());
    const QTreeWidgetItem *zoom =
        d.tree()->findItems(QStringLiteral("Zoom"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    const QTreeWidgetItem *cut =
        d.tree()->findItems(QStringLiteral("Cut"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    // Blue marks a widget action, which can stand on one toolbar at a time; the action list uses
    // the same colour below.
    QCOMPARE(zoom->foreground(0).color(), QColor(Qt::blue));
    // An item with no foreground set returns a default brush, whose style is NoBrush. An ordinary
    // action is thus drawn in the palette's own text colour.
    QCOMPARE(cut->foreground(0).style(), Qt::NoBrush);
    QCOMPARE(cut->textAlignment(0), 0x881);
    QVERIFY(cut->flags() & Qt::ItemIsDragEnabled);

    QString toolBars = listText(d.toolBars());
    // The brackets around the current entry are taken out, so this comparison covers the order
    // alone; the current entry is checked on its own right after.
    QCOMPARE(toolBars.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             QStringLiteral("Edit|File|Mine"));
    // The manager's first toolbar is current, wherever sorting puts it.
    QCOMPARE(d.toolBars()->currentItem()->text(), QStringLiteral("File"));
    // Titles tell the two kinds apart: the default toolbars are dark green and cannot be edited,
    // the custom one has the plain colour and is editable. The flag custom in the loop hides the
    // toolbar pointer of the same name outside it.
    for (int row = 0; row < d.toolBars()->count(); ++row) {
        const QListWidgetItem *entry = d.toolBars()->item(row);
        const bool custom = entry->text() == QLatin1String("Mine");
        QCOMPARE(bool(entry->flags() & Qt::ItemIsEditable), custom);
        QCOMPARE(entry->foreground().style() == Qt::NoBrush, custom);
        if (!custom)
            QCOMPARE(entry->foreground().color(), QColor(Qt::darkGreen));
    }

    // Selecting a toolbar fills the action list from that toolbar's working list and makes its
    // first action current, as the brackets show.
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste|Zoom"));
    QCOMPARE(d.actions()->item(3)->foreground().color(), QColor(Qt::blue));
    QCOMPARE(d.actions()->item(0)->textAlignment(), 0x881);
    d.selectToolBar(QStringLiteral("File"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    d.selectToolBar(QStringLiteral("Mine"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]|<SEPARATOR>"));

    // Nothing reaches the manager while the dialog is only looked at.
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save;Mine=Find|-"));
}

// The rows cover the rules behind the buttons. Up needs an action above the current one and Down
// one below it, Left needs a current action, Right needs a tree entry that can be added, and
// Remove and Rename need a custom toolbar.
void TestToolBarDialog::buttonStates_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<int>("actionRow");
    QTest::addColumn<QString>("treeEntry");
    QTest::addColumn<QString>("buttons");

    QTest::newRow("default toolbar, first action")
        << QStringLiteral("File") << 0 << QStringLiteral("Cut")
        << QStringLiteral("new - - - down left right");
    QTest::newRow("default toolbar, middle action")
        << QStringLiteral("File") << 1 << QStringLiteral("Cut")
        << QStringLiteral("new - - up down left right");
    // The separator counts as an entry that can be added, so Right stays enabled for it, unlike
    // for the category in the next row.
    QTest::newRow("default toolbar, last action")
        << QStringLiteral("File") << 3 << QStringLiteral("<SEPARATOR>")
        << QStringLiteral("new - - up - left right");
    QTest::newRow("category entry") << QStringLiteral("File") << 1 << QStringLiteral("Edit")
                                    << QStringLiteral("new - - up down left -");
    // The -1 stands for no action row to select, as the new toolbar is empty. Up, Down and Left
    // are off for want of an action, while Right is on because adding needs no current one.
    QTest::newRow("custom toolbar, empty")
        << QStringLiteral("Custom Toolbar") << -1 << QStringLiteral("Cut")
        << QStringLiteral("new remove rename - - - right");
}

void TestToolBarDialog::buttonStates()
{
    QFETCH(QString, toolBar);
    QFETCH(int, actionRow);
    QFETCH(QString, treeEntry);
    QFETCH(QString, buttons);

    Session s;
    // A custom toolbar is made in every row, also in those that look at File, so that the rows
    // differ only in what is selected. Return closes the name editor before the selection moves
    // on.
    s.driver.click("addToolbarButton");
    if (QLineEdit *editor = s.driver.editor())
        QTest::keyClick(editor, Qt::Key_Return);
    s.driver.selectToolBar(toolBar);
    if (actionRow >= 0)
        s.driver.selectActionRow(actionRow);
    s.driver.selectTreeEntry(treeEntry);
    QCOMPARE(s.driver.buttons(), buttons);
}

// File starts as New|Open|<SEPARATOR>|Save, rows 0 to 3. An added entry goes below the current one
// and becomes current itself, an action the toolbar already has is moved instead of doubled, and
// separators may repeat.
void TestToolBarDialog::addActions_data()
{
    QTest::addColumn<int>("actionRow");    // entry made current first; -1 for none
    QTest::addColumn<QStringList>("adds"); // tree entries added one after the other
    QTest::addColumn<QString>("expected"); // the action list afterwards
    QTest::addColumn<QString>("applied");  // the toolbar after Apply

    QTest::newRow("after the current entry") << 0 << QStringList{QStringLiteral("Cut")}
                                             << QStringLiteral("New|[Cut]|Open|<SEPARATOR>|Save")
                                             << QStringLiteral("New|Cut|Open|-|Save");
    // Copy lands below Cut, not above it, because the first addition became the current entry:
    // after Open (row 1) comes Cut at row 2, then Copy at row 3.
    QTest::newRow("two in a row") << 1 << QStringList{QStringLiteral("Cut"), QStringLiteral("Copy")}
                                  << QStringLiteral("New|Open|Cut|[Copy]|<SEPARATOR>|Save")
                                  << QStringLiteral("New|Open|Cut|Copy|-|Save");
    QTest::newRow("at the end") << 3 << QStringList{QStringLiteral("Find")}
                                << QStringLiteral("New|Open|<SEPARATOR>|Save|[Find]")
                                << QStringLiteral("New|Open|-|Save|Find");
    // New is taken from row 0, so Save slides from row 3 to row 2 and New goes in below it at row
    // 3. Counting from Save's old row would point past the end of the shortened list.
    QTest::newRow("existing action moves")
        << 3 << QStringList{QStringLiteral("New")} << QStringLiteral("Open|<SEPARATOR>|Save|[New]")
        << QStringLiteral("Open|-|Save|New");
    QTest::newRow("existing action moves up")
        << 0 << QStringList{QStringLiteral("Save")} << QStringLiteral("New|[Save]|Open|<SEPARATOR>")
        << QStringLiteral("New|Save|Open|-");
    // The entry to add is the current one itself. Taking it out first would lose the place to
    // insert at, so the list has to stay as it is.
    QTest::newRow("own entry current: nothing")
        << 1 << QStringList{QStringLiteral("Open")} << QStringLiteral("New|[Open]|<SEPARATOR>|Save")
        << QStringLiteral("New|Open|-|Save");
    QTest::newRow("separators repeat")
        << 0 << QStringList{QStringLiteral("<SEPARATOR>"), QStringLiteral("<SEPARATOR>")}
        << QStringLiteral("New|<SEPARATOR>|[<SEPARATOR>]|Open|<SEPARATOR>|Save")
        << QStringLiteral("New|-|-|Open|-|Save");
    QTest::newRow("category entry adds nothing")
        << 0 << QStringList{QStringLiteral("Edit")} << QStringLiteral("[New]|Open|<SEPARATOR>|Save")
        << QStringLiteral("New|Open|-|Save");
}

// The order matters: the action row is selected after the toolbar, since selecting a toolbar makes
// its first action current. The list is read before Apply and the real toolbar after it, so a
// failure tells the editing from the handing over.
void TestToolBarDialog::addActions()
{
    QFETCH(int, actionRow);
    QFETCH(QStringList, adds);
    QFETCH(QString, expected);
    QFETCH(QString, applied);

    Session s;
    s.driver.selectToolBar(QStringLiteral("File"));
    s.driver.selectActionRow(actionRow);
    for (const QString &entry : adds)
        s.driver.add(entry);
    QCOMPARE(listText(s.driver.actions()), expected);
    s.driver.click(QDialogButtonBox::Apply);
    QCOMPARE(TestUtil::toolBarText(s.host->file), applied);
}

// Follows Zoom, a widget action, from Edit to Mine, off Mine and on to File. A widget action has
// one place at most in the working lists, so adding it in one toolbar must take it out of the
// toolbar that held it.
void TestToolBarDialog::widgetActionStandsOnOneToolBar()
{
    Session s;
    Driver &d = s.driver;
    // A new, empty toolbar: an addition goes to the end; a double click adds as well.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Mine"));
    QCOMPARE(listText(d.actions()), QString());
    // The second argument makes it a double click, which adds the entry without the arrow button.
    // Find becomes current, so Zoom goes in below it.
    d.selectTreeEntry(QStringLiteral("Find"), true);
    d.selectTreeEntry(QStringLiteral("Zoom"), true);
    QCOMPARE(listText(d.actions()), QStringLiteral("Find|[Zoom]"));
    QCOMPARE(d.actions()->item(1)->foreground().color(), QColor(Qt::blue));

    // Zoom has left Edit's working list.
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste"));

    // Taken off Mine it stands nowhere; adding it to File takes nothing from anyone.
    d.selectToolBar(QStringLiteral("Mine"));
    // A double click in the action list works the other way and removes the entry.
    d.selectActionRow(1, true);
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));
    d.selectToolBar(QStringLiteral("File"));
    // Selecting File has made New current, so Zoom goes in at row 1. This gives the
    // "New|Zoom|Open|-|Save" expected after Apply.
    d.add(QStringLiteral("Zoom"));
    d.selectToolBar(QStringLiteral("Mine"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));

    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste;File=New|Zoom|Open|-|Save;Mine=Find"));
}

// After a removal the entry that moves into the row becomes current, or the new last one if the
// row is gone. Removing row 3 of File's four entries leaves rows 0 to 2 and makes row 2 current.
void TestToolBarDialog::removeActions_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<QList<int>>("rows"); // rows removed one after the other
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("applied");

    QTest::newRow("middle: the next one becomes current")
        << QStringLiteral("File") << QList<int>{1} << false
        << QStringLiteral("New|[<SEPARATOR>]|Save") << QStringLiteral("new - - up down left right")
        << QStringLiteral("New|-|Save");
    QTest::newRow("last: the new last one becomes current")
        << QStringLiteral("File") << QList<int>{3} << false
        << QStringLiteral("New|Open|[<SEPARATOR>]") << QStringLiteral("new - - up - left right")
        << QStringLiteral("New|Open|-");
    QTest::newRow("by double click")
        << QStringLiteral("File") << QList<int>{2} << true << QStringLiteral("New|Open|[Save]")
        << QStringLiteral("new - - up - left right") << QStringLiteral("New|Open|Save");
    QTest::newRow("widget action")
        << QStringLiteral("Edit") << QList<int>{3} << false << QStringLiteral("Cut|Copy|[Paste]")
        << QStringLiteral("new - - up - left right") << QStringLiteral("Cut|Copy|Paste");
    // Each row number counts in the list as it stands at that moment. Removing row 0 four times
    // therefore empties Edit's four actions, and the buttons that need an action go off.
    QTest::newRow("everything") << QStringLiteral("Edit") << QList<int>{0, 0, 0, 0} << false
                                << QStringLiteral("") << QStringLiteral("new - - - - - right")
                                << QStringLiteral("");
}

void TestToolBarDialog::removeActions()
{
    QFETCH(QString, toolBar);
    QFETCH(QList<int>, rows);
    QFETCH(bool, doubleClick);
    QFETCH(QString, expected);
    QFETCH(QString, buttons);
    QFETCH(QString, applied);

    Session s;
    s.driver.selectToolBar(toolBar);
    for (int row : rows) {
        s.driver.selectActionRow(row, doubleClick);
        // The double click has removed the entry already; pressing the button as well would take
        // away a second one.
        if (!doubleClick)
            s.driver.click("removeActionbutton");
    }
    QCOMPARE(listText(s.driver.actions()), expected);
    QCOMPARE(s.driver.buttons(), buttons);
    s.driver.click(QDialogButtonBox::Apply);
    QToolBar *target = toolBar == QLatin1String("File") ? s.host->file : s.host->edit;
    QCOMPARE(TestUtil::toolBarText(target), applied);
}

// The moved entry stays current, so repeated moves carry the same entry on. "Up twice" takes Save
// from row 3 to 2 and then to 1, with Open and the separator each slipping down one row.
void TestToolBarDialog::moveActions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up") << 2 << QStringList{QStringLiteral("up")}
                        << QStringLiteral("New|[<SEPARATOR>]|Open|Save");
    QTest::newRow("up twice") << 3 << QStringList{QStringLiteral("up"), QStringLiteral("up")}
                              << QStringLiteral("New|[Save]|Open|<SEPARATOR>");
    QTest::newRow("down") << 0 << QStringList{QStringLiteral("down")}
                          << QStringLiteral("Open|[New]|<SEPARATOR>|Save");
    // At either end there is nowhere to go: the button is disabled there, as buttonStates() shows,
    // and pressing it must leave both the order and the current entry alone.
    QTest::newRow("first up: nothing")
        << 0 << QStringList{QStringLiteral("up")} << QStringLiteral("[New]|Open|<SEPARATOR>|Save");
    QTest::newRow("last down: nothing") << 3 << QStringList{QStringLiteral("down")}
                                        << QStringLiteral("New|Open|<SEPARATOR>|[Save]");
    QTest::newRow("down then up") << 1 << QStringList{QStringLiteral("down"), QStringLiteral("up")}
                                  << QStringLiteral("New|[Open]|<SEPARATOR>|Save");
}

void TestToolBarDialog::moveActions()
{
    QFETCH(int, row);
    QFETCH(QStringList, moves);
    QFETCH(QString, expected);

    Session s;
    s.driver.selectToolBar(QStringLiteral("File"));
    s.driver.selectActionRow(row);
    for (const QString &move : moves)
        s.driver.click(move == QLatin1String("up") ? "moveActionUpButton" : "moveActionDownButton");
    QCOMPARE(listText(s.driver.actions()), expected);
    s.driver.click(QDialogButtonBox::Apply);
    // The toolbar's expected text is derived from the list's: brackets are dropped and separators
    // shortened, so "New|[<SEPARATOR>]|Open|Save" becomes "New|-|Open|Save".
    QString applied = expected;
    applied.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    applied.replace(QStringLiteral("<SEPARATOR>"), QStringLiteral("-"));
    QCOMPARE(TestUtil::toolBarText(s.host->file), applied);
}

// Makes two toolbars, fills one and applies twice. The first Apply has to create both, the empty
// one included; the second has to find them again as existing toolbars.
void TestToolBarDialog::newToolBars()
{
    Session s;
    Driver &d = s.driver;
    d.click("addToolbarButton");
    QVERIFY(d.editor());
    // Escape only leaves the name editor. The toolbar stays in the list under the name it was
    // offered, which is why the next one is numbered 2.
    QTest::keyClick(d.editor(), Qt::Key_Escape);
    d.click("addToolbarButton");
    QLineEdit *editor = d.editor();
    QVERIFY(editor); // the second one is current and in edit mode
    QCOMPARE(editor->text(), QStringLiteral("Custom Toolbar 2"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(listText(d.toolBars()), QStringLiteral("Custom Toolbar|[Custom Toolbar 2]|Edit|File"));
    for (int row : {0, 1})
        QVERIFY(d.toolBars()->item(row)->flags() & Qt::ItemIsEditable);
    QCOMPARE(d.buttons(), QStringLiteral("new remove rename - - - right"));
    // The two entries exist in the dialog alone so far; the manager learns of them on Apply.
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // Fill the current one; the first stays empty.
    d.add(QStringLiteral("Save"));
    d.add(QStringLiteral("<SEPARATOR>"));
    d.add(QStringLiteral("Cut"));
    QCOMPARE(listText(d.actions()), QStringLiteral("Save|<SEPARATOR>|[Cut]"));
    d.click(QDialogButtonBox::Apply);
    // The manager's text is in sorted order, and a blank sorts before an equals sign. "Custom
    // Toolbar 2=" therefore comes before "Custom Toolbar=", the reverse of the dialog's list.
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Custom Toolbar 2=Save|-|Cut;Custom Toolbar=;Edit=Cut|Copy|Paste|Zoom;"
                            "File=New|Open|-|Save"));
    const QList<QToolBar *> toolBars = s.host->manager->getToolBars();
    QStringList names;
    for (QToolBar *toolBar : toolBars)
        if (!s.host->manager->isDefaultToolBar(toolBar)) {
            names << toolBar->objectName();
            // A toolbar made through the dialog has to be placed in the main window too, in the
            // area at the top.
            QCOMPARE(s.host->window->toolBarArea(toolBar), Qt::TopToolBarArea);
        }
    names.sort();
    // The object names have to differ between toolbars, because QMainWindow::saveState() and
    // restoreState() tell toolbars apart by them.
    QCOMPARE(names, QStringList({QStringLiteral("_Custom_Toolbar_1"),
                                 QStringLiteral("_Custom_Toolbar_2")}));

    // A second Apply makes nothing new: it only refills what the first one made.
    d.add(QStringLiteral("Copy"));
    d.click(QDialogButtonBox::Apply);
    // The host's two toolbars and the two made here. A higher count would mean that the second
    // Apply had created them anew.
    QCOMPARE(s.host->manager->getToolBars().size(), 4);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Custom Toolbar 2=Save|-|Cut|Copy;Custom Toolbar=;"
                            "Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

// The typed names are deliberately out of alphabetical order, so an order taken from the sorted
// list or from the names would show up in the comparison.
void TestToolBarDialog::newToolBarsKeepTheirOrder()
{
    // Toolbars made in one session reach the manager in the order they were made, whatever
    // their names, so that the "Toolbars" menu and the saved state list them so.
    Session s;
    Driver &d = s.driver;
    const QStringList names = {QStringLiteral("Kilo"),  QStringLiteral("Alpha"),
                               QStringLiteral("Tango"), QStringLiteral("Bravo"),
                               QStringLiteral("Oscar"), QStringLiteral("Delta")};
    for (const QString &name : names) {
        d.click("addToolbarButton");
        d.typeName(name);
    }
    // One made and removed again leaves no gap.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Gone"));
    d.click("removeToolbarButton");
    d.click(QDialogButtonBox::Ok);
    QStringList titles;
    for (const QToolBar *toolBar : s.host->manager->getToolBars())
        titles << toolBar->windowTitle();
    // The manager lists the defaults first, File before Edit, and then the custom toolbars as they
    // were created. "Gone" was dropped before OK and must not appear.
    QCOMPARE(titles, QStringList({QStringLiteral("File"), QStringLiteral("Edit")}) + names);
}

// A new toolbar gets the plain name if that is free, otherwise the name with the smallest free
// number from 2 up. Names held by the manager and names made in the dialog both count, and letter
// case makes no difference.
void TestToolBarDialog::newToolBarNames_data()
{
    QTest::addColumn<QStringList>("existing"); // custom toolbars of the manager
    QTest::addColumn<int>("made");             // New pressed this often
    QTest::addColumn<QString>("expected");     // the toolbars list afterwards

    QTest::newRow("the first") << QStringList() << 1
                               << QStringLiteral("[Custom Toolbar]|Edit|File");
    QTest::newRow("the second made here")
        << QStringList() << 2 << QStringLiteral("Custom Toolbar|[Custom Toolbar 2]|Edit|File");
    QTest::newRow("the name held by the manager")
        << QStringList{QStringLiteral("Custom Toolbar")} << 1
        << QStringLiteral("Custom Toolbar|[Custom Toolbar 2]|Edit|File");
    // With the plain name and number 3 taken, the first new toolbar fills the gap at 2. The second
    // finds 2 and 3 in use and becomes 4.
    QTest::newRow("the smallest free number")
        << QStringList{QStringLiteral("Custom Toolbar 3"), QStringLiteral("Custom Toolbar")} << 2
        << QStringLiteral("Custom Toolbar|Custom Toolbar 2|Custom Toolbar 3|[Custom Toolbar 4]|"
                          "Edit|File");
    QTest::newRow("held in other letter case")
        << QStringList{QStringLiteral("CUSTOM TOOLBAR")} << 1
        << QStringLiteral("CUSTOM TOOLBAR|[Custom Toolbar 2]|Edit|File");
}

// Accepts each offered name unchanged and then compares the manager's titles with the list, so a
// name changed on its way from the entry to the toolbar would be noticed.
void TestToolBarDialog::newToolBarNames()
{
    QFETCH(QStringList, existing);
    QFETCH(int, made);
    QFETCH(QString, expected);

    auto host = makeHost();
    for (const QString &title : std::as_const(existing))
        host->manager->createToolBar(title);
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    for (int i = 0; i < made; ++i) {
        d.click("addToolbarButton");
        QLineEdit *editor = d.editor();
        QVERIFY(editor);
        // The editor offers the name the toolbar got.
        QCOMPARE(editor->text(), d.toolBars()->currentItem()->text());
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!d.editor());
    }
    QCOMPARE(listText(d.toolBars()), expected);
    // Accepting the offered name must not be refused as taken: the toolbar's own entry holds it,
    // and that does not count against it.
    QVERIFY(!d.message());

    // The manager gets the names the list shows.
    d.click(QDialogButtonBox::Apply);
    QStringList titles;
    for (QToolBar *toolBar : host->manager->getToolBars())
        titles << toolBar->windowTitle();
    titles.sort();
    // Both sides can be compared because the expected lists are in the order that sorting the
    // titles gives, once the brackets are gone.
    QCOMPARE(titles.join(QLatin1Char('|')),
             QString(expected).remove(QLatin1Char('[')).remove(QLatin1Char(']')));
}

void TestToolBarDialog::editedEntryInSight_data()
{
    QTest::addColumn<QString>("how");      // "new", or "rename" after scrolling the list away
    QTest::addColumn<QString>("expected"); // the entry being edited

    QTest::newRow("New") << QStringLiteral("new") << QStringLiteral("Custom Toolbar");
    QTest::newRow("Rename") << QStringLiteral("rename") << QStringLiteral("Tool 02");
}

// Whether the editor opens where the user can see and use it, both for an entry just made and for
// one that was scrolled away before Rename.
void TestToolBarDialog::editedEntryInSight()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);

    // More toolbars than the list shows at once.
    auto host = makeHost();
    // The numbers are padded to two digits, from "Tool 01" to "Tool 30". Sorting by text then
    // keeps them in counting order, and "Tool 02" stands near the top, far from the end the list
    // is scrolled to.
    for (int i = 1; i <= 30; ++i)
        host->manager->createToolBar(QStringLiteral("Tool %1").arg(i, 2, 10, QLatin1Char('0')));
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = d.toolBars();
    QScrollBar *scrollBar = list->verticalScrollBar();
    // Makes sure the list really overflows. If all entries fitted, the checks below would pass
    // without any scrolling having taken place.
    QVERIFY(scrollBar->maximum() > 0);

    if (how == QLatin1String("new")) {
        d.click("addToolbarButton");
    } else {
        d.selectToolBar(expected);
        // The user scrolls the list to its end, leaving the current entry out of sight.
        scrollBar->setValue(scrollBar->maximum());
        // Confirms that the current entry is fully out of view, so that finding it in view
        // afterwards is the work of the Rename button.
        QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())));
        d.click("renameToolbarButton");
    }
    QCOMPARE(list->currentItem()->text(), expected);
    const QRect shown = list->viewport()->rect();
    QVERIFY(shown.contains(list->visualItemRect(list->currentItem())));
    QLineEdit *editor = d.editor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), expected);
    // The editor is a child of the list's viewport, so its geometry is in the same coordinates as
    // the item rectangles and can be held against the viewport directly.
    QVERIFY(shown.contains(editor->geometry()));
    QVERIFY(editor->hasFocus());

    // What is typed there renames that toolbar.
    d.typeName(QStringLiteral("Renamed"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Renamed"));
}

// Names travel with Apply: first for a toolbar still to be created, then for one that exists and
// is only retitled. The manager's text is sorted by name while the dialog's list keeps its rows,
// which is why the two orders drift apart here.
void TestToolBarDialog::renameInPlace()
{
    Session s;
    Driver &d = s.driver;
    // A new toolbar takes the name in its entry at Apply time.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Zeta"));
    // Zeta stands at the top because the entry took its row as "Custom Toolbar"; typing another
    // name does not move it.
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Zeta]|Edit|File"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save;Zeta="));

    // Rename by the button and by a double click; the list is not sorted again.
    d.click("renameToolbarButton");
    d.typeName(QStringLiteral("Alpha"));
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Alpha]|Edit|File"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Alpha=;Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    d.selectToolBar(QStringLiteral("Alpha"), true);
    d.typeName(QString()); // an empty name is accepted
    d.click(QDialogButtonBox::Apply);
    // The toolbar with the empty title shows as a bare equals sign, which sorts before the
    // letters.
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("=;Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // Default toolbars keep their names: not editable, rename disabled.
    d.selectToolBar(QStringLiteral("File"), true);
    QVERIFY(!d.editor());
    QVERIFY(!d.widget<QPushButton>("renameToolbarButton")->isEnabled());
    QCOMPARE(s.host->file->windowTitle(), QStringLiteral("File"));
}

// A name counts as taken if another toolbar in the dialog's list has it, ignoring letter case and
// blanks around it. The toolbar's own name does not count, nor does that of a toolbar already
// removed in the dialog. The message quotes the name as it was typed.
void TestToolBarDialog::renameToTakenName_data()
{
    QTest::addColumn<QString>("renamed"); // the toolbar renamed
    QTest::addColumn<QString>("name");    // typed in its entry
    QTest::addColumn<QString>("message"); // shown afterwards; empty for none
    QTest::addColumn<QString>("shown");   // the toolbars list afterwards
    QTest::addColumn<QString>("applied"); // the manager after Apply

    const QString taken =
        QStringLiteral("A toolbar named \"%1\" exists already. Choose another name.");
    const QString defaults = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save");
    const QString unchanged =
        QStringLiteral("Custom Toolbar=;") + defaults + QStringLiteral(";Mine=Find");
    QTest::newRow("a default toolbar's name")
        << QStringLiteral("Custom Toolbar") << QStringLiteral("Edit")
        << taken.arg(QStringLiteral("Edit")) << QStringLiteral("[Custom Toolbar]|Edit|File|Mine")
        << unchanged;
    QTest::newRow("a custom toolbar's name")
        << QStringLiteral("Custom Toolbar") << QStringLiteral("Mine")
        << taken.arg(QStringLiteral("Mine")) << QStringLiteral("[Custom Toolbar]|Edit|File|Mine")
        << unchanged;
    QTest::newRow("the name of a toolbar made here")
        << QStringLiteral("Mine") << QStringLiteral("Custom Toolbar")
        << taken.arg(QStringLiteral("Custom Toolbar"))
        << QStringLiteral("Custom Toolbar|Edit|File|[Mine]") << unchanged;
    QTest::newRow("in other letter case")
        << QStringLiteral("Custom Toolbar") << QStringLiteral("EDIT")
        << taken.arg(QStringLiteral("EDIT")) << QStringLiteral("[Custom Toolbar]|Edit|File|Mine")
        << unchanged;
    // The blanks are ignored for the comparison but kept in the message, so " Mine " is refused
    // because of "Mine" and quoted with its blanks.
    QTest::newRow("with blanks around")
        << QStringLiteral("Custom Toolbar") << QStringLiteral(" Mine ")
        << taken.arg(QStringLiteral(" Mine ")) << QStringLiteral("[Custom Toolbar]|Edit|File|Mine")
        << unchanged;
    QTest::newRow("a free name") << QStringLiteral("Custom Toolbar") << QStringLiteral("Zeta")
                                 << QString() << QStringLiteral("[Zeta]|Edit|File|Mine")
                                 << defaults + QStringLiteral(";Mine=Find;Zeta=");
    // Changing only the letter case of a toolbar's own name is a real rename and has to go
    // through. Small letters sort after capitals, so it comes last in the manager's text.
    QTest::newRow("its own name in other letter case")
        << QStringLiteral("Custom Toolbar") << QStringLiteral("custom toolbar") << QString()
        << QStringLiteral("[custom toolbar]|Edit|File|Mine")
        << defaults + QStringLiteral(";Mine=Find;custom toolbar=");
    // The manager still holds "Gone" at the time of the rename, since the removal waits for Apply.
    // Apply then has to delete the old toolbar and end up with one "Gone", the new and empty one.
    QTest::newRow("the name of a toolbar removed here")
        << QStringLiteral("Custom Toolbar") << QStringLiteral("Gone") << QString()
        << QStringLiteral("[Gone]|Edit|File|Mine") << defaults + QStringLiteral(";Gone=;Mine=Find");
}

// Each row starts from the same list: Mine from the manager, Gone removed in the dialog, and
// Custom Toolbar made in it and not yet applied. That gives the table a name of each kind to
// collide with.
void TestToolBarDialog::renameToTakenName()
{
    QFETCH(QString, renamed);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QString, applied);

    auto host = makeHost();
    host->manager->setToolBar(host->manager->createToolBar(QStringLiteral("Mine")),
                              {host->action(QStringLiteral("Find"))});
    host->manager->createToolBar(QStringLiteral("Gone"));
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    d.selectToolBar(QStringLiteral("Gone"));
    d.click("removeToolbarButton");
    d.click("addToolbarButton");
    QTest::keyClick(d.editor(), Qt::Key_Return);
    QTRY_VERIFY(!d.editor());

    d.selectToolBar(renamed);
    d.click("renameToolbarButton");
    d.typeName(name);
    // The refusal comes once the editor has closed.
    QCoreApplication::processEvents();
    // The test gets here with the box still open, so the dialog shows it without blocking; a box
    // run with exec() would hold processEvents() until somebody answered it.
    QMessageBox *box = d.message();
    // No box counts as an empty text, which is what the rows for accepted names expect. One
    // comparison thus covers both a missing message and an unwanted one.
    QCOMPARE(box ? box->text() : QString(), message);
    if (box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowTitle(), QStringLiteral("Rename Toolbar"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!d.message());
    }
    QCOMPARE(listText(d.toolBars()), shown);
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(host->manager), applied);
    // The refused name was dropped with the editor, so Apply finds nothing to complain about a
    // second time.
    QVERIFY(!d.message());
}

void TestToolBarDialog::takenNameLeftByOk()
{
    // A taken name still in the editor when OK closes the dialog is dropped without a message
    // over a dialog that is gone.
    Session s;
    Driver &d = s.driver;
    // The dialog has to be the active window, so that the editor holds the real keyboard focus
    // when OK is pressed.
    s.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.get()));
    d.click("addToolbarButton");
    QLineEdit *editor = d.editor();
    QVERIFY(editor);
    editor->selectAll();
    // Typed without Return: the name is still uncommitted when OK is clicked.
    QTest::keyClicks(editor, QStringLiteral("Edit"));
    d.click(QDialogButtonBox::Ok);
    QVERIFY(!s.dialog->isVisible());
    // A message would be raised from the event loop, so the loop gets its turn before the search
    // for one.
    QCoreApplication::processEvents();
    QStringList messages;
    // Looks through the windows of the whole application, since a box raised late might belong to
    // another parent than the closed dialog. The texts are collected so that a failure shows what
    // was said.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            messages << box->text();
    QCOMPARE(messages, QStringList());
    // The new toolbar is created all the same, under the name it was offered, and the host's Edit
    // stays the only one of that title.
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Custom Toolbar=;Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

// Removing works on the dialog's list; the toolbars themselves are deleted on Apply. The QPointers
// turn null when that happens, which tells a toolbar that is deleted from one that is merely
// hidden or left out of the manager.
void TestToolBarDialog::removeToolBars()
{
    auto host = makeHost();
    QPointer<QToolBar> alpha = host->manager->createToolBar(QStringLiteral("Alpha"));
    QPointer<QToolBar> omega = host->manager->createToolBar(QStringLiteral("Omega"));
    host->manager->setToolBar(alpha, {host->action(QStringLiteral("Open"))});
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A default toolbar cannot be removed.
    d.selectToolBar(QStringLiteral("File"));
    QVERIFY(!d.widget<QPushButton>("removeToolbarButton")->isEnabled());
    d.click("removeToolbarButton");
    QCOMPARE(listText(d.toolBars()), QStringLiteral("Alpha|Edit|[File]|Omega"));

    // Not the last: the toolbar that moves into its row becomes current and shows its actions.
    d.selectToolBar(QStringLiteral("Alpha"));
    d.click("removeToolbarButton");
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Edit]|File|Omega"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste|Zoom"));
    // The last: the one before it becomes current.
    d.selectToolBar(QStringLiteral("Omega"));
    d.click("removeToolbarButton");
    QCOMPARE(listText(d.toolBars()), QStringLiteral("Edit|[File]"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    // A toolbar made and removed before Apply leaves no trace.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Gone"));
    d.add(QStringLiteral("Find"));
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Gone]|Edit|File"));
    d.click("removeToolbarButton");
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Edit]|File"));
    // Both are gone from the dialog's list by now but still exist, since nothing has been applied
    // yet.
    QVERIFY(alpha && omega);

    d.click(QDialogButtonBox::Apply);
    QVERIFY(!alpha && !omega);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    // A second Apply must not come back to the toolbars that the first one deleted.
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

// Apply on an unedited dialog must not rebuild what is already right: it resets the two titles and
// leaves the contents of the toolbars alone.
void TestToolBarDialog::applyWithoutChange()
{
    Session s;
    const QList<QAction *> items = s.host->file->actions(); // the separator object included
    // Titles changed behind the dialog's back are set back to the names it shows.
    s.host->file->setWindowTitle(QStringLiteral("Changed"));
    s.host->edit->setWindowTitle(QStringLiteral("Changed too"));
    s.driver.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    // Compares the action objects, not their texts. Had the toolbar been cleared and refilled, its
    // separator could be a new object and the lists would differ even though they look the same.
    QCOMPARE(s.host->file->actions(), items);
    QVERIFY(s.dialog->isVisible());
    QCOMPARE(s.driver.toolBars()->count(), 2);
}

// "edit" adds Find below New on File, and "edit2" then adds Cut below Find, which gives
// "New|Find|Cut|Open|-|Save". In these rows the dialog is emptied only when it closes right after
// Apply, with no edit in between; otherwise its lists stay filled until the next showing.
void TestToolBarDialog::closing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected"); // the manager after closing
    QTest::addColumn<bool>("kept");        // whether the dialog still shows its working model

    const QString original = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save");
    const QString first = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Find|Open|-|Save");
    const QString both = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Find|Cut|Open|-|Save");
    const QString withNew = QStringLiteral("Custom Toolbar=;") + first;

    QTest::newRow("OK, no Apply") << QStringList{QStringLiteral("edit"), QStringLiteral("ok")}
                                  << first << true;
    QTest::newRow("Cancel, no Apply")
        << QStringList{QStringLiteral("edit"), QStringLiteral("cancel")} << original << true;
    QTest::newRow("OK after Apply")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("ok")}
        << first << false;
    QTest::newRow("Cancel after Apply")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("cancel")}
        << first << false;
    QTest::newRow("OK after Apply and an edit")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("edit2"),
                       QStringLiteral("ok")}
        << both << true;
    QTest::newRow("Cancel after Apply and an edit")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("edit2"),
                       QStringLiteral("cancel")}
        << first << true;
    QTest::newRow("OK after Apply and New")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("new"),
                       QStringLiteral("ok")}
        << withNew << true;
    QTest::newRow("Cancel after Apply and New")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("new"),
                       QStringLiteral("cancel")}
        << first << true;
    // New, Rename, Remove and Restore Defaults count as edits too: OK after them applies them.
    QTest::newRow("OK after Apply and Rename")
        << QStringList{QStringLiteral("edit"), QStringLiteral("new"), QStringLiteral("apply"),
                       QStringLiteral("rename"), QStringLiteral("ok")}
        << first + QStringLiteral(";Renamed=") << true;
    // The toolbar made by "new" is still current after Apply, so "remove" takes that one away and
    // the manager ends up with the first edit alone.
    QTest::newRow("OK after Apply and Remove")
        << QStringList{QStringLiteral("edit"), QStringLiteral("new"), QStringLiteral("apply"),
                       QStringLiteral("remove"), QStringLiteral("ok")}
        << first << true;
    // Restore Defaults takes back the Find that was already applied, so OK has to write the
    // original contents to the manager again.
    QTest::newRow("OK after Apply and Restore Defaults")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("restore"),
                       QStringLiteral("ok")}
        << original << true;
    QTest::newRow("Cancel after Apply and Restore Defaults")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("restore"),
                       QStringLiteral("cancel")}
        << first << true;
    QTest::newRow("Escape after Apply and an edit")
        << QStringList{QStringLiteral("edit"), QStringLiteral("apply"), QStringLiteral("edit2"),
                       QStringLiteral("escape")}
        << first << true;
}

// Plays the steps of a row in order and checks the outcome from three sides: the result reported
// to the caller, what the manager holds, and whether the dialog kept its lists.
void TestToolBarDialog::closing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(bool, kept);

    Session s;
    Driver &d = s.driver;
    QSignalSpy finished(s.dialog.get(), &QDialog::finished);
    d.selectToolBar(QStringLiteral("File"));
    // New is made current, because the expected texts count on the first addition going in right
    // below it. Later steps rely on each added entry becoming current in turn.
    d.selectActionRow(0);
    for (const QString &step : steps) {
        if (step == QLatin1String("edit")) {
            d.add(QStringLiteral("Find"));
        } else if (step == QLatin1String("edit2")) {
            d.add(QStringLiteral("Cut"));
        } else if (step == QLatin1String("new")) {
            d.click("addToolbarButton");
            QTest::keyClick(d.editor(), Qt::Key_Return);
        } else if (step == QLatin1String("rename")) {
            d.click("renameToolbarButton");
            d.typeName(QStringLiteral("Renamed"));
        } else if (step == QLatin1String("remove")) {
            d.click("removeToolbarButton");
        } else if (step == QLatin1String("restore")) {
            d.click(QDialogButtonBox::RestoreDefaults);
        } else if (step == QLatin1String("apply")) {
            d.click(QDialogButtonBox::Apply);
        } else if (step == QLatin1String("ok")) {
            d.click(QDialogButtonBox::Ok);
        } else if (step == QLatin1String("cancel")) {
            d.click(QDialogButtonBox::Cancel);
        } else if (step == QLatin1String("escape")) {
            QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
        }
    }
    QVERIFY(!s.dialog->isVisible());
    // Cancel and Escape both have to end as rejected; only a row whose last step is OK is
    // accepted.
    const int result = steps.last() == QLatin1String("ok") ? QDialog::Accepted : QDialog::Rejected;
    QCOMPARE(s.dialog->result(), result);
    QCOMPARE(finished.count(), 1); // closed once, reported once
    QCOMPARE(finished.first().first().toInt(), result);
    QCOMPARE(managerText(s.host->manager), expected);
    QCOMPARE(d.toolBars()->count() > 0, kept);
    QCOMPARE(d.tree()->topLevelItemCount() > 0, kept);
}

// Restore Defaults changes the working lists alone. The test runs it twice, closing once with
// Cancel and once with OK, and watches through a QPointer whether the custom toolbar lives on.
void TestToolBarDialog::restoreDefaults()
{
    auto host = makeHost();
    QPointer<QToolBar> mine = host->manager->createToolBar(QStringLiteral("Mine"));
    host->manager->setToolBar(mine, {host->action(QStringLiteral("Open"))});
    host->manager->setToolBar(host->file, {host->action(QStringLiteral("Save"))});
    const QString before = QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=Save;Mine=Open");
    QCOMPARE(managerText(host->manager), before);

    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Leaves unapplied work of several kinds behind: a new toolbar with an action, an action
    // removed from Edit, and a custom toolbar as the current one. Restore Defaults has to clear up
    // all of it.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("New one"));
    d.add(QStringLiteral("Find"));
    d.selectToolBar(QStringLiteral("Edit"));
    d.selectActionRow(0, true);
    d.selectToolBar(QStringLiteral("Mine"));

    d.click(QDialogButtonBox::RestoreDefaults);
    // The current custom toolbar went; the entry before it is current now.
    QCOMPARE(listText(d.toolBars()), QStringLiteral("Edit|[File]"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste|Zoom"));
    // The dialog shows the defaults now, while the manager still has File reduced to Save and the
    // custom toolbar in place.
    QCOMPARE(managerText(host->manager), before);

    // Cancel leaves the manager as it was.
    d.click(QDialogButtonBox::Cancel);
    QCOMPARE(managerText(host->manager), before);
    QVERIFY(mine);

    // Apply brings the defaults and deletes the custom toolbar.
    dialog.show();
    d.click(QDialogButtonBox::RestoreDefaults);
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    QVERIFY(!mine);
}

// Zoom has been moved from Edit to a custom toolbar and applied. Restoring has to bring it back to
// Edit in the same Apply that deletes the custom toolbar, so the action must not be lost along
// with it.
void TestToolBarDialog::restoreDefaultsMovesWidgetAction()
{
    Session s;
    Driver &d = s.driver;
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Mine"));
    d.add(QStringLiteral("Zoom"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste;File=New|Open|-|Save;Mine=Zoom"));
    QPointer<QToolBar> mine;
    // The dialog created this toolbar on Apply, so the test has no pointer to it yet and finds it
    // by its title.
    for (QToolBar *toolBar : s.host->manager->getToolBars())
        if (toolBar->windowTitle() == QLatin1String("Mine"))
            mine = toolBar;
    QVERIFY(mine);

    d.click(QDialogButtonBox::RestoreDefaults);
    d.selectToolBar(QStringLiteral("Edit"));
    // Zoom is back in Edit's working list before Apply, so the later comparison checks only how
    // the change is handed over.
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste|Zoom"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    QVERIFY(!mine);
}

// Covers a manager set before showing, set again unchanged, replaced and taken away while the
// dialog is visible. The second host has one more toolbar, "Other", which tells from which manager
// the lists were filled.
void TestToolBarDialog::setToolBarManager()
{
    auto host = makeHost();
    auto other = makeHost();
    QToolBar *extra = other->manager->createToolBar(QStringLiteral("Other"));
    // The pointer itself is not used; what counts is that the toolbar exists in the other manager.
    Q_UNUSED(extra);
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);

    // Set while hidden: only stored; the next show fills.
    dialog.setToolBarManager(other->manager);
    dialog.setToolBarManager(host->manager);
    QCOMPARE(d.toolBars()->count(), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Two entries mean that the manager set last was read; the other one would have given three.
    QCOMPARE(d.toolBars()->count(), 2);

    // The same manager again does not refill: the edit stays.
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0, true);
    dialog.setToolBarManager(host->manager);
    QCOMPARE(listText(d.actions()), QStringLiteral("[Open]|<SEPARATOR>|Save"));

    // Another manager while visible: cleared and filled from it.
    dialog.setToolBarManager(other->manager);
    QString toolBars = listText(d.toolBars());
    QCOMPARE(toolBars.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             QStringLiteral("Edit|File|Other"));
    d.click(QDialogButtonBox::Apply);
    // New was removed in the dialog while this manager was set. Changing over to the other manager
    // dropped that edit, so Apply must not bring it to either of them by mistake; here the first
    // one is checked.
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // No manager while visible: empty, nothing to edit.
    dialog.setToolBarManager(nullptr);
    QCOMPARE(d.toolBars()->count(), 0);
    QCOMPARE(d.tree()->topLevelItemCount(), 0);
    QCOMPARE(d.actions()->count(), 0);
    QCOMPARE(d.buttons(), QStringLiteral("- - - - - - -"));
}

// A cancelled edit and a change made by the host while the dialog was hidden meet at the next
// showing. The manager's state has to win, with nothing listed twice.
void TestToolBarDialog::showAgainRefills()
{
    Session s;
    Driver &d = s.driver;
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0, true);
    d.click(QDialogButtonBox::Cancel); // not applied: the working model stays behind
    QCOMPARE(d.toolBars()->count(), 2);

    // Changed while the dialog is hidden, so that the lists it still holds are out of date.
    s.host->manager->setToolBar(s.host->edit, {s.host->action(QStringLiteral("Copy"))});
    s.dialog->show();
    QCOMPARE(treeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Cut,Copy,Paste,Find|"
                                                "File:New,Open,Save|View:Zoom"));
    QString toolBars = listText(d.toolBars());
    QCOMPARE(toolBars.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             QStringLiteral("Edit|File"));
    d.selectToolBar(QStringLiteral("File"));
    // New is back: the removal that was cancelled has not survived the refill.
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Copy]"));
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(s.host->manager), QStringLiteral("Edit=Copy;File=New|Open|-|Save"));
}

// The rows name a widget by its object name. Those with a widget in the first column show the
// dialog twice, and the second showing is the one that is judged.
void TestToolBarDialog::focusOnShowing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("focus");
    // Where the focus was when the dialog closed, and where it is when it shows again ("" for
    // the dialog's first showing; "*" for any control that takes keys).
    QTest::newRow("first showing") << ""
                                   << "actionsFilterLineEdit";
    QTest::newRow("the tree") << "actionsTreeWidget"
                              << "actionsTreeWidget";
    QTest::newRow("the toolbars") << "toolbarsListWidget"
                                  << "toolbarsListWidget";
    // Up is disabled when the dialog refills (the first action is current again).
    QTest::newRow("a button disabled on refilling") << "moveActionUpButton"
                                                    << "*";
}

// A dialog that shows has the focus on a control that takes keys, enabled and shown.
void TestToolBarDialog::focusOnShowing()
{
    QFETCH(QString, before);
    QFETCH(QString, focus);
    auto host = makeHost();
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    if (!before.isEmpty()) {
        dialog.show();
        // Keyboard focus is reported only in the active window, so the dialog is activated and
        // waited for before the focus is set or read.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        d.selectToolBar(QStringLiteral("File"));
        // Row 1 is chosen so that the Up button is enabled and can take the focus; on the first
        // row it would be disabled.
        d.selectActionRow(1);
        auto *widget = dialog.findChild<QWidget *>(before);
        QVERIFY(widget && widget->isEnabled());
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        // Closed from the keyboard, which leaves the focus where it is.
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    // These are the conditions for a control the user can type to or press at once. In the row
    // with the Up button they rule out that the focus stays on a button which the refill has
    // disabled.
    QVERIFY2(dialog.isAncestorOf(now) && now->isVisible() && now->isEnabled() &&
                 (now->focusPolicy() & Qt::TabFocus),
             qPrintable(now->objectName()));
    if (focus != QLatin1String("*"))
        QCOMPARE(now->objectName(), focus);
    else
        QVERIFY(now->objectName() != before);
    // Typing goes to the control: in the filter, it filters.
    if (focus == QLatin1String("actionsFilterLineEdit")) {
        QTest::keyClicks(now, QStringLiteral("Cop"));
        // "Cop" leaves Copy as the one action in sight, together with its category. The separator
        // entry stays visible although its text does not match.
        QCOMPARE(visibleTreeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Copy"));
    }
}

// The manager has no main window, so it cannot make toolbars. The dialog must cope: what the user
// has entered stays in the lists instead of vanishing when Apply has no effect.
void TestToolBarDialog::managerThatCannotCreate()
{
    auto host = makeHost();
    QTest::ignoreMessage(QtWarningMsg, "ToolBarManager: no main window given; the manager makes "
                                       "no custom toolbars");
    ToolBarManager windowless(nullptr);
    // The action belongs to the host, so the host is declared first and outlives this manager; the
    // dialog comes last and is gone before the manager it points to.
    windowless.addAction(host->action(QStringLiteral("Find")), QStringLiteral("Edit"));
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(&windowless);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(treeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Find"));
    // No toolbar is current: remove and rename stay enabled (and do nothing), adding is not.
    QCOMPARE(d.buttons(), QStringLiteral("new remove rename - - - -"));
    d.click("removeToolbarButton");
    d.click("renameToolbarButton");
    QVERIFY(!d.editor());
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Nowhere"));
    d.add(QStringLiteral("Find"));
    d.click(QDialogButtonBox::Apply);
    // Applied twice, because the first attempt leaves the toolbar uncreated and the second has to
    // treat it as still new instead of relying on one that does not exist.
    d.click(QDialogButtonBox::Apply);
    QVERIFY(windowless.getToolBars().isEmpty());
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Nowhere]"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));
}

// The dialog holds an entry and a pending edit for a toolbar that the host deletes meanwhile.
// Apply and OK must neither touch the deleted object nor create the toolbar anew.
void TestToolBarDialog::toolBarDeletedBehindTheDialog()
{
    auto host = makeHost();
    QPointer<QToolBar> mine = host->manager->createToolBar(QStringLiteral("Mine"));
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show(); // not modal: the host goes on working
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    d.selectToolBar(QStringLiteral("Mine"));
    // Gives the doomed toolbar an unapplied change, so that Apply has a reason to write to it.
    d.add(QStringLiteral("Cut"));

    host->manager->resetAllToolBars(); // deletes the custom toolbar the dialog still lists
    QVERIFY(!mine);
    d.click(QDialogButtonBox::Apply);
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

// Apply is enabled while the dialog differs from the manager, not simply once something has been
// touched: undoing an edit by hand turns it off again. The states column has one word per step, so
// a row with three steps needs three words.
void TestToolBarDialog::applyState_data()
{
    QTest::addColumn<bool>("custom"); // whether the manager holds the custom toolbar "Mine"
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("states"); // Apply after each step, "on" or "off"

    QTest::newRow("add, then remove it again")
        << false << QStringList{QStringLiteral("add Cut"), QStringLiteral("left")}
        << QStringLiteral("on off");
    QTest::newRow("down, then back up")
        << false << QStringList{QStringLiteral("down"), QStringLiteral("up")}
        << QStringLiteral("on off");
    // Selecting Open changes nothing (off). Removing it leaves New|<SEPARATOR>|Save (on),
    // selecting New keeps that (on), and adding Open below New gives the original order back
    // (off).
    QTest::newRow("remove, then add it back in its place")
        << false
        << QStringList{QStringLiteral("row 1"), QStringLiteral("left"), QStringLiteral("row 0"),
                       QStringLiteral("add Open")}
        << QStringLiteral("off on on off");
    // The drop puts Cut at the upper edge of row 0, so it becomes row 0 itself, and that is the
    // row dragged off again.
    QTest::newRow("drop, then drag it off again")
        << false << QStringList{QStringLiteral("drop Cut"), QStringLiteral("drag off 0")}
        << QStringLiteral("on off");
    QTest::newRow("add, then Apply")
        << false << QStringList{QStringLiteral("add Cut"), QStringLiteral("apply")}
        << QStringLiteral("on off");
    QTest::newRow("New, then removed again")
        << false << QStringList{QStringLiteral("new"), QStringLiteral("remove toolbar")}
        << QStringLiteral("on off");
    QTest::newRow("rename, then rename back")
        << true
        << QStringList{QStringLiteral("toolbar Mine"), QStringLiteral("rename Other"),
                       QStringLiteral("rename Mine")}
        << QStringLiteral("off on off");
    QTest::newRow("remove a custom toolbar, then Apply")
        << true
        << QStringList{QStringLiteral("toolbar Mine"), QStringLiteral("remove toolbar"),
                       QStringLiteral("apply")}
        << QStringLiteral("off on off");
    // The first step removes New. Restoring brings File back to its defaults, which the manager
    // still holds, so nothing is left to apply.
    QTest::newRow("Restore Defaults on the defaults")
        << false << QStringList{QStringLiteral("left"), QStringLiteral("restore")}
        << QStringLiteral("on off");
    QTest::newRow("Restore Defaults drops a custom toolbar")
        << true << QStringList{QStringLiteral("restore")} << QStringLiteral("on");
    // No edit is made in the dialog here. The manager's title now differs from the name the dialog
    // shows, and Apply would set it back, as applyWithoutChange() checks.
    QTest::newRow("a title changed by the host")
        << false << QStringList{QStringLiteral("retitle")} << QStringLiteral("on");
    QTest::newRow("a filter changes nothing")
        << false << QStringList{QStringLiteral("filter")} << QStringLiteral("off");
}

// Reads each step as a small command, carries it out through the widgets and notes the state of
// the Apply button. The notes are compared as one text, so a failure shows the whole course and
// not just the first wrong step.
void TestToolBarDialog::applyState()
{
    QFETCH(bool, custom);
    QFETCH(QStringList, steps);
    QFETCH(QString, states);

    auto host = makeHost();
    if (custom)
        host->manager->setToolBar(host->manager->createToolBar(QStringLiteral("Mine")),
                                  {host->action(QStringLiteral("Find"))});
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractButton *apply = d.button(QDialogButtonBox::Apply);
    QVERIFY(!apply->isEnabled()); // just filled
    // Selecting a toolbar and an action is no edit. It gives the steps a fixed starting point,
    // with New current on File.
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0);

    QStringList seen;
    for (const QString &step : steps) {
        // Takes what follows the first blank: "rename Other" gives "Other", and a step of one word
        // gives an empty text.
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("add "))) {
            d.add(argument);
        } else if (step.startsWith(QLatin1String("row "))) {
            d.selectActionRow(argument.toInt());
        } else if (step == QLatin1String("left")) {
            d.click("removeActionbutton");
        } else if (step == QLatin1String("up")) {
            d.click("moveActionUpButton");
        } else if (step == QLatin1String("down")) {
            d.click("moveActionDownButton");
        } else if (step.startsWith(QLatin1String("drop "))) {
            // The drag data must outlive the drop that reads it, so it is kept in a pointer owned
            // by this scope and handed on as a plain one.
            const std::unique_ptr<QMimeData> data =
                dragData(d.tree(), treeIndex(d.tree(), treeEntry(d.tree(), argument)));
            QVERIFY(dragAndDrop(d.actions(), listPoint(d.actions(), QStringLiteral("upper:0")),
                                data.get(), Qt::CopyAction));
        } else if (step.startsWith(QLatin1String("drag off "))) {
            // "drag off 0" has the row number as its third word, so it is cut out here instead of
            // taken from argument, which holds "off 0".
            const std::unique_ptr<QMimeData> data =
                dragData(d.actions(),
                         d.actions()->model()->index(step.section(QLatin1Char(' '), 2).toInt(), 0));
            // Dropping an action on the tree takes it off the toolbar, hence a move; the drop from
            // the tree above is a copy, since the tree keeps its entry. The centre of the tree is
            // used because no particular place in it matters.
            QVERIFY(dragAndDrop(d.tree(), d.tree()->viewport()->rect().center(), data.get(),
                                Qt::MoveAction));
        } else if (step == QLatin1String("apply")) {
            d.click(QDialogButtonBox::Apply);
        } else if (step == QLatin1String("restore")) {
            d.click(QDialogButtonBox::RestoreDefaults);
        } else if (step == QLatin1String("new")) {
            d.click("addToolbarButton");
            d.typeName(QStringLiteral("Fresh"));
        } else if (step == QLatin1String("remove toolbar")) {
            d.click("removeToolbarButton");
        } else if (step.startsWith(QLatin1String("toolbar "))) {
            d.selectToolBar(argument);
        } else if (step.startsWith(QLatin1String("rename "))) {
            d.click("renameToolbarButton");
            d.typeName(argument);
        } else if (step == QLatin1String("retitle")) {
            host->file->setWindowTitle(QStringLiteral("Elsewhere"));
        } else if (step == QLatin1String("filter")) {
            QTest::keyClicks(d.widget<QLineEdit>("actionsFilterLineEdit"), QStringLiteral("cu"));
        } else {
            // A misspelt step in the table fails at once; otherwise it would do nothing and its
            // recorded state would look like a fault of the dialog.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        seen << (apply->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), states);
}

// The dialog's size is not known beforehand, so a first dialog is shown just to measure it. The
// window is then made somewhat larger than that and a second dialog is judged.
void TestToolBarDialog::centredOnParent()
{
    auto host = makeHost();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ToolBarDialog dialog(host->window.get());
        dialog.setToolBarManager(host->manager);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A window a little larger than the dialog, away from the screen's corner.
        const QSize size = dialog.frameGeometry().size() + QSize(80, 60);
        // The window is 80 wider and 60 higher than the dialog, so a centred dialog has about 40
        // pixels to the left and right and 30 above and below. It fits within the window, and no
        // screen edge pushes it aside.
        host->window->setGeometry(QRect(screen.topLeft() + QPoint(40, 30), size));
    }
    ToolBarDialog dialog(host->window.get());
    dialog.setToolBarManager(host->manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - host->window->frameGeometry().center();
    // The centres are whole pixels and may be rounded differently for odd and even sizes, so a
    // small difference is allowed. The sum of both distances counts: an offset of 1,1 passes, 2,1
    // does not.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // A place the host chose stays.
    ToolBarDialog placed(host->window.get());
    placed.setToolBarManager(host->manager);
    // Calling move() before the first show marks the position as set explicitly, and centring has
    // to respect that.
    placed.move(screen.topLeft() + QPoint(5, 7));
    placed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&placed));
    // pos() includes the window frame, as move() does, so the two can be compared directly.
    QCOMPARE(placed.pos(), screen.topLeft() + QPoint(5, 7));
}

// Supplies main() with an application object and runs the slots of the class. The class is defined
// in a source file, so the moc output is included after it; without that its Q_OBJECT code would
// be undefined at link time.
QTEST_MAIN(TestToolBarDialog)
#include "tst_toolbardialog.moc"
