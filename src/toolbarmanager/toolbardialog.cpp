#include <toolbarmanager/toolbardialog.h>

#include "logging.h"
#include "toolbardialogviews.h"
#include "ui_toolbardialog.h"

#include <toolbarmanager/toolbaritem.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include <utility>
#include <vector>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

constexpr Qt::Alignment actionAlignment =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextShowMnemonic);

// Removes the action from the item's set, and the item's set when it becomes empty.
void dropWidgetAction(QMap<ToolBarItem *, QSet<QAction *>> &sets, ToolBarItem *item,
                      QAction *action)
{
    const auto it = sets.find(item);
    if (it == sets.end())
        return;
    it->remove(action);
    if (it->isEmpty())
        sets.erase(it);
}

// Moves the entry of `actionList` at `row` to `target`, and the action at its place in
// `working` (the edited list of the toolbar shown) with it. False when it cannot move.
bool moveListEntry(QListWidget *actionList, QList<QAction *> *working, int row, int target)
{
    if (row < 0 || row >= actionList->count() || target < 0 || target >= actionList->count() ||
        target == row)
        return false;
    QListWidgetItem *entry = actionList->takeItem(row);
    actionList->insertItem(target, entry);
    if (working && row < working->size() && target < working->size())
        working->move(row, target);
    actionList->setCurrentItem(entry);
    return true;
}

// What two toolbar names are compared by: names that differ only in case or blanks look alike
// in the "Toolbars" menu.
QString nameKey(const QString &name)
{
    return name.simplified().toCaseFolded();
}

// Whether a toolbar the dialog lists, other than `except`, has a name like `name`.
bool isNameTaken(const QMap<ToolBarItem *, QListWidgetItem *> &listed, const QString &name,
                 const ToolBarItem *except)
{
    const QString key = nameKey(name);
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (it.key() != except && nameKey(it.key()->toolBarName) == key)
            return true;
    }
    return false;
}

// The largest file Import reads: a layout of many thousands of actions takes a few hundred
// kilobytes.
constexpr qint64 MaxLayoutFileSize = 16 * 1024 * 1024;

} // namespace

class ToolBarDialogPrivate
{
public:
    // One action entry of the tree as the filter sees it: its text without mnemonics, folded.
    struct FilterEntry
    {
        QTreeWidgetItem *entry;
        QString text;
        bool shown;
    };
    // A category entry and the range of its actions among the filter entries.
    struct FilterCategory
    {
        QTreeWidgetItem *entry;
        size_t first;
        size_t end;
        bool shown;
        bool expandedBefore;
    };

    // Built when a filter is first typed after a filling; dropped with the entries.
    std::vector<FilterEntry> entries;
    std::vector<FilterCategory> categories;
    bool indexed = false;
    // True while a filter is in force; the expansion before it is kept in `categories`.
    bool filtering = false;

    QAbstractButton *applyButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    // Where the last layout file was exported or imported; empty before the first.
    QString folder;

