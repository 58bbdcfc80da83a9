/*
 * Keeps registered actions in categories and shows them on toolbars that are either adopted from
 * the host or made here. The tables live in ToolBarManagerPrivate and describe the same facts from
 * several sides, so a change to one has to reach the others. setToolBar() is where a toolbar's
 * contents are rebuilt; resets, restores and deletions go through it. It accepts actions that are
 * registered and toolbars that are managed, so registration and adoption or creation come first.
 * Connections to QObject::destroyed clear the tables when the host deletes an action or a toolbar
 * itself.
 */
#include <toolbarmanager/toolbarmanager.h>

#include "accessibility.h"
#include "logging.h"
#include "toolbarstate.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// The exact class name is compared, so a subclass with a Q_OBJECT macro of its own reports another
// name and is handled as an ordinary action.
bool isWidgetActionClass(const QAction *action)
{
    return qstrcmp(action->metaObject()->className(), "QWidgetAction") == 0;
}

// These become object names, by which a saved state finds its toolbars again; 1 gives
// "_Custom_Toolbar_1".
QString customToolBarName(int number)
{
    return QStringLiteral("_Custom_Toolbar_") + QString::number(number);
}

// Qt's button for the tools that do not fit has no name of its own, and is spoken as a check box.
void nameExtensionButton(QToolBar *toolBar)
{
    Accessibility::nameExtensionButton(toolBar, ToolBarManager::tr("More Tools"));
}

} // namespace

class ToolBarManagerPrivate
{
public:
    explicit ToolBarManagerPrivate(QMainWindow *mainWindow)
        : mainWindow(mainWindow)
    {}

    void forgetAction(QAction *action, bool alive);
    void forgetToolBar(QToolBar *toolBar);
    void watch(ToolBarManager *q, QAction *action);
    void watch(ToolBarManager *q, QToolBar *toolBar);
    void unwatch(QObject *object);
    void removeWidgetActions(const QMap<QToolBar *, QList<QAction *>> &toolBarActions);
    bool apply(ToolBarManager *q, const ToolBarState &state, ToolBarState::Parsed parsed);

    QMap<QString, QList<QAction *>> categoryTable;
    QMap<QAction *, QString> actionCategoryTable;
    QSet<QAction *> registeredActions;
    // One entry for each registered widget action, null while it stands on no managed toolbar.
    QMap<QAction *, QToolBar *> widgetActionHolders;
    // The managed toolbars an action stands on, so that forgetAction() need not search them all.
    QMap<QAction *, QList<QToolBar *>> actionToolBarTable;
    // What each toolbar shows, with null for a separator.
    QMap<QToolBar *, QList<QAction *>> managedToolBars;
    // The same lists with the real separator actions in place of the nulls, so setToolBar() can
    // take them off and delete them.
    QMap<QToolBar *, QList<QAction *>> toolBarItemLists;
    // Being a key here is what makes a toolbar a default one; the list is what a reset returns to.
    QMap<QToolBar *, QList<QAction *>> defaultToolBarLists;
    QList<QToolBar *> customToolBars;
    QMainWindow *mainWindow = nullptr;

    // The default toolbars in the order they were adopted. A saved state lists its records in
    // this order and that of customToolBars, never in pointer order, which changes from run to
    // run.
    QList<QToolBar *> adoptedToolBars;

    // Destruction watches on registered actions and managed toolbars.
    QHash<QObject *, QMetaObject::Connection> watches;
};

// Takes an action out of every table. With `alive` false the object is in QObject's destructor:
// the pointer serves as a key, and QAction's destructor has already taken it off its widgets.
void ToolBarManagerPrivate::forgetAction(QAction *action, bool alive)
{
    const QList<QToolBar *> toolBars = actionToolBarTable.value(action);
    for (QToolBar *toolBar : toolBars) {
        auto managed = managedToolBars.find(toolBar);
        if (managed != managedToolBars.end())
            managed->removeAll(action);
        auto items = toolBarItemLists.find(toolBar);
        if (items != toolBarItemLists.end())
            items->removeAll(action);
        if (alive)
            toolBar->removeAction(action);
    }
    // The defaults forget it as well, so getDefaultToolBars() hands out no pointer to a deleted
    // action.
    for (QList<QAction *> &defaults : defaultToolBarLists)
        defaults.removeAll(action);

    registeredActions.remove(action);
    widgetActionHolders.remove(action);
    actionToolBarTable.remove(action);
    auto category = categoryTable.find(actionCategoryTable.take(action));
    if (category != categoryTable.end()) {
        category->removeAll(action);
        if (category->isEmpty())
            categoryTable.erase(category);
    }
    unwatch(action);
}

