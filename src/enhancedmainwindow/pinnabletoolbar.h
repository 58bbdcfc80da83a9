#pragma once

#include <QList>
#include <QMap>
#include <QToolBar>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableToolButton;

// The side toolbar of one window side: holds the buttons of the unpinned, docked, open docks of
// that side, and is shown only while it holds any.
class PinnableToolBar : public QToolBar
{
    Q_OBJECT
public:
    PinnableToolBar(Qt::ToolBarArea area, const QString &name, QWidget *parent = nullptr);
    ~PinnableToolBar() override;

    // Places the button of an unpinned dock; collapses the other docks when its dock is expanded.
    void addButton(PinnableToolButton *button);
    // Takes the button down (from whichever side toolbar holds it) and leaves it without parent.
    void removeButton(PinnableToolButton *button);
    // Collapses the expanded docks of every button but `except` (null: of all buttons).
    void collapseOthers(PinnableToolButton *except);
    bool holdsButtons() const;

public Q_SLOTS:
    void buttonTriggered();

private:
    QList<QWidget *> buttons;
    QMap<QWidget *, QAction *> buttonActions;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
