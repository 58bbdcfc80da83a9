/*
 * Places pinnable docks in a main window and moves their side buttons between four toolbars, one
 * per window side. A dock's signals arrive through the lambdas connected in addPinnableWidget or
 * through the public slots that look up sender(); both routes end in the same handlers of the
 * private part. The handlers find a button's toolbar by button->area and rewrite that value when
 * the dock lands on a side. Collapsing and remembered sizes are left to a DockController. Saving
 * and restoring a layout joins QMainWindow's own state with one record per dock, matched by object
 * name.
 */
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include "accessibility.h"
#include "dockcontroller.h"
#include "logging.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"
#include "savedlayout.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStringList>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// sideButton() promises only a QToolButton, so the cast is unchecked; it holds because the dock's
// constructor makes a PinnableToolButton.
PinnableToolButton *buttonOf(const PinnableDockWidget *dock)
{
    // Every pinnable dock's side button is one.
    return static_cast<PinnableToolButton *>(dock->sideButton());
}

// The dock whose signal called version 1's slot named; reported when something else called it.
PinnableDockWidget *signallingDock(QObject *sender, const char *slot)
{
    // The cast gives null both without a sender, as in a direct call, and for a sender of another
    // class, so both end in the warning.
    auto *dock = qobject_cast<PinnableDockWidget *>(sender);
    if (!dock)
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::%s: not called by a pinnable dock's signal; nothing changes",
                  slot);
    return dock;
}

} // namespace

class EnhancedMainWindowPrivate
{
public:
    explicit EnhancedMainWindowPrivate(EnhancedMainWindow *window);

    PinnableToolBar *addPinnableToolBar(Qt::ToolBarArea area, const QString &name,
                                        const QString &spokenName);
    PinnableToolBar *pinnableToolBarForArea(Qt::DockWidgetArea area) const;
    PinnableToolBar *pinnableToolBarForArea(Qt::ToolBarArea area) const;
    QList<PinnableToolBar *> sides() const;

    // What the window does on the signals of its docks.
    void dockClosed(PinnableDockWidget *dock);
    void dockOpened(PinnableDockWidget *dock);
    void dockTopLevelChanged(PinnableDockWidget *dock, bool floating);
    void dockPinStateChanged(PinnableDockWidget *dock, bool pinned);

    EnhancedMainWindow *const q;
    // addToolBar makes the window the owner of these four, so nothing here deletes them.
    PinnableToolBar *leftToolBar = nullptr;
    PinnableToolBar *rightToolBar = nullptr;
    PinnableToolBar *topToolBar = nullptr;
    PinnableToolBar *bottomToolBar = nullptr;
    // Keyboard, hover, animation, focus and sizes of the docks.
    std::unique_ptr<DockController> controller;
};

// Runs while the window's member d is still being initialized, so a window method that goes
// through d must not be called from here.
EnhancedMainWindowPrivate::EnhancedMainWindowPrivate(EnhancedMainWindow *window)
    : q(window)
{
    // The titles stay fixed; a screen reader speaks the sides in the user's language.
    rightToolBar = addPinnableToolBar(Qt::RightToolBarArea, QStringLiteral("Right"),
                                      EnhancedMainWindow::tr("Right"));
    bottomToolBar = addPinnableToolBar(Qt::BottomToolBarArea, QStringLiteral("Bottom"),
                                       EnhancedMainWindow::tr("Bottom"));
    leftToolBar = addPinnableToolBar(Qt::LeftToolBarArea, QStringLiteral("Left"),
                                     EnhancedMainWindow::tr("Left"));
    topToolBar = addPinnableToolBar(Qt::TopToolBarArea, QStringLiteral("Top"),
                                    EnhancedMainWindow::tr("Top"));
    // Comes last because sides() would hand over null pointers for toolbars not made yet.
    controller = std::make_unique<DockController>(window, sides());
}

QList<PinnableToolBar *> EnhancedMainWindowPrivate::sides() const
{
    return {leftToolBar, rightToolBar, topToolBar, bottomToolBar};
}

EnhancedMainWindow::EnhancedMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(std::make_unique<EnhancedMainWindowPrivate>(this))
{}

EnhancedMainWindow::~EnhancedMainWindow()
{
    // The docks live on while QWidget deletes the children; nothing they emit then may reach
    // this already destroyed part.
    const auto docks = findChildren<PinnableDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The lambdas from addPinnableWidget have this window as their context object, so
    // disconnecting by receiver removes them as well as connections to the slots.
    for (PinnableDockWidget *dock : docks)
        disconnect(dock, nullptr, this, nullptr);
    // Must come before the controller is reset: eventFilter calls the controller without a null
    // test when the central widget gets the focus.
    if (QWidget *central = centralWidget())
        central->removeEventFilter(this);
    // From here on the docks and their buttons work without a controller.
    d->controller.reset();
}

