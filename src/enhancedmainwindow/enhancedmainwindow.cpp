#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include "dockcontroller.h"
#include "logging.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"
#include "savedlayout.h"

#include <QEvent>
#include <QStringList>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// The dock whose signal called the slot named; reported when something else called it.
PinnableDockWidget *signallingDock(QObject *sender, const char *slot)
{
    auto *dock = qobject_cast<PinnableDockWidget *>(sender);
    if (!dock)
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::%s: not called by a pinnable dock's signal; nothing changes",
                  slot);
    return dock;
}

} // namespace

EnhancedMainWindow::EnhancedMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , controller(std::make_unique<DockController>(this))
{
    rightToolBar = addPinnableToolBar(Qt::RightToolBarArea, QStringLiteral("Right"));
    bottomToolBar = addPinnableToolBar(Qt::BottomToolBarArea, QStringLiteral("Bottom"));
    leftToolBar = addPinnableToolBar(Qt::LeftToolBarArea, QStringLiteral("Left"));
    topToolBar = addPinnableToolBar(Qt::TopToolBarArea, QStringLiteral("Top"));
}

EnhancedMainWindow::~EnhancedMainWindow()
{
    // The docks live on while QWidget deletes the children; nothing they emit then may reach
    // the slots of this already destroyed part.
    const auto docks = findChildren<PinnableDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (PinnableDockWidget *dock : docks)
        disconnect(dock, nullptr, this, nullptr);
    // From here on the docks and their buttons work without a controller.
    controller.reset();
}

PinnableDockWidget *EnhancedMainWindow::addPinnableWidget(QWidget *widget, Qt::DockWidgetArea area)
{
    if (!widget) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::addPinnableWidget: null widget; no dock "
                                   "is made");
        return nullptr;
    }
    auto *dock = new PinnableDockWidget(widget->windowTitle()); // addDockWidget parents it
    dock->setWidget(widget);

    PinnableToolBar *toolBar = pinnableToolBarForArea(area);
    PinnableToolButton &button = dock->pinnableToolButton();
    button.area = toolBarArea(toolBar);
    toolBar->addButton(&button);

    // QMainWindow refuses no area or several, which would leave the dock a stray top-level
    // window; such a dock goes where its button went.
    const bool oneArea = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
                         area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    if (!oneArea)
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::addPinnableWidget: 0x%x is not one dock area; the dock "
                  "goes to the left",
                  unsigned(area));
    addDockWidget(oneArea ? area : Qt::LeftDockWidgetArea, dock);
    dock->hide();

    connect(dock, &PinnableDockWidget::closePinnableDockWidget, this,
            &EnhancedMainWindow::pinnableDockWidgetClosed);
    connect(dock, &PinnableDockWidget::openPinnableDockWidget, this,
            &EnhancedMainWindow::pinnableDockWidgetOpened);
    connect(dock, &QDockWidget::topLevelChanged, this,
            &EnhancedMainWindow::pinnableDockWidgetTopLevelChanged);
    connect(dock, &PinnableDockWidget::pinStateChanged, this,
            &EnhancedMainWindow::pinnableDockWidgetPinStateChanged);
    controller->addDock(dock);
    return dock;
}

void EnhancedMainWindow::restorePinnableWidgetState(PinnableDockWidget *dockWidget, bool pinned,
                                                    bool floating, bool closed)
{
    if (!dockWidget) {
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::restorePinnableWidgetState: null dock; nothing changes");
        return;
    }
    PinnableToolButton *button = &dockWidget->pinnableToolButton();
    for (PinnableToolBar *toolBar : {leftToolBar, rightToolBar, topToolBar, bottomToolBar})
        toolBar->removeButton(button);
    if (!floating && !closed) {
        PinnableToolBar *toolBar = pinnableToolBarForArea(dockWidgetArea(dockWidget));
        button->area = toolBarArea(toolBar);
        toolBar->addButton(button);
    }
    // Showing a dock restored as closed reopens it, which places its button.
    if (closed)
        dockWidget->closed = true;
    if (pinned != dockWidget->isPinned())
        dockWidget->togglePinned();
}

void EnhancedMainWindow::setCentralWidget(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(this);
    controller->watchCentralWidget(widget);
    QMainWindow::setCentralWidget(widget);
}

bool EnhancedMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Focus going into a widget inside the central widget, and mouse presses on it, the
    // controller sees on its own.
    if (event->type() == QEvent::FocusIn && watched && watched == centralWidget())
        controller->collapseAll();
    return QMainWindow::eventFilter(watched, event);
}

void EnhancedMainWindow::pinnableDockWidgetClosed()
{
    PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetClosed");
    if (!dock)
        return;
    if (controller)
        controller->dockClosing(dock);
    PinnableToolButton &button = dock->pinnableToolButton();
    pinnableToolBarForArea(Qt::ToolBarArea(button.area))->removeButton(&button);
    dock->close();
}

void EnhancedMainWindow::pinnableDockWidgetOpened()
{
    PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetOpened");
    if (!dock)
        return;
    restorePinnableWidgetState(dock, dock->isPinned(), dock->isFloating(), dock->isClosed());
}

void EnhancedMainWindow::pinnableDockWidgetTopLevelChanged(bool floating)
{
    PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetTopLevelChanged");
    if (!dock)
        return;
    PinnableToolButton &button = dock->pinnableToolButton();
    if (floating) {
        pinnableToolBarForArea(Qt::ToolBarArea(button.area))->removeButton(&button);
        return;
    }
    PinnableToolBar *toolBar = pinnableToolBarForArea(dockWidgetArea(dock));
    button.area = toolBarArea(toolBar);
    toolBar->addButton(&button);
}

