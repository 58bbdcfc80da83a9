#include <buttonitemdelegate.h>

#include "logging.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace KIV::Common::Widgets {

class ButtonItemDelegatePrivate
{
public:
    ButtonItemDelegatePrivate(const QString &text, const QString &iconPath, int visibilityRole)
        : visibilityRole(visibilityRole)
        , text(text)
        , iconPath(iconPath)
        , icon(iconPath.isEmpty() ? QIcon() : QIcon(iconPath))
    {}

    bool showsButton(const QModelIndex &index) const
    {
        return visibilityRole == -1 || index.data(visibilityRole).toBool();
    }

    // One look for all cells; it shows in the hovered cell only.
    int buttonState = QStyle::State_Enabled;
    const int visibilityRole;
    const QString text;
    const QString iconPath;
    const QIcon icon; // made once from iconPath
};

ButtonItemDelegate::ButtonItemDelegate(const QString &text, const QString &iconPath,
                                       int visibilityRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<ButtonItemDelegatePrivate>(text, iconPath, visibilityRole))
{
    // QIcon loads on demand and stays non-null for a path that holds no image: ask it for pixels
    // once, so that a wrong path is reported rather than leaving every button without its icon.
    if (!iconPath.isEmpty() && d->icon.pixmap(QSize(16, 16)).isNull())
        qCWarning(lcCommonWidgets, "ButtonItemDelegate: no icon could be loaded from \"%s\"",
                  qUtf8Printable(iconPath));
}

ButtonItemDelegate::~ButtonItemDelegate() = default;

void ButtonItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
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
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

bool ButtonItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(model)
    Q_UNUSED(option)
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
            // The host may delete the record or reload the model on a click: repaint the
            // cell only if it still exists, and where it is now.
            const QPersistentModelIndex cell(index);
            Q_EMIT clicked(index);
            if (cell.isValid())
                Q_EMIT needsUpdate(cell);
            return false;
        }
        Q_EMIT needsUpdate(index);
        return false;
    }
    default:
        // Keys and double-clicks are consumed, so no editor opens in a button column.
        d->buttonState = QStyle::State_Raised;
        return true;
    }
}

} // namespace KIV::Common::Widgets
