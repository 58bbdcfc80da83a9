/*
 * Holds an editable copy of a manager's toolbars and writes it back in one go. The constructor
 * takes the copy, the editing methods change the items and the widget action owners together, and
 * apply() carries the result over to the manager. Widget actions are tracked in widgetOwners,
 * which has to agree with the items' action lists after each edit. The manager may delete toolbars
 * while the copy lives, so a stored QToolBar pointer is looked up in the manager's current map
 * before it is followed.
 */
#include "toolbaredits.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QMap>
#include <QToolBar>

#include <algorithm>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// What two toolbar names are compared by.
QString nameKey(const QString &name)
{
    // simplified() trims the ends and turns inner runs of blanks into one, so "  My   Tools" and
    // "my tools" both become "my tools".
    return name.simplified().toCaseFolded();
}

} // namespace

ToolBarEdits::ToolBarEdits(ToolBarManager *manager)
    : toolBarManager(manager)
{
    if (!manager)
        return;
    const QStringList categories = manager->categories();
    // Seeds an entry with no owner for each widget action first; the toolbar loop below then
    // recognizes widget actions by finding their key here.
    for (const QString &category : categories) {
        const QList<QAction *> actions = manager->categoryActions(category);
        for (QAction *action : actions) {
            if (manager->isWidgetAction(action))
                widgetOwners.insert(action, nullptr);
        }
    }
    const QMap<QToolBar *, QList<QAction *>> toolBars = manager->toolBarsActions();
    for (QToolBar *toolBar : manager->getToolBars()) {
        const auto it = toolBars.constFind(toolBar);
        if (!toolBar || it == toolBars.cend())
            continue;
        auto item = std::make_unique<ToolBarItem>();
        item->toolBar = toolBar;
        item->toolBarName = toolBar->windowTitle();
        item->actions = it.value();
        // Every widget action of the manager stands in a category, so it is known by now.
        for (QAction *action : it.value()) {
            const auto owned = widgetOwners.find(action);
            if (action && owned != widgetOwners.end())
                owned.value() = item.get();
        }
        // Moving the unique_ptr leaves the item at its address, so the owner pointers stored above
        // stay valid as the vector grows.
        items.push_back(std::move(item));
    }
}

ToolBarEdits::~ToolBarEdits() = default;

QList<ToolBarItem *> ToolBarEdits::toolBars() const
{
    QList<ToolBarItem *> listed;
    for (const std::unique_ptr<ToolBarItem> &item : items) {
        if (!item->removed)
            listed.append(item.get());
    }
    return listed;
}

bool ToolBarEdits::isDefault(const ToolBarItem *item) const
{
    return item && item->toolBar && toolBarManager &&
           toolBarManager->isDefaultToolBar(item->toolBar);
}

bool ToolBarEdits::isListed(const ToolBarItem *item) const
{
    // Compared before it is followed: the dialog asks about toolbars it may have seen go.
    return std::any_of(items.cbegin(), items.cend(),
                       [item](const std::unique_ptr<ToolBarItem> &own) {
                           return own.get() == item && !own->removed;
                       });
}

bool ToolBarEdits::isWidgetAction(QAction *action) const
{
    return action && widgetOwners.contains(action);
}

ToolBarItem *ToolBarEdits::owner(QAction *action) const
{
    return widgetOwners.value(action, nullptr);
}

bool ToolBarEdits::isNameTaken(const QString &name, const ToolBarItem *except) const
{
    const QString key = nameKey(name);
    return std::any_of(
        items.cbegin(), items.cend(), [&key, except](const std::unique_ptr<ToolBarItem> &item) {
            // Removed toolbars give their names up at once, and `except` lets a toolbar be renamed
            // to a variant of its own name.
            return !item->removed && item.get() != except && nameKey(item->toolBarName) == key;
        });
}

QString ToolBarEdits::freeName(const QString &base) const
{
    QString name = base;
    // With "Tools" and "tools 2" listed, base "Tools" is taken, "Tools 2" is taken too as case is
    // ignored, and "Tools 3" is returned.
    for (int number = 2; isNameTaken(name); ++number)
        name = base + QLatin1Char(' ') + QString::number(number);
    return name;
}

ToolBarItem *ToolBarEdits::create(const QString &name)
{
    auto item = std::make_unique<ToolBarItem>();
    item->toolBarName = name;
    item->made = true;
    items.push_back(std::move(item));
    return items.back().get();
}

bool ToolBarEdits::remove(ToolBarItem *item)
{
    // isListed() comes first because it compares addresses; isDefault() follows the pointer.
    if (!isListed(item) || isDefault(item))
        return false;
    // Its widget actions become free, so no owner entry points to an item that apply() will
    // destroy.
    for (auto it = widgetOwners.begin(); it != widgetOwners.end(); ++it) {
        if (it.value() == item)
            it.value() = nullptr;
    }
    // Kept until Apply, so that the dialog may still look at a toolbar it is taking down.
    item->actions.clear();
    item->removed = true;
    return true;
}

void ToolBarEdits::rename(ToolBarItem *item, const QString &name)
{
    if (item)
        item->toolBarName = name;
}

void ToolBarEdits::take(ToolBarItem *item, QAction *action)
{
    // Ordinary actions and separators have no entry here and may stand on several toolbars.
    const auto owned = widgetOwners.find(action);
    if (owned == widgetOwners.end())
        return;
    if (ToolBarItem *previous = owned.value(); previous && previous != item)
        previous->actions.removeAll(action);
    owned.value() = item;
}

