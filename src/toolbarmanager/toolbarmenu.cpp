#include <toolbarmanager/toolbarmenu.h>

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include "logging.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

namespace KIV::Common::Widgets::ToolBarManager {

ToolBarMenu::ToolBarMenu(ToolBarManager *manager, bool disabled, QWidget *parent)
    : QMenu(parent)
    , manager(manager)
    , disabled(disabled)
{
    if (!manager)
        qCWarning(lcCommonWidgets,
                  "ToolBarMenu: no ToolBarManager given; the menu lists no toolbars");
    setTitle(QStringLiteral("Toolbars"));
    connect(this, &QMenu::aboutToShow, this, &ToolBarMenu::buildMenu);
}

ToolBarMenu::~ToolBarMenu() = default;

void ToolBarMenu::buildMenu()
{
    clear();
    if (manager) {
        const QList<QToolBar *> toolBars = manager->getToolBars();
        for (int i = 0; i < toolBars.size(); ++i) {
            auto *entry = new QAction(toolBars.at(i)->windowTitle(), this);
            entry->setData(i);
            entry->setCheckable(true);
            entry->setChecked(toolBars.at(i)->isVisible());
            connect(entry, &QAction::triggered, this, &ToolBarMenu::toggleVisible);
            addAction(entry);
            entry->setEnabled(!disabled);
        }
    }
    addSeparator();
    auto *configure = new QAction(QStringLiteral("Configure Toolbars..."), this);
    connect(configure, &QAction::triggered, this, &ToolBarMenu::configureToolBars);
    addAction(configure);
    configure->setEnabled(!disabled);
}

void ToolBarMenu::configureToolBars()
{
    // Held by a guard: the parent may take the dialog with it while exec() is running.
    QPointer<ToolBarDialog> dialog = new ToolBarDialog(parentWidget());
    dialog->setToolBarManager(manager);
    dialog->exec();
    delete dialog.data();
}

void ToolBarMenu::toggleVisible()
{
    const auto *entry = qobject_cast<QAction *>(sender());
    if (!entry || entry->parent() != this || !manager) {
        qCWarning(
            lcCommonWidgets,
            "ToolBarMenu::toggleVisible: not called by an entry of the menu; no toolbar changes");
        return;
    }
    bool ok = false;
    const int index = entry->data().toInt(&ok);
    const QList<QToolBar *> toolBars = manager->getToolBars();
    if (!ok || index < 0 || index >= toolBars.size())
        return;
    QToolBar *toolBar = toolBars.at(index);
    toolBar->setVisible(!toolBar->isVisible());
}

} // namespace KIV::Common::Widgets::ToolBarManager