void ToolBarManagerPrivate::forgetToolBar(QToolBar *toolBar)
{
    // The toolbar is being destroyed: only its address may be used.
    if (!managedToolBars.contains(toolBar))
        return;
    for (QAction *action : managedToolBars.value(toolBar)) {
        auto toolBars = actionToolBarTable.find(action);
        if (toolBars != actionToolBarTable.end())
            toolBars->removeAll(toolBar);
    }
    // Its widget actions become free for other toolbars; they stay registered, as do its ordinary
    // actions.
    for (QToolBar *&holder : widgetActionHolders) {
        if (holder == toolBar)
            holder = nullptr;
    }
    managedToolBars.remove(toolBar);
    toolBarItemLists.remove(toolBar);
    defaultToolBarLists.remove(toolBar);
    adoptedToolBars.removeOne(toolBar);
    customToolBars.removeAll(toolBar);
    watches.remove(toolBar);
}

void ToolBarManagerPrivate::watch(ToolBarManager *q, QAction *action)
{
    // The lambda keeps the address alone, since `destroyed` arrives when the QAction part no
    // longer exists.
    watches.insert(action, QObject::connect(action, &QObject::destroyed, q, [this, action]() {
                       if (registeredActions.contains(action))
                           forgetAction(action, false);
                   }));
}

void ToolBarManagerPrivate::watch(ToolBarManager *q, QToolBar *toolBar)
{
    watches.insert(toolBar, QObject::connect(toolBar, &QObject::destroyed, q,
                                             [this, toolBar]() { forgetToolBar(toolBar); }));
}

void ToolBarManagerPrivate::unwatch(QObject *object)
{
    auto watch = watches.find(object);
    if (watch == watches.end())
        return;
    // After this, deleting the object no longer leads back into the forget methods.
    QObject::disconnect(*watch);
    watches.erase(watch);
}

ToolBarManager::ToolBarManager(QMainWindow *mainWindow)
    : QObject(mainWindow)
    , d(std::make_unique<ToolBarManagerPrivate>(mainWindow))
{
    // Version 1 registered these for its signals; hosts' queued connections may rely on it.
    qRegisterMetaType<QToolBar *>();
    qRegisterMetaType<QList<QAction *>>();
    if (mainWindow == nullptr)
        qCWarning(lcCommonWidgets,
                  "ToolBarManager: no main window given; the manager makes no custom toolbars");
}

ToolBarManager::~ToolBarManager()
{
    // The lambdas use the tables in d, which is destroyed before QObject's destructor would drop
    // the connections.
    for (const QMetaObject::Connection &watch : std::as_const(d->watches))
        disconnect(watch);
}

QMainWindow *ToolBarManager::mainWindow() const
{
    return d->mainWindow;
}

// An action keeps the category it was first registered in: a second call with another one changes
// nothing.
void ToolBarManager::addAction(QAction *action, const QString &category)
{
    if (action == nullptr) {
        qCWarning(lcCommonWidgets, "ToolBarManager::addAction: null action; nothing registered");
        return;
    }
    // Separators and repeats come from adopted toolbars too: ignored as a matter of course.
    if (action->isSeparator() || d->registeredActions.contains(action))
        return;
    // The holder entry is what isWidgetAction() looks for, so it is made even though no toolbar
    // holds the action yet.
    if (isWidgetActionClass(action))
        d->widgetActionHolders.insert(action, nullptr);
    d->registeredActions.insert(action);
    d->categoryTable[category].append(action);
    d->actionCategoryTable.insert(action, category);
    d->watch(this, action);
}

