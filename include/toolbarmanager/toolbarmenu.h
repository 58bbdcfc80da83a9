#pragma once

#include <kivcommonwidgets_export.h>

#include <QMenu>

#include <memory>

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarManager;
class ToolBarMenuPrivate;

/// A ready-made "Toolbars" menu: one checkable entry per toolbar of a ToolBarManager, which
/// shows or hides it, and "Configure Toolbars...", which runs a ToolBarDialog modally. The
/// entries are rebuilt every time the menu opens. A host adds it to its menu bar:
///
///     menuBar()->addMenu(new ToolBarMenu(manager, false, this));
class KIVCOMMONWIDGETS_EXPORT ToolBarMenu : public QMenu
{
    Q_OBJECT
public:
    /// A "Toolbars" menu for the toolbars of `manager` (not owned). With `disabled` true every
    /// entry is shown but cannot be chosen.
    ToolBarMenu(ToolBarManager *manager, bool disabled, QWidget *parent = nullptr);
    ~ToolBarMenu() override;

public Q_SLOTS:
    /// Rebuilds the entries from the manager's toolbars; runs each time the menu opens.
    void buildMenu();
    /// Runs a new ToolBarDialog on the manager modally and deletes it afterwards.
    void configureToolBars();

private:
    const std::unique_ptr<ToolBarMenuPrivate> d;
};

} // namespace KIV::Common::Widgets::ToolBarManager

// Version 1's namespace of the toolbar classes; removed in version 3.
namespace KIV::Common::Widgets::ToolbarManager {
using ToolBarMenu [[deprecated("use KIV::Common::Widgets::ToolBarManager::ToolBarMenu")]] =
    KIV::Common::Widgets::ToolBarManager::ToolBarMenu;
} // namespace KIV::Common::Widgets::ToolbarManager
