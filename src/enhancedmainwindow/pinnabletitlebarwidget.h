#pragma once

#include <QFrame>
#include <QPushButton>

class QLabel;

namespace KIV::Common::Widgets::EnhancedMainWindow {

class PinnableDockWidget;

// The title bar's pin button: checked while its dock is pinned, and spoken as the toggle button
// it is (Qt speaks a checkable push button as a check box).
class PinButton : public QPushButton
{
    Q_OBJECT
public:
    PinButton(const QIcon &icon, QWidget *parent);
};

// The title bar of a PinnableDockWidget: its title, then a pin, a float and a close button that
// call the dock's slots.
class PinnableTitleBarWidget : public QFrame
{
    Q_OBJECT
public:
    explicit PinnableTitleBarWidget(QWidget *dockWidget);

    // The dock keeps the pin button checked while it is pinned.
    void setPinned(bool pinned);

public Q_SLOTS:
    // Shows the pin and float buttons while the dock is docked, hides them while it floats.
    void dockStateChanged();

private:
    PinButton *pinButton = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *floatButton = nullptr;
    QLabel *titleLabel = nullptr;
    QWidget *dockWidget = nullptr;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
