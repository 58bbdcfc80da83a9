#include <enhancedmainwindow/pinnabledockwidget.h>

#include "pinnabletitlebarwidget.h"
#include "pinnabletoolbar.h"
#include "pinnabletoolbutton.h"

#include <QAction>
#include <QKeySequence>

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidgetPrivate
{
public:
    bool pinned = false;
    bool closed = false;
    PinnableTitleBarWidget *titleBar = nullptr;
    PinnableToolButton *toolButton = nullptr;
    QAction *expand = nullptr;
};

PinnableDockWidget::PinnableDockWidget(const QString &title, QWidget *parent)
    : QDockWidget(title, parent, Qt::WindowFlags())
    , d(std::make_unique<PinnableDockWidgetPrivate>())
{
    d->toolButton = new PinnableToolButton(this, title);
    d->titleBar = new PinnableTitleBarWidget(this);
    setTitleBarWidget(d->titleBar);
    connect(this, &QDockWidget::topLevelChanged, d->titleBar,
            &PinnableTitleBarWidget::dockStateChanged);

    d->expand = new QAction(title, this);
    d->expand->setCheckable(true);
    connect(d->expand, &QAction::triggered, this, [this]() {
        // Outside an EnhancedMainWindow there is no button to expand from: show and focus.
        if (!d->toolButton->requestExpand()) {
            show();
            raise();
            if (isWindow())
                activateWindow();
            firstControlOf(this)->setFocus(Qt::OtherFocusReason);
        }
        d->expand->setChecked(!isHidden());
    });
    connect(this, &QWidget::windowTitleChanged, d->expand, &QAction::setText);
    // Screen readers announce the way to open the dock from the keyboard with its side button.
    connect(d->expand, &QAction::changed, d->toolButton, [this]() {
        d->toolButton->setAccessibleDescription(
            d->expand->shortcut().toString(QKeySequence::NativeText));
    });
}

PinnableDockWidget::~PinnableDockWidget()
{
    Q_EMIT d->toolButton->dockDestroying();
    // The button must not outlive its dock on a side toolbar, nor leak when it stands nowhere.
    if (auto *toolBar = qobject_cast<PinnableToolBar *>(d->toolButton->parentWidget()))
        toolBar->removeButton(d->toolButton);
    delete d->toolButton;
    delete d->titleBar;
    // Nothing from here on may reach the private part.
    d->expand->disconnect(this);
}

bool PinnableDockWidget::isPinned() const
{
    return d->pinned;
}

bool PinnableDockWidget::isClosed() const
{
    return d->closed;
}

QToolButton *PinnableDockWidget::sideButton() const
{
    return d->toolButton;
}

QAction *PinnableDockWidget::expandAction() const
{
    return d->expand;
}

void PinnableDockWidget::toggleFloating()
{
    setFloating(!isFloating());
}

void PinnableDockWidget::togglePinned()
{
    d->pinned = !d->pinned;
    d->titleBar->setPinned(d->pinned);
    // At once, not sliding: the pin signal comes after the dock has hidden.
    if (!d->pinned && isVisible())
        d->toolButton->toggleDockWidget();
    Q_EMIT pinStateChanged(d->pinned);
}

void PinnableDockWidget::closeDockWidget()
{
    d->closed = true;
    Q_EMIT closePinnableDockWidget();
}

void PinnableDockWidget::setVisible(bool visible)
{
    if (visible && d->closed) {
        d->closed = false;
        Q_EMIT openPinnableDockWidget();
    }
    QDockWidget::setVisible(visible);
    if (d->expand)
        d->expand->setChecked(!isHidden());
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
