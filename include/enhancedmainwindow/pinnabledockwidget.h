#pragma once

#include <kivcommonwidgets_export.h>

#include <QDockWidget>

#include <memory>

class QAction;
class QToolButton;

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidgetPrivate;

/// A dock widget that can be unpinned, so that it collapses to a button on a side toolbar of its
/// main window. Hosts get one from EnhancedMainWindow::addPinnableWidget, which places and moves
/// the button; the dock itself keeps the pinned and closed flags and announces their changes. A
/// dock made by the host and added with QMainWindow::addDockWidget gets its button placed by
/// EnhancedMainWindow::restorePinnableWidgetState.
class KIVCOMMONWIDGETS_EXPORT PinnableDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    /// An unpinned dock with the title bar of pin, float and close buttons, showing `title`.
    /// Usually made by EnhancedMainWindow::addPinnableWidget; QMainWindow::addDockWidget parents
    /// one made without `parent`.
    explicit PinnableDockWidget(const QString &title, QWidget *parent = nullptr);
    ~PinnableDockWidget() override;

    /// Whether the dock stays open (pinned) rather than collapsing to its button.
    bool isPinned() const;
    /// Whether the dock is closed (by its close button or a restored state); showing it reopens it.
    bool isClosed() const;
    /// The button that stands for the dock on a side toolbar of its window; the dock owns it.
    /// Checked while the dock is expanded.
    QToolButton *sideButton() const;
    /// Version 1's name of sideButton(), which returned an internal type; removed in version 3.
    [[deprecated("use sideButton()")]] QToolButton &pinnableToolButton() const
    {
        return *sideButton();
    }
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
    const std::unique_ptr<PinnableDockWidgetPrivate> d;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
