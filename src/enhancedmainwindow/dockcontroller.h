#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

class QKeyEvent;
class QVariantAnimation;
class QWidget;

namespace KIV::Common::Widgets::EnhancedMainWindow {

class EnhancedMainWindow;
class PinnableDockWidget;
class PinnableToolBar;
class PinnableToolButton;

// What an EnhancedMainWindow does with its pinnable docks beyond placing their buttons: it
// expands and collapses them (at their remembered size, sliding, with the focus going back
// where it came from), answers the keyboard and the pointer resting on a button, and collapses
// them when the user works in the central widget. It hears of the docks, their buttons and the
// side toolbars through their signals.
class DockController : public QObject
{
    Q_OBJECT
public:
    // `sides` are the window's side toolbars, left, right, top, bottom.
    DockController(EnhancedMainWindow *window, const QList<PinnableToolBar *> &sides);
    ~DockController() override;

    void addDock(PinnableDockWidget *dock);
    // Answers the requests of the dock's button (its toggle, the expand action, its end). The
    // docks addDock takes get it there; a dock the host added to the window itself gets only
    // this, from restorePinnableWidgetState: no keys, hover or shortcuts.
    void adopt(PinnableDockWidget *dock);
    // From the dock's destructor, while it is still a dock.
    void dockDestroyed(PinnableDockWidget *dock);
    // The central widget set through EnhancedMainWindow::setWatchedCentralWidget: focus moving into
    // it or into any widget inside it, and mouse presses on it, collapse the expanded docks.
    void watchCentralWidget(QWidget *central);
    // The living docks in the order they were added.
    QList<PinnableDockWidget *> docks() const;

    // Shown and not sliding closed.
    bool isExpanded(const PinnableDockWidget *dock) const;
    // The side button's toggle: collapses an expanded dock, expands and focuses another.
    void toggle(PinnableDockWidget *dock);
    void buttonClicked(PinnableDockWidget *dock);
    void triggerExpandAction(PinnableDockWidget *dock);
    // The side toolbars, left, right, top, bottom, collapse their expanded docks (not while the
    // controller is quiet).
    void collapseAll();
    // Collapses the expanded docks of the side's buttons but `except` (null: of all of them).
    void collapseSide(PinnableToolBar *side, const PinnableToolButton *except);
    // Before a dock is closed: keeps its size, ends its slide, and takes the focus out of it
    // (back where it came from for an unpinned docked dock, else to the central widget).
    void dockClosing(PinnableDockWidget *dock);

    void setShortcuts(bool on);
    bool shortcuts() const;
    void setExpandOnHover(bool on);
    bool expandOnHover() const;
    void setHoverDelay(int ms);
    int hoverDelay() const;
    void setAnimationDuration(int ms);
    int animationDuration() const;

    // The size the dock had when it was last expanded (its present one while it is); empty
    // when it never was.
    QSize lastExpandedSize(const PinnableDockWidget *dock) const;
    void setLastExpandedSize(PinnableDockWidget *dock, const QSize &size);
    // Ends every slide and hover expansion at once.
    void settle();
    // Raises the shown floating docks above the window.
    void raiseFloating();

    // While one lives, docks do not slide and focus moving into the central widget collapses
    // nothing: for changes the window makes itself.
    class Quiet
    {
    public:
        explicit Quiet(DockController *controller);
        ~Quiet();
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        DockController *controller;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DockData
    {
        QPointer<QWidget> focusBefore;
        QSize size;
        QKeySequence assignedShortcut;
        // While the dock is narrowed (or flattened) to fit into the window: the maximum size it
        // had before.
        bool limited = false;
        QSize maximumBefore;
    };
    struct Slide
    {
        QVariantAnimation *animation = nullptr;
        bool opening = true;
        double progress = 0;
        QRect target;
    };
    class PointerWatcher;

    PinnableToolBar *sideOf(const PinnableDockWidget *dock) const;
    bool holdsFocus(const PinnableDockWidget *dock) const;
    bool isUnpinnedDocked(const PinnableDockWidget *dock) const;
    void expand(PinnableDockWidget *dock, bool takeFocus);
    void collapse(PinnableDockWidget *dock);
    bool handleKey(PinnableDockWidget *dock, QKeyEvent *event, bool shortcutOverride);
    void rememberFocus(PinnableDockWidget *dock);
    void returnFocus(PinnableDockWidget *dock);
    void focusCentral();
    void focusContent(PinnableDockWidget *dock);
    void keepSize(PinnableDockWidget *dock);
    void applySize(PinnableDockWidget *dock);
    QSize room() const;
    void fitIntoWindow(PinnableDockWidget *dock, const QSize &room);
    void fitIntoRoom(PinnableDockWidget *dock, const QSize &room);
    void liftLimit(PinnableDockWidget *dock);
    void refit();
    void updateShortcuts();
    // Watches the pointer exactly while an unpinned dock with a side button is shown.
    void updatePointerWatch();
    void forget(QObject *dock);

    bool animates(const PinnableDockWidget *dock) const;
    // A new slide starts at `from` (0 closed, 1 open); one under way turns round where it is.
    void startSlide(PinnableDockWidget *dock, bool opening, double from);
    void showSlide(PinnableDockWidget *dock, double progress);
    void endSlide(PinnableDockWidget *dock);
    void dropSlide(PinnableDockWidget *dock);

    void pointerEntered(PinnableDockWidget *dock, bool onButton);
    void pointerLeft(PinnableDockWidget *dock, bool onButton);
    // Over the dock's button, or over the place of the (shown) dock.
    bool pointerOver(const PinnableDockWidget *dock) const;
    void pointerMoved();
    void hoverTimeout();
    void leaveTimeout();
    void endHover();

    void focusChanged(QWidget *old, QWidget *now);
    bool inCentralWidget(const QWidget *widget) const;
    void centralPressed(QWidget *widget);

    EnhancedMainWindow *window;
    const QList<PinnableToolBar *> sides;
    PointerWatcher *pointerWatcher = nullptr;
    QPointer<QWidget> watchedCentral;
    QList<QPointer<QObject>> dockList;
    QHash<const QObject *, DockData> data;
    QHash<const QObject *, Slide> slides;
    // The dock whose expansion is taking the focus; the docks it collapses leave the focus alone.
    QPointer<PinnableDockWidget> focusTaker;
    int quiet = 0;
    bool movingSlide = false;

    bool shortcutsOn = false;
    bool hoverOn = false;
    int hoverDelayMs = 400;
    int animationMs = 150;

    QTimer hoverTimer;
    QTimer leaveTimer;
    QElapsedTimer hoverClock;
    QPointer<PinnableDockWidget> hoverCandidate;
    QPointer<PinnableDockWidget> hoverDock;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