// The returned dock belongs to the window and starts hidden, unpinned and with its button on a
// side toolbar.
PinnableDockWidget *EnhancedMainWindow::addPinnableWidget(QWidget *widget, Qt::DockWidgetArea area)
{
    if (!widget) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::addPinnableWidget: null widget; no dock "
                                   "is made");
        return nullptr;
    }
    auto *dock = new PinnableDockWidget(widget->windowTitle()); // addDockWidget parents it
    dock->setWidget(widget);

    PinnableToolBar *toolBar = d->pinnableToolBarForArea(area);
    PinnableToolButton *button = buttonOf(dock);
    // Set before the button is placed, because sizeHint() and the painting turn the button by this
    // value. It is read back from the chosen toolbar, so it names a real side even when the
    // requested area does not.
    button->area = toolBarArea(toolBar);
    toolBar->addButton(button);

    // QMainWindow refuses no area or several, which would leave the dock a stray top-level
    // window; such a dock goes where its button went.
    const bool oneArea = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
                         area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    // For example, left and right together are 0x1 | 0x2 = 0x3, which equals none of the four
    // areas: the toolbar lookup falls to its default, the left one, and the dock follows it there.
    if (!oneArea)
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::addPinnableWidget: 0x%x is not one dock area; the dock "
                  "goes to the left",
                  unsigned(area));
    addDockWidget(oneArea ? area : Qt::LeftDockWidgetArea, dock);
    // The explicit hide also keeps the dock from appearing together with the window when that is
    // first shown.
    dock->hide();

    connect(dock, &PinnableDockWidget::closePinnableDockWidget, this,
            [this, dock]() { d->dockClosed(dock); });
    connect(dock, &PinnableDockWidget::openPinnableDockWidget, this,
            [this, dock]() { d->dockOpened(dock); });
    connect(dock, &QDockWidget::topLevelChanged, this,
            [this, dock](bool floating) { d->dockTopLevelChanged(dock, floating); });
    connect(dock, &PinnableDockWidget::pinStateChanged, this,
            [this, dock](bool pinned) { d->dockPinStateChanged(dock, pinned); });
    d->controller->addDock(dock);
    return dock;
}

// Brings the button and the pinned and closed flags in line with the arguments. The floating
// argument only decides about the button; the dock itself is not floated here, so a caller such as
// restoreLayout does that first.
void EnhancedMainWindow::restorePinnableWidgetState(PinnableDockWidget *dockWidget, bool pinned,
                                                    bool floating, bool closed)
{
    if (!dockWidget) {
        qCWarning(lcCommonWidgets,
                  "EnhancedMainWindow::restorePinnableWidgetState: null dock; nothing changes");
        return;
    }
    // A dock the host added itself goes by the window's controller from here on.
    if (dockWidget->parentWidget() == this)
        d->controller->adopt(dockWidget);
    PinnableToolButton *button = buttonOf(dockWidget);
    // The first call already takes the button from whichever side toolbar holds it. The later ones
    // find it without a parent, but still hide a toolbar that is empty and emit buttonRemoved.
    for (PinnableToolBar *toolBar : d->sides())
        toolBar->removeButton(button);
    if (!floating && !closed) {
        PinnableToolBar *toolBar = d->pinnableToolBarForArea(dockWidgetArea(dockWidget));
        button->area = toolBarArea(toolBar);
        toolBar->addButton(button);
    }
    // Showing a dock restored as closed reopens it, which places its button. Marked closed
    // without the signal, which would close it.
    if (closed) {
        const QSignalBlocker quietly(dockWidget);
        dockWidget->closeDockWidget();
    }
    // addButton above went by the dock's current pin state, not by the argument. Where the dock's
    // pin signal is connected, dockPinStateChanged settles the difference: from pinned to unpinned
    // it places the button that addButton refused, from unpinned to pinned it takes down the one
    // just placed.
    if (pinned != dockWidget->isPinned())
        dockWidget->togglePinned();
}

// Null is accepted and leaves the window without a central widget. A replaced widget's filter is
// not removed here; eventFilter ignores that widget because it compares with the current central
// one.
void EnhancedMainWindow::setWatchedCentralWidget(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(this);
    d->controller->watchCentralWidget(widget);
    QMainWindow::setCentralWidget(widget);
}

// The event is passed on in either case, so the central widget still handles its focus after the
// docks have collapsed.
bool EnhancedMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Focus going into a widget inside the central widget, and mouse presses on it, the
    // controller sees on its own.
    if (event->type() == QEvent::FocusIn && watched && watched == centralWidget())
        d->controller->collapseAll();
    return QMainWindow::eventFilter(watched, event);
}

