#include "dockcontroller.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QLayout>
#include <QRegion>
#include <QStyle>
#include <QVariantAnimation>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// A click this soon after the pointer opened a dock was meant to open it, not to close it.
constexpr qint64 clickAfterHoverMs = 500;

bool contains(const QWidget *outer, const QWidget *inner)
{
    return inner && (inner == outer || outer->isAncestorOf(inner));
}

// Whether the focus can go back to `widget`.
bool canTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->window()->isVisible();
}

void giveFocus(QWidget *widget)
{
    if (!widget->isActiveWindow())
        widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Mouse presses and moves go to the widget under the pointer, which is any child of the central
// widget or of a dock; only an application-wide filter sees them all (Qt passes it the moves of
// widgets that do not track the mouse, too). Every event of the host passes through it, so it is
// installed only while an unpinned dock is expanded: only then can a press collapse one, or the
// pointer leave a dock it opened.
class DockController::PointerWatcher : public QObject
{
public:
    explicit PointerWatcher(DockController *controller)
        : QObject(controller)
        , controller(controller)
    {}

    ~PointerWatcher() override { setWatching(false); }

    // Safe from within eventFilter: the filter is taken out, not deleted.
    void setWatching(bool on)
    {
        if (on == watching)
            return;
        watching = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            controller->centralPressed(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::MouseMove)
            controller->pointerMoved();
        return false;
    }

private:
    DockController *controller;
    bool watching = false;
};

namespace {

PinnableToolButton *buttonOf(const PinnableDockWidget *dock)
{
    // Every pinnable dock's side button is one.
    return static_cast<PinnableToolButton *>(dock->sideButton());
}

} // namespace

DockController::Quiet::Quiet(DockController *controller)
    : controller(controller)
{
    ++controller->quiet;
}

DockController::Quiet::~Quiet()
{
    --controller->quiet;
}

DockController::DockController(EnhancedMainWindow *window, const QList<PinnableToolBar *> &sides)
    : window(window)
    , sides(sides)
    , pointerWatcher(new PointerWatcher(this))
{
    for (PinnableToolBar *side : sides) {
        connect(side, &PinnableToolBar::buttonClicked, this,
                [this](PinnableToolButton *button) { buttonClicked(button->dockWidget); });
        // A dock shown again beside an expanded one of its side takes that one's place.
        connect(side, &PinnableToolBar::buttonAdded, this,
                [this, side](PinnableToolButton *button) {
                    if (button->dockWidget->isVisible())
                        collapseSide(side, button);
                    updatePointerWatch();
                });
        connect(side, &PinnableToolBar::buttonRemoved, this, &DockController::updatePointerWatch);
    }
    hoverTimer.setSingleShot(true);
    leaveTimer.setSingleShot(true);
    connect(&hoverTimer, &QTimer::timeout, this, &DockController::hoverTimeout);
    connect(&leaveTimer, &QTimer::timeout, this, &DockController::leaveTimeout);
    connect(qApp, &QApplication::focusChanged, this, &DockController::focusChanged);
    window->installEventFilter(this);
}

// The slides' animations are children and go with it.
DockController::~DockController() = default;

void DockController::addDock(PinnableDockWidget *dock)
{
    dockList.append(dock);
    data.insert(dock, DockData());
    dock->installEventFilter(this);
    buttonOf(dock)->installEventFilter(this);
    adopt(dock);
    // The expand action's shortcut works wherever the window's shortcuts do (floating docks
    // included, which Qt counts as part of their main window).
    window->addAction(dock->expandAction());
    connect(dock, &QObject::destroyed, this, &DockController::forget);
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock]() {
        dropSlide(dock);
        liftLimit(dock);
    });
    updateShortcuts();
}

