#include <enhancedmainwindow/pinnabledockwidget.h>

#include "dockcontroller.h"
#include "pinnabletitlebarwidget.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include <optional>

namespace KIV::Common::Widgets::EnhancedMainWindow {

PinnableDockWidget::PinnableDockWidget(const QString &title)
    : QDockWidget(title, nullptr, Qt::WindowFlags()) // QMainWindow::addDockWidget parents it
{
    toolButton = new PinnableToolButton(this, title);
    titleBar = new PinnableTitleBarWidget(this);
    setTitleBarWidget(titleBar);
    connect(this, &QDockWidget::topLevelChanged, titleBar,
            &PinnableTitleBarWidget::dockStateChanged);

    expand = new QAction(title, this);
    expand->setCheckable(true);
    connect(expand, &QAction::triggered, this, &PinnableDockWidget::expandTriggered);
    connect(this, &QWidget::windowTitleChanged, expand, &QAction::setText);
    // Screen readers announce the way to open the dock from the keyboard with its side button.
    connect(expand, &QAction::changed, toolButton, [this]() {
        toolButton->setAccessibleDescription(expand->shortcut().toString(QKeySequence::NativeText));
    });
}

PinnableDockWidget::~PinnableDockWidget()
{
    if (DockController *controller = DockController::of(this))
        controller->dockDestroyed(this);
    // The button must not outlive its dock on a side toolbar, nor leak when it stands nowhere.
    if (auto *toolBar = qobject_cast<PinnableToolBar *>(toolButton->parentWidget()))
        toolBar->removeButton(toolButton);
    delete toolButton;
    delete titleBar;
}

bool PinnableDockWidget::isPinned() const
{
    return pinned;
}

bool PinnableDockWidget::isClosed() const
{
    return closed;
}

PinnableToolButton &PinnableDockWidget::pinnableToolButton() const
{
    return *toolButton;
}

QAction *PinnableDockWidget::expandAction() const
{
    return expand;
}

void PinnableDockWidget::expandTriggered()
{
    if (DockController *controller = DockController::of(this)) {
        controller->triggerExpandAction(this);
    } else {
        // Outside an EnhancedMainWindow there is no button to expand from: show and focus.
        show();
        raise();
        if (isWindow())
            activateWindow();
        if (QWidget *content = widget())
            content->setFocus(Qt::OtherFocusReason);
    }
    expand->setChecked(!isHidden());
}

void PinnableDockWidget::toggleFloating()
{
    setFloating(!isFloating());
}

void PinnableDockWidget::togglePinned()
{
    pinned = !pinned;
    titleBar->pinButton->setChecked(pinned);
    if (!pinned && isVisible()) {
        // At once, not sliding: the pin signal comes after the dock has hidden.
        DockController *controller = DockController::of(this);
        std::optional<DockController::Quiet> quietly;
        if (controller)
            quietly.emplace(controller);
        toolButton->toggleDockWidget();
    }
    Q_EMIT pinStateChanged(pinned);
}

void PinnableDockWidget::closeDockWidget()
{
    closed = true;
    Q_EMIT closePinnableDockWidget();
}

void PinnableDockWidget::setVisible(bool visible)
{
    if (visible && closed) {
        closed = false;
        Q_EMIT openPinnableDockWidget();
    }
    QDockWidget::setVisible(visible);
    if (expand)
        expand->setChecked(!isHidden());
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