void EnhancedMainWindowPrivate::dockClosed(PinnableDockWidget *dock)
{
    // Told first, while the dock is still open on screen and its button still in place.
    if (controller)
        controller->dockClosing(dock);
    PinnableToolButton *button = buttonOf(dock);
    pinnableToolBarForArea(Qt::ToolBarArea(button->area))->removeButton(button);
    // Hiding leaves the closed flag set, and by that flag the next show knows that it has to emit
    // the open signal.
    dock->close();
}

// The dock clears its closed flag before it emits the open signal, so isClosed() is false here and
// the button of an unpinned, docked dock is placed. The pin state passed in is the dock's own, so
// nothing is toggled.
void EnhancedMainWindowPrivate::dockOpened(PinnableDockWidget *dock)
{
    q->restorePinnableWidgetState(dock, dock->isPinned(), dock->isFloating(), dock->isClosed());
}

void EnhancedMainWindowPrivate::dockTopLevelChanged(PinnableDockWidget *dock, bool floating)
{
    PinnableToolButton *button = buttonOf(dock);
    if (floating) {
        // button->area keeps the last side while the dock floats.
        pinnableToolBarForArea(Qt::ToolBarArea(button->area))->removeButton(button);
        return;
    }
    // The dock may land on another side than it left. Dragged from left (0x1) to right (0x2), it
    // gets the right toolbar, and button->area changes from 0x1 to 0x2 before the button is
    // placed.
    PinnableToolBar *toolBar = pinnableToolBarForArea(q->dockWidgetArea(dock));
    button->area = q->toolBarArea(toolBar);
    // No pin test is needed, since addButton ignores the button of a pinned dock.
    toolBar->addButton(button);
}

// Relies on togglePinned changing the flag before it emits: addButton asks the dock itself and
// would refuse a button whose dock still counted as pinned.
void EnhancedMainWindowPrivate::dockPinStateChanged(PinnableDockWidget *dock, bool pinned)
{
    PinnableToolButton *button = buttonOf(dock);
    if (pinned) {
        pinnableToolBarForArea(Qt::ToolBarArea(button->area))->removeButton(button);
        return;
    }
    PinnableToolBar *toolBar = pinnableToolBarForArea(q->dockWidgetArea(dock));
    button->area = q->toolBarArea(toolBar);
    // A floating dock has no button on a side; dockTopLevelChanged places it once the dock is
    // docked again.
    if (!dock->isFloating())
        toolBar->addButton(button);
}

