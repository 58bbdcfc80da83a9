#include <toolbarmanager/toolbarmanager.h>

#include "logging.h"

#include <QAction>
#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

constexpr qint8 DefaultMarker = -2;
constexpr qint8 CustomMarker = -3;

// The stream version the format was first written with, the Qt 5.15 default. Its fields encode
// alike in every version so far; pinning it keeps a later Qt's default from changing the bytes.
constexpr QDataStream::Version StateStreamVersion = QDataStream::Qt_5_15;

// Smallest number of bytes a stored item, default record and custom record can take: an
// empty string is four bytes, a count another four.
constexpr qint64 MinItemBytes = 4;
constexpr qint64 MinDefaultRecordBytes = 8;
constexpr qint64 MinCustomRecordBytes = 12;

QString actionKey(const QAction *action)
{
    const QString name = action->objectName();
    return name.isEmpty() ? action->text() : name;
}

QString toolBarKey(const QToolBar *toolBar)
{
    const QString name = toolBar->objectName();
    return name.isEmpty() ? toolBar->windowTitle() : name;
}

QString customToolBarName(int number)
{
    return QStringLiteral("_Custom_Toolbar_") + QString::number(number);
}

// Result of checking a stored array before anything is changed.
enum class StoredState
{
    Broken,       // wrong first marker, or the array is cut off or corrupt
    DefaultsOnly, // an intact default section followed by a wrong second marker
    Complete,
};

// Walks a stored array without decoding it, to learn whether it holds what it claims. A count
// that the remaining bytes cannot hold fails at once, so a corrupt count never makes us loop
// or allocate.
class StateChecker
{
public:
    explicit StateChecker(QDataStream &stream)
        : stream(stream)
    {}

    StoredState check()
    {
        qint8 marker = 0;
        qint32 count = 0;
        if (!readMarker(marker) || marker != DefaultMarker)
            return StoredState::Broken;
        if (!readCount(count, MinDefaultRecordBytes))
            return StoredState::Broken;
        for (qint32 i = 0; i < count; ++i) {
            if (!skipString() || !skipItems())
                return StoredState::Broken;
        }
        if (!readMarker(marker))
            return StoredState::Broken;
        if (marker != CustomMarker)
            return StoredState::DefaultsOnly;
        if (!readCount(count, MinCustomRecordBytes))
            return StoredState::Broken;
        for (qint32 i = 0; i < count; ++i) {
            if (!skipString() || !skipString() || !skipItems())
                return StoredState::Broken;
        }
        return StoredState::Complete;
    }

private:
    bool ok() const { return stream.status() == QDataStream::Ok; }
    qint64 remaining() const { return stream.device()->bytesAvailable(); }

    bool readMarker(qint8 &marker)
    {
        stream >> marker;
        return ok();
    }

    bool readCount(qint32 &count, qint64 minBytesEach)
    {
        stream >> count;
        return ok() && (count <= 0 || qint64(count) * minBytesEach <= remaining());
    }

    // The checks QDataStream makes when it reads a QString: null marker, even length, data
    // present.
    bool skipString()
    {
        quint32 length = 0;
        stream >> length;
        if (!ok())
            return false;
        if (length == 0xFFFFFFFFu)
            return true;
        if ((length & 1u) != 0 || qint64(length) > remaining())
            return false;
        return stream.skipRawData(int(length)) == int(length);
    }

    bool skipItems()
    {
        qint32 count = 0;
        if (!readCount(count, MinItemBytes))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            if (!skipString())
                return false;
        }
        return true;
    }

    QDataStream &stream;
};

void writeItems(QDataStream &stream, const QList<QAction *> &actions)
{
    stream << qint32(actions.size());
    for (const QAction *action : actions)
        stream << (action != nullptr ? actionKey(action) : QString());
}

bool isWidgetActionClass(const QAction *action)
{
    return qstrcmp(action->metaObject()->className(), "QWidgetAction") == 0;
}

