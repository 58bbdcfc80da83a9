#pragma once

#include <kivcommonwidgets_export.h>

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

class QAction;
class QHideEvent;
class QListWidgetItem;
class QShowEvent;
class QToolBar;
class QTreeWidgetItem;

namespace Ui {
class toolbarDialog;
}

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarDialogPrivate;
class ToolBarManager;
struct DraggedEntry;
struct ToolBarItem;

/// The "Customize Toolbars" dialog. It edits a copy of a ToolBarManager's toolbars (which
/// actions each holds and in which order, custom toolbars made, renamed or removed) and hands
/// the result to the manager only on Apply or OK. A host sets the manager and runs the dialog:
///
///     ToolBarDialog dialog(mainWindow);
///     dialog.setToolBarManager(manager);
///     dialog.exec();
///
/// Showing the dialog fills it from the manager as it is at that moment and centres it on its
/// parent's window. The user filters the actions by the words of their names (Ctrl+F), drags
/// actions and separators onto the current toolbar, within it and off it again, or works it from
/// the keyboard (Enter or Insert adds, Delete removes, Ctrl+Up and Ctrl+Down move). Apply is
/// enabled while the edits differ from what the manager holds. Export... saves the applied layout
/// to a "*.toolbars" file and Import... replaces every toolbar with the layout of such a file.
class KIVCOMMONWIDGETS_EXPORT ToolBarDialog : public QDialog
{
    Q_OBJECT
public:
    /// A dialog without a manager; it edits nothing until setToolBarManager().
    explicit ToolBarDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ToolBarDialog() override;

    /// The manager whose toolbars the dialog edits; not owned. Set while the dialog is shown,
    /// it discards the edits and shows the new manager.
    void setToolBarManager(ToolBarManager *manager);

protected:
    /// Fills the dialog from the manager as it is now, dropping any earlier edits.
    void showEvent(QShowEvent *event) override;
    /// Drops the working copy once it has been applied.
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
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
    void toolBarRenamed(QListWidgetItem *item);
    void currentActionChanged(QTreeWidgetItem *current);
    void currentToolBarChanged(QListWidgetItem *current);
    void currentToolBarActionChanged(QListWidgetItem *current);

private:
    ToolBarItem *createItem(const QString &name);
    ToolBarItem *createItem(QToolBar *toolBar);
    void deleteItem(ToolBarItem *item);
    void fillNew();
    void clearOld();
    void removeToolBar(ToolBarItem *item);
    bool isDefaultToolBar(ToolBarItem *item) const;
    void setButtons();
    bool differsFromManager() const;
    void filterActions(const QString &text);
    void leaveFilter();
    // Edits shared by the buttons, the keys and drag and drop.
    QListWidgetItem *newActionEntry(QAction *action);
    void placeEntry(QListWidgetItem *entry, QAction *action, int row);
    void removeEntry(QListWidgetItem *entry);
    bool moveEntry(int row, int target);
    // Drops of the dialog's own entries.
    bool acceptsDrop(const DraggedEntry &entry) const;
    void dropOnActionList(const DraggedEntry &entry, int row);
    void dropOnActionsTree(const DraggedEntry &entry);
    void exportLayout();
    void importLayout();

    std::unique_ptr<Ui::toolbarDialog> ui;
    ToolBarManager *manager = nullptr;
    QString separatorText;
    // The working model: what the dialog shows and edits until Apply.
    QMap<ToolBarItem *, QList<QAction *>> toolBarActions;
    QMap<QToolBar *, ToolBarItem *> itemByToolBar;
    QSet<ToolBarItem *> createdItems;
    QSet<ToolBarItem *> removedItems;
    QSet<ToolBarItem *> allItems;
    QTreeWidgetItem *currentActionItem = nullptr;
    // Looked up, never walked: hashed, as they take an entry for every action.
    QHash<QAction *, QTreeWidgetItem *> actionToTreeItem;
    QHash<QTreeWidgetItem *, QAction *> treeItemToAction;
    ToolBarItem *currentToolBar = nullptr;
    QMap<ToolBarItem *, QListWidgetItem *> toolBarToListItem;
    QMap<QListWidgetItem *, ToolBarItem *> listItemToToolBar;
    QMap<QAction *, QListWidgetItem *> actionToActionItem;
    QMap<QListWidgetItem *, QAction *> actionItemToAction;
    QMap<QAction *, ToolBarItem *> widgetActionOwner;
    QMap<ToolBarItem *, QSet<QAction *>> widgetActionsOfToolBar;
    bool applied = false;
    // The rest of the dialog's state, kept out of this header.
    std::unique_ptr<ToolBarDialogPrivate> d;
};

} // namespace KIV::Common::Widgets::ToolBarManager

// Version 1's namespace of the toolbar classes; removed in version 3.
namespace KIV::Common::Widgets::ToolbarManager {
using ToolBarDialog [[deprecated("use KIV::Common::Widgets::ToolBarManager::ToolBarDialog")]] =
    KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
} // namespace KIV::Common::Widgets::ToolbarManager
