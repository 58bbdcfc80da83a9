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
    explicit EnhancedMainWindow(QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~EnhancedMainWindow() override;

    PinnableDockWidget *addPinnableWidget(QWidget *widget, Qt::DockWidgetArea area);
    void restorePinnableWidgetState(PinnableDockWidget *dockWidget, bool pinned, bool floating,
                                    bool closed);
    void setCentralWidget(QWidget *widget);
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void pinnableDockWidgetClosed();
    void pinnableDockWidgetOpened();
    void pinnableDockWidgetTopLevelChanged(bool floating);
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