    // The folder the file dialogs open in: the last one used, else the user's documents, else
    // home. A folder that does not exist would make Qt's dialog offer its name as the file name.
    QString startFolder() const
    {
        if (!folder.isEmpty())
            return folder;
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    // Titles the host changes while the dialog shows them change what Apply would do.
    QList<QMetaObject::Connection> titleWatches;
    // The toolbars of createdItems in the order they were made, which Apply keeps.
    QList<ToolBarItem *> madeOrder;
};

ToolBarDialog::ToolBarDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::toolbarDialog>())
    , d(std::make_unique<ToolBarDialogPrivate>())
{
    ui->setupUi(this);
    separatorText = tr("<SEPARATOR>");

    ui->actionsTreeWidget->setColumnCount(1);
    ui->actionsTreeWidget->setRootIsDecorated(false);
    ui->actionsTreeWidget->header()->hide();

    ui->addToolbarButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/create")));
    ui->removeToolbarButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/delete")));
    ui->moveActionUpButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/up")));
    ui->moveActionDownButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/down")));
    ui->removeActionbutton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/remove")));
    ui->addActionButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/add")));

    connect(ui->addToolbarButton, &QPushButton::clicked, this, &ToolBarDialog::newClicked);
    connect(ui->removeToolbarButton, &QPushButton::clicked, this, &ToolBarDialog::removeClicked);
    connect(ui->renameToolbarButton, &QPushButton::clicked, this, &ToolBarDialog::renameClicked);
    connect(ui->moveActionUpButton, &QToolButton::clicked, this, &ToolBarDialog::upClicked);
    connect(ui->moveActionDownButton, &QToolButton::clicked, this, &ToolBarDialog::downClicked);
    connect(ui->removeActionbutton, &QToolButton::clicked, this, &ToolBarDialog::leftClicked);
    connect(ui->addActionButton, &QToolButton::clicked, this, &ToolBarDialog::rightClicked);
    connect(ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &ToolBarDialog::defaultClicked);
    connect(ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &ToolBarDialog::okClicked);
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &ToolBarDialog::applyClicked);
    connect(ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &ToolBarDialog::cancelClicked);
    connect(ui->actionsTreeWidget, &QTreeWidget::currentItemChanged, this,
            &ToolBarDialog::currentActionChanged);
    connect(ui->toolbarsListWidget, &QListWidget::currentItemChanged, this,
            &ToolBarDialog::currentToolBarChanged);
    connect(ui->currentToolbarActionsListWidget, &QListWidget::currentItemChanged, this,
            &ToolBarDialog::currentToolBarActionChanged);
    connect(ui->actionsTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            &ToolBarDialog::rightClicked);
    connect(ui->currentToolbarActionsListWidget, &QListWidget::itemDoubleClicked, this,
            &ToolBarDialog::leftClicked);
    connect(ui->toolbarsListWidget, &QListWidget::itemChanged, this,
            &ToolBarDialog::toolBarRenamed);

    d->applyButton = ui->buttonBox->button(QDialogButtonBox::Apply);
    d->exportButton = ui->buttonBox->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    d->exportButton->setObjectName(QStringLiteral("exportButton"));
    d->exportButton->setToolTip(tr("Save the toolbar layout last applied to a file"));
    d->exportButton->setAccessibleName(tr("Export toolbar layout"));
    d->importButton = ui->buttonBox->addButton(tr("&Import..."), QDialogButtonBox::ActionRole);
    d->importButton->setObjectName(QStringLiteral("importButton"));
    d->importButton->setToolTip(tr("Replace every toolbar with a layout saved in a file"));
    d->importButton->setAccessibleName(tr("Import toolbar layout"));
    connect(d->exportButton, &QPushButton::clicked, this, &ToolBarDialog::exportLayout);
    connect(d->importButton, &QPushButton::clicked, this, &ToolBarDialog::importLayout);

    QLineEdit *filter = ui->actionsFilterLineEdit;
    connect(filter, &QLineEdit::textChanged, this, &ToolBarDialog::filterActions);
    auto *filterKeys = new FilterKeys(filter);
    filter->installEventFilter(filterKeys);
    connect(filterKeys, &FilterKeys::leaveDownwards, this, &ToolBarDialog::leaveFilter);
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, filter, [filter]() {
        filter->setFocus(Qt::ShortcutFocusReason);
        filter->selectAll();
    });

    // Action texts drawn as menus draw them, and icons in the toolbar's list as small as in the
    // tree (a list view's own size is larger), so that entries line up whatever sizes the
    // actions' icons come in.
    ActionsTreeWidget *tree = ui->actionsTreeWidget;
    ToolBarActionsList *actionList = ui->currentToolbarActionsListWidget;
    auto *delegate = new MnemonicTextDelegate(this);
    tree->setItemDelegate(delegate);
    actionList->setItemDelegate(delegate);
    const int iconSize = actionList->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    actionList->setIconSize(QSize(iconSize, iconSize));

    connect(tree, &ActionsTreeWidget::addRequested, this, &ToolBarDialog::rightClicked);
    connect(actionList, &ToolBarActionsList::removeRequested, this, &ToolBarDialog::leftClicked);
    connect(actionList, &ToolBarActionsList::moveRequested, this, [this](int step) {
        if (step < 0)
            upClicked();
        else
            downClicked();
    });

    tree->dialog = this;
    tree->isDraggable = [this](const QTreeWidgetItem *entry) {
        return treeItemToAction.contains(const_cast<QTreeWidgetItem *>(entry));
    };
    tree->accepts = [this](const DraggedEntry &entry) { return acceptsDrop(entry); };
    tree->dropped = [this](const DraggedEntry &entry) { dropOnActionsTree(entry); };
    actionList->dialog = this;
    actionList->accepts = [this](const DraggedEntry &entry) { return acceptsDrop(entry); };
    actionList->dropped = [this](const DraggedEntry &entry, int row) {
        dropOnActionList(entry, row);
    };

    setButtons();
}

ToolBarDialog::~ToolBarDialog()
{
    // The views go after this body has run; their last signals must not reach the slots.
    ui->actionsTreeWidget->disconnect(this);
    ui->toolbarsListWidget->disconnect(this);
    ui->currentToolbarActionsListWidget->disconnect(this);
    ui->actionsFilterLineEdit->disconnect(this);
    for (const QMetaObject::Connection &watch : std::as_const(d->titleWatches))
        disconnect(watch);
    // Nor may a drag reach the dialog's tables.
    ui->actionsTreeWidget->dialog = nullptr;
    ui->actionsTreeWidget->isDraggable = nullptr;
    ui->currentToolbarActionsListWidget->dialog = nullptr;
    qDeleteAll(allItems);
}

