#pragma once

#include <kivcommonwidgets_export.h>

#include <QMainWindow>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidget;
class PinnableToolBar;

/// A main window whose docks can be unpinned: an unpinned dock collapses to a button on the
/// side toolbar ("Left", "Right", "Top", "Bottom") where it docks, expands when the button is
/// clicked and collapses again when the central widget gets focus. Hosts wrap their panels with
/// addPinnableWidget, set the central widget through this class, and after
/// QMainWindow::restoreState call restorePinnableWidgetState for each dock with its saved flags.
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
    /// Sets the central widget as QMainWindow does and watches its focus, so that focusing it
    /// collapses every expanded unpinned dock. Hides QMainWindow::setCentralWidget.
    void setCentralWidget(QWidget *widget);
    /// Collapses the expanded unpinned docks when the central widget gets the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected Q_SLOTS:
    /// Takes the button of the dock that sent the call off its side toolbar and closes the dock.
    void pinnableDockWidgetClosed();
    /// Puts the button of a reopened dock back on the side toolbar where it docks.
    void pinnableDockWidgetOpened();
    /// Takes a dock's button away while it floats and puts it back where it docks again.
    void pinnableDockWidgetTopLevelChanged(bool floating);
    /// Takes a pinned dock's button away and puts an unpinned one's back.
    void pinnableDockWidgetPinStateChanged(bool pinned);

private:
    PinnableToolBar *addPinnableToolBar(Qt::ToolBarArea area, const QString &name);
    PinnableToolBar *pinnableToolBarForArea(Qt::DockWidgetArea area) const;
    PinnableToolBar *pinnableToolBarForArea(Qt::ToolBarArea area) const;

    PinnableToolBar *leftToolBar = nullptr;
    PinnableToolBar *rightToolBar = nullptr;
    PinnableToolBar *topToolBar = nullptr;
    PinnableToolBar *bottomToolBar = nullptr;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
