#pragma once

// The views of the "Customize Toolbars" dialog: the actions tree and the current toolbar's
// action list, which drag their entries to each other in a format of their own, and the delegate
// that draws action texts as menus do. Internal to the library.

#include "qtversion.h"

#include <QAction>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QMimeData;

namespace KIV::Common::Widgets::ToolBarManager {

// An entry dragged in a dialog, as the drag's data names it. The entry is an identity only:
// compared with the entries of the named list, never followed.
struct DraggedEntry
{
    enum class List : qint32
    {
        Actions = 1, // the actions tree
        ToolBar = 2, // the current toolbar's action list
    };
    List list = List::Actions;
    quintptr entry = 0;
    int row = -1;
};

// The drag data of an entry of `dialog`'s lists, and the entry back from drag data; nothing when
// the data comes from anywhere else (another dialog, another program, another format).
QMimeData *dialogEntryMimeData(const QObject *dialog, const DraggedEntry &entry);
std::optional<DraggedEntry> dialogEntry(const QMimeData *data, const QObject *dialog);

// What the entries of the dialog's views carry.
enum EntryRole : int
{
    // In the tree: the action of an action entry, a null one for the separator entry (see
    // ActionTreeEntry); the category entries carry none.
    EntryActionRole = Qt::UserRole,
    // In the toolbars list: the ToolBarItem the entry shows.
    EntryToolBarRole,
};

// `text` as a menu shows it: "&Undo" as "Undo", "&&" as "&".
QString withoutMnemonics(const QString &text);

// An action or separator entry of the tree, which drags and adds; category entries are plain
// items. It holds its action itself and shows it as EntryActionRole: a role stored in the item
// would cost a lookup per entry as the tree is filled.
class ActionTreeEntry : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    ActionTreeEntry(QTreeWidget *tree, QAction *action, const QString &text)
        : QTreeWidgetItem(tree, QStringList(text), Type)
        , action(action)
    {}
    ActionTreeEntry(QTreeWidgetItem *category, QAction *action, const QString &text)
        : QTreeWidgetItem(category, QStringList(text), Type)
        , action(action)
    {}

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == EntryActionRole)
            return QVariant::fromValue(action);
        // Screen readers speak an action's text as its menu entry does, without the mnemonic
        // marks the entry keeps (and draws as a menu does).
        if (column == 0 && role == Qt::AccessibleTextRole && action)
            return withoutMnemonics(QTreeWidgetItem::data(0, Qt::DisplayRole).toString());
        return QTreeWidgetItem::data(column, role);
    }

    // Null for the separator entry.
    QAction *const action;
};

// Whether a tree entry is an action or the separator, not a category.
inline bool isActionEntry(const QTreeWidgetItem *entry)
{
    return entry && entry->type() == ActionTreeEntry::Type;
}

// Keys pressed without modifiers (the keypad's aside).
bool isPlainKey(const QKeyEvent *event);

// Draws the text of entries aligned with Qt::TextShowMnemonic (the action entries) as a menu
// draws an action's text, while the entry keeps the action's text; other entries as they are.
class MnemonicTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// The actions tree. Its action and separator entries drag onto the current toolbar's list;
// entries of that list dropped here are taken off the toolbar. Enter and Insert ask for the
// current entry to be added.
class ActionsTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ActionsTreeWidget(QWidget *parent = nullptr);

    // The dialog whose drags this view takes, and what it decides.
    const QObject *dialog = nullptr;
    std::function<bool(const QTreeWidgetItem *)> isDraggable;
    std::function<bool(const DraggedEntry &)> accepts;
    std::function<void(const DraggedEntry &)> dropped;

Q_SIGNALS:
    void addRequested();

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(QtVersion::WidgetItems<QTreeWidgetItem> items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool takes(const QDropEvent *event) const;
    void setDropTarget(bool on);

    bool dropTarget = false;
};

// The current toolbar's action list. Its entries drag within it (to move them) and onto the
// actions tree; entries of the tree dropped here are added at the drop position. Delete and
// Ctrl+Up/Ctrl+Down ask for the current entry to be removed or moved.
class ToolBarActionsList : public QListWidget
{
    Q_OBJECT
public:
    explicit ToolBarActionsList(QWidget *parent = nullptr);

    // The row a drop at `position` (viewport coordinates) lands before: on the upper half of an
    // entry before it, on the lower half after it, below the last entry at the end.
    int dropRow(const QPoint &position) const;

    const QObject *dialog = nullptr;
    std::function<bool(const DraggedEntry &)> accepts;
    std::function<void(const DraggedEntry &, int row)> dropped;

Q_SIGNALS:
    void removeRequested();
    void moveRequested(int step);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(QtVersion::WidgetItems<QListWidgetItem> items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<DraggedEntry> taken(const QDropEvent *event) const;
    void setIndicatorRow(int row);

    int indicatorRow = -1;
};

} // namespace KIV::Common::Widgets::ToolBarManager
