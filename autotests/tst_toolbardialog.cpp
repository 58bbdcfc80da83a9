// The "Customize Toolbars" dialog, driven through its widgets on a real main window and manager.

#include "toolbartesting.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

using KIV::Common::Widgets::ToolbarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolbarManager::ToolBarManager;

namespace {

// What a dialog shown without a manager reports.
const char *const NoManagerMessage =
    "ToolBarDialog: shown without a ToolBarManager; there is nothing to customize";

// A host window: actions in three categories, two default toolbars, one widget action.
struct Host
{
    std::unique_ptr<QMainWindow> window;
    ToolBarManager *manager = nullptr;
    QToolBar *file = nullptr;
    QToolBar *edit = nullptr;
    QWidgetAction *zoom = nullptr;

    QAction *action(const QString &name) const { return TestUtil::actionNamed(window.get(), name); }
};

std::unique_ptr<Host> makeHost()
{
    auto host = std::make_unique<Host>();
    host->window = TestUtil::mainWindowWithActions({QStringLiteral("New"), QStringLiteral("Open"),
                                                    QStringLiteral("Save"), QStringLiteral("Cut"),
                                                    QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                    QStringLiteral("Find")});
    QMainWindow *window = host->window.get();
    host->zoom = new QWidgetAction(window);
    host->zoom->setObjectName(QStringLiteral("Zoom"));
    host->zoom->setText(QStringLiteral("Zoom"));
    host->zoom->setDefaultWidget(new QComboBox);

    host->manager = new ToolBarManager(window);
    for (const char *name : {"New", "Open", "Save"})
        host->manager->addAction(host->action(QLatin1String(name)), QStringLiteral("File"));
    for (const char *name : {"Cut", "Copy", "Paste", "Find"})
        host->manager->addAction(host->action(QLatin1String(name)), QStringLiteral("Edit"));
    host->manager->addAction(host->zoom, QStringLiteral("View"));

    host->file = window->addToolBar(QStringLiteral("File"));
    host->file->setObjectName(QStringLiteral("fileToolBar"));
    host->file->addAction(host->action(QStringLiteral("New")));
    host->file->addAction(host->action(QStringLiteral("Open")));
    host->file->addSeparator();
    host->file->addAction(host->action(QStringLiteral("Save")));
    host->edit = window->addToolBar(QStringLiteral("Edit"));
    host->edit->setObjectName(QStringLiteral("editToolBar"));
    host->edit->addAction(host->action(QStringLiteral("Cut")));
    host->edit->addAction(host->action(QStringLiteral("Copy")));
    host->edit->addAction(host->action(QStringLiteral("Paste")));
    host->edit->addAction(host->zoom);
    host->manager->addDefaultToolBar(host->file, QStringLiteral("File"));
    host->manager->addDefaultToolBar(host->edit, QStringLiteral("Edit"));
    window->show();
    return host;
}

// Every toolbar of the manager as "Title=What|It|-|Shows", sorted by title, joined by ';'.
QString managerText(const ToolBarManager *manager)
{
    QStringList parts;
    for (QToolBar *toolBar : manager->getToolBars())
        parts << toolBar->windowTitle() + QLatin1Char('=') + TestUtil::toolBarText(toolBar);
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

// A list widget's texts joined by '|', the current entry in brackets.
QString listText(const QListWidget *list)
{
    QStringList parts;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *entry = list->item(row);
        parts << (entry == list->currentItem() ? QLatin1Char('[') + entry->text() + QLatin1Char(']')
                                               : entry->text());
    }
    return parts.join(QLatin1Char('|'));
}

// The actions tree as "<SEPARATOR>|Edit:Cut,Copy|File:New", the current entry in brackets.
QString treeText(const QTreeWidget *tree)
{
    const auto text = [tree](const QTreeWidgetItem *entry) {
        return entry == tree->currentItem() ? QLatin1Char('[') + entry->text(0) + QLatin1Char(']')
                                            : entry->text(0);
    };
    QStringList parts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        QStringList children;
        for (int c = 0; c < top->childCount(); ++c)
            children << text(top->child(c));
        parts << (children.isEmpty()
                      ? text(top)
                      : text(top) + QLatin1Char(':') + children.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char('|'));
}

// Drives one dialog through its widgets, found by object name.
class Driver
{
public:
    explicit Driver(ToolBarDialog *dialog)
        : dialog(dialog)
    {}

