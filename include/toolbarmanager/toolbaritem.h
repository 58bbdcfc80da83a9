#pragma once

#include <QString>

class QToolBar;

namespace KIV::Common::Widgets::ToolBarManager {

/// One toolbar as the "Customize Toolbars" dialog edits it: the manager's toolbar (null for a
/// toolbar made in the dialog and not yet applied) and the name the user gave it there.
struct ToolBarItem
{
    /// The manager's toolbar, or null until a new toolbar is applied.
    QToolBar *toolBar = nullptr;
    /// The title shown and edited in the dialog.
    QString toolBarName;
};

} // namespace KIV::Common::Widgets::ToolBarManager

// Version 1's namespace of the toolbar classes; removed in version 3.
namespace KIV::Common::Widgets::ToolbarManager {
using ToolBarItem [[deprecated("use KIV::Common::Widgets::ToolBarManager::ToolBarItem")]] =
    KIV::Common::Widgets::ToolBarManager::ToolBarItem;
} // namespace KIV::Common::Widgets::ToolbarManager