void ToolBarDialog::setToolBarManager(ToolBarManager *newManager)
{
    if (newManager == manager)
        return;
    if (isVisible())
        clearOld();
    manager = newManager;
    if (isVisible())
        fillNew();
    // clearOld leaves the rename button as it was; without a manager nothing may be edited.
    if (!manager)
        setButtons();
}

void ToolBarDialog::showEvent(QShowEvent *event)
{
    if (event->spontaneous())
        return;
    // A dialog shown again starts from the manager's present state, not from an old filling.
    clearOld();
    fillNew();
    if (!manager) {
        qCWarning(lcCommonWidgets,
                  "ToolBarDialog: shown without a ToolBarManager; there is nothing to customize");
        setButtons();
    }
    // Placed over the middle of its parent, as QDialog's own handler (replaced here) does.
    if (!testAttribute(Qt::WA_Moved)) {
        const Qt::WindowStates states = windowState();
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false); // not a position the host chose
        if (states != windowState())
            setWindowState(states);
    }
}

void ToolBarDialog::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous() && applied)
        clearOld();
}

ToolBarItem *ToolBarDialog::createItem(const QString &name)
{
    auto *item = new ToolBarItem; // owned through allItems
    item->toolBarName = name;
    allItems.insert(item);
    return item;
}

ToolBarItem *ToolBarDialog::createItem(QToolBar *toolBar)
{
    if (!toolBar)
        return nullptr;
    auto *item = new ToolBarItem; // owned through allItems
    item->toolBar = toolBar;
    item->toolBarName = toolBar->windowTitle();
    allItems.insert(item);
    return item;
}

void ToolBarDialog::deleteItem(ToolBarItem *item)
{
    if (allItems.remove(item))
        delete item;
}

bool ToolBarDialog::isDefaultToolBar(ToolBarItem *item) const
{
    return item && item->toolBar && manager && manager->isDefaultToolBar(item->toolBar);
}

void ToolBarDialog::fillNew()
{
    if (!manager)
        return;

    QTreeWidget *tree = ui->actionsTreeWidget;
    auto *separatorEntry = new QTreeWidgetItem(tree, QStringList(separatorText));
    actionToTreeItem.insert(nullptr, separatorEntry);
    treeItemToAction.insert(separatorEntry, nullptr);
    tree->setCurrentItem(separatorEntry);
    currentActionItem = separatorEntry;

    const qsizetype entries = manager->actions().size() + 1; // and the separator
    actionToTreeItem.reserve(entries);
    treeItemToAction.reserve(entries);
    const QStringList categories = manager->categories();
    for (const QString &category : categories) {
        // Built apart and then put into the tree whole: the view hears of it once, not per
        // entry and per property.
        auto *categoryEntry = new QTreeWidgetItem(QStringList(category));
        const QList<QAction *> actions = manager->categoryActions(category);
        for (QAction *action : actions) {
            auto *child = new QTreeWidgetItem(categoryEntry, QStringList(action->text()));
            child->setIcon(0, action->icon());
            child->setData(0, Qt::TextAlignmentRole, int(actionAlignment));
            actionToTreeItem.insert(action, child);
            treeItemToAction.insert(child, action);
            if (manager->isWidgetAction(action)) {
                child->setForeground(0, QBrush(Qt::blue));
                widgetActionOwner.insert(action, nullptr);
            }
            child->setFlags(child->flags() | Qt::ItemIsDragEnabled);
        }
        tree->addTopLevelItem(categoryEntry);
        categoryEntry->setExpanded(true);
    }

    QListWidget *list = ui->toolbarsListWidget;
    // In the manager's order, so that the same toolbar is current each time the dialog opens.
    const QMap<QToolBar *, QList<QAction *>> toolBars = manager->toolBarsActions();
    bool first = true;
    for (QToolBar *toolBar : manager->getToolBars()) {
        const auto it = toolBars.constFind(toolBar);
        if (it == toolBars.cend())
            continue;
        ToolBarItem *item = createItem(toolBar);
        if (!item)
            continue;
        itemByToolBar.insert(toolBar, item);
        auto *entry = new QListWidgetItem(toolBar->windowTitle(), list);
        toolBarToListItem.insert(item, entry);
        listItemToToolBar.insert(entry, item);
        for (QAction *action : it.value()) {
            if (action && manager->isWidgetAction(action)) {
                widgetActionOwner.insert(action, item);
                widgetActionsOfToolBar[item].insert(action);
            }
        }
        toolBarActions.insert(item, it.value());
        d->titleWatches.append(
            connect(toolBar, &QWidget::windowTitleChanged, this, [this]() { setButtons(); }));
        if (first) {
            list->setCurrentItem(entry);
            first = false;
        }
        if (manager->isDefaultToolBar(toolBar))
            entry->setForeground(QBrush(Qt::darkGreen));
        else
            entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    }
    list->sortItems(Qt::AscendingOrder);
    setButtons();
    // A filter typed before the filling applies to the new entries too.
    filterActions(ui->actionsFilterLineEdit->text());
}

