#include "pinnabletoolbar.h"
#include "accessibility.h"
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
    // Qt's button for the buttons that do not fit has no name of its own.
    Accessibility::nameExtensionButton(this, tr("More Docks"));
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
        connect(button, &QAbstractButton::clicked, this,
                [this, button]() { Q_EMIT buttonClicked(button); });
        action->setVisible(true);
    }
    if (isHidden())
        show();
    Q_EMIT buttonAdded(button);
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
    disconnect(button, &QAbstractButton::clicked, this, nullptr);
    if (buttons.isEmpty())
        hide();
    Q_EMIT buttonRemoved(button);
}

bool PinnableToolBar::holdsButtons() const
{
    return !buttons.isEmpty();
}

QList<PinnableToolButton *> PinnableToolBar::heldButtons() const
{
    QList<PinnableToolButton *> held;
    for (QWidget *button : buttons)
        held.append(static_cast<PinnableToolButton *>(button));
    return held;
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
