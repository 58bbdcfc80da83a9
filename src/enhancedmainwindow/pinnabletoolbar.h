#pragma once

#include <QList>
#include <QMap>
#include <QToolBar>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableToolButton;

// The side toolbar of one window side: holds the buttons of the unpinned, docked, open docks of
// that side, and is shown only while it holds any. What a click on a button does, and which
// docks collapse when another one shows, the window's dock controller decides from its signals.
class PinnableToolBar : public QToolBar
{
    Q_OBJECT
public:
    PinnableToolBar(Qt::ToolBarArea area, const QString &name, QWidget *parent = nullptr);
    ~PinnableToolBar() override;

    // Places the button of an unpinned dock (again).
    void addButton(PinnableToolButton *button);
    // Takes the button down (from whichever side toolbar holds it) and leaves it without parent.
    void removeButton(PinnableToolButton *button);
    bool holdsButtons() const;
    // In the order they were placed.
    QList<PinnableToolButton *> heldButtons() const;

Q_SIGNALS:
    void buttonClicked(PinnableToolButton *button);
    // After addButton, also for a button the toolbar held already.
    void buttonAdded(PinnableToolButton *button);
    void buttonRemoved(PinnableToolButton *button);

private:
    QList<QWidget *> buttons;
    QMap<QWidget *, QAction *> buttonActions;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
