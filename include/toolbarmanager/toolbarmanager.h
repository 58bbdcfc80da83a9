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
class QDataStream;
class QMainWindow;
class QToolBar;

namespace KIV::Common::Widgets::ToolbarManager {

class ToolBarManagerPrivate;

/// Keeps a registry of a main window's actions by category, adopts the window's default
/// toolbars, makes and deletes custom toolbars, and saves the whole toolbar layout as a byte
/// array that restoreState() brings back.
///
/// A host registers its actions with addAction(), hands each default toolbar to
/// addDefaultToolBar(), then passes the array it stored last time to restoreState(). Toolbar
/// contents are changed only through setToolBar(), which keeps the widgets in step. In an action
/// list a null pointer stands for a separator. Registered actions and managed toolbars that are
/// destroyed are dropped from the manager on their own.
class KIVCOMMONWIDGETS_EXPORT ToolBarManager : public QObject
{
    Q_OBJECT
public:
    /// The main window is both the parent of the manager and the window that gets the custom
    /// toolbars.
    explicit ToolBarManager(QMainWindow *mainWindow);
    ~ToolBarManager() override;

    QMainWindow *mainWindow() const;

    // Registry
    void addAction(QAction *action, const QString &category);
    void addCategory(const QString &category);
    void removeAction(QAction *action);
    QSet<QAction *> actions() const;
    QList<QAction *> actions(QToolBar *toolBar) const;
    QStringList categories() const;
    QList<QAction *> categoryActions(const QString &category) const;
    QString actionCategory(QAction *action) const;
    bool hasCategory(const QString &category) const;
    bool isWidgetAction(QAction *action) const;

    // Toolbars
    void addDefaultToolBar(QToolBar *toolBar, const QString &category);
    void removeDefaultToolBar(QToolBar *toolBar);
    QMap<QToolBar *, QList<QAction *>> getDefaultToolBars() const;
    bool isDefaultToolBar(QToolBar *toolBar) const;
    QToolBar *createToolBar(const QString &title);
    void deleteToolBar(QToolBar *toolBar);
    void setToolBar(QToolBar *toolBar, const QList<QAction *> &actions);
    void setToolBars(const QMap<QToolBar *, QList<QAction *>> &toolBars);
    QList<QToolBar *> getToolBars() const;
    QMap<QToolBar *, QList<QAction *>> toolBarsActions() const;

    // Saved state
    QByteArray saveState();
    bool restoreState(const QByteArray &state, int version);

public slots:
    void resetToolBar(QToolBar *toolBar);
    void resetAllToolBars();

signals:
    void toolBarCreated(QToolBar *toolBar);
    void toolBarRemoved(QToolBar *toolBar);
    void toolBarChanged(QToolBar *toolBar, QList<QAction *> actions);

private:
    QAction *findAction(const QString &name) const;
    QToolBar *toolBarWidgetAction(QAction *action) const;
    QToolBar *findDefaultToolBar(const QString &name) const;
    QToolBar *toolBarByName(const QString &name) const;
    void removeWidgetActions(const QMap<QToolBar *, QList<QAction *>> &toolBarActions);
    void saveState(QDataStream &stream);
    bool restoreState(QDataStream &stream);

    Q_DISABLE_COPY(ToolBarManager)
    std::unique_ptr<ToolBarManagerPrivate> d;
};

} // namespace KIV::Common::Widgets::ToolbarManager
