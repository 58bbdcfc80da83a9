#include <toolbarmanager/toolbardialog.h>

#include "logging.h"
#include "toolbardialogfilter.h"
#include "toolbardialogviews.h"
#include "toolbaredits.h"
#include "toolbarlayoutfiles.h"
#include "ui_toolbardialog.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QBrush>
#include <QGroupBox>
#include <QHideEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// Qt::TextShowMnemonic is a text drawing flag, not an alignment. It is combined here so that both
// travel in one int under Qt::TextAlignmentRole of an entry.
constexpr Qt::Alignment actionAlignment =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextShowMnemonic);

QAction *actionOf(const QTreeWidgetItem *entry)
{
    return isActionEntry(entry) ? static_cast<const ActionTreeEntry *>(entry)->action : nullptr;
}

ToolBarItem *toolBarOf(const QListWidgetItem *entry)
{
    return entry ? entry->data(EntryToolBarRole).value<ToolBarItem *>() : nullptr;
}

} // namespace

// The dialog's wiring: the views show the working copy (`edits`) and turn the user's edits
// into its calls. The current toolbar's list shows its actions row for row.
class ToolBarDialogPrivate
{
public:
    explicit ToolBarDialogPrivate(ToolBarDialog *dialog)
        : q(dialog)
    {}

    void fillNew();
    void clearOld();
    void setButtons();
    QListWidgetItem *toolBarEntry(const ToolBarItem *item) const;
    void removeToolBar(ToolBarItem *item);
    void dropToolBarEntry(ToolBarItem *item);
    QListWidgetItem *newActionEntry(QAction *action) const;
    void placeEntry(QListWidgetItem *entry, QAction *action, int row);
    void removeEntry(QListWidgetItem *entry);
    bool moveEntry(int row, int target);
    bool acceptsDrop(const DraggedEntry &entry) const;
    void dropOnActionList(const DraggedEntry &entry, int row);
    void dropOnActionsTree(const DraggedEntry &entry);
    void filterActions(const QString &text);
    void leaveFilter();
    void focusFirstControl();

    void newClicked();
    void removeClicked();
    void defaultClicked();
    void okClicked();
    void applyClicked();
    void cancelClicked();
    void upClicked();
    void downClicked();
    void leftClicked();
    void rightClicked();
    void renameClicked();
    void toolBarRenamed(QListWidgetItem *entry);
    void currentActionChanged(QTreeWidgetItem *current);
    void currentToolBarChanged(QListWidgetItem *current);

    ToolBarDialog *const q;
    Ui::toolbarDialog ui;
    ToolBarManager *manager = nullptr;
    QString separatorText;
    // What screen readers say for the separator entries, whose shown text is a placeholder.
    QString spokenSeparator;
    // The working copy: what the dialog shows and edits until Apply.
    std::unique_ptr<ToolBarEdits> edits = std::make_unique<ToolBarEdits>();
    ToolBarItem *currentToolBar = nullptr;
    QTreeWidgetItem *currentActionItem = nullptr;
    QTreeWidgetItem *separatorEntry = nullptr;
    // The tree's action and separator entries, which drag data is compared with (never
    // followed). Hashed: it takes an entry for every action.
    QSet<quintptr> actionEntries;
    bool applied = false;

    ActionFilter filter;
    ToolBarLayoutFiles layoutFiles;
    QAbstractButton *applyButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    // Titles the host changes while the dialog shows them change what Apply would do.
    QList<QMetaObject::Connection> titleWatches;
};

ToolBarDialog::ToolBarDialog(QWidget *parent)
    : ToolBarDialog(Qt::WindowFlags(), parent)
{}