void ToolBarDialog::clearOld()
{
    ui->actionsTreeWidget->clear();
    ui->toolbarsListWidget->clear();
    ui->currentToolbarActionsListWidget->clear();

    ui->removeToolbarButton->setEnabled(false);
    ui->addToolbarButton->setEnabled(false);
    ui->moveActionUpButton->setEnabled(false);
    ui->moveActionDownButton->setEnabled(false);
    ui->removeActionbutton->setEnabled(false);
    ui->addActionButton->setEnabled(false);

    actionToTreeItem.clear();
    treeItemToAction.clear();
    toolBarToListItem.clear();
    listItemToToolBar.clear();
    actionToActionItem.clear();
    actionItemToAction.clear();
    widgetActionOwner.clear();
    widgetActionsOfToolBar.clear();
    itemByToolBar.clear();
    toolBarActions.clear();
    createdItems.clear();
    d->madeOrder.clear();
    removedItems.clear();

    qDeleteAll(allItems);
    allItems.clear();

    currentToolBar = nullptr;
    currentActionItem = nullptr;

    d->entries.clear();
    d->categories.clear();
    d->indexed = false;
    d->filtering = false;
    for (const QMetaObject::Connection &watch : std::as_const(d->titleWatches))
        disconnect(watch);
    d->titleWatches.clear();
}

void ToolBarDialog::setButtons()
{
    if (!manager) {
        ui->addToolbarButton->setEnabled(false);
        ui->removeToolbarButton->setEnabled(false);
        ui->renameToolbarButton->setEnabled(false);
        ui->moveActionUpButton->setEnabled(false);
        ui->moveActionDownButton->setEnabled(false);
        ui->removeActionbutton->setEnabled(false);
        ui->addActionButton->setEnabled(false);
        d->applyButton->setEnabled(false);
        d->exportButton->setEnabled(false);
        d->importButton->setEnabled(false);
        return;
    }
    const QListWidget *actionList = ui->currentToolbarActionsListWidget;
    QListWidgetItem *current = actionList->currentItem();
    const int row = current ? actionList->row(current) : -1;
    const bool customToolBar = !isDefaultToolBar(currentToolBar);

    ui->addToolbarButton->setEnabled(true);
    ui->removeToolbarButton->setEnabled(customToolBar);
    ui->renameToolbarButton->setEnabled(customToolBar);
    ui->moveActionUpButton->setEnabled(current && row > 0);
    ui->moveActionDownButton->setEnabled(current && row < actionList->count() - 1);
    ui->removeActionbutton->setEnabled(current != nullptr);
    ui->addActionButton->setEnabled(currentActionItem && currentToolBar);
    d->applyButton->setEnabled(differsFromManager());
    d->exportButton->setEnabled(true);
    d->importButton->setEnabled(true);
}

bool ToolBarDialog::differsFromManager() const
{
    if (!manager)
        return false;
    if (!createdItems.isEmpty())
        return true;
    // Toolbars the manager no longer holds (deleted behind the dialog) are left alone by Apply,
    // so they make no difference here either.
    const QMap<QToolBar *, QList<QAction *>> managed = manager->toolBarsActions();
    for (const ToolBarItem *item : removedItems) {
        if (managed.contains(item->toolBar))
            return true;
    }
    for (auto it = toolBarActions.cbegin(); it != toolBarActions.cend(); ++it) {
        const ToolBarItem *item = it.key();
        const auto held = managed.constFind(item->toolBar);
        if (held == managed.cend())
            continue;
        if (*held != it.value() || item->toolBarName != item->toolBar->windowTitle())
            return true;
    }
    return false;
}

void ToolBarDialog::currentActionChanged(QTreeWidgetItem *current)
{
    currentActionItem = treeItemToAction.contains(current) ? current : nullptr;
    setButtons();
}

void ToolBarDialog::currentToolBarActionChanged(QListWidgetItem *)
{
    setButtons();
}

void ToolBarDialog::currentToolBarChanged(QListWidgetItem *current)
{
    currentToolBar = listItemToToolBar.value(current, nullptr);

    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    actionList->clear();
    actionToActionItem.clear();
    actionItemToAction.clear();
    setButtons();

    if (!currentToolBar)
        return;
    const QList<QAction *> actions = toolBarActions.value(currentToolBar);
    for (QAction *action : actions) {
        auto *entry = new QListWidgetItem;
        if (action) {
            entry->setText(action->text());
            entry->setIcon(action->icon());
            entry->setData(Qt::TextAlignmentRole, int(actionAlignment));
            actionToActionItem.insert(action, entry);
            if (widgetActionOwner.contains(action))
                entry->setForeground(QBrush(Qt::blue));
        } else {
            entry->setText(separatorText);
        }
        actionItemToAction.insert(entry, action);
        actionList->addItem(entry);
    }
    if (actionList->count() > 0)
        actionList->setCurrentRow(0);
}

