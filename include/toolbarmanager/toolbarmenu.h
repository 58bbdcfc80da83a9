#pragma once

#include <kivcommonwidgets_export.h>

#include <QMenu>

namespace KIV::Common::Widgets::ToolbarManager {

class ToolBarManager;

/// A ready-made "Toolbars" menu: one checkable entry per toolbar of a ToolBarManager, which
/// shows or hides it, and "Configure Toolbars...", which runs a ToolBarDialog modally. The
/// entries are rebuilt every time the menu opens. A host adds it to its menu bar:
///
///     menuBar()->addMenu(new ToolBarMenu(manager, false, this));
class KIVCOMMONWIDGETS_EXPORT ToolBarMenu : public QMenu
{
    Q_OBJECT
public:
    ToolBarMenu(ToolBarManager *manager, bool disabled, QWidget *parent);
    ~ToolBarMenu() override;

public slots:
    void buildMenu();
    void configureToolBars();
    void toggleVisible();

private:
    ToolBarManager *manager;
    bool disabled;
};

} // namespace KIV::Common::Widgets::ToolbarManager