void DockController::adopt(PinnableDockWidget *dock)
{
    PinnableToolButton *button = buttonOf(dock);
    if (button->isControlled())
        return;
    connect(button, &PinnableToolButton::toggleRequested, this, [this, dock]() {
        // The dock asks when it is unpinned while shown: it hides at once, before it announces
        // the change.
        const Quiet quietly(this);
        toggle(dock);
    });
    connect(button, &PinnableToolButton::expandRequested, this,
            [this, dock]() { triggerExpandAction(dock); });
    connect(button, &PinnableToolButton::dockDestroying, this,
            [this, dock]() { dockDestroyed(dock); });
    connect(dock, &QDockWidget::visibilityChanged, this, &DockController::updatePointerWatch);
}

void DockController::watchCentralWidget(QWidget *central)
{
    watchedCentral = central;
}

QList<PinnableDockWidget *> DockController::docks() const
{
    QList<PinnableDockWidget *> living;
    // A dock leaves the list in its destructor, so every one still listed is whole.
    for (const QPointer<QObject> &dock : dockList)
        if (!dock.isNull())
            living.append(static_cast<PinnableDockWidget *>(dock.data()));
    return living;
}

void DockController::dockDestroyed(PinnableDockWidget *dock)
{
    if (hoverCandidate == dock)
        hoverCandidate.clear();
    if (hoverDock == dock)
        endHover();
    if (focusTaker == dock)
        focusTaker.clear();
    forget(dock);
}

void DockController::forget(QObject *dock)
{
    // Also reached from QObject::destroyed, when the dock is a mere QObject: no casts here.
    for (int i = dockList.size() - 1; i >= 0; --i)
        if (dockList.at(i).isNull() || dockList.at(i).data() == dock)
            dockList.removeAt(i);
    data.remove(dock);
    const auto slide = slides.find(dock);
    if (slide != slides.end()) {
        slide->animation->disconnect(this);
        slide->animation->stop();
        slide->animation->deleteLater();
        slides.erase(slide);
    }
    updateShortcuts();
}

PinnableToolBar *DockController::sideOf(const PinnableDockWidget *dock) const
{
    return qobject_cast<PinnableToolBar *>(buttonOf(dock)->parentWidget());
}

bool DockController::holdsFocus(const PinnableDockWidget *dock) const
{
    return contains(dock, QApplication::focusWidget());
}

bool DockController::isUnpinnedDocked(const PinnableDockWidget *dock) const
{
    return !dock->isPinned() && !dock->isFloating() && !dock->isClosed();
}

bool DockController::isExpanded(const PinnableDockWidget *dock) const
{
    if (!dock->isVisible())
        return false;
    const auto slide = slides.constFind(dock);
    return slide == slides.constEnd() || slide->opening;
}

void DockController::toggle(PinnableDockWidget *dock)
{
    if (isExpanded(dock))
        collapse(dock);
    else
        expand(dock, true);
}

void DockController::buttonClicked(PinnableDockWidget *dock)
{
    if (hoverCandidate == dock)
        hoverTimer.stop();
    if (dock == hoverDock) {
        const bool justOpened = hoverClock.elapsed() < clickAfterHoverMs;
        endHover();
        if (justOpened) {
            expand(dock, true);
            return;
        }
    }
    toggle(dock);
}

void DockController::triggerExpandAction(PinnableDockWidget *dock)
{
    if (dock->isPinned() || dock->isFloating()) {
        rememberFocus(dock);
        dock->show();
        dock->raise();
        focusContent(dock);
        return;
    }
    // Unpinned and docked, or closed there: a closed one reopens as it expands.
    if (isExpanded(dock) && holdsFocus(dock)) {
        collapse(dock);
        return;
    }
    if (dock == hoverDock)
        endHover();
    expand(dock, true);
}

void DockController::collapseAll()
{
    if (quiet > 0)
        return;
    for (PinnableToolBar *side : std::as_const(sides))
        collapseSide(side, nullptr);
}

