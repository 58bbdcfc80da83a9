#include <toolbarmanager/toolbarmenu.h>

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include "accessibility.h"
#include "logging.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QToolBar>

namespace KIV::Common::Widgets::ToolBarManager {

// An entry of the menu whose shown text stays fixed while a screen reader speaks it by a name of
// its own, translated. Its own class, so that the library's accessibility factory knows it.
class ToolBarMenuSpokenEntry : public QAction
{
    Q_OBJECT

public:
    ToolBarMenuSpokenEntry(const QString &text, const QString &spokenName, QMenu *menu)
        : QAction(text, menu)
        , spokenName(spokenName)
        , owner(menu)
    {}

    const QString spokenName;
    // The menu it is an entry of.
    const QPointer<QMenu> owner;
};

namespace {

// The entry as Qt speaks a menu entry, named by its spoken name.
class SpokenEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit SpokenEntryAccessible(ToolBarMenuSpokenEntry *entry)
        : entry(entry)
    {}

    bool isValid() const override { return entry && entry->owner; }
    QObject *object() const override { return entry; }
    QWindow *window() const override
    {
        QAccessibleInterface *menu = parent();
        return menu ? menu->window() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(entry->owner.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name:
            return Accessibility::withoutMnemonic(entry->spokenName);
        case QAccessible::Accelerator:
            return entry->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect geometry = entry->owner->actionGeometry(entry);
        return QRect(entry->owner->mapToGlobal(geometry.topLeft()), geometry.size());
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QMenu *menu = entry->owner;
        state.focusable = true;
        state.disabled = !entry->isEnabled();
        state.invisible = !entry->isVisible() || !menu->isVisible();
        state.offscreen = state.invisible;
        state.focused = menu->isVisible() && menu->activeAction() == entry;
        state.hotTracked = state.focused;
        state.checkable = entry->isCheckable();
        state.checked = entry->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && entry->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid() || !entry->isEnabled())
            return;
        // As a click does: the menus close and the entry triggers, from the event loop so that
        // the screen reader's call returns at once.
        QMetaObject::invokeMethod(
            entry,
            [entry = entry]() {
                for (QWidget *popup = QApplication::activePopupWidget(); popup;) {
                    popup->close();
                    QWidget *next = QApplication::activePopupWidget();
                    popup = next == popup ? nullptr : next;
                }
                entry->trigger();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const QPointer<ToolBarMenuSpokenEntry> entry;
};

QAccessibleInterface *makeSpokenEntryAccessible(QAction *action)
{
    return new SpokenEntryAccessible(static_cast<ToolBarMenuSpokenEntry *>(action));
}

} // namespace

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
    // Shown in English as it stands; spoken in the user's language.
    Accessibility::registerActionClass(ToolBarMenuSpokenEntry::staticMetaObject,
                                       makeSpokenEntryAccessible);
    auto *configure = new ToolBarMenuSpokenEntry(QStringLiteral("Configure Toolbars..."),
                                                 tr("Configure Toolbars..."), this);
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

#include "toolbarmenu.moc"