ToolBarDialog::ToolBarDialog(Qt::WindowFlags flags, QWidget *parent)
    : QDialog(parent, flags)
    , d(std::make_unique<ToolBarDialogPrivate>(this))
{
    Ui::toolbarDialog &ui = d->ui;
    ui.setupUi(this);
    d->separatorText = tr("<SEPARATOR>");
    d->spokenSeparator = tr("Separator");

    // The views are named after the groups that label them on screen (Qt's item views take no
    // name from a group or a label). The group of the current toolbar's actions stands inside
    // the toolbars' group, whose title Qt would give it.
    const std::pair<QWidget *, const QGroupBox *> named[] = {
        {ui.actionsTreeWidget, ui.actionsGroupBox},
        {ui.toolbarsListWidget, ui.toolbarsGroupBox},
        {ui.currentToolbarActionsListWidget, ui.currentToolbarGroupBox},
        {ui.currentToolbarGroupBox, ui.currentToolbarGroupBox},
    };
    for (const auto &[widget, group] : named)
        widget->setAccessibleName(withoutMnemonics(group->title()));

    ui.actionsTreeWidget->setColumnCount(1);
    ui.actionsTreeWidget->setRootIsDecorated(false);
    ui.actionsTreeWidget->header()->hide();

    ui.addToolbarButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/create")));
    ui.removeToolbarButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/delete")));
    ui.moveActionUpButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/up")));
    ui.moveActionDownButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/down")));
    ui.removeActionbutton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/remove")));
    ui.addActionButton->setIcon(QIcon(QStringLiteral(":/toolbarmanager/add")));

    ToolBarDialogPrivate *p = d.get();
    connect(ui.addToolbarButton, &QPushButton::clicked, this, [p]() { p->newClicked(); });
    connect(ui.removeToolbarButton, &QPushButton::clicked, this, [p]() { p->removeClicked(); });
    connect(ui.renameToolbarButton, &QPushButton::clicked, this, [p]() { p->renameClicked(); });
    connect(ui.moveActionUpButton, &QToolButton::clicked, this, [p]() { p->upClicked(); });
    connect(ui.moveActionDownButton, &QToolButton::clicked, this, [p]() { p->downClicked(); });
    connect(ui.removeActionbutton, &QToolButton::clicked, this, [p]() { p->leftClicked(); });
    connect(ui.addActionButton, &QToolButton::clicked, this, [p]() { p->rightClicked(); });
    connect(ui.buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [p]() { p->defaultClicked(); });
    connect(ui.buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            [p]() { p->okClicked(); });
    connect(ui.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            [p]() { p->applyClicked(); });
    connect(ui.buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            [p]() { p->cancelClicked(); });
    connect(ui.actionsTreeWidget, &QTreeWidget::currentItemChanged, this,
            [p](QTreeWidgetItem *current) { p->currentActionChanged(current); });
    connect(ui.toolbarsListWidget, &QListWidget::currentItemChanged, this,
            [p](QListWidgetItem *current) { p->currentToolBarChanged(current); });
    connect(ui.currentToolbarActionsListWidget, &QListWidget::currentItemChanged, this,
            [p]() { p->setButtons(); });
    connect(ui.actionsTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            [p]() { p->rightClicked(); });
    connect(ui.currentToolbarActionsListWidget, &QListWidget::itemDoubleClicked, this,
            [p]() { p->leftClicked(); });
    connect(ui.toolbarsListWidget, &QListWidget::itemChanged, this,
            [p](QListWidgetItem *entry) { p->toolBarRenamed(entry); });

    d->applyButton = ui.buttonBox->button(QDialogButtonBox::Apply);
    d->exportButton = ui.buttonBox->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    d->exportButton->setObjectName(QStringLiteral("exportButton"));
    d->exportButton->setToolTip(tr("Save the toolbar layout last applied to a file"));
    d->exportButton->setAccessibleName(tr("Export toolbar layout"));
    d->importButton = ui.buttonBox->addButton(tr("&Import..."), QDialogButtonBox::ActionRole);
    d->importButton->setObjectName(QStringLiteral("importButton"));
    d->importButton->setToolTip(tr("Replace every toolbar with a layout saved in a file"));
    d->importButton->setAccessibleName(tr("Import toolbar layout"));
    connect(d->exportButton, &QPushButton::clicked, this, [this, p]() {
        p->layoutFiles.exportLayout(this, p->manager, p->edits->differsFromManager(),
                                    [p]() { p->applyClicked(); });
    });
    connect(d->importButton, &QPushButton::clicked, this, [this, p]() {
        if (!p->layoutFiles.importLayout(this, p->manager))
            return;
        // The dialog now shows the imported layout, which the manager holds: as after Apply.
        p->clearOld();
        p->fillNew();
        p->applied = true;
    });

    QLineEdit *filter = ui.actionsFilterLineEdit;
    // The button Qt shows in the filter while it holds text has neither a text nor a tool tip.
    if (auto *clear = filter->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"))) {
        clear->setText(tr("Clear filter"));
        clear->setToolTip(tr("Clear filter"));
        // Changing the action shows its button; it shows only while there is text to clear.
        for (QToolButton *button : filter->findChildren<QToolButton *>())
            if (button->defaultAction() == clear)
                button->setVisible(!filter->text().isEmpty());
    }
    connect(filter, &QLineEdit::textChanged, this,
            [p](const QString &text) { p->filterActions(text); });
    auto *filterKeys = new FilterKeys(filter);
    filter->installEventFilter(filterKeys);
    connect(filterKeys, &FilterKeys::leaveDownwards, this, [p]() { p->leaveFilter(); });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, filter, [filter]() {
        filter->setFocus(Qt::ShortcutFocusReason);
        filter->selectAll();
    });

    // Action texts drawn as menus draw them, and icons in the toolbar's list as small as in the
    // tree (a list view's own size is larger), so that entries line up whatever sizes the
    // actions' icons come in.
    ActionsTreeWidget *tree = ui.actionsTreeWidget;
    ToolBarActionsList *actionList = ui.currentToolbarActionsListWidget;
    auto *delegate = new MnemonicTextDelegate(this);
    tree->setItemDelegate(delegate);
    actionList->setItemDelegate(delegate);
    const int iconSize = actionList->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    actionList->setIconSize(QSize(iconSize, iconSize));

    connect(tree, &ActionsTreeWidget::addRequested, this, [p]() { p->rightClicked(); });
    connect(actionList, &ToolBarActionsList::removeRequested, this, [p]() { p->leftClicked(); });
    connect(actionList, &ToolBarActionsList::moveRequested, this, [p](int step) {
        if (step < 0)
            p->upClicked();
        else
            p->downClicked();
    });

    tree->dialog = this;
    tree->isDraggable = [](const QTreeWidgetItem *entry) { return isActionEntry(entry); };
    tree->accepts = [p](const DraggedEntry &entry) { return p->acceptsDrop(entry); };
    tree->dropped = [p](const DraggedEntry &entry) { p->dropOnActionsTree(entry); };
    actionList->dialog = this;
    actionList->accepts = [p](const DraggedEntry &entry) { return p->acceptsDrop(entry); };
    actionList->dropped = [p](const DraggedEntry &entry, int row) {
        p->dropOnActionList(entry, row);
    };

    d->setButtons();
}