void DockController::collapseSide(PinnableToolBar *side, const PinnableToolButton *except)
{
    // Collapsing moves focus, which may collapse docks in turn; walk a copy.
    const QList<PinnableToolButton *> held = side->heldButtons();
    for (PinnableToolButton *button : held)
        if (button != except && side->heldButtons().contains(button) &&
            isExpanded(button->dockWidget))
            collapse(button->dockWidget);
}

void DockController::updatePointerWatch()
{
    bool expanded = false;
    for (const PinnableToolBar *side : std::as_const(sides))
        for (const PinnableToolButton *button : side->heldButtons())
            expanded = expanded || button->dockWidget->isVisible();
    pointerWatcher->setWatching(expanded);
}

void DockController::dockClosing(PinnableDockWidget *dock)
{
    const bool unpinnedDocked = !dock->isPinned() && !dock->isFloating();
    if (unpinnedDocked)
        keepSize(dock);
    dropSlide(dock);
    if (dock == hoverDock)
        endHover();
    // The focus does not stay in a closed dock, nor go wherever Qt would move it.
    if (holdsFocus(dock)) {
        if (unpinnedDocked)
            returnFocus(dock);
        else
            focusCentral();
    }
}

void DockController::expand(PinnableDockWidget *dock, bool takeFocus)
{
    if (hoverCandidate == dock)
        hoverTimer.stop();
    // Taken before the other docks of the side collapse and move the focus.
    rememberFocus(dock);
    PinnableToolButton &button = *buttonOf(dock);
    double from = 0.0;
    const auto slide = slides.find(dock);
    if (slide != slides.end() && !slide->opening) {
        if (dock->isPinned()) {
            // Pinned on its way closed: it stays shown at the end, so it merely turns round.
            startSlide(dock, true, from);
        } else {
            // Without a slide the collapse hid the dock: it hides now and shows again, which
            // gives the same signals, and slides open from where it stands.
            from = slide->progress;
            endSlide(dock);
        }
    }
    if (dock->isHidden() || dock->isClosed()) {
        const QSize keep = room();
        const QPointer<PinnableDockWidget> previousTaker = focusTaker;
        if (takeFocus)
            focusTaker = dock;
        {
            const Quiet quietly(this);
            if (PinnableToolBar *side = sideOf(dock))
                collapseSide(side, &button);
            // Showing the dock lays the window out at once: it has to fit before.
            fitIntoWindow(dock, keep);
            // Showing a closed dock reopens it and places its button, maybe beside an
            // expanded dock.
            dock->show();
            if (PinnableToolBar *side = sideOf(dock))
                collapseSide(side, &button);
        }
        focusTaker = previousTaker;
        applySize(dock);
        if (animates(dock))
            startSlide(dock, true, from);
    }
    dock->raise();
    if (takeFocus)
        focusContent(dock);
    button.setChecked(dock->isVisible());
}

void DockController::collapse(PinnableDockWidget *dock)
{
    if (!isExpanded(dock))
        return;
    if (dock == hoverDock)
        endHover();
    keepSize(dock);
    if (holdsFocus(dock) && (!focusTaker || focusTaker == dock))
        returnFocus(dock);
    PinnableToolButton &button = *buttonOf(dock);
    button.setChecked(false);
    if (animates(dock)) {
        startSlide(dock, false, 1.0);
    } else {
        dock->close();
        button.setChecked(dock->isVisible());
    }
}

bool DockController::handleKey(PinnableDockWidget *dock, QKeyEvent *event, bool shortcutOverride)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool collapses =
        modifiers == Qt::NoModifier && isUnpinnedDocked(dock) && isExpanded(dock);
    const bool closes = modifiers == Qt::ShiftModifier && !dock->isClosed() && dock->isVisible();
    if (!collapses && !closes)
        return false;
    // Claimed before any shortcut of the window: inside the dock, Escape belongs to the dock
    // (unless a widget in it claimed it first, as an open editor does).
    if (shortcutOverride) {
        event->accept();
        return true;
    }
    if (collapses)
        collapse(dock);
    else
        dock->closeDockWidget(); // as the close button does; the window gives the focus back
    return true;
}

