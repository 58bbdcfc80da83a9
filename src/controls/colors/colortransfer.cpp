#include "colortransfer.h"

#include "colortext.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int DragSwatchSize = 24;

// lupdate finds each text in the context of every class that shows it, so that each class
// carries translations of its own, as it does for the palette's names.
[[maybe_unused]] constexpr const char *Texts[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorButton", "Copy Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorButton", "Paste Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Copy Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Paste Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Copy Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Paste Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Copy Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Paste Color"),
};

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QColor colorFromMimeData(const QMimeData *data)
{
    if (data == nullptr)
        return QColor();
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid())
            return color;
    }
    return data->hasText() ? colorFromText(data->text()) : QColor();
}

QMimeData *colorMimeData(const QColor &color)
{
    auto *data = new QMimeData;
    data->setColorData(QVariant(color));
    data->setText(colorToText(color));
    return data;
}

ColorTransfer::ColorTransfer(QWidget *control, Control callbacks)
    : QObject(control)
    , control(control)
    , callbacks(std::move(callbacks))
{
    control->setAcceptDrops(true);
    control->installEventFilter(this);
}

void ColorTransfer::copy()
{
    const QColor color = callbacks.color();
    if (color.isValid())
        QGuiApplication::clipboard()->setMimeData(colorMimeData(color));
}

void ColorTransfer::paste()
{
    const QColor color = acceptable(QGuiApplication::clipboard()->mimeData());
    if (!color.isValid())
        return;
    RecentColors::add(color);
    callbacks.apply(color);
}

bool ColorTransfer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control || replaying || painting)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent *>(event));
    case QEvent::DragEnter:
        return dragOver(static_cast<QDropEvent *>(event), true);
    case QEvent::DragMove:
        return dragOver(static_cast<QDropEvent *>(event), false);
    case QEvent::DragLeave:
        draggedData = nullptr;
        return false;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent *>(event));
    case QEvent::ShortcutOverride:
        return key(static_cast<QKeyEvent *>(event), true);
    case QEvent::KeyPress:
        return key(static_cast<QKeyEvent *>(event), false);
    case QEvent::ContextMenu:
        return contextMenu(static_cast<QContextMenuEvent *>(event));
    case QEvent::Paint:
        return paint(static_cast<QPaintEvent *>(event));
    case QEvent::Hide:
    case QEvent::EnabledChange:
        endPress();
        return false;
    default:
        return false;
    }
}

bool ColorTransfer::mousePress(QMouseEvent *event)
{
    focusOnClick();
    endPress();
    dragged = false;
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        !control->isEnabled() || !callbacks.color().isValid())
        return false;
    // The control's own press (which opens a menu, a list or a dialog at once) waits until it
    // is clear that this is not the start of a drag.
    pressed = true;
    pressPosition = event->pos();
    pressModifiers = event->modifiers();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setDown(true);
    return true;
}

bool ColorTransfer::mouseMove(QMouseEvent *event)
{
    if (!pressed)
        return dragged && (event->buttons() & Qt::LeftButton);
    if ((event->pos() - pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setDown(control->rect().contains(event->pos()));
        return true;
    }
    endPress();
    dragged = true;
    startDrag();
    return true;
}

bool ColorTransfer::mouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    if (!pressed) {
        // The release that ends a drag is no click.
        const bool ending = dragged;
        dragged = false;
        return ending;
    }
    endPress();
    // A click: the control gets the press it was held back, then this release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pressPosition),
                      QPointF(control->mapToGlobal(pressPosition)), Qt::LeftButton, Qt::LeftButton,
                      pressModifiers);
    const QPointer<ColorTransfer> alive(this);
    replaying = true;
    QCoreApplication::sendEvent(control, &press);
    if (!alive)
        return true;
    replaying = false;
    return false;
}