ToolBarDialog::~ToolBarDialog()
{
    // The views go after this body has run; their last signals must not reach the slots.
    d->ui.actionsTreeWidget->disconnect(this);
    d->ui.toolbarsListWidget->disconnect(this);
    d->ui.currentToolbarActionsListWidget->disconnect(this);
    d->ui.actionsFilterLineEdit->disconnect(this);
    for (const QMetaObject::Connection &watch : std::as_const(d->titleWatches))
        disconnect(watch);
    // Nor may a drag reach the dialog's tables.
    d->ui.actionsTreeWidget->dialog = nullptr;
    d->ui.actionsTreeWidget->isDraggable = nullptr;
    d->ui.currentToolbarActionsListWidget->dialog = nullptr;
}

void ToolBarDialog::setToolBarManager(ToolBarManager *newManager)
{
    if (newManager == d->manager)
        return;
    if (isVisible())
        d->clearOld();
    d->manager = newManager;
    if (isVisible())
        d->fillNew();
    // clearOld leaves the rename button as it was; without a manager nothing may be edited.
    if (!d->manager)
        d->setButtons();
}

void ToolBarDialog::showEvent(QShowEvent *event)
{
    if (event->spontaneous())
        return;
    // A dialog shown again starts from the manager's present state, not from an old filling.
    d->clearOld();
    d->fillNew();
    if (!d->manager) {
        qCWarning(lcCommonWidgets,
                  "ToolBarDialog: shown without a ToolBarManager; there is nothing to customize");
        d->setButtons();
    }
    d->focusFirstControl();
    // Placed over the middle of its parent, as QDialog's own handler (replaced here) does.
    if (!testAttribute(Qt::WA_Moved)) {
        const Qt::WindowStates states = windowState();
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false); // not a position the host chose
        if (states != windowState())
            setWindowState(states);
    }
}