void DockController::rememberFocus(PinnableDockWidget *dock)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || contains(dock, focus))
        return;
    // Coming from a dock of the same side, which now collapses: go back where that one came from.
    const PinnableToolBar *side = sideOf(dock);
    for (PinnableDockWidget *other : docks()) {
        if (other != dock && side && sideOf(other) == side && contains(other, focus) &&
            isExpanded(other)) {
            QWidget *before = data.value(other).focusBefore;
            if (before && !contains(dock, before))
                data[dock].focusBefore = before;
            else
                data[dock].focusBefore.clear();
            return;
        }
    }
    data[dock].focusBefore = focus;
}

void DockController::returnFocus(PinnableDockWidget *dock)
{
    // The focus coming back is not the user starting to work in the central widget.
    const Quiet quietly(this);
    QWidget *before = data.value(dock).focusBefore;
    if (canTakeFocus(before) && !contains(dock, before)) {
        giveFocus(before);
        if (!holdsFocus(dock))
            return;
    }
    focusCentral();
}

void DockController::focusCentral()
{
    const Quiet quietly(this);
    QWidget *central = window->centralWidget();
    if (!central) {
        giveFocus(window);
        return;
    }
    // The widget in it that had the focus last, else the first that takes it by Tab.
    QWidget *target = central->focusWidget();
    if (!canTakeFocus(target) || !contains(central, target)) {
        target = nullptr;
        QWidget *next = central;
        for (int steps = 0; next && steps < 10000; ++steps) {
            if (contains(central, next) && canTakeFocus(next) &&
                (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
            next = next->nextInFocusChain();
            if (next == central)
                break;
        }
    }
    giveFocus(target ? target : central);
}

void DockController::focusContent(PinnableDockWidget *dock)
{
    giveFocus(firstControlOf(dock));
}

void DockController::keepSize(PinnableDockWidget *dock)
{
    // Only a dock the window has laid out knows its size.
    if (dock->isVisible() && !dock->isFloating())
        data[dock].size = dock->size();
}

void DockController::applySize(PinnableDockWidget *dock)
{
    const QSize size = data.value(dock).size;
    if (!size.isValid() || size.isEmpty() || dock->isFloating())
        return;
    const Qt::DockWidgetArea area = window->dockWidgetArea(dock);
    const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    window->resizeDocks({dock}, {sideways ? size.width() : size.height()},
                        sideways ? Qt::Horizontal : Qt::Vertical);
}

QSize DockController::room() const
{
    // Before the window is shown, its size is not yet settled.
    QLayout *layout = window->layout();
    if (!layout || !window->isVisible())
        return QSize();
    layout->invalidate();
    return window->size().expandedTo(layout->totalMinimumSize());
}

void DockController::fitIntoWindow(PinnableDockWidget *dock, const QSize &room)
{
    // QMainWindow makes the window as large as the minimum of all it shows; an expanding dock
    // takes its room from the central widget instead, down to that one's minimum. Where the
    // dock's own minimum does not fit beside it, a maximum narrows the dock (Qt lets a dock's
    // maximum override its content's minimum).
    QLayout *layout = window->layout();
    if (!layout || room.isEmpty() || dock->isFloating())
        return;
    if (!dock->isHidden()) {
        fitIntoRoom(dock, room);
        return;
    }
    // A hidden dock is measured as if it showed.
    const QSizePolicy policy = dock->sizePolicy();
    QSizePolicy retained = policy;
    retained.setRetainSizeWhenHidden(true);
    dock->setSizePolicy(retained);
    fitIntoRoom(dock, room);
    dock->setSizePolicy(policy);
}

void DockController::fitIntoRoom(PinnableDockWidget *dock, const QSize &room)
{
    QLayout *layout = window->layout();
    // A few rounds: the dock's minimum as Qt lays it out may differ by its frame from its hint.
    for (int round = 0; round < 4; ++round) {
        layout->invalidate();
        const QSize excess = layout->totalMinimumSize() - room;
        if (excess.width() <= 0 && excess.height() <= 0)
            return;
        DockData &entry = data[dock];
        if (!entry.limited) {
            entry.limited = true;
            entry.maximumBefore = dock->maximumSize();
        }
        const QSize least = dock->minimumSizeHint().boundedTo(dock->maximumSize());
        QSize limit = dock->maximumSize();
        if (excess.width() > 0)
            limit.setWidth(qMax(0, least.width() - excess.width()));
        if (excess.height() > 0)
            limit.setHeight(qMax(0, least.height() - excess.height()));
        if (limit == dock->maximumSize())
            return;
        dock->setMaximumSize(limit);
    }
}

void DockController::liftLimit(PinnableDockWidget *dock)
{
    const auto entry = data.find(dock);
    if (entry == data.end() || !entry->limited)
        return;
    entry->limited = false;
    dock->setMaximumSize(entry->maximumBefore);
}

void DockController::refit()
{
    // Each limit is set anew for the window as it is now, before Qt lays it out again.
    const QSize size = window->isVisible() ? window->size() : QSize();
    for (PinnableDockWidget *dock : docks()) {
        if (!data.value(dock).limited)
            continue;
        liftLimit(dock);
        fitIntoWindow(dock, size);
    }
}

QSize DockController::lastExpandedSize(const PinnableDockWidget *dock) const
{
    if (isUnpinnedDocked(dock) && isExpanded(dock))
        return dock->size();
    return data.value(dock).size;
}

void DockController::setLastExpandedSize(PinnableDockWidget *dock, const QSize &size)
{
    if (data.contains(dock))
        data[dock].size = size;
}

void DockController::setShortcuts(bool on)
{
    shortcutsOn = on;
    updateShortcuts();
}

bool DockController::shortcuts() const
{
    return shortcutsOn;
}

void DockController::updateShortcuts()
{
    const QList<PinnableDockWidget *> living = docks();
    for (int i = 0; i < living.size(); ++i) {
        PinnableDockWidget *dock = living.at(i);
        DockData &entry = data[dock];
        const QKeySequence wanted = shortcutsOn && i < 9
                                        ? QKeySequence(QStringLiteral("Alt+%1").arg(i + 1))
                                        : QKeySequence();
        if (entry.assignedShortcut == wanted)
            continue;
        // A shortcut the host gave the action itself stays.
        QAction *action = dock->expandAction();
        if (action->shortcut() == entry.assignedShortcut)
            action->setShortcut(wanted);
        entry.assignedShortcut = wanted;
    }
}

void DockController::setExpandOnHover(bool on)
{
    hoverOn = on;
    if (!on) {
        hoverTimer.stop();
        hoverCandidate.clear();
        // A dock the pointer opened stays open, as if it had been clicked.
        endHover();
    }
}

bool DockController::expandOnHover() const
{
    return hoverOn;
}

void DockController::setHoverDelay(int ms)
{
    hoverDelayMs = qMax(0, ms);
}

int DockController::hoverDelay() const
{
    return hoverDelayMs;
}

void DockController::setAnimationDuration(int ms)
{
    animationMs = qMax(0, ms);
}

int DockController::animationDuration() const
{
    return animationMs;
}

void DockController::settle()
{
    hoverTimer.stop();
    hoverCandidate.clear();
    endHover();
    const QList<const QObject *> sliding = slides.keys();
    for (PinnableDockWidget *dock : docks())
        if (sliding.contains(dock))
            endSlide(dock);
}

void DockController::raiseFloating()
{
    for (PinnableDockWidget *dock : docks())
        if (dock->isFloating() && dock->isVisible())
            dock->raise();
}

bool DockController::animates(const PinnableDockWidget *dock) const
{
    return animationMs > 0 && quiet == 0 && window->isVisible() && !dock->isFloating() &&
           window->style()->styleHint(QStyle::SH_Widget_Animate, nullptr, window) != 0;
}

void DockController::startSlide(PinnableDockWidget *dock, bool opening, double from)
{
    auto slide = slides.find(dock);
    if (slide != slides.end()) {
        // Turned round where it stands.
        from = slide->progress;
        slide->animation->disconnect(this);
        slide->animation->stop();
        slide->animation->deleteLater();
        slide->animation = nullptr;
    } else {
        // The slide runs up to where the layout puts the dock.
        if (QLayout *layout = window->layout())
            layout->activate();
        Slide fresh;
        fresh.target = dock->geometry();
        slide = slides.insert(dock, fresh);
    }
    slide->opening = opening;
    const double to = opening ? 1.0 : 0.0;
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(qMax(1, qRound(animationMs * qAbs(to - from))));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    slide->animation = animation;
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this, dock](const QVariant &value) { showSlide(dock, value.toDouble()); });
    connect(animation, &QAbstractAnimation::finished, this, [this, dock]() { endSlide(dock); });
    showSlide(dock, from);
    animation->start();
}