void ToolBarEdits::insert(ToolBarItem *item, int row, QAction *action)
{
    if (!item)
        return;
    take(item, action);
    // The row is clamped: with three actions, 9 appends at 3 and -1 inserts at 0.
    item->actions.insert(qBound(0, row, int(item->actions.size())), action);
}

bool ToolBarEdits::removeAt(ToolBarItem *item, int row)
{
    if (!item || row < 0 || row >= item->actions.size())
        return false;
    QAction *action = item->actions.takeAt(row);
    const auto owned = widgetOwners.find(action);
    if (action && owned != widgetOwners.end())
        owned.value() = nullptr;
    return true;
}

bool ToolBarEdits::move(ToolBarItem *item, int row, int target)
{
    if (!item || row < 0 || row >= item->actions.size() || target < 0 ||
        target >= item->actions.size() || target == row)
        return false;
    // `target` is the final index, not a gap between entries: moving row 0 to 2 turns A, B, C into
    // B, C, A.
    item->actions.move(row, target);
    return true;
}

QList<ToolBarItem *> ToolBarEdits::restoreDefaults()
{
    if (!toolBarManager)
        return {};
    const QMap<QToolBar *, QList<QAction *>> defaults = toolBarManager->getDefaultToolBars();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const auto found = std::find_if(items.cbegin(), items.cend(),
                                        [&it](const std::unique_ptr<ToolBarItem> &item) {
                                            return !item->made && item->toolBar == it.key();
                                        });
        if (found == items.cend())
            continue;
        ToolBarItem *item = found->get();
        // Frees all it holds first, so a widget action the user added and the defaults lack ends
        // up without an owner.
        for (auto owned = widgetOwners.begin(); owned != widgetOwners.end(); ++owned) {
            if (owned.value() == item)
                owned.value() = nullptr;
        }
        for (QAction *action : it.value()) {
            // Asks the manager rather than the copy, so a widget action registered since then
            // counts as well and gets its entry through operator[] below.
            if (!action || !toolBarManager->isWidgetAction(action))
                continue;
            ToolBarItem *&owner = widgetOwners[action];
            if (owner && owner != item)
                owner->actions.removeAll(action);
            owner = item;
        }
        item->actions = it.value();
    }

    // What is not a default toolbar now goes, including one the manager has dropped since the
    // copy. The returned items stay alive until apply() erases them.
    QList<ToolBarItem *> removed;
    for (ToolBarItem *item : toolBars()) {
        if (!isDefault(item))
            removed.append(item);
    }
    for (ToolBarItem *item : std::as_const(removed))
        remove(item);
    return removed;
}

bool ToolBarEdits::differsFromManager() const
{
    if (!toolBarManager)
        return false;
    if (std::any_of(items.cbegin(), items.cend(), [](const std::unique_ptr<ToolBarItem> &item) {
            return item->made && !item->removed;
        }))
        return true;
    // Toolbars the manager no longer holds (deleted behind the dialog) are left alone by Apply,
    // so they make no difference here either.
    const QMap<QToolBar *, QList<QAction *>> managed = toolBarManager->toolBarsActions();
    for (const std::unique_ptr<ToolBarItem> &item : items) {
        // Looked up by address alone: the toolbar may be deleted, and windowTitle() below is
        // reached after the lookup has found it.
        const auto held = managed.constFind(item->toolBar);
        if (!item->toolBar || held == managed.cend())
            continue;
        if (item->removed)
            return true;
        if (*held != item->actions || item->toolBarName != item->toolBar->windowTitle())
            return true;
    }
    return false;
}

void ToolBarEdits::apply()
{
    if (!toolBarManager)
        return;

    // A toolbar the manager deleted meanwhile (a reset, a restored state) is not touched.
    const QMap<QToolBar *, QList<QAction *>> managed = toolBarManager->toolBarsActions();
    for (const std::unique_ptr<ToolBarItem> &item : items) {
        if (item->made || item->removed || !item->toolBar || !managed.contains(item->toolBar))
            continue;
        // The toolbars can be filled in any order: setToolBar() takes a widget action off the
        // toolbar that still holds it.
        toolBarManager->setToolBar(item->toolBar, item->actions);
        item->toolBar->setWindowTitle(item->toolBarName);
    }

    for (auto it = items.begin(); it != items.end();) {
        if (!(*it)->removed) {
            ++it;
            continue;
        }
        // Read before erase() destroys the item. For a toolbar made and removed between two
        // applies it is null, which the manager does not hold, so nothing is deleted.
        QToolBar *toolBar = (*it)->toolBar;
        it = items.erase(it);
        if (managed.contains(toolBar))
            toolBarManager->deleteToolBar(toolBar);
    }

    // In the order they were made.
    for (const std::unique_ptr<ToolBarItem> &item : items) {
        if (!item->made)
            continue;
        // Not removed: those went above.
        item->made = false;
        QToolBar *toolBar = toolBarManager->createToolBar(item->toolBarName);
        item->toolBar = toolBar;
        if (toolBar)
            toolBarManager->setToolBar(toolBar, item->actions);
    }
}

} // namespace KIV::Common::Widgets::ToolBarManager
