#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QToolBar;

namespace KIV::Common::Widgets::ToolBarManager {

// One toolbar's record in a saved toolbar state. Items name actions by object name (or text);
// an empty item stands for a separator.
struct StoredToolBar
{
    // A default toolbar's object name (or title), a custom toolbar's object name.
    QString name;
    // Custom toolbars only.
    QString title;
    QStringList items;
};

// The content of a toolbar state as ToolBarManager::saveState writes it: the marker -2 (qint8)
// and a qint32 count of default records, each a name and the items (a qint32 count, then one
// QString each); then the marker -3 and a count of custom records, each a name, a title and
// the items. Big-endian, QDataStream's encoding of version Qt_5_15.
struct ToolBarState
{
    // The only layout so far; restoreState refuses to read an array as any other.
    static constexpr int currentVersion = 0;

    enum class Parsed
    {
        // Wrong first marker, or cut off or corrupt anywhere.
        Broken,
        // An intact default part followed by something other than the custom marker: only the
        // default records are read, and a restore applies them.
        DefaultsOnly,
        // Both parts intact; bytes after them are ignored.
        Complete,
    };

    QList<StoredToolBar> defaults;
    QList<StoredToolBar> customs;

    // Checks every count and string of `bytes` against what is left of them before it fills
    // `state`, so that a corrupt count never makes it loop or allocate; `state` is untouched
    // when the result is Broken.
    static Parsed fromBytes(const QByteArray &bytes, ToolBarState *state);
    // The array of the given toolbars, in the order given, with the action lists of `lists`.
    static QByteArray toBytes(const QList<QToolBar *> &defaults, const QList<QToolBar *> &customs,
                              const QMap<QToolBar *, QList<QAction *>> &lists);
};

// The name lookups of one restore: each stored key costs a hash lookup instead of a walk over
// the registry. The first action (or toolbar) met under a name wins, as a walk would find it.
class StoredNames
{
public:
    // The toolbar maps are walked in their (pointer) order.
    StoredNames(const QSet<QAction *> &actions,
                const QMap<QToolBar *, QList<QAction *>> &defaultToolBars,
                const QMap<QToolBar *, QList<QAction *>> &managedToolBars);

    // An action by object name, then by text; null when none has the name.
    QAction *action(const QString &name);
    // The registered actions of stored items, a null for each separator; unknown names are
    // dropped.
    QList<QAction *> actions(const QStringList &items);
    // A default toolbar by object name, then by title.
    QToolBar *defaultToolBar(const QString &name) const;
    // A managed toolbar by object name.
    QToolBar *managedToolBar(const QString &name) const;
    // A toolbar the restore made, under the stored name later records find it by.
    void addManaged(const QString &name, QToolBar *toolBar);

private:
    const QSet<QAction *> &registered;
    QHash<QString, QAction *> actionsByObjectName;
    // Needed only for actions stored without an object name, so built on first need.
    QHash<QString, QAction *> actionsByText;
    bool textsIndexed = false;
    QHash<QString, QToolBar *> defaultsByObjectName;
    QHash<QString, QToolBar *> defaultsByTitle;
    QHash<QString, QToolBar *> managedByObjectName;
};

} // namespace KIV::Common::Widgets::ToolBarManager
