#pragma once

#include <QString>

class QToolBar;

namespace KIV::Common::Widgets::ToolbarManager {

/// One toolbar as the "Customize Toolbars" dialog edits it: the manager's toolbar (null for a
/// toolbar made in the dialog and not yet applied) and the name the user gave it there.
struct ToolBarItem
{
    QToolBar *toolBar = nullptr;
    QString toolBarName;
};

} // namespace KIV::Common::Widgets::ToolbarManager