void ToolBarDialog::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous() && d->applied)
        d->clearOld();
}

void ToolBarDialogPrivate::fillNew()
{
    if (!manager)
        return;
    edits = std::make_unique<ToolBarEdits>(manager);

    QTreeWidget *tree = ui.actionsTreeWidget;
    separatorEntry = new ActionTreeEntry(tree, nullptr, separatorText);
    separatorEntry->setData(0, Qt::AccessibleTextRole, spokenSeparator);
    actionEntries.insert(quintptr(separatorEntry));
    tree->setCurrentItem(separatorEntry);
    currentActionItem = separatorEntry;

    actionEntries.reserve(manager->actions().size() + 1); // and the separator
    const QStringList categories = manager->categories();
    for (const QString &category : categories) {
        // Built apart and then put into the tree whole: the view hears of it once, not per
        // entry and per property.
        auto *categoryEntry = new QTreeWidgetItem(QStringList(category));
        const QList<QAction *> actions = manager->categoryActions(category);
        for (QAction *action : actions) {
            auto *child = new ActionTreeEntry(categoryEntry, action, action->text());
            child->setIcon(0, action->icon());
            child->setData(0, Qt::TextAlignmentRole, int(actionAlignment));
            actionEntries.insert(quintptr(child));
            if (edits->isWidgetAction(action))
                child->setForeground(0, QBrush(Qt::blue));
            child->setFlags(child->flags() | Qt::ItemIsDragEnabled);
        }
        tree->addTopLevelItem(categoryEntry);
        categoryEntry->setExpanded(true);
    }

    QListWidget *list = ui.toolbarsListWidget;
    // In the manager's order, so that the same toolbar is current each time the dialog opens.
    bool first = true;
    for (ToolBarItem *item : edits->toolBars()) {
        QToolBar *toolBar = item->toolBar;
        auto *entry = new QListWidgetItem(toolBar->windowTitle(), list);
        entry->setData(EntryToolBarRole, QVariant::fromValue(item));
        titleWatches.append(
            QObject::connect(toolBar, &QWidget::windowTitleChanged, q, [this]() { setButtons(); }));
        if (first) {
            list->setCurrentItem(entry);
            first = false;
        }
        if (manager->isDefaultToolBar(toolBar))
            entry->setForeground(QBrush(Qt::darkGreen));
        else
            entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    }
    list->sortItems(Qt::AscendingOrder);
    setButtons();
    // A filter typed before the filling applies to the new entries too.
    filterActions(ui.actionsFilterLineEdit->text());
}

void ToolBarDialogPrivate::clearOld()
{
    // Before the entries go: the filter holds them.
    filter.reset();
    ui.actionsTreeWidget->clear();
    ui.toolbarsListWidget->clear();
    ui.currentToolbarActionsListWidget->clear();

    ui.removeToolbarButton->setEnabled(false);
    ui.addToolbarButton->setEnabled(false);
    ui.moveActionUpButton->setEnabled(false);
    ui.moveActionDownButton->setEnabled(false);
    ui.removeActionbutton->setEnabled(false);
    ui.addActionButton->setEnabled(false);

    actionEntries.clear();
    edits = std::make_unique<ToolBarEdits>();
    currentToolBar = nullptr;
    currentActionItem = nullptr;
    separatorEntry = nullptr;

    for (const QMetaObject::Connection &watch : std::as_const(titleWatches))
        QObject::disconnect(watch);
    titleWatches.clear();
}

