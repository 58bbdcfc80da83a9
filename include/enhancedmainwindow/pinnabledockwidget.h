#pragma once

#include <kivcommonwidgets_export.h>

#include <QDockWidget>

class QAction;

namespace KIV::Common::Widgets::EnhancedMainWindow {

class EnhancedMainWindow;
class PinnableTitleBarWidget;
class PinnableToolButton;

/// A dock widget that can be unpinned, so that it collapses to a button on a side toolbar of its
/// main window. Hosts get one from EnhancedMainWindow::addPinnableWidget, which places and moves
/// the button; the dock itself keeps the pinned and closed flags and announces their changes.
class KIVCOMMONWIDGETS_EXPORT PinnableDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    /// An unpinned dock with the title bar of pin, float and close buttons, showing `title`.
    /// Usually made by EnhancedMainWindow::addPinnableWidget.
    explicit PinnableDockWidget(const QString &title);
    ~PinnableDockWidget() override;

    /// Whether the dock stays open (pinned) rather than collapsing to its button.
    bool isPinned() const;
    /// Whether the dock is closed (by its close button or a restored state); showing it reopens it.
    bool isClosed() const;
    /// The side toolbar button that stands for the dock (an internal type).
    PinnableToolButton &pinnableToolButton() const;
    /// A checkable action titled like the dock, checked while the dock is shown, for a host's
    /// menu or shortcut. Triggered, it expands a collapsed unpinned dock (collapsing the others
    /// of its side) and focuses its content, collapses it again when it is expanded and has the
    /// focus, shows and focuses a pinned or floating dock, and reopens a closed one.
    QAction *expandAction() const;

Q_SIGNALS:
    /// A closed dock was shown again.
    void openPinnableDockWidget();
    /// The user closed the dock.
    void closePinnableDockWidget();
    /// The dock was pinned or unpinned.
    void pinStateChanged(bool pinned);

public Q_SLOTS:
    /// Floats a docked dock or docks a floating one (the float button).
    void toggleFloating();
    /// Pins or unpins the dock (the pin button); an unpinned open dock collapses.
    void togglePinned();
    /// Marks the dock closed and announces it (the close button).
    void closeDockWidget();
    /// Showing a closed dock reopens it.
    void setVisible(bool visible) override;

private:
    // The window marks a dock closed when it restores a saved closed state.
    friend class EnhancedMainWindow;

    void expandTriggered();

    bool pinned = false;
    bool closed = false;
    PinnableTitleBarWidget *titleBar = nullptr;
    PinnableToolButton *toolButton = nullptr;
    QAction *expand = nullptr;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