void ToolBarManager::addCategory(const QString &category)
{
    d->categoryTable.insert(category, QList<QAction *>());
}

void ToolBarManager::removeAction(QAction *action)
{
    if (!d->registeredActions.contains(action)) {
        qCWarning(lcCommonWidgets,
                  "ToolBarManager::removeAction: the action is not registered; nothing changes");
        return;
    }
    d->forgetAction(action, true);
}

QSet<QAction *> ToolBarManager::actions() const
{
    return d->registeredActions;
}

QList<QAction *> ToolBarManager::actions(QToolBar *toolBar) const
{
    return d->managedToolBars.value(toolBar);
}

QStringList ToolBarManager::categories() const
{
    return d->categoryTable.keys();
}

QList<QAction *> ToolBarManager::categoryActions(const QString &category) const
{
    return d->categoryTable.value(category);
}

QString ToolBarManager::actionCategory(QAction *action) const
{
    return d->actionCategoryTable.value(action);
}

bool ToolBarManager::hasCategory(const QString &category) const
{
    return d->categoryTable.contains(category);
}

bool ToolBarManager::isWidgetAction(QAction *action) const
{
    // Every registered widget action, and only those, has a holder entry.
    return d->widgetActionHolders.contains(action);
}

// Adopts the toolbar as it stands: its widget contents are recorded, not rebuilt. Open, a
// separator and Save are kept as Open, null, Save in the managed and default lists and with the
// real separator in the item list.
void ToolBarManager::addDefaultToolBar(QToolBar *toolBar, const QString &category)
{
    if (toolBar == nullptr) {
        qCWarning(lcCommonWidgets,
                  "ToolBarManager::addDefaultToolBar: null toolbar; nothing adopted");
        return;
    }
    if (d->managedToolBars.contains(toolBar)) {
        qCWarning(lcCommonWidgets, "ToolBarManager::addDefaultToolBar: the toolbar is managed "
                                   "already; it stays as it is");
        return;
    }
    const QList<QAction *> shown = toolBar->actions();
    QList<QAction *> list;
    list.reserve(shown.size());
    for (QAction *action : shown) {
        addAction(action, category);
        if (action->isSeparator()) {
            list.append(nullptr);
            continue;
        }
        if (isWidgetAction(action))
            d->widgetActionHolders.insert(action, toolBar);
        list.append(action);
        d->actionToolBarTable[action].append(toolBar);
    }
    d->defaultToolBarLists.insert(toolBar, list);
    d->adoptedToolBars.append(toolBar);
    nameExtensionButton(toolBar);
    d->managedToolBars.insert(toolBar, list);
    d->toolBarItemLists.insert(toolBar, shown);
    d->watch(this, toolBar);
}

