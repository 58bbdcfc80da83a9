#include <toolbarmanager/toolbardialog.h>

#include "logging.h"
#include "ui_toolbardialog.h"

#include <toolbarmanager/toolbaritem.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QBrush>
#include <QHideEvent>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>

#include <utility>

namespace KIV::Common::Widgets::ToolbarManager {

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

} // namespace

ToolBarDialog::ToolBarDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::toolbarDialog>())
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

    setButtons();
}

ToolBarDialog::~ToolBarDialog()
{
    // The views go after this body has run; their last signals must not reach the slots.
    ui->actionsTreeWidget->disconnect(this);
    ui->toolbarsListWidget->disconnect(this);
    ui->currentToolbarActionsListWidget->disconnect(this);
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
    const QMap<QToolBar *, QList<QAction *>> toolBars = manager->toolBarsActions();
    bool first = true;
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it) {
        QToolBar *toolBar = it.key();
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
    removedItems.clear();

    qDeleteAll(allItems);
    allItems.clear();

    currentToolBar = nullptr;
    currentActionItem = nullptr;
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
    const QString name = tr("Custom Toolbar");
    ToolBarItem *item = createItem(name);
    toolBarActions.insert(item, {});
    createdItems.insert(item);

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
    if (QListWidgetItem *entry = toolBarToListItem.value(currentToolBar, nullptr))
        ui->toolbarsListWidget->editItem(entry);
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
    item->toolBarName = name;
    applied = false;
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
    } else if (action) {
        entry = new QListWidgetItem(action->icon(), action->text());
        entry->setData(Qt::TextAlignmentRole, int(actionAlignment));
        actionItemToAction.insert(entry, action);
        actionToActionItem.insert(action, entry);
        const auto owner = widgetActionOwner.find(action);
        if (owner != widgetActionOwner.end()) {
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
    } else {
        entry = new QListWidgetItem(separatorText);
        actionItemToAction.insert(entry, nullptr);
    }

    const int position = anchor ? actionList->row(anchor) + 1 : actionList->count();
    actionList->insertItem(position, entry);
    working.insert(position, action);
    actionList->setCurrentItem(entry);
    setButtons();
    applied = false;
}

void ToolBarDialog::leftClicked()
{
    QListWidget *actionList = ui->currentToolbarActionsListWidget;
    QListWidgetItem *entry = actionList->currentItem();
    if (!entry)
        return;
    int row = actionList->row(entry);
    if (currentToolBar) {
        const auto working = toolBarActions.find(currentToolBar);
        if (working != toolBarActions.end() && row >= 0 && row < working->size())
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

namespace {

// Moves the current entry of `actionList` by `step` rows, and the action at its place in
// `working` (the edited list of the toolbar shown) with it. False when it cannot move.
bool moveCurrentEntry(QListWidget *actionList, QList<QAction *> *working, int step)
{
    QListWidgetItem *entry = actionList->currentItem();
    if (!entry)
        return false;
    const int row = actionList->row(entry);
    const int target = row + step;
    if (target < 0 || target >= actionList->count())
        return false;
    actionList->takeItem(row);
    actionList->insertItem(target, entry);
    if (working && row < working->size() && target < working->size())
        working->move(row, target);
    actionList->setCurrentItem(entry);
    return true;
}

} // namespace

void ToolBarDialog::upClicked()
{
    const auto working = toolBarActions.find(currentToolBar);
    if (!moveCurrentEntry(ui->currentToolbarActionsListWidget,
                          working != toolBarActions.end() ? &*working : nullptr, -1))
        return;
    setButtons();
    applied = false;
}

void ToolBarDialog::downClicked()
{
    const auto working = toolBarActions.find(currentToolBar);
    if (!moveCurrentEntry(ui->currentToolbarActionsListWidget,
                          working != toolBarActions.end() ? &*working : nullptr, 1))
        return;
    setButtons();
    applied = false;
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
        if (!item->toolBar)
            continue;
        manager->setToolBar(item->toolBar, it.value());
        if (managed.contains(item->toolBar))
            item->toolBar->setWindowTitle(item->toolBarName);
    }

    const QSet<ToolBarItem *> removed = removedItems;
    for (ToolBarItem *item : removed) {
        QToolBar *toolBar = item->toolBar;
        removedItems.remove(item);
        toolBarActions.remove(item);
        deleteItem(item);
        if (toolBar)
            manager->deleteToolBar(toolBar);
    }

    const QSet<ToolBarItem *> created = createdItems;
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

} // namespace KIV::Common::Widgets::ToolbarManager
