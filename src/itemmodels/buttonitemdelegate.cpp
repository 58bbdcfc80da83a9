#include <buttonitemdelegate.h>

#include "accessibility.h"
#include "buttoncells.h"
#include "logging.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

namespace KIV::Common::Widgets {

namespace {

// Space, Return and Enter press a focused push button; with Ctrl or Alt they are another
// command, and a held key presses only once.
bool pressesButton(const QKeyEvent *key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

class ButtonItemDelegatePrivate
{
public:
    ButtonItemDelegatePrivate(ButtonItemDelegate *q, const QString &text, const QString &iconPath,
                              int visibilityRole)
        : q(q)
        , visibilityRole(visibilityRole)
        , text(text)
        , iconPath(iconPath)
        , icon(iconPath.isEmpty() ? QIcon() : QIcon(iconPath))
        , pressKeys(this)
    {}

    bool showsButton(const QModelIndex &index) const
    {
        return visibilityRole == -1 || index.data(visibilityRole).toBool();
    }

    // A click on the button at `index`, as a left click reports it.
    void click(const QModelIndex &index)
    {
        // The host may delete the record or reload the model on a click: repaint the cell only
        // if it still exists, and where it is now.
        const QPersistentModelIndex cell(index);
        Q_EMIT q->clicked(index);
        if (cell.isValid())
            Q_EMIT q->needsUpdate(cell);
    }

    // QAbstractItemView takes Return and Enter for activated() and never hands them to the
    // delegate: they are caught on their way to the view whose current cell shows a button.
    // So is Space: handed to the delegate, it would press the button from inside the view's
    // key handling, which still repaints the cell afterwards, a cell the press may have
    // deleted.
    class PressKeys : public QObject
    {
    public:
        explicit PressKeys(ButtonItemDelegatePrivate *d)
            : d(d)
        {}

        void watch(const QWidget *view)
        {
            if (!view || view == watched)
                return;
            watched = view;
            const_cast<QWidget *>(view)->installEventFilter(this);
        }

        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
                key->key() != Qt::Key_Space)
                return false;
            auto *view = qobject_cast<QAbstractItemView *>(object);
            const QModelIndex current = view ? view->currentIndex() : QModelIndex();
            if (!current.isValid() || ButtonCells::delegateFor(view, current) != d->q ||
                !d->showsButton(current) || (key->modifiers() & ~Qt::KeypadModifier))
                return false;
            if (pressesButton(key))
                d->click(current);
            return true;
        }

    private:
        ButtonItemDelegatePrivate *const d;
        QPointer<const QWidget> watched;
    };

    ButtonItemDelegate *const q;
    // One look for all cells; it shows in the hovered cell only.
    int buttonState = QStyle::State_Enabled;
    const int visibilityRole;
    const QString text;
    const QString iconPath;
    const QIcon icon; // made once from iconPath
    PressKeys pressKeys;
};

namespace {

// Every delegate's part, for the screen-reader view of the library's tables.
QHash<const ButtonItemDelegate *, ButtonItemDelegatePrivate *> &delegateParts()
{
    static QHash<const ButtonItemDelegate *, ButtonItemDelegatePrivate *> parts;
    return parts;
}

// The part of the ButtonItemDelegate showing a button at `index` of `view`; null if none does.
ButtonItemDelegatePrivate *buttonPart(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid() || index.model() != view->model())
        return nullptr;
    const auto *delegate =
        qobject_cast<const ButtonItemDelegate *>(ButtonCells::delegateFor(view, index));
    ButtonItemDelegatePrivate *part = delegate ? delegateParts().value(delegate) : nullptr;
    return part && part->showsButton(index) ? part : nullptr;
}

} // namespace

ButtonItemDelegate::ButtonItemDelegate(const QString &text, const QString &iconPath,
                                       int visibilityRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<ButtonItemDelegatePrivate>(this, text, iconPath, visibilityRole))
{
    delegateParts().insert(this, d.get());
    // Made for its view, as usual: its keys are watched from the start, before anything is
    // painted (otherwise from the first cell painted or event handed over).
    d->pressKeys.watch(qobject_cast<QAbstractItemView *>(parent));
    // QIcon loads on demand and stays non-null for a path that holds no image: ask it for pixels
    // once, so that a wrong path is reported rather than leaving every button without its icon.
    if (!iconPath.isEmpty() && d->icon.pixmap(QSize(16, 16)).isNull())
        qCWarning(lcCommonWidgets, "ButtonItemDelegate: no icon could be loaded from \"%s\"",
                  qUtf8Printable(iconPath));
}

