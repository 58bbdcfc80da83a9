#pragma once

#include <kivcommonwidgets_export.h>

#include <QDockWidget>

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
    explicit PinnableDockWidget(const QString &title);
    ~PinnableDockWidget() override;

    bool isPinned() const;
    bool isClosed() const;
    PinnableToolButton &pinnableToolButton() const;

signals:
    void openPinnableDockWidget();
    void closePinnableDockWidget();
    void pinStateChanged(bool pinned);

public slots:
    void toggleFloating();
    void togglePinned();
    void closeDockWidget();
    void setVisible(bool visible) override;

private:
    // The window marks a dock closed when it restores a saved closed state.
    friend class EnhancedMainWindow;

    bool pinned = false;
    bool closed = false;
    PinnableTitleBarWidget *titleBar = nullptr;
    PinnableToolButton *toolButton = nullptr;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
