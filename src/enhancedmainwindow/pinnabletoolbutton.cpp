#include "pinnabletoolbutton.h"

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// Qt presents a checkable tool button as a check box; a side button is a button that stays
// pressed while its dock is open, named after the dock, with its shortcut as description.
class SideButtonAccessible : public QAccessibleWidget
{
public:
    explicit SideButtonAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        if (kind == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

QAccessibleInterface *sideButtonAccessible(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() &&
        className == QLatin1String(PinnableToolButton::staticMetaObject.className()))
        return new SideButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// Registered with the first button; taken back when the library is unloaded, so that Qt
// never calls into a library that is gone.
struct AccessibleRegistration
{
    AccessibleRegistration() { QAccessible::installFactory(sideButtonAccessible); }
    ~AccessibleRegistration() { QAccessible::removeFactory(sideButtonAccessible); }
};

} // namespace

PinnableToolButton::PinnableToolButton(PinnableDockWidget *dockWidget, const QString &title)
    : QToolButton(nullptr) // owned by its dock, lent to side toolbars
    , dockWidget(dockWidget)
{
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    static const AccessibleRegistration accessible;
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
        if (QWidget *content = dockWidget->widget())
            content->setFocus(Qt::OtherFocusReason);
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