// The name lookups of one restore: each stored key costs a hash lookup instead of a walk over
// the registry. Built when the restore starts: it registers no action and adopts no toolbar,
// every default toolbar is looked up before a custom record can retitle one, and the restore
// enters each custom toolbar it makes itself.
struct StoredNames
{
    // The first action (or toolbar) met under a name wins, as a walk would find it.
    QHash<QString, QAction *> actionsByObjectName;
    // Needed only for actions stored without an object name, so built on first need.
    QHash<QString, QAction *> actionsByText;
    bool textsIndexed = false;
    QHash<QString, QToolBar *> defaultsByObjectName;
    QHash<QString, QToolBar *> defaultsByTitle;
    QHash<QString, QToolBar *> managedByObjectName;
};

// Enters `value` under `key` unless an earlier one holds the key.
template <typename T>
void insertFirst(QHash<QString, T *> &hash, const QString &key, T *value)
{
    if (!hash.contains(key))
        hash.insert(key, value);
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
    void indexNames();

    QMap<QString, QList<QAction *>> categoryTable;
    QMap<QAction *, QString> actionCategoryTable;
    QSet<QAction *> registeredActions;
    QMap<QAction *, QToolBar *> widgetActionHolders;
    QMap<QAction *, QList<QToolBar *>> actionToolBarTable;
    QMap<QToolBar *, QList<QAction *>> managedToolBars;
    QMap<QToolBar *, QList<QAction *>> toolBarItemLists;
    QMap<QToolBar *, QList<QAction *>> defaultToolBarLists;
    QList<QToolBar *> customToolBars;
    QMainWindow *mainWindow = nullptr;

    // The default toolbars in the order they were adopted. A saved state lists its records in
    // this order and that of customToolBars, never in pointer order, which changes from run to
    // run.
    QList<QToolBar *> adoptedToolBars;

    // Destruction watches on registered actions and managed toolbars.
    QHash<QObject *, QMetaObject::Connection> watches;
    // Filled by indexNames() while a state is restored, empty otherwise.
    StoredNames names;
};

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
    QObject::disconnect(*watch);
    watches.erase(watch);
}

void ToolBarManagerPrivate::indexNames()
{
    names = StoredNames();
    names.actionsByObjectName.reserve(registeredActions.size());
    for (QAction *action : std::as_const(registeredActions))
        insertFirst(names.actionsByObjectName, action->objectName(), action);
    // Pointer order, as in every walk over the toolbar tables.
    for (auto it = defaultToolBarLists.cbegin(); it != defaultToolBarLists.cend(); ++it) {
        insertFirst(names.defaultsByObjectName, it.key()->objectName(), it.key());
        insertFirst(names.defaultsByTitle, it.key()->windowTitle(), it.key());
    }
    for (auto it = managedToolBars.cbegin(); it != managedToolBars.cend(); ++it)
        insertFirst(names.managedByObjectName, it.key()->objectName(), it.key());
}

ToolBarManager::ToolBarManager(QMainWindow *mainWindow)
    : QObject(mainWindow)
    , d(std::make_unique<ToolBarManagerPrivate>(mainWindow))
{
    // The signals' argument types, so that hosts can queue them or watch them with QSignalSpy.
    qRegisterMetaType<QToolBar *>();
    qRegisterMetaType<QList<QAction *>>();
    if (mainWindow == nullptr)
        qCWarning(lcCommonWidgets,
                  "ToolBarManager: no main window given; the manager makes no custom toolbars");
}

ToolBarManager::~ToolBarManager()
{
    for (const QMetaObject::Connection &watch : std::as_const(d->watches))
        disconnect(watch);
}

QMainWindow *ToolBarManager::mainWindow() const
{
    return d->mainWindow;
}

