#pragma once

#include <QToolButton>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidget;

// The button that stands for an unpinned dock on a side toolbar. It shows the dock's title,
// turned to run along the toolbar on the left and right sides, and expands or collapses the dock.
// Its dock creates and deletes it; the side toolbar that holds it only borrows it.
class PinnableToolButton : public QToolButton
{
    Q_OBJECT
public:
    PinnableToolButton(PinnableDockWidget *dockWidget, const QString &title);

    QSize sizeHint() const override;

    // Shows a hidden dock (raised, its content focused) or hides a visible one; the button's
    // checked state follows. In an EnhancedMainWindow the window's dock controller does it, with
    // its sizes, focus and animation.
    void toggleDockWidget();
    // Whether the dock is shown and not on its way to collapse.
    bool isDockExpanded() const;

    PinnableDockWidget *dockWidget = nullptr;
    // The Qt::ToolBarArea of the side toolbar that holds the button or held it last.
    int area = Qt::LeftToolBarArea;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