void EnhancedMainWindow::pinnableDockWidgetPinStateChanged(bool pinned)
{
    PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetPinStateChanged");
    if (!dock)
        return;
    PinnableToolButton &button = dock->pinnableToolButton();
    if (pinned) {
        pinnableToolBarForArea(Qt::ToolBarArea(button.area))->removeButton(&button);
        return;
    }
    PinnableToolBar *toolBar = pinnableToolBarForArea(dockWidgetArea(dock));
    button.area = toolBarArea(toolBar);
    if (!dock->isFloating())
        toolBar->addButton(&button);
}

void EnhancedMainWindow::setDockShortcuts(bool on)
{
    controller->setShortcuts(on);
}

bool EnhancedMainWindow::hasDockShortcuts() const
{
    return controller->shortcuts();
}

void EnhancedMainWindow::setExpandOnHover(bool on)
{
    controller->setExpandOnHover(on);
}

bool EnhancedMainWindow::isExpandOnHover() const
{
    return controller->expandOnHover();
}

void EnhancedMainWindow::setHoverDelay(int ms)
{
    controller->setHoverDelay(ms);
}

int EnhancedMainWindow::hoverDelay() const
{
    return controller->hoverDelay();
}

void EnhancedMainWindow::setAnimationDuration(int ms)
{
    controller->setAnimationDuration(ms);
}

int EnhancedMainWindow::animationDuration() const
{
    return controller->animationDuration();
}

QByteArray EnhancedMainWindow::saveLayout() const
{
    SavedLayout layout;
    layout.windowState = saveState(0);
    for (PinnableDockWidget *dock : controller->docks()) {
        SavedDock saved;
        saved.name = dock->objectName();
        saved.pinned = dock->isPinned();
        saved.floating = dock->isFloating();
        saved.closed = dock->isClosed();
        saved.size = controller->lastExpandedSize(dock);
        layout.docks.append(saved);
    }
    return layout.toBytes();
}

bool EnhancedMainWindow::restoreLayout(const QByteArray &bytes)
{
    SavedLayout layout;
    if (!SavedLayout::fromBytes(bytes, &layout)) {
        // An empty array is what a host holds before anything was saved: no mistake.
        if (!bytes.isEmpty())
            qCWarning(lcCommonWidgets, "EnhancedMainWindow::restoreLayout: not a saved layout, "
                                       "or cut off or damaged; nothing changes");
        return false;
    }
    QStringList names;
    for (const PinnableDockWidget *dock : controller->docks())
        names << dock->objectName();
    if (layout.placesDockWithoutRecord(names)) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::restoreLayout: the saved window state "
                                   "places a pinnable dock the layout has no record of; nothing "
                                   "changes");
        return false;
    }
    controller->settle();
    const DockController::Quiet quietly(controller.get());
    if (!restoreState(layout.windowState, 0)) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::restoreLayout: QMainWindow refused the "
                                   "saved window state");
        return false;
    }

    const QList<PinnableDockWidget *> docks = controller->docks();
    for (const SavedDock &saved : std::as_const(layout.docks)) {
        PinnableDockWidget *dock = nullptr;
        for (PinnableDockWidget *candidate : docks) {
            if (candidate->objectName() == saved.name) {
                dock = candidate;
                break;
            }
        }
        if (!dock)
            continue;
        if (dock->isFloating() != saved.floating)
            dock->setFloating(saved.floating);
        restorePinnableWidgetState(dock, saved.pinned, saved.floating, saved.closed);
        PinnableToolButton &button = dock->pinnableToolButton();
        if (saved.closed) {
            // The pin slot places the button of any unpinned docked dock; a closed one has none.
            for (PinnableToolBar *toolBar : {leftToolBar, rightToolBar, topToolBar, bottomToolBar})
                toolBar->removeButton(&button);
            dock->hide();
        } else if (!saved.pinned && !saved.floating) {
            // Unpinned docks come back collapsed.
            dock->hide();
        } else {
            dock->show();
        }
        button.setChecked(!dock->isHidden());
        controller->setLastExpandedSize(dock, saved.size);
    }
    // QMainWindow restored the side toolbars as they were shown then; they show while they hold
    // buttons.
    for (PinnableToolBar *toolBar : {leftToolBar, rightToolBar, topToolBar, bottomToolBar})
        toolBar->setVisible(toolBar->holdsButtons());
    // Floating docks show in front of the window; a hidden window raises them once it shows.
    if (isVisible())
        controller->raiseFloating();
    return true;
}

PinnableToolBar *EnhancedMainWindow::addPinnableToolBar(Qt::ToolBarArea area, const QString &name)
{
    auto *toolBar = new PinnableToolBar(area, name); // addToolBar parents it
    addToolBar(area, toolBar);
    // Shown only while it holds buttons.
    toolBar->hide();
    return toolBar;
}

PinnableToolBar *EnhancedMainWindow::pinnableToolBarForArea(Qt::DockWidgetArea area) const
{
    // Dock and toolbar areas share their values.
    return pinnableToolBarForArea(Qt::ToolBarArea(int(area)));
}

PinnableToolBar *EnhancedMainWindow::pinnableToolBarForArea(Qt::ToolBarArea area) const
{
    switch (int(area)) {
    case Qt::RightToolBarArea:
        return rightToolBar;
    case Qt::TopToolBarArea:
        return topToolBar;
    case Qt::BottomToolBarArea:
        return bottomToolBar;
    default:
        // Left, and also no area or several.
        return leftToolBar;
    }
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