void ToolBarDialogPrivate::setButtons()
{
    if (!manager) {
        ui.addToolbarButton->setEnabled(false);
        ui.removeToolbarButton->setEnabled(false);
        ui.renameToolbarButton->setEnabled(false);
        ui.moveActionUpButton->setEnabled(false);
        ui.moveActionDownButton->setEnabled(false);
        ui.removeActionbutton->setEnabled(false);
        ui.addActionButton->setEnabled(false);
        applyButton->setEnabled(false);
        exportButton->setEnabled(false);
        importButton->setEnabled(false);
        return;
    }
    const QListWidget *actionList = ui.currentToolbarActionsListWidget;
    QListWidgetItem *current = actionList->currentItem();
    const int row = current ? actionList->row(current) : -1;
    const bool customToolBar = !edits->isDefault(currentToolBar);

    ui.addToolbarButton->setEnabled(true);
    ui.removeToolbarButton->setEnabled(customToolBar);
    ui.renameToolbarButton->setEnabled(customToolBar);
    ui.moveActionUpButton->setEnabled(current && row > 0);
    ui.moveActionDownButton->setEnabled(current && row < actionList->count() - 1);
    ui.removeActionbutton->setEnabled(current != nullptr);
    ui.addActionButton->setEnabled(currentActionItem && currentToolBar);
    applyButton->setEnabled(edits->differsFromManager());
    exportButton->setEnabled(true);
    importButton->setEnabled(true);
}

void ToolBarDialogPrivate::currentActionChanged(QTreeWidgetItem *current)
{
    currentActionItem = isActionEntry(current) ? current : nullptr;
    setButtons();
}

void ToolBarDialogPrivate::currentToolBarChanged(QListWidgetItem *current)
{
    currentToolBar = toolBarOf(current);

    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    actionList->clear();
    setButtons();

    if (!currentToolBar)
        return;
    const QList<QAction *> actions = currentToolBar->actions;
    for (QAction *action : actions)
        actionList->addItem(newActionEntry(action));
    if (actionList->count() > 0)
        actionList->setCurrentRow(0);
}

QListWidgetItem *ToolBarDialogPrivate::toolBarEntry(const ToolBarItem *item) const
{
    const QListWidget *list = ui.toolbarsListWidget;
    for (int row = 0; row < list->count(); ++row) {
        if (item && toolBarOf(list->item(row)) == item)
            return list->item(row);
    }
    return nullptr;
}

void ToolBarDialogPrivate::newClicked()
{
    const QString name = edits->freeName(ToolBarDialog::tr("Custom Toolbar"));
    ToolBarItem *item = edits->create(name);

    QListWidget *list = ui.toolbarsListWidget;
    auto *entry = new QListWidgetItem(name);
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    entry->setData(EntryToolBarRole, QVariant::fromValue(item));
    list->addItem(entry);
    list->setCurrentItem(entry);

    list->sortItems(Qt::AscendingOrder);
    list->setCurrentItem(entry);
    currentToolBarChanged(entry);
    applied = false;
    // Sorting moved the entry away from where the list scrolled to add it.
    list->scrollToItem(entry);
    if (currentToolBar)
        list->editItem(entry);
}

void ToolBarDialogPrivate::removeClicked()
{
    if (QListWidgetItem *entry = ui.toolbarsListWidget->currentItem())
        removeToolBar(toolBarOf(entry));
}

void ToolBarDialogPrivate::removeToolBar(ToolBarItem *item)
{
    if (!item || !toolBarEntry(item) || !edits->remove(item))
        return;
    dropToolBarEntry(item);
}

// Takes the entry of a toolbar the working copy has removed.
void ToolBarDialogPrivate::dropToolBarEntry(ToolBarItem *item)
{
    QListWidget *list = ui.toolbarsListWidget;
    QListWidgetItem *entry = toolBarEntry(item);
    if (!entry)
        return;
    const bool wasCurrent = list->currentItem() == entry;
    int row = list->row(entry);
    delete entry;

    if (wasCurrent) {
        if (row == list->count())
            --row;
        if (row >= 0)
            list->setCurrentRow(row);
    }
    // The list normally moves its current entry itself as the entry goes; should it not, the
    // action list must still stop showing (and editing) the removed toolbar.
    if (currentToolBar == item)
        currentToolBarChanged(list->currentItem());
    setButtons();
    applied = false;
}

void ToolBarDialogPrivate::renameClicked()
{
    if (!currentToolBar)
        return;
    if (QListWidgetItem *entry = toolBarEntry(currentToolBar)) {
        ui.toolbarsListWidget->scrollToItem(entry);
        ui.toolbarsListWidget->editItem(entry);
    }
}

