// Version 1's names of the enhancedmainwindow area, used as a host written against version 1 uses
// them.

#include "v1names.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QApplication>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

using namespace KIV::Common::Widgets;
using Dock = KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

// A version 1 subclass that connects a dock of its own to the window's protected slots.
class V1Window : public EnhancedMainWindow::EnhancedMainWindow
{
public:
    using EnhancedMainWindow::pinnableDockWidgetClosed;
    using EnhancedMainWindow::pinnableDockWidgetOpened;
    using EnhancedMainWindow::pinnableDockWidgetPinStateChanged;
    using EnhancedMainWindow::pinnableDockWidgetTopLevelChanged;

    void connectDock(Dock *dock)
    {
        connect(dock, &Dock::closePinnableDockWidget, this, &V1Window::pinnableDockWidgetClosed);
        connect(dock, &Dock::openPinnableDockWidget, this, &V1Window::pinnableDockWidgetOpened);
        connect(dock, &Dock::pinStateChanged, this, &V1Window::pinnableDockWidgetPinStateChanged);
        connect(dock, &QDockWidget::topLevelChanged, this,
                &V1Window::pinnableDockWidgetTopLevelChanged);
    }
};

// The titles of the buttons on the window's left side toolbar, "A,B".
QString leftButtons(const QMainWindow &window)
{
    QStringList titles;
    const auto *left = window.findChild<QToolBar *>(QStringLiteral("Left"));
    for (QAction *action : left->actions())
        if (auto *button = qobject_cast<QToolButton *>(left->widgetForAction(action)))
            titles << button->text();
    return titles.join(QLatin1Char(','));
}

} // namespace

int checkEnhancedMainWindowNames(QTextStream &out)
{
    int failures = 0;
    V1Window window;
    window.setAnimationDuration(0);
    // setCentralWidget watches the central widget: focus going there collapses the docks.
    auto *central = new QLineEdit;
    window.setCentralWidget(central);
    KIV_V1_CHECK(failures, out, window.centralWidget() == central);
    auto *content = new QLineEdit;
    content->setWindowTitle(QStringLiteral("A"));
    Dock *dock = window.addPinnableWidget(content, Qt::LeftDockWidgetArea);
    window.resize(600, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // pinnableToolButton is the side button.
    QToolButton &button = dock->pinnableToolButton();
    KIV_V1_CHECK(failures, out, &button == dock->sideButton());
    button.click();
    QApplication::processEvents();
    KIV_V1_CHECK(failures, out, dock->isVisible() && button.isChecked());
    central->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    KIV_V1_CHECK(failures, out, !dock->isVisible() && !button.isChecked());

    // The old slots, connected to a dock the host made, still move its button.
    auto *own = new Dock(QStringLiteral("B"));
    window.addDockWidget(Qt::LeftDockWidgetArea, own);
    window.restorePinnableWidgetState(own, false, false, false);
    window.connectDock(own);
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A,B"));
    own->closeDockWidget();
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A"));
    KIV_V1_CHECK(failures, out, own->isClosed() && own->isHidden());
    own->show();
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A,B"));
    own->togglePinned();
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A"));
    own->togglePinned();
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A,B"));
    own->setFloating(true);
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A"));
    own->setFloating(false);
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A,B"));

    // Called by anything but a dock's signal, they report it and change nothing.
    window.pinnableDockWidgetClosed();
    window.pinnableDockWidgetOpened();
    window.pinnableDockWidgetTopLevelChanged(true);
    window.pinnableDockWidgetPinStateChanged(true);
    KIV_V1_CHECK(failures, out, leftButtons(window) == QLatin1String("A,B"));
    KIV_V1_CHECK(failures, out, !own->isPinned() && !own->isClosed() && !dock->isClosed());
    return failures;
}