    template <class T>
    T *widget(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QTreeWidget *tree() const { return widget<QTreeWidget>("actionsTreeWidget"); }
    QListWidget *toolBars() const { return widget<QListWidget>("toolbarsListWidget"); }
    QListWidget *actions() const { return widget<QListWidget>("currentToolbarActionsListWidget"); }
    QAbstractButton *button(QDialogButtonBox::StandardButton which) const
    {
        return widget<QDialogButtonBox>("buttonBox")->button(which);
    }

    // The seven editing buttons as "new remove rename up down left right", '-' when disabled.
    QString buttons() const
    {
        const std::pair<const char *, const char *> all[] = {
            {"addToolbarButton", "new"},       {"removeToolbarButton", "remove"},
            {"renameToolbarButton", "rename"}, {"moveActionUpButton", "up"},
            {"moveActionDownButton", "down"},  {"removeActionbutton", "left"},
            {"addActionButton", "right"}};
        QStringList parts;
        for (const auto &[name, label] : all)
            parts << (widget<QAbstractButton>(name)->isEnabled() ? QLatin1String(label)
                                                                 : QLatin1String("-"));
        return parts.join(QLatin1Char(' '));
    }

    void click(const char *name) const
    {
        QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton);
    }
    void click(QDialogButtonBox::StandardButton which) const
    {
        QTest::mouseClick(button(which), Qt::LeftButton);
    }