void ToolBarManager::removeDefaultToolBar(QToolBar *toolBar)
{
    if (toolBar == nullptr || !d->defaultToolBarLists.contains(toolBar)) {
        qCWarning(lcCommonWidgets,
                  "ToolBarManager::removeDefaultToolBar: not a default toolbar; nothing changes");
        return;
    }
    // A copy, because removeAction() below strikes each action from the stored default list.
    const QList<QAction *> defaults = d->defaultToolBarLists.value(toolBar);
    // Done while the toolbar is still managed, as setToolBar() refuses any other.
    setToolBar(toolBar, QList<QAction *>());
    for (QAction *action : defaults) {
        if (action != nullptr)
            removeAction(action);
    }
    d->managedToolBars.remove(toolBar);
    d->toolBarItemLists.remove(toolBar);
    d->defaultToolBarLists.remove(toolBar);
    d->adoptedToolBars.removeOne(toolBar);
    d->unwatch(toolBar);
    // The host gets the toolbar back with its default contents; the separators are made anew, as
    // setToolBar() deleted the old ones.
    for (QAction *action : defaults) {
        if (action != nullptr)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
}

QMap<QToolBar *, QList<QAction *>> ToolBarManager::getDefaultToolBars() const
{
    return d->defaultToolBarLists;
}

bool ToolBarManager::isDefaultToolBar(QToolBar *toolBar) const
{
    return toolBar != nullptr && d->defaultToolBarLists.contains(toolBar);
}

QToolBar *ToolBarManager::createToolBar(const QString &title)
{
    if (d->mainWindow == nullptr)
        return nullptr;
    auto *toolBar = new QToolBar(title, d->mainWindow);
    nameExtensionButton(toolBar);

    QSet<QString> taken;
    taken.reserve(d->managedToolBars.size());
    for (auto it = d->managedToolBars.cbegin(); it != d->managedToolBars.cend(); ++it)
        taken.insert(it.key()->objectName());
    int number = 1;
    // The lowest free number is used: with _Custom_Toolbar_1 and _Custom_Toolbar_3 managed, 1 is
    // taken, 2 is not, and the toolbar is named _Custom_Toolbar_2.
    while (taken.contains(customToolBarName(number)))
        ++number;
    const QString name = customToolBarName(number);
    toolBar->setObjectName(name);

    d->mainWindow->addToolBar(toolBar);
    d->customToolBars.append(toolBar);
    // The empty entry is what lets setToolBar() accept the toolbar; the caller fills it
    // afterwards.
    d->managedToolBars.insert(toolBar, QList<QAction *>());
    d->toolBarItemLists.insert(toolBar, QList<QAction *>());
    d->watch(this, toolBar);
    return toolBar;
}

void ToolBarManager::deleteToolBar(QToolBar *toolBar)
{
    if (toolBar == nullptr || !d->managedToolBars.contains(toolBar) ||
        d->defaultToolBarLists.contains(toolBar)) {
        qCWarning(lcCommonWidgets, "ToolBarManager::deleteToolBar: not a custom toolbar of the "
                                   "manager; nothing is deleted");
        return;
    }
    // Emptied while still managed, so that its widget actions lose their holder and the actions no
    // longer list this toolbar.
    setToolBar(toolBar, QList<QAction *>());
    d->customToolBars.removeAll(toolBar);
    d->managedToolBars.remove(toolBar);
    d->toolBarItemLists.remove(toolBar);
    // Without this, forgetToolBar() would return at its first check and leave the watch entry
    // behind.
    d->unwatch(toolBar);
    delete toolBar;
}

// Works in four steps: builds the list without unregistered and repeated actions, takes widget
// actions from the toolbars that hold them, strips the old items off the widget, then adds the new
// ones at its end. The order matters because the steps share the holder table.
void ToolBarManager::setToolBar(QToolBar *toolBar, const QList<QAction *> &actions)
{
    const auto managed = d->managedToolBars.constFind(toolBar);
    if (toolBar == nullptr || managed == d->managedToolBars.cend()) {
        qCWarning(lcCommonWidgets,
                  "ToolBarManager::setToolBar: not a managed toolbar; nothing changes");
        return;
    }
    if (*managed == actions)
        return;

    // Later repeats of an action are dropped. Flat sorted arrays instead of hash sets keep this
    // at a few allocations however long the list.
    std::vector<std::pair<QAction *, int>> given;
    given.reserve(size_t(actions.size()));
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i) != nullptr && d->registeredActions.contains(actions.at(i)))
            given.emplace_back(actions.at(i), i);
    }
    // Pairs sort by address, then index, so the first of a run is the earliest use. For B, null,
    // A, B with A at the lower address this gives (A,2), (B,0), (B,3); entries 2 and 0 are kept
    // and 3 is dropped, which leaves B, null, A.
    std::sort(given.begin(), given.end());
    std::vector<bool> keep(size_t(actions.size()), false);
    for (size_t i = 0; i < given.size(); ++i) {
        if (i == 0 || given[i].first != given[i - 1].first)
            keep[size_t(given[i].second)] = true;
    }

    QList<QAction *> list;
    list.reserve(actions.size());
    QMap<QToolBar *, QList<QAction *>> heldElsewhere;
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (action == nullptr) {
            list.append(nullptr);
            continue;
        }
        if (!keep[size_t(i)])
            continue;
        list.append(action);
        // Null for an ordinary action, which may stand on several toolbars at once, and for a
        // widget action on none.
        QToolBar *holder = d->widgetActionHolders.value(action);
        if (holder != nullptr && holder != toolBar)
            heldElsewhere[holder].append(action);
    }
    // Has to precede the inserts: it clears the holder entries that they set.
    if (!heldElsewhere.isEmpty())
        d->removeWidgetActions(heldElsewhere);

    // Items no longer on the widget were removed or deleted by someone else: a deleted
    // separator must not be touched, let alone deleted again.
    const QList<QAction *> shown = toolBar->actions();
    std::vector<QAction *> onWidget(shown.cbegin(), shown.cend());
    std::sort(onWidget.begin(), onWidget.end());
    const QList<QAction *> oldItems = d->toolBarItemLists.value(toolBar);
    for (QAction *item : oldItems) {
        // Registered actions are alive, since their watch unregisters them on destruction, so
        // these need no look at the widget.
        if (d->registeredActions.contains(item)) {
            toolBar->removeAction(item);
            auto holder = d->widgetActionHolders.find(item);
            if (holder != d->widgetActionHolders.end() && *holder == toolBar)
                *holder = nullptr;
            auto toolBars = d->actionToolBarTable.find(item);
            if (toolBars != d->actionToolBarTable.end())
                toolBars->removeAll(toolBar);
        } else if (std::binary_search(onWidget.cbegin(), onWidget.cend(), item)) {
            toolBar->removeAction(item);
            // The rebuild makes new separators, so the old ones would pile up unused if they were
            // just taken off.
            if (item->isSeparator())
                delete item;
        }
    }

    QList<QAction *> items;
    items.reserve(list.size());
    // A null position appends. Unregistered actions the host added to the widget itself are not
    // among the old items, so they stay in front of the managed ones.
    for (QAction *action : std::as_const(list)) {
        if (action == nullptr) {
            items.append(toolBar->insertSeparator(nullptr));
            continue;
        }
        toolBar->insertAction(nullptr, action);
        items.append(action);
        d->actionToolBarTable[action].append(toolBar);
        // A widget action's widget stands on one toolbar only: remember which.
        auto holder = d->widgetActionHolders.find(action);
        if (holder != d->widgetActionHolders.end())
            *holder = toolBar;
    }
    // Both lists have the same length: a null at an index of the first matches a separator at that
    // index of the second.
    d->managedToolBars.insert(toolBar, list);
    d->toolBarItemLists.insert(toolBar, items);
}

