#include "recentcolors.h"

#include "standardpalette.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QColorDialog>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

namespace KIV::Common::Widgets::Controls::RecentColors {

namespace {

[[maybe_unused]] constexpr const char *Texts[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Recent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Recent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Recent"),
};

struct State
{
    QList<QColor> colors;
    bool shown = false;
};

State &state()
{
    static State shared;
    return shared;
}

// Colours are kept and compared as their 8-bit RGBA value, whatever model they came in.
bool listed(const QList<QColor> &colors, const QColor &color)
{
    for (const QColor &kept : colors) {
        if (kept.rgba() == color.rgba())
            return true;
    }
    return false;
}

// Closes the menu a swatch was picked from, and the menus that opened it, as a menu does when
// one of its own entries is picked.
void closePopups()
{
    QWidget *popup = QApplication::activePopupWidget();
    while (popup != nullptr) {
        popup->close();
        QWidget *next = QApplication::activePopupWidget();
        if (next == popup)
            break;
        popup = next;
    }
}

// A swatch of the row; the one with the focus is outlined, since the row has no highlighted entry
// of the menu's own to show where the keyboard is.
class SwatchButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// "Recent" and a swatch button per colour. The buttons are made once and refilled, so that a
// menu opened again from a pick's own slot never deletes the button being clicked.
class RecentRow : public QWidget
{
public:
    RecentRow(const std::function<void(const QColor &)> &picked, const char *context,
              int swatchSize, bool disabled)
        : context(context)
        , swatchSize(swatchSize)
    {
        const QString title = QCoreApplication::translate(context, "Recent");
        setAccessibleName(title);
        // A menu hands the focus to the widget of the entry its arrow keys reach, when the
        // widget takes focus; the first swatch gets it.
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 2, 6, 2);
        layout->setSpacing(2);
        layout->addWidget(new QLabel(title, this));
        for (int i = 0; i < Capacity; ++i) {
            auto *button = new SwatchButton(this);
            auto *action = new QAction(button);
            action->setEnabled(!disabled);
            connect(action, &QAction::triggered, this, &closePopups);
            connect(action, &QAction::triggered, this,
                    [picked, action] { picked(paletteColor(action->data())); });
            button->setDefaultAction(action);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setIconSize(QSize(swatchSize, swatchSize));
            button->installEventFilter(this);
            button->hide();
            layout->addWidget(button);
            buttons.append(button);
        }
        layout->addStretch(1);
    }

    void refresh(const QList<QColor> &colors)
    {
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton *button = buttons.at(i);
            QAction *action = button->defaultAction();
            const bool used = i < colors.size();
            if (used) {
                const QColor &color = colors.at(i);
                const QString name = colorDescription(context.constData(), color);
                action->setData(color);
                action->setText(name);
                action->setToolTip(name);
                action->setIcon(swatchIcon(color, swatchSize, this));
                button->setAccessibleName(name);
            }
            button->setVisible(used);
        }
        setFocusProxy(colors.isEmpty() ? nullptr : buttons.constFirst());
    }

protected:
    // Left and Right walk along the swatches (a button would hand them to the menu, which moves
    // to another entry); Return and Enter pick the swatch with the focus (the menu would trigger
    // the row itself). Up and Down go on to the menu.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QToolButton *>(watched);
        if (button == nullptr || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->click();
            return true;
        }
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
        const int next = buttons.indexOf(button) + (forward ? 1 : -1);
        if (next >= 0 && next < buttons.size() && !buttons.at(next)->isHidden())
            buttons.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QByteArray context;
    int swatchSize;
    QList<QToolButton *> buttons;
};

} // namespace

QList<QColor> colors()
{
    return state().colors;
}

void setColors(const QList<QColor> &colors)
{
    QList<QColor> kept;
    for (const QColor &color : colors) {
        if (kept.size() == Capacity)
            break;
        if (color.isValid() && !listed(kept, color))
            kept.append(QColor::fromRgba(color.rgba()));
    }
    state().colors = kept;
}

void add(const QColor &color)
{
    if (!color.isValid() || paletteIndex(color) >= 0)
        return;
    QList<QColor> &colors = state().colors;
    for (int i = colors.size() - 1; i >= 0; --i) {
        if (colors.at(i).rgba() == color.rgba())
            colors.removeAt(i);
    }
    colors.prepend(QColor::fromRgba(color.rgba()));
    while (colors.size() > Capacity)
        colors.removeLast();
}

std::optional<QColor> chooseInDialog(QWidget *parent, const QColor &current, bool alpha)
{
    QColorDialog dialog(parent);
    dialog.setOptions(alpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    dialog.setCurrentColor(current);
    // Without an alpha channel the dialog holds the colour opaque: that is what OK gives back
    // when the user changed nothing.
    const QColor opened = dialog.currentColor();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor picked = dialog.selectedColor();
    if (!picked.isValid() || picked.rgba() == opened.rgba())
        return std::nullopt;
    add(picked);
    return picked;
}

bool isShown()
{
    return state().shown;
}

void setShown(bool shown)
{
    state().shown = shown;
}

void addRow(QMenu *menu, QObject *owner, const std::function<void(const QColor &)> &picked,
            const char *context, int swatchSize, bool disabled)
{
    auto *separator = new QAction(owner);
    separator->setSeparator(true);
    auto *rowAction = new QWidgetAction(owner);
    // The action owns its default widget.
    auto *row = new RecentRow(picked, context, swatchSize, disabled);
    rowAction->setDefaultWidget(row);
    QObject::connect(menu, &QMenu::aboutToShow, rowAction, [menu, separator, rowAction, row] {
        // Taken out and put back each time, so that the row stays after entries a host added.
        menu->removeAction(separator);
        menu->removeAction(rowAction);
        const QList<QColor> shown = isShown() ? colors() : QList<QColor>();
        if (shown.isEmpty())
            return;
        row->refresh(shown);
        menu->addAction(separator);
        menu->addAction(rowAction);
    });
}

} // namespace KIV::Common::Widgets::Controls::RecentColors