    static void clickAt(QAbstractItemView *view, const QRect &rect, bool twice)
    {
        const QPoint at = rect.center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // As from the window system: a click, then the double-click event, which a view takes
        // as such only after a press on the same entry.
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    static void clickEntry(QListWidget *list, QListWidgetItem *entry, bool twice = false)
    {
        list->scrollToItem(entry);
        clickAt(list, list->visualItemRect(entry), twice);
    }
    // Clicks (or double-clicks) the toolbar entry with the given text.
    void selectToolBar(const QString &title, bool twice = false) const
    {
        const auto found = toolBars()->findItems(title, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(title));
        clickEntry(toolBars(), found.first(), twice);
    }
    // Clicks (or double-clicks) the action list entry in the given row.
    void selectActionRow(int row, bool twice = false) const
    {
        QVERIFY(row >= 0 && row < actions()->count());
        clickEntry(actions(), actions()->item(row), twice);
    }
    // Clicks (or double-clicks) the tree entry with the given text (action, category or separator).
    void selectTreeEntry(const QString &text, bool twice = false) const
    {
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        tree()->scrollToItem(found.first());
        clickAt(tree(), tree()->visualItemRect(found.first()), twice);
    }
    // Selects the tree entry and presses "->".
    void add(const QString &text) const
    {
        selectTreeEntry(text);
        click("addActionButton");
    }
    // The open in-place editor of the toolbars list, or null.
    QLineEdit *editor() const
    {
        for (QLineEdit *edit : toolBars()->viewport()->findChildren<QLineEdit *>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // Types a name into the open editor and commits it with Return.
    void typeName(const QString &name) const
    {
        QLineEdit *edit = editor();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        // The view commits and closes its editor from the event loop.
        QTRY_VERIFY(!editor());
    }

    ToolBarDialog *dialog;
};

// A shown dialog on a host's manager.
struct Session
{
    std::unique_ptr<Host> host = makeHost();
    std::unique_ptr<ToolBarDialog> dialog = std::make_unique<ToolBarDialog>(host->window.get());
    Driver driver{dialog.get()};

    Session()
    {
        dialog->setToolBarManager(host->manager);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
};

} // namespace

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
    void renameInPlace();
    void removeToolBars();
    void applyWithoutChange();
    void closing_data();
    void closing();
    void restoreDefaults();
    void restoreDefaultsMovesWidgetAction();
    void setToolBarManager();
    void showAgainRefills();
    void managerThatCannotCreate();
    void toolBarDeletedBehindTheDialog();
};

void TestToolBarDialog::form()
{
    ToolBarDialog dialog;
    Driver d(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("toolbarDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Toolbars"));
    QCOMPARE(dialog.size(), QSize(463, 337));

    QCOMPARE(d.widget<QGroupBox>("actionsGroupBox")->title(), QStringLiteral("Actions"));
    QCOMPARE(d.widget<QGroupBox>("toolbarsGroupBox")->title(), QStringLiteral("Toolbars"));
    QCOMPARE(d.widget<QGroupBox>("currentToolbarGroupBox")->title(),
             QStringLiteral("Current Toolbar Actions"));
    QCOMPARE(d.tree()->columnCount(), 1);
    QCOMPARE(d.tree()->headerItem()->text(0), QStringLiteral("1"));
    QVERIFY(d.tree()->header()->isHidden());
    QVERIFY(!d.tree()->rootIsDecorated());

    // Grid cells of the main pieces: (row, column, row span, column span).
    const auto cell = [](const char *layoutName, QWidget *owner, QWidget *child) {
        auto *grid = owner->findChild<QGridLayout *>(QLatin1String(layoutName));
        int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
        if (grid && grid->indexOf(child) >= 0)
            grid->getItemPosition(grid->indexOf(child), &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    };
    QCOMPARE(cell("gridLayout_4", &dialog, d.widget<QGroupBox>("actionsGroupBox")),
             QStringLiteral("0,0,1,1"));
    QCOMPARE(cell("gridLayout_4", &dialog, d.widget<QGroupBox>("toolbarsGroupBox")),
             QStringLiteral("0,1,1,1"));
    QCOMPARE(cell("gridLayout_4", &dialog, d.widget<QDialogButtonBox>("buttonBox")),
             QStringLiteral("1,0,1,2"));
    QCOMPARE(cell("gridLayout", &dialog, d.tree()), QStringLiteral("0,0,1,1"));
    auto *buttonRow = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout_3"));
    QVERIFY(buttonRow && buttonRow->itemAtPosition(0, 0)->spacerItem());
    QCOMPARE(buttonRow->itemAtPosition(0, 0)->sizeHint(), QSize(71, 20));
    QCOMPARE(buttonRow->itemAtPosition(0, 0)->expandingDirections(), Qt::Horizontal);
    QCOMPARE(cell("gridLayout_3", &dialog, d.widget<QPushButton>("addToolbarButton")),
             QStringLiteral("0,1,1,1"));
    QCOMPARE(cell("gridLayout_3", &dialog, d.widget<QPushButton>("removeToolbarButton")),
             QStringLiteral("0,2,1,1"));
    QCOMPARE(cell("gridLayout_3", &dialog, d.widget<QPushButton>("renameToolbarButton")),
             QStringLiteral("0,3,1,1"));
    QCOMPARE(cell("gridLayout_3", &dialog, d.toolBars()), QStringLiteral("1,0,1,4"));
    QCOMPARE(cell("gridLayout_3", &dialog, d.widget<QGroupBox>("currentToolbarGroupBox")),
             QStringLiteral("2,0,1,4"));
    QCOMPARE(cell("gridLayout_2", &dialog, d.actions()), QStringLiteral("0,1,1,1"));

    // The tool buttons, top to bottom, with their texts, tips and icons.
    auto *column = dialog.findChild<QVBoxLayout *>(QStringLiteral("vboxLayout"));
    QVERIFY(column);
    QCOMPARE(column->spacing(), 6);
    QCOMPARE(column->contentsMargins(), QMargins(0, 0, 0, 0));
    QStringList tools;
    for (int i = 0; i < column->count(); ++i) {
        if (auto *tool = qobject_cast<QToolButton *>(column->itemAt(i)->widget())) {
            tools << tool->objectName() + QLatin1Char('/') + tool->text() + QLatin1Char('/') +
                         tool->toolTip();
            QVERIFY(!tool->icon().isNull());
            QCOMPARE(tool->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
            QCOMPARE(tool->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        } else {
            QVERIFY(column->itemAt(i)->spacerItem());
            QCOMPARE(column->itemAt(i)->sizeHint(), QSize(29, 16));
        }
    }
    QCOMPARE(tools, QStringList({QStringLiteral("moveActionUpButton/Up/Move action up"),
                                 QStringLiteral("removeActionbutton/<-/Remove action from toolbar"),
                                 QStringLiteral("addActionButton/->/Add action to toolbar"),
                                 QStringLiteral("moveActionDownButton/Down/Move action down")}));

    // The icons are the bundle's own pictures.
    const auto sameIcon = [](const QIcon &icon, const char *path) {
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

    auto *box = d.widget<QDialogButtonBox>("buttonBox");
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Apply |
                                         QDialogButtonBox::RestoreDefaults);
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

void TestToolBarDialog::translations()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto host = makeHost();
    auto dialog = std::make_unique<ToolBarDialog>(host->window.get());
    Driver d(dialog.get());
    dialog->setToolBarManager(host->manager);
    dialog->show();

    const QString own = QStringLiteral("KIV::Common::Widgets::ToolbarManager::ToolBarDialog:");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("toolbarDialog:Customize Toolbars"));
    QCOMPARE(d.widget<QGroupBox>("actionsGroupBox")->title(),
             QStringLiteral("toolbarDialog:Actions"));
    QCOMPARE(d.widget<QToolButton>("addActionButton")->toolTip(),
             QStringLiteral("toolbarDialog:Add action to toolbar"));
    QCOMPARE(
        d.widget<QPushButton>("addToolbarButton")->accessibleName().section(QLatin1Char(':'), 0, 0),
        QStringLiteral("toolbarDialog"));
    QCOMPARE(d.tree()->headerItem()->text(0), QStringLiteral("1"));
    QCOMPARE(d.tree()->topLevelItem(0)->text(0), own + QStringLiteral("<SEPARATOR>"));
    d.click("addToolbarButton");
    QCOMPARE(d.toolBars()->currentItem()->text(), own + QStringLiteral("Custom Toolbar"));
    QCoreApplication::removeTranslator(&translator);
}

void TestToolBarDialog::withoutManager()
{
    auto host = makeHost();
    const QString before = managerText(host->manager);
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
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

void TestToolBarDialog::fillsFromManager()
{
    auto host = makeHost();
    host->manager->addCategory(QStringLiteral("Empty"));
    QToolBar *custom = host->manager->createToolBar(QStringLiteral("Mine"));
    host->manager->setToolBar(custom, {host->action(QStringLiteral("Find")), nullptr});
    // The first toolbar of the manager's map is selected before the list is sorted.
    QToolBar *first = host->manager->toolBarsActions().firstKey();

    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);
    dialog.setToolBarManager(host->manager);
    QCOMPARE(d.tree()->topLevelItemCount(), 0); // filled on showing, not before
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(treeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Cut,Copy,Paste,Find|Empty|"
                                                "File:New,Open,Save|View:Zoom"));
    for (int i = 1; i < d.tree()->topLevelItemCount(); ++i)
        QVERIFY(d.tree()->topLevelItem(i)->isExpanded());
    const QTreeWidgetItem *zoom =
        d.tree()->findItems(QStringLiteral("Zoom"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    const QTreeWidgetItem *cut =
        d.tree()->findItems(QStringLiteral("Cut"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    QCOMPARE(zoom->foreground(0).color(), QColor(Qt::blue));
    QCOMPARE(cut->foreground(0).style(), Qt::NoBrush);
    QCOMPARE(cut->textAlignment(0), 0x881);
    QVERIFY(cut->flags() & Qt::ItemIsDragEnabled);

    QString toolBars = listText(d.toolBars());
    QCOMPARE(toolBars.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             QStringLiteral("Edit|File|Mine"));
    QCOMPARE(d.toolBars()->currentItem()->text(), first->windowTitle());
    for (int row = 0; row < d.toolBars()->count(); ++row) {
        const QListWidgetItem *entry = d.toolBars()->item(row);
        const bool custom = entry->text() == QLatin1String("Mine");
        QCOMPARE(bool(entry->flags() & Qt::ItemIsEditable), custom);
        QCOMPARE(entry->foreground().style() == Qt::NoBrush, custom);
        if (!custom)
            QCOMPARE(entry->foreground().color(), QColor(Qt::darkGreen));
    }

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
    QTest::newRow("default toolbar, last action")
        << QStringLiteral("File") << 3 << QStringLiteral("<SEPARATOR>")
        << QStringLiteral("new - - up - left right");
    QTest::newRow("category entry") << QStringLiteral("File") << 1 << QStringLiteral("Edit")
                                    << QStringLiteral("new - - up down left -");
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
    s.driver.click("addToolbarButton");
    if (QLineEdit *editor = s.driver.editor())
        QTest::keyClick(editor, Qt::Key_Return);
    s.driver.selectToolBar(toolBar);
    if (actionRow >= 0)
        s.driver.selectActionRow(actionRow);
    s.driver.selectTreeEntry(treeEntry);
    QCOMPARE(s.driver.buttons(), buttons);
}

void TestToolBarDialog::addActions_data()
{
    QTest::addColumn<int>("actionRow");    // entry made current first; -1 for none
    QTest::addColumn<QStringList>("adds"); // tree entries added one after the other
    QTest::addColumn<QString>("expected"); // the action list afterwards
    QTest::addColumn<QString>("applied");  // the toolbar after Apply

    QTest::newRow("after the current entry") << 0 << QStringList{QStringLiteral("Cut")}
                                             << QStringLiteral("New|[Cut]|Open|<SEPARATOR>|Save")
                                             << QStringLiteral("New|Cut|Open|-|Save");
    QTest::newRow("two in a row") << 1 << QStringList{QStringLiteral("Cut"), QStringLiteral("Copy")}
                                  << QStringLiteral("New|Open|Cut|[Copy]|<SEPARATOR>|Save")
                                  << QStringLiteral("New|Open|Cut|Copy|-|Save");
    QTest::newRow("at the end") << 3 << QStringList{QStringLiteral("Find")}
                                << QStringLiteral("New|Open|<SEPARATOR>|Save|[Find]")
                                << QStringLiteral("New|Open|-|Save|Find");
    QTest::newRow("existing action moves")
        << 3 << QStringList{QStringLiteral("New")} << QStringLiteral("Open|<SEPARATOR>|Save|[New]")
        << QStringLiteral("Open|-|Save|New");
    QTest::newRow("existing action moves up")
        << 0 << QStringList{QStringLiteral("Save")} << QStringLiteral("New|[Save]|Open|<SEPARATOR>")
        << QStringLiteral("New|Save|Open|-");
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

void TestToolBarDialog::widgetActionStandsOnOneToolBar()
{
    Session s;
    Driver &d = s.driver;
    // A new, empty toolbar: an addition goes to the end; a double click adds as well.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Mine"));
    QCOMPARE(listText(d.actions()), QString());
    d.selectTreeEntry(QStringLiteral("Find"), true);
    d.selectTreeEntry(QStringLiteral("Zoom"), true);
    QCOMPARE(listText(d.actions()), QStringLiteral("Find|[Zoom]"));
    QCOMPARE(d.actions()->item(1)->foreground().color(), QColor(Qt::blue));

    // Zoom has left Edit's working list.
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste"));

    // Taken off Mine it stands nowhere; adding it to File takes nothing from anyone.
    d.selectToolBar(QStringLiteral("Mine"));
    d.selectActionRow(1, true);
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));
    d.selectToolBar(QStringLiteral("File"));
    d.add(QStringLiteral("Zoom"));
    d.selectToolBar(QStringLiteral("Mine"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));

    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste;File=New|Zoom|Open|-|Save;Mine=Find"));
}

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
        if (!doubleClick)
            s.driver.click("removeActionbutton");
    }
    QCOMPARE(listText(s.driver.actions()), expected);
    QCOMPARE(s.driver.buttons(), buttons);
    s.driver.click(QDialogButtonBox::Apply);
    QToolBar *target = toolBar == QLatin1String("File") ? s.host->file : s.host->edit;
    QCOMPARE(TestUtil::toolBarText(target), applied);
}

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
    QString applied = expected;
    applied.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    applied.replace(QStringLiteral("<SEPARATOR>"), QStringLiteral("-"));
    QCOMPARE(TestUtil::toolBarText(s.host->file), applied);
}

void TestToolBarDialog::newToolBars()
{
    Session s;
    Driver &d = s.driver;
    d.click("addToolbarButton");
    QVERIFY(d.editor());
    QTest::keyClick(d.editor(), Qt::Key_Escape);
    d.click("addToolbarButton");
    QLineEdit *editor = d.editor();
    QVERIFY(editor); // the second one is current and in edit mode
    QCOMPARE(editor->text(), QStringLiteral("Custom Toolbar"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(listText(d.toolBars()), QStringLiteral("Custom Toolbar|[Custom Toolbar]|Edit|File"));
    for (int row : {0, 1})
        QVERIFY(d.toolBars()->item(row)->flags() & Qt::ItemIsEditable);
    QCOMPARE(d.buttons(), QStringLiteral("new remove rename - - - right"));
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // Fill the current one; the first stays empty.
    d.add(QStringLiteral("Save"));
    d.add(QStringLiteral("<SEPARATOR>"));
    d.add(QStringLiteral("Cut"));
    QCOMPARE(listText(d.actions()), QStringLiteral("Save|<SEPARATOR>|[Cut]"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Custom Toolbar=;Custom Toolbar=Save|-|Cut;Edit=Cut|Copy|Paste|Zoom;"
                            "File=New|Open|-|Save"));
    const QList<QToolBar *> toolBars = s.host->manager->getToolBars();
    QStringList names;
    for (QToolBar *toolBar : toolBars)
        if (!s.host->manager->isDefaultToolBar(toolBar)) {
            names << toolBar->objectName();
            QCOMPARE(s.host->window->toolBarArea(toolBar), Qt::TopToolBarArea);
        }
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("_Custom_Toolbar_1"),
                                 QStringLiteral("_Custom_Toolbar_2")}));

    // A second Apply makes nothing new: it only refills what the first one made.
    d.add(QStringLiteral("Copy"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(s.host->manager->getToolBars().size(), 4);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Custom Toolbar=;Custom Toolbar=Save|-|Cut|Copy;"
                            "Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

void TestToolBarDialog::renameInPlace()
{
    Session s;
    Driver &d = s.driver;
    // A new toolbar takes the name in its entry at Apply time.
    d.click("addToolbarButton");
    d.typeName(QStringLiteral("Zeta"));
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
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("=;Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // Default toolbars keep their names: not editable, rename disabled.
    d.selectToolBar(QStringLiteral("File"), true);
    QVERIFY(!d.editor());
    QVERIFY(!d.widget<QPushButton>("renameToolbarButton")->isEnabled());
    QCOMPARE(s.host->file->windowTitle(), QStringLiteral("File"));
}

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
    QVERIFY(alpha && omega);

    d.click(QDialogButtonBox::Apply);
    QVERIFY(!alpha && !omega);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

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
    QCOMPARE(s.host->file->actions(), items);
    QVERIFY(s.dialog->isVisible());
    QCOMPARE(s.driver.toolBars()->count(), 2);
}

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
    QTest::newRow("OK after Apply and Remove")
        << QStringList{QStringLiteral("edit"), QStringLiteral("new"), QStringLiteral("apply"),
                       QStringLiteral("remove"), QStringLiteral("ok")}
        << first << true;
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

void TestToolBarDialog::closing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(bool, kept);

    Session s;
    Driver &d = s.driver;
    QSignalSpy finished(s.dialog.get(), &QDialog::finished);
    d.selectToolBar(QStringLiteral("File"));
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
    const int result = steps.last() == QLatin1String("ok") ? QDialog::Accepted : QDialog::Rejected;
    QCOMPARE(s.dialog->result(), result);
    QCOMPARE(finished.count(), 1); // closed once, reported once
    QCOMPARE(finished.first().first().toInt(), result);
    QCOMPARE(managerText(s.host->manager), expected);
    QCOMPARE(d.toolBars()->count() > 0, kept);
    QCOMPARE(d.tree()->topLevelItemCount() > 0, kept);
}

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
    for (QToolBar *toolBar : s.host->manager->getToolBars())
        if (toolBar->windowTitle() == QLatin1String("Mine"))
            mine = toolBar;
    QVERIFY(mine);

    d.click(QDialogButtonBox::RestoreDefaults);
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Cut]|Copy|Paste|Zoom"));
    d.click(QDialogButtonBox::Apply);
    QCOMPARE(managerText(s.host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
    QVERIFY(!mine);
}

void TestToolBarDialog::setToolBarManager()
{
    auto host = makeHost();
    auto other = makeHost();
    QToolBar *extra = other->manager->createToolBar(QStringLiteral("Other"));
    Q_UNUSED(extra);
    ToolBarDialog dialog(host->window.get());
    Driver d(&dialog);

    // Set while hidden: only stored; the next show fills.
    dialog.setToolBarManager(other->manager);
    dialog.setToolBarManager(host->manager);
    QCOMPARE(d.toolBars()->count(), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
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
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));

    // No manager while visible: empty, nothing to edit.
    dialog.setToolBarManager(nullptr);
    QCOMPARE(d.toolBars()->count(), 0);
    QCOMPARE(d.tree()->topLevelItemCount(), 0);
    QCOMPARE(d.actions()->count(), 0);
    QCOMPARE(d.buttons(), QStringLiteral("- - - - - - -"));
}

void TestToolBarDialog::showAgainRefills()
{
    Session s;
    Driver &d = s.driver;
    d.selectToolBar(QStringLiteral("File"));
    d.selectActionRow(0, true);
    d.click(QDialogButtonBox::Cancel); // not applied: the working model stays behind
    QCOMPARE(d.toolBars()->count(), 2);

    s.host->manager->setToolBar(s.host->edit, {s.host->action(QStringLiteral("Copy"))});
    s.dialog->show();
    QCOMPARE(treeText(d.tree()), QStringLiteral("[<SEPARATOR>]|Edit:Cut,Copy,Paste,Find|"
                                                "File:New,Open,Save|View:Zoom"));
    QString toolBars = listText(d.toolBars());
    QCOMPARE(toolBars.remove(QLatin1Char('[')).remove(QLatin1Char(']')),
             QStringLiteral("Edit|File"));
    d.selectToolBar(QStringLiteral("File"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[New]|Open|<SEPARATOR>|Save"));
    d.selectToolBar(QStringLiteral("Edit"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Copy]"));
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(s.host->manager), QStringLiteral("Edit=Copy;File=New|Open|-|Save"));
}

void TestToolBarDialog::managerThatCannotCreate()
{
    auto host = makeHost();
    ToolBarManager windowless(nullptr);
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
    d.click(QDialogButtonBox::Apply);
    QVERIFY(windowless.getToolBars().isEmpty());
    QCOMPARE(listText(d.toolBars()), QStringLiteral("[Nowhere]"));
    QCOMPARE(listText(d.actions()), QStringLiteral("[Find]"));
}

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
    d.add(QStringLiteral("Cut"));

    host->manager->resetAllToolBars(); // deletes the custom toolbar the dialog still lists
    QVERIFY(!mine);
    d.click(QDialogButtonBox::Apply);
    d.click(QDialogButtonBox::Ok);
    QCOMPARE(managerText(host->manager),
             QStringLiteral("Edit=Cut|Copy|Paste|Zoom;File=New|Open|-|Save"));
}

QTEST_MAIN(TestToolBarDialog)
#include "tst_toolbardialog.moc"