void ToolBarManager::setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars)
{
    // If two lists name the same widget action, the toolbar handled last keeps it; the map goes by
    // address.
    for (auto it = toolBars.cbegin(); it != toolBars.cend(); ++it)
        setToolBar(it.key(), it.value());
}

QList<QToolBar *> ToolBarManager::getToolBars() const
{
    // Every managed toolbar is in exactly one of the two lists.
    return d->adoptedToolBars + d->customToolBars;
}

QMap<QToolBar *, QList<QAction *>> ToolBarManager::toolBarsActions() const
{
    return d->managedToolBars;
}

void ToolBarManager::resetToolBar(QToolBar *toolBar)
{
    if (!isDefaultToolBar(toolBar)) {
        qCWarning(lcCommonWidgets,
                  "ToolBarManager::resetToolBar: not a default toolbar; nothing changes");
        return;
    }
    setToolBar(toolBar, d->defaultToolBarLists.value(toolBar));
}

void ToolBarManager::resetAllToolBars()
{
    setToolBars(d->defaultToolBarLists);
    // A copy, as deleteToolBar() removes entries from customToolBars while the loop runs.
    const QList<QToolBar *> customs = d->customToolBars;
    for (QToolBar *toolBar : customs)
        deleteToolBar(toolBar);
}

// Strikes widget actions from the toolbars giving them up, on the widget and in the tables, so
// that setToolBar() can enter the new holder.
void ToolBarManagerPrivate::removeWidgetActions(
    const QMap<QToolBar *, QList<QAction *>> &toolBarActions)
{
    for (auto it = toolBarActions.cbegin(); it != toolBarActions.cend(); ++it) {
        QToolBar *other = it.key();
        for (QAction *action : it.value()) {
            auto managed = managedToolBars.find(other);
            if (managed != managedToolBars.end() && managed->contains(action)) {
                managed->removeAll(action);
                toolBarItemLists[other].removeAll(action);
                // Its widget moves to the toolbar that takes the action.
                other->removeAction(action);
            }
            auto holder = widgetActionHolders.find(action);
            if (holder != widgetActionHolders.end())
                *holder = nullptr;
            auto toolBars = actionToolBarTable.find(action);
            if (toolBars != actionToolBarTable.end())
                toolBars->removeAll(other);
        }
    }
}

