#include <controls/general/mdiarea.h>

#include "accessibility.h"
#include "logging.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

#include <utility>

namespace KIV::Common::Widgets::Controls {

namespace {

// The tab bar QMdiArea shows in tabbed view mode, a direct child of the area.
QTabBar *documentTabs(const QWidget *area)
{
    return area->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// A document's tab. Qt's own tab is never selected, so a screen reader cannot tell the document
// shown from the others; this one is the selected tab while it is the current one, and press
// shows its document.
class DocumentTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    DocumentTabAccessible(QTabBar *tabBar, int index)
        : tabBar(tabBar)
        , index(index)
    {}

    bool isValid() const override { return tabBar && index < tabBar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return tabBar ? tabBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(tabBar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name: {
            const QString name = tabBar->accessibleTabName(index);
            return name.isEmpty() ? Accessibility::withoutMnemonic(tabBar->tabText(index)) : name;
        }
        case QAccessible::Description: {
            // The area puts a document's title into its tab's tool tip as well.
            const QString tip = Accessibility::plainText(tabBar->tabToolTip(index));
            return tip == text(QAccessible::Name) ? QString() : tip;
        }
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid() || !tabBar->isVisible())
            return QRect();
        const QRect tab = tabBar->tabRect(index);
        return QRect(tabBar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = tabBar->currentIndex() == index;
        state.selectable = true;
        state.selected = current;
        state.focusable = tabBar->focusPolicy() != Qt::NoFocus;
        state.focused = current && tabBar->hasFocus();
        state.disabled = !tabBar->isEnabled() || !tabBar->isTabEnabled(index);
        // Scrolled out of the bar, or the bar hidden.
        state.invisible =
            !tabBar->isVisible() || !tabBar->rect().intersects(tabBar->tabRect(index));
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && tabBar->isTabEnabled(index) ? QStringList{pressAction()}
                                                        : QStringList();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid() && tabBar->isTabEnabled(index))
            tabBar->setCurrentIndex(index);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    const QPointer<QTabBar> tabBar;
    const int index;
};

// The area's tab bar: a page tab list of the documents' tabs, numbered as QTabBar numbers them
// in its accessibility events, followed by its scroll buttons.
class DocumentTabBarAccessible : public QAccessibleWidget
{
public:
    explicit DocumentTabBarAccessible(QTabBar *tabBar)
        : QAccessibleWidget(tabBar, QAccessible::PageTabList)
    {}

    ~DocumentTabBarAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Null while the bar is being destroyed.
    QTabBar *tabBar() const { return qobject_cast<QTabBar *>(object()); }

    QList<QToolButton *> scrollButtons() const
    {
        const QTabBar *bar = tabBar();
        return bar ? bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)
                   : QList<QToolButton *>();
    }

    int childCount() const override
    {
        const QTabBar *bar = tabBar();
        return bar ? bar->count() + scrollButtons().size() : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        QTabBar *bar = tabBar();
        if (!bar || index < 0)
            return nullptr;
        if (index >= bar->count()) {
            const QList<QToolButton *> buttons = scrollButtons();
            const int button = index - bar->count();
            return button < buttons.size()
                       ? QAccessible::queryAccessibleInterface(buttons.at(button))
                       : nullptr;
        }
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(tabs.value(index)))
            return known;
        auto *made = new DocumentTabAccessible(bar, index);
        QAccessible::registerAccessibleInterface(made);
        tabs.insert(index, QAccessible::uniqueId(made));
        return made;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const auto *tab = dynamic_cast<const DocumentTabAccessible *>(child))
            return tab->isValid() && tab->tabBar == tabBar() ? tab->index : -1;
        const QTabBar *bar = tabBar();
        const int button =
            child ? scrollButtons().indexOf(qobject_cast<QToolButton *>(child->object())) : -1;
        return bar && button >= 0 ? bar->count() + button : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QTabBar *bar = tabBar();
        if (!bar)
            return nullptr;
        const QPoint point(x, y);
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *candidate = child(i);
            if (candidate && !candidate->state().invisible && candidate->rect().contains(point))
                return candidate;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QTabBar *bar = tabBar();
        return bar && bar->hasFocus() && bar->currentIndex() >= 0 ? child(bar->currentIndex())
                                                                  : nullptr;
    }

private:
    // Tabs by their place, which QTabBar's events name; a tab moved is another place's tab.
    mutable QHash<int, QAccessible::Id> tabs;
};

// Qt's view of a QMdiArea lists its sub-windows only, which leaves the document tabs out of the
// screen reader's reach: here the tab bar comes first, then the sub-windows.
class MdiAreaAccessible : public QAccessibleWidget
{
public:
    explicit MdiAreaAccessible(QWidget *area)
        : QAccessibleWidget(area, QAccessible::LayeredPane)
    {}

    // Null while the area is being destroyed.
    const MdiArea *area() const { return qobject_cast<MdiArea *>(object()); }

    int childCount() const override
    {
        const MdiArea *shown = area();
        if (!shown)
            return 0;
        return (documentTabs(shown) ? 1 : 0) + int(shown->subWindowList().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const MdiArea *shown = area();
        if (!shown || index < 0)
            return nullptr;
        if (QTabBar *tabs = documentTabs(shown)) {
            if (index == 0)
                return QAccessible::queryAccessibleInterface(tabs);
            --index;
        }
        const QList<QMdiSubWindow *> windows = shown->subWindowList();
        return index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index))
                                      : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const MdiArea *shown = area();
        QObject *object = child ? child->object() : nullptr;
        if (!shown || !object)
            return -1;
        const QTabBar *tabs = documentTabs(shown);
        if (tabs && object == tabs)
            return 0;
        const int window = shown->subWindowList().indexOf(qobject_cast<QMdiSubWindow *>(object));
        return window < 0 ? -1 : window + (tabs ? 1 : 0);
    }
};

QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new MdiAreaAccessible(widget);
}

// Whether Tab may give `widget` the focus, as Qt decides it.
bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
           !widget->focusProxy();
}

// A document of a tabbed area. QWidget keeps Tab inside a sub-window, going round from its last
// control to its first, as if it were a window of its own; a document shown as a page of a tab
// bar is no window, so Tab from its last control (Shift+Tab from its first) goes on to the
// window's next (previous) control, as it does from a page of a QTabWidget.
class DocumentWindow : public QMdiSubWindow
{
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    bool focusNextPrevChild(bool next) override
    {
        const auto *area = qobject_cast<const QMdiArea *>(mdiArea());
        QWidget *from = QApplication::focusWidget();
        if (!area || area->viewMode() != QMdiArea::TabbedView || !from || !isAncestorOf(from))
            return QMdiSubWindow::focusNextPrevChild(next);
        const auto step = [next](QWidget *widget) {
            return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        };
        bool leaving = false;
        for (QWidget *widget = step(from); widget && widget != from; widget = step(widget)) {
            const bool inside = isAncestorOf(widget);
            leaving = leaving || !inside;
            if (widget == this || !takesTab(widget) || widget->window() != from->window())
                continue;
            if (!leaving)
                break; // a control of this document: Qt's own way
            if (inside)
                continue;
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return QMdiSubWindow::focusNextPrevChild(next);
    }
};

QAccessibleInterface *makeTabBarAccessible(QWidget *widget)
{
    // Only the area's own tab bar; every other QTabBar stays Qt's.
    if (!qobject_cast<MdiArea *>(widget->parentWidget()))
        return nullptr;
    return new DocumentTabBarAccessible(static_cast<QTabBar *>(widget));
}

} // namespace

class MdiAreaPrivate
{
public:
    // Owned by QMdiArea, which deletes it when the view mode leaves TabbedView.
    QPointer<QTabBar> tabBar;
};

MdiArea::MdiArea(QWidget *parent)
    : QMdiArea(parent)
    , d(std::make_unique<MdiAreaPrivate>())
{
    // Before the tab bar exists: QMdiArea makes it when the view mode becomes tabbed.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    Accessibility::registerClass(QTabBar::staticMetaObject, makeTabBarAccessible);
    QPointer<QTabBar> &tabBar = d->tabBar;
    setDocumentMode(true);
    setViewMode(QMdiArea::TabbedView);
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setTabsMovable(true);

    tabBar = findChild<QTabBar *>();
    if (!tabBar)
        return;
    tabBar->setTabsClosable(true);
    tabBar->setExpanding(false);
    disconnect(tabBar, &QTabBar::currentChanged, nullptr, nullptr);
    connect(tabBar, &QTabBar::currentChanged, this, &MdiArea::tabChanged);
    tabBar->installEventFilter(this);
}

MdiArea::~MdiArea()
{
    // QWidget deletes the tab bar only after this part of the area is gone.
    if (d->tabBar)
        disconnect(d->tabBar, nullptr, this, nullptr);
}

QMdiSubWindow *MdiArea::addTabbedSubWindow(QWidget *widget, Qt::WindowFlags flags)
{
    QMdiSubWindow *window = qobject_cast<QMdiSubWindow *>(widget);
    if (!window && widget) {
        // As QMdiArea makes one, but one that lets Tab out of its document.
        window = new DocumentWindow(nullptr, flags);
        window->setWidget(widget);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window = QMdiArea::addSubWindow(window, flags);
    QMenu *menu = window ? window->systemMenu() : nullptr;
    if (!menu)
        return window;
    const QList<QAction *> actions = menu->actions();
    QAction *last = actions.isEmpty() ? nullptr : actions.last();

    auto *cascade = new QAction(QStringLiteral("Cascade Tabs"), menu);
    connect(cascade, &QAction::triggered, this, &QMdiArea::cascadeSubWindows);
    auto *tile = new QAction(QStringLiteral("Tile Tabs"), menu);
    connect(tile, &QAction::triggered, this, &QMdiArea::tileSubWindows);
    menu->insertAction(last, cascade);
    menu->insertAction(last, tile);
    menu->insertSeparator(last);
    return window;
}

void MdiArea::setTabText(QMdiSubWindow *window, const QString &text)
{
    const int index = subWindowList(QMdiArea::CreationOrder).indexOf(window);
    if (index < 0) {
        qCWarning(lcCommonWidgets,
                  "MdiArea::setTabText: the window is no sub-window of this area; no tab changes");
        return;
    }
    if (d->tabBar && index < d->tabBar->count())
        d->tabBar->setTabText(index, text);
}

void MdiArea::tabChanged(int index)
{
    const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
    if (d->tabBar && index >= 0 && index < windows.size())
        setActiveSubWindow(windows.at(index));
}

bool MdiArea::eventFilter(QObject *watched, QEvent *event)
{
    const QPointer<QTabBar> &tabBar = d->tabBar;
    // The type comes first: the tab bar also sends events while it is being destroyed.
    if (event->type() == QEvent::ContextMenu && tabBar && watched == tabBar) {
        const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const int index = tabBar->tabAt(menuEvent->pos());
        const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
        if (index >= 0 && index < tabBar->count() && index < windows.size()) {
            QMdiSubWindow *window = windows.at(index);
            if (window->isMaximized() && window->systemMenu()) {
                window->systemMenu()->exec(menuEvent->globalPos());
                return true;
            }
        }
    }
    // QMdiArea watches its sub-windows (titles, icons, geometry) through this filter.
    return QMdiArea::eventFilter(watched, event);
}

} // namespace KIV::Common::Widgets::Controls
