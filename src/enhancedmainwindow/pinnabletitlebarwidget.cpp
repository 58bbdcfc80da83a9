/*
 * Builds the title row of a dock and keeps its buttons in step with the dock's state. Clicks go to
 * the dock's slots, and the dock answers through setPinned and dockStateChanged, so its own flags
 * decide what the buttons show. With a widget that is no PinnableDockWidget the row is still laid
 * out, but its buttons are connected to nothing.
 */
#include "pinnabletitlebarwidget.h"
#include "accessibility.h"

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTransform>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new Accessibility::ToggleButtonAccessible(widget);
}

} // namespace

PinButton::PinButton(const QIcon &icon, QWidget *parent)
    : QPushButton(icon, QString(), parent)
{
    // Before the first change that Qt reports to screen readers.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    setCheckable(true);
    setChecked(false);
}

PinnableTitleBarWidget::PinnableTitleBarWidget(QWidget *dockWidget)
    : QFrame(dockWidget)
    , dockWidget(dockWidget)
{
    // The # selector in the style sheet matches this name; under another one the bar would lose
    // its border.
    setObjectName(QStringLiteral("PinnableTitleBarWidget"));
    setStyleSheet(
        QStringLiteral("#PinnableTitleBarWidget { border: 1px solid lightGrey; }"
                       "QPushButton {border: none; margin: 0px; padding: 0px;}"
                       "QPushButton:hover {border: 1px solid grey;}"
                       "QPushButton:pressed {border: 1px solid grey; background: lightGrey}"));

    // Unturned while unpinned, a quarter turn counter-clockwise while pinned.
    const QPixmap unpin(QStringLiteral(":/general/unpin"));
    // A checked push button paints the On pixmap, so the picture follows the checked state by
    // itself.
    QIcon pinIcon;
    pinIcon.addPixmap(unpin, QIcon::Normal, QIcon::Off);
    pinIcon.addPixmap(unpin.transformed(QTransform().rotate(-90), Qt::FastTransformation),
                      QIcon::Normal, QIcon::On);

    titleLabel = new QLabel(dockWidget->windowTitle(), this);

    QStyle *style = QApplication::style();
    closeButton = new QPushButton(QIcon(style->standardPixmap(QStyle::SP_TitleBarCloseButton)),
                                  QString(), this);
    floatButton = new QPushButton(QIcon(style->standardPixmap(QStyle::SP_TitleBarNormalButton)),
                                  QString(), this);
    pinButton = new PinButton(pinIcon, this);

    // The buttons show only icons.
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setToolTip(tr("Close"));
    floatButton->setAccessibleName(tr("Float"));
    floatButton->setToolTip(tr("Float"));
    pinButton->setAccessibleName(tr("Pin"));
    pinButton->setToolTip(tr("Pin"));
    // Bound to toggled, not clicked, so the tip also changes when the dock calls setPinned.
    connect(pinButton, &QPushButton::toggled, this,
            [this](bool pinned) { pinButton->setToolTip(pinned ? tr("Unpin") : tr("Pin")); });

    if (auto *dock = qobject_cast<PinnableDockWidget *>(dockWidget)) {
        connect(closeButton, &QPushButton::clicked, dock, &PinnableDockWidget::closeDockWidget);
        connect(floatButton, &QPushButton::clicked, dock, &PinnableDockWidget::toggleFloating);
        // Bound to clicked, which setChecked does not emit, so setPinned cannot call back into the
        // dock. A click on an unpinned dock first checks the button; togglePinned then sets the
        // flag to true, and its setPinned(true) finds nothing to change.
        connect(pinButton, &QPushButton::clicked, dock, &PinnableDockWidget::togglePinned);
    }

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    // Only the title stretches, which keeps the buttons together at the far end.
    layout->addWidget(titleLabel, 1);
    layout->addWidget(pinButton, 0);
    layout->addWidget(floatButton, 0);
    layout->addWidget(closeButton, 0);
    setLayout(layout);
}

void PinnableTitleBarWidget::setPinned(bool pinned)
{
    pinButton->setChecked(pinned);
}

void PinnableTitleBarWidget::dockStateChanged()
{
    // The state is read from the dock, as the slot drops the signal's argument. A widget that is
    // no dock counts as docked.
    const auto *dock = qobject_cast<const QDockWidget *>(dockWidget);
    const bool docked = !dock || !dock->isFloating();
    floatButton->setVisible(docked);
    pinButton->setVisible(docked);
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
