#include "coloraccessible.h"

#include "accessibility.h"
#include "standardpalette.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

namespace {

// How a button names its colour after its own name when a label names the button; in the
// context of every class that speaks so.
[[maybe_unused]] constexpr const char *Texts[] = {
    //: A colour button's own name and its colour, read when a label names the button.
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorButton", "%1: %2"),
    //: A colour button's own name and its colour, read when a label names the button.
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "%1: %2"),
    //: A colour button's own name and its colour, read when a label names the button.
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "%1: %2"),
};

// The room on the screen of the button's centre.
QRect screenRoom(const QWidget *button)
{
    QScreen *screen = QGuiApplication::screenAt(button->mapToGlobal(button->rect().center()));
    if (screen == nullptr)
        screen = button->screen();
    return screen->availableGeometry();
}

bool onVerticalToolBar(const QWidget *button)
{
    const auto *toolBar = qobject_cast<const QToolBar *>(button->parentWidget());
    return toolBar != nullptr && toolBar->orientation() == Qt::Vertical;
}

// Where a push button opens its menu of `size`, in global coordinates: below the button, above
// it when only there it fits; aligned with the button's right edge right to left. On a vertical
// toolbar on the button's right, or its left when only there it fits.
QPoint pushButtonMenuPosition(const QPushButton *button, const QSize &size)
{
    const QRect room = screenRoom(button);
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    QPoint position = at.topLeft();
    if (onVerticalToolBar(button)) {
        if (at.left() + at.width() + size.width() <= room.right())
            position.rx() += at.width();
        else if (at.left() - size.width() >= room.left())
            position.rx() -= size.width();
        return position;
    }
    if (at.top() + at.height() + size.height() <= room.bottom())
        position.ry() += at.height();
    else if (at.top() - size.height() >= room.top())
        position.ry() -= size.height();
    if (button->isRightToLeft())
        position.rx() += at.width() - size.width();
    return position;
}

// Where a tool button opens its menu of `size`, in global coordinates: just below the button,
// or above it when it does not fit below, aligned with the button's right edge right to left. On
// a vertical toolbar beside the button, on its right (on its left right to left) unless only the
// other side has room. Never beyond the screen's left or right edge.
QPoint toolButtonMenuPosition(const QToolButton *button, const QSize &size)
{
    const QRect room = screenRoom(button);
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    QPoint position;
    if (onVerticalToolBar(button)) {
        const bool left = button->isRightToLeft() ? at.left() - size.width() > room.left()
                                                  : at.right() + size.width() > room.right();
        position = QPoint(left ? at.left() - size.width() : at.right(), at.top());
    } else {
        position.setY(at.bottom() + size.height() <= room.bottom() ? at.bottom()
                                                                   : at.top() - size.height());
        position.setX(button->isRightToLeft() ? at.right() - size.width() : at.left());
    }
    position.setX(qMax(room.left(), qMin(position.x(), room.right() - size.width())));
    position.ry() += 1;
    return position;
}

QPoint menuPosition(const QAbstractButton *button, const QSize &size)
{
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        return toolButtonMenuPosition(tool, size);
    if (const auto *push = qobject_cast<const QPushButton *>(button))
        return pushButtonMenuPosition(push, size);
    return button->mapToGlobal(QPoint(0, button->height()));
}

} // namespace

QString buddyLabelText(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (parent == nullptr)
        return QString();
    for (const QObject *child : parent->children()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (label != nullptr && label->buddy() == widget)
            return Accessibility::withoutMnemonic(Accessibility::plainText(label->text()))
                .trimmed();
    }
    return QString();
}

void popupMenu(QAbstractButton *button, QMenu *menu)
{
    if (button == nullptr || menu == nullptr || menu->isVisible())
        return;
    button->setDown(true);
    // A click on the button while the menu is open only closes it, as when the button opens it.
    menu->setNoReplayFor(button);
    // Let go once, when this opening ends.
    auto released = std::make_shared<QMetaObject::Connection>();
    *released = QObject::connect(menu, &QMenu::aboutToHide, button, [button, released] {
        QObject::disconnect(*released);
        button->setDown(false);
    });
    menu->popup(menuPosition(button, menu->sizeHint()));
}

ColorSpeech::ColorSpeech(QWidget *button, const char *context, const QString &ownName,
                         std::function<QColor()> color)
    : QObject(button)
    , button(button)
    , context(context)
    , own(ownName)
    , color(std::move(color))
{
    // Code that reads the accessible name (a toolbar naming its overflow entries) finds it.
    button->setAccessibleName(ownName);
}

