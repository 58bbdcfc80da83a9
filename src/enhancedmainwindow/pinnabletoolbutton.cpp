#include "pinnabletoolbutton.h"

#include "accessibility.h"

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAction>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

bool takesTabFocus(const QWidget *widget, const QWidget *within)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
           widget->isVisibleTo(within);
}

// The first widget inside `outer` (itself included) in the focus chain that takes the focus by
// Tab.
QWidget *firstInChain(QWidget *outer, const QWidget *within)
{
    QWidget *next = outer;
    for (int steps = 0; next && steps < 10000; ++steps) {
        if ((next == outer || outer->isAncestorOf(next)) && takesTabFocus(next, within))
            return next;
        next = next->nextInFocusChain();
        if (next == outer)
            break;
    }
    return nullptr;
}

// Spoken as a button that stays pressed while its dock is open, named after the dock.
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new Accessibility::ToggleButtonAccessible(widget);
}

} // namespace

QWidget *firstControlOf(PinnableDockWidget *dock)
{
    QWidget *content = dock->widget();
    if (content) {
        QWidget *proxy = content;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (proxy != content && takesTabFocus(proxy, dock))
            return proxy;
        if (QWidget *first = firstInChain(content, dock))
            return first;
    }
    if (QWidget *first = firstInChain(dock, dock))
        return first;
    return content ? content : dock;
}

PinnableToolButton::PinnableToolButton(PinnableDockWidget *dockWidget, const QString &title)
    : QToolButton(nullptr) // owned by its dock, lent to side toolbars
    , dockWidget(dockWidget)
{
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    setText(title);
    setCheckable(true);
    setAutoRaise(true);
    setChecked(false);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QSize PinnableToolButton::sizeHint() const
{
    const QSize hint = QToolButton::sizeHint();
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea)
        return hint.transposed();
    return hint;
}

bool PinnableToolButton::isControlled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PinnableToolButton::toggleRequested));
}

void PinnableToolButton::toggleDockWidget()
{
    if (isControlled()) {
        Q_EMIT toggleRequested();
        return;
    }
    dockWidget->toggleViewAction()->trigger();
    if (dockWidget->isVisible()) {
        dockWidget->raise();
        firstControlOf(dockWidget)->setFocus(Qt::OtherFocusReason);
    }
    setChecked(dockWidget->isVisible());
}

bool PinnableToolButton::requestExpand()
{
    if (!isControlled())
        return false;
    Q_EMIT expandRequested();
    return true;
}

void PinnableToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (area == Qt::LeftToolBarArea) {
        // Reads from bottom to top.
        option.rect.setSize(option.rect.size().transposed());
        painter.rotate(-90);
        painter.translate(-option.rect.width(), 0);
    } else if (area == Qt::RightToolBarArea) {
        // Reads from top to bottom.
        option.rect.setSize(option.rect.size().transposed());
        painter.rotate(90);
        painter.translate(0, -option.rect.height());
    }
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