void EnhancedMainWindow::pinnableDockWidgetClosed()
{
    // sender() is a protected member of QObject, so the slot reads it and hands it to the helper,
    // with its own name for the warning.
    if (PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetClosed"))
        d->dockClosed(dock);
}

void EnhancedMainWindow::pinnableDockWidgetOpened()
{
    if (PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetOpened"))
        d->dockOpened(dock);
}

void EnhancedMainWindow::pinnableDockWidgetTopLevelChanged(bool floating)
{
    if (PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetTopLevelChanged"))
        d->dockTopLevelChanged(dock, floating);
}

void EnhancedMainWindow::pinnableDockWidgetPinStateChanged(bool pinned)
{
    if (PinnableDockWidget *dock = signallingDock(sender(), "pinnableDockWidgetPinStateChanged"))
        d->dockPinStateChanged(dock, pinned);
}

void EnhancedMainWindow::setDockShortcuts(bool on)
{
    // The window keeps no copy of this or the settings below; setters and getters go straight to
    // the controller.
    d->controller->setShortcuts(on);
}

bool EnhancedMainWindow::hasDockShortcuts() const
{
    return d->controller->shortcuts();
}

void EnhancedMainWindow::setExpandOnHover(bool on)
{
    d->controller->setExpandOnHover(on);
}

bool EnhancedMainWindow::isExpandOnHover() const
{
    return d->controller->expandOnHover();
}

void EnhancedMainWindow::setHoverDelay(int ms)
{
    d->controller->setHoverDelay(ms);
}

int EnhancedMainWindow::hoverDelay() const
{
    return d->controller->hoverDelay();
}

void EnhancedMainWindow::setAnimationDuration(int ms)
{
    d->controller->setAnimationDuration(ms);
}

int EnhancedMainWindow::animationDuration() const
{
    return d->controller->animationDuration();
}

QByteArray EnhancedMainWindow::saveLayout() const
{
    SavedLayout layout;
    // The version has to equal the one given to restoreState in restoreLayout, because QMainWindow
    // refuses a state saved under another number.
    layout.windowState = saveState(0);
    for (PinnableDockWidget *dock : d->controller->docks()) {
        SavedDock saved;
        // restoreLayout finds the dock by this name and stops at the first match, so docks need
        // distinct object names that stay the same between runs.
        saved.name = dock->objectName();
        saved.pinned = dock->isPinned();
        saved.floating = dock->isFloating();
        saved.closed = dock->isClosed();
        // The expanded size is saved rather than the current one, so a dock that is collapsed now
        // keeps its size too.
        saved.size = d->controller->lastExpandedSize(dock);
        layout.docks.append(saved);
    }
    return layout.toBytes();
}

// The first two checks return false before any dock is touched. When QMainWindow refuses the
// state, settle() has already run.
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
    for (const PinnableDockWidget *dock : d->controller->docks())
        names << dock->objectName();
    // Has to precede restoreState: QMainWindow would move such a dock, and the loop below would
    // have no flags to bring its button in line with.
    if (layout.placesDockWithoutRecord(names)) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::restoreLayout: the saved window state "
                                   "places a pinnable dock the layout has no record of; nothing "
                                   "changes");
        return false;
    }
    d->controller->settle();
    // Held until the function returns, so it spans restoreState and the showing and hiding below.
    const DockController::Quiet quietly(d->controller.get());
    if (!restoreState(layout.windowState, 0)) {
        qCWarning(lcCommonWidgets, "EnhancedMainWindow::restoreLayout: QMainWindow refused the "
                                   "saved window state");
        return false;
    }

    // A list of its own, so that adopting a dock in restorePinnableWidgetState cannot change what
    // later records are matched against.
    const QList<PinnableDockWidget *> docks = d->controller->docks();
    for (const SavedDock &saved : std::as_const(layout.docks)) {
        PinnableDockWidget *dock = nullptr;
        for (PinnableDockWidget *candidate : docks) {
            if (candidate->objectName() == saved.name) {
                dock = candidate;
                break;
            }
        }
        // A record whose dock does not exist in this window is skipped; the others are still
        // applied and the result is true.
        if (!dock)
            continue;
        // Done first because the signal of this change moves the button by the pin state of the
        // moment; the next call then sets it by the saved flags.
        if (dock->isFloating() != saved.floating)
            dock->setFloating(saved.floating);
        restorePinnableWidgetState(dock, saved.pinned, saved.floating, saved.closed);
        PinnableToolButton &button = *buttonOf(dock);
        if (saved.closed) {
            // The pin slot places the button of any unpinned docked dock; a closed one has none.
            for (PinnableToolBar *toolBar : d->sides())
                toolBar->removeButton(&button);
            dock->hide();
        } else if (!saved.pinned && !saved.floating) {
            // Unpinned docks come back collapsed.
            dock->hide();
        } else {
            // Left here are open docks that are pinned or floating. One that was closed until now
            // emits its open signal on showing, but dockOpened places no button for either kind.
            dock->show();
        }
        // isHidden() rather than isVisible(), which is false for docks inside a window not shown
        // yet.
        button.setChecked(!dock->isHidden());
        d->controller->setLastExpandedSize(dock, saved.size);
    }
    // QMainWindow restored the side toolbars as they were shown then; they show while they hold
    // buttons.
    for (PinnableToolBar *toolBar : d->sides())
        toolBar->setVisible(toolBar->holdsButtons());
    // Floating docks show in front of the window; a hidden window raises them once it shows.
    if (isVisible())
        d->controller->raiseFloating();
    return true;
}

// The name also becomes the toolbar's object name, by which QMainWindow recognizes it in a saved
// state. A translated one would no longer match after a change of language, hence the separate
// spoken name.
PinnableToolBar *EnhancedMainWindowPrivate::addPinnableToolBar(Qt::ToolBarArea area,
                                                               const QString &name,
                                                               const QString &spokenName)
{
    auto *toolBar = new PinnableToolBar(area, name); // addToolBar parents it
    Accessibility::nameToolBar(toolBar, spokenName);
    q->addToolBar(area, toolBar);
    // Shown only while it holds buttons.
    toolBar->hide();
    return toolBar;
}

PinnableToolBar *EnhancedMainWindowPrivate::pinnableToolBarForArea(Qt::DockWidgetArea area) const
{
    // Dock and toolbar areas share their values.
    return pinnableToolBarForArea(Qt::ToolBarArea(int(area)));
}

// Callers use the result without a null test: once the constructor has made the toolbars, each
// branch gives one of them, the default included.
PinnableToolBar *EnhancedMainWindowPrivate::pinnableToolBarForArea(Qt::ToolBarArea area) const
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