ColorSpeech *ColorSpeech::of(const QWidget *button)
{
    return button->findChild<ColorSpeech *>(QString(), Qt::FindDirectChildrenOnly);
}

QString ColorSpeech::ownName() const
{
    return own;
}

void ColorSpeech::setOwnName(const QString &name)
{
    if (name == own)
        return;
    // A name the host gave stays.
    const bool ownShown = button->accessibleName() == own;
    own = name;
    if (ownShown)
        button->setAccessibleName(name);
}

QString ColorSpeech::name() const
{
    const QString given = button->accessibleName();
    if (!given.isEmpty() && given != own)
        return given;
    const QString label = buddyLabelText(button);
    return label.isEmpty() ? own : label;
}

QString ColorSpeech::description() const
{
    const QString given = button->accessibleDescription();
    if (!given.isEmpty())
        return given;
    const QString words = colorDescription(context, color());
    if (own.isEmpty() || name() == own)
        return words;
    if (words.isEmpty())
        return own;
    return QCoreApplication::translate(context, "%1: %2").arg(own, words);
}

void ColorSpeech::announceColor() const
{
    // Cheap when no screen reader listens; the event would make Qt build the interface.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(button, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

ColorButtonAccessible::ColorButtonAccessible(QWidget *widget, Press press,
                                             const QList<QKeySequence> &menuKeys)
    : QAccessibleWidget(widget, QAccessible::Button)
    , press(press)
    , menuKeys(menuKeys)
{}

QAbstractButton *ColorButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QMenu *ColorButtonAccessible::menu() const
{
    if (const auto *push = qobject_cast<const QPushButton *>(widget()))
        return push->menu();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget()))
        return tool->menu();
    return nullptr;
}

QAccessible::Role ColorButtonAccessible::role() const
{
    return QAccessible::Button;
}

QAccessible::State ColorButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (menu() != nullptr)
        state.hasPopup = true;
    if (const auto *push = qobject_cast<const QPushButton *>(widget()))
        state.defaultButton = push->isDefault();
    return state;
}

QString ColorButtonAccessible::text(QAccessible::Text kind) const
{
    const ColorSpeech *speech = ColorSpeech::of(widget());
    if (speech != nullptr && kind == QAccessible::Name)
        return speech->name();
    if (speech != nullptr && kind == QAccessible::Description)
        return speech->description();
    return QAccessibleWidget::text(kind);
}

// The menu, as Qt shows a tool button's: a screen reader finds the palette's entries below the
// button before it opens.
int ColorButtonAccessible::childCount() const
{
    return menu() != nullptr ? 1 : 0;
}

QAccessibleInterface *ColorButtonAccessible::child(int index) const
{
    QMenu *palette = menu();
    return index == 0 && palette != nullptr ? QAccessible::queryAccessibleInterface(palette)
                                            : nullptr;
}

int ColorButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QMenu *palette = menu();
    return child != nullptr && palette != nullptr && child->object() == palette ? 0 : -1;
}

QStringList ColorButtonAccessible::actionNames() const
{
    QStringList names;
    if (!widget()->isEnabled())
        return names;
    names << pressAction();
    if (menu() != nullptr)
        names << showMenuAction();
    // SetFocus, for a button that takes the focus.
    names << QAccessibleWidget::actionNames();
    return names;
}

void ColorButtonAccessible::doAction(const QString &name)
{
    if (!widget()->isEnabled())
        return;
    if (name == pressAction()) {
        switch (press) {
        case Press::Click:
            button()->click();
            break;
        case Press::ClickLater:
            button()->animateClick();
            break;
        case Press::OpenMenu:
            popupMenu(button(), menu());
            break;
        }
    } else if (name == showMenuAction()) {
        popupMenu(button(), menu());
    } else {
        QAccessibleWidget::doAction(name);
    }
}

QStringList ColorButtonAccessible::keyBindingsForAction(const QString &name) const
{
    QStringList keys;
    if (name == pressAction()) {
        keys << QKeySequence(Qt::Key_Space).toString();
    } else if (name == showMenuAction()) {
        for (const QKeySequence &key : menuKeys)
            keys << key.toString();
    }
    return keys;
}

} // namespace KIV::Common::Widgets::Controls