void ToolBarDialog::newClicked()
{
    const QString base = tr("Custom Toolbar");
    QString name = base;
    for (int number = 2; isNameTaken(toolBarToListItem, name, nullptr); ++number)
        name = base + QLatin1Char(' ') + QString::number(number);
    ToolBarItem *item = createItem(name);
    toolBarActions.insert(item, {});
    createdItems.insert(item);
    d->madeOrder.append(item);

    QListWidget *list = ui->toolbarsListWidget;
    auto *entry = new QListWidgetItem(name);
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    list->addItem(entry);
    list->setCurrentItem(entry);
    listItemToToolBar.insert(entry, item);
    toolBarToListItem.insert(item, entry);

    list->sortItems(Qt::AscendingOrder);
    list->setCurrentItem(entry);
    currentToolBarChanged(entry);
    applied = false;
    // Sorting moved the entry away from where the list scrolled to add it.
    list->scrollToItem(entry);
    if (currentToolBar)
        list->editItem(entry);
}

void ToolBarDialog::removeClicked()
{
    QListWidgetItem *entry = ui->toolbarsListWidget->currentItem();
    if (!entry)
        return;
    removeToolBar(listItemToToolBar.value(entry, nullptr));
}

void ToolBarDialog::removeToolBar(ToolBarItem *item)
{
    if (!item || isDefaultToolBar(item) || !toolBarToListItem.contains(item))
        return;
    QListWidget *list = ui->toolbarsListWidget;
    QListWidgetItem *entry = toolBarToListItem.value(item);
    const bool wasCurrent = list->currentItem() == entry;
    int row = list->row(entry);

    const auto owned = widgetActionsOfToolBar.find(item);
    if (owned != widgetActionsOfToolBar.end()) {
        for (QAction *action : std::as_const(*owned))
            widgetActionOwner.insert(action, nullptr);
        widgetActionsOfToolBar.erase(owned);
    }

    toolBarActions.remove(item);
    createdItems.remove(item);
    d->madeOrder.removeOne(item);
    toolBarToListItem.remove(item);
    listItemToToolBar.remove(entry);
    delete entry;

    const bool existing = item->toolBar != nullptr;
    if (existing)
        removedItems.insert(item);

    if (wasCurrent) {
        if (row == list->count())
            --row;
        if (row >= 0)
            list->setCurrentRow(row);
    }
    // The list normally moves its current entry itself as the entry goes; should it not, the
    // action list must still stop showing (and editing) the removed toolbar.
    if (currentToolBar == item)
        currentToolBarChanged(list->currentItem());
    if (!existing)
        deleteItem(item);
    setButtons();
    applied = false;
}

void ToolBarDialog::renameClicked()
{
    if (!currentToolBar)
        return;
    if (QListWidgetItem *entry = toolBarToListItem.value(currentToolBar, nullptr)) {
        ui->toolbarsListWidget->scrollToItem(entry);
        ui->toolbarsListWidget->editItem(entry);
    }
}

void ToolBarDialog::toolBarRenamed(QListWidgetItem *entry)
{
    if (!currentToolBar)
        return;
    ToolBarItem *item = listItemToToolBar.value(entry, nullptr);
    if (!item)
        return;
    const QString name = entry->text();
    if (item->toolBarName == name)
        return;
    if (isNameTaken(toolBarToListItem, name, item)) {
        // Set back at once, so that a second commit of the closing editor changes nothing, and
        // told once the editor has closed: a message opened now would take its focus away while
        // it commits. A click on OK or Cancel commits too, and then the dialog is gone.
        entry->setText(item->toolBarName);
        QMetaObject::invokeMethod(
            this,
            [this, name]() {
                if (!isVisible())
                    return;
                auto *box = new QMessageBox(
                    QMessageBox::Warning, tr("Rename Toolbar"),
                    tr("A toolbar named \"%1\" exists already. Choose another name.").arg(name),
                    QMessageBox::Ok, this);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            },
            Qt::QueuedConnection);
        return;
    }
    item->toolBarName = name;
    applied = false;
    setButtons();
}

void ToolBarDialog::rightClicked()
{
    if (!currentActionItem || !currentToolBar)
        return;
    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    QListWidgetItem *anchor = actionList->currentItem();
    QAction *action = treeItemToAction.value(currentActionItem, nullptr);
    QList<QAction *> &working = toolBarActions[currentToolBar];

    QListWidgetItem *entry = nullptr;
    if (action && working.contains(action)) {
        // Already on this toolbar: move its entry behind the anchor.
        entry = actionToActionItem.value(action, nullptr);
        if (!entry || entry == anchor)
            return;
        const int row = actionList->row(entry);
        actionList->takeItem(row);
        if (row >= 0 && row < working.size())
            working.removeAt(row);
    } else {
        entry = newActionEntry(action);
    }
    placeEntry(entry, action, anchor ? actionList->row(anchor) + 1 : actionList->count());
}

