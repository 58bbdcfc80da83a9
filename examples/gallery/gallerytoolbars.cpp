/*
 * Fills a main window with sample actions and four toolbars, and puts them under a ToolBarManager.
 * installToolBars() makes the actions first, places them on toolbars, registers those as the
 * manager's defaults, and then restores the saved state, so that everything is registered by the
 * time the state is read. When settings are in use, a ToolBarStateSaver stays on the window as an
 * event filter and writes the state back under the same key at each close.
 */
#include "gallerytoolbars.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>

using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace Gallery {

namespace {

// Stores the toolbar state when the window closes, before the window stores its own.
class ToolBarStateSaver : public QObject
{
public:
    // The window is the parent, which both ends the saver's life with the window and lets
    // eventFilter() recognise it through parent().
    ToolBarStateSaver(QMainWindow *window, ToolBarManager *manager)
        : QObject(window)
        , manager(manager)
    {
        // An event filter sees an event before the object's own handler, so the state is written
        // before the window's closeEvent() runs.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched == parent())
            QSettings().setValue(toolBarStateKey(), manager->saveState());
        // The event is passed on, so the window still decides whether it closes; the state is
        // stored even if it refuses.
        return false;
    }

private:
    // Not owned; it must still exist at the window's last close event.
    ToolBarManager *manager;
};

struct ActionEntry
{
    const char *objectName;
    const char *text;
    QIcon icon;
};

// The result keeps the order of the entries; the window owns the actions.
QList<QAction *> makeActions(QMainWindow *window, const QList<ActionEntry> &entries)
{
    QList<QAction *> actions;
    for (const ActionEntry &entry : entries) {
        auto *action = new QAction(entry.icon, QString::fromLatin1(entry.text), window);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        // text() returns a copy, so the action keeps its mnemonic: "S&trikethrough" gives
        // "Strikethrough chosen".
        const QString message = action->text().remove(QLatin1Char('&')) + QStringLiteral(" chosen");
        // The window is the connection's context object, so the lambda cannot run after it is
        // destroyed. The message stays for 3000 ms.
        QObject::connect(action, &QAction::triggered, window,
                         [window, message]() { window->statusBar()->showMessage(message, 3000); });
        actions << action;
    }
    return actions;
}

// A null pointer in `actions` stands for a separator.
QToolBar *makeToolBar(QMainWindow *window, const char *objectName, const QString &title,
                      const QList<QAction *> &actions)
{
    QToolBar *toolBar = window->addToolBar(title);
    // QMainWindow::saveState() identifies toolbars by object name, so this must be unique and stay
    // the same between runs.
    toolBar->setObjectName(QString::fromLatin1(objectName));
    for (QAction *action : actions) {
        if (action != nullptr)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    return toolBar;
}

} // namespace

// Without `useSettings` the saved toolbar state is neither read nor written.
ToolBarManager *installToolBars(QMainWindow *window, bool useSettings)
{
    QStyle *style = window->style();
    const QList<QAction *> file = makeActions(
        window, {{"fileNew", "&New", style->standardIcon(QStyle::SP_FileIcon)},
                 {"fileOpen", "&Open", style->standardIcon(QStyle::SP_DialogOpenButton)},
                 {"fileSave", "&Save", style->standardIcon(QStyle::SP_DialogSaveButton)}});
    const QList<QAction *> edit =
        makeActions(window, {{"editUndo", "&Undo", QIcon(QStringLiteral(":/general/arrow-left"))},
                             {"editRedo", "&Redo", QIcon(QStringLiteral(":/general/arrow-right"))},
                             {"editDelete", "&Delete", QIcon(QStringLiteral(":/general/delete"))}});
    const QList<QAction *> format = makeActions(
        window, {{"formatBold", "&Bold", QIcon(QStringLiteral(":/formatting/bold"))},
                 {"formatItalic", "&Italic", QIcon(QStringLiteral(":/formatting/italic"))},
                 {"formatUnderline", "&Underline", QIcon(QStringLiteral(":/formatting/underline"))},
                 {"formatStrikethrough", "S&trikethrough",
                  QIcon(QStringLiteral(":/formatting/strikethrough"))}});
    const QList<QAction *> align = makeActions(
        window,
        {{"alignLeft", "Align &Left", QIcon(QStringLiteral(":/formatting/align-left"))},
         {"alignCenter", "Align &Center", QIcon(QStringLiteral(":/formatting/align-center"))},
         {"alignRight", "Align &Right", QIcon(QStringLiteral(":/formatting/align-right"))}});
    // Registered only: the user can put them on a toolbar of their own.
    const QList<QAction *> rows = makeActions(
        window, {{"rowInsert", "&Insert Row", QIcon(QStringLiteral(":/general/plus"))},
                 {"rowRemove", "&Remove Row", QIcon(QStringLiteral(":/general/minus"))},
                 {"rowUp", "Move Row &Up", QIcon(QStringLiteral(":/general/arrow-up"))},
                 {"rowDown", "Move Row &Down", QIcon(QStringLiteral(":/general/arrow-down"))}});

    for (QAction *action : format)
        action->setCheckable(true);
    // A QActionGroup is exclusive by default: checking one alignment unchecks the other, while the
    // format actions above toggle independently.
    auto *alignment = new QActionGroup(window);
    for (QAction *action : align) {
        action->setCheckable(true);
        alignment->addAction(action);
    }
    // Comes after setCheckable(), since an action that is not checkable cannot be checked.
    align.first()->setChecked(true);

    // A widget action: its combo box can stand on one toolbar at a time.
    auto *zoom = new QWidgetAction(window);
    zoom->setObjectName(QStringLiteral("viewZoom"));
    zoom->setText(QStringLiteral("Zoom"));
    auto *zoomBox = new QComboBox(window);
    zoomBox->addItems({QStringLiteral("50%"), QStringLiteral("100%"), QStringLiteral("200%")});
    // Index 1 is "100%".
    zoomBox->setCurrentIndex(1);
    zoomBox->setToolTip(QStringLiteral("Zoom"));
    // The action takes ownership of the combo box from here on.
    zoom->setDefaultWidget(zoomBox);

    QToolBar *fileBar = makeToolBar(window, "fileToolBar", QStringLiteral("File"), file);
    QToolBar *editBar = makeToolBar(window, "editToolBar", QStringLiteral("Edit"), edit);
    QToolBar *formatBar = makeToolBar(window, "formatToolBar", QStringLiteral("Format"),
                                      format + QList<QAction *>{nullptr} + align);
    QToolBar *viewBar = makeToolBar(window, "viewToolBar", QStringLiteral("View"), {zoom});

    auto *manager = new ToolBarManager(window);
    manager->addDefaultToolBar(fileBar, QStringLiteral("File"));
    manager->addDefaultToolBar(editBar, QStringLiteral("Edit"));
    manager->addDefaultToolBar(formatBar, QStringLiteral("Format"));
    manager->addDefaultToolBar(viewBar, QStringLiteral("View"));
    for (QAction *action : rows)
        manager->addAction(action, QStringLiteral("Table"));

    if (useSettings) {
        // On a first run the key is missing, and the manager gets an empty byte array.
        manager->restoreState(QSettings().value(toolBarStateKey()).toByteArray());
        new ToolBarStateSaver(window, manager);
    }
    return manager;
}

} // namespace Gallery