void DockController::showSlide(PinnableDockWidget *dock, double progress)
{
    const auto slide = slides.find(dock);
    if (slide == slides.end())
        return;
    slide->progress = progress;
    const QRect target = slide->target;
    // Out of sight beyond the window side the dock docks at; one line always shows.
    QPoint offset;
    switch (window->dockWidgetArea(dock)) {
    case Qt::RightDockWidgetArea:
        offset.setX(qMin(target.width() - 1, qRound((1.0 - progress) * target.width())));
        break;
    case Qt::TopDockWidgetArea:
        offset.setY(-qMin(target.height() - 1, qRound((1.0 - progress) * target.height())));
        break;
    case Qt::BottomDockWidgetArea:
        offset.setY(qMin(target.height() - 1, qRound((1.0 - progress) * target.height())));
        break;
    default:
        offset.setX(-qMin(target.width() - 1, qRound((1.0 - progress) * target.width())));
        break;
    }
    movingSlide = true;
    dock->move(target.topLeft() + offset);
    movingSlide = false;
    // Only the part inside its own area shows, not over the side toolbar or the menu bar.
    dock->setMask(QRegion(QRect(-offset, target.size()) & dock->rect()));
}

void DockController::endSlide(PinnableDockWidget *dock)
{
    const auto found = slides.find(dock);
    if (found == slides.end())
        return;
    const Slide slide = *found;
    slides.erase(found);
    slide.animation->disconnect(this);
    slide.animation->deleteLater();
    dock->clearMask();
    movingSlide = true;
    dock->move(slide.target.topLeft());
    movingSlide = false;
    if (!slide.opening && !dock->isPinned()) {
        dock->close();
        buttonOf(dock)->setChecked(dock->isVisible());
    }
}

