#pragma once

#include <QString>

class QMainWindow;

namespace KIV::Common::Widgets::ToolBarManager {
class ToolBarManager;
}

namespace Gallery {

/// The settings key under which the gallery keeps its toolbar state.
inline QString toolBarStateKey()
{
    return QStringLiteral("toolbars/state");
}

/// Gives the gallery window its actions, registered by category, and its default toolbars,
/// handed to a new ToolBarManager on the window. With `useSettings` the toolbar state stored
/// last time is restored now and stored again when the window closes; without it the settings
/// are neither read nor written. Call it before the window restores its own state, so that
/// custom toolbars exist when their positions come back.
KIV::Common::Widgets::ToolBarManager::ToolBarManager *installToolBars(QMainWindow *window,
                                                                      bool useSettings);

} // namespace Gallery