ButtonItemDelegate::~ButtonItemDelegate()
{
    delegateParts().remove(this);
}

void ButtonItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    d->pressKeys.watch(option.widget);
    if (!d->showsButton(index))
        return;

    QStyleOptionButton button;
    button.features = QStyleOptionButton::Flat;
    button.rect = option.rect;
    button.palette = option.palette;
    button.direction = option.direction;
    button.fontMetrics = option.fontMetrics;
    if (!d->text.isEmpty())
        button.text = d->text;
    if (!d->iconPath.isEmpty())
        button.icon = d->icon;
    button.iconSize = option.rect.size();
    // Flat and inactive until hovered; the pressed look is shown in the hovered cell only.
    if (option.state & QStyle::State_MouseOver)
        button.state = QStyle::State(d->buttonState) | QStyle::State_Enabled;
    const bool focused = option.state & QStyle::State_HasFocus;
    if (focused)
        button.state |= QStyle::State_Enabled | QStyle::State_HasFocus;
    QStyle *style = QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    // The current cell of a focused view is where Space and Enter go: it shows a focus frame
    // however the focus came there, which some styles (Fusion) leave out on a flat button.
    if (focused) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(button);
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &button, option.widget);
        frame.backgroundColor = option.palette.color(QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, option.widget);
    }
}

bool ButtonItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(model)
    d->pressKeys.watch(option.widget);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        d->buttonState =
            (mouse->buttons() & Qt::LeftButton) ? QStyle::State_Sunken : QStyle::State_Raised;
        Q_EMIT needsUpdate(index);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        d->buttonState = QStyle::State_Raised;
        // A right click (for a context menu) must not press a button such as "Delete".
        if (mouse->button() == Qt::LeftButton && d->showsButton(index)) {
            d->click(index);
            return false;
        }
        Q_EMIT needsUpdate(index);
        return false;
    }
    case QEvent::KeyPress:
        d->buttonState = QStyle::State_Raised;
        // The view hands the current cell the keys it does not take itself: Space presses the
        // button there, as it presses a focused push button. The press waits until the view
        // is done with the key: it still repaints the cell after this returns, and the host may
        // delete the record on the press.
        if (pressesButton(static_cast<QKeyEvent *>(event)) && d->showsButton(index)) {
            QMetaObject::invokeMethod(
                this,
                [this, cell = QPersistentModelIndex(index)] {
                    if (cell.isValid() && d->showsButton(cell))
                        d->click(cell);
                },
                Qt::QueuedConnection);
        }
        return true;
    default:
        // Other keys and double-clicks are consumed, so no editor opens in a button column.
        d->buttonState = QStyle::State_Raised;
        return true;
    }
}

namespace ButtonCells {

QAbstractItemDelegate *delegateFor(const QAbstractItemView *view, const QModelIndex &index)
{
    if (QAbstractItemDelegate *delegate = view->itemDelegateForRow(index.row()))
        return delegate;
    if (QAbstractItemDelegate *delegate = view->itemDelegateForColumn(index.column()))
        return delegate;
    return view->itemDelegate();
}

bool hasButton(const QAbstractItemView *view, const QModelIndex &index)
{
    return buttonPart(view, index) != nullptr;
}

QString buttonText(const QAbstractItemView *view, const QModelIndex &index)
{
    const ButtonItemDelegatePrivate *part = buttonPart(view, index);
    return part ? Accessibility::withoutMnemonic(part->text) : QString();
}

bool click(const QAbstractItemView *view, const QModelIndex &index)
{
    ButtonItemDelegatePrivate *part = buttonPart(view, index);
    if (!part)
        return false;
    // Dropped if the delegate goes first; the cell may have gone meanwhile, or lost its button.
    QMetaObject::invokeMethod(
        part->q,
        [part, cell = QPersistentModelIndex(index)] {
            if (cell.isValid() && part->showsButton(cell))
                part->click(cell);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace ButtonCells

} // namespace KIV::Common::Widgets