void ToolBarDialogPrivate::toolBarRenamed(QListWidgetItem *entry)
{
    if (!currentToolBar)
        return;
    ToolBarItem *item = toolBarOf(entry);
    if (!item)
        return;
    const QString name = entry->text();
    if (item->toolBarName == name)
        return;
    if (edits->isNameTaken(name, item)) {
        // Set back at once, so that a second commit of the closing editor changes nothing, and
        // told once the editor has closed: a message opened now would take its focus away while
        // it commits. A click on OK or Cancel commits too, and then the dialog is gone.
        entry->setText(item->toolBarName);
        QMetaObject::invokeMethod(
            q,
            [this, name]() {
                if (!q->isVisible())
                    return;
                auto *box = new QMessageBox(
                    QMessageBox::Warning, ToolBarDialog::tr("Rename Toolbar"),
                    ToolBarDialog::tr("A toolbar named \"%1\" exists already. Choose another name.")
                        .arg(name),
                    QMessageBox::Ok, q);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            },
            Qt::QueuedConnection);
        return;
    }
    edits->rename(item, name);
    applied = false;
    setButtons();
}

void ToolBarDialogPrivate::rightClicked()
{
    if (!currentActionItem || !currentToolBar)
        return;
    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    QListWidgetItem *anchor = actionList->currentItem();
    QAction *action = actionOf(currentActionItem);

    const int from = action ? int(currentToolBar->actions.lastIndexOf(action)) : -1;
    if (from >= 0) {
        // Already on this toolbar: move its entry behind the anchor.
        QListWidgetItem *entry = actionList->item(from);
        if (!entry || entry == anchor)
            return;
        actionList->takeItem(from);
        const int row = anchor ? actionList->row(anchor) + 1 : actionList->count();
        edits->move(currentToolBar, from, row);
        actionList->insertItem(row, entry);
        actionList->setCurrentItem(entry);
        setButtons();
        applied = false;
        return;
    }
    placeEntry(newActionEntry(action), action,
               anchor ? actionList->row(anchor) + 1 : actionList->count());
}

QListWidgetItem *ToolBarDialogPrivate::newActionEntry(QAction *action) const
{
    if (!action) {
        auto *entry = new QListWidgetItem(separatorText);
        entry->setData(Qt::AccessibleTextRole, spokenSeparator);
        return entry;
    }
    auto *entry = new QListWidgetItem(action->icon(), action->text());
    entry->setData(Qt::TextAlignmentRole, int(actionAlignment));
    // Spoken as it is drawn: without mnemonic marks.
    entry->setData(Qt::AccessibleTextRole, withoutMnemonics(action->text()));
    if (edits->isWidgetAction(action))
        entry->setForeground(QBrush(Qt::blue));
    return entry;
}

// A widget action placed here leaves the toolbar that held it (never the one shown: an action
// already on it is moved instead).
void ToolBarDialogPrivate::placeEntry(QListWidgetItem *entry, QAction *action, int row)
{
    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    actionList->insertItem(row, entry);
    edits->insert(currentToolBar, row, action);
    actionList->setCurrentItem(entry);
    setButtons();
    applied = false;
}

void ToolBarDialogPrivate::leftClicked()
{
    if (QListWidgetItem *entry = ui.currentToolbarActionsListWidget->currentItem())
        removeEntry(entry);
}

void ToolBarDialogPrivate::removeEntry(QListWidgetItem *entry)
{
    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    int row = actionList->row(entry);
    if (row < 0)
        return;
    edits->removeAt(currentToolBar, row);
    delete entry;

    if (row == actionList->count())
        --row;
    if (row >= 0)
        actionList->setCurrentRow(row);
    setButtons();
    applied = false;
}

bool ToolBarDialogPrivate::moveEntry(int row, int target)
{
    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    if (row < 0 || row >= actionList->count() || target < 0 || target >= actionList->count() ||
        target == row)
        return false;
    QListWidgetItem *entry = actionList->takeItem(row);
    actionList->insertItem(target, entry);
    edits->move(currentToolBar, row, target);
    actionList->setCurrentItem(entry);
    setButtons();
    applied = false;
    return true;
}

void ToolBarDialogPrivate::upClicked()
{
    const QListWidget *actionList = ui.currentToolbarActionsListWidget;
    if (QListWidgetItem *entry = actionList->currentItem())
        moveEntry(actionList->row(entry), actionList->row(entry) - 1);
}

