#include <enhancedmainwindow/pinnabledockwidget.h>

#include "pinnabletitlebarwidget.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"

#include <QPushButton>

namespace KIV::Common::Widgets::EnhancedMainWindow {

PinnableDockWidget::PinnableDockWidget(const QString &title)
    : QDockWidget(title, nullptr, Qt::WindowFlags()) // QMainWindow::addDockWidget parents it
{
    toolButton = new PinnableToolButton(this, title);
    titleBar = new PinnableTitleBarWidget(this);
    setTitleBarWidget(titleBar);
    connect(this, &QDockWidget::topLevelChanged, titleBar,
            &PinnableTitleBarWidget::dockStateChanged);
}

PinnableDockWidget::~PinnableDockWidget()
{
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

void PinnableDockWidget::toggleFloating()
{
    setFloating(!isFloating());
}

void PinnableDockWidget::togglePinned()
{
    pinned = !pinned;
    titleBar->pinButton->setChecked(pinned);
    if (!pinned && isVisible())
        toolButton->toggleDockWidget();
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
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
