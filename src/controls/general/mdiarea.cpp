#include <controls/general/mdiarea.h>

#include "logging.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabBar>

namespace KIV::Common::Widgets::Controls {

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
    QMdiSubWindow *window = QMdiArea::addSubWindow(widget, flags);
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