void DockController::dropSlide(PinnableDockWidget *dock)
{
    const auto found = slides.find(dock);
    if (found == slides.end())
        return;
    found->animation->disconnect(this);
    found->animation->stop();
    found->animation->deleteLater();
    slides.erase(found);
    dock->clearMask();
}

void DockController::pointerEntered(PinnableDockWidget *dock, bool onButton)
{
    if (dock == hoverDock) {
        leaveTimer.stop();
        return;
    }
    if (!onButton || !hoverOn || !isUnpinnedDocked(dock) || isExpanded(dock))
        return;
    hoverCandidate = dock;
    hoverTimer.start(hoverDelayMs);
}

void DockController::pointerLeft(PinnableDockWidget *dock, bool onButton)
{
    if (onButton && dock == hoverCandidate) {
        hoverTimer.stop();
        hoverCandidate.clear();
    }
    if (dock == hoverDock)
        leaveTimer.start(hoverDelayMs);
}

void DockController::hoverTimeout()
{
    PinnableDockWidget *dock = hoverCandidate;
    hoverCandidate.clear();
    if (!dock || !hoverOn || !buttonOf(dock)->underMouse() || !isUnpinnedDocked(dock) ||
        isExpanded(dock))
        return;
    // Without taking the focus: a dock of the side that collapses gives it back.
    expand(dock, false);
    if (isExpanded(dock)) {
        hoverDock = dock;
        hoverClock.start();
    }
}

