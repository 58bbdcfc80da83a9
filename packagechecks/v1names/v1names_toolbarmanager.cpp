// Version 1's names of the toolbarmanager area, used as a host written against version 1 uses them.

#include "v1names.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

// The "Customize Toolbars" dialog, made with version 1's order of the arguments.
static int checkDialogNames(QTextStream &out)
{
    int failures = 0;
    QMainWindow window;
    KIV::Common::Widgets::ToolbarManager::ToolBarDialog dialog(&window, Qt::Tool);
    KIV_V1_CHECK(failures, out, dialog.parentWidget() == &window);
    KIV_V1_CHECK(failures, out, dialog.windowType() == Qt::Tool);
    return failures;
}

int checkToolBarManagerNames(QTextStream &out)
{
    int failures = checkDialogNames(out);
    QMainWindow window;
    auto *save = new QAction(QStringLiteral("Save"), &window);
    save->setObjectName(QStringLiteral("save"));
    QToolBar *file = window.addToolBar(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("file"));

    // Version 1's namespace, with the version argument every version 1 host passed.
    auto *manager = new KIV::Common::Widgets::ToolbarManager::ToolBarManager(&window);
    manager->addDefaultToolBar(file, QStringLiteral("File"));
    manager->addAction(save, QStringLiteral("File"));
    QToolBar *custom = manager->createToolBar(QStringLiteral("Mine"));
    manager->setToolBar(custom, {save});
    const QByteArray state = manager->saveState();
    manager->resetAllToolBars();
    KIV_V1_CHECK(failures, out, manager->getToolBars().size() == 1);
    // The version was never read: a host's own number restores as well.
    KIV_V1_CHECK(failures, out, manager->restoreState(state, 7));
    KIV_V1_CHECK(failures, out, manager->getToolBars().size() == 2);
    KIV_V1_CHECK(failures, out, manager->saveState() == state);

    KIV::Common::Widgets::ToolbarManager::ToolBarMenu menu(manager, false, &window);
    Q_EMIT menu.aboutToShow();
    // One entry per toolbar, a separator and "Configure Toolbars...".
    KIV_V1_CHECK(failures, out, menu.actions().size() == 4);
    KIV_V1_CHECK(failures, out, menu.actions().value(1)->text() == QStringLiteral("Mine"));
    return failures;
}