void ToolBarDialogPrivate::downClicked()
{
    const QListWidget *actionList = ui.currentToolbarActionsListWidget;
    if (QListWidgetItem *entry = actionList->currentItem())
        moveEntry(actionList->row(entry), actionList->row(entry) + 1);
}

void ToolBarDialogPrivate::applyClicked()
{
    if (!manager)
        return;
    edits->apply();
    applied = true;
    // The manager holds the working copy now (what it dropped, Apply could not give it anyway).
    applyButton->setEnabled(false);
}

// The button box has closed the dialog already when these run; closing it again would
// report accepted()/rejected() and finished() a second time.
void ToolBarDialogPrivate::okClicked()
{
    applyClicked();
    if (q->isVisible())
        q->accept();
}

void ToolBarDialogPrivate::cancelClicked()
{
    if (q->isVisible())
        q->reject();
}

void ToolBarDialogPrivate::defaultClicked()
{
    if (!manager)
        return;
    const QList<ToolBarItem *> removed = edits->restoreDefaults();
    currentToolBarChanged(toolBarEntry(currentToolBar));
    for (ToolBarItem *item : removed)
        dropToolBarEntry(item);
    applied = false;
}

bool ToolBarDialogPrivate::acceptsDrop(const DraggedEntry &entry) const
{
    if (!manager || !currentToolBar)
        return false;
    // The entry is only compared, so that a stale or forged one cannot be followed.
    if (entry.list == DraggedEntry::List::Actions)
        return actionEntries.contains(entry.entry);
    const QListWidget *actionList = ui.currentToolbarActionsListWidget;
    return entry.row >= 0 && entry.row < actionList->count() &&
           quintptr(actionList->item(entry.row)) == entry.entry;
}

void ToolBarDialogPrivate::dropOnActionList(const DraggedEntry &entry, int row)
{
    if (!acceptsDrop(entry))
        return;
    QListWidget *actionList = ui.currentToolbarActionsListWidget;
    row = qBound(0, row, actionList->count());
    // `row` counts the entries as they are now: one that leaves from above it takes it up one.
    if (entry.list == DraggedEntry::List::ToolBar) {
        moveEntry(entry.row, row > entry.row ? row - 1 : row);
        return;
    }
    // Accepted above, so a live entry of the tree.
    QAction *action = actionOf(reinterpret_cast<const QTreeWidgetItem *>(entry.entry));
    const int from = action ? int(currentToolBar->actions.lastIndexOf(action)) : -1;
    if (from >= 0) {
        // Already on this toolbar: its entry moves to the drop position.
        if (from == row || from + 1 == row)
            return;
        moveEntry(from, from < row ? row - 1 : row);
        return;
    }
    placeEntry(newActionEntry(action), action, row);
}

void ToolBarDialogPrivate::dropOnActionsTree(const DraggedEntry &entry)
{
    if (entry.list == DraggedEntry::List::ToolBar && acceptsDrop(entry))
        removeEntry(ui.currentToolbarActionsListWidget->item(entry.row));
}

void ToolBarDialogPrivate::filterActions(const QString &text)
{
    if (!manager && !ActionFilter::wordsOf(text).isEmpty())
        return;
    filter.apply(ui.actionsTreeWidget, text, separatorEntry);
}

// The dialog shows with the focus on a control that takes keys: where it was when the dialog
// closed if that still does (a button disabled meanwhile does not), else the filter, the first.
void ToolBarDialogPrivate::focusFirstControl()
{
    const QWidget *focus = q->focusWidget();
    if (focus && focus != q && focus->isEnabled() && (focus->focusPolicy() & Qt::TabFocus) &&
        focus->isVisibleTo(q))
        return;
    ui.actionsFilterLineEdit->setFocus(Qt::OtherFocusReason);
}

void ToolBarDialogPrivate::leaveFilter()
{
    QTreeWidget *tree = ui.actionsTreeWidget;
    // Leaving a filter that found something lands on the first match, whatever was current.
    if (QTreeWidgetItem *first = filter.firstMatch())
        tree->setCurrentItem(first);
    tree->setFocus(Qt::OtherFocusReason);
}

} // namespace KIV::Common::Widgets::ToolBarManager
