#pragma once

#include <kivcommonwidgets_export.h>

#include <QDialog>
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

namespace KIV::Common::Widgets::ToolbarManager {

class ToolBarManager;
struct ToolBarItem;

/// The "Customize Toolbars" dialog. It edits a copy of a ToolBarManager's toolbars (which
/// actions each holds and in which order, custom toolbars made, renamed or removed) and hands
/// the result to the manager only on Apply or OK. A host sets the manager and runs the dialog:
///
///     ToolBarDialog dialog(mainWindow);
///     dialog.setToolBarManager(manager);
///     dialog.exec();
///
/// Showing the dialog fills it from the manager as it is at that moment.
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
    QMap<QAction *, QTreeWidgetItem *> actionToTreeItem;
    QMap<QTreeWidgetItem *, QAction *> treeItemToAction;
    ToolBarItem *currentToolBar = nullptr;
    QMap<ToolBarItem *, QListWidgetItem *> toolBarToListItem;
    QMap<QListWidgetItem *, ToolBarItem *> listItemToToolBar;
    QMap<QAction *, QListWidgetItem *> actionToActionItem;
    QMap<QListWidgetItem *, QAction *> actionItemToAction;
    QMap<QAction *, ToolBarItem *> widgetActionOwner;
    QMap<ToolBarItem *, QSet<QAction *>> widgetActionsOfToolBar;
    bool applied = false;
};

} // namespace KIV::Common::Widgets::ToolbarManager