void ToolBarManager::addAction(QAction *action, const QString &category)
{
    if (action == nullptr) {
        qCWarning(lcCommonWidgets, "ToolBarManager::addAction: null action; nothing registered");
        return;
    }
    // Separators and repeats come from adopted toolbars too: ignored as a matter of course.
    if (action->isSeparator() || d->registeredActions.contains(action))
        return;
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

QAction *ToolBarManager::findAction(const QString &name) const
{
    StoredNames &names = d->names;
    if (QAction *action = names.actionsByObjectName.value(name))
        return action;
    if (!names.textsIndexed) {
        names.actionsByText.reserve(d->registeredActions.size());
        for (QAction *action : std::as_const(d->registeredActions))
            insertFirst(names.actionsByText, action->text(), action);
        names.textsIndexed = true;
    }
    return names.actionsByText.value(name);
}

QToolBar *ToolBarManager::toolBarWidgetAction(QAction *action) const
{
    return d->widgetActionHolders.value(action);
}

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
    const QList<QAction *> defaults = d->defaultToolBarLists.value(toolBar);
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

    QSet<QString> taken;
    taken.reserve(d->managedToolBars.size());
    for (auto it = d->managedToolBars.cbegin(); it != d->managedToolBars.cend(); ++it)
        taken.insert(it.key()->objectName());
    int number = 1;
    while (taken.contains(customToolBarName(number)))
        ++number;
    const QString name = customToolBarName(number);
    toolBar->setObjectName(name);

    d->mainWindow->addToolBar(toolBar);
    d->customToolBars.append(toolBar);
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
    setToolBar(toolBar, QList<QAction *>());
    d->customToolBars.removeAll(toolBar);
    d->managedToolBars.remove(toolBar);
    d->toolBarItemLists.remove(toolBar);
    d->unwatch(toolBar);
    delete toolBar;
}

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
        QToolBar *holder = d->widgetActionHolders.value(action);
        if (holder != nullptr && holder != toolBar)
            heldElsewhere[holder].append(action);
    }
    if (!heldElsewhere.isEmpty())
        removeWidgetActions(heldElsewhere);

    // Items no longer on the widget were removed or deleted by someone else: a deleted
    // separator must not be touched, let alone deleted again.
    const QList<QAction *> shown = toolBar->actions();
    std::vector<QAction *> onWidget(shown.cbegin(), shown.cend());
    std::sort(onWidget.begin(), onWidget.end());
    const QList<QAction *> oldItems = d->toolBarItemLists.value(toolBar);
    for (QAction *item : oldItems) {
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
            if (item->isSeparator())
                delete item;
        }
    }

    QList<QAction *> items;
    items.reserve(list.size());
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
    d->managedToolBars.insert(toolBar, list);
    d->toolBarItemLists.insert(toolBar, items);
}

void ToolBarManager::setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars)
{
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
    const QList<QToolBar *> customs = d->customToolBars;
    for (QToolBar *toolBar : customs)
        deleteToolBar(toolBar);
}

QToolBar *ToolBarManager::findDefaultToolBar(const QString &name) const
{
    if (QToolBar *toolBar = d->names.defaultsByObjectName.value(name))
        return toolBar;
    return d->names.defaultsByTitle.value(name);
}

QToolBar *ToolBarManager::toolBarByName(const QString &name) const
{
    return d->names.managedByObjectName.value(name);
}

void ToolBarManager::removeWidgetActions(const QMap<QToolBar *, QList<QAction *>> &toolBarActions)
{
    for (auto it = toolBarActions.cbegin(); it != toolBarActions.cend(); ++it) {
        QToolBar *other = it.key();
        for (QAction *action : it.value()) {
            auto managed = d->managedToolBars.find(other);
            if (managed != d->managedToolBars.end() && managed->contains(action)) {
                managed->removeAll(action);
                d->toolBarItemLists[other].removeAll(action);
                // Its widget moves to the toolbar that takes the action.
                other->removeAction(action);
            }
            auto holder = d->widgetActionHolders.find(action);
            if (holder != d->widgetActionHolders.end())
                *holder = nullptr;
            auto toolBars = d->actionToolBarTable.find(action);
            if (toolBars != d->actionToolBarTable.end())
                toolBars->removeAll(other);
        }
    }
}

QByteArray ToolBarManager::saveState()
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(StateStreamVersion);
    saveState(stream);
    return state;
}

