#include "pinnabletoolbar.h"
#include "dockcontroller.h"
#include "pinnabletoolbutton.h"

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QWidgetAction>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// Lends a button to a toolbar. The action QToolBar::addWidget makes would own the button and
// delete it with itself, even after the button has moved on; a button belongs to its dock.
class LentButtonAction : public QWidgetAction
{
public:
    LentButtonAction(QWidget *button, QObject *parent)
        : QWidgetAction(parent)
        , button(button)
    {}

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        // Only the toolbar itself shows the button, not its overflow menu.
        if (lent || !qobject_cast<QToolBar *>(parent))
            return nullptr;
        lent = true;
        button->setParent(parent);
        return button;
    }

    void deleteWidget(QWidget *widget) override
    {
        widget->hide();
        widget->setParent(nullptr);
        lent = false;
    }

private:
    QWidget *button;
    bool lent = false;
};

} // namespace

PinnableToolBar::PinnableToolBar(Qt::ToolBarArea area, const QString &name, QWidget *parent)
    : QToolBar(name, parent)
{
    setObjectName(name);
    setAllowedAreas(area);
    setMovable(false);
    // It shows exactly while it holds buttons: no entry of the window's context menu may hide it.
    toggleViewAction()->setVisible(false);
}

PinnableToolBar::~PinnableToolBar()
{
    // Hand the buttons back before QWidget deletes the children: their docks delete them.
    const QList<QWidget *> held = buttons;
    for (QWidget *button : held)
        removeButton(static_cast<PinnableToolButton *>(button));
}

void PinnableToolBar::addButton(PinnableToolButton *button)
{
    if (!button || button->dockWidget->isPinned())
        return;
    if (!buttonActions.value(button)) {
        // A button stands on one toolbar at a time.
        if (auto *holder = qobject_cast<PinnableToolBar *>(button->parentWidget()))
            holder->removeButton(button);
        auto *action = new LentButtonAction(button, this);
        addAction(action);
        buttons.append(button);
        buttonActions.insert(button, action);
        connect(button, &QAbstractButton::clicked, this, &PinnableToolBar::buttonTriggered);
        action->setVisible(true);
    }
    if (button->dockWidget->isVisible())
        collapseOthers(button);
    if (isHidden())
        show();
}

void PinnableToolBar::removeButton(PinnableToolButton *button)
{
    if (!button)
        return;
    QAction *action = buttonActions.take(button);
    buttons.removeAll(button);
    if (action) {
        removeAction(action);
        delete action;
    }
    // Taken down where it stands, so that no toolbar keeps a button it does not show.
    if (auto *holder = qobject_cast<PinnableToolBar *>(button->parentWidget());
        holder && holder != this)
        holder->removeButton(button);
    button->setParent(nullptr);
    disconnect(button, &QAbstractButton::clicked, this, &PinnableToolBar::buttonTriggered);
    if (buttons.isEmpty())
        hide();
}

void PinnableToolBar::collapseOthers(PinnableToolButton *except)
{
    // Collapsing moves focus, which may collapse docks in turn; walk a copy.
    const QList<QWidget *> current = buttons;
    for (QWidget *widget : current) {
        auto *button = static_cast<PinnableToolButton *>(widget);
        if (button != except && buttons.contains(widget) && button->isDockExpanded())
            button->toggleDockWidget();
    }
}

void PinnableToolBar::buttonTriggered()
{
    auto *button = qobject_cast<PinnableToolButton *>(sender());
    if (!button)
        return;
    if (DockController *controller = DockController::of(button->dockWidget)) {
        controller->buttonClicked(button->dockWidget);
        return;
    }
    collapseOthers(button);
    button->toggleDockWidget();
}

bool PinnableToolBar::holdsButtons() const
{
    return !buttons.isEmpty();
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