bool DockController::pointerOver(const PinnableDockWidget *dock) const
{
    // Where the pointer is, not where Qt last saw it enter: a dock that slides open under a
    // resting pointer gets no enter event.
    const QPoint at = QCursor::pos();
    const QWidget &button = *buttonOf(dock);
    if (button.isVisible() && button.rect().contains(button.mapFromGlobal(at)))
        return true;
    if (!dock->isVisible())
        return false;
    // A sliding dock is over all of the place where it ends.
    const auto slide = slides.constFind(dock);
    const QRect place = slide != slides.constEnd() ? slide->target : dock->geometry();
    return place.contains(window->mapFromGlobal(at));
}

void DockController::pointerMoved()
{
    PinnableDockWidget *dock = hoverDock;
    if (!dock)
        return;
    if (pointerOver(dock))
        leaveTimer.stop();
    else if (!leaveTimer.isActive())
        leaveTimer.start(hoverDelayMs);
}

void DockController::leaveTimeout()
{
    PinnableDockWidget *dock = hoverDock;
    if (!dock || pointerOver(dock))
        return;
    endHover();
    if (!holdsFocus(dock))
        collapse(dock);
}

void DockController::endHover()
{
    leaveTimer.stop();
    hoverDock.clear();
}

void DockController::focusChanged(QWidget *, QWidget *now)
{
    if (!now)
        return;
    // Focus going into a dock the pointer opened keeps it open.
    if (hoverDock && contains(hoverDock, now))
        endHover();
    if (inCentralWidget(now))
        collapseAll();
}

bool DockController::inCentralWidget(const QWidget *widget) const
{
    return watchedCentral && watchedCentral == window->centralWidget() &&
           contains(watchedCentral, widget);
}

void DockController::centralPressed(QWidget *widget)
{
    if (inCentralWidget(widget))
        collapseAll();
}

bool DockController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        // More room, or less, for the docks that were narrowed to fit.
        if (event->type() == QEvent::Resize)
            refit();
        // A window manager stacks a window above those shown before it, and floating docks
        // restored before the window was shown come first: raised once the window is on the
        // screen, they stay above it.
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, &DockController::raiseFloating);
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (auto *dock = qobject_cast<PinnableDockWidget *>(watched))
            return handleKey(dock, static_cast<QKeyEvent *>(event),
                             event->type() == QEvent::ShortcutOverride);
        break;
    case QEvent::Enter:
    case QEvent::Leave: {
        auto *dock = qobject_cast<PinnableDockWidget *>(watched);
        const bool onButton = !dock;
        if (auto *button = qobject_cast<PinnableToolButton *>(watched))
            dock = button->dockWidget;
        if (!dock)
            break;
        if (event->type() == QEvent::Enter)
            pointerEntered(dock, onButton);
        else
            pointerLeft(dock, onButton);
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        // The layout placed a sliding dock anew: the slide follows.
        if (!movingSlide) {
            auto *dock = qobject_cast<PinnableDockWidget *>(watched);
            const auto slide = dock ? slides.find(dock) : slides.end();
            if (slide != slides.end()) {
                slide->target = dock->geometry();
                showSlide(dock, slide->progress);
            }
        }
        break;
    case QEvent::Hide:
        // Hidden by someone else, or with its window: a slide that is still closing ends so.
        if (auto *dock = qobject_cast<PinnableDockWidget *>(watched)) {
            if (dock->isHidden()) {
                dropSlide(dock);
                liftLimit(dock);
                // The room it leaves may be enough for another one.
                refit();
            } else {
                endSlide(dock);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