bool ToolBarManager::restoreState(const QByteArray &state, int version)
{
    Q_UNUSED(version)
    // Nothing stored yet is the usual first start of a host, not a mistake.
    if (state.isEmpty())
        return false;
    QDataStream stream(state);
    stream.setVersion(StateStreamVersion);
    return restoreState(stream);
}

void ToolBarManager::saveState(QDataStream &stream)
{
    // Every managed toolbar that is not a default one is in customToolBars.
    stream << DefaultMarker << qint32(d->adoptedToolBars.size());
    for (QToolBar *toolBar : std::as_const(d->adoptedToolBars)) {
        stream << toolBarKey(toolBar);
        writeItems(stream, d->managedToolBars.value(toolBar));
    }
    stream << CustomMarker << qint32(d->customToolBars.size());
    for (QToolBar *toolBar : std::as_const(d->customToolBars)) {
        stream << toolBar->objectName() << toolBar->windowTitle();
        writeItems(stream, d->managedToolBars.value(toolBar));
    }
}

bool ToolBarManager::restoreState(QDataStream &stream)
{
    // The whole array is checked before anything changes, so that a cut-off or corrupt array
    // cannot empty the user's toolbars; only then is it read again and applied.
    QIODevice *device = stream.device();
    if (device == nullptr || device->isSequential() || stream.status() != QDataStream::Ok)
        return false;
    const qint64 start = device->pos();
    const StoredState checked = StateChecker(stream).check();
    if (checked == StoredState::Broken) {
        qCWarning(lcCommonWidgets, "ToolBarManager::restoreState: not a toolbar state, or cut off "
                                   "or damaged; nothing changes");
        return false;
    }
    device->seek(start);
    stream.resetStatus();

    d->indexNames();
    struct IndexScope
    {
        ToolBarManagerPrivate *d;
        ~IndexScope() { d->names = StoredNames(); }
    } indexScope{d.get()};

    QString key;
    const auto readItems = [this, &stream, &key]() {
        QList<QAction *> list;
        qint32 count = 0;
        stream >> count;
        if (count > 0)
            list.reserve(count);
        for (qint32 i = 0; i < count; ++i) {
            stream >> key;
            if (key.isEmpty())
                list.append(nullptr);
            else if (QAction *action = findAction(key))
                list.append(action);
        }
        return list;
    };

    qint8 marker = 0;
    qint32 count = 0;
    stream >> marker >> count;
    QString name;
    for (qint32 i = 0; i < count; ++i) {
        stream >> name;
        const QList<QAction *> list = readItems();
        if (QToolBar *toolBar = findDefaultToolBar(name))
            setToolBar(toolBar, list);
    }
    if (checked == StoredState::DefaultsOnly) {
        qCWarning(lcCommonWidgets, "ToolBarManager::restoreState: the custom toolbars' part is "
                                   "damaged; only the default toolbars were restored");
        return false;
    }

    QList<QToolBar *> unlisted = d->customToolBars;
    // The custom toolbars take the order of their records, so that saving again writes them
    // as they were read.
    QList<QToolBar *> listed;
    QSet<QToolBar *> seen;
    stream >> marker >> count;
    QString title;
    for (qint32 i = 0; i < count; ++i) {
        stream >> name >> title;
        const QList<QAction *> list = readItems();
        QToolBar *toolBar = toolBarByName(name);
        if (toolBar != nullptr) {
            toolBar->setWindowTitle(title);
            unlisted.removeAll(toolBar);
        } else {
            toolBar = createToolBar(title);
            if (toolBar == nullptr)
                continue;
            // It takes the stored name, under which later records find it.
            toolBar->setObjectName(name);
            d->names.managedByObjectName.insert(name, toolBar);
        }
        setToolBar(toolBar, list);
        if (!d->defaultToolBarLists.contains(toolBar) && !seen.contains(toolBar)) {
            seen.insert(toolBar);
            listed.append(toolBar);
        }
    }
    for (QToolBar *toolBar : std::as_const(unlisted))
        deleteToolBar(toolBar);
    d->customToolBars = listed;
    return true;
}

} // namespace KIV::Common::Widgets::ToolBarManager
