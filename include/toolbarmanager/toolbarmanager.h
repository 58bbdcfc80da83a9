#pragma once

#include <kivcommonwidgets_export.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QByteArray;
class QMainWindow;
class QToolBar;

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarManagerPrivate;

/// Keeps a registry of a main window's actions by category, adopts the window's default
/// toolbars, makes and deletes custom toolbars, and saves the whole toolbar layout as a byte
/// array that restoreState() brings back.
///
/// A host registers its actions with addAction(), hands each default toolbar to
/// addDefaultToolBar(), then passes the array it stored last time to restoreState(). Toolbar
/// contents are changed only through setToolBar(), which keeps the widgets in step. In an action
/// list a null pointer stands for a separator. Registered actions and managed toolbars that are
/// destroyed are dropped from the manager on their own. Mistakes it survives (a null action or
/// toolbar, a toolbar it does not manage, a state array it refuses) are reported as warnings of
/// the "kiv.commonwidgets" logging category, one for each.
///
/// restoreState() reads the whole array before it changes anything: an array that is not a
/// toolbar state, or is cut off or corrupt anywhere, changes nothing. One damage is survived in
/// part: when the default toolbars' part is intact and the byte after it is not the marker that
/// opens the custom toolbars' part, the default toolbars are restored, the custom toolbars stay
/// as they are, and restoreState() returns false (with its own warning).
class KIVCOMMONWIDGETS_EXPORT ToolBarManager : public QObject
{
    Q_OBJECT
public:
    /// The main window is both the parent of the manager and the window that gets the custom
    /// toolbars.
    explicit ToolBarManager(QMainWindow *mainWindow);
    ~ToolBarManager() override;

    /// The window given to the constructor.
    QMainWindow *mainWindow() const;

    // Registry
    /// Registers `action` under `category` (made if new). Null actions, separators and actions
    /// registered before are ignored: an action keeps its first category.
    void addAction(QAction *action, const QString &category);
    /// Makes `category` known with no actions listed; on an existing category the list is
    /// emptied while its actions stay registered.
    void addCategory(const QString &category);
    /// Unregisters `action` and takes it off every managed toolbar and every default list; the
    /// action itself is not deleted. A category left empty disappears.
    void removeAction(QAction *action);
    /// Every registered action.
    QSet<QAction *> actions() const;
    /// The current action list of a managed toolbar (null for a separator); empty for others.
    QList<QAction *> actions(QToolBar *toolBar) const;
    /// The category names in case-sensitive order.
    QStringList categories() const;
    /// The actions of `category` in order of registration.
    QList<QAction *> categoryActions(const QString &category) const;
    /// The category of a registered action; empty for others.
    QString actionCategory(QAction *action) const;
    /// Whether `category` is known.
    bool hasCategory(const QString &category) const;
    /// Whether `action` is a registered plain QWidgetAction (not a subclass with its own
    /// meta-object), which can stand on one toolbar at a time.
    bool isWidgetAction(QAction *action) const;

    // Toolbars
    /// Adopts a host toolbar as a default toolbar: its actions are registered under `category`
    /// and its current contents become the default that reset brings back. The widget is not
    /// changed; a null or already managed toolbar is ignored.
    void addDefaultToolBar(QToolBar *toolBar, const QString &category);
    /// Gives a default toolbar back to the host showing its default contents; its default actions
    /// are unregistered.
    void removeDefaultToolBar(QToolBar *toolBar);
    /// Each default toolbar with its default action list.
    QMap<QToolBar *, QList<QAction *>> getDefaultToolBars() const;
    /// Whether `toolBar` was adopted with addDefaultToolBar().
    bool isDefaultToolBar(QToolBar *toolBar) const;
    /// Makes an empty custom toolbar titled `title` in the window's top toolbar area, named
    /// "_Custom_Toolbar_<n>" with the smallest free n; null without a main window.
    QToolBar *createToolBar(const QString &title);
    /// Empties and deletes a custom toolbar; default and unmanaged toolbars are left alone.
    void deleteToolBar(QToolBar *toolBar);
    /// Sets the contents of a managed toolbar. Unregistered actions and repeats are dropped; a
    /// null entry becomes a separator.
    void setToolBar(QToolBar *toolBar, const QList<QAction *> &actions);
    /// setToolBar() for each entry of `toolBars`.
    void setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars);
    /// Every managed toolbar: the default ones in the order they were adopted, then the custom
    /// ones in the order they were made or restored, as saveState() lists them.
    QList<QToolBar *> getToolBars() const;
    /// Each managed toolbar with its current action list.
    QMap<QToolBar *, QList<QAction *>> toolBarsActions() const;

    // Saved state
    /// The action lists of all managed toolbars and the names and titles of the custom ones,
    /// with actions named by object name (or text). Positions and visibility are left to
    /// QMainWindow::saveState. Default toolbars are listed in the order they were adopted, custom
    /// ones in the order they were made or restored, so one layout gives the same bytes on every
    /// run; the array is a QDataStream of version Qt_5_15 on every Qt, so builds against Qt 5
    /// and Qt 6 write the same bytes and read each other's.
    QByteArray saveState() const;
    /// Refills the default toolbars from `state`, recreates its custom toolbars and deletes custom
    /// toolbars it does not list. Register the actions and default toolbars first. False for an
    /// empty array and for data that is not a toolbar state (see the class comment for the one
    /// partial restore).
    bool restoreState(const QByteArray &state);
    /// Version 1's form, whose `version` was never read (the array carries none); it is still
    /// ignored, so that a host passing its own number, as it would to QMainWindow, keeps its
    /// layouts. Removed in version 3.
    [[deprecated("use restoreState(state): the version is not read")]] bool
    restoreState(const QByteArray &state, int version)
    {
        Q_UNUSED(version)
        return restoreState(state);
    }

public Q_SLOTS:
    /// Gives a default toolbar its default contents again; other toolbars are left alone.
    void resetToolBar(QToolBar *toolBar);
    /// Resets every default toolbar and deletes every custom toolbar.
    void resetAllToolBars();

private:
    Q_DISABLE_COPY(ToolBarManager)
    const std::unique_ptr<ToolBarManagerPrivate> d;
};

} // namespace KIV::Common::Widgets::ToolBarManager

// Version 1's namespace of the toolbar classes; removed in version 3.
namespace KIV::Common::Widgets::ToolbarManager {
using ToolBarManager [[deprecated("use KIV::Common::Widgets::ToolBarManager::ToolBarManager")]] =
    KIV::Common::Widgets::ToolBarManager::ToolBarManager;
} // namespace KIV::Common::Widgets::ToolbarManager
