#pragma once

// The views of the "Customize Toolbars" dialog: the actions tree and the current toolbar's
// action list with their keys, the keys of the filter field, and the delegate that draws action
// texts as menus do. Internal to the library.

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace KIV::Common::Widgets::ToolbarManager {

// `text` as a menu shows it: "&Undo" as "Undo", "&&" as "&".
QString withoutMnemonics(const QString &text);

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

// The actions tree. Enter and Insert ask for the current entry to be added.
class ActionsTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

Q_SIGNALS:
    void addRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The current toolbar's action list. Delete and Ctrl+Up/Ctrl+Down ask for the current entry to
// be removed or moved.
class ToolBarActionsList : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    void removeRequested();
    void moveRequested(int step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Keys of the filter field: Down and Enter move into the actions tree (Enter must not close the
// dialog).
class FilterKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void leaveDownwards();
};

} // namespace KIV::Common::Widgets::ToolbarManager