void ColorTransfer::focusOnClick()
{
    // A tool button takes the focus from the Tab key only, as Qt gives it. In a toolbar the focus
    // stays where the toolbar's commands act, as with Qt's own toolbar buttons.
    const Qt::FocusPolicy policy = control->focusPolicy();
    if ((policy & Qt::ClickFocus) || !(policy & Qt::TabFocus) ||
        qobject_cast<QToolBar *>(control->parentWidget()) || !control->isEnabled())
        return;
    control->setFocus(Qt::MouseFocusReason);
}

void ColorTransfer::endPress()
{
    if (!pressed)
        return;
    pressed = false;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setDown(false);
}

void ColorTransfer::startDrag()
{
    const QColor color = callbacks.color();
    if (!color.isValid())
        return;
    auto *drag = new QDrag(control);
    drag->setMimeData(colorMimeData(color));
    drag->setPixmap(swatchPixmap(color, DragSwatchSize, control->palette().color(QPalette::Mid)));
    drag->setHotSpot(QPoint(DragSwatchSize / 2, DragSwatchSize / 2));
    drag->exec(Qt::CopyAction);
}

QColor ColorTransfer::acceptable(const QMimeData *data) const
{
    if (!control->isEnabled())
        return QColor();
    const QColor color = colorFromMimeData(data);
    return color.isValid() && callbacks.accepts(color) ? color : QColor();
}

namespace {

// A colour is copied, never moved, where the source allows it.
void acceptAsCopy(QDropEvent *event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

bool ColorTransfer::dragOver(QDropEvent *event, bool entering)
{
    if (entering || event->mimeData() != draggedData) {
        draggedData = event->mimeData();
        // A drag that ends where it started changes nothing.
        draggedColor = event->source() == control ? QColor() : acceptable(draggedData);
    }
    if (!draggedColor.isValid()) {
        event->ignore();
        return true;
    }
    acceptAsCopy(event);
    return true;
}

bool ColorTransfer::drop(QDropEvent *event)
{
    draggedData = nullptr;
    const QColor color = event->source() == control ? QColor() : acceptable(event->mimeData());
    if (!color.isValid()) {
        event->ignore();
        return true;
    }
    acceptAsCopy(event);
    RecentColors::add(color);
    callbacks.apply(color);
    return true;
}

bool ColorTransfer::key(QKeyEvent *event, bool overriding)
{
    const bool copying = event->matches(QKeySequence::Copy);
    const bool pasting = !copying && event->matches(QKeySequence::Paste);
    if ((!copying && !pasting) || !control->isEnabled())
        return false;
    // Accepting the override keeps the keys from the host's Copy and Paste shortcuts while the
    // control has the focus.
    event->accept();
    if (overriding)
        return true;
    if (copying)
        copy();
    else
        paste();
    return true;
}

bool ColorTransfer::paint(QPaintEvent *event)
{
    // Styles such as Fusion draw the focus only once the keyboard moved it in the window. The
    // control is painted as after such a move, and the window keeps its look otherwise.
    QWidget *window = control->window();
    if (!control->hasFocus() || window->testAttribute(Qt::WA_KeyboardFocusChange))
        return false;
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    painting = true;
    static_cast<QObject *>(control)->event(event);
    painting = false;
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    return true;
}

bool ColorTransfer::contextMenu(QContextMenuEvent *event)
{
    if (!control->isEnabled())
        return false;
    auto *menu = new QMenu(control);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *copyAction = new QAction(translated(callbacks.context, "Copy Color"), menu);
    copyAction->setEnabled(callbacks.color().isValid());
    connect(copyAction, &QAction::triggered, this, &ColorTransfer::copy);
    menu->addAction(copyAction);
    auto *pasteAction = new QAction(translated(callbacks.context, "Paste Color"), menu);
    pasteAction->setEnabled(acceptable(QGuiApplication::clipboard()->mimeData()).isValid());
    connect(pasteAction, &QAction::triggered, this, &ColorTransfer::paste);
    menu->addAction(pasteAction);
    menu->popup(event->globalPos());
    event->accept();
    return true;
}

} // namespace KIV::Common::Widgets::Controls