QListWidgetItem *ToolBarDialog::newActionEntry(QAction *action)
{
    if (!action) {
        auto *entry = new QListWidgetItem(separatorText);
        actionItemToAction.insert(entry, nullptr);
        return entry;
    }
    auto *entry = new QListWidgetItem(action->icon(), action->text());
    entry->setData(Qt::TextAlignmentRole, int(actionAlignment));
    actionItemToAction.insert(entry, action);
    actionToActionItem.insert(action, entry);
    const auto owner = widgetActionOwner.find(action);
    if (owner != widgetActionOwner.end()) {
        // A widget action stands on one toolbar: it leaves the one that held it.
        entry->setForeground(QBrush(Qt::blue));
        if (ToolBarItem *previous = owner.value()) {
            const auto other = toolBarActions.find(previous);
            if (other != toolBarActions.end())
                other->removeAll(action);
            dropWidgetAction(widgetActionsOfToolBar, previous, action);
        }
        owner.value() = currentToolBar;
        widgetActionsOfToolBar[currentToolBar].insert(action);
    }
    return entry;
}

void ToolBarDialog::placeEntry(QListWidgetItem *entry, QAction *action, int row)
{
    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    actionList->insertItem(row, entry);
    toolBarActions[currentToolBar].insert(row, action);
    actionList->setCurrentItem(entry);
    setButtons();
    applied = false;
}

void ToolBarDialog::leftClicked()
{
    if (QListWidgetItem *entry = ui->currentToolbarActionsListWidget->currentItem())
        removeEntry(entry);
}

void ToolBarDialog::removeEntry(QListWidgetItem *entry)
{
    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    int row = actionList->row(entry);
    if (row < 0)
        return;
    if (currentToolBar) {
        const auto working = toolBarActions.find(currentToolBar);
        if (working != toolBarActions.end() && row < working->size())
            working->removeAt(row);
    }
    QAction *action = actionItemToAction.value(entry, nullptr);
    const auto owner = widgetActionOwner.find(action);
    if (action && owner != widgetActionOwner.end()) {
        if (owner.value() == currentToolBar)
            dropWidgetAction(widgetActionsOfToolBar, currentToolBar, action);
        owner.value() = nullptr;
    }
    if (action)
        actionToActionItem.remove(action);
    actionItemToAction.remove(entry);
    delete entry;

    if (row == actionList->count())
        --row;
    if (row >= 0)
        actionList->setCurrentRow(row);
    setButtons();
    applied = false;
}

bool ToolBarDialog::moveEntry(int row, int target)
{
    const auto working = toolBarActions.find(currentToolBar);
    if (!moveListEntry(ui->currentToolbarActionsListWidget,
                       working != toolBarActions.end() ? &*working : nullptr, row, target))
        return false;
    setButtons();
    applied = false;
    return true;
}

void ToolBarDialog::upClicked()
{
    const QListWidget *actionList = ui->currentToolbarActionsListWidget;
    if (QListWidgetItem *entry = actionList->currentItem())
        moveEntry(actionList->row(entry), actionList->row(entry) - 1);
}

void ToolBarDialog::downClicked()
{
    const QListWidget *actionList = ui->currentToolbarActionsListWidget;
    if (QListWidgetItem *entry = actionList->currentItem())
        moveEntry(actionList->row(entry), actionList->row(entry) + 1);
}

void ToolBarDialog::applyClicked()
{
    if (!manager)
        return;

    // A toolbar the manager deleted meanwhile (a reset, a restored state) is not touched.
    const QMap<QToolBar *, QList<QAction *>> managed = manager->toolBarsActions();
    const QMap<ToolBarItem *, QList<QAction *>> lists = toolBarActions;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        ToolBarItem *item = it.key();
        if (!item->toolBar || !managed.contains(item->toolBar))
            continue;
        manager->setToolBar(item->toolBar, it.value());
        item->toolBar->setWindowTitle(item->toolBarName);
    }

    const QSet<ToolBarItem *> removed = removedItems;
    for (ToolBarItem *item : removed) {
        QToolBar *toolBar = item->toolBar;
        removedItems.remove(item);
        toolBarActions.remove(item);
        deleteItem(item);
        if (managed.contains(toolBar))
            manager->deleteToolBar(toolBar);
    }

    const QList<ToolBarItem *> created = std::exchange(d->madeOrder, {});
    for (ToolBarItem *item : created) {
        const QString name = item->toolBarName;
        createdItems.remove(item);
        const QList<QAction *> actions = toolBarActions.value(item);
        QToolBar *toolBar = manager->createToolBar(name);
        item->toolBar = toolBar;
        if (toolBar)
            manager->setToolBar(toolBar, actions);
    }

    applied = true;
    // The manager holds the working copy now (what it dropped, Apply could not give it anyway).
    d->applyButton->setEnabled(false);
}