QByteArray ToolBarManager::saveState() const
{
    // Every managed toolbar that is not a default one is in customToolBars.
    return ToolBarState::toBytes(d->adoptedToolBars, d->customToolBars, d->managedToolBars);
}

bool ToolBarManager::restoreState(const QByteArray &state)
{
    // Nothing stored yet is the usual first start of a host, not a mistake.
    if (state.isEmpty())
        return false;
    // The whole array is read before anything changes, so that a cut-off or corrupt array
    // cannot empty the user's toolbars.
    ToolBarState stored;
    // Three outcomes matter: Broken ends here, DefaultsOnly restores the default toolbars and
    // still returns false, and a full read goes on to the custom ones.
    const ToolBarState::Parsed parsed = ToolBarState::fromBytes(state, &stored);
    if (parsed == ToolBarState::Parsed::Broken) {
        qCWarning(lcCommonWidgets, "ToolBarManager::restoreState: not a toolbar state, or cut off "
                                   "or damaged; nothing changes");
        return false;
    }
    return d->apply(this, stored, parsed);
}

bool ToolBarManagerPrivate::apply(ToolBarManager *q, const ToolBarState &state,
                                  ToolBarState::Parsed parsed)
{
    // Built before anything changes: every default toolbar is looked up before a custom record
    // can retitle one, and the restore enters each custom toolbar it makes itself.
    StoredNames names(registeredActions, defaultToolBarLists, managedToolBars);
    // A record whose name matches no default toolbar is skipped, and a default toolbar without a
    // record is not refilled.
    for (const StoredToolBar &record : state.defaults) {
        if (QToolBar *toolBar = names.defaultToolBar(record.name))
            q->setToolBar(toolBar, names.actions(record.items));
    }
    if (parsed == ToolBarState::Parsed::DefaultsOnly) {
        qCWarning(lcCommonWidgets, "ToolBarManager::restoreState: the custom toolbars' part is "
                                   "damaged; only the default toolbars were restored");
        return false;
    }

    // Starts with all custom toolbars; those named by a record are struck out, and the rest are
    // deleted at the end.
    QList<QToolBar *> unlisted = customToolBars;
    // The custom toolbars take the order of their records, so that saving again writes them
    // as they were read.
    QList<QToolBar *> listed;
    QSet<QToolBar *> seen;
    for (const StoredToolBar &record : state.customs) {
        const QList<QAction *> list = names.actions(record.items);
        QToolBar *toolBar = names.managedToolBar(record.name);
        if (toolBar != nullptr) {
            toolBar->setWindowTitle(record.title);
            unlisted.removeAll(toolBar);
        } else {
            toolBar = q->createToolBar(record.title);
            if (toolBar == nullptr)
                continue;
            // It takes the stored name, under which later records find it.
            toolBar->setObjectName(record.name);
            // A second record with the same name then refills this toolbar instead of making
            // another.
            names.addManaged(record.name, toolBar);
        }
        q->setToolBar(toolBar, list);
        // A record may name a default toolbar, which must not enter the custom list as well, since
        // getToolBars() joins both lists. A repeated name enters once: records X, Y, X give X, Y.
        if (!defaultToolBarLists.contains(toolBar) && !seen.contains(toolBar)) {
            seen.insert(toolBar);
            listed.append(toolBar);
        }
    }
    for (QToolBar *toolBar : std::as_const(unlisted))
        q->deleteToolBar(toolBar);
    // Set last, because createToolBar() and deleteToolBar() edit customToolBars during the
    // restore; by now each custom toolbar still alive is in `listed`.
    customToolBars = listed;
    return true;
}

} // namespace KIV::Common::Widgets::ToolBarManager
