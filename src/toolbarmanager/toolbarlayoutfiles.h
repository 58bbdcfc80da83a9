#pragma once

// Export... and Import... of the "Customize Toolbars" dialog: the manager's applied layout saved
// to a "*.toolbars" file (ToolBarManager::saveState()'s bytes) and brought back from one.
// Internal to the library.

#include <QString>

#include <functional>

class QWidget;

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarManager;

class ToolBarLayoutFiles
{
public:
    // Asks for a file and writes the manager's layout to it. With edits not applied yet
    // (`unapplied`), asks first whether to apply them (`apply`) or to export the layout applied
    // last. Messages open over `parent`.
    void exportLayout(QWidget *parent, ToolBarManager *manager, bool unapplied,
                      const std::function<void()> &apply);
    // Asks for a file, and after a confirmation restores the manager from it. True when the
    // manager now holds the file's layout; a refused file leaves the toolbars as they were.
    bool importLayout(QWidget *parent, ToolBarManager *manager);

private:
    QString startFolder() const;

    // Where the last layout file was exported or imported; empty before the first.
    QString folder;
};

} // namespace KIV::Common::Widgets::ToolBarManager
