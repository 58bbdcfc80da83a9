#include <toolbarmanager/toolbarmenu.h>

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include "logging.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarMenuPrivate
{
public:
    ToolBarMenuPrivate(ToolBarManager *manager, bool disabled)
        : manager(manager)
        , disabled(disabled)
    {}

    // Shows or hides the manager's toolbar at `index` of getToolBars().
    void toggleVisible(int index) const;

    ToolBarManager *manager;
    bool disabled;
};

ToolBarMenu::ToolBarMenu(ToolBarManager *manager, bool disabled, QWidget *parent)
    : QMenu(parent)
    , d(std::make_unique<ToolBarMenuPrivate>(manager, disabled))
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
    if (d->manager) {
        const QList<QToolBar *> toolBars = d->manager->getToolBars();
        for (int i = 0; i < toolBars.size(); ++i) {
            // The title as the toolbar and the dialog show it: an ampersand in it is no mnemonic.
            QString title = toolBars.at(i)->windowTitle();
            title.replace(QLatin1Char('&'), QStringLiteral("&&"));
            auto *entry = new QAction(title, this);
            entry->setData(i);
            entry->setCheckable(true);
            entry->setChecked(toolBars.at(i)->isVisible());
            // By position at the time of the click, as the entry's data says.
            connect(entry, &QAction::triggered, this, [this, i]() { d->toggleVisible(i); });
            addAction(entry);
            entry->setEnabled(!d->disabled);
        }
    }
    addSeparator();
    auto *configure = new QAction(QStringLiteral("Configure Toolbars..."), this);
    // Run from the event loop, once the entry's activation has returned: a screen reader
    // choosing the entry waits for that, and would wait for as long as the dialog is open.
    connect(configure, &QAction::triggered, this, &ToolBarMenu::configureToolBars,
            Qt::QueuedConnection);
    addAction(configure);
    configure->setEnabled(!d->disabled);
}

void ToolBarMenuPrivate::toggleVisible(int index) const
{
    if (!manager)
        return;
    const QList<QToolBar *> toolBars = manager->getToolBars();
    if (index < 0 || index >= toolBars.size())
        return;
    QToolBar *toolBar = toolBars.at(index);
    toolBar->setVisible(!toolBar->isVisible());
}

void ToolBarMenu::configureToolBars()
{
    // Held by a guard: the parent may take the dialog with it while exec() is running.
    QPointer<ToolBarDialog> dialog = new ToolBarDialog(parentWidget());
    dialog->setToolBarManager(d->manager);
    dialog->exec();
    delete dialog.data();
}

} // namespace KIV::Common::Widgets::ToolBarManager
