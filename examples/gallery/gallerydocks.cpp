/*
 * Fills the gallery window with three docks and keeps them in step with the page on show. The page
 * stack drives the flow: its currentChanged signal reaches pageChanged(), which rebuilds the
 * outline and loads the property controls with their signals blocked, while edits in those
 * controls go the other way, onto the current page. The docks' own signals end as lines in the
 * log. The two menu options live in checkable actions whose toggled signals set the window, so
 * restoring them means only checking the actions. The page stack must exist before the constructor
 * runs.
 */
#include "gallerydocks.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace Gallery {

namespace {

// These keys share the "docks/" prefix with the per-dock keys that saveOptions() removes, such as
// "docks/logDock", so a dock must not be named "slide" or "expandOnHover".
const QString hoverKey = QStringLiteral("docks/expandOnHover");
const QString slideKey = QStringLiteral("docks/slide");
// How long the docks slide when they do; the library's own default.
constexpr int slideMs = 150;

} // namespace

GalleryDocks::GalleryDocks(EnhancedMainWindow *window)
    : QObject(window)
    , window(window)
{
    // The search goes through all descendants by object name, which GalleryWindow sets before it
    // creates this object. Without a match the pointer stays null, and the code below then works
    // as if there were no page.
    stack = window->findChild<QStackedWidget *>(QStringLiteral("pageStack"));

    outline = new QTreeWidget;
    outline->setWindowTitle(QStringLiteral("Outline"));
    outline->setHeaderLabels({QStringLiteral("Widget"), QStringLiteral("Object name")});
    properties = createProperties();
    logView = new QPlainTextEdit;
    logView->setWindowTitle(QStringLiteral("Log"));
    logView->setReadOnly(true);

    // The order of the rows is the order in which the docks are added and their actions enter the
    // menu.
    const struct
    {
        QWidget *content;
        Qt::DockWidgetArea area;
        const char *name;
    } docks[] = {
        {outline, Qt::LeftDockWidgetArea, "outlineDock"},
        {properties, Qt::RightDockWidgetArea, "propertiesDock"},
        {logView, Qt::BottomDockWidgetArea, "logDock"},
    };
    QMenu *menu = window->menuBar()->addMenu(QStringLiteral("&Docks"));
    // Alt+1, Alt+2, ... open the docks; the menu shows them beside each dock.
    window->setDockShortcuts(true);
    for (const auto &entry : docks) {
        PinnableDockWidget *dock = window->addPinnableWidget(entry.content, entry.area);
        // The saved layout finds docks by object name.
        dock->setObjectName(QLatin1String(entry.name));
        menu->addAction(dock->expandAction());
        // The lambdas copy the title, so log lines keep the name the dock has now even if its
        // title changes later.
        const QString title = dock->windowTitle();
        connect(dock, &PinnableDockWidget::pinStateChanged, this, [this, title](bool pinned) {
            log(title, pinned ? QStringLiteral("pinned") : QStringLiteral("unpinned"));
        });
        connect(dock, &QDockWidget::topLevelChanged, this, [this, title](bool floating) {
            log(title, floating ? QStringLiteral("floating") : QStringLiteral("docked"));
        });
        connect(dock, &QDockWidget::visibilityChanged, this, [this, title](bool visible) {
            log(title, visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
        });
        connect(dock, &PinnableDockWidget::closePinnableDockWidget, this,
                [this, title]() { log(title, QStringLiteral("closed")); });
        connect(dock, &PinnableDockWidget::openPinnableDockWidget, this,
                [this, title]() { log(title, QStringLiteral("reopened")); });
        dockList << dock;
    }

    menu->addSeparator();
    hoverAction = menu->addAction(QStringLiteral("Expand on &Hover"));
    hoverAction->setObjectName(QStringLiteral("expandOnHover"));
    hoverAction->setCheckable(true);
    // The check mark takes the window's state before the signal is connected, so that reading the
    // state does not set it again.
    hoverAction->setChecked(window->isExpandOnHover());
    connect(hoverAction, &QAction::toggled, window, &EnhancedMainWindow::setExpandOnHover);
    slideAction = menu->addAction(QStringLiteral("&Slide Open and Closed"));
    slideAction->setObjectName(QStringLiteral("slideDocks"));
    slideAction->setCheckable(true);
    // Any duration above zero counts as sliding, but switching the option off and on again sets
    // slideMs: a window at 300 ms would come back at 150 ms.
    slideAction->setChecked(window->animationDuration() > 0);
    connect(slideAction, &QAction::toggled, window,
            [window](bool on) { window->setAnimationDuration(on ? slideMs : 0); });

    if (stack)
        connect(stack, &QStackedWidget::currentChanged, this, &GalleryDocks::pageChanged);
    // The stack already shows its first page by now and signals only later changes, so the first
    // outline and property values need this direct call.
    pageChanged();
}

// Changing a check mark emits toggled, which passes the option on to the window; an unchanged one
// emits nothing. With no saved values, hover expansion is off and sliding on.
void GalleryDocks::restoreOptions(const QSettings &settings) const
{
    hoverAction->setChecked(settings.value(hoverKey, false).toBool());
    slideAction->setChecked(settings.value(slideKey, true).toBool());
}

void GalleryDocks::saveOptions(QSettings &settings) const
{
    settings.setValue(hoverKey, hoverAction->isChecked());
    settings.setValue(slideKey, slideAction->isChecked());
    // What earlier galleries kept per dock, now in the window layout.
    for (const PinnableDockWidget *dock : dockList)
        settings.remove(QStringLiteral("docks/") + dock->objectName());
}

// Builds the controls without values; pageChanged() supplies them, so it must run after this
// method.
QWidget *GalleryDocks::createProperties()
{
    auto *panel = new QWidget;
    panel->setWindowTitle(QStringLiteral("Properties"));
    auto *form = new QFormLayout(panel);

    enabledBox = new QCheckBox(panel);
    rightToLeftBox = new QCheckBox(panel);
    fontSizeBox = new QSpinBox(panel);
    fontSizeBox->setRange(6, 24);
    fontSizeBox->setSuffix(QStringLiteral(" pt"));
    form->addRow(QStringLiteral("Enabled"), enabledBox);
    form->addRow(QStringLiteral("Right to left"), rightToLeftBox);
    form->addRow(QStringLiteral("Font size"), fontSizeBox);

    // Each control works on the page shown at the moment.
    connect(enabledBox, &QCheckBox::toggled, this, [this](bool on) {
        if (QWidget *page = stack ? stack->currentWidget() : nullptr)
            page->setEnabled(on);
    });
    connect(rightToLeftBox, &QCheckBox::toggled, this, [this](bool on) {
        if (QWidget *page = stack ? stack->currentWidget() : nullptr)
            page->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    });
    connect(fontSizeBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int size) {
        if (QWidget *page = stack ? stack->currentWidget() : nullptr) {
            QFont font = page->font();
            // Setting a font, even an equal one, gives the page a font of its own, so an unchanged
            // size is left alone. Changing a copy of the current font keeps its family and style.
            if (font.pointSize() != size) {
                font.setPointSize(size);
                page->setFont(font);
            }
        }
    });
    return panel;
}