// The button box has closed the dialog already when these run; closing it again would
// report accepted()/rejected() and finished() a second time.
void ToolBarDialog::okClicked()
{
    applyClicked();
    if (isVisible())
        accept();
}

void ToolBarDialog::cancelClicked()
{
    if (isVisible())
        reject();
}

void ToolBarDialog::defaultClicked()
{
    if (!manager)
        return;

    const QMap<QToolBar *, QList<QAction *>> defaults = manager->getDefaultToolBars();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        ToolBarItem *item = itemByToolBar.value(it.key(), nullptr);
        if (!item)
            continue;
        const auto owned = widgetActionsOfToolBar.find(item);
        if (owned != widgetActionsOfToolBar.end()) {
            for (QAction *action : std::as_const(*owned))
                widgetActionOwner.insert(action, nullptr);
            widgetActionsOfToolBar.erase(owned);
        }
        toolBarActions.remove(item);
        for (QAction *action : it.value()) {
            if (!action || !manager->isWidgetAction(action))
                continue;
            if (ToolBarItem *owner = widgetActionOwner.value(action, nullptr)) {
                dropWidgetAction(widgetActionsOfToolBar, owner, action);
                const auto other = toolBarActions.find(owner);
                if (other != toolBarActions.end())
                    other->removeAll(action);
            }
            widgetActionOwner.insert(action, item);
            widgetActionsOfToolBar[item].insert(action);
        }
        toolBarActions.insert(item, it.value());
    }

    currentToolBarChanged(toolBarToListItem.value(currentToolBar, nullptr));

    const QList<ToolBarItem *> items = toolBarActions.keys();
    for (ToolBarItem *item : items)
        removeToolBar(item);
    applied = false;
}

bool ToolBarDialog::acceptsDrop(const DraggedEntry &entry) const
{
    if (!manager || !currentToolBar)
        return false;
    // The entry is only compared, so that a stale or forged one cannot be followed.
    if (entry.list == DraggedEntry::List::Actions)
        return treeItemToAction.contains(reinterpret_cast<QTreeWidgetItem *>(entry.entry));
    const QListWidget *actionList = ui->currentToolbarActionsListWidget;
    return entry.row >= 0 && entry.row < actionList->count() &&
           quintptr(actionList->item(entry.row)) == entry.entry;
}

void ToolBarDialog::dropOnActionList(const DraggedEntry &entry, int row)
{
    if (!acceptsDrop(entry))
        return;
    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    row = qBound(0, row, actionList->count());
    // `row` counts the entries as they are now: one that leaves from above it takes it up one.
    if (entry.list == DraggedEntry::List::ToolBar) {
        moveEntry(entry.row, row > entry.row ? row - 1 : row);
        return;
    }
    QAction *action =
        treeItemToAction.value(reinterpret_cast<QTreeWidgetItem *>(entry.entry), nullptr);
    QList<QAction *> &working = toolBarActions[currentToolBar];
    QListWidgetItem *listEntry = nullptr;
    if (action && working.contains(action)) {
        // Already on this toolbar: its entry moves to the drop position.
        listEntry = actionToActionItem.value(action, nullptr);
        const int from = listEntry ? actionList->row(listEntry) : -1;
        if (from < 0 || from == row || from + 1 == row)
            return;
        actionList->takeItem(from);
        if (from < working.size())
            working.removeAt(from);
        if (from < row)
            --row;
    } else {
        listEntry = newActionEntry(action);
    }
    placeEntry(listEntry, action, row);
}

void ToolBarDialog::dropOnActionsTree(const DraggedEntry &entry)
{
    if (entry.list == DraggedEntry::List::ToolBar && acceptsDrop(entry))
        removeEntry(ui->currentToolbarActionsListWidget->item(entry.row));
}

