#pragma once

#include <QToolButton>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidget;

// Where the focus goes when `dock` opens from its button or shortcut: the first control of its
// content that takes the focus by Tab (the content itself, its focus proxy, or the first such
// widget in its focus chain), else the first such control of the dock (its title bar's buttons),
// else the content as before. A panel that takes no focus itself never gets it.
QWidget *firstControlOf(PinnableDockWidget *dock);

// The button that stands for an unpinned dock on a side toolbar. It shows the dock's title,
// turned to run along the toolbar on the left and right sides, and expands or collapses the dock.
// Its dock creates and deletes it; the side toolbar that holds it only borrows it.
//
// It also carries the dock's requests to the dock controller of its window, which connects to
// its signals; a dock no controller listens to does the plain thing itself.
class PinnableToolButton : public QToolButton
{
    Q_OBJECT
public:
    PinnableToolButton(PinnableDockWidget *dockWidget, const QString &title);

    QSize sizeHint() const override;

    // Whether a dock controller listens to the button's requests.
    bool isControlled() const;
    // Shows a hidden dock (raised, its content focused) or hides a visible one, at once; the
    // button's checked state follows. A controller does it with its sizes and focus.
    void toggleDockWidget();
    // Asks the controller to do what the dock's expand action does; false when none listens.
    bool requestExpand();

Q_SIGNALS:
    void toggleRequested();
    void expandRequested();
    // Emitted by the dock's destructor, while it is still a dock.
    void dockDestroying();

public:
    PinnableDockWidget *dockWidget = nullptr;
    // The Qt::ToolBarArea of the side toolbar that holds the button or held it last.
    int area = Qt::LeftToolBarArea;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
