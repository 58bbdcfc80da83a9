/*
 * Builds the gallery's main window and, for a dark run, the application palette. The page list
 * steers everything: showPage, a restored page and a plain selection each set its current row, and
 * that row's change signal turns the stack to the matching page. The constructor puts up pages,
 * menus, docks and toolbars first and reads the stored settings last, since those can only be
 * applied to parts that exist. closeEvent writes the same settings back, and both directions are
 * skipped when useSettings is false.
 */
#include "gallerywindow.h"
#include "gallerydocks.h"
#include "gallerypage.h"
#include "gallerytoolbars.h"

#include <toolbarmanager/toolbarmenu.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleFactory>

namespace Gallery {

void useDarkTheme()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xe6, 0xe6, 0xe6);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2c));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x60, 0x60));
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x5a, 0xa8, 0xff));
    // setColor without a group has filled the active, inactive and disabled colours alike, so the
    // grey for disabled text must come after those calls, or they would overwrite it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(palette);
}

GalleryWindow::GalleryWindow(bool useSettings, QWidget *parent)
    : EnhancedMainWindow(parent)
    , useSettings(useSettings)
{
    setObjectName(QStringLiteral("GalleryWindow"));
    setWindowTitle(QStringLiteral("kivCommonWidgets Gallery"));

    auto *splitter = new QSplitter(this);
    pageList = new QListWidget(splitter);
    pageList->setObjectName(QStringLiteral("pageList"));
    // A page scrolls rather than holding the window at its own width: an expanded dock takes
    // its room from here.
    auto *pageArea = new QScrollArea(splitter);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setFrameShape(QFrame::NoFrame);
    pageArea->setWidgetResizable(true);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("pageStack"));
    // One row and one stack entry are added per turn, so row n of the list is page n of the stack.
    // The currentRowChanged connection passes the row on as the index and relies on this.
    for (const Page &page : pages()) {
        pageList->addItem(page.name);
        QWidget *widget = page.create(stack);
        widget->setObjectName(QStringLiteral("page:") + page.name);
        stack->addWidget(widget);
    }
    pageArea->setWidget(stack);
    // Measured after the names are in: the widest name, both frame edges and 24 pixels to spare. A
    // hint of 80 with a frame of 1 gives 80 + 2 + 24 = 106.
    pageList->setMinimumWidth(pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 24);
    splitter->setStretchFactor(1, 1);
    // The list as narrow as its names, the page all the rest.
    splitter->setSizes({pageList->minimumWidth(), QWIDGETSIZE_MAX});
    splitter->setCollapsible(0, false);
    setWatchedCentralWidget(splitter);
    connect(pageList, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    // A screen reader picks a page by selecting its entry, which leaves the current row alone.
    connect(pageList, &QListWidget::itemSelectionChanged, this, [this]() {
        // An empty selection keeps the page that is showing, and an entry that is already current
        // needs no second call.
        const QList<QListWidgetItem *> selected = pageList->selectedItems();
        if (!selected.isEmpty() && selected.first() != pageList->currentItem())
            pageList->setCurrentItem(selected.first());
    });
    // The page list and the page are named as the window shows them.
    pageList->setAccessibleName(QStringLiteral("Pages"));

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *quit = file->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    statusBar()->showMessage(QStringLiteral("Pick a page on the left."));
    docks = new GalleryDocks(this);
    auto *toolBarMenu = new KIV::Common::Widgets::ToolBarManager::ToolBarMenu(
        installToolBars(this, useSettings), false, this);
    toolBarMenu->setTitle(QStringLiteral("&Toolbars"));
    menuBar()->addMenu(toolBarMenu);

    // Chosen before the settings are read, so the first page stays when the stored page name
    // matches no entry. The size below is likewise a default that a stored geometry replaces.
    pageList->setCurrentRow(0);
    resize(1024, 720);
    if (useSettings)
        restoreSettings();
}

GalleryWindow::~GalleryWindow() = default;

// The match takes the whole name but ignores case, so "controls" finds "Controls". When nothing
// matches, the current page stays as it was.
bool GalleryWindow::showPage(const QString &name)
{
    const QList<QListWidgetItem *> found = pageList->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    pageList->setCurrentItem(found.first());
    return true;
}

QString GalleryWindow::currentPage() const
{
    const QListWidgetItem *item = pageList->currentItem();
    return item ? item->text() : QString();
}

void GalleryWindow::closeEvent(QCloseEvent *event)
{
    if (useSettings)
        saveSettings();
    event->accept();
}

void GalleryWindow::restoreSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    // The toolbar manager restored its state first, so its custom toolbars exist to be placed.
    // A missing or damaged layout is refused whole: the window keeps its default one.
    restoreLayout(settings.value(layoutKey()).toByteArray());
    docks->restoreOptions(settings);
    showPage(settings.value(QStringLiteral("window/page")).toString());
}

void GalleryWindow::saveSettings() const
{
    // Without arguments QSettings goes by the organization and application names, which main sets
    // before it creates the window.
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(layoutKey(), saveLayout());
    // Earlier galleries kept QMainWindow's state alone.
    settings.remove(QStringLiteral("window/state"));
    docks->saveOptions(settings);
    // Stored by name rather than by row, so a page is found again even if its place in the list
    // changes.
    settings.setValue(QStringLiteral("window/page"), currentPage());
}

QString GalleryWindow::layoutKey()
{
    return QStringLiteral("window/layout");
}

} // namespace Gallery