void GalleryDocks::pageChanged()
{
    // No stack and an empty stack both give null, which leaves the outline empty and the property
    // panel disabled.
    QWidget *page = stack ? stack->currentWidget() : nullptr;
    outline->clear();
    if (page) {
        auto *root = new QTreeWidgetItem(
            outline, {QLatin1String(page->metaObject()->className()), page->objectName()});
        fillOutline(root, page, 0);
        outline->expandToDepth(1);
    }
    outline->resizeColumnToContents(0);

    // The controls show the state of the new page without changing it.
    const QSignalBlocker blockEnabled(enabledBox);
    const QSignalBlocker blockDirection(rightToLeftBox);
    const QSignalBlocker blockSize(fontSizeBox);
    // The blockers last until the end of the method. Without them these calls would run the
    // lambdas of createProperties() and write back to the page.
    enabledBox->setChecked(page && page->isEnabled());
    rightToLeftBox->setChecked(page && page->layoutDirection() == Qt::RightToLeft);
    // The box limits values to 6 to 24: a 30 pt page shows as 24, and a font sized in pixels,
    // whose pointSize() is -1, shows as 6. The page itself keeps its font.
    fontSizeBox->setValue(page ? page->font().pointSize() : window->font().pointSize());
    properties->setEnabled(page != nullptr);
}

void GalleryDocks::fillOutline(QTreeWidgetItem *parent, const QWidget *widget, int depth)
{
    // Deep enough to show how a page is built, not every part of every Qt widget.
    if (depth >= 4)
        return;
    // Only direct children are taken, because the recursion reaches the deeper ones; a full search
    // would list them again at each level. Starting at depth 0, it adds at most four levels below
    // the root.
    const auto children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        // Names starting with "qt_" mark Qt's internal helpers. Skipping one also skips everything
        // inside it.
        if (child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        auto *item = new QTreeWidgetItem(
            parent, {QLatin1String(child->metaObject()->className()), child->objectName()});
        fillOutline(item, child, depth + 1);
    }
}

void GalleryDocks::log(const QString &dock, const QString &what)
{
    logView->appendPlainText(dock + QStringLiteral(": ") + what);
}

} // namespace Gallery