void ToolBarDialog::filterActions(const QString &text)
{
    QTreeWidget *tree = ui->actionsTreeWidget;
    const QStringList words =
        text.toCaseFolded().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        if (!d->filtering)
            return;
        for (ToolBarDialogPrivate::FilterEntry &entry : d->entries) {
            if (!entry.shown) {
                entry.entry->setHidden(false);
                entry.shown = true;
            }
        }
        for (ToolBarDialogPrivate::FilterCategory &category : d->categories) {
            if (!category.shown) {
                category.entry->setHidden(false);
                category.shown = true;
            }
            category.entry->setExpanded(category.expandedBefore);
        }
        d->filtering = false;
        if (QTreeWidgetItem *current = tree->currentItem())
            tree->scrollToItem(current);
        return;
    }
    if (!manager)
        return;

    if (!d->filtering) {
        if (!d->indexed) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem *top = tree->topLevelItem(i);
                if (treeItemToAction.contains(top))
                    continue; // the separator entry, which always stays
                const size_t first = d->entries.size();
                for (int c = 0; c < top->childCount(); ++c) {
                    QTreeWidgetItem *child = top->child(c);
                    d->entries.push_back(
                        {child, withoutMnemonics(child->text(0)).toCaseFolded(), true});
                }
                d->categories.push_back({top, first, d->entries.size(), true, true});
            }
            d->indexed = true;
        }
        for (ToolBarDialogPrivate::FilterCategory &category : d->categories)
            category.expandedBefore = category.entry->isExpanded();
        d->filtering = true;
    }

    for (ToolBarDialogPrivate::FilterEntry &entry : d->entries) {
        bool match = true;
        for (const QString &word : words) {
            if (!entry.text.contains(word)) {
                match = false;
                break;
            }
        }
        if (match != entry.shown) {
            entry.entry->setHidden(!match);
            entry.shown = match;
        }
    }
    for (ToolBarDialogPrivate::FilterCategory &category : d->categories) {
        bool any = false;
        for (size_t i = category.first; i < category.end && !any; ++i)
            any = d->entries[i].shown;
        if (any != category.shown) {
            category.entry->setHidden(!any);
            category.shown = any;
        }
        // What matches is shown, also in a category the user had folded.
        if (any && !category.entry->isExpanded())
            category.entry->setExpanded(true);
    }

    QTreeWidgetItem *current = tree->currentItem();
    if (!current || current->isHidden() || (current->parent() && current->parent()->isHidden())) {
        QTreeWidgetItem *first = actionToTreeItem.value(nullptr, nullptr);
        for (const ToolBarDialogPrivate::FilterEntry &entry : d->entries) {
            if (entry.shown) {
                first = entry.entry;
                break;
            }
        }
        tree->setCurrentItem(first);
    }
}

void ToolBarDialog::leaveFilter()
{
    QTreeWidget *tree = ui->actionsTreeWidget;
    // Leaving a filter that found something lands on the first match, whatever was current.
    if (d->filtering) {
        for (const ToolBarDialogPrivate::FilterEntry &entry : d->entries) {
            if (entry.shown) {
                tree->setCurrentItem(entry.entry);
                break;
            }
        }
    }
    tree->setFocus(Qt::OtherFocusReason);
}

void ToolBarDialog::exportLayout()
{
    if (!manager)
        return;
    const QString title = tr("Export Toolbar Layout");
    if (differsFromManager()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, title,
            tr("Some changes to the toolbars are not applied yet. Apply them before exporting? "
               "Otherwise the layout applied last is exported."),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        if (answer == QMessageBox::Yes)
            applyClicked();
    }

    QFileDialog fileDialog(this, title, d->startFolder(), tr("Toolbar layouts (*.toolbars)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setFileMode(QFileDialog::AnyFile);
    fileDialog.setDefaultSuffix(QStringLiteral("toolbars"));
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString name = fileDialog.selectedFiles().constFirst();
    d->folder = QFileInfo(name).absolutePath();

    // Written beside the file and renamed over it at the end, so that a failure leaves the old
    // file (or none) rather than a part of the new one.
    const QByteArray state = manager->saveState();
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(state) == state.size() && file.commit())
        return;
    QMessageBox::warning(this, title,
                         tr("The toolbar layout could not be written to %1:\n%2")
                             .arg(QDir::toNativeSeparators(name), file.errorString()));
}

void ToolBarDialog::importLayout()
{
    if (!manager)
        return;
    const QString title = tr("Import Toolbar Layout");
    QFileDialog fileDialog(this, title, d->startFolder(), tr("Toolbar layouts (*.toolbars)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString name = fileDialog.selectedFiles().constFirst();
    d->folder = QFileInfo(name).absolutePath();
    const QString shownName = QDir::toNativeSeparators(name);

    QFile file(name);
    QByteArray state;
    if (file.open(QIODevice::ReadOnly))
        state = file.read(MaxLayoutFileSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        QMessageBox::warning(this, title,
                             tr("The toolbar layout could not be read from %1:\n%2")
                                 .arg(shownName, file.errorString()));
        return;
    }
    file.close();
    const QString refused =
        tr("%1 is not a toolbar layout, or it is damaged. The toolbars are left as they are.")
            .arg(shownName);
    if (state.size() > MaxLayoutFileSize) {
        QMessageBox::warning(this, title, refused);
        return;
    }
    if (QMessageBox::question(this, title,
                              tr("Importing %1 replaces every toolbar at once with the layout it "
                                 "holds, and changes not applied yet are lost. Import it?")
                                  .arg(shownName),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;

    // An array refused at its second part has refilled the default toolbars already.
    const QMap<QToolBar *, QList<QAction *>> before = manager->toolBarsActions();
    if (!manager->restoreState(state)) {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (manager->isDefaultToolBar(it.key()))
                manager->setToolBar(it.key(), it.value());
        }
        QMessageBox::warning(this, title, refused);
        return;
    }
    // The dialog now shows the imported layout, which the manager holds: as after Apply.
    clearOld();
    fillNew();
    applied = true;
}

} // namespace KIV::Common::Widgets::ToolBarManager
