#pragma once

#include <kivcommonwidgets_export.h>

#include <QByteArray>
#include <QMainWindow>

#include <memory>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class EnhancedMainWindowPrivate;
class PinnableDockWidget;

/// A main window whose docks can be unpinned: an unpinned dock collapses to a button on the
/// side toolbar ("Left", "Right", "Top", "Bottom") where it docks, expands when the button is
/// clicked and collapses again when the user works in the central widget (focus moves into it, or
/// a mouse button is pressed on it). Hosts wrap their panels with addPinnableWidget and set the
/// central widget with setWatchedCentralWidget.
///
/// Keyboard: each dock's PinnableDockWidget::expandAction() opens and focuses it (a host puts
/// it in a menu; setDockShortcuts gives the first nine Alt+1 to Alt+9). Escape in an expanded
/// unpinned dock collapses it, Shift+Escape in any dock closes it; focus goes back to where it
/// was before the dock was expanded. setExpandOnHover opens a dock when the pointer rests on its
/// button, and setAnimationDuration slides docks open and closed.
///
/// Saving: saveLayout gives one array with everything the user arranged, which restoreLayout
/// checks completely before it changes anything. A host that also keeps a ToolBarManager state
/// restores that first, so that its custom toolbars exist when restoreLayout places them, and
/// saves both. (Older hosts call QMainWindow::restoreState and then restorePinnableWidgetState
/// for each dock with its saved flags.)
class KIVCOMMONWIDGETS_EXPORT EnhancedMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// An empty main window with its four side toolbars, each hidden while it holds no button.
    explicit EnhancedMainWindow(QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~EnhancedMainWindow() override;

    /// Wraps `widget` in a new unpinned dock titled with the widget's window title, docks it in
    /// `area` (left when `area` is not one single area) and puts its button on that side's toolbar.
    /// The window owns the dock; null for a null widget.
    PinnableDockWidget *addPinnableWidget(QWidget *widget, Qt::DockWidgetArea area);
    /// Brings a dock to the pinned, floating and closed state that the host saved for it (from
    /// isPinned(), isFloating() and isClosed()), after QMainWindow::restoreState has placed it.
    void restorePinnableWidgetState(PinnableDockWidget *dockWidget, bool pinned, bool floating,
                                    bool closed);
    /// Sets the central widget as QMainWindow::setCentralWidget does and watches it, so that
    /// focus moving to it or to any widget inside it, or a mouse press on it, collapses every
    /// expanded unpinned dock. A central widget set through QMainWindow directly is not watched.
    void setWatchedCentralWidget(QWidget *widget);
    /// Version 1's name of setWatchedCentralWidget(), which hides QMainWindow::setCentralWidget.
    /// Code should call setWatchedCentralWidget(); this name stays without a deprecation warning
    /// because uic's generated setupUi() calls it for a form whose class is this one, where a
    /// host cannot change the call.
    void setCentralWidget(QWidget *widget) { setWatchedCentralWidget(widget); }
    /// Collapses the expanded unpinned docks when the central widget gets the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Gives the expand actions of the first nine docks, in the order addPinnableWidget made
    /// them, the shortcuts Alt+1 to Alt+9 (`on`), or takes those shortcuts away again. Off at
    /// first. Docks added later get theirs as they come.
    void setDockShortcuts(bool on);
    bool hasDockShortcuts() const;
    /// Whether resting the pointer on a side button for hoverDelay() expands its dock, without
    /// taking the focus; the dock collapses again once the pointer has left the button and the
    /// dock for as long, unless the focus went into it. Off at first.
    void setExpandOnHover(bool on);
    bool isExpandOnHover() const;
    /// The hover delay in milliseconds; 400 at first, negative values count as 0.
    void setHoverDelay(int ms);
    int hoverDelay() const;
    /// How long, in milliseconds, an unpinned dock slides open or closed; 150 at first, 0 (or a
    /// negative value) shows and hides docks at once, as does a style whose
    /// QStyle::SH_Widget_Animate says no. Where the docks end, the focus and the signals are
    /// the same either way.
    void setAnimationDuration(int ms);
    int animationDuration() const;

    /// Everything the user arranged in the window, for restoreLayout: QMainWindow's own state
    /// (saveState(0): docks, toolbars and their places) and, for every pinnable dock with an
    /// object name, its pinned, floating and closed flags and the size it had when it was last
    /// expanded.
    ///
    /// Format, version 1. Numbers are unsigned big-endian unless marked signed.
    /// | Bytes | Content |
    /// |---|---|
    /// | 4 | magic "KIVL" |
    /// | 2 | format version (1) |
    /// | 4 | length n of the window state |
    /// | n | QMainWindow::saveState(0); begins with 00 00 00 FF 00 00 00 00 |
    /// | 4 | number of dock records |
    /// | per record: 2 | length m of the dock's object name (1 to 65535) |
    /// | m | the object name in UTF-8 |
    /// | 1 | flags: 1 pinned, 2 floating, 4 closed; other bits 0 |
    /// | 4 + 4 | signed width and height of the last expanded size, 0 and 0 for none |
    /// | 4 | CRC-32 (IEEE 802.3, as zlib computes it) of every byte before it |
    ///
    /// Names are unique within a layout. Versions: any change to this layout gets the next
    /// version number; a build reads every version up to its own and refuses later ones.
    QByteArray saveLayout() const;
    /// Brings back a layout that saveLayout wrote. The whole array is checked first (magic,
    /// version, checksum, every length and record, nothing after the last record); an array that
    /// fails any check, an empty, truncated or later-version one, changes nothing, never reaches
    /// QMainWindow::restoreState, and gives false. The checksum guards against damage, not
    /// against forgery: bytes that were changed on purpose and given a matching checksum reach
    /// QMainWindow::restoreState, which trusts them.
    ///
    /// Docks the array names but the window lacks are skipped; docks it does not name keep their
    /// state. An array whose window state places a pinnable dock of this window that it has no
    /// record of (which saveLayout never writes) is refused as well. Unpinned docks come back
    /// collapsed and expand to their saved size. True when the layout was applied.
    bool restoreLayout(const QByteArray &layout);

protected:
    /// Version 1's slots for the signals of the dock that called them (found as sender()):
    /// closePinnableDockWidget, openPinnableDockWidget, QDockWidget::topLevelChanged and
    /// pinStateChanged of the docks addPinnableWidget makes, which the window now connects
    /// itself. No longer slots; removed in version 3.
    [[deprecated("the window connects its docks itself")]] void pinnableDockWidgetClosed();
    [[deprecated("the window connects its docks itself")]] void pinnableDockWidgetOpened();
    [[deprecated("the window connects its docks itself")]] void
    pinnableDockWidgetTopLevelChanged(bool floating);
    [[deprecated("the window connects its docks itself")]] void
    pinnableDockWidgetPinStateChanged(bool pinned);

private:
    const std::unique_ptr<EnhancedMainWindowPrivate> d;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
