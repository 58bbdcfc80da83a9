#pragma once

// What the "Customize Toolbars" dialog edits: a copy of a ToolBarManager's toolbars, changed by
// the user's edits and handed to the manager on Apply. Widget-free, so that its rules (a widget
// action stands on one toolbar, Apply leaves alone what the manager dropped meanwhile) are
// tested without the dialog. Internal to the library.

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QToolBar;

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarManager;

// One toolbar as the dialog edits it.
struct ToolBarItem
{
    // The manager's toolbar; null for one made in the dialog until Apply makes it.
    QToolBar *toolBar = nullptr;
    // The title shown and edited in the dialog.
    QString toolBarName;
    // The edited actions, a null one for each separator.
    QList<QAction *> actions;
    // Made in the dialog and not applied yet.
    bool made = false;
    // Removed in the dialog and not applied yet.
    bool removed = false;
};

class ToolBarEdits
{
public:
    // A copy of what `manager` holds now; empty without a manager.
    explicit ToolBarEdits(ToolBarManager *manager = nullptr);
    ~ToolBarEdits();
    ToolBarEdits(const ToolBarEdits &) = delete;
    ToolBarEdits &operator=(const ToolBarEdits &) = delete;

    ToolBarManager *manager() const { return toolBarManager; }

    // The toolbars not removed: the manager's in its order, then those made in the order made.
    QList<ToolBarItem *> toolBars() const;
    bool isDefault(const ToolBarItem *item) const;
    // Whether the toolbar would be listed by the dialog (made or held, and not removed).
    bool isListed(const ToolBarItem *item) const;

    // Widget actions are the manager's at the time of the copy. Each stands on at most one
    // toolbar; owner() is that toolbar or null.
    bool isWidgetAction(QAction *action) const;
    ToolBarItem *owner(QAction *action) const;

    // Whether a listed toolbar other than `except` has a name like `name` (names that differ
    // only in case or blanks look alike in the "Toolbars" menu).
    bool isNameTaken(const QString &name, const ToolBarItem *except = nullptr) const;
    // `base`, or "base 2", "base 3", ... whichever is free first.
    QString freeName(const QString &base) const;

    ToolBarItem *create(const QString &name);
    // False for a default toolbar or one not listed.
    bool remove(ToolBarItem *item);
    void rename(ToolBarItem *item, const QString &name);
    // Puts `action` (null: a separator) at `row`; a widget action leaves the toolbar that held it.
    void insert(ToolBarItem *item, int row, QAction *action);
    bool removeAt(ToolBarItem *item, int row);
    // Moves the action at `row` so that it ends at `target`. False when it cannot move.
    bool move(ToolBarItem *item, int row, int target);
    // The default toolbars get their default actions back; the others are removed and returned.
    QList<ToolBarItem *> restoreDefaults();

    // Whether apply() would change what the manager holds.
    bool differsFromManager() const;
    void apply();

private:
    void take(ToolBarItem *item, QAction *action);

    ToolBarManager *toolBarManager = nullptr;
    std::vector<std::unique_ptr<ToolBarItem>> items;
    // Every widget action with the toolbar it stands on (null when on none).
    QHash<QAction *, ToolBarItem *> widgetOwners;
};

} // namespace KIV::Common::Widgets::ToolBarManager

Q_DECLARE_METATYPE(KIV::Common::Widgets::ToolBarManager::ToolBarItem *)
